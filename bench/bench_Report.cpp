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

/*! Prints report of the project to an A4 PDF file at path, at the printer's own resolution
	unless one is given. */
void printToPdf(Report& report, const InputData& input, const Calculation& calculation, const ProjectInformation& info,
				const QString& path, int resolution = 0) {
	report.set(input, calculation.m_results, info, Settings::instance().m_reportSettings);
	report.setShowPageNumbers(true);
	QPrinter printer(QPrinter::HighResolution);
	printer.setOutputFormat(QPrinter::PdfFormat);
	if (resolution > 0)
		printer.setResolution(resolution);
	printer.setPageSize(QPageSize(QPageSize::A4));
	printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
	printer.setOutputFileName(path);
	report.print(&printer);
}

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
		printToPdf(report, input, calculation, info, dir.filePath("report.pdf"), int(state.range(0)));
	}
}
BENCHMARK(BM_ReportToPdf)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

// "PDF" in the preview for a project whose texts are as long as the fields take, the
// description one line of the argument's length (5 million: read from a file).
void BM_LongTextsToPdf(benchmark::State& state) {
	const InputData input = wallWithLongNames();
	Calculation calculation;
	calculation.calculate(input, HeatFlowHorizontal);
	const ProjectInformation info = longTexts(int(state.range(0)));
	ReportSettings& settings = Settings::instance().m_reportSettings;
	for (int f = 0; f < NUM_REPORT_FRAMES; ++f)
		settings.m_activatedFrames.insert(ReportFrame(f));
	settings.m_printRemarkProjectInformation = true;
	QTemporaryDir dir;
	for (auto _ : state) {
		Report report(Settings::instance().m_fontFamily);
		printToPdf(report, input, calculation, info, dir.filePath("report.pdf"));
		state.counters["pages"] = report.m_pageCount;
	}
}
BENCHMARK(BM_LongTextsToPdf)->Arg(FIELD_LIMIT_DESCRIPTION)->Arg(FILE_DESCRIPTION)->Unit(benchmark::kMillisecond);

// "PDF" in the preview of long texts under a header logo of the first argument's height, the
// second argument choosing the texts (tallHeaderTexts).
void BM_LongTextsUnderTallHeaderToPdf(benchmark::State& state) {
	const InputData input = timberWall(10, true);
	Calculation calculation;
	calculation.calculate(input, HeatFlowHorizontal);
	const ProjectInformation info = tallHeaderTexts(state.range(1));
	ReportSettings& settings = Settings::instance().m_reportSettings;
	for (int f = 0; f < NUM_REPORT_FRAMES; ++f)
		settings.m_activatedFrames.insert(ReportFrame(f));
	settings.m_printRemarkProjectInformation = true;
	QTemporaryDir dir;
	const UserLogoSettings logo = headerLogo(dir.filePath("logo.png"), int(state.range(0)));
	for (auto _ : state) {
		Report report(Settings::instance().m_fontFamily);
		report.setUserLogoSettings(logo);
		printToPdf(report, input, calculation, info, dir.filePath("report.pdf"));
		state.counters["pages"] = report.m_pageCount;
	}
}
BENCHMARK(BM_LongTextsUnderTallHeaderToPdf)->Apply(tallHeaderArguments)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
	return runWidgetBenchmarks(argc, argv);
}
