#ifndef T2_UndoHeatFlowDirectionH
#define T2_UndoHeatFlowDirectionH

#include <QList>

#include "T2_UndoCommandBase.h"

class QAction;
class QActionGroup;

/*! Changes the heat-flow direction (0 upwards, 1 downwards, 2 horizontal).
	Undo and redo both exchange the held direction with the document's and
	check the matching action of the group.
*/
class T2_UndoHeatFlowDirection : public T2_UndoCommandBase {
public:
	/*! Takes the direction from the group's checked action. */
	T2_UndoHeatFlowDirection(QActionGroup* actionGroup, const QString& text);
	~T2_UndoHeatFlowDirection() override;

	void undo() override;
	void redo() override;

	/*! The first action whose data is id; null when none. */
	static QAction* actionById(const QList<QAction*>& actions, int id);

private:
	QActionGroup*	m_actionGroup;
	int				m_direction;
};

#endif // T2_UndoHeatFlowDirectionH
