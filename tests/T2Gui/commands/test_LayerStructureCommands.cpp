/*
 * Tests the undo commands that change the layer structure: adding a layer or a construction on
 * either side, removing, moving and changing material. Push applies a command and records it on
 * the settings undo stack. Each test then checks the layer names, the table's current column, the
 * column count, the recalculated thickness and the reported modification kinds, then undoes and
 * checks that the earlier state returns. A layer's column is its index plus one, since
 * rebuildColumns gives n + 2 columns.
 */
#include "LayerEditingFixtures.h"

#include <QAction>
#include <functional>

#include "T2_UndoAddConstructionLeft.h"
#include "T2_UndoAddConstructionRight.h"
#include "T2_UndoAddLayerLeft.h"
#include "T2_UndoAddLayerRight.h"
#include "T2_UndoChangeMaterial.h"
#include "T2_UndoMoveLayerLeft.h"
#include "T2_UndoMoveLayerRight.h"
#include "T2_UndoRemoveLayer.h"

namespace {

class LayerStructureCommandsTest : public LayerEditingTest {
protected:
	void SetUp() override {
		LayerEditingTest::SetUp();
		// Four layers of 0.015 + 0.24 + 0.1 + 0.02 = 0.375 m. setLayers clears the records, so
		// tests see only their own reports.
		setLayers({{plaster(), 0.015}, {masonry(), 0.24}, {insulation(), 0.1}, {facing(), 0.02}});
	}
	// Tests compare this exactly with the calculated thickness, so the calculation must have rerun
	// after each change.
	double widthSum() {
		double s = 0;
		for (const MaterialLayer& l : layers())
			s += l.m_width;
		return s;
	}
	double resultThickness() { return Project::instance().document()->m_calculation.m_results.m_thickness; }
};

Material extra() { return layerMaterial("Extra", 0.1, 5, 0.01, 0.5, 0.001, Qt::green); }

// Its widths add 0.01 + 0.02 + 0.03 = 0.06 m to a construction it is inserted into.
Construction threeLayers() {
	return Construction("Three", {{layerMaterial("X", 0.1, 5, 0.01, 0.5, 0, Qt::red), 0.01},
								  {layerMaterial("Y", 0.2, 6, 0.01, 0.5, 0, Qt::blue), 0.02},
								  {layerMaterial("Z", 0.3, 7, 0.01, 0.5, 0, Qt::gray), 0.03}});
}

} // namespace

TEST_F(LayerStructureCommandsTest, RedoAndUndoChangeLayersReportFirstAndSelectTheLayer) {
	// Each case builds its command from the live table, so the command sees the current selection.
	typedef std::function<T2_UndoCommandBase*(ConstructionTableWidget*)> Factory;
	struct Case {
		const char* name;
		unsigned int index;		// the current layer when the command is made
		Factory make;
		QStringList afterRedo;
		// Expected current columns after redo and after undo. For "add right of second", layer 1
		// (column 2) is current, Extra goes to index 2 and column 3 is selected; undo goes back to
		// column 2.
		int redoColumn;
		int undoColumn;
	};
	// The lambdas capture x by reference; it outlives the loop, so this is sound.
	const MaterialLayer x(extra(), 0.1);
	const Case cases[] = {
		{"add left of first", 0, [&](ConstructionTableWidget* t) { return new T2_UndoAddLayerLeft(t, "", x, 0); },
		 {"Extra", "Lime plaster", "Brick", "Mineral wool", "Render"}, 1, 0},
		{"add right of second", 1, [&](ConstructionTableWidget* t) { return new T2_UndoAddLayerRight(t, "", x, 1); },
		 {"Lime plaster", "Brick", "Extra", "Mineral wool", "Render"}, 3, 2},
		{"add right of last", 3, [&](ConstructionTableWidget* t) { return new T2_UndoAddLayerRight(t, "", x, 3); },
		 {"Lime plaster", "Brick", "Mineral wool", "Render", "Extra"}, 5, 4},
		{"construction right of last", 3,
		 [](ConstructionTableWidget* t) { return new T2_UndoAddConstructionRight(t, "", threeLayers(), 3); },
		 {"Lime plaster", "Brick", "Mineral wool", "Render", "X", "Y", "Z"}, 5, 4},
		{"construction left of second", 1,
		 [](ConstructionTableWidget* t) { return new T2_UndoAddConstructionLeft(t, "", threeLayers(), 1); },
		 {"Lime plaster", "X", "Y", "Z", "Brick", "Mineral wool", "Render"}, 2, 2},
		{"empty construction left", 2,
		 [](ConstructionTableWidget* t) { return new T2_UndoAddConstructionLeft(t, "", Construction("E"), 2); },
		 {"Lime plaster", "Brick", "Mineral wool", "Render"}, 3, 3},
		{"empty construction right", 2,
		 [](ConstructionTableWidget* t) { return new T2_UndoAddConstructionRight(t, "", Construction("E"), 2); },
		 {"Lime plaster", "Brick", "Mineral wool", "Render"}, 4, 3},
		{"remove first", 0, [](ConstructionTableWidget* t) { return new T2_UndoRemoveLayer(t, "", 0); },
		 {"Brick", "Mineral wool", "Render"}, 0, 1},
		{"remove last", 3, [](ConstructionTableWidget* t) { return new T2_UndoRemoveLayer(t, "", 3); },
		 {"Lime plaster", "Brick", "Mineral wool"}, 3, 4},
		{"move right", 1, [](ConstructionTableWidget* t) { return new T2_UndoMoveLayerRight(t, "", 1); },
		 {"Lime plaster", "Mineral wool", "Brick", "Render"}, 3, 2},
		{"move left", 2, [](ConstructionTableWidget* t) { return new T2_UndoMoveLayerLeft(t, "", 2); },
		 {"Lime plaster", "Mineral wool", "Brick", "Render"}, 2, 3},
	};
	const QStringList before = names();
	const std::vector<MaterialLayer> layersBefore = layers();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// Only a move to the left changes the selection before it reports, so only then does the
		// recorded column differ.
		const bool selectsFirst = QString(c.name) == "move left";
		table->setCurrentCell(0, int(c.index) + 1);
		// Cleared for each case, so index 0 is this redo's report and index 1 the undo's.
		kinds.clear();
		columnAtReport.clear();
		c.make(table.get())->push();
		EXPECT_EQ(names(), c.afterRedo);
		EXPECT_EQ(table->currentColumn(), c.redoColumn);
		EXPECT_EQ(table->columnCount(), c.afterRedo.size() + 2);
		EXPECT_EQ(resultThickness(), widthSum());		// recalculated for the new layers
		// ASSERT stops the case before columnAtReport is read if no report, or more than one,
		// came.
		ASSERT_EQ(kinds, std::vector<int>{0});
		// only a move to the left selects before it reports
		EXPECT_EQ(columnAtReport[0], selectsFirst ? c.redoColumn : int(c.index) + 1);

		stack().undo();
		EXPECT_EQ(names(), before);
		// Compares the whole layers, widths included, not just the names.
		EXPECT_TRUE(layers() == layersBefore);
		EXPECT_EQ(table->currentColumn(), c.undoColumn);
		EXPECT_EQ(resultThickness(), widthSum());
		ASSERT_EQ(kinds, (std::vector<int>{0, 0}));
		EXPECT_EQ(columnAtReport[1], selectsFirst ? c.undoColumn : c.redoColumn);
		// Clearing the stack makes the next case's undo undo only that case.
		stack().clear();
	}
}

TEST_F(LayerStructureCommandsTest, ConstructionIsOneStepOnTheStack) {
	(new T2_UndoAddConstructionRight(table.get(), "Add construction right to no. 4", threeLayers(), 3))->push();
	EXPECT_EQ(stack().count(), 1);
	EXPECT_EQ(layers().size(), 7u);
	// 0.375 m of the four layers plus 0.06 m of the construction, 0.435 m.
	EXPECT_DOUBLE_EQ(widthSum(), 0.015 + 0.24 + 0.1 + 0.02 + 0.06);
	stack().undo();
	EXPECT_EQ(layers().size(), 4u);
	stack().redo();
	EXPECT_EQ(names().mid(4), (QStringList{"X", "Y", "Z"}));
	// Redo selects column 5 again, as the "construction right of last" case expects.
	EXPECT_EQ(table->currentColumn(), 5);
}

TEST_F(LayerStructureCommandsTest, UndoTextIsTheCommandText) {
	const QString text = QCoreApplication::translate("MainWindow", "move of layer %L1 to the left").arg(2);
	(new T2_UndoMoveLayerLeft(table.get(), text, 1))->push();
	EXPECT_EQ(stack().undoText(), QString("move of layer 2 to the left"));
}

TEST_F(LayerStructureCommandsTest, ChangeMaterialKeepsWidthUnlessTheSdValueFixesIt) {
	// ordinary 0.24 m brick becomes a foil of sd 2 m and mu 20000: width 2 / 20000 m
	(new T2_UndoChangeMaterial(table.get(), "", retarder(), 1))->push();
	EXPECT_EQ(layers()[1].material.name, QString("PE foil"));
	EXPECT_DOUBLE_EQ(layers()[1].m_width, 0.0001);
	// The current column stays 2, the changed layer's column, after both redo and undo.
	EXPECT_EQ(table->currentColumn(), 2);
	stack().undo();
	EXPECT_EQ(layers()[1].material.name, QString("Brick"));
	EXPECT_EQ(layers()[1].m_width, 0.24);
	EXPECT_EQ(table->currentColumn(), 2);
	stack().redo();

	// the foil layer given ordinary material keeps the width the sd value gave it
	(new T2_UndoChangeMaterial(table.get(), "", insulation(), 1))->push();
	EXPECT_EQ(layers()[1].material.name, QString("Mineral wool"));
	EXPECT_DOUBLE_EQ(layers()[1].m_width, 0.0001);
	stack().undo();
	EXPECT_EQ(layers()[1].material.name, QString("PE foil"));
	EXPECT_DOUBLE_EQ(layers()[1].m_width, 0.0001);
	stack().undo();
	EXPECT_EQ(layers()[1].m_width, 0.24);
	// Push, undo, redo, push, undo, undo: six changes, each reported once with kind 0.
	EXPECT_EQ(kinds, std::vector<int>(6, 0));
}
