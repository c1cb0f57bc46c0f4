/*
 * Shows a DiagramScene for the stored input data and results in a borderless, non-interactive
 * view, and offers the same drawing as a print, a pixmap or an SVG file. The scene is set up again
 * only when the data or diagram type is set, or when the viewport has grown or shrunk by at least
 * the margin since the last drawing. Painting copies a cached pixmap of the rendered viewport,
 * which is rebuilt after each redraw. Exports never touch the view's scene: each builds a
 * temporary scene on the target device, as wide as an A4 page and shaped like the view.
 */
#include "T2_DiagramView.h"

#include <cmath>

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QResizeEvent>
#include <QSvgGenerator>

#include "T2_DiagramScene.h"
#include "T2_FileAccess.h"

namespace {

// Gives tr() the QGraphicsView context, so the SVG titles are translated under that context.
struct ViewTexts {
	Q_DECLARE_TR_FUNCTIONS(QGraphicsView)
};

// Page width of an A4 printer in its device pixels.
double a4Width(QPrinter& printer) {
	// Changes the given printer's page size to A4 as a side effect, also for the printer handed to
	// print().
	printer.setPageSize(QPageSize(QPageSize::A4));
	return printer.pageRect(QPrinter::DevicePixel).width();
}

} // namespace


// The scene gets no parent; the destructor deletes it.
DiagramView::DiagramView(QWidget* parent) :
	QGraphicsView(parent),
	m_scene(new DiagramScene(Settings::instance().m_fontFamily, true, this, nullptr))
{
	QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
	policy.setHorizontalStretch(1);
	policy.setVerticalStretch(1);
	setSizePolicy(policy);
	setInteractive(false);
	setScene(m_scene);
	setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
	setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
	setAlignment(Qt::AlignLeft | Qt::AlignBottom);
}

DiagramView::~DiagramView() {
	delete m_scene;
}

// Once a device is set, resizeEvent starts redrawing on size changes.
void DiagramView::setData(QPaintDevice* device, const InputData& inputData, const Results& results, double resolution) {
	m_inputData = inputData;
	m_results = results;
	m_device = device;
	m_resolution = resolution;
	redraw();
	show();
}

void DiagramView::setDiagramType(Settings::DiagramType type) {
	m_diagramType = type;
	redraw();
	show();
}

void DiagramView::redraw() {
	// The viewport is what shows the scene; the widget also counts its frame.
	m_drawnSize = viewport()->size();
	// Keeps m_margin free on every side; with a 400x300 viewport and a margin of 10 the rect runs
	// from (10,10) to (389,289), i.e. 380x280.
	const QRect rect(QPoint(m_margin, m_margin),
					 QPoint(m_drawnSize.width() - 1 - m_margin, m_drawnSize.height() - 1 - m_margin));
	m_scene->setup(rect, m_device, m_resolution, m_results, m_inputData, m_diagramType);
	// An empty pixmap makes the next paintEvent render the scene again.
	m_picture = QPixmap();
	// nothing else asks for a paint when only the diagram type changed
	viewport()->update();
}

void DiagramView::resizeEvent(QResizeEvent* event) {
	// Called for the view and for its viewport; both are measured against the last drawing,
	// so that a slow drag made of small steps still redraws once it adds up to the margin.
	QGraphicsView::resizeEvent(event);
	if (m_device == nullptr)
		return;
	// With a last drawing of 400x300 and a margin of 10, a viewport of 408x300 is skipped and one
	// of 410x300 redraws.
	const QSize diff = viewport()->size() - m_drawnSize;
	if (std::abs(diff.width()) < m_margin && std::abs(diff.height()) < m_margin)
		return;
	redraw();
}

void DiagramView::paintEvent(QPaintEvent* event) {
	QWidget* port = viewport();
	const qreal ratio = port->devicePixelRatioF();
	// The cache is in device pixels: a 400x300 viewport at ratio 1.5 needs a 600x450 pixmap, so a
	// move to a screen with another ratio renders again.
	if (m_picture.isNull() || m_picture.size() != port->size() * ratio || m_picture.devicePixelRatioF() != ratio) {
		m_picture = QPixmap(port->size() * ratio);
		m_picture.setDevicePixelRatio(ratio);
		m_picture.fill(port->palette().color(port->backgroundRole()));
		QPainter painter(&m_picture);
		painter.setRenderHints(renderHints());
		render(&painter, QRectF(), port->rect());
		++m_renderCount;
	}
	QPainter painter(port);
	// Only the exposed region is copied from the cache.
	painter.setClipRegion(event->region());
	painter.drawPixmap(0, 0, m_picture);
}

QSize DiagramView::exportSize(double pageWidth) const {
	// Without a usable widget size the page gets a 3:2 shape, e.g. a width of 900 gives 900x600.
	if (width() <= 0 || height() <= 0)
		return QSize(static_cast<int>(pageWidth), static_cast<int>(pageWidth / 1.5));
	// Keeps the widget's aspect ratio: a 600x400 widget on a 900-pixel page gives 900x600.
	return QSize(static_cast<int>(pageWidth), static_cast<int>(std::trunc(height() * pageWidth / width())));
}

void DiagramView::renderFor(QPainter& painter, QPaintDevice* device, QSize size) const {
	// A fresh scene in screen mode with resolution 1.0 lays its text out for the target device;
	// the view's own scene stays as it is.
	DiagramScene scene(Settings::instance().m_fontFamily, true, device, nullptr);
	scene.setup(QRect(QPoint(0, 0), size), device, 1.0, m_results, m_inputData, m_diagramType);
	scene.render(&painter, QRectF(0, 0, device->width(), device->height()), scene.sceneRect(), Qt::KeepAspectRatio);
}

bool DiagramView::print(QPrinter* printer) {
	const QSize size = exportSize(a4Width(*printer));
	QPainter painter;
	if (!painter.begin(printer))
		return false;
	renderFor(painter, printer, size);
	return painter.end();
}

QPixmap DiagramView::createPixmap() {
	// The printer serves only to measure an A4 page width at screen resolution.
	QPrinter printer(QPrinter::ScreenResolution);
	QPixmap pixmap(exportSize(a4Width(printer)));
	pixmap.fill(Qt::white);
	QPainter painter(&pixmap);
	renderFor(painter, &pixmap, pixmap.size());
	return pixmap;
}

bool DiagramView::createSvg(QIODevice* device) {
	QPrinter printer(QPrinter::ScreenResolution);
	const QSize size = exportSize(a4Width(printer));
	QSvgGenerator generator;
	generator.setOutputDevice(device);
	generator.setSize(size);
	generator.setViewBox(QRect(QPoint(0, 0), size));
	// Every type other than the two diagrams, DT_None among them, is titled as the construction
	// sketch.
	switch (m_diagramType) {
		case Settings::DT_VapourPressure:	generator.setTitle(ViewTexts::tr("Vapour pressure diagram")); break;
		case Settings::DT_WaterContent:		generator.setTitle(ViewTexts::tr("Water content diagram")); break;
		default:							generator.setTitle(ViewTexts::tr("Construction Sketch")); break;
	}
	generator.setDescription(Settings::instance().m_lastProjectFile);
	QPainter painter;
	if (!painter.begin(&generator))
		return false;
	renderFor(painter, &generator, size);
	return painter.end();
}

bool DiagramView::saveSvgFile(const QString& fileName) {
	QFile file(fileName);
	// Short-circuits: a file that cannot be opened is never written, and the flush and error check
	// catch writes that failed.
	return file.open(QIODevice::WriteOnly) && createSvg(&file) && file.flush() && file.error() == QFileDevice::NoError;
}

void DiagramView::saveSvg(QPoint) {
	Settings& settings = Settings::instance();
	// The proposal keeps the last export's folder and base name, else the project's, without its
	// extension.
	QString base = settings.m_lastExportFile.isEmpty() ? settings.m_lastProjectFile : settings.m_lastExportFile;
	if (base.isEmpty())
		base = "unamedProject";
	else {
		const QFileInfo info(base);
		base = info.path() + "/" + info.completeBaseName();
	}
	const QString suffix = m_diagramType == Settings::DT_VapourPressure ? "_tp"
						 : m_diagramType == Settings::DT_WaterContent ? "_tw" : "";
	// a name proposed before keeps its suffix only once
	if (!base.endsWith(suffix))
		base += suffix;
	const QString fileName = QFileDialog::getSaveFileName(this, tr("Save SVG"), base + ".svg", tr("SVG files (*.svg)"));
	if (fileName.isEmpty())
		return;
	// Remembered even when writing then fails, so the next proposal starts from this name.
	settings.m_lastExportFile = fileName;
	// a pipe in place of the file would block the program for good
	const QString problem = FileAccess::writeProblem(fileName);
	if (!problem.isEmpty() || !saveSvgFile(fileName))
		QMessageBox::critical(this, tr("Export failed"), FileAccess::withReason(
			tr("The drawing could not be written to '%1'.").arg(QDir::toNativeSeparators(fileName)), problem));
}
