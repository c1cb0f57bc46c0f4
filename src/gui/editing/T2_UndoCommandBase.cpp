/*
 * Gives undo commands a shared ": " text prefix, a push onto the settings' undo stack and access
 * to the current project and document singletons.
 */
#include "T2_UndoCommandBase.h"

#include "T2_Project.h"
#include "T2_Settings.h"

T2_UndoCommandBase::T2_UndoCommandBase(const QString& text) {
	setText(QStringLiteral(": ") + text);
}

T2_UndoCommandBase::~T2_UndoCommandBase() {
}

void T2_UndoCommandBase::push() {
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
