/*
 * Builds the detailed results table and its legend. The table has eight columns (number, layer,
 * temperature, saturation pressure, vapour pressure, moisture content, condensate width and mass)
 * and two rows per layer, between a warm and a cold air row. update() sets the caption and either
 * calls fillTable() or, without a calculation, leaves an empty table with a note as the legend.
 * fillTable() sizes the air rows, collects the layer boundaries inside condensation zones and
 * hands them to fillLayerRows(), which prints those values in bold. Each filler asks profile()
 * itself, so the extended model or the Glaser profile follows the verdict throughout.
 */
#include "T2_ReportFrameResultsTable.h"

#include <QCoreApplication>

#include "T2_Calculation.h"
#include "T2_CondensateAssessment.h"
#include "T2_InputData.h"
#include "T2_Report.h"
#include "T2_Results.h"

namespace {

const char* const RED = "#FF0000";
const char* const GREEN = "#008000";	// pressures: pure #00FF00 cannot be read on white paper
const char* const BLUE = "#0000FF";

// Colour, decimals and factor for each kind of value; the factor 1000 scales the stored condensate
// width to the millimetres of its column header.
const ResultsTableFrame::Format TEMPERATURE = {RED, 1, 1.0};
const ResultsTableFrame::Format PRESSURE = {GREEN, 1, 1.0};
const ResultsTableFrame::Format MOISTURE = {BLUE, 3, 1.0};
const ResultsTableFrame::Format CONDENSATE_MM = {BLUE, 1, 1000.0};
// kg/m2 to the gram, as the summary: a zone's few grams must not print as 0.0
const ResultsTableFrame::Format CONDENSATE_MASS = {BLUE, 3, 1.0};

/*! Decimals by colour: temperatures and pressures 1, moisture contents 3. */
QString coloured(double value, const QString& colour, bool bold, int decimals) {
	// The number is locale-formatted inside a font tag; bold wraps the already coloured text.
	const QString text = QString("<font color=\"%1\">%2</font>").arg(colour, localeNumber(value, decimals));
	return bold ? QString("<b>%1</b>").arg(text) : text;
}

// Values on the warm side of a row go to its top, those of the cold side to its bottom.
const Qt::Alignment RIGHT_TOP = Qt::AlignRight | Qt::AlignTop;
const Qt::Alignment RIGHT_BOTTOM = Qt::AlignRight | Qt::AlignBottom;

} // namespace

ResultsTableFrame::ResultsTableFrame(Report& report, const QString& fontFamily, QTextDocument* document) :
	CaptionedFrameBase(report, fontFamily, document),
	m_table(document, true, QSize(-1, -1)),
	m_legend(document)
{
}

void ResultsTableFrame::setValue(unsigned int col, unsigned int row, const std::vector<double>& values,
								 std::size_t index, const Format& format, bool bold, Qt::Alignment alignment)
{
	// The alignment is set even when there is no value, so an empty cell aligns like its
	// neighbours.
	m_table.cell(col, row).setAlignment(alignment);
	// Short vectors leave the cell empty instead of being read past their end.
	if (index >= values.size())
		return;
	m_table.setCellText(col, row, coloured(values[index] * format.factor, format.colour, bold, format.decimals), alignment);
}

ResultsTableFrame::Profile ResultsTableFrame::profile() const {
	const Results& r = *m_report.m_results;
	// The Glaser vectors are used only when the verdict rests on the Glaser method; the flag then
	// keeps fillLayerRows() from filling moisture and condensate.
	if (CondensateAssessment::verdictFor(r).m_basis == CondensateAssessment::GlaserMethod)
		return {&r.m_glaserTemperatures, &r.m_glaserSaturationPressures, &r.m_glaserVaporPressures, true};
	return {&r.m_temperatures, &r.m_saturationPressures, &r.m_vaporPressures, false};
}

void ResultsTableFrame::fillHeaderAndAirRows(unsigned int n, double airRowHeight) {
	const Profile values = profile();
	const AssessmentConditions& climate = m_report.m_inputData->m_assessmentConditions;
	// Row layout: header 0, warm air 1, layer i in rows 2i and 2i+1, cold air 2n+2. With 3 layers,
	// the cold air row is 8.
	const unsigned int last = 2 * n + 2;
	m_table.setCellText(1, 0, QString("<h4>%1</h4>").arg(ResultsTableFrame::tr("Layer / Material")), Qt::AlignCenter);
	m_table.setCellText(2, 0, QString("<h4>%1<br/>[%2C]</h4>").arg(QChar(0x03B8)).arg(QChar(0x00B0)), Qt::AlignCenter);
	m_table.setCellText(3, 0, "<h4>p<sub>sat</sub><br/>[Pa]</h4>", Qt::AlignCenter);
	m_table.setCellText(4, 0, "<h4>p<br/>[Pa]</h4>", Qt::AlignCenter);
	m_table.setCellText(5, 0, "<h4>w<br/>[m<sup>3</sup>/m<sup>3</sup>]</h4>", Qt::AlignCenter);
	m_table.setCellText(6, 0, "<h4>d<sub>c</sub><br/>[mm]</h4>", Qt::AlignCenter);
	m_table.setCellText(7, 0, "<h4>M<sub>c</sub><br/>[kg/m<sup>2</sup>]</h4>", Qt::AlignCenter);
	// Both air rows get the fixed height measured in fillTable().
	m_table.setRowSizeFormat(1, Loom::CellSizeFormater::Fixed, airRowHeight);
	m_table.setRowSizeFormat(last, Loom::CellSizeFormater::Fixed, airRowHeight);

	const double Ti = climate.condensationInsideCond().m_temperature;
	const double Te = climate.condensationOutsideCond().m_temperature;
	m_table.setCellText(1, 1, ResultsTableFrame::tr("Air (warm side)"), Qt::AlignTop);
	m_table.setCellText(2, 1, coloured(Ti, RED, false, 1), RIGHT_TOP);
	// the Glaser method takes the Magnus formula, the extended model the DIN 4108-3 one
	const auto saturation = values.m_glaser ? &Calculation::pvsat_new : &Calculation::pvsat;
	m_table.setCellText(3, 1, coloured(saturation(Ti), GREEN, false, 1), RIGHT_TOP);
	// The warm air row shows the vapour pressure at boundary 0 and the cold air row the one at
	// boundary n, the outside surface.
	setValue(4, 1, *values.m_vaporPressures, 0, PRESSURE, false, RIGHT_TOP);
	m_table.setCellText(1, last, ResultsTableFrame::tr("Air (cold side)"), Qt::AlignBottom);
	m_table.setCellText(2, last, coloured(Te, RED, false, 1), RIGHT_BOTTOM);
	m_table.setCellText(3, last, coloured(saturation(Te), GREEN, false, 1), RIGHT_BOTTOM);
	setValue(4, last, *values.m_vaporPressures, n, PRESSURE, false, RIGHT_BOTTOM);
	// In the value columns, the warm air row loses its bottom border and the cold air row its top
	// border.
	for (unsigned int col = 2; col <= 4; ++col) {
		m_table.cell(col, 1).setBorderWidth(Loom::TableCell::BottomBorder, 0);
		m_table.cell(col, last).setBorderWidth(Loom::TableCell::TopBorder, 0);
	}
}

void ResultsTableFrame::fillLayerRows(unsigned int n, const std::set<int>& Z) {
	const Results& results = *m_report.m_results;
	const Profile values = profile();
	const std::vector<MaterialLayer>& layers = m_report.m_inputData->m_layers;
	const Loom::TableCell::CellBorder topBottom = Loom::TableCell::TopBorder | Loom::TableCell::BottomBorder;
	for (unsigned int i = 1; i <= n; ++i) {
		// Layer i uses row 2i for its warm edge and 2i+1 for its cold edge, so layer 1 uses rows 2
		// and 3.
		const unsigned int warm = 2 * i;
		const unsigned int cold = warm + 1;
		const std::size_t k = i - 1;
		// The set holds boundary indices: boundary i-1 is the warm face of layer i and boundary i
		// its cold face. Layer 2 is warm in a zone when 1 is in the set.
		const bool warmInZ = Z.count(int(i) - 1) != 0;
		const bool coldInZ = Z.count(int(i)) != 0;
		// Number and name span both rows of the layer.
		m_table.mergeCells(0, warm, 1, 2);
		m_table.mergeCells(1, warm, 1, 2);
		m_table.setCellText(0, warm, QString("%L1").arg(i), Qt::AlignCenter);
		m_table.setCellText(1, warm, layers[k].material.name.toHtmlEscaped(), Qt::AlignVCenter);
		for (unsigned int col = 2; col <= 4; ++col) {
			m_table.cell(col, warm).setBorderWidth(topBottom, 0);
			m_table.cell(col, cold).setBorderWidth(topBottom, 0);
			// The upward half offset moves the warm-edge values toward the boundary above the
			// layer; after the loop, the last cold row gets the opposite offset.
			m_table.cell(col, warm).setVerticalOffset(-0.5);
		}
		// Boundary k is the warm face of layer k+1. Only the pressures turn bold there, never the
		// temperature.
		setValue(2, warm, *values.m_temperatures, k, TEMPERATURE, false, RIGHT_TOP);
		setValue(3, warm, *values.m_saturationPressures, k, PRESSURE, warmInZ, RIGHT_TOP);
		setValue(4, warm, *values.m_vaporPressures, k, PRESSURE, warmInZ, RIGHT_TOP);
		for (unsigned int col = 5; col <= 7; ++col) {
			m_table.cell(col, warm).setAlignment(RIGHT_TOP);
			m_table.cell(col, cold).setAlignment(RIGHT_TOP);
		}
		// moisture contents and condensate layers are the extended model's own figures
		if (values.m_glaser)
			continue;
		setValue(5, warm, results.m_innerMoistureContents, k, MOISTURE, warmInZ, RIGHT_TOP);
		setValue(5, cold, results.m_outerMoistureContents, k, MOISTURE, coldInZ, RIGHT_TOP);
		// Condensate cells are filled only for a layer with a positive width; a missing entry or a
		// NaN skips them too.
		if (k >= results.sk_Tavo.size() || !(results.sk_Tavo[k] > 0))
			continue;
		unsigned int row = warm;
		Qt::Alignment alignment = RIGHT_TOP;
		// With both faces in a zone, the two rows merge and the values centre vertically. With
		// only the cold face in a zone, they go to the cold row; otherwise they go to the warm
		// row.
		if (coldInZ && warmInZ) {
			m_table.mergeCells(6, warm, 1, 2);
			m_table.mergeCells(7, warm, 1, 2);
			alignment = Qt::AlignRight | Qt::AlignVCenter;
		}
		else if (coldInZ)
			row = cold;
		setValue(6, row, results.sk_Tavo, k, CONDENSATE_MM, false, alignment);
		setValue(7, row, results.m_condensateMasses, k, CONDENSATE_MASS, false, alignment);
	}
	// the outside surface sits on the lower edge of the last layer
	const unsigned int lastLayerRow = 2 * n + 1;
	for (unsigned int col = 2; col <= 4; ++col)
		m_table.cell(col, lastLayerRow).setVerticalOffset(0.5);
	// Boundary n fills the cold row of the last layer. The cold rows of the other layers stay
	// empty in these columns, because their boundary is the next layer's warm row.
	setValue(2, lastLayerRow, *values.m_temperatures, n, TEMPERATURE, false, RIGHT_BOTTOM);
	setValue(3, lastLayerRow, *values.m_saturationPressures, n, PRESSURE, false, RIGHT_BOTTOM);
	setValue(4, lastLayerRow, *values.m_vaporPressures, n, PRESSURE, false, RIGHT_BOTTOM);
}

void ResultsTableFrame::update(QPaintDevice* device, double width) {
	ReportFrameBase::update(device);
	m_spaceBeforeCaption = m_textProperties.m_h2LineHeight;
	updateCaption(ResultsTableFrame::tr("Temperatures, Vapour Pressures and Moisture Contents"), device, width);
	if (m_report.calculated()) {
		fillTable(device, width);
	}
	else {
		// a project that was not calculated has no profile: a note instead of an empty table
		resetFramedTable(m_table, 8, 0);
		m_tableRect = QRectF();
		m_legend.setText(ResultsTableFrame::tr("No figures: the construction was not calculated."));
		m_legendRect = indentedFrameRect(m_legend, 0, device, width);
	}
	m_spaceAfterTable = m_textProperties.m_smallDescent;
	// The frame height sums the caption space, the caption, the table, an h2 line, the legend and
	// a small descent.
	m_rect = QRectF(0, 0, width, m_spaceAfterCaption + m_captionRect.height() + m_tableRect.height()
					+ m_spaceBeforeCaption + m_legendRect.height() + m_spaceAfterTable);
}

void ResultsTableFrame::fillTable(QPaintDevice* device, double width) {
	const unsigned int n = unsigned(m_report.m_inputData->m_layers.size());
	// 2n+3 rows: the header, two air rows and two rows per layer.
	resetFramedTable(m_table, 8, 2 * n + 3);
	m_table.setTableSize(QSize(int(width), -1));
	// Every value cell below the header gets a right margin; the header row does not.
	for (unsigned int row = 1; row <= 2 * n + 2; ++row)
		for (unsigned int col = 2; col <= 7; ++col)
			m_table.cell(col, row).setRightMargin(2.0);
	Loom::TextFrame measure(m_measureDocument);
	measure.setText(ResultsTableFrame::tr("Air (warm side)"));
	// The air rows are 1.5 times the height of the warm air caption, measured on the separate
	// measuring document.
	fillHeaderAndAirRows(n, 1.5 * measure.frameRect(device, width).height());

	const CondensateAssessment verdict = CondensateAssessment::verdictFor(*m_report.m_results);
	const bool glaser = verdict.m_basis == CondensateAssessment::GlaserMethod;
	std::set<int> zoneBoundaries;
	// A zone (first, second) marks boundaries first+1 through second: zone (1, 3) adds 2 and 3,
	// and a zone whose second is not above its first adds none. Under the Glaser method the zones
	// come from the verdict, otherwise from the extended model's results.
	for (const auto& zone : glaser ? verdict.m_zones : m_report.m_results->m_condensationZones)
		for (std::size_t b = zone.first + 1; b <= zone.second; ++b)
			zoneBoundaries.insert(int(b));
	// Without layers, only the header and the air rows are filled.
	if (n > 0)
		fillLayerRows(n, zoneBoundaries);
	m_tableRect = m_table.tableRect(device, width);

	m_legend.setText(
		ResultsTableFrame::tr("%1 - temperature, ").arg(QChar(0x03B8))
		+ ResultsTableFrame::tr("%1 - saturation vapour pressure, ").arg("p<sub>sat</sub>")
		+ ResultsTableFrame::tr("p - vapour pressure, ")
		+ ResultsTableFrame::tr("w - moisture content, ")
		+ ResultsTableFrame::tr("d<sub>c</sub> - width of the wet zone,<br/>")
		+ ResultsTableFrame::tr("M<sub>c</sub> - %1").arg(ResultsTableFrame::tr("condensation mass"))
		+ (glaser ? QString("<br/>%1 %2").arg(ResultsTableFrame::tr("Temperatures and pressures by the Glaser method."),
											  verdict.basisText()) : QString()));
	// The legend is indented by the width of the number column.
	m_legendRect = indentedFrameRect(m_legend, m_table.columnSize(0), device, width);
}

void ResultsTableFrame::print(QPainter* painter, const QRectF& rect) {
	QPointF p(rect.left(), rect.top() + m_spaceBeforeCaption);
	printCaption(painter, p);
	m_table.drawTable(painter, p);
	p.ry() += m_spaceAfterTable + m_tableRect.height();
	// The legend's x is taken from its laid-out rect, not added to the current point.
	p.setX(m_legendRect.x());
	m_legend.drawFrame(painter, p, m_legendRect.width());
}
