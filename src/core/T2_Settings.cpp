/*
 * Keeps one process-wide Settings object that loads and stores the preferences through QSettings
 * and works out the start-up choices from the command line. read() and write() use the same keys.
 * Most keys sit in a "ProjectDefaults" group, while the last project, the language and the report
 * settings sit outside it. parseCmdLine() starts from m_lastProjectFile, so it must run after
 * read() for the last project to be the default one to open. userMaterialsDir() falls back to a
 * folder under the user data directory and creates that folder on demand.
 */
#include "T2_Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include "T2_Constants.h"
#include "T2_Directories.h"
#include "T2_MessageStream.h"

namespace {

// Used by read() when no frames text is stored or the stored text is empty; readReportFrames()
// turns it into m_projectDefaultFrames.
const char * const DEFAULT_FRAMES = "1 1 1 1 1 1 1 1 1 1 0 1 0 0 ";

/*! Widths are shown in one of these units; any other stored value would
	give nonsense widths, so it falls back to millimetres. */
int validLengthUnit(int unit) {
	return unit == 1 || unit == 10 || unit == 100 || unit == 1000 ? unit : 1000;
}

} // namespace

// The function-local static is built on the first call, and every later call returns the same
// object.
Settings& Settings::instance() {
	static Settings settings;
	return settings;
}

Settings::Settings() {
	setDefaults();
}

// Only these two members are reset here; all other members keep their in-class initialisers.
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
	// A stored value outside the four accepted units is replaced, so a stored 5 gives 1000.
	m_defaultLayerWidthUnit = validLengthUnit(settings.value("DefaultLayerWidthUnit", 1000).toInt());
	m_lastExportFile = settings.value("LastExportFile", QString()).toString();
	m_userMaterialsDir = settings.value("UserMaterialsDirectory", QString()).toString();
	m_defaultProjectInformation.readSettings(settings);

	QString frames = settings.value("ProjectDefaultFrames", QString()).toString();
	if (frames.isEmpty())
		frames = DEFAULT_FRAMES;
	readReportFrames(frames, m_projectDefaultFrames);
	// The footer is inserted after parsing, so it is in the set whatever the stored text says.
	m_projectDefaultFrames.insert(FrameFooter);

	m_pageNumbersVisible = settings.value("PageNumbersVisible", false).toBool();
	m_userLogoSettings.readSettings(settings);
	settings.endGroup();

	// This runs after endGroup(), so the report settings start from the top level, not under
	// ProjectDefaults.
	m_reportSettings.readSettings(settings);
}

// Mirrors read() key for key; values are stored as they are, and read() applies the checks.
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

void Settings::parseCmdLine() {
	parseCmdLine(QCoreApplication::arguments());
}

void Settings::parseCmdLine(const QStringList& arguments) {
	// The last project is the default to open; each non-option argument replaces it, so the last
	// one named wins.
	m_initialProjectFile = m_lastProjectFile;
	m_noSplash = false;
	m_initialProjectFromCmdLine = false;
	for (int i = 1; i < arguments.size(); ++i) {
		const QString& arg = arguments[i];
		// An argument is an option when its second character is a dash: "--no-splash" is an
		// option, while "x.t2p" or "-h" is taken as a project file.
		const bool isOption = arg.size() >= 2 && arg[1] == '-';
		if (!isOption) {
			m_initialProjectFile = arg.trimmed();
			m_initialProjectFromCmdLine = true;
			continue;
		}
		if (arg == "--no-splash")
			m_noSplash = true;
		// "--lang=pl" gives "pl", and "--lang=" gives an empty text; without an '=' the earlier
		// value stays.
		if (arg.startsWith("--lang")) {
			const int pos = arg.indexOf('=');
			if (pos != -1)
				m_cmdLineLanguageID = arg.mid(pos + 1);
		}
	}
}

bool Settings::helpRequested(const QStringList& arguments) {
	// mid(1) skips the program path, so only real arguments are searched.
	return arguments.mid(1).contains("--help");
}

QString Settings::helpText(const QString& program) {
	// printed before any translation is loaded, like the option names themselves
	return QString("Usage: %1 [options] [project file]\n"
				   "\n"
				   "Starts %2 and opens the project file: a project (*.t2p)\n"
				   "or a project of the first edition (*.tpj).\n"
				   "\n"
				   "Options:\n"
				   "  --help               Shows this help and ends.\n"
				   "  --no-splash          Starts without the start picture.\n"
				   "  --lang=<language>    Shows the program in the language: en, de or pl.\n")
		.arg(program, QString::fromUtf8(PROGRAM_NAME));
}

QString Settings::userMaterialsDir() const {
	if (!m_userMaterialsDir.isEmpty())
		return m_userMaterialsDir;
	// Used only when no folder was stored. The path uses native separators and is returned even
	// when creating it fails; in that case only a warning is logged.
	const QString dir = QDir::toNativeSeparators(Directories::userDataDir() + "/user_materials");
	if (!QDir(dir).exists() && !QDir().mkpath(dir)) {
		MessageStream stream("Settings::userMaterialsDir", ZEB::MSG_WARNING, ZEB::VL_ALWAYS);
		stream << "Cannot create user material directory '" << QDir(dir).absolutePath() << MessageStream::end;
	}
	return dir;
}
