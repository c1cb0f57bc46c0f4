/*
 * Redo erases layer index and selects column index, which the base caps at the layer count; undo
 * reinserts the stored copy and selects column index + 1.
 */
#include "T2_UndoRemoveLayer.h"

T2_UndoRemoveLayer::T2_UndoRemoveLayer(ConstructionTableWidget* table, const QString& text, unsigned int index) :
	T2_UndoTableViewBase(table, text),
	m_index(index),
	m_layer(layers()[index])
{
}

T2_UndoRemoveLayer::~T2_UndoRemoveLayer() {
}

void T2_UndoRemoveLayer::redo() {
	removeLayers(m_index, 1, int(m_index));
}

void T2_UndoRemoveLayer::undo() {
	insertLayers(m_index, {m_layer}, int(m_index) + 1);
}
