#ifndef T2_UndoLineEditBaseH
#define T2_UndoLineEditBaseH

#include "T2_UndoCommandBase.h"

class QLineEdit;

/*! Base of the commands that write back into a text field of the main
	window; the field is not owned.
*/
class T2_UndoLineEditBase : public T2_UndoCommandBase {
public:
	T2_UndoLineEditBase(QLineEdit* lineEdit, const QString& text);
	virtual ~T2_UndoLineEditBase() = 0;

protected:
	QLineEdit*	m_lineEdit;
};

#endif // T2_UndoLineEditBaseH
