#ifndef T2_ConfigPageGeneralH
#define T2_ConfigPageGeneralH

#include <QWidget>

namespace Ui {
	class ConfigPageGeneral;
}

/*! The general preferences: Aw unit, start-up mode, unit of layer widths
	and the folder of the user databases.
*/
class ConfigPageGeneral : public QWidget {
	Q_OBJECT
public:
	/*! Why a folder cannot hold the user databases. */
	enum FolderCheck {
		FolderUsable,
		FolderIsAFile,		///< a file of that name exists
		FolderNameEmpty,
		FolderNotWritable	///< no file can be created and removed in it
	};

	explicit ConfigPageGeneral(QWidget* parent = nullptr);
	~ConfigPageGeneral() override;

	/*! Shows the values of the settings. */
	void updateUi();
	/*! Writes the controls into the settings; a rejected folder is left as it was.
		A new folder receives the user databases or gives its own (after a question);
		false, with nothing stored, when that was cancelled or failed. */
	bool storeConfig();

	/*! Checks a folder for the user databases and reports a rejection in a
		message box; true when the folder can be used.
	*/
	bool userMaterialDatabaseCheck(QString directory) const;
	/*! The check without messages: creates a missing folder, then creates
		and removes a probe file in it.
	*/
	static FolderCheck checkUserMaterialFolder(const QString& directory);

protected:
	void changeEvent(QEvent* event) override;

private slots:
	void on_toolButtonUserMaterialDir_clicked();

private:
	void fillComboBoxes();

	Ui::ConfigPageGeneral*	m_ui;
};

#endif // T2_ConfigPageGeneralH
