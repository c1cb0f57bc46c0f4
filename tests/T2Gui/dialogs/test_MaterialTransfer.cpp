/*
 * Tests MaterialTransfer, which turns a Material into the row a material browser shows. The first
 * two tests check materialValueFormatter: each parameter gets its own rule for digits, notation
 * and unit scaling, and the decimal separator follows the default locale. The third checks that
 * notes() joins data source, notes, flags and dates into lines. The last checks the category and
 * capability codes, the values reported for an air material, and that the row keeps its own copy
 * of the material.
 */
#include <gtest/gtest.h>

#include "DatabaseDialogFixtures.h"
#include "T2_MaterialTransfer.h"

using P = Loom::MaterialBase::parameter_t;

namespace {

struct FormatCase {
	P			parameter;
	double		value;
	const char*	english;
};

} // namespace

// Display texts worked out from the column rules by hand (English locale).
TEST(MaterialTransfer, FormatterWritesEachColumnByItsRule) {
	// Every expected text below assumes the English decimal point, so the default locale is set
	// for the length of this test.
	ScopedDefaultLocale english(QLocale(QLocale::English, QLocale::UnitedKingdom));
	const FormatCase cases[] = {
		{ P::Rho, 9.5, "9.5" },					// below 10: six significant digits
		{ P::Rho, 2400, "2400" },
		{ P::Rho, 12345, "12345" },				// no group separator
		{ P::Cet, 850, "850.0" },
		{ P::Lambda, 0.035, "0.035" },
		{ P::Lambda, 0.0049, "0.00490" },		// below 0.01: five decimals
		{ P::Lambda, 12.3, "12" },
		{ P::Mew, 0.5, "0.5" },
		{ P::Mew, 5, "5.0" },
		{ P::Mew, 100, "100" },
		{ P::Mew, 9999, "9999" },
		{ P::Mew, 50000, "5.0e+04" },
		{ P::W80, 0.25, "250.0000" },			// m3/m3 shown as kg/m3 of water
		{ P::W80, 0.0000005, "5.00e-04" },
		{ P::WSat, 0.4, "400.0000" },
		{ P::Aw, 0.005, "5.00e-03" },
		{ P::Aw, 0.05, "0.0500" },
		{ P::Sd, 0.16, "0.16" },
		{ P::Sd, 1500, "1500" },
		{ P::Sd, 12.6, "12.6" },				// not rounded to whole metres
		{ P::Kair, 3, "" },
		{ P::Name, 3, "" },
		{ P::ID, 3, "" },
	};
	// The streamed parameter number and value name the failing case, since one loop checks them
	// all.
	for (const FormatCase& c : cases)
		EXPECT_EQ(MaterialTransfer::materialValueFormatter(static_cast<int>(c.parameter), c.value), c.english)
			<< "parameter " << static_cast<int>(c.parameter) << ", value " << c.value;
}

TEST(MaterialTransfer, FormatterFollowsTheDefaultLocale) {
	// The German locale expects a decimal comma, while 12345 still gets no group separator.
	ScopedDefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
	EXPECT_EQ(MaterialTransfer::materialValueFormatter(int(P::Lambda), 0.035), "0,035");
	EXPECT_EQ(MaterialTransfer::materialValueFormatter(int(P::Cet), 850), "850,0");
	EXPECT_EQ(MaterialTransfer::materialValueFormatter(int(P::Rho), 12345), "12345");
}

TEST(MaterialTransfer, NotesListTheKnownFactsInOrder) {
	Material wood;
	wood.dataSource = "Lab";
	wood.setFlags(false, true, false, false);
	wood.measuringDate = QDate(2019, 3, 15);
	// Lines come in a fixed order (source, flags, dates), each ends in a newline, and a date is
	// shown as month and year only.
	EXPECT_EQ(MaterialTransfer(wood, 0, false).notes(), "Data source: Lab\nWood\nMeasuring date: 03 2019\n");

	// A default Material gives an empty string, not a lone newline.
	EXPECT_EQ(MaterialTransfer(Material(), 0, false).notes(), "");

	// every line at once, and a foil adds none
	Material all = sampleUserMaterial();
	all.setFlags(true, true, true, true);
	EXPECT_EQ(MaterialTransfer(all, 0, true).notes(),
			  "Data source: Lab\nNotes: self-made\nAir\nWood\nWood based\n"
			  "Measuring date: 03 2019\nProduction date: 06 2018\nSampling date: 11 2018\n");
}

TEST(MaterialTransfer, ReportsTheMaterialAsTheBrowserNeedsIt) {
	struct Case {
		const char*					what;
		MaterialCategory::category_t	category;
		double						Aw;
		int							expectedCategory;
		int							expectedCapabilities;
	};
	// Aw 0.001 expects capabilities 7 and Aw 0 expects 3. A category of None and one out of range
	// both expect category 12.
	const Case cases[] = {
		{ "plain", MaterialCategory::Insulation, 0.001, 5, 7 },
		{ "no water uptake", MaterialCategory::Timber, 0.0, 7, 3 },
		{ "no category", MaterialCategory::None, 0.0, 12, 3 },
		{ "category out of range", static_cast<MaterialCategory::category_t>(-1), 0.0, 12, 3 },
	};
	for (const Case& c : cases) {
		Material m = sampleUserMaterial();
		m.cat.category = c.category;	// unchecked, as a reader may store it
		m.m_Aw = c.Aw;
		const MaterialTransfer t(m, 4, true);
		EXPECT_EQ(int(t.category()), c.expectedCategory) << c.what;
		EXPECT_EQ(t.capabilities(), c.expectedCapabilities) << c.what;
	}

	// With the air flag set, mu is reported as 1.0 although it was set to 50, and cp as 0, while
	// lambda passes through unchanged.
	Material air = sampleUserMaterial("Air");
	air.setFlags(true, false, false, false);
	air.setMu(50);
	air.setLambda(0.025);
	const MaterialTransfer t(air, 7, false);
	EXPECT_EQ(t.mu(), 1.0);
	EXPECT_EQ(t.lambda(), 0.025);
	EXPECT_EQ(t.cp(), 0.0);
	EXPECT_EQ(t.m_index, 7);
	EXPECT_FALSE(t.isUserMaterial());
	EXPECT_TRUE(bool(t.m_valueFormatter));

	// the browser row keeps its own copy
	Material m = sampleUserMaterial();
	// The row is built before the source is changed, so it still reports the values
	// sampleUserMaterial gave it.
	MaterialTransfer copy(m, 0, true);
	m.name = "changed";
	m.rho = 1;
	EXPECT_EQ(copy.name(), "Clay board");
	EXPECT_EQ(copy.rho(), 800);
	EXPECT_EQ(copy.sdValue(), 0.16);
	EXPECT_EQ(copy.measuringDate(), QDate(2019, 3, 15));
}
