/*
 * Undo command that inserts one layer after layer m_index. Redo selects the new layer in column
 * m_index + 2; undo removes it and selects layer m_index in column m_index + 1.
 */
#include "T2_UndoAddLayerRight.h"

T2_UndoAddLayerRight::T2_UndoAddLayerRight(ConstructionTableWidget* table, const QString& text, const MaterialLayer& layer, unsigned int index) :
	T2_UndoTableViewBase(table, text),
	m_index(index),
	m_layer(layer)
{
}

T2_UndoAddLayerRight::~T2_UndoAddLayerRight() {
}

void T2_UndoAddLayerRight::redo() {
	insertLayers(m_index + 1, {m_layer}, int(m_index) + 2);
}

void T2_UndoAddLayerRight::undo() {
	removeLayers(m_index + 1, 1, int(m_index) + 1);
}
