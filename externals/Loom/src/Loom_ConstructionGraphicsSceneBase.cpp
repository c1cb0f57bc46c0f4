/*
 * Builds a construction sketch out of graphics items. setup() returns early unless the frame, the
 * layers or the visible-item bits differ, or a setter has raised m_changed. Otherwise it clears
 * the scene, sums the layer widths and calls the subclass hooks in a fixed order, positions first.
 * The marker and background setters only record a change, so the drawing follows at the next
 * setup(). The shared helpers work in along/across coordinates that scenePoint maps to x/y, so one
 * path serves the horizontal and the vertical scene.
 */
#include "Loom_ConstructionGraphicsSceneBase.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGraphicsTextItem>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "Loom_GraphicsRectItemWithHatch.h"
#include "Loom_GraphicsTextItemInRect.h"
#include "Loom_TextFrame.h"

namespace Loom {

namespace {

// The four scene fonts are built from this: the default font with only the point size changed.
QFont baseFont(int pointSize) {
	QFont font;
	font.setPointSize(pointSize);
	return font;
}

// Size of a text in a font on a device.
QRectF measureText(QPaintDevice* device, const QFont& font, const QString& text) {
	// Measured through a temporary TextFrame laid out on the given device, so the size is in that
	// device's pixels.
	TextFrame frame(nullptr);
	frame.setDefaultFont(font);
	frame.setText(text);
	return frame.frameRect(device, -1);
}

// Drops the fraction toward zero, e.g. 12.9 gives 12 and -12.9 gives -12, so boundaries and label
// positions stay on whole pixels.
double trunc(double v) {
	return std::trunc(v);
}

} // namespace


// Each channel is raised to 2.2 and weighted. Pure yellow gives 0.2126 + 0.7152 = 0.93, so
// preferred is returned. Mid grey (0.5 per channel) gives about 0.22, so white is returned.
QColor contrastColor(const QColor& base, const QColor& preferred) {
	const double luminance = 0.2126 * std::pow(base.redF(), 2.2) + 0.7152 * std::pow(base.greenF(), 2.2)
			+ 0.0722 * std::pow(base.blueF(), 2.2);
	return luminance > 0.5 ? preferred : QColor(Qt::white);
}


void setAlignment(QTextDocument* document, Qt::Alignment alignment) {
	const QTextBlock block = document->firstBlock();
	if (!block.isValid() || block.layout() == nullptr || block.layout()->lineCount() < 1)
		return;
	// textOption() returns a copy, so it is changed and set back.
	QTextOption option = block.layout()->textOption();
	option.setAlignment(alignment);
	block.layout()->setTextOption(option);
}


// When printing, widths scale with the resolution. Example, resolution 10: dimension pen 2, wall
// pen 8, cut pen 2, hatch pen 1. On screen the wall and cut pens are fixed at 2 and 1.
void ConstructionGraphicsSceneBase::InternalPens::setPens(const QColor& background, bool screenMode,
														  double resolution)
{
	// Every colour passes through contrastColor, so on a dark background every pen turns white.
	const QColor black(Qt::black);
	m_dimensionPen = QPen(contrastColor(background, screenMode ? QColor(Qt::gray) : black));
	m_dimensionPen.setWidthF(std::max(1.0, 0.2 * resolution));
	m_wallPen = QPen(contrastColor(background, black));
	m_wallPen.setWidth(screenMode ? 2 : static_cast<int>(0.8 * resolution));
	m_cutPen = QPen(contrastColor(background, Qt::darkGray));
	m_cutPen.setWidthF(screenMode ? 1.0 : 0.2 * resolution);
	m_cutPen.setStyle(Qt::DashLine);
	m_hatchPen = QPen(contrastColor(background, screenMode ? QColor(Qt::white) : black));
	m_hatchPen.setWidthF(std::max(1.0, 0.1 * resolution));
}


ConstructionGraphicsSceneBase::ConstructionGraphicsSceneBase(bool screenMode, QPaintDevice* device,
															 QObject* parent) :
	QGraphicsScene(parent),
	m_dimensionFontScreen(baseFont(8)),
	m_dimensionFontScaled(baseFont(6)),
	m_captionFontScreen(baseFont(10)),
	m_captionFontScaled(baseFont(8)),
	m_screenMode(screenMode),
	m_device(device)
{
	// Checked only in debug builds. The caption created just below is laid out on m_device by
	// addText.
	Q_ASSERT_X(m_device != nullptr, "ConstructionGraphicsSceneBase", "m_device");
	// The first pens and caption use the style's window colour and the default resolution 1.0. The
	// next clear() uses m_background instead.
	setPensAndStrings(QApplication::style()->standardPalette().color(QPalette::Window));
}


ConstructionGraphicsSceneBase::~ConstructionGraphicsSceneBase() = default;


void ConstructionGraphicsSceneBase::setup(QRect frame, QPaintDevice* device, double resolution,
										  const QVector<ConstructionLayer>& layers, const QString& firstLabel,
										  const QString& secondLabel, int visibleItems)
{
	Q_ASSERT_X(device != nullptr, "ConstructionGraphicsSceneBase::setup", "device");
	// Taken before the flags are overwritten, so the early-return test can compare the old and new
	// visibility.
	const int oldBits = visibleItemBits();
	m_showDimensions = visibleItems & 1;
	m_showLayerNames = visibleItems & 2;
	m_showSideLabels = visibleItems & 4;
	m_resolution = resolution;
	m_device = device;
	const QRectF newFrame(frame.left(), frame.top(), frame.width(), frame.height());

	// The labels and the device and resolution are stored before the early return. They take
	// effect at the next rebuild, but they do not cause one.
	m_firstLabel = firstLabel;
	m_secondLabel = secondLabel;
	// m_changed is reset only when a rebuild follows, so a pending marker change survives an early
	// return.
	if (newFrame == m_frame && layers == m_layers && oldBits == visibleItems && !m_changed)
		return;
	m_changed = false;

	// Screen mode uses 8- and 10-point fonts, otherwise 6- and 8-point.
	m_dimensionFont = m_screenMode ? m_dimensionFontScreen : m_dimensionFontScaled;
	m_captionFont = m_screenMode ? m_captionFontScreen : m_captionFontScaled;
	// The size of a capital T in the dimension font is kept in m_textHeight and m_textWidth for
	// the drawing steps.
	const QRectF letter = measureText(m_device, m_dimensionFont, "T");
	m_textHeight = letter.height();
	m_textWidth = letter.width();

	// clear() empties m_layers, so the new layers are assigned only after it.
	clear();
	m_layers = layers;
	m_frame = newFrame;

	m_totalWidth = 0;
	// A zero or negative width also ends the rebuild, leaving only the hidden caption. The frame
	// and layers are already stored, so the same call again returns early.
	for (const ConstructionLayer& layer : m_layers) {
		// also not a number or infinite (a damaged file): such a drawing would be
		// billions of pixels long and its hatching would never end
		if (!(layer.m_width > 0) || !std::isfinite(layer.m_width))
			return; // nothing sensible to draw
		m_totalWidth += layer.m_width;
	}
	// Finite widths can still add up to infinity, e.g. two of 1e308, hence the second check. An
	// empty list also draws nothing.
	if (m_layers.isEmpty() || !std::isfinite(m_totalWidth))
		return;

	// The positions come first because the dimension chain and the layer drawing read m_positions.
	// Dimensions are drawn only when bit 0 is set.
	calculatePositions();
	if (m_showDimensions)
		drawDimensions();
	drawWall();
	drawMarkerLines();
	drawMarkerArea();

	// Fixing the scene rect to the frame keeps it from growing to items that reach outside.
	setSceneRect(m_frame);
	emit changed(QList<QRectF>() << m_frame);
}


// QGraphicsScene::clear deletes every item, the caption included. The pointer is therefore dropped
// and a new hidden caption made at once, because drawDimensionChain uses m_caption without a
// check.
void ConstructionGraphicsSceneBase::clear() {
	QGraphicsScene::clear();
	m_caption = nullptr;
	setPensAndStrings(m_background);
	m_layers.clear();
}


// Only marks the change. The pens and the caption take the new colour when the next rebuild runs
// clear().
void ConstructionGraphicsSceneBase::setBackground(const QColor& background) {
	if (background == m_background)
		return;
	m_background = background;
	m_changed = true;
}


// The index refers to the caller's layer list. Setting the same index again is no change, so setup
// can still return early.
void ConstructionGraphicsSceneBase::markLayer(int index) {
	if (index == m_markedLayer)
		return;
	m_markedLayer = index;
	m_changed = true;
}


// Always marks a change, even for an equal marker.
void ConstructionGraphicsSceneBase::setAreaMarker(const AreaMarker& marker) {
	m_areaMarker = marker;
	m_changed = true;
}


// Pen and brush are kept; only the zero range removes the area.
void ConstructionGraphicsSceneBase::removeAreaMarker() {
	m_areaMarker.m_start = 0;
	m_areaMarker.m_end = 0;
	m_changed = true;
}


void ConstructionGraphicsSceneBase::addLinemarker(double position, const QPen& pen, const QString& name) {
	addLinemarker(LineMarker{position, pen, name});
}


void ConstructionGraphicsSceneBase::addLinemarker(const LineMarker& marker) {
	// Markers accumulate, duplicates included. Of the shown methods, only clearLineMarkers removes
	// them.
	m_lineMarkers.append(marker);
	m_changed = true;
}


void ConstructionGraphicsSceneBase::clearLineMarkers() {
	if (m_lineMarkers.isEmpty())
		return;
	m_lineMarkers.clear();
	m_changed = true;
}


QGraphicsTextItem* ConstructionGraphicsSceneBase::addText(const QString& text, const QFont& font) {
	QGraphicsTextItem* item = QGraphicsScene::addText(text);
	// With the layout on m_device, boundingRect() is in that device's pixels.
	item->document()->documentLayout()->setPaintDevice(m_device);
	setAlignment(item->document(), Qt::AlignVCenter);
	item->setFont(font);
	item->setDefaultTextColor(contrastColor(m_background, Qt::black));
	return item;
}


GraphicsTextItemInRect* ConstructionGraphicsSceneBase::addTextInRect(const QString& text, const QFont& font) {
	GraphicsTextItemInRect* item = new GraphicsTextItemInRect(text, nullptr);
	addItem(item);
	item->document()->documentLayout()->setPaintDevice(m_device);
	setAlignment(item->document(), Qt::AlignVCenter);
	item->setFont(font);
	item->m_fillColor = Qt::white;
	item->m_framePen = QPen(QBrush(Qt::black), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
	// Contrasts with the item's own white fill, not with the scene background.
	item->setDefaultTextColor(contrastColor(item->m_fillColor, Qt::black));
	return item;
}


GraphicsRectItemWithHatch* ConstructionGraphicsSceneBase::addHatchedRect(double x, double y, double w, double h,
																		  HatchingType type, int distance,
																		  const QPen& hatchPen, const QPen& pen,
																		  const QBrush& brush)
{
	GraphicsRectItemWithHatch* item = new GraphicsRectItemWithHatch(type, distance);
	item->setRect(x, y, w, h);
	// A default QBrush leaves the item's own brush unchanged.
	if (brush != QBrush())
		item->setBrush(brush);
	item->setPen(pen);
	item->setHatchPen(hatchPen);
	addItem(item);
	return item;
}


// Example: 0.24 m gives 240.
double ConstructionGraphicsSceneBase::convertUnit(double metres) const {
	return metres * 1000;
}


QString ConstructionGraphicsSceneBase::dimLabel(double metres) const {
	// the decimal separator of the interface beside every other number shown
	const double u = convertUnit(metres);
	// A fraction below 0.1 counts as whole: 240.04 gives "240", while 0.0125 m gives 12.5 and
	// "12.5". %L uses the locale's decimal separator.
	if (std::fabs(u - std::floor(u)) < 0.1)
		return QString("%L1").arg(std::floor(u + 0.5), 0, 'f', 0);
	return QString("%L1").arg(u, 0, 'f', 1);
}


QPointF ConstructionGraphicsSceneBase::scenePoint(double along, double across) const {
	return m_vertical ? QPointF(across, along) : QPointF(along, across);
}


// m_totalWidth is positive here because setup() checked every width. Each share is truncated to
// whole pixels. Example: available 600, widths 0.1 and 0.2 m give scale 2000 and positions p0,
// p0+200, p0+600. The result holds n+1 boundaries in drawn order.
void ConstructionGraphicsSceneBase::computePositions(double p0) {
	const double available = m_wallEnd - m_wallStart - 2 * m_sideInset;
	const double scale = available / m_totalWidth;
	m_positions.assign(1, p0);
	for (int k = 0; k < m_layers.size(); ++k)
		m_positions.push_back(m_positions.back() + trunc(scale * m_layers[layerIndex(k)].m_width));
}


// Example: with three layers in the vertical scene, drawn 0 is layer 2 and drawn 2 is layer 0.
int ConstructionGraphicsSceneBase::layerIndex(int drawnIndex) const {
	return m_vertical ? m_layers.size() - 1 - drawnIndex : drawnIndex;
}


namespace {

// Places a label whose box covers [alongStart, alongEnd] along the layer axis
// and starts at acrossStart; in the vertical scene the text reads upwards.
void placeLabel(QGraphicsTextItem* item, bool vertical, double alongStart, double alongEnd, double acrossStart) {
	// Rotated by -90 degrees, the text runs upward from its position, so the position sits at
	// alongEnd.
	if (vertical) {
		item->setRotation(-90);
		item->setPos(acrossStart, alongEnd);
	}
	else
		item->setPos(alongStart, acrossStart);
}

} // namespace


double ConstructionGraphicsSceneBase::drawDimensionChain(double farEdge) {
	setFont(m_dimensionFont);
	// t is the gap and tick unit: 0.8 × resolution, at least 3. Resolution 10 gives 8; resolution
	// 2 gives 1.6, so 3.
	const double t = 0.8 * m_resolution < 3 ? 3.0 : trunc(0.8 * m_resolution);
	const int n = m_layers.size();
	const std::vector<double>& p = m_positions;

	QVector<LabelProperties> fitting;
	QVector<LabelProperties> notFitting;
	double maxH = 0;
	for (int i = 0; i < n; ++i) {
		LabelProperties label;
		label.m_text = dimLabel(m_layers[layerIndex(i)].m_width);
		label.m_item = addText(label.m_text, m_dimensionFont);
		label.m_rect = label.m_item->boundingRect();
		label.m_layerIndex = i;
		maxH = std::max(maxH, label.m_rect.height());
		// A label fits when its width is at most the layer span less t on each side, e.g. span 200
		// with t 8 allows up to 184.
		label.m_fits = label.m_rect.width() <= trunc(p[i + 1] - p[i] - 2 * t);
		(label.m_fits ? fitting : notFitting).append(label);
	}

	const bool allFit = notFitting.isEmpty();
	const double c = farEdge - (allFit ? 2.1 : 3.1) * maxH;				// layer line
	// With one overflowing layer, the total line coincides with the layer line.
	const double L0 = (n == 1 && !allFit) ? c : farEdge - maxH;				// total line
	// With a single fitting layer, the returned edge is measured from the total line.
	const double lastLine = (n >= 2 || !allFit) ? c : L0;

	auto centre = [&](int i) { return p[i] + (p[i + 1] - p[i]) / 2; };
	for (const LabelProperties& label : fitting) {
		const double m = centre(label.m_layerIndex);
		const double w = label.m_rect.width();
		placeLabel(label.m_item, m_vertical, m - w / 2, m + w / 2, c - label.m_rect.height());
	}
	// labels too wide for their layer go beyond the layer line, one after another, with a leader
	double previousEnd = -1e30;
	for (const LabelProperties& label : notFitting) {
		const double m = centre(label.m_layerIndex);
		const double w = label.m_rect.width();
		// Each overflowing label starts no earlier than the previous one ends, so none overlap.
		// The leader runs from the layer centre on the layer line to the label's middle, 2t
		// further out.
		const double start = std::max(m - w / 2, previousEnd);
		placeLabel(label.m_item, m_vertical, start, start + w, c);
		addLine(QLineF(scenePoint(m, c), scenePoint(start + w / 2, c + 2 * t)), m_pens.m_dimensionPen);
		previousEnd = start + w;
	}

	const double M = (p[0] + p[n]) / 2;
	QGraphicsTextItem* total = addText(dimLabel(m_totalWidth), m_dimensionFont);
	const QRectF totalRect = total->boundingRect();
	placeLabel(total, m_vertical, trunc(M - totalRect.width() / 2), trunc(M + totalRect.width() / 2),
			   L0 - totalRect.height());
	// The caption is shown only here, placed t beyond the total line.
	m_caption->setVisible(true);
	const double captionWidth = m_caption->boundingRect().width();
	placeLabel(m_caption, m_vertical, trunc(M - captionWidth / 2), trunc(M + captionWidth / 2), L0 + t);

	const QPen& pen = m_pens.m_dimensionPen;
	// Both lines overshoot the outer boundaries by t.
	for (double line : {L0, c})
		addLine(QLineF(scenePoint(p[0] - t, line), scenePoint(p[n] + t, line)), pen);

	// Half-length of the slanted ticks, e.g. t 8 gives floor(5.6) = 5.
	const double s = trunc(std::floor(0.7 * t));
	auto slash = [&](double a, double line) {
		addLine(QLineF(scenePoint(a - s, line + s), scenePoint(a + s, line - s)), pen);
	};
	// Every boundary gets an extension line and a tick on the layer line. The two outer ones reach
	// the total line and get a second tick.
	for (int j = 0; j <= n; ++j) {
		const double a = trunc(p[j]);
		const bool outer = j == 0 || j == n;
		addLine(QLineF(scenePoint(a, trunc(t + c - maxH)), scenePoint(a, outer ? L0 + t : c + t)), pen);
		slash(a, c);
		if (outer)
			slash(a, L0);
	}
	return lastLine - maxH;
}


void ConstructionGraphicsSceneBase::drawLayersAndWallLines(double acrossStart, double acrossEnd, double thickness) {
	const int n = m_layers.size();
	const std::vector<double>& p = m_positions;
	for (int k = 0; k < n; ++k) {
		const int index = layerIndex(k);
		const ConstructionLayer& layer = m_layers[index];
		const int a = static_cast<int>(p[k]);
		const int length = static_cast<int>(p[k + 1] - a);
		HatchingType type = layer.m_hatching;
		int distance = 0; // unmarked layers show only the insulation loops (minimum factor 3)
		QPen hatchPen = m_pens.m_hatchPen;
		// The marked layer is matched by its index in the caller's list. Its hatch type is fixed
		// and its spacing comes from the subclass, in a colour contrasting with the layer.
		if (index == m_markedLayer) {
			type = HT_LinesObliqueLeftToRight;
			distance = markedLayerHatchDistance(length);
			hatchPen.setColor(contrastColor(layer.m_color, Qt::black));
		}
		// normalized() keeps the width and height positive whatever the sign of thickness.
		const QRectF r = QRectF(scenePoint(a, acrossStart), scenePoint(a + length, acrossStart + thickness)).normalized();
		GraphicsRectItemWithHatch* item = addHatchedRect(r.x(), r.y(), r.width(), r.height(), type, distance,
														 hatchPen, QPen(layer.m_color),
														 QBrush(layer.m_color, Qt::SolidPattern));
		item->setFlag(QGraphicsItem::ItemIsSelectable, true);
		// Holds the caller's index, not the drawn position, so an item maps back to m_layers even
		// in the reversed vertical order.
		item->setData(0, static_cast<unsigned int>(index));
		if (m_showLayerNames)
			addLayerName(layer, a, length);
	}

	addLine(QLineF(scenePoint(p[0], acrossStart), scenePoint(p[0], acrossEnd)), m_pens.m_wallPen);
	addLine(QLineF(scenePoint(p[n], acrossStart), scenePoint(p[n], acrossEnd)), m_pens.m_wallPen);
	// The first cut line is moved in by the cut pen's integer width; the second lies on acrossEnd.
	const int cw = m_pens.m_cutPen.width();
	addLine(QLineF(scenePoint(p[0], acrossStart + cw), scenePoint(p[n], acrossStart + cw)), m_pens.m_cutPen);
	addLine(QLineF(scenePoint(p[0], acrossEnd), scenePoint(p[n], acrossEnd)), m_pens.m_cutPen);
}


GraphicsTextItemInRect* ConstructionGraphicsSceneBase::addMarkerLabel(int k) {
	GraphicsTextItemInRect* label = addTextInRect(m_lineMarkers[k].m_name, m_captionFont);
	setAlignment(label->document(), Qt::AlignVCenter);
	// Replaces the fill-based colour from addTextInRect with one contrasting with the scene
	// background.
	label->setDefaultTextColor(contrastColor(m_background, Qt::black));
	return label;
}


QPen ConstructionGraphicsSceneBase::scaledPen(const QPen& pen) const {
	QPen scaled(pen);
	// Example: width 0.5 at resolution 10 gives 5.
	scaled.setWidthF(pen.widthF() * m_resolution);
	return scaled;
}


void ConstructionGraphicsSceneBase::addMarkerAreaRect(const QRectF& rect, int extentAlong) {
	QPen hatchPen = m_pens.m_hatchPen;
	hatchPen.setColor(Qt::gray);
	// The larger of three hatch-pen widths and a twentieth of the extent, e.g. width 1 and extent
	// 400 give max(3, 20) = 20.
	const int distance = std::max(static_cast<int>(3 * hatchPen.widthF()), extentAlong / 20);
	addHatchedRect(rect.x(), rect.y(), rect.width(), rect.height(), HT_CrossObliqueLines, distance, hatchPen,
				   scaledPen(m_areaMarker.m_pen), m_areaMarker.m_brush);
}


void ConstructionGraphicsSceneBase::setPensAndStrings(const QColor& background) {
	// Uses the current m_resolution; setup() stores the resolution before clear(), so a rebuild
	// picks up a new one.
	m_pens.setPens(background, m_screenMode, m_resolution);
	m_caption = addText(tr("Layer widths in [%1]").arg("mm"), m_captionFont);
	m_caption->setVisible(false);
	m_caption->setDefaultTextColor(contrastColor(background, Qt::black));
}


// Encodes the flags the way setup() decodes visibleItems, for its change test.
int ConstructionGraphicsSceneBase::visibleItemBits() const {
	return (m_showDimensions ? 1 : 0) | (m_showLayerNames ? 2 : 0) | (m_showSideLabels ? 4 : 0);
}

} // namespace Loom
