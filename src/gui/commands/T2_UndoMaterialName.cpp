/*
 * Undo command that renames a layer's material from a text field. The constructor captures the
 * field's text. Redo selects column index + 1, swaps the stored and held names and writes the
 * now-current name back into the field; undo repeats that swap.
 */
#include "T2_UndoMaterialName.h"

#include <QLineEdit>

#include <utility>

#include "T2_ConstructionTableWidget.h"
#include "T2_Project.h"

T2_UndoMaterialName::T2_UndoMaterialName(QLineEdit* lineEdit, ConstructionTableWidget* table, const QString& text,
										 unsigned int index) :
	T2_UndoLineEditBase(lineEdit, text),
	m_table(table),
	m_index(index),
	m_name(lineEdit->text())
{
	m_valid = m_name != theDocument()->m_inputData.m_layers[m_index].material.name;
}

T2_UndoMaterialName::~T2_UndoMaterialName() {
}

void T2_UndoMaterialName::redo() {
	if (m_table != nullptr)
		m_table->setCurrentCell(0, int(m_index) + 1);
	QString& name = theDocument()->m_inputData.m_layers[m_index].material.name;
	// Equal names: nothing changes and nothing is reported.
	if (name == m_name)
		return;
	std::swap(name, m_name);
	m_lineEdit->setText(name);
	theProject()->setModified(Project::MT_Display);
}

void T2_UndoMaterialName::undo() {
	redo();
}
