// A planner's session with the real main window on an X server: New through the wizard,
// layers added and moved, the climate changed, undo and redo, save, quit, and the project
// reopened from the recent list. Every step is grabbed for a person to look at.
#include "../T2Gui/DatabaseDialogFixtures.h"
#include "../T2Gui/MainWindowTestFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWizard>

#include <Loom_MaterialDatabaseSelectionWidget.h>
#include <Loom_ValidatingLineEdit.h>

#include "T2_ConstructionTableWidget.h"
#include "T2_DiagramView.h"
#include "T2_MaterialConstructionTabWidget.h"
#include "T2_MaterialDatabaseWidget.h"
#include "WindowTestHarness.h"

using T2Test::DialogScript;

namespace {

const int MINERAL_WOOL = 282;
const int WOOD_FIBRE_BOARD = 288;
const int GYPSUM_PLASTERBOARD = 601;

/*! Chooses a material on the first tab of a database list widget. */
void chooseMaterial(QWidget* dialog, int id) {
	MaterialConstructionTabWidget* tabs = dialog->findChild<MaterialConstructionTabWidget*>();
	tabs->findChild<QTabWidget*>("tabWidget")->setCurrentIndex(0);
	tabs->widgetMaterials()->findChild<Loom::MaterialDatabaseSelectionWidget*>()->selectMaterial(id);
}

/*! Answers the material database dialog with a material and OK. */
std::function<void(QWidget*)> pickMaterial(int id) {
	return [id](QWidget* dialog) {
		chooseMaterial(dialog, id);
		QTimer::singleShot(0, dialog, [dialog]() {
			dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
		});
	};
}

QStringList layerNames() {
	QStringList names;
	for (const MaterialLayer& layer : Project::instance().document()->m_inputData.m_layers)
		names << layer.material.name;
	return names;
}

/*! Temperatures and humidities of the condensation period, inside and outside. */
std::vector<double> winterClimate() {
	const AssessmentConditions& conditions = Project::instance().document()->m_inputData.m_assessmentConditions;
	const BoundaryCondition& inside = conditions.condensationInsideCond();
	const BoundaryCondition& outside = conditions.condensationOutsideCond();
	return {inside.m_temperature, inside.m_relativeHumidity, outside.m_temperature, outside.m_relativeHumidity};
}

class MainWindowSession : public ::testing::Test {
protected:
	MainWindowSession() : m_sandbox(DatabaseSandbox::ShippedDatabase) {
		Settings& settings = Settings::instance();
		settings.m_recentProjects.clear();
		settings.m_initialProjectFile.clear();
		settings.m_defaultRestartMode = 0;
		resetWindowTestProject();
	}
	~MainWindowSession() override { resetWindowTestProject(); }

	void startWindow() {
		m_window.reset(new MainWindow(nullptr));
		m_window->resize(1280, 800);
		m_window->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
	}
	void grab(const char* name) {
		QTest::qWait(50);
		EXPECT_FALSE(T2Test::grabToPng(m_window.get(), QString("session_%1").arg(name)).isEmpty());
	}
	QAction* action(const char* name) const { return m_window->findChild<QAction*>(name); }
	ConstructionTableWidget* table() const { return m_window->findChild<ConstructionTableWidget*>("tableWidgetConstruction"); }
	DiagramView* diagram() const { return m_window->findChild<DiagramView*>("diagramView"); }
	void addLayer(const char* side, int id) {
		DialogScript script;
		script.dialog("MaterialDatabaseDialog", pickMaterial(id));
		action(side)->trigger();
		script.verify();
	}

	QTemporaryDir					m_dir;
	DatabaseSandbox					m_sandbox;
	std::unique_ptr<MainWindow>		m_window;
};

} // namespace


TEST_F(MainWindowSession, NewEditSaveReopen) {
	ASSERT_TRUE(T2Test::onXServer());
	startWindow();
	grab("01_start");

	// New: the project information, then mineral wool as the first layer
	{
		DialogScript script;
		script.dialog("NewProjectWizard", [](QWidget* w) {
			QWizard* wizard = static_cast<QWizard*>(w);
			wizard->findChild<QLineEdit*>("lineEditProjectName")->setText("Timber frame wall");
			T2Test::grabToPng(wizard, "session_02_wizard_information");
			wizard->next();
			chooseMaterial(wizard, MINERAL_WOOL);
			T2Test::grabToPng(wizard, "session_03_wizard_material");
			QTimer::singleShot(0, wizard, [wizard]() { wizard->button(QWizard::FinishButton)->click(); });
		});
		action("actionNew")->trigger();
		script.verify();
	}
	ASSERT_EQ(layerNames(), QStringList{"Mineral wool 035"});
	EXPECT_EQ(m_window->windowTitle(), "Vexalon 2 Pro - unnamed.t2p*");
	grab("04_new_project");

	// gypsum board inside, wood fibre board outside, then the gypsum board moved outwards and back
	table()->setCurrentCell(0, 1);
	addLayer("actionAddLeft", GYPSUM_PLASTERBOARD);
	table()->setCurrentCell(0, 2);
	addLayer("actionAddRight", WOOD_FIBRE_BOARD);
	const QStringList wall = {"Gypsum plasterboard", "Mineral wool 035", "Wood fibre insulation board 160"};
	ASSERT_EQ(layerNames(), wall);
	grab("05_three_layers");
	table()->setCurrentCell(0, 1);
	action("actionMoveRight")->trigger();
	EXPECT_EQ(layerNames(), (QStringList{wall[1], wall[0], wall[2]}));
	grab("06_moved");
	action("actionMoveLeft")->trigger();
	EXPECT_EQ(layerNames(), wall);

	// another assessment standard, which brings its own climate
	table()->setCurrentCell(0, 0);
	const std::vector<double> climateBefore = winterClimate();
	QComboBox* standards = m_window->findChild<QComboBox*>("comboBoxAssessmentType");
	ASSERT_NE(standards, nullptr);
	standards->setCurrentIndex(standards->findData(AssessmentConditions::ST_DIN4108_2001));
	const std::vector<double> climateAfter = winterClimate();
	EXPECT_NE(climateAfter, climateBefore);
	grab("07_climate_changed");

	// undo the climate and the move back, redo both
	QUndoStack& stack = Settings::instance().m_undoStack;
	const Results edited = Project::instance().document()->m_calculation.m_results;
	stack.undo();
	EXPECT_EQ(winterClimate(), climateBefore);
	stack.undo();
	EXPECT_EQ(layerNames(), (QStringList{wall[1], wall[0], wall[2]}));
	grab("08_undone");
	stack.redo();
	stack.redo();
	EXPECT_EQ(layerNames(), wall);
	EXPECT_TRUE(Project::instance().document()->m_calculation.m_results.isEqual(edited));
	grab("09_redone");

	// save, then quit the program
	const QString file = m_dir.path() + "/wall.t2p";
	{
		DialogScript script;
		script.fileDialog("Specify Vexalon 2 Pro project file", m_dir.path() + "/wall");
		action("actionSave")->trigger();
		script.verify();
	}
	EXPECT_EQ(m_window->windowTitle(), "Vexalon 2 Pro - wall.t2p");
	grab("10_saved");
	const Results saved = Project::instance().document()->m_calculation.m_results;
	const QImage diagramSaved = diagram()->createPixmap().toImage();
	const QImage sketchSaved = table()->createPixmap().toImage();
	EXPECT_TRUE(m_window->close());
	m_window.reset();
	resetWindowTestProject();

	// a new start: the recent list holds the project, which opens from it
	Settings::instance().m_recentProjects.clear();
	Settings::instance().read();
	Settings::instance().m_defaultRestartMode = 0;
	startWindow();
	grab("11_restarted");
	QMenu* recent = action("actionRecentProjects")->menu();
	ASSERT_NE(recent, nullptr);
	ASSERT_EQ(recent->actions().size(), 1);
	EXPECT_EQ(recent->actions().at(0)->text(), file);
	recent->actions().at(0)->trigger();
	ASSERT_TRUE(Project::instance().isValid());
	EXPECT_EQ(layerNames(), wall);
	EXPECT_EQ(winterClimate(), climateAfter);
	EXPECT_TRUE(Project::instance().document()->m_calculation.m_results.isEqual(saved));
	EXPECT_EQ(diagram()->createPixmap().toImage(), diagramSaved);
	EXPECT_EQ(table()->createPixmap().toImage(), sketchSaved);
	EXPECT_EQ(m_window->windowTitle(), "Vexalon 2 Pro - wall.t2p");
	grab("12_reopened");
}
