/*
 * Builds the resistance section. A framed table has one row per material layer with its thermal,
 * vapour diffusion and liquid transport resistance, followed by a sum row. Below it, an indented
 * value table gives the moisture-dependent total thermal resistance and U-value. update() fills
 * both tables from the report's input data and results and derives the frame height; print() draws
 * the caption, the main table and the value table in that order. Without a calculation, the figure
 * cells stay empty and the sums show the not-computed text.
 */
#include "T2_ReportFrameResistance.h"

#include <QCoreApplication>

#include "T2_InputData.h"
#include "T2_Report.h"
#include "T2_ReportFrameSurfaceResistance.h"
#include "T2_Results.h"

namespace {

/*! Texts of this section, translated in the context "DisclaimerFrame". */
struct DisclaimerFrame {
	// Gives the free code below a tr() in this context.
	Q_DECLARE_TR_FUNCTIONS(DisclaimerFrame)
};

/*! Liquid transport resistance at or above this marks a layer without liquid transport. */
const double NO_LIQUID_TRANSPORT = 1e30;

// Values at or above the marker print as the not-computed text; all others go through
// localeSignificant.
QString liquidResistanceText(double value) {
	return value >= NO_LIQUID_TRANSPORT ? notComputedText() : localeSignificant(value);
}

} // namespace

ResistanceFrame::ResistanceFrame(Report& report, const QString& fontFamily, QTextDocument* document) :
	CaptionedFrameBase(report, fontFamily, document),
	m_table(document, true, QSize(-1, -1)),
	m_sumTable(document, true, QSize(-1, -1))
{
}

void ResistanceFrame::update(QPaintDevice* device, double width) {
	ReportFrameBase::update(device);
	m_spaceBeforeCaption = m_textProperties.m_h2LineHeight;
	const std::vector<MaterialLayer>& layers = m_report.m_inputData->m_layers;
	// a project that was not calculated has no figures: empty cells, dashes in the sums
	static const Results none;
	const bool calculated = m_report.calculated();
	// Without a calculation, a default-constructed Results is read instead, so one reference
	// serves both cases.
	const Results& results = calculated ? *m_report.m_results : none;
	const QString dash = notComputedText();
	const unsigned int n = unsigned(layers.size());

	// Five columns (number, name, R, r_v, r_w) and n+2 rows: header in row 0, layers in rows 1..n,
	// sums in row n+1. With 3 layers, the sums land in row 4.
	resetFramedTable(m_table, 5, n + 2);
	m_table.setCellText(1, 0, QString("<h4>%1</h4>").arg(DisclaimerFrame::tr("Layer / Material")), Qt::AlignCenter);
	m_table.setCellText(2, 0, "<h4>R<br/>[m<sup>2</sup>K/W]</h4>", Qt::AlignCenter);
	m_table.setCellText(3, 0, "<h4>r<sub>v</sub><br/>[m<sup>2</sup>sPa/kg]</h4>", Qt::AlignCenter);
	m_table.setCellText(4, 0, "<h4>r<sub>w</sub><br/>[m<sup>2</sup>s/kg]</h4>", Qt::AlignCenter);

	const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
	double sumR = 0;
	double sumRv = 0;
	for (unsigned int i = 1; i <= n; ++i) {
		const unsigned int k = i - 1;
		m_table.setCellText(0, i, QString("%L1").arg(i), Qt::AlignCenter);
		m_table.setCellText(1, i, layers[k].material.name.toHtmlEscaped(), Qt::AlignVCenter);
		// a calculation that stopped early leaves the per-layer vectors short or empty
		if (k < results.m_layerResistances.size()) {
			// Only R and r_v are summed; the liquid transport column has no sum.
			sumR += results.m_layerResistances[k];
			m_table.setCellText(2, i, localeNumber(results.m_layerResistances[k], 3), right);
		}
		if (k < results.m_diffusionResistances.size()) {
			sumRv += results.m_diffusionResistances[k];
			m_table.setCellText(3, i, localeSignificant(results.m_diffusionResistances[k]), right);
		}
		if (k < results.m_liquidResistances.size())
			m_table.setCellText(4, i, liquidResistanceText(results.m_liquidResistances[k]), right);
	}
	const unsigned int sumRow = n + 1;
	m_table.setCellText(1, sumRow, QString("<h4>%1</h4>").arg(DisclaimerFrame::tr("Sum of resistances (moisture dependent)")),
						Qt::AlignVCenter);
	m_table.setCellText(2, sumRow, QString("<h4>%1</h4>").arg(calculated ? localeNumber(sumR, 3) : dash), right);
	m_table.setCellText(3, sumRow, QString("<h4>%1</h4>").arg(calculated ? localeSignificant(sumRv) : dash), right);
	// The report's outer frame width, set as the bottom border of every sum cell, closes the
	// table.
	for (unsigned int c = 0; c < 5; ++c)
		m_table.cell(c, sumRow).setBorderWidth(Loom::TableCell::BottomBorder, m_report.m_outerFrameWidth);

	updateCaption(DisclaimerFrame::tr("Thermal, Vapour Diffusion and Liquid Transport Resistances"), device, width);
	m_tableRect = m_table.tableRect(device, width);

	// The value table is indented by the width of the number column, so it starts under the layer
	// names.
	const double indent = m_table.cell(0, 0).cellRect().width();
	// The label column is as wide as the measured R_T label plus 20.
	setUpValueTable(m_sumTable, "R<sub>T</sub>  ", 20.0, device, width - indent);
	m_sumTable.setCellText(0, 0, QString("<h4>%1</h4>").arg(DisclaimerFrame::tr("Total thermal resistance (moisture dependent):")),
						   Qt::AlignLeft);
	m_sumTable.setCellText(1, 0, "R<sub>T</sub>  ", Qt::AlignLeft);
	m_sumTable.setCellText(2, 0, calculated ? QString("= %1 m<sup>2</sup>K/W").arg(localeNumber(results.m_totalResistanceMoist, 3))
										   : "= " + dash, Qt::AlignLeft);
	m_sumTable.setCellText(0, 1, QString("<h4>%1</h4>").arg(DisclaimerFrame::tr("Thermal transmittance (U-value, moisture dependent):")),
						   Qt::AlignLeft);
	m_sumTable.setCellText(1, 1, "U  ", Qt::AlignLeft);
	m_sumTable.setCellText(2, 1, calculated ? QString("= %1 W/(m<sup>2</sup>K)").arg(localeNumber(results.m_uValueMoist, 3))
										   : "= " + dash, Qt::AlignLeft);
	m_sumTableRect = m_sumTable.tableRect(device, width - indent);
	// The rect is moved to the indent; print() reads its x as the horizontal offset of the value
	// table.
	m_sumTableRect.moveLeft(indent);
	m_spaceAfterTable = m_textProperties.m_h4Descent;
	// The height adds the space after the caption, the caption, the main table, an h2 line between
	// the tables, the value table and the h4 descent at the end.
	m_rect = QRectF(0, 0, width, m_spaceAfterCaption + m_captionRect.height() + m_tableRect.height()
					+ m_spaceBeforeCaption + m_sumTableRect.height() + m_spaceAfterTable);
}

void ResistanceFrame::print(QPainter* painter, const QRectF& rect) {
	// Drawing starts one h2 line below the top of the frame, the space update() reserved.
	QPointF p(rect.left(), rect.top() + m_spaceBeforeCaption);
	printCaption(painter, p);
	m_table.drawTable(painter, p);
	p.ry() += m_spaceAfterTable + m_tableRect.height();
	p.rx() += m_sumTableRect.x();
	m_sumTable.drawTable(painter, p);
}
