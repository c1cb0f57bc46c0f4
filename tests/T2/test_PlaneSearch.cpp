#include <gtest/gtest.h>

#include <random>

#include "CalculationFixtures.h"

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
