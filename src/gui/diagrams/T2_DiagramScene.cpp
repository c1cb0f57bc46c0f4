/*
 * Draws a wall's construction sketch, or its temperature, vapour-pressure or water-content
 * profile, into a graphics scene from private copies of the input data and results. setup skips
 * work when nothing changed, measures a sample letter on the paint device and clears the scene
 * while keeping plain text items for reuse. It then runs calculatePositions, drawDimensions,
 * drawWall and the profile routines in that order: later steps read the plot box and layer edges
 * the first one sets, and drawDimensions shrinks the plot height to make room for its label rows.
 */
#include "T2_DiagramScene.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QGraphicsTextItem>
#include <QLine>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextDocument>

#include "Loom_GraphicsRectItemWithHatch.h"
#include "Loom_TextFrame.h"
#include "Loom_TextFrameInformations.h"

#include "T2_Calculation.h"
#include "T2_CondensateAssessment.h"
#include "T2_InputData.h"
#include "T2_Results.h"

namespace {

/*! Pa between two pressure lines below which they cannot be told apart. */
const double VISIBLE_PRESSURE = 0.5;

// All scene texts share the translation context of the graphics scene.
struct SceneTexts {
	// Gives the free code in this file a static tr() in that context.
	Q_DECLARE_TR_FUNCTIONS(QGraphicsScene)
};

// Truncation towards zero, kept in double so that no value can overflow an int.
double tr0(double v) {
	// tr0(2.7) is 2 and tr0(-2.7) is -2, where floor would give -3.
	return std::trunc(v);
}

bool allFinite(const std::vector<double>& values) {
	// An empty vector counts as all finite.
	return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace


// The font family argument is ignored; the scene owns both data copies, the pens and the caption
// set, and the destructor deletes all four.
DiagramScene::DiagramScene(const QString& /*fontFamily*/, bool screenMode, QPaintDevice* paintDevice, QObject* parent) :
	QGraphicsScene(parent),
	m_results(new Results),
	m_inputData(new InputData),
	m_colorDarkRed(139, 0, 0),
	m_colorDarkBlue("darkblue"),
	m_colorDodgerBlue("dodgerblue"),
	m_colorBlue("blue"),
	m_colorMediumSlateBlue("mediumslateblue"),
	m_colorLightSkyBlue("lightskyblue"),
	m_screenMode(screenMode),
	m_paintDevice(paintDevice),
	m_pens(new InternalPens(this)),
	m_strings(new InternalStringItems(this))
{
	// All four fonts start from the default font and differ only in point size.
	m_labelFontScreen = QFont();
	m_labelFontPrint = m_labelFontScreen;
	m_captionFontScreen = m_labelFontScreen;
	m_captionFontPrint = m_labelFontScreen;
	m_labelFontScreen.setPointSize(8);
	// 7 pt is the smallest text that stays readable on paper
	m_labelFontPrint.setPointSize(7);
	m_captionFontScreen.setPointSize(10);
	m_captionFontPrint.setPointSize(8);
	// Built here with the initial resolution and caption font; setup remakes the pens once the
	// resolution is set, and clear remakes the captions.
	m_pens->setPens();
	m_strings->setStrings();
}

DiagramScene::~DiagramScene() {
	delete m_inputData;
	delete m_results;
	delete m_pens;
	delete m_strings;
}

void DiagramScene::setup(QRect rect, QPaintDevice* paintDevice, double resolution, const Results& results,
						 const InputData& inputData, Settings::DiagramType type)
{
	// A zero, negative, NaN or infinite resolution falls back to 1, since pen widths and margins
	// are multiples of it.
	m_resolution = (std::isfinite(resolution) && resolution > 0) ? resolution : 1.0;
	// the text items lay out on the device: another device (or one at the same
	// address with another resolution) needs them made anew, never kept
	const QSize deviceDpi = paintDevice ? QSize(paintDevice->logicalDpiX(), paintDevice->logicalDpiY()) : QSize();
	// A null device gives an empty DPI size, so two null devices in a row count as the same
	// device.
	const bool sameDevice = paintDevice == m_paintDevice && deviceDpi == m_deviceDpi;
	m_paintDevice = paintDevice;
	m_deviceDpi = deviceDpi;
	// Device and DPI were stored just above, so even a skipped call updates what the next call
	// compares against.
	if (sameDevice && QRectF(rect) == m_rect && results.isEqual(*m_results) && inputData.isEqual(*m_inputData)
		&& type == m_diagramType)
		return;
	// No diagram: the previous drawing stays in the scene and the stored data are left as they
	// were.
	if (type == Settings::DT_None)
		return;

	// The fonts are chosen before clear, which rebuilds the captions in the caption font.
	m_labelFont = m_screenMode ? m_labelFontScreen : m_labelFontPrint;
	m_captionFont = m_screenMode ? m_captionFontScreen : m_captionFontPrint;
	Loom::TextFrame frame(nullptr);
	frame.setDefaultFont(m_labelFont);
	frame.setText("T");
	// One letter's height and width on the device set the right-side reserve, the spacing of tick
	// labels and the gap before right-hand labels; an empty measurement keeps the previous values.
	const QRectF textRect = frame.frameRect(m_paintDevice, -1);
	if (!textRect.isEmpty()) {
		m_textHeight = textRect.height();
		m_textWidth = textRect.width();
	}

	// Besides emptying the scene, clear recreates the hidden caption items that the drawing
	// routines later show and place.
	clear();
	*m_results = results;
	m_diagramType = type;
	*m_inputData = inputData;
	m_rect = QRectF(rect);
	// Pens are remade because their widths follow the resolution set above.
	m_pens->setPens();

	// refused input has no profiles; its layers can still be sketched
	if (m_results->m_resultCode == Results::RC_InvalidInput && type != Settings::DT_ConstructionSketch)
		return;
	// Each layer width must be positive and finite, and so must their sum, since
	// calculatePositions divides by it; otherwise nothing is drawn into the cleared scene.
	m_totalWidth = 0;
	if (m_inputData->m_layers.empty())
		return;
	for (const MaterialLayer& layer : m_inputData->m_layers) {
		const double w = layer.width(LengthUnit::Metre);
		if (!(w > 0) || !std::isfinite(w))
			return;
		m_totalWidth += w;
	}
	if (!std::isfinite(m_totalWidth))
		return;

	// The order matters: the dimension chain lowers m_height, and the wall and profiles are drawn
	// into the reduced height.
	calculatePositions();
	drawDimensions();
	drawWall();

	if (type != Settings::DT_ConstructionSketch) {
		// Water content needs the extended model; vapour pressure can fall back to the Glaser
		// pressures.
		const bool extendedProfile = hasExtendedProfile(*m_results);
		// without a solution of the extended model the planner still sees where the Glaser method
		// puts the condensate
		const bool glaserProfile = drawsGlaserProfile();
		if (type == Settings::DT_VapourPressure && (extendedProfile || glaserProfile))
			drawVappressProfile(glaserProfile);
		else if (type == Settings::DT_WaterContent && extendedProfile)
			drawWaterContentProfile();
		// The temperature curve is added to either profile when the thermal check passes.
		if (m_inputData->checkThermal())
			drawTemperatureProfile();
		// Layer boundaries and the last face are drawn last, so at equal z-value they lie over the
		// profiles; the first face already has its side line from drawWall.
		for (size_t i = 1; i < m_positions.size(); ++i) {
			const double x = tr0(m_positions[i]);
			addLine(x, m_top, x, m_top + m_height, m_pens->m_penBoundary);
		}
	}
	// The scene rect is the requested rectangle, not the items' bounds, and the change signal is
	// sent for it directly.
	setSceneRect(m_rect);
	emit changed(QList<QRectF>() << m_rect);
}

QGraphicsTextItem* DiagramScene::addText(const QString& text, const QFont& font) {
	QGraphicsTextItem* item = newTextItem(font);
	item->setPlainText(text);
	// The flag lets clear keep this item for the next drawing.
	item->setData(ReusableTextKey, true);
	addItem(item);
	return item;
}

QGraphicsTextItem* DiagramScene::addRichText(const QString& html, const QFont& font) {
	// not kept for reuse: a rich text leaves its formats to the next text set
	QGraphicsTextItem* item = newTextItem(font);
	item->setHtml(html);
	addItem(item);
	return item;
}

QGraphicsTextItem* DiagramScene::newTextItem(const QFont& font) {
	// every setting lays the text out again: device and font first, so that the text is laid out once
	std::unique_ptr<QGraphicsTextItem> item;
	// A fresh item gets the device only when there is one; a reused item always takes the current
	// device, even a null one.
	if (m_spareTextItems.empty()) {
		item.reset(new QGraphicsTextItem);
		if (m_paintDevice != nullptr)
			item->document()->documentLayout()->setPaintDevice(m_paintDevice);
	}
	else {
		item = std::move(m_spareTextItems.back());
		m_spareTextItems.pop_back();
		// the last drawing's device may be gone: replaced before anything lays the old text out
		item->document()->documentLayout()->setPaintDevice(m_paintDevice);
		// Each property a drawing may change on a text item is reset: position, the captions'
		// rotation, the legend's z-value, visibility and a fixed text width.
		item->setPos(0, 0);
		item->setRotation(0);
		item->setZValue(0);
		item->show();
		if (item->textWidth() != -1)
			item->setTextWidth(-1);
	}
	// Setting the font only when it differs saves another layout.
	if (item->font() != font)
		item->setFont(font);
	// Ownership passes to the caller, which adds the item to the scene.
	return item.release();
}

void DiagramScene::clear() {
	// a text item costs more to make than to fill: the plain ones are kept for the next drawing
	for (QGraphicsItem* item : items()) {
		// Only top-level flagged items are kept; QGraphicsScene::clear deletes whatever is still
		// in the scene, rich text included.
		if (item->parentItem() == nullptr && item->data(ReusableTextKey).toBool()) {
			removeItem(item);
			// The cast holds because only addText sets the flag, and it always makes a text item.
			m_spareTextItems.emplace_back(static_cast<QGraphicsTextItem*>(item));
		}
	}
	QGraphicsScene::clear();
	// The caption pointers refer to items just moved aside or deleted, so the captions are made
	// anew, taking spare items where there are any.
	m_strings->setStrings();
}


// *** Layout, pens and captions ***

void DiagramScene::InternalPens::setPens() {
	const double res = m_scene->m_resolution;
	const bool screen = m_scene->m_screenMode;

	// At least 1 px, otherwise a quarter of the resolution truncated: resolution 6 gives 1,
	// resolution 10 gives 2.
	m_penPsat.setWidthF(0.25 * res < 1 ? 1.0 : tr0(0.25 * res));
	m_penPsat.setColor(m_scene->m_colorDarkBlue);
	// Resolution 10 gives 4.5; below resolution 4 the 1.8 floor applies.
	m_penPv.setWidthF(std::max(1.8, 0.45 * res));
	m_penPv.setColor(m_scene->m_colorDarkBlue);
	// 1 px up to resolution 1, then a fifth of the resolution but at least 1: resolution 10 gives
	// 2.
	m_penPvCalc.setWidthF(res <= 1 ? 1.0 : std::max(1.0, 0.2 * res));
	// Qt measures dash patterns in pen widths, so 4 : 3 scales with the pen.
	m_penPvCalc.setDashPattern(QVector<qreal>() << 4 << 3);
	m_penBoundary.setWidthF(std::max(2.0, 0.6 * res));
	m_penBoundary.setColor(screen ? Qt::darkGray : Qt::black);
	m_penBoundary.setCapStyle(Qt::FlatCap);
	m_penDimension.setWidthF(std::max(1.0, 0.2 * res));
	m_penDimension.setColor(screen ? Qt::gray : Qt::black);
	// An integer width: on paper 0.8 of the resolution truncated, so resolution 1 gives 0, which
	// Qt draws as a one-pixel cosmetic line.
	m_penWallSide.setWidth(screen ? 2 : static_cast<int>(0.8 * res));
	m_penWallSide.setColor(Qt::black);
	m_penWallEdge.setWidthF(screen ? 1.0 : 0.2 * res);
	m_penWallEdge.setColor(Qt::darkGray);
	m_penWallEdge.setStyle(Qt::DashLine);
	// profile and axis pens: a share of the resolution, but no thinner than their least width
	const auto setPen = [res](QPen& pen, double minimum, double share, const QColor& colour) {
		pen.setWidthF(std::max(minimum, share * res));
		pen.setColor(colour);
	};
	// With resolution 10 the temperature pen is 4 wide; with resolution 2 its minimum of 1.5
	// applies.
	setPen(m_penTemperature, 1.5, 0.4, m_scene->m_colorDarkRed);
	setPen(m_penTemperatureAxis, 1.0, 0.4, m_scene->m_colorDarkRed);
	setPen(m_penVapourAxis, 1.0, 0.4, m_scene->m_colorDarkBlue);
	setPen(m_penMoistureAxis, 1.0, 0.4, m_scene->m_colorBlue);
	setPen(m_penW95, 0.5, 0.2, m_scene->m_colorDodgerBlue);
	setPen(m_penMoisture, 0.7, 0.4, m_scene->m_colorBlue);
	setPen(m_penWsat, 2.0, 0.8, m_scene->m_colorDodgerBlue);
	// Dotted, so the saturation-content line stays distinct from the solid w95 line.
	m_penWsat.setStyle(Qt::DotLine);
}

void DiagramScene::InternalStringItems::setStrings() {
	const QFont& font = m_scene->m_captionFont;
	// Each caption item starts hidden; the routine that needs it shows and places it.
	m_vapourPressureCaption = SceneTexts::tr("Vapour pressure p in [Pa]");
	m_vapourPressureItem = m_scene->addText(m_vapourPressureCaption, font);
	m_vapourPressureItem->hide();

	// The unit is filled in as HTML superscripts, so this caption must go through addRichText and
	// is deleted, not reused, at the next clear.
	m_moistureCaption = SceneTexts::tr("Moisture content w in [%1]").arg("m<sup>3</sup>/m<sup>3</sup>");
	m_moistureItem = m_scene->addRichText(m_moistureCaption, font);
	m_moistureItem->hide();

	m_layerWidthsItem = m_scene->addText(SceneTexts::tr("Layer widths in [mm]"), font);
	m_layerWidthsItem->hide();

	// The theta and the degree sign are inserted as arguments, outside the translated text.
	m_temperatureCaption = SceneTexts::tr("Temperature %1 in [%2C]").arg(QChar(0x03B8)).arg(QChar(0x00B0));
	m_temperatureItem = m_scene->addText(m_temperatureCaption, font);
	m_temperatureItem->hide();
}

// Returns the height the caption takes when wrapped to axisLength; once the caption is turned
// upright, that height becomes the horizontal room it needs beside the plot.
double DiagramScene::captionHeight(const QString& caption, double axisLength) const {
	QTextDocument document;
	if (m_paintDevice != nullptr)
		document.documentLayout()->setPaintDevice(m_paintDevice);
	document.setDefaultFont(m_captionFont);
	// every width of the search is a layout of its own: a caption is measured once, not on every edit
	auto measure = [&]() {
		// Counts only real layouts, not cache hits.
		++m_captionMeasureCount;
		return Loom::TextFrameInformations(&document, caption, true).sizeForMaximumWidth(axisLength, true).m_height;
	};
	// Without a device nothing is cached.
	if (m_paintDevice == nullptr)
		return measure();
	const Loom::MeasureConditions conditions(&document, m_paintDevice, true);
	// When the conditions built from document and device differ from the cached ones, every cached
	// height is dropped.
	if (conditions != m_captionConditions) {
		m_captionHeights.clear();
		m_captionConditions = conditions;
	}
	const auto known = m_captionHeights.constFind(caption);
	// A hit also needs the same axis length; another length measures again and replaces the entry.
	if (known != m_captionHeights.cend() && known.value().first == axisLength)
		return known.value().second;
	const double height = measure();
	m_captionHeights.insert(caption, qMakePair(axisLength, height));
	return height;
}

// Sets the plot box (m_left, m_top, m_width, m_height), the wall faces and the layer edges that
// the drawing routines read.
void DiagramScene::calculatePositions() {
	const double rx = m_rect.x(), ry = m_rect.y(), rw = m_rect.width(), rh = m_rect.height();
	const double res = m_resolution;
	const bool sketch = m_diagramType == Settings::DT_ConstructionSketch;

	double top, bottom;
	// On screen the margins are fixed pixels; on paper they scale with the resolution, and a
	// sketch keeps less room below.
	if (m_screenMode) {
		top = tr0(ry + 5);
		bottom = tr0(rh - 15);
	}
	else {
		top = tr0(tr0(ry) + 5 * res);
		// With resolution 4, ry 0 and height 800, a profile gets top 20 and bottom 740.
		bottom = tr0(tr0(ry + rh) - (sketch ? 5 : 15) * res);
	}

	double leftReserve = 0, rightReserve = 0;
	if (!sketch) {
		// The left room is the upright temperature caption plus 10 resolution units.
		const double leftCaption = captionHeight(m_strings->m_temperatureCaption, bottom - top);
		double r = tr0(m_textHeight);
		// The right side holds the pressure or moisture caption when such an axis may be drawn;
		// otherwise one text height is enough.
		if (m_results->m_resultCode >= Results::RC_InvalidCondensationInterfaces || drawsGlaserProfile()) {
			const QString& caption = m_diagramType == Settings::DT_VapourPressure
					? m_strings->m_vapourPressureCaption : m_strings->m_moistureCaption;
			r = tr0(captionHeight(caption, bottom - top));
		}
		leftReserve = tr0(tr0(leftCaption) + 10 * res);
		rightReserve = tr0(r + 10 * res);
	}
	const double left = tr0(rx + leftReserve);
	const double right = tr0(rw - rightReserve);
	m_left = left;
	m_top = top;
	m_width = right - left;
	m_height = bottom - top;

	double inset, leftMargin, rightMargin;
	if (m_screenMode) {
		// 3 % of the plot width, at least 10 px: a width of 600 gives 18.
		inset = 0.03 * m_width < 10 ? 10 : tr0(0.03 * m_width);
		leftMargin = 40;
		rightMargin = 50;
	}
	else {
		inset = tr0(std::max(10 * res, 0.03 * m_width));
		leftMargin = rightMargin = tr0(5 * res);
	}
	m_wallLeft = static_cast<int>(m_left + leftMargin);
	m_wallRight = static_cast<int>(m_width + m_left - rightMargin);
	// The room for layers between the two insets never drops below zero.
	const double available = std::max(0.0, m_wallRight - m_wallLeft - 2 * inset);

	// m_positions gets one entry more than there are layers: the first face, then each layer's
	// right edge. Each share is truncated, so three equal layers with 100 px available step by 33
	// and the last edge stops 1 px short.
	m_positions.assign(1, m_wallLeft + inset);
	for (const MaterialLayer& layer : m_inputData->m_layers)
		m_positions.push_back(m_positions.back() + tr0(layer.width(LengthUnit::Metre) * available / m_totalWidth));
}


// *** Sketch and dimension chain ***

QString DiagramScene::dimLabel(double width) {
	// Metres to millimetres. A fraction under 0.1 mm rounds to a whole number, so 0.24004 m gives
	// 240; otherwise one decimal is kept, so 0.0125 m gives 12.5. Both use the locale's
	// separators.
	const double v = width * 1000;
	if (v - std::floor(v) < 0.1)
		return QString("%L1").arg(std::floor(v + 0.5), 0, 'f', 0);
	return QString("%L1").arg(v, 0, 'f', 1);
}

// Draws the dimension chain below the wall: a row of layer widths, a row with the total and its
// caption, extension lines and slash marks. It then lowers m_height so the plot ends above the
// chain.
void DiagramScene::drawDimensions() {
	struct LabelProperties {
		QString				m_text;
		QRectF				m_rect;
		bool				m_fits = true;
		QGraphicsTextItem*	m_item = nullptr;
		int					m_index = -1;
	};

	// Tick length is 0.8 of the resolution, at least 3: resolution 10 gives 8.
	const double tick = 0.8 * m_resolution < 3 ? 3.0 : tr0(0.8 * m_resolution);
	const QPen& pen = m_pens->m_penDimension;
	setFont(m_labelFont);

	std::vector<LabelProperties> fitting, hanging;
	double maxH = 0;
	const std::vector<MaterialLayer>& layers = m_inputData->m_layers;
	for (size_t i = 0; i < layers.size(); ++i) {
		LabelProperties label;
		label.m_text = dimLabel(layers[i].width(LengthUnit::Metre));
		label.m_item = addText(label.m_text, m_labelFont);
		label.m_rect = label.m_item->boundingRect();
		label.m_index = static_cast<int>(i);
		maxH = std::max(maxH, label.m_rect.height());
		// A label fits when it is no wider than its layer minus a tick on each side; otherwise it
		// hangs below the row.
		label.m_fits = label.m_rect.width() <= tr0(m_positions[i + 1] - m_positions[i] - 2 * tick);
		(label.m_fits ? fitting : hanging).push_back(label);
	}

	// A single layer's row would only repeat the total, inside the plot area.
	const bool layerRow = layers.size() >= 2;
	// These items are already in the scene; deleting them removes them again.
	if (!layerRow) {
		for (const LabelProperties& label : fitting)
			delete label.m_item;
		for (const LabelProperties& label : hanging)
			delete label.m_item;
		fitting.clear();
		hanging.clear();
	}
	const double bottom = m_top + m_height;
	// The total row sits one label height above the bottom and the layer row 2.1 heights above it;
	// hanging labels push the layer row up to 3.1 heights so they fit beneath it. With bottom 740
	// and labels 15 high this gives a total row at 725 and a layer row at 708.5, or 693.5 with
	// hanging labels.
	double row1 = bottom - 2.1 * maxH;
	std::vector<double> rows(1, bottom - maxH);
	if (layerRow)
		rows.push_back(row1);
	if (!hanging.empty()) {
		row1 = bottom - 3.1 * maxH;
		// rows.back() is the layer row here, since hanging labels remain only with two or more
		// layers.
		rows.back() = row1;
	}
	// The plot now ends one label height above the upper row; the extension lines start a tick
	// below that end.
	m_height = rows.back() - maxH - m_top;

	auto layerCentre = [this](int i) { return 0.5 * (m_positions[i] + m_positions[i + 1]); };
	// Fitting labels are centred on their layer and stand on the layer row.
	for (const LabelProperties& label : fitting)
		label.m_item->setPos(layerCentre(label.m_index) - label.m_rect.width() / 2, row1 - label.m_rect.height());
	double previousRight = -1e300;
	for (const LabelProperties& label : hanging) {
		const double centre = layerCentre(label.m_index);
		// Hanging labels go below the row, in layer order. Each is centred where possible but
		// shifted right past the previous one, and a leader runs from the layer centre on the row
		// down to the label's centre.
		const double x = std::max(centre - label.m_rect.width() / 2, previousRight);
		label.m_item->setPos(x, row1);
		previousRight = x + label.m_rect.width();
		addLine(centre, row1, x + label.m_rect.width() / 2, row1 + 2 * tick, pen);
	}

	const double first = m_positions.front(), last = m_positions.back();
	const double xmid = 0.5 * (first + last);
	QGraphicsTextItem* total = addText(dimLabel(m_totalWidth), m_labelFont);
	const QRectF totalRect = total->boundingRect();
	// The total is centred over the whole wall on the lower row, with the caption just below that
	// row.
	total->setPos(tr0(xmid - totalRect.width() / 2), rows.front() - totalRect.height());

	QGraphicsTextItem* caption = m_strings->m_layerWidthsItem;
	caption->show();
	caption->setPos(tr0(xmid - caption->boundingRect().width() / 2), rows.front() + tick);

	// Both dimension lines overrun the outer faces by one tick.
	addLine(first - tick, rows.front(), last + tick, rows.front(), pen);
	if (layerRow)
		addLine(first - tick, row1, last + tick, row1, pen);

	// The slash half-size is 0.7 of a tick rounded down, so a tick of 8 gives 5.
	const double s = std::floor(0.7 * tick);
	const double ytop = tr0(rows.back() + tick - maxH);
	for (size_t i = 0; i < m_positions.size(); ++i) {
		const double x = tr0(m_positions[i]);
		const bool outer = i == 0 || i + 1 == m_positions.size();
		// Outer faces reach down to the total row and inner edges only to the layer row; each
		// crossing gets a slash.
		addLine(x, ytop, x, (outer ? rows.front() : row1) + tick, pen);
		if (outer)
			addLine(x - s, rows.front() + s, x + s, rows.front() - s, pen);
		if (layerRow)
			addLine(x - s, row1 + s, x + s, row1 - s, pen);
	}
}

void DiagramScene::drawWall() {
	const double top = m_top;
	const double bottom = m_top + m_height;
	const double first = m_positions.front(), last = m_positions.back();
	// Only the sketch fills each layer with its material colour; the profiles draw over an empty
	// wall.
	if (m_diagramType == Settings::DT_ConstructionSketch && m_positions.size() >= 2) {
		for (size_t i = 0; i + 1 < m_positions.size(); ++i) {
			const QColor color = m_inputData->m_layers[i].material.color;
			addRect(QRectF(m_positions[i], top, m_positions[i + 1] - m_positions[i], bottom - top),
					QPen(color), QBrush(color, Qt::SolidPattern));
		}
	}
	// Both outer faces get the side pen; the top edge is moved down by the edge pen's integer
	// width.
	addLine(first, top, first, bottom, m_pens->m_penWallSide);
	addLine(last, top, last, bottom, m_pens->m_penWallSide);
	const int w = m_pens->m_penWallEdge.width();
	addLine(first, top + w, last, top + w, m_pens->m_penWallEdge);
	addLine(first, bottom, last, bottom, m_pens->m_penWallEdge);
}

Loom::GraphicsRectItemWithHatch* DiagramScene::addHatchedRect(double x, double y, double width, double height,
	Loom::HatchingType hatchType, double hatchDistance, const QPen& hatchPen, const QPen& outlinePen, const QBrush& brush)
{
	auto* item = new Loom::GraphicsRectItemWithHatch(hatchType, hatchDistance);
	item->setRect(x, y, width, height);
	// A default brush is left unset, so only a brush that is passed in fills the rectangle.
	if (brush != QBrush())
		item->setBrush(brush);
	item->setPen(outlinePen);
	// A default pen stands for none given; the hatch then uses a black pen 4 wide.
	if (hatchPen == QPen()) {
		QPen pen(Qt::black);
		pen.setWidth(4);
		item->setHatchPen(pen);
	}
	else
		item->setHatchPen(hatchPen);
	addItem(item);
	return item;
}


// *** Shared pieces of the profiles ***

bool DiagramScene::hasBoundaryValues(std::initializer_list<const std::vector<double>*> vectors, size_t count) const {
	for (const std::vector<double>* v : vectors) {
		// Each vector needs at least count values, and all of its values must be finite, not only
		// the first count; n layers need n + 1 interface values.
		if (v->size() < count || !allFinite(*v))
			return false;
	}
	return true;
}

DiagramScene::Axis DiagramScene::drawAxis(double x, const QPen& pen) {
	const double res = m_resolution;
	Axis axis;
	axis.m_x = x;
	// Resolution 10 gives a half tick of 4 and an arrow 10 long; the minimums of 2 and 5 hold at
	// low resolution.
	axis.m_halfTick = std::max(2, static_cast<int>(0.4 * res));
	axis.m_arrow = std::max(5, static_cast<int>(res));
	const double topI = tr0(m_top), bottomI = tr0(m_top + m_height);
	addLine(x, topI, x, bottomI, pen);
	QPolygonF arrow;
	arrow << QPointF(x, topI) << QPointF(x + axis.m_halfTick, topI + axis.m_arrow)
		  << QPointF(x - axis.m_halfTick, topI + axis.m_arrow);
	// The arrowhead at the top of the axis is filled in the pen's colour.
	addPolygon(arrow, pen, QBrush(pen.color(), Qt::SolidPattern));
	return axis;
}

QGraphicsTextItem* DiagramScene::drawTick(const Axis& axis, double y, double value, int decimals, bool leftOfAxis,
										  double labelX, const QPen& pen, bool withLabel)
{
	addLine(axis.m_x - axis.m_halfTick, y, axis.m_x + axis.m_halfTick, y, pen);
	// Without a label the caller gets null.
	if (!withLabel)
		return nullptr;
	// The number is right-aligned in five characters with the locale's separators.
	QGraphicsTextItem* label = addText(QString("%L1").arg(value, 5, 'f', decimals), m_labelFont);
	const QRectF r = label->boundingRect();
	// A label left of the axis ends two half ticks before it and is centred on the tick; a label
	// on the right starts at labelX.
	if (leftOfAxis)
		label->setPos(tr0(axis.m_x - 2 * axis.m_halfTick - r.width()), tr0(y - 0.5 * tr0(r.height())));
	else
		label->setPos(labelX, y - 0.5 * r.height());
	return label;
}

void DiagramScene::drawIntermediateTicks(const Axis& axis, double vLow, double vHigh, double yOfLow, double yOfHigh,
	double step, int decimals, bool leftOfAxis, double labelX, const QPen& pen)
{
	// A range of 0.2 or less, or NaN, gets no intermediate ticks.
	if (!(vHigh - vLow > 0.2))
		return;
	// Wide ranges get a coarser step so that the loop stays short.
	const double minStep = (vHigh - vLow) / 100;
	// For example, a range of 0 to 100000 with step 500 has a minimum step of 1000, so the step
	// doubles to 1000.
	if (step < minStep)
		step *= std::ceil(minStep / step);
	const double labelHeight = m_textHeight;
	const double slope = (yOfHigh - yOfLow) / (vHigh - vLow);
	double lastLabelY = yOfHigh;
	// Counts down from the highest multiple of step, skipping values within 0.1 of either end
	// because the ends carry their own ticks. For 20 down to -5 in steps of 5 this yields 15, 10,
	// 5 and 0.
	for (double t = std::floor(vHigh / step) * step; t > vLow; t -= step) {
		if (!(t > vLow + 0.1 && t < vHigh - 0.1))
			continue;
		const double y = tr0(yOfLow + (t - vLow) * slope);
		// The tick is always drawn; its label only when it is a text height away from the low end
		// and from the last label, counting down from the high end.
		const bool labelFits = std::abs(y - yOfLow) >= labelHeight && std::abs(y - lastLabelY) >= labelHeight;
		drawTick(axis, y, t, decimals, leftOfAxis, labelX, pen, labelFits);
		if (labelFits)
			lastLabelY = y;
	}
}

void DiagramScene::placeCaption(QGraphicsTextItem* item, double x, double yBottom, double length) {
	item->show();
	// The layout width is the plot height, so a long caption wraps to fit along the axis.
	item->document()->setTextWidth(m_height);
	// Turned by -90 degrees, the text reads upwards from its position. A length of 600 and a text
	// 200 long start it 200 above yBottom, which centres it.
	item->setRotation(-90);
	const double iw = item->document()->idealWidth();
	item->setPos(x, tr0(yBottom - 0.5 * (length - iw)));
}

void DiagramScene::addBoundaryCurve(const QPointF& air, const QPointF& surface, const QPen& pen) {
	QPainterPath path(air);
	// Both control points sit at 80 % of the horizontal run but at only 1 and 2 % of the vertical
	// change, so the curve stays near the air value and turns sharply to the surface value just
	// before the layer edge.
	const double cx = air.x() + 0.8 * (surface.x() - air.x());
	path.cubicTo(QPointF(cx, air.y() + 0.01 * (surface.y() - air.y())),
				 QPointF(cx, air.y() + 0.02 * (surface.y() - air.y())), surface);
	addPath(path, pen, Qt::NoBrush);
}


// *** Temperature and vapour pressure ***

void DiagramScene::drawTemperatureProfile() {
	const size_t n = m_inputData->m_layers.size();
	const std::vector<double>& T = m_results->m_temperatures;
	const double Ti = m_inputData->m_assessmentConditions.condensationInsideCond().m_temperature;
	const double Te = m_inputData->m_assessmentConditions.condensationOutsideCond().m_temperature;
	// Needs n + 1 finite interface temperatures and finite inside and outside air temperatures.
	if (!hasBoundaryValues({&T}, n + 1) || !std::isfinite(Ti) || !std::isfinite(Te))
		return;

	const double topI = tr0(m_top), bottomI = tr0(m_top + m_height), H = bottomI - topI;
	const double yHigh = tr0(topI + 0.05 * H);
	const double dT = Ti - Te;
	double yIn = yHigh, yOut = yHigh, scale = 0;
	// The warmer side maps to 5 % below the top and the colder to 25 % above the bottom. With a
	// 600 px plot from 0, 20 °C inside and -5 °C outside, yIn is 30, yOut 450 and the scale 16.8,
	// so 10 °C lands at 198. Equal air temperatures leave the scale at 0: a flat curve at the
	// upper level, with only the inside tick drawn.
	if (std::abs(dT) >= 1e-8) {
		const double yLow = tr0(bottomI - 0.25 * H);
		yIn = dT > 0 ? yHigh : yLow;
		yOut = dT > 0 ? yLow : yHigh;
		scale = (yOut - yIn) / dT;
	}
	auto y = [&](double t) { return tr0((Ti - t) * scale + yIn); };
	const QPen& pen = m_pens->m_penTemperature;

	// The boundary curves cross the inset between the wall side and the first or last layer edge.
	addBoundaryCurve(QPointF(m_wallLeft, yIn), QPointF(tr0(m_positions[0]), y(T[0])), pen);
	for (size_t i = 1; i <= n; ++i)
		addLine(tr0(m_positions[i - 1]), y(T[i - 1]), tr0(m_positions[i]), y(T[i]), pen);
	addBoundaryCurve(QPointF(m_wallRight, yOut), QPointF(tr0(m_positions[n]), y(T[n])), pen);

	const double ao = std::max(3.0, 3 * m_resolution);
	const QPen& axisPen = m_pens->m_penTemperatureAxis;
	// The axis stands left of the wall by 3 resolution units, at least 3 px; its caption goes at
	// the rectangle's left edge.
	const Axis axis = drawAxis(tr0(m_wallLeft - ao), axisPen);
	placeCaption(m_strings->m_temperatureItem, m_rect.x(), bottomI, H);

	drawTick(axis, yIn, Ti, 1, true, 0, axisPen);
	if (scale != 0)
		drawTick(axis, yOut, Te, 1, true, 0, axisPen);
	const bool insideWarmer = Ti >= Te;
	// The lower temperature goes in with its own y, whichever side it belongs to.
	drawIntermediateTicks(axis, std::min(Ti, Te), std::max(Ti, Te), insideWarmer ? yOut : yIn,
						  insideWarmer ? yIn : yOut, 5, 1, true, 0, axisPen);
}

bool DiagramScene::hasExtendedProfile(const Results& results) {
	// Both result codes are compared by the enumerators' numeric order against their thresholds.
	return results.m_resultCode >= Results::RC_CondensationInsideSurface
		&& results.m_glaserResultCode >= Results::RC_AlgorithmFailure;
}

bool DiagramScene::drawsGlaserProfile() const {
	return CondensateAssessment::verdictFor(*m_results).m_basis == CondensateAssessment::GlaserMethod;
}

void DiagramScene::drawVappressProfile(bool glaser) {
	const size_t n = m_inputData->m_layers.size();
	const std::vector<double>& P = glaser ? m_results->m_glaserVaporPressures : m_results->m_vaporPressures;
	const std::vector<double>& S = glaser ? m_results->m_glaserSaturationPressures : m_results->m_saturationPressures;
	if (!hasBoundaryValues({&P, &S}, n + 1))
		return;
	const BoundaryCondition& in = m_inputData->m_assessmentConditions.condensationInsideCond();
	const BoundaryCondition& out = m_inputData->m_assessmentConditions.condensationOutsideCond();
	// the Glaser method takes the Magnus formula, the extended model the DIN 4108-3 one
	const auto saturation = glaser ? &Calculation::pvsat_new : &Calculation::pvsat;
	// Boundary vapour pressure is saturation times relative humidity in percent: a saturation of
	// 2000 Pa at 50 % gives 1000 Pa.
	const double pvIn = saturation(in.m_temperature) * in.m_relativeHumidity / 100;
	const double psIn = saturation(in.m_temperature);
	const double pvOut = saturation(out.m_temperature) * out.m_relativeHumidity / 100;
	const double psOut = saturation(out.m_temperature);
	if (!allFinite({pvIn, psIn, pvOut, psOut}))
		return;

	// The axis spans every pressure drawn, so that no line leaves the plot area.
	std::vector<double> all = {pvIn, psIn, pvOut, psOut};
	// Only the first n + 1 entries of each profile enter the range.
	all.insert(all.end(), P.begin(), P.begin() + n + 1);
	all.insert(all.end(), S.begin(), S.begin() + n + 1);
	const double pmax = *std::max_element(all.begin(), all.end());
	const double pmin = *std::min_element(all.begin(), all.end());

	const double topI = tr0(m_top), bottomI = tr0(m_top + m_height), H = bottomI - topI;
	// pmax maps 25 % below the top and pmin 5 % above the bottom. A range of 300 to 2300 Pa on a
	// 600 px plot from 0 gives yTop 150, yBottom 570 and a scale of 0.21, so 1300 Pa lands at 360.
	const double yTop = tr0(topI + 0.25 * H);
	const double yBottom = tr0(bottomI - 0.05 * H);
	double span = pmax - pmin;
	// A flat range divides by pmax instead, or by 1 when pmax is not positive, so every pressure
	// still gets a place.
	if (std::abs(span) < 1e-8)
		span = pmax > 0 ? pmax : 1;
	const double scale = (yBottom - yTop) / span;
	auto y = [&](double p) { return tr0(yTop + (pmax - p) * scale); };
	auto x = [&](size_t j) { return tr0(m_positions[j]); };

	const QPen& penPsat = m_pens->m_penPsat;
	const QPen& penPv = m_pens->m_penPv;
	bool calcDrawn = false;	// the legend lists the calculated pressure only where it is drawn
	// The saturation curve runs straight inside each layer, between the interface values.
	addBoundaryCurve(QPointF(m_wallLeft, y(psIn)), QPointF(x(0), y(S[0])), penPsat);
	for (size_t j = 1; j <= n; ++j)
		addLine(x(j - 1), y(S[j - 1]), x(j), y(S[j]), penPsat);
	addBoundaryCurve(QPointF(m_wallRight, y(psOut)), QPointF(x(n), y(S[n])), penPsat);

	// The surface cannot hold more vapour than saturation: with surface condensation the real
	// pressure ends on the saturation curve.
	addLine(m_wallLeft, y(pvIn), x(0), y(std::min(P[0], S[0])), penPv);
	// In each layer the real pressure follows the calculated line where it stays below saturation
	// and the saturation line where it does not; a layer that crosses saturation is split at the
	// crossing.
	for (size_t j = 1; j <= n; ++j) {
		const QPointF pv0(x(j - 1), y(P[j - 1])), pv1(x(j), y(P[j]));
		const QPointF ps0(x(j - 1), y(S[j - 1])), ps1(x(j), y(S[j]));
		const bool below0 = P[j - 1] < S[j - 1], below1 = P[j] < S[j];
		if (below0 && below1) {
			addLine(QLineF(pv0, pv1), penPv);
			continue;
		}
		// Any layer not wholly below saturation also shows the calculated line dashed.
		addLine(QLineF(pv0, pv1), m_pens->m_penPvCalc);
		// on the saturation curve the calculated line hides under the real one
		calcDrawn = calcDrawn || P[j - 1] - S[j - 1] > VISIBLE_PRESSURE || P[j] - S[j] > VISIBLE_PRESSURE;
		if (!below0 && !below1) {
			addLine(QLineF(ps0, ps1), penPv);
			continue;
		}
		QPoint cross;
		// The crossing is computed on whole-pixel lines; when none is reported, the layer gets no
		// solid segment.
		if (!Calculation::intersection(QLineF(pv0, pv1).toLine(), QLineF(ps0, ps1).toLine(), cross))
			continue;
		addLine(QLineF(below0 ? pv0 : ps0, cross), penPv);
		addLine(QLineF(cross, below1 ? pv1 : ps1), penPv);
	}
	// The outside air joins the last interface by a straight line, capped at saturation like the
	// inside end.
	addLine(m_wallRight, y(pvOut), x(n), y(std::min(P[n], S[n])), penPv);
	// The Glaser straight line can also call for the legend entry.
	if (glaser && drawGlaserStraightLine(P, [&](double p) { return y(p); }))
		calcDrawn = true;

	const double ao = std::max(3.0, 3 * m_resolution);
	const QPen& axisPen = m_pens->m_penVapourAxis;
	const Axis axis = drawAxis(tr0(m_wallRight - ao), axisPen);
	// Labels right of the axis start one letter width beyond the ticks; the caption stands right
	// of the top label.
	const double lx = tr0(axis.m_x + 2 * axis.m_halfTick + m_textWidth);
	QGraphicsTextItem* topLabel = drawTick(axis, yTop, pmax, 0, false, lx, axisPen);
	placeCaption(m_strings->m_vapourPressureItem, lx + topLabel->boundingRect().width(), m_top + m_height, m_height);
	// The bottom label is left out when both ends map to the same y.
	drawTick(axis, yBottom, pmin, 0, false, lx, axisPen, yBottom != yTop);
	// Intermediate ticks come every 500 Pa, coarsened for wide ranges.
	drawIntermediateTicks(axis, pmin, pmax, yBottom, yTop, 500, 0, false, lx, axisPen);

	drawVapLegend(calcDrawn);
}

bool DiagramScene::drawGlaserStraightLine(const std::vector<double>& P, const std::function<double(double)>& y) {
	// the straight line from the inside to the outside pressure, dashed where it runs above the
	// taut curve: the textbook picture of the condensation
	const std::vector<double>& Z = m_results->m_glaserDiffusionResistances;
	const size_t n = m_inputData->m_layers.size();
	// Needs exactly one resistance per layer and at least one layer.
	if (Z.size() != n || n == 0)
		return false;
	std::vector<double> Zc(n + 1, 0.0);
	for (size_t i = 0; i < n; ++i)
		Zc[i + 1] = Zc[i] + Z[i];
	// The line is linear in the summed resistance: with resistances 1 and 3, P[0] 1200 and P[2]
	// 400, it passes 1000 Pa at the first interface.
	auto straight = [&](size_t j) { return P[0] + (P[n] - P[0]) * Zc[j] / Zc[n]; };
	bool drawn = false;
	for (size_t j = 1; j <= n; ++j) {
		// Only layers where the line runs more than 0.5 Pa above the real pressure get a segment.
		if (straight(j - 1) - P[j - 1] > VISIBLE_PRESSURE || straight(j) - P[j] > VISIBLE_PRESSURE) {
			addLine(tr0(m_positions[j - 1]), y(straight(j - 1)), tr0(m_positions[j]), y(straight(j)), m_pens->m_penPvCalc);
			drawn = true;
		}
	}
	return drawn;
}

void DiagramScene::drawVapLegend(bool withCalculated) {
	const QFont font = m_labelFont;
	const double gap = 5 * m_resolution;
	QStringList texts = QStringList()
			<< SceneTexts::tr("Temperature") << SceneTexts::tr("Sat. vapour pressure")
			<< SceneTexts::tr("Vapour pressure (real)");
	// Pens are matched to texts by index, so the fourth pen is used only with the fourth text.
	if (withCalculated)
		texts << SceneTexts::tr("Vapour pressure (calc.)");
	const QPen* pens[] = { &m_pens->m_penTemperature, &m_pens->m_penPsat, &m_pens->m_penPv, &m_pens->m_penPvCalc };

	std::vector<QGraphicsTextItem*> items;
	double maxW = 0, boxH = 0;
	for (const QString& text : texts) {
		items.push_back(addText(text, font));
		maxW = std::max(maxW, items.back()->boundingRect().width());
		boxH += items.back()->boundingRect().height();
	}
	// The line sample is a quarter of the text width plus a gap: texts up to 120 wide and a gap of
	// 5 give a sample 31.25 long and a box 166.25 wide.
	const double lineLen = 0.25 * (maxW + gap);
	const double boxW = 3 * gap + lineLen + maxW;
	// The box stands at the top, its right edge two gaps left of the last layer edge, and is as
	// tall as the texts together.
	const QRectF box(m_positions.back() - boxW - 2 * gap, m_top + gap, boxW, boxH);
	// The legend covers the curves and boundary lines behind it, so that its texts stay readable.
	addRect(box, QPen(), QBrush(Qt::white))->setZValue(1);

	double y = box.y();
	const double x0 = box.x() + gap + maxW + gap;
	for (size_t i = 0; i < items.size(); ++i) {
		const double h = items[i]->boundingRect().height();
		items[i]->setPos(box.x() + gap, y);
		// Texts and line samples sit at z 2, above the white box at z 1.
		items[i]->setZValue(2);
		addLine(x0, y + 0.5 * h, x0 + lineLen, y + 0.5 * h, *pens[i])->setZValue(2);
		y += h;
	}
}


// *** Water content ***

void DiagramScene::drawWaterContentProfile() {
	const std::vector<MaterialLayer>& layers = m_inputData->m_layers;
	const size_t n = layers.size();
	const std::vector<double>& wIn = m_results->m_innerMoistureContents;
	const std::vector<double>& wOut = m_results->m_outerMoistureContents;
	const std::vector<double>& zone = m_results->sk_Tavo;
	// Needs n + 1 pressures of each kind and, per layer, finite inner and outer contents and a
	// zone width.
	if (!hasBoundaryValues({&m_results->m_vaporPressures, &m_results->m_saturationPressures}, n + 1)
		|| !hasBoundaryValues({&wIn, &wOut, &zone}, n))
		return;

	const double topI = tr0(m_top), bottomI = tr0(m_top + m_height), H = bottomI - topI;
	const double bottom = bottomI;
	const double res = m_resolution;
	const double yTopW = tr0(topI + 0.05 * H);
	double wmax = std::max(*std::max_element(wIn.begin(), wIn.begin() + n),
						   *std::max_element(wOut.begin(), wOut.begin() + n));
	// With no moisture in the results, the axis falls back to the largest w95 of the layers.
	if (wmax <= 0) {
		for (const MaterialLayer& layer : layers)
			wmax = std::max(wmax, layer.material.w95());
	}
	// The scale maps 0 to the plot bottom and wmax to 5 % below the top.
	const double scale = (bottomI - yTopW) / wmax;
	// Nothing to scale: no water anywhere, or no room for the axis.
	if (!(wmax > 0) || !std::isfinite(wmax) || !(scale > 0) || !std::isfinite(scale))
		return;
	auto yOf = [&](double w) { return bottom - w * scale; };

	const QPen& axisPen = m_pens->m_penMoistureAxis;
	const Axis axis = drawAxis(tr0(m_wallRight - std::max(3.0, 3 * res)), axisPen);
	const double lx = axis.m_x + 2 * axis.m_halfTick + m_textWidth;
	QGraphicsTextItem* topLabel = drawTick(axis, yTopW, wmax, 3, false, lx, axisPen);
	const double h = topLabel->boundingRect().height();
	placeCaption(m_strings->m_moistureItem, lx + topLabel->boundingRect().width(), m_top + m_height, m_height);

	// One tick per 25 pixels at most, the step a multiple of 0.005; an axis shorter than that gets none.
	const double tickCount = tr0(tr0(scale * wmax) / 25 / res);
	if (tickCount >= 1) {
		// With wmax 0.3 on a 570 px axis at resolution 1, 22 ticks fit; 0.3 / 22 is 2.73 steps of
		// 0.005, rounded up to 3, so the step is 0.015.
		const double step = std::max(1.0, std::ceil(wmax / tickCount / 0.005 - 1e-9)) * 0.005;
		// The highest tick lies just under wmax (0.285 in the example); it drops one more step
		// when closer than 3 resolution units to the top label.
		double t = std::floor((wmax - 1e-5) / step) * step;
		if ((wmax - t) * scale < 3 * res)
			t -= step;
		// The small tolerance keeps the zero tick, and abs turns a rounding -0 into 0; labels are
		// left out where they would crowd the top label.
		for (; t >= -1e-5; t -= step) {
			const double y = tr0((wmax - t) * scale + yTopW);
			drawTick(axis, y, std::abs(t), 3, false, lx, axisPen, y - h / 2 > yTopW + h / 2 + 3);
		}
	}

	for (size_t i = 0; i < n; ++i) {
		const double w95 = layers[i].material.w95();
		// A layer's w95 line is drawn only when it lies below the top of the axis.
		if (w95 < wmax)
			addLine(m_positions[i], yOf(w95), m_positions[i + 1], yOf(w95), m_pens->m_penW95);
	}

	const QPen noPen(Qt::NoPen);
	const QBrush light(m_colorLightSkyBlue, Qt::SolidPattern);
	const QBrush dark(m_colorMediumSlateBlue, Qt::SolidPattern);
	const QPen& outline = m_pens->m_penMoisture;
	for (size_t i = 0; i < n; ++i) {
		const double L = m_positions[i], R = m_positions[i + 1];
		const double d = layers[i].width(LengthUnit::Metre);
		const double w95 = layers[i].material.w95();
		// a and b are the layer's inner and outer face contents and c its zone width in metres,
		// each clamped at zero; pxPerM converts metres along the layer into pixels.
		const double a = std::max(0.0, wIn[i]), b = std::max(0.0, wOut[i]);
		const double c = std::max(0.0, zone[i]);
		const int nPx = std::max(1, static_cast<int>(R - L));
		const double pxPerM = std::max(1e-7, nPx / d);
		// The zone in pixels never exceeds the layer's width.
		int cPx = static_cast<int>(std::min<double>(nPx, c * pxPerM));
		const double yA = tr0(yOf(a)), yB = tr0(yOf(b)), yW = tr0(yOf(w95));

		// Below w95 at both faces, the layer is a light area under a straight line from face to
		// face.
		if (a <= w95 && b <= w95) {
			addPolygon(QPolygonF() << QPointF(L, bottom) << QPointF(L, yA) << QPointF(R, yB) << QPointF(R, bottom),
					   noPen, light);
			addLine(L, yA, R, yB, outline);
		}
		else if (a <= w95 || b <= w95) {
			// A zone at one face; without a zone width it gets a nominal one with a level top.
			const bool atOutside = a <= w95;
			const double wFace = atOutside ? b : a;
			// A level top is used when no zone width is known. The nominal width is 3 resolution
			// units for layers over 10 px, otherwise half the layer's pixels times the resolution,
			// and it is capped at the layer's width.
			const bool level = c == 0 || cPx == 0;
			if (level)
				cPx = R - L > 10 ? static_cast<int>(3 * res) : static_cast<int>(std::max(1, nPx / 2) * res);
			cPx = std::min(cPx, nPx);
			const double excess = (wFace - w95) * scale;	// pixels from w95 up to the face value
			const double xZone = atOutside ? L + nPx - cPx : L + cPx;
			QPolygonF top;
			top << QPointF(atOutside ? R : L, yW) << QPointF(xZone, yW);
			for (int m = 0; m <= cPx; ++m) {
				// m counts pixels from the zone's inner edge towards the face; w - w95 grows with the
				// square root of the distance from the inner edge
				const double rise = level ? 1 : std::sqrt(std::min(1.0, m / pxPerM / c));
				top << QPointF(atOutside ? xZone + m : xZone - m, yOf(w95) - excess * rise);
			}
			addPolygon(top, outline, dark);
			// The rest of the layer is light; on the dry side it is bounded by a straight line
			// from the dry face value to the zone edge at w95.
			QPolygonF rest;
			if (atOutside)
				rest << QPointF(R, bottom) << QPointF(L, bottom) << QPointF(L, yA) << QPointF(xZone, yW) << QPointF(R, yW);
			else
				rest << QPointF(R, bottom) << QPointF(L, bottom) << QPointF(L, yW) << QPointF(xZone, yW) << QPointF(R, yB);
			addPolygon(rest, noPen, light);
			if (atOutside)
				addLine(L, yA, xZone, yW, outline);
			else
				addLine(xZone, yW, R, yB, outline);
		}
		else {
			// Wet over the whole width: (w - w95)^2 runs linearly from A^2 to B^2 across the layer,
			// taken relative to the larger of the two so that no square can overflow.
			const double A = a - w95, B = b - w95, M = std::max(A, B);
			// M is positive here because both faces exceed w95. With A 0.02 and B 0.01 the squares
			// are 1 and 0.25, so halfway across the curve stands sqrt(0.625) times 0.02, about
			// 0.0158, above w95.
			const double a2 = (A / M) * (A / M), b2 = (B / M) * (B / M);
			QPolygonF top;
			top << QPointF(R, yW) << QPointF(L, yW);
			// One point per pixel column across the layer.
			for (int j = 0; j <= nPx; ++j)
				top << QPointF(L + j, yW - M * scale * std::sqrt(a2 + (b2 - a2) * j / nPx));
			addPolygon(top, outline, dark);
			addPolygon(QPolygonF() << QPointF(L, yW) << QPointF(R, yW) << QPointF(R, bottom) << QPointF(L, bottom),
					   noPen, light);
		}
		const double wsat = layers[i].material.w_sat;
		// The dotted saturation-content line appears only when it lies below the top of the axis.
		if (wsat < wmax)
			addLine(L, yOf(wsat), R, yOf(wsat), m_pens->m_penWsat);
	}
}
