/*
 * Builds the Glaser-method summary table. For the condensation and evaporation periods it shows
 * the length and the inside and outside climate. Beside them it shows the condensate mass, the
 * mass that can dry out, the drying duration, the DIN 4108-3 verdict and the climate of the
 * condensation zone. Figures appear only for a calculated project whose Glaser assessment rests on
 * the Glaser method; otherwise notComputedText's dash takes their place. update lays everything
 * out, and print draws the caption and the table below a top gap.
 */
#include "T2_ReportFrameGlaser.h"

#include <QCoreApplication>

#include "T2_CondensateAssessment.h"
#include "T2_Constants.h"
#include "T2_InputData.h"
#include "T2_Report.h"
#include "T2_Results.h"

namespace {

// %1 receives the temperature, %2 the humidity and %3 the degree sign, giving a text such as "20
// °C / 50 %".
QString climateText(double T, double rh) {
	return QString("%1&nbsp;%3C / %2&nbsp;%").arg(enteredNumber(T), enteredNumber(rh)).arg(QChar(0x00B0));
}

} // namespace

GlaserFrame::GlaserFrame(Report& report, const QString& fontFamily, QTextDocument* document) :
	CaptionedFrameBase(report, fontFamily, document),
	m_table(document, true, QSize(-1, -1))
{
}

// Labels go in column 1 and values in column 2, in three consecutive rows: period, inside climate
// and outside climate. The day count is shown rounded to whole days.
void GlaserFrame::setPeriodRows(unsigned int row, double days, const BoundaryCondition& inside,
								const BoundaryCondition& outside)
{
	m_table.setCellText(1, row, GlaserFrame::tr("Period"), Qt::AlignLeft);
	m_table.setCellText(2, row, m_report.climateText(AssessmentConditions::P_Periods, QString("%L1&nbsp;d").arg(days, 0, 'f', 0)),
						Qt::AlignLeft);
	m_table.setCellText(1, row + 1, GlaserFrame::tr("Interior climate (left)"), Qt::AlignLeft);
	m_table.setCellText(2, row + 1, m_report.climateText(AssessmentConditions::P_Inside,
						climateText(inside.m_temperature, inside.m_relativeHumidity)), Qt::AlignLeft);
	m_table.setCellText(1, row + 2, GlaserFrame::tr("Outdoor climate (right)"), Qt::AlignLeft);
	m_table.setCellText(2, row + 2, m_report.climateText(AssessmentConditions::P_Outside,
						climateText(outside.m_temperature, outside.m_relativeHumidity)), Qt::AlignLeft);
}

void GlaserFrame::update(QPaintDevice* device, double width) {
	ReportFrameBase::update(device);
	m_topSpace = m_textProperties.m_h2LineHeight;
	updateCaption(GlaserFrame::tr("Results according to DIN 4108-3 (Glaser method)"), device, width);

	// The table has six columns and ten rows. Rows 0 to 4 hold the winter period and rows 5 to 9
	// the summer period; rows 0 and 5 are headings merged over all six columns.
	resetTable(m_table, 6, 10, 0, 0);
	m_table.setTableSize(QSize(int(width), -1));

	const AssessmentConditions& climate = m_report.m_inputData->m_assessmentConditions;
	const Results& results = *m_report.m_results;
	m_table.mergeCells(0, 0, 6, 1);
	m_table.setCellText(0, 0, QString("<h3>%1</h3>").arg(GlaserFrame::tr("Condensation Period (Winter)")), Qt::AlignLeft);
	m_table.setCellText(0, 1, " ", Qt::AlignLeft);
	setPeriodRows(1, climate.condensationTime(true), climate.condensationInsideCond(), climate.condensationOutsideCond());
	// surface condensation or a failed run leave figures that were never computed: a dash
	const CondensateAssessment glaser = CondensateAssessment::glaser(results);
	const bool figures = m_report.calculated() && glaser.m_basis == CondensateAssessment::GlaserMethod;
	// without condensate nothing evaporates or dries, and no zone exists
	const bool condensate = figures && glaser.condensate();
	const QString dash = notComputedText();
	// Masses are shown in the locale's format with three decimals, or as the dash when not
	// computed.
	auto mass = [&](const char* symbol, double value, bool computed) {
		return QString("%1 = %2").arg(symbol, computed ? QString("%L1&nbsp;kg/m<sup>2</sup>").arg(value, 0, 'f', 3) : dash);
	};
	// The results sit in columns 4 and 5, beside the period rows: the condensate mass in row 1,
	// and the drying mass, duration and verdict in rows 6 to 8.
	m_table.setCellText(4, 1, GlaserFrame::tr("Condensation mass (according to Glaser)"), Qt::AlignLeft);
	m_table.setCellText(5, 1, mass("w<sub>T</sub>", results.m_glaserCondensateMass, figures), Qt::AlignLeft);

	m_table.mergeCells(0, 5, 6, 1);
	m_table.setCellText(0, 5, QString("<h3>%1</h3>").arg(GlaserFrame::tr("Evaporation Period (Summer)")), Qt::AlignLeft);
	setPeriodRows(6, climate.evaporationTime(true), climate.evaporationInsideCond(), climate.evaporationOutsideCond());
	m_table.setCellText(4, 6, GlaserFrame::tr("Potential drying mass"), Qt::AlignLeft);
	m_table.setCellText(5, 6, mass("w<sub>V</sub>", results.m_glaserEvaporableMass, condensate), Qt::AlignLeft);
	m_table.setCellText(4, 7, GlaserFrame::tr("Duration of drying (according to Glaser)"), Qt::AlignLeft);
	const double dryingTime = results.m_glaserDryingTime;
	// The duration is the dash without condensate. A negative drying time reads "no drying". Any
	// other value is converted from seconds to days and shown with DRYING_DAY_DECIMALS decimals.
	const QString duration = !condensate ? dash
		: dryingTime < 0 ? GlaserFrame::tr("no drying")
		: QString("%L1&nbsp;d").arg(dryingTime / SECONDS_PER_DAY, 0, 'f', CondensateAssessment::DRYING_DAY_DECIMALS);
	m_table.setCellText(5, 7, QString("t<sub>ev</sub> = %1").arg(duration), Qt::AlignLeft);
	m_table.setCellText(4, 8, GlaserFrame::tr("DIN 4108-3 by the Glaser method"), Qt::AlignLeft);
	// The verdict needs only the figures, not condensate, so a construction without condensate
	// still shows fulfilled or not fulfilled.
	const QString verdict = !figures ? dash
		: glaser.fulfilsDIN4108_3(*m_report.m_inputData) ? QString("<b>%1</b>").arg(GlaserFrame::tr("fulfilled"))
		: QString("<font color=\"#FF0000\"><b>%1</b></font>").arg(GlaserFrame::tr("not fulfilled"));
	m_table.setCellText(5, 8, verdict, Qt::AlignLeft);
	m_table.setCellText(1, 9, GlaserFrame::tr("Condensation zone"), Qt::AlignLeft);
	// The zone's climate is the summer outside temperature at 100 % relative humidity.
	m_table.setCellText(2, 9, condensate ? climateText(climate.evaporationOutsideCond().m_temperature, 100) : dash,
						Qt::AlignLeft);
	m_tableRect = m_table.tableRect(device, width);

	// The height is the top gap, the caption, the space after the caption and the table.
	m_rect = QRectF(0, 0, width, m_topSpace + m_captionRect.height() + m_spaceAfterCaption + m_tableRect.height());
}

void GlaserFrame::print(QPainter* painter, const QRectF& rect) {
	QPointF p(rect.x(), rect.y() + m_topSpace);
	printCaption(painter, p);
	m_table.drawTable(painter, p);
}
