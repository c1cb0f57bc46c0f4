#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include "LanguageScope.h"
#include "ReportTestFixtures.h"
#include "T2_DINCriteriaResult.h"
#include "T2_MinimumHeatResistance.h"
#include "T2_ReportFrameConclusions.h"

namespace {

// The conclusions table of a project as plain texts: column 0 and column 2 of every row.
struct Conclusions {
	QStringList labels;
	QStringList values;
	QStringList units;

	// Column 2 (value or verdict) of the first row whose label contains the key; "-" when none.
	QString verdict(const QString& key) const {
		for (int i = 0; i < labels.size(); ++i)
			if (labels[i].contains(key))
				return values[i];
		return "-";
	}
	int row(const QString& key) const {
		for (int i = 0; i < labels.size(); ++i)
			if (labels[i].contains(key))
				return i;
		return -1;
	}
};

Conclusions conclusions(const InputData& input, const Results& results, int heatFlow = HeatFlowHorizontal) {
	ProjectInformation info;
	info.m_heatFlowDirection = heatFlow;
	Report report("DejaVu Sans");
	report.set(input, results, info, Settings::instance().m_reportSettings);
	QImage device = whiteImage(QSize(700, 1000), 96);
	ReportFrameConclusions frame(report, "DejaVu Sans", report.m_textDocument);
	frame.update(&device, 700);
	Conclusions c;
	for (unsigned int r = 0; r < frame.m_table.rowCount(); ++r) {
		c.labels << plain(frame.m_table.cell(0, r).text());
		c.values << plain(frame.m_table.cell(2, r).text());
		c.units << plain(frame.m_table.cell(3, r).text());
	}
	return c;
}

QString verdictText(bool fulfilled) {
	return fulfilled ? "Requirement fulfilled" : "Requirement not fulfilled";
}

const char* const CONDENSATE_KEY = "DIN 4108-3 (";
const char* const DRYING_KEY = "Drying time in summer";

} // namespace

// Code 1 is input the calculation refused: nothing is judged. Codes 0 and 3 to 5 are failed
// calculations: they leave no condensate figures, so those criteria cannot be assessed. Codes 6
// and 7 have no condensate, nor has code 8, where the hygroscopic storage takes up all vapour;
// codes 9 to 11 are judged on the extended model's figures; code 2, where the extended model has
// none, on the Glaser method's, which the summary then shows with the reason.
TEST(ReportConclusions, ResultCodes) {
	ReportSettingsScope scope;
	const ReportProject project = realisticReportProjects()[1];
	ASSERT_GT(project.results.m_condensateMass, 0);
	ASSERT_GE(project.results.m_glaserResultCode, Results::RC_OneCondensationPlane);
	// the Glaser zones as layer pairs: interfaces i1..i2 lie between layers i1 - 1 and i2
	DINCriteriaResult::ZoneList glaserZones;
	for (const Results::Zone& z : project.results.m_glaserZones)
		glaserZones.emplace_back(z.first - 1, z.second);
	enum Basis { None, NotCalculated, NoCondensate, Extended, Glaser };
	const struct {
		int code;
		const char* outcome;	// text of row 3, or null when the condensate mass stands there
		Basis basis;
	} cases[] = {
		{0, "Unspecific error.", None},
		{1, nullptr, NotCalculated},
		{2, "No solution of the extended moisture-storage model.", Glaser},
		{3, "Algorithm missing. No calculation possible.", None},
		{4, "Surface condensation left side. No calculation possible.", None},
		{5, "Surface condensation right side. No calculation possible.", None},
		{6, "Only one layer. No condensation possible.", NoCondensate},
		{7, "No condensation.", NoCondensate},
		{8, "The hygroscopic filling time (", NoCondensate},
		{9, nullptr, Extended},
		{10, nullptr, Extended},
		{11, nullptr, Extended},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.code);
		Results results = project.results;
		results.m_resultCode = c.code;
		const DINCriteriaResult::ZoneList zones = c.basis == Extended ? results.m_condensationZones
			: c.basis == Glaser ? glaserZones : DINCriteriaResult::ZoneList();
		const double Mc = c.basis == Extended ? results.m_condensateMass
			: c.basis == Glaser ? results.m_glaserCondensateMass : 0.0;
		const double tev = c.basis == Extended ? results.m_dryingTime
			: c.basis == Glaser ? results.m_glaserDryingTime : 0.0;
		const DINCriteriaResult criteria(project.input, zones);
		const bool nonCapillary = criteria.kPlaneWithNonCapillar(zones);
		const double limit = nonCapillary ? 0.5 : 1.0;
		const Conclusions table = conclusions(project.input, results);
		if (c.basis == NotCalculated) {
			// refused input: the reasons instead of figures and verdicts
			EXPECT_EQ(table.labels, QStringList("No results: the construction cannot be calculated with this input.\n"
												"The input is not valid."));
			continue;
		}
		ASSERT_GT(table.labels.size(), 5);
		if (c.outcome != nullptr) {
			// the filling-time line carries the project's figures after its fixed beginning
			if (c.code == Results::RC_FillingTimeExceedsPeriod) {
				EXPECT_TRUE(table.labels[3].startsWith(c.outcome)) << table.labels[3].toStdString();
			}
			else {
				EXPECT_EQ(table.labels[3], c.outcome);
			}
			// thermal rows, outcome, Glaser figures, verdict explained, climate and edition
			EXPECT_EQ(table.labels.size(), (c.basis == Glaser ? 8 : 6) + criteria.rows() + (nonCapillary ? 1 : 0));
		}
		else {
			EXPECT_TRUE(table.labels[3].startsWith("Condensation mass after condensation period"));
			EXPECT_EQ(table.values[3], QString::number(Mc, 'f', 3));
			EXPECT_EQ(table.values[4], QString::number(tev / DAY, 'f', 2));
		}
		if (c.basis == Glaser) {
			EXPECT_EQ(table.labels[4], "Condensation mass after condensation period (Glaser method)");
			EXPECT_EQ(table.values[4], QString::number(Mc, 'f', 3));
			EXPECT_EQ(table.labels[5], "Drying time (Glaser method)");
			EXPECT_EQ(table.values[5], QString::number(tev / DAY, 'f', 2));
			// by hand in the core tests: 1.404 kg/m2 of Glaser condensate against 1.0 kg/m2
			EXPECT_EQ(table.labels[6], QString::fromUtf8("DIN 4108-3 not fulfilled \u2013 DIN 4108-3 verdict on the Glaser "
				"method: the extended model has no solution for this construction.\nNot fulfilled: condensate "
				"1.404 kg/m\u00b2 > 1.0 kg/m\u00b2."));
		}
		const int condensateRow = table.row(CONDENSATE_KEY) + (nonCapillary ? 1 : 0);
		const bool failed = c.basis == None;
		const QString notAssessed = c.code == 4 || c.code == 5 ? "Surface condensation" : "Cannot be assessed";
		EXPECT_EQ(table.values[condensateRow], failed ? notAssessed : verdictText(Mc <= limit));
		EXPECT_EQ(table.verdict(DRYING_KEY), failed ? notAssessed : verdictText(tev >= 0 && tev / DAY < 90));
		const double Rmin = MinimumHeatResistance::value(MinimumHeatResistance::DIN4108_2_2013,
														 MinimumHeatResistance::CK_WallToOutside);
		EXPECT_EQ(table.verdict("thermal resistance"), verdictText(results.m_layerResistanceDry >= Rmin));
		EXPECT_FALSE(table.values.join(' ').contains("nan"));
		EXPECT_FALSE(table.labels.join(' ').contains("Unspecific") && c.code == 2);
	}
}

// A project the calculation refuses gets no figure and no verdict, not even for the minimum
// thermal resistance or the temperature factor: one row with the reasons the window lists, also
// while the results of an earlier calculation are still at hand.
TEST(ReportConclusions, RefusedProjectGetsTheWindowsReasonsInsteadOfVerdicts) {
	ReportSettingsScope scope;
	scope.settings().m_frsiCheck = true;
	scope.settings().m_dryingReserve = 0.1;
	InputData input = timberFrameWall(true);
	const Results before = calculated(input);
	input.m_layers[1].material.m_lambda = 1e300;	// the PE foil
	ASSERT_NE(input.check(), InputData::S_Valid);
	for (const Results& results : {calculated(input), before}) {
		const Conclusions table = conclusions(input, results);
		ASSERT_EQ(table.labels.size(), 1);
		EXPECT_EQ(table.labels[0], (QStringList("No results: the construction cannot be calculated with this input.")
									+ faultTexts(input.faults())).join('\n'));
		EXPECT_TRUE(table.labels[0].contains("Layer 2 'PE vapour retarder': the thermal conductivity 1e+300 W/mK")) << table.labels[0].toStdString();
		EXPECT_EQ(table.values, QStringList(""));
	}
}

// Where the extended model has no solution the summary gives the reason as the window does.
TEST(ReportConclusions, NoSolutionGivesTheReason) {
	ReportSettingsScope scope;
	const InputData roof = workedExampleFlatRoof();
	Calculation calc;
	calc.calculate(roof, HeatFlowUpwards);
	const Results& r = calc.m_results;
	ASSERT_EQ(r.m_resultCode, Results::RC_AlgorithmFailure);
	ASSERT_EQ(r.m_messages.size(), 1);
	const Conclusions table = conclusions(roof, r, HeatFlowUpwards);
	EXPECT_EQ(table.labels[3], "No solution of the extended moisture-storage model.\n" + plain(r.m_messages.front()));
	EXPECT_TRUE(table.labels[3].contains("which both take up no liquid water")) << table.labels[3].toStdString();
}

TEST(ReportConclusions, NoCondensationWithDefaultSettings) {
	ReportSettingsScope scope;
	const ReportProject project = realisticReportProjects()[0];
	ASSERT_EQ(project.results.m_resultCode, Results::RC_NoCondensate);
	const Conclusions table = conclusions(project.input, project.results);
	ASSERT_EQ(table.labels.size(), 9);
	EXPECT_EQ(table.labels[3], "No condensation.");
	EXPECT_EQ(table.labels[4], QString::fromUtf8("DIN 4108-3 fulfilled \u2013 DIN 4108-3 verdict on the extended model."));
	EXPECT_EQ(table.labels[5], "Climate: DIN 4108-3:2014 and later; criteria of DIN 4108-3:2018/2024.");
	EXPECT_EQ(table.labels[6], QString::fromUtf8("DIN 4108-2 2013 Tab. 3 row 1, thermal resistance R \u2265 1.20 m2K/W"));
	EXPECT_EQ(table.labels[7], QString::fromUtf8("DIN 4108-3 (with capillary suction) Mc \u2264 1.0 kg/m2"));
	EXPECT_EQ(table.values[7], "Requirement fulfilled");
	EXPECT_EQ(table.values[8], "Requirement fulfilled");
	// U-values: dry from the layers by ISO 6946, moist as computed
	double R = 0;
	for (const MaterialLayer& l : project.input.m_layers)
		R += l.m_width / l.material.m_lambda;
	EXPECT_EQ(table.values[1], QString::number(1 / (0.13 + R + 0.04), 'f', 3));
	EXPECT_EQ(table.values[2], QString::number(R, 'f', 3));
	EXPECT_EQ(table.units[0], "W/(m2K)");
}

// Each criterion once fulfilled and once not, for the timber wall whose OSB sheathing
// (non-capillary, wood-based, 15 mm of 500 kg/m3) collects the condensate.
TEST(ReportConclusions, CriteriaPassAndFail) {
	ReportSettingsScope scope;
	const ReportProject project = realisticReportProjects()[2];
	const DINCriteriaResult criteria(project.input, project.results.m_condensationZones);
	ASSERT_TRUE(criteria.kPlaneWithNonCapillar(project.results.m_condensationZones));
	ASSERT_FALSE(criteria.woodbasedMaterials().empty());
	// wood-based limit by hand: 3 % of 500 kg/m3 x 0.015 m = 0.225 kg/m2
	// DIN 4108-3: the condensate must not exceed 0.5 kg/m2, so 0.5 itself passes (on the 3 decimals shown)
	// the OSB (layer 3) holds all the condensate: it is judged on its own mass
	auto inOsb = [&project](double Mc) {
		Results results = project.results;
		results.m_condensateMass = Mc;
		results.m_condensateMasses.assign(project.input.m_layers.size(), 0.0);
		results.m_condensateMasses[2] = Mc;
		return results;
	};
	for (double Mc : {0.2, 0.225, 0.226, 0.3, 0.49, 0.5, 0.5004, 0.5006, 1.4}) {
		SCOPED_TRACE(Mc);
		const Results results = inOsb(Mc);
		const Conclusions table = conclusions(project.input, results);
		const int noCapillary = table.row(QString::fromUtf8("DIN 4108-3 (no capillary suction) Mc \u2264 0.5 kg/m2"));
		ASSERT_GE(noCapillary, 0);
		EXPECT_EQ(table.values[noCapillary], "");
		EXPECT_EQ(table.labels[noCapillary + 1],
				  QString::fromUtf8("Check according to DIN 4108-3 2018 and 2024 with Aw \u2264 0.1 kg/m2h\u00bd"));
		EXPECT_EQ(table.values[noCapillary + 1], verdictText(Mc <= 0.5004));
		// DIN 4108-3 forbids more than 3 %: the board may take exactly its limit
		EXPECT_EQ(table.verdict(QString::fromUtf8("(Wood based material) \u0394um \u2264 3 %")), verdictText(Mc <= 0.225));
	}

	// a user-defined water-uptake limit names itself in words (0.3 / 60 kg/(m2 s^0.5) = 0.3 kg/(m2 h^0.5))
	scope.settings().m_DIN4108_3_Type = ReportSettings::DIN4108_3_UserDefined;
	scope.settings().m_nonCapillarAw = 0.3 / 60;
	const Conclusions userDefined = conclusions(project.input, inOsb(0.2));
	EXPECT_GE(userDefined.row(QString::fromUtf8("Check by user-defined criteria with Aw ≤ 0.3 kg/m2h½")), 0);
	scope.settings() = scope.saved;

	// solid wood instead: 5 % of the mass per area, 0.375 kg/m2
	InputData wood = project.input;
	wood.m_layers[2].material.setFlags(false, true, false, false);
	const DINCriteriaResult woodCriteria(wood, project.results.m_condensationZones);
	ASSERT_FALSE(woodCriteria.woodMaterials().empty());
	for (double Mc : {0.3, 0.375, 0.376, 0.4})
		EXPECT_EQ(conclusions(wood, inOsb(Mc)).verdict(QString::fromUtf8("(Wood) \u0394um \u2264 5 %")), verdictText(Mc <= 0.375)) << Mc;

	// drying time: under 90 days fulfilled, no drying never
	const struct {
		double tev;
		const char* symbol;
		bool fulfilled;
	} drying[] = {{89.9 * DAY, "tev =", true}, {90 * DAY, "tev =", false}, {-1, "No drying", false}};
	for (const auto& d : drying) {
		Results results = project.results;
		results.m_dryingTime = d.tev;
		const Conclusions table = conclusions(project.input, results);
		EXPECT_EQ(table.verdict(DRYING_KEY), verdictText(d.fulfilled)) << d.tev;
	}
	Results loading = project.results;
	loading.m_hygroscopicFillingTime = project.input.m_assessmentConditions.condensationTime(false);
	const Conclusions table = conclusions(project.input, loading);
	EXPECT_EQ(table.labels[4], "Drying time");
	EXPECT_EQ(table.values[4], "");
}

TEST(ReportConclusions, MinimumThermalResistanceAndDryingReserve) {
	ReportSettingsScope scope;
	const ReportProject project = realisticReportProjects()[2];
	scope.settings().m_minimumHeatResVersion = MinimumHeatResistance::DIN4108_2_2004;
	scope.settings().m_minimumHeatResConstruction = MinimumHeatResistance::CK_FloorOverGarage;	// 1.75
	for (double R : {1.74, 1.75}) {
		Results results = project.results;
		results.m_layerResistanceDry = R;
		const Conclusions table = conclusions(project.input, results);
		EXPECT_EQ(table.verdict(QString::fromUtf8("DIN 4108-2 2004 Tab. 3 row 11.1, thermal resistance R \u2265 1.75")), verdictText(R >= 1.75)) << R;
	}
	// a light construction's requirement stands in a clause of the text, not in a row of table 3
	scope.settings().m_minimumHeatResVersion = MinimumHeatResistance::DIN4108_2_2013;
	scope.settings().m_minimumHeatResConstruction = MinimumHeatResistance::CK_LightConstruction;
	EXPECT_EQ(conclusions(project.input, project.results).verdict(
				  QString::fromUtf8("DIN 4108-2 2013 clause 5.1.2.2, thermal resistance R \u2265 1.75")),
			  verdictText(project.results.m_layerResistanceDry >= 1.75));

	scope.settings().m_dryingReserve = 0.1;
	const double Mc = project.results.m_condensateMass;
	for (double evaporable : {Mc + 0.05, Mc + 0.15}) {
		Results results = project.results;
		results.m_evaporableMass = evaporable;
		const Conclusions table = conclusions(project.input, results);
		EXPECT_EQ(table.verdict(QString::fromUtf8("Check for drying reserve of 100 g/(m\u00b2a) according to DIN 68800-2")),
				  verdictText(evaporable > Mc + 0.1)) << evaporable;
	}
	// code 8: the extended model finds no free water, so there is no reserve to check
	{
		Calculation calc;
		calc.calculate(floorOverCellar(), HeatFlowDownwards);
		const Results& r = calc.m_results;
		ASSERT_EQ(r.m_resultCode, Results::RC_FillingTimeExceedsPeriod);
		EXPECT_FALSE(ReportFrameConclusions::verdictCondensate(r));
		EXPECT_EQ(conclusions(floorOverCellar(), r, HeatFlowDownwards).row("drying reserve"), -1);
	}
	// without condensate in the zones the counted row stays empty
	const ReportProject dry = realisticReportProjects()[0];
	const Conclusions table = conclusions(dry.input, dry.results);
	EXPECT_EQ(table.labels.last(), "");
	EXPECT_EQ(table.row("drying reserve"), -1);
}

// DIN 4108-2: theta_si,min = (theta_i + 109.8) (phi_i / 80)^0.1247 - 109.8,
// f_Rsi,min = (theta_si,min + 5) / (theta_i + 5) cut to the two decimals of the standard's 0.70,
// f_Rsi = (R + Rse) / (R + 0.25 + Rse).
TEST(ReportConclusions, TemperatureFactor) {
	ReportSettingsScope scope;
	scope.settings().m_frsiCheck = true;
	// 20 C / 50 %: 129.8 x 0.625^0.1247 - 109.8 = 12.62 C; (17.62) / 25 = 0.70
	// 240 mm brick, lambda 0.6: R = 0.4; (0.44) / (0.69) = 0.64, below 0.7
	const InputData brickWall = makeInput({{brick(), 0.24}});
	double fRsiMin = 0;
	double fRsi = 0;
	ASSERT_TRUE(ReportFrameConclusions::temperatureFactors(brickWall, HeatFlowHorizontal, fRsiMin, fRsi));
	EXPECT_DOUBLE_EQ(fRsiMin, 0.7);
	EXPECT_NEAR(fRsi, 0.44 / 0.69, 1e-12);
	Conclusions table = conclusions(brickWall, calculated(brickWall));
	const int row = table.row(QString::fromUtf8("DIN 4108-2 Check for minimum fRsi \u2265 0.70"));
	ASSERT_GE(row, 0);
	EXPECT_EQ(table.values[row], "fRsi = 0.64: Requirement not fulfilled");

	// the timber wall passes: R = 6.07, f_Rsi = 6.11 / 6.36 = 0.96
	const ReportProject timber = realisticReportProjects()[0];
	table = conclusions(timber.input, timber.results);
	EXPECT_EQ(table.verdict("Check for minimum fRsi"), "fRsi = 0.96: Requirement fulfilled");

	// at and around the limit 0.70, judged on the two decimals shown: R from
	// f = (R + 0.04) / (R + 0.29), R = (0.29 f - 0.04) / (1 - f)
	for (const auto& c : {std::make_pair(0.70, true), std::make_pair(0.6951, true), std::make_pair(0.6949, false),
						  std::make_pair(0.71, true), std::make_pair(0.69, false)}) {
		const double R = (0.29 * c.first - 0.04) / (1 - c.first);
		const InputData wall = makeInput({{brick(), R * 0.6}});
		table = conclusions(wall, calculated(wall));
		EXPECT_EQ(table.verdict(QString::fromUtf8("Check for minimum fRsi \u2265 0.70")),
				  QString("fRsi = %1: %2").arg(c.first, 0, 'f', 2).arg(verdictText(c.second))) << c.first;
	}

	// the limit with the decimals it has: 20 C / 57 %: 129.8 x 0.7125^0.1247 - 109.8 = 14.63 C;
	// 19.63 / 25 = 0.785, printed 0.78 and not rounded to 0.8 (nor cut to 0.7)
	const InputData humid = withClimate(brickWall, VT_RelativeHumidity, true, 57);
	ASSERT_TRUE(ReportFrameConclusions::temperatureFactors(humid, HeatFlowHorizontal, fRsiMin, fRsi));
	EXPECT_DOUBLE_EQ(fRsiMin, 0.78);
	table = conclusions(humid, calculated(humid));
	EXPECT_EQ(table.verdict(QString::fromUtf8("DIN 4108-2 Check for minimum fRsi \u2265 0.78")),
			  "fRsi = 0.64: Requirement not fulfilled");

	// an inside temperature at the check's outside temperature has no factor; below the
	// outside temperature (-5 C) the project cannot be calculated, and the summary has no row
	for (double Ti : {-5.0, -8.0}) {
		const InputData cold = withClimate(brickWall, VT_Temperature, true, Ti);
		EXPECT_FALSE(ReportFrameConclusions::temperatureFactors(cold, HeatFlowHorizontal, fRsiMin, fRsi)) << Ti;
		table = conclusions(cold, calculated(cold));
		EXPECT_EQ(table.verdict("Check for minimum fRsi"), Ti < -5 ? "-" : "Cannot be assessed") << Ti;
		EXPECT_FALSE(table.labels.join(' ').contains("inf")) << Ti;
	}
}

// The summary names the climate it was computed for and the edition whose criteria it applies,
// and says when the two are not of the same edition.
TEST(ReportConclusions, ClimateAndEditionAreNamed) {
	ReportSettingsScope scope;
	const QString differ = " The climate and the criteria are not of the same edition.";
	struct Case { AssessmentConditions::StandardType climate; ReportSettings::DIN4108_3_Type edition; QString text; };
	const Case cases[] = {
		{AssessmentConditions::ST_DIN4108_2024, ReportSettings::DIN4108_3_2018,
		 "Climate: DIN 4108-3:2014 and later; criteria of DIN 4108-3:2018/2024."},
		{AssessmentConditions::ST_DIN4108_2024, ReportSettings::DIN4108_3_2014,
		 "Climate: DIN 4108-3:2014 and later; criteria of DIN 4108-3:2014."},
		{AssessmentConditions::ST_DIN4108_2001, ReportSettings::DIN4108_3_2001,
		 "Climate: DIN 4108-3:2001; criteria of DIN 4108-3:2001."},
		{AssessmentConditions::ST_DIN4108_2001, ReportSettings::DIN4108_3_2018,
		 "Climate: DIN 4108-3:2001; criteria of DIN 4108-3:2018/2024." + differ},
		{AssessmentConditions::ST_DIN4108_2024, ReportSettings::DIN4108_3_UserDefined,
		 "Climate: DIN 4108-3:2014 and later; user-defined criteria." + differ},
		{AssessmentConditions::ST_Custom, ReportSettings::DIN4108_3_2018,
		 "Climate: custom conditions; criteria of DIN 4108-3:2018/2024." + differ},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.text.toStdString());
		InputData input = timberFrameWall(true);
		input.m_assessmentConditions.setType(c.climate);
		input.check();
		scope.settings().m_DIN4108_3_Type = c.edition;
		const Conclusions table = conclusions(input, calculated(input));
		EXPECT_TRUE(table.labels.contains(c.text)) << table.labels.join(" | ").toStdString();
	}
}

namespace {

// Words of at least five letters: the parts of a word broken inside itself are shorter or differ.
QStringList longWords(const QString& text) {
	QStringList words;
	for (const QString& w : text.split(QRegularExpression("[^\\p{L}]+"), Qt::SkipEmptyParts))
		if (w.size() >= 5)
			words << w;
	return words;
}

// The summary at the narrowest page width it is printed on: A5 less 20 mm margins.
const double NARROWEST_WIDTH = 108 / 25.4 * 96;

std::vector<ReportProject> summaryProjects() {
	std::vector<ReportProject> projects = realisticReportProjects();
	projects.push_back(reportProject("flat_roof", workedExampleFlatRoof(), projectInformation("Flat roof", "")));
	return projects;
}

// The frame laid out at the width and the lines it paints, one string for each run of text.
QStringList paintedLines(ReportFrameConclusions& frame, double width) {
	QBuffer buffer;
	buffer.open(QIODevice::WriteOnly);
	QSvgGenerator svg;
	svg.setOutputDevice(&buffer);
	svg.setResolution(96);
	svg.setSize(QSize(int(width), 2000));
	frame.update(&svg, width);
	{
		QPainter painter(&svg);
		frame.print(&painter, QRectF(0, 0, width, frame.m_rect.height()));
	}
	return readSvg(buffer.data()).texts;
}

} // namespace

// German words are long: at the narrowest page width the summary is printed on (A5 less 20 mm
// margins, 108 mm) no line ends inside a word. A cell breaks between words or at a hyphen and is
// as wide as its longest word. Checked on the painted lines of every cell; pictures under
// build/test-images/.../report.
TEST(ReportConclusions, NoWordIsBrokenInsideItself) {
	ReportSettingsScope scope;
	scope.settings().m_frsiCheck = true;
	scope.settings().m_dryingReserve = 0.1;
	LanguageScope german("de");
	for (const ReportProject& project : summaryProjects()) {
		SCOPED_TRACE(project.name.toStdString());
		const double width = NARROWEST_WIDTH;
		Report report("DejaVu Sans");
		report.set(project.input, project.results, project.info, scope.settings());
		ReportFrameConclusions frame(report, "DejaVu Sans", report.m_textDocument);
		QStringList painted;
		for (const QString& line : paintedLines(frame, width))
			painted << longWords(line);
		QStringList broken;
		for (unsigned int row = 0; row < frame.m_table.rowCount(); ++row)
			for (unsigned int col = 0; col < frame.m_table.columnCount(); ++col)
				for (const QString& word : longWords(plain(frame.m_table.cell(col, row).text())))
					if (!painted.contains(word))
						broken << word;
		EXPECT_TRUE(broken.isEmpty()) << broken.join(" | ").toStdString();
		EXPECT_LE(frame.m_tableRect.width(), width + 1);

		QImage page = whiteImage(QSize(int(width), int(frame.m_rect.height()) + 1), 96);
		frame.update(&page, width);
		{
			QPainter painter(&page);
			frame.print(&painter, QRectF(0, 0, width, frame.m_rect.height()));
		}
		page.save(reportOutputDir() + "/summary_de_a5_" + project.name + ".png");
	}
}

// A figure and its unit stand on one line, and a unit is never broken at its slash: in every
// language, at the narrowest page width and narrower still, where the table shrinks to its words,
// and in the PDF of an A5 page, whose text reads as the summary's. Pages under
// build/test-images/.../report.
TEST(ReportConclusions, NoFigureIsPartedFromItsUnit) {
	ReportSettingsScope scope;
	scope.settings().m_frsiCheck = true;
	scope.settings().m_dryingReserve = 0.1;
	scope.settings().m_activatedFrames = frames({FrameConclusions, FrameGlaser});
	const QString missing = T2Test::missingPdfTools({"pdftotext"});
	for (const char* language : {"en", "de", "pl"}) {
		LanguageScope languageScope(language);
		QStringList units;
		for (const ReportProject& project : summaryProjects()) {
			QSet<QString> found;
			for (double width : {NARROWEST_WIDTH, 0.75 * NARROWEST_WIDTH, 0.5 * NARROWEST_WIDTH}) {
				SCOPED_TRACE(QString("%1 %2 %3").arg(language, project.name).arg(width).toStdString());
				Report report("DejaVu Sans");
				report.set(project.input, project.results, project.info, scope.settings());
				ReportFrameConclusions frame(report, "DejaVu Sans", report.m_textDocument);
				const QStringList painted = paintedLines(frame, width);
				const QStringList parted = figuresPartedFromTheirUnits(frame.m_table, painted, &found);
				EXPECT_TRUE(parted.isEmpty()) << parted.join(" | ").toStdString();
			}
			for (const QString& figure : found)
				units << figure.section(' ', 1);

			Report report(Settings::instance().m_fontFamily);
			report.set(project.input, project.results, project.info, scope.settings());
			const QString name = QString("units_%1_a5_%2").arg(language, project.name);
			const QString pdf = freshPdfPath(name);
			auto printer = pdfPrinter(pdf, 600);
			printer->setPageSize(QPageSize(QPageSize::A5));
			report.print(printer.get());
			pdfToPng(pdf, reportOutputDir() + "/" + name);
			if (!missing.isEmpty())
				continue;
			// the PDF's text is compared in compatibility form, where "m²" reads "m2"
			const QString text = withoutWordJoiners(pdfText(pdf));
			for (const QString& figure : found)
				EXPECT_TRUE(text.contains(figure.normalized(QString::NormalizationForm_KC)))
					<< language << " " << figure.toStdString();
		}
		// the condensate masses of the verdict lines, the drying reserve and the condensate limits
		// of the criteria (kg/m<sup>2</sup>, up to the exponent)
		units.removeDuplicates();
		units.sort();
		EXPECT_EQ(units, QStringList({QString::fromUtf8("g/(m\u00b2a)"), QString("kg/m"), QString::fromUtf8("kg/m\u00b2")}))
			<< language;
	}
	if (!missing.isEmpty())
		GTEST_SKIP() << "the summary was read, its PDF was not: " << missing.toStdString();
}

// Every cell of the summary holds its text: laid out on the printer as the report is, in every
// language on A5 and A4, no text rectangle runs past the room of its cell, so none is clipped,
// however many lines a long label needs in a narrow column. Pages under build/test-images/.../report.
TEST(ReportConclusions, EveryTextFitsItsCell) {
	ReportSettingsScope scope;
	scope.settings().m_frsiCheck = true;
	scope.settings().m_dryingReserve = 0.1;
	const std::pair<QPageSize::PageSizeId, const char*> pages[] = {{QPageSize::A5, "a5"}, {QPageSize::A4, "a4"}};
	for (const char* language : {"en", "de", "pl"}) {
		LanguageScope languageScope(language);
		for (const ReportProject& project : summaryProjects()) {
			for (const auto& page : pages) {
				SCOPED_TRACE(QString("%1 %2 %3").arg(language, page.second, project.name).toStdString());
				Report report(Settings::instance().m_fontFamily);
				report.set(project.input, project.results, project.info, scope.settings());
				report.setDocumentFont();
				ReportFrameConclusions frame(report, Settings::instance().m_fontFamily, report.m_textDocument);
				const QString pdf = freshPdfPath(QString("cells_%1_%2_%3").arg(language, page.second, project.name));
				auto printer = pdfPrinter(pdf, 600);
				printer->setPageSize(QPageSize(page.first));
				const double width = printer->pageLayout().paintRectPixels(printer->resolution()).width();
				frame.update(printer.get(), width);
				{
					QPainter painter(printer.get());
					frame.print(&painter, QRectF(0, 0, width, frame.m_rect.height()));
				}
				const Loom::Table& table = frame.m_table;
				auto expectFits = [](const QRectF& text, const QRectF& room, const QString& where) {
					EXPECT_LE(text.width(), room.width() + 1e-9) << where.toStdString();
					EXPECT_LE(text.height(), room.height() + 1e-9) << where.toStdString();
				};
				for (unsigned int row = 0; row < table.rowCount(); ++row)
					for (unsigned int col = 0; col < table.columnCount(); ++col) {
						const Loom::TableCell& c = table.cell(col, row);
						if (!c.isMerged() && !c.text().isEmpty())
							expectFits(c.textRect(), c.maxTextRect(), plain(c.text()));
					}
				for (const Loom::MergedCells& block : table.mergedCells())
					expectFits(block.m_textRect, block.m_maxTextRect, plain(table.cell(block.m_firstCol, block.m_firstRow).text()));
				EXPECT_LE(frame.m_tableRect.width(), width + 1) << "every column holds its longest word";
			}
		}
	}
}
