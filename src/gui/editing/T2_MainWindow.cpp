/*
 * Builds and drives the program's main window: a one-row construction table whose first and last
 * columns are climates and whose middle columns are layers, a diagram, a result panel and a
 * stacked editor panel. Every Project modified signal reaches updateUi, which redraws the diagram
 * for data or display changes and refreshes table, results and actions. Edits to the construction
 * are undo commands built here and pushed onto the undo stack kept in Settings, and each editing
 * action first calls finishPendingEdit so a value still typed in a panel field lands before it.
 * Project files go through closeProject, openProject and the save methods, whose int results are 0
 * for done, 1 for failed and 2 for cancelled. Exports write SVG, PNG, JPG or PDF through one
 * reused file dialog.
 */
#include "T2_MainWindow.h"
#include "ui_T2_MainWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QSplashScreen>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>

#include <ZEB_Path.h>

#include <Loom_TextFrame.h>

#include "T2_AboutDialog.h"
#include "T2_AssessmentClimateWidget.h"
#include "T2_ConfigDialog.h"
#include "T2_ConstructionDatabaseTableModel.h"
#include "T2_ConstructionList.h"
#include "T2_ConstructionNameInputDialog.h"
#include "T2_Constants.h"
#include "T2_DatabaseFile.h"
#include "T2_Directories.h"
#include "T2_FileAccess.h"
#include "T2_Globals.h"
#include "T2_HatchedItemDelegate.h"
#include "T2_MaterialDatabaseDialog.h"
#include "T2_MaterialEditWidget.h"
#include "T2_MaterialList.h"
#include "T2_MessageStream.h"
#include "T2_NewProjectWizard.h"
#include "T2_Project.h"
#include "T2_ProjectInformationEditDialog.h"
#include "T2_ReportPreview.h"
#include "T2_Settings.h"
#include "T2_ShowLogfile.h"
#include "T2_UndoAddConstructionLeft.h"
#include "T2_UndoAddConstructionRight.h"
#include "T2_UndoAddLayerLeft.h"
#include "T2_UndoAddLayerRight.h"
#include "T2_UndoChangeMaterial.h"
#include "T2_UndoHeatFlowDirection.h"
#include "T2_UndoMoveLayerLeft.h"
#include "T2_UndoMoveLayerRight.h"
#include "T2_UndoRemoveLayer.h"
#include "T2_UserDatabaseFolder.h"

namespace {

// Used for the web page action's text and tooltip and opened in the browser with an https prefix.
const char* const WEB_ADDRESS = "www.kestrow.de";
// Looked up on the search path in the constructor to decide whether its menu entry shows, and
// started detached by on_actionQtConfig_triggered.
const char* const QT_CONFIG_TOOL = "qtconfig";

// Marked for translation only; every use passes them through tr(), so comparisons in writeImage
// match the translated text that selectedNameFilter returns.
const char* const FILTER_JPG = QT_TRANSLATE_NOOP("MainWindow", "Jpg image (*.jpg)");
const char* const FILTER_SVG = QT_TRANSLATE_NOOP("MainWindow", "Svg file (*.svg)");
const char* const FILTER_PDF = QT_TRANSLATE_NOOP("MainWindow", "Pdf file (*.pdf)");
const char* const FILTER_PNG = QT_TRANSLATE_NOOP("MainWindow", "Png file (*.png)");

/*! The extension named by an export filter such as "Png file (*.png)"; empty for other texts. */
QString filterExtension(const QString& filter) {
	// For "Png file (*.png)" the "(*." starts at 9 in a text of length 16, so mid(12, 3) yields
	// "png".
	const int start = filter.lastIndexOf("(*.");
	// A text without the "(*." marker or without a closing bracket yields an empty extension,
	// which fileDialogFilterSelected ignores.
	if (start < 0 || !filter.endsWith(')'))
		return QString();
	return filter.mid(start + 3, filter.length() - start - 4);
}

/*! The name a project is written under: the name itself when it ends in the project extension, else with it added. */
QString projectFileName(const QString& fileName) {
	// A name that already ends in the extension is kept; any other gets a dot and the extension
	// appended, so an opened file of another extension is written beside itself.
	return fileName.endsWith(DEFAULT_EXTENSION) ? fileName : QString("%1.%2").arg(fileName, DEFAULT_EXTENSION);
}

/*! Tells that a construction was not added because the database holds stored, which equals it:
	named with its layers, as the database dialog shows them, since its name is the same. */
void tellEqualConstructionStored(QWidget* parent, const Construction& stored) {
	// Each layer is worded by the database table model, and the texts are joined with "; " into
	// one line of the message.
	QStringList layers;
	for (const MaterialLayer& layer : stored.layers)
		layers << ConstructionDatabaseTableModel::layerText(layer);
	QMessageBox::information(parent, MainWindow::tr("Construction not added"),
		MainWindow::tr("The construction database already holds a construction equal to this one: '%1', with the "
					   "layers %2.\n\nConstructions with the same name, notes and materials count as equal whatever "
					   "their layer widths, so this one was not added. To store it as well, give it another name.")
			.arg(stored.name(), layers.join("; ")));
}

} // namespace

// Builds the form, the editor pages, the no-project hint and the splash tagline, then wires the
// project and direction actions and opens a start-up project if one applies.
MainWindow::MainWindow(QSplashScreen* splash) :
	m_ui(new Ui_MainWindow),
	m_materialEditWidget(nullptr),
	m_assessmentClimateWidget(nullptr),
	m_materialDatabaseDialog(nullptr),
	m_reportPreview(nullptr),
	m_projectInfoDialog(nullptr),
	m_recentProjectsMenu(nullptr),
	m_exportFileDialog(new QFileDialog(this, tr("Export file"), "./")),
	m_splashScreen(splash),
	m_noProjectHint(nullptr),
	m_undoAction(nullptr),
	m_redoAction(nullptr),
	m_heatFlowDirectionGroup(this)
{
	// Runs first because every later step reaches its widgets through m_ui.
	m_ui->setupUi(this);
	// an entry that can only fail is not offered: most systems ship no qtconfig
	m_ui->actionQtConfig->setVisible(!QStandardPaths::findExecutable(QT_CONFIG_TOOL).isEmpty());
	initUi();
	initNoProjectHint();
	drawSplashTagline();

	// Each modification type the project emits is passed to updateUi; the destructor removes this
	// connection.
	connect(&Project::instance(), &Project::modified, this, &MainWindow::updateUi);
	// a database read damaged is told whatever read it, once that action is done
	connect(&DatabaseNotifier::instance(), &DatabaseNotifier::noticeAdded, this,
			[this] { MaterialDatabaseDialog::showDatabaseNotices(this); }, Qt::QueuedConnection);

	// Each direction action carries its direction in data(), which onHeatFlowDirectionTriggered
	// reads to word the undo text; the exclusive group keeps at most one checked.
	m_ui->actionHeatFlowDown->setData(HeatFlowDownwards);
	m_ui->actionHorizontalHeatFlow->setData(HeatFlowHorizontal);
	m_ui->actionHeatFlowUp->setData(HeatFlowUpwards);
	m_heatFlowDirectionGroup.addAction(m_ui->actionHeatFlowDown);
	m_heatFlowDirectionGroup.addAction(m_ui->actionHorizontalHeatFlow);
	m_heatFlowDirectionGroup.addAction(m_ui->actionHeatFlowUp);
	m_heatFlowDirectionGroup.setExclusive(true);
	// The direction toolbar stays hidden until updateActions finds a project with layers.
	setDirectionButtonsVisible(false);
	// One slot serves all three actions through the group's signal, receiving the action that was
	// triggered.
	connect(&m_heatFlowDirectionGroup, &QActionGroup::triggered, this, &MainWindow::onHeatFlowDirectionTriggered);

	// The start-up file needs a non-empty name and either restart mode 1 or its origin on the
	// command line.
	const Settings& settings = Settings::instance();
	// a project named on the command line opens whatever the start-up preference says
	if (!settings.m_initialProjectFile.isEmpty()
		&& (settings.m_defaultRestartMode == 1 || settings.m_initialProjectFromCmdLine)) {
		// Same order as openProject: a project is created, then the file is read into it.
		createNewProject();
		loadProject(settings.m_initialProjectFile);
	}
	else {
		// With no file to open the window still starts in its no-project state: actions disabled
		// and the hint shown.
		updateActions();
	}

	// The dialog is kept for every export, so its mode and the filter chosen last persist between
	// exports.
	m_exportFileDialog->setAcceptMode(QFileDialog::AcceptSave);

	// Sized before it is moved: rect() then has the new size, so subtracting its centre from the
	// screen's centres the window.
	resize(defaultSize(QGuiApplication::primaryScreen()->availableGeometry().size()));
	move(QGuiApplication::primaryScreen()->availableGeometry().center() - rect().center());

	// the first timer fires once the event loop runs, that is after show()
	QTimer::singleShot(0, this, [this]() { QTimer::singleShot(3000, this, &MainWindow::closeSplash); });
}


// Clears the focus under a refresh guard and cuts the project's connections before the form and
// the splash screen are deleted.
MainWindow::~MainWindow() {
	// A field that loses the focus while the window goes makes no edit, and no
	// document change may reach the window once its form is gone.
	{
		// The guard lives only for the focus clearing and ends before the form goes.
		const T2_RefreshGuard guard;
		QWidget* focused = QApplication::focusWidget();
		if (focused != nullptr && isAncestorOf(focused))
			focused->clearFocus();
	}
	// Removes every connection from the project singleton to this window, the updateUi one
	// included.
	disconnect(&Project::instance(), nullptr, this, nullptr);
	delete m_ui;
	// The splash screen handed to the constructor is owned and deleted here.
	delete m_splashScreen;
}


// Nine tenths of the screen: the panel beside the diagram needs about 500 pixels in every
// language, and the diagram should get at least as much.
QSize MainWindow::defaultSize(const QSize& screen) {
	// A 1920x1080 area gives 1728x972; an 800x600 area gives 720x540, raised to 800x600, so the
	// result never falls below the minimum set in initUi.
	return (screen * 9 / 10).expandedTo(QSize(800, 600));
}


// Without a project the window says how to get one instead of staying empty.
void MainWindow::initNoProjectHint() {
	// Turns an action's text into the words of the menu entry: a text like "&Open..." becomes
	// "Open".
	auto command = [](const QAction* action) {
		QString text = action->text().remove('&');
		while (text.endsWith('.'))
			text.chop(1);
		return text.trimmed();
	};
	// Placed in the central widget; updateActions shows it only while no project with layers is
	// open.
	m_noProjectHint = new QLabel(m_ui->centralWidget);
	m_noProjectHint->setObjectName("labelNoProject");
	m_noProjectHint->setAlignment(Qt::AlignCenter);
	m_noProjectHint->setWordWrap(true);
	m_noProjectHint->setText(tr("<p><b>No project is open.</b></p><p>Create a new project with <i>%1</i> "
		"or open a saved one with <i>%2</i>, both in the menu <i>%3</i> and on the tool bar.</p>")
		.arg(command(m_ui->actionNew), command(m_ui->actionOpen), command(m_ui->menu_File->menuAction())));
	// in the stretching column: the other column is empty without a project
	m_ui->verticalLayout_mainLeft->addWidget(m_noProjectHint, 1);
}


void MainWindow::initUi() {
	// The window minimum equals the floor used by defaultSize.
	setMinimumSize(800, 600);
	m_ui->diagramView->setMinimumSize(350, 250);
	m_ui->tableWidgetConstruction->setMinimumSize(350, 200);

	// The toolbars' own toggle actions are renamed and put into the View menu beside the diagram
	// toggle.
	QAction* mainToolbarAction = m_ui->toolBarMain->toggleViewAction();
	mainToolbarAction->setText(tr("Show/hide main toolbar"));
	mainToolbarAction->setToolTip(tr("Shows/hides the main toolbar"));
	QAction* diagramToolbarAction = m_ui->toolBarDiagram->toggleViewAction();
	diagramToolbarAction->setText(tr("Show/hide diagram toolbar"));
	diagramToolbarAction->setToolTip(tr("Shows/hides the diagram toolbar"));
	m_ui->menu_View->addAction(mainToolbarAction);
	m_ui->menu_View->addAction(diagramToolbarAction);
	m_ui->menu_View->addAction(m_ui->actionToggleGlaser);

	// Created once and kept: updateRecentProjects attaches it to the recent-projects entry or
	// detaches it, and refills it.
	m_recentProjectsMenu = new QMenu(this);
	updateRecentProjects();

	m_ui->actionAbout->setText(tr("About %1 ...").arg(PROGRAM_NAME));

	// Both actions go into the main toolbar before the material action and into the Edit menu
	// before the project information entry, each group followed by a separator.
	m_undoAction = historyAction(true);
	m_redoAction = historyAction(false);
	m_ui->toolBarMain->insertActions(m_ui->actionSelectMaterial, {m_undoAction, m_redoAction});
	m_ui->toolBarMain->insertSeparator(m_ui->actionSelectMaterial);
	m_ui->menu_Edit->insertActions(m_ui->actionEditProjectInformation, {m_undoAction, m_redoAction});
	m_ui->menu_Edit->insertSeparator(m_ui->actionEditProjectInformation);

	// addLanguageAction leaves out any language but English whose translation file is missing.
	addLanguageAction("en", "English");
	addLanguageAction("de", "Deutsch");
	addLanguageAction("pl", "Polski");

	// Both pages are appended after the designer's placeholder page, which is then removed, so the
	// material editor is index 0 and the climate widget index 1, the indices showEditorPage uses.
	m_materialEditWidget = new MaterialEditWidget(m_ui->stackedWidgetClimateMaterial);
	m_assessmentClimateWidget = new AssessmentClimateWidget(m_ui->stackedWidgetClimateMaterial);
	m_ui->stackedWidgetClimateMaterial->addWidget(m_materialEditWidget);
	m_ui->stackedWidgetClimateMaterial->addWidget(m_assessmentClimateWidget);
	m_ui->stackedWidgetClimateMaterial->removeWidget(m_ui->page);
	// The placeholder is deleted and its pointer cleared so nothing later reaches the freed page.
	delete m_ui->page;
	m_ui->page = nullptr;
	// a line edit claims the Undo and Redo keys even when it has nothing of its own to undo
	for (QLineEdit* field : m_ui->stackedWidgetClimateMaterial->findChildren<QLineEdit*>())
		field->installEventFilter(this);

	ConstructionTableWidget* table = m_ui->tableWidgetConstruction;
	// A delegate without a construction paints the project's layers; the table owns it as parent.
	table->setItemDelegate(new HatchedItemDelegate(table));
	table->setContextMenuPolicy(Qt::CustomContextMenu);
	// The current cell picks the editor page and the enabled layer actions; updateUiTable unhooks
	// this connection while it sets the column itself.
	connect(table, &QTableWidget::currentCellChanged, this, &MainWindow::constructionTableColumnChanged);
	connect(table, &QTableWidget::doubleClicked, this, &MainWindow::tableViewDoubleClicked);
	connect(table, &QWidget::customContextMenuRequested, this, &MainWindow::customContextMenu);
	// Keeps the default suffix in step with the filter the user picks in the export dialog.
	connect(m_exportFileDialog, &QFileDialog::filterSelected, this, &MainWindow::fileDialogFilterSelected);

	m_ui->actionMarrowindWebpage->setText(tr("Visit %1...").arg(WEB_ADDRESS));
	m_ui->actionMarrowindWebpage->setToolTip(tr("Opens a webbrowser and loads the webpage %1.").arg(WEB_ADDRESS));
	// The About Qt entry is hidden, though its slot stays connected.
	m_ui->actionAboutQt->setVisible(false);
}


// Builds the Undo or Redo action bound to the shared undo stack, with icon, object name, shortcut,
// enabled state and text all following the stack.
QAction* MainWindow::historyAction(bool undo) {
	// The stack lives in Settings and is shared with every undo command pushed in this window.
	QUndoStack& stack = Settings::instance().m_undoStack;
	const QString verb = undo ? tr("Undo") : tr("Redo");
	QAction* action = new QAction(QIcon(undo ? ":/icons/editundo.png" : ":/icons/editredo.png"), verb, this);
	action->setObjectName(undo ? "actionUndo" : "actionRedo");
	// These are the shortcuts historyActionOf compares key events against.
	action->setShortcut(QKeySequence(undo ? "Ctrl+Z" : "Ctrl+Shift+Z"));
	// The starting state is read here; afterwards the stack's signal keeps it in step.
	action->setEnabled(undo ? stack.canUndo() : stack.canRedo());
	connect(&stack, undo ? &QUndoStack::canUndoChanged : &QUndoStack::canRedoChanged, action, &QAction::setEnabled);
	// the verb comes with the command's own text, "Undo %1" reads as one sentence in every language
	const QString format = undo ? tr("Undo %1") : tr("Redo %1");
	// An empty text, as when nothing is left to undo, falls back to the bare verb.
	connect(&stack, undo ? &QUndoStack::undoTextChanged : &QUndoStack::redoTextChanged, action,
			[action, verb, format](const QString& text) { action->setText(text.isEmpty() ? verb : format.arg(text)); });
	// A typed but unconfirmed value is turned into its command first, so undo takes back that
	// value and not the edit before it.
	connect(action, &QAction::triggered, this, [this, undo]() {
		finishPendingEdit();
		QUndoStack& undoStack = Settings::instance().m_undoStack;
		if (undo)
			undoStack.undo();
		else
			undoStack.redo();
	});
	return action;
}


// Finds which history action a key event's shortcut would trigger, or null when it matches
// neither.
QAction* MainWindow::historyActionOf(const QKeyEvent* event) const {
	// The keypad modifier is dropped so a Ctrl+Z typed with keypad keys still matches the Ctrl+Z
	// shortcut.
	const QKeySequence pressed(event->key() | int(event->modifiers() & ~Qt::KeypadModifier));
	for (QAction* action : {m_undoAction, m_redoAction}) {
		if (action->shortcuts().contains(pressed))
			return action;
	}
	return nullptr;
}


// Decides for the filtered line edits whether Undo and Redo keys edit the field or run the
// window's history actions.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
	QLineEdit* field = qobject_cast<QLineEdit*>(watched);
	// ShortcutOverride decides who gets the key; a KeyPress for it arrives only when the field was
	// given the key.
	const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
	// Other objects, other events and keys that match no history action pass through unchanged.
	const QAction* history = field != nullptr && key ? historyActionOf(static_cast<QKeyEvent*>(event)) : nullptr;
	if (history == nullptr)
		return QMainWindow::eventFilter(watched, event);
	// Typing not yet confirmed is the field's own, as in any line edit; an entry
	// that landed was written back by the program and left the field unmodified.
	if (event->type() == QEvent::ShortcutOverride) {
		// ignored, the key runs the action's shortcut
		event->setAccepted(field->isModified());
		// Example: a field with unconfirmed typing accepts the override, then receives the
		// KeyPress and undoes its own text; an unmodified field ignores it and the project's undo
		// runs.
		return true;
	}
	// the field keeps the key, or no enabled action took it: the field's own
	// bindings of Undo and Redo may be other keys than the actions'
	if (history == m_undoAction)
		field->undo();
	else
		field->redo();
	// The KeyPress is consumed here so the line edit does not handle the same key a second time.
	return true;
}


// Ends the edit of a focused panel field by moving the focus to the construction table.
void MainWindow::finishPendingEdit() {
	// Toolbar buttons and shortcuts leave the focus in the field: a typed value
	// is applied to the layer or period it was typed for before the project
	// changes. An untouched field reports no change and so makes no command.
	// The focus goes to the table, as after a click there; a climate field that
	// refused its entry takes it back once, and gives way at the second time.
	QLineEdit* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
	// Only line edits inside the editor panel count; focus elsewhere is left alone.
	if (field == nullptr || !m_ui->stackedWidgetClimateMaterial->isAncestorOf(field))
		return;
	m_ui->tableWidgetConstruction->setFocus(Qt::OtherFocusReason);
	if (field->hasFocus())
		m_ui->tableWidgetConstruction->setFocus(Qt::OtherFocusReason);
}


// Writes a tagline onto the splash picture in a fixed free area, shrinking the font until it fits.
void MainWindow::drawSplashTagline() {
	if (m_splashScreen == nullptr)
		return;
	QPixmap image = m_splashScreen->pixmap();
	if (!image.isNull()) {
		// below the program name, left of the picture and above the firm's name
		const QRectF freeArea(20, 128, 250, 88);
		QTextDocument document;
		Loom::TextFrame frame(&document);
		frame.setFontColor(Qt::white);
		frame.setText(tr("A software for hygrothermal evaluation of building envelope systems"));
		QFont font = QApplication::font();
		font.setPointSizeF(10);
		frame.setDefaultFont(font);
		// Starting at 10 points the font loses half a point per pass, at most ten passes down to 5
		// points, where it stays even if the text is still too tall.
		while (frame.frameRect(&image, freeArea.width()).height() > freeArea.height() && font.pointSizeF() > 5) {
			font.setPointSizeF(font.pointSizeF() - 0.5);
			frame.setDefaultFont(font);
		}
		QPainter painter(&image);
		frame.drawFrame(&painter, freeArea.topLeft(), freeArea.width());
	}
	// The pixmap is set back even when null, and pending events are processed so the splash shows
	// the change while the window is still being built.
	m_splashScreen->setPixmap(image);
	QApplication::processEvents();
}


// Runs three seconds after the event loop starts, through the nested timers set in the
// constructor.
void MainWindow::closeSplash() {
	if (m_splashScreen != nullptr)
		m_splashScreen->close();
}


// *** update cycle ***

void MainWindow::updateUi(int modType) {
	// Guards the whole refresh, during which panels are refilled and focused fields may lose their
	// edit.
	const T2_RefreshGuard guard;
	Document* document = Project::instance().document();
	// With no document only the actions and panels change to the no-project state.
	if (document == nullptr) {
		updateActions();
		return;
	}
	// Only data and display changes redraw the diagram; other types, such as project information,
	// still refresh table, results and actions.
	if (modType == Project::MT_Data || modType == Project::MT_Display) {
		m_ui->diagramView->setData(this, document->m_inputData, document->m_calculation.m_results, 1.0);
		m_ui->diagramView->viewport()->update();
	}
	updateUiTable();
	updateResultWidget();
	updateActions();
	if (m_reportPreview != nullptr && m_reportPreview->isVisible())
		m_reportPreview->updatePreview();
	// repaint draws the table at once rather than at the next event loop pass.
	m_ui->tableWidgetConstruction->repaint();
}


// Fits the table to the document's layers and restores a valid current column.
void MainWindow::updateUiTable() {
	const Document* document = Project::instance().document();
	if (document == nullptr)
		return;
	ConstructionTableWidget* table = m_ui->tableWidgetConstruction;
	const int previousColumn = table->currentColumn();
	// Layers plus the two climate columns, at least three: no layers give 3 columns, four layers
	// give 6.
	const int columnCount = std::max(static_cast<int>(document->m_inputData.m_layers.size()) + 2, 3);
	table->setColumnCount(columnCount);
	if (table->rowCount() < 1)
		table->setRowCount(1);
	for (int column = 0; column < columnCount; ++column) {
		if (table->item(0, column) == nullptr)
			table->setItem(0, column, new QTableWidgetItem);
		// Cells are selectable but not editable; values change only through the editor panel.
		table->item(0, column)->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
	}
	// No current column selects the first layer; a column past the end, as after removing the last
	// layer, selects the new last layer, columnCount - 2.
	int column = previousColumn;
	if (previousColumn == -1)
		column = 1;
	else if (previousColumn >= columnCount)
		column = columnCount - 2;

	// the column rule runs exactly once per update, whether or not the column changed
	disconnect(table, &QTableWidget::currentCellChanged, this, &MainWindow::constructionTableColumnChanged);
	table->setCurrentCell(0, column);
	// The slot is called by hand with the chosen column because setCurrentCell emits nothing when
	// the column stays the same.
	constructionTableColumnChanged(0, column, 0, column);
	connect(table, &QTableWidget::currentCellChanged, this, &MainWindow::constructionTableColumnChanged);
	table->adjustLayers();
}


// The result panel keeps the old data when no document is open.
void MainWindow::updateResultWidget() {
	const Document* document = Project::instance().document();
	if (document != nullptr)
		m_ui->widgetResults->setData(document->m_inputData, document->m_calculation.m_results);
}


// Sets actions, panels, hint, title and direction toolbar from whether the open document has
// layers.
void MainWindow::updateActions() {
	const Project& project = Project::instance();
	const Document* document = project.document();
	const bool hasLayers = document != nullptr && !document->m_inputData.m_layers.empty();

	// Each of these needs a document with at least one layer.
	for (QAction* action : {m_ui->actionSave, m_ui->actionSaveAs, m_ui->actionPrint, m_ui->actionExportChart,
			m_ui->actionExportSketch, m_ui->actionCopyChart, m_ui->actionCopySketch,
			m_ui->actionEditProjectInformation, m_ui->actionAddToConstructionDatabase, m_ui->actionReport,
			m_ui->actionToggleGlaser})
		action->setEnabled(hasLayers);
	// Opening a project and adding a material are offered even without a project; the latter is
	// disabled again below when there are no layers.
	m_ui->actionOpen->setEnabled(true);
	m_ui->actionAddMaterialToUserDatabase->setEnabled(true);

	// what leaves goes first: showing a widget lays the window out at once, with the others still
	// in it; the hint coming before the panels leave would have the diagram drawn anew for nothing
	if (hasLayers)
		m_noProjectHint->hide();
	for (QWidget* widget : {static_cast<QWidget*>(m_ui->tableWidgetConstruction), static_cast<QWidget*>(m_ui->diagramView),
			static_cast<QWidget*>(m_ui->stackedWidgetClimateMaterial), static_cast<QWidget*>(m_ui->scrollAreaResults),
			static_cast<QWidget*>(m_ui->frameDividerRight)})
		widget->setVisible(hasLayers);
	if (!hasLayers)
		m_noProjectHint->show();
	m_ui->actionUseHashes->setVisible(false);
	// The toggle's check follows the diagram's current type rather than a stored flag.
	m_ui->actionToggleGlaser->setChecked(m_ui->diagramView->m_diagramType == Settings::DT_WaterContent);

	if (hasLayers) {
		// An unsaved project shows a default name, and a changed project a trailing star.
		QString fileName = project.m_projectFile.isEmpty() ? tr("unnamed.%1").arg(DEFAULT_EXTENSION)
														 : QFileInfo(project.m_projectFile).fileName();
		if (project.isModified())
			fileName += "*";
		setWindowTitle(QString("%1 - %2").arg(PROGRAM_NAME, fileName));
		// the direction sets the surface resistances of the U-value of every construction
		setDirectionButtonsVisible(true);
		return;
	}
	// The layer actions are re-enabled only by constructionTableColumnChanged once a layer column
	// is current.
	for (QAction* action : {m_ui->actionSelectMaterial, m_ui->actionAddLeft, m_ui->actionAddRight,
			m_ui->actionMoveLeft, m_ui->actionMoveRight, m_ui->actionRemoveLayer,
			m_ui->actionAddMaterialToUserDatabase, m_ui->actionToggleGlaser})
		action->setEnabled(false);
	setWindowTitle(PROGRAM_NAME);
	// A preview left open would show a project that is gone.
	if (m_reportPreview != nullptr && m_reportPreview->isVisible())
		m_reportPreview->close();
	setDirectionButtonsVisible(false);
}


// Shows or hides the direction toolbar and, when shown, checks the button of the document's
// direction.
void MainWindow::setDirectionButtonsVisible(bool visible) {
	m_ui->toolBarHeatFlowDirection->setVisible(visible);
	const Document* document = Project::instance().document();
	if (!visible || document == nullptr)
		return;
	switch (document->m_projectInformation.m_heatFlowDirection) {
		case HeatFlowUpwards:		m_ui->actionHeatFlowUp->setChecked(true); break;
		case HeatFlowDownwards:		m_ui->actionHeatFlowDown->setChecked(true); break;
		case HeatFlowHorizontal:	m_ui->actionHorizontalHeatFlow->setChecked(true); break;
		default:
			// a direction the file left invalid: no button may look chosen
			if (QAction* checked = m_heatFlowDirectionGroup.checkedAction()) {
				// An exclusive group refuses to uncheck its checked action, so exclusivity is
				// dropped for the uncheck and then restored.
				m_heatFlowDirectionGroup.setExclusive(false);
				checked->setChecked(false);
				m_heatFlowDirectionGroup.setExclusive(true);
			}
			break;
	}
}


// Shows the editor for the current column and enables the layer actions it allows; the row and
// previous column are ignored.
void MainWindow::constructionTableColumnChanged(int, int currentColumn, int, int) {
	// hiding or refilling a panel ends the edit of a focused field: that is no user edit
	const T2_RefreshGuard guard;
	const int columnCount = m_ui->tableWidgetConstruction->columnCount();
	// Example with 5 columns: column 0 and column 4 are climates, columns 1 to 3 are layers 0 to
	// 2.
	const bool layerColumn = currentColumn > 0 && currentColumn < columnCount - 1;
	// The material editor is page 0 and the climate widget page 1; a column of -1 shows page 1
	// without updating it.
	showEditorPage(layerColumn ? 0 : 1);
	if (layerColumn) {
		m_materialEditWidget->updateUi(m_ui->tableWidgetConstruction, static_cast<unsigned int>(currentColumn - 1));
	}
	else if (currentColumn == 0 || currentColumn == columnCount - 1) {
		// The flag tells the climate widget whether the first column was chosen.
		m_assessmentClimateWidget->updateUi(m_ui->tableWidgetConstruction, currentColumn == 0);
	}
	// without a current column no layer action may act on a layer
	m_ui->actionSelectMaterial->setEnabled(layerColumn);
	m_ui->actionAddLeft->setEnabled(layerColumn);
	m_ui->actionAddRight->setEnabled(layerColumn);
	m_ui->actionAddMaterialToUserDatabase->setEnabled(layerColumn);
	// Removal needs more than three columns, that is more than one layer, so the last layer cannot
	// go.
	m_ui->actionRemoveLayer->setEnabled(layerColumn && columnCount > 3);
	// The first layer column cannot move left and the last layer column, columnCount - 2, cannot
	// move right.
	m_ui->actionMoveLeft->setEnabled(layerColumn && currentColumn > 1);
	m_ui->actionMoveRight->setEnabled(layerColumn && currentColumn < columnCount - 2);
}


// Switches the editor page, first taking the focus away from a field on the page that leaves.
void MainWindow::showEditorPage(int page) {
	// The stack would hand the focus of the page that goes to a field of the
	// new one, where the next keys would edit a value the user did not click.
	QStackedWidget* editors = m_ui->stackedWidgetClimateMaterial;
	if (editors->currentIndex() != page && editors->currentWidget()->isAncestorOf(QApplication::focusWidget()))
		m_ui->tableWidgetConstruction->setFocus(Qt::OtherFocusReason);
	editors->setCurrentIndex(page);
}


// Offers the layer actions at the clicked point; no menu appears when every one of them is
// disabled.
void MainWindow::customContextMenu(const QPoint& pos) {
	const QList<QAction*> actions = {m_ui->actionAddRight, m_ui->actionAddLeft, m_ui->actionRemoveLayer,
		m_ui->actionSelectMaterial, m_ui->actionMoveRight, m_ui->actionMoveLeft, m_ui->actionAddMaterialToUserDatabase};
	if (std::none_of(actions.begin(), actions.end(), [](QAction* a) { return a->isEnabled(); }))
		return;
	QMenu menu(this);
	menu.addActions(actions);
	menu.exec(m_ui->tableWidgetConstruction->mapToGlobal(pos));
}


void MainWindow::setProgress(int) {
}


// *** small actions ***

void MainWindow::on_actionToggleGlaser_triggered(bool on) {
	// Checked shows the water content diagram, unchecked the vapour pressure one.
	m_ui->diagramView->setDiagramType(on ? Settings::DT_WaterContent : Settings::DT_VapourPressure);
}


// Created on first use and kept, so later reports reuse the same preview window.
void MainWindow::on_actionReport_triggered() {
	if (m_reportPreview == nullptr) {
		m_reportPreview = new ReportPreview(this);
		connect(m_reportPreview, &ReportPreview::progress, this, &MainWindow::setProgress);
	}
	m_reportPreview->show();
}


// Printing goes through the preview's own print button handler, creating the preview if needed.
void MainWindow::on_actionPrint_triggered() {
	if (m_reportPreview == nullptr)
		m_reportPreview = new ReportPreview(this);
	m_reportPreview->on_pushButtonPrint_clicked();
}


void MainWindow::on_actionQuit_triggered() {
	close();
}


void MainWindow::on_actionUseHashes_triggered() {
}


// *** project file flows ***

int MainWindow::closeProject() {
	finishPendingEdit();
	Project& project = Project::instance();
	// Only a valid, modified project asks; any other is closed at once.
	if (project.isValid() && project.isModified()) {
		const QMessageBox::StandardButton answer = QMessageBox::question(this, tr("Save project before closing"),
			tr("Would you like to save the project before closing it?"),
			QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::NoButton);
		if (answer == QMessageBox::Cancel)
			return 0;
		// saveUnderProjectName returns 1 on a failed and 2 on a cancelled save; either keeps the
		// project open.
		if (answer == QMessageBox::Save && saveUnderProjectName() != 0)
			return 0;
	}
	// updateActions follows so the panels give way to the no-project hint.
	project.destroy();
	updateActions();
	return 1;
}


// Exceptions from creating the project are swallowed, so a failed creation leaves the project as
// create left it.
void MainWindow::createNewProject() {
	try {
		Project::instance().create();
		Project::instance().setModified(Project::MT_Data);
		Settings::instance().m_lastProjectFile.clear();
	}
	catch (std::exception&) {
	}
}


// Closes the current project, lets the wizard fill a document from the default settings, and opens
// it as a new project.
void MainWindow::on_actionNew_triggered() {
	if (closeProject() == 0)
		return;
	updateActions();

	Settings& settings = Settings::instance();
	Document document;
	// The report settings are copied into the global Settings before the wizard runs, so they stay
	// even when it is cancelled.
	document.m_projectInformation = settings.m_defaultProjectInformation;
	document.m_projectInformation.m_disclaimerText = settings.m_reportSettings.m_disclaimerText;
	settings.m_reportSettings.m_activatedFrames = settings.m_projectDefaultFrames;
	settings.m_reportSettings.m_pageNumbersVisible = settings.m_pageNumbersVisible;
	settings.m_reportSettings.m_userLogoSettings = settings.userLogoSettings();

	NewProjectWizard wizard(this, document);
	if (wizard.exec() != QDialog::Accepted)
		return;
	// The project is created only after the wizard is accepted, then given the filled document and
	// marked changed so updateUi draws it.
	createNewProject();
	Project::instance().setDocument(document);
	Project::instance().setModified(Project::MT_Data);
}


// Reads a project file into the project, reports values outside the limits, or tells why the file
// could not be read.
void MainWindow::loadProject(const QString& name) {
	// a relative path would name another file when started from another folder
	const QString fileName = QFileInfo(name).absoluteFilePath();
	Project& project = Project::instance();
	QString errorText;
	if (project.read(fileName, errorText)) {
		project.m_projectFile = fileName;
		// Marking the data changed sends the refresh to the views; clearing the flag then leaves a
		// just-read file shown as unchanged.
		project.setModified(Project::MT_Data);
		project.clearModified();
		addToRecentFiles(fileName);
		reportInputFaults();
	}
	else {
		// A failed read destroys the half-read project before the message appears.
		project.destroy();
		updateActions();
		QMessageBox::critical(this, tr("Error loading project file"),
			tr("The project file '%1' could not be read.").arg(QDir::toNativeSeparators(fileName)) + "\n\n" + errorText);
	}
	updateActions();
}


// Called after a successful read, when the document is there; it lists the file's faults and then
// the input faults grouped by remedy.
void MainWindow::reportInputFaults() {
	const Document* document = Project::instance().document();
	// the file's faults first, each saying how it is set
	const QStringList fileFaults = document->fileFaults();
	const QList<InputFault> faults = document->m_inputData.faults();
	if (fileFaults.isEmpty() && faults.isEmpty())
		return;
	// The map orders the groups by ascending remedy value, so the message has the same order for
	// every project.
	QMap<int, QStringList> linesByRemedy;
	for (const InputFault& fault : faults)
		linesByRemedy[fault.remedy] << fault.text;
	QStringList sections;
	if (!fileFaults.isEmpty())
		sections << fileFaults.join('\n');
	for (auto it = linesByRemedy.cbegin(); it != linesByRemedy.cend(); ++it)
		sections << remedyText(it.key()) + '\n' + it.value().join('\n');
	QMessageBox::warning(this, tr("Values outside the limits"),
		tr("The project was opened, but it cannot be calculated until these values are corrected.")
		+ "\n\n" + sections.join("\n\n"));
}


// Returns the lead-in line for one remedy group, naming menu entries in the words the user sees.
QString MainWindow::remedyText(int remedy) const {
	// the menu entries as the user finds them, without accelerator and dots
	const auto entry = [](const QAction* action) { return action->text().remove('&').remove("..."); };
	switch (remedy) {
		case InputFault::InMaterialDatabase:
			return tr("These values cannot be changed in the layer panel. Choose the layer's material again with '%1', "
					  "or correct it in '%2' and then choose it:").arg(entry(m_ui->actionSelectMaterial),
																		entry(m_ui->actionEditMaterialDatabase));
		case InputFault::ByStandard:
			return tr("These values have no field. Choosing a DIN 4108-3 standard as the assessment type in the "
					  "climate panel sets them:");
		default:
			return tr("Correct these in the layer and climate panels:");
	}
}


// The file dialogs start at the last project file, or at the home folder when none was stored.
QString MainWindow::projectDialogLocation() const {
	const QString& lastProjectFile = Settings::instance().m_lastProjectFile;
	return lastProjectFile.isEmpty() ? QDir::toNativeSeparators(QDir::homePath()) : lastProjectFile;
}


// Opens a file only after closeProject agrees, creating a fresh project first.
void MainWindow::openProject(const QString& fileName) {
	if (closeProject() == 1) {
		createNewProject();
		loadProject(fileName);
	}
}


// Three filters separated by ";;": current projects, first-edition files and all files.
void MainWindow::on_actionOpen_triggered() {
	const QString filters = tr("%1 Projects (*.%2)").arg(PROGRAM_NAME, DEFAULT_EXTENSION)
		+ tr(";;First-edition projects (*.%1);;All files (*.*)").arg("tpj");
	const QString fileName = QFileDialog::getOpenFileName(this, tr("Select %1 project file").arg(PROGRAM_NAME),
		projectDialogLocation(), filters);
	if (fileName.isEmpty())
		return;
	// a link that leads in a circle is there: opening it tells why it cannot be read
	if (FileAccess::isMissing(fileName)) {
		QMessageBox::critical(this, tr("Error #4: File not found"),
			tr("The file '%1' cannot be found or does not exist.").arg(fileName));
		return;
	}
	openProject(fileName);
}


// The clicked entry's file name is in its data; a missing file may be removed from the list at the
// user's request.
void MainWindow::actionOpenRecentFile() {
	const QAction* action = qobject_cast<QAction*>(sender());
	if (action == nullptr)
		return;
	const QString fileName = action->data().toString();
	if (!FileAccess::isMissing(fileName)) {
		openProject(fileName);
		return;
	}
	const QMessageBox::StandardButton answer = QMessageBox::critical(this, tr("Error #5: File not found"),
		tr("The file '%1' cannot be found or does not exist.\n%2").arg(fileName, tr("Remove this file from list?")),
		QMessageBox::Yes | QMessageBox::No);
	if (answer != QMessageBox::Yes)
		return;
	Settings::instance().m_recentProjects.removeOne(fileName);
	updateRecentProjects();
}


// Removing before prepending keeps each file once in the list, newest first; the list length is
// not limited here.
void MainWindow::addToRecentFiles(const QString& fileName) {
	Settings& settings = Settings::instance();
	settings.m_recentProjects.removeOne(fileName);
	settings.m_recentProjects.prepend(fileName);
	settings.m_lastProjectFile = fileName;
	updateRecentProjects();
}


// Deletes the previous entries and builds one menu action per recent file; an empty list disables
// the entry and detaches its menu.
void MainWindow::updateRecentProjects() {
	qDeleteAll(m_recentProjectActions);
	m_recentProjectActions.clear();
	const QStringList& recentProjects = Settings::instance().m_recentProjects;
	if (recentProjects.isEmpty()) {
		m_ui->actionRecentProjects->setEnabled(false);
		m_ui->actionRecentProjects->setMenu(nullptr);
		return;
	}
	m_ui->actionRecentProjects->setEnabled(true);
	m_ui->actionRecentProjects->setMenu(m_recentProjectsMenu);
	for (const QString& fileName : recentProjects) {
		QAction* action = new QAction(fileName, this);
		action->setData(fileName);
		connect(action, &QAction::triggered, this, &MainWindow::actionOpenRecentFile);
		m_recentProjectActions.append(action);
		m_recentProjectsMenu->addAction(action);
	}
}


// Returns 0 on success and 1 on failure; the file written may differ from the argument, since
// projectFileName adds the project extension.
int MainWindow::saveProject(QString fileName) {
	fileName = projectFileName(fileName);
	Project& project = Project::instance();
	QString reason;
	if (!project.write(fileName, &reason)) {
		QMessageBox::critical(this, tr("Error #3: Saving failed"),
			tr("The project could not be saved as '%1'.").arg(QDir::toNativeSeparators(fileName)) + "\n\n" + reason);
		return 1;
	}
	project.m_projectFile = fileName;
	project.clearModified();
	addToRecentFiles(fileName);
	updateActions();
	Settings::instance().m_lastProjectFile = fileName;
	return 0;
}


// Returns 2 when the dialog is cancelled or yields no name, otherwise the result of saveProject.
int MainWindow::saveWithNewFilename() {
	QFileDialog dialog(this, tr("Specify %1 project file").arg(PROGRAM_NAME), projectDialogLocation(),
		tr("%2 project (*.%1)").arg(DEFAULT_EXTENSION, PROGRAM_NAME));
	dialog.setAcceptMode(QFileDialog::AcceptSave);
	dialog.setViewMode(QFileDialog::Detail);
	// the dialog asks before replacing a file only for the name it returns
	dialog.setDefaultSuffix(DEFAULT_EXTENSION);
	if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
		return 2;
	const QString fileName = dialog.selectedFiles().first();
	if (fileName.isEmpty())
		return 2;
	return saveProject(fileName) == 0 ? 0 : 1;
}


// Saves to the file the project came from, under its name with the project extension; a project
// never saved goes to the Save As dialog.
int MainWindow::saveUnderProjectName() {
	const QString opened = Project::instance().m_projectFile;
	if (opened.isEmpty())
		return saveWithNewFilename();
	const QString target = projectFileName(opened);
	// a first-edition or otherwise named file is saved beside itself: that file may hold other work
	if (target != opened && QFileInfo::exists(target)) {
		const QMessageBox::StandardButton answer = QMessageBox::warning(this, tr("Save project"),
			tr("The project was opened from '%1' and is saved as '%2'.\n"
			   "'%2' already exists. Do you want to replace it?").arg(opened, target),
			QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
		if (answer != QMessageBox::Yes)
			return saveWithNewFilename();
	}
	// saveProject adds the extension again, so the file written is target.
	return saveProject(opened);
}


void MainWindow::on_actionSave_triggered() {
	finishPendingEdit();
	saveUnderProjectName();
}


void MainWindow::on_actionSaveAs_triggered() {
	finishPendingEdit();
	saveWithNewFilename();
}


// Lets the window close only after the database folder and the project are settled, then writes
// the settings.
void MainWindow::closeEvent(QCloseEvent* event) {
	// Read before closeProject, which destroys the project.
	const bool projectOpen = Project::instance().isValid();
	// the questions come first: a file name or database folder chosen in them is stored too;
	// the databases before the project, so that going back keeps the project open
	if (!UserDatabaseFolder::saveAtExit(this) || closeProject() == 0) {
		event->ignore();
		return;
	}
	Settings& settings = Settings::instance();
	if (projectOpen)
		settings.m_lastProjectFile = Project::instance().m_projectFile;
	else
		settings.m_lastProjectFile.clear();
	// Settings are written only when the close goes ahead.
	settings.write();
	event->accept();
}


// *** construction editing ***

MaterialDatabaseDialog* MainWindow::materialDatabaseDialog() {
	if (m_materialDatabaseDialog == nullptr)
		m_materialDatabaseDialog = new MaterialDatabaseDialog(this);
	return m_materialDatabaseDialog;
}


// Returns the current column when it is a layer column, else -1; with 5 columns only 1 to 3 are
// returned.
int MainWindow::currentLayerColumn() const {
	const int column = m_ui->tableWidgetConstruction->currentColumn();
	const int columnCount = m_ui->tableWidgetConstruction->columnCount();
	return column > 0 && column < columnCount - 1 ? column : -1;
}


// Replaces the material of the layer in table column column, which is layer index column - 1.
void MainWindow::changeMaterial(int column) {
	finishPendingEdit();
	MaterialDatabaseDialog* dialog = materialDatabaseDialog();
	// Only a material choice replaces a layer's material; a construction choice or a cancel leaves
	// the layer alone.
	if (dialog->selectedMaterialOrConstruction() != 0 || dialog->m_selectedMaterial == nullptr)
		return;
	(new T2_UndoChangeMaterial(m_ui->tableWidgetConstruction, tr("change of the material of layer %L1").arg(column),
		*dialog->m_selectedMaterial, static_cast<unsigned int>(column - 1)))->pushIfValid();
}


void MainWindow::on_actionSelectMaterial_triggered() {
	const int column = currentLayerColumn();
	if (column > 0)
		changeMaterial(column);
}


// Double-clicking a climate column does nothing; a layer column opens the material choice.
void MainWindow::tableViewDoubleClicked(const QModelIndex& index) {
	const int columnCount = m_ui->tableWidgetConstruction->columnCount();
	if (Project::instance().isValid() && index.column() > 0 && index.column() < columnCount - 1)
		changeMaterial(index.column());
}


// Inserts the chosen material as one layer, or every layer of a chosen construction, left or right
// of the current layer.
void MainWindow::addLayerOrConstruction(bool left) {
	finishPendingEdit();
	MaterialDatabaseDialog* dialog = materialDatabaseDialog();
	const int result = dialog->selectedMaterialOrConstruction();
	const int column = currentLayerColumn();
	// Result 2 stands for no choice here; without a current layer column nothing is inserted.
	if (result == 2 || column < 1)
		return;
	// a project of more layers could not be opened again
	const std::size_t added = result == 1 && dialog->m_selectedConstruction != nullptr
		? dialog->m_selectedConstruction->layers.size() : 1;
	if (Project::instance().document()->m_inputData.m_layers.size() + added > InputData::MAX_LAYERS) {
		QMessageBox::warning(this, tr("Too many layers"),
			tr("A construction can have at most %L1 layers.").arg(qulonglong(InputData::MAX_LAYERS)));
		return;
	}
	ConstructionTableWidget* table = m_ui->tableWidgetConstruction;
	const unsigned int index = static_cast<unsigned int>(column - 1);
	if (result == 1 && dialog->m_selectedConstruction != nullptr) {
		const Construction& construction = *dialog->m_selectedConstruction;
		if (left)
			(new T2_UndoAddConstructionLeft(table, tr("insertion of a construction left of layer %L1").arg(column), construction, index))->push();
		else
			(new T2_UndoAddConstructionRight(table, tr("insertion of a construction right of layer %L1").arg(column), construction, index))->push();
	}
	else if (result == 0 && dialog->m_selectedMaterial != nullptr) {
		// A new layer starts with width 0.1 of the chosen material.
		const MaterialLayer layer(*dialog->m_selectedMaterial, 0.1);
		if (left)
			(new T2_UndoAddLayerLeft(table, tr("insertion of a layer left of layer %L1").arg(column), layer, index))->push();
		else
			(new T2_UndoAddLayerRight(table, tr("insertion of a layer right of layer %L1").arg(column), layer, index))->push();
	}
}


void MainWindow::on_actionAddLeft_triggered() {
	addLayerOrConstruction(true);
}


void MainWindow::on_actionAddRight_triggered() {
	addLayerOrConstruction(false);
}


// Removes the current layer; the action is disabled while only one layer is left.
void MainWindow::on_actionRemoveLayer_triggered() {
	finishPendingEdit();
	const int column = currentLayerColumn();
	if (column > 0)
		(new T2_UndoRemoveLayer(m_ui->tableWidgetConstruction, tr("removal of layer %L1").arg(column),
			static_cast<unsigned int>(column - 1)))->push();
}


void MainWindow::on_actionMoveLeft_triggered() {
	finishPendingEdit();
	const int column = currentLayerColumn();
	// Layer index 0 cannot move left.
	if (column > 1)
		(new T2_UndoMoveLayerLeft(m_ui->tableWidgetConstruction, tr("move of layer %L1 to the left").arg(column),
			static_cast<unsigned int>(column - 1)))->push();
}


void MainWindow::on_actionMoveRight_triggered() {
	finishPendingEdit();
	const int column = currentLayerColumn();
	// The last layer column is columnCount - 2, so it cannot move right.
	if (column > 0 && column < m_ui->tableWidgetConstruction->columnCount() - 2)
		(new T2_UndoMoveLayerRight(m_ui->tableWidgetConstruction, tr("move of layer %L1 to the right").arg(column),
			static_cast<unsigned int>(column - 1)))->push();
}


// Turns a click on a direction button into an undo command built from the action group's checked
// action.
void MainWindow::onHeatFlowDirectionTriggered(QAction* action) {
	// the applied edit refreshes the toolbar from the document: the user's choice is checked again
	finishPendingEdit();
	action->setChecked(true);
	QString text;
	// The action's data picks the command text; any value but up and down counts as horizontal.
	switch (action->data().toInt()) {
		case HeatFlowUpwards:	text = tr("change to heat flow upwards"); break;
		case HeatFlowDownwards:	text = tr("change to heat flow downwards"); break;
		default:				text = tr("change to horizontal heat flow");
	}
	(new T2_UndoHeatFlowDirection(&m_heatFlowDirectionGroup, text))->pushIfValid();
}


void MainWindow::on_actionEditMaterialDatabase_triggered() {
	materialDatabaseDialog()->editDatabase();
}


// The dialog is kept between uses; only an accepted dialog marks the project information changed.
void MainWindow::on_actionEditProjectInformation_triggered() {
	if (m_projectInfoDialog == nullptr)
		m_projectInfoDialog = new ProjectInformationEditDialog(this);
	if (m_projectInfoDialog->exec() == QDialog::Accepted)
		Project::instance().setModified(Project::MT_ProjectInformation);
}


// Compares the user database folder before and after the settings dialog to see whether other
// databases may have been read.
void MainWindow::on_actionPreferences_triggered() {
	const QString databaseFolder = Settings::instance().userMaterialsDir();
	ConfigDialog dialog(this);
	if (dialog.exec() != QDialog::Accepted)
		return;
	// the databases of another folder may have been read: the dialog shows them afresh
	if (Settings::instance().userMaterialsDir() != databaseFolder) {
		delete m_materialDatabaseDialog;
		m_materialDatabaseDialog = nullptr;
	}
	// A refresh of the display follows because the settings may change how the project is drawn.
	if (Project::instance().isValid())
		updateUi(Project::MT_Display);
}


// Stores the project's layers as a named construction in the construction database, unless an
// equal one is held.
void MainWindow::on_actionAddToConstructionDatabase_triggered() {
	const Document* document = Project::instance().document();
	if (document == nullptr)
		return;
	ConstructionNameInputDialog dialog(nullptr);
	if (dialog.exec() != QDialog::Accepted)
		return;
	// The construction copies the document's layers, so later edits to the project do not change
	// it.
	Construction construction(dialog.name(), document->m_inputData.m_layers);
	construction.setNotes(dialog.notes());
	ConstructionList* constructions = Globals::instance().constructionList();
	// the database takes no construction equal to one it holds: the user learns which one
	if (const Construction* stored = constructions->findEqual(construction))
		tellEqualConstructionStored(this, *stored);
	else
		constructions->add(construction);
}


// Copies the current layer's material into the user material list.
void MainWindow::on_actionAddMaterialToUserDatabase_triggered() {
	const Document* document = Project::instance().document();
	const int column = currentLayerColumn();
	// Column minus one indexes the layers, so the column must lie between 1 and the layer count.
	if (document == nullptr || column < 1 || column > static_cast<int>(document->m_inputData.m_layers.size()))
		return;
	const Material material = document->m_inputData.m_layers[static_cast<unsigned int>(column - 1)].material;
	// A material that is not valid is not added, and nothing is told.
	if (material.isValid())
		Globals::instance().materialList()->add(material);
}


// *** exports, language and help ***

void MainWindow::copyImage(ImageSource source) {
	// Writes the sketch or the diagram as SVG into memory and puts it on the clipboard as
	// image/svg+xml.
	QByteArray bytes;
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::ReadWrite);
	if (source == IS_Sketch)
		m_ui->tableWidgetConstruction->createSvg(&buffer);
	else
		m_ui->diagramView->createSvg(&buffer);
	buffer.close();
	QMimeData* mimeData = new QMimeData;
	mimeData->setData("image/svg+xml", bytes);
	// The clipboard takes ownership of the mime data.
	QApplication::clipboard()->setMimeData(mimeData, QClipboard::Clipboard);
}


void MainWindow::on_actionCopySketch_triggered() {
	copyImage(IS_Sketch);
}


void MainWindow::on_actionCopyChart_triggered() {
	copyImage(IS_Chart);
}


// Asks for a file name and writes the sketch or the diagram in the format of the chosen filter.
void MainWindow::exportImage(ImageSource source) {
	// The filter chosen last time is read before the filters are set again and then selected once
	// more, so the last format stays.
	const QString selectedFilter = m_exportFileDialog->selectedNameFilter();
	m_exportFileDialog->setNameFilters({tr(FILTER_JPG), tr(FILTER_SVG), tr(FILTER_PDF), tr(FILTER_PNG)});
	if (!selectedFilter.isEmpty())
		m_exportFileDialog->selectNameFilter(selectedFilter);
	// the dialog asks before replacing a file only for the name it returns
	fileDialogFilterSelected(m_exportFileDialog->selectedNameFilter());
	if (m_exportFileDialog->exec() != QDialog::Accepted || m_exportFileDialog->selectedFiles().isEmpty())
		return;
	QString fileName = m_exportFileDialog->selectedFiles().first();
	if (fileName.isEmpty())
		return;
	const QString filter = m_exportFileDialog->selectedNameFilter();
	// The name gets the selected filter's extension, so the file's format follows the filter
	// rather than what was typed.
	ZEB::Path path = ZEB::Path(fileName.toStdString()).withoutExtension();
	path.addExtension(filterExtension(filter).toStdString());
	fileName = QString::fromStdString(path.str());
	// a pipe in place of the file would block the program for good
	const QString problem = FileAccess::writeProblem(fileName);
	if (!problem.isEmpty() || !writeImage(source, filter, fileName)) {
		QMessageBox::critical(this, tr("Export failed"),
			FileAccess::withReason(tr("The file '%1' could not be written.").arg(fileName), problem));
		return;
	}
	// The file is remembered only after it was written.
	Settings::instance().m_lastExportFile = fileName;
}


// Returns whether the file was written: SVG and pixmap formats directly, any other filter as a
// one-page A4 PDF.
bool MainWindow::writeImage(ImageSource source, const QString& filter, const QString& fileName) {
	if (filter == tr(FILTER_SVG)) {
		QFile file(fileName);
		if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
			return false;
		if (source == IS_Sketch)
			m_ui->tableWidgetConstruction->createSvg(&file);
		else
			m_ui->diagramView->createSvg(&file);
		// A write that opened but left the file empty or in error counts as failed.
		return file.flush() && file.error() == QFileDevice::NoError && file.size() > 0;
	}
	if (filter == tr(FILTER_PNG) || filter == tr(FILTER_JPG)) {
		const QPixmap pixmap = source == IS_Sketch ? m_ui->tableWidgetConstruction->createPixmap()
												   : m_ui->diagramView->createPixmap();
		// The format is named explicitly, so PNG or JPG does not depend on the file's extension.
		return pixmap.save(fileName, filter == tr(FILTER_PNG) ? "PNG" : "JPG");
	}
	// the printer reports no failure: check that the file can be made and is filled afterwards
	QFile probe(fileName);
	if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
		return false;
	probe.close();
	QPrinter printer(QPrinter::HighResolution);
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setPageSize(QPageSize(QPageSize::A4));
	printer.setOutputFileName(fileName);
	if (source == IS_Sketch) {
		// Only the sketch gets 20 millimetre margins; the diagram prints with the printer's
		// defaults.
		printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
		m_ui->tableWidgetConstruction->print(&printer);
	}
	else {
		m_ui->diagramView->print(&printer);
	}
	// The PDF counts as written only when the file ended up non-empty.
	return QFileInfo(fileName).size() > 0;
}


void MainWindow::on_actionExportSketch_triggered() {
	exportImage(IS_Sketch);
}


void MainWindow::on_actionExportChart_triggered() {
	exportImage(IS_Chart);
}


// An empty extension, from a filter without "(*.", leaves the dialog's suffix as it was.
void MainWindow::fileDialogFilterSelected(const QString& filter) {
	const QString extension = filterExtension(filter);
	if (!extension.isEmpty())
		m_exportFileDialog->setDefaultSuffix(extension);
}


// Adds a menu entry for one language; English needs no file, any other needs its translation file,
// else a warning is logged and no entry appears.
void MainWindow::addLanguageAction(const QString& languageId, const QString& caption) {
	const QString fileName = QString("%1/%2_%3.qm").arg(Directories::translationsDir(), FILENAME_BASE, languageId);
	if (languageId != "en" && !QFileInfo::exists(fileName)) {
		MessageStream log("MainWindow::addLanguageAction", ZEB::MSG_WARNING, ZEB::VL_ALWAYS);
		log << "Language file '" << fileName << "' missing." << MessageStream::end;
		return;
	}
	QAction* action = new QAction(caption, this);
	action->setData(languageId);
	connect(action, &QAction::triggered, this, &MainWindow::actionLanguage_triggered);
	m_ui->menuLanguage->addAction(action);
}


// Only stores the chosen language; it takes effect after a restart.
void MainWindow::actionLanguage_triggered() {
	const QAction* action = qobject_cast<QAction*>(sender());
	if (action == nullptr)
		return;
	Settings::instance().m_languageID = action->data().toString();
	QMessageBox::information(this, tr("Language changed"), tr("Please restart the software to activate the new language!"));
}


void MainWindow::on_actionHelp_triggered() {
	Globals::instance().showHelpPage(Globals::HT_MainWindow);
}


void MainWindow::on_actionHelpHeatFlowDirections_triggered() {
	Globals::instance().showHelpPage(Globals::HT_HeatFlowDirection);
}


void MainWindow::on_actionMarrowindWebpage_triggered() {
	QDesktopServices::openUrl(QUrl(QString("https://%1").arg(WEB_ADDRESS)));
}


void MainWindow::on_actionAboutQt_triggered() {
	QMessageBox::aboutQt(this, QString());
}


void MainWindow::on_actionAbout_triggered() {
	AboutDialog dialog(this);
	dialog.exec();
}


void MainWindow::on_actionQtConfig_triggered() {
	// A false result means the program could not be started.
	if (!QProcess::startDetached(QT_CONFIG_TOOL, QStringList()))
		QMessageBox::critical(this, tr("Could not launch external program"),
			tr("Couldn't start the <b>qtconfig</b> application. Make sure it is in your application search path!"));
}


void MainWindow::on_actionShow_Logfile_triggered() {
	ShowLogfile dialog(nullptr);
	dialog.exec();
}
