/*
 * Tests of the report's sections, each laid out on its own. A Section couples a Report with copies
 * of the input, results and project information and a 700 x 1000 image at 96 dpi. Its laidOut
 * builds one frame type, lays it out for that image, and hands it to the test, which then checks
 * cell texts, bold marks, merges and rectangles. Results are either filled by indexedResults, so
 * each value gives away its index, or come from a real calculation. A few tests also print whole
 * pages or PDFs, to check that drawing gets through or to leave images for looking at.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QXmlStreamWriter>

#include "ReportTestFixtures.h"
#include "WindowTestHarness.h"
#include "T2_Project.h"
#include "T2_ReportFrameClimate.h"
#include "T2_ReportFrameConstructionLayer.h"
#include "T2_ReportFrameDiagram.h"
#include "T2_ReportFrameFooter.h"
#include "T2_Calculation.h"
#include "T2_ReportFrameGlaser.h"
#include "T2_ReportFrameHeader.h"
#include "T2_ReportFrameProjectInfo.h"
#include "T2_ReportFrameResistance.h"
#include "T2_ReportFrameResultsTable.h"
#include "T2_ReportFrameSketch.h"
#include "T2_ReportFrameSurfaceResistance.h"

namespace {

// One section laid out on its own for a 96 dpi page of 700 x 1000 pixels.
struct Section {
	// Holds the report settings passed to report.set. Tests change them through s.scope.settings()
	// after construction, and the frames laid out or pages printed afterwards follow the change,
	// as the Aw unit and activated-frame cases show.
	ReportSettingsScope scope;
	// The report is set with these members, not with the constructor's arguments, so a test that
	// edits s.info later changes what the next laid-out frame shows.
	InputData input;
	Results results;
	ProjectInformation info;
	// The frames made in laidOut use the same fixed family, so measured widths do not depend on
	// the user's report font.
	Report report{"DejaVu Sans"};
	QImage device = whiteImage(QSize(700, 1000), 96);

	// All members are constructed before this body runs, so report.set and device.size() see
	// finished objects. The page size and resolution set here override what set() derived: 96 /
	// 25.4 is about 3.78 pixels per millimetre, the 96 dpi image in millimetres.
	Section(const InputData& in, const Results& res) : input(in), results(res) {
		report.set(input, results, info, scope.settings());
		report.m_effectivePageSize = device.size();
		report.m_resolution = 96 / 25.4;
	}
	// Every call builds a new frame on the report's text document and lays it out for the given
	// width, 700 by default, which is the whole page. A test that changes settings or data and
	// calls again gets a new layout, and the previous frame is freed once its pointer is replaced.
	template <class Frame>
	std::unique_ptr<Frame> laidOut(double width = 700) {
		std::unique_ptr<Frame> frame(new Frame(report, "DejaVu Sans", report.m_textDocument));
		frame->update(&device, width);
		return frame;
	}
};

// n layers of brick with every per-interface and per-layer vector filled by its index.
Results indexedResults(std::size_t n) {
	// Writes indices 0 to n into the interface vectors, so they must hold n + 1 entries after
	// setSize(n), and the layer vectors n entries. For n = 5 the temperatures run 10 to 15, the
	// inner moisture contents 0.001 to 0.005 and the outer ones 0.002 to 0.010.
	Results r;
	r.setSize(n);
	for (std::size_t i = 0; i <= n; ++i) {
		r.m_temperatures[i] = 10 + i;
		r.m_saturationPressures[i] = 1000 + i;
		r.m_vaporPressures[i] = 500 + i;
	}
	for (std::size_t i = 0; i < n; ++i) {
		r.m_innerMoistureContents[i] = 0.001 * (i + 1);
		r.m_outerMoistureContents[i] = 0.002 * (i + 1);
	}
	return r;
}

// n equal brick layers of 0.1 m each.
InputData bricks(std::size_t n) {
	return makeInput(std::vector<MaterialLayer>(n, MaterialLayer(brick(), 0.1)));
}

// A cell counts as bold only when its HTML starts with a <b> tag. Bold written any other way reads
// as not bold.
bool isBold(const QString& html) {
	return html.startsWith("<b>");
}

} // namespace

// Checks each tag's HTML wrapping and its next smaller and next bigger tag. The ends saturate:
// Heading1 has no bigger tag, and Small has no smaller one. Heading4 steps down to Normal, while
// Normal steps down to Small. Values 6 and 7 are no named tag: they print plain and both steps
// lead to Normal.
TEST(ReportSections, CaptionFormats) {
	const struct {
		int tag;
		const char* html;
		int smaller;
		int bigger;
	} cases[] = {
		{FT_Normal, "Project", FT_Small, FT_Heading4},
		{FT_Heading1, "<h1>Project</h1>", FT_Heading2, FT_Heading1},
		{FT_Heading2, "<h2>Project</h2>", FT_Heading3, FT_Heading1},
		{FT_Heading3, "<h3>Project</h3>", FT_Heading4, FT_Heading2},
		{FT_Heading4, "<h4>Project</h4>", FT_Normal, FT_Heading3},
		{FT_Small, "<small>Project</small>", FT_Small, FT_Normal},
		{6, "Project", FT_Normal, FT_Normal},
		{7, "Project", FT_Normal, FT_Normal},
	};
	for (const auto& c : cases) {
		const FormatTags tag = static_cast<FormatTags>(c.tag);
		// The streamed tag names the failing row of the table in the gtest message.
		EXPECT_EQ(htmlCaptionFormat("Project", tag), c.html) << c.tag;
		EXPECT_EQ(smallerFormatTag(tag), c.smaller) << c.tag;
		EXPECT_EQ(biggerFormatTag(tag), c.bigger) << c.tag;
	}
}

// Metrics belong to the device of the last measurement, in whole pixels.
TEST(ReportSections, TextPropertiesFollowTheDevice) {
	// The same properties measured on a 96 dpi and then a 600 dpi image must report line heights
	// for the second one. Measuring also leaves text starting with QWERTZ in the document it was
	// given.
	QTextDocument document;
	TextProperties properties("DejaVu Sans", 8, &document, nullptr);
	QImage screen = whiteImage(QSize(100, 100), 96);
	QImage print = whiteImage(QSize(100, 100), 600);
	properties.update(&screen);
	const int screenH2 = properties.m_h2LineHeight;
	EXPECT_GT(properties.m_h1LineHeight, properties.m_h2LineHeight);
	EXPECT_GT(properties.m_h2LineHeight, properties.m_normalLineHeight);
	EXPECT_GT(properties.m_normalLineHeight, properties.m_smallLineHeight);
	properties.update(&print);
	EXPECT_NEAR(double(properties.m_h2LineHeight) / screenH2, 600.0 / 96, 0.5);
	EXPECT_TRUE(document.toPlainText().startsWith("QWERTZ"));
}

// Five layers give 2 * 5 + 3 = 13 rows. Rows 0 and 1 come before the layers, each layer has two
// rows (layer k at 2k + 2 and 2k + 3), and the outside air takes the last row. Each case lists
// which rows are bold, which rows have condensate cells and which rows are merged.
TEST(ReportSections, ResultsTableMarksZones) {
	const struct {
		const char* name;
		std::vector<Results::Zone> zones;
		std::vector<double> thickness;	// per layer, m
		std::vector<int> boldRows;		// rows whose pressures (warm halves) or moisture contents are bold
		std::vector<int> condensateRows;
		std::vector<int> mergedCondensate;
	} cases[] = {
		{"no condensation", {}, {0, 0, 0, 0, 0}, {}, {}, {}},
		{"zone of one layer", {{2, 2}}, {0, 0, 0.01, 0, 0}, {}, {6}, {}},
		// zone over layers 2 to 4: boundaries 2 and 3
		{"zone over three layers", {{1, 3}}, {0, 0.01, 0.02, 0.01, 0}, {5, 6, 7, 8}, {5, 6, 8}, {6, 7}},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		Results results = indexedResults(5);
		results.m_condensationZones = c.zones;
		results.sk_Tavo = c.thickness;
		// One condensate mass per layer; the thickness vector of each case decides which layers
		// show it.
		results.m_condensateMasses = {0.1, 0.2, 0.3, 0.4, 0.5};
		Section s(bricks(5), results);
		auto frame = s.laidOut<ResultsTableFrame>();
		const Loom::Table& t = frame->m_table;
		ASSERT_EQ(t.rowCount(), 13u);
		// Only the layer rows 2 to 11 are checked. The air rows and row 0 are outside the zones.
		for (unsigned int row = 2; row <= 11; ++row) {
			const bool bold = std::find(c.boldRows.begin(), c.boldRows.end(), int(row)) != c.boldRows.end();
			EXPECT_EQ(isBold(t.cell(5, row).text()), bold) << row;
			// Even rows are a layer's top row, where the boundary values stand. Only there are the
			// pressure columns 3 and 4 checked for bold, and the temperature column 2 must never
			// be bold.
			if (row % 2 == 0) {
				EXPECT_EQ(isBold(t.cell(3, row).text()), bold) << row;
				EXPECT_EQ(isBold(t.cell(4, row).text()), bold) << row;
				EXPECT_FALSE(isBold(t.cell(2, row).text())) << row;
			}
			const bool condensate = std::find(c.condensateRows.begin(), c.condensateRows.end(), int(row))
				!= c.condensateRows.end();
			EXPECT_EQ(t.cell(6, row).text().isEmpty(), !condensate) << row;
			EXPECT_EQ(t.cell(7, row).text().isEmpty(), !condensate) << row;
			// The condensate mass column 7 must merge exactly like the thickness column 6, so the
			// two always span the same rows.
			EXPECT_EQ(t.multiRowMerge(7, row), t.multiRowMerge(6, row)) << row;
			const bool merged = std::find(c.mergedCondensate.begin(), c.mergedCondensate.end(), int(row))
				!= c.mergedCondensate.end();
			EXPECT_EQ(t.multiRowMerge(6, row), merged) << row;
		}
	}
	// boundary values stand at the top of the layer below: boundary 0 in layer 1's row
	Results results = indexedResults(2);
	// Two layers give rows 0 to 6: layer 1 in rows 2 and 3, layer 2 in rows 4 and 5, outside air
	// in row 6. The indexed temperatures 10, 11 and 12 stand in rows 2, 4 and 5. The air rows show
	// the climate, not these values.
	results.sk_Tavo = {0.0123, 0};
	results.m_condensateMasses = {0.004, 0};
	Section s(bricks(2), results);
	auto frame = s.laidOut<ResultsTableFrame>();
	const Loom::Table& t = frame->m_table;
	EXPECT_EQ(plain(t.cell(2, 1).text()), "20.0");		// inside air, not the surface
	EXPECT_EQ(plain(t.cell(2, 2).text()), "10.0");
	EXPECT_EQ(plain(t.cell(2, 5).text()), "12.0");		// outside surface at the last layer's foot
	EXPECT_EQ(plain(t.cell(2, 6).text()), "-5.0");
	// 0.0123 m prints in millimetres with one decimal as 12.3. The condensate mass keeps three
	// decimals.
	EXPECT_EQ(plain(t.cell(6, 2).text()), "12.3");
	EXPECT_EQ(plain(t.cell(7, 2).text()), "0.004");	// a few grams are not "0.0"
	// Layer 0's second row holds its outer moisture content, 0.002 * (0 + 1) = 0.002. The inner
	// 0.001 belongs to its top row 2.
	EXPECT_EQ(plain(t.cell(5, 3).text()), "0.002");
}

// The calculation leaves its vectors empty (or a stale record is short); the tables show
// empty cells instead of reading past the end.
TEST(ReportSections, ShortResultVectorsLeaveCellsEmpty) {
	// The stored counts 0 and 2 both fall short of the 4 layers in the input. Names come from the
	// input and stay, while every value past the stored entries must stay empty.
	for (std::size_t stored : {std::size_t(0), std::size_t(2)}) {
		SCOPED_TRACE(stored);
		Results results = indexedResults(stored);
		results.m_resultCode = Results::RC_NoCondensate;
		results.m_layerResistances.assign(stored, 0.5);
		results.m_diffusionResistances.assign(stored, 1e9);
		results.m_liquidResistances.assign(stored, 1e35);
		results.sk_Tavo.assign(stored, 0.001);
		results.m_condensateMasses.assign(stored, 0.1);
		Section s(bricks(4), results);
		auto table = s.laidOut<ResultsTableFrame>();
		// Row 8 is the top row of the fourth layer (2 * 3 + 2). That layer lies beyond every
		// stored entry, so its name shows and its temperature cell is empty.
		EXPECT_EQ(table->m_table.cell(1, 8).text(), "Brick");
		EXPECT_TRUE(table->m_table.cell(2, 8).text().isEmpty());
		EXPECT_TRUE(table->m_table.cell(5, 9).text().isEmpty());
		EXPECT_TRUE(table->m_table.cell(4, 10).text().isEmpty());
		auto resistance = s.laidOut<ResistanceFrame>();
		// Layers fill rows 1 to 4 of the resistance table and their sums fill row 5.
		const Loom::Table& t = resistance->m_table;
		EXPECT_EQ(t.cell(1, 4).text(), "Brick");
		EXPECT_TRUE(t.cell(2, 4).text().isEmpty());
		EXPECT_EQ(t.cell(2, 1).text().isEmpty(), stored == 0);
		// The sum covers only stored entries: none gives 0.000, and two of 0.5 give 1.000.
		EXPECT_EQ(plain(t.cell(2, 5).text()), stored == 0 ? "0.000" : "1.000");
		EXPECT_EQ(plain(t.cell(4, 1).text()), stored == 0 ? "" : "\u2013");	// no liquid transport
		// and the whole report draws
		s.scope.settings().m_activatedFrames = allFrames();
		s.report.printPage(&s.device, 1);
	}
}

// Resistances of many orders of magnitude as powers of ten, never as "1.23e+05"; a layer
// without liquid transport has no liquid transport resistance to show.
TEST(ReportSections, ResistanceFormats) {
	// Heat resistances print with three decimals. Diffusion and liquid resistances print as a
	// mantissa with three significant digits and a power of ten.
	Results results = indexedResults(2);
	results.m_layerResistances = {0.1234, 2.0};
	results.m_diffusionResistances = {123456, 9.996e8};
	results.m_liquidResistances = {1e35, 5e8};
	results.m_totalResistanceMoist = 2.2934;
	results.m_uValueMoist = 1 / 2.2934;
	Section s(bricks(2), results);
	auto frame = s.laidOut<ResistanceFrame>();
	const Loom::Table& t = frame->m_table;
	EXPECT_EQ(plain(t.cell(2, 1).text()), "0.123");
	// 123456 gives 1.23 with exponent 5.
	EXPECT_EQ(t.cell(3, 1).text(), "1.23&nbsp;&middot;&nbsp;10<sup>5</sup>");
	EXPECT_EQ(t.cell(3, 2).text(), "1.00&nbsp;&middot;&nbsp;10<sup>9</sup>");	// 9.996e8 rounds up
	// The liquid resistance of 1e35 is treated as no liquid transport and prints as a dash.
	EXPECT_EQ(plain(t.cell(4, 1).text()), "\u2013");
	EXPECT_EQ(t.cell(4, 2).text(), "5.00&nbsp;&middot;&nbsp;10<sup>8</sup>");
	EXPECT_EQ(plain(t.cell(2, 3).text()), "2.123");				// sum of the unrounded values
	// The diffusion sum 123456 + 9.996e8 = 999723456 also rounds to 1.00 · 10^9. It prints in h4
	// like the other sums, and the liquid sum stays empty.
	EXPECT_EQ(t.cell(3, 3).text(), "<h4>1.00&nbsp;&middot;&nbsp;10<sup>9</sup></h4>");
	EXPECT_TRUE(t.cell(4, 3).text().isEmpty());
	// The sum table takes the stored totals: 2.2934 prints as 2.293, and the U-value 1 / 2.2934 =
	// 0.436.
	EXPECT_EQ(plain(frame->m_sumTable.cell(2, 0).text()), "= 2.293 m2K/W");
	EXPECT_EQ(plain(frame->m_sumTable.cell(2, 1).text()), "= 0.436 W/(m2K)");

	auto surface = s.laidOut<SurfaceResistanceFrame>();
	EXPECT_EQ(plain(surface->m_table.cell(2, 0).text()), "= 0.25 m2K/W");	// DIN 4108-3 inside, as entered
	EXPECT_EQ(plain(surface->m_table.cell(2, 1).text()), "= 0.04 m2K/W");
}

TEST(ReportSections, MaterialTableFormats) {
	// Each value has its own fixed number of decimals. The name carries markup characters to show
	// that it is escaped.
	Material light = calcMaterial("Light <fill>", 0.04, 1, 0.001, 0.5, 0.01);
	light.rho = 9.5;
	light.color = QColor(200, 10, 10);
	Material air = calcMaterial("Air layer", 0.025, 1, 0.0001, 0.001, 0);
	air.setFlags(true, false, false, false);
	Section s(makeInput({{light, 0.05}, {air, 0.04}, {brick(), 0.24}}), Results());
	// The table is laid out once per Aw unit. Only column 8 and its header may differ between the
	// two.
	for (bool perSecond : {false, true}) {
		s.scope.settings().m_awInSeconds = perSecond;
		auto frame = s.laidOut<ConstructionLayerFrame>();
		const Loom::Table& t = frame->m_table;
		EXPECT_EQ(t.cell(1, 1).text(), "Light &lt;fill&gt;");
		// the values as the layer panel shows them
		EXPECT_EQ(t.cell(2, 1).text(), "50");
		EXPECT_EQ(t.cell(3, 1).text(), "9.5");
		EXPECT_EQ(t.cell(3, 3).text(), "500");
		EXPECT_EQ(t.cell(4, 1).text(), "0.040");
		EXPECT_EQ(t.cell(5, 1).text(), "1.0");
		EXPECT_EQ(t.cell(6, 1).text(), "0.0010");
		EXPECT_EQ(t.cell(7, 1).text(), "0.5000");
		// The stored 0.01 is per square-root second. Per square-root hour it is 0.01 * √3600 =
		// 0.01 * 60 = 0.6.
		EXPECT_EQ(t.cell(8, 1).text(), perSecond ? "0.0100" : "0.6000");
		EXPECT_EQ(plain(t.cell(8, 0).text()), perSecond ? QString::fromUtf8("Aw\n[kg/m2s\u00bd]")
														 : QString::fromUtf8("Aw\n[kg/m2h\u00bd]"));
		// The number column shows the material colour, while the name cell stays white.
		EXPECT_EQ(t.cell(0, 1).backgroundColor(), QColor(200, 10, 10));
		EXPECT_EQ(t.cell(1, 1).backgroundColor(), QColor(Qt::white));
		// the air layer conducts as a 40 mm air layer does, not with its stored value
		EXPECT_EQ(t.cell(4, 2).text(), QString::number(air.lambda(0.04, HeatFlowHorizontal), 'f', 3));
		EXPECT_NE(t.cell(4, 2).text(), "0.025");
		// The legend starts right after the number column.
		EXPECT_DOUBLE_EQ(frame->m_legendRect.x(), frame->numberColumnWidth());
	}

	// values far outside their ranges, as a refused file holds them, as powers of ten and never as
	// hundreds of digits; nothing is no power of ten
	Material refused = calcMaterial("Refused", 1e300, 1e300, 0.01, 0.1, 0);
	Section r(makeInput({{refused, 0.05}}), Results());
	auto frame = r.laidOut<ConstructionLayerFrame>();
	EXPECT_EQ(frame->m_table.cell(4, 1).text(), "1.0&nbsp;&middot;&nbsp;10<sup>300</sup>");
	EXPECT_EQ(frame->m_table.cell(5, 1).text(), "1.0&nbsp;&middot;&nbsp;10<sup>300</sup>");
	EXPECT_EQ(frame->m_table.cell(6, 1).text(), "0.0100");
	EXPECT_EQ(frame->m_table.cell(8, 1).text(), "0");
}

// The climate prints as entered: the decimals the value has, up to the six significant digits
// of the climate panel, whole numbers whole; in the climate table and in the Glaser section alike.
TEST(ReportSections, ClimateValuesAndIndent) {
	// Values print as entered: only their own decimals, up to six significant digits. So 19.123456
	// becomes 19.1235, while 20 and 66 stay whole.
	const struct { double T, rh, Te; const char* inside; const char* humidity; const char* outside; } cases[] = {
		{20.5, 50, -5, "20.5", "50", "-5"},
		{19.6, 49.7, -10.2, "19.6", "49.7", "-10.2"},
		{20, 66, -10, "20", "66", "-10"},
		{19.123456, 55.55, 0.25, "19.1235", "55.55", "0.25"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.inside);
		InputData input = bricks(2);
		AssessmentConditions& climate = input.m_assessmentConditions;
		climate.setType(AssessmentConditions::ST_Custom);
		climate.setSingleValue(VT_Temperature, PT_Condensation, true, c.T);
		climate.setSingleValue(VT_RelativeHumidity, PT_Condensation, true, c.rh);
		climate.setSingleValue(VT_Temperature, PT_Condensation, false, c.Te);
		Section s(input, Results());
		const auto frame = s.laidOut<ClimateFrame>();
		const Loom::Table& winter = frame->m_winterTable;
		// never broken from its unit
		EXPECT_EQ(winter.cell(1, 2).text(), QString::fromUtf8("%1&nbsp;\u00b0C").arg(c.inside));
		EXPECT_EQ(winter.cell(1, 3).text(), QString("%1&nbsp;%").arg(c.humidity));
		EXPECT_EQ(winter.cell(4, 2).text(), QString::fromUtf8("%1&nbsp;\u00b0C").arg(c.outside));
		const auto glaser = s.laidOut<GlaserFrame>();
		// The Glaser table joins inside temperature and humidity into one cell, with the same
		// formatting as the climate table.
		EXPECT_EQ(glaser->m_table.cell(2, 2).text(), QString::fromUtf8("%1&nbsp;\u00b0C / %2&nbsp;%").arg(c.inside, c.humidity));
	}
	{
		// Inside this scope the decimal separator becomes a comma.
		GermanLocale german;
		InputData input = bricks(2);
		input.m_assessmentConditions.setType(AssessmentConditions::ST_Custom);
		input.m_assessmentConditions.setSingleValue(VT_Temperature, PT_Condensation, true, 20.5);
		Section s(input, Results());
		EXPECT_EQ(s.laidOut<ClimateFrame>()->m_winterTable.cell(1, 2).text(), QString::fromUtf8("20,5&nbsp;\u00b0C"));
	}

	InputData input = bricks(2);
	// The evaporation time keeps its decimal, 60.5 d. The condensation period, left unset here,
	// prints 90 d.
	input.m_assessmentConditions.setEvaporationTime(60.5);
	Section s(input, Results());
	auto frame = s.laidOut<ClimateFrame>();
	EXPECT_EQ(plain(frame->m_winterDuration.text()), "Duration of Condensation Period (winter): 90 d");
	EXPECT_EQ(plain(frame->m_summerDuration.text()), "Duration of Evaporation Period (summer): 60.5 d");
	// Each climate frame reads the indent from the report's construction layer frame. Until that
	// frame has been laid out, the indent is 0.
	EXPECT_EQ(frame->m_winterDurationRect.x(), 0);		// no layer table laid out yet

	// the report lays the layer table out first: the lines are indented by its number column
	QImage page = whiteImage(QSize(700, 1000), 96);
	s.scope.settings().m_activatedFrames = frames({FrameMaterialTable, FrameClimate});
	// Printing lays out the material table before the climate frame. The climate frames laid out
	// afterwards then find its number column width, so the order of layout decides the indent.
	s.report.printPage(&page, 1);
	const double indent = s.report.constructionLayerFrame().numberColumnWidth();
	EXPECT_GT(indent, 0);
	frame = s.laidOut<ClimateFrame>();
	EXPECT_DOUBLE_EQ(frame->m_winterDurationRect.x(), indent);
	EXPECT_DOUBLE_EQ(frame->m_summerDurationRect.x(), indent);
}

namespace {

// The input as a project file stores it, read back without the named element (and what it holds).
InputData readWithout(const InputData& input, const QString& element) {
	// Writes the input as project XML into a string and removes every self-closing element of that
	// name before reading it back. The \b stops a longer name that starts with the same letters
	// from matching. [^>]* keeps each match inside one tag, so an element written with a separate
	// closing tag is left alone.
	QString xml;
	QXmlStreamWriter writer(&xml);
	input.writeXML(writer);
	return readInputXml(xml.remove(QRegularExpression(QString("<%1\\b[^>]*/>").arg(element))));
}

} // namespace

// A part of the climate that the project file left out holds defaults the user never entered:
// the climate table, the surface resistances and the Glaser section show a dash for its values,
// as the window names them defaults, and print the parts the file gives as entered.
TEST(ReportSections, ClimateTheFileLeftOutIsNotPrintedAsEntered) {
	// Inside and outside temperatures and the condensation time are set to values no default
	// shares, so a default shown in their place is noticed.
	InputData entered = bricks(2);
	AssessmentConditions& climate = entered.m_assessmentConditions;
	climate.setType(AssessmentConditions::ST_Custom);
	climate.setSingleValue(VT_Temperature, PT_Condensation, true, 21.5);
	climate.setSingleValue(VT_Temperature, PT_Condensation, false, -7.5);
	climate.setCondensationTime(75);
	// the texts of each part as entered: (frame, column, row), by part
	enum Part { Inside, Outside, Periods };
	// Each cell names one table of the climate, surface or Glaser frame, by the enum below, and
	// the climate part its text depends on.
	struct Cell { int frame; unsigned int col, row; Part part; };
	enum { Winter, Summer, Surface, Glaser };
	const Cell cells[] = {
		{Winter, 1, 2, Inside}, {Winter, 1, 3, Inside}, {Winter, 4, 2, Outside}, {Winter, 4, 3, Outside},
		{Summer, 1, 2, Inside}, {Summer, 1, 3, Inside}, {Summer, 4, 2, Outside}, {Summer, 4, 3, Outside},
		{Surface, 2, 0, Inside}, {Surface, 2, 1, Outside},
		{Glaser, 2, 1, Periods}, {Glaser, 2, 2, Inside}, {Glaser, 2, 3, Outside},
		{Glaser, 2, 6, Periods}, {Glaser, 2, 7, Inside}, {Glaser, 2, 8, Outside},
	};
	// Lays out the three frames for the input and collects each listed cell without "= ". It then
	// appends both period durations, keeping only the text after ": ". The last two entries are
	// therefore the winter and summer durations.
	const auto texts = [&cells](const InputData& input) {
		Section s(input, Results());
		const auto climateFrame = s.laidOut<ClimateFrame>();
		const auto surface = s.laidOut<SurfaceResistanceFrame>();
		const auto glaser = s.laidOut<GlaserFrame>();
		const Loom::Table* tables[] = {&climateFrame->m_winterTable, &climateFrame->m_summerTable, &surface->m_table,
									   &glaser->m_table};
		QStringList shown;
		for (const Cell& c : cells)
			shown << plain(tables[c.frame]->cell(c.col, c.row).text()).remove("= ");
		shown << plain(climateFrame->m_winterDuration.text()).section(": ", 1)
			  << plain(climateFrame->m_summerDuration.text()).section(": ", 1);
		return shown;
	};
	const QStringList asEntered = texts(entered);
	// The first four entries are the winter table's inside and outside values. These assertions
	// pin what "as entered" means before any element is removed.
	ASSERT_EQ(asEntered.mid(0, 4), QStringList({QString::fromUtf8("21.5 \u00b0C"), "50 %", QString::fromUtf8("-7.5 \u00b0C"), "80 %"}));
	ASSERT_EQ(asEntered.mid(asEntered.size() - 2), QStringList({"75 d", "90 d"}));

	const QString dash = notComputedText();
	const struct { const char* element; Part part; } cases[] = {
		{"Interior", Inside}, {"Exterior", Outside}, {"Options", Periods},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.element);
		const InputData input = readWithout(entered, c.element);
		// Reading a file without one of these elements must mark the input as incomplete. The
		// frames rely on that status to show the dash.
		ASSERT_EQ(input.m_status, InputData::S_IncompleteFile);
		QStringList expected = asEntered;
		// Every cell of the removed part becomes the dash, and the cells of every other part keep
		// their entered text.
		for (std::size_t i = 0; i < std::size(cells); ++i)
			if (cells[i].part == c.part)
				expected[int(i)] = dash;
		// The periods also set both durations, the last two entries of the list.
		if (c.part == Periods)
			expected[expected.size() - 2] = expected[expected.size() - 1] = dash;
		// The lists are compared as one joined string, so a failure prints both lists whole.
		EXPECT_EQ(texts(input).join(" | ").toStdString(), expected.join(" | ").toStdString());

		// the pages for looking, under build/test-images/.../report
		Section s(input, Results());
		s.scope.settings().m_activatedFrames = frames({FrameClimate, FrameSurfaceResistance, FrameConclusions, FrameGlaser});
		// Written as a 300 dpi PDF and turned into PNG files for looking at; nothing here is
		// asserted.
		const QString pdf = freshPdfPath(QString("climate_without_") + c.element);
		auto printer = pdfPrinter(pdf, 300);
		s.report.print(printer.get());
		pdfToPng(pdf, reportOutputDir() + "/climate_without_" + c.element);
	}
}

TEST(ReportSections, GlaserSummary) {
	InputData input = bricks(2);
	input.m_assessmentConditions.setType(AssessmentConditions::ST_DIN4108_2001);
	Results results;
	results.m_glaserResultCode = Results::RC_OneCondensationPlane;
	results.m_glaserZones = {{1, 1}};
	results.m_glaserPlaneMasses = {0, 0.4567, 0};
	results.m_glaserCondensateMass = 0.4567;
	results.m_glaserEvaporableMass = 1.2;
	// 5184000 s / 86400 s per day = 60 d. That is under the 90 d condensation period, and it
	// prints with two decimals.
	results.m_glaserDryingTime = 5184000;
	Section s(input, results);
	auto frame = s.laidOut<GlaserFrame>();
	const Loom::Table& t = frame->m_table;
	// 0.457 <= 1.0 kg/m2 and 60 d < 90 d
	EXPECT_EQ(plain(t.cell(4, 8).text()), "DIN 4108-3 by the Glaser method");
	EXPECT_EQ(plain(t.cell(5, 8).text()), "fulfilled");
	EXPECT_EQ(t.cell(2, 6).text(), "90&nbsp;d");
	EXPECT_EQ(t.cell(2, 7).text(), QString::fromUtf8("12&nbsp;\u00b0C / 70&nbsp;%"));
	EXPECT_EQ(t.cell(2, 8).text(), QString::fromUtf8("12&nbsp;\u00b0C / 70&nbsp;%"));
	EXPECT_EQ(t.cell(2, 9).text(), QString::fromUtf8("12&nbsp;\u00b0C / 100&nbsp;%"));
	// The mass 0.4567 kg/m2 prints with three decimals as 0.457.
	EXPECT_EQ(plain(t.cell(5, 1).text()), "wT = 0.457 kg/m2");
	EXPECT_EQ(plain(t.cell(5, 7).text()), "tev = 60.00 d");
	// the drying time shows the decimals the verdict is judged on, as the summary and the panel
	// do: 89.96 d passes and never reads "90.0 d"
	results.m_glaserDryingTime = 89.96 * 86400;
	Section nearLimit(input, results);
	const auto nearFrame = nearLimit.laidOut<GlaserFrame>();
	EXPECT_EQ(plain(nearFrame->m_table.cell(5, 7).text()), "tev = 89.96 d");
	EXPECT_EQ(plain(nearFrame->m_table.cell(5, 8).text()), "fulfilled");

	// surface condensation or a failed run computed no figure: dashes, not 0.000 kg/m2 and 0.0 days;
	// a condensate that cannot dry out says so
	const QString dash = QString::fromUtf8("\u2013");
	// Each of these codes computed no mass or time. Every Glaser figure and the verdict must show
	// the dash.
	for (int code : {Results::RC_InvalidInput, Results::RC_CondensationInsideSurface, Results::RC_CondensationOutsideSurface}) {
		Results failed;
		failed.m_glaserResultCode = code;
		Section f(input, failed);
		const auto failedFrame = f.laidOut<GlaserFrame>();
		const Loom::Table& ft = failedFrame->m_table;
		EXPECT_EQ(plain(ft.cell(5, 1).text()), "wT = " + dash) << code;
		EXPECT_EQ(plain(ft.cell(5, 6).text()), "wV = " + dash) << code;
		EXPECT_EQ(plain(ft.cell(5, 7).text()), "tev = " + dash) << code;
		EXPECT_EQ(plain(ft.cell(5, 8).text()), dash) << code;
	}
	// no condensate: its mass is 0.000, but nothing evaporates, dries or forms a zone
	Results dry;
	dry.m_glaserResultCode = Results::RC_NoCondensate;
	Section d(input, dry);
	const auto dryFrame = d.laidOut<GlaserFrame>();
	const Loom::Table& dt = dryFrame->m_table;
	EXPECT_EQ(plain(dt.cell(5, 1).text()), "wT = 0.000 kg/m2");
	EXPECT_EQ(plain(dt.cell(5, 6).text()), "wV = " + dash);
	EXPECT_EQ(plain(dt.cell(5, 7).text()), "tev = " + dash);
	EXPECT_EQ(plain(dt.cell(2, 9).text()), dash);
	EXPECT_EQ(plain(dt.cell(5, 8).text()), "fulfilled");

	// Reuses the near-limit results, so only the drying time differs. The verdict turns to not
	// fulfilled.
	results.m_glaserDryingTime = Calculation::NO_DRYING;
	Section never(input, results);
	const auto neverFrame = never.laidOut<GlaserFrame>();
	const Loom::Table& nt = neverFrame->m_table;
	EXPECT_EQ(plain(nt.cell(5, 7).text()), "tev = no drying");
	EXPECT_EQ(plain(nt.cell(5, 8).text()), "not fulfilled");
}

TEST(ReportSections, FooterPageNumbersAndHeaderLogo) {
	Section s(bricks(1), Results());
	s.info.m_constructionID = "AW-07";
	// Five pages, with page 2 set as the current page before each print.
	s.report.m_pageCount = 5;
	auto footer = s.laidOut<FooterFrame>();
	for (bool numbers : {false, true}) {
		s.report.setShowPageNumbers(numbers);
		footer->m_currentPage = 2;
		QPainter painter(&s.device);
		// The page number text is set while printing, so each check follows a print.
		footer->print(&painter, footer->m_rect);
		EXPECT_EQ(footer->m_table.cell(1, 0).text(), numbers ? "Page 2 of 5" : "");
	}
	// The footer sits at the bottom edge of the 1000 px image.
	EXPECT_EQ(footer->m_rect.bottom(), 1000);
	// 2 lines of 10 pt plus 5 mm
	EXPECT_NEAR(footer->m_rect.height(), 2 * QFontMetricsF(footer->m_font, &s.device).lineSpacing() + 5 * 96 / 25.4, 1);

	QImage logoImage = whiteImage(QSize(120, 60), 96);
	// A 120 x 60 logo, half as high as wide. At a logo size of 120 its header row is 60 px high.
	logoImage.fill(Qt::darkBlue);
	const QString logoFile = reportOutputDir() + "/logo.png";
	ASSERT_TRUE(logoImage.save(logoFile));
	UserLogoSettings logo;
	logo.m_path = logoFile;
	logo.m_size = 120;
	// Only the page-header position puts the logo into header cell (1, 0); both other positions
	// leave that cell empty and fill (1, 1).
	for (int position : {UserLogoSettings::NoLogo, UserLogoSettings::InPageHeader, UserLogoSettings::RightOfProjectInformation}) {
		logo.m_position = position;
		s.report.setUserLogoSettings(logo);
		auto header = s.laidOut<HeaderFrame>();
		const bool inHeader = position == UserLogoSettings::InPageHeader;
		EXPECT_EQ(header->m_table.cell(1, 0).text().isEmpty(), inHeader) << position;
		EXPECT_EQ(header->m_table.cell(1, 1).text().isEmpty(), !inHeader) << position;
		if (inHeader) {
			EXPECT_DOUBLE_EQ(header->m_table.rowSize(0), 60);
		}
	}
}

// The construction id keeps to its own room left of "Page n of m": two lines at most,
// wrapped between words, cut with an ellipsis when longer.
TEST(ReportSections, FooterConstructionIdNeverRunsIntoThePageNumber) {
	Section s(bricks(1), Results());
	s.report.m_pageCount = 5;
	s.report.setShowPageNumbers(true);
	const QString longLine = "AW-04 external wall of the residential building Lindenweg 4, timber frame with "
							 "wood-fibre insulation board and ventilated larch cladding";
	const struct {
		const char* name;
		QString id;
		bool cut;
	} cases[] = {
		{"short", "AW-07", false},
		{"two lines", "AW-04 timber-frame wall\nground floor, north side", false},
		{"long line", longLine + ", " + longLine, true},
		{"three long lines", longLine + "\n" + longLine + "\n" + longLine, true},
		{"one long word", QString(200, 'X'), true},
	};
	// One footer is laid out once and printed again for each id, so these cases also check that a
	// print picks up the current id.
	auto footer = s.laidOut<FooterFrame>();
	footer->m_currentPage = 1;
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		s.info.m_constructionID = c.id;
		s.device.fill(Qt::white);
		{
			QPainter painter(&s.device);
			footer->print(&painter, footer->m_rect);
		}
		T2Test::saveImage(s.device.copy(footer->m_rect.toRect()), QString("report/footer_%1").arg(c.name).replace(' ', '_'));
		const Loom::TableCell& number = footer->m_table.cell(1, 0);
		ASSERT_EQ(number.text(), "Page 1 of 5");
		// the page number is right-aligned: it begins its text width before the right edge
		const double numberLeft = footer->m_rect.right() - number.textRect().width();
		EXPECT_LT(footer->m_constructionIdRect.right(), numberLeft);
		// One pixel of slack allows for rounding the rectangles to whole pixels.
		EXPECT_LE(footer->m_constructionIdRect.bottom(), footer->m_rect.bottom() + 1);
		const QStringList& lines = footer->m_constructionIdLines;
		ASSERT_FALSE(lines.isEmpty());
		EXPECT_LE(lines.size(), 2);
		const QFontMetricsF metrics(footer->m_font, &s.device);
		for (const QString& line : lines) {
			EXPECT_LE(metrics.horizontalAdvance(line), footer->m_constructionIdRect.width()) << qPrintable(line);
		}
		// The last line ends with an ellipsis exactly when the id was cut. An uncut id must come
		// back whole, its own line breaks included.
		EXPECT_EQ(lines.last().endsWith(QChar(0x2026)), c.cut) << qPrintable(lines.join('|'));
		if (!c.cut) {
			EXPECT_EQ(lines.join('\n'), c.id);
		}
	}
}

TEST(ReportSections, ProjectInformationRows) {
	Section s(bricks(1), Results());
	// Project::instance() is shared by every test in the process. It is cleared again right after,
	// so later layouts do not show this file name.
	Project::instance().m_projectFile = "/some/folder/wall.t2p";
	auto frame = s.laidOut<ReportFrameProjectInfo>();
	ASSERT_EQ(frame->m_table.rowCount(), 1u);
	// With no other information set, one row shows the file name without its folder, as h1.
	EXPECT_EQ(frame->m_table.cell(1, 0).text(), "<h1>wall.t2p</h1>");
	Project::instance().m_projectFile.clear();

	s.info.m_company = "Plan & Bau";
	frame = s.laidOut<ReportFrameProjectInfo>();
	ASSERT_EQ(frame->m_table.rowCount(), 1u);
	EXPECT_EQ(frame->m_table.cell(0, 0).text(), "<h2>Company:</h2>");
	// The & in the company is escaped as &amp;.
	EXPECT_EQ(frame->m_table.cell(1, 0).text(), "<h2>Plan &amp; Bau</h2>");

	s.info.m_userName = "U";
	s.info.m_projectName = "P";
	s.info.m_description = "Line 1 < 2";
	s.scope.settings().m_projectInfoTextFormat = FT_Heading4;
	frame = s.laidOut<ReportFrameProjectInfo>();
	ASSERT_EQ(frame->m_table.rowCount(), 3u);
	EXPECT_EQ(frame->m_table.cell(0, 1).text(), "User:");
	// The description takes no room until printing the remark is switched on below.
	EXPECT_EQ(frame->m_description.height(), 0);
	s.scope.settings().m_printRemarkProjectInformation = true;
	frame = s.laidOut<ReportFrameProjectInfo>();
	// below the rows, as wide as the table
	ASSERT_EQ(frame->m_table.rowCount(), 3u);
	EXPECT_EQ(frame->m_description.document().toPlainText(), "Line 1 < 2");
	// plain text as typed, empty lines and blanks too
	s.info.m_description = "\nLine 1 < 2\n\n  two  blanks\tand a tab\n";
	frame = s.laidOut<ReportFrameProjectInfo>();
	EXPECT_EQ(frame->m_description.document().toPlainText(), s.info.m_description);
	s.info.m_description = "Line 1 < 2";
	frame = s.laidOut<ReportFrameProjectInfo>();
	EXPECT_GT(frame->m_description.height(), 0);
	EXPECT_LE(frame->m_description.usedWidth(), 700);
	// The frame's height is the table, plus the description, plus a normal-font descent and an h3
	// line between them.
	EXPECT_DOUBLE_EQ(frame->m_rect.height(), frame->m_tableRect.height() + frame->m_description.height()
					 + frame->m_normalDescent + frame->m_h3LineHeight);

	s.info = ProjectInformation();
	frame = s.laidOut<ReportFrameProjectInfo>();
	// Empty project information lays out to an empty rectangle at the origin.
	EXPECT_EQ(frame->m_rect, QRectF(0, 0, 0, 0));
}

TEST(ReportSections, SketchAndDiagramSizes) {
	const InputData input = timberFrameWall(true);
	Section s(input, calculated(input));
	// 10 px per millimetre. Each page height below sets the height the sketch must take on a 1000
	// px wide layout.
	s.report.m_resolution = 10;
	for (const auto& c : {std::make_pair(3000, 750), std::make_pair(1600, 500)}) {
		s.report.m_effectivePageSize = QSize(1000, c.first);
		auto sketch = s.laidOut<SketchFrame>(1000);
		EXPECT_EQ(sketch->m_sketchRect.height(), c.second) << c.first;
	}
	// The diagram frame also takes a diagram type, so it is built here instead of through laidOut.
	auto diagram = [&s](Settings::DiagramType type) {
		std::unique_ptr<DiagramFrame> frame(new DiagramFrame(s.report, "DejaVu Sans", s.report.m_textDocument, type));
		frame->update(&s.device, 1000);
		return frame;
	};
	auto vapour = diagram(Settings::DT_VapourPressure);
	EXPECT_EQ(vapour->m_diagramRect, QRectF(0, 0, 1000, 666));
	EXPECT_EQ(vapour->m_noteRect.height(), 0);
	auto water = diagram(Settings::DT_WaterContent);
	EXPECT_GT(water->m_noteRect.height(), 0);
	// The water content diagram is as high as the vapour pressure one plus its note. The note is
	// the only difference in height.
	EXPECT_DOUBLE_EQ(water->m_rect.height(), vapour->m_rect.height() + water->m_noteRect.height());
	EXPECT_EQ(plain(water->m_noteFrame.text()), "Condensate (overhygroscopic moisture content) dark blue.");
}

// A moisture page without a moisture profile says so and why, instead of the condensate legend.
TEST(ReportSections, MoisturePageWithoutProfileSaysWhy) {
	const InputData input = workedExampleFlatRoof();
	Calculation calc;
	// The worked flat roof with upward heat flow leads to an algorithm failure. The assertion
	// keeps that precondition of the note check explicit.
	calc.calculate(input, HeatFlowUpwards);
	ASSERT_EQ(calc.m_results.m_resultCode, Results::RC_AlgorithmFailure);
	Section s(input, calc.m_results);
	DiagramFrame frame(s.report, "DejaVu Sans", s.report.m_textDocument, Settings::DT_WaterContent);
	frame.update(&s.device, 1000);
	EXPECT_EQ(plain(frame.m_noteFrame.text()), "No moisture profile: the extended model has no solution for this construction.");
}
