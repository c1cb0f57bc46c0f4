/*
 * Tests the Settings singleton against the QSettings store it reads and writes. The fixture clears
 * that store and resets some fields before each test, so every case starts from what an empty
 * store gives. The tests cover: defaults, parsing of the stored frame list, a write followed by a
 * read for every key, fallbacks for bad stored values, command-line parsing, and the user
 * materials folder. Fields that resetFields leaves alone keep their values from earlier tests,
 * because the instance lives for the whole run.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include "CapturingHandler.h"
#include "T2_Constants.h"
#include "ReportFrameHelpers.h"
#include "T2_Settings.h"

namespace {

// Builds a new handle each call; FreshStoreGivesDefaults finds what Settings::write stored through
// it, so it reaches the same store as Settings.
QSettings store() {
	return QSettings(ORGANIZATION_NAME, PROGRAM_VERSION_NAME);
}

// Settings is a singleton: tests start from an empty store and the values a
// fresh object holds, then read.
class SettingsTest : public ::testing::Test {
protected:
	void SetUp() override {
		store().clear();
		resetFields();
	}
	// Resets only these fields; m_languageID, m_lastProjectFile, m_recentProjects and the other
	// plain members keep whatever an earlier test left, which is why EveryKeyRoundTrips clears
	// three of them itself.
	static void resetFields() {
		Settings& s = Settings::instance();
		s.m_projectDefaultFrames.clear();
		s.m_reportSettings = ReportSettings();
		s.m_defaultProjectInformation = ProjectInformation();
		s.m_userLogoSettings = UserLogoSettings();
		s.m_cmdLineLanguageID.clear();
		s.m_userMaterialsDir.clear();
	}
	void TearDown() override { store().clear(); }
};

} // namespace

TEST_F(SettingsTest, FreshStoreGivesDefaults) {
	Settings& s = Settings::instance();
	s.read();
	EXPECT_EQ(s.m_languageID, "de");
	EXPECT_EQ(s.m_defaultRestartMode, 1);
	EXPECT_EQ(s.m_defaultLayerWidthUnit, 1000);
	// Defaults are frames 0 to 9 and 11; written back below as one flag per frame for 14 frames,
	// so indices 10, 12 and 13 show as 0.
	EXPECT_EQ(s.m_projectDefaultFrames, frames({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}));
	EXPECT_FALSE(s.m_pageNumbersVisible);
	EXPECT_FALSE(s.m_awInSeconds);
	EXPECT_TRUE(s.m_lastProjectFile.isEmpty());
	EXPECT_EQ(s.m_fontFamily, "SansSerif");
	EXPECT_EQ(s.m_defaultProjectInformation, ProjectInformation());

	s.write();
	// Each flag is followed by a space, including the last, giving 14 tokens in all.
	EXPECT_EQ(store().value("ProjectDefaults/ProjectDefaultFrames").toString(), "1 1 1 1 1 1 1 1 1 1 0 1 0 0 ");
}

TEST_F(SettingsTest, DefaultFramesText) {
	struct Case { const char* text; ReportFrameSet expected; };
	// Each text is read on its own: "1 x 1" sets frames 0 and 2, the unreadable token counts as
	// off, and frame 1 is added anyway; the 16-token line yields only frames 0 to 13, so extra
	// tokens are dropped.
	const Case cases[] = {
		{"0 0 0", frames({1})},                       // footer always on, the rest untouched (empty)
		{"1 x 1", frames({0, 1, 2})},                 // not a number: off
		{"", frames({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11})},
		{"1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", frames({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.text);
		// Cleared first so the expected set can only come from this case's read, not from the
		// previous case.
		Settings::instance().m_projectDefaultFrames.clear();
		store().setValue("ProjectDefaults/ProjectDefaultFrames", c.text);
		Settings::instance().read();
		EXPECT_EQ(Settings::instance().m_projectDefaultFrames, c.expected);
	}
}

namespace {

// Compares the listed fields one by one; m_awInSeconds is left out of the comparison.
bool sameReportSettings(const ReportSettings& a, const ReportSettings& b) {
	return a.m_activatedFrames == b.m_activatedFrames && a.m_pageNumbersVisible == b.m_pageNumbersVisible
		&& a.m_userLogoSettings == b.m_userLogoSettings && a.m_printDisclaimer == b.m_printDisclaimer
		&& a.m_disclaimerText == b.m_disclaimerText && a.m_minimumHeatResVersion == b.m_minimumHeatResVersion
		&& a.m_minimumHeatResConstruction == b.m_minimumHeatResConstruction && a.m_frsiCheck == b.m_frsiCheck
		&& a.m_dryingReserve == b.m_dryingReserve && a.m_DIN4108_3_Type == b.m_DIN4108_3_Type
		&& a.m_nonCapillarAw == b.m_nonCapillarAw && a.m_capillarActiveAw == b.m_capillarActiveAw
		&& a.m_capillaryCheckOneSide == b.m_capillaryCheckOneSide
		&& a.m_printRemarkProjectInformation == b.m_printRemarkProjectInformation;
}

} // namespace

TEST_F(SettingsTest, EveryKeyRoundTrips) {
	Settings& s = Settings::instance();
	s.m_lastProjectFile = "/p/last.t2p";
	s.m_languageID = "pl";
	s.m_awInSeconds = true;
	s.m_recentProjects = QStringList{"/a.t2p", "/b.t2p"};
	s.m_defaultRestartMode = 0;
	s.m_defaultLayerWidthUnit = 100;
	s.m_lastExportFile = "/e/x.svg";
	s.m_userMaterialsDir = "/m";
	ProjectInformation info;
	info.m_projectName = "Name";
	info.m_constructionID = "W-1";
	info.m_userName = "User";
	info.m_company = "Firma & S\u00f6hne";
	info.m_description = "<b>multi</b>\nline";
	info.m_disclaimerText = "none";
	info.m_heatFlowDirection = 0;
	s.m_defaultProjectInformation = info;
	s.m_projectDefaultFrames = frames({1, 3, 13});
	s.m_pageNumbersVisible = true;
	UserLogoSettings logo;
	logo.m_position = 1;
	logo.m_path = "/logo.png";
	logo.setHeight(40);
	s.m_userLogoSettings = logo;
	ReportSettings r;
	r.m_activatedFrames = frames({0, 7, 8});
	r.m_pageNumbersVisible = true;
	r.m_userLogoSettings.m_position = 2;
	r.m_userLogoSettings.setWidth(120);
	r.m_printDisclaimer = true;
	r.m_disclaimerText = "<p>Remarks</p>";
	r.m_minimumHeatResVersion = 0;
	r.m_minimumHeatResConstruction = 3;
	r.m_frsiCheck = true;
	r.m_dryingReserve = 250;
	r.m_DIN4108_3_Type = ReportSettings::DIN4108_3_UserDefined;
	r.m_nonCapillarAw = 0.001;
	r.m_capillarActiveAw = 0.02;
	r.m_capillaryCheckOneSide = false;
	r.m_printRemarkProjectInformation = false;
	s.m_reportSettings = r;
	s.write();

	// resetFields does not touch these three fields, so they are emptied by hand and read() must
	// restore them from the store.
	resetFields();
	s.m_lastProjectFile.clear();
	s.m_languageID.clear();
	s.m_recentProjects.clear();
	s.read();
	EXPECT_EQ(s.m_lastProjectFile, "/p/last.t2p");
	EXPECT_EQ(s.m_languageID, "pl");
	EXPECT_TRUE(s.m_awInSeconds);
	EXPECT_EQ(s.m_recentProjects, (QStringList{"/a.t2p", "/b.t2p"}));
	EXPECT_EQ(s.m_defaultRestartMode, 0);
	EXPECT_EQ(s.m_defaultLayerWidthUnit, 100);
	EXPECT_EQ(s.m_lastExportFile, "/e/x.svg");
	EXPECT_EQ(s.m_userMaterialsDir, "/m");
	EXPECT_EQ(s.m_defaultProjectInformation, info);
	EXPECT_EQ(s.m_projectDefaultFrames, frames({1, 3, 13}));
	EXPECT_TRUE(s.m_pageNumbersVisible);
	EXPECT_EQ(s.m_userLogoSettings, logo);
	r.m_awInSeconds = s.m_reportSettings.m_awInSeconds; // not persisted
	EXPECT_TRUE(sameReportSettings(s.m_reportSettings, r));
}

// Every value is out of range or not a number. The expectations show each fallback: the layer
// width unit goes back to 1000, restart mode "x" converts to 0, heat flow direction 7 becomes 2,
// logo position 9 becomes 0, version 5 becomes 1, construction -1 becomes 12, type 42 becomes
// 2018, and the two unreadable doubles become 0.
TEST_F(SettingsTest, BadStoredValuesReadAsSafeValues) {
	QSettings st = store();
	st.setValue("ProjectDefaults/DefaultLayerWidthUnit", "abc");
	st.setValue("ProjectDefaults/DefaultRestartMode", "x");
	st.setValue("ProjectDefaults/DefaultProjectSettings/HeatFlowDirection", 7);
	st.setValue("ProjectDefaults/CurrentUserLogoPosition", 9);
	st.setValue("ReportSettings/MinimumHeatResVersion", 5);
	st.setValue("ReportSettings/MinimumHeatResConstruction", -1);
	st.setValue("ReportSettings/DIN4108_3Accordance_Type", 42);
	st.setValue("ReportSettings/DryingReserve", "nan");
	st.setValue("ReportSettings/NonCapillarAw", "abc");
	// Flushes the values before Settings reads through its own QSettings object.
	st.sync();
	Settings& s = Settings::instance();
	s.read();
	EXPECT_EQ(s.m_defaultLayerWidthUnit, 1000);
	EXPECT_EQ(s.m_defaultRestartMode, 0) << "a text that is no number reads as 0";
	EXPECT_EQ(s.m_defaultProjectInformation.m_heatFlowDirection, 2);
	EXPECT_EQ(s.m_userLogoSettings.m_position, 0);
	EXPECT_EQ(s.m_reportSettings.m_minimumHeatResVersion, 1);
	EXPECT_EQ(s.m_reportSettings.m_minimumHeatResConstruction, 12);
	EXPECT_EQ(s.m_reportSettings.m_DIN4108_3_Type, ReportSettings::DIN4108_3_2018);
	EXPECT_EQ(s.m_reportSettings.m_dryingReserve, 0);
	EXPECT_EQ(s.m_reportSettings.m_nonCapillarAw, 0);
}

TEST_F(SettingsTest, CommandLine) {
	struct Case {
		QStringList args;
		bool result;
		QString project;
		QString language;
	};
	// The outcomes show several rules. The last plain argument wins, trimmed. "-h" is taken as a
	// file name. "a-b.t2p" leaves the last project. An unknown "--" option is skipped. "--lang"
	// with no value or an empty value sets no language. "--help" returns false at once, so the
	// later "--lang=pl" is never applied, but the earlier "a.t2p" already counts.
	const Case cases[] = {
		{{"prog"}, true, "/last.t2p", ""},
		{{"prog", "a.t2p", " b.t2p "}, true, "b.t2p", ""},
		{{"prog", "-h"}, true, "-h", ""},
		{{"prog", "a-b.t2p"}, true, "/last.t2p", ""},
		{{"prog", "--no-splash", "x.t2p"}, true, "x.t2p", ""},
		{{"prog", "--lang=pl"}, true, "/last.t2p", "pl"},
		{{"prog", "--language=EN"}, true, "/last.t2p", "EN"},
		{{"prog", "--lang"}, true, "/last.t2p", ""},
		{{"prog", "--lang="}, true, "/last.t2p", ""},
		{{"prog", "--whatever", "y"}, true, "y", ""},
		{{"prog", "a.t2p", "--help", "--lang=pl"}, false, "a.t2p", ""},
	};
	Settings& s = Settings::instance();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.args.join(' ').toStdString());
		// With no file argument parseCmdLine takes m_initialProjectFile from m_lastProjectFile, so
		// this is set again for every case.
		s.m_lastProjectFile = "/last.t2p";
		s.m_cmdLineLanguageID.clear();
		// Captures stdout so the checks can show that only the failing case prints the syntax.
		testing::internal::CaptureStdout();
		EXPECT_EQ(s.parseCmdLine(c.args), c.result);
		const std::string out = testing::internal::GetCapturedStdout();
		EXPECT_EQ(s.m_initialProjectFile, c.project);
		EXPECT_EQ(s.m_cmdLineLanguageID, c.language);
		if (c.result)
			EXPECT_EQ(out, "");
		else
			EXPECT_EQ(out, "Vexalon 2 Pro Command Line Syntax:\n\n  --help  \n  --no-splash  \n  --lang=<language ID>  \n");
	}
}

TEST_F(SettingsTest, UserMaterialsDir) {
	Settings& s = Settings::instance();
	CapturingHandler capture;

	// A set folder is returned as given, with no existence check.
	s.setUserMaterialsDir("/does/not/exist");
	EXPECT_EQ(s.userMaterialsDir(), "/does/not/exist");
	EXPECT_FALSE(QDir("/does/not/exist").exists()) << "a configured folder is neither checked nor created";

	// An empty setting falls back to a fixed folder under the home path, which the getter creates.
	s.setUserMaterialsDir(QString());
	const QString dir = QDir::homePath() + "/.Vexalon2/user_materials";
	EXPECT_EQ(s.userMaterialsDir(), dir);
	EXPECT_TRUE(QDir(dir).exists());
	EXPECT_TRUE(capture.messages.empty());

	// a file in the way of the data folder makes the creation fail
	QDir(dir).removeRecursively();
	QDir(QDir::homePath() + "/.Vexalon2").removeRecursively();
	// A plain file where the parent folder should be makes the creation fail.
	QFile blocker(QDir::homePath() + "/.Vexalon2");
	ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
	blocker.close();
	// On failure the getter still returns the default path and sends exactly one warning through
	// the message handler.
	EXPECT_EQ(s.userMaterialsDir(), dir);
	ASSERT_EQ(capture.messages.size(), 1u);
	EXPECT_EQ(capture.messages[0].text, ("Cannot create user material directory '" + dir + "\n").toStdString());
	EXPECT_EQ(capture.messages[0].type, ZEB::MSG_WARNING);
	EXPECT_EQ(capture.messages[0].function, "Settings::userMaterialsDir");
	EXPECT_EQ(capture.messages[0].level, -1);
	// Removes the file so later runs can create the folder again.
	blocker.remove();
}
