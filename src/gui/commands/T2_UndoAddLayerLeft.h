#ifndef T2_UndoAddLayerLeftH
#define T2_UndoAddLayerLeftH

#include "T2_UndoTableViewBase.h"
#include "T2_MaterialLayer.h"

/*! Inserts a layer before layer index; undo selects the layer left of it or the inside climate. */
class T2_UndoAddLayerLeft : public T2_UndoTableViewBase {
public:
	T2_UndoAddLayerLeft(ConstructionTableWidget* table, const QString& text, const MaterialLayer& layer, unsigned int index);
	~T2_UndoAddLayerLeft() override;

	void undo() override;
	void redo() override;

private:
	unsigned int	m_index;
	MaterialLayer	m_layer;
};

#endif // T2_UndoAddLayerLeftH
