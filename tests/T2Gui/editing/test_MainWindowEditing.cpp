#include "MainWindowTestFixture.h"

#include <QDataStream>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>

#include <Loom_MaterialDatabaseSelectionWidget.h>

#include "DatabaseDialogFixtures.h"
#include "LanguageScope.h"
#include "T2_CondensateAssessment.h"
#include "T2_ConstructionList.h"
#include "T2_ConstructionTableWidget.h"
#include "T2_DINCriteriaResult.h"
#include "T2_Globals.h"
#include "T2_MaterialConstructionTabWidget.h"
#include "T2_MaterialDatabaseWidget.h"
#include "T2_MaterialList.h"
#include "WindowTestHarness.h"

using T2Test::DialogScript;

namespace {

const char* const LAYER_ACTIONS[] = {"actionSelectMaterial", "actionAddLeft", "actionAddRight",
	"actionAddMaterialToUserDatabase", "actionRemoveLayer", "actionMoveLeft", "actionMoveRight"};

Material windowTestAir() {
	Material air = windowTestMaterial("Air layer", 0.025, 1, 0.0001, 0.001, 0);
	air.setFlags(true, false, false, false);
	return air;
}

class MainWindowEditing : public MainWindowFixture {
protected:
	ConstructionTableWidget* table() const {
		return m_window->findChild<ConstructionTableWidget*>("tableWidgetConstruction");
	}
	int editorPage() const {
		return m_window->findChild<QStackedWidget*>("stackedWidgetClimateMaterial")->currentIndex();
	}
	QString undoText() const {
		for (QAction* a : m_window->findChild<QToolBar*>("toolBarMain")->actions())
			if (a->text().startsWith("Undo"))
				return a->isEnabled() ? a->text() : QString();
		return "no undo action";
	}
	QStringList layerNames() const {
		QStringList names;
		for (const MaterialLayer& layer : Project::instance().document()->m_inputData.m_layers)
			names << layer.material.name;
		return names;
	}
};

} // namespace


// The current column decides the editor page and which layer actions work.
TEST_F(MainWindowEditing, ColumnRuleChoosesEditorAndLayerActions) {
	struct Case {
		int			layers;
		int			column;
		int			page;
		const char*	enabled;	// of LAYER_ACTIONS, in order: select, add left, add right, add to db, remove, move left, move right
	};
	const Case cases[] = {
		{1, 1, 0, "1111000"},	// a single layer cannot be removed or moved
		{3, 1, 0, "1111101"},
		{3, 2, 0, "1111111"},
		{3, 3, 0, "1111110"},
		{3, 0, 1, "0000000"},	// inside climate
		{3, 4, 1, "0000000"},	// outside climate
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.layers << " layers, column " << c.column);
		std::vector<MaterialLayer> layers = windowTestWall();
		layers.resize(static_cast<std::size_t>(c.layers));
		openProject(layers);
		EXPECT_EQ(table()->columnCount(), c.layers + 2);
		table()->setCurrentCell(0, c.column);
		EXPECT_EQ(editorPage(), c.page);
		for (int i = 0; i < 7; ++i)
			EXPECT_EQ(action(LAYER_ACTIONS[i])->isEnabled(), c.enabled[i] == '1') << LAYER_ACTIONS[i];
	}
}

// A current column beyond the new column count (the outside climate of a longer
// construction) falls back to the last layer.
TEST_F(MainWindowEditing, LostColumnFallsBackToTheLastLayer) {
	openProject();
	table()->setCurrentCell(0, 4);
	EXPECT_EQ(editorPage(), 1);
	Document document = *Project::instance().document();
	document.m_inputData.m_layers.resize(1);
	Project::instance().setDocument(document);
	Project::instance().setModified(Project::MT_Data);
	EXPECT_EQ(table()->columnCount(), 3);
	EXPECT_EQ(table()->currentColumn(), 1);
	EXPECT_EQ(editorPage(), 0);
}

// Move and remove push one command each, named by the layer number, and undo restores the order.
TEST_F(MainWindowEditing, LayerActionsPushOneUndoableCommandEach) {
	openProject();
	const QStringList wall = layerNames();
	struct Case {
		const char*	action;
		int			column;
		QString		undoText;
		QStringList	layers;
	};
	const Case cases[] = {
		{"actionMoveLeft", 2, "Undo move of layer 2 to the left", {wall[1], wall[0], wall[2]}},
		{"actionMoveRight", 2, "Undo move of layer 2 to the right", {wall[0], wall[2], wall[1]}},
		{"actionRemoveLayer", 3, "Undo removal of layer 3", {wall[0], wall[1]}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.action);
		table()->setCurrentCell(0, c.column);
		action(c.action)->trigger();
		EXPECT_EQ(Settings::instance().m_undoStack.count(), 1);
		EXPECT_EQ(layerNames(), c.layers);
		EXPECT_EQ(undoText(), c.undoText);
		EXPECT_EQ(m_window->windowTitle(), "Vexalon 2 Pro - unnamed.t2p*");
		Settings::instance().m_undoStack.undo();
		EXPECT_EQ(layerNames(), wall);
	}
}

// The heat-flow toolbar shows for every construction; a direction is one undo entry
// and undoing it checks the previous direction again.
TEST_F(MainWindowEditing, HeatFlowDirectionShowsForEveryConstructionAndIsUndoable) {
	// it sets the surface resistances of the U-value, with or without an air layer
	openProject();
	QToolBar* toolbar = m_window->findChild<QToolBar*>("toolBarHeatFlowDirection");
	EXPECT_FALSE(toolbar->isHidden());
	openProject({{windowTestGypsum(), 0.0125}, {windowTestAir(), 0.04}, {windowTestOsb(), 0.015}});
	EXPECT_FALSE(toolbar->isHidden());
	EXPECT_TRUE(action("actionHorizontalHeatFlow")->isChecked());

	action("actionHeatFlowUp")->trigger();
	EXPECT_EQ(Project::instance().document()->m_projectInformation.m_heatFlowDirection, HeatFlowUpwards);
	EXPECT_EQ(undoText(), "Undo change to heat flow upwards");
	Settings::instance().m_undoStack.undo();
	EXPECT_EQ(Project::instance().document()->m_projectInformation.m_heatFlowDirection, HeatFlowHorizontal);
	EXPECT_TRUE(action("actionHorizontalHeatFlow")->isChecked());
}

// The context menu's action copies a valid layer material into the user database, once per use.
TEST_F(MainWindowEditing, LayerMaterialGoesToTheUserDatabase) {
	DatabaseSandbox sandbox;
	openProject();
	MaterialList* materials = Globals::instance().materialList();
	const int before = materials->userMaterialCount();
	table()->setCurrentCell(0, 2);
	action("actionAddMaterialToUserDatabase")->trigger();
	ASSERT_EQ(materials->userMaterialCount(), before + 1);
	table()->setCurrentCell(0, 0);
	action("actionAddMaterialToUserDatabase")->trigger();
	EXPECT_EQ(materials->userMaterialCount(), before + 1);
}

// Replacing the document starts a new history: nothing of the old project can be undone.
TEST_F(MainWindowEditing, NewDocumentStartsWithoutUndoHistory) {
	const QString file = writeProjectFile("other.t2p");
	openProject();
	table()->setCurrentCell(0, 2);
	action("actionMoveLeft")->trigger();
	ASSERT_TRUE(Settings::instance().m_undoStack.canUndo());
	DialogScript script;
	script.fileDialog("Select Vexalon 2 Pro project file", file)
		  .messageBox("Save project before closing", "Would you like to save the project before closing it?",
					  QMessageBox::Discard);
	action("actionOpen")->trigger();
	script.verify();
	EXPECT_FALSE(Settings::instance().m_undoStack.canUndo());
	EXPECT_EQ(undoText(), QString());
}

namespace {

/*! Presses a button of the dialog's button box once the script's answer has returned. */
std::function<void(QWidget*)> pressButton(QDialogButtonBox::StandardButton button,
										  std::function<void(QWidget*)> fill = nullptr) {
	return [button, fill](QWidget* dialog) {
		if (fill)
			fill(dialog);
		QTimer::singleShot(0, dialog, [dialog, button]() {
			dialog->findChild<QDialogButtonBox*>("buttonBox")->button(button)->click();
		});
	};
}

} // namespace

// Accepting the project-information dialog marks the project modified, even without a change;
// cancelling leaves it as it was.
TEST_F(MainWindowEditing, ProjectInformationDialogMarksTheProjectModified) {
	openProject();
	Project::instance().clearModified();
	m_window->updateActions();
	{
		DialogScript script;
		script.dialog("ProjectInformationEditDialog", pressButton(QDialogButtonBox::Cancel));
		action("actionEditProjectInformation")->trigger();
		script.verify();
	}
	EXPECT_FALSE(Project::instance().isModified());
	DialogScript script;
	script.dialog("ProjectInformationEditDialog", pressButton(QDialogButtonBox::Ok));
	action("actionEditProjectInformation")->trigger();
	script.verify();
	EXPECT_TRUE(Project::instance().isModified());
	EXPECT_EQ(m_window->windowTitle(), "Vexalon 2 Pro - unnamed.t2p*");
}

// The current construction goes to the construction database under the entered name and notes.
TEST_F(MainWindowEditing, ConstructionGoesToTheConstructionDatabase) {
	DatabaseSandbox sandbox;
	openProject();
	DialogScript script;
	script.dialog("ConstructionNameInputDialog", pressButton(QDialogButtonBox::Ok, [](QWidget* dialog) {
		dialog->findChild<QLineEdit*>("lineEditName")->setText("Timber frame wall");
		dialog->findChild<QPlainTextEdit*>("plainTextEditNotes")->setPlainText("with service cavity");
	}));
	action("actionAddToConstructionDatabase")->trigger();
	script.verify();
	ConstructionList& constructions = DatabaseSandbox::constructions();
	ASSERT_EQ(constructions.count(), 1);
	const Construction& added = constructions.construction(0);
	EXPECT_EQ(added.name(), "Timber frame wall");
	EXPECT_EQ(added.notes(), "with service cavity");
	ASSERT_EQ(added.layers.size(), 3u);
	EXPECT_EQ(added.layers[1].material.name, "Mineral wool");
	EXPECT_DOUBLE_EQ(added.layers[1].m_width, 0.16);
	EXPECT_FALSE(Settings::instance().m_undoStack.canUndo());
}

// A damaged construction database that this action reads first is told at once, with the
// copy kept of it; the entries read stay the user's own, without the example construction.
TEST_F(MainWindowEditing, ADamagedDatabaseIsToldByTheActionThatReadsIt) {
	LanguageScope english("en");	// the count in its plural form, as the program shows it
	DatabaseSandbox sandbox(DatabaseSandbox::ShippedDatabase);
	ASSERT_EQ(DatabaseSandbox::constructionNames(), std::vector<QString>{"example construction"});
	Globals::instance().m_constructionList.reset();
	const QString file = sandbox.userDir() + "/ConstructionData.constr";
	{
		QFile damaged(file);
		ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
		QDataStream s(&damaged);
		s << qint32(1) << quint32(3);
		Construction("kept").write(s);
	}
	openProject();
	QString notice;
	DialogScript script;
	script.dialog("ConstructionNameInputDialog", pressButton(QDialogButtonBox::Ok, [](QWidget* dialog) {
		dialog->findChild<QLineEdit*>("lineEditName")->setText("Timber frame wall");
	}))
		  .dialog("QMessageBox", [&notice](QWidget* dialog) {
		QMessageBox* box = static_cast<QMessageBox*>(dialog);
		EXPECT_EQ(box->windowTitle(), "Problem with a database file");
		notice = box->text();
		box->button(QMessageBox::Ok)->click();
	});
	action("actionAddToConstructionDatabase")->trigger();
	EXPECT_TRUE(script.waitUntilDone());
	script.verify();
	EXPECT_EQ(notice, QString("The database file '%1' is damaged or was written by a newer version of the program; "
							  "1 entry could be read. The original file was kept as '%1.damaged'.").arg(file));
	EXPECT_EQ(DatabaseSandbox::constructionNames(), (std::vector<QString>{"kept", "Timber frame wall"}));
}

// A construction has at most a hundred layers, as a project file may hold: adding one more is
// refused with the number, and the construction stays as it was.
TEST_F(MainWindowEditing, NoLayerBeyondTheLimit) {
	DatabaseSandbox sandbox;
	openProject(std::vector<MaterialLayer>(InputData::MAX_LAYERS, MaterialLayer(windowTestWool(), 0.01)));
	table()->setCurrentCell(0, 1);
	DialogScript script;
	script.dialog("MaterialDatabaseDialog", [](QWidget* dialog) {
		MaterialConstructionTabWidget* tabs = dialog->findChild<MaterialConstructionTabWidget*>();
		tabs->findChild<QTabWidget*>("tabWidget")->setCurrentIndex(0);
		// the air material, the only built-in one here
		tabs->widgetMaterials()->findChild<Loom::MaterialDatabaseSelectionWidget*>()->selectMaterial(0);
		QTimer::singleShot(0, dialog, [dialog]() {
			dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
		});
	})
		  .messageBox("Too many layers", "A construction can have at most 100 layers.", QMessageBox::Ok);
	action("actionAddLeft")->trigger();
	script.verify();
	EXPECT_EQ(Project::instance().document()->m_inputData.m_layers.size(), InputData::MAX_LAYERS);
	EXPECT_FALSE(Settings::instance().m_undoStack.canUndo());
}

// The report action shows the preview without blocking the window.
TEST_F(MainWindowEditing, ReportPreviewOpensModeless) {
	openProject();
	action("actionReport")->trigger();
	QDialog* preview = m_window->findChild<QDialog*>("ReportPreview");
	ASSERT_NE(preview, nullptr);
	EXPECT_TRUE(preview->isVisible());
	EXPECT_FALSE(preview->isModal());
	resetWindowTestProject();
	m_window->updateActions();
	EXPECT_FALSE(preview->isVisible());
}

// A database material that differs from the layer's only in being marked wood is a new
// material for the layer: one undo entry, and the wood criterion judges the layer.
TEST_F(MainWindowEditing, ChoosingTheSameMaterialMarkedWoodAppliesTheMark) {
	DatabaseSandbox sandbox;
	Material board = windowTestMaterial("Spruce board", 0.13, 200, 0.07, 0.55, 0.001);
	const std::vector<MaterialLayer> wall = {{windowTestGypsum(), 0.0125}, {windowTestWool(), 0.16}, {board, 0.015}};
	board.setFlags(false, true, false, false);
	const unsigned int id = DatabaseSandbox::materials().add(board);
	openProject(wall);
	// the criteria of the report's summary: a row for the wood layers in the condensation zone
	const auto criteria = []() {
		const Document& d = *Project::instance().document();
		const CondensateAssessment verdict = CondensateAssessment::verdictFor(d.m_calculation.m_results);
		return DINCriteriaResult(d.m_inputData, verdict.m_zones);
	};
	ASSERT_TRUE(criteria().woodMaterials().empty());
	const int rowsBefore = criteria().rows();

	table()->setCurrentCell(0, 3);
	chooseMaterialForCurrentLayer(m_window.get(), id);

	EXPECT_EQ(Settings::instance().m_undoStack.count(), 1);
	EXPECT_EQ(undoText(), "Undo change of the material of layer 3");
	EXPECT_TRUE(Project::instance().document()->m_inputData.m_layers[2].material.isWood());
	EXPECT_EQ(criteria().woodMaterials(), std::vector<std::size_t>{2});
	EXPECT_EQ(criteria().rows(), rowsBefore + 1);
	Settings::instance().m_undoStack.undo();
	EXPECT_FALSE(Project::instance().document()->m_inputData.m_layers[2].material.isWood());
	EXPECT_EQ(criteria().rows(), rowsBefore);
}
