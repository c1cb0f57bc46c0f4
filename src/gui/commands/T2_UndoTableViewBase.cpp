/*
 * Helpers shared by the layer-table commands. Each edits the current document's layer vector,
 * reports a data change to the project, then moves the table's current cell to row 0 of the given
 * column. A null table only skips the selection.
 */
#include "T2_UndoTableViewBase.h"

#include <algorithm>

#include "T2_ConstructionTableWidget.h"
#include "T2_Project.h"

T2_UndoTableViewBase::T2_UndoTableViewBase(ConstructionTableWidget* table, const QString& text) :
	T2_UndoCommandBase(text),
	m_table(table)
{
}

T2_UndoTableViewBase::~T2_UndoTableViewBase() {
}

std::vector<MaterialLayer>& T2_UndoTableViewBase::layers() const {
	return theDocument()->m_inputData.m_layers;
}

int T2_UndoTableViewBase::layerCount() const {
	return static_cast<int>(layers().size());
}

void T2_UndoTableViewBase::selectColumn(int column) {
	if (m_table != nullptr)
		m_table->setCurrentCell(0, column);
}

void T2_UndoTableViewBase::reportDataChange() {
	theProject()->setModified(Project::MT_Data);
}

void T2_UndoTableViewBase::insertLayers(unsigned int pos, const std::vector<MaterialLayer>& newLayers, int column) {
	layers().insert(layers().begin() + pos, newLayers.begin(), newLayers.end());
	// the main window rebuilds the columns for the new count before one is selected
	reportDataChange();
	selectColumn(column);
}

void T2_UndoTableViewBase::removeLayers(unsigned int pos, unsigned int count, int column) {
	std::vector<MaterialLayer>& l = layers();
	l.erase(l.begin() + pos, l.begin() + pos + count);
	reportDataChange();
	// The column is capped at the new count: removing the last of three layers (pos 2) asks for
	// column 2, the new last layer's, while removing layer 0 selects column 0.
	selectColumn(std::min(column, layerCount()));
}
