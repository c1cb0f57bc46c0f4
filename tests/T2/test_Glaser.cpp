#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CalculationFixtures.h"

namespace {

double dinSaturation(double T) {
    return T < 0 ? 4.689 * std::pow(1.486 + T / 100, 12.3) : 288.68 * std::pow(1.098 + T / 100, 8.02);
}

// Glaser condensation worked out independently: temperatures from the series of resistances,
// saturation by Magnus, and the vapour pressure as the taut string from the inside to the
// outside pressure under the interface saturation pressures (their lower convex hull over the
// diffusion-equivalent thickness). The condensation rate is the flux into the first contact
// minus the flux out of the last one.
struct Hull {
    std::vector<size_t> contacts;
    double rate = 0;            // kg/(m2 s)
    std::vector<double> Zc;     // cumulative diffusion resistance per interface
    std::vector<double> p;      // pvi, the interior saturation pressures, pve
};

Hull glaserByHull(const InputData& in) {
    const AssessmentConditions& ac = in.m_assessmentConditions;
    const BoundaryCondition& ci = ac.condensationInsideCond();
    const BoundaryCondition& ce = ac.condensationOutsideCond();
    const size_t n = in.m_layers.size();
    std::vector<double> Rc(n + 1, ci.m_surfaceResistance);
    Hull h;
    h.Zc.assign(n + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        const MaterialLayer& l = in.m_layers[i];
        Rc[i + 1] = Rc[i] + l.m_width / l.material.m_lambda;
        h.Zc[i + 1] = h.Zc[i] + l.material.m_mu * l.m_width / 2e-10;
    }
    const double Rt = Rc[n] + ce.m_surfaceResistance;
    std::vector<double> x = {0}, y = {ci.m_relativeHumidity / 100 * magnus(ci.m_temperature)};
    std::vector<size_t> id = {0};
    for (size_t i = 1; i <= n; ++i) {
        x.push_back(h.Zc[i]);
        y.push_back(i < n ? magnus(ci.m_temperature - (ci.m_temperature - ce.m_temperature) * Rc[i] / Rt)
                          : ce.m_relativeHumidity / 100 * magnus(ce.m_temperature));
        id.push_back(i);
    }
    h.p = y;
    std::vector<size_t> hull; // monotone chain, lower hull
    for (size_t k = 0; k <= n; ++k) {
        while (hull.size() >= 2) {
            const size_t a = hull[hull.size() - 2], b = hull.back();
            const double cross = (x[b] - x[a]) * (y[k] - y[a]) - (y[b] - y[a]) * (x[k] - x[a]);
            if (cross > 0)
                break;
            hull.pop_back();
        }
        hull.push_back(k);
    }
    for (size_t k = 1; k + 1 < hull.size(); ++k)
        h.contacts.push_back(id[hull[k]]);
    const double gFirst = (y[hull[0]] - y[hull[1]]) / (x[hull[1]] - x[hull[0]]);
    const size_t e = hull.size() - 1;
    const double gLast = (y[hull[e - 1]] - y[hull[e]]) / (x[hull[e]] - x[hull[e - 1]]);
    h.rate = gFirst - gLast;
    return h;
}

struct GlaserCase {
    const char* name;
    InputData input;
    int glaserCode;
    int extendedCode;
};

std::vector<GlaserCase> constructions() {
    const InputData brickWall = makeInput({{brick(), 0.24}});
    // no heat flow (both sides at 5 C: a colder inside is refused), outside saturated: the
    // outside surface is at the dew point of the outside air, which the Glaser method counts
    // as condensation and the extended model, which asks for air above it, does not
    InputData saturatedOutside = withClimate(withClimate(makeInput({{limePlaster(), 0.015}, {brick(), 0.24}}), VT_Temperature, true, 5), VT_Temperature, false, 5);
    saturatedOutside = withClimate(saturatedOutside, VT_RelativeHumidity, false, 100);
    return {
        {"timber frame with vapour retarder", timberFrameWall(true), 7, 7},
        {"masonry with exterior insulation", masonryExteriorInsulation(), 7, 7},
        {"timber frame without vapour retarder", timberFrameWall(false), 9, 10},
        {"masonry with interior insulation", masonryInteriorInsulation(), 9, 10},
        {"capillary-active interior insulation", calciumSilicateOnBrick(), 9, 9},
        // the wood fibre's hygroscopic storage takes longer to fill than the winter lasts
        {"flat roof with membrane", flatRoof(), 9, 8},
        {"zone over two boards", timberWallZone(), 10, 10},
        {"insulation in slices", timberWallSlicedInsulation(3), 9, 10},
        {"two separate planes", timberWallTwoPlanes(), 11, 11},
        // three separate contacts: one zone from the first to the last
        {"three separate planes", wallWithFoils({0.1, 0.04, 0.04}, 2.0), 10, 2},
        {"third foil lifted off", wallWithFoils({0.12, 0.04, 0.04}, 3.0), 11, 2},
        {"humid room, bare brick wall", withClimate(brickWall, VT_RelativeHumidity, true, 95), 4, 4},
        {"outside saturated, no heat flow", saturatedOutside, 5, 7},
        {"single layer", brickWall, 7, 6},
        // a plane between two layers without liquid transport cannot hold water in the model
        {"concrete roof, EPS under membrane",
         makeInput({{concrete(), 0.18}, {bitumenBarrier(), 0.003}, {eps(), 0.2}, {bitumenMembrane(), 0.005}}), 9, 2},
    };
}

} // namespace


TEST(Glaser, ResultCodesOfBothMethods) {
    for (const GlaserCase& c : constructions()) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.input.m_status, 0);
        Calculation calc;
        calc.calculate(c.input, HeatFlowHorizontal);
        EXPECT_EQ(calc.m_results.m_glaserResultCode, c.glaserCode);
        EXPECT_EQ(calc.m_results.m_resultCode, c.extendedCode);
    }
}


TEST(Glaser, CondensationInterfacesAndZones) {
    using Zones = std::vector<Results::Zone>;
    struct Case { const char* name; InputData input; int first; int last; Zones zones; };
    const std::vector<Case> cases = {
        {"one plane", timberFrameWall(false), 2, 2, {{2, 2}}},
        {"one zone", timberWallZone(), 2, 4, {{2, 4}}},
        // inside the insulation the straight line is above saturation, but the curve pulled
        // down to the OSB leaves those interfaces below it: only the OSB interface condenses
        {"insulation in slices", timberWallSlicedInsulation(3), 4, 4, {{4, 4}}},
        {"two planes", timberWallTwoPlanes(), 2, 4, {{2, 2}, {4, 4}}},
        // more regions than two single planes are one zone from the first to the last contact
        {"three planes", wallWithFoils({0.1, 0.04, 0.04}, 2.0), 2, 6, {{2, 6}}},
        {"plane and zone", wallWithFoils({0.12, 0.04, 0.04}, 0.5), 2, 6, {{2, 6}}},
        // the string pulled down to the second foil passes below the third
        {"third foil lifted off", wallWithFoils({0.12, 0.04, 0.04}, 3.0), 2, 4, {{2, 2}, {4, 4}}},
        {"no condensation", timberFrameWall(true), -1, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calculation calc;
        calc.calculate(c.input, HeatFlowHorizontal);
        EXPECT_EQ(calc.m_results.m_firstCondensationInterface, c.first);
        EXPECT_EQ(calc.m_results.m_lastCondensationInterface, c.last);
        EXPECT_EQ(calc.m_results.m_glaserZones, c.zones);
    }
    // surface condensation: zones listed, but no interfaces inside the construction
    Calculation calc;
    calc.calculate(withClimate(makeInput({{brick(), 0.24}}), VT_RelativeHumidity, true, 95), HeatFlowHorizontal);
    EXPECT_EQ(calc.m_results.m_firstCondensationInterface, -1);
    EXPECT_EQ(calc.m_results.m_glaserZones.front().first, 0u);
}


TEST(Glaser, CondensateMassMatchesTheTautStringConstruction) {
    struct Case { const char* name; InputData input; std::vector<size_t> contacts; };
    const std::vector<Case> cases = {
        {"timber frame without vapour retarder", timberFrameWall(false), {2}},
        {"masonry with interior insulation", masonryInteriorInsulation(), {2}},
        {"capillary-active interior insulation", calciumSilicateOnBrick(), {1}},
        {"flat roof with membrane", flatRoof(), {3}},
        {"zone over two boards", timberWallZone(), {2, 3, 4}},
        {"insulation in slices", timberWallSlicedInsulation(3), {4}},
        {"two separate planes", timberWallTwoPlanes(), {2, 4}},
        {"three separate planes", wallWithFoils({0.1, 0.04, 0.04}, 2.0), {2, 4, 6}},
        {"third foil lifted off", wallWithFoils({0.12, 0.04, 0.04}, 3.0), {2, 4}},
        // both interfaces are below the straight line, but the string pulled down to the outer
        // one no longer touches the inner one (and vice versa): a single plane each
        {"inner interface lifted off", wallWithFoils({0.08, 0.06}, 1.0), {4}},
        {"outer interface lifted off", wallWithFoils({0.06, 0.02}, 2.0), {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Hull hull = glaserByHull(c.input);
        ASSERT_EQ(hull.contacts, c.contacts);
        Calculation calc;
        calc.calculate(c.input, HeatFlowHorizontal);
        const Results& r = calc.m_results;
        const double tc = 90 * DAY;
        EXPECT_NEAR(r.m_glaserCondensateMass, tc * hull.rate, 1e-9 * tc * hull.rate);
        EXPECT_GT(r.m_glaserCondensateMass, 0);
        EXPECT_EQ(r.m_firstCondensationInterface, int(c.contacts.front()));
        EXPECT_EQ(r.m_lastCondensationInterface, int(c.contacts.back()));
    }
}


TEST(Glaser, SlicingALayerChangesNothing) {
    Calculation whole;
    whole.calculate(timberWallSlicedInsulation(1), HeatFlowHorizontal);
    ASSERT_EQ(whole.m_results.m_glaserResultCode, 9);
    for (int slices : {2, 3, 5}) {
        SCOPED_TRACE(slices);
        Calculation sliced;
        sliced.calculate(timberWallSlicedInsulation(slices), HeatFlowHorizontal);
        const Results& r = sliced.m_results;
        EXPECT_EQ(r.m_glaserResultCode, 9);
        EXPECT_EQ(r.m_firstCondensationInterface, slices + 1);
        EXPECT_NEAR(r.m_glaserCondensateMass, whole.m_results.m_glaserCondensateMass, 1e-9);
        EXPECT_NEAR(r.m_glaserEvaporableMass, whole.m_results.m_glaserEvaporableMass, 1e-9);
        EXPECT_NEAR(r.m_glaserDryingTime, whole.m_results.m_glaserDryingTime, 1e-3);
    }
}


TEST(Glaser, HandCheckedTimberFrameWall) {
    // gypsum 12.5 mm (lambda 0.25, mu 8), mineral wool 160 mm (0.035, 1), OSB 15 mm (0.13, 200),
    // wood fibre 60 mm (0.045, 5); Rsi 0.25, Rse 0.04; 20 C / 50 %, -5 C / 80 %.
    // R = 0.05, 4.5714286, 0.1153846, 1.3333333; Rt = 6.3601465; q = 25 / Rt = 3.9307270 W/m2
    // T2 = 20 - q (0.25 + 0.05 + 4.5714286) = 0.85174 C -> psat2 (Magnus) = 649.39 Pa
    // pvi = 0.5 * 2336.95 = 1168.48 Pa, pve = 0.8 * 401.18 = 320.94 Pa
    // sd: 0.1, 0.16, 3.0, 0.3 m; Zi(2) = 0.26 / 2e-10 = 1.3e9, Ze(2) = 3.3 / 2e-10 = 1.65e10
    // g = (1168.48 - 649.39) / 1.3e9 - (649.39 - 320.94) / 1.65e10 = 3.7939e-7 kg/(m2 s)
    // mass = 90 d * g = 2.9501 kg/m2
    Calculation calc;
    calc.calculate(timberFrameWall(false), HeatFlowHorizontal);
    const Results& r = calc.m_results;
    EXPECT_NEAR(r.m_glaserTemperatures[2], 0.85174, 1e-5);
    EXPECT_NEAR(r.m_glaserSaturationPressures[2], 649.39, 0.01);
    EXPECT_NEAR(r.m_glaserVaporPressures[0], 1168.48, 0.01);
    EXPECT_NEAR(r.m_glaserVaporPressures[4], 320.94, 0.01);
    EXPECT_NEAR(r.m_glaserCondensateMass, 2.9501, 0.0001);
    EXPECT_NEAR(r.m_totalResistanceDry, 6.3601465, 1e-6);
    EXPECT_NEAR(r.m_glaserDiffusionResistances[2], 1.5e10, 1);

    // evaporation: 14.94 C and 70.588 % on both sides, one saturation pressure at the plane
    // ps = pvsat(14.9429) (DIN) = 1700.06 Pa; di = de = ps (1 - 1200/1700) = 500.02 Pa
    // g = 500.02 / 1.3e9 + 500.02 / 1.65e10 = 4.1493e-7; evaporable = 90 d * g = 3.2265 kg/m2
    const AssessmentConditions& ac = timberFrameWall(false).m_assessmentConditions;
    const double ps = dinSaturation(ac.evaporationInsideCond().m_temperature);
    const double di = ps * (1 - ac.evaporationInsideCond().m_relativeHumidity / 100);
    const double de = ps * (1 - ac.evaporationOutsideCond().m_relativeHumidity / 100);
    const double g = di / 1.3e9 + de / 1.65e10;
    EXPECT_NEAR(g, 4.1493e-7, 0.0001e-7);
    EXPECT_NEAR(r.m_glaserEvaporableMass, 3.2265, 0.0001);
    EXPECT_NEAR(r.m_glaserEvaporableMass, 90 * DAY * g, 1e-9);
    EXPECT_NEAR(r.m_glaserDryingTime, r.m_glaserCondensateMass / g, 1e-3);
}


TEST(Glaser, HandCheckedZoneAndThreePlanes) {
    // Textbook Glaser: condensate flux = (pi - pc1) / Zi - (pc2 - pe) / Ze with Z = sd / 2e-10,
    // pc1, pc2 the saturation pressures at the first and the last contact; 20 C / 50 %,
    // Rsi 0.25; -5 C / 80 %, Rse 0.04; 90 d; pvi = 1168.476 Pa, pve = 320.945 Pa.
    struct Case { const char* name; InputData input; int code; double T1, T2, pc1, pc2, Zi, Ze, mass; };
    const Case cases[] = {
        // gypsum 12.5 mm (0.25, 8), wool 40 mm (0.035, 1), gypsum 15 + 10 mm, OSB 15 mm (0.13, 200),
        // wood fibre 60 mm (0.045, 5): Rt = 3.031575, q = 8.246538 W/m2; T2 = 8.10142 C,
        // T4 = 7.27677 C; psat 1079.636 / 1043.819 / 1020.527 Pa at 2 / 3 / 4, interface 3 below
        // the chord from 2 to 4 (1044.170 Pa): contacts 2, 3, 4. sd to 2 = 0.14 m, from 4 = 3.3 m.
        // g = (1168.476 - 1079.636) / 7e8 - (1020.527 - 320.945) / 1.65e10 = 8.45154e-8 kg/(m2 s)
        {"zone over two boards", timberWallZone(), 10, 8.10142, 7.27677, 1079.636, 1020.527, 7e8, 1.65e10, 0.657192},
        // gypsum, wool 100 mm, foil sd 2 m, wool 40 mm, foil, wool 40 mm, OSB, wood fibre:
        // Rt = 6.932575, q = 3.606164 W/m2; T2 = 8.61483 C, T6 = 0.36856 C; psat 1117.938 /
        // 841.410 / 627.070 Pa at 2 / 4 / 6; the slopes between them fall (5.054e-8, 2.711e-8,
        // 2.101e-8, 1.855e-8 kg/(m2 s)): three contacts, one zone 2 to 6.
        // g = (1168.476 - 1117.938) / 1e9 - (627.070 - 320.945) / 1.65e10 = 3.19841e-8 kg/(m2 s)
        {"three separate planes", wallWithFoils({0.1, 0.04, 0.04}, 2.0), 10, 8.61483, 0.36856, 1117.938, 627.070,
         1e9, 1.65e10, 0.248709},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calculation calc;
        calc.calculate(c.input, HeatFlowHorizontal);
        const Results& r = calc.m_results;
        ASSERT_EQ(r.m_glaserResultCode, c.code);
        const size_t j1 = size_t(r.m_firstCondensationInterface), j2 = size_t(r.m_lastCondensationInterface);
        EXPECT_NEAR(r.m_glaserTemperatures[j1], c.T1, 1e-5);
        EXPECT_NEAR(r.m_glaserTemperatures[j2], c.T2, 1e-5);
        EXPECT_NEAR(r.m_glaserSaturationPressures[j1], c.pc1, 0.001);
        EXPECT_NEAR(r.m_glaserSaturationPressures[j2], c.pc2, 0.001);
        const double g = (1168.476 - c.pc1) / c.Zi - (c.pc2 - 320.945) / c.Ze;
        EXPECT_NEAR(r.m_glaserCondensateMass, 90 * DAY * g, 1e-4);
        EXPECT_NEAR(r.m_glaserCondensateMass, c.mass, 1e-6);
    }
}


TEST(Glaser, EvaporationOfZonesAndTwoPlanes) {
    const InputData zoneInput = timberWallZone();
    const AssessmentConditions& ac = zoneInput.m_assessmentConditions;
    const double ps = dinSaturation(ac.evaporationInsideCond().m_temperature);
    const double di = ps * (1 - ac.evaporationInsideCond().m_relativeHumidity / 100);
    const double de = ps * (1 - ac.evaporationOutsideCond().m_relativeHumidity / 100);
    const double te = 90 * DAY;
    {
        // zone (2, 4): flux into its first interface minus flux out of its last one;
        // evaporation from the middle of the zone to both sides
        const Hull h = glaserByHull(zoneInput);
        const double Zi = h.Zc[2], Zz = h.Zc[4] - h.Zc[2], Ze = h.Zc.back() - h.Zc[4];
        const double mass = 90 * DAY * ((h.p[0] - h.p[2]) / Zi - (h.p[4] - h.p.back()) / Ze);
        const double g = di / (Zi + Zz / 2) + de / (Ze + Zz / 2);
        Calculation calc;
        calc.calculate(zoneInput, HeatFlowHorizontal);
        EXPECT_NEAR(calc.m_results.m_glaserCondensateMass, mass, 1e-9 * mass);
        EXPECT_NEAR(calc.m_results.m_glaserEvaporableMass, te * g, 1e-9 * te * g);
        EXPECT_NEAR(calc.m_results.m_glaserDryingTime, calc.m_results.m_glaserCondensateMass / g, 1e-3);
    }
    {
        // planes 2 and 4: each dries on its own until the faster one is dry, then the other
        // dries to both sides
        const InputData in = timberWallTwoPlanes();
        const Hull h = glaserByHull(in);
        Calculation calc;
        calc.calculate(in, HeatFlowHorizontal);
        const Results& r = calc.m_results;
        const double Zi = h.Zc[2], Zm = h.Zc[4] - h.Zc[2], Ze = h.Zc.back() - h.Zc[4];
        const double p2 = r.m_glaserSaturationPressures[2], p4 = r.m_glaserSaturationPressures[4];
        const double pvi = r.m_glaserVaporPressures[0], pve = r.m_glaserVaporPressures.back();
        const double m1 = 90 * DAY * ((pvi - p2) / Zi - (p2 - p4) / Zm);
        const double m2 = 90 * DAY * ((p2 - p4) / Zm - (p4 - pve) / Ze);
        ASSERT_GT(m1, 0);
        ASSERT_GT(m2, 0);
        const double gi = di / Zi, ge = de / Ze;
        const double t1 = m1 / gi, t2 = m2 / ge;
        double evaporable, drying;
        if (t2 <= t1) {
            const double g = de / (Zm + Ze) + gi;
            evaporable = (te - t2) * g + (gi + ge) * t2;
            drying = (m1 - gi * t2) / g + t2;
        }
        else {
            const double g = di / (Zi + Zm) + ge;
            evaporable = (te - t1) * g + (gi + ge) * t1;
            drying = (m2 - ge * t1) / g + t1;
        }
        EXPECT_NEAR(r.m_glaserCondensateMass, m1 + m2, 1e-9);
        EXPECT_NEAR(r.m_glaserEvaporableMass, evaporable, 1e-9);
        EXPECT_NEAR(r.m_glaserDryingTime, drying, 1e-3);
    }
}


TEST(Glaser, ZeroDryingRateMeansNoDrying) {
    // evaporation climate at the plane's saturation pressure on both sides: nothing can dry
    InputData in = timberFrameWall(false);
    BoundaryCondition ei = in.m_assessmentConditions.evaporationInsideCond();
    BoundaryCondition ee = in.m_assessmentConditions.evaporationOutsideCond();
    ei.m_relativeHumidity = 100;
    ee.m_relativeHumidity = 100;
    ee.m_temperature = ei.m_temperature;
    in.m_assessmentConditions.setEvaporationInsideCond(ei);
    in.m_assessmentConditions.setEvaporationOutsideCond(ee);
    in.check();
    Calculation calc;
    calc.calculate(in, HeatFlowHorizontal);
    const Results& r = calc.m_results;
    ASSERT_EQ(r.m_glaserResultCode, 9);
    EXPECT_GT(r.m_glaserCondensateMass, 0);
    EXPECT_EQ(r.m_glaserEvaporableMass, 0);
    EXPECT_EQ(r.m_glaserDryingTime, Calculation::NO_DRYING);
}


TEST(Glaser, InvalidLayerValuesEndWithCodeOne) {
    struct Case { const char* name; Material m; const char* message; };
    Material noMu = brick();
    noMu.setMu(0);
    Material noLambda = brick();
    noLambda.setLambda(-1);
    const std::vector<Case> cases = {
        {"mu", noMu, "Invalid mu 0 of material in <a href=\"layer-2\">layer 2</a>."},
        {"lambda", noLambda, "Invalid thermal conductivity -1 of material in <a href=\"layer-2\">layer 2</a>."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputData in = makeInput({{limePlaster(), 0.015}, {c.m, 0.24}});
        Calculation calc;
        EXPECT_EQ(calc.calculateGlaser(in, HeatFlowHorizontal), 1);
        EXPECT_EQ(calc.m_results.m_glaserResultCode, 1);
        ASSERT_EQ(calc.m_messages.size(), 1);
        EXPECT_EQ(calc.m_messages.front(), QString(c.message));
    }
}


// With condensation the Glaser vapour pressures are those of the taut curve: linear between the
// inside air, the contacts and the outside air, at saturation in the contacts and below it
// everywhere else, never the straight line above saturation.
TEST(Glaser, VapourPressuresFollowTheTautCurve) {
    for (const GlaserCase& c : constructions()) {
        Calculation calc;
        calc.calculate(c.input, HeatFlowHorizontal);
        const Results& r = calc.m_results;
        if (r.m_glaserResultCode < Results::RC_OneCondensationPlane)
            continue;
        SCOPED_TRACE(c.name);
        const Hull h = glaserByHull(c.input);
        std::vector<size_t> knots = {0};
        knots.insert(knots.end(), h.contacts.begin(), h.contacts.end());
        knots.push_back(h.Zc.size() - 1);
        for (size_t k = 0; k + 1 < knots.size(); ++k) {
            const size_t a = knots[k], b = knots[k + 1];
            for (size_t i = a; i <= b; ++i) {
                const double p = h.p[a] + (h.p[b] - h.p[a]) * (h.Zc[i] - h.Zc[a]) / (h.Zc[b] - h.Zc[a]);
                EXPECT_NEAR(r.m_glaserVaporPressures[i], p, 1e-6 * p) << "interface " << i;
                EXPECT_LE(r.m_glaserVaporPressures[i], r.m_glaserSaturationPressures[i] * (1 + 1e-12)) << i;
            }
        }
    }
}
