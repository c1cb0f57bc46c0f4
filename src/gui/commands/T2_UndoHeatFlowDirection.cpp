/*
 * Undo command for the heat-flow direction chosen in a group of checkable actions, whose data
 * holds the direction number. The constructor takes the checked action's number; when no action is
 * checked it takes the document's own number, which makes the command invalid. Redo swaps the held
 * number with the document's, checks the matching action and reports a data change, so undo, which
 * calls redo, reverts it.
 */
#include "T2_UndoHeatFlowDirection.h"

#include <QAction>
#include <QActionGroup>

#include "T2_Project.h"

T2_UndoHeatFlowDirection::T2_UndoHeatFlowDirection(QActionGroup* actionGroup, const QString& text) :
	T2_UndoCommandBase(text),
	m_actionGroup(actionGroup),
	m_direction(actionGroup->checkedAction() != nullptr ? actionGroup->checkedAction()->data().toInt()
														 : theDocument()->m_projectInformation.m_heatFlowDirection)
{
	// the button that is checked already changes nothing
	m_valid = m_direction != theDocument()->m_projectInformation.m_heatFlowDirection;
}

T2_UndoHeatFlowDirection::~T2_UndoHeatFlowDirection() {
}

void T2_UndoHeatFlowDirection::undo() {
	redo();
}

void T2_UndoHeatFlowDirection::redo() {
	int& current = theDocument()->m_projectInformation.m_heatFlowDirection;
	// Already equal: nothing is swapped and no change is reported.
	if (current == m_direction)
		return;
	const int direction = m_direction;
	m_direction = current;
	// checking an action does not trigger it, so no new command arises
	if (QAction* action = actionById(m_actionGroup->actions(), direction))
		action->setChecked(true);
	current = direction;
	theProject()->setModified(Project::MT_Data);
}

QAction* T2_UndoHeatFlowDirection::actionById(const QList<QAction*>& actions, int id) {
	for (QAction* action : actions) {
		if (action->data().toInt() == id)
			return action;
	}
	return nullptr;
}
