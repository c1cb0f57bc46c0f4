#ifndef T2_SettingsH
#define T2_SettingsH

#include <QFont>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include "T2_ProjectInformation.h"
#include "T2_ReportSettings.h"
#include "T2_UserLogoSettings.h"

/*! The application's preferences, the command-line results, the project
	defaults and the application-wide undo stack. Read once at start,
	written when the main window closes.
*/
class Settings {
public:
	/*! The picture a diagram draws. */
	enum DiagramType {
		DT_None,
		DT_ConstructionSketch,
		DT_VapourPressure,		///< temperature and vapour pressure
		DT_WaterContent			///< temperature and water content
	};

	static Settings& instance();

	Settings(const Settings&) = delete;
	Settings& operator=(const Settings&) = delete;

	void setDefaults();
	/*! Loads every persisted key; missing keys give the defaults. */
	void read();
	/*! Stores every persisted key. */
	void write();
	/*! Parses the process arguments. */
	void parseCmdLine();
	/*! Parses the given arguments (the first is the program); unknown options change nothing. */
	void parseCmdLine(const QStringList& arguments);
	/*! True when the arguments (the first is the program) ask for the help. */
	static bool helpRequested(const QStringList& arguments);
	/*! The command-line help, for the program file name given. */
	static QString helpText(const QString& program);

	/*! Folder of the user databases; the default folder is created when missing. */
	QString userMaterialsDir() const;
	void setUserMaterialsDir(const QString& dir) { m_userMaterialsDir = dir; }

	UserLogoSettings userLogoSettings() const { return m_userLogoSettings; }
	void setUserLogoSettings(const UserLogoSettings& logo) { m_userLogoSettings = logo; }

	ReportFrameSet		m_projectDefaultFrames;
	bool				m_pageNumbersVisible = false;
	QFont				m_reportFont;
	int					m_reportFontSize = 8;
	QString				m_languageID;
	QString				m_cmdLineLanguageID;
	bool				m_noSplash = false;		///< from the command line
	QStringList			m_recentProjects;
	QString				m_initialProjectFile;
	bool				m_initialProjectFromCmdLine = false;	///< named on the command line, not the last one
	QString				m_lastProjectFile;
	QString				m_lastExportFile;
	bool				m_awInSeconds = false;
	int					m_defaultLayerWidthUnit = 1000;	///< LengthUnit::Unit
	int					m_defaultRestartMode = 0;
	ReportSettings		m_reportSettings;
	ProjectInformation	m_defaultProjectInformation;
	QString				m_fontFamily;
	QString				m_userMaterialsDir;
	QUndoStack			m_undoStack;
	UserLogoSettings	m_userLogoSettings;

private:
	Settings();
};

#endif // T2_SettingsH
