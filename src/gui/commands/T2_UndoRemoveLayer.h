#ifndef T2_UndoRemoveLayerH
#define T2_UndoRemoveLayerH

#include "T2_UndoTableViewBase.h"
#include "T2_MaterialLayer.h"

/*! Removes layer index; the layer is copied when the command is made. */
class T2_UndoRemoveLayer : public T2_UndoTableViewBase {
public:
	T2_UndoRemoveLayer(ConstructionTableWidget* table, const QString& text, unsigned int index);
	~T2_UndoRemoveLayer() override;

	void undo() override;
	void redo() override;

private:
	unsigned int	m_index;
	MaterialLayer	m_layer;
};

#endif // T2_UndoRemoveLayerH
