#include "T2_UndoMoveLayerLeft.h"

#include <utility>

#include "T2_MaterialLayer.h"

T2_UndoMoveLayerLeft::T2_UndoMoveLayerLeft(ConstructionTableWidget* table, const QString& text, unsigned int index) :
	T2_UndoTableViewBase(table, text),
	m_index(index)
{
}

T2_UndoMoveLayerLeft::~T2_UndoMoveLayerLeft() {
}

void T2_UndoMoveLayerLeft::redo() {
	std::swap(layers()[m_index - 1], layers()[m_index]);
	// the column count stays, so the moved layer can be selected before the report
	selectColumn(int(m_index));
	reportDataChange();
}

void T2_UndoMoveLayerLeft::undo() {
	std::swap(layers()[m_index - 1], layers()[m_index]);
	selectColumn(int(m_index) + 1);
	reportDataChange();
}
