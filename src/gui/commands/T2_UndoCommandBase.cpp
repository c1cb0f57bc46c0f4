/*
 * Base of the undo commands. A command either goes onto the undo stack kept in Settings or deletes
 * itself, and it reaches the current project and document through Project::instance().
 */
#include "T2_UndoCommandBase.h"

#include "T2_Project.h"
#include "T2_Settings.h"

int T2_RefreshGuard::s_depth = 0;

T2_UndoCommandBase::T2_UndoCommandBase(const QString& text) {
	setText(text);
}

T2_UndoCommandBase::~T2_UndoCommandBase() {
}

void T2_UndoCommandBase::push() {
	if (T2_RefreshGuard::active()) {
		// Deleting here means nothing after the delete may touch a member, which is why the return
		// follows at once.
		delete this;
		return;
	}
	Settings::instance().m_undoStack.push(this);
}

void T2_UndoCommandBase::pushIfValid() {
	if (m_valid)
		push();
	else
		delete this;
}

Document* T2_UndoCommandBase::theDocument() const {
	return Project::instance().document();
}

Project* T2_UndoCommandBase::theProject() const {
	return &Project::instance();
}
