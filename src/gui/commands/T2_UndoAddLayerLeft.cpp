/*
 * Undo command that inserts one layer in front of layer m_index. Redo selects it in column m_index
 * + 1; undo selects column m_index, which is the inside climate when m_index is 0.
 */
#include "T2_UndoAddLayerLeft.h"

T2_UndoAddLayerLeft::T2_UndoAddLayerLeft(ConstructionTableWidget* table, const QString& text, const MaterialLayer& layer, unsigned int index) :
	T2_UndoTableViewBase(table, text),
	m_index(index),
	m_layer(layer)
{
}

T2_UndoAddLayerLeft::~T2_UndoAddLayerLeft() {
}

void T2_UndoAddLayerLeft::redo() {
	insertLayers(m_index, {m_layer}, int(m_index) + 1);
}

void T2_UndoAddLayerLeft::undo() {
	removeLayers(m_index, 1, int(m_index));
}
