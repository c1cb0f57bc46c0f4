// Speed of the whole calculation, which runs on every edit.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchFixtures.h"
#include "CalculationCaseFile.h"
#include "EdgeValuesAtTheLayerLimit.h"
#include "T2_Calculation.h"
#include "T2_InputData.h"
#include "T2_MaterialLayer.h"

namespace {

const Material gypsum = gypsumBoard();
const Material wool = mineralWool();
const Material osb = osbBoard();
const Material fibre = woodFibreBoard();
const Material foil = vapourRetarder();

/*! Timber-frame wall of n layers: gypsum, optional vapour retarder, 160 mm of insulation
    in slices, then OSB and wood fibre board (or OSB as the last layer for the worst case);
    the outer boards give way to a slice where n is too small for them. */
InputData wall(size_t n, bool retarder, bool osbOutside, const Material& insulation = wool) {
    std::vector<MaterialLayer> inner = {{gypsum, 0.0125}};
    if (retarder)
        inner.emplace_back(foil, 0.0002);
    std::vector<MaterialLayer> outer = {{osb, 0.015}};
    if (!osbOutside)
        outer.emplace_back(fibre, 0.06);
    while (inner.size() + outer.size() >= n)
        outer.pop_back();
    const size_t slices = n - inner.size() - outer.size();
    InputData in;
    in.m_layers = inner;
    for (size_t i = 0; i < slices; ++i)
        in.m_layers.emplace_back(insulation, 0.16 / double(slices));
    in.m_layers.insert(in.m_layers.end(), outer.begin(), outer.end());
    in.check();
    return in;
}

void run(benchmark::State& state, const InputData& in, HeatFlowDirection heatFlow = HeatFlowHorizontal) {
    Calculation calc;
    for (auto _ : state) {
        calc.calculate(in, heatFlow);
        benchmark::DoNotOptimize(calc.m_results.m_condensateMass);
    }
    const Results& r = calc.m_results;
    std::string label = "code " + std::to_string(r.m_resultCode);
    for (const Results::Zone& z : r.m_condensationZones)
        label += " (" + std::to_string(z.first) + "," + std::to_string(z.second) + ")";
    state.SetLabel(label);
    // the plane search's work in millions of units, against Calculation::PLANE_SEARCH_WORK
    state.counters["work_M"] = calc.m_planeSearchEffort.work / 1e6;
    state.counters["solves"] = calc.m_planeSearchEffort.solves;
}

void BM_NoCondensation(benchmark::State& state) {
    run(state, wall(size_t(state.range(0)), true, false));
}

void BM_Condensation(benchmark::State& state) {
    run(state, wall(size_t(state.range(0)), false, false));
}

// The only admissible plane is the outermost candidate interface (mineral wool / OSB with OSB
// outside): the search counts through about half of all combinations before it finds it.
void BM_OutermostPlane(benchmark::State& state) {
    run(state, wall(size_t(state.range(0)), false, true));
}

// The same with an insulation that takes up liquid water: every trial is a full solve.
void BM_OutermostPlaneAbsorbing(benchmark::State& state) {
    run(state, wall(size_t(state.range(0)), false, true, fibre));
}

// The 31 layers of edge values, DIN 4108-3 climate of 2014: the plane search meets far more
// combinations than it may try and ends at its limit.
InputData edgeValues31() {
    InputData in;
    for (const EdgeLayer& l : EDGE_VALUES_31)
        in.m_layers.push_back(edgeMaterialLayer(l));
    in.check();
    return in;
}

void BM_EdgeValuesAtTheLayerLimit(benchmark::State& state) {
    run(state, edgeValues31());
}

// 31-layer constructions whose search takes much of the work it may (tests/T2/data): the search
// ends at about the same time whether walk steps or solves take its work.
void BM_PlaneSearchCase(benchmark::State& state, const char* file, const char* id) {
    std::vector<CalculationCase> cases;
    std::string error;
    if (!readCalculationCases(std::string(T2_TEST_DATA_DIR "/") + file, cases, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (const CalculationCase& c : cases)
        if (c.id == id) {
            run(state, c.input, c.heatFlow);
            return;
        }
    state.SkipWithError("no such case");
}

} // namespace

BENCHMARK(BM_EdgeValuesAtTheLayerLimit)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlaneSearchCase, alt_0070, "search_limit_turns_verdict.in", "alt-0070")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlaneSearchCase, thin_0086, "search_limit_turns_verdict.in", "thin-0086")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlaneSearchCase, planes_0227, "search_limit_turns_verdict.in", "planes-0227")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlaneSearchCase, thin_0211, "search_limit_turns_verdict.in", "thin-0211")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlaneSearchCase, db_0310, "search_limit_realistic_31_layers.in", "db-0310")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoCondensation)->Arg(3)->Arg(8)->Arg(12)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Condensation)->Arg(3)->Arg(8)->Arg(12)->Arg(16)->Arg(24)->Arg(31)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OutermostPlane)->Arg(3)->Arg(8)->Arg(12)->Arg(16)->Arg(24)->Arg(31)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OutermostPlaneAbsorbing)->Arg(3)->Arg(8)->Arg(12)->Arg(16)->Arg(24)->Arg(31)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
