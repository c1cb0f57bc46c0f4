#ifndef ClimatePanelFixtureH
#define ClimatePanelFixtureH

#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <Loom_ValidatingLineEdit.h>

#include "T2_AssessmentClimateWidget.h"
#include "T2_AssessmentTypeWidget.h"
#include "T2_ClimateEditWidget.h"
#include "T2_ConstructionTableWidget.h"
#include "T2_Material.h"
#include "T2_Project.h"
#include "T2_Settings.h"

// The climate panel of a project with two layers, shown beside a layer table
// set up as the main window does (inside, two layers, outside).
class ClimatePanelTest : public ::testing::Test {
protected:
	void SetUp() override {
		Project::instance().create();
		Material brick("Brick", MaterialCategory(MaterialCategory::BuildingBrick), "", "", "", "", 1800, 0.8, 10, 0.01, 0.3, 0.1, 17);
		Material wool("Mineral wool", MaterialCategory(MaterialCategory::Insulation), "", "", "", "", 50, 0.035, 1, 0.001, 0.9, 0.002, 17);
		document()->m_inputData.m_layers = { MaterialLayer(brick, 0.24), MaterialLayer(wool, 0.12) };
		Project::instance().setModified(Project::MT_Data);
		table.setRowCount(1);
		table.setColumnCount(4);
		for (int c = 0; c < 4; ++c) {
			QTableWidgetItem* item = new QTableWidgetItem;
			item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
			table.setItem(0, c, item);
		}
		table.setCurrentCell(0, 1);
		panel.resize(375, 420);
		panel.show();
		showSide(true);
	}
	void TearDown() override {
		Project::instance().destroy();
	}

	static Document* document() { return Project::instance().document(); }
	static AssessmentConditions& climate() { return document()->m_inputData.m_assessmentConditions; }
	static QUndoStack& stack() { return Settings::instance().m_undoStack; }

	void showSide(bool inside) {
		m_inside = inside;
		panel.updateUi(&table, inside);
	}
	// Sets the standard in the document as a loaded project would have it.
	void useStandard(AssessmentConditions::StandardType type) {
		climate().setType(type);
		showSide(m_inside);
	}
	void showPeriod(bool condensation) {
		child<QRadioButton>(condensation ? "radioButtonWinter" : "radioButtonSummer")->click();
	}

	template <typename T = Loom::ValidatingLineEdit>
	T* child(const char* name) {
		T* c = panel.findChild<T*>(name);
		EXPECT_NE(c, nullptr) << name;
		return c;
	}
	Loom::ValidatingLineEdit* field(const char* name) { return child<Loom::ValidatingLineEdit>(name); }

	// Types a text and ends the edit with Return, as a user does.
	static void enter(Loom::ValidatingLineEdit* f, const QString& text) {
		f->setFocus();
		f->selectAll();
		QTest::keyClicks(f, text);
		QTest::keyClick(f, Qt::Key_Return);
	}
	static double number(const QString& text) { return QLocale::c().toDouble(text); }

	ConstructionTableWidget table;
	AssessmentClimateWidget panel;
	bool m_inside = true;
};

#endif // ClimatePanelFixtureH
