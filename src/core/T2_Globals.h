#ifndef T2_GlobalsH
#define T2_GlobalsH

#include <QLocale>
#include <QString>

#include <memory>

class ConstructionList;
class MaterialList;

/*! The second application singleton: interface language, help document
	and user-material ids.
*/
class Globals {
public:
	/*! Places from which help is asked; every topic opens the same document. */
	enum HelpTopic {
		HT_MainWindow,
		HT_Preferences,
		HT_MaterialDatabase,
		HT_MaterialProperties,
		HT_MaterialEdit,
		HT_NewProjectWizard,
		HT_ReportPreview,
		HT_HeatFlowDirection
	};

	static Globals& instance();

	Globals(const Globals&) = delete;
	Globals& operator=(const Globals&) = delete;

	/*! Command-line language, else the stored one, else the system locale's language. */
	QString localeString();
	/*! The language rule: command-line id, else stored id, else the part of
		the system locale's name before the first '_'. */
	static QString chooseLanguage(const QString& stored, const QString& cmdLine, const QString& systemLocaleName);
	/*! Number and date format of an interface language: the language decides, not the
		operating system (German and Polish as in Germany and Poland, every other id
		as British English), always without group separators. */
	static QLocale interfaceLocale(const QString& languageId);
	/*! Path of the help document for the current language. */
	QString helpFilePath();
	/*! Opens the help document in the desktop's viewer or shows a warning box. */
	void showHelpPage(HelpTopic topic);

	/*! The material database, created and read at the first call. */
	MaterialList* materialList();
	/*! The construction database, created and read at the first call; without
		constructions of the user it holds the example construction, but never
		beside the entries of a damaged file. */
	ConstructionList* constructionList();

	QString	m_languageID;
	int		m_nextUserMaterialId = 32768;

	std::unique_ptr<MaterialList>		m_materialList;
	std::unique_ptr<ConstructionList>	m_constructionList;

private:
	Globals() = default;
	/*! Deletes the material database, then the construction database; both save themselves. */
	~Globals();
};

#endif // T2_GlobalsH
