#include "T2_UndoValidatingLineEditBase.h"

#include <Loom_ValidatingLineEdit.h>

T2_UndoValidatingLineEditBase::T2_UndoValidatingLineEditBase(Loom::ValidatingLineEdit* lineEdit, const QString& text) :
	T2_UndoCommandBase(text),
	m_lineEdit(lineEdit)
{
}

T2_UndoValidatingLineEditBase::~T2_UndoValidatingLineEditBase() {
}

void T2_UndoValidatingLineEditBase::returnFocus() {
	// The field that loses the focus now may hold a refused entry too and would
	// take the focus back in turn, without end: the first refusal keeps it.
	static bool returning = false;
	if (returning)
		return;
	returning = true;
	m_lineEdit->setFocus(Qt::OtherFocusReason);
	returning = false;
}
