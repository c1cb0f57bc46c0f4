/*
 * Sizes a one-row table whose middle columns stand for the layers, and draws the construction
 * sketch for print, pixmap and SVG. adjustLayers runs on every resize and takes the layers from
 * the widget's own construction in construction mode, else from the document. layerColumnWidths
 * gives each layer column its width, and the outside climate column gets half of what remains.
 * Mouse presses record the column under the pointer before the focus moves, and the press and a
 * later double click are redirected to that column. The three export paths share sketchFrame for
 * the A4 frame and renderSketch for the drawing.
 */
#include "T2_ConstructionTableWidget.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>

#include <algorithm>

#include "T2_DiagramScene.h"
#include "T2_HatchedItemDelegate.h"
#include "T2_Project.h"
#include "T2_Settings.h"

namespace {
	// Smallest layer column in pixels, so even a very thin layer keeps a visible column.
	const int MIN_LAYER_COLUMN = 5;

	// Each climate column gets a tenth of the table width: 600 px gives 60.
	int sideWidth(int tableWidth) {
		return static_cast<int>(tableWidth * 0.1);
	}

	// Width per layer is its thickness in metres times scale, truncated, but never below
	// MIN_LAYER_COLUMN.
	std::vector<int> scaledWidths(const std::vector<MaterialLayer>& layers, double scale) {
		std::vector<int> widths;
		for (const MaterialLayer& l : layers)
			widths.push_back(std::max(MIN_LAYER_COLUMN, static_cast<int>(l.width(LengthUnit::Metre) * scale)));
		return widths;
	}

	int sum(const std::vector<int>& values) {
		int s = 0;
		for (int v : values)
			s += v;
		return s;
	}
}

ConstructionTableWidget::ConstructionTableWidget(QWidget* parent) :
	QTableWidget(parent),
	m_construction(QCoreApplication::translate("Construction", "Unknown"))
{
	setSelectionMode(QAbstractItemView::SingleSelection);
	setSelectionBehavior(QAbstractItemView::SelectColumns);
	setRowCount(1);
	setColumnCount(3);
	verticalHeader()->hide();
	verticalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
	horizontalHeader()->hide();
	horizontalHeader()->setMinimumSectionSize(2);
	horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
	horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
	setItemDelegate(new HatchedItemDelegate(this));
	// A click must not give the focus before the press is handled: the focus
	// leaving a panel field lands a typed width, and the columns move.
	setFocusPolicy(Qt::TabFocus);
}

void ConstructionTableWidget::setConstruction(const Construction& construction) {
	m_construction.setName(construction.name());
	m_construction.layers = construction.layers;
	m_construction.setNotes(construction.notes());
	m_constructionMode = true;
}

std::vector<int> ConstructionTableWidget::layerColumnWidths(const std::vector<MaterialLayer>& layers, int tableWidth) {
	// avail is what remains after both climate columns; total is the construction's thickness in
	// metres, set to 1 when zero so the scale stays finite.
	const int avail = tableWidth - 2 * sideWidth(tableWidth);
	double total = 0;
	for (const MaterialLayer& l : layers)
		total += l.width(LengthUnit::Metre);
	if (total == 0)
		total = 1;
	std::vector<int> widths = scaledWidths(layers, avail / total);
	// Many thin layers raised to the minimum can crowd out the climate columns:
	// then the rest of the space is shared so that the layers fit into avail.
	if (sum(widths) > 0.92 * tableWidth) {
		// Each layer keeps its minimum in reserve and only the rest is scaled: at width 1000 with
		// one 0.3 m layer and 40 layers of 0.1 mm, the first pass gives 789 + 40 × 5 = 989 > 920,
		// and the second scales 595 px over 0.304 m, giving 587 + 200 = 787.
		const int reserved = MIN_LAYER_COLUMN * static_cast<int>(layers.size());
		widths = scaledWidths(layers, std::max(0, avail - reserved) / total);
	}
	return widths;
}

void ConstructionTableWidget::adjustLayers() {
	const Document* doc = Project::instance().document();
	// Without a document there is nothing to size unless the widget holds its own construction.
	if (doc == nullptr && !m_constructionMode)
		return;
	const std::vector<MaterialLayer>& layers = m_constructionMode ? m_construction.layers
																  : doc->m_inputData.m_layers;
	const int w = width();
	const int side = sideWidth(w);
	QHeaderView* header = horizontalHeader();
	// With no layers, column 1 fills the middle and column 2 is the outside climate.
	if (layers.empty()) {
		if (columnCount() >= 3) {
			header->resizeSection(1, w - 2 * side);
			header->resizeSection(2, side);
		}
		return;
	}
	const int n = static_cast<int>(layers.size());
	// The column count must be n + 2, one per layer plus two climate columns; otherwise the widths
	// are left as they are.
	if (columnCount() != n + 2)
		return;
	const std::vector<int> widths = layerColumnWidths(layers, w);
	for (int i = 0; i < n; ++i)
		header->resizeSection(i + 1, widths[static_cast<size_t>(i)]);
	// The outside column takes half of the rest; column 0 stretches over whatever remains.
	header->resizeSection(n + 1, (w - sum(widths)) / 2);
}

void ConstructionTableWidget::resizeEvent(QResizeEvent* event) {
	QTableWidget::resizeEvent(event);
	adjustLayers();
}

void ConstructionTableWidget::mousePressEvent(QMouseEvent* event) {
	// the column the user saw under the pointer, before a typed value lands
	m_pressedColumn = columnAt(event->pos().x());
	setFocus(Qt::MouseFocusReason);
	// The press is handled on the recorded column, moved to that column's centre if a landed width
	// has shifted the columns.
	QMouseEvent moved = onColumn(*event, m_pressedColumn);
	QTableWidget::mousePressEvent(&moved);
	// A climate field that refused its entry took the focus back; the click
	// is handled now, and the focus goes where the user clicked. A field that
	// is still shown keeps its refusal in red.
	if (!hasFocus())
		setFocus(Qt::MouseFocusReason);
}

void ConstructionTableWidget::mouseDoubleClickEvent(QMouseEvent* event) {
	// Uses the column of the press rather than where the columns lie now, so the double click acts
	// on the layer the user pressed.
	QMouseEvent moved = onColumn(*event, m_pressedColumn);
	QTableWidget::mouseDoubleClickEvent(&moved);
}

QMouseEvent ConstructionTableWidget::onColumn(const QMouseEvent& event, int column) const {
	// The event is returned unchanged when the column is gone or still lies under the pointer.
	if (column < 0 || column >= columnCount() || columnAt(event.pos().x()) == column)
		return event;
	// Horizontal shift to the column's centre: a column at 300 px that is 80 wide, with the
	// pointer at 120, gives 300 + 40 − 120 = 220.
	const QPointF shift(columnViewportPosition(column) + columnWidth(column) / 2 - event.localPos().x(), 0);
	// Local, window and screen positions all move by the same shift, so they stay consistent with
	// one another.
	return QMouseEvent(event.type(), event.localPos() + shift, event.windowPos() + shift, event.screenPos() + shift,
					   event.button(), event.buttons(), event.modifiers(), event.source());
}

QRect ConstructionTableWidget::sketchFrame(QPrinter& printer) {
	printer.setPageSize(QPageSize(QPageSize::A4));
	// The frame width is the printable width in device pixels at the printer's resolution.
	const int sw = printer.pageLayout().paintRectPixels(printer.resolution()).width();
	// The height is 40 % of the width: 4000 px wide gives 1600 high.
	return QRect(0, 0, sw, static_cast<int>(sw * 0.4));
}

void ConstructionTableWidget::renderSketch(QPaintDevice* target, QPainter& painter, const QRect& frame,
										   bool screenMode)
{
	const Document* doc = Project::instance().document();
	DiagramScene scene(Settings::instance().m_fontFamily, screenMode, target);
	scene.setup(frame, target, 1.0, doc->m_calculation.m_results, doc->m_inputData, Settings::DT_ConstructionSketch);
	scene.render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
	// The painter is ended here, so callers must not paint with it afterwards.
	painter.end();
}

void ConstructionTableWidget::print(QPrinter* printer) {
	const QRect frame = sketchFrame(*printer);
	QPainter painter(printer);
	renderSketch(printer, painter, frame, true);
}

QPixmap ConstructionTableWidget::createPixmap() {
	// The printer at screen resolution only supplies the A4 width in screen pixels; nothing is
	// printed.
	QPrinter printer(QPrinter::ScreenResolution);
	const QRect frame = sketchFrame(printer);
	QPixmap pixmap(frame.size());
	// Filled white first, because a new QPixmap's contents are undefined.
	pixmap.fill(Qt::white);
	QPainter painter(&pixmap);
	renderSketch(&pixmap, painter, frame, true);
	return pixmap;
}

void ConstructionTableWidget::createSvg(QIODevice* device) {
	QPrinter printer(QPrinter::ScreenResolution);
	const QRect frame = sketchFrame(printer);
	QSvgGenerator generator;
	generator.setOutputDevice(device);
	generator.setSize(frame.size());
	// The view box equals the frame, so the SVG coordinates match those of the pixmap.
	generator.setViewBox(frame);
	generator.setTitle(QCoreApplication::translate("QTableWidget", "Construction Sketch"));
	generator.setDescription(Settings::instance().m_lastProjectFile);
	QPainter painter(&generator);
	// screenMode is false here, unlike in print and createPixmap.
	renderSketch(&generator, painter, frame, false);
}
