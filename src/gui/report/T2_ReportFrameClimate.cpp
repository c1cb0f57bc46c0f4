/*
 * Lays out and prints the climate section of the report. The section has a caption, then a table
 * and a duration line for the condensation (winter) period, then the same pair for the evaporation
 * (summer) period. update measures the text styles, fills both tables from the input's assessment
 * conditions and stores every part's rectangle together with the spacings. print then walks a
 * drawing point down through the same parts in the same order. Because the two methods must agree,
 * any part added to one has to be added to the other as well as to the height sum in update.
 */
#include "T2_ReportFrameClimate.h"

#include <QCoreApplication>

#include "T2_InputData.h"
#include "T2_Report.h"
#include "T2_ReportFrameConstructionLayer.h"

namespace {

// as entered: the decimals the panel shows, whole numbers whole
QString temperatureText(double T) {
	return QString("%1&nbsp;%2C").arg(enteredNumber(T)).arg(QChar(0x00B0));
}

QString humidityText(double rh) {
	return QString("%1&nbsp;%").arg(enteredNumber(rh));
}

QString durationText(const QString& label, const QString& days) {
	return QString("<h4>%1: %2</h4>").arg(label, days);
}

} // namespace

ClimateFrame::ClimateFrame(Report& report, const QString& fontFamily, QTextDocument* document) :
	CaptionedFrameBase(report, fontFamily, document),
	m_winterTable(document, true, QSize(-1, -1)),
	m_winterDuration(document),
	m_summerTable(document, true, QSize(-1, -1)),
	m_summerDuration(document)
{
}

QRectF ClimateFrame::fillTable(Loom::Table& table, const QString& title, const BoundaryCondition& inside,
							   const BoundaryCondition& outside, QPaintDevice* device, double width)
{
	const double outer = m_report.m_outerFrameWidth;
	// The grid has 5 columns and 4 rows. Columns 0 and 1 hold the warm side, column 2 is an empty
	// gap, and columns 3 and 4 hold the cold side. Row 0 is the title, row 1 the side headings,
	// row 2 temperature and row 3 humidity.
	resetFramedTable(table, 5, 4);
	// Arguments are column, row, column span and row span: the title covers all five columns of
	// row 0, and each side heading covers its two columns of row 1.
	table.mergeCells(0, 0, 5, 1);
	table.mergeCells(0, 1, 2, 1);
	table.mergeCells(3, 1, 2, 1);
	table.setCellText(0, 0, QString("<h3>%1</h3>").arg(title), Qt::AlignCenter);
	table.setCellText(0, 1, QString("<h4>%1</h4>").arg(ClimateFrame::tr("Climate at warm side")), Qt::AlignCenter);
	table.setCellText(3, 1, QString("<h4>%1</h4>").arg(ClimateFrame::tr("Climate at cold side")), Qt::AlignCenter);
	const BoundaryCondition* sides[2] = {&inside, &outside};
	const int parts[2] = {AssessmentConditions::P_Inside, AssessmentConditions::P_Outside};
	for (unsigned int side = 0; side < 2; ++side) {
		// The label column is 0 for the inside and 3 for the outside; the value always sits in the
		// column after it.
		const unsigned int label = side * 3;
		const BoundaryCondition& bc = *sides[side];
		table.setCellText(label, 2, ClimateFrame::tr("Temperature"), Qt::AlignVCenter);
		table.setCellText(label, 3, ClimateFrame::tr("Relative Humidity"), Qt::AlignVCenter);
		// Each value is passed through the report's climateText together with its part, inside or
		// outside.
		table.setCellText(label + 1, 2, m_report.climateText(parts[side], temperatureText(bc.m_temperature)),
						  Qt::AlignRight | Qt::AlignVCenter);
		table.setCellText(label + 1, 3, m_report.climateText(parts[side], humidityText(bc.m_relativeHumidity)),
						  Qt::AlignRight | Qt::AlignVCenter);
		for (unsigned int row = 2; row < 4; ++row) {
			// The small margins keep the labels and values off the thick lines drawn around each
			// side's block.
			table.cell(label, row).setLeftMargin(2.0);
			table.cell(label + 1, row).setRightMargin(2.0);
		}
	}
	// each side's block is boxed by thick lines
	for (unsigned int col : {0u, 1u, 3u, 4u})
		table.cell(col, 1).setBorderWidth(Loom::TableCell::TopBorder, outer);
	// These give the thick vertical lines on the inner edges of the two blocks, one on each side
	// of the gap column, for rows 1 to 3.
	for (unsigned int row = 1; row < 4; ++row) {
		table.cell(1, row).setBorderWidth(Loom::TableCell::RightBorder, outer);
		table.cell(3, row).setBorderWidth(Loom::TableCell::LeftBorder, outer);
	}
	// the gap column has no horizontal lines
	table.cell(2, 0).setBorderWidth(Loom::TableCell::BottomBorder, 0);
	table.cell(2, 1).setBorderWidth(Loom::TableCell::TopBorder | Loom::TableCell::BottomBorder, 0);
	table.cell(2, 2).setBorderWidth(Loom::TableCell::TopBorder | Loom::TableCell::BottomBorder, 0);
	table.cell(2, 3).setBorderWidth(Loom::TableCell::TopBorder, 0);
	return table.tableRect(device, width);
}

QRectF ClimateFrame::durationLine(Loom::TextFrame& frame, const QString& html, double indent,
								  QPaintDevice* device, double width)
{
	frame.setText(html);
	return indentedFrameRect(frame, indent, device, width);
}

void ClimateFrame::update(QPaintDevice* device, double width) {
	// The spacings below come from the measured heading heights, so the text properties must be
	// updated for the device first.
	ReportFrameBase::update(device);
	m_spaceBeforeCaption = m_textProperties.m_h2LineHeight;
	m_spaceBeforeSummer = m_textProperties.m_h2LineHeight;
	m_spaceAfterTable = m_textProperties.m_h3Descent;

	updateCaption(ClimateFrame::tr("Climate Data"), device, width);

	const AssessmentConditions& climate = m_report.m_inputData->m_assessmentConditions;
	m_winterTableRect = fillTable(m_winterTable, ClimateFrame::tr("Winter Climate"), climate.condensationInsideCond(),
								  climate.condensationOutsideCond(), device, width);
	// Indenting by the width of the construction-layer frame's number column lines the duration
	// lines up with that column.
	const double indent = m_report.constructionLayerFrame().numberColumnWidth();
	// A duration is formatted as a localized number followed by a non-breaking "d". It is then
	// passed through climateText as part of the periods.
	const auto days = [this](double value) {
		return m_report.climateText(AssessmentConditions::P_Periods, QString("%L1&nbsp;d").arg(value));
	};
	m_winterDurationRect = durationLine(m_winterDuration,
		durationText(ClimateFrame::tr("Duration of Condensation Period (winter)"), days(climate.condensationTime(true))), indent, device, width);
	m_summerTableRect = fillTable(m_summerTable, ClimateFrame::tr("Summer Climate"), climate.evaporationInsideCond(),
								  climate.evaporationOutsideCond(), device, width);
	m_summerDurationRect = durationLine(m_summerDuration,
		durationText(ClimateFrame::tr("Duration of Evaporation Period (summer)"), days(climate.evaporationTime(true))), indent, device, width);

	// The height is the sum of every part and every gap in print order. It must match the advances
	// of the drawing point in print, or the next section would overlap this one or leave a gap.
	m_rect = QRectF(0, 0, width, m_spaceBeforeCaption + m_captionRect.height() + m_spaceAfterCaption
					+ m_winterTableRect.height() + m_spaceAfterTable + m_winterDurationRect.height()
					+ m_spaceBeforeSummer + m_summerTableRect.height() + m_spaceAfterTable
					+ m_summerDurationRect.height());
}

void ClimateFrame::print(QPainter* painter, const QRectF& rect) {
	// The drawing starts below the space reserved above the caption; printCaption then moves the
	// point past the caption.
	QPointF p(rect.left(), rect.top() + m_spaceBeforeCaption);
	printCaption(painter, p);
	m_winterTable.drawTable(painter, p);
	p.ry() += m_spaceAfterTable + m_winterTableRect.height();
	// Each duration line is drawn at its stored indent and then returns to the section's left edge
	// for the next table.
	p.setX(m_winterDurationRect.x());
	m_winterDuration.drawFrame(painter, p, m_winterDurationRect.width());
	p.ry() += m_spaceBeforeSummer + m_winterDurationRect.height();
	// The summer table starts again at the section's left edge, after the indented duration line.
	p.setX(rect.left());
	m_summerTable.drawTable(painter, p);
	p.ry() += m_spaceAfterTable + m_summerTableRect.height();
	p.setX(m_summerDurationRect.x());
	m_summerDuration.drawFrame(painter, p, m_summerDurationRect.width());
}
