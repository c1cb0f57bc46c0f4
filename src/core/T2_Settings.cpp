#include "T2_Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <iostream>

#include "T2_Constants.h"
#include "T2_Directories.h"
#include "T2_MessageStream.h"

namespace {

const char * const DEFAULT_FRAMES = "1 1 1 1 1 1 1 1 1 1 0 1 0 0 ";

/*! Widths are shown in one of these units; any other stored value would
	give nonsense widths, so it falls back to millimetres. */
int validLengthUnit(int unit) {
	return unit == 1 || unit == 10 || unit == 100 || unit == 1000 ? unit : 1000;
}

} // namespace

Settings& Settings::instance() {
	static Settings settings;
	return settings;
}

Settings::Settings() {
	setDefaults();
}

void Settings::setDefaults() {
	m_lastProjectFile.clear();
	m_fontFamily = "SansSerif";
}

void Settings::read() {
	QSettings settings(ORGANIZATION_NAME, PROGRAM_VERSION_NAME);
	m_lastProjectFile = settings.value("LastProjectFile", QString()).toString();
	m_languageID = settings.value("LanguageID", "de").toString();

	settings.beginGroup("ProjectDefaults");
	m_awInSeconds = settings.value("AwInSeconds", false).toBool();
	m_recentProjects = settings.value("RecentProjects", QStringList()).toStringList();
	m_defaultRestartMode = settings.value("DefaultRestartMode", 1).toInt();
	m_defaultLayerWidthUnit = validLengthUnit(settings.value("DefaultLayerWidthUnit", 1000).toInt());
	m_lastExportFile = settings.value("LastExportFile", QString()).toString();
	m_userMaterialsDir = settings.value("UserMaterialsDirectory", QString()).toString();
	m_defaultProjectInformation.readSettings(settings);

	QString frames = settings.value("ProjectDefaultFrames", QString()).toString();
	if (frames.isEmpty())
		frames = DEFAULT_FRAMES;
	readReportFrames(frames, m_projectDefaultFrames);
	m_projectDefaultFrames.insert(FrameFooter);

	m_pageNumbersVisible = settings.value("PageNumbersVisible", false).toBool();
	m_userLogoSettings.readSettings(settings);
	settings.endGroup();

	m_reportSettings.readSettings(settings);
}

void Settings::write() {
	QSettings settings(ORGANIZATION_NAME, PROGRAM_VERSION_NAME);
	settings.setValue("LastProjectFile", m_lastProjectFile);
	settings.setValue("LanguageID", m_languageID);

	settings.beginGroup("ProjectDefaults");
	settings.setValue("AwInSeconds", m_awInSeconds);
	settings.setValue("RecentProjects", m_recentProjects);
	settings.setValue("DefaultRestartMode", m_defaultRestartMode);
	settings.setValue("DefaultLayerWidthUnit", m_defaultLayerWidthUnit);
	settings.setValue("LastExportFile", m_lastExportFile);
	settings.setValue("UserMaterialsDirectory", m_userMaterialsDir);
	m_defaultProjectInformation.writeSettings(settings);
	settings.setValue("ProjectDefaultFrames", reportFramesText(m_projectDefaultFrames));
	settings.setValue("PageNumbersVisible", m_pageNumbersVisible);
	m_userLogoSettings.writeSettings(settings);
	settings.endGroup();

	m_reportSettings.writeSettings(settings);
}

bool Settings::parseCmdLine() {
	return parseCmdLine(QCoreApplication::arguments());
}

bool Settings::parseCmdLine(const QStringList& arguments) {
	m_initialProjectFile = m_lastProjectFile;
	m_initialProjectFromCmdLine = false;
	for (int i = 1; i < arguments.size(); ++i) {
		const QString& arg = arguments[i];
		const bool isOption = arg.size() >= 2 && arg[1] == '-';
		if (!isOption) {
			m_initialProjectFile = arg.trimmed();
			m_initialProjectFromCmdLine = true;
			continue;
		}
		if (arg == "--help") {
			std::cout << "Tavo 2 Command Line Syntax:\n"
						 "\n"
						 "  --help  \n"
						 "  --no-splash  \n"
						 "  --lang=<language ID>  \n";
			std::cout.flush();
			return false;
		}
		if (arg.startsWith("--lang")) {
			const int pos = arg.indexOf('=');
			if (pos != -1)
				m_cmdLineLanguageID = arg.mid(pos + 1);
		}
		// "--no-splash" and unknown options are accepted and change nothing
	}
	return true;
}

QString Settings::userMaterialsDir() const {
	if (!m_userMaterialsDir.isEmpty())
		return m_userMaterialsDir;
	const QString dir = QDir::toNativeSeparators(Directories::userDataDir() + "/user_materials");
	if (!QDir(dir).exists() && !QDir().mkpath(dir)) {
		MessageStream stream("Settings::userMaterialsDir", ZEB::MSG_WARNING, ZEB::VL_ALWAYS);
		stream << "Cannot create user material directory '" << QDir(dir).absolutePath() << MessageStream::end;
	}
	return dir;
}
