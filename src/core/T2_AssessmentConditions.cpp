/*
 * Holds the climate of one assessment and keeps its standard label in step with the values.
 * setType() loads presets from climateGroups() into the condensation conditions and, for a DIN
 * standard, derives the evaporation climate and the period lengths. Every setter instead stores
 * its value and re-runs detectType(), which maps the values back to a standard or to custom
 * conditions. writeXML() stores the climate as the elements Climate and Options, and
 * readXMLClimate() and readXMLOptions() read them back. noteRead() counts what each element gave,
 * so that missingPartFaults() can report parts a file left out, gave in part or repeated.
 */
#include "T2_AssessmentConditions.h"

#include <cmath>

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "T2_Calculation.h"
#include "T2_ClimateGroups.h"
#include "T2_Constants.h"
#include "T2_InputLimits.h"
#include "T2_XMLHelpers.h"

namespace {

bool contains(const std::set<BoundaryClimateType>& types, BoundaryClimateType type)
{
    return types.count(type) > 0;
}

// The current preset if the standard allows it, else the smallest allowed one.
BoundaryClimateType chooseClimateType(BoundaryClimateType current, const std::set<BoundaryClimateType>& allowed)
{
    // None of the sets from possibleClimateTypes is empty, so begin() can be dereferenced. For
    // example, a 2001 indoor preset under the 2024 standard falls back to its single indoor
    // preset.
    return contains(allowed, current) ? current : *allowed.begin();
}

void setValue(BoundaryCondition& bc, ValueType valueType, double value)
{
    // Any other ValueType leaves the condition unchanged.
    switch (valueType) {
    case VT_Temperature:        bc.m_temperature = value; break;
    case VT_RelativeHumidity:   bc.m_relativeHumidity = value; break;
    case VT_SurfaceResistance:  bc.m_surfaceResistance = value; break;
    }
}

bool temperatureAndHumidityValid(const BoundaryCondition& bc)
{
    // The surface resistance is not checked here; readXMLSide checks the condensation one itself.
    return inputRange(IQ_Temperature).contains(bc.m_temperature)
        && inputRange(IQ_RelativeHumidity).contains(bc.m_relativeHumidity);
}

// Attributes of the element "Interior" (suffix "i") or "Exterior" (suffix "e").
// Surface resistances are stored as their reciprocals.
void writeXMLSide(QXmlStreamWriter& writer, const QString& element, const QString& suffix,
                  const BoundaryCondition& condensation, const BoundaryCondition& evaporation)
{
    writer.writeStartElement(element);
    writeDoubleAttribute(writer, "T_" + suffix, condensation.m_temperature);
    writeDoubleAttribute(writer, "rh_" + suffix, condensation.m_relativeHumidity);
    writeDoubleAttribute(writer, "alpha_" + suffix, 1 / condensation.m_surfaceResistance);
    writeDoubleAttribute(writer, "T_" + suffix + "_summer", evaporation.m_temperature);
    writeDoubleAttribute(writer, "rh_" + suffix + "_summer", evaporation.m_relativeHumidity);
    // Without it a standard whose surface resistances differ from the
    // default climate's would reopen as custom conditions.
    writeDoubleAttribute(writer, "alpha_" + suffix + "_summer", 1 / evaporation.m_surfaceResistance);
    writer.writeEndElement();
}

// The file holds the coefficient 1/Rs with 6 significant digits: its inverse carries
// no more than that, and rounded to them it gives back the resistance that was saved
// (0.13 is written as 7.69231, whose inverse 0.1299999610 would change every result).
double resistanceFromCoefficient(double alpha)
{
    const double resistance = 1 / alpha;
    // A coefficient of 0 gives an infinite resistance and a negative one a negative resistance.
    // Both are returned unrounded, which also keeps log10 away from a non-positive argument;
    // faults() judges them.
    if (!std::isfinite(resistance) || resistance <= 0)
        return resistance;
    // The scale keeps six significant digits. For 1/7.69231 = 0.12999996…, log10 is about -0.886
    // and its floor is -1, so the scale is 10^6. Rounding then gives 130000 / 10^6 = 0.13.
    const double scale = std::pow(10.0, 5 - std::floor(std::log10(resistance)));
    return std::round(resistance * scale) / scale;
}

// Reads an attribute that every version of the file writes; an absent one is noted in
// `lacking` by what it holds and its name, and the value keeps its default.
void readRequired(QXmlStreamReader& reader, const QString& name, double& value, const char* what,
                  QStringList& lacking)
{
    // Once the reader has an error, nothing is listed, so a parse failure is not reported a second
    // time as lacking attributes.
    if (!reader.hasError() && !reader.attributes().hasAttribute(name))
        lacking << QString("%1 (%2)").arg(AssessmentConditions::tr(what), name);
    readDoubleAttribute(reader, name, value);
}

// False when a value is out of range; the values are stored as read.
bool readXMLSide(QXmlStreamReader& reader, const QString& suffix,
                 BoundaryCondition& condensation, BoundaryCondition& evaporation, QStringList& lacking)
{
    // Starts from the current resistance, so a missing alpha attribute leaves it in place, apart
    // from the rounding in resistanceFromCoefficient.
    double alpha = 1 / condensation.m_surfaceResistance;
    readRequired(reader, "T_" + suffix, condensation.m_temperature,
                 QT_TRANSLATE_NOOP("AssessmentConditions", "temperature of the condensation period"), lacking);
    readRequired(reader, "rh_" + suffix, condensation.m_relativeHumidity,
                 QT_TRANSLATE_NOOP("AssessmentConditions", "relative humidity of the condensation period"), lacking);
    readRequired(reader, "alpha_" + suffix, alpha,
                 QT_TRANSLATE_NOOP("AssessmentConditions", "heat transfer coefficient"), lacking);
    condensation.m_surfaceResistance = resistanceFromCoefficient(alpha);
    readRequired(reader, "T_" + suffix + "_summer", evaporation.m_temperature,
                 QT_TRANSLATE_NOOP("AssessmentConditions", "temperature of the evaporation period"), lacking);
    readRequired(reader, "rh_" + suffix + "_summer", evaporation.m_relativeHumidity,
                 QT_TRANSLATE_NOOP("AssessmentConditions", "relative humidity of the evaporation period"), lacking);
    // Files of earlier versions lack it; every standard uses the condensation value then.
    double alphaSummer = alpha;
    // Read without readRequired, so its absence is never listed as lacking, and older files still
    // count the side as given in full.
    readDoubleAttribute(reader, "alpha_" + suffix + "_summer", alphaSummer);
    evaporation.m_surfaceResistance = resistanceFromCoefficient(alphaSummer);
    // Skips whatever the side element still holds, so the caller's readNextStartElement goes on at
    // the next sibling.
    readUntilEndElement(reader);
    // The evaporation resistance is not range-checked here; faults() only requires it to be
    // finite.
    return temperatureAndHumidityValid(condensation) && temperatureAndHumidityValid(evaporation)
        && inputRange(IQ_SurfaceResistance).contains(condensation.m_surfaceResistance);
}

bool climateValuesEqual(const BoundaryCondition& a, const BoundaryCondition& b)
{
    // The surface resistance is left out; callers compare it separately where they need it.
    return climateValuesMatch(a.m_temperature, b.m_temperature)
        && climateValuesMatch(a.m_relativeHumidity, b.m_relativeHumidity);
}

} // namespace

AssessmentConditions::AssessmentConditions(StandardType type)
{
    // Presets are chosen as in setType: the one the default conditions match if the standard
    // allows it, otherwise the first allowed one.
    setType(type);
}

QString AssessmentConditions::typeString(StandardType type)
{
    switch (type) {
    case ST_Custom:         return tr("Custom conditions");
    case ST_DIN4108_2001:   return tr("German Standard DIN 4108-3 from 2001");
    case ST_DIN4108_2024:   return tr("German Standard DIN 4108-3 from 2014, 2018 and 2024");
    }
    // Reached for an int outside the named values, which the fixed underlying type lets through.
    return tr("Unknown condition");
}

const std::set<BoundaryClimateType>& AssessmentConditions::possibleClimateTypes(StandardType type, bool outside)
{
    // These are function-local statics, built once, so the returned references stay valid for the
    // rest of the program.
    static const std::set<BoundaryClimateType> inside2001 = {
        BCT_DIN4108_2001_IndoorHorizontalUpwards, BCT_DIN4108_2001_IndoorDownwards};
    static const std::set<BoundaryClimateType> outside2001 = {
        BCT_DIN4108_2001_Outdoor, BCT_DIN4108_2001_OutdoorVentilated, BCT_DIN4108_2001_OutdoorGround};
    // The 2001 and 2024 indoor sets share no preset, so detectType() can match at most one
    // standard by the inside climate.
    static const std::set<BoundaryClimateType> inside2024 = {BCT_DIN4108_2024_Indoor};
    static const std::set<BoundaryClimateType> outside2024 = {BCT_DIN4108_2024_Outdoor};
    static const std::set<BoundaryClimateType> insideCustom = {
        BCT_Custom, BCT_DIN4108_2001_IndoorHorizontalUpwards, BCT_DIN4108_2001_IndoorDownwards,
        BCT_ISO6946_IndoorHorizontal, BCT_ISO6946_IndoorDownwards, BCT_ISO6946_IndoorUpwards,
        BCT_ISO13788_IndoorOtherSurfaces, BCT_ISO13788_IndoorGlazings,
        BCT_DIN4108_8_IndoorBuiltInCupboards, BCT_DIN4108_8_IndoorBehindCupboards, BCT_DIN4108_2024_Indoor};
    // The 2024 ground preset is in no set.
    static const std::set<BoundaryClimateType> outsideCustom = {
        BCT_Custom, BCT_DIN4108_2001_Outdoor, BCT_DIN4108_2001_OutdoorVentilated,
        BCT_DIN4108_2024_Outdoor, BCT_DIN4108_2001_OutdoorGround, BCT_ISO6946_Outdoor};
    switch (type) {
    case ST_DIN4108_2001:   return outside ? outside2001 : inside2001;
    case ST_DIN4108_2024:   return outside ? outside2024 : inside2024;
    // ST_Custom and any int outside the named standards get the widest sets.
    default:                return outside ? outsideCustom : insideCustom;
    }
}

double AssessmentConditions::condensationTime(bool days) const
{
    return days ? m_condensationTime : m_condensationTime * SECONDS_PER_DAY;
}

double AssessmentConditions::evaporationTime(bool days) const
{
    return days ? m_evaporationTime : m_evaporationTime * SECONDS_PER_DAY;
}

AssessmentConditions::StandardType AssessmentConditions::detectType() const
{
    // a value outside the limits is no preset's, however near (a surface resistance of 0
    // matches the ground's 1e-8): the fields of custom conditions correct it, a standard's are shut
    if (!faults().isEmpty())
        return ST_Custom;
    // Both DIN standards use 90 evaporation days. Condensation lasts 60 days under 2001 and 90
    // under 2024, and either length passes here for both standards.
    if (!climateValuesMatch(m_evaporationTime, 90))
        return ST_Custom;
    if (!climateValuesMatch(m_condensationTime, 90) && !climateValuesMatch(m_condensationTime, 60))
        return ST_Custom;
    // setType() copies the condensation resistances into the evaporation period for both
    // standards, so any difference leads to custom conditions.
    if (!evaporationResistancesMatch())
        return ST_Custom;

    const ClimateGroups& groups = climateGroups();
    const BoundaryCondition& in = m_condensationInsideCond;
    const BoundaryCondition& out = m_condensationOutsideCond;
    // Classifies each condensation side by matching its temperature, humidity and resistance
    // against the presets of climateGroups().
    const BoundaryClimateType insideType = groups.type(in.m_temperature, in.m_relativeHumidity, in.m_surfaceResistance);
    const BoundaryClimateType outsideType = groups.type(out.m_temperature, out.m_relativeHumidity, out.m_surfaceResistance);

    // The first standard whose indoor set holds the inside preset decides. If that standard does
    // not allow the outside preset, the result is custom without trying the other standard.
    for (StandardType standard : {ST_DIN4108_2001, ST_DIN4108_2024}) {
        if (!contains(possibleClimateTypes(standard, false), insideType))
            continue;
        if (!contains(possibleClimateTypes(standard, true), outsideType))
            return ST_Custom;
        const bool evaporationOk = standard == ST_DIN4108_2001
            ? evaporationClimateMatches(12, 70)
            : evaporationClimateMatches(Calculation::T_pvsat(m_evaporationVaporPressureKPlane),
                                        m_evaporationVaporPressureInside / m_evaporationVaporPressureKPlane * 100);
        return evaporationOk ? standard : ST_Custom;
    }
    return ST_Custom;
}

void AssessmentConditions::setType(StandardType type, BoundaryClimateType preset)
{
    // Stored as requested rather than detected, even if detectType() would give another result.
    m_type = type;
    const ClimateGroups& groups = climateGroups();
    const std::set<BoundaryClimateType>& insideTypes = possibleClimateTypes(type, false);
    const std::set<BoundaryClimateType>& outsideTypes = possibleClimateTypes(type, true);
    // A side whose current preset the new standard also allows keeps that preset.
    BoundaryClimateType insideChoice = chooseClimateType(groups.type(m_condensationInsideCond), insideTypes);
    BoundaryClimateType outsideChoice = chooseClimateType(groups.type(m_condensationOutsideCond), outsideTypes);
    if (preset != BCT_None) {
        // An indoor preset that the standard does not allow is ignored rather than tried on the
        // outside. Any other preset is taken only when the outside set holds it.
        if (contains(ClimateGroups::IndoorBoundaryTypes, preset)) {
            if (contains(insideTypes, preset))
                insideChoice = preset;
        }
        else if (contains(outsideTypes, preset)) {
            outsideChoice = preset;
        }
    }
    // Writes the chosen presets' values into the condensation conditions.
    groups.get(insideChoice, false, m_condensationInsideCond);
    groups.get(outsideChoice, true, m_condensationOutsideCond);
    m_missingParts &= ~(P_Inside | P_Outside);

    // The cases below must run after the get() calls above, because setEvaporationClimate copies
    // the condensation resistances that were just loaded.
    switch (type) {
    case ST_DIN4108_2001:
        setEvaporationClimate(12, 70, 70);
        m_condensationTime = 60;
        m_evaporationTime = 90;
        m_missingParts &= ~P_Periods;
        break;
    case ST_DIN4108_2024:
        setEvaporationClimate(Calculation::T_pvsat(m_evaporationVaporPressureKPlane),
                              m_evaporationVaporPressureInside / m_evaporationVaporPressureKPlane * 100,
                              m_evaporationVaporPressureOutside / m_evaporationVaporPressureKPlane * 100);
        m_condensationTime = 90;
        m_evaporationTime = 90;
        m_missingParts &= ~P_Periods;
        break;
    // Custom conditions keep the evaporation climate and the period lengths as they are.
    default:
        break;
    }
}

void AssessmentConditions::setCondensationTime(double days)
{
    m_condensationTime = days;
    m_missingParts &= ~P_Periods;
    // Each setter marks its part as chosen and re-detects the standard. An edit that leaves a
    // standard's values turns the type custom, and one that reaches them restores it.
    m_type = detectType();
}

void AssessmentConditions::setEvaporationTime(double days)
{
    m_evaporationTime = days;
    m_missingParts &= ~P_Periods;
    m_type = detectType();
}

void AssessmentConditions::setCondensationInsideCond(const BoundaryCondition& bc)
{
    m_condensationInsideCond = bc;
    m_missingParts &= ~P_Inside;
    m_type = detectType();
}

void AssessmentConditions::setEvaporationInsideCond(const BoundaryCondition& bc)
{
    m_evaporationInsideCond = bc;
    m_missingParts &= ~P_Inside;
    m_type = detectType();
}

void AssessmentConditions::setCondensationOutsideCond(const BoundaryCondition& bc)
{
    m_condensationOutsideCond = bc;
    m_missingParts &= ~P_Outside;
    m_type = detectType();
}

void AssessmentConditions::setEvaporationOutsideCond(const BoundaryCondition& bc)
{
    m_evaporationOutsideCond = bc;
    m_missingParts &= ~P_Outside;
    m_type = detectType();
}

void AssessmentConditions::setSingleValue(ValueType valueType, PeriodType period, bool inside, double value)
{
    if (period == PT_Condensation || period == PT_Both)
        setValue(inside ? m_condensationInsideCond : m_condensationOutsideCond, valueType, value);
    if (period == PT_Evaporation || period == PT_Both)
        setValue(inside ? m_evaporationInsideCond : m_evaporationOutsideCond, valueType, value);
    // PT_None writes nothing and leaves the missing flags alone, yet the standard is still
    // re-detected.
    if (period != PT_None)
        m_missingParts &= ~(inside ? P_Inside : P_Outside);
    m_type = detectType();
}

bool AssessmentConditions::check() const
{
    return faults().isEmpty();
}

QList<InputFault> AssessmentConditions::faults() const
{
    // An infinite resistance (alpha 0 in a file) or an empty period would
    // give a verdict for input that has none.
    QList<InputFault> faults;
    // Adds one fault when rangeFault returns text, that is when the value lies outside the limits
    // of its quantity.
    auto outside = [&faults](InputQuantity quantity, double value, const char* text, const QString& unit) {
        const QString fault = rangeFault(quantity, value, "AssessmentConditions", text, unit);
        if (!fault.isEmpty())
            faults << InputFault{fault, InputFault::InPanels};
    };
    const QString degrees = QString(QChar(0x00B0)) + "C";
    const QString resistance = QString("m%1K/W").arg(QChar(0x00B2));
    struct Side { const BoundaryCondition& bc; const char* temperature; const char* humidity; };
    const Side sides[] = {
        {m_condensationInsideCond, QT_TRANSLATE_NOOP("AssessmentConditions", "Inside temperature of the condensation period: %1 must be %2."),
            QT_TRANSLATE_NOOP("AssessmentConditions", "Inside relative humidity of the condensation period: %1 must be %2.")},
        {m_condensationOutsideCond, QT_TRANSLATE_NOOP("AssessmentConditions", "Outside temperature of the condensation period: %1 must be %2."),
            QT_TRANSLATE_NOOP("AssessmentConditions", "Outside relative humidity of the condensation period: %1 must be %2.")},
        {m_evaporationInsideCond, QT_TRANSLATE_NOOP("AssessmentConditions", "Inside temperature of the evaporation period: %1 must be %2."),
            QT_TRANSLATE_NOOP("AssessmentConditions", "Inside relative humidity of the evaporation period: %1 must be %2.")},
        {m_evaporationOutsideCond, QT_TRANSLATE_NOOP("AssessmentConditions", "Outside temperature of the evaporation period: %1 must be %2."),
            QT_TRANSLATE_NOOP("AssessmentConditions", "Outside relative humidity of the evaporation period: %1 must be %2.")},
    };
    for (const Side& side : sides) {
        outside(IQ_Temperature, side.bc.m_temperature, side.temperature, degrees);
        outside(IQ_RelativeHumidity, side.bc.m_relativeHumidity, side.humidity, "%");
    }
    // the order only between two temperatures that are themselves valid
    const double warm = m_condensationInsideCond.m_temperature;
    const double cold = m_condensationOutsideCond.m_temperature;
    // Out-of-range temperatures are already reported above, so the order is checked only between
    // valid ones. For example, inside 18 and outside 20 gives this fault, while 20 and 20 does
    // not.
    if (inputRange(IQ_Temperature).contains(warm) && inputRange(IQ_Temperature).contains(cold)
        && !temperaturesOrdered(warm, cold))
    {
        faults << InputFault{tr("Inside temperature of the condensation period: %1 %3 must not be below the outside "
                                "temperature, %2 %3.").arg(inputNumber(warm), inputNumber(cold), degrees),
                             InputFault::InPanels};
    }
    // the calculation uses the resistances of the condensation period in both periods;
    // a heat transfer coefficient of 0 in a file, also "-0", gives no resistance of any sign
    const auto resistanceFault = [&](double value, const char* text) {
        // isinf catches both signs, from a coefficient of 0 or -0, and gives them their own
        // wording instead of the range message.
        if (std::isinf(value))
            faults << InputFault{tr(text).arg(tr("infinite (heat transfer coefficient 0)"),
                                              inputRange(IQ_SurfaceResistance).text(resistance)),
                                 InputFault::InPanels};
        else
            outside(IQ_SurfaceResistance, value, text, resistance);
    };
    resistanceFault(m_condensationInsideCond.m_surfaceResistance,
                    QT_TRANSLATE_NOOP("AssessmentConditions", "Inside surface resistance: %1 must be %2."));
    resistanceFault(m_condensationOutsideCond.m_surfaceResistance,
                    QT_TRANSLATE_NOOP("AssessmentConditions", "Outside surface resistance: %1 must be %2."));
    // Only finiteness is checked here, and the fault is flagged ByStandard rather than InPanels.
    if (!std::isfinite(m_evaporationInsideCond.m_surfaceResistance) || !std::isfinite(m_evaporationOutsideCond.m_surfaceResistance))
        faults << InputFault{tr("A surface resistance of the evaporation period is not finite."), InputFault::ByStandard};
    outside(IQ_PeriodLength, m_condensationTime,
            QT_TRANSLATE_NOOP("AssessmentConditions", "Length of the condensation period: %1 must be %2."), "d");
    outside(IQ_PeriodLength, m_evaporationTime,
            QT_TRANSLATE_NOOP("AssessmentConditions", "Length of the evaporation period: %1 must be %2."), "d");
    return faults;
}

bool AssessmentConditions::isEqual(const AssessmentConditions& other) const
{
    // m_missingParts is compared too, so two climates with equal values still differ while one of
    // them lacks a chosen part.
    return climateValuesEqual(m_condensationInsideCond, other.m_condensationInsideCond)
        && climateValuesEqual(m_evaporationInsideCond, other.m_evaporationInsideCond)
        && climateValuesMatch(m_condensationInsideCond.m_surfaceResistance, other.m_condensationInsideCond.m_surfaceResistance)
        && climateValuesEqual(m_condensationOutsideCond, other.m_condensationOutsideCond)
        && climateValuesEqual(m_evaporationOutsideCond, other.m_evaporationOutsideCond)
        && climateValuesMatch(m_condensationOutsideCond.m_surfaceResistance, other.m_condensationOutsideCond.m_surfaceResistance)
        && climateValuesMatch(m_condensationTime, other.m_condensationTime)
        && climateValuesMatch(m_evaporationTime, other.m_evaporationTime)
        && m_missingParts == other.m_missingParts;
}

QStringList AssessmentConditions::missingPartFaults() const
{
    // per part: left out, given in part, or given more than once
    struct PartTexts { Part part; const char* none; const char* lacking; const char* repeated; };
    // Rows follow the order of PartIndex, because the loop below indexes them with it.
    static const PartTexts texts[PI_Count] = {
        {P_Inside,
         QT_TR_NOOP("The project file has no inside climate (element 'Interior'): the inside values shown are "
                    "defaults. Set the inside climate in the climate panel by choosing its preset, even the one "
                    "already chosen."),
         QT_TR_NOOP("The project file does not give the inside climate in full (element 'Interior'); it lacks: %1. "
                    "Defaults are shown instead. Set the inside climate in the climate panel by choosing its "
                    "preset, even the one already chosen."),
         QT_TR_NOOP("The project file gives the inside climate %L1 times (element 'Interior'); only the last one is "
                    "shown: check it, then set the inside climate in the climate panel by choosing its preset, "
                    "even the one already chosen.")},
        {P_Outside,
         QT_TR_NOOP("The project file has no outside climate (element 'Exterior'): the outside values shown are "
                    "defaults. Set the outside climate in the climate panel by choosing its preset, even the one "
                    "already chosen."),
         QT_TR_NOOP("The project file does not give the outside climate in full (element 'Exterior'); it lacks: %1. "
                    "Defaults are shown instead. Set the outside climate in the climate panel by choosing its "
                    "preset, even the one already chosen."),
         QT_TR_NOOP("The project file gives the outside climate %L1 times (element 'Exterior'); only the last one is "
                    "shown: check it, then set the outside climate in the climate panel by choosing its preset, "
                    "even the one already chosen.")},
        {P_Periods,
         QT_TR_NOOP("The project file has no period lengths (element 'Options'): the lengths shown are defaults. "
                    "Set them with the assessment standard or as custom conditions."),
         QT_TR_NOOP("The project file does not give the period lengths in full (element 'Options'); it lacks: %1. "
                    "Defaults are shown instead. Set them with the assessment standard or as custom conditions."),
         QT_TR_NOOP("The project file gives the period lengths %L1 times (element 'Options'); only the last ones are "
                    "shown: check them, then set them with the assessment standard or as custom conditions.")},
    };
    QStringList faults;
    // several climates stand for both sides, as long as either is not set again
    if (m_climatesRead > 1 && (m_missingParts & (P_Inside | P_Outside)))
        faults << tr("The project file holds %L1 climates (element 'Climate'); the values read last are shown: "
                     "check them, then set the inside and outside climate in the climate panel.").arg(m_climatesRead);
    for (int i = 0; i < PI_Count; ++i) {
        if (!(m_missingParts & texts[i].part))
            continue;
        // A part never read cannot be repeated. The repeated line is given only while at most one
        // Climate element was read.
        if (m_elementsRead[i] == 0)
            faults << tr(texts[i].none);
        else if (m_elementsRead[i] > 1 && m_climatesRead <= 1)
            faults << tr(texts[i].repeated).arg(m_elementsRead[i]);
        // This check is independent of the count, so a part can get both a repeated line and a
        // lacking line.
        if (!m_lackingAttributes[i].isEmpty())
            faults << tr(texts[i].lacking).arg(m_lackingAttributes[i].join(", "));
    }
    return faults;
}

void AssessmentConditions::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement("Climate");
    writeXMLSide(writer, "Interior", "i", m_condensationInsideCond, m_evaporationInsideCond);
    writeXMLSide(writer, "Exterior", "e", m_condensationOutsideCond, m_evaporationOutsideCond);
    writer.writeEndElement();
    writer.writeStartElement("Options");
    // Period lengths are written in days, as stored.
    writeDoubleAttribute(writer, "tT", m_condensationTime);
    writeDoubleAttribute(writer, "tT_summer", m_evaporationTime);
    writer.writeEndElement();
}

bool AssessmentConditions::readXMLClimate(QXmlStreamReader& reader)
{
    // Counted before the sides are read, so that noteRead() below already sees a second Climate
    // element and keeps both sides missing.
    ++m_climatesRead;
    bool valid = true;
    while (reader.readNextStartElement()) {
        const bool inside = reader.name() == QLatin1String("Interior");
        if (inside || reader.name() == QLatin1String("Exterior")) {
            QStringList lacking;
            // readXMLSide comes before "&& valid", so every side is read even after an invalid
            // one.
            valid = (inside ? readXMLSide(reader, "i", m_condensationInsideCond, m_evaporationInsideCond, lacking)
                            : readXMLSide(reader, "e", m_condensationOutsideCond, m_evaporationOutsideCond, lacking))
                && valid;
            noteRead(inside ? PI_Inside : PI_Outside, lacking);
        }
        else {
            // Other children are skipped, so the loop continues with the next sibling.
            readUnknownElement(reader);
        }
    }
    // With several Climate elements, the shown values may mix those of different elements, so both
    // sides stay missing until set again.
    if (m_climatesRead > 1)
        m_missingParts |= P_Inside | P_Outside;
    // The standard is re-detected from the values read, not taken from the file.
    m_type = detectType();
    return valid;
}

bool AssessmentConditions::readXMLOptions(QXmlStreamReader& reader)
{
    QStringList lacking;
    // Absent lengths keep their previous values, which are 90 days by default.
    readRequired(reader, "tT", m_condensationTime,
                 QT_TRANSLATE_NOOP("AssessmentConditions", "length of the condensation period"), lacking);
    readRequired(reader, "tT_summer", m_evaporationTime,
                 QT_TRANSLATE_NOOP("AssessmentConditions", "length of the evaporation period"), lacking);
    readUntilEndElement(reader);
    noteRead(PI_Periods, lacking);
    m_type = detectType();
    return inputRange(IQ_PeriodLength).contains(m_condensationTime)
        && inputRange(IQ_PeriodLength).contains(m_evaporationTime);
}

void AssessmentConditions::noteRead(PartIndex index, const QStringList& lacking)
{
    // Same order as PartIndex, which indexes this array.
    static const Part parts[PI_Count] = {P_Inside, P_Outside, P_Periods};
    ++m_elementsRead[index];
    // the last element's values are the ones shown
    m_lackingAttributes[index] = lacking;
    // A part counts as set only on its first read and with no attribute lacking, and a side also
    // needs at most one Climate element so far. For example, a second Interior raises the count to
    // 2 and marks the inside missing.
    if (m_elementsRead[index] == 1 && lacking.isEmpty() && (index == PI_Periods || m_climatesRead <= 1))
        m_missingParts &= ~parts[index];
    else
        m_missingParts |= parts[index];
}

void AssessmentConditions::setEvaporationClimate(double T, double rhInside, double rhOutside)
{
    m_evaporationInsideCond.m_temperature = T;
    m_evaporationInsideCond.m_relativeHumidity = rhInside;
    m_evaporationOutsideCond.m_temperature = T;
    m_evaporationOutsideCond.m_relativeHumidity = rhOutside;
    // The resistances are copied from the condensation period, so that period must be set first.
    m_evaporationInsideCond.m_surfaceResistance = m_condensationInsideCond.m_surfaceResistance;
    m_evaporationOutsideCond.m_surfaceResistance = m_condensationOutsideCond.m_surfaceResistance;
}

bool AssessmentConditions::evaporationClimateMatches(double T, double rh) const
{
    // climateValuesEqual compares only temperature and humidity, so the other constructor
    // arguments do not affect the result. The resistances are checked by
    // evaporationResistancesMatch().
    const BoundaryCondition expected(T, rh, 0, PT_Evaporation, false);
    return climateValuesEqual(m_evaporationInsideCond, expected)
        && climateValuesEqual(m_evaporationOutsideCond, expected)
        && evaporationResistancesMatch();
}

bool AssessmentConditions::evaporationResistancesMatch() const
{
    // Compared with the tolerance of climateValuesMatch, not exactly.
    return climateValuesMatch(m_evaporationInsideCond.m_surfaceResistance, m_condensationInsideCond.m_surfaceResistance)
        && climateValuesMatch(m_evaporationOutsideCond.m_surfaceResistance, m_condensationOutsideCond.m_surfaceResistance);
}
