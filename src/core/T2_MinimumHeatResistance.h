#ifndef T2_MinimumHeatResistanceH
#define T2_MinimumHeatResistanceH

#include <vector>

#include <QCoreApplication>
#include <QString>

/*! Minimum thermal resistance of a construction by DIN 4108-2, table 3,
    in the editions of 2004 and 2013. Stateless; everything is static.
*/
class MinimumHeatResistance {
    Q_DECLARE_TR_FUNCTIONS(MinimumHeatResistance)
public:
    /*! Edition of the table; stored as int in the report settings, hence
        the fixed underlying type (any stored value must stay defined). */
    enum StandardVersion : int {
        DIN4108_2_2004 = 0,
        DIN4108_2_2013 = 1
    };

    /*! Kind of construction; the 2004 edition offers 0-11, the 2013 edition
        1, 4, 8, 9, 10 and 12-19. Stored as int in the report settings. */
    enum ConstructionKind : int {
        CK_OuterWall = 0,
        CK_PartitionWall = 1,
        CK_WallStairCaseBelow10 = 2,
        CK_WallStairCaseAbove10 = 3,
        CK_SeparatingCeiling = 4,
        CK_SeparatingCeilingOffice = 5,
        CK_FloorPlateOverGround = 6,
        CK_FloorPlateToCavity = 7,
        CK_CeilingBelowAttic = 8,
        CK_CeilingCellar = 9,
        CK_FloorOverGarage = 10,
        CK_Roof = 11,
        CK_WallToOutside = 12,
        CK_RoofPitch = 13,
        CK_FlatRoof = 14,
        CK_CeilingJambWall = 15,
        CK_WallDirectlyHeatedStairCase = 16,
        CK_WallIndirectlyHeatedStairCase = 17,
        CK_LightConstruction = 18,
        CK_OpaqueTransparentPart = 19
    };

    MinimumHeatResistance() = default;

    /*! Required minimum thermal resistance in m2K/W; 1.2 outside the tables. */
    static double value(StandardVersion version, ConstructionKind kind);
    /*! Translated description; "Unknown" outside the tables. */
    static QString description(StandardVersion version, ConstructionKind kind);
    /*! Where the standard states the requirement, translated: the row of table 3 ("DIN 4108-2
        2013 Tab. 3 row 6.1") or a clause of the text; empty outside the tables. */
    static QString reference(StandardVersion version, ConstructionKind kind);
    /*! Translated name of the edition's table; "Unknown" for other versions. */
    static QString sourceDescription(StandardVersion version);
    /*! Kinds the edition offers, in the order of its table. */
    static std::vector<ConstructionKind> possibleConstructions(StandardVersion version);
};

#endif // T2_MinimumHeatResistanceH
