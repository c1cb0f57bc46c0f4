#ifndef T2_UndoTableViewBaseH
#define T2_UndoTableViewBaseH

#include <vector>

#include "T2_UndoCommandBase.h"

class ConstructionTableWidget;
class MaterialLayer;

/*! Base of the commands that select a column of the layer table; the table
	is not owned. Offers the layer-list operations that the layer commands share.
*/
class T2_UndoTableViewBase : public T2_UndoCommandBase {
public:
	T2_UndoTableViewBase(ConstructionTableWidget* table, const QString& text);
	virtual ~T2_UndoTableViewBase() = 0;

protected:
	/*! The layers of the current document. */
	std::vector<MaterialLayer>& layers() const;
	int layerCount() const;
	/*! Makes the column the table's current cell. */
	void selectColumn(int column);
	/*! Reports a data change, which recalculates. */
	void reportDataChange();
	/*! Inserts copies of newLayers before layer pos, reports and selects column. */
	void insertLayers(unsigned int pos, const std::vector<MaterialLayer>& newLayers, int column);
	/*! Removes count layers from pos, reports and selects column, at most the last layer's. */
	void removeLayers(unsigned int pos, unsigned int count, int column);

	ConstructionTableWidget*	m_table;
};

#endif // T2_UndoTableViewBaseH
