/*
 * Lays out and prints the project information block: a borderless two-column table of caption and
 * value rows, the project description below it, and the user logo to the right. update() first
 * narrows the usable width by the logo, builds the table through layOutTable(), lays out the
 * description at the same width and adds their heights into m_rect. print() and cutAbove() read
 * m_tableRect as set by that update, so update must run before either. When there are no rows and
 * no description, the frame takes no room.
 */
#include "T2_ReportFrameProjectInfo.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>

#include "T2_Project.h"
#include "T2_Report.h"
#include "T2_Settings.h"

namespace {

// Scale from logo pixels to device units, taken from the two logical DPIs: a 96 dpi logo on a 600
// dpi device gives 6.25. A null logo gives 1.
double logoFactor(const QPaintDevice* device, const QPixmap& logo) {
	if (logo.isNull())
		return 1.0;
	return double(device->logicalDpiX()) / logo.logicalDpiX();
}

} // namespace

ReportFrameProjectInfo::ReportFrameProjectInfo(Report& report, const QString& fontFamily, QTextDocument* document) :
	ReportFrameBase(report, fontFamily, Settings::instance().m_reportFontSize, document),
	m_table(document, true, QSize(-1, -1))
{
}

void ReportFrameProjectInfo::update(QPaintDevice* device, double width) {
	ReportFrameBase::update(device);
	m_normalDescent = m_textProperties.m_normalDescent;
	m_h3LineHeight = m_textProperties.m_h3LineHeight;
	const QPixmap logo = m_report.logoAt(UserLogoSettings::RightOfProjectInformation);
	const double factor = logoFactor(device, logo);
	int tableWidth = int(width);
	// The logo width and the spacing, both in logo pixels, are scaled and subtracted: width 1000,
	// a 100-pixel logo, spacing 5 and factor 2 leave the table 790.
	if (!logo.isNull())
		tableWidth = int(width - (logo.width() + m_logoSpacing) * factor);

	const ProjectInformation& info = *m_report.m_projectInformation;
	const ReportSettings& settings = Settings::instance().m_reportSettings;
	layOutTable(device, tableWidth);
	const bool description = settings.m_printRemarkProjectInformation && !info.m_description.isEmpty();
	m_description.layOut(description ? info.m_description : QString(), *m_report.m_textDocument, device, tableWidth);
	const double height = m_tableRect.height() + m_description.height();
	// Descent and an h3 line of space are added only when something is shown; an empty block
	// becomes a zero rect so it takes no height.
	if (height > 0)
		m_rect = QRectF(0, 0, width, height + m_normalDescent + m_h3LineHeight);
	else
		m_rect = QRectF(0, 0, 0, 0);
}

void ReportFrameProjectInfo::layOutTable(QPaintDevice* device, int tableWidth) {
	const ProjectInformation& info = *m_report.m_projectInformation;
	QString projectName = info.m_projectName;
	// Without a name of its own, the project is shown by its file name.
	if (projectName.isEmpty())
		projectName = QFileInfo(Project::instance().m_projectFile).fileName();
	const FormatTags format = static_cast<FormatTags>(Settings::instance().m_reportSettings.m_projectInfoTextFormat);
	const FormatTags smaller = smallerFormatTag(format);
	struct Row {
		QString caption;
		QString value;
		FormatTags format;
	};
	std::vector<Row> rows;
	// An empty value makes no row. Values are HTML-escaped before they go into the rich-text
	// cells; captions are not.
	auto addRow = [&rows](const QString& caption, const QString& value, FormatTags tag) {
		if (!value.isEmpty())
			rows.push_back({caption, value.toHtmlEscaped(), tag});
	};
	addRow(ReportFrameProjectInfo::tr("Project:"), projectName, format);
	addRow(ReportFrameProjectInfo::tr("Construction:"), info.m_constructionID, format);
	// User and company are set one format size smaller than project and construction.
	addRow(ReportFrameProjectInfo::tr("User:"), info.m_userName, smaller);
	addRow(ReportFrameProjectInfo::tr("Company:"), info.m_company, smaller);

	m_table.clear();
	m_tableRect = QRectF(0, 0, 0, 0);
	// With no rows, the table stays cleared and m_tableRect stays the zero rect, which print()
	// tests before drawing the table.
	if (rows.empty())
		return;
	// The table may grow up to the height of the effective page.
	m_table.setTableSize(QSize(tableWidth, m_report.m_effectivePageSize.height()));
	m_table.setColumnsRows(2, unsigned(rows.size()), 0);
	m_table.setOuterFrameWidth(0);
	m_table.setInnerFrameWidth(0);
	m_table.setSpacing(0);
	m_table.setMargin(0);
	m_table.setBackgroundColor(Qt::white, true);
	for (unsigned int r = 0; r < rows.size(); ++r) {
		m_table.setCellText(0, r, htmlCaptionFormat(rows[r].caption, rows[r].format), Qt::AlignLeft);
		m_table.setCellText(1, r, htmlCaptionFormat(rows[r].value, rows[r].format), Qt::AlignLeft);
		// The left margin on the value column keeps it apart from its caption.
		m_table.cell(1, r).setLeftMargin(m_normalDescent);
	}
	m_tableRect = m_table.tableRect(device, tableWidth);
}

void ReportFrameProjectInfo::print(QPainter* painter, const QRectF& rect) {
	// The description is drawn on every call, offset below the table height; the early return that
	// follows then skips the rows and the logo.
	m_description.draw(painter, QPointF(rect.left(), rect.top() + m_tableRect.height()));
	// the pages on which the description goes on show neither rows nor logo
	if (painter->hasClipping() && painter->clipBoundingRect().top() > rect.top() + 0.5)
		return;
	if (m_tableRect != QRectF(0, 0, 0, 0))
		m_table.drawTable(painter, rect.topLeft());
	const QPixmap logo = m_report.logoAt(UserLogoSettings::RightOfProjectInformation);
	if (logo.isNull())
		return;
	const double factor = logoFactor(painter->device(), logo);
	// The logo sits right of whichever is wider, the table or the used width of the description,
	// plus the spacing scaled like the logo.
	const double textWidth = std::max(m_tableRect.width(), m_description.usedWidth());
	const QRect target(int(int(textWidth) + rect.left() + m_logoSpacing * factor), int(rect.top()),
					   int(logo.width() * factor), int(logo.height() * factor));
	painter->drawPixmap(target, logo);
}

// Where a page may be cut is decided by the description, which is given the table height above it.
double ReportFrameProjectInfo::cutAbove(double y) const {
	return m_description.cutAbove(y, m_tableRect.height());
}
