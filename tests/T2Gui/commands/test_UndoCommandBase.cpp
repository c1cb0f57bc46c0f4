/*
 * Tests the undo command base class through `CountingCommand` on the undo stack held by
 * `Settings`. The tests check that a push runs redo once and never merges, that a push after undo
 * drops the redo branch, and that the text is kept. They also check that refresh guards block
 * pushes, that the accessors track the project, and that replacing the document empties the
 * history. Each test starts with a fresh project and an empty stack.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "T2_Project.h"
#include "T2_Settings.h"
#include "T2_UndoCommandBase.h"

namespace {

// Adds one to a counter shared with the test on redo, subtracts it on undo.
class CountingCommand : public T2_UndoCommandBase {
public:
	// Holds references to the fixture's counters, which must outlive the command.
	CountingCommand(const QString& text, int& counter, int& redoCalls) :
		T2_UndoCommandBase(text), m_counter(counter), m_redoCalls(redoCalls) {}
	~CountingCommand() override {}
	// `m_redoCalls` counts only redo runs, so the tests can tell how often push triggered redo,
	// apart from the net counter.
	void redo() override { ++m_counter; ++m_redoCalls; }
	void undo() override { --m_counter; }
private:
	int& m_counter;
	int& m_redoCalls;
};

class UndoCommandBaseTest : public ::testing::Test {
protected:
	void SetUp() override {
		Project::instance().create();
		stack().clear();
	}
	void TearDown() override {
		Project::instance().destroy();
	}
	static QUndoStack& stack() { return Settings::instance().m_undoStack; }
	// Every pushed command shares the fixture's two counters.
	void push(const QString& text) {
		(new CountingCommand(text, counter, redoCalls))->push();
	}
	int counter = 0;
	int redoCalls = 0;
};

} // namespace

TEST_F(UndoCommandBaseTest, PushRunsRedoOnceAndNeverMerges) {
	push("first");
	EXPECT_EQ(redoCalls, 1);
	EXPECT_EQ(counter, 1);
	// Same text again: two stack entries prove the command did not merge.
	push("first");
	EXPECT_EQ(stack().count(), 2);
	stack().undo();
	EXPECT_EQ(counter, 1);
	// Two pushes ran redo twice; undo does not run redo, so the count stays at 2 while the counter
	// drops to 1.
	EXPECT_EQ(redoCalls, 2);
}

TEST_F(UndoCommandBaseTest, PushAfterUndoDropsTheRedoBranch) {
	push("a");
	push("b");
	push("c");
	stack().undo();
	stack().undo();
	ASSERT_TRUE(stack().canRedo());
	// Before this push, a, b and c were on the stack with the counter at 1 after two undos.
	// Pushing d discards b and c, leaving a and d with the counter at 2.
	push("d");
	EXPECT_FALSE(stack().canRedo());
	EXPECT_EQ(stack().count(), 2);
	EXPECT_EQ(counter, 2);
	stack().undo();
	stack().undo();
	EXPECT_EQ(counter, 0);
}

TEST_F(UndoCommandBaseTest, TextIsKeptAsGiven) {
	push("change of the assessment type");
	EXPECT_EQ(stack().text(0), QString("change of the assessment type"));
}

// While the window is filled from the document, no command reaches the stack.
TEST_F(UndoCommandBaseTest, NothingIsPushedDuringARefresh) {
	{
		// Nested guards: the push inside them neither reaches the stack nor runs redo. Pushing
		// works again once both guards are gone.
		const T2_RefreshGuard outer;
		const T2_RefreshGuard inner;
		push("a");
	}
	EXPECT_EQ(stack().count(), 0);
	EXPECT_EQ(counter, 0);
	push("b");
	EXPECT_EQ(stack().count(), 1);
}

TEST_F(UndoCommandBaseTest, DocumentAccessorsFollowTheProject) {
	// Built directly without a push, so only its accessors are exercised.
	CountingCommand cmd("x", counter, redoCalls);
	EXPECT_EQ(cmd.theProject(), &Project::instance());
	EXPECT_EQ(cmd.theDocument(), Project::instance().document());
	Project::instance().destroy();
	EXPECT_EQ(cmd.theDocument(), nullptr);
}

// Commands hold layer indices of their own document: replacing or deleting
// the document must drop the history instead of applying it elsewhere.
TEST_F(UndoCommandBaseTest, ReplacingOrDestroyingTheDocumentEmptiesTheStack) {
	// A null function marks the case that must keep the history instead of clearing it.
	const std::vector<std::pair<const char*, std::function<void()>>> replacements = {
		{"create", [] { Project::instance().create(); }},
		{"destroy", [] { Project::instance().destroy(); }},
		{"setDocument", [] { Project::instance().setDocument(Document()); }},
		{"read", [] {
			 // The directory and the file written into it are removed when the lambda returns.
			 QTemporaryDir dir;
			 const QString file = dir.filePath("p.t2p");
			 Project::instance().document()->m_inputData.m_layers.push_back(MaterialLayer(Material(), 0.1));
			 ASSERT_TRUE(Project::instance().write(file));
			 QString error;
			 Project::instance().read(file, error);
		 }},
		{"read of a missing file keeps the history", nullptr},
	};
	for (const auto& r : replacements) {
		SCOPED_TRACE(r.first);
		// Each round starts with a document and two entries, one of them undone, so the redo side
		// is checked as well.
		Project::instance().create();
		push("a");
		push("b");
		stack().undo();
		if (r.second) {
			r.second();
			EXPECT_EQ(stack().count(), 0);
			EXPECT_FALSE(stack().canUndo());
			EXPECT_FALSE(stack().canRedo());
		}
		else {
			QString error;
			// A failed read returns false and leaves both entries on the stack.
			EXPECT_FALSE(Project::instance().read("/nonexistent/none.t2p", error));
			EXPECT_EQ(stack().count(), 2);
		}
		// Empties the stack for the next round whichever branch ran.
		stack().clear();
	}
}
