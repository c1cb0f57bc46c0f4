/*
 * Looks up the required minimum thermal resistance, its translated description and its source
 * reference in one static table. Each entry is keyed by edition and construction kind. Every
 * public function searches that table the same way, and a pair that is not listed falls back to a
 * default. possibleConstructions() lists the kinds of one edition in table order, so a selection
 * list follows the printed table.
 */
#include "T2_MinimumHeatResistance.h"

namespace {

// Also returned for editions or kinds outside ENTRIES, e.g. the 2013 edition with CK_OuterWall.
const double DEFAULT_RESISTANCE = 1.2;  // m2K/W

// One row of an edition's table; description and clause references are marked with
// QT_TRANSLATE_NOOP so tr() finds them later in the same context.
struct Entry {
    MinimumHeatResistance::StandardVersion  version;
    MinimumHeatResistance::ConstructionKind kind;
    const char* description;    // translation source
    // When clause is true, the whole string is a translatable reference. Otherwise it is a row
    // number such as "3.2 3.3" that stays untranslated.
    const char* row;            // row of table 3, or the whole reference of a clause
    bool        clause;         // a requirement of the text outside the table (translated)
    double      resistance;     // m2K/W
};

typedef MinimumHeatResistance MHR;

// Entries of each edition in the order of its table. Kinds the 2013 edition
// does not offer are absent; their value is DEFAULT_RESISTANCE like any
// combination outside the tables.
const Entry ENTRIES[] = {
    {MHR::DIN4108_2_2004, MHR::CK_OuterWall, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Outer wall"), "1", false, 1.2},
    {MHR::DIN4108_2_2004, MHR::CK_PartitionWall, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Partition wall"), "2", false, 0.07},
    {MHR::DIN4108_2_2004, MHR::CK_WallStairCaseBelow10, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Wall to stair case with temperature <10°C"), "3", false, 0.25},
    {MHR::DIN4108_2_2004, MHR::CK_WallStairCaseAbove10, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Wall to stair case with temperature >10°C"), "4", false, 0.07},
    {MHR::DIN4108_2_2004, MHR::CK_SeparatingCeiling, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Common separating ceiling"), "5", false, 0.35},
    {MHR::DIN4108_2_2004, MHR::CK_SeparatingCeilingOffice, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Separating ceiling for officebuilding with central heating"), "6", false, 0.17},
    {MHR::DIN4108_2_2004, MHR::CK_FloorPlateOverGround, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Floor plate over ground"), "7", false, 0.9},
    {MHR::DIN4108_2_2004, MHR::CK_FloorPlateToCavity, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Floor plate to non ventilated cavity"), "8", false, 0.9},
    {MHR::DIN4108_2_2004, MHR::CK_CeilingBelowAttic, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Ceiling below attic"), "9", false, 0.9},
    {MHR::DIN4108_2_2004, MHR::CK_CeilingCellar, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Ceiling for cellar"), "10", false, 0.9},
    {MHR::DIN4108_2_2004, MHR::CK_FloorOverGarage, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Floor over garage or passage"), "11.1", false, 1.75},
    {MHR::DIN4108_2_2004, MHR::CK_Roof, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Roof"), "11.2", false, 1.2},

    {MHR::DIN4108_2_2013, MHR::CK_WallToOutside, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Wall of heated room to outside, ground, underground garage or similar"), "1", false, 1.2},
    {MHR::DIN4108_2_2013, MHR::CK_RoofPitch, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Roof pitch to outside"), "2", false, 1.2},
    {MHR::DIN4108_2_2013, MHR::CK_FlatRoof, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Flat roof or ceiling to outside"), "3.1", false, 1.2},
    {MHR::DIN4108_2_2013, MHR::CK_CeilingBelowAttic, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Ceiling to ventilated roof space or to non heated room"), "3.2 3.3", false, 0.9},
    {MHR::DIN4108_2_2013, MHR::CK_CeilingJambWall, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Ceiling between insulated roof pitch and jamb wall"), "3.4", false, 0.35},
    {MHR::DIN4108_2_2013, MHR::CK_FloorOverGarage, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Floor over outside, underground garage, garage (heated or not), ventilated crawl space etc."), "4.1", false, 1.75},
    {MHR::DIN4108_2_2013, MHR::CK_CeilingCellar, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Floor over cellar, to ground, non ventilated crawl space"), "4.2 4.3 4.4", false, 0.9},
    {MHR::DIN4108_2_2013, MHR::CK_WallDirectlyHeatedStairCase, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Wall between heated room and directly heated stair case"), "5.1", false, 0.07},
    {MHR::DIN4108_2_2013, MHR::CK_WallIndirectlyHeatedStairCase, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Wall between heated room and indirectly heated stair case"), "5.2", false, 0.25},
    {MHR::DIN4108_2_2013, MHR::CK_PartitionWall, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Partition walls between heated rooms"), "6.1", false, 0.07},
    {MHR::DIN4108_2_2013, MHR::CK_SeparatingCeiling, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Ceiling between rooms of different use and apartment separating ceiling"), "6.2", false, 0.35},
    {MHR::DIN4108_2_2013, MHR::CK_LightConstruction, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Construction with mass per area lower than 100 kg/m²"), QT_TRANSLATE_NOOP("MinimumHeatResistance", "DIN 4108-2 2013 clause 5.1.2.2"), true, 1.75},
    {MHR::DIN4108_2_2013, MHR::CK_OpaqueTransparentPart, QT_TRANSLATE_NOOP("MinimumHeatResistance", "Opaque part of transparent constructions"), QT_TRANSLATE_NOOP("MinimumHeatResistance", "DIN 4108-2 2013 clause 5.1.4"), true, 1.2},
};

// Linear scan; the first match wins, so each edition/kind pair should appear at most once.
const Entry* findEntry(MHR::StandardVersion version, MHR::ConstructionKind kind)
{
    for (const Entry& e : ENTRIES) {
        if (e.version == version && e.kind == kind)
            return &e;
    }
    return nullptr;
}

} // namespace

double MinimumHeatResistance::value(StandardVersion version, ConstructionKind kind)
{
    const Entry* e = findEntry(version, kind);
    // Example: DIN4108_2_2013 with CK_CeilingJambWall finds 0.35. The same kind under
    // DIN4108_2_2004 has no entry and yields 1.2.
    return e != nullptr ? e->resistance : DEFAULT_RESISTANCE;
}

QString MinimumHeatResistance::description(StandardVersion version, ConstructionKind kind)
{
    const Entry* e = findEntry(version, kind);
    // tr() uses the MinimumHeatResistance context, matching the context given to QT_TRANSLATE_NOOP
    // in ENTRIES.
    return e != nullptr ? tr(e->description) : tr("Unknown");
}

QString MinimumHeatResistance::reference(StandardVersion version, ConstructionKind kind)
{
    const Entry* e = findEntry(version, kind);
    if (e == nullptr)
        return QString();
    // A clause entry already holds its full reference, e.g. "DIN 4108-2 2013 clause 5.1.4", so
    // only a translation is needed.
    if (e->clause)
        return tr(e->row);
    // Example: DIN4108_2_2013 with CK_PartitionWall gives "DIN 4108-2 2013 Tab. 3 row 6.1".
    return tr("%1 row %2").arg(sourceDescription(version), QString::fromLatin1(e->row));
}

QString MinimumHeatResistance::sourceDescription(StandardVersion version)
{
    // There is no default case, so an int read from settings that matches no enumerator drops
    // through to "Unknown".
    switch (version) {
        case DIN4108_2_2004: return tr("DIN 4108-2 2004 Tab. 3");
        case DIN4108_2_2013: return tr("DIN 4108-2 2013 Tab. 3");
    }
    return tr("Unknown");
}

std::vector<MinimumHeatResistance::ConstructionKind> MinimumHeatResistance::possibleConstructions(StandardVersion version)
{
    std::vector<ConstructionKind> kinds;
    // The 2004 edition gives 12 kinds, the 2013 edition 13. Any other value gives an empty vector.
    for (const Entry& e : ENTRIES) {
        if (e.version == version)
            kinds.push_back(e.kind);
    }
    return kinds;
}
