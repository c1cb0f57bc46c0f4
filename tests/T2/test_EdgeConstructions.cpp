// Constructions at the edge of the input ranges (custom climates, layers of nanometres, lambda and
// mu at their limits) where rounding once decided a figure or a contact. Every figure stays at or
// above zero, a contact within rounding of the straight taut curve counts as one, and interfaces
// at one diffusion position merge only within the tolerance from the first of them.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "CalculationFixtures.h"
#include "EdgeValuesAtTheLayerLimit.h"
#include "T2_CondensateAssessment.h"

namespace {

// condensation period inside and outside (C, %, m2K/W), evaporation period likewise, and days
struct Climate { double Ti, rhi, Rsi, Te, rhe, Rse, TiEv, rhiEv, RsiEv, TeEv, rheEv, RseEv, tc, te; };
using Layer = EdgeLayer;

InputData construction(const Climate& c, const std::vector<Layer>& layers)
{
    InputData in;
    AssessmentConditions& ac = in.m_assessmentConditions;
    ac.setCondensationInsideCond(BoundaryCondition(c.Ti, c.rhi, c.Rsi, PT_Condensation, false));
    ac.setCondensationOutsideCond(BoundaryCondition(c.Te, c.rhe, c.Rse, PT_Condensation, true));
    ac.setEvaporationInsideCond(BoundaryCondition(c.TiEv, c.rhiEv, c.RsiEv, PT_Evaporation, false));
    ac.setEvaporationOutsideCond(BoundaryCondition(c.TeEv, c.rheEv, c.RseEv, PT_Evaporation, true));
    ac.setCondensationTime(c.tc);
    ac.setEvaporationTime(c.te);
    for (const Layer& l : layers)
        in.m_layers.push_back(edgeMaterialLayer(l));
    in.check();
    return in;
}

// DIN 4108-3 (2014+) with no moisture in the outside air of winter
const Climate NO_OUTSIDE_HUMIDITY = {20, 50, 0.25, -5, 0, 0.04, 14.942908645415073, 70.58823529411765, 0.25,
                                     14.942908645415073, 70.58823529411765, 0.04, 90, 90};
const Climate EDGE_NO_OUTSIDE_HUMIDITY = {9.140886571712898, 66.58812305571894, 0.17500769019686574,
    -2.2645997931698787, 0, 0.08176375801468516, 39.98004865738944, 66.88360346900336, 0.17500769019686574,
    -7.1131535272432345, 24.618208373829752, 0.08176375801468516, 142.75418743956754, 222.21037281184627};
// DIN 4108-3 (2001) with an outside surface resistance next to nothing
const Climate NO_OUTSIDE_RESISTANCE = {20, 50, 0.17, -10, 80, 1e-08, 12, 70, 0.17, 12, 70, 1e-08, 60, 90};
// DIN 4108-3 (2014+)
const Climate DIN_2014 = {20, 50, 0.25, -5, 80, 0.04, 14.942908645415073, 70.58823529411765, 0.25,
                          14.942908645415073, 70.58823529411765, 0.04, 90, 90};
const Climate DRY_COLD_WINTER = {10.070309893650563, 31.808009106570665, 0.08312584035039994, -24.745238439990818,
    6.483394188286495, 1.0, 20.778660607211332, 100.0, 0.08312584035039994, -4.4030301570561114,
    67.18004666132606, 1.0, 246.22050820730513, 248.55948388816913};

// interior insulation: plaster, mineral wool, concrete
const std::vector<Layer> INTERIOR_INSULATION = {{0.0125, 0.21, 10, 700, 0.006, 0.5, 0.3, 0, false, false},
                                                {0.08, 0.04, 1, 20, 0.0005, 0.9, 0, 0, false, false},
                                                {0.2, 2.3, 130, 2300, 0.06, 0.15, 0.02, 0, false, false}};
const std::vector<Layer> NANOMETRE_LAYERS_OUTSIDE = {
    {4.135863521067446e-07, 0.006152931928812943, 21.24014677575269, 792.0947628149282, 0.00015391775234310524,
     0.5802360277940724, 0.004922915229591816, 0, false, false},
    {3.372274912892861e-08, 4.682765046144227e-05, 74234.16948380199, 108.83266351738992, 0.05994878397728047,
     0.8189079418383853, 0.0034232709760341658, 0, false, false},
    {8.283035035025115e-07, 0.6362392271889344, 5.885872889777736, 1.921845181347267, 0.006458674968628378,
     0.9280661933838129, 5.072594137881815e-06, 0.6051145710966419, false, false},
    {5.727150519511846e-09, 1414.6073410352726, 0.24043541175344926, 75.44463113699845, 4.623660656408922e-06,
     0.5835354832244639, 0.9449970176046585, 0, false, false},
    {0.14296546728959206, 2.4133888078160624, 853122692.9539264, 2263.8209475628832, 4.934820674065648e-06,
     0.2736619867693807, 1.5523453870612256, 0, false, true},
    {8.54258756617455e-09, 0.578039725817523, 24457.354514850496, 576.6521938070712, 0.12262884446971453,
     0.6614375981032229, 1.2924500324145744e-05, 0, false, false}};
const Climate MILD_NO_OUTSIDE_HUMIDITY = {5.6438913900353267, 47.882003270125651, 0.16741786360688785,
    -5.5640262424624147, 0, 1e-08, 14.942908645415073, 70.58823529411765, 0.25, 14.942908645415073,
    70.58823529411765, 0.04, 90, 90};
// the last layer of 7 nm, on the dry outside air
const std::vector<Layer> NANOMETRE_LAYER_LAST = {
    {0.059637523239836482, 277.35495231568734, 1185135.4564288137, 500, 1.1967581535125529e-05,
     0.0052061590793408274, 0, 0, false, false},
    {0.035394385248094462, 0.12489996519127729, 111950.45664607231, 500, 1.2757900121748547e-05,
     0.039343207418468175, 0.03219159445958427, 0, false, false},
    {2.9186417300511332e-09, 5730.8574822053688, 11.031004832831476, 500, 0.00021962207398443028,
     0.068593459116359279, 1.7086737099765602e-06, 0, false, false},
    {0.13023370056811592, 323.66491011301525, 0.27205987597018966, 500, 0.00021769984305793181,
     0.048738191047258662, 0.00014371658054024807, 0, false, false},
    {0.031504476381336272, 227.97868155078763, 9729729857.4939423, 500, 0.0039471876504508672,
     0.015451302809424201, 0.0025695603486129348, 0, false, false},
    {0.0036055725420222205, 94183.240700335009, 1973.0745865105616, 500, 0.028151443389599403,
     0.039363195331035265, 0, 0, false, false},
    {7.4902221313489947e-09, 5.4966411140706334e-05, 1.3737862275571537, 500, 0.0043629485114716812,
     0.040012371183261897, 0.0019746189616221682, 0, false, false}};
// a layer of 2 nm (the third) between insulation and a board: its faces and the cut between its
// slices lie on the straight taut curve
const std::vector<Layer> THIN_LAYER_IN_A_ZONE = {
    {1.4407676786085827e-09, 14702.464908592563, 7.422611421770633, 138.69626943368434, 1.1546676469490433e-06,
     0.7524620699042754, 0.7209023033170405, 0, false, false},
    {0.2572724722624889, 0.12353059511699817, 0.1805975344208746, 4.50162309520455, 2.375891819844857e-06,
     0.6970489584789458, 0.0049446418275402035, 0, false, false},
    {1.950446587767308e-09, 0.10287880338112264, 12.653450857909924, 15.115643222050881, 3.990651868792849e-05,
     0.09680830559017714, 4.942275453911262e-06, 0, false, true},
    {0.037710341954127535, 0.5596465875212698, 110.79355024807182, 3.2473933236612, 2.987587111008267e-05,
     0.5913723759373853, 5.3720326265894815e-06, 0, false, false}};
// two interfaces 94 diffusion units apart at 4e8, saturation pressures 4e-14 Pa apart
const std::vector<Layer> ALMOST_EQUAL_SATURATION = {
    {0.16695004892647722, 1.8788410134414952e-05, 0.4871537761152396, 69.49212358198743, 5.475052597871914e-05,
     0.3662053728183799, 0.0019378674622925645, 0, true, false},
    {1.9861256980410647e-08, 44710.36630714367, 0.949388999685946, 1.8274383072420843, 0.000245049024210187,
     0.018258265112101144, 0.0006318594281918928, 0, false, false},
    {0.3243537531055661, 3.4388680401735097, 2105795255.8372192, 1768.3308416066238, 0.09573266359594441,
     0.9089100075275767, 6.213104357174996e-05, 0, false, false},
    {1.1698203758228192e-08, 18.649285113540753, 310612606.70474035, 470.5538041135132, 0.008126292412752456,
     0.39033794882320727, 0.0, 0, false, false},
    {3.1295918601045512e-09, 0.007520803151291473, 24.741117806200673, 114.74054470299407, 3.626986965691062e-06,
     0.49100059088798753, 0.007117264687388054, 0, false, false},
    {3.45522509721976e-08, 0.0002613188175468489, 4396.866856086002, 1.235786430802018, 2.0921928598535344e-05,
     0.18742939724632535, 3.978477822229981e-06, 0, false, false},
    {2.7850493428580005e-07, 55198.34770400463, 7433.949217700301, 8.657214498894085, 1.2331221709760176e-05,
     0.8517804067332868, 0.0, 0, false, false}};
// a wood-based layer of 4 nm (the sixth) and one of 6 nm beside resistances of 1e13
const std::vector<Layer> WOOD_BASED_NANOMETRES = {
    {0.2901355113120245, 100000.0, 5902.306234533937, 237.87938374024597, 0.06402793633018367, 0.9911445958555487,
     0.0019913991970979335, 0, false, false},
    {0.053221968195254155, 82963.38527603068, 16.02399417305522, 14.001169909428215, 0.00514772384180728,
     0.23655349331284728, 0.17575990088879193, 0, true, false},
    {0.15953774533432982, 0.7702292167880485, 1.685388945279988, 299.2261206424722, 0.01185432060664172,
     0.17675846929014213, 0.0020741711993457457, 0, false, false},
    {0.059124106101829624, 0.00015219625418407437, 13.385052627620498, 3.591233206357451, 3.5172933718747627e-06,
     0.37867951620766926, 0.0, 0, false, false},
    {0.14887034697191784, 1.3256177977170802e-05, 1.006782865379707, 328.0363586349007, 0.00014558763602530675,
     0.12330914009263418, 0.0, 0, false, false},
    {4.098570405393693e-09, 1.4879285610533883, 2647.05940941749, 163.8810693237027, 0.1507244886271169,
     0.2525290349513162, 0.000904492110858127, 0, false, true},
    {6.235961270122588e-09, 0.008115631390121846, 24.601111457084386, 1.9661258077853503, 0.0008394008093894406,
     0.7884599352418622, 1.6664267931695376, 0, false, false},
    {0.2944188258227125, 2.298706102774074, 10408.454900980778, 10.195969684794493, 0.00017957250411442324,
     0.21779421553271608, 0.0, 0, false, false}};
// custom climate; interfaces 3, 4 and 5 lie 3.8e-5, 2.0e-8 and 2.1e-8 (relative) beyond 2, and 5
// is 2.8e-16 (relative) above the straight taut curve from 4 to the outside: on it, so a contact
const Climate MILD_WINTER_HOT_SUMMER = {9.963014637181047, 84.95889021839479, 0.12830751790365943,
    -1.0537568544564522, 43.73803355253646, 0.06713543163423068, 10.472765800950516, 87.73976008861838,
    0.12830751790365943, 31.989971634338417, 4.277237660098443, 0.06713543163423068, 73.18992823180297,
    351.9692329768269};
const std::vector<Layer> CONTACT_BESIDE_A_CONTACT = {
    {1.4904417558884799e-06, 0.04272588631415568, 34.79457348555898, 1.4197772737421028, 1.3294192382934526e-05,
     0.7216558586053172, 0.10879379917965344, 0, false, false},
    {0.0020465596654213147, 0.00016462483852984662, 61.163130934846954, 520.0939106981674, 0.0033409446431427858,
     0.8534191707074206, 1.826237449649856, 0, false, false},
    {4.363871237581131e-09, 0.8658401204992668, 1089.5295598647651, 2890.7830646912653, 2.262055871082272e-06,
     0.3265201513477151, 0.19343345453494157, 0, false, false},
    {1e-09, 0.00010673465000735923, 2.559980412413579, 19.176713948121282, 0.04569708827109611, 0.736830962909421,
     7.476156599032191e-05, 0, false, false},
    {1.970404283376585e-09, 100000.0, 1.3340143383244747, 2.142087794551128, 0.0002587671175538822,
     0.29201968396718964, 0.0, 0, true, false},
    {0.08345364544940809, 0.0019131986055345913, 44098700.67253742, 79.43349529167826, 2.594715084491336e-05,
     0.8972584094752277, 0.05283935933168446, 0, false, true},
    {0.12147945859896547, 2.455559917009025, 1.8327087388098091, 96.74613612044416, 4.0049985367572804e-05,
     0.9137277314806516, 0.0, 0, false, false},
    {1.0436950532840181e-07, 83506.66000382052, 7584828.804855221, 63.839962470272916, 0.0011329258935322648,
     0.3906715867636082, 0.0, 0, false, false}};


void expectNoFigureBelowZero(const Results& r)
{
    for (const std::vector<double>* contents : {&r.m_innerMoistureContents, &r.m_outerMoistureContents})
        for (double w : *contents)
            EXPECT_GE(w, 0);
    for (const std::vector<double>* pressures : {&r.m_vaporPressures, &r.m_glaserVaporPressures})
        for (double p : *pressures)
            EXPECT_GE(p, 0);
    for (const std::vector<double>* masses : {&r.m_condensateMasses, &r.m_glaserPlaneMasses})
        for (double m : *masses)
            EXPECT_GE(m, 0);
}

} // namespace


// Outside air without moisture: the outer surface holds no water, exactly, no layer less than
// none, and the construction keeps its verdict. The profile reconstructed from the planes once
// ended at -3e-11 Pa (-3.4e-6 Pa for the layers of nanometres, and -4e-11 Pa already in front of
// a last layer of nanometres), a moisture content below zero with a verdict.
TEST(EdgeConstructions, OutsideAirWithoutMoistureLeavesTheOuterSurfaceDry)
{
    struct Case { const char* what; Climate climate; std::vector<Layer> layers; };
    const Case cases[] = {
        {"interior insulation", NO_OUTSIDE_HUMIDITY, INTERIOR_INSULATION},
        {"layers of nanometres", EDGE_NO_OUTSIDE_HUMIDITY, NANOMETRE_LAYERS_OUTSIDE},
        {"last layer of nanometres", MILD_NO_OUTSIDE_HUMIDITY, NANOMETRE_LAYER_LAST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const InputData in = construction(c.climate, c.layers);
        ASSERT_EQ(in.m_status, InputData::S_Valid);
        Calculation calc;
        calc.calculate(in, HeatFlowHorizontal);
        const Results& r = calc.m_results;
        ASSERT_FALSE(r.m_condensationZones.empty()) << r.m_messages.join(" ").toStdString();
        EXPECT_EQ(r.m_vaporPressures.back(), 0);
        EXPECT_EQ(r.m_outerMoistureContents.back(), 0);
        expectNoFigureBelowZero(r);
        EXPECT_EQ(Calculation::unfitFigure(r).toStdString(), "");
        EXPECT_NE(CondensateAssessment::verdictFor(r).m_basis, CondensateAssessment::NotAssessable);
    }
}


// Contacts of the Glaser method where rounding decided them: interfaces within rounding of the
// straight taut curve, and interfaces at one diffusion position. The expected contacts, codes and
// masses come from the taut string worked out with 50 digits (the construction of
// test_GlaserTautCurve.cpp, interfaces within a relative 1e-9 of the first of a group being one
// point, that of the lowest saturation pressure; a plane takes the flux in minus the flux out).
// Slicing a layer keeps code, mass and verdict, and a contact within rounding of the curve moves
// no more than rounding of the condensate between the planes.
TEST(EdgeConstructions, ContactsWithinRoundingFollowTheExactTautString)
{
    struct Case {
        const char* what;
        Climate climate;
        std::vector<Layer> layers;
        size_t slicedLayer;
        int slices;
        int code;
        std::vector<Results::Zone> zones;
        double mass;        // kg/m2
        std::map<size_t, double> planes;    // interface: kg/m2; every other interface takes none
        bool fulfilled;     // DIN 4108-3, on the Glaser method
        CondensateAssessment::Basis basis = CondensateAssessment::GlaserMethod; // of the verdict shown
    };
    const Case cases[] = {
        // zone (2, 3) over the faces of the 2 nm layer; cut in two, the cut lies on the line
        // between them (7e-18 below it): one zone, not two planes
        {"2 nm layer in a zone", NO_OUTSIDE_RESISTANCE, THIN_LAYER_IN_A_ZONE, 0, 1, Results::RC_OneCondensationZone,
         {{2, 3}}, 19.80434909, {{2, 19.56743097}, {3, 0.2369181205}}, false},
        {"2 nm layer in a zone, in two slices", NO_OUTSIDE_RESISTANCE, THIN_LAYER_IN_A_ZONE, 2, 2,
         Results::RC_OneCondensationZone, {{2, 4}}, 19.80434909, {{2, 19.56743097}, {3, 2.517701263e-9}, {4, 0.2369181193}},
         false},
        // contacts 1 and 2: interface 2 lies on the curve from 1 to the outside (within 1.7e-17)
        {"saturation pressures 4e-14 Pa apart", DIN_2014, ALMOST_EQUAL_SATURATION, 0, 1,
         Results::RC_OneCondensationZone, {{1, 2}}, 14.67196927, {{1, 14.67196927}, {2, 3.356507632e-9}}, false},
        // the plane at the inner face of the wood-based layer (limit 0.03 x 163.9 x 4.1e-9 kg/m2);
        // cut in ten, the slice faces group by twos: the plane stays in the wood-based layer
        {"wood-based layer of 4 nm", DRY_COLD_WINTER, WOOD_BASED_NANOMETRES, 0, 1, Results::RC_OneCondensationPlane,
         {{5, 5}}, 7.296171241e-4, {{5, 7.296171241e-4}}, false},
        {"wood-based layer of 4 nm in ten slices", DRY_COLD_WINTER, WOOD_BASED_NANOMETRES, 5, 10,
         Results::RC_OneCondensationPlane, {{6, 6}}, 7.296171236e-4, {{6, 7.296171236e-4}}, false},
        // contacts 2 and 4 of the taut string, and 5 on it: one zone from 2 to 5 with the planes of the
        // taut string (5, on its straight piece, takes nothing; it once came out below zero, set to
        // 0, while 4 kept 1.6e-7 kg/m2 too much). The 2 nm wood layer (2.1 kg/m3) between 4 and 5
        // takes far more than 5 % of its mass. The extended model assesses the construction.
        {"contact within the tolerance beside a contact", MILD_WINTER_HOT_SUMMER, CONTACT_BESIDE_A_CONTACT, 0, 1,
         Results::RC_OneCondensationZone, {{2, 5}}, 3.560293733e-2, {{2, 1.034202824e-3}, {4, 3.456873450e-2}},
         false, CondensateAssessment::ExtendedModel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const InputData in = sliced(construction(c.climate, c.layers), c.slicedLayer, c.slices);
        ASSERT_EQ(in.m_status, InputData::S_Valid);
        Calculation calc;
        calc.calculate(in, HeatFlowDownwards);
        const Results& r = calc.m_results;
        EXPECT_EQ(r.m_glaserResultCode, c.code);
        EXPECT_EQ(r.m_glaserZones, c.zones);
        EXPECT_NEAR(r.m_glaserCondensateMass, c.mass, 1e-9 * c.mass);
        ASSERT_EQ(r.m_glaserPlaneMasses.size(), in.m_layers.size() + 1);
        for (size_t j = 0; j < r.m_glaserPlaneMasses.size(); ++j) {
            const auto plane = c.planes.find(j);
            EXPECT_NEAR(r.m_glaserPlaneMasses[j], plane == c.planes.end() ? 0.0 : plane->second, 1e-9 * c.mass)
                << "interface " << j;
        }
        expectNoFigureBelowZero(r);
        EXPECT_EQ(CondensateAssessment::verdictFor(r).m_basis, c.basis);
        EXPECT_EQ(CondensateAssessment::glaser(r).fulfilsDIN4108_3(in), c.fulfilled);
    }
}


// The window recomputes on every edit: a construction whose plane search meets more combinations
// than it may try ends at the search's limit and says so (once: after 9.5 s, with "No admissible
// combination"), keeps the Glaser figures and is judged on them, and ends the same every time.
// The limit counts what the linear solves cost: the search stops after about 1,400 of them (some
// 70 ms); were the solves to count no work, it would make some 45,000 before it stops (3.4 s).
TEST(EdgeConstructions, APlaneSearchOfTooManyCombinationsEndsAtItsLimit)
{
    const InputData in = construction(DIN_2014, EDGE_VALUES_31);
    ASSERT_EQ(in.m_status, InputData::S_Valid);
    ASSERT_EQ(in.m_layers.size(), Calculation::MAX_PLANE_SEARCH_LAYERS);
    Calculation calc;
    calc.calculate(in, HeatFlowDownwards);
    const Results& r = calc.m_results;
    EXPECT_EQ(r.m_resultCode, Results::RC_AlgorithmFailure);
    ASSERT_EQ(r.m_messages.size(), 1);
    EXPECT_EQ(r.m_messages.front().toStdString(), "The search for condensation planes reached its limit before it "
              "found an admissible combination: the extended model cannot assess this construction.");
    EXPECT_EQ(r.m_glaserResultCode, Results::RC_OneCondensationZone);
    EXPECT_TRUE(r.m_condensationZones.empty());
    EXPECT_EQ(CondensateAssessment::verdictFor(r).m_basis, CondensateAssessment::GlaserMethod);
    // stopped at the limit, with no more than the trial under way beyond it
    EXPECT_GE(calc.m_planeSearchEffort.work, Calculation::PLANE_SEARCH_WORK);
    EXPECT_LT(calc.m_planeSearchEffort.work, 1.01 * Calculation::PLANE_SEARCH_WORK);
    EXPECT_GT(calc.m_planeSearchEffort.solves, 500u);
    EXPECT_LT(calc.m_planeSearchEffort.solves, 4000u);
    Calculation again;
    again.calculate(in, HeatFlowDownwards);
    EXPECT_TRUE(again.m_results.isEqual(r));
    EXPECT_EQ(again.m_results.m_messages, r.m_messages);
}
