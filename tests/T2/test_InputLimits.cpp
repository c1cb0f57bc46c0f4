#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <functional>
#include <limits>

#include "CalculationFixtures.h"
#include "T2_Calculation.h"
#include "T2_InputData.h"
#include "T2_InputLimits.h"

namespace {

InputData readInputXml(const QString& xml) {
	InputData in;
	QXmlStreamReader r(xml);
	EXPECT_TRUE(r.readNextStartElement());
	in.readXML(r);
	EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
	return in;
}

QString layerXml(const QString& materialAttributes) {
	return "<InputData><Construction><Layer index=\"0\" d=\"0.16\"><Material name=\"Wool\" cat=\"5\" rho=\"50\" "
		   "lambda=\"0.04\" mu=\"1\" w_80=\"0.001\" w_sat=\"0.9\" m_Aw=\"0\" color=\"1 2 3\" " + materialAttributes +
		   "/></Layer></Construction></InputData>";
}

} // namespace


// Values from a file obey the limits of the fields: each value beyond them sets
// the status and is named with its limit; nothing beyond them opens silently.
TEST(InputLimits, FileValuesBeyondTheLimitsAreNamedFaults) {
	struct Case {
		const char*	what;
		QString		xml;
		int			status;
		const char*	named;	// in the one fault line
	};
	const QString climate = "<InputData><Construction><Layer index=\"0\" d=\"0.16\"><Material name=\"Wool\" cat=\"5\" "
							"rho=\"50\" lambda=\"0.04\" mu=\"1\" w_80=\"0.001\" w_sat=\"0.9\" m_Aw=\"0\" color=\"1 2 3\"/>"
							"</Layer></Construction>%1</InputData>";
	const Case cases[] = {
		{"mu 1e300", layerXml("").replace("mu=\"1\"", "mu=\"1e300\""), InputData::S_InvalidMaterial, "vapour diffusion"},
		{"mu 0.05", layerXml("").replace("mu=\"1\"", "mu=\"0.05\""), InputData::S_InvalidMaterial, "at least 0.1"},
		{"lambda 1e300", layerXml("").replace("lambda=\"0.04\"", "lambda=\"1e300\""), InputData::S_InvalidMaterial,
		 "thermal conductivity"},
		{"Aw 1e300", layerXml("").replace("m_Aw=\"0\"", "m_Aw=\"1e300\""), InputData::S_InvalidMaterial, "water absorption"},
		{"w_sat 1.5", layerXml("").replace("w_sat=\"0.9\"", "w_sat=\"1.5\""), InputData::S_InvalidMaterial, "saturation"},
		{"w80 above w_sat", layerXml("").replace("w_80=\"0.001\"", "w_80=\"0.95\""), InputData::S_InvalidMaterial,
		 "80 % RH"},
		{"empty name", layerXml("").replace("name=\"Wool\"", "name=\" \""), InputData::S_InvalidMaterial, "name"},
		{"outside T 1e300", climate.arg("<Climate><Exterior T_e=\"1e300\"/></Climate>"), InputData::S_InvalidClimate,
		 "Outside temperature of the condensation period"},
		{"condensation period 1e300 d", climate.arg("<Options tT=\"1e300\"/>"), InputData::S_InvalidClimate,
		 "condensation period"},
		{"period 366 d", climate.arg("<Options tT_summer=\"366\"/>"), InputData::S_InvalidClimate, "at most 365"},
		{"Rs 300", climate.arg("<Climate><Interior alpha_i=\"0.0033333333\"/></Climate>"), InputData::S_InvalidClimate,
		 "Inside surface resistance"},
		{"inside RH -1", climate.arg("<Climate><Interior rh_i=\"-1\"/></Climate>"), InputData::S_InvalidClimate,
		 "relative humidity"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		InputData in = readInputXml(c.xml);
		EXPECT_EQ(in.check(), c.status);
		const QStringList faults = in.faults();
		ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
		EXPECT_TRUE(faults.front().contains(c.named)) << faults.front().toStdString();
	}
	const InputData fine = readInputXml(climate.arg("<Options tT=\"365\" tT_summer=\"0.5\"/>"));
	EXPECT_TRUE(fine.faults().isEmpty()) << fine.faults().join('\n').toStdString();
}

// The ranges as the fields, commands and check share them: limits included or not.
TEST(InputLimits, RangesIncludeTheirLimitsAsStated) {
	struct Case { InputQuantity q; double value; bool inside; };
	const double inf = std::numeric_limits<double>::infinity();
	const Case cases[] = {
		{IQ_Width, 10, true}, {IQ_Width, 0, false}, {IQ_Width, 10.0001, false},
		{IQ_Mu, 0.1, true}, {IQ_Mu, 0.0999, false}, {IQ_Mu, 1e7, true}, {IQ_Mu, 1e300, false},
		{IQ_Aw, 0, true}, {IQ_Aw, -1e-9, false}, {IQ_Aw, inf, false},
		{IQ_Lambda, 0, false}, {IQ_Lambda, 500, true},
		{IQ_Wsat, 1, true}, {IQ_W80, 1, false},
		{IQ_Temperature, -40, true}, {IQ_Temperature, 80.001, false}, {IQ_Temperature, std::nan(""), false},
		{IQ_RelativeHumidity, 0, true}, {IQ_RelativeHumidity, -0.001, false}, {IQ_RelativeHumidity, 100, true},
		{IQ_SurfaceResistance, 1e-8, true}, {IQ_SurfaceResistance, 1, true}, {IQ_SurfaceResistance, 300, false},
		{IQ_PeriodLength, 365, true}, {IQ_PeriodLength, 365.01, false}, {IQ_PeriodLength, 0, false},
	};
	for (const Case& c : cases)
		EXPECT_EQ(inputRange(c.q).contains(c.value), c.inside) << int(c.q) << " " << c.value;
	EXPECT_EQ(inputRange(IQ_Mu).text(), "at least 0.1 and at most 1e+07");
	EXPECT_EQ(inputRange(IQ_Width).text("mm", 1000), "above 0 mm and at most 10000 mm");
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
