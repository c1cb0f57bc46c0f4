/*
 * Paints a text item over a box filled with m_fillColor and framed by m_framePen; the box reaches
 * m_frameMargin beyond the bounding rectangle.
 */
#include "Loom_GraphicsTextItemInRect.h"

#include <QPainter>

#include "Loom_PainterSaver.h"

namespace Loom {

GraphicsTextItemInRect::GraphicsTextItemInRect(const QString& text, QGraphicsItem* parent) :
	QGraphicsTextItem(text, parent),
	m_fillColor(Qt::white),
	m_framePen(QBrush(Qt::black), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
	m_frameMargin(2.0)
{
}

GraphicsTextItemInRect::~GraphicsTextItemInRect() = default;

void GraphicsTextItemInRect::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
								   QWidget* widget)
{
	// E.g. a bounding rectangle of 40 by 12 with a margin of 2 gives a frame of 44 by 16.
	const QRectF frame = boundingRect().adjusted(-m_frameMargin, -m_frameMargin,
												 m_frameMargin, m_frameMargin);
	{
		PainterSaver saver(painter);
		painter->setPen(m_framePen);
		painter->setBrush(QBrush(m_fillColor, Qt::SolidPattern));
		painter->drawRect(frame);
	}
	// Drawn after the box, so the text stays on top.
	QGraphicsTextItem::paint(painter, option, widget);
}

} // namespace Loom
