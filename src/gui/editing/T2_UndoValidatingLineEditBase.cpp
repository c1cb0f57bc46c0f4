/*
 * Stores the line edit pointer next to the command text that the base class prefixes.
 */
#include "T2_UndoValidatingLineEditBase.h"

T2_UndoValidatingLineEditBase::T2_UndoValidatingLineEditBase(Loom::ValidatingLineEdit* lineEdit, const QString& text) :
	T2_UndoCommandBase(text),
	m_lineEdit(lineEdit)
{
}

T2_UndoValidatingLineEditBase::~T2_UndoValidatingLineEditBase() {
}
