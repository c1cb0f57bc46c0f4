#ifndef T2_MaterialCategoryH
#define T2_MaterialCategoryH

#include <QString>
#include <QStringList>

#include <cstdint>

/*! One of the 13 material groups, or none (13). */
class MaterialCategory {
public:
    /*! Category values; stored as a 32-bit integer in every file form. */
    enum category_t : std::int32_t {
        Coating = 0,
        PlasterAndMortar,
        BuildingBrick,
        NaturalStones,
        Concrete,
        Insulation,
        BuildingBoards,
        Timber,
        NaturalMaterials,
        Soil,
        CladdingAndTiles,
        FoilsAndWaterproofing,
        Miscellaneous,
        None    // 13
    };

    MaterialCategory() = default;
    /*! Any value above 13 (a negative one taken as unsigned) becomes None. */
    MaterialCategory(category_t c);

    /*! True for the 13 groups 0..12; false for None and any value outside (a negative one too). */
    static bool isNamed(category_t c);
    /*! Translated name; every value from 13 on (compared unsigned) gives "Unknown". */
    static QString name(category_t c);
    /*! First category 0..12 whose translated name equals text exactly, -1 if none. */
    static int getIndex(const QString& text);
    /*! Like getIndex, but the name may be in any interface language: the current
        one, the source texts or any installed catalogue of the program.
    */
    static int indexInAnyLanguage(const QString& text);
    /*! The 13 translated names in value order. */
    static QStringList getCategories();

    /*! Read directly by the users; the XML reader may store an unchecked value. */
    category_t category = None;
};

#endif // T2_MaterialCategoryH
