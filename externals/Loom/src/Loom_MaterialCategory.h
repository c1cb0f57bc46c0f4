#ifndef Loom_MaterialCategoryH
#define Loom_MaterialCategoryH

#include <QString>
#include <QStringList>

namespace Loom {

/*! Material category of the toolkit, numbered like the application's categories. */
class MaterialCategory {
public:
	/*! Fixed underlying type: out-of-range values reach the constructor and name() and must stay defined. */
	enum category_t : int {
		Coating,
		PlasterAndMortar,
		BuildingBrick,
		NaturalStones,
		ConcreteContainingBuildingMaterials,
		InsulationMaterials,
		BuildingBoards,
		Timber,
		NaturalMaterials,
		Soil,
		CladdingPanelsAndCeramicTiles,
		FoilsAndWaterproofingProducts,
		Miscellaneous,
		NUM_CATEGORIES
	};

	MaterialCategory() = default;
	/*! Values outside the table become NUM_CATEGORIES (unknown). */
	MaterialCategory(category_t category);

	operator category_t() const { return m_category; }

	/*! Translated name; "Unknown" for every value outside the table. */
	static QString name(category_t category);
	/*! First category whose translated name equals the text; -1 when none does. */
	static int getIndex(const QString& name);
	/*! The translated names of all categories in order. */
	static QStringList getCategories();

private:
	category_t m_category = NUM_CATEGORIES;
};

} // namespace Loom

#endif // Loom_MaterialCategoryH
