/*
 * Drives the new-project wizard on a sandboxed copy of the shipped material database plus two
 * added constructions. It checks when Finish is enabled, what accepting writes into the document,
 * and the main window's New action from start to end. The fixture builds the wizard on its own
 * Document and moves it past the first page. Its helpers switch between the material and
 * construction tabs and select entries by id or by name, so each test only states choices and
 * expected results. The last test changes shared Settings and gives the report frames back through
 * a scoped guard.
 */
#include "MainWindowTestFixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

#include <Loom_MaterialDatabaseSelectionWidget.h>

#include "DatabaseDialogFixtures.h"
#include "T2_ConstructionDatabaseWidget.h"
#include "T2_ConstructionList.h"
#include "T2_MaterialConstructionTabWidget.h"
#include "T2_MaterialDatabaseWidget.h"
#include "T2_NewProjectWizard.h"
#include "T2_NewProjectWizardMaterialPage.h"
#include "WindowTestHarness.h"

using T2Test::DialogScript;

namespace {

const int WOOD_FIBRE_BOARD = 288;	// built-in material: lambda 0.040, mu 5

/*! The wizard on the shipped material database and two constructions: three layers and none. */
class NewProjectWizardTest : public ::testing::Test {
protected:
	// The constructions are added before any wizard exists, so the list the page shows already
	// holds both; "Empty" is built without a wall and serves as the entry that is not usable.
	NewProjectWizardTest() : m_sandbox(DatabaseSandbox::ShippedDatabase) {
		DatabaseSandbox::constructions().add(Construction("Timber frame", windowTestWall()));
		DatabaseSandbox::constructions().add(Construction("Empty"));
	}

	// Seeds the remarks, heat-flow direction and project name before the wizard is built, so the
	// tests can tell which of them the wizard overwrites and which it keeps; next() then leaves
	// the first page.
	void makeWizard() {
		m_document.m_projectInformation.m_disclaimerText = "<p>Remarks of the New flow</p>";
		m_document.m_projectInformation.m_heatFlowDirection = HeatFlowUpwards;
		m_document.m_projectInformation.m_projectName = "Default name";
		m_wizard.reset(new NewProjectWizard(nullptr, m_document));
		m_wizard->show();
		m_wizard->next();
	}
	NewProjectWizardMaterialPage* page() const { return m_wizard->findChild<NewProjectWizardMaterialPage*>(); }
	MaterialConstructionTabWidget* tabs() const { return m_wizard->findChild<MaterialConstructionTabWidget*>(); }
	// Tab 0 holds the materials and tab 1 the constructions, as the two selection helpers below
	// rely on.
	void showTab(int tab) const { tabs()->findChild<QTabWidget*>("tabWidget")->setCurrentIndex(tab); }
	void selectMaterial(int id) const {
		showTab(0);
		tabs()->widgetMaterials()->findChild<Loom::MaterialDatabaseSelectionWidget*>()->selectMaterial(id);
	}
	// Finds the row by its index in the sandbox list, which assumes the table view shows the
	// constructions in that order; an unknown name selects nothing, and a name that appears twice
	// ends on its last row.
	void selectConstruction(const QString& name) const {
		showTab(1);
		QTableView* view = tabs()->widgetConstructions()->findChild<QTableView*>("tableView");
		for (int row = 0; row < DatabaseSandbox::constructions().count(); ++row)
			if (DatabaseSandbox::constructions().construction(static_cast<unsigned int>(row)).name() == name)
				view->selectRow(row);
	}
	bool finishEnabled() const { return m_wizard->button(QWizard::FinishButton)->isEnabled(); }

	DatabaseSandbox						m_sandbox;
	Document							m_document;
	std::unique_ptr<NewProjectWizard>	m_wizard;
};

} // namespace


// Finish follows the choice on the page, re-evaluated on every selection and tab change.
TEST_F(NewProjectWizardTest, FinishNeedsAUsableMaterialOrConstruction) {
	makeWizard();
	EXPECT_EQ(tabs()->selectedTab(), 1);	// constructions first, nothing selected
	EXPECT_FALSE(finishEnabled());
	selectMaterial(WOOD_FIBRE_BOARD);
	// The page reports 0 for a material, 2 for the construction without layers and 1 for the
	// usable one, as the steps below show, and Finish follows that value.
	EXPECT_EQ(page()->selectedMaterialOrConstruction(), 0);
	EXPECT_TRUE(finishEnabled());
	showTab(1);	// nothing selected there
	EXPECT_FALSE(finishEnabled());
	selectConstruction("Empty");
	EXPECT_EQ(page()->selectedMaterialOrConstruction(), 2);
	// A selected construction without layers still leaves Finish off.
	EXPECT_FALSE(finishEnabled());
	selectConstruction("Timber frame");
	EXPECT_EQ(page()->selectedMaterialOrConstruction(), 1);
	EXPECT_TRUE(finishEnabled());
}

// A material gives one layer 0.1 m wide, a construction its layers with their widths; the
// five texts of page 1 replace the defaults, remarks and heat-flow direction stay.
TEST_F(NewProjectWizardTest, AcceptStoresLayersAndProjectInformation) {
	struct Case {
		bool					material;
		std::vector<double>		widths;
	};
	// Widths are in metres: a material gives one layer of 0.1, and the timber-frame construction
	// gives its three layers.
	const Case cases[] = {{true, {0.1}}, {false, {0.0125, 0.16, 0.015}}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.material ? "material" : "construction");
		// A fresh Document for each case keeps the previous case's layers out; makeWizard then
		// seeds the defaults again.
		m_document = Document();
		makeWizard();
		// The project name field is on the first page, which findChild still reaches after next().
		m_wizard->findChild<QLineEdit*>("lineEditProjectName")->setText("Villa Kunterbunt");
		if (c.material)
			selectMaterial(WOOD_FIBRE_BOARD);
		else
			selectConstruction("Timber frame");
		m_wizard->button(QWizard::FinishButton)->click();
		EXPECT_EQ(m_wizard->result(), QDialog::Accepted);
		const std::vector<MaterialLayer>& layers = m_document.m_inputData.m_layers;
		ASSERT_EQ(layers.size(), c.widths.size());
		for (std::size_t i = 0; i < layers.size(); ++i)
			EXPECT_DOUBLE_EQ(layers[i].m_width, c.widths[i]);
		if (c.material) {
			EXPECT_EQ(layers[0].material.name, "Wood fibre insulation board 160");
		}
		const ProjectInformation& info = m_document.m_projectInformation;
		EXPECT_EQ(info.m_projectName, "Villa Kunterbunt");
		EXPECT_EQ(info.m_disclaimerText, "<p>Remarks of the New flow</p>");
		EXPECT_EQ(info.m_heatFlowDirection, HeatFlowUpwards);
	}
}

// A double click finishes only a complete choice: an entry that is not usable leaves the
// wizard open and the document without layers untouched.
TEST_F(NewProjectWizardTest, DoubleClickFinishesOnlyACompleteChoice) {
	makeWizard();
	selectConstruction("Empty");
	// Emitting the signal stands in for a double click in a list; with "Empty" selected it must
	// neither close the wizard nor write layers.
	emit tabs()->doubleClicked();
	EXPECT_TRUE(m_wizard->isVisible());
	EXPECT_NE(m_wizard->result(), QDialog::Accepted);
	EXPECT_TRUE(m_document.m_inputData.m_layers.empty());

	selectConstruction("Timber frame");
	emit tabs()->doubleClicked();
	EXPECT_FALSE(m_wizard->isVisible());
	EXPECT_EQ(m_wizard->result(), QDialog::Accepted);
	EXPECT_EQ(m_document.m_inputData.m_layers.size(), 3u);
}

// New through the main window: cancelling leaves no project but the report settings reset;
// finishing opens an unnamed, modified project.
TEST_F(NewProjectWizardTest, NewProjectFlowOfTheMainWindow) {
	Settings& settings = Settings::instance();
	// the report frames this test sets are given back: later report tests print with them
	struct FramesScope {
		ReportFrameSet defaults = Settings::instance().m_projectDefaultFrames;
		ReportSettings report = Settings::instance().m_reportSettings;
		~FramesScope() {
			Settings::instance().m_projectDefaultFrames = defaults;
			Settings::instance().m_reportSettings = report;
		}
	} framesScope;
	settings.m_defaultRestartMode = 0;
	settings.m_initialProjectFile.clear();
	// The project default frames hold only the footer while the report's activated frames start
	// empty, so the check after cancelling can see that they were reset from the defaults.
	settings.m_projectDefaultFrames = {FrameFooter};
	settings.m_reportSettings.m_activatedFrames.clear();
	MainWindow window(nullptr);
	window.show();
	QAction* newAction = window.findChild<QAction*>("actionNew");
	{
		DialogScript script;
		// The handler runs when the wizard appears after New is triggered; verify() afterwards
		// checks the script against what happened.
		script.dialog("NewProjectWizard", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
		newAction->trigger();
		script.verify();
	}
	EXPECT_FALSE(Project::instance().isValid());
	// Even a cancelled wizard resets the activated report frames to the project defaults, here
	// just the footer.
	EXPECT_EQ(settings.m_reportSettings.m_activatedFrames, ReportFrameSet{FrameFooter});

	DialogScript script;
	script.dialog("NewProjectWizard", [](QWidget* w) {
		QWizard* wizard = static_cast<QWizard*>(w);
		wizard->next();
		MaterialConstructionTabWidget* tabs = wizard->findChild<MaterialConstructionTabWidget*>();
		tabs->findChild<QTabWidget*>("tabWidget")->setCurrentIndex(0);
		tabs->widgetMaterials()->findChild<Loom::MaterialDatabaseSelectionWidget*>()->selectMaterial(WOOD_FIBRE_BOARD);
		// The click is deferred with a zero-delay timer, so it runs after this handler returns,
		// from the event loop the wizard runs in.
		QTimer::singleShot(0, wizard, [wizard]() { wizard->button(QWizard::FinishButton)->click(); });
	});
	newAction->trigger();
	script.verify();
	ASSERT_TRUE(Project::instance().isValid());
	EXPECT_EQ(Project::instance().document()->m_inputData.m_layers.size(), 1u);
	EXPECT_TRUE(Project::instance().m_projectFile.isEmpty());
	// A new project has no file yet: the title names it unnamed.t2p, and the trailing * marks it
	// modified.
	EXPECT_EQ(window.windowTitle(), "Vexalon 2 Pro - unnamed.t2p*");
	// The modified flag is cleared before the project is destroyed, so later tests start without a
	// project.
	Project::instance().clearModified();
	Project::instance().destroy();
}
