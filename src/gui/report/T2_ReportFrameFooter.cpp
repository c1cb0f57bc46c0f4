#include "T2_ReportFrameFooter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <Loom_PainterSaver.h>

#include "T2_ProjectInformation.h"
#include "T2_Report.h"
#include "T2_Settings.h"

FooterFrame::FooterFrame(Report& report, const QString& fontFamily, QTextDocument* document) :
	ReportFrameBase(report, fontFamily, Settings::instance().m_reportFontSize, document),
	m_font(m_textProperties.m_font.family(), 10, QFont::Normal, false),
	m_table(document, true, QSize(-1, -1))
{
}

void FooterFrame::update(QPaintDevice* device, double /*width*/) {
	ReportFrameBase::update(device);
	const double h = 2 * QFontMetricsF(m_font, device).lineSpacing() + 5 * m_report.m_resolution;
	const QSize page = m_report.m_effectivePageSize;
	m_rect = QRectF(0, int(page.height() - h + 1), page.width(), int(h));
}

void FooterFrame::print(QPainter* painter, const QRectF& rect) {
	Loom::PainterSaver saver(painter);
	painter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
	painter->setFont(m_font);
	const double mm = m_report.m_resolution;
	const int ruleY = int(rect.top() + 4 * mm);
	painter->drawLine(0, ruleY, int(rect.width()), ruleY);

	const QRectF textRect = rect.adjusted(0, 5 * mm, 0, 0);
	m_table.clear();
	m_table.setTableSize(QSize(int(textRect.width()), int(textRect.height())));
	m_table.setColumnsRows(2, 1, 0);
	m_table.setOuterFrameWidth(0);
	m_table.setInnerFrameWidth(0);
	m_table.setSpacing(0);
	m_table.setBackgroundColor(Qt::white, true);
	if (m_report.m_showPageNumbers) {
		m_table.setCellText(1, 0, QCoreApplication::translate("FooterFrame", "Page %1 of %2")
							.arg(m_currentPage).arg(m_report.m_pageCount), Qt::AlignRight);
	}
	m_table.drawTable(painter, textRect.topLeft());

	if (m_report.m_projectInformation != nullptr) {
		QTextOption option(Qt::AlignLeft);
		option.setWrapMode(QTextOption::WordWrap);
		painter->drawText(textRect, m_report.m_projectInformation->m_constructionID, option);
	}
}
