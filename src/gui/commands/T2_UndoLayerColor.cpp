/*
 * Undo command that swaps a held colour with a layer's material colour after selecting that
 * layer's column, index + 1; undo repeats the swap, so successive calls alternate.
 */
#include "T2_UndoLayerColor.h"

#include <utility>

#include "T2_Project.h"

T2_UndoLayerColor::T2_UndoLayerColor(ConstructionTableWidget* table, const QString& text, const QColor& color,
									 unsigned int index) :
	T2_UndoTableViewBase(table, text),
	m_index(index),
	m_color(color)
{
}

T2_UndoLayerColor::~T2_UndoLayerColor() {
}

void T2_UndoLayerColor::redo() {
	selectColumn(int(m_index) + 1);
	std::swap(m_color, layers()[m_index].material.color);
	theProject()->setModified(Project::MT_Display);
}

void T2_UndoLayerColor::undo() {
	redo();
}
