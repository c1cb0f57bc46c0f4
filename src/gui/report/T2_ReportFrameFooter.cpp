/*
 * Draws the page footer flush with the page's bottom edge: a rule, the construction id on the left
 * and, when page numbers are enabled, "Page n of m" on the right. update fixes only the footer's
 * height and position. print rebuilds the page-number table each time, since m_currentPage changes
 * from page to page, and must be preceded by setting m_currentPage. It then fits the id into the
 * room left of the number with fittedLines and wrapPosition.
 */
#include "T2_ReportFrameFooter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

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
	// The height is two text lines plus 5 mm. m_resolution is used as device units per millimetre,
	// here and in print.
	const double h = 2 * QFontMetricsF(m_font, device).lineSpacing() + 5 * m_report.m_resolution;
	const QSize page = m_report.m_effectivePageSize;
	// The rect is placed so that its bottom meets the page's bottom. The width argument is ignored
	// and the page width is used instead.
	m_rect = QRectF(0, int(page.height() - h + 1), page.width(), int(h));
}

void FooterFrame::print(QPainter* painter, const QRectF& rect) {
	Loom::PainterSaver saver(painter);
	painter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
	painter->setFont(m_font);
	const double mm = m_report.m_resolution;
	// The rule sits 4 mm below the footer's top, and the text starts 1 mm below it.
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

	if (m_report.m_projectInformation == nullptr)
		return;
	// the id keeps to the room left of the page number, two lines at most
	const QFontMetricsF metrics(m_font, painter->device());
	const Loom::TableCell& number = m_table.cell(1, 0);
	// The id gets the whole width when no page number is shown; otherwise the number's text width
	// plus a 5 mm gap is kept free.
	const double numberRoom = number.text().isEmpty() ? 0 : number.textRect().width() + 5 * mm;
	m_constructionIdRect = QRectF(textRect.left(), textRect.top(), std::max(0.0, textRect.width() - numberRoom),
								  2 * metrics.lineSpacing());
	m_constructionIdLines = fittedLines(m_report.m_projectInformation->m_constructionID, metrics,
										m_constructionIdRect.width(), 2);
	painter->drawText(m_constructionIdRect, Qt::AlignLeft | Qt::AlignTop, m_constructionIdLines.join('\n'));
}

QStringList FooterFrame::fittedLines(const QString& text, const QFontMetricsF& metrics, double width, int maxLines) {
	QStringList paragraphs;
	// Each paragraph has its whitespace runs collapsed, and blank paragraphs are dropped.
	for (const QString& paragraph : text.split('\n')) {
		if (!paragraph.simplified().isEmpty())
			paragraphs << paragraph.simplified();
	}
	QStringList lines;
	// Every line but the last takes the first part of the first paragraph that fits. The last
	// allowed line joins all remaining paragraphs with spaces and elides them. With maxLines 1 the
	// whole text lands on one elided line; with maxLines 0 the list stays empty.
	while (!paragraphs.isEmpty() && lines.size() < maxLines) {
		if (lines.size() == maxLines - 1) {
			// the last line takes the rest, cut with an ellipsis when it is too long
			lines << metrics.elidedText(paragraphs.join(' '), Qt::ElideRight, width);
			break;
		}
		QString& rest = paragraphs.first();
		const int end = wrapPosition(rest, metrics, width);
		lines << rest.left(end);
		// rest is a reference into the list, so this shortens the first paragraph in place.
		rest = rest.mid(end).trimmed();
		if (rest.isEmpty())
			paragraphs.removeFirst();
	}
	return lines;
}

// The text is returned whole when it fits. Otherwise the search moves back through the spaces
// until the part before one fits; for example, with "ab cd ef" too wide it tries "ab cd" and then
// "ab".
int FooterFrame::wrapPosition(const QString& text, const QFontMetricsF& metrics, double width) {
	if (metrics.horizontalAdvance(text) <= width)
		return text.size();
	int end = text.lastIndexOf(' ');
	while (end > 0 && metrics.horizontalAdvance(text.left(end)) > width)
		end = text.lastIndexOf(' ', end - 1);
	if (end > 0)
		return end;
	// one word wider than the room: as many of its characters as fit
	int chars = 1;
	while (chars < text.size() && metrics.horizontalAdvance(text.left(chars + 1)) <= width)
		++chars;
	return chars;
}
