/*
 * Draws a construction sketch whose layers run side by side from left to right across a horizontal
 * band of the frame. calculatePositions must run first: it sets the wall rectangle
 * (m_wallX/Y/Width/Height), m_wallStart/m_wallEnd and m_sideInset, then passes the x of the first
 * layer boundary to computePositions, which fills m_positions. drawDimensions then replaces
 * m_wallHeight with the height down to where the dimension chain starts. drawWall, addLayerName
 * and the marker methods read these shared fields, so all of them use the last layout and the last
 * dimension height.
 */
#include "Loom_ConstructionGraphicsSceneHorizontal.h"

#include <QGraphicsTextItem>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

#include "Loom_GraphicsTextItemInRect.h"

namespace Loom {

ConstructionGraphicsSceneHorizontal::ConstructionGraphicsSceneHorizontal(bool screenMode, QPaintDevice* device,
																		 QObject* parent) :
	ConstructionGraphicsSceneBase(screenMode, device, parent)
{
}


void ConstructionGraphicsSceneHorizontal::calculatePositions() {
	if (m_layers.isEmpty())
		return;
	const QRectF& F = m_frame;
	const double r = m_resolution;
	double top, bottom;
	if (m_screenMode) {
		// In screen mode the band starts 5 px below the frame top, and its bottom is measured from
		// the frame height alone.
		top = std::trunc(F.y() + 5);
		bottom = std::trunc(F.height() - 15);
	}
	else {
		// Print mode uses a margin of 5 * resolution at top and bottom.
		top = std::trunc(std::trunc(F.y()) + 5 * r);
		bottom = std::trunc(std::trunc(F.y() + F.height()) - 5 * r);
	}
	const double x0 = std::trunc(F.x());
	m_wallX = x0;
	m_wallY = top;
	m_wallWidth = std::trunc(F.width()) - x0;
	m_wallHeight = bottom - top;

	// The side inset is 3 % of the wall width but at least 10 px: width 600 gives 18, width 200
	// gives 10.
	if (!m_showSideLabels)
		m_sideInset = 0;
	else if (m_screenMode)
		m_sideInset = std::max(10, static_cast<int>(0.03 * m_wallWidth));
	else
		m_sideInset = static_cast<int>(std::max(10 * r, 0.03 * m_wallWidth));
	// Screen mode leaves 40 px before the first layer and 50 px after the last.
	const int startInset = m_screenMode ? 40 : static_cast<int>(5 * r);
	const int endInset = m_screenMode ? 50 : static_cast<int>(5 * r);
	m_wallStart = static_cast<int>(m_wallX + startInset);
	m_wallEnd = static_cast<int>(m_wallX + m_wallWidth - endInset);
	// The first boundary lies after the start inset plus the side inset: x0 = 5 and inset 18 give
	// 45 + 18 = 63.
	computePositions(m_wallStart + m_sideInset);
}


void ConstructionGraphicsSceneHorizontal::drawDimensions() {
	// drawDimensionChain gets the wall's bottom y and returns a y; the difference from the top
	// becomes the new wall height that later drawing uses.
	m_wallHeight = drawDimensionChain(m_wallY + m_wallHeight) - m_wallY;
}


void ConstructionGraphicsSceneHorizontal::drawWall() {
	if (m_layers.isEmpty())
		return;
	const double top = std::trunc(m_wallY);
	const double bottom = std::trunc(m_wallY + m_wallHeight);
	drawLayersAndWallLines(top, bottom, bottom - top);
	if (!m_showSideLabels)
		return;

	const double p0 = m_positions.front();
	const double pn = m_positions.back();
	QGraphicsTextItem* first = addText(m_firstLabel, m_dimensionFont);
	first->setTextWidth(p0);
	// The first label is centred in the space left of the first boundary: with p0 = 63 and an
	// ideal width of 40, x = 11.5.
	first->setPos((p0 - first->document()->idealWidth()) / 2, top - 2);
	QGraphicsTextItem* second = addText(m_secondLabel, m_dimensionFont);
	// The second label is centred between the last boundary and the frame's right edge.
	const double tw = std::trunc(m_frame.width() - pn);
	second->setTextWidth(tw);
	second->setPos((tw - second->document()->idealWidth()) / 2 + pn, top - 2);
}


void ConstructionGraphicsSceneHorizontal::addLayerName(const ConstructionLayer& layer, double start, double length) {
	const double top = std::trunc(m_wallY);
	const double bottom = std::trunc(m_wallY + m_wallHeight);
	const double thickness = bottom - top;
	QGraphicsTextItem* name = addText(layer.m_name, m_dimensionFont);
	name->setZValue(2);
	name->setDefaultTextColor(contrastColor(layer.m_color, Qt::black));
	// Because the text is rotated below, its width runs along the wall thickness and its bounding
	// height runs along the layer length.
	name->setTextWidth(thickness);
	setAlignment(name->document(), Qt::AlignVCenter);
	name->setRotation(-90); // reads upwards
	const double h = name->boundingRect().height();
	const double ideal = name->document()->idealWidth();
	// x centres the rotated text height within the layer; y starts at the bottom and moves up by
	// half the unused thickness, since rotated text runs upwards from its origin.
	name->setPos(std::trunc(start + (length - h) / 2), std::trunc(bottom - (thickness - ideal) / 2));
	// The name is hidden when the layer is not at least 2 px longer than the text height.
	name->setVisible(length - 2 > h);
}


int ConstructionGraphicsSceneHorizontal::markedLayerHatchDistance(int length) const {
	// Example: pen width 1.5 and length 200 give max(4, 10) = 10.
	return std::max(static_cast<int>(3 * m_pens.m_hatchPen.widthF()), length / 20);
}


void ConstructionGraphicsSceneHorizontal::drawMarkerLines() {
	if (m_lineMarkers.isEmpty())
		return;
	const double p0 = m_positions.front();
	// Pixels per metre: boundaries 63 to 563 over 0.5 m give 1000, so a marker at 0.2 m lands at x
	// = 263.
	const double scale = std::trunc(m_positions.back() - p0) / m_totalWidth;
	const double top = std::trunc(m_wallY);
	const double bottom = std::trunc(m_wallY + m_wallHeight);
	double previousHeight = 0;
	for (int k = 0; k < m_lineMarkers.size(); ++k) {
		const double x = std::trunc(scale * m_lineMarkers[k].m_pos) + std::trunc(p0);
		addLine(QLineF(x, top, x, bottom), scaledPen(m_lineMarkers[k].m_pen));

		GraphicsTextItemInRect* label = addMarkerLabel(k);
		const int ideal = static_cast<int>(label->document()->idealWidth());
		double lx = x - ideal / 2;
		const double limit = m_wallEnd - m_sideInset;
		// A label past the right limit is moved left by its overshoot: x = 580, ideal 40, limit
		// 550 gives lx = 560, so lx = 540 - 10 = 530.
		if (lx > limit)
			lx = (x - ideal) - (lx - limit);
		// Labels sit at three quarters of the wall height; odd-numbered ones drop by the previous
		// label's height plus 2.
		double ly = top + 0.75 * (bottom - top);
		if (k % 2 == 1)
			ly += 2 + previousHeight;	// alternate rows so neighbouring labels do not overlap
		label->setPos(lx, ly);
		previousHeight = label->boundingRect().height();
	}
}


void ConstructionGraphicsSceneHorizontal::drawMarkerArea() {
	const AreaMarker& area = m_areaMarker;
	// Drawn only when 0 < start < end.
	if (!(area.m_start > 0 && area.m_end > 0 && area.m_end > area.m_start))
		return;
	// This scale comes from the wall span minus both side insets, not from m_positions as in
	// drawMarkerLines.
	const double scale = (m_wallEnd - m_wallStart - 2 * m_sideInset) / m_totalWidth;
	const int x = static_cast<int>(area.m_start * scale) + static_cast<int>(m_positions.front());
	// The width is the difference of the truncated ends, so the rectangle ends where end * scale
	// truncates.
	const int w = static_cast<int>(area.m_end * scale) - static_cast<int>(area.m_start * scale);
	const double top = std::trunc(m_wallY);
	const double bottom = std::trunc(m_wallY + m_wallHeight);
	addMarkerAreaRect(QRectF(x, top, w, bottom - top), w);
}

} // namespace Loom
