/*
 * Checks how ReportSettings and UserLogoSettings read and write a QSettings store. Each StoreTest
 * case gets an INI file in its own temporary folder, and the looping tests clear the store between
 * cases. So the defaults for missing keys, and the way older keys map to current fields, are
 * always tested against a known store.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include "ReportFrameHelpers.h"
#include "T2_ReportSettings.h"
#include "T2_UserLogoSettings.h"

namespace {

// An isolated store in a temporary INI file.
class StoreTest : public ::testing::Test {
protected:
	// Declared before m_store so that, by member order, the folder already exists when the store's
	// file path is built from it.
	QTemporaryDir	m_dir;
	QSettings		m_store{m_dir.filePath("test.ini"), QSettings::IniFormat};
};

} // namespace

TEST_F(StoreTest, ReportSettingsDefaults) {
	ReportSettings r;
	// Set to false first, as the constructor also does, so that a true value afterwards can only
	// come from readSettings.
	r.m_printRemarkProjectInformation = false;
	r.readSettings(m_store);
	EXPECT_EQ(r.m_activatedFrames, frames({0, 1, 2, 3, 4, 5, 9, 11, 12}));
	EXPECT_EQ(r.m_DIN4108_3_Type, ReportSettings::DIN4108_3_2018);
	EXPECT_DOUBLE_EQ(r.m_nonCapillarAw, 0.2 / 60);
	EXPECT_DOUBLE_EQ(r.m_capillarActiveAw, 0.7 / 60);
	EXPECT_EQ(r.m_minimumHeatResVersion, 1);
	EXPECT_EQ(r.m_minimumHeatResConstruction, 12);
	EXPECT_TRUE(r.m_printRemarkProjectInformation) << "a missing key reads as true";
	EXPECT_FALSE(ReportSettings().m_printRemarkProjectInformation) << "unlike the constructor";

	ReportSettings().writeSettings(m_store);
	EXPECT_EQ(m_store.value("ReportSettings/ActivatedFrames").toString(), "1 1 1 1 1 1 0 0 0 1 0 1 1 0 ");
}

TEST_F(StoreTest, ActivatedFramesEntriesSwitchSections) {
	// Only three flags are stored: section 1 is dropped, sections 0 and 2 are kept, and every
	// later section keeps its default.
	m_store.setValue("ReportSettings/ActivatedFrames", "1 0 1");
	ReportSettings r;
	r.readSettings(m_store);
	EXPECT_EQ(r.m_activatedFrames, frames({0, 2, 3, 4, 5, 9, 11, 12})) << "no section is forced on";
}

TEST_F(StoreTest, EditionFromOlderKey) {
	// A stored _Type key wins over the older boolean. Only without it does the boolean decide,
	// with true giving 2018 and false giving user-defined.
	struct Case { QVariant oldKey; QVariant newKey; ReportSettings::DIN4108_3_Type expected; };
	const Case cases[] = {
		{false, QVariant(), ReportSettings::DIN4108_3_UserDefined},
		{true, QVariant(), ReportSettings::DIN4108_3_2018},
		{false, 1, ReportSettings::DIN4108_3_2014},
		{QVariant(), 0, ReportSettings::DIN4108_3_2001},
	};
	for (const Case& c : cases) {
		m_store.clear();
		if (c.oldKey.isValid())
			m_store.setValue("ReportSettings/DIN4108_3Accordance", c.oldKey);
		if (c.newKey.isValid())
			m_store.setValue("ReportSettings/DIN4108_3Accordance_Type", c.newKey);
		ReportSettings r;
		r.readSettings(m_store);
		EXPECT_EQ(r.m_DIN4108_3_Type, c.expected);
	}
	// writing keeps the older key as it was
	m_store.clear();
	// On its own, this older key would read as user-defined. The read after writing gives 2018, so
	// the _Type key that was written overrides it.
	m_store.setValue("ReportSettings/DIN4108_3Accordance", false);
	ReportSettings().writeSettings(m_store);
	EXPECT_TRUE(m_store.contains("ReportSettings/DIN4108_3Accordance"));
	ReportSettings r;
	r.readSettings(m_store);
	EXPECT_EQ(r.m_DIN4108_3_Type, ReportSettings::DIN4108_3_2018);
}

TEST(ReportSettings, NonCapillaryPresets) {
	EXPECT_EQ(ReportSettings::nonCapillarAw(ReportSettings::DIN4108_3_2001), 0.2);
	EXPECT_EQ(ReportSettings::nonCapillarAw(ReportSettings::DIN4108_3_2014), 0.5);
	EXPECT_EQ(ReportSettings::nonCapillarAw(ReportSettings::DIN4108_3_2018), 0.1);
	EXPECT_EQ(ReportSettings::nonCapillarAw(ReportSettings::DIN4108_3_UserDefined), 0);
}

TEST_F(StoreTest, UserLogoOlderVisibilityFlag) {
	// A false visibility flag forces position 0. Otherwise the stored position is used, or 2 when
	// no position is stored.
	struct Case { QVariant visible; QVariant position; int expected; };
	const Case cases[] = {
		{true, QVariant(), 2},
		{true, 1, 1},
		{false, QVariant(), 0},
		{QVariant(), 2, 2},
	};
	for (const Case& c : cases) {
		m_store.clear();
		if (c.visible.isValid())
			m_store.setValue("CurrentUserLogoVisible", c.visible);
		if (c.position.isValid())
			m_store.setValue("CurrentUserLogoPosition", c.position);
		UserLogoSettings logo;
		logo.readSettings(m_store);
		EXPECT_EQ(logo.m_position, c.expected);
	}
}

TEST(UserLogoSettings, ScaledPixmap) {
	QTemporaryDir dir;
	const QString file = dir.filePath("logo.png");
	// A 2:1 image: a height of 40 scales it to 80 × 40, and once a width of 50 is set, the width
	// decides, giving 50 × 25.
	QImage img(200, 100, QImage::Format_RGB32);
	img.fill(Qt::blue);
	ASSERT_TRUE(img.save(file));

	UserLogoSettings logo;
	logo.m_path = file;
	EXPECT_TRUE(logo.scaledPixmap().isNull()) << "default size 0";
	logo.setHeight(40);
	EXPECT_EQ(logo.scaledPixmap().size(), QSize(80, 40));
	logo.setWidth(50);
	EXPECT_EQ(logo.scaledPixmap().size(), QSize(50, 25));
	logo.m_path = dir.filePath("missing.png");
	EXPECT_TRUE(logo.scaledPixmap().isNull());
}
