#include "T2_ReportFrameDisclaimer.h"

#include "T2_ProjectInformation.h"
#include "T2_Report.h"
#include "T2_ReportFrameProjectInfo.h"
#include "T2_Settings.h"

DisclaimerFrame::DisclaimerFrame(Report& report, const QString& fontFamily, QTextDocument* document) :
	ReportFrameBase(report, fontFamily, Settings::instance().m_reportFontSize, document),
	m_textFrame(document)
{
}

void DisclaimerFrame::update(QPaintDevice* device, double width) {
	ReportFrameBase::update(device);
	m_textFrame.setText(userTextToHtml(m_report.m_projectInformation->m_disclaimerText));
	m_textFrame.setBackgroundColor(Qt::white);
	m_spacing = m_textProperties.m_h2LineHeight;
	m_rect = QRectF(0, 0, width, m_spacing + m_textFrame.frameRect(device, width).height());
}

void DisclaimerFrame::print(QPainter* painter, const QRectF& rect) {
	m_textFrame.drawFrame(painter, QPointF(rect.left(), rect.top() + m_spacing), m_rect.width());
}
