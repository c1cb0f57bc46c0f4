/*
 * Shows one temperature profile diagram, either with vapour pressure or with water content, under
 * a caption. A note is added below when the project was not calculated or when the diagram is the
 * water-content one. update lays out the caption, the 3:2 diagram area and the note, creates the
 * DiagramScene on first use and sets it up only for a calculated project. print renders the scene
 * into the measured area. The frame owns the scene and deletes it in its destructor.
 */
#include "T2_ReportFrameDiagram.h"

#include <QCoreApplication>
#include <QPainter>

#include "T2_DiagramScene.h"
#include "T2_Report.h"
#include "T2_Results.h"

namespace {

/*! Texts of this section, translated in the context "DisclaimerFrame". */
struct DisclaimerFrame {
	Q_DECLARE_TR_FUNCTIONS(DisclaimerFrame)
};

/*! The note under the moisture profile: the colour of the condensate, or why there is no profile. */
QString noteText(const Results& results) {
	// There are three cases: an extended profile exists (the colour of the condensate is
	// explained), the algorithm failed (no solution), or neither (no profile computed).
	if (DiagramScene::hasExtendedProfile(results))
		return DisclaimerFrame::tr("Condensate (overhygroscopic moisture content) dark blue.");
	if (results.m_resultCode == Results::RC_AlgorithmFailure)
		return DisclaimerFrame::tr("No moisture profile: the extended model has no solution for this construction.");
	return DisclaimerFrame::tr("No moisture profile: the extended model computed none for this construction.");
}

} // namespace

DiagramFrame::DiagramFrame(Report& report, const QString& fontFamily, QTextDocument* document,
						   Settings::DiagramType type) :
	ReportFrameBase(report, fontFamily, Settings::instance().m_reportFontSize, document),
	m_captionFrame(document),
	m_noteFrame(document),
	m_captionText(QString("<h2>%1</h2>").arg(type == Settings::DT_VapourPressure
		? DisclaimerFrame::tr("Temperature and Vapour Pressure Profile") : DisclaimerFrame::tr("Temperature and Moisture Profile"))),
	m_diagramType(type)
{
}

// Deleting is harmless when update never ran and m_scene is still null.
DiagramFrame::~DiagramFrame() {
	delete m_scene;
}

void DiagramFrame::update(QPaintDevice* device, double width) {
	ReportFrameBase::update(device);
	m_topSpacing = m_textProperties.m_h2LineHeight;
	m_captionFrame.setText(m_captionText);
	m_captionFrame.setBackgroundColor(Qt::white);
	m_captionRect = m_captionFrame.frameRect(device, width);
	m_captionSpacing = m_textProperties.m_h2Descent;
	// a project that was not calculated has no profile to draw: a note instead of an empty diagram
	const bool calculated = m_report.calculated();
	// The height is two thirds of the width, truncated to whole units; for example, width 600
	// gives height 400. A zero height marks "no diagram", and print relies on it to skip
	// rendering.
	m_diagramRect = QRectF(0, 0, int(width), calculated ? int(width / 1.5) : 0);
	// The scene is created once, with the device of the first update, and later updates reuse it.
	if (m_scene == nullptr)
		m_scene = new DiagramScene(m_report.m_fontFamily, false, device);
	if (calculated)
		m_scene->setup(m_diagramRect.toRect(), device, m_report.m_resolution, *m_report.m_results,
					   *m_report.m_inputData, m_diagramType);
	double height = m_topSpacing + m_captionRect.height() + m_captionSpacing + m_diagramRect.height();
	m_noteRect = QRectF(0, 0, 0, 0);
	// A note appears in two cases: a project that was not calculated, or the water-content
	// diagram.
	if (!calculated || m_diagramType == Settings::DT_WaterContent) {
		m_noteFrame.setText(calculated ? noteText(*m_report.m_results)
									   : DisclaimerFrame::tr("No diagram: the construction was not calculated."));
		m_noteFrame.setBackgroundColor(Qt::white);
		m_noteRect = m_noteFrame.frameRect(device, width);
		height += m_noteRect.height();
	}
	m_rect = QRectF(0, 0, width, height);
}

void DiagramFrame::print(QPainter* painter, const QRectF& rect) {
	m_captionFrame.drawFrame(painter, QPointF(rect.left(), rect.top() + m_topSpacing), m_captionRect.width());
	const double y = rect.top() + m_topSpacing + m_captionRect.height() + m_captionSpacing;
	const QRectF target(int(rect.left()), int(y), int(m_diagramRect.width()), int(m_diagramRect.height()));
	if (m_diagramRect.height() > 0)
		m_scene->render(painter, target, m_scene->sceneRect(), Qt::KeepAspectRatio);
	if (m_noteRect.height() > 0)
		m_noteFrame.drawFrame(painter, QPointF(rect.left(), y + m_diagramRect.height()), m_noteRect.width());
}
