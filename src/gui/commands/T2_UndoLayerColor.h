#ifndef T2_UndoLayerColorH
#define T2_UndoLayerColorH

#include <QColor>

#include "T2_UndoTableViewBase.h"

/*! Exchanges the held colour with the colour of layer index; undo and redo
	are the same exchange. Display-only change.
*/
class T2_UndoLayerColor : public T2_UndoTableViewBase {
public:
	T2_UndoLayerColor(ConstructionTableWidget* table, const QString& text, const QColor& color, unsigned int index);
	~T2_UndoLayerColor() override;

	void undo() override;
	void redo() override;

private:
	unsigned int	m_index;
	QColor			m_color;
};

#endif // T2_UndoLayerColorH
