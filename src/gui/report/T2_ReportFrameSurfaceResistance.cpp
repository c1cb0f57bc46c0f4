/*
 * Builds the surface resistance section: a caption and a borderless table of the warm and cold
 * side surface resistances of the condensation climate. It also defines setUpValueTable(), which
 * the resistance section uses as well, to give a label column the width of a measured label.
 * update() fills the table and sums the frame height; print() draws the caption and then the
 * table.
 */
#include "T2_ReportFrameSurfaceResistance.h"

#include <QCoreApplication>

#include "T2_InputData.h"
#include "T2_Report.h"

void setUpValueTable(Loom::Table& table, const QString& label, double extraWidth, QPaintDevice* device, double width) {
	// Three columns (caption, label, value) by two rows, with no spacing between cells.
	resetTable(table, 3, 2, 0, 0);
	table.setSpacing(0);
	// measured on a document of its own, not the report's
	Loom::TextFrame measure(nullptr);
	measure.setText(label);
	// The label column is fixed at the label's measured width plus the extra, so the values line
	// up after labels of any length.
	table.setColumnSizeFormat(1, Loom::CellSizeFormater::Fixed, measure.frameRect(device, width).width() + extraWidth);
}

SurfaceResistanceFrame::SurfaceResistanceFrame(Report& report, const QString& fontFamily, QTextDocument* document) :
	CaptionedFrameBase(report, fontFamily, document),
	m_table(document, true, QSize(-1, -1))
{
}

void SurfaceResistanceFrame::update(QPaintDevice* device, double width) {
	ReportFrameBase::update(device);
	m_spaceBeforeCaption = m_textProperties.m_h2LineHeight;
	setUpValueTable(m_table, "R<sub>se</sub>  ", 40.0, device, width);
	const AssessmentConditions& climate = m_report.m_inputData->m_assessmentConditions;
	// Each value is the entered number with its unit, passed through climateText for the given
	// side.
	const auto value = [this](int part, double R) {
		return "= " + m_report.climateText(part, QString("%1 m<sup>2</sup>K/W").arg(enteredNumber(R)));
	};
	m_table.setCellText(0, 0, QString("<h4>%1</h4>").arg(SurfaceResistanceFrame::tr("Warm side:")), Qt::AlignLeft);
	m_table.setCellText(1, 0, "R<sub>si</sub>  ", Qt::AlignLeft);
	m_table.setCellText(2, 0, value(AssessmentConditions::P_Inside, climate.condensationInsideCond().m_surfaceResistance),
						Qt::AlignLeft);
	m_table.setCellText(0, 1, QString("<h4>%1</h4>").arg(SurfaceResistanceFrame::tr("Cold side:")), Qt::AlignLeft);
	m_table.setCellText(1, 1, "R<sub>se</sub>  ", Qt::AlignLeft);
	m_table.setCellText(2, 1, value(AssessmentConditions::P_Outside, climate.condensationOutsideCond().m_surfaceResistance),
						Qt::AlignLeft);

	updateCaption(SurfaceResistanceFrame::tr("Surface Resistances"), device, width);
	m_tableRect = m_table.tableRect(device, width);
	// The height counts the caption space, the caption, the table and one h2 line.
	m_rect = QRectF(0, 0, width, m_spaceAfterCaption + m_captionRect.height() + m_tableRect.height()
					+ m_spaceBeforeCaption);
}

void SurfaceResistanceFrame::print(QPainter* painter, const QRectF& rect) {
	QPointF p(rect.left(), rect.top() + m_spaceBeforeCaption);
	printCaption(painter, p);
	m_table.drawTable(painter, p);
}
