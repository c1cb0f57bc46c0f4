#include "T2_Calculation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QLine>
#include <QLocale>
#include <QPoint>

#include <ZEB_Exception.h>
#include <ZEB_FormatString.h>
#include <ZEB_MessageHandler.h>
#include <ZEB_math.h>

#include "T2_CondensateAssessment.h"
#include "T2_InputData.h"
#include "T2_LinearSolver.h"
#include "T2_ProjectInformation.h"

namespace {

const double LIQUID_COEFFICIENT_FACTOR = 5e-8;
const double CONDUCTIVITY_SLOPE = 0.55;         ///< rise of lambda per m3/m3 moisture
const double SOLVER_TOLERANCE = 1e-10;
const double PRESSURE_ACCURACY = 0.001;         ///< Pa; reconstructed pressures are trusted to this
const double SATURATION_CHECK = -1e-8;          ///< Pa; interfaces may exceed saturation by this
const double PLANE_BOUND_SLACK = 0.01;          ///< Pa; more than the accuracies above together
/*! Work counted for each step of the search's walk and each combination it looks at: a few
    comparisons and a division, measured at about as long as 5 multiply-adds of a solve. */
const double PLANE_SEARCH_STEP_WORK = 5;
/*! Work counted for setting up and checking a linear system beside its arithmetic (allocations,
    about as long as 1000 multiply-adds). */
const double PLANE_TRIAL_WORK = 1000;
const int PASSES = 3;
const double WATER_MASS_FACTOR = 2000.0 / 3.0;  ///< water density times 2/3 (w squared varies linearly)
const double GLASER_DELTA = 2e-10;              ///< vapour permeability of air used by the Glaser method
const double HYG_FACTOR = 0.020000000000000018;
const double MIN_CONDENSATE_SHARE = 1e-17;

/*! v[first] + ... + v[last - 1] */
double partialSum(const std::vector<double>& v, size_t first, size_t last) {
    double s = 0;
    for (size_t i = first; i < last; ++i)
        s += v[i];
    return s;
}

/*! Vapour pressure falling linearly from pvi to pve over the cumulative resistance. The share
    Zc / Zt of a partial sum is at most 1, so no rounding takes a pressure beyond pve (below zero
    for dry outside air). */
void linearProfile(double pvi, double pve, const std::vector<double>& Z, double Zt, std::vector<double>& pvOut) {
    const size_t n = Z.size();
    pvOut.resize(n + 1);
    double Zc = 0;
    for (size_t i = 0; i < n; ++i) {
        pvOut[i] = pvi - (pvi - pve) * (Zc / Zt);
        Zc += Z[i];
    }
    pvOut[n] = pve;
}

/*! Drying time of a mass at a drying rate; a rate of zero never dries it, nor does one below
    zero (a summer that wets the construction). */
double dryingTime(double mass, double rate) {
    return rate <= 0 ? Calculation::NO_DRYING : mass / rate;
}

/*! Time for one plane to dry through its own path; infinite for a rate of zero or below, which
    is what the comparison of two planes needs. */
double planeDryingTime(double mass, double rate) {
    return rate <= 0 ? std::numeric_limits<double>::infinity() : mass / rate;
}

/*! The mass that can evaporate in a period at a drying rate: none where the summer wets the
    construction instead. */
double evaporableMass(double seconds, double rate) {
    return std::max(0.0, seconds * rate);
}

/*! The points of the Glaser diagram: x the cumulative diffusion resistance of each interface, y
    the inside and outside pressures at the ends and the saturation pressures between. */
void tautCurveDiagram(const std::vector<double>& Z, const std::vector<double>& psat, double pvi, double pve,
                      std::vector<double>& x, std::vector<double>& y)
{
    const size_t n = Z.size();
    x.assign(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i)
        x[i + 1] = x[i] + Z[i];
    y = psat;
    y[0] = pvi;
    y[n] = pve;
}

/*! Where point b of the diagram lies against the straight line from a to c: 1 below it, -1 above
    it, 0 on it within the tolerance of the pressures and positions themselves. */
int sideOfLine(const std::vector<double>& x, const std::vector<double>& y, size_t a, size_t b, size_t c)
{
    // twice the area of the triangle a, b, c: below zero where b lies above the line from a to c;
    // rounding reaches it through the pressures and the positions of all three
    const double turn = (x[b] - x[a]) * (y[c] - y[a]) - (y[b] - y[a]) * (x[c] - x[a]);
    const double pressure = std::max({std::fabs(y[a]), std::fabs(y[b]), std::fabs(y[c])});
    const double rounding = Calculation::TAUT_CURVE_TOLERANCE
        * ((x[c] - x[a]) * pressure + std::fabs(y[c] - y[a]) * x[c]);
    return turn > rounding ? 1 : turn < -rounding ? -1 : 0;
}

/*! The interior interfaces where the vapour-pressure curve, pulled taut from the inside to the
    outside pressure under the saturation pressures, touches them: the inner points of the lower
    convex hull over the cumulative diffusion resistance. A saturation pressure on the curve
    touches it, as an equal pressure counts as condensation; on means within the tolerance of the
    pressures and positions themselves, so that rounding (slicing a layer, another compiler, the
    last bits of the pressures of layers without thermal resistance) never decides a contact.
    Interfaces at one diffusion position are one point, that of the lower saturation pressure (the
    inner one of equal pressures): a layer whose resistance vanishes beside the sum before it has
    no length on which a second contact could stand. One position reaches no further than the
    tolerance from its first interface, so that many thin layers never add up to a shift. */
std::vector<size_t> tautCurveContacts(const std::vector<double>& Z, const std::vector<double>& psat,
                                      double pvi, double pve)
{
    const size_t n = Z.size();
    std::vector<double> x, y;
    tautCurveDiagram(Z, psat, pvi, pve, x, y);
    std::vector<size_t> hull;
    size_t position = 0;    // first interface at the position of the last point
    for (size_t k = 0; k <= n; ++k) {
        if (hull.size() >= 2 && x[k] - x[position] <= Calculation::SAME_POSITION_TOLERANCE * x[k]) {
            if (y[k] >= y[hull.back()] && k < n)
                continue;
            hull.pop_back();
        }
        else
            position = k;
        // keeps points on a straight piece of the curve
        while (hull.size() >= 2 && sideOfLine(x, y, hull[hull.size() - 2], hull.back(), k) < 0)
            hull.pop_back();
        hull.push_back(k);
    }
    return std::vector<size_t>(hull.begin() + 1, hull.end() - 1);
}

/*! The contacts where the taut curve bends: those that lie below the straight line between the
    bends beside them by more than the tolerance. A contact on a straight piece of the curve takes
    no condensate, whichever way rounding puts it; over the short span to a contact beside it (a
    layer of nanometres) the pressures' last bits would make up a flux of their own. */
std::vector<size_t> tautCurveBends(const std::vector<double>& Z, const std::vector<double>& psat,
                                   double pvi, double pve, const std::vector<size_t>& contacts)
{
    std::vector<double> x, y;
    tautCurveDiagram(Z, psat, pvi, pve, x, y);
    std::vector<size_t> knots = contacts;
    knots.push_back(Z.size());
    std::vector<size_t> bends(1, 0);
    for (size_t k : knots) {
        while (bends.size() >= 2 && sideOfLine(x, y, bends[bends.size() - 2], bends.back(), k) <= 0)
            bends.pop_back();
        bends.push_back(k);
    }
    return std::vector<size_t>(bends.begin() + 1, bends.end() - 1);
}

/*! The taut curve itself: the vapour pressure at every interface, linear over the cumulative
    diffusion resistance between the inside air, the contacts and the outside air. */
std::vector<double> tautCurvePressures(const std::vector<double>& Z, const std::vector<double>& psat,
                                       double pvi, double pve, const std::vector<size_t>& contacts)
{
    const size_t n = Z.size();
    std::vector<size_t> knots(1, 0);
    knots.insert(knots.end(), contacts.begin(), contacts.end());
    knots.push_back(n);
    auto pressureAt = [&](size_t j) { return j == 0 ? pvi : j == n ? pve : psat[j]; };
    std::vector<double> p(n + 1);
    for (size_t k = 0; k + 1 < knots.size(); ++k) {
        const size_t a = knots[k], b = knots[k + 1];
        const double Zab = partialSum(Z, a, b);
        double Zc = 0;
        for (size_t i = a; i < b; ++i) {
            p[i] = pressureAt(a) + (pressureAt(b) - pressureAt(a)) * (Zc / Zab);
            Zc += Z[i];
        }
    }
    p[n] = pve;
    return p;
}

/*! Runs of adjacent interfaces as (first, last). */
std::vector<Results::Zone> runsOf(const std::vector<size_t>& interfaces)
{
    std::vector<Results::Zone> runs;
    for (size_t k = 0; k < interfaces.size(); ++k) {
        if (k == 0 || interfaces[k] != interfaces[k - 1] + 1)
            runs.emplace_back(interfaces[k], interfaces[k]);
        else
            runs.back().second = interfaces[k];
    }
    return runs;
}

/*! Evaporation period of the Glaser method: DIN 4108-3 formula, and one saturation pressure
    (at the inside evaporation temperature) for every plane. Sets the pressure differences
    towards the inside and the outside air. */
void glaserEvaporationClimate(const AssessmentConditions& climate, double& di, double& de) {
    const BoundaryCondition& ei = climate.evaporationInsideCond();
    const BoundaryCondition& ee = climate.evaporationOutsideCond();
    const double ps = Calculation::pvsat(ei.m_temperature);
    di = ps - Calculation::pv(ei.m_temperature, ei.m_relativeHumidity);
    de = ps - Calculation::pv(ee.m_temperature, ee.m_relativeHumidity);
}

} // namespace


double Calculation::pvsat(double T)
{
    if (T < 0)
        return 4.689 * std::pow(1.486 + T / 100, 12.3);
    return 288.68 * std::pow(1.098 + T / 100, 8.02);
}

double Calculation::pvsat_new(double T)
{
    if (T < 0)
        return 610.5 * ZEB::f_exp(21.875 * T / (265.5 + T));
    return 610.5 * ZEB::f_exp(17.269 * T / (237.3 + T));
}

double Calculation::T_pvsat(double p)
{
    if (p < 611)
        return 88.196 * std::pow(p, 1 / 12.3) - 148.6;
    return 49.342 * std::pow(p, 1 / 8.02) - 109.8;
}

double Calculation::pv(double T, double rh)
{
    return pvsat(T) * rh / 100;
}

double Calculation::pv_new(double T, double rh)
{
    return pvsat_new(T) * rh / 100;
}

bool Calculation::intersection(const QLine& a, const QLine& b, QPoint& p)
{
    const int x1 = a.x1(), y1 = a.y1(), x2 = a.x2(), y2 = a.y2();
    const int x3 = b.x1(), y3 = b.y1(), x4 = b.x2(), y4 = b.y2();
    const int d = (y4 - y3) * (x2 - x1) - (x4 - x3) * (y2 - y1);
    if (d == 0)
        return false;
    const double ua = double((x4 - x3) * (y1 - y3) - (y4 - y3) * (x1 - x3)) / d;
    const double ub = double((x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3)) / d;
    if (ua < 0 || ua > 1 || ub < 0 || ub > 1)
        return false;
    p = QPoint(int(x1 + ua * (x2 - x1)), int(y1 + ua * (y2 - y1)));
    return true;
}


/*! What the extended model derives from the layers once per run. */
struct Calculation::MoistureModel {
    size_t n = 0;
    std::vector<double> d;      ///< widths
    std::vector<double> w95;
    std::vector<double> wsat;
    std::vector<double> r;      ///< per interface
    std::vector<double> Z;
    std::vector<double> L;
    std::vector<double> Zcum;   ///< per interface: Z[0] + ... + Z[i-1]
    uint32_t dryInterfaces = 0; ///< combination bits of interfaces between two layers without liquid transport
    double pvi = 0;
    double pve = 0;
};


double Calculation::fullyWetLayerMass(double width, double A, double B) {
    // (A³ - B³) / (A² - B²) in the form that stays defined for A = B
    return A + B == 0 ? 0.0 : WATER_MASS_FACTOR * width * (A * A + A * B + B * B) / (A + B);
}


void Calculation::calculateTemperatureField(std::vector<double> R, double Rsi, double Rse,
                                            double Ti, double Te, std::vector<double>& T) const
{
    const size_t n = R.size();
    const double Rt = Rsi + partialSum(R, 0, n) + Rse;
    const double q = (Ti - Te) / Rt;
    T.resize(n + 1);
    double Rc = Rsi;
    for (size_t i = 0; i <= n; ++i) {
        T[i] = Ti - q * Rc;
        if (i < n)
            Rc += R[i];
    }
}


void Calculation::vapor_field(std::vector<double>& pvOut, const std::vector<double>& Z,
                              double Ti, double rhi, double Te, double rhe) const
{
    const double Zt = partialSum(Z, 0, Z.size());
    if (Zt == 0)
        throw ZEB::Exception("[vapor_field]  Error: R_vap == 0!", "[Calculation::vapor_field]");
    linearProfile(pv(Ti, rhi), pv(Te, rhe), Z, Zt, pvOut);
}


bool Calculation::have_condensate(const std::vector<double>& pv, const std::vector<double>& psat) const {
    for (size_t i = 0; i < pv.size(); ++i)
        if (pv[i] > psat[i])
            return true;
    return false;
}


void Calculation::calc_k_planes(const std::vector<bool>& planes) {
    std::vector<Results::Zone>& zones = m_results.m_condensationZones;
    zones.clear();
    bool inRun = false;
    size_t start = 0;
    for (size_t j = 0; j < planes.size(); ++j) {
        if (planes[j] && !inRun) {
            start = j - 1;
            inRun = true;
        }
        else if (!planes[j] && inRun) {
            zones.emplace_back(start, j - 1);
            inRun = false;
        }
    }
}


int Calculation::fail(int code) {
    m_results.m_messages = m_messages;
    m_results.m_resultCode = code;
    return code;
}


void Calculation::withoutFreeWater() {
    Results& res = m_results;
    std::fill(res.sk_Tavo.begin(), res.sk_Tavo.end(), 0.0);
    std::fill(res.m_condensateMasses.begin(), res.m_condensateMasses.end(), 0.0);
    res.m_condensateMass = 0;
    res.m_dryingTime = 0;
    res.m_evaporableMass = 0;
}


void Calculation::withoutCondensateFigures() {
    clearCondensateResults();
    m_results.m_condensateMassSteady = std::numeric_limits<double>::infinity();
    m_results.m_condensateMass = std::numeric_limits<double>::infinity();
    m_results.m_dryingTime = NO_DRYING;
}


bool Calculation::glaserResistances(const InputData& input, HeatFlowDirection heatFlow) {
    const std::vector<MaterialLayer>& layers = input.m_layers;
    const size_t n = layers.size();
    std::vector<double>& R = m_results.m_glaserThermalResistances;
    std::vector<double>& Z = m_results.m_glaserDiffusionResistances;
    R.assign(n, 0);
    Z.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const double width = layers[i].m_width;
        const double mu = layers[i].mu();
        if (mu <= 0) {
            m_messages << tr("Invalid mu %1 of material in <a href=\"layer-%2\">layer %2</a>.")
                              .arg(QLocale().toString(mu)).arg(i + 1);
            return false;
        }
        Z[i] = mu * width / GLASER_DELTA;
        const double lambda = layers[i].lambda(heatFlow);
        if (lambda <= 0) {
            m_messages << tr("Invalid thermal conductivity %1 of material in <a href=\"layer-%2\">layer %2</a>.")
                              .arg(QLocale().toString(lambda)).arg(i + 1);
            return false;
        }
        R[i] = width / lambda;
    }
    return true;
}


std::vector<size_t> Calculation::glaserProfiles(const InputData& input) {
    Results& res = m_results;
    const AssessmentConditions& climate = input.m_assessmentConditions;
    const size_t n = input.m_layers.size();
    const std::vector<double>& R = res.m_glaserThermalResistances;
    const std::vector<double>& Z = res.m_glaserDiffusionResistances;
    const BoundaryCondition& ci = climate.condensationInsideCond();
    const BoundaryCondition& ce = climate.condensationOutsideCond();
    const double Rsi = ci.m_surfaceResistance;
    const double Rse = ce.m_surfaceResistance;
    res.m_layerResistanceDry = partialSum(R, 0, n);
    res.m_totalResistanceDry = res.m_layerResistanceDry + Rse + Rsi;
    calculateTemperatureField(R, Rsi, Rse, ci.m_temperature, ce.m_temperature, res.m_glaserTemperatures);

    // condensation period: Magnus formula
    const double pvi = pv_new(ci.m_temperature, ci.m_relativeHumidity);
    const double pve = pv_new(ce.m_temperature, ce.m_relativeHumidity);
    std::vector<double>& psat = res.m_glaserSaturationPressures;
    psat.resize(n + 1);
    for (size_t i = 0; i <= n; ++i)
        psat[i] = pvsat_new(res.m_glaserTemperatures[i]);
    linearProfile(pvi, pve, Z, partialSum(Z, 0, n), res.m_glaserVaporPressures);

    std::vector<size_t> cond;
    for (size_t i = 0; i <= n; ++i)
        if (psat[i] <= res.m_glaserVaporPressures[i])
            cond.push_back(i);
    res.m_glaserZones = runsOf(cond);
    return cond;
}


int Calculation::calculateGlaser(const InputData& input, HeatFlowDirection heatFlow) {
    Results& res = m_results;
    const AssessmentConditions& climate = input.m_assessmentConditions;
    const size_t n = input.m_layers.size();
    auto finish = [&res](int code) { res.m_glaserResultCode = code; return code; };
    if (!glaserResistances(input, heatFlow))
        return finish(Results::RC_InvalidInput);

    const std::vector<size_t> cond = glaserProfiles(input);
    const std::vector<double>& Z = res.m_glaserDiffusionResistances;
    const std::vector<double>& psat = res.m_glaserSaturationPressures;
    const double pvi = res.m_glaserVaporPressures.front();
    const double pve = res.m_glaserVaporPressures.back();
    if (!cond.empty() && cond.front() == 0)
        return finish(Results::RC_CondensationInsideSurface);
    if (!cond.empty() && cond.back() == n)
        return finish(Results::RC_CondensationOutsideSurface);
    // Inside the construction, condensate forms only where the curve pulled taut under the
    // saturation pressures touches them: the straight line may lie above saturation at
    // interfaces the curve passes below.
    const std::vector<size_t> contacts = tautCurveContacts(Z, psat, pvi, pve);
    res.m_glaserZones = runsOf(contacts);
    if (contacts.empty())
        return finish(Results::RC_NoCondensate);
    // the figures show the vapour pressure that forms, not the straight line above saturation
    res.m_glaserVaporPressures = tautCurvePressures(Z, psat, pvi, pve, contacts);
    const size_t j1 = contacts.front();
    const size_t j2 = contacts.back();
    res.m_firstCondensationInterface = int(j1);
    res.m_lastCondensationInterface = int(j2);

    glaserPlaneMasses(contacts, climate.condensationTime(false));
    const std::vector<double>& masses = res.m_glaserPlaneMasses;
    res.m_glaserCondensateMass = partialSum(masses, 0, masses.size());
    if (res.m_glaserZones.size() == 2 && contacts.size() == 2) {
        glaserEvaporationTwoPlanes(input, j1, j2, masses[j1], masses[j2]);
        return finish(Results::RC_SeveralPlanesOrZones);
    }
    // one plane, one zone, or more regions taken as one zone from the first to the last contact
    res.m_glaserZones.assign(1, Results::Zone(j1, j2));
    glaserEvaporation(input, j1, j2, res.m_glaserCondensateMass);
    return finish(j1 == j2 ? Results::RC_OneCondensationPlane : Results::RC_OneCondensationZone);
}


void Calculation::glaserPlaneMasses(const std::vector<size_t>& contacts, double tc) {
    const std::vector<double>& Z = m_results.m_glaserDiffusionResistances;
    const std::vector<double>& psat = m_results.m_glaserSaturationPressures;
    const std::vector<double>& pv = m_results.m_glaserVaporPressures;
    std::vector<double>& masses = m_results.m_glaserPlaneMasses;
    masses.assign(Z.size() + 1, 0.0);
    // each bend keeps what flows in from the inside minus what flows on to the outside
    const std::vector<size_t> bends = tautCurveBends(Z, psat, pv.front(), pv.back(), contacts);
    if (bends.empty())
        return;
    double inflow = (pv.front() - psat[bends.front()]) / partialSum(Z, 0, bends.front());
    for (size_t k = 0; k < bends.size(); ++k) {
        const size_t j = bends[k];
        const bool last = k + 1 == bends.size();
        const size_t next = last ? Z.size() : bends[k + 1];
        const double outflow = (psat[j] - (last ? pv.back() : psat[next])) / partialSum(Z, j, next);
        masses[j] = tc * (inflow - outflow);
        inflow = outflow;
    }
}


void Calculation::glaserEvaporation(const InputData& input, size_t j1, size_t j2, double mass) {
    const std::vector<double>& Z = m_results.m_glaserDiffusionResistances;
    double di, de;
    glaserEvaporationClimate(input.m_assessmentConditions, di, de);
    // a zone evaporates from its middle
    const double Zz = partialSum(Z, j1, j2);
    const double g = di / (partialSum(Z, 0, j1) + Zz / 2) + de / (partialSum(Z, j2, Z.size()) + Zz / 2);
    m_results.m_glaserEvaporableMass = evaporableMass(input.m_assessmentConditions.evaporationTime(false), g);
    m_results.m_glaserDryingTime = dryingTime(mass, g);
}


void Calculation::glaserEvaporationTwoPlanes(const InputData& input, size_t j1, size_t j2, double m1, double m2) {
    const std::vector<double>& Z = m_results.m_glaserDiffusionResistances;
    const double te = input.m_assessmentConditions.evaporationTime(false);
    double di, de;
    glaserEvaporationClimate(input.m_assessmentConditions, di, de);
    const double Zi = partialSum(Z, 0, j1);
    const double Zm = partialSum(Z, j1, j2);
    const double Ze = partialSum(Z, j2, Z.size());
    const double gi = di / Zi;
    const double ge = de / Ze;
    const double t1 = planeDryingTime(m1, gi);
    const double t2 = planeDryingTime(m2, ge);
    double& evaporable = m_results.m_glaserEvaporableMass;
    double& drying = m_results.m_glaserDryingTime;
    if (std::isinf(t1) && std::isinf(t2)) {
        evaporable = 0;
        drying = NO_DRYING;
        return;
    }
    // the plane that dries first (the outer one on a tie), then the other to both sides
    const bool outerFirst = t2 <= t1;
    const double tFirst = outerFirst ? t2 : t1;
    const double g = outerFirst ? de / (Zm + Ze) + gi : di / (Zi + Zm) + ge;
    evaporable = std::max(0.0, (te - tFirst) * g + (gi + ge) * tFirst);
    const double rest = dryingTime(outerFirst ? m1 - gi * t2 : m2 - ge * t1, g);
    drying = rest == NO_DRYING ? NO_DRYING : rest + tFirst;
}


int Calculation::calculate(const InputData& input, HeatFlowDirection heatFlow) {
    m_results.clear();
    m_results.m_glaserZones.clear(); // a run that ends before the Glaser method must not show the last run's
    m_results.m_thickness = 0;       // nor, before the widths are summed, the last construction's thickness
    m_messages.clear();
    m_planeSearchEffort = PlaneSearchEffort();
    m_results.m_heatFlowDirection = heatFlow;
    if (input.m_layers.empty()) {
        m_results.m_resultCode = Results::RC_NoLayers;
        return Results::RC_NoLayers;
    }
    const QString direction = heatFlowFault(heatFlow);
    if (!direction.isEmpty())
        return invalidInput(input, direction);
    if (input.m_status == InputData::S_InvalidWidth)
        return invalidInput(input);

    m_results.setSize(input.m_layers.size());
    if (!calculateThickness(input))
        return fail(Results::RC_InvalidInput);
    if (input.checkThermal())
        calculateDryThermalField(input, heatFlow);
    if (input.m_status != InputData::S_Valid)
        return invalidInput(input);

    const int glaserCode = calculateGlaser(input, heatFlow);
    if (glaserCode < Results::RC_AlgorithmFailure) {
        m_messages << tr("Error in Glaser-Calculation.");
        m_results.m_messages = m_messages;
        return glaserCode;
    }
    if (!figuresFit())
        return fail(Results::RC_InvalidInput);

    MoistureModel model;
    if (!setupMoistureModel(input, model))
        return fail(Results::RC_InvalidInput);
    const int code = runPasses(input, heatFlow, model);
    if (code == Results::RC_AlgorithmFailure)
        withoutCondensateFigures();
    else if (!figuresFit())
        return fail(Results::RC_InvalidInput);
    return code;
}


int Calculation::invalidInput(const InputData& input, const QString& directionFault) {
    // in the order of the opening message, the file's faults first; the window shows rich text
    QStringList faults = input.fileFaults();
    if (!directionFault.isEmpty())
        faults << directionFault;
    m_messages << InputData::richText(faults + faultTexts(input.faults()));
    return fail(Results::RC_InvalidInput);
}


QString Calculation::heatFlowFault(int direction) {
    if (direction >= HeatFlowUpwards && direction <= HeatFlowHorizontal)
        return QString();
    if (direction == ProjectInformation::SEVERAL_DIRECTIONS)
        return tr("The project file gives the heat-flow direction more than once (element 'HeatFlowDirection'): "
                  "choose upwards, downwards or horizontal in the toolbar.");
    return tr("The project file gives no valid heat-flow direction: choose upwards, downwards or horizontal "
              "in the toolbar.");
}


bool Calculation::figuresFit() {
    const QString fault = unfitFigure(m_results);
    if (fault.isEmpty())
        return true;
    m_messages << fault;
    return false;
}


QString Calculation::unfitFigure(const Results& r) {
    // Input inside its ranges gives finite figures, none below zero; any other figure
    // would lead to a verdict on nothing. Infinite liquid resistances (Aw = 0) and
    // condensate figures of a failed run are meant and not looked at.
    const std::pair<const std::vector<double>*, const char*> profiles[] = {
        {&r.m_glaserTemperatures, QT_TR_NOOP("temperature")},
        {&r.m_glaserVaporPressures, QT_TR_NOOP("vapour pressure")},
        {&r.m_glaserSaturationPressures, QT_TR_NOOP("saturation pressure")},
        {&r.m_glaserDiffusionResistances, QT_TR_NOOP("diffusion resistance")},
        {&r.m_glaserPlaneMasses, QT_TR_NOOP("condensate mass")},
        {&r.m_temperatures, QT_TR_NOOP("temperature")},
        {&r.m_vaporPressures, QT_TR_NOOP("vapour pressure")},
        {&r.m_saturationPressures, QT_TR_NOOP("saturation pressure")},
        {&r.m_diffusionResistances, QT_TR_NOOP("diffusion resistance")},
        {&r.m_condensateMasses, QT_TR_NOOP("condensate mass")},
        {&r.m_innerMoistureContents, QT_TR_NOOP("moisture content")},
        {&r.m_outerMoistureContents, QT_TR_NOOP("moisture content")},
    };
    for (const auto& profile : profiles) {
        const std::vector<double>& v = *profile.first;
        if (!std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); }))
            return tr("The calculation gave a %1 that is no finite number: the input lies beyond "
                      "what the method can assess.").arg(tr(profile.second));
    }
    // the figures the verdicts read; a condensate that does not dry out has the finite NO_DRYING
    for (double figure : {r.m_glaserCondensateMass, r.m_glaserEvaporableMass, r.m_glaserDryingTime,
                          r.m_totalResistanceDry, r.m_uValueMoist,
                          r.m_condensateMass, r.m_evaporableMass, r.m_dryingTime}) {
        if (!std::isfinite(figure))
            return tr("The calculation gave a figure that is no finite number: the input lies beyond "
                      "what the method can assess.");
    }
    return figureBelowZero(r);
}


QString Calculation::figureBelowZero(const Results& r) {
    // no construction holds less than no water; a summer that wets it dries nothing (no drying)
    auto fault = [](const char* figure) {
        return tr("The calculation gave a figure below zero for the %1: the input lies beyond what the method "
                  "can assess.").arg(tr(figure));
    };
    using Assessment = CondensateAssessment;
    std::vector<double> condensate = {r.m_glaserCondensateMass, r.m_condensateMass};
    condensate.insert(condensate.end(), r.m_glaserPlaneMasses.begin(), r.m_glaserPlaneMasses.end());
    condensate.insert(condensate.end(), r.m_condensateMasses.begin(), r.m_condensateMasses.end());
    if (!std::all_of(condensate.begin(), condensate.end(), Assessment::assessableMass))
        return fault(QT_TR_NOOP("condensate mass"));
    if (!Assessment::assessableMass(r.m_glaserEvaporableMass) || !Assessment::assessableMass(r.m_evaporableMass))
        return fault(QT_TR_NOOP("evaporable mass"));
    if (!Assessment::assessableDryingTime(r.m_glaserDryingTime) || !Assessment::assessableDryingTime(r.m_dryingTime))
        return fault(QT_TR_NOOP("drying time"));
    auto belowZero = [](double w) { return w < 0; };
    for (const std::vector<double>* contents : {&r.m_innerMoistureContents, &r.m_outerMoistureContents})
        if (std::any_of(contents->begin(), contents->end(), belowZero))
            return fault(QT_TR_NOOP("moisture content"));
    return QString();
}


bool Calculation::calculateThickness(const InputData& input) {
    const std::vector<MaterialLayer>& layers = input.m_layers;
    m_results.m_thickness = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        const double width = layers[i].m_width;
        if (width <= 0) {
            m_messages << tr("Invalid width %1 of <a href=\"layer-%2\">layer %2</a>.")
                              .arg(QLocale().toString(width)).arg(i + 1);
            m_results.m_thickness = 0;
            return false;
        }
        m_results.m_thickness += width;
    }
    return true;
}


void Calculation::calculateDryThermalField(const InputData& input, HeatFlowDirection heatFlow) {
    const std::vector<MaterialLayer>& layers = input.m_layers;
    const AssessmentConditions& climate = input.m_assessmentConditions;
    const BoundaryCondition& ci = climate.condensationInsideCond();
    const BoundaryCondition& ce = climate.condensationOutsideCond();
    const size_t n = layers.size();
    for (size_t i = 0; i < n; ++i)
        m_results.m_layerResistances[i] = layers[i].m_width / layers[i].lambda(heatFlow);
    m_results.m_layerResistanceDry = partialSum(m_results.m_layerResistances, 0, n);
    m_results.m_totalResistanceDry = m_results.m_layerResistanceDry + ce.m_surfaceResistance + ci.m_surfaceResistance;
    calculateTemperatureField(m_results.m_layerResistances, ci.m_surfaceResistance, ce.m_surfaceResistance,
                              ci.m_temperature, ce.m_temperature, m_results.m_temperatures);
}


bool Calculation::setupMoistureModel(const InputData& input, MoistureModel& model) {
    const std::vector<MaterialLayer>& layers = input.m_layers;
    const size_t n = layers.size();
    model.n = n;
    model.d.resize(n);
    model.w95.resize(n);
    model.wsat.resize(n);
    std::vector<double> k(n);
    for (size_t i = 0; i < n; ++i) {
        const Material& mat = layers[i].material;
        model.d[i] = layers[i].m_width;
        model.w95[i] = mat.w95();
        model.wsat[i] = mat.w_sat;
        const double freeStorage = mat.w_sat - model.w95[i];
        if (freeStorage <= 0) {
            m_messages << tr("Invalid moisture storage values for <a href=\"layer-%1\">layer %1</a>.").arg(i + 1);
            m_messages << tr("The moisture content at 80 % RH gives a moisture content at 95 % RH above the one at saturation.");
            return false;
        }
        k[i] = mat.m_Aw * mat.m_Aw * LIQUID_COEFFICIENT_FACTOR / (freeStorage * freeStorage * freeStorage);
    }
    model.r.assign(n + 1, 0);
    for (size_t j = 1; j < n; ++j)
        model.r[j] = (model.wsat[j - 1] - model.w95[j - 1]) / (model.wsat[j] - model.w95[j]);
    model.Zcum.assign(n + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        // a layer that takes up no liquid water (Aw = 0) has an infinite liquid resistance
        m_results.m_diffusionResistances[i] = layers[i].mu() * model.d[i] * DELTA_AIR_1;
        m_results.m_liquidResistances[i] = model.d[i] / k[i] / 1000;
        model.Zcum[i + 1] = model.Zcum[i] + m_results.m_diffusionResistances[i];
    }
    model.Z = m_results.m_diffusionResistances;
    model.L = m_results.m_liquidResistances;
    for (size_t j = 1; j < n && j <= MAX_PLANE_SEARCH_LAYERS; ++j)
        if (k[j - 1] == 0 && k[j] == 0)
            model.dryInterfaces |= uint32_t(1) << (j - 1);
    const AssessmentConditions& climate = input.m_assessmentConditions;
    model.pvi = pv(climate.condensationInsideCond().m_temperature, climate.condensationInsideCond().m_relativeHumidity);
    model.pve = pv(climate.condensationOutsideCond().m_temperature, climate.condensationOutsideCond().m_relativeHumidity);
    return true;
}


int Calculation::runPasses(const InputData& input, HeatFlowDirection heatFlow, const MoistureModel& model) {
    const size_t n = model.n;
    const BoundaryCondition& ci = input.m_assessmentConditions.condensationInsideCond();
    const BoundaryCondition& ce = input.m_assessmentConditions.condensationOutsideCond();
    uint32_t remembered = 0;
    for (int pass = 1;; ++pass) {
        calculateMoistThermalField(input, heatFlow, model.w95);
        if (pass > 1)
            clearCondensateResults(); // an early end of this pass must not show the last pass's zones

        try {
            vapor_field(m_results.m_vaporPressures, model.Z, ci.m_temperature, ci.m_relativeHumidity,
                        ce.m_temperature, ce.m_relativeHumidity);
        }
        catch (ZEB::Exception& e) {
            ZEB::MessageHandlerRegistry::instance().messageHandler()->msg(
                ZEB::FormatString("Error while calculating the vapour fields '%1'").arg(e.what()).str(),
                ZEB::MSG_ERROR, "[Calculation::calculate]", ZEB::VL_ALWAYS);
            return m_results.m_resultCode = Results::RC_AlgorithmFailure;
        }
        const std::vector<double>& pvs = m_results.m_vaporPressures;
        const std::vector<double>& psat = m_results.m_saturationPressures;
        if (pvs[0] > psat[0])
            return m_results.m_resultCode = Results::RC_CondensationInsideSurface;
        if (pvs[n] > psat[n])
            return m_results.m_resultCode = Results::RC_CondensationOutsideSurface;
        calculateMoistureContents(model.w95);
        if (n == 1 || !have_condensate(pvs, psat)) {
            if (pass == 1)
                continue;
            return m_results.m_resultCode = n == 1 ? Results::RC_OneLayer : Results::RC_NoCondensate;
        }

        double x0 = 0;
        std::vector<double> sqrtX;
        if (!findPlanes(model, remembered, x0, sqrtX) || !processZones(input, model, x0, sqrtX))
            return m_results.m_resultCode;
        if (pass == PASSES) {
            if (m_results.m_hygroscopicFillingTime > input.m_assessmentConditions.condensationTime(false)) {
                withoutFreeWater();
                return m_results.m_resultCode = Results::RC_FillingTimeExceedsPeriod;
            }
            if (withinSaturation(model))
                m_results.m_resultCode = zoneResultCode();
            return m_results.m_resultCode;
        }
    }
}


bool Calculation::withinSaturation(const MoistureModel& model) {
    const Results& res = m_results;
    for (size_t l = 0; l < model.n; ++l) {
        if (res.m_innerMoistureContents[l] > model.wsat[l] || res.m_outerMoistureContents[l] > model.wsat[l]) {
            m_messages << tr("The moisture content of <a href=\"layer-%1\">layer %1</a> would exceed its saturation "
                             "moisture content: the construction cannot be assessed with the extended model.").arg(l + 1);
            fail(Results::RC_AlgorithmFailure);
            return false;
        }
    }
    return true;
}


int Calculation::zoneResultCode() const {
    const std::vector<Results::Zone>& zones = m_results.m_condensationZones;
    if (zones.size() > 1)
        return Results::RC_SeveralPlanesOrZones;
    if (zones.front().second == zones.front().first + 1)
        return Results::RC_OneCondensationPlane;
    return Results::RC_OneCondensationZone;
}


void Calculation::calculateMoistThermalField(const InputData& input, HeatFlowDirection heatFlow,
                                             const std::vector<double>& w95)
{
    const std::vector<MaterialLayer>& layers = input.m_layers;
    const AssessmentConditions& climate = input.m_assessmentConditions;
    Results& res = m_results;
    const size_t n = layers.size();
    for (size_t i = 0; i < n; ++i) {
        const double lambda = layers[i].lambda(heatFlow);
        const double d = layers[i].m_width;
        const double s = res.sk_Tavo[i];
        const double a = res.m_innerMoistureContents[i];
        const double b = res.m_outerMoistureContents[i];
        if (s == 0)
            res.m_layerResistances[i] = d / lambda;
        else if (s == d)
            res.m_layerResistances[i] = d / ((a + b) / 2 * CONDUCTIVITY_SLOPE + lambda);
        else {
            const double c = a > w95[i] ? a : b;
            res.m_layerResistances[i] = s / ((w95[i] + c) / 2 * CONDUCTIVITY_SLOPE + lambda) + (d - s) / lambda;
        }
    }
    const BoundaryCondition& ci = climate.condensationInsideCond();
    const BoundaryCondition& ce = climate.condensationOutsideCond();
    res.m_layerResistanceMoist = partialSum(res.m_layerResistances, 0, n);
    res.m_totalResistanceMoist = ci.m_surfaceResistance + res.m_layerResistanceMoist + ce.m_surfaceResistance;
    res.m_uValueMoist = 1 / res.m_totalResistanceMoist;
    calculateTemperatureField(res.m_layerResistances, ci.m_surfaceResistance, ce.m_surfaceResistance,
                              ci.m_temperature, ce.m_temperature, res.m_temperatures);
    for (size_t i = 0; i <= n; ++i)
        res.m_saturationPressures[i] = pvsat(res.m_temperatures[i]);
}


void Calculation::calculateMoistureContents(const std::vector<double>& w95) {
    Results& res = m_results;
    const std::vector<double>& pvs = res.m_vaporPressures;
    const std::vector<double>& psat = res.m_saturationPressures;
    for (size_t i = 0; i < w95.size(); ++i) {
        res.m_innerMoistureContents[i] = pvs[i] / psat[i] * w95[i];
        res.m_outerMoistureContents[i] = pvs[i + 1] / psat[i + 1] * w95[i];
    }
}


void Calculation::clearCondensateResults() {
    Results& res = m_results;
    res.m_condensationZones.clear();
    std::fill(res.sk_Tavo.begin(), res.sk_Tavo.end(), 0.0);
    std::fill(res.m_condensateMasses.begin(), res.m_condensateMasses.end(), 0.0);
    std::fill(res.m_innerMoistureContents.begin(), res.m_innerMoistureContents.end(), 0.0);
    std::fill(res.m_outerMoistureContents.begin(), res.m_outerMoistureContents.end(), 0.0);
    res.m_condensateMassSteady = 0;
    res.m_condensateMass = 0;
    res.m_timeConstant = 0;
    res.m_hygroscopicFillingTime = 0;
    res.m_dryingTime = 0;
    res.m_evaporableMass = 0;
}


Calculation::Trial Calculation::tryPlanes(const MoistureModel& model, uint32_t combination,
                                          double& x0, std::vector<double>& sqrtX)
{
    m_messages.clear();
    double& work = m_planeSearchEffort.work;
    work += PLANE_SEARCH_STEP_WORK;
    // A plane between two layers that take up no liquid water has a zero column: its unknown
    // is arbitrary and the plane can hold no condensate, so the system has no usable solution.
    if (combination & model.dryInterfaces)
        return Trial::Unsolvable;
    const size_t n = model.n;
    const std::vector<double>& psat = m_results.m_saturationPressures;

    std::vector<size_t> planes;             // interface of plane q at index q - 1
    std::vector<size_t> planeAt(n + 1, 0);  // plane number per interface, 0 for none
    for (size_t j = 1; j < n; ++j)
        if (combination & (uint32_t(1) << (j - 1))) {
            planes.push_back(j);
            planeAt[j] = planes.size();
        }
    const size_t m = planes.size();

    simple_matrix<double> A(m + 1, m + 1, 0.0);
    std::vector<double> rhs(m + 1);
    buildPlaneSystem(model, planes, A, rhs);
    std::vector<double> x;
    work += PLANE_TRIAL_WORK + double(n + (m + 1) * (m + 1));
    ++m_planeSearchEffort.solves;
    if (!Tavo::solve_LES(A, rhs, x, SOLVER_TOLERANCE, &work))
        return Trial::Unsolvable;
    for (size_t q = 1; q <= m; ++q)
        if (x[q] < 0)
            return Trial::Rejected;

    std::vector<double> p;
    planePressures(model, planeAt, x, p);
    // a combination whose pressures miss the outside climate is no solution
    if (std::fabs(p[n] - m_results.m_vaporPressures[n]) > PRESSURE_ACCURACY)
        return Trial::Rejected;
    // A plane lies at saturation by its own equation, which the solver meets to its relative
    // accuracy: that rounding, scaled to the pressures involved, is all a plane may exceed. More
    // means a solution above saturation, whose figures contradict themselves.
    for (size_t i = 1; i < n; ++i) {
        const double rounding = planeAt[i] != 0 ? SOLVER_TOLERANCE * std::max(model.pvi, psat[i]) : 0.0;
        if (psat[i] - p[i] < std::min(SATURATION_CHECK, -rounding))
            return Trial::Rejected;
    }

    // Past the last plane the vapour flows on to the outside air at the flux x0: the profile ends
    // at the outside pressure itself, not at the rounding of the sum that led there, which for dry
    // outside air would be below zero.
    for (size_t i = planes.back() + 1; i <= n; ++i)
        p[i] = model.pve + x[0] * (model.Zcum[n] - model.Zcum[i]);
    m_results.m_vaporPressures = p;
    calculateMoistureContents(model.w95);
    m_messages.clear();
    std::vector<bool> flags(n + 1, false);
    for (size_t j : planes)
        flags[j] = true;
    calc_k_planes(flags);
    x0 = x[0];
    sqrtX.resize(m);
    for (size_t q = 1; q <= m; ++q)
        sqrtX[q - 1] = std::sqrt(x[q]);
    return Trial::Accepted;
}


void Calculation::buildPlaneSystem(const MoistureModel& model, const std::vector<size_t>& planes,
                                   simple_matrix<double>& A, std::vector<double>& rhs) const
{
    // x0 is the vapour flux from the inside, x_q the unknown of plane q (its moisture excess squared)
    const std::vector<double>& Z = model.Z;
    const std::vector<double>& L = model.L;
    const std::vector<double>& r = model.r;
    const size_t m = planes.size();
    for (size_t p = 0; p < m; ++p) {
        A[p][0] = model.Zcum[planes[p]];
        rhs[p] = model.pvi - m_results.m_saturationPressures[planes[p]];
    }
    A[m][0] = model.Zcum[model.n];
    rhs[m] = model.pvi - model.pve;
    for (size_t q = 1; q <= m; ++q) {
        const size_t j = planes[q - 1];
        const double inner = Z[j - 1] / (2 * L[j - 1]);
        const double outer = Z[j] / (2 * L[j] * r[j] * r[j]);
        for (size_t p = q - 1; p <= m; ++p)
            A[p][q] += inner;
        for (size_t p = q; p <= m; ++p)
            A[p][q] -= outer;
    }
}


void Calculation::planePressures(const MoistureModel& model, const std::vector<size_t>& planeAt,
                                 const std::vector<double>& x, std::vector<double>& p) const
{
    const std::vector<double>& Z = model.Z;
    const std::vector<double>& L = model.L;
    const std::vector<double>& r = model.r;
    const size_t n = model.n;
    p.resize(n + 1);
    p[0] = m_results.m_vaporPressures[0];
    for (size_t i = 0; i < n; ++i) {
        p[i + 1] = p[i] - x[0] * Z[i];
        if (planeAt[i] != 0)
            p[i + 1] += Z[i] * x[planeAt[i]] / (2 * L[i] * r[i] * r[i]);
        if (planeAt[i + 1] != 0)
            p[i + 1] -= x[planeAt[i + 1]] * Z[i] / (2 * L[i]);
    }
}


/*! Depth-first search for the first admissible combination in counting order.

    Counting order is the order of the interfaces from the outside in, "no plane" before
    "plane", so a depth-first walk from interface n-1 down to 1 reaches the combinations in
    that order. A walk is cut short where no inside vapour flux x0 can meet the bounds that
    every admissible completion must meet:
    - between two neighbouring planes a < b (interface 0 stands for the inside air with pvi,
      interface n for the outside air with pve) the pressure changes linearly with slope x0,
      apart from the plane terms, which are not negative; so each interface i between them,
      which must stay at or below saturation, gives x0 >= (P(a) - psat[i]) / (Zcum[i] - Zcum[a])
      and x0 <= (psat[i] - P(b)) / (Zcum[b] - Zcum[i]);
    - the last plane jm gives x0 >= (psat[jm] - pve) / Ze(jm), the first plane j1
      x0 <= (pvi - psat[j1]) / Zcum[j1].
    Every bound is widened by PLANE_BOUND_SLACK, more than the accuracies a trial accepts, so
    only combinations that would fail their trial are passed over. A NaN bound never cuts.

    The walks and trials of the passes of one calculation share the work PLANE_SEARCH_WORK: where
    a construction offers more combinations than that can try, the search stops without a result
    instead of freezing the window. Beyond it come only the trial under way and, in each later
    pass, the previous pass's combination, which is tried first. The last combination is not tried
    after a stop: an earlier one not reached might be the admissible one, and the search gives the
    first admissible combination in counting order or none.
*/
class Calculation::PlaneSearch {
public:
    PlaneSearch(Calculation& calc, const MoistureModel& model, uint32_t last,
                double& x0, std::vector<double>& sqrtX) :
        m_calc(calc), m_model(model), m_psat(calc.m_results.m_saturationPressures), m_last(last),
        m_work(calc.m_planeSearchEffort.work), m_x0(x0), m_sqrtX(sqrtX)
    {
        const size_t n = model.n;
        m_lowerBetween.assign((n + 1) * (n + 1), -std::numeric_limits<double>::infinity());
        for (size_t a = 0; a < n; ++a)
            for (size_t b = a + 2; b <= n; ++b)
                lowerBetween(a, b) = std::max(lowerBetween(a, b - 1), lowerBound(a, b - 1));
    }

    /*! The first admissible combination, 0 for none or when the work ran out. */
    uint32_t run() {
        const double inf = std::numeric_limits<double>::infinity();
        return visit(m_model.n - 1, 0, m_model.n, -inf, inf);
    }
    /*! True when the search ran out of work before it had tried every combination it must. */
    bool stopped() const { return m_stopped; }

private:
    Calculation& m_calc;
    const MoistureModel& m_model;
    const std::vector<double>& m_psat;
    const uint32_t m_last;
    double& m_work;                 ///< of the whole calculation
    double& m_x0;
    std::vector<double>& m_sqrtX;
    std::vector<double> m_lowerBetween;
    bool m_stopped = false;

    /*! The highest lower bound that the interfaces between a plane a and the next one b give. */
    double& lowerBetween(size_t a, size_t b) { return m_lowerBetween[a * (m_model.n + 1) + b]; }

    /*! Pressure of a plane or of the air at interface 0 or n. */
    double planePressure(size_t j) const {
        return j == 0 ? m_model.pvi : j == m_model.n ? m_model.pve : m_psat[j];
    }
    double dZ(size_t from, size_t to) const { return m_model.Zcum[to] - m_model.Zcum[from]; }
    /*! Lower bound from interface i on the outside of plane a. */
    double lowerBound(size_t a, size_t i) const {
        return (planePressure(a) - m_psat[i] - PLANE_BOUND_SLACK) / dZ(a, i);
    }
    /*! Upper bound from interface i on the inside of plane b. */
    double upperBound(size_t i, size_t b) const {
        return (m_psat[i] - planePressure(b) + PLANE_BOUND_SLACK) / dZ(i, b);
    }

    /*! Interfaces above k are decided with the planes in c; b is the lowest of them (n: none).
        Returns the accepted combination or 0. */
    uint32_t visit(size_t k, uint32_t c, size_t b, double lower, double upper) {
        m_work += PLANE_SEARCH_STEP_WORK;
        if (m_work > PLANE_SEARCH_WORK)
            m_stopped = true;
        if (m_stopped || lower > upper)
            return 0;
        if (k == 0)
            return leaf(c, b, lower, upper);
        if (uint32_t r = visit(k - 1, c, b, lower, std::min(upper, upperBound(k, b))))
            return r;
        double low = std::max(lower, lowerBetween(k, b));
        if (b == m_model.n)
            low = std::max(low, (m_psat[k] - m_model.pve - PLANE_BOUND_SLACK) / dZ(k, m_model.n));
        return visit(k - 1, c | (uint32_t(1) << (k - 1)), k, low, upper);
    }

    uint32_t leaf(uint32_t c, size_t j1, double lower, double upper) {
        if (c == 0 || c == m_last) // the last combination is tried by the caller
            return 0;
        upper = std::min(upper, (m_model.pvi - m_psat[j1] + PLANE_BOUND_SLACK) / dZ(0, j1));
        lower = std::max(lower, lowerBetween(0, j1));
        if (lower > upper)
            return 0;
        return m_calc.tryPlanes(m_model, c, m_x0, m_sqrtX) == Trial::Accepted ? c : 0;
    }
};


bool Calculation::findPlanes(const MoistureModel& model, uint32_t& remembered,
                             double& x0, std::vector<double>& sqrtX)
{
    if (model.n > MAX_PLANE_SEARCH_LAYERS) {
        m_messages << tr("Condensation planes can only be searched in constructions of up to %1 layers.")
                          .arg(int(MAX_PLANE_SEARCH_LAYERS));
        fail(Results::RC_AlgorithmFailure);
        return false;
    }
    // the previous pass's planes usually hold again: try them first
    if (remembered != 0 && tryPlanes(model, remembered, x0, sqrtX) == Trial::Accepted)
        return true;
    const uint32_t last = (uint32_t(1) << (model.n - 1)) - 1;
    uint32_t accepted = 0;
    bool stopped = false;
    if (m_exhaustivePlaneSearch) {
        for (uint32_t c = 1; c < last && accepted == 0; ++c)
            if (tryPlanes(model, c, x0, sqrtX) == Trial::Accepted)
                accepted = c;
    }
    else {
        PlaneSearch search(*this, model, last, x0, sqrtX);
        accepted = search.run();
        stopped = search.stopped();
    }
    if (accepted != 0) {
        remembered = accepted;
        return true;
    }
    if (!stopped && tryPlanes(model, last, x0, sqrtX) == Trial::Accepted) {
        remembered = last;
        return true;
    }
    // the message names the cause for the construction, not the last combination tried
    m_messages.clear();
    if (stopped)
        m_messages << tr("The search for condensation planes reached its limit before it found an admissible "
                         "combination: the extended model cannot assess this construction.");
    else
        m_messages << planeSearchFailure(model);
    fail(Results::RC_AlgorithmFailure);
    return false;
}


QString Calculation::planeSearchFailure(const MoistureModel& model) const {
    const std::vector<size_t> contacts = tautCurveContacts(model.Z, m_results.m_saturationPressures,
                                                           model.pvi, model.pve);
    auto layerLink = [](size_t layer) { return QString("<a href=\"layer-%1\">%2</a>").arg(layer).arg(tr("layer %1").arg(layer)); };
    for (size_t j : contacts)
        if (j <= MAX_PLANE_SEARCH_LAYERS && (model.dryInterfaces & (uint32_t(1) << (j - 1))) != 0)
            return tr("Condensation forms between %1 and %2, which both take up no liquid water: the extended "
                      "model cannot hold condensate there.").arg(layerLink(j), layerLink(j + 1));
    if (contacts.empty())
        return tr("No admissible combination of condensation planes was found: the extended model has no solution.");
    return tr("No admissible combination of condensation planes for the condensation between %1 and %2: "
              "the extended model has no solution.").arg(layerLink(contacts.front()), layerLink(contacts.back() + 1));
}


bool Calculation::processZones(const InputData& input, const MoistureModel& model, double x0,
                               const std::vector<double>& sqrtX)
{
    if (!steadyZones(model, x0, sqrtX))
        return false;
    Results& res = m_results;
    const size_t n = model.n;
    const std::vector<double>& Z = model.Z;
    const std::vector<double>& pvs = res.m_vaporPressures;
    const std::vector<double>& psat = res.m_saturationPressures;
    const std::vector<Results::Zone>& zones = res.m_condensationZones;
    res.m_condensateMassSteady = partialSum(res.m_condensateMasses, 0, n);
    const size_t j1f = zones.front().first;
    const size_t j2l = zones.back().second;
    res.m_hygroscopicFillingTime = calc_t_hyg(input, unsigned(j1f), unsigned(j2l), model.w95);
    const double gin = (pvs[0] - psat[j1f + 1]) / partialSum(Z, 0, j1f + 1);
    const double gout = (psat[j2l] - pvs[n]) / partialSum(Z, j2l, n);
    res.m_timeConstant = 3 * res.m_condensateMassSteady / (gin - gout);

    // share of the steady condensate reached at the end of the condensation period
    const double tc = input.m_assessmentConditions.condensationTime(false);
    const double x = -3 * (tc - res.m_hygroscopicFillingTime) / res.m_timeConstant;
    double f = x > 700 ? MIN_CONDENSATE_SHARE : 1 - std::exp(x);
    if (!(f > 0)) // also a NaN share of an empty zone
        f = MIN_CONDENSATE_SHARE;
    scaleZones(model, f);

    res.m_condensateMass = partialSum(res.m_condensateMasses, 0, n);
    res.m_dryingTime = calc_t_ev(input, zones.front(), res.m_condensateMass, res.m_evaporableMass);
    return true;
}


bool Calculation::steadyZones(const MoistureModel& model, double x0, const std::vector<double>& sqrtX) {
    Results& res = m_results;
    const std::vector<double>& Z = model.Z;
    const std::vector<double>& d = model.d;
    const std::vector<double>& w95 = model.w95;
    const std::vector<double>& pvs = res.m_vaporPressures;
    const std::vector<double>& psat = res.m_saturationPressures;
    std::vector<double>& s = res.sk_Tavo;
    std::vector<double>& a = res.m_innerMoistureContents;
    std::vector<double>& b = res.m_outerMoistureContents;
    std::vector<double>& mass = res.m_condensateMasses;
    auto zoneError = [this](const char* text, size_t index) {
        m_messages << tr(text).arg(index + 1);
        fail(Results::RC_AlgorithmFailure);
        return false;
    };
    const char* const balanced = QT_TR_NOOP("The extended model cannot find the width of the wet zone in "
        "<a href=\"layer-%1\">layer %1</a>: the vapour flow into it equals what it carries at saturation.");

    std::fill(s.begin(), s.end(), 0.0);
    std::fill(mass.begin(), mass.end(), 0.0);
    size_t q = 0;
    for (const Results::Zone& zone : res.m_condensationZones) {
        const size_t j1 = zone.first;
        const size_t j2 = zone.second;
        // The pressure balances below vanish analytically in a layer without liquid
        // transport (Aw = 0); within the accuracy of the pressures there is no wet zone.
        const double den1 = x0 - (psat[j1] - psat[j1 + 1]) / Z[j1];
        if (den1 == 0)
            return zoneError(balanced, j1);
        const double num1 = x0 - (pvs[j1] - psat[j1 + 1]) / Z[j1];
        s[j1] = std::fabs(num1 * Z[j1]) <= PRESSURE_ACCURACY ? 0.0 : num1 * d[j1] / den1;

        const double den2 = x0 * Z[j2] - (psat[j2] - psat[j2 + 1]);
        if (den2 == 0)
            return zoneError(balanced, j2);
        const double num2 = x0 * Z[j2] - (psat[j2] - pvs[j2 + 1]);
        s[j2] = std::fabs(num2) <= PRESSURE_ACCURACY ? 0.0 : num2 * d[j2] / den2;
        if (std::fabs(num2) > PRESSURE_ACCURACY && s[j2] <= 0)
            return zoneError(QT_TR_NOOP("The extended model finds no wet zone in <a href=\"layer-%1\">layer %1</a>: "
                                        "the condensation zone it assumed does not reach into the layer."), j2);

        for (size_t l = j1; l < j2; ++l, ++q) {
            b[l] = w95[l] + sqrtX[q];
            a[l + 1] = w95[l + 1] + sqrtX[q] / model.r[l + 1];
            if (l > j1) {
                s[l] = d[l];
                mass[l] = fullyWetLayerMass(s[l], a[l] - w95[l], b[l] - w95[l]);
            }
        }
        mass[j1] = (b[j1] - w95[j1]) * WATER_MASS_FACTOR * s[j1];
        mass[j2] = (a[j2] - w95[j2]) * WATER_MASS_FACTOR * s[j2];
    }
    return true;
}


void Calculation::scaleZones(const MoistureModel& model, double f) {
    const std::vector<double>& w95 = model.w95;
    std::vector<double>& s = m_results.sk_Tavo;
    std::vector<double>& a = m_results.m_innerMoistureContents;
    std::vector<double>& b = m_results.m_outerMoistureContents;
    std::vector<double>& mass = m_results.m_condensateMasses;
    const double sf = std::sqrt(f);
    for (const Results::Zone& zone : m_results.m_condensationZones) {
        const size_t j1 = zone.first;
        const size_t j2 = zone.second;
        const double S1 = partialSum(mass, j1 + 1, j2);
        const double S2 = partialSum(mass, j1, j2 + 1);
        // the boundary layers grow in width and content, the fully wet ones in content only
        const double c = S1 != 0 ? S2 * f / ((mass[j1] + mass[j2]) * sf + S1) : sf;
        s[j1] *= sf;
        s[j2] *= sf;
        for (size_t l = j1 + 1; l <= j2; ++l)
            a[l] = (b[l - 1] - w95[l - 1]) / model.r[l] * c + w95[l];
        for (size_t l = j1; l < j2; ++l)
            b[l] = (b[l] - w95[l]) * c + w95[l];
        mass[j1] *= sf * c;
        mass[j2] *= sf * c;
        for (size_t l = j1 + 1; l < j2; ++l)
            mass[l] *= c;
    }
}


double Calculation::calc_t_hyg(const InputData& input, unsigned int j1, unsigned int j2,
                               const std::vector<double>& w95) const
{
    const std::vector<MaterialLayer>& layers = input.m_layers;
    const size_t n = layers.size();
    const std::vector<double>& Z = m_results.m_diffusionResistances;
    const std::vector<double>& pvs = m_results.m_vaporPressures;
    const std::vector<double>& psat = m_results.m_saturationPressures;
    const double Z1 = partialSum(Z, 0, j1 + 1);
    const double Z2 = partialSum(Z, j2, n);
    const double g1 = (pvs[0] - psat[j1 + 1]) / Z1;
    const double g2 = (psat[j2] - pvs[n]) / Z2;

    // relative humidity weights: linear in the diffusion resistance outside the zones
    std::vector<double> phi(n + 1, 0.0);
    for (size_t i = 1; i <= j1; ++i)
        phi[i] = partialSum(Z, 0, i) / Z1 * psat[j1 + 1] / psat[i];
    for (size_t i = j1 + 1; i <= j2; ++i)
        phi[i] = 1;
    for (size_t i = j2 + 1; i < n; ++i)
        phi[i] = partialSum(Z, i, n) / Z2 * psat[j2] / psat[i];

    double W = 0;
    for (size_t i = 0; i < n; ++i) {
        const double d = layers[i].m_width;
        if (i > j1 && i < j2)
            W += d * 2 * w95[i];
        else
            W += d * (phi[i] + phi[i + 1]) * w95[i];
    }
    return W * 1000 * HYG_FACTOR * 0.5 / (g1 - g2);
}


double Calculation::calc_t_ev(const InputData& input, const std::pair<size_t, size_t>& zone, double mass,
                              double& evaporableMass) const
{
    const AssessmentConditions& climate = input.m_assessmentConditions;
    const std::vector<double>& Z = m_results.m_diffusionResistances;
    const size_t j1 = zone.first;
    const double Zi = partialSum(Z, 0, j1 + 1);
    const double Ze = partialSum(Z, j1 + 1, Z.size());
    const BoundaryCondition& ei = climate.evaporationInsideCond();
    const BoundaryCondition& ee = climate.evaporationOutsideCond();
    std::vector<double> T;
    calculateTemperatureField(m_results.m_layerResistances, climate.condensationInsideCond().m_surfaceResistance,
                              climate.condensationOutsideCond().m_surfaceResistance,
                              ei.m_temperature, ee.m_temperature, T);
    const double ps = pvsat(T[j1 + 1]);
    const double g = (ps - pv(ei.m_temperature, ei.m_relativeHumidity)) / Zi
                   + (ps - pv(ee.m_temperature, ee.m_relativeHumidity)) / Ze;
    evaporableMass = ::evaporableMass(climate.evaporationTime(false), g);
    return dryingTime(mass, g);
}
