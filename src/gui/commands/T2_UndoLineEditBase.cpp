/*
 * Only stores the field for the derived commands; the destructor does nothing.
 */
#include "T2_UndoLineEditBase.h"

T2_UndoLineEditBase::T2_UndoLineEditBase(QLineEdit* lineEdit, const QString& text) :
	T2_UndoCommandBase(text),
	m_lineEdit(lineEdit)
{
}

T2_UndoLineEditBase::~T2_UndoLineEditBase() {
}
