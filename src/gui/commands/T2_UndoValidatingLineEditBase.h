#ifndef T2_UndoValidatingLineEditBaseH
#define T2_UndoValidatingLineEditBaseH

#include "T2_UndoCommandBase.h"

namespace Loom {
	class ValidatingLineEdit;
}

/*! Base of the commands that write back into a validating field of the
	main window; the field is not owned.
*/
class T2_UndoValidatingLineEditBase : public T2_UndoCommandBase {
public:
	T2_UndoValidatingLineEditBase(Loom::ValidatingLineEdit* lineEdit, const QString& text);
	virtual ~T2_UndoValidatingLineEditBase() = 0;

protected:
	/*! Gives the field the keyboard focus back after a refused entry. */
	void returnFocus();

	Loom::ValidatingLineEdit*	m_lineEdit;
};

#endif // T2_UndoValidatingLineEditBaseH
