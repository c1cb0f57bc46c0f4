// Speed of the whole calculation, which runs on every edit.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchFixtures.h"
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

void run(benchmark::State& state, const InputData& in) {
    Calculation calc;
    for (auto _ : state) {
        calc.calculate(in, HeatFlowHorizontal);
        benchmark::DoNotOptimize(calc.m_results.m_condensateMass);
    }
    const Results& r = calc.m_results;
    std::string label = "code " + std::to_string(r.m_resultCode);
    for (const Results::Zone& z : r.m_condensationZones)
        label += " (" + std::to_string(z.first) + "," + std::to_string(z.second) + ")";
    state.SetLabel(label);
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

// 31 layers (the most the plane search takes) of edge values: layers of nanometres, lambda and mu at
// their limits, widths from sd values; DIN 4108-3 climate of 2014. The plane search meets far more
// combinations than it may try and ends at its limit, where it once took 9.5 s to find none.
struct EdgeLayer { double d, lambda, mu, rho, w80, wsat, Aw, sd; };
const EdgeLayer EDGE_VALUES_31[] = {
    {0.15361862223621206, 0.052025043485839965, 0.1, 1312.0209939005213,
     0.14622863724876167, 0.3291382936212267, 0.0012839344521494713, 0.0},
    {0.01248458147053421, 4.818324776787637e-05, 3756.056277332785, 21.799484828768094,
     0.0007209310624127249, 0.00947911566758269, 1.3483903894616568e-05, 0.19868101762366283},
    {0.28016702539955657, 0.0003014839719573872, 0.20253444637615026, 8.377894516830763,
     0.0004009332309274528, 0.9937740049138765, 1.6091167480931873e-05, 0.0},
    {0.0016551306567147352, 1.0982528494849826, 41.611287788479174, 2.779903097565599,
     0.0006931105674837238, 0.9168345883695229, 0.0, 0.0},
    {1.514479617535208e-07, 1.159263499558986e-05, 28.181659588733048, 16.699360394303444,
     0.025488755031852852, 0.6258929495198803, 0.0, 0.0},
    {3.904440911384681e-09, 0.48649074310922014, 17702.633464307804, 15.179545440126544,
     0.004803349168209679, 0.9362545189832114, 0.1944670460649274, 0.0},
    {0.18853416933145634, 23798.70401048759, 42940.16761605201, 1101.244153295111,
     2.4648110563239647e-06, 0.9881762811106797, 3.1269398412896846e-05, 0.0},
    {0.1455551117189164, 5917.178375488683, 6.626420205534007, 27.19931013768864,
     2.5081004205655676e-05, 0.4062626014187541, 0.3005884623028576, 0.0},
    {0.20183377701102762, 12.676947897678176, 2226.0985032407684, 194.64139086938195,
     7.486607716524457e-05, 0.8388194023188807, 0.6533632492428494, 0.0},
    {0.0006873336389934672, 2.286040389999737, 1.9300130847536234, 53.919975483970056,
     0.00013037920249807318, 0.6727412667889594, 0.0, 0.0},
    {0.04482602098566218, 1.6829663419637018, 3465059.9160662084, 229.11158125997645,
     0.0007097732091551777, 0.2770056068950429, 0.004844040373201953, 0.0},
    {0.11077909643184768, 2.2152511004104976, 10000000000.0, 1.5055547650099856,
     0.000786496620295089, 0.7146064887954813, 0.21983196730164334, 0.0},
    {0.2184644061245777, 0.1779936294061012, 774657.193722935, 10.84268469791272,
     9.181589931274115e-06, 0.681619388958495, 0.012852091626984979, 0.0},
    {0.00012645043192102259, 0.5778638261563297, 22238.886082280605, 409.3121704386401,
     0.018881043677178994, 0.6236092072076264, 0.9429624502964705, 0.0},
    {9.169638937815797e-09, 0.002981979400625498, 47.2592755417072, 653.4807278859994,
     0.0019440391322950528, 0.9367441716571082, 4.27236926726561, 0.0},
    {6.996264934766788e-07, 660.8344970398376, 3.532935751192702, 28.660116221182157,
     4.916878339666572e-06, 0.7140686567493053, 0.1947773834680736, 0.0},
    {0.009029134502436649, 7.943554825856386e-05, 1.2447854383580514, 1253.1434293286443,
     0.00039501732224475313, 0.6752909258575811, 0.0026268082465882316, 0.0},
    {0.29631533875579646, 0.18116207596507602, 4289.416519164167, 6.168384838958604,
     0.00018576262358887527, 0.3003557631669124, 2.0870373405557297e-05, 0.0},
    {0.03950747857503373, 0.0016041238387656848, 60.97829994306786, 69.34930743882947,
     0.004082300390058574, 0.9813161690939712, 5.724907271266837, 0.0},
    {0.22170282297441876, 4.568214453922955, 1.7076420197619415, 1743.7075453508708,
     0.0019307277028351956, 0.45214185267991375, 0.00017698327806502876, 0.0019931022465422337},
    {1.667293428613268e-07, 0.009487252442454176, 14858.857622225218, 49.04746133535034,
     0.00252108203470884, 0.5990166670495563, 0.9442813992536503, 0.0},
    {1e-06, 714.8676014461755, 584856988.5920666, 481.4346229153645,
     0.008036656772268183, 0.23220041641097752, 9.887941587617487e-06, 0.0},
    {2.1200638129770473e-08, 44246.64092066164, 943.2518208395828, 1042.4029795162462,
     0.03989555125268492, 0.18141012257414302, 0.0014820750259107382, 0.0},
    {0.06109289009846345, 0.8947480860694978, 0.1, 68.91528899885958,
     0.0008172064666251321, 0.11156607949225925, 0.0, 0.0},
    {1.2779689399028038e-07, 0.013300455099119094, 130.09197348913537, 1.2170933125644388,
     2.5833228889977492e-06, 0.7101358618220177, 0.1444150232289369, 0.0},
    {1e-06, 0.10387271560391137, 838.2574060420794, 1.5930705152116371,
     3.0686022053285857e-06, 0.008853725923286144, 0.00010334019263542761, 0.0},
    {2.0827699390769045e-09, 1.679568537842275, 43213.09178293265, 1113.3346068377043,
     1.732497773494782e-06, 0.3050631760470234, 0.0, 0.0},
    {2.288077661650165e-09, 2.19093937989133, 17.327063000418253, 9.096890305449083,
     5.2982802741154624e-05, 0.042308477075832386, 0.000504417276532335, 0.0},
    {0.2941962268621082, 0.43543385314882493, 89984.3890371592, 79.48238865844371,
     5.7597866970866094e-05, 0.16977972330698912, 0.00011866038389610987, 0.0},
    {0.023333289408247262, 0.12385289216935812, 1711205045.2285166, 14.14391266049651,
     2.827463145889872e-06, 0.2353342691101266, 8.429724336692795, 0.0},
    {0.0210140070559358, 0.054273054949843386, 21.983362943026368, 6.384437623534199,
     0.0008858613422723954, 0.6106070330500912, 0.0, 0.0},
};

InputData edgeValues31() {
    InputData in;
    for (const EdgeLayer& l : EDGE_VALUES_31) {
        Material m("M", MaterialCategory(MaterialCategory::Miscellaneous), "", "", "", "",
                   l.rho, l.lambda, l.mu, l.w80, l.wsat, l.Aw, 0);
        m.sd_value = l.sd;
        in.m_layers.emplace_back(m, l.d);
    }
    in.check();
    return in;
}

void BM_EdgeValuesAtTheLayerLimit(benchmark::State& state) {
    run(state, edgeValues31());
}

} // namespace

BENCHMARK(BM_EdgeValuesAtTheLayerLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoCondensation)->Arg(3)->Arg(8)->Arg(12)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Condensation)->Arg(3)->Arg(8)->Arg(12)->Arg(16)->Arg(24)->Arg(31)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OutermostPlane)->Arg(3)->Arg(8)->Arg(12)->Arg(16)->Arg(24)->Arg(31)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OutermostPlaneAbsorbing)->Arg(3)->Arg(8)->Arg(12)->Arg(16)->Arg(24)->Arg(31)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
