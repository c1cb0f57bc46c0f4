/*
 * Draws a construction sketch with layers stacked vertically and the first layer at the bottom, so
 * positions measured from the first layer are mirrored against m_totalWidth. calculatePositions
 * sets the wall rectangle with an inset on every side, puts m_wallStart/m_wallEnd and the boundary
 * positions along y, and must run before drawing. drawDimensions then narrows m_wallWidth to the x
 * where the dimension chain starts, and every later draw uses that width.
 */
#include "Loom_ConstructionGraphicsSceneVertical.h"

#include <QGraphicsTextItem>
#include <QTextDocument>

#include <cmath>

#include "Loom_GraphicsTextItemInRect.h"

namespace Loom {

ConstructionGraphicsSceneVertical::ConstructionGraphicsSceneVertical(bool screenMode, QPaintDevice* device,
																	 QObject* parent) :
	ConstructionGraphicsSceneBase(screenMode, device, parent)
{
	m_vertical = true;
}


void ConstructionGraphicsSceneVertical::calculatePositions() {
	if (m_layers.isEmpty())
		return;
	const QRectF& F = m_frame;
	const double r = m_resolution;
	// The same inset of 5 px on screen or 5 * resolution in print is used on every side.
	const double inset = m_screenMode ? 5 : 5 * r;
	const double left = std::trunc(F.x() + inset);
	const double right = std::trunc(F.width() - inset);
	const double top = std::trunc(F.y() + inset);
	const double bottom = m_screenMode ? std::trunc(F.height() - 5) : std::trunc(F.y() + F.height() - 5 * r);
	m_wallX = left;
	m_wallY = top;
	m_wallWidth = right - left;
	m_wallHeight = bottom - top;

	if (!m_showSideLabels)
		m_sideInset = 0;
	else
		m_sideInset = static_cast<int>(m_screenMode ? 2 * m_textHeight : 10 * r);
	const int endInset = m_screenMode ? 50 : static_cast<int>(5 * r);
	// Here start and end run along y, and both use the end inset.
	m_wallStart = static_cast<int>(m_wallY + endInset);
	m_wallEnd = static_cast<int>(m_wallY + m_wallHeight - endInset);
	// Boundaries start at the wall top plus the side inset, not at m_wallStart.
	computePositions(m_wallY + m_sideInset);
}


void ConstructionGraphicsSceneVertical::drawDimensions() {
	// drawDimensionChain gets the wall's right x and returns an x; the distance from the left edge
	// becomes the wall width.
	m_wallWidth = drawDimensionChain(m_wallX + m_wallWidth) - m_wallX;
}


void ConstructionGraphicsSceneVertical::drawWall() {
	if (m_layers.isEmpty())
		return;
	const double left = m_wallX;
	const double right = m_wallX + m_wallWidth;
	drawLayersAndWallLines(left, right, std::trunc(m_wallWidth));
	if (!m_showSideLabels)
		return;

	// the first layer is at the bottom, so the second label goes on top
	QGraphicsTextItem* second = addText(m_secondLabel, m_dimensionFont);
	QRectF r = second->boundingRect();
	// The second label sits above the top boundary with a gap of 0.1 text height; the first sits
	// the same gap below the bottom boundary.
	second->setPos((left + right - r.width()) / 2, m_positions.front() - 1.1 * r.height());
	QGraphicsTextItem* first = addText(m_firstLabel, m_dimensionFont);
	r = first->boundingRect();
	first->setPos((left + right - r.width()) / 2, m_positions.back() + 0.1 * r.height());
}


void ConstructionGraphicsSceneVertical::addLayerName(const ConstructionLayer& layer, double start, double length) {
	const double thickness = std::trunc(m_wallWidth);
	QGraphicsTextItem* name = addText(layer.m_name, m_dimensionFont);
	name->setZValue(2);
	name->setDefaultTextColor(contrastColor(layer.m_color, Qt::black));
	name->setTextWidth(thickness);
	setAlignment(name->document(), Qt::AlignVCenter);
	const double h = name->boundingRect().height();
	const double ideal = name->document()->idealWidth();
	// Centres the text across the wall: wallX 5, width 300 and ideal 80 give x = 115, so the text
	// spans 115 to 195 around 155.
	name->setPos(std::trunc(m_wallX + m_wallWidth - (ideal + thickness) / 2), std::trunc(start + (length - h) / 2));
	name->setVisible(length - 2 > h);
}


int ConstructionGraphicsSceneVertical::markedLayerHatchDistance(int /*length*/) const {
	// A fixed distance, whatever the layer length.
	return 10;
}


void ConstructionGraphicsSceneVertical::drawMarkerLines() {
	if (m_lineMarkers.isEmpty())
		return;
	const double p0 = m_positions.front();
	const double scale = std::trunc(m_positions.back() - p0) / m_totalWidth;
	const int left = static_cast<int>(m_wallX);
	const int right = static_cast<int>(m_wallX + m_wallWidth);
	double previousWidth = 0;
	for (int k = 0; k < m_lineMarkers.size(); ++k) {
		// positions count from the first layer, which lies at the bottom
		const double y = std::trunc((m_totalWidth - m_lineMarkers[k].m_pos) * scale) + std::trunc(p0);
		addLine(QLineF(left, y, right, y), scaledPen(m_lineMarkers[k].m_pen));

		GraphicsTextItemInRect* label = addMarkerLabel(k);
		// Labels start a quarter of the way across; odd-numbered ones move right by the previous
		// label's width plus 2, and each is centred vertically on its line.
		double lx = left + (right - left) / 4;
		if (k % 2 == 1)
			lx += 2 + previousWidth;
		const int h = static_cast<int>(label->boundingRect().height());
		label->setPos(lx, y - h / 2);
		previousWidth = label->boundingRect().width();
	}
}


void ConstructionGraphicsSceneVertical::drawMarkerArea() {
	const AreaMarker& area = m_areaMarker;
	if (!(area.m_start > 0 && area.m_end > 0 && area.m_end > area.m_start))
		return;
	const double scale = (m_wallEnd - m_wallStart - 2 * m_sideInset) / m_totalWidth;
	// Mirroring makes the end map to the smaller y, so h = startPx - endPx is positive when end >
	// start.
	const int endPx = static_cast<int>((m_totalWidth - area.m_end) * scale);
	const int startPx = static_cast<int>((m_totalWidth - area.m_start) * scale);
	const int y = endPx + static_cast<int>(m_positions.front());
	const int h = startPx - endPx;
	const double left = std::trunc(m_wallX);
	const double right = std::trunc(m_wallX + m_wallWidth);
	addMarkerAreaRect(QRectF(left, y, right - left, h), h);
}

} // namespace Loom
