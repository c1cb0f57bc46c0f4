/*
 * Lays out the page header: the program name on the left, the current date on the right, and a
 * bottom rule under the second row. When a header logo is set, the first row is fixed to the
 * logo's scaled height, the date moves down to the second row, and print draws the logo at the top
 * right over the first row.
 */
#include "T2_ReportFrameHeader.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include "T2_Constants.h"
#include "T2_Report.h"
#include "T2_Settings.h"

namespace {

/*! Device pixels per logo pixel. */
double logoFactor(const QPaintDevice* device, const QPixmap& logo) {
	// This is the ratio of logical DPIs; for example, a 300 dpi device and a 96 dpi logo give
	// 3.125 device pixels per logo pixel.
	return double(device->logicalDpiX()) / logo.logicalDpiX();
}

} // namespace

HeaderFrame::HeaderFrame(Report& report, const QString& fontFamily, QTextDocument* document) :
	ReportFrameBase(report, fontFamily, Settings::instance().m_reportFontSize, document),
	m_table(document, true, QSize(-1, -1))
{
}

void HeaderFrame::update(QPaintDevice* device, double width) {
	ReportFrameBase::update(device);
	const QPixmap logo = m_report.logoAt(UserLogoSettings::InPageHeader);
	const QSize page = m_report.m_effectivePageSize;

	m_table.clear();
	m_table.setTableSize(QSize(int(width), page.height()));
	m_table.setColumnsRows(2, 2, 0);
	m_table.setOuterFrameWidth(0);
	m_table.setInnerFrameWidth(0);
	m_table.setSpacing(0);
	m_table.setBackgroundColor(Qt::white, true);
	m_table.setCellText(0, 0, QCoreApplication::translate("DisclaimerFrame", "%1").arg(PROGRAM_NAME),
						Qt::AlignLeft);
	const QString date = localeDate(QDate::currentDate());
	if (logo.isNull()) {
		m_table.setCellText(1, 0, date, Qt::AlignRight);
	}
	else {
		m_table.setCellText(1, 1, date, Qt::AlignRight);
		// Row 0 is set to the logo's height in device pixels, so the name row is as tall as the
		// logo drawn beside it.
		m_table.setRowSizeFormat(0, Loom::CellSizeFormater::Fixed, logo.height() * logoFactor(device, logo));
	}
	m_table.cell(0, 1).setBorderWidth(Loom::TableCell::BottomBorder, m_report.m_innerFrameWidth);
	m_table.cell(1, 1).setBorderWidth(Loom::TableCell::BottomBorder, m_report.m_innerFrameWidth);
	const QRect tableRect = m_table.tableRect(device, page.width()).toRect();
	// One normal line height is added below the table as space before the page content.
	m_rect = QRectF(0, 0, tableRect.width(), tableRect.height() + m_textProperties.m_normalLineHeight);
}

void HeaderFrame::print(QPainter* painter, const QRectF& rect) {
	m_table.drawTable(painter, rect.topLeft());
	const QPixmap logo = m_report.logoAt(UserLogoSettings::InPageHeader);
	if (logo.isNull())
		return;
	const double factor = logoFactor(painter->device(), logo);
	const int w = int(logo.width() * factor);
	const int h = int(logo.height() * factor);
	// The logo's left edge is the right edge minus its scaled width, which aligns the logo with
	// the header's right side.
	painter->drawPixmap(QRect(int(rect.right() - logo.width() * factor), int(rect.top()), w, h), logo);
}
