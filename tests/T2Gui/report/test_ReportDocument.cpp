#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QRegularExpression>
#include <QPainter>

#include "LanguageScope.h"
#include "ReportTestFixtures.h"
#include "T2_ReportFrameConstructionLayer.h"

namespace {

const char* const BODY_CAPTIONS[] = {
	"Construction Sketch",
	"Material Properties",
	"Climate Data",
	"Surface Resistances",
	"Thermal, Vapour Diffusion and Liquid Transport Resistances",
	"Temperatures, Vapour Pressures and Moisture Contents",
	"Temperature and Moisture Profile",
	"Temperature and Vapour Pressure Profile",
	"Summary of Results",
	"Results according to DIN 4108-3 (Glaser method)",
};

// Every activated body section lies inside the page body, sections of one page do not
// overlap and their pages never go back.
void expectWholeSectionsOnPages(const Report& report) {
	int lastPage = 1;
	int lastBottom = -1;
	for (int f = FrameProjectInfo; f < NUM_REPORT_FRAMES; ++f) {
		if (!report.m_reportSettings->m_activatedFrames.contains(ReportFrame(f)))
			continue;
		SCOPED_TRACE(f);
		const QRect& r = report.m_frameRects[f];
		const int page = report.m_framePages[f];
		EXPECT_GE(page, lastPage);
		if (page != lastPage)
			lastBottom = -1;
		EXPECT_GE(r.top(), report.m_bodyRect.top());
		EXPECT_GT(r.top(), lastBottom);
		if (r.height() > 0) {
			EXPECT_LE(r.bottom(), report.m_bodyRect.bottom());
			lastBottom = r.bottom();
		}
		EXPECT_EQ(r.width(), report.m_effectivePageSize.width());
		lastPage = page;
	}
	EXPECT_EQ(report.m_pageCount, lastPage);
}

// Sum of d / lambda, worked out from the layers alone.
double layerResistance(const InputData& input) {
	double R = 0;
	for (const MaterialLayer& l : input.m_layers)
		R += l.m_width / l.material.m_lambda;
	return R;
}

// The report of the third realistic project with every section, in the program's font.
struct WholeReport {
	ReportSettingsScope scope;
	const ReportProject project = realisticReportProjects()[2];
	Report report{Settings::instance().m_fontFamily};

	WholeReport() {
		scope.settings().m_activatedFrames = allFrames();
		report.set(project.input, project.results, project.info, scope.settings());
	}
};

} // namespace

TEST(ReportDocument, RealisticProjectsAsPdf) {
	ReportSettingsScope scope;
	scope.settings().m_activatedFrames = allFrames();
	for (const ReportProject& project : realisticReportProjects()) {
		SCOPED_TRACE(project.name.toStdString());
		Report report(Settings::instance().m_fontFamily);
		report.set(project.input, project.results, project.info, scope.settings());
		report.setShowPageNumbers(true);
		const QString pdf = freshPdfPath(project.name);
		auto printer = pdfPrinter(pdf, 600);
		report.print(printer.get());
		pdfToPng(pdf, reportOutputDir() + "/" + project.name);
		expectWholeSectionsOnPages(report);
		EXPECT_GE(report.m_pageCount, 3);

		T2_SKIP_WITHOUT_PDF_TOOLS("pdftotext");
		const QString text = pdfText(pdf);
		int position = text.indexOf(project.info.m_projectName);
		EXPECT_GE(position, 0);
		for (const char* caption : BODY_CAPTIONS) {
			const int next = text.indexOf(caption, position);
			EXPECT_GT(next, position) << caption;
			position = std::max(position, next);
		}
		for (int page = 1; page <= report.m_pageCount; ++page)
			EXPECT_TRUE(text.contains(QString("Page %1 of %2").arg(page).arg(report.m_pageCount))) << page;
		EXPECT_FALSE(text.contains(QString("Page %1 of").arg(report.m_pageCount + 1)));
		for (const char* unit : {"[mm]", "[kg/m3]", "[W/mK]", "m2K/W", "W/(m2K)", "[Pa]", "kg/m2"})
			EXPECT_TRUE(text.contains(unit)) << unit;
		// the dry U-value by ISO 6946 from the layers, and every material name
		const double U = 1 / (0.13 + layerResistance(project.input) + 0.04);
		EXPECT_TRUE(text.contains(QString::number(U, 'f', 3))) << U;
		for (const MaterialLayer& l : project.input.m_layers)
			EXPECT_TRUE(text.contains(l.material.name));
		EXPECT_EQ(text.contains("Requirement not fulfilled"), project.name == "fails_criterion");
		EXPECT_EQ(text.contains("No condensation."), project.name == "no_condensation");
		EXPECT_TRUE(text.contains(project.info.m_constructionID.section(' ', 0, 2)));
	}
}

TEST(ReportDocument, UserTextsPrintAsTyped) {
	ReportSettingsScope scope;
	scope.settings().m_activatedFrames = allFrames();
	InputData input = timberFrameWall(true);
	input.m_layers[1].material.name = "Wool <035> & Co";
	ProjectInformation info = projectInformation("House <A> & B", "Wall <1> & 2");
	info.m_userName = "M&M <Planning>";
	info.m_disclaimerText = "Valid for U < 0.2 & dry";
	const Results results = calculated(input);
	Report report(Settings::instance().m_fontFamily);
	report.set(input, results, info, scope.settings());
	const QString pdf = freshPdfPath("escaped_texts");
	report.print(pdfPrinter(pdf, 300).get());
	T2_SKIP_WITHOUT_PDF_TOOLS("pdftotext");
	const QString text = pdfText(pdf);
	for (const char* typed : {"House <A> & B", "Wall <1> & 2", "M&M <Planning>", "Valid for U < 0.2 & dry"})
		EXPECT_TRUE(text.contains(typed)) << typed;
	// material table, resistance table and results table
	EXPECT_EQ(text.count("Wool <035> & Co"), 3);
}

// Pagination of body sections in a body of 100 pixels (rows 10 to 109).
TEST(ReportDocument, PaginationRules) {
	struct Case {
		const char* name;
		std::vector<int> heights;		// of consecutive sections
		std::vector<int> pages;			// expected page of each
		std::vector<int> tops;			// expected top of each
		std::vector<double> scales;		// expected drawing scale of each
	};
	const Case cases[] = {
		{"exactly the free space stays", {60, 40}, {1, 1}, {10, 70}, {1, 1}},
		{"one pixel more goes to the next page", {60, 41}, {1, 2}, {10, 10}, {1, 1}},
		{"zero height takes no space", {60, 0, 40}, {1, 1, 1}, {10, 70, 70}, {1, 1, 1}},
		{"taller than the body on a used page: new page, scaled", {30, 200, 10}, {1, 2, 3}, {10, 10, 10}, {1, 0.5, 1}},
		{"taller than the body on an empty page: no blank page", {250, 20}, {1, 2}, {10, 10}, {0.4, 1}},
		{"whole body", {100, 1}, {1, 2}, {10, 10}, {1, 1}},
	};
	Report report("DejaVu Sans");
	report.m_effectivePageSize = QSize(500, 120);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		report.m_bodyRect = QRect(QPoint(0, 10), QPoint(499, 109));
		report.m_freeRect = report.m_bodyRect;
		report.m_currentPage = 1;
		for (std::size_t i = 0; i < c.heights.size(); ++i) {
			const ReportFrame frame = ReportFrame(FrameProjectInfo + i);
			EXPECT_EQ(report.addFrame(frame, c.heights[i]), c.pages[i]) << i;
			EXPECT_EQ(report.m_framePages[frame], c.pages[i]) << i;
			EXPECT_EQ(report.m_frameRects[frame].top(), c.tops[i]) << i;
			EXPECT_LE(report.m_frameRects[frame].bottom(), report.m_bodyRect.bottom()) << i;
			EXPECT_DOUBLE_EQ(report.frameScale(frame), c.scales[i]) << i;
		}
	}
}

TEST(ReportDocument, SectionsFollowTheReportSettings) {
	struct Case {
		const char* name;
		std::initializer_list<int> frames;
	};
	const Case cases[] = {
		{"defaults", {0, 1, 2, 3, 4, 5, 9, 11, 12}},
		{"tables only", {4, 6, 7, 8}},
		{"diagrams without header", {1, 9, 10}},
		{"nothing", {}},
	};
	const ReportProject project = realisticReportProjects()[1];
	const QString missing = T2Test::missingPdfTools({"pdftotext"});
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		ReportSettingsScope scope;
		scope.settings().m_activatedFrames = frames(c.frames);
		Report report(Settings::instance().m_fontFamily);
		report.set(project.input, project.results, project.info, scope.settings());
		const QString pdf = freshPdfPath("switched_" + QString(c.name).replace(' ', '_'));
		report.print(pdfPrinter(pdf, 150).get());
		expectWholeSectionsOnPages(report);
		for (int f = FrameProjectInfo; f < NUM_REPORT_FRAMES; ++f) {
			const bool on = scope.settings().m_activatedFrames.contains(ReportFrame(f));
			EXPECT_EQ(report.m_frameRects[f].isValid(), on) << f;
		}
		const bool header = scope.settings().m_activatedFrames.contains(FrameHeader);
		const bool footer = scope.settings().m_activatedFrames.contains(FrameFooter);
		EXPECT_EQ(report.m_bodyRect.top() == 0, !header);
		EXPECT_EQ(report.m_bodyRect.bottom() == report.m_effectivePageSize.height() - 1, !footer);
		if (!missing.isEmpty())
			continue;
		// a report of no section has no text
		const QString text = c.frames.size() ? pdfText(pdf) : T2Test::pdfToolOutput("pdftotext", {}, pdf, "-");
		for (int i = 0; i < 10; ++i) {
			const bool on = scope.settings().m_activatedFrames.contains(ReportFrame(FrameSketch + i));
			EXPECT_EQ(text.contains(BODY_CAPTIONS[i]), on) << BODY_CAPTIONS[i];
		}
		EXPECT_EQ(text.contains(project.info.m_projectName), scope.settings().m_activatedFrames.contains(FrameProjectInfo));
		// the header names the product as the window does; the version belongs to the About box
		EXPECT_FALSE(text.contains("Vexalon 2.4"));
		EXPECT_TRUE(!header || text.contains("Vexalon 2 Pro"));
		EXPECT_EQ(text.contains("The assessment holds"), scope.settings().m_activatedFrames.contains(FrameDisclaimer));
	}
	if (!missing.isEmpty())
		GTEST_SKIP() << missing.toStdString();
}

TEST(ReportDocument, NoSectionGivesOneEmptyPage) {
	ReportSettingsScope scope;
	scope.settings().m_activatedFrames.clear();
	const ReportProject project = realisticReportProjects()[0];
	Report report("DejaVu Sans");
	report.set(project.input, project.results, project.info, scope.settings());
	QImage page = whiteImage(QSize(600, 800), 72);
	report.printPage(&page, 1);
	EXPECT_EQ(report.m_pageCount, 1);
	EXPECT_EQ(report.m_bodyRect, QRect(0, 0, 600, 800));
	EXPECT_EQ(page, whiteImage(QSize(600, 800), 72));
}

// The toolkit keeps a laid-out table while nothing changed; the sections rebuild
// theirs for every device, so the same report fits the screen and a 600 dpi page.
TEST(ReportDocument, ScreenAndPrinterLayoutsBothFit) {
	WholeReport whole;
	Report& report = whole.report;

	QImage screen = whiteImage(QSize(718, 1047), 96);	// A4 less 20 mm margins at 96 dpi
	report.printPage(&screen, 1);
	expectWholeSectionsOnPages(report);
	const ConstructionLayerFrame& layers = report.constructionLayerFrame();
	const double screenTableWidth = layers.m_tableRect.width();
	const double screenTableHeight = layers.m_tableRect.height();
	EXPECT_LE(screenTableWidth, 718 + 1);
	const int screenPages = report.m_pageCount;
	screen.save(reportOutputDir() + "/screen_page1.png");

	const QString pdf = freshPdfPath("printer_600dpi");
	auto printer = pdfPrinter(pdf, 600);
	report.print(printer.get());
	expectWholeSectionsOnPages(report);
	EXPECT_DOUBLE_EQ(report.m_resolution, 600 / 25.4);
	const QSize page = report.effectivePageSize();
	EXPECT_NEAR(page.width(), 170 / 25.4 * 600, 10);
	EXPECT_LE(layers.m_tableRect.width(), page.width() + 1);
	// the table was laid out anew: its size grew with the resolution
	const double scale = 600.0 / 96;
	EXPECT_NEAR(layers.m_tableRect.height() / screenTableHeight, scale, 0.2 * scale);
	EXPECT_EQ(report.m_pageCount, screenPages);

	// and back to the screen: the same layout as the first time
	report.printPage(&screen, 1);
	EXPECT_DOUBLE_EQ(layers.m_tableRect.width(), screenTableWidth);
	EXPECT_DOUBLE_EQ(layers.m_tableRect.height(), screenTableHeight);
}

// A results table of many layers is taller than the page: it is drawn scaled into
// the body and leaves the footer and the page edge free.
TEST(ReportDocument, SectionTallerThanThePageStaysInTheBody) {
	ReportSettingsScope scope;
	scope.settings().m_activatedFrames = frames({FrameHeader, FrameFooter, FrameResultsTable});
	const InputData input = timberWallSlicedInsulation(40);
	const Results results = calculated(input);
	const ProjectInformation info = projectInformation("Sliced", "");
	Report report("DejaVu Sans");
	report.set(input, results, info, scope.settings());
	QImage page = whiteImage(QSize(700, 1000), 96);
	report.printPage(&page, 1);
	ASSERT_EQ(report.m_pageCount, 1);
	ASSERT_LT(report.frameScale(FrameResultsTable), 1.0);
	const QRect body = report.m_bodyRect;
	EXPECT_EQ(report.m_frameRects[FrameResultsTable].bottom(), body.bottom());
	// from the body's end to just above the footer's rule (4 mm below its top) all is white
	const int ruleY = report.m_frameRects[FrameFooter].top() + int(4 * report.m_resolution);
	for (int y = body.bottom() + 1; y < ruleY; ++y)
		for (int x = 0; x < page.width(); ++x)
			ASSERT_EQ(page.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
	// and the table reaches near the body's end
	bool inked = false;
	for (int x = 0; x < page.width() && !inked; ++x)
		inked = page.pixel(x, body.bottom() - 5) != qRgb(255, 255, 255);
	EXPECT_TRUE(inked);
	page.save(reportOutputDir() + "/tall_section.png");
}

// Layout reports 3 to 14, every drawn section 15 + its value; a printer's page range is honoured.
TEST(ReportDocument, ProgressAndPageRange) {
	WholeReport whole;
	Report& report = whole.report;
	report.setShowPageNumbers(true);
	std::vector<int> values;
	QObject::connect(&report, &Report::progress, [&values](int v) { values.push_back(v); });
	QImage page = whiteImage(QSize(718, 1047), 96);
	report.printPage(&page, 1);
	std::vector<int> expected;
	for (int v = 3; v <= 14; ++v)
		expected.push_back(v);
	for (int f = 0; f < NUM_REPORT_FRAMES; ++f)
		if (f < FrameProjectInfo || report.m_framePages[f] == 1)
			expected.push_back(15 + f);
	EXPECT_EQ(values, expected);

	// a range beyond the report's end prints up to its last page
	for (const QPair<int, int>& range : {qMakePair(2, 3), qMakePair(3, 40)}) {
		SCOPED_TRACE(range.second);
		const QString pdf = freshPdfPath(QString("page_range_%1_%2").arg(range.first).arg(range.second));
		auto printer = pdfPrinter(pdf, 150);
		printer->setFromTo(range.first, range.second);
		report.print(printer.get());
		const int total = report.m_pageCount;
		ASSERT_GE(total, 4);
		T2_SKIP_WITHOUT_PDF_TOOLS("pdftotext");
		const QString text = pdfText(pdf);
		const int last = std::min(range.second, total);
		EXPECT_EQ(text.count("\f"), last - range.first + 1);
		for (int page = 1; page <= range.second; ++page) {
			const bool printed = page >= range.first && page <= last;
			EXPECT_EQ(text.contains(QString("Page %1 of %2").arg(page).arg(total)), printed) << page;
		}
	}
}

// Where the extended model has no solution the report judges on the Glaser method: it says so in
// one line and prints the Glaser section it rests on, even when that section is switched off. The
// detailed table then shows the Glaser pressures, which stay under saturation (412 Pa at the plane
// under the membrane, not the straight line's 1120 Pa). Where the model has a solution (also no free
// water after a long filling time) the summary judges on it and names the Glaser method's failure
// in one line, without the Glaser section. Figures checked by hand in the core tests.
// Pages under build/test-images/.../report.
TEST(ReportDocument, VerdictBasisAndDisagreementInTheSummary) {
	ReportSettingsScope scope;
	// every section but the Glaser one, whatever an earlier test left switched on
	ReportFrameSet frames = allFrames();
	frames.remove(FrameGlaser);
	scope.settings().m_activatedFrames = frames;
	struct Case {
		const char* name;
		InputData input;
		HeatFlowDirection heatFlow;
		QStringList expected;
	};
	const Case cases[] = {
		{"flat_roof_worked_example", workedExampleFlatRoof(), HeatFlowUpwards,
		 {"No solution of the extended moisture-storage model.", "wT = 0.032 kg/m2", "wV = 0.022 kg/m2",
		  "DIN 4108-3 verdict on the Glaser method: the extended model has no solution for this construction.",
		  "Results according to DIN 4108-3 (Glaser method)", "412.1"}},
		{"floor_over_cellar", floorOverCellar(), HeatFlowDownwards,
		 {"The hygroscopic filling time (", "is longer than the condensation period (90 d): the extended model finds no condensate.",
		  "DIN 4108-3 fulfilled", "DIN 4108-3 verdict on the extended model."}},
		{"masonry_interior_insulation", brickWallInteriorInsulation(), HeatFlowHorizontal,
		 {"DIN 4108-3 fulfilled", "The methods disagree: extended model 0.892", "Glaser method 1.404",
		  "not fulfilled (condensate 1.404"}},
		{"timber_frame_wall_12_layers", timberFrameWallTwelveLayers(), HeatFlowHorizontal,
		 {"DIN 4108-3 fulfilled", "DIN 4108-3 verdict on the Glaser method", "(Wood) \u0394um \u2264 5 %",
		  "(Wood based material) \u0394um \u2264 3 %", "wT = 0.280 kg/m2"}},
		{"concrete_interior_insulation_w80_0.040", concreteInteriorInsulation(0.040), HeatFlowHorizontal,
		 {"DIN 4108-3 fulfilled", "The methods disagree: extended model 0.005", "(drying time 103.5"}},
		{"concrete_interior_insulation_w80_0.045", concreteInteriorInsulation(0.045), HeatFlowHorizontal,
		 {"DIN 4108-3 fulfilled", "The hygroscopic filling time (", "The methods disagree: extended model 0.000",
		  "(drying time 103.5"}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Calculation calc;
		calc.calculate(c.input, c.heatFlow);
		ProjectInformation info = projectInformation("DIN 4108-3 examples", c.name);
		info.m_heatFlowDirection = c.heatFlow;
		Report report(Settings::instance().m_fontFamily);
		report.set(c.input, calc.m_results, info, scope.settings());
		const QString pdf = freshPdfPath(c.name);
		report.print(pdfPrinter(pdf, 300).get());
		pdfToPng(pdf, reportOutputDir() + "/" + c.name);
		T2_SKIP_WITHOUT_PDF_TOOLS("pdftotext");
		const QString text = pdfText(pdf).simplified();
		for (const QString& e : c.expected)
			EXPECT_TRUE(text.contains(e)) << e.toStdString() << "\n" << text.toStdString();
		// the Glaser section only where the verdict rests on it
		EXPECT_EQ(text.contains("Results according to DIN 4108-3 (Glaser method)"), text.contains("verdict on the Glaser method"));
		EXPECT_FALSE(text.contains("Unspecific error."));
		EXPECT_FALSE(text.contains("1120"));
		EXPECT_FALSE(text.contains("Cannot be assessed"));
	}
}

namespace {

// The whole report of a project that the calculation refuses, in the language, as PDF text with
// its lines joined. Pages under build/test-images/.../report.
QString refusedProjectText(const InputData& input, const QString& name, const QString& language) {
	LanguageScope scope(language);
	const Results results = calculated(input);
	ProjectInformation info = projectInformation("Refused", name);
	Report report(Settings::instance().m_fontFamily);
	report.set(input, results, info, Settings::instance().m_reportSettings);
	const QString pdf = freshPdfPath(QString("refused_%1_%2").arg(name, language));
	report.print(pdfPrinter(pdf, 300).get());
	pdfToPng(pdf, reportOutputDir() + QString("/refused_%1_%2").arg(name, language));
	return pdfText(pdf).simplified();
}

// What the report of a refused project must not hold, and what it must, in the language.
void expectNothingJudged(const InputData& input, const QString& name, const QString& language) {
	SCOPED_TRACE((name + " " + language).toStdString());
	const QString text = refusedProjectText(input, name, language);
	LanguageScope scope(language);
	EXPECT_NE(input.m_status, InputData::S_Valid);
	// the lines the window lists, word for word
	for (const QString& line : faultTexts(input.faults()))
		EXPECT_TRUE(text.contains(line.simplified())) << line.toStdString() << "\n" << text.toStdString();
	const struct { const char* context; const char* text; } notes[] = {
		{"ReportFrameConclusions", "No results: the construction cannot be calculated with this input."},
		{"ResultsTableFrame", "No figures: the construction was not calculated."},
		{"DisclaimerFrame", "No diagram: the construction was not calculated."},
	};
	for (const auto& n : notes)
		EXPECT_TRUE(text.contains(QCoreApplication::translate(n.context, n.text))) << n.text;
	// no verdict, no outcome, and no figure that was not computed (a pressure of 0.0 Pa, a mass of 0.000)
	const struct { const char* context; const char* text; } verdicts[] = {
		{"ReportFrameConclusions", "Requirement fulfilled"}, {"ReportFrameConclusions", "Requirement not fulfilled"},
		{"ReportFrameConclusions", "DIN 4108-3 fulfilled"}, {"ReportFrameConclusions", "DIN 4108-3 not fulfilled"},
		{"ReportFrameConclusions", "Cannot be assessed"}, {"ReportFrameConclusions", "Unspecific error."},
		{"GlaserFrame", "fulfilled"}, {"GlaserFrame", "not fulfilled"},
	};
	for (const auto& v : verdicts)
		EXPECT_FALSE(text.contains(QCoreApplication::translate(v.context, v.text))) << v.text;
	EXPECT_FALSE(text.contains(QRegularExpression("(?<![\\d.,])0[.,]0+(?![\\de])"))) << text.toStdString();
	// values as the window shows them: no number of hundreds of digits
	EXPECT_FALSE(text.contains(QRegularExpression("\\d{16}"))) << text.toStdString();
}

} // namespace

// A project the calculation refuses is printed with the reasons the window gives, the values as
// the window shows them, and no verdict and no figure that was not computed, in every language:
// a PE foil whose thermal conductivity lies outside its range, a board with a vapour diffusion
// resistance factor of 1e300.
TEST(ReportDocument, RefusedProjectIsNotJudged) {
	T2_SKIP_WITHOUT_PDF_TOOLS("pdftotext");
	ReportSettingsScope scope;
	scope.settings().m_activatedFrames = allFrames();
	scope.settings().m_frsiCheck = true;
	scope.settings().m_dryingReserve = 0.1;
	InputData input = timberFrameWall(true);
	input.m_layers[1].material.m_lambda = 1e300;
	input.m_layers[3].material.m_mu = 1e300;
	input.check();
	for (const char* language : {"en", "de", "pl"})
		expectNothingJudged(input, "foil_lambda", language);

	// the input check refuses it, the results a calculation left before do not count
	InputData wet = timberFrameWall(true);
	const Results before = calculated(wet);
	wet.m_layers[2].material.w_80 = 0.95;      // above its saturation content of 0.9
	ASSERT_NE(wet.check(), InputData::S_Valid);
	ProjectInformation info;
	Report report(Settings::instance().m_fontFamily);
	report.set(wet, before, info, scope.settings());
	EXPECT_EQ(report.notCalculatedReasons(), InputData::richText(faultTexts(wet.faults())));
	expectNothingJudged(wet, "w80_above_saturation", "en");
}

// A winter inside temperature below the outside one (a pair rule of the check) leaves the
// project uncalculated: the report judges nothing.
TEST(ReportDocument, WinterInsideBelowOutsideIsNotJudged) {
	T2_SKIP_WITHOUT_PDF_TOOLS("pdftotext");
	ReportSettingsScope scope;
	scope.settings().m_activatedFrames = allFrames();
	InputData input = withClimate(timberFrameWall(true), VT_Temperature, true, -10);
	for (const char* language : {"en", "de", "pl"})
		expectNothingJudged(input, "winter_inside_below_outside", language);
}
