/*
 * Lays out and prints the construction sketch: a caption frame with a diagram scene rendered into
 * a fixed rectangle below it. update() sizes the caption, chooses the sketch height and sets the
 * scene up from the report's results and input data. print() draws the caption, then renders the
 * whole scene below it keeping its aspect ratio. The frame creates the scene on its first update
 * and deletes it in its destructor.
 */
#include "T2_ReportFrameSketch.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPainter>

#include "T2_DiagramScene.h"
#include "T2_Report.h"
#include "T2_Settings.h"

SketchFrame::SketchFrame(Report& report, const QString& fontFamily, QTextDocument* document) :
	ReportFrameBase(report, fontFamily, Settings::instance().m_reportFontSize, document),
	m_captionFrame(document)
{
}

SketchFrame::~SketchFrame() {
	delete m_scene;
}

void SketchFrame::update(QPaintDevice* device, double width) {
	ReportFrameBase::update(device);
	m_captionRect = captionRect(m_captionFrame, QCoreApplication::translate("SketchFrame", "Construction Sketch"), device,
								width);
	m_captionSpacing = m_textProperties.m_h2Descent;
	// The sketch takes a quarter of the page height, but at least 50 times the report resolution:
	// a page 1000 high at resolution 10 gives max(500, 250) = 500.
	const double height = std::max(50 * m_report.m_resolution, m_report.m_effectivePageSize.height() / 4.0);
	m_sketchRect = QRectF(0, 0, int(width), int(height));
	// The scene is made once, with the device of that first call; later updates only set it up
	// again for the new rectangle and data.
	if (m_scene == nullptr)
		m_scene = new DiagramScene(m_report.m_fontFamily, false, device);
	m_scene->setup(m_sketchRect.toRect(), device, m_report.m_resolution, *m_report.m_results,
				   *m_report.m_inputData, Settings::DT_ConstructionSketch);
	m_rect = QRectF(0, 0, width, m_captionRect.height() + m_captionSpacing + m_sketchRect.height());
}

void SketchFrame::print(QPainter* painter, const QRectF& rect) {
	m_captionFrame.drawFrame(painter, rect.topLeft(), m_captionRect.width());
	const QRectF target(rect.left(), rect.top() + m_captionRect.height() + m_captionSpacing,
						m_sketchRect.width(), m_sketchRect.height());
	m_scene->render(painter, target, m_scene->sceneRect(), Qt::KeepAspectRatio);
}
