/*
 * Maps category values to display names that are translated at call time, and maps a translated
 * name back to its index. The name table holds only untranslated source texts and their
 * disambiguation, so each lookup follows the language installed when it runs.
 */
#include "Loom_MaterialCategory.h"

#include <QCoreApplication>

namespace Loom {

namespace {

struct TranslatableText {
	const char* source;
	const char* disambiguation;
};

// QT_TRANSLATE_NOOP3 only marks the texts for the translation tools and yields pairs of source and
// disambiguation; entry i belongs to category value i.
const TranslatableText CATEGORY_NAMES[MaterialCategory::NUM_CATEGORIES] = {
	QT_TRANSLATE_NOOP3("MaterialCategory", "Coating", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Plaster and mortar", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Building brick", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Natural stones", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Concrete containing building materials", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Insulation materials", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Building boards", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Timber", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Natural materials", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Soil", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Cladding panels and ceramic tiles", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Foils and waterproofing products", "MaterialCategory"),
	QT_TRANSLATE_NOOP3("MaterialCategory", "Miscellaneous", "MaterialCategory"),
};

} // namespace

// Values out of range, negative ones included, are stored as NUM_CATEGORIES.
MaterialCategory::MaterialCategory(category_t category) :
	m_category(static_cast<unsigned int>(category) < NUM_CATEGORIES ? category : NUM_CATEGORIES)
{
}

QString MaterialCategory::name(category_t category) {
	// The unsigned cast also sends negative values here, e.g. -1 becomes a very large number.
	if (static_cast<unsigned int>(category) >= NUM_CATEGORIES)
		return QCoreApplication::translate("MaterialCategory", "Unknown", "MaterialCategory");
	return QCoreApplication::translate("MaterialCategory", CATEGORY_NAMES[category].source,
									   CATEGORY_NAMES[category].disambiguation);
}

int MaterialCategory::getIndex(const QString& name) {
	// Compares against the names in the current language; returns -1 when none matches, which
	// includes "Unknown".
	return getCategories().indexOf(name);
}

QStringList MaterialCategory::getCategories() {
	QStringList names;
	// Position i in the list holds name(i), and getIndex depends on this.
	for (int i = 0; i < NUM_CATEGORIES; ++i)
		names << name(static_cast<category_t>(i));
	return names;
}

} // namespace Loom
