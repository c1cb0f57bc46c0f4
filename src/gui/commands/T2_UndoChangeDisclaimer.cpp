/*
 * Undo command for the report's final remarks; a single exchange serves as both undo and redo.
 */
#include "T2_UndoChangeDisclaimer.h"

#include "T2_Project.h"

UndoChangeDisclaimer::UndoChangeDisclaimer(const QString& disclaimerText, const QString& text) :
	T2_UndoCommandBase(text),
	m_text(disclaimerText)
{
}

UndoChangeDisclaimer::~UndoChangeDisclaimer() {
}

void UndoChangeDisclaimer::undo() {
	redo();
}

void UndoChangeDisclaimer::redo() {
	QString& current = theDocument()->m_projectInformation.m_disclaimerText;
	// Equal texts return before setModified(), so a run that changes nothing does not mark the
	// project modified.
	if (current == m_text)
		return;
	m_text.swap(current);
	// project information only: nothing is recalculated
	theProject()->setModified(Project::MT_ProjectInformation);
}
