/*
 * Unit tests for MaterialCategory: how values outside the enum range are held and named, the list
 * of category names and lookup of an index by name, names following an installed translator, and
 * the per-parameter number formatting of MaterialBase in two locales. GermanCategories is a
 * translator that answers only for the MaterialCategory context and disambiguation, so the
 * translation test shows which context the names use. Formatting cases each run under their own
 * LocaleScope.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "Loom_MaterialBase.h"
#include "Loom_MaterialCategory.h"
#include "LoomTestHelpers.h"

using Loom::MaterialBase;
using P = Loom::MaterialBase::parameter_t;
using Loom::MaterialCategory;

namespace {

// Translates two category names, only in the category context and disambiguation.
class GermanCategories : public QTranslator {
public:
	// An empty QString means "no translation", so Qt falls back to the source text for every other
	// string.
	QString translate(const char* context, const char* source, const char* disambiguation, int) const override {
		// Both context and disambiguation must match, so the translation test fails if names are
		// looked up under any other pair.
		if (QString(context) != "MaterialCategory" || QString(disambiguation) != "MaterialCategory")
			return QString();
		if (QString(source) == "Timber")
			return "Holz";
		if (QString(source) == "Unknown")
			return "Unbekannt";
		return QString();
	}
	bool isEmpty() const override { return false; }
};

} // namespace

// Values outside 0 to 12, including negative ones, are held as 13, the same value as
// NUM_CATEGORIES, and named "Unknown", as is the default category.
TEST(MaterialCategory, NamesAndOutOfRangeValues) {
	struct Case { int value; int held; QString name; };
	const Case cases[] = {
		{ 0, 0, "Coating" },
		{ 4, 4, "Concrete containing building materials" },
		{ 11, 11, "Foils and waterproofing products" },
		{ 12, 12, "Miscellaneous" },
		{ 13, 13, "Unknown" },
		{ 20, 13, "Unknown" },
		{ -1, 13, "Unknown" },
	};
	for (const Case& c : cases) {
		const MaterialCategory category(static_cast<MaterialCategory::category_t>(c.value));
		EXPECT_EQ(static_cast<int>(category), c.held) << c.value;
		EXPECT_EQ(MaterialCategory::name(category), c.name) << c.value;
	}
	EXPECT_EQ(static_cast<int>(MaterialCategory()), 13);
	EXPECT_EQ(MaterialCategory::name(static_cast<MaterialCategory::category_t>(99)), "Unknown");
}

TEST(MaterialCategory, ListAndLookupByName) {
	const QStringList names = MaterialCategory::getCategories();
	// 13 names for values 0 to 12; "Unknown" is not in the list, so looking it up gives -1.
	ASSERT_EQ(names.size(), 13);
	EXPECT_EQ(names.first(), "Coating");
	EXPECT_EQ(names.last(), "Miscellaneous");
	EXPECT_EQ(MaterialCategory::getIndex("Timber"), 7);
	// Lookup is exact and case-sensitive: "timber" and the empty string give -1.
	EXPECT_EQ(MaterialCategory::getIndex("timber"), -1);
	EXPECT_EQ(MaterialCategory::getIndex("Unknown"), -1);
	EXPECT_EQ(MaterialCategory::getIndex(""), -1);
}

// Names and lookup both use the current translation; after the translator is removed the English
// names come back.
TEST(MaterialCategory, NamesFollowTheTranslation) {
	GermanCategories translator;
	QCoreApplication::installTranslator(&translator);
	EXPECT_EQ(MaterialCategory::name(MaterialCategory::Timber), "Holz");
	EXPECT_EQ(MaterialCategory::name(MaterialCategory::NUM_CATEGORIES), "Unbekannt");
	EXPECT_EQ(MaterialCategory::getIndex("Holz"), 7);
	// Once translated, only the translated name is found; the English source no longer matches.
	EXPECT_EQ(MaterialCategory::getIndex("Timber"), -1);   // the other language's name
	EXPECT_EQ(MaterialCategory::getCategories().at(7), "Holz");
	QCoreApplication::removeTranslator(&translator);
	EXPECT_EQ(MaterialCategory::name(MaterialCategory::Timber), "Timber");
}

// Each parameter has a fixed number of decimals, for example 3 for Lambda, 1 for Rho; the decimal
// separator follows the locale (0,040 in German), and Name, ID and Source give empty text.
TEST(MaterialCategory, DefaultValueFormatter) {
	struct Case { QLocale::Language lang; MaterialBase::parameter_t parameter; double value; QString text; };
	const Case cases[] = {
		{ QLocale::English, P::Lambda, 0.04, "0.040" },
		{ QLocale::German, P::Lambda, 0.04, "0,040" },
		{ QLocale::English, P::Rho, 35, "35.0" },
		{ QLocale::English, P::Cet, 850.04, "850.0" },
		{ QLocale::English, P::Mew, 2.26, "2.3" },
		{ QLocale::English, P::W80, 1.06, "1.1" },
		{ QLocale::English, P::WSat, 0.04, "0.0" },
		{ QLocale::English, P::Aw, 0.0126, "0.013" },
		{ QLocale::English, P::Sd, 1.5, "1.500" },
		{ QLocale::English, P::Kair, 2, "2.000" },
		{ QLocale::English, P::Name, 5, "" },
		{ QLocale::English, P::ID, 5, "" },
		{ QLocale::English, P::Source, 5, "" },
	};
	const LoomTest::Material material(1, "m");
	for (const Case& c : cases) {
		// A new scope per case, so each value is formatted under only its own language.
		LoomTest::LocaleScope scope(c.lang);
		EXPECT_EQ(material.defaultMaterialValueFormatter(c.parameter, c.value), c.text) << static_cast<int>(c.parameter);
	}
}
