#ifndef T2_UndoMaterialNameH
#define T2_UndoMaterialNameH

#include "T2_UndoLineEditBase.h"

class ConstructionTableWidget;

/*! Exchanges the name typed into the name field with the material name of
	layer index; undo and redo are the same exchange. Display-only change.
*/
class T2_UndoMaterialName : public T2_UndoLineEditBase {
public:
	/*! Takes the new name from the field; invalid when it is the current name. */
	T2_UndoMaterialName(QLineEdit* lineEdit, ConstructionTableWidget* table, const QString& text, unsigned int index);
	~T2_UndoMaterialName() override;

	void undo() override;
	void redo() override;

private:
	ConstructionTableWidget*	m_table;
	unsigned int				m_index;
	QString						m_name;
};

#endif // T2_UndoMaterialNameH
