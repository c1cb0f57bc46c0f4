/*
 * A test fixture that copies nine fields of the Settings singleton in SetUp and writes the same
 * nine back in TearDown, so derived tests can change them freely. The two lists must name the same
 * fields: a field saved but not restored, or the reverse, would carry one test's change into later
 * tests.
 */
#ifndef PreferencesFixturesH
#define PreferencesFixturesH

#include <gtest/gtest.h>

#include "T2_Settings.h"

// Keeps the preferences a test changes and puts them back afterwards.
class PreferencesTest : public ::testing::Test {
protected:
	void SetUp() override {
		const Settings& s = Settings::instance();
		m_aw = s.m_awInSeconds;
		m_restart = s.m_defaultRestartMode;
		m_widthUnit = s.m_defaultLayerWidthUnit;
		m_dir = s.m_userMaterialsDir;
		m_info = s.m_defaultProjectInformation;
		m_frames = s.m_projectDefaultFrames;
		m_pageNumbers = s.m_pageNumbersVisible;
		m_logo = s.m_userLogoSettings;
		m_report = s.m_reportSettings;
	}
	void TearDown() override {
		Settings& s = Settings::instance();
		s.m_awInSeconds = m_aw;
		s.m_defaultRestartMode = m_restart;
		s.m_defaultLayerWidthUnit = m_widthUnit;
		s.m_userMaterialsDir = m_dir;
		s.m_defaultProjectInformation = m_info;
		s.m_projectDefaultFrames = m_frames;
		s.m_pageNumbersVisible = m_pageNumbers;
		s.m_userLogoSettings = m_logo;
		s.m_reportSettings = m_report;
	}
	// Only the nine fields saved above are put back; any other setting a test changes through this
	// stays changed afterwards.
	static Settings& settings() { return Settings::instance(); }

private:
	bool				m_aw;
	int					m_restart;
	int					m_widthUnit;
	QString				m_dir;
	ProjectInformation	m_info;
	ReportFrameSet		m_frames;
	bool				m_pageNumbers;
	UserLogoSettings	m_logo;
	ReportSettings		m_report;
};

#endif // PreferencesFixturesH
