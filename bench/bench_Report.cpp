// Laying out the whole report and writing it to PDF: what the user waits for after
// pressing "PDF" in the preview.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include "T2_Calculation.h"
#include "T2_InputData.h"
#include "T2_MaterialLayer.h"
#include "T2_ProjectInformation.h"
#include "T2_Report.h"
#include "T2_Settings.h"

namespace {

Material material(const char* name, double lambda, double mu, double w80, double wsat, double Aw) {
	return Material(name, MaterialCategory(MaterialCategory::Miscellaneous), "", "", "", "",
					500, lambda, mu, w80, wsat, Aw, 0);
}

/*! Timber-frame wall of ten layers: gypsum, vapour retarder, 160 mm of insulation in
	six slices, OSB and wood fibre board. */
InputData tenLayerWall() {
	InputData in;
	in.m_layers.emplace_back(material("Gypsum board", 0.25, 8, 0.004, 0.4, 0.005), 0.0125);
	in.m_layers.emplace_back(material("PE vapour retarder", 0.4, 100000, 0.0001, 0.001, 0), 0.0002);
	for (int i = 0; i < 6; ++i)
		in.m_layers.emplace_back(material("Mineral wool", 0.035, 1, 0.0005, 0.9, 0), 0.16 / 6);
	in.m_layers.emplace_back(material("OSB", 0.13, 200, 0.07, 0.55, 0.001), 0.015);
	in.m_layers.emplace_back(material("Wood fibre board", 0.045, 5, 0.02, 0.8, 0.003), 0.06);
	in.check();
	return in;
}

void BM_ReportToPdf(benchmark::State& state) {
	const InputData input = tenLayerWall();
	Calculation calculation;
	calculation.calculate(input, HeatFlowHorizontal);
	ProjectInformation info;
	info.m_projectName = "Residential building Lindenweg 4";
	info.m_constructionID = "AW-01 timber-frame wall";
	info.m_disclaimerText = "<p>The assessment holds for the climate and materials stated above.</p>";
	ReportSettings& settings = Settings::instance().m_reportSettings;
	for (int f = 0; f < NUM_REPORT_FRAMES; ++f)
		settings.m_activatedFrames.insert(ReportFrame(f));
	QTemporaryDir dir;
	for (auto _ : state) {
		Report report(Settings::instance().m_fontFamily);
		report.set(input, calculation.m_results, info, settings);
		report.setShowPageNumbers(true);
		QPrinter printer(QPrinter::HighResolution);
		printer.setOutputFormat(QPrinter::PdfFormat);
		printer.setResolution(int(state.range(0)));
		printer.setPageSize(QPageSize(QPageSize::A4));
		printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
		printer.setOutputFileName(dir.filePath("report.pdf"));
		report.print(&printer);
	}
}
BENCHMARK(BM_ReportToPdf)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
	setenv("QT_QPA_PLATFORM", "offscreen", 0);
	QApplication app(argc, argv);
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	return 0;
}
