#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "CalculationCaseFile.h"
#include "CalculationFixtures.h"
#include "T2_CondensateAssessment.h"
#include "TestHelpers.h"

namespace {

// Runs the calculation with the plane search that skips impossible combinations and
// with the one that tries them all; both must give the very same results.
void expectSameAsExhaustive(const InputData& in, const std::string& name) {
	SCOPED_TRACE(name);
	Calculation fast;
	fast.calculate(in, HeatFlowHorizontal);
	Calculation slow;
	slow.m_exhaustivePlaneSearch = true;
	slow.calculate(in, HeatFlowHorizontal);
	EXPECT_EQ(fast.m_results.m_resultCode, slow.m_results.m_resultCode);
	EXPECT_EQ(fast.m_results.m_condensationZones, slow.m_results.m_condensationZones);
	EXPECT_TRUE(fast.m_results.isEqual(slow.m_results));
	EXPECT_EQ(fast.m_messages, slow.m_messages);
}

} // namespace

TEST(PlaneSearch, SkippingKeepsTheResultOfTheFixtures) {
	const std::pair<const char*, InputData> cases[] = {
		{"timber frame", timberFrameWall(false)},
		{"masonry, interior insulation", masonryInteriorInsulation()},
		{"flat roof", flatRoof()},
		{"two planes", timberWallTwoPlanes()},
		{"zone", timberWallZone()},
		{"sliced insulation", timberWallSlicedInsulation(6)},
		{"three foils", wallWithFoils({0.12, 0.04, 0.04}, 3.0)},
		{"plane and zone", wallWithFoils({0.12, 0.04, 0.04}, 0.5)},
		{"calcium silicate", calciumSilicateOnBrick()},
	};
	for (const auto& c : cases)
		expectSameAsExhaustive(c.second, c.first);
}

TEST(PlaneSearch, SkippingKeepsTheResultOfRandomConstructions) {
	const Material pool[] = {gypsumBoard(), mineralWool(), osb(), woodFibre(), peFoil(), limePlaster(),
							 brick(), eps(), render(), concrete(), bitumenBarrier()};
	const double widths[] = {0.0125, 0.02, 0.04, 0.06, 0.1, 0.16, 0.24};
	std::mt19937 random(4108);
	int withPlanes = 0;
	for (int k = 0; k < 300; ++k) {
		const size_t n = 2 + random() % 13;
		std::vector<MaterialLayer> layers;
		for (size_t i = 0; i < n; ++i) {
			const Material& m = pool[random() % (sizeof(pool) / sizeof(pool[0]))];
			layers.emplace_back(m, m.m_mu > 1000 ? 0.0002 : widths[random() % (sizeof(widths) / sizeof(widths[0]))]);
		}
		InputData in = makeInput(layers);
		in = withClimate(in, VT_RelativeHumidity, true, 40 + double(random() % 30));
		const Calculation probe = [&in] { Calculation c; c.calculate(in, HeatFlowHorizontal); return c; }();
		if (!probe.m_results.m_condensationZones.empty())
			++withPlanes;
		expectSameAsExhaustive(in, "random construction " + std::to_string(k));
	}
	EXPECT_GT(withPlanes, 30) << "the sample must exercise the plane search";
}

// Constructions of 31 layers whose plane search takes much of the work it may. The expected figures
// are those of the version before the search had a limit (c34c02b, its search run to the end: the
// first admissible combination in counting order, the one the exhaustive search gives); the search
// within its limit must give the very same (thin-0211 also checked against the exhaustive search,
// which takes 6 minutes). alt-0070 and planes-0227 need far more than the limit: that version takes
// 2.1 s and 0.39 s here to find their combinations (2.1e9 and 4.1e8 work units, 30 and 6 times
// PLANE_SEARCH_WORK), so they end at the limit and rest on the Glaser figures.
TEST(PlaneSearch, ConstructionsNearTheLimitKeepTheirExtendedAssessment)
{
    struct Row {
        const char* file;
        const char* id;
        bool withinLimit;
        std::vector<Results::Zone> zones;
        double steadyMass;      // kg/m2 over the condensation period's steady state
    };
    const Row rows[] = {
        {"search_limit_turns_verdict.in", "thin-0086", true, {{26, 29}}, 35.6916333758},
        {"search_limit_turns_verdict.in", "thin-0211", true, {{19, 23}}, 5.35496859056e-07},
        {"search_limit_realistic_31_layers.in", "db-0310", true, {{14, 18}, {26, 27}, {28, 29}}, 4.09943556012},
        {"search_limit_turns_verdict.in", "alt-0070", false, {}, 0},
        {"search_limit_turns_verdict.in", "planes-0227", false, {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        std::vector<CalculationCase> cases;
        std::string error;
        ASSERT_TRUE(readCalculationCases(testDataPath(row.file).toStdString(), cases, error)) << error;
        const auto c = std::find_if(cases.begin(), cases.end(), [&row](const CalculationCase& c) { return c.id == row.id; });
        ASSERT_NE(c, cases.end());
        ASSERT_EQ(c->input.m_status, InputData::S_Valid);
        ASSERT_EQ(c->input.m_layers.size(), Calculation::MAX_PLANE_SEARCH_LAYERS);

        Calculation calc;
        calc.calculate(c->input, c->heatFlow);
        const Results& r = calc.m_results;
        const CondensateAssessment a = CondensateAssessment::verdictFor(r);
        if (!row.withinLimit) {
            EXPECT_EQ(r.m_resultCode, Results::RC_AlgorithmFailure);
            EXPECT_GE(calc.m_planeSearchEffort.work, Calculation::PLANE_SEARCH_WORK);
            EXPECT_EQ(a.m_basis, CondensateAssessment::GlaserMethod);
            continue;
        }
        // the hygroscopic storage takes up the condensate: no free water, fulfilled
        EXPECT_EQ(r.m_resultCode, Results::RC_FillingTimeExceedsPeriod) << r.m_messages.join(" ").toStdString();
        EXPECT_EQ(r.m_condensationZones, row.zones);
        EXPECT_NEAR(r.m_condensateMassSteady, row.steadyMass, 1e-9 * row.steadyMass);
        EXPECT_EQ(r.m_condensateMass, 0);
        EXPECT_LE(calc.m_planeSearchEffort.work, Calculation::PLANE_SEARCH_WORK);
        EXPECT_EQ(a.m_basis, CondensateAssessment::ExtendedModel);
        EXPECT_TRUE(a.fulfilsDIN4108_3(c->input));
    }
}
