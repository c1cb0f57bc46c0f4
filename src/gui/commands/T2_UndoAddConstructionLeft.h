#ifndef T2_UndoAddConstructionLeftH
#define T2_UndoAddConstructionLeftH

#include "T2_UndoTableViewBase.h"
#include "T2_Construction.h"

/*! Inserts all layers of a construction before layer index, as one step. */
class T2_UndoAddConstructionLeft : public T2_UndoTableViewBase {
public:
	T2_UndoAddConstructionLeft(ConstructionTableWidget* table, const QString& text, const Construction& construction, unsigned int index);
	~T2_UndoAddConstructionLeft() override;

	void undo() override;
	void redo() override;

private:
	unsigned int	m_index;
	Construction	m_construction;
};

#endif // T2_UndoAddConstructionLeftH
