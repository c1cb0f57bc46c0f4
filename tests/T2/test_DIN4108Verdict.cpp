// Every construction gets a DIN 4108-3 verdict: on the extended model where it has a solution, on
// the Glaser method where it has none (codes 2 and 8). The figures are checked by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "CalculationFixtures.h"
#include "T2_CondensateAssessment.h"
#include "T2_Settings.h"

namespace {

// invisible, it keeps a unit such as kg/m² from breaking at its slash; compared without it
const QChar WORD_JOINER(0x2060);

double dinSaturation(double T) {
    return T < 0 ? 4.689 * std::pow(1.486 + T / 100, 12.3) : 288.68 * std::pow(1.098 + T / 100, 8.02);
}


} // namespace

TEST(DIN4108Verdict, FlatRoofWorkedExampleIsJudgedOnGlaser)
{
    const InputData in = workedExampleFlatRoof();
    ASSERT_EQ(in.m_status, 0);
    Calculation calc;
    calc.calculate(in, HeatFlowUpwards);
    const Results& r = calc.m_results;

    // by hand: R = 0.0783 + 0.0235 + 3.5 + 0.0088; the plane under the membrane sits at
    // -5 + 25 (0.04 + 0.0088) / 3.9006 = -4.687 C, 412.06 Pa (Magnus); sd inside 12.6 + 20 + 4.2 m
    const double Rt = 0.25 + 0.18 / 2.3 + 0.004 / 0.17 + 0.14 / 0.040 + 0.0015 / 0.17 + 0.04;
    const double Tplane = -5 + 25 * (0.04 + 0.0015 / 0.17) / Rt;
    const double pPlane = magnus(Tplane);
    const double pvi = 0.5 * magnus(20), pve = 0.8 * magnus(-5);
    const double sdi = 0.18 * 70 + 20 + 0.14 * 30, sde = 600;
    const double mass = 90 * DAY * 2e-10 * ((pvi - pPlane) / sdi - (pPlane - pve) / sde);
    const double ps = dinSaturation(14.94), dp = ps - 0.70588 * ps;
    const double evaporable = 90 * DAY * 2e-10 * (dp / sdi + dp / sde);
    EXPECT_NEAR(Tplane, -4.687, 0.001);
    EXPECT_NEAR(mass, 0.0317, 0.0001);
    EXPECT_NEAR(evaporable, 0.0224, 0.0001);

    EXPECT_EQ(r.m_glaserResultCode, Results::RC_OneCondensationPlane);
    EXPECT_EQ(r.m_firstCondensationInterface, 3);
    EXPECT_NEAR(r.m_glaserCondensateMass, mass, 1e-4 * mass);
    EXPECT_NEAR(r.m_glaserEvaporableMass, evaporable, 1e-3 * evaporable);
    EXPECT_EQ(QString("%1").arg(r.m_glaserCondensateMass, 0, 'f', 3), "0.032");
    EXPECT_EQ(QString("%1").arg(r.m_glaserEvaporableMass, 0, 'f', 3), "0.022");
    // the detailed figures stay under saturation: 412 Pa at the plane, not the straight line's 1120 Pa
    EXPECT_NEAR(r.m_glaserVaporPressures[3], r.m_glaserSaturationPressures[3], 1e-9);
    for (size_t i = 0; i < r.m_glaserVaporPressures.size(); ++i)
        EXPECT_LE(r.m_glaserVaporPressures[i], r.m_glaserSaturationPressures[i] + 1e-9) << i;

    // the extended model has no solution: the plane lies between EPS and membrane, which take
    // up no liquid water; its message says so and names them
    EXPECT_EQ(r.m_resultCode, Results::RC_AlgorithmFailure);
    ASSERT_EQ(r.m_messages.size(), 1);
    EXPECT_TRUE(r.m_messages.front().contains("layer-3")) << r.m_messages.front().toStdString();
    EXPECT_TRUE(r.m_messages.front().contains("layer-4"));
    EXPECT_TRUE(r.m_messages.front().contains("no liquid water"));

    const CondensateAssessment a = CondensateAssessment::verdictFor(r);
    EXPECT_EQ(a.m_basis, CondensateAssessment::GlaserMethod);
    EXPECT_EQ(a.m_condensateMass, r.m_glaserCondensateMass);
    EXPECT_TRUE(a.basisText().contains("Glaser"));
    EXPECT_TRUE(a.basisText().contains("no solution"));
    // EPS and membrane form the zone, both non-capillary: 0.032 <= 0.5 kg/m2 holds, but only
    // 0.022 of 0.032 kg/m2 dries out in the summer (127 d): DIN 4108-3 is not met
    const DINCriteriaResult criteria(in, a.m_zones);
    EXPECT_EQ(a.condensateLimit(criteria), 0.5);
    EXPECT_TRUE(a.condensateLimitMet(criteria));
    EXPECT_NEAR(a.m_dryingTime / DAY, mass / (evaporable / (90 * DAY)) / DAY, 0.5);
    EXPECT_FALSE(a.dryingTimeMet());
    EXPECT_FALSE(a.fulfilsDIN4108_3(in));
}

TEST(DIN4108Verdict, FloorWhoseFillingTimeExceedsTheWinterGetsCode8)
{
    const InputData in = floorOverCellar();
    ASSERT_EQ(in.m_status, 0);
    Calculation calc;
    calc.calculate(in, HeatFlowDownwards);
    const Results& r = calc.m_results;
    const double tc = in.m_assessmentConditions.condensationTime(false);
    EXPECT_GT(r.m_hygroscopicFillingTime, tc);
    EXPECT_EQ(r.m_resultCode, Results::RC_FillingTimeExceedsPeriod);
    // no free water: no 1e-17 kg/m2 and no drying time of microseconds
    EXPECT_EQ(r.m_condensateMass, 0);
    EXPECT_EQ(r.m_dryingTime, 0);
    EXPECT_FALSE(r.m_condensationZones.empty());

    EXPECT_GE(r.m_glaserResultCode, Results::RC_OneCondensationPlane);
    EXPECT_GT(r.m_glaserCondensateMass, 0);
    // the model's finding, no free water, is judged like a construction without condensate
    const CondensateAssessment a = CondensateAssessment::verdictFor(r);
    EXPECT_EQ(a.m_basis, CondensateAssessment::ExtendedModel);
    EXPECT_EQ(a.m_condensateMass, 0);
    EXPECT_TRUE(a.fulfilsDIN4108_3(in));
    EXPECT_TRUE(a.basisText().contains("verdict on the extended model"));
    EXPECT_TRUE(CondensateAssessment::fillingTimeText(r, tc).startsWith("The hygroscopic filling time ("));
    EXPECT_TRUE(CondensateAssessment::fillingTimeText(r, tc).endsWith(
        "is longer than the condensation period (90 d): the extended model finds no condensate."));
}

// The filling-time line tells the two periods apart: whole days, more decimals only where the
// whole days read alike, never "(90 d) is longer than the condensation period (90 d)".
TEST(DIN4108Verdict, FillingTimeLineTellsThePeriodsApart)
{
    struct Case { double fillingDays, periodDays; const char* filling; const char* period; };
    const Case cases[] = {
        {249, 90, "249", "90"},
        {91, 90, "91", "90"},
        {90.6, 90, "91", "90"},
        {90.4, 90, "90.4", "90.0"},
        {90.04, 90, "90.04", "90.00"},
    };
    for (const Case& c : cases) {
        Results r;
        r.m_resultCode = Results::RC_FillingTimeExceedsPeriod;
        r.m_hygroscopicFillingTime = c.fillingDays * DAY;
        EXPECT_EQ(CondensateAssessment::fillingTimeText(r, c.periodDays * DAY),
                  QString("The hygroscopic filling time (%1 d) is longer than the condensation period (%2 d): "
                          "the extended model finds no condensate.").arg(c.filling, c.period)) << c.fillingDays;
    }
}

TEST(DIN4108Verdict, CriteriaAtAndAroundTheirLimits)
{
    // DIN 4108-3: the condensate must not exceed 1.0 (0.5 without capillary suction) kg/m2, judged
    // on the 3 decimals shown; the drying time must stay below 90 days, judged on the 2 decimals shown
    struct MassCase { double mass, limit; bool met; };
    for (const MassCase& c : {MassCase{1.0, 1.0, true}, MassCase{0.999, 1.0, true}, MassCase{1.0004, 1.0, true},
                              MassCase{1.0006, 1.0, false}, MassCase{1.001, 1.0, false}, MassCase{0.5, 0.5, true},
                              MassCase{0.4996, 0.5, true}, MassCase{0.5006, 0.5, false}, MassCase{0, 0.5, true},
                              MassCase{INFINITY, 1.0, false}, MassCase{NAN, 1.0, false}})
        EXPECT_EQ(CondensateAssessment::withinLimit(c.mass, c.limit), c.met) << c.mass << " / " << c.limit;

    struct TimeCase { double days; bool met; };
    for (const TimeCase& c : {TimeCase{0, true}, TimeCase{89.99, true}, TimeCase{89.994, true}, TimeCase{89.996, false},
                              TimeCase{90, false}, TimeCase{90.01, false}, TimeCase{-1 / DAY, false}})
        EXPECT_EQ(CondensateAssessment::dryingTimeMet(c.days * DAY), c.met) << c.days;

    CondensateAssessment a;
    a.m_basis = CondensateAssessment::ExtendedModel;
    a.m_condensateMass = 0.3;
    struct ReserveCase { double evaporable, reserve; bool met; };
    for (const ReserveCase& c : {ReserveCase{0.55, 0.25, false}, ReserveCase{0.5501, 0.25, true},
                                 ReserveCase{0.4, 0.1, false}, ReserveCase{0.41, 0.1, true}}) {
        a.m_evaporableMass = c.evaporable;
        EXPECT_EQ(a.dryingReserveMet(c.reserve), c.met) << c.evaporable << " / " << c.reserve;
    }
}

// A figure the verdict reads that is not a finite number, not there or below zero gives no
// verdict: a NaN or negative condensate never passes as "no condensate", a layer without its mass
// is never judged as dry, a negative drying time (but for no drying) never as one that fails.
// The calculation's last check refuses such figures; the assessment does not judge them either.
TEST(DIN4108Verdict, NoVerdictOnAFigureThatIsNotFiniteNotThereOrBelowZero)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // a zone in layers 2 and 3 holding 0.2 kg/m2, dried in 30 days
    Results zone;
    zone.m_resultCode = Results::RC_OneCondensationZone;
    zone.m_condensationZones = {{1, 2}};
    zone.m_condensateMasses = {0, 0.1, 0.1, 0};
    zone.m_condensateMass = 0.2;
    zone.m_evaporableMass = 0.5;
    zone.m_dryingTime = 30 * DAY;
    // the Glaser method's plane between layers 2 and 3 where the extended model has no solution
    Results plane;
    plane.m_resultCode = Results::RC_AlgorithmFailure;
    plane.m_glaserResultCode = Results::RC_OneCondensationPlane;
    plane.m_glaserZones = {{2, 2}};
    plane.m_glaserPlaneMasses = {0, 0, 0.2, 0, 0};
    plane.m_glaserCondensateMass = 0.2;
    plane.m_glaserEvaporableMass = 0.5;
    plane.m_glaserDryingTime = 30 * DAY;

    struct Case { const char* what; Results results; bool assessable; };
    std::vector<Case> cases = {{"zone, all figures", zone, true}, {"Glaser plane, all figures", plane, true}};
    auto add = [&cases](const char* what, Results r) { cases.push_back({what, r, false}); };
    Results r = zone; r.m_condensateMass = nan; add("condensate NaN", r);
    r = zone; r.m_condensateMass = inf; add("condensate infinite", r);
    r = zone; r.m_dryingTime = nan; add("drying time NaN", r);
    r = zone; r.m_evaporableMass = nan; add("evaporable mass NaN", r);
    r = zone; r.m_condensateMasses[2] = nan; add("layer mass NaN", r);
    r = zone; r.m_condensateMasses.resize(2); add("layer mass missing", r);
    r = zone; r.m_condensateMasses.clear(); add("no layer masses", r);
    r = plane; r.m_glaserCondensateMass = nan; add("Glaser condensate NaN", r);
    r = plane; r.m_glaserDryingTime = inf; add("Glaser drying time infinite", r);
    r = plane; r.m_glaserPlaneMasses[2] = nan; add("Glaser plane mass NaN", r);
    r = plane; r.m_glaserPlaneMasses.resize(2); add("Glaser plane mass missing", r);
    r = zone; r.m_condensateMass = -0.2; add("condensate below zero", r);
    r = zone; r.m_evaporableMass = -0.5; add("evaporable mass below zero", r);
    r = zone; r.m_dryingTime = -30 * DAY; add("drying time below zero", r);
    r = zone; r.m_condensateMasses[1] = -0.1; add("layer mass below zero", r);
    r = plane; r.m_glaserCondensateMass = -1.252; add("Glaser condensate below zero", r);
    r = plane; r.m_glaserDryingTime = -1.25e6; add("Glaser drying time below zero", r);
    r = plane; r.m_glaserPlaneMasses[2] = -0.2; add("Glaser plane mass below zero", r);

    const InputData in = makeInput({{gypsumBoard(), 0.0125}, {mineralWool(), 0.16},
                                    {timberMaterial("OSB", 600, 0.13, 200, 0.07, 0.55, 0.001, false, true), 0.015},
                                    {render(), 0.01}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CondensateAssessment a = CondensateAssessment::verdictFor(c.results);
        EXPECT_EQ(a.m_basis != CondensateAssessment::NotAssessable, c.assessable);
        // 0.2 kg/m2 in 15 mm of OSB (0.27 kg/m2 allowed), dried in 30 days: fulfilled when it can be judged
        EXPECT_EQ(a.fulfilsDIN4108_3(in), c.assessable);
        if (!c.assessable) {
            EXPECT_EQ(a.basisText(), "No DIN 4108-3 verdict: the construction cannot be assessed.");
        }
    }

    // the calculation's last check: figures of a run that found condensate
    Results run = zone;
    run.m_glaserPlaneMasses = plane.m_glaserPlaneMasses;
    run.m_glaserDryingTime = Calculation::NO_DRYING;     // does not dry out: a finite figure
    run.m_innerMoistureContents = {0.004, 0.3, 0.35, 0.02};
    run.m_outerMoistureContents = {0.003, 0.35, 0.3, 0};  // dry outside air: no water, not below it
    EXPECT_EQ(Calculation::unfitFigure(run), QString());
    struct Figure { const char* what; std::function<void(Results&)> spoil; };
    const Figure figures[] = {
        {"condensate", [nan](Results& x) { x.m_condensateMass = nan; }},
        {"drying time", [inf](Results& x) { x.m_dryingTime = inf; }},
        {"evaporable mass", [nan](Results& x) { x.m_evaporableMass = nan; }},
        {"layer mass", [nan](Results& x) { x.m_condensateMasses[1] = nan; }},
        {"Glaser plane mass", [inf](Results& x) { x.m_glaserPlaneMasses[2] = inf; }},
        {"Glaser drying time", [nan](Results& x) { x.m_glaserDryingTime = nan; }},
        {"Glaser evaporable mass", [nan](Results& x) { x.m_glaserEvaporableMass = nan; }},
        {"moisture content", [nan](Results& x) { x.m_outerMoistureContents[1] = nan; }},
    };
    for (const Figure& f : figures) {
        Results spoilt = run;
        f.spoil(spoilt);
        EXPECT_TRUE(Calculation::unfitFigure(spoilt).contains("no finite number")) << f.what;
    }
    const Figure belowZero[] = {
        {"condensate", [](Results& x) { x.m_condensateMass = -1e-9; }},
        {"layer mass", [](Results& x) { x.m_condensateMasses[1] = -0.1; }},
        {"Glaser condensate", [](Results& x) { x.m_glaserCondensateMass = -1.252; }},
        {"Glaser plane mass", [](Results& x) { x.m_glaserPlaneMasses[2] = -0.2; }},
        {"evaporable mass", [](Results& x) { x.m_evaporableMass = -0.5; }},
        {"Glaser evaporable mass", [](Results& x) { x.m_glaserEvaporableMass = -0.5; }},
        {"drying time", [](Results& x) { x.m_dryingTime = -2; }},
        {"Glaser drying time", [](Results& x) { x.m_glaserDryingTime = -1.25e6; }},
        {"inner moisture content", [](Results& x) { x.m_innerMoistureContents[2] = -5e-15; }},
        {"outer moisture content", [](Results& x) { x.m_outerMoistureContents[3] = -8.2e-10; }},
    };
    for (const Figure& f : belowZero) {
        Results spoilt = run;
        f.spoil(spoilt);
        EXPECT_TRUE(Calculation::unfitFigure(spoilt).contains("below zero")) << f.what;
    }
}

TEST(DIN4108Verdict, IsoUValueUsesTheSurfaceResistancesOfTheHeatFlow)
{
    // roof (heat upwards): R = 0.18/2.3 + 0.004/0.17 + 0.14/0.04 + 0.0015/0.17 = 3.61065;
    // U = 1 / (0.10 + 3.61065 + 0.04) = 0.26662
    // floor (heat downwards): R = 0.05/1.4 + 0.0002/0.4 + 0.06/0.04 + 0.18/2.3 = 1.61447;
    // U = 1 / (0.17 + 1.61447 + 0.04) = 0.54811
    struct Case { InputData in; HeatFlowDirection dir; double U; };
    for (const Case& c : {Case{workedExampleFlatRoof(), HeatFlowUpwards, 0.26662},
                          Case{floorOverCellar(), HeatFlowDownwards, 0.54811},
                          Case{floorOverCellar(), HeatFlowHorizontal, 1 / (0.13 + 1.61447 + 0.04)}}) {
        Calculation calc;
        calc.calculate(c.in, c.dir);
        EXPECT_NEAR(calc.m_results.getUValue(), c.U, 1e-5) << c.dir;
    }
    Results empty;   // no run yet: horizontal, 1 / (0.13 + 0.04)
    EXPECT_NEAR(empty.getUValue(), 1 / 0.17, 1e-12);
}

namespace {

struct LayerValues { double d, lambda, mu, w80, wsat, Aw; };

InputData randomConstruction(std::mt19937& rng, AssessmentConditions::StandardType standard)
{
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<MaterialLayer> layers;
    const int n = 2 + int(u(rng) * 5);
    for (int i = 0; i < n; ++i) {
        const double wsat = 0.1 + 0.8 * u(rng);
        const double Aw = u(rng) < 0.3 ? 0 : std::exp(std::log(1e-4) + u(rng) * std::log(1e3));
        layers.emplace_back(calcMaterial("M", std::exp(std::log(0.03) + u(rng) * std::log(80.0)),
                                     std::exp(u(rng) * std::log(200000.0)), wsat * 0.6 * u(rng), wsat, Aw),
                            0.002 + 0.25 * u(rng));
    }
    InputData in;
    in.m_layers = layers;
    in.m_assessmentConditions = AssessmentConditions(standard);
    in.check();
    return in;
}

} // namespace

// Thousands of random constructions under all three standards: the Glaser pressures never lie
// above saturation, a filling time longer than the winter always gives code 8, and every run
// without figures of the extended model (codes 2 and 8) has its verdict on the Glaser method.
TEST(DIN4108Verdict, RandomConstructionsAlwaysGetAConsistentVerdict)
{
    std::mt19937 rng(33);
    int onGlaser = 0, code8 = 0, surfaceOnly = 0;
    for (int run = 0; run < 3000; ++run) {
        const auto standard = static_cast<AssessmentConditions::StandardType>(run % 3);
        const InputData in = randomConstruction(rng, standard);
        ASSERT_EQ(in.m_status, 0);
        Calculation calc;
        calc.calculate(in, static_cast<HeatFlowDirection>(run % 3));
        const Results& r = calc.m_results;
        SCOPED_TRACE(run);
        if (r.m_glaserResultCode == Results::RC_NoCondensate || r.m_glaserResultCode >= Results::RC_OneCondensationPlane) {
            for (size_t i = 0; i < r.m_glaserVaporPressures.size(); ++i)
                ASSERT_LE(r.m_glaserVaporPressures[i], r.m_glaserSaturationPressures[i] * (1 + 1e-12)) << i;
        }
        if (r.m_hygroscopicFillingTime > in.m_assessmentConditions.condensationTime(false)) {
            ASSERT_EQ(r.m_resultCode, Results::RC_FillingTimeExceedsPeriod);
        }
        code8 += r.m_resultCode == Results::RC_FillingTimeExceedsPeriod;
        const CondensateAssessment a = CondensateAssessment::verdictFor(r);
        if (r.m_resultCode == Results::RC_FillingTimeExceedsPeriod) {
            // no free water in the extended model: judged on it, as without condensate
            ASSERT_EQ(a.m_basis, CondensateAssessment::ExtendedModel);
            ASSERT_TRUE(a.fulfilsDIN4108_3(in));
            continue;
        }
        if (r.m_resultCode != Results::RC_AlgorithmFailure)
            continue;
        if (r.m_glaserResultCode == Results::RC_CondensationInsideSurface
            || r.m_glaserResultCode == Results::RC_CondensationOutsideSurface) {
            // the Glaser method itself finds surface condensation: nothing to judge on
            ++surfaceOnly;
            ASSERT_EQ(a.m_basis, CondensateAssessment::NotAssessable);
            continue;
        }
        ++onGlaser;
        ASSERT_EQ(a.m_basis, CondensateAssessment::GlaserMethod);
        ASSERT_EQ(a.m_condensateMass, r.m_glaserResultCode == Results::RC_NoCondensate ? 0 : r.m_glaserCondensateMass);
        ASSERT_FALSE(a.basisText().isEmpty());
    }
    std::printf("verdicts on Glaser: %d, code 8: %d, Glaser surface condensation: %d\n", onGlaser, code8, surfaceOnly);
    EXPECT_GT(onGlaser, 100);
    EXPECT_GT(code8, 10);
    EXPECT_LE(surfaceOnly, onGlaser / 20);
}

namespace {

// Glaser temperatures of the interfaces for the default condensation climate (20 C, Rsi 0.25;
// -5 C, Rse 0.04), from the layer widths and conductivities alone.
std::vector<double> interfaceTemperatures(const InputData& in)
{
    double Rt = 0.25 + 0.04;
    for (const MaterialLayer& l : in.m_layers)
        Rt += l.m_width / l.material.m_lambda;
    std::vector<double> T(1, 20 - 25 * 0.25 / Rt);
    for (const MaterialLayer& l : in.m_layers)
        T.push_back(T.back() - 25 * l.m_width / l.material.m_lambda / Rt);
    return T;
}

// A hand-made Glaser result with one plane at the interface and its mass, drying in 30 days.
Results glaserPlane(std::size_t interface, std::size_t layers, double mass)
{
    Results r;
    r.m_resultCode = Results::RC_AlgorithmFailure;
    r.m_glaserResultCode = Results::RC_OneCondensationPlane;
    r.m_glaserZones = {{interface, interface}};
    r.m_glaserPlaneMasses.assign(layers + 1, 0.0);
    r.m_glaserPlaneMasses[interface] = mass;
    r.m_glaserCondensateMass = mass;
    r.m_glaserEvaporableMass = 2 * mass;
    r.m_glaserDryingTime = 30 * DAY;
    return r;
}

} // namespace

// Two planes of a twelve-layer timber-frame wall: the wood-fibre board takes only the plane beside it,
// not the sum of both planes against its 3 % limit.
TEST(DIN4108Verdict, TwelveLayerWallJudgesEachBoardByItsOwnPlanes)
{
    const InputData in = timberFrameWallTwelveLayers();
    ASSERT_EQ(in.m_status, 0);
    Calculation calc;
    calc.calculate(in, HeatFlowHorizontal);
    const Results& r = calc.m_results;

    // by hand: sd inside the first plane 2 x 0.1 + 0.04 + 0.75 + 0.12 = 1.11 m, between the planes
    // 7.2 + 0.06 + 0.04 + 0.2 = 7.5 m, outside the second 3.6 + 0.24 + 0.2 = 4.04 m
    const std::vector<double> T = interfaceTemperatures(in);
    const double p5 = magnus(T[5]), p9 = magnus(T[9]);
    const double pvi = 0.5 * magnus(20), pve = 0.8 * magnus(-5);
    const double between = (p5 - p9) / 7.5;
    const double m5 = 90 * DAY * 2e-10 * ((pvi - p5) / 1.11 - between);
    const double m9 = 90 * DAY * 2e-10 * (between - (p9 - pve) / 4.04);
    EXPECT_NEAR(m5, 0.2053, 1e-4);
    EXPECT_NEAR(m9, 0.0751, 1e-4);

    ASSERT_EQ(r.m_glaserResultCode, Results::RC_SeveralPlanesOrZones);
    ASSERT_EQ(r.m_glaserPlaneMasses.size(), 13u);
    EXPECT_NEAR(r.m_glaserPlaneMasses[5], m5, 1e-3 * m5);
    EXPECT_NEAR(r.m_glaserPlaneMasses[9], m9, 1e-3 * m9);
    EXPECT_NEAR(r.m_glaserCondensateMass, m5 + m9, 1e-3 * (m5 + m9));

    // limits: spruce 0.024 m x 450 kg/m3 x 5 % = 0.54 kg/m2; wood-fibre 0.04 x 160 x 3 % = 0.192 kg/m2
    const CondensateAssessment g = CondensateAssessment::glaser(r);
    const DINCriteriaResult criteria(in, g.m_zones);
    const auto wood = g.woodChecks(in, criteria, false);
    const auto woodBased = g.woodChecks(in, criteria, true);
    ASSERT_EQ(wood.size(), 1u);
    ASSERT_EQ(woodBased.size(), 1u);
    EXPECT_EQ(wood[0].layer, 5u);
    EXPECT_NEAR(wood[0].limit, 0.54, 1e-12);
    EXPECT_NEAR(wood[0].mass, m5, 1e-3 * m5);
    EXPECT_EQ(woodBased[0].layer, 8u);
    EXPECT_NEAR(woodBased[0].limit, 0.192, 1e-12);
    EXPECT_NEAR(woodBased[0].mass, m9, 1e-3 * m9);
    // the sum of both planes would exceed the board's limit
    EXPECT_GT(m5 + m9, 0.192);
    EXPECT_TRUE(g.woodLimitMet(in, criteria, false));
    EXPECT_TRUE(g.woodLimitMet(in, criteria, true));
    EXPECT_TRUE(g.failures(in).isEmpty()) << g.failures(in).join(" | ").toStdString();
    EXPECT_TRUE(g.fulfilsDIN4108_3(in));
}

// OSB (15 mm, 600 kg/m3: 0.27 kg/m2) beside spruce (10 mm, 450 kg/m3: 0.225 kg/m2): the plane
// between them counts for both, and each is judged against its own limit, which it may reach.
TEST(DIN4108Verdict, EachWoodLayerAgainstItsOwnLimit)
{
    const InputData in = makeInput({{gypsumBoard(), 0.0125},
                                    {timberMaterial("OSB", 600, 0.13, 200, 0.07, 0.55, 0.001, false, true), 0.015},
                                    {timberMaterial("Spruce", 450, 0.13, 50, 0.07, 0.6, 0.001, true, false), 0.01}});
    ASSERT_EQ(in.m_status, 0);
    struct Case { double mass; bool woodMet, woodBasedMet; QString failure; };
    const Case cases[] = {
        {0.25, false, true, QString::fromUtf8("Spruce (layer 3): 0.250\u00a0kg/m\u00b2 > 0.225\u00a0kg/m\u00b2")},
        // exactly at the spruce's limit: not more than 5 %, fulfilled
        {0.225, true, true, QString()},
        {0.226, false, true, QString::fromUtf8("Spruce (layer 3): 0.226\u00a0kg/m\u00b2 > 0.225\u00a0kg/m\u00b2")},
        {0.224, true, true, QString()},
        {0.28, false, false, QString::fromUtf8("OSB (layer 2): 0.280\u00a0kg/m\u00b2 > 0.270\u00a0kg/m\u00b2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mass);
        const CondensateAssessment a = CondensateAssessment::verdictFor(glaserPlane(2, 3, c.mass));
        ASSERT_EQ(a.m_basis, CondensateAssessment::GlaserMethod);
        const DINCriteriaResult criteria(in, a.m_zones);
        EXPECT_EQ(a.woodLimitMet(in, criteria, false), c.woodMet);
        EXPECT_EQ(a.woodLimitMet(in, criteria, true), c.woodBasedMet);
        EXPECT_EQ(a.fulfilsDIN4108_3(in), c.woodMet && c.woodBasedMet);
        QStringList failures = a.failures(in);
        failures.replaceInStrings(QString(WORD_JOINER), QString());
        if (c.failure.isEmpty())
            EXPECT_TRUE(failures.isEmpty());
        else
            EXPECT_TRUE(failures.contains(c.failure)) << failures.join(" | ").toStdString();
    }

    // the extended model: each layer its own condensate, 0.02 in the OSB and 0.25 in the spruce
    Results r;
    r.m_resultCode = Results::RC_OneCondensationPlane;
    r.m_condensationZones = {{1, 2}};
    r.m_condensateMasses = {0, 0.02, 0.25};
    r.m_condensateMass = 0.27;
    r.m_dryingTime = 30 * DAY;
    const CondensateAssessment a = CondensateAssessment::verdictFor(r);
    const DINCriteriaResult criteria(in, a.m_zones);
    EXPECT_TRUE(a.woodLimitMet(in, criteria, true));
    EXPECT_FALSE(a.woodLimitMet(in, criteria, false));
    EXPECT_FALSE(a.fulfilsDIN4108_3(in));
}

// Where the extended model fulfils DIN 4108-3 and the Glaser method does not, the verdict rests on
// the model and one line gives both figures. A filling time longer than the winter is the model's
// finding of no free water (code 8), judged like no condensate. Glaser figures by hand: one plane,
// m = 90 d x 2e-10 x ((pvi - ps) / sdi - (ps - pve) / sde); in summer 500 Pa drive it off to both
// sides (1700 Pa at the plane, 1200 Pa around), tev = m / (2e-10 x 500 x (1 / sdi + 1 / sde)).
TEST(DIN4108Verdict, MethodsThatDisagreeGiveBothFigures)
{
    const InputData masonry = makeInput({{limePlaster(), 0.01}, {calcMaterial("Calcium silicate", 0.06, 6, 0.005, 0.9, 0.008), 0.06},
                                         {brick(), 0.24}, {render(), 0.02}});
    struct Case {
        const char* name;
        InputData in;
        int code;
        std::size_t plane;
        double sdi, sde;        // m
        double mass;            // kg/m2 of the Glaser method, by hand
        QString reason;         // why the Glaser method fails
    };
    // a figure and its unit joined by a no-break space
    const QString unit = QString::fromUtf8("\u00a0kg/m\u00b2");
    const Case cases[] = {
        // calcium silicate on brick: sdi 0.1 + 0.36, sde 2.4 + 0.3
        {"masonry, interior insulation", masonry, Results::RC_OneCondensationZone, 2, 0.46, 2.7, 1.4037,
         QString("condensate 1.404%1 > 1.0%1").arg(unit)},
        // sdi 0.1 + 4.7 + 0.06, sde 16 + 10
        {"concrete, w80 0.040", concreteInteriorInsulation(0.040), Results::RC_OneCondensationZone, 3, 4.86, 26, 0.2185,
         "drying time 103.5"},
        {"concrete, w80 0.045", concreteInteriorInsulation(0.045), Results::RC_FillingTimeExceedsPeriod, 3, 4.86, 26, 0.2185,
         "drying time 103.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.in.m_status, 0);
        Calculation calc;
        calc.calculate(c.in, HeatFlowHorizontal);
        const Results& r = calc.m_results;
        const double ps = magnus(interfaceTemperatures(c.in)[c.plane]);
        const double pvi = 0.5 * magnus(20), pve = 0.8 * magnus(-5);
        const double mass = 90 * DAY * 2e-10 * ((pvi - ps) / c.sdi - (ps - pve) / c.sde);
        const double tev = mass / (2e-10 * 500 * (1 / c.sdi + 1 / c.sde));
        EXPECT_NEAR(mass, c.mass, 1e-4);
        ASSERT_EQ(r.m_glaserResultCode, Results::RC_OneCondensationPlane);
        EXPECT_EQ(r.m_firstCondensationInterface, int(c.plane));
        EXPECT_NEAR(r.m_glaserCondensateMass, mass, 1e-3 * mass);
        EXPECT_NEAR(r.m_glaserPlaneMasses[c.plane], mass, 1e-3 * mass);
        EXPECT_NEAR(r.m_glaserDryingTime, tev, 2e-3 * tev);

        EXPECT_EQ(r.m_resultCode, c.code);
        const CondensateAssessment verdict = CondensateAssessment::verdictFor(r);
        EXPECT_EQ(verdict.m_basis, CondensateAssessment::ExtendedModel);
        EXPECT_TRUE(verdict.fulfilsDIN4108_3(c.in)) << verdict.failures(c.in).join(" | ").toStdString();
        EXPECT_FALSE(CondensateAssessment::glaser(r).fulfilsDIN4108_3(c.in));
        const QString line = CondensateAssessment::disagreementText(c.in, r);
        const QString shown = QString(line).remove(WORD_JOINER);
        EXPECT_TRUE(shown.startsWith(QString("The methods disagree: extended model %1%2: fulfilled; Glaser method %3%2: "
                                            "not fulfilled (").arg(r.m_condensateMass, 0, 'f', 3).arg(unit)
                                    .arg(mass, 0, 'f', 3))) << line.toStdString();
        EXPECT_TRUE(shown.contains(c.reason)) << line.toStdString();
        EXPECT_TRUE(CondensateAssessment::explanation(c.in, r).contains(line));
    }
    // the model's own figure: 0.005 kg/m2 with w80 0.040, none with 0.045
    Calculation calc;
    calc.calculate(concreteInteriorInsulation(0.040), HeatFlowHorizontal);
    EXPECT_NEAR(calc.m_results.m_condensateMass, 0.005, 0.001);
}

// The flat roof: no solution of the extended model, judged on the Glaser figures, which fail on
// the drying time (127 d, see above); the explanation names the basis and the reason.
TEST(DIN4108Verdict, FailingVerdictSaysWhy)
{
    const InputData in = workedExampleFlatRoof();
    Calculation calc;
    calc.calculate(in, HeatFlowUpwards);
    const QStringList lines = CondensateAssessment::explanation(in, calc.m_results);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "DIN 4108-3 verdict on the Glaser method: the extended model has no solution for this construction.");
    EXPECT_TRUE(lines[1].startsWith("Not fulfilled: drying time 127.")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QString::fromUtf8("\u00a0d > 90\u00a0d."))) << lines[1].toStdString();
    // no second method to disagree with
    EXPECT_TRUE(CondensateAssessment::disagreementText(in, calc.m_results).isEmpty());

    // surface condensation by the Glaser method where the model has no solution: said so
    Results surface;
    surface.m_resultCode = Results::RC_AlgorithmFailure;
    surface.m_glaserResultCode = Results::RC_CondensationInsideSurface;
    const CondensateAssessment a = CondensateAssessment::verdictFor(surface);
    EXPECT_EQ(a.m_basis, CondensateAssessment::NotAssessable);
    EXPECT_TRUE(a.surfaceCondensation());
    EXPECT_EQ(a.basisText(), "No DIN 4108-3 verdict: condensate forms on a surface.");
}

// The field check and the calculation use one w95: a pair the field accepts is never refused by the
// calculation as "above the one at saturation", and the other way round.
TEST(DIN4108Verdict, OneW95ForTheFieldCheckAndTheCalculation)
{
    int accepted = 0;
    for (int i = 1; i <= 2000; ++i) {
        const double w80 = 0.0001 * i;
        // saturation contents right at w95, computed the ways the program used to
        for (double wsat : {w80 * 95.0 / 80.0, w80 * 0.95 / 0.8, 1.1875 * w80, std::nextafter(w80 * 95.0 / 80.0, 1.0)}) {
            Material m = calcMaterial("M", 0.5, 10, w80, wsat, 0.01);
            const bool fieldAccepts = m.checkMoistStorage() == 0;
            Calculation calc;
            calc.calculate(makeInput({{brick(), 0.2}, {m, 0.05}}), HeatFlowHorizontal);
            const bool calculationRefuses = calc.m_results.m_messages.join(" ").contains("above the one at saturation");
            ASSERT_NE(fieldAccepts, calculationRefuses) << w80 << " / " << wsat;
            accepted += fieldAccepts;
        }
    }
    EXPECT_GT(accepted, 0);
}
