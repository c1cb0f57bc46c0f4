/*
 * Finds the program's folders: user data under the home folder, with the global log inside it, and
 * resources chosen by where the executable lies unless a stored setting overrides them;
 * translations sit under whichever resources root results.
 */
#include "T2_Directories.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include "T2_Constants.h"

QString Directories::userDataDir() {
	return QDir::toNativeSeparators(QDir::home().absolutePath() + "/.Vexalon2");
}

QString Directories::globalLogFile() {
	return userDataDir() + "/" + FILENAME_BASE + ".log";
}

// Installed executables map to shared system folders; any other location uses a resources folder
// beside the executable's parent folder.
QString Directories::defaultResourcesRootDir(const QString& executableDir) {
	if (executableDir.startsWith("/usr/bin"))
		return "/usr/share/ZEB/Tavo2";
	if (executableDir.startsWith("/usr/local/bin"))
		return "/usr/local/share/ZEB/Tavo2";
	return executableDir + "/../resources";
}

QString Directories::resourcesRootDir() {
	const QString defaultRoot = defaultResourcesRootDir(QCoreApplication::applicationDirPath());
	QSettings settings(ORGANIZATION_NAME, PROGRAM_VERSION_NAME);
	// A stored "DatabaseRoot" value wins over the computed default.
	return settings.value("DatabaseRoot", defaultRoot).toString();
}

QString Directories::translationsDir() {
	return resourcesRootDir() + "/translations";
}
