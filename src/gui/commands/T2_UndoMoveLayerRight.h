/*
 * Declares an undo command that moves a layer one place towards the end of the list; index + 1
 * must also be a layer.
 */
#ifndef T2_UndoMoveLayerRightH
#define T2_UndoMoveLayerRightH

#include "T2_UndoTableViewBase.h"

/*! Exchanges layer index with its outside neighbour. */
class T2_UndoMoveLayerRight : public T2_UndoTableViewBase {
public:
	T2_UndoMoveLayerRight(ConstructionTableWidget* table, const QString& text, unsigned int index);
	~T2_UndoMoveLayerRight() override;

	void undo() override;
	void redo() override;

private:
	unsigned int	m_index;
};

#endif // T2_UndoMoveLayerRightH
