// Laying out the whole report and writing it to PDF: what the user waits for after
// pressing "PDF" in the preview.

#include <vector>

#include <QPrinter>
#include <QTemporaryDir>

#include "BenchFixtures.h"
#include "T2_Calculation.h"
#include "T2_ProjectInformation.h"
#include "T2_Report.h"
#include "T2_Settings.h"

namespace {

void BM_ReportToPdf(benchmark::State& state) {
	const InputData input = timberWall(10, true);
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
	return runWidgetBenchmarks(argc, argv);
}
