#ifndef T2_MainWindowH
#define T2_MainWindowH

#include <QActionGroup>
#include <QList>
#include <QMainWindow>
#include <QModelIndex>

class QAction;
class QFileDialog;
class QKeyEvent;
class QLabel;
class QMenu;
class QSplashScreen;

class AssessmentClimateWidget;
class MaterialDatabaseDialog;
class MaterialEditWidget;
class ProjectInformationEditDialog;
class ReportPreview;
class Ui_MainWindow;

/*! The program's one top-level window: layer table and diagram on the left,
	the layer or climate editor and the results summary on the right. It shows
	the current project and refreshes everything when the project reports a change.
	It takes over the splash screen that main() shows, closes it shortly after
	start and deletes it.
*/
class MainWindow : public QMainWindow {
	Q_OBJECT
public:
	explicit MainWindow(QSplashScreen* splash);
	~MainWindow() override;

	/*! Enables the actions, shows or hides the panels and sets the window title. */
	void updateActions();
	/*! Rebuilds the table columns from the document and runs the column rule once. */
	void updateUiTable();
	/*! Hands the document's input and results to the results summary. */
	void updateResultWidget();
	/*! Shows the heat-flow toolbar with the document's direction checked, or hides it. */
	void setDirectionButtonsVisible(bool visible);

	/*! The size the window opens with on a screen of the given free size. */
	static QSize defaultSize(const QSize& screen);

	/*! Makes a fresh empty document current and recalculates. */
	void createNewProject();
	/*! Reads a project file into the current document; reports a failure. */
	void loadProject(const QString& fileName);
	/*! Writes the project; 0 when saved, 1 when writing failed. */
	int saveProject(QString fileName);
	/*! Asks for a file name, then saves; 0 saved, 1 failed, 2 cancelled. */
	int saveWithNewFilename();
	/*! Saves under the project's file name, asking before another existing file would be
		replaced (No leads to the file dialog); results as saveWithNewFilename(). */
	int saveUnderProjectName();
	/*! Asks about unsaved changes, then closes the project; 1 closed, 0 kept. */
	int closeProject();
	/*! Puts the file at the front of the recent list and makes it the last project file. */
	void addToRecentFiles(const QString& fileName);
	/*! Rebuilds the recent-projects submenu from the settings. */
	void updateRecentProjects();
	/*! Adds a language to the language menu when its translation file exists. */
	void addLanguageAction(const QString& languageId, const QString& caption);

public slots:
	/*! Refreshes the window after a change of the given Project::modification_t kind. */
	void updateUi(int modType);

protected:
	/*! Asks about unsaved changes; when closing, stores the last project and writes the settings. */
	void closeEvent(QCloseEvent* event) override;
	/*! Lets the Undo and Redo keys pressed in a panel field act on the project,
		unless the field holds typing of its own that is not yet confirmed.
	*/
	bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
	void constructionTableColumnChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
	void tableViewDoubleClicked(const QModelIndex& index);
	void customContextMenu(const QPoint& pos);
	void setProgress(int);
	void closeSplash();

	void on_actionReport_triggered();
	void on_actionPrint_triggered();
	void on_actionQuit_triggered();
	void on_actionToggleGlaser_triggered(bool on);
	void on_actionUseHashes_triggered();
	void onHeatFlowDirectionTriggered(QAction* action);

	void on_actionNew_triggered();
	void on_actionOpen_triggered();
	void on_actionSave_triggered();
	void on_actionSaveAs_triggered();
	void actionOpenRecentFile();

	void on_actionSelectMaterial_triggered();
	void on_actionAddLeft_triggered();
	void on_actionAddRight_triggered();
	void on_actionRemoveLayer_triggered();
	void on_actionMoveLeft_triggered();
	void on_actionMoveRight_triggered();
	void on_actionEditMaterialDatabase_triggered();
	void on_actionEditProjectInformation_triggered();
	void on_actionAddToConstructionDatabase_triggered();
	void on_actionAddMaterialToUserDatabase_triggered();
	void on_actionPreferences_triggered();

	void on_actionCopySketch_triggered();
	void on_actionCopyChart_triggered();
	void on_actionExportSketch_triggered();
	void on_actionExportChart_triggered();
	void fileDialogFilterSelected(const QString& filter);
	void actionLanguage_triggered();
	void on_actionHelp_triggered();
	void on_actionHelpHeatFlowDirections_triggered();
	void on_actionMarrowindWebpage_triggered();
	void on_actionAboutQt_triggered();
	void on_actionAbout_triggered();
	void on_actionQtConfig_triggered();
	void on_actionShow_Logfile_triggered();

private:
	/*! Where a picture comes from: the layer table's sketch or the diagram. */
	enum ImageSource { IS_Sketch, IS_Chart };

	void initUi();
	/*! The Undo (true) or Redo action of the application's undo stack, named "Undo %1" after its next command. */
	QAction* historyAction(bool undo);
	/*! The Undo or Redo action whose shortcut the key is, else null. */
	QAction* historyActionOf(const QKeyEvent* event) const;
	/*! Ends the edit of a focused panel field, so that a typed value lands on
		the layer or period it was typed for before the project changes.
	*/
	void finishPendingEdit();
	/*! Shows the layer (0) or climate (1) page beside the table; the focus of
		a page that goes moves to the table.
	*/
	void showEditorPage(int page);
	void initNoProjectHint();
	void drawSplashTagline();
	/*! The database dialog, made at the first call. */
	MaterialDatabaseDialog* materialDatabaseDialog();
	/*! The current column when it shows a layer, else -1. */
	int currentLayerColumn() const;
	/*! Runs the database dialog and replaces the material of the layer in the column. */
	void changeMaterial(int column);
	/*! Runs the database dialog and inserts the choice beside the current layer. */
	void addLayerOrConstruction(bool left);
	/*! Names every value of the opened project that the check refuses, grouped by where it is corrected. */
	void reportInputFaults();
	/*! The sentence that says where the faults of a remedy are corrected (InputFault::Remedy). */
	QString remedyText(int remedy) const;
	/*! Closes the project, then opens the file in a fresh document. */
	void openProject(const QString& fileName);
	/*! Folder or file where the open and save dialogs start. */
	QString projectDialogLocation() const;
	void copyImage(ImageSource source);
	void exportImage(ImageSource source);
	/*! Writes the picture as the filter's format; false when the file could not be written. */
	bool writeImage(ImageSource source, const QString& filter, const QString& fileName);

	Ui_MainWindow*					m_ui;
	MaterialEditWidget*				m_materialEditWidget;
	AssessmentClimateWidget*		m_assessmentClimateWidget;
	MaterialDatabaseDialog*			m_materialDatabaseDialog;
	ReportPreview*					m_reportPreview;
	ProjectInformationEditDialog*	m_projectInfoDialog;
	QMenu*							m_recentProjectsMenu;
	QList<QAction*>					m_recentProjectActions;
	QFileDialog*					m_exportFileDialog;
	QSplashScreen*					m_splashScreen;
	QLabel*							m_noProjectHint;	///< shown while no project is open
	QAction*						m_undoAction;
	QAction*						m_redoAction;
	QActionGroup					m_heatFlowDirectionGroup;
};

#endif // T2_MainWindowH
