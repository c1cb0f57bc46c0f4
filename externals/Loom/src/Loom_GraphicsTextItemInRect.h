#ifndef Loom_GraphicsTextItemInRectH
#define Loom_GraphicsTextItemInRectH

#include <QColor>
#include <QGraphicsTextItem>
#include <QPen>

namespace Loom {

/*! A text item drawn on a filled, framed box that reaches m_frameMargin
	beyond the item's bounding rectangle on every side.
*/
class GraphicsTextItemInRect : public QGraphicsTextItem {
public:
	GraphicsTextItemInRect(const QString& text, QGraphicsItem* parent);
	~GraphicsTextItemInRect() override;

	void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

	QColor	m_fillColor;
	QPen	m_framePen;
	double	m_frameMargin;
};

} // namespace Loom

#endif // Loom_GraphicsTextItemInRectH
