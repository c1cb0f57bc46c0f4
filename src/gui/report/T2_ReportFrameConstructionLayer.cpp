/*
 * Lays out the report's material table, with one row per construction layer, and a legend under it
 * that is indented to start after the layer-number column. update fills the table from the
 * report's input data, report settings and heat-flow direction. It then measures the caption, the
 * table and the legend and sums their heights into m_rect. print draws the caption, the table and
 * the legend in that order at the places update measured, so update has to run before print for
 * the same width.
 */
#include "T2_ReportFrameConstructionLayer.h"

#include <QCoreApplication>

#include "T2_InputData.h"
#include "T2_ProjectInformation.h"
#include "T2_Report.h"
#include "T2_Settings.h"

ConstructionLayerFrame::ConstructionLayerFrame(Report& report, const QString& fontFamily, QTextDocument* document) :
	CaptionedFrameBase(report, fontFamily, document),
	m_table(document, true, QSize(-1, -1)),
	m_legend(document)
{
}

// The width comes from cell (0,0), the header cell above the layer numbers. The guard returns 0
// for an empty table, as before the first update, so the cell is never read from a table without
// rows or columns.
double ConstructionLayerFrame::numberColumnWidth() const {
	if (m_table.columnCount() == 0 || m_table.rowCount() == 0)
		return 0;
	return m_table.cell(0, 0).cellRect().width();
}

void ConstructionLayerFrame::update(QPaintDevice* device, double width) {
	ReportFrameBase::update(device);
	const std::vector<MaterialLayer>& layers = m_report.m_inputData->m_layers;
	const unsigned int n = unsigned(layers.size());
	const bool awInSeconds = m_report.m_reportSettings->m_awInSeconds;
	const HeatFlowDirection direction = static_cast<HeatFlowDirection>(m_report.m_projectInformation->m_heatFlowDirection);

	// The table has nine columns (the number column plus eight value columns) and one header row
	// above one row per layer. With no layers, only the header row is built.
	resetFramedTable(m_table, 9, n + 1);

	// A_w is stored per square-root second. The hour unit chosen here only holds because the loop
	// below multiplies the value by SQRT_SECONDS_PER_HOUR under the same flag, so the unit and the
	// value must always switch together.
	const QString awUnit = awInSeconds ? ConstructionLayerFrame::tr("kg/m<sup>2</sup>s<sup>&frac12;</sup>")
									   : ConstructionLayerFrame::tr("kg/m<sup>2</sup>h<sup>&frac12;</sup>");
	const QStringList headers = {
		QString("<h4>%1</h4>").arg(ConstructionLayerFrame::tr("Material")),
		"<h4>d<br/>[mm]</h4>",
		"<h4>&rho;<br/>[kg/m<sup>3</sup>]</h4>",
		"<h4>&lambda;<br/>[W/mK]</h4>",
		"<h4>&mu;<br/>[---]</h4>",
		"<h4>w<sub>80</sub><br/>[m<sup>3</sup>/m<sup>3</sup>]</h4>",
		"<h4>w<sub>sat</sub><br/>[m<sup>3</sup>/m<sup>3</sup>]</h4>",
		QString("<h4>A<sub>w</sub><br/>[%1]</h4>").arg(awUnit)
	};
	// The headers start at column 1, which leaves the header cell of the number column empty.
	for (int c = 0; c < headers.size(); ++c)
		m_table.setCellText(unsigned(c) + 1, 0, headers[c], Qt::AlignLeft);

	const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
	// the values as the layer panel shows them
	auto shown = [](Material::MaterialParaType type, double value) {
		return reportNumber(Material::materialValueFormatter(type, value));
	};
	// Row i shows layer i-1 because row 0 holds the headers. The number cell takes the material's
	// colour as its background.
	for (unsigned int i = 1; i <= n; ++i) {
		const MaterialLayer& layer = layers[i - 1];
		const Material& m = layer.material;
		m_table.setCellText(0, i, QString("%L1").arg(i), Qt::AlignCenter);
		m_table.cell(0, i).setBackgroundColor(m.color);
		// The name is escaped so that a material name containing '<' or '&' prints as text instead
		// of being read as markup.
		m_table.setCellText(1, i, m.name.toHtmlEscaped(), Qt::AlignVCenter);
		m_table.setCellText(2, i, enteredNumber(layer.width(LengthUnit::Millimetre)), right);
		m_table.setCellText(3, i, shown(Material::MPT_Rho, m.rho), right);
		// Lambda is read for the project's heat-flow direction, so the same layer can show
		// different values in different projects.
		m_table.setCellText(4, i, shown(Material::MPT_Lambda, layer.lambda(direction)), right);
		m_table.setCellText(5, i, shown(Material::MPT_Mu, layer.mu()), right);
		m_table.setCellText(6, i, shown(Material::MPT_W80, m.w_80), right);
		m_table.setCellText(7, i, shown(Material::MPT_Wsat, m.w_sat), right);
		m_table.setCellText(8, i, shown(Material::MPT_Aw, awInSeconds ? m.m_Aw : m.m_Aw * Material::SQRT_SECONDS_PER_HOUR),
							right);
	}
	m_tableRect = m_table.tableRect(device, width);

	updateCaption(ConstructionLayerFrame::tr("Material Properties"), device, width);

	m_legend.setText(
		ConstructionLayerFrame::tr("d - layer thickness, ")
		+ ConstructionLayerFrame::tr("&lambda; - design value of thermal conductivity, ")
		+ ConstructionLayerFrame::tr("&mu; - vapour diffusion resistance factor, ")
		+ ConstructionLayerFrame::tr("w<sub>80</sub>/w<sub>sat</sub> - %1, ").arg(ConstructionLayerFrame::tr("moisture content at 80&nbsp;% RH or at saturation"))
		+ ConstructionLayerFrame::tr("A<sub>w</sub> - %1, ").arg(ConstructionLayerFrame::tr("water uptake coefficient"))
		+ ConstructionLayerFrame::tr("layers from left to right"));
	// This line must come after the table is laid out, because numberColumnWidth reads the
	// laid-out width of the number column.
	m_legendRect = indentedFrameRect(m_legend, numberColumnWidth(), device, width);
	m_spaceAfterTable = m_textProperties.m_smallDescent;
	m_rect = QRectF(0, 0, width, m_spaceAfterCaption + m_captionRect.height() + m_tableRect.height()
					+ m_spaceAfterTable + m_legendRect.height());
}

void ConstructionLayerFrame::print(QPainter* painter, const QRectF& rect) {
	QPointF p = rect.topLeft();
	printCaption(painter, p);
	m_table.drawTable(painter, p);
	// The legend's y is the table's top plus its height and the gap. Its x comes from the indented
	// legend rect, so the legend lines up after the number column.
	p.ry() += m_spaceAfterTable + m_tableRect.height();
	p.setX(m_legendRect.x());
	m_legend.drawFrame(painter, p, m_legendRect.width());
}
