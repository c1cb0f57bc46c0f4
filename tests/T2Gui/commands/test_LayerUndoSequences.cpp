/*
 * Checks that random layer edits, undos and redos always bring the document back to exactly the
 * state it had at each undo-stack index. Edits are pushed as undo commands, or typed into the
 * material panel, which pushes its own command when the text is valid. After every edit,
 * `current()` snapshots the input, the results and the serialized project. Each undo or redo then
 * compares the document against the snapshot stored for the new stack index through
 * `expectState()`. That check also recalculates the results from the input, so they must match a
 * fresh calculation.
 */
#include "LayerEditingFixtures.h"

#include <QXmlStreamWriter>

#include <Loom_ValidatingLineEdit.h>

#include <random>

#include "T2_MaterialEditWidget.h"
#include "T2_UndoAddConstructionLeft.h"
#include "T2_UndoAddConstructionRight.h"
#include "T2_UndoAddLayerLeft.h"
#include "T2_UndoAddLayerRight.h"
#include "T2_UndoChangeMaterial.h"
#include "T2_UndoLayerColor.h"
#include "T2_UndoMoveLayerLeft.h"
#include "T2_UndoMoveLayerRight.h"
#include "T2_UndoRemoveLayer.h"

namespace {

// One document state: the input compared by isEqual and the whole project
// file text, which holds every material value.
struct State {
	// Compared with `isEqual()` rather than `==`, like the results below.
	InputData input;
	Results results;
	// The output of `writeXML()`, compared byte for byte, so any material value that undo fails to
	// restore shows up here.
	QByteArray xml;
};

// Random edits through the commands and the property panel, mixed with undos
// and redos. The state at every stack index is remembered; whenever the stack
// returns to an index, the document must be exactly that state again, with
// results equal to a fresh calculation.
class LayerUndoSequenceTest : public LayerEditingTest {
protected:
	// Four known layers and a cleared stack, so stack index 0 is this construction.
	void SetUp() override {
		LayerEditingTest::SetUp();
		setLayers({{plaster(), 0.015}, {masonry(), 0.24}, {insulation(), 0.1}, {facing(), 0.02}});
		rebuildColumns();
		stack().clear();
		panel.reset(new MaterialEditWidget);
	}
	// The panel is released before the base fixture tears down.
	void TearDown() override {
		panel.reset();
		LayerEditingTest::TearDown();
	}

	State current() {
		Document* doc = Project::instance().document();
		State s{doc->m_inputData, doc->m_calculation.m_results, QByteArray()};
		QXmlStreamWriter writer(&s.xml);
		doc->writeXML(writer);
		return s;
	}
	// Besides the stored snapshot, a copy of the input is checked and calculated again with the
	// project's heat flow direction. Results left over from before an undo would fail the last
	// expectation even if they matched the snapshot.
	void expectState(const State& expected, const char* what) {
		SCOPED_TRACE(what);
		const State now = current();
		EXPECT_TRUE(now.input.isEqual(expected.input));
		EXPECT_TRUE(now.results.isEqual(expected.results));
		EXPECT_EQ(now.xml, expected.xml);
		// the results are those of the input, recomputed
		Calculation fresh;
		InputData input = now.input;
		input.check();
		fresh.calculate(input, HeatFlowDirection(Project::instance().document()->m_projectInformation.m_heatFlowDirection));
		EXPECT_TRUE(fresh.m_results.isEqual(now.results));
	}

	double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
	// Draws from 0 to n - 1, so n must be at least 1: with n = 0 the bound n - 1 wraps to the
	// largest size_t.
	unsigned int below(size_t n) { return unsigned(std::uniform_int_distribution<size_t>(0, n - 1)(rng)); }

	Material randomMaterial() {
		const Material pool[] = {plaster(), masonry(), insulation(), facing(), retarder()};
		return pool[below(5)];
	}
	// Types a value into one of the panel's fields for layer i.
	void typeValue(unsigned int i) {
		// Loads layer i into the panel, so the edit below targets that layer.
		panel->updateUi(table.get(), i);
		const Material& m = layers()[i].material;
		struct Field { const char* name; double value; };
		// All six values are drawn on every call, in initializer order, so the generator advances
		// the same way whichever field is picked. The moisture values are bounded by each other:
		// with w_80 = 0.1 and a factor of 2, lineEditWSat gets 0.2, capped at 0.99.
		const Field fields[] = {
			{"lineEditWidth", uniform(1, 300)},
			{"lineEditLambda", uniform(0.02, 2)},
			{"lineEditMu", uniform(1, 100)},
			{"lineEditW80", m.w_sat * uniform(0.05, 0.5)},
			{"lineEditWSat", std::min(0.99, m.w_80 * uniform(1.3, 3))},
			{"lineEditAw", uniform(0.01, 5)},
		};
		const Field& f = fields[below(6)];
		Loom::ValidatingLineEdit* edit = panel->findChild<Loom::ValidatingLineEdit*>(f.name);
		edit->setText(QString::number(f.value, 'g', 6));
		// Rejected text emits nothing, so such a step changes neither the document nor the stack.
		if (edit->isValid())
			emit edit->editingFinishedSuccessfully();
	}
	// Picks a layer and one of ten actions, with typing as the tenth. Cases 4 to 6 do nothing when
	// the layer cannot be removed or moved that way.
	void randomEdit() {
		const unsigned int n = unsigned(layers().size());
		const unsigned int i = below(n);
		ConstructionTableWidget* t = table.get();
		switch (below(10)) {
			case 0: (new T2_UndoAddLayerLeft(t, "", MaterialLayer(randomMaterial(), 0.1), i))->push(); break;
			case 1: (new T2_UndoAddLayerRight(t, "", MaterialLayer(randomMaterial(), 0.1), i))->push(); break;
			case 2: (new T2_UndoAddConstructionLeft(t, "", Construction("C", {{randomMaterial(), 0.05},
																		   {randomMaterial(), 0.02}}), i))->push();
				break;
			case 3: (new T2_UndoAddConstructionRight(t, "", Construction("C", {{randomMaterial(), 0.03}}), i))->push();
				break;
			// Never removes the last layer.
			case 4: if (n > 1) (new T2_UndoRemoveLayer(t, "", i))->push(); break;
			case 5: if (i >= 1) (new T2_UndoMoveLayerLeft(t, "", i))->push(); break;
			case 6: if (i + 1 < n) (new T2_UndoMoveLayerRight(t, "", i))->push(); break;
			case 7: (new T2_UndoChangeMaterial(t, "", randomMaterial(), i))->push(); break;
			// The mask keeps the low 24 bits of the draw as an RGB value.
			case 8: (new T2_UndoLayerColor(t, "", QColor::fromRgb(rng() & 0xffffff), i))->push(); break;
			default: typeValue(i);
		}
	}

	std::unique_ptr<MaterialEditWidget> panel;
	// Reseeded per run in the test, so every sequence is reproducible from its seed.
	std::mt19937 rng;
};

} // namespace

TEST_F(LayerUndoSequenceTest, EveryEarlierStateComesBackExactly) {
	for (unsigned int seed : {1u, 7u, 42u, 2026u}) {
		SCOPED_TRACE(seed);
		setLayers({{plaster(), 0.015}, {masonry(), 0.24}, {insulation(), 0.1}, {facing(), 0.02}});
		rebuildColumns();
		stack().clear();
		rng.seed(seed);
		// `states[k]` is the snapshot for stack index k.
		std::vector<State> states = {current()};	// state at each stack index
		for (int step = 0; step < 150; ++step) {
			// Draws 0 to 2 edit, 3 and 4 undo, and 5 redoes. An edit is forced when there is
			// nothing to undo.
			const int action = int(below(6));
			if (action <= 2 || !stack().canUndo()) {
				randomEdit();
				// Suppose the index was k. If the edit pushed a command, the index is now k + 1:
				// the resize drops any redo-branch snapshots, and the new state lands at k + 1. If
				// nothing was pushed, the index stays k and the snapshot at k is replaced by an
				// equal one.
				states.resize(size_t(stack().index()));
				states.push_back(current());
				ASSERT_EQ(states.size(), size_t(stack().index()) + 1);
			}
			else if (action <= 4) {
				stack().undo();
				expectState(states[size_t(stack().index())], "undo");
			}
			else if (stack().canRedo()) {
				stack().redo();
				expectState(states[size_t(stack().index())], "redo");
			}
			// Stops at the first failure, so one wrong state does not flood the log with follow-on
			// mismatches.
			if (HasFailure())
				return;
		}
		// all the way back and forward again
		while (stack().canUndo())
			stack().undo();
		expectState(states.front(), "all undone");
		while (stack().canRedo())
			stack().redo();
		expectState(states.back(), "all redone");
	}
}
