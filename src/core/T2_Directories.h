#ifndef T2_DirectoriesH
#define T2_DirectoriesH

#include <QString>

/*! Where the program's files are. Every answer is computed anew. */
class Directories {
public:
	/*! The user's data folder (home folder + "/.Vexalon2"); not created here. */
	static QString userDataDir();
	/*! The log file in the user's data folder. */
	static QString globalLogFile();
	/*! Folder of the installed resources; the "DatabaseRoot" setting wins over the default. */
	static QString resourcesRootDir();
	/*! resourcesRootDir() + "/translations". */
	static QString translationsDir();

	/*! Resources root that belongs to an executable in the given folder. */
	static QString defaultResourcesRootDir(const QString& executableDir);
};

#endif // T2_DirectoriesH
