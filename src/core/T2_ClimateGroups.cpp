/*
 * Builds the table of named climate presets from a fixed list of definitions, translating each
 * name into the current language when a table is constructed, and answers lookups by name, by type
 * and side, or by values. Several presets share temperature, humidity and resistance, so every
 * lookup by value goes through findByValues. It prefers a preset that some DIN 4108-3 standard
 * allows over the first match in name order. climateGroups() keeps one table per set of translated
 * names behind a mutex, so a language change yields a new table while earlier tables stay in
 * place.
 */
#include "T2_ClimateGroups.h"

#include <algorithm>

#include <QCoreApplication>
#include <QMutex>

namespace {

const int INDOOR_TYPES[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const int OUTDOOR_TYPES[] = {11, 12, 13, 14, 15, 16};

// Casts each integer code to a climate type; a repeated code would collapse into one set entry.
template <size_t N>
std::set<BoundaryClimateType> typeSet(const int (&types)[N])
{
    std::set<BoundaryClimateType> s;
    for (int t : types)
        s.insert(static_cast<BoundaryClimateType>(t));
    return s;
}

// One row of the preset list: the name is only marked for translation here and is translated when
// a table is built, under the same context it was marked with.
struct PresetDefinition {
    const char*         name;
    BoundaryClimateType type;
    double              T;
    double              rh;
    double              Rs;
    PeriodType          period;
    bool                outside;
};

// The order of these rows is also the order in which climateGroups() joins the translated names
// into its key. BCT_Custom appears twice, once per side, so a lookup by type alone returns
// whichever of the two sorts first by translated name, while find() also matches the side.
const PresetDefinition PRESETS[] = {
    {QT_TRANSLATE_NOOP("QObject", "Custom climate conditions, indoor"),
        BCT_Custom, 20, 50, 0.125, PT_Both, false},
    {QT_TRANSLATE_NOOP("QObject", "Custom climate conditions, outdoor"),
        BCT_Custom, -10, 70, 0.04, PT_Condensation, true},
    {QT_TRANSLATE_NOOP("QObject", "DIN 4108-3 2001 Indoor climate, heat flow direction horizontal and upwards"),
        BCT_DIN4108_2001_IndoorHorizontalUpwards, 20, 50, 0.13, PT_Both, false},
    {QT_TRANSLATE_NOOP("QObject", "DIN 4108-3 2001 Indoor climate, heat flow direction downwards"),
        BCT_DIN4108_2001_IndoorDownwards, 20, 50, 0.17, PT_Both, false},
    {QT_TRANSLATE_NOOP("QObject", "DIN 4108-3 2001 Outdoor, boundary to outside"),
        BCT_DIN4108_2001_Outdoor, -10, 80, 0.04, PT_Condensation, true},
    {QT_TRANSLATE_NOOP("QObject", "DIN 4108-3 2001 Outdoor, boundary to ventilated air space"),
        BCT_DIN4108_2001_OutdoorVentilated, -10, 80, 0.08, PT_Condensation, true},
    // Ground presets use a tiny resistance instead of 0, which check() rejects.
    {QT_TRANSLATE_NOOP("QObject", "DIN 4108-3 2001 Outdoor, boundary to ground"),
        BCT_DIN4108_2001_OutdoorGround, -10, 80, 1e-8, PT_Condensation, true},
    {QT_TRANSLATE_NOOP("QObject", "DIN EN ISO 6946 Indoor climate, heat flow direction horizontal"),
        BCT_ISO6946_IndoorHorizontal, 20, 50, 0.13, PT_Both, false},
    {QT_TRANSLATE_NOOP("QObject", "DIN EN ISO 6946 Indoor climate, heat flow direction downwards"),
        BCT_ISO6946_IndoorDownwards, 20, 50, 0.17, PT_Both, false},
    {QT_TRANSLATE_NOOP("QObject", "DIN EN ISO 6946 Indoor climate, heat flow direction upwards"),
        BCT_ISO6946_IndoorUpwards, 20, 50, 0.10, PT_Both, false},
    {QT_TRANSLATE_NOOP("QObject", "DIN EN ISO 6946 Outdoor climate"),
        BCT_ISO6946_Outdoor, -10, 80, 0.04, PT_Condensation, true},
    {QT_TRANSLATE_NOOP("QObject", "DIN EN ISO 13788 Indoor climate, on glazings and window frames"),
        BCT_ISO13788_IndoorGlazings, 20, 50, 0.13, PT_Both, false},
    {QT_TRANSLATE_NOOP("QObject", "DIN EN ISO 13788 Indoor climate, all other surfaces"),
        BCT_ISO13788_IndoorOtherSurfaces, 20, 50, 0.25, PT_Both, false},
    {QT_TRANSLATE_NOOP("QObject", "DIN 4108-8 Indoor climate, in built in cupboards, mould protection"),
        BCT_DIN4108_8_IndoorBuiltInCupboards, 20, 50, 1.0, PT_Both, false},
    {QT_TRANSLATE_NOOP("QObject", "DIN 4108-8 Indoor climate, behaind normal cupboards, mould protection"),
        BCT_DIN4108_8_IndoorBehindCupboards, 20, 50, 0.5, PT_Both, false},
    {QT_TRANSLATE_NOOP("QObject", "DIN 4108-3_2024 Indoor climate"),
        BCT_DIN4108_2024_Indoor, 20, 50, 0.25, PT_Both, false},
    {QT_TRANSLATE_NOOP("QObject", "DIN 4108-3_2024 Outdoor climate"),
        BCT_DIN4108_2024_Outdoor, -5, 80, 0.04, PT_Condensation, true},
    {QT_TRANSLATE_NOOP("QObject", "DIN 4108-3 2024 Outdoor, boundary to ground"),
        BCT_DIN4108_2024_OutdoorGround, -5, 80, 1e-8, PT_Condensation, true},
};

// Presets that a DIN 4108-3 standard allows on either side.
bool isStandardPreset(BoundaryClimateType type)
{
    // True when either DIN 4108-3 standard lists the type for either side; findByValues uses this
    // to choose among presets with equal values.
    for (AssessmentConditions::StandardType st : {AssessmentConditions::ST_DIN4108_2001, AssessmentConditions::ST_DIN4108_2024})
        for (bool outside : {false, true})
            if (AssessmentConditions::possibleClimateTypes(st, outside).count(type) > 0)
                return true;
    return false;
}

} // namespace

// Filled from the integer lists above at static initialization.
const std::set<BoundaryClimateType> ClimateGroups::IndoorBoundaryTypes = typeSet(INDOOR_TYPES);
const std::set<BoundaryClimateType> ClimateGroups::OutdoorBoundaryTypes = typeSet(OUTDOOR_TYPES);

ClimateGroups::ClimateGroups()
{
    // Names are map keys: if two rows translated to the same text, emplace would keep the first
    // and drop the second.
    for (const PresetDefinition& p : PRESETS) {
        const BoundaryCondition bc(p.T, p.rh, p.Rs, p.period, p.outside);
        m_presets.emplace(QCoreApplication::translate("QObject", p.name), Preset(p.type, bc));
    }
}

bool ClimateGroups::get(const QString& name, BoundaryCondition& bc) const
{
    // Clearing first means a failed lookup leaves bc empty rather than holding the caller's
    // earlier values.
    bc.clear();
    const auto it = m_presets.find(name);
    if (it == m_presets.end())
        return false;
    bc = it->second.second;
    return true;
}

bool ClimateGroups::get(const BoundaryClimateType& type, BoundaryCondition& bc) const
{
    bc.clear();
    // Walks the map in name order, so for BCT_Custom the side returned depends on the sorting of
    // the translated names.
    for (const auto& entry : m_presets) {
        if (entry.second.first == type) {
            bc = entry.second.second;
            return true;
        }
    }
    return false;
}

bool ClimateGroups::get(const BoundaryClimateType& type, bool outside, BoundaryCondition& bc) const
{
    bc.clear();
    const auto it = find(type, outside);
    if (it == m_presets.end())
        return false;
    bc = it->second.second;
    return true;
}

BoundaryClimateType ClimateGroups::type(const QString& name) const
{
    const auto it = m_presets.find(name);
    return it == m_presets.end() ? BCT_None : it->second.first;
}

BoundaryClimateType ClimateGroups::type(double T, double rh, double Rs) const
{
    // withPeriodAndSide is false, so only T, rh and Rs are compared. For example, with 20, 50 and
    // 0.13 three rows match, and a row that a DIN 4108-3 standard allows is returned even if
    // another name sorts first.
    const auto it = findByValues(BoundaryCondition(T, rh, Rs, PT_None, true), false);
    return it == m_presets.end() ? BCT_Custom : it->second.first;
}

BoundaryClimateType ClimateGroups::type(const BoundaryCondition& bc) const
{
    // Period and side must match too, so an indoor row never matches an outdoor condition with the
    // same figures.
    const auto it = findByValues(bc, true);
    return it == m_presets.end() ? BCT_Custom : it->second.first;
}

QString ClimateGroups::getString(double T, double rh, double Rs) const
{
    const auto it = findByValues(BoundaryCondition(T, rh, Rs, PT_None, true), false);
    return it == m_presets.end() ? QString() : it->first;
}

QString ClimateGroups::name(BoundaryClimateType type, bool outside) const
{
    const auto it = find(type, outside);
    return it == m_presets.end() ? QString() : it->first;
}

ClimateGroups::PresetMap::const_iterator ClimateGroups::find(BoundaryClimateType type, bool outside) const
{
    // A linear search, because the map is keyed by name, not by type.
    return std::find_if(m_presets.begin(), m_presets.end(), [type, outside](const PresetMap::value_type& entry) {
        return entry.second.first == type && entry.second.second.m_outside == outside;
    });
}

QStringList ClimateGroups::getStrings(bool outside, AssessmentConditions::StandardType type) const
{
    const std::set<BoundaryClimateType> allowed = AssessmentConditions::possibleClimateTypes(type, outside);
    QStringList names;
    for (const auto& entry : m_presets) {
        // The side check drops a row whose type the standard allows but which belongs to the other
        // side; map order gives the names sorted as translated strings.
        if (allowed.count(entry.second.first) > 0 && entry.second.second.m_outside == outside)
            names << entry.first;
    }
    return names;
}

ClimateGroups::PresetMap::const_iterator ClimateGroups::findByValues(const BoundaryCondition& bc,
                                                                     bool withPeriodAndSide) const
{
    // Remembers the first match in name order and falls back to it only after the whole pass finds
    // no standard preset; end() when nothing matches.
    auto firstMatch = m_presets.end();
    for (auto it = m_presets.begin(); it != m_presets.end(); ++it) {
        const BoundaryCondition& preset = it->second.second;
        if (!preset.equalValues(bc))
            continue;
        if (withPeriodAndSide && (preset.m_period != bc.m_period || preset.m_outside != bc.m_outside))
            continue;
        // The first matching row that a DIN 4108-3 standard allows ends the search at once.
        if (isStandardPreset(it->second.first))
            return it;
        if (firstMatch == m_presets.end())
            firstMatch = it;
    }
    return firstMatch;
}

const ClimateGroups& climateGroups()
{
    // One table per language, so that a translator installed later gives the names in
    // its language. Tables are kept: references handed out stay valid.
    static QMutex mutex;
    // The key is the translated names joined with newlines: an equal key means equal translations,
    // so the existing table serves again.
    static std::map<QString, ClimateGroups> tables;
    QStringList names;
    for (const PresetDefinition& p : PRESETS)
        names << QCoreApplication::translate("QObject", p.name);
    const QString key = names.join('\n');
    // Only the lookup and insertion are guarded; translating the names happens before the lock.
    // std::map never moves its nodes on insertion, so the references returned earlier stay valid.
    const QMutexLocker lock(&mutex);
    auto it = tables.find(key);
    if (it == tables.end())
        it = tables.emplace(key, ClimateGroups()).first;
    return it->second;
}
