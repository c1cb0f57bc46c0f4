// Every construction gets a DIN 4108-3 verdict: on the extended model where it has a solution, on
// the Glaser method where it has none (codes 2 and 8). The figures are checked by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "CalculationFixtures.h"
#include "T2_CondensateAssessment.h"
#include "T2_Settings.h"

namespace {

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
    const CondensateAssessment a = CondensateAssessment::verdictFor(r);
    EXPECT_EQ(a.m_basis, CondensateAssessment::GlaserMethod);
    EXPECT_EQ(a.m_condensateMass, r.m_glaserCondensateMass);
    EXPECT_TRUE(a.basisText().contains("filling time"));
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
        EXPECT_EQ(CondensateAssessment::condensateLimitMet(c.mass, c.limit), c.met) << c.mass << " / " << c.limit;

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
        if (r.m_resultCode != Results::RC_AlgorithmFailure && r.m_resultCode != Results::RC_FillingTimeExceedsPeriod)
            continue;
        const CondensateAssessment a = CondensateAssessment::verdictFor(r);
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
