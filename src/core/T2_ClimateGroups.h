#ifndef T2_ClimateGroupsH
#define T2_ClimateGroupsH

#include <map>
#include <set>
#include <utility>

#include <QString>
#include <QStringList>

#include "T2_AssessmentConditions.h"
#include "T2_BoundaryCondition.h"

/*! The table of the named climate presets, keyed by the translated name.

    Lookups by value: several presets share their values. Where they do, the
    preset that belongs to a DIN 4108-3 standard wins, whatever the names sort
    like in the interface language; otherwise the first match in name order.
*/
class ClimateGroups
{
public:
    static const std::set<BoundaryClimateType> IndoorBoundaryTypes;
    static const std::set<BoundaryClimateType> OutdoorBoundaryTypes;

    /*! Fills the table with the names translated into the current language. */
    ClimateGroups();

    /*! Clears bc; copies the named preset into it. False when the name is unknown. */
    bool get(const QString& name, BoundaryCondition& bc) const;
    /*! Clears bc; copies the first preset of that type into it. False when no preset has the type. */
    bool get(const BoundaryClimateType& type, BoundaryCondition& bc) const;
    /*! As get(type, bc), but only presets of the given side count (needed for the two custom entries). */
    bool get(const BoundaryClimateType& type, bool outside, BoundaryCondition& bc) const;

    /*! Type of the named preset; BCT_None for an unknown name. */
    BoundaryClimateType type(const QString& name) const;
    /*! Type of the preset with these values; BCT_Custom when none matches. */
    BoundaryClimateType type(double T, double rh, double Rs) const;
    /*! As type(T, rh, Rs), but period and side must be equal as well. */
    BoundaryClimateType type(const BoundaryCondition& bc) const;
    /*! Name of the preset with these values; empty when none matches. */
    QString getString(double T, double rh, double Rs) const;
    /*! Name of the first preset of the type on that side; empty when there is none. */
    QString name(BoundaryClimateType type, bool outside) const;
    /*! Names, in name order, of the presets the standard allows on that side. */
    QStringList getStrings(bool outside, AssessmentConditions::StandardType type) const;

private:
    typedef std::pair<BoundaryClimateType, BoundaryCondition>   Preset;
    typedef std::map<QString, Preset>                           PresetMap;

    /*! The preset that matches condition bc by values (and by period and side
        when withPeriodAndSide is set); end() when none.
    */
    PresetMap::const_iterator findByValues(const BoundaryCondition& bc, bool withPeriodAndSide) const;
    /*! The first preset of the type on that side; end() when none. */
    PresetMap::const_iterator find(BoundaryClimateType type, bool outside) const;

    PresetMap m_presets;
};

/*! The shared preset table of the current language, created on first use in that language. */
const ClimateGroups& climateGroups();

#endif // T2_ClimateGroupsH
