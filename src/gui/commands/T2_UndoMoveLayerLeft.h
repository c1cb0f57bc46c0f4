/*
 * Declares an undo command that swaps a layer with the one before it; index must be at least 1,
 * and undo swaps the same pair back.
 */
#ifndef T2_UndoMoveLayerLeftH
#define T2_UndoMoveLayerLeftH

#include "T2_UndoTableViewBase.h"

/*! Exchanges layer index with its inside neighbour. */
class T2_UndoMoveLayerLeft : public T2_UndoTableViewBase {
public:
	T2_UndoMoveLayerLeft(ConstructionTableWidget* table, const QString& text, unsigned int index);
	~T2_UndoMoveLayerLeft() override;

	void undo() override;
	void redo() override;

private:
	unsigned int	m_index;
};

#endif // T2_UndoMoveLayerLeftH
