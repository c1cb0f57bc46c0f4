/*
 * Only stores the table pointer next to the base command's text.
 */
#include "T2_UndoTableViewBase.h"

T2_UndoTableViewBase::T2_UndoTableViewBase(ConstructionTableWidget* table, const QString& text) :
	T2_UndoCommandBase(text),
	m_table(table)
{
}

T2_UndoTableViewBase::~T2_UndoTableViewBase() {
}
