/*
 * Undo command that inserts a construction's layers after layer m_index. Redo selects the first
 * inserted layer (column m_index + 2); undo removes them all and selects layer m_index again
 * (column m_index + 1).
 */
#include "T2_UndoAddConstructionRight.h"

T2_UndoAddConstructionRight::T2_UndoAddConstructionRight(ConstructionTableWidget* table, const QString& text, const Construction& construction, unsigned int index) :
	T2_UndoTableViewBase(table, text),
	m_index(index),
	m_construction(construction)
{
}

T2_UndoAddConstructionRight::~T2_UndoAddConstructionRight() {
}

void T2_UndoAddConstructionRight::redo() {
	insertLayers(m_index + 1, m_construction.layers, int(m_index) + 2);
}

void T2_UndoAddConstructionRight::undo() {
	removeLayers(m_index + 1, unsigned(m_construction.layers.size()), int(m_index) + 1);
}
