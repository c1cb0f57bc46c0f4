/*
 * Undo command that inserts a construction's layers in front of layer m_index. The last argument
 * is the column selected afterwards, where layer i stands in column i + 1, so both redo and undo
 * select column m_index + 1.
 */
#include "T2_UndoAddConstructionLeft.h"

T2_UndoAddConstructionLeft::T2_UndoAddConstructionLeft(ConstructionTableWidget* table, const QString& text, const Construction& construction, unsigned int index) :
	T2_UndoTableViewBase(table, text),
	m_index(index),
	m_construction(construction)
{
}

T2_UndoAddConstructionLeft::~T2_UndoAddConstructionLeft() {
}

void T2_UndoAddConstructionLeft::redo() {
	insertLayers(m_index, m_construction.layers, int(m_index) + 1);
}

void T2_UndoAddConstructionLeft::undo() {
	removeLayers(m_index, unsigned(m_construction.layers.size()), int(m_index) + 1);
}
