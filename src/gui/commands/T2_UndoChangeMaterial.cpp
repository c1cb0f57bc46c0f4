#include "T2_UndoChangeMaterial.h"

#include <utility>

T2_UndoChangeMaterial::T2_UndoChangeMaterial(ConstructionTableWidget* table, const QString& text,
											 const Material& material, unsigned int index) :
	T2_UndoTableViewBase(table, text),
	m_index(index),
	m_layer(material, 0)
{
	m_layer.m_width = 0;
	// the material the layer has already changes nothing; == ignores the sd value
	// and the wood, wood-based and foil marks, which change what is judged
	const Material& current = layers()[m_index].material;
	m_valid = !(material == current && material.sd_value == current.sd_value && material.flags == current.flags);
}

T2_UndoChangeMaterial::~T2_UndoChangeMaterial() {
}

void T2_UndoChangeMaterial::redo() {
	MaterialLayer& layer = layers()[m_index];
	m_layer.m_width = layer.width(LengthUnit::Metre);
	std::swap(layer.material, m_layer.material);
	layer.checkWidth();
	reportDataChange();
	selectColumn(int(m_index) + 1);
}

void T2_UndoChangeMaterial::undo() {
	MaterialLayer& layer = layers()[m_index];
	std::swap(layer.material, m_layer.material);
	// the width as it was: for a foil whose mu was edited, sd / mu gives another one
	layer.m_width = m_layer.m_width;
	reportDataChange();
	selectColumn(int(m_index) + 1);
}
