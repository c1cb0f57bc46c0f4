/*
 * Swaps layers index and index + 1 on both redo and undo; redo then selects the moved layer's new
 * column, index + 2, and undo its old one, index + 1.
 */
#include "T2_UndoMoveLayerRight.h"

#include <utility>

#include "T2_MaterialLayer.h"

T2_UndoMoveLayerRight::T2_UndoMoveLayerRight(ConstructionTableWidget* table, const QString& text, unsigned int index) :
	T2_UndoTableViewBase(table, text),
	m_index(index)
{
}

T2_UndoMoveLayerRight::~T2_UndoMoveLayerRight() {
}

void T2_UndoMoveLayerRight::redo() {
	std::swap(layers()[m_index], layers()[m_index + 1]);
	reportDataChange();
	selectColumn(int(m_index) + 2);
}

void T2_UndoMoveLayerRight::undo() {
	std::swap(layers()[m_index], layers()[m_index + 1]);
	reportDataChange();
	selectColumn(int(m_index) + 1);
}
