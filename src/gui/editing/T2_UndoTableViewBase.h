#ifndef T2_UndoTableViewBaseH
#define T2_UndoTableViewBaseH

#include "T2_UndoCommandBase.h"

class ConstructionTableWidget;

/*! Base of the commands that select a column of the layer table; the table
	is not owned.
*/
class T2_UndoTableViewBase : public T2_UndoCommandBase {
public:
	T2_UndoTableViewBase(ConstructionTableWidget* table, const QString& text);
	virtual ~T2_UndoTableViewBase() = 0;

protected:
	ConstructionTableWidget*	m_table;
};

#endif // T2_UndoTableViewBaseH
