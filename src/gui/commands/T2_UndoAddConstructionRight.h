#ifndef T2_UndoAddConstructionRightH
#define T2_UndoAddConstructionRightH

#include "T2_UndoTableViewBase.h"
#include "T2_Construction.h"

/*! Inserts all layers of a construction after layer index, as one step. */
class T2_UndoAddConstructionRight : public T2_UndoTableViewBase {
public:
	T2_UndoAddConstructionRight(ConstructionTableWidget* table, const QString& text, const Construction& construction, unsigned int index);
	~T2_UndoAddConstructionRight() override;

	void undo() override;
	void redo() override;

private:
	unsigned int	m_index;
	Construction	m_construction;
};

#endif // T2_UndoAddConstructionRightH
