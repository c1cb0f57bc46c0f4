/*
 * Paints a rectangle item in three layers: first the base rectangle with its pen and brush but
 * without the selection frame, then the hatch pattern chosen by m_hatchType drawn with m_hatchPen,
 * and, when the item is selected, a thick black outline. drawHatching maps each hatching type onto
 * the line-drawing functions.
 */
#include "Loom_GraphicsRectItemWithHatch.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionGraphicsItem>

#include "Loom_PainterSaver.h"

namespace Loom {

namespace {

// The cross types draw two line families over each other; types not listed here draw nothing.
void drawHatching(QPainter* painter, const QRectF& rect, HatchingType type, double distance) {
	switch (type) {
		case HT_LinesHorizontal:
			drawHorizontalLines(painter, rect, distance);
			break;
		case HT_LinesVertical:
			drawVerticalLines(painter, rect, distance);
			break;
		case HT_LinesObliqueLeftToRight:
			drawLinesObliqueLeftToRight(painter, rect, distance);
			break;
		case HT_LinesObliqueRightToLeft:
			drawLinesObliqueRightToLeft(painter, rect, distance);
			break;
		case HT_CrossObliqueLines:
			drawLinesObliqueLeftToRight(painter, rect, distance);
			drawLinesObliqueRightToLeft(painter, rect, distance);
			break;
		case HT_CrossRectangular:
			drawHorizontalLines(painter, rect, distance);
			drawVerticalLines(painter, rect, distance);
			break;
		case HT_InsulationHatch:
			drawInsulationHatch(painter, rect, distance);
			break;
		default:
			break;
	}
}

} // namespace


// No parent item; the hatch pen starts black, 1 wide and solid.
GraphicsRectItemWithHatch::GraphicsRectItemWithHatch(HatchingType hatchType, double distance) :
	QGraphicsRectItem(nullptr),
	m_hatchType(hatchType),
	m_hatchDistance(distance),
	m_hatchPen(QBrush(Qt::black), 1, Qt::SolidLine)
{
}

GraphicsRectItemWithHatch::~GraphicsRectItemWithHatch() = default;

void GraphicsRectItemWithHatch::setHatchPen(const QPen& pen) {
	m_hatchPen = pen;
	// Repaints the item so the new pen shows.
	update(boundingRect());
}

void GraphicsRectItemWithHatch::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
									  QWidget* widget)
{
	// the standard dashed selection frame is replaced by a bold outline below
	QStyleOptionGraphicsItem unselected(*option);
	unselected.state &= ~QStyle::State_Selected;
	QGraphicsRectItem::paint(painter, &unselected, widget);

	if (m_hatchType != HT_NoHatch) {
		painter->setBrush(Qt::NoBrush);
		PainterSaver saver(painter);
		painter->setPen(m_hatchPen);
		painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
		drawHatching(painter, rect(), m_hatchType, m_hatchDistance);
	}

	if (option->state & QStyle::State_Selected) {
		PainterSaver saver(painter);
		QPen outline = pen();
		// E.g. a pen width of 1.5 gives 4.5; a width of 0 (a cosmetic pen) stays 0 and so is drawn
		// one pixel wide.
		outline.setWidthF(outline.widthF() * 3);
		outline.setColor(Qt::black);
		painter->setPen(outline);
		painter->setBrush(Qt::NoBrush);
		painter->drawRect(rect());
	}
}

} // namespace Loom
