#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <cmath>
#include <functional>
#include <limits>

#include "CalculationFixtures.h"
#include "T2_Calculation.h"
#include "T2_InputData.h"
#include "T2_InputLimits.h"

namespace {

QString layerXml(const QString& materialAttributes) {
	return "<InputData><Construction><Layer index=\"0\" d=\"0.16\"><Material name=\"Wool\" cat=\"5\" rho=\"50\" "
		   "lambda=\"0.04\" mu=\"1\" w_80=\"0.001\" w_sat=\"0.9\" m_Aw=\"0\" color=\"1 2 3\" " + materialAttributes +
		   "/></Layer></Construction></InputData>";
}

// Every figure of a run that a diagram, the results panel or the report shows.
bool allFinite(const Results& r) {
	const std::vector<double>* profiles[] = {
		&r.m_glaserTemperatures, &r.m_glaserVaporPressures, &r.m_glaserSaturationPressures, &r.m_glaserPlaneMasses,
		&r.m_temperatures, &r.m_vaporPressures, &r.m_saturationPressures, &r.m_condensateMasses,
		&r.m_innerMoistureContents, &r.m_outerMoistureContents, &r.m_layerResistances,
	};
	for (const std::vector<double>* profile : profiles)
		for (double v : *profile)
			if (!std::isfinite(v))
				return false;
	const double figures[] = {r.getUValue(), r.m_glaserCondensateMass, r.m_glaserEvaporableMass, r.m_glaserDryingTime,
							  r.m_condensateMass, r.m_evaporableMass, r.m_dryingTime, r.m_uValueMoist};
	for (double v : figures)
		if (!std::isfinite(v))
			return false;
	return true;
}

} // namespace


// Values a planner enters, at and beside each limit, with the answer the
// standard, the physics or the field's tool tip gives: a value the words
// promise is taken, the next one outside them is not, and no value that is
// not a number passes.
TEST(InputLimits, ValuesAPlannerEntersAtAndBesideEachLimit) {
	struct Case { InputQuantity q; double value; bool accepted; const char* why; };
	const Case cases[] = {
		{IQ_Width, 0.00005, true, "aluminium foil of 0.05 mm"},
		{IQ_Width, 10, true, "the widest layer the field promises, 10 m"},
		{IQ_Width, 10.001, false, "beyond 10 m"},
		{IQ_Width, 0, false, "a layer without width"},
		{IQ_Lambda, 0.004, true, "vacuum insulation panel"},
		{IQ_Lambda, 380, true, "copper"},
		{IQ_Lambda, 1000, true, "a foil without thermal resistance, as the published flat-roof example enters it"},
		{IQ_Lambda, 100000, true, "the largest conductivity agreed on"},
		{IQ_Lambda, 100001, false, "beyond it"},
		{IQ_Lambda, 0, false, "no heat passes: the temperature profile has no solution"},
		{IQ_Lambda, -0.04, false, "negative conductivity"},
		{IQ_Mu, 1, true, "air, mineral wool"},
		{IQ_Mu, 0.1, true, "the floor the tool tip names"},
		{IQ_Mu, 0.09, false, "below the floor"},
		{IQ_Mu, 3e7, true, "aluminium foil of 0.05 mm at sd 1500 m"},
		{IQ_Mu, 1e10, true, "the largest factor agreed on"},
		{IQ_Mu, 1.01e10, false, "beyond it"},
		{IQ_W80, 0.0005, true, "mineral wool"},
		{IQ_W80, 0, false, "a material holding no water at 80 % RH has no storage function"},
		{IQ_W80, 1, false, "the pores are full at 80 % RH: nothing is left up to saturation"},
		{IQ_Wsat, 1, true, "the whole volume water"},
		{IQ_Wsat, 1.001, false, "more water than volume"},
		{IQ_Wsat, 0, false, "no pores"},
		{IQ_Aw, 0, true, "foils and insulation take up no water"},
		{IQ_Aw, -0.001, false, "negative uptake"},
		{IQ_Aw, 10, true, "the largest coefficient the tool tip names"},
		{IQ_Aw, 10.01, false, "beyond it"},
		{IQ_Temperature, -40, true, "the coldest climate the field names"},
		{IQ_Temperature, -40.01, false, "colder"},
		{IQ_Temperature, 80, true, "the hottest"},
		{IQ_Temperature, 80.01, false, "hotter"},
		{IQ_RelativeHumidity, 0, true, "the outside humidity of a standard without evaporation climate"},
		{IQ_RelativeHumidity, 100, true, "saturated air"},
		{IQ_RelativeHumidity, 100.01, false, "supersaturated air"},
		{IQ_RelativeHumidity, -0.01, false, "negative humidity"},
		{IQ_SurfaceResistance, 0.04, true, "outside, DIN EN ISO 6946"},
		{IQ_SurfaceResistance, 1, true, "behind built-in cupboards, the largest the field names"},
		{IQ_SurfaceResistance, 1.01, false, "beyond it"},
		{IQ_SurfaceResistance, 0, false, "an infinite heat transfer coefficient"},
		{IQ_PeriodLength, 60, true, "the condensation period of DIN 4108-3:2001"},
		{IQ_PeriodLength, 365, true, "a whole year"},
		{IQ_PeriodLength, 366, false, "more than a year"},
		{IQ_PeriodLength, 0, false, "no period"},
		{IQ_Density, 1.2, true, "air"},
		{IQ_Density, 11340, true, "lead"},
		{IQ_Density, 0, false, "a material without mass"},
	};
	for (const Case& c : cases)
		EXPECT_EQ(inputRange(c.q).contains(c.value), c.accepted) << c.why << ": " << c.value;
	const double notANumber[] = {std::nan(""), std::numeric_limits<double>::infinity(),
								 -std::numeric_limits<double>::infinity()};
	for (const Case& c : cases)
		for (double v : notANumber)
			EXPECT_FALSE(inputRange(c.q).contains(v)) << int(c.q) << " " << v;
}

// A tool tip names the limits as a planner reads them: included or not, in
// the display unit, and no upper limit where any finite value is taken.
TEST(InputLimits, TheWordsNameTheLimitsAsTheyAreTaken) {
	EXPECT_EQ(inputRange(IQ_Mu).text(), "at least 0.1 and at most 1e+10");
	EXPECT_EQ(inputRange(IQ_Lambda).text("W/mK"), "above 0 W/mK and at most 100000 W/mK");
	EXPECT_EQ(inputRange(IQ_Width).text("mm", 1000), "above 0 mm and at most 10000 mm");
	EXPECT_EQ(inputRange(IQ_W80).text(), "above 0 and below 1");
	EXPECT_EQ(inputRange(IQ_Density).text("kg/m³"), "above 0 kg/m³");
}

// The largest values taken keep every figure finite in realistic constructions:
// a foil "without thermal resistance" and an aluminium foil as the tightest seal.
TEST(InputLimits, TheLargestValuesKeepEveryFigureFinite) {
	const double lambdaMax = inputRange(IQ_Lambda).max;
	const double muMax = inputRange(IQ_Mu).max;
	const Material conductingFoil = calcMaterial("Foil without thermal resistance", lambdaMax, 1e5, 0.0001, 0.001, 0);
	const Material aluminiumFoil = calcMaterial("Aluminium foil", 160, muMax, 0.0001, 0.001, 0);
	const Material tenfoldLooser = calcMaterial("Aluminium foil", 160, muMax / 10, 0.0001, 0.001, 0);

	// the flat roof: concrete, the foil of 0.2 mm, wood fibre, bitumen membrane; ISO 6946 horizontal
	InputData roof = makeInput({{concrete(), 0.18}, {conductingFoil, 0.0002}, {woodFibre(), 0.2},
								{bitumenMembrane(), 0.005}});
	ASSERT_EQ(roof.m_status, InputData::S_Valid) << faultTexts(roof.faults()).join('\n').toStdString();
	Calculation calculation;
	calculation.calculate(roof, HeatFlowHorizontal);
	EXPECT_TRUE(allFinite(calculation.m_results));
	EXPECT_NEAR(calculation.m_results.getUValue(),
				1 / (0.13 + 0.18 / 2.1 + 0.0002 / lambdaMax + 0.2 / 0.045 + 0.005 / 0.17 + 0.04), 1e-12);

	// aluminium foil of 0.05 mm behind the gypsum board: nothing reaches the insulation
	const InputData barrier = makeInput({{gypsumBoard(), 0.0125}, {aluminiumFoil, 0.00005}, {mineralWool(), 0.16},
										 {osb(), 0.015}, {woodFibre(), 0.06}});
	ASSERT_EQ(barrier.m_status, InputData::S_Valid) << faultTexts(barrier.faults()).join('\n').toStdString();
	calculation.calculate(barrier, HeatFlowHorizontal);
	EXPECT_TRUE(allFinite(calculation.m_results));
	EXPECT_EQ(calculation.m_results.m_glaserResultCode, Results::RC_NoCondensate);
	EXPECT_EQ(calculation.m_results.m_resultCode, Results::RC_NoCondensate);

	// the flat roof sealed outside by the foil: condensate in front of it, finite; a
	// tenfold looser foil (sd 5e4 m against 45 m inside) lets out less than 0.1 % of it
	const auto sealedRoof = [](const Material& foil) {
		return makeInput({{concrete(), 0.18}, {bitumenBarrier(), 0.003}, {woodFibre(), 0.2}, {foil, 0.00005}});
	};
	calculation.calculate(sealedRoof(aluminiumFoil), HeatFlowHorizontal);
	const Results tight = calculation.m_results;
	EXPECT_TRUE(allFinite(tight));
	EXPECT_GT(tight.m_glaserCondensateMass, 0);
	calculation.calculate(sealedRoof(tenfoldLooser), HeatFlowHorizontal);
	const Results looser = calculation.m_results;
	EXPECT_TRUE(allFinite(looser));
	EXPECT_NEAR(looser.m_glaserCondensateMass / tight.m_glaserCondensateMass, 1, 1e-3);
	EXPECT_EQ(looser.m_resultCode, tight.m_resultCode);
}

// Values from a file obey the limits and the pair rules of the fields: each
// value beyond them sets the status and is named with its limit and with
// where it is corrected; nothing beyond them opens silently.
TEST(InputLimits, FileValuesBeyondTheLimitsAreNamedFaults) {
	struct Case {
		const char*				what;
		QString					xml;
		int						status;
		const char*				named;	// in the one fault line
		InputFault::Remedy		remedy;
	};
	const QString climate = "<InputData><Construction><Layer index=\"0\" d=\"0.16\"><Material name=\"Wool\" cat=\"5\" "
							"rho=\"50\" lambda=\"0.04\" mu=\"1\" w_80=\"0.001\" w_sat=\"0.9\" m_Aw=\"0\" color=\"1 2 3\"/>"
							"</Layer></Construction>%1</InputData>";
	const auto material = [](const char* attribute, const char* value, const char* replacement) {
		return layerXml("").replace(QString("%1=\"%2\"").arg(attribute, value), QString("%1=\"%2\"").arg(attribute, replacement));
	};
	const InputFault::Remedy panels = InputFault::InPanels;
	const Case cases[] = {
		{"mu 1e300", material("mu", "1", "1e300"), InputData::S_InvalidMaterial, "vapour diffusion", panels},
		{"mu 0.05", material("mu", "1", "0.05"), InputData::S_InvalidMaterial, "at least 0.1", panels},
		{"lambda 1e300", material("lambda", "0.04", "1e300"), InputData::S_InvalidMaterial, "thermal conductivity", panels},
		{"Aw 1e300", material("m_Aw", "0", "1e300"), InputData::S_InvalidMaterial, "water absorption", panels},
		{"w_sat 1.5", material("w_sat", "0.9", "1.5"), InputData::S_InvalidMaterial, "saturation 1.5", panels},
		{"w80 0.45 above w_sat 0.3", material("w_80", "0.001", "0.45").replace("w_sat=\"0.9\"", "w_sat=\"0.3\""),
		 InputData::S_InvalidMaterial, "80 % RH 0.45 must be below the one at saturation, 0.3", panels},
		{"empty name", material("name", "Wool", " "), InputData::S_InvalidMaterial, "name", panels},
		{"density 0", material("rho", "50", "0"), InputData::S_InvalidMaterial, "density 0", InputFault::InMaterialDatabase},
		{"no category", material("cat", "5", "13"), InputData::S_InvalidMaterial, "category",
		 InputFault::InMaterialDatabase},
		{"outside T 1e300", climate.arg("<Climate><Exterior T_e=\"1e300\"/></Climate>"), InputData::S_InvalidClimate,
		 "Outside temperature of the condensation period", panels},
		{"inside -10 C, colder than outside", climate.arg("<Climate><Interior T_i=\"-10\"/><Exterior T_e=\"-5\"/></Climate>"),
		 InputData::S_InvalidClimate, "Inside temperature of the condensation period: -10 °C must not be below the "
		 "outside temperature, -5 °C.", panels},
		{"condensation period 1e300 d", climate.arg("<Options tT=\"1e300\"/>"), InputData::S_InvalidClimate,
		 "condensation period", panels},
		{"period 366 d", climate.arg("<Options tT_summer=\"366\"/>"), InputData::S_InvalidClimate, "at most 365", panels},
		{"Rs 300", climate.arg("<Climate><Interior alpha_i=\"0.0033333333\"/></Climate>"), InputData::S_InvalidClimate,
		 "Inside surface resistance", panels},
		{"inside RH -1", climate.arg("<Climate><Interior rh_i=\"-1\"/></Climate>"), InputData::S_InvalidClimate,
		 "relative humidity", panels},
		{"summer Rs not finite", climate.arg("<Climate><Exterior alpha_e_summer=\"0\"/></Climate>"),
		 InputData::S_InvalidClimate, "evaporation period is not finite", InputFault::ByStandard},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		InputData in = readInputXml(c.xml);
		EXPECT_EQ(in.check(), c.status);
		const QList<InputFault> faults = in.faults();
		ASSERT_EQ(faults.size(), 1) << faultTexts(faults).join('\n').toStdString();
		EXPECT_TRUE(faults.front().text.contains(c.named)) << faults.front().text.toStdString();
		EXPECT_EQ(faults.front().remedy, c.remedy);
		Calculation calculation;
		EXPECT_EQ(calculation.calculate(in, HeatFlowHorizontal), Results::RC_InvalidInput) << "no verdict";
	}
	// at the limits and at the values the old limits refused: no fault, a verdict
	const char* const fine[] = {"<Options tT=\"365\" tT_summer=\"0.5\"/>",
								"<Climate><Interior T_i=\"-5\"/><Exterior T_e=\"-5\"/></Climate>"};
	for (const char* options : fine) {
		SCOPED_TRACE(options);
		const InputData in = readInputXml(climate.arg(options));
		EXPECT_TRUE(in.faults().isEmpty()) << faultTexts(in.faults()).join('\n').toStdString();
	}
	// a whole file: its climate and periods given
	const QString wholeFile = fileClimateXml() + QString("</InputData>");
	for (QString xml : {material("lambda", "0.04", "1000"), material("mu", "1", "3e7")}) {
		SCOPED_TRACE(xml.toStdString());
		InputData in = readInputXml(xml.replace("</InputData>", wholeFile));
		EXPECT_EQ(in.check(), InputData::S_Valid) << faultTexts(in.faults()).join('\n').toStdString();
		Calculation calculation;
		EXPECT_NE(calculation.calculate(in, HeatFlowHorizontal), Results::RC_InvalidInput);
	}
}

// Both moisture contents wrong, as a first-edition block without its moisture
// lines leaves them (0 / 0): each is named with its own range, so that either
// can be corrected first; the pair is named only for two values inside their ranges.
TEST(InputLimits, EachMoistureContentIsNamedWithItsOwnRange) {
	struct Case { double w80; double wsat; QStringList named; };
	const Case cases[] = {
		{0, 0, {"80 % RH 0 must be above 0 and below 1", "saturation 0 must be above 0 and at most 1"}},
		{0, 1.5, {"80 % RH 0 must be above 0 and below 1", "saturation 1.5 must be above 0 and at most 1"}},
		{0.5, 1.5, {"saturation 1.5 must be above 0 and at most 1"}},
		{0.3, 0.3, {"80 % RH 0.3 must be below the one at saturation, 0.3"}},
		{0.05, 0.059, {}},	// w95 0.059375 above saturation: only the extended model names it
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.w80 << " / " << c.wsat);
		InputData in = makeInput({{mineralWool(), 0.1}});
		in.m_layers[0].material.w_80 = c.w80;
		in.m_layers[0].material.w_sat = c.wsat;
		EXPECT_EQ(in.check(), c.named.isEmpty() ? InputData::S_Valid : InputData::S_InvalidMaterial);
		const QStringList faults = faultTexts(in.faults());
		ASSERT_EQ(faults.size(), c.named.size()) << faults.join('\n').toStdString();
		for (int i = 0; i < faults.size(); ++i)
			EXPECT_TRUE(faults[i].contains(c.named[i])) << faults[i].toStdString();
	}
}

// "Invalid input!" always comes with its reason, and no verdict rests on a
// figure that is not finite, even for input that escaped the check.
TEST(InputLimits, TheCalculationNamesTheReasonOfInvalidInput) {
	struct Case {
		const char* what;
		std::function<void(InputData&)> change;
		bool		nonFinite;	// gives a figure that is not finite when the check is skipped
	};
	const Case cases[] = {
		{"width 0", [](InputData& in) { in.m_layers[1].m_width = 0; }, true},
		{"mu 1e300", [](InputData& in) { in.m_layers[2].material.setMu(1e300); }, true},	// 160 mm: Z overflows
		{"outside T 1e300", [](InputData& in) {
			in.m_assessmentConditions.setSingleValue(VT_Temperature, PT_Condensation, false, 1e300); }, true},
		// scales the masses only: huge but finite figures, which only the check refuses
		{"period 1e300 d", [](InputData& in) { in.setWinterTime(1e300); }, false},
	};
	for (bool checked : {true, false}) {
		for (const Case& c : cases) {
			if (!checked && !c.nonFinite)
				continue;
			SCOPED_TRACE(testing::Message() << c.what << (checked ? ", checked" : ", unchecked"));
			InputData in = timberFrameWall(true);
			c.change(in);
			// unchecked: the status says valid, as for input the check has not seen
			if (checked)
				in.check();
			Calculation calculation;
			const int code = calculation.calculate(in, HeatFlowHorizontal);
			const Results& r = calculation.m_results;
			EXPECT_EQ(code, Results::RC_InvalidInput);
			EXPECT_EQ(r.m_resultCode, Results::RC_InvalidInput);
			EXPECT_FALSE(r.m_messages.isEmpty());
		}
	}
}
