// The extended model never hands over a result that contradicts itself: no vapour pressure above
// saturation beyond rounding, no moisture content above the saturation content. A construction
// without such a solution cannot be assessed, and none of its figures passes a criterion.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "CalculationFixtures.h"

namespace {

struct LayerValues { double d, lambda, mu, rho, w80, wsat, Aw; };

InputData construction(const std::vector<LayerValues>& values, AssessmentConditions::StandardType standard)
{
    std::vector<MaterialLayer> layers;
    for (const LayerValues& v : values)
        layers.emplace_back(Material("M", MaterialCategory(MaterialCategory::Miscellaneous), "", "", "", "", v.rho,
                                     v.lambda, v.mu, v.w80, v.wsat, v.Aw, 0), v.d);
    InputData in;
    in.m_layers = layers;
    in.m_assessmentConditions = AssessmentConditions(standard);
    in.check();
    return in;
}

// DIN 4108-3 standard climate (20 C / 50 %, Rsi 0.13; -10 C / 80 %, Rse 0.04; 60 d; evaporation
// 12 C / 70 % on both sides, 90 d). Before the mend a plane 2.7e-5 Pa above saturation was taken
// for rounding: code 10 with a steady mass of 9944 kg/m2, a time constant of 1.2e14 s and a
// drying time of 0.0005 s.
InputData planeAboveSaturationWall()
{
    return construction({
        {0.27401, 2.1496, 1479.84, 1667.1, 0.055585, 0.16325, 0.13790},
        {0.23115, 0.10491, 9.43071, 436.13, 0.017774, 0.32076, 0.00015436},
        {0.20072, 0.59681, 9367.11, 1456.5, 0.025184, 0.43435, 0.069610},
        {0.25060, 0.31002, 3560.60, 1694.6, 0.086629, 0.16857, 0.18241},
        {0.25875, 2.3451, 3384.92, 617.23, 0.042333, 0.13432, 0.017916},
        {0.20794, 1.3987, 47624.5, 1453.5, 0.026701, 0.14781, 0},
    }, AssessmentConditions::ST_DIN4108_2001);
}

// Insulation with little room above its 95 % content (w95 = 0.0777, wsat = 0.104) in front of a
// tight layer: the solution wets it beyond saturation.
InputData wetInsulationWall()
{
    return construction({
        {0.21299, 0.035419, 1.1884, 500, 0.06542, 0.10405, 0.0011259},
        {0.28697, 0.19293, 2308.34, 500, 0.063772, 0.1517, 0},
        {0.055679, 0.040106, 3510.6, 500, 0.074264, 0.62731, 0.0036123},
    }, AssessmentConditions::ST_DIN4108_2024);
}

void expectNotAssessable(const Results& r)
{
    EXPECT_EQ(r.m_resultCode, Results::RC_AlgorithmFailure);
    EXPECT_FALSE(r.m_messages.isEmpty());
    EXPECT_TRUE(r.m_condensationZones.empty());
    // no condensate limit, wood limit or drying criterion can be met
    EXPECT_FALSE(r.m_condensateMass < 1e30);
    EXPECT_FALSE(r.m_condensateMassSteady < 1e30);
    EXPECT_EQ(r.m_dryingTime, Calculation::NO_DRYING);
}

} // namespace


TEST(ExtendedModelConsistency, PlaneAboveSaturationIsNoSolution)
{
    Calculation calc;
    calc.calculate(planeAboveSaturationWall(), HeatFlowHorizontal);
    const Results& r = calc.m_results;
    EXPECT_EQ(r.m_glaserResultCode, Results::RC_OneCondensationZone);  // the Glaser method is unaffected
    expectNotAssessable(r);
    // the message names the layers of the condensation, not the last combination tried: it
    // reaches from layer 2 to the tight outer layer 6 (sd 9900 m behind sd 880 m)
    EXPECT_EQ(r.m_messages.join("|").toStdString(), "No admissible combination of condensation planes for the condensation "
                                             "between <a href=\"layer-2\">layer 2</a> and <a href=\"layer-6\">layer 6</a>: "
                                             "the extended model has no solution.");
}


TEST(ExtendedModelConsistency, MoistureContentAboveSaturationIsNamed)
{
    Calculation calc;
    calc.calculate(wetInsulationWall(), HeatFlowHorizontal);
    const Results& r = calc.m_results;
    expectNotAssessable(r);
    EXPECT_EQ(r.m_messages, QStringList() << "The moisture content of <a href=\"layer-1\">layer 1</a> would exceed its "
                                    "saturation moisture content: the construction cannot be assessed with the "
                                    "extended model.");
    // a run after it starts afresh
    calc.calculate(timberFrameWall(false), HeatFlowHorizontal);
    EXPECT_EQ(calc.m_results.m_resultCode, Results::RC_OneCondensationZone);
    EXPECT_TRUE(std::isfinite(calc.m_results.m_condensateMass));
}


// Random constructions over wide ranges of every value: a result with condensation planes has
// each interface at most rounding above saturation and each content at most saturated; a run
// without an admissible solution shows no figure that could pass a criterion.
TEST(ExtendedModelConsistency, RandomConstructionsNeverContradictThemselves)
{
    std::mt19937 rng(31);
    std::uniform_real_distribution<double> u(0, 1);
    int solved = 0, notAssessable = 0;
    for (int run = 0; run < 4000; ++run) {
        std::vector<LayerValues> values;
        const int n = 2 + int(u(rng) * 6);
        for (int i = 0; i < n; ++i) {
            const double wsat = 0.1 + 0.8 * u(rng);
            const double Aw = u(rng) < 0.2 ? 0 : std::exp(std::log(1e-5) + u(rng) * std::log(1e5));
            values.push_back({0.005 + 0.3 * u(rng), std::exp(std::log(0.03) + u(rng) * std::log(80.0)),
                              std::exp(u(rng) * std::log(50000.0)), 500, wsat * 0.8 * u(rng), wsat, Aw});
        }
        const InputData in = construction(values, u(rng) < 0.5 ? AssessmentConditions::ST_DIN4108_2001
                                                                : AssessmentConditions::ST_DIN4108_2024);
        ASSERT_EQ(in.m_status, 0);
        Calculation calc;
        calc.calculate(in, HeatFlowHorizontal);
        const Results& r = calc.m_results;
        SCOPED_TRACE(run);
        if (r.m_resultCode == Results::RC_AlgorithmFailure) {
            ++notAssessable;
            expectNotAssessable(r);
            continue;
        }
        // code 8 keeps the profile of its planes; only its masses and times are no figures
        if (r.m_resultCode < Results::RC_FillingTimeExceedsPeriod)
            continue;
        ++solved;
        const double pvi = r.m_vaporPressures.front();
        for (size_t j = 1; j < values.size(); ++j)
            EXPECT_LE(r.m_vaporPressures[j], r.m_saturationPressures[j] + 1e-10 * pvi + 1e-8) << "interface " << j;
        for (size_t l = 0; l < values.size(); ++l) {
            EXPECT_LE(r.m_innerMoistureContents[l], values[l].wsat) << "layer " << l;
            EXPECT_LE(r.m_outerMoistureContents[l], values[l].wsat) << "layer " << l;
        }
        EXPECT_TRUE(std::isfinite(r.m_condensateMass));
        EXPECT_GE(r.m_dryingTime, 0);
        if (r.m_resultCode == Results::RC_FillingTimeExceedsPeriod) {
            EXPECT_EQ(r.m_condensateMass, 0);
        }
        if (HasFailure())
            return;
    }
    EXPECT_GT(solved, 500);
    EXPECT_GT(notAssessable, 50);
}
