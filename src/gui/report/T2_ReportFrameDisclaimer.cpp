/*
 * Lays out the user's closing text from the project information below a gap of one h2 line height
 * and draws it there. cutAbove passes that gap on, so page breaks inside the text take it into
 * account.
 */
#include "T2_ReportFrameDisclaimer.h"

#include "T2_ProjectInformation.h"
#include "T2_Report.h"
#include "T2_Settings.h"

DisclaimerFrame::DisclaimerFrame(Report& report, const QString& fontFamily, QTextDocument* document) :
	ReportFrameBase(report, fontFamily, Settings::instance().m_reportFontSize, document)
{
}

void DisclaimerFrame::update(QPaintDevice* device, double width) {
	ReportFrameBase::update(device);
	m_text.layOut(m_report.m_projectInformation->m_disclaimerText, *m_report.m_textDocument, device, width);
	m_spacing = m_textProperties.m_h2LineHeight;
	m_rect = QRectF(0, 0, width, m_spacing + m_text.height());
}

void DisclaimerFrame::print(QPainter* painter, const QRectF& rect) {
	m_text.draw(painter, QPointF(rect.left(), rect.top() + m_spacing));
}

double DisclaimerFrame::cutAbove(double y) const {
	return m_text.cutAbove(y, m_spacing);
}
