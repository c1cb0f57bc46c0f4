#ifndef T2_UndoAddLayerRightH
#define T2_UndoAddLayerRightH

#include "T2_UndoTableViewBase.h"
#include "T2_MaterialLayer.h"

/*! Inserts a layer after layer index; undo selects layer index again. */
class T2_UndoAddLayerRight : public T2_UndoTableViewBase {
public:
	T2_UndoAddLayerRight(ConstructionTableWidget* table, const QString& text, const MaterialLayer& layer, unsigned int index);
	~T2_UndoAddLayerRight() override;

	void undo() override;
	void redo() override;

private:
	unsigned int	m_index;
	MaterialLayer	m_layer;
};

#endif // T2_UndoAddLayerRightH
