/*
 * Hosts one sketch scene, horizontal or vertical, that it owns and rebuilds in setData; setup lays
 * the scene out for the view size minus a margin, and resizes repeat this once the size has
 * changed by at least the margin. Layer rectangles carry their layer index in item data 0. Mouse
 * clicks select them here, and the scene's selectionChanged signal is turned into layerSelected.
 * Printing, pixmap and SVG export each build a temporary scene sized to the A4 printable width, so
 * markers and highlighting from the screen are left out.
 */
#include "Loom_ConstructionView.h"

#include <QGraphicsRectItem>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QSvgGenerator>

#include <cstdlib>

#include "Loom_ConstructionGraphicsSceneHorizontal.h"
#include "Loom_ConstructionGraphicsSceneVertical.h"

namespace Loom {

namespace {

// Only rectangle items take part in selection; a null item counts as none.
bool isRectItem(const QGraphicsItem* item) {
	return item != nullptr && item->type() == QGraphicsRectItem::Type;
}

} // namespace


ConstructionView::ConstructionView(QWidget* parent) :
	QGraphicsView(parent)
{
	QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
	policy.setHorizontalStretch(1);
	setSizePolicy(policy);
	setInteractive(false); // selection is handled here, not by the items
	setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	setCacheMode(QGraphicsView::CacheBackground);
	setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
	// (DontClipPainter is a no-op in Qt 5 and deprecated)
	setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
	setAlignment(Qt::AlignLeft | Qt::AlignBottom);
}


ConstructionView::~ConstructionView() {
	// The scene is created without a parent, so the view deletes it.
	delete m_scene;
}


void ConstructionView::setData(QPaintDevice* device, const QVector<ConstructionLayer>& layers, double resolution,
							   int visibleItems, bool horizontal)
{
	// The view is detached before the old scene is deleted so that it never refers to a freed
	// scene.
	setScene(nullptr);
	delete m_scene;
	m_horizontal = horizontal;
	// The new scene is built with the view as its paint device; setup later receives the device
	// given here.
	m_scene = createScene(this);
	setScene(m_scene);
	connect(m_scene, &QGraphicsScene::selectionChanged, this, &ConstructionView::sceneSelectionChanged);
	// All fields must be stored before updateView, which reads them.
	m_layers = layers;
	m_device = device;
	m_visibleItems = visibleItems;
	m_resolution = resolution;
	Q_ASSERT_X(m_device != nullptr, "ConstructionView::setData", "m_device");
	updateView();
}


void ConstructionView::updateView() {
	if (m_scene != nullptr)
		m_scene->setup(frameFor(size()), m_device, m_resolution, m_layers, m_firstLabel, m_secondLabel,
					   m_visibleItems);
	show();
}


void ConstructionView::clear() {
	// The scene is kept but the layers are dropped, so a later updateView or resize lays out an
	// empty list.
	m_layers.clear();
	if (m_scene != nullptr)
		m_scene->clear();
}


void ConstructionView::setBackground(const QColor& background) {
	if (m_scene != nullptr)
		m_scene->setBackground(background);
}


void ConstructionView::markLayer(int index) {
	if (m_scene != nullptr)
		m_scene->markLayer(index);
}


void ConstructionView::setAreaMarker(const ConstructionGraphicsSceneBase::AreaMarker& marker) {
	if (m_scene != nullptr)
		m_scene->setAreaMarker(marker);
}


void ConstructionView::removeAreaMarker() {
	if (m_scene != nullptr)
		m_scene->removeAreaMarker();
}


void ConstructionView::addLinemarker(double position, const QPen& pen, const QString& name) {
	if (m_scene == nullptr)
		return;
	m_scene->addLinemarker(position, pen, name);
	// Line markers change the layout, so the scene is set up again; the other marker calls leave
	// layout to the scene.
	updateView();
}


void ConstructionView::clearLineMarkers() {
	if (m_scene == nullptr)
		return;
	m_scene->clearLineMarkers();
	updateView();
}


void ConstructionView::deselectItems() {
	if (m_scene == nullptr)
		return;
	for (QGraphicsItem* item : m_scene->selectedItems()) {
		if (!isRectItem(item))
			continue;
		// Deselected rectangles drop back to z 0; the selected one is raised to 1, above its
		// neighbours.
		item->setZValue(0);
		item->setSelected(false);
	}
}


void ConstructionView::selectLayer(int index) {
	deselectItems();
	if (m_scene == nullptr)
		return;
	// Only the first rectangle with a matching index is selected.
	for (QGraphicsItem* item : m_scene->items()) {
		// the marker area is a rectangle too, but carries no layer index
		if (isRectItem(item) && item->data(0).isValid() && item->data(0).toInt() == index) {
			item->setZValue(1);
			item->setSelected(true);
			return;
		}
	}
}


void ConstructionView::sceneSelectionChanged() {
	const QList<QGraphicsItem*> selected = m_scene->selectedItems();
	// No selection or several selected items leave no current layer.
	if (selected.size() != 1) {
		m_selectedLayer = -1;
		return;
	}
	m_selectedLayer = selected.front()->data(0).toInt();
	// An index of -1 in the item's data suppresses the signal.
	if (m_selectedLayer != -1)
		emit layerSelected(m_selectedLayer);
}


void ConstructionView::sceneDoubleClicked() {
	const QList<QGraphicsItem*> selected = m_scene != nullptr ? m_scene->selectedItems() : QList<QGraphicsItem*>();
	m_selectedLayer = selected.size() == 1 ? selected.front()->data(0).toInt() : -1;
	emit layerDoubleClicked(m_selectedLayer);
}


bool ConstructionView::selectItemAt(const QPoint& pos) {
	QGraphicsItem* item = itemAt(pos);
	if (!isRectItem(item))
		return false;
	// Clicking an already selected rectangle keeps the selection and still returns true.
	if (!item->isSelected()) {
		deselectItems();
		item->setZValue(1);
		item->setSelected(true);
	}
	return true;
}


void ConstructionView::mousePressEvent(QMouseEvent* event) {
	if (event->button() == Qt::LeftButton)
		selectItemAt(event->pos());
	QGraphicsView::mousePressEvent(event);
}


void ConstructionView::mouseDoubleClickEvent(QMouseEvent* event) {
	// Emits the index last recorded by sceneSelectionChanged, set by the press that came before
	// the double click.
	if (selectItemAt(event->pos()))
		emit layerDoubleClicked(m_selectedLayer);
	QGraphicsView::mouseDoubleClickEvent(event);
}


void ConstructionView::resizeEvent(QResizeEvent* event) {
	// Until setData supplies a device there is nothing to lay out.
	if (m_device == nullptr)
		return;
	const QSize change = event->size() - event->oldSize();
	// Changes smaller than the margin are ignored: with margin 5, a change of 3 by 4 is skipped
	// and a change of 5 in either direction lays out again.
	if (std::abs(change.width()) < m_margin && std::abs(change.height()) < m_margin)
		return;
	if (m_scene == nullptr)
		return;
	const QRect frame = frameFor(event->size());
	m_scene->setup(frame, m_device, m_resolution, m_layers, m_firstLabel, m_secondLabel, m_visibleItems);
	emit resized(frame);
}


void ConstructionView::paintEvent(QPaintEvent* event) {
	QGraphicsView::paintEvent(event);
}


QRect ConstructionView::frameFor(const QSize& size) const {
	// Insets the frame by the margin: 400 x 300 gives corners (5,5) and (394,294).
	return QRect(QPoint(m_margin, m_margin), QPoint(size.width() - 1 - m_margin, size.height() - 1 - m_margin));
}


ConstructionGraphicsSceneBase* ConstructionView::createScene(QPaintDevice* device) const {
	if (m_horizontal)
		return new ConstructionGraphicsSceneHorizontal(true, device, nullptr);
	return new ConstructionGraphicsSceneVertical(true, device, nullptr);
}


QSize ConstructionView::outputSize(QPrinter& printer) const {
	// Also sets the printer's page size to A4.
	printer.setPageSize(QPageSize(QPageSize::A4));
	// Example: view width 600 and printable width 4800 give factor 8, so the output is 4800 wide
	// and 8 times the view height.
	const double factor = printer.pageLayout().paintRectPixels(printer.resolution()).width()
			/ static_cast<double>(width());
	return QSize(static_cast<int>(width() * factor), static_cast<int>(height() * factor));
}


void ConstructionView::renderOutput(QPainter* painter, QPaintDevice* device, const QSize& size) const {
	// a scene of its own, so markers, marking and background of the screen stay out
	ConstructionGraphicsSceneBase* scene = createScene(device);
	// The output scene uses the whole size with no margin, resolution 1.0 and screen mode.
	scene->setup(QRect(QPoint(0, 0), size), device, 1.0, m_layers, m_firstLabel, m_secondLabel, m_visibleItems);
	// Empty rectangles render the whole scene into the whole device.
	scene->render(painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
	delete scene;
}


void ConstructionView::print(QPrinter* printer) {
	const QSize size = outputSize(*printer);
	QPainter painter(printer);
	renderOutput(&painter, printer, size);
	painter.end();
}


QPixmap ConstructionView::createPixmap() {
	// The printer is only used to size the output at screen resolution.
	QPrinter printer(QPrinter::ScreenResolution);
	QPixmap pixmap(outputSize(printer));
	pixmap.fill(Qt::white);
	QPainter painter(&pixmap);
	renderOutput(&painter, &pixmap, pixmap.size());
	painter.end();
	return pixmap;
}


void ConstructionView::createSvg(QIODevice* device) {
	QPrinter printer(QPrinter::ScreenResolution);
	const QSize size = outputSize(printer);
	QSvgGenerator generator;
	generator.setOutputDevice(device);
	generator.setSize(size);
	// The view box equals the size, so one SVG unit is one pixel.
	generator.setViewBox(QRect(QPoint(0, 0), size));
	generator.setTitle(tr("Construction Sketch"));
	generator.setDescription(QString());
	QPainter painter(&generator);
	renderOutput(&painter, &generator, size);
	painter.end();
}

} // namespace Loom
