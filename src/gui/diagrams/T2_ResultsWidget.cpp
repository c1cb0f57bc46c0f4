#include "T2_ResultsWidget.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

#include "Loom_Table.h"
#include "Loom_TextFrame.h"

namespace {

QString red(const QString& text) {
	return QString("<font color=\"#FF0000\">%1</font>").arg(text);
}

QString blue(const QString& text) {
	return QString("<font color=\"#0000FF\">%1</font>").arg(text);
}

// A failed calculation leaves no figure: it shows as a dash, never as "inf".
QString number(double value, int decimals) {
	return std::isfinite(value) ? QString("%L1").arg(value, 0, 'f', decimals) : QString::fromUtf8("\u2013");
}

} // namespace


T2_ResultsWidget::T2_ResultsWidget(QWidget* parent) :
	QWidget(parent),
	m_table(&m_document, true, QSize(-1, -1))
{
	// a caption wraps between its words, never inside a word such as "Wärmedurchlasswiderstand"
	QTextOption option = m_document.defaultTextOption();
	option.setWrapMode(QTextOption::WordWrap);
	m_document.setDefaultTextOption(option);
	m_table.setColumnsRows(3, 8, 0);
	m_table.setOuterFrameWidth(0);
	m_table.setInnerFrameWidth(0);
	m_table.setMargin(0);
	for (unsigned int row = 0; row < 8; ++row) {
		m_table.cell(0, row).setLeftMargin(10);
		m_table.setRowMargins(row, 3, 3);
	}
	QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
	policy.setHorizontalStretch(1);
	policy.setVerticalStretch(1);
	policy.setHeightForWidth(true);
	setSizePolicy(policy);
}

T2_ResultsWidget::~T2_ResultsWidget() = default;

void T2_ResultsWidget::setData(const InputData& inputData, const Results& results) {
	m_inputData = inputData;
	m_results = results;
	m_filledWidth = -1;
	// more rows or longer texts: the scroll area around the summary measures again
	updateGeometry();
	update(rect());
}

QString T2_ResultsWidget::statusText(const Results& results) {
	const std::vector<Results::Zone>& zones = results.m_condensationZones;
	auto layers = [](const Results::Zone& zone) {
		return std::make_pair(QString::number(zone.first + 1), QString::number(zone.second + 1));
	};
	switch (results.m_resultCode) {
		case Results::RC_NoLayers:
			return red(tr("No input!"));
		case Results::RC_InvalidInput:
			return QString();
		case Results::RC_AlgorithmFailure: {
			QStringList lines;
			for (const QString& message : results.m_messages)
				lines << red(message);
			// a line break of its own for every message: rich text folds a line feed into a blank
			return lines.join("<br/>");
		}
		case Results::RC_InvalidCondensationInterfaces:
			return red(tr("There is no algorithm for this problem."));
		case Results::RC_CondensationInsideSurface:
			return red(tr("Condensation on the surface (warm side). No calculation possible."));
		case Results::RC_CondensationOutsideSurface:
			return red(tr("Condensation on the surface (cold side). No calculation possible."));
		case Results::RC_OneLayer:
			return blue(tr("Only one layer. No condensate possible!"));
		case Results::RC_NoCondensate:
			return blue(tr("No condensate emerges!"));
		case Results::RC_FillingTimeExceedsPeriod:
			return red(tr("t_hyg bigger than duration of winter climate!"));
		case Results::RC_OneCondensationPlane:
		case Results::RC_OneCondensationZone:
		case Results::RC_SeveralPlanesOrZones:
			break;
		default:
			return red(tr("Unknown result!"));
	}
	// The calculation always names the zones; without them the outcome is still condensation.
	if (zones.empty())
		return blue(tr("Condensation within the construction!"));
	if (results.m_resultCode != Results::RC_SeveralPlanesOrZones) {
		const auto l = layers(zones.front());
		return blue(tr("Condensation between layer %1 and %2!").arg(l.first, l.second));
	}
	QString text = QString("<font color=\"#0000FF\">%1").arg(tr("Condensation between layer "));
	for (size_t i = 0; i + 1 < zones.size(); ++i) {
		const auto l = layers(zones[i]);
		text += tr("%1 and %2, ").arg(l.first, l.second);
	}
	const auto l = layers(zones.back());
	return text + tr("%1 and %2.</font>").arg(l.first, l.second);
}

QString T2_ResultsWidget::inputErrorText(const Results& results) {
	QString text = red(tr("Invalid input!"));
	for (const QString& message : results.m_messages)
		text += tr("<br/>%1").arg(message);
	return text;
}

void T2_ResultsWidget::paintEvent(QPaintEvent* /*event*/) {
	QPainter painter(this);
	if (m_results.m_resultCode == Results::RC_InvalidInput) {
		QTextDocument document;
		layOutErrors(document, width());
		document.documentLayout()->setPaintDevice(painter.device());
		Loom::TextFrame frame(&document);
		frame.setText(inputErrorText(m_results));
		frame.drawFrame(&painter, QPointF(10, 0), width() - 10);
		return;
	}

	fillTable(width());
	if (!m_table.isLayoutValid())
		++m_layoutCount;
	m_table.drawTable(&painter, QPointF(10, 0));
}

int T2_ResultsWidget::heightForWidth(int width) const {
	width = std::max(width, 50);
	if (m_results.m_resultCode == Results::RC_InvalidInput) {
		QTextDocument document;
		layOutErrors(document, width);
		return int(std::ceil(document.size().height()));
	}
	fillTable(width);
	return int(std::ceil(m_table.tableRect(const_cast<T2_ResultsWidget*>(this), width - 10).height()));
}

QSize T2_ResultsWidget::sizeHint() const {
	const int width = std::max(minimumSizeHint().width(), 300);
	return QSize(width, heightForWidth(width));
}

QSize T2_ResultsWidget::minimumSizeHint() const {
	// a caption may wrap between its words; values and units stay on one line
	auto textWidth = [this](const QString& html, QTextOption::WrapMode wrap) {
		QTextDocument document;
		document.setDefaultFont(font());
		QTextOption option;
		option.setWrapMode(wrap);
		document.setDefaultTextOption(option);
		document.setHtml(html);
		document.setTextWidth(wrap == QTextOption::NoWrap ? -1 : 1);
		return document.idealWidth();
	};
	fillTable(std::max(width(), 100));
	double width = 10;
	for (unsigned int col = 0; col < 3; ++col) {
		double widest = 0;
		for (unsigned int row = 0; row < m_table.rowCount(); ++row) {
			if (m_table.mergeIndex(col, row) >= 0)
				continue;
			const Loom::TableCell& cell = m_table.cell(col, row);
			widest = std::max(widest, m_table.cellWidthSpace(cell)
							  + textWidth(cell.text(), col == 0 ? QTextOption::WordWrap : QTextOption::NoWrap));
		}
		width += widest;
	}
	return QSize(int(std::ceil(width)), 0);
}

void T2_ResultsWidget::layOutErrors(QTextDocument& document, int width) const {
	document.setDefaultFont(font());
	document.setHtml(inputErrorText(m_results));
	document.setTextWidth(width - 10);
}

void T2_ResultsWidget::fillTable(int width) const {
	if (m_filledWidth == width && m_document.defaultFont() == font())
		return;
	m_document.setDefaultFont(font());
	m_table.setTableSize(QSize(width - 10, -1));
	double thickness = 0;
	for (const MaterialLayer& layer : m_inputData.m_layers)
		thickness += layer.width(LengthUnit::Metre);
	const QString uUnit = "W/(m<sup>2</sup>K)";
	struct Row { unsigned int row; QString caption; QString value; QString unit; };
	const Row rows[] = {
		{0, tr("Construction thickness"), number(thickness, 3), "m"},
		{1, tr("Thermal transfer resistance of the construction (dry)"), number(m_results.m_layerResistanceDry, 3),
			"m<sup>2</sup>K/W"},
		{3, tr("U-value (ISO 6946)"), number(m_results.getUValue(), 3), uUnit},
		{4, tr("U-value (moisture dependend)"), number(m_results.m_uValueMoist, 3), uUnit},
		{6, tr("Condensation mass after condensation period"), number(m_results.m_condensateMass, 3),
			"kg/m<sup>2</sup>"},
		{7, tr("Drying time"), number(m_results.m_dryingTime / 3600 / 24, 2), "d"},
	};
	// a negative drying time means the condensate does not dry out: no "-0.00 d"
	const bool noDrying = m_results.m_dryingTime < 0;
	for (const Row& r : rows) {
		const bool dryingRow = r.row == 7 && noDrying;
		m_table.setCellText(0, r.row, r.caption, Qt::AlignLeft);
		m_table.setCellText(1, r.row, dryingRow ? tr("No drying") : r.value, Qt::AlignLeft);
		m_table.setCellText(2, r.row, dryingRow ? QString() : r.unit, Qt::AlignLeft);
		m_table.cell(1, r.row).setAlignment(Qt::AlignVCenter);
		m_table.cell(2, r.row).setAlignment(Qt::AlignVCenter);
	}
	m_table.setCellText(0, 2, tr("Thermal transmission coefficient of the construction"), Qt::AlignLeft);
	m_table.mergeCells(0, 2, 3, 1);
	m_table.setCellText(0, 5, statusText(m_results), Qt::AlignLeft);
	m_table.mergeCells(0, 5, 3, 1);
	m_filledWidth = width;
}
