#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <ZEB_Exception.h>

#include "CalculationFixtures.h"
#include "T2_CondensateAssessment.h"

namespace {

double dinSaturation(double T) {
    return T < 0 ? 4.689 * std::pow(1.486 + T / 100, 12.3) : 288.68 * std::pow(1.098 + T / 100, 8.02);
}

Results run(const InputData& input) {
    Calculation calc;
    calc.calculate(input, HeatFlowHorizontal);
    return calc.m_results;
}

} // namespace


TEST(MoistureModel, TemperatureAndVapourProfiles) {
    const Calculation calc;
    // Rt = 0.25 + 0.5 + 1.5 + 0.25 = 2.5, q = 25 / 2.5 = 10 W/m2
    std::vector<double> T;
    calc.calculateTemperatureField({0.5, 1.5}, 0.25, 0.25, 20, -5, T);
    ASSERT_EQ(T.size(), 3u);
    EXPECT_DOUBLE_EQ(T[0], 17.5);
    EXPECT_DOUBLE_EQ(T[1], 12.5);
    EXPECT_DOUBLE_EQ(T[2], -2.5);

    // pv(20, 50) = 0.5 * 288.68 * 1.298^8.02, pv(0, 100) = 288.68 * 1.098^8.02; Z 1 : 3
    const double pvi = 0.5 * 288.68 * std::pow(1.298, 8.02);
    const double pve = 288.68 * std::pow(1.098, 8.02);
    std::vector<double> pv;
    calc.vapor_field(pv, {1e9, 3e9}, 20, 50, 0, 100);
    ASSERT_EQ(pv.size(), 3u);
    EXPECT_NEAR(pv[0], pvi, 1e-9);
    EXPECT_NEAR(pv[1], pvi - (pvi - pve) / 4, 1e-9);
    EXPECT_EQ(pv[2], pve);

    for (const std::vector<double>& Z : {std::vector<double>{0, 0}, std::vector<double>{}}) {
        try {
            calc.vapor_field(pv, Z, 20, 50, 0, 100);
            ADD_FAILURE() << "no exception";
        }
        catch (ZEB::Exception& e) {
            EXPECT_STREQ(e.what(), "[vapor_field]  Error: R_vap == 0!");
            EXPECT_EQ(e.location(), "[Calculation::vapor_field]");
        }
    }

    EXPECT_TRUE(calc.have_condensate({100, 200.001}, {150, 200}));
    EXPECT_FALSE(calc.have_condensate({100, 200}, {150, 200})); // equal is not above
}


TEST(MoistureModel, ZonesFromPlaneFlags) {
    using Zones = std::vector<Results::Zone>;
    struct Case { std::vector<bool> flags; Zones zones; };
    const std::vector<Case> cases = {
        {{false, true, false, false}, {{0, 1}}},
        {{false, true, true, false, false}, {{0, 2}}},
        {{false, true, false, true, false}, {{0, 1}, {2, 3}}},
        {{false, false, true, true, true, false}, {{1, 4}}},
        {{false, false, false}, {}},
    };
    for (const Case& c : cases) {
        Calculation calc;
        calc.m_results.m_condensationZones = {{7, 7}};
        calc.calc_k_planes(c.flags);
        EXPECT_EQ(calc.m_results.m_condensationZones, c.zones);
    }
}


TEST(MoistureModel, SinglePlaneWorkedOutIndependently) {
    // Calcium silicate 80 mm (lambda 0.06, mu 6, w80 0.005, wsat 0.9, Aw 0.008) on brick 240 mm
    // (0.6, 10, 0.01, 0.3, 0.05): one plane at their interface. Given the saturation pressures
    // of the final pass, everything else follows from the plane model written out by hand.
    const InputData in = calciumSilicateOnBrick();
    const Results r = run(in);
    ASSERT_EQ(r.m_resultCode, 9);
    ASSERT_EQ(r.m_condensationZones, (std::vector<Results::Zone>{{0, 1}}));

    const double d0 = 0.08, d1 = 0.24;
    const double w0 = 0.005 * 95 / 80, w1 = 0.01 * 95 / 80;
    const double k0 = 0.008 * 0.008 * 5e-8 / std::pow(0.9 - w0, 3);
    const double k1 = 0.05 * 0.05 * 5e-8 / std::pow(0.3 - w1, 3);
    const double Z0 = 6 * d0 * 5.4e9, Z1 = 10 * d1 * 5.4e9;
    const double L0 = d0 / k0 / 1000, L1 = d1 / k1 / 1000;
    const double r1 = (0.9 - w0) / (0.3 - w1);
    const double pvi = 0.5 * dinSaturation(20), pve = 0.8 * dinSaturation(-5);
    const std::vector<double>& ps = r.m_saturationPressures;

    // Z0 x0 + Z0/(2 L0) x1 = pvi - ps1;  (Z0 + Z1) x0 + (Z0/(2 L0) - Z1/(2 L1 r1²)) x1 = pvi - pve
    const double a11 = Z0, a12 = Z0 / (2 * L0), b1 = pvi - ps[1];
    const double a21 = Z0 + Z1, a22 = Z0 / (2 * L0) - Z1 / (2 * L1 * r1 * r1), b2 = pvi - pve;
    const double det = a11 * a22 - a12 * a21;
    const double x0 = (b1 * a22 - a12 * b2) / det;
    const double x1 = (a11 * b2 - a21 * b1) / det;
    ASSERT_GT(x1, 0);
    EXPECT_NEAR(r.m_diffusionResistances[0], Z0, 1e-6 * Z0);
    EXPECT_NEAR(r.m_liquidResistances[1], L1, 1e-9 * L1);

    // the plane sits at saturation; the outside pressure is reproduced
    EXPECT_NEAR(r.m_vaporPressures[1], ps[1], 1e-6);
    EXPECT_NEAR(r.m_vaporPressures[2], pve, 0.001);

    // steady wet widths and masses (w² varies linearly over the wet width)
    const double s0 = (x0 - (pvi - ps[1]) / Z0) * d0 / (x0 - (ps[0] - ps[1]) / Z0);
    const double s1 = (x0 * Z1 - (ps[1] - pve)) * d1 / (x0 * Z1 - (ps[1] - ps[2]));
    const double m0 = 1000 * 2.0 / 3 * std::sqrt(x1) * s0;
    const double m1 = 1000 * 2.0 / 3 * std::sqrt(x1) / r1 * s1;
    const double M0 = m0 + m1;
    EXPECT_NEAR(r.m_condensateMassSteady, M0, 1e-6 * M0);

    // hygroscopic filling: both layers filled to w95 (weights 0, 1, 0)
    const double gin = (pvi - ps[1]) / Z0, gout = (ps[1] - pve) / Z1;
    const double tHyg = (d0 * w0 + d1 * w1) * 1000 * 0.02 * 0.5 / (gin - gout);
    EXPECT_NEAR(r.m_hygroscopicFillingTime, tHyg, 1e-6 * tHyg);
    const double tau = 3 * M0 / (gin - gout);
    EXPECT_NEAR(r.m_timeConstant, tau, 1e-6 * tau);

    // share reached in 90 days, applied to masses and (as its root) to widths and contents
    const double f = 1 - std::exp(-3 * (90 * DAY - tHyg) / tau);
    EXPECT_NEAR(r.m_condensateMass, M0 * f, 1e-6 * M0 * f);
    EXPECT_NEAR(r.sk_Tavo[0], s0 * std::sqrt(f), 1e-6 * s0);
    EXPECT_NEAR(r.sk_Tavo[1], s1 * std::sqrt(f), 1e-6 * s1);
    EXPECT_NEAR(r.m_outerMoistureContents[0], w0 + std::sqrt(x1 * f), 1e-6);
    EXPECT_NEAR(r.m_innerMoistureContents[1], w1 + std::sqrt(x1 * f) / r1, 1e-6);

    // evaporation: both sides at 14.94 C, so the plane is at pvsat(14.94) whatever the resistances
    const AssessmentConditions& ac = in.m_assessmentConditions;
    const double Tev = ac.evaporationInsideCond().m_temperature;
    const double pvEv = dinSaturation(Tev) * ac.evaporationInsideCond().m_relativeHumidity / 100;
    const double g = (dinSaturation(Tev) - pvEv) / Z0 + (dinSaturation(Tev) - pvEv) / Z1;
    EXPECT_NEAR(r.m_evaporableMass, 90 * DAY * g, 1e-9 * 90 * DAY * g);
    EXPECT_NEAR(r.m_dryingTime, M0 * f / g, 1e-6 * M0 * f / g);
}


TEST(MoistureModel, PhysicalSanityOfRealisticConstructions) {
    struct Case { const char* name; InputData input; };
    const std::vector<Case> cases = {
        {"timber frame without vapour retarder", timberFrameWall(false)},
        {"masonry with interior insulation", masonryInteriorInsulation()},
        {"capillary-active interior insulation", calciumSilicateOnBrick()},
        // the wood fibre takes 262 d to fill its hygroscopic storage: a winter of 270 d
        {"flat roof with membrane", withCondensationDays(flatRoof(), 270)},
        {"insulation in slices", timberWallZone()},
        {"two separate planes", timberWallTwoPlanes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Results r = run(c.input);
        ASSERT_GE(r.m_resultCode, 9);
        const size_t n = c.input.m_layers.size();
        const double pve = 0.8 * dinSaturation(-5);
        EXPECT_NEAR(r.m_vaporPressures[n], pve, 0.001);
        EXPECT_NEAR(r.m_vaporPressures[0], 0.5 * dinSaturation(20), 1e-9);
        std::vector<bool> plane(n + 1, false);
        for (const Results::Zone& z : r.m_condensationZones)
            for (size_t j = z.first + 1; j <= z.second; ++j)
                plane[j] = true;
        for (size_t j = 1; j < n; ++j) {
            if (plane[j])
                EXPECT_NEAR(r.m_vaporPressures[j], r.m_saturationPressures[j], 1e-5) << "plane " << j;
            else
                EXPECT_LE(r.m_vaporPressures[j], r.m_saturationPressures[j] + 1e-8) << "interface " << j;
        }
        for (size_t i = 0; i < n; ++i) {
            EXPECT_GE(r.m_condensateMasses[i], 0) << i;
            EXPECT_GE(r.sk_Tavo[i], 0) << i;
            EXPECT_LE(r.sk_Tavo[i], c.input.m_layers[i].m_width) << i;
            EXPECT_GE(r.m_innerMoistureContents[i], 0) << i;
            EXPECT_GE(r.m_outerMoistureContents[i], 0) << i;
        }
        EXPECT_GT(r.m_condensateMass, 0);
        EXPECT_LE(r.m_condensateMass, r.m_condensateMassSteady);
        EXPECT_GT(r.m_timeConstant, 0);
        EXPECT_GT(r.m_hygroscopicFillingTime, 0);
        EXPECT_GT(r.m_dryingTime, 0);
        EXPECT_GT(r.m_evaporableMass, 0);
        EXPECT_GE(r.m_uValueMoist, 1 / r.m_totalResistanceDry);
        EXPECT_NEAR(r.m_uValueMoist, 1 / r.m_totalResistanceMoist, 1e-12);
    }
}


TEST(MoistureModel, RunsWithoutCondensationKeepTheDryFigures) {
    struct Case { const char* name; InputData input; int code; };
    const std::vector<Case> cases = {
        {"no condensate", timberFrameWall(true), 7},
        {"single layer", makeInput({{brick(), 0.24}}), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Results r = run(c.input);
        EXPECT_EQ(r.m_resultCode, c.code);
        EXPECT_DOUBLE_EQ(r.m_layerResistanceMoist, r.m_layerResistanceDry);
        EXPECT_TRUE(r.m_condensationZones.empty());
        EXPECT_EQ(r.m_condensateMass, 0);
        EXPECT_TRUE(r.m_messages.isEmpty());
    }
}


TEST(MoistureModel, InvalidInput) {
    {   // a layer of width 0: the check decides, and its fault is the message
        InputData in = makeInput({{brick(), 0.24}, {render(), 0}});
        ASSERT_EQ(in.m_status, 1);
        Calculation calc;
        EXPECT_EQ(calc.calculate(in, HeatFlowHorizontal), 1);
        EXPECT_EQ(calc.m_results.m_resultCode, 1);
        EXPECT_EQ(calc.m_results.m_messages, InputData::richText(faultTexts(in.faults())));
        EXPECT_FALSE(calc.m_results.m_messages.isEmpty());
    }
    {   // moisture at 95 % above saturation: after the Glaser method, two messages
        InputData in = makeInput({{brick(), 0.24}, {calcMaterial("Wet", 0.5, 10, 0.09, 0.1, 0.01), 0.02}});
        ASSERT_EQ(in.m_status, 0);
        Calculation calc;
        EXPECT_EQ(calc.calculate(in, HeatFlowHorizontal), 1);
        EXPECT_EQ(calc.m_results.m_glaserResultCode, 7);
        ASSERT_EQ(calc.m_results.m_messages.size(), 2);
        EXPECT_EQ(calc.m_results.m_messages[0],
                  QString("Invalid moisture storage values for <a href=\"layer-2\">layer 2</a>."));
    }
    {   // no layers
        Calculation calc;
        EXPECT_EQ(calc.calculate(makeInput({}), HeatFlowHorizontal), 0);
        EXPECT_EQ(calc.m_results.m_resultCode, 0);
    }
}


TEST(MoistureModel, NoLiquidUptakeBeyondThePlaneIsNoWetZone) {
    // wood fibre insulation under a bitumen membrane (Aw 0): the membrane's wet width is zero
    // analytically; for every membrane thickness the run must succeed, not depend on rounding
    for (double width = 0.004; width <= 0.006; width += 0.00025) {
        SCOPED_TRACE(width);
        const Results r = run(withCondensationDays(makeInput({{concrete(), 0.18}, {bitumenBarrier(), 0.003},
                                                              {woodFibre(), 0.2}, {bitumenMembrane(), width}}), 270));
        ASSERT_EQ(r.m_resultCode, 9);
        EXPECT_EQ(r.sk_Tavo[3], 0);
        EXPECT_EQ(r.m_condensateMasses[3], 0);
        EXPECT_GT(r.sk_Tavo[2], 0);
    }
    // the same on the inner side: mineral wool before the plane holds no water
    const Results r = run(timberFrameWall(false));
    EXPECT_EQ(r.sk_Tavo[1], 0);
    EXPECT_EQ(r.m_condensateMasses[1], 0);
}


TEST(MoistureModel, FullyWetLayerMassIsContinuousAtEqualContents) {
    // 1000 * 2/3 * s * (A³ - B³) / (A² - B²); at A = B the limit is 1000 * s * A
    EXPECT_NEAR(Calculation::fullyWetLayerMass(0.1, 0.02, 0.02), 1000 * 0.1 * 0.02, 1e-12);
    const double nearEqual = Calculation::fullyWetLayerMass(0.1, 0.02 + 1e-9, 0.02);
    EXPECT_NEAR(nearEqual, 2.0, 1e-6);
    const double A = 0.05, B = 0.01;
    EXPECT_NEAR(Calculation::fullyWetLayerMass(0.2, A, B),
                1000 * 2.0 / 3 * 0.2 * (A * A * A - B * B * B) / (A * A - B * B), 1e-12);
    EXPECT_EQ(Calculation::fullyWetLayerMass(0.2, 0, 0), 0);
}


TEST(MoistureModel, LaterPassEndingEarlyLeavesNoZones) {
    // thin capillary-active insulation in a humid room: the first pass finds a plane, the wet
    // layers conduct better, and the next pass finds condensation on the inside surface
    const InputData in = withClimate(makeInput({{calcMaterial("Calcium silicate", 0.06, 6, 0.005, 0.9, 0.008), 0.01},
                                                {brick(), 0.24}}), VT_RelativeHumidity, true, 62.5);
    const Results r = run(in);
    ASSERT_EQ(r.m_resultCode, 4);
    ASSERT_LT(r.m_layerResistanceMoist, r.m_layerResistanceDry); // the first pass had wet zones
    EXPECT_TRUE(r.m_condensationZones.empty());
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(r.sk_Tavo[i], 0);
        EXPECT_EQ(r.m_condensateMasses[i], 0);
    }
    EXPECT_EQ(r.m_condensateMassSteady, 0);
    EXPECT_EQ(r.m_condensateMass, 0);
    EXPECT_EQ(r.m_timeConstant, 0);
    EXPECT_EQ(r.m_hygroscopicFillingTime, 0);
    EXPECT_EQ(r.m_dryingTime, 0);
    EXPECT_EQ(r.m_evaporableMass, 0);
}


TEST(MoistureModel, ADryingRateOfZeroOrBelowMeansNoDrying) {
    // Evaporation climates saturated on both sides. At one temperature no plane can dry. The
    // Glaser method takes the plane at the inside temperature: 5 C inside (872 Pa) under 40 C
    // outside (7375 Pa) wets it from outside. The model's plane lies at the OSB next to the cold
    // outside: 40 C inside and 5 C outside wet it from inside. Wetted, nothing evaporates.
    // The Glaser evaporable mass by hand, te = 90 d, di and de the pressure differences of the
    // plane (pvsat of the inside summer temperature) to the inside and the outside air:
    // 40 C / 100 % inside: di = 0, de = 7379.4 - 873.3 Pa over Ze = (3 + 0.3) m / 2e-10,
    // te * de / Ze = 3.066 kg/m2.
    // The wall with two planes (interfaces 2 and 4, Zi = 0.22 m, Zm = 3.08 m, Ze = 3.3 m over 2e-10;
    // winter masses 0.5738 and 0.0937 kg/m2) under a summer of 20 C / 50 % inside and 30 C / 90 %
    // outside: di = 1169.1 Pa, de = 2338.2 - 3816.2 Pa below zero, so the outer plane never dries
    // and the inner one dries inwards in t1 = 0.5738 / (di / Zi) = 6.249 d; then the rest of both,
    // g' = di / (Zi + Zm) + de / Ze, is below zero: no drying. Evaporable:
    // (te - t1) g' + (di / Zi + de / Ze) t1 = 0.390 kg/m2.
    struct Case {
        const char* what;
        InputData wall;
        double insideT, insideRH, outsideT, outsideRH;
        double glaserEvaporable;    // kg/m2
        bool glaserDries;
        bool modelDries;
    };
    const Case cases[] = {
        {"rate zero", timberFrameWall(false), 20, 100, 20, 100, 0, false, false},
        {"Glaser rate below zero", timberFrameWall(false), 5, 100, 40, 100, 0, false, true},
        {"model rate below zero", timberFrameWall(false), 40, 100, 5, 100, 3.066, true, false},
        {"two planes, the outer one wetted", timberWallTwoPlanes(), 20, 50, 30, 90, 0.390, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputData in = c.wall;
        BoundaryCondition ei = in.m_assessmentConditions.evaporationInsideCond();
        BoundaryCondition ee = in.m_assessmentConditions.evaporationOutsideCond();
        ei.m_temperature = c.insideT;
        ei.m_relativeHumidity = c.insideRH;
        ee.m_temperature = c.outsideT;
        ee.m_relativeHumidity = c.outsideRH;
        in.m_assessmentConditions.setEvaporationInsideCond(ei);
        in.m_assessmentConditions.setEvaporationOutsideCond(ee);
        in.check();
        const Results r = run(in);
        ASSERT_GE(r.m_resultCode, 9) << r.m_messages.join(" ").toStdString();
        EXPECT_GT(r.m_condensateMass, 0);
        EXPECT_GT(r.m_glaserCondensateMass, 0);
        EXPECT_EQ(r.m_evaporableMass > 0, c.modelDries);
        EXPECT_EQ(r.m_dryingTime > 0, c.modelDries);
        EXPECT_NEAR(r.m_glaserEvaporableMass, c.glaserEvaporable, 0.0005);
        EXPECT_EQ(r.m_glaserDryingTime > 0, c.glaserDries);
        if (!c.modelDries) {
            EXPECT_EQ(r.m_evaporableMass, 0);
            EXPECT_EQ(r.m_dryingTime, Calculation::NO_DRYING);
        }
        if (!c.glaserDries) {
            EXPECT_EQ(r.m_glaserDryingTime, Calculation::NO_DRYING);
            EXPECT_FALSE(CondensateAssessment::glaser(r).dryingTimeMet());
        }
    }
}


TEST(MoistureModel, TooManyLayersForThePlaneSearch) {
    // 32 layers: mineral wool in 29 slices between gypsum and OSB
    std::vector<MaterialLayer> layers = {{gypsumBoard(), 0.0125}};
    for (int i = 0; i < 29; ++i)
        layers.emplace_back(mineralWool(), 0.16 / 29);
    layers.emplace_back(osb(), 0.015);
    layers.emplace_back(woodFibre(), 0.06);
    ASSERT_EQ(layers.size(), 32u);
    Calculation calc;
    EXPECT_EQ(calc.calculate(makeInput(layers), HeatFlowHorizontal), 2);
    ASSERT_EQ(calc.m_results.m_messages.size(), 1);
    EXPECT_TRUE(calc.m_results.m_messages.front().contains("31"));
    EXPECT_GT(calc.m_results.m_glaserResultCode, 1); // the Glaser figures are still there

    // without condensation the search is not needed, whatever the layer count
    layers.insert(layers.begin() + 1, MaterialLayer(peFoil(), 0.0002));
    EXPECT_EQ(calc.calculate(makeInput(layers), HeatFlowHorizontal), 7);
}


TEST(MoistureModel, AirLayersFollowTheHeatFlowDirection) {
    // 50 mm air layer: R = 0.16 upwards, 0.18 horizontal, 0.21 downwards
    Material air = calcMaterial("Air", 0.025, 1, 0.0001, 0.001, 0);
    air.setFlags(true, false, false, false);
    const InputData in = makeInput({{brick(), 0.24}, {air, 0.05}, {brick(), 0.115}});
    struct Case { HeatFlowDirection dir; double R; };
    for (const Case& c : {Case{HeatFlowUpwards, 0.16}, Case{HeatFlowHorizontal, 0.18}, Case{HeatFlowDownwards, 0.21}}) {
        Calculation calc;
        calc.calculate(in, c.dir);
        EXPECT_NEAR(calc.m_results.m_glaserThermalResistances[1], c.R, 1e-12);
        EXPECT_NEAR(calc.m_results.m_layerResistanceDry, 0.24 / 0.6 + c.R + 0.115 / 0.6, 1e-12);
    }
}


TEST(MoistureModel, PlaneBetweenLayersWithoutLiquidTransportHasNoSolution) {
    // EPS under a bitumen membrane on a concrete deck: the saturated interface lies between two
    // layers that take up no liquid water, so no combination of planes can hold the condensate
    Calculation calc;
    calc.calculate(makeInput({{concrete(), 0.18}, {bitumenBarrier(), 0.003}, {eps(), 0.2}, {bitumenMembrane(), 0.005}}),
                   HeatFlowHorizontal);
    EXPECT_EQ(calc.m_results.m_resultCode, 2);
    // the message names the cause and the two layers, not the last combination's "No Solution found!"
    EXPECT_EQ(calc.m_results.m_messages,
              QStringList{"Condensation forms between <a href=\"layer-3\">layer 3</a> and <a href=\"layer-4\">layer 4</a>, "
                          "which both take up no liquid water: the extended model cannot hold condensate there."});
    EXPECT_EQ(calc.m_results.m_glaserResultCode, 9);
    EXPECT_GT(calc.m_results.m_glaserCondensateMass, 0);
}


TEST(MoistureModel, ARunKeepsNothingOfThePreviousRun) {
    Calculation calc;
    calc.calculate(timberFrameWall(false), HeatFlowHorizontal);
    ASSERT_FALSE(calc.m_results.m_glaserZones.empty());
    ASSERT_FALSE(calc.m_results.m_condensationZones.empty());

    Material invalid = brick();
    invalid.setLambda(0);
    InputData in = makeInput({{brick(), 0.24}, {invalid, 0.1}});
    ASSERT_EQ(in.m_status, 2);
    EXPECT_EQ(calc.calculate(in, HeatFlowHorizontal), 1);
    EXPECT_TRUE(calc.m_results.m_glaserZones.empty());
    EXPECT_TRUE(calc.m_results.m_condensationZones.empty());
    EXPECT_EQ(calc.m_results.m_glaserCondensateMass, 0);
    EXPECT_EQ(calc.m_results.m_condensateMass, 0);
}


TEST(MoistureModel, PlanesAtSaturationAreNotJudgedByRounding) {
    // Every interface of these constructions is a condensation plane. The system puts each plane
    // exactly at saturation; the reconstructed pressures there miss it only by the solver's
    // rounding (some 1e-8 Pa), which must not reject the zone as exceeding saturation.
    struct Case { const char* name; InputData input; Results::Zone zone; };
    const std::vector<Case> cases = {
        {"wool, brick, two OSB boards", makeInput({{mineralWool(), 0.16}, {brick(), 0.06}, {osb(), 0.06}, {osb(), 0.16}}),
         {0, 3}},
        {"wool, two bricks, two OSB boards",
         makeInput({{mineralWool(), 0.06}, {brick(), 0.0125}, {brick(), 0.015}, {osb(), 0.015}, {osb(), 0.08}}), {0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Results r = run(c.input);
        ASSERT_EQ(r.m_glaserResultCode, 10);
        EXPECT_EQ(r.m_resultCode, 10);
        EXPECT_TRUE(r.m_messages.isEmpty());
        ASSERT_EQ(r.m_condensationZones, std::vector<Results::Zone>{c.zone});
        for (size_t j = c.zone.first + 1; j <= c.zone.second; ++j)
            EXPECT_NEAR(r.m_vaporPressures[j], r.m_saturationPressures[j], 0.001) << "interface " << j;
        EXPECT_GT(r.m_condensateMass, 0);
    }
}


TEST(MoistureModel, RunsEndingBeforeTheWidthsShowNoOldThickness) {
    // the results panel shows the thickness beside "No input!"; it must not be the last construction's
    struct Case { const char* name; InputData input; int code; };
    const std::vector<Case> cases = {
        {"no layers", makeInput({}), 0},
        {"a layer of width 0", makeInput({{brick(), 0.24}, {render(), 0}}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calculation calc;
        calc.calculate(timberFrameWall(false), HeatFlowHorizontal);
        ASSERT_NEAR(calc.m_results.m_thickness, 0.0125 + 0.16 + 0.015 + 0.06, 1e-12);
        EXPECT_EQ(calc.calculate(c.input, HeatFlowHorizontal), c.code);
        EXPECT_EQ(calc.m_results.m_thickness, 0);
    }
}
