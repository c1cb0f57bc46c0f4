#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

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

// A case of one of the files of 31-layer stacks.
CalculationCase stackCase(const char* file, const char* id) {
	std::vector<CalculationCase> cases;
	std::string error;
	EXPECT_TRUE(readCalculationCases(testDataPath(file).toStdString(), cases, error)) << error;
	const auto c = std::find_if(cases.begin(), cases.end(), [id](const CalculationCase& c) { return c.id == id; });
	EXPECT_NE(c, cases.end()) << id;
	return c != cases.end() ? *c : CalculationCase();
}

std::string joined(const QStringList& messages) {
	return messages.join('\n').toStdString();
}

// A calculation of in made afresh.
Calculation calculated(const InputData& in, HeatFlowDirection heatFlow) {
	Calculation calc;
	calc.calculate(in, heatFlow);
	return calc;
}

// Expects of a calculation made with an object that calculated before what a fresh one gives: the
// same figures, zones, verdict and messages, and the same work of the plane search.
void expectSameAsFresh(const Calculation& calc, const Calculation& fresh) {
	const Results& r = calc.m_results;
	const Results& f = fresh.m_results;
	EXPECT_EQ(r.m_resultCode, f.m_resultCode);
	EXPECT_EQ(r.m_condensationZones, f.m_condensationZones);
	EXPECT_EQ(CondensateAssessment::verdictFor(r).m_basis, CondensateAssessment::verdictFor(f).m_basis);
	EXPECT_TRUE(r.isEqual(f));
	// what isEqual() leaves out
	EXPECT_EQ(r.m_glaserZones, f.m_glaserZones);
	EXPECT_EQ(r.m_evaporableMass, f.m_evaporableMass);
	EXPECT_EQ(r.m_totalResistanceDry, f.m_totalResistanceDry);
	EXPECT_EQ(r.m_totalResistanceMoist, f.m_totalResistanceMoist);
	EXPECT_EQ(joined(r.m_messages), joined(f.m_messages));
	EXPECT_EQ(joined(calc.m_messages), joined(fresh.m_messages));
	EXPECT_EQ(calc.m_planeSearchEffort.work, fresh.m_planeSearchEffort.work);
	EXPECT_EQ(calc.m_planeSearchEffort.solves, fresh.m_planeSearchEffort.solves);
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
// which takes 6 minutes). alt-0070 and planes-0227 need far more than the limit to find their
// combinations (2.1e9 and 4.1e8 work units, 30 and 6 times PLANE_SEARCH_WORK; the time that version
// takes stands in their file), so they end at the limit and rest on the Glaser figures.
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
        const CalculationCase c = stackCase(row.file, row.id);
        ASSERT_EQ(c.input.m_status, InputData::S_Valid);
        ASSERT_EQ(c.input.m_layers.size(), Calculation::MAX_PLANE_SEARCH_LAYERS);

        Calculation calc;
        calc.calculate(c.input, c.heatFlow);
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
        EXPECT_TRUE(a.fulfilsDIN4108_3(c.input));
    }
}

// The window recomputes with one calculation on every edit: each calculation has the whole work
// of the plane search to itself, else the searches of a session would drain it and a construction
// the search assesses would end at the limit after an edit or two. The stacks take a real share of
// the work, or all of it; each is calculated again, as by an edit, and after the others.
TEST(PlaneSearch, EveryCalculationOfOneObjectHasTheWholeLimit)
{
	const std::pair<const char*, const char*> stacks[] = {
		{"search_limit_turns_verdict.in", "thin-0086"},
		{"search_limit_turns_verdict.in", "thin-0211"},
		{"search_limit_realistic_31_layers.in", "db-0310"},
		{"search_limit_turns_verdict.in", "alt-0070"},
		{"search_limit_turns_verdict.in", "planes-0227"},
		{"search_limit_turns_verdict.in", "thin-0086"},
	};
	Calculation calc;
	for (const auto& [file, id] : stacks) {
		const CalculationCase c = stackCase(file, id);
		const Calculation fresh = calculated(c.input, c.heatFlow);
		for (int edit = 1; edit <= 2; ++edit) {
			SCOPED_TRACE(std::string(id) + ", calculation " + std::to_string(edit));
			calc.calculate(c.input, c.heatFlow);
			expectSameAsFresh(calc, fresh);
		}
	}
}

// Nothing of one calculation reaches the next: constructions of every outcome (none, invalid,
// surface condensation, one layer, no condensate, planes, zones, filled storage, the search's
// limit, no solution), each after every kind of other, give what a fresh calculation gives.
TEST(PlaneSearch, NothingOfACalculationReachesTheNext)
{
	const struct {
		const char*			what;
		InputData			in;
		HeatFlowDirection	heatFlow;
	} cases[] = {
		{"no layers", InputData(), HeatFlowHorizontal},
		{"timber frame", timberFrameWall(false), HeatFlowUpwards},
		{"a layer without width", makeInput({{brick(), 0.0}, {render(), 0.02}}), HeatFlowHorizontal},
		{"flat roof", flatRoof(), HeatFlowDownwards},
		{"one layer", makeInput({{brick(), 0.24}}), HeatFlowHorizontal},
		{"two planes", timberWallTwoPlanes(), HeatFlowHorizontal},
		{"inside surface wet", withClimate(masonryInteriorInsulation(), VT_RelativeHumidity, true, 95), HeatFlowHorizontal},
		{"zone", timberWallZone(), HeatFlowUpwards},
		{"vapour retarder", timberFrameWall(true), HeatFlowHorizontal},
		{"condensate between layers without liquid transport", wallWithFoils({0.12, 0.04, 0.04}, 0.5), HeatFlowHorizontal},
		{"storage filled", floorOverCellar(), HeatFlowDownwards},
		{"search at its limit", stackCase("search_limit_turns_verdict.in", "alt-0070").input, HeatFlowHorizontal},
		{"calcium silicate", calciumSilicateOnBrick(), HeatFlowHorizontal},
	};
	const size_t count = sizeof(cases) / sizeof(cases[0]);
	Calculation calc;
	// forwards and backwards, so that each follows the one before and the one after it
	for (size_t k = 0; k < 2 * count; ++k) {
		const auto& c = cases[k < count ? k : 2 * count - 1 - k];
		SCOPED_TRACE(c.what);
		calc.calculate(c.in, c.heatFlow);
		expectSameAsFresh(calc, calculated(c.in, c.heatFlow));
	}
}
