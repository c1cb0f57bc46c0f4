#ifndef T2_UndoChangeMaterialH
#define T2_UndoChangeMaterialH

#include "T2_MaterialLayer.h"
#include "T2_UndoTableViewBase.h"

/*! Gives layer index another material and keeps its width, unless the new
	material fixes the width by its sd value. Undo brings back the old
	material and width.
*/
class T2_UndoChangeMaterial : public T2_UndoTableViewBase {
public:
	T2_UndoChangeMaterial(ConstructionTableWidget* table, const QString& text, const Material& material,
						  unsigned int index);
	~T2_UndoChangeMaterial() override;

	void undo() override;
	void redo() override;

private:
	unsigned int	m_index;
	/*! The material not in the document; the width the layer had before redo(). */
	MaterialLayer	m_layer;
};

#endif // T2_UndoChangeMaterialH
