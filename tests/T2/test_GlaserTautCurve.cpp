// The Glaser condensation interfaces of random constructions against a construction of the
// taut vapour-pressure curve written here: gift wrapping from the inside pressure, always on
// to the point of least slope, over the sd values and Magnus saturation pressures computed
// from the layers (not from the program's profiles).

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "CalculationFixtures.h"

namespace {

// Relative difference below which two diffusion positions are one (the program's rule, kept
// here on its own so that the program's tolerance is checked, not copied).
const double SAME_POSITION = 1e-9;

struct Expected {
    int code = Results::RC_NoCondensate;
    std::vector<size_t> contacts;
    std::vector<Results::Zone> zones;
    double mass = 0;    // kg/m2 in the condensation period
};

// The textbook Glaser construction: sd = mu d, Z = sd / delta0 with delta0 = 2e-10 kg/(m s Pa);
// the condensate flux is the slope of the taut curve into the first contact minus the slope out
// of the last one.
// Saturation pressures psat of the interfaces, and the points of the diagram: x the cumulative
// resistance, y the inside and outside pressures at the ends and psat between.
struct Diagram {
    std::vector<double> x, y, psat;
};

Diagram diagram(const InputData& in)
{
    const AssessmentConditions& ac = in.m_assessmentConditions;
    const BoundaryCondition& ci = ac.condensationInsideCond();
    const BoundaryCondition& ce = ac.condensationOutsideCond();
    const size_t n = in.m_layers.size();
    std::vector<double> R(n + 1, ci.m_surfaceResistance);
    Diagram d;
    d.x.assign(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i) {
        R[i + 1] = R[i] + in.m_layers[i].m_width / in.m_layers[i].material.m_lambda;
        d.x[i + 1] = d.x[i] + in.m_layers[i].material.m_mu * in.m_layers[i].m_width / 2e-10;
    }
    const double Rt = R[n] + ce.m_surfaceResistance;
    for (size_t i = 0; i <= n; ++i)
        d.psat.push_back(magnus(ci.m_temperature - (ci.m_temperature - ce.m_temperature) * R[i] / Rt));
    d.y = d.psat;
    d.y[0] = ci.m_relativeHumidity / 100 * magnus(ci.m_temperature);
    d.y[n] = ce.m_relativeHumidity / 100 * magnus(ce.m_temperature);
    return d;
}

Expected tautCurve(const InputData& in)
{
    const AssessmentConditions& ac = in.m_assessmentConditions;
    const size_t n = in.m_layers.size();
    const Diagram d = diagram(in);
    const std::vector<double>& x = d.x;
    const std::vector<double>& y = d.y;
    const std::vector<double>& psat = d.psat;

    Expected e;
    if (psat[0] <= y[0] || psat[n] <= y[n]) {
        e.code = psat[0] <= y[0] ? Results::RC_CondensationInsideSurface : Results::RC_CondensationOutsideSurface;
        return e;
    }
    // Interfaces at one position (a layer whose resistance vanishes beside the sum before it)
    // are one point: the one of the lower saturation pressure, the inner one of equal ones. A
    // position reaches no further than its first interface's.
    std::vector<size_t> p;
    size_t first = 0;
    for (size_t k = 0; k <= n; ++k) {
        if (p.size() < 2 || x[k] - x[first] > SAME_POSITION * x[k]) {
            p.push_back(k);
            first = k;
        }
        else if (k == n || y[k] < y[p.back()])
            p.back() = k;
    }
    std::vector<double> slopes;
    for (size_t c = 0; c + 1 < p.size();) {
        auto slope = [&](size_t k) { return (y[p[k]] - y[p[c]]) / (x[p[k]] - x[p[c]]); };
        double least = INFINITY;
        for (size_t k = c + 1; k < p.size(); ++k)
            least = std::min(least, slope(k));
        size_t next = c + 1;
        while (slope(next) > least)
            ++next;
        slopes.push_back(least);
        if (next + 1 < p.size())
            e.contacts.push_back(p[next]);
        c = next;
    }
    if (e.contacts.empty())
        return e;
    e.mass = ac.condensationTime(false) * (slopes.back() - slopes.front());
    std::vector<Results::Zone> runs;
    for (size_t j : e.contacts) {
        if (!runs.empty() && runs.back().second + 1 == j)
            runs.back().second = j;
        else
            runs.emplace_back(j, j);
    }
    if (runs.size() == 1)
        e.code = runs[0].first == runs[0].second ? Results::RC_OneCondensationPlane : Results::RC_OneCondensationZone;
    else if (e.contacts.size() == 2)
        e.code = Results::RC_SeveralPlanesOrZones;
    else
        e.code = Results::RC_OneCondensationZone;
    e.zones = e.code == Results::RC_SeveralPlanesOrZones
        ? runs : std::vector<Results::Zone>{{e.contacts.front(), e.contacts.back()}};
    return e;
}

InputData randomConstruction(std::mt19937& rng)
{
    std::uniform_int_distribution<int> layerCount(2, 7);
    std::uniform_real_distribution<double> width(0.002, 0.3), logLambda(std::log(0.03), std::log(2.5)),
        logMu(std::log(1.0), std::log(50000.0)), unit(0, 1);
    std::vector<MaterialLayer> layers;
    const int n = layerCount(rng);
    for (int i = 0; i < n; ++i) {
        // one draw a statement: the order of a call's arguments is the compiler's choice
        const double lambda = std::exp(logLambda(rng));
        const double mu = std::exp(logMu(rng));
        layers.emplace_back(calcMaterial("M", lambda, mu, 0.01, 0.3, 0.01), width(rng));
    }
    InputData in = makeInput(layers);
    if (unit(rng) < 0.5)
        in.m_assessmentConditions = AssessmentConditions(AssessmentConditions::ST_DIN4108_2001);
    in = withClimate(in, VT_RelativeHumidity, true, 40 + 25 * unit(rng));
    return in;
}

// The interface of the unsliced construction that interface j of the sliced one is, or -1
// for an interface inside the sliced layer.
int originalInterface(size_t j, size_t layer, int slices)
{
    if (j <= layer)
        return int(j);
    if (j < layer + size_t(slices))
        return -1;
    return int(j) - slices + 1;
}

void expectGlaser(const InputData& in, const Expected& e, const char* what)
{
    SCOPED_TRACE(what);
    Calculation calc;
    const int code = calc.calculateGlaser(in, HeatFlowHorizontal);
    const Results& r = calc.m_results;
    ASSERT_EQ(code, e.code);
    if (e.contacts.empty()) {
        if (code != Results::RC_NoCondensate)
            return;
        EXPECT_EQ(r.m_firstCondensationInterface, -1);
        return;
    }
    EXPECT_EQ(r.m_firstCondensationInterface, int(e.contacts.front()));
    EXPECT_EQ(r.m_lastCondensationInterface, int(e.contacts.back()));
    EXPECT_EQ(r.m_glaserZones, e.zones);
    EXPECT_NEAR(r.m_glaserCondensateMass, e.mass, 1e-9 * std::fabs(e.mass) + 1e-12);
    EXPECT_GE(r.m_glaserCondensateMass, 0);
}

} // namespace


// Random constructions and the same ones with a layer cut into 2, 3 or 5 identical slices.
// A slice interface may become a contact only where the construction here finds it; where it
// adds none, the contacts and the condensate stay those of the unsliced construction, and so
// does the code, except for a zone of just the two faces of the sliced layer: the slices show
// the saturation pressure inside the layer above the straight curve, two planes.
TEST(GlaserTautCurve, RandomConstructionsAndSlices)
{
    std::mt19937 rng(4108);
    std::map<int, int> codes;
    int regionsMerged = 0, sliceContacts = 0, slicedUnchanged = 0, layerZonesSplit = 0;
    for (int run = 0; run < 3000; ++run) {
        const InputData in = randomConstruction(rng);
        ASSERT_EQ(in.m_status, 0);
        const Expected e = tautCurve(in);
        {
            SCOPED_TRACE(run);
            expectGlaser(in, e, "whole");
        }
        if (HasFatalFailure())
            return;
        ++codes[e.code];
        if (e.code == Results::RC_OneCondensationZone && e.contacts.size() < e.contacts.back() - e.contacts.front() + 1)
            ++regionsMerged;
        const size_t layer = std::uniform_int_distribution<size_t>(0, in.m_layers.size() - 1)(rng);
        for (int slices : {2, 3, 5}) {
            const InputData s = sliced(in, layer, slices);
            const Expected es = tautCurve(s);
            SCOPED_TRACE(testing::Message() << run << ": layer " << layer << " in " << slices << " slices");
            expectGlaser(s, es, "sliced");
            bool added = false;
            std::vector<size_t> mapped;
            for (size_t j : es.contacts) {
                const int o = originalInterface(j, layer, slices);
                added = added || o < 0;
                if (o >= 0)
                    mapped.push_back(size_t(o));
            }
            if (added) {
                ++sliceContacts;
                continue;
            }
            ++slicedUnchanged;
            EXPECT_EQ(mapped, e.contacts);
            const bool layerZone = e.contacts == std::vector<size_t>{layer, layer + 1};
            if (layerZone)
                ++layerZonesSplit;
            EXPECT_EQ(es.code, layerZone ? int(Results::RC_SeveralPlanesOrZones) : e.code);
            EXPECT_NEAR(es.mass, e.mass, 1e-9 * std::fabs(e.mass) + 1e-12);
        }
    }
    // the draw covers every kind of result
    EXPECT_GT(codes[Results::RC_NoCondensate], 100);
    EXPECT_GT(codes[Results::RC_OneCondensationPlane], 100);
    EXPECT_GT(codes[Results::RC_OneCondensationZone], 20);
    EXPECT_GT(codes[Results::RC_SeveralPlanesOrZones], 20);
    EXPECT_GT(regionsMerged, 5);
    EXPECT_GT(sliceContacts, 5);
    EXPECT_GT(slicedUnchanged, 1000);
    EXPECT_GT(layerZonesSplit, 0);
    std::cout << "codes 7/9/10/11: " << codes[7] << "/" << codes[9] << "/" << codes[10] << "/" << codes[11]
              << ", merged regions " << regionsMerged << ", slice contacts " << sliceContacts
              << ", slices unchanged " << slicedUnchanged << ", layer zones split " << layerZonesSplit << "\n";
}


// Layers of 1 nm to 1 um beside resistances up to mu 1e10 in 10 mm: beside such a sum the thin
// layer's resistance is lost, and its two faces lie at one diffusion position. The first row is
// the wall where they were taken for two contacts: a zone in the thin layer with -1.252 kg/m2.
// Its saturation pressure there (-5 C and a bit: some 403 Pa) lies far above the straight curve
// (320.9 Pa + 847 Pa * 5e8 / 5e17), so nothing condenses. Every figure shown is at least 0, and
// the code and contacts are those of the taut string above. The rows of a thin layer of mu 1 from
// 10 nm behind the insulating barrier of mu 1e10 need the same-position rule: its faces lie one or
// a few steps of the doubles apart at 5e17, so that without the rule they touch the curve as a
// zone where the taut string finds none.
TEST(GlaserTautCurve, ThinLayersBesideExtremeResistances)
{
    struct Layer { double d, lambda, mu; };
    struct Row { Layer inner, thin, outer; };
    std::vector<Row> rows = {{{0.01, 1e-5, 1e10}, {1e-9, 1e5, 1}, {0.01, 0.035, 10}}};
    for (double d : {1e-9, 1e-8, 1e-7, 1e-6})
        for (double lambda : {1e-5, 1.0, 1e5})
            for (double mu : {1.0, 1e4, 1e10})
                for (double barrierMu : {1e6, 1e10})
                    for (double barrierLambda : {1e-5, 0.2, 1e5}) {
                        const Layer thin{d, lambda, mu}, barrier{0.01, barrierLambda, barrierMu};
                        rows.push_back({barrier, thin, {0.1, 0.035, 1}});
                        rows.push_back({{0.1, 0.035, 1}, thin, barrier});
                    }
    int codes[12] = {};
    for (size_t i = 0; i < rows.size(); ++i) {
        std::vector<MaterialLayer> layers;
        for (const Layer& l : {rows[i].inner, rows[i].thin, rows[i].outer})
            layers.emplace_back(calcMaterial("M", l.lambda, l.mu, 0.01, 0.3, 0.01), l.d);
        const InputData in = makeInput(layers);
        ASSERT_EQ(in.m_status, 0);
        SCOPED_TRACE(i);
        Calculation calc;
        calc.calculate(in, HeatFlowHorizontal);
        const Results& r = calc.m_results;
        const Expected e = tautCurve(in);
        const int expected = e.code;
        EXPECT_EQ(r.m_glaserResultCode, expected);
        if (!e.contacts.empty()) {
            EXPECT_EQ(r.m_firstCondensationInterface, int(e.contacts.front()));
            EXPECT_EQ(r.m_lastCondensationInterface, int(e.contacts.back()));
        }
        ++codes[expected];
        if (i == 0) {
            EXPECT_EQ(expected, Results::RC_NoCondensate);
        }
        for (double mass : {r.m_glaserCondensateMass, r.m_glaserEvaporableMass, r.m_condensateMass, r.m_evaporableMass})
            EXPECT_GE(mass, 0);
        for (double time : {r.m_glaserDryingTime, r.m_dryingTime})
            EXPECT_TRUE(time >= 0 || time == Calculation::NO_DRYING) << time;
        for (const std::vector<double>* masses : {&r.m_glaserPlaneMasses, &r.m_condensateMasses})
            for (double mass : *masses)
                EXPECT_GE(mass, 0);
    }
    // the table reaches condensate, in planes and in zones, not only dry walls
    EXPECT_GT(codes[Results::RC_OneCondensationPlane], 10);
    EXPECT_GT(codes[Results::RC_OneCondensationZone] + codes[Results::RC_SeveralPlanesOrZones], 0);
    std::cout << "codes 7/9/10/11: " << codes[7] << "/" << codes[9] << "/" << codes[10] << "/" << codes[11] << "\n";
}


// A contact exactly on the straight curve between its neighbours: in the zone of the timber
// wall (contacts 2, 3 and 4), the second gypsum board's resistance is set so that interface 3
// lies on the line from 2 to 4. The last bits of that resistance, or slicing the wood fibre
// board, must not decide whether 3 touches: it does, as an equal pressure condenses, and the
// zone stays one zone (not two planes 2 and 4) with no mass below zero at 3.
TEST(GlaserTautCurve, ContactOnTheStraightCurveIsKeptWhateverTheRounding)
{
    const InputData wall = timberWallZone();
    ASSERT_EQ(tautCurve(wall).contacts, (std::vector<size_t>{2, 3, 4}));
    const Diagram d = diagram(wall);
    const MaterialLayer& board = wall.m_layers[2];
    const double Z3 = wall.m_layers[3].material.m_mu * wall.m_layers[3].m_width;
    const double onLine = Z3 * (d.y[2] - d.y[3]) / (d.y[3] - d.y[4]) / board.m_width;
    for (int steps = -8; steps <= 8; ++steps)
        for (int slices : {1, 2, 3}) {
            InputData in = wall;
            in.m_layers[2].material.m_mu = onLine * (1 + steps * 1e-16);
            in.check();
            if (slices > 1)
                in = sliced(in, 5, slices);
            SCOPED_TRACE(testing::Message() << steps << " steps of 1e-16, " << slices << " slices");
            Calculation calc;
            ASSERT_EQ(calc.calculateGlaser(in, HeatFlowHorizontal), Results::RC_OneCondensationZone);
            EXPECT_EQ(calc.m_results.m_glaserZones, (std::vector<Results::Zone>{{2, 4}}));
            EXPECT_GE(calc.m_results.m_glaserPlaneMasses[3], 0);
            EXPECT_NEAR(calc.m_results.m_glaserPlaneMasses[3], 0, 1e-9);
        }
}
