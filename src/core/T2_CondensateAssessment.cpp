/*
 * Turns calculation results into a DIN 4108-3 verdict and the texts that explain it. verdictFor
 * takes the extended model's figures for the result codes that carry a finding. When the extended
 * model failed, it takes the Glaser figures through glaser(); for any other code it leaves the
 * assessment without a basis. judgedIfComplete then marks as not assessable any assessment whose
 * masses, drying time or zone layer masses are unfit. fulfilsDIN4108_3 checks the condensate
 * limit, the wood and wood-based layer limits and the drying time, comparing rounded figures.
 * failures(), explanation() and disagreementText() phrase the same checks as text.
 */
#include "T2_CondensateAssessment.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QLocale>

#include "T2_Calculation.h"
#include "T2_Constants.h"
#include "T2_InputData.h"
#include "T2_Results.h"
#include "T2_UnitText.h"

namespace {

// The drying time in days, once rounded, must stay strictly below this (dryingTimeMet).
const double DRYING_DAYS_LIMIT = 90;
const double LIMIT_CAPILLARY = 1.0;       ///< kg/m2
const double LIMIT_NON_CAPILLARY = 0.5;   ///< kg/m2

bool glaserHasFigures(int glaserCode) {
    // Depends on the order of the result codes: any code below RC_OneCondensationPlane other than
    // RC_NoCondensate gives no Glaser figures.
    return glaserCode == Results::RC_NoCondensate || glaserCode >= Results::RC_OneCondensationPlane;
}

double rounded(double value, int decimals) {
    // Rounds half away from zero at the given decimals, e.g. rounded(0.5004, 3): 500.4 rounds to
    // 500, giving 0.5.
    const double factor = std::pow(10.0, decimals);
    return std::round(value * factor) / factor;
}

// a figure that was not computed shows as a dash
QString number(double value, int decimals) {
    return std::isfinite(value) ? QLocale().toString(value, 'f', decimals) : QString(QChar(0x2013));
}

/*! "a > b" for a figure above its limit, "a >= b" for one that reaches it, each with its decimals. */
QString exceeds(double value, int decimals, double limit, int limitDecimals, const QString& unit) {
    // The operator is chosen on the rounded figures. For example, a drying time of 90.0 days
    // rounds equal to the limit 90, so the text reads with the greater-or-equal sign;
    // dryingTimeMet still fails it because it needs a value strictly below.
    const QString op = rounded(value, decimals) > rounded(limit, limitDecimals) ? QString(">") : QString(QChar(0x2265));
    return QString("%1 %2 %3").arg(figureWithUnit(number(value, decimals), unit), op,
                                   figureWithUnit(number(limit, limitDecimals), unit));
}

const QString MASS_UNIT = QString("kg/m%1").arg(QChar(0x00B2));

/*! Decimals of the days in the filling-time line: whole days, more where they would read alike. */
int distinguishingDecimals(double a, double b) {
    // Adds decimals, up to three, while both numbers format alike, e.g. 182.4 and 182.0 days both
    // read 182 with none, so one decimal is used. Equal numbers end at three.
    int decimals = 0;
    while (decimals < 3 && number(a, decimals) == number(b, decimals))
        ++decimals;
    return decimals;
}

} // namespace

bool CondensateAssessment::assessableMass(double mass)
{
    // NaN, infinities and negative masses are all unfit.
    return std::isfinite(mass) && mass >= 0;
}

bool CondensateAssessment::assessableDryingTime(double seconds)
{
    // NO_DRYING is negative, so only this explicit equality admits it; any other negative time is
    // unfit.
    return (std::isfinite(seconds) && seconds >= 0) || seconds == Calculation::NO_DRYING;
}

bool CondensateAssessment::figuresComplete() const
{
    if (!assessableMass(m_condensateMass) || !assessableMass(m_evaporableMass) || !assessableDryingTime(m_dryingTime))
        return false;
    // Each layer index from a zone's first to its last needs a finite, non-negative layer mass; a
    // zone reaching past m_layerMasses makes the figures incomplete.
    for (const DINCriteriaResult::ZoneList::value_type& zone : m_zones)
        for (std::size_t i = zone.first; i <= zone.second; ++i)
            if (i >= m_layerMasses.size() || !assessableMass(m_layerMasses[i]))
                return false;
    return true;
}

CondensateAssessment CondensateAssessment::judgedIfComplete(CondensateAssessment a)
{
    // Works on a copy, so the caller gets the demoted assessment while its own stays unchanged.
    if (!a.figuresComplete())
        a.m_basis = NotAssessable;
    return a;
}

CondensateAssessment CondensateAssessment::glaser(const Results& results)
{
    CondensateAssessment a;
    a.m_resultCode = results.m_resultCode;
    a.m_glaserResultCode = results.m_glaserResultCode;
    // Without Glaser figures the assessment returns with the basis it was constructed with.
    if (!glaserHasFigures(results.m_glaserResultCode))
        return a;
    a.m_basis = GlaserMethod;
    // No condensate: the basis is set, but no masses or zones are copied.
    if (results.m_glaserResultCode == Results::RC_NoCondensate)
        return a;
    a.m_condensateMass = results.m_glaserCondensateMass;
    a.m_evaporableMass = results.m_glaserEvaporableMass;
    a.m_dryingTime = results.m_glaserDryingTime;
    // interfaces i1..i2 lie between layers i1 - 1 and i2, as the extended model names its zones
    for (const Results::Zone& zone : results.m_glaserZones)
        if (zone.first > 0)
            a.m_zones.emplace_back(zone.first - 1, zone.second);
    // a layer takes the condensate of both its bordering planes; a plane between two layers counts for both
    const std::vector<double>& planes = results.m_glaserPlaneMasses;
    // Layer i gets planes i and i + 1, so n plane masses give n - 1 layer masses: with 0.2, 0.3
    // and 0 the layers get 0.5 and 0.3.
    for (std::size_t i = 0; i + 1 < planes.size(); ++i)
        a.m_layerMasses.push_back(planes[i] + planes[i + 1]);
    return judgedIfComplete(a);
}

CondensateAssessment CondensateAssessment::verdictFor(const Results& results)
{
    CondensateAssessment a;
    a.m_resultCode = results.m_resultCode;
    a.m_glaserResultCode = results.m_glaserResultCode;
    switch (results.m_resultCode) {
        case Results::RC_AlgorithmFailure:
            // Only when the extended model failed do the Glaser figures decide.
            return glaser(results);
        case Results::RC_OneLayer:
        case Results::RC_NoCondensate:
        // the hygroscopic storage takes up all vapour: the model's finding is no free water
        case Results::RC_FillingTimeExceedsPeriod:
        case Results::RC_OneCondensationPlane:
        case Results::RC_OneCondensationZone:
        case Results::RC_SeveralPlanesOrZones:
            break;
        default:
            // Any other code returns with no figures and the basis as constructed.
            return a;
    }
    a.m_basis = ExtendedModel;
    // Only the codes from one plane upward carry masses; the codes above it keep the figures as
    // constructed.
    if (results.m_resultCode >= Results::RC_OneCondensationPlane) {
        a.m_condensateMass = results.m_condensateMass;
        a.m_evaporableMass = results.m_evaporableMass;
        a.m_dryingTime = results.m_dryingTime;
        a.m_zones = results.m_condensationZones;
        a.m_layerMasses = results.m_condensateMasses;
    }
    return judgedIfComplete(a);
}

QString CondensateAssessment::basisText() const
{
    switch (m_basis) {
        case ExtendedModel:
            return tr("DIN 4108-3 verdict on the extended model.");
        case GlaserMethod:
            if (m_resultCode == Results::RC_AlgorithmFailure)
                return tr("DIN 4108-3 verdict on the Glaser method: the extended model has no solution for this "
                          "construction.");
            return tr("DIN 4108-3 verdict on the Glaser method.");
        default:
            // Distinguishes the two cases without a verdict for the user.
            if (surfaceCondensation())
                return tr("No DIN 4108-3 verdict: condensate forms on a surface.");
            return tr("No DIN 4108-3 verdict: the construction cannot be assessed.");
    }
}

QString CondensateAssessment::methodName() const
{
    switch (m_basis) {
        case ExtendedModel: return tr("extended model");
        case GlaserMethod: return tr("Glaser method");
        default: return QString();
    }
}

bool CondensateAssessment::surfaceCondensation() const
{
    auto surface = [](int code) {
        return code == Results::RC_CondensationInsideSurface || code == Results::RC_CondensationOutsideSurface;
    };
    // A Glaser surface code counts only after an extended-model failure, because only then does
    // verdictFor turn to the Glaser figures.
    return surface(m_resultCode) || (m_resultCode == Results::RC_AlgorithmFailure && surface(m_glaserResultCode));
}

QStringList CondensateAssessment::failures(const InputData& input) const
{
    QStringList lines;
    // Lines follow the order of fulfilsDIN4108_3: total mass, wood layers, then wood-based layers,
    // then drying time.
    if (m_basis == NotAssessable || !condensate())
        return lines;
    const DINCriteriaResult criteria(input, m_zones);
    if (!condensateLimitMet(criteria))
        lines << tr("condensate %1").arg(exceeds(m_condensateMass, 3, condensateLimit(criteria), 1, MASS_UNIT));
    for (bool woodBased : {false, true})
        for (const WoodCheck& check : woodChecks(input, criteria, woodBased))
            if (!check.met())
                lines << tr("%1 (layer %2): %3").arg(input.m_layers[check.layer].material.name).arg(check.layer + 1)
                    .arg(exceeds(check.mass, 3, check.limit, 3, MASS_UNIT));
    // A negative drying time, which is NO_DRYING for an assessable result, is reported as never
    // drying rather than as a day count.
    if (m_dryingTime < 0)
        lines << tr("the condensate does not dry out");
    else if (!dryingTimeMet())
        lines << tr("drying time %1").arg(exceeds(m_dryingTime / SECONDS_PER_DAY, DRYING_DAY_DECIMALS, DRYING_DAYS_LIMIT, 0, tr("d")));
    return lines;
}

QString CondensateAssessment::disagreementText(const InputData& input, const Results& results)
{
    const CondensateAssessment model = verdictFor(results);
    const CondensateAssessment glaserFigures = glaser(results);
    // After an extended-model failure, verdictFor itself rests on Glaser, so the first condition
    // fails and no disagreement is reported.
    if (model.m_basis != ExtendedModel || glaserFigures.m_basis != GlaserMethod)
        return QString();
    if (model.fulfilsDIN4108_3(input) == glaserFigures.fulfilsDIN4108_3(input))
        return QString();
    auto summary = [&input](const CondensateAssessment& a) {
        const QString mass = figureWithUnit(number(a.m_condensateMass, 3), MASS_UNIT);
        if (a.fulfilsDIN4108_3(input))
            return tr("%1 %2: fulfilled").arg(a.methodName(), mass);
        return tr("%1 %2: not fulfilled (%3)").arg(a.methodName(), mass, a.failures(input).join(", "));
    };
    return tr("The methods disagree: %1; %2.").arg(summary(model), summary(glaserFigures));
}

QStringList CondensateAssessment::explanation(const InputData& input, const Results& results)
{
    const CondensateAssessment verdict = verdictFor(results);
    // The basis line comes first, then the failed checks, then any disagreement between the
    // methods.
    QStringList lines(verdict.basisText());
    const QStringList why = verdict.failures(input);
    if (!why.isEmpty())
        lines << tr("Not fulfilled: %1.").arg(why.join("; "));
    const QString disagreement = disagreementText(input, results);
    if (!disagreement.isEmpty())
        lines << disagreement;
    return lines;
}

QString CondensateAssessment::fillingTimeText(const Results& results, double tc)
{
    const double filling = results.m_hygroscopicFillingTime / SECONDS_PER_DAY;
    const double period = tc / SECONDS_PER_DAY;
    // Both are converted from seconds to days before their decimals are chosen.
    const int decimals = distinguishingDecimals(filling, period);
    return tr("The hygroscopic filling time (%1 d) is longer than the condensation period (%2 d): the extended "
              "model finds no condensate.").arg(number(filling, decimals), number(period, decimals));
}

QStringList CondensateAssessment::notCalculatedReasons(const InputData& input, const Results& results)
{
    // The run counts as calculated when the input has layers, passed its check and was not
    // rejected by the calculation.
    const bool calculated = !input.m_layers.empty() && input.m_status == InputData::S_Valid
        && results.m_resultCode != Results::RC_InvalidInput;
    if (calculated)
        return QStringList();
    if (input.m_layers.empty())
        return QStringList(tr("The construction has no layers."));
    // Messages that the calculation stored for invalid input take priority over the input's own
    // faults; a generic line is the last resort.
    if (results.m_resultCode == Results::RC_InvalidInput && !results.m_messages.isEmpty())
        return results.m_messages;
    const QStringList faults = InputData::richText(input.fileFaults() + faultTexts(input.faults()));
    return faults.isEmpty() ? QStringList(tr("The input is not valid.")) : faults;
}

bool CondensateAssessment::withinLimit(double mass, double limit)
{
    // Both sides are rounded to 3 decimals: 1.0004 passes a limit of 1.0, while 1.0006 rounds to
    // 1.001 and fails.
    return rounded(mass, 3) <= rounded(limit, 3);
}

bool CondensateAssessment::dryingTimeMet(double seconds)
{
    // Any negative time, NO_DRYING among them, fails.
    return seconds >= 0 && rounded(seconds / SECONDS_PER_DAY, DRYING_DAY_DECIMALS) < DRYING_DAYS_LIMIT;
}

double CondensateAssessment::condensateLimit(const DINCriteriaResult& criteria) const
{
    // 0.5 kg/m2 when kPlaneWithNonCapillar holds for the zones, otherwise 1.0.
    return criteria.kPlaneWithNonCapillar(m_zones) ? LIMIT_NON_CAPILLARY : LIMIT_CAPILLARY;
}

bool CondensateAssessment::condensateLimitMet(const DINCriteriaResult& criteria) const
{
    return m_basis != NotAssessable && withinLimit(m_condensateMass, condensateLimit(criteria));
}

std::vector<CondensateAssessment::WoodCheck> CondensateAssessment::woodChecks(const InputData& input,
    const DINCriteriaResult& criteria, bool woodBased) const
{
    std::vector<std::size_t> layers = woodBased ? criteria.woodbasedMaterials() : criteria.woodMaterials();
    // a layer shared by two zones is judged once
    std::sort(layers.begin(), layers.end());
    // std::unique removes only adjacent duplicates, hence the sort before it.
    layers.erase(std::unique(layers.begin(), layers.end()), layers.end());
    std::vector<WoodCheck> checks;
    for (std::size_t i : layers) {
        // a layer without its figure is not judged as dry
        const double mass = i < m_layerMasses.size() ? m_layerMasses[i] : std::numeric_limits<double>::quiet_NaN();
        // Each layer is checked against the limit that DINCriteriaResult gives for its material
        // and kind.
        checks.push_back({i, woodBased, mass, DINCriteriaResult::layerLimit(input.m_layers[i], woodBased)});
    }
    return checks;
}

bool CondensateAssessment::woodLimitMet(const InputData& input, const DINCriteriaResult& criteria, bool woodBased) const
{
    if (m_basis == NotAssessable)
        return false;
    const std::vector<WoodCheck> checks = woodChecks(input, criteria, woodBased);
    // No wood layers means an empty list, which all_of counts as met.
    return std::all_of(checks.begin(), checks.end(), [](const WoodCheck& c) { return c.met(); });
}

bool CondensateAssessment::fulfilsDIN4108_3(const InputData& input) const
{
    if (m_basis == NotAssessable)
        return false;
    // Without condensate only the basis matters, so any assessable result without condensate
    // passes.
    if (!condensate())
        return true;
    const DINCriteriaResult criteria(input, m_zones);
    // Each check is evaluated with the same rounding that failures() uses to phrase it.
    return condensateLimitMet(criteria) && woodLimitMet(input, criteria, false) && woodLimitMet(input, criteria, true)
        && dryingTimeMet();
}
