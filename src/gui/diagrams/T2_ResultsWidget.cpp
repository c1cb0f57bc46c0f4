#include "T2_ResultsWidget.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

#include "Loom_Table.h"
#include "Loom_TextFrame.h"

#include "T2_CondensateAssessment.h"
#include "T2_Constants.h"
#include "T2_UnitText.h"

namespace {

QString red(const QString& text) {
	return QString("<font color=\"#FF0000\">%1</font>").arg(text);
}

QString blue(const QString& text) {
	return QString("<font color=\"#0000FF\">%1</font>").arg(text);
}

const unsigned int ROWS = 15;
// fixed shares in percent: a long merged line (a message, the basis of the verdict) must not squeeze the labels
const std::vector<double> COLUMN_SHARES = { 60, 22, 18 };

QString dash() {
	return QString::fromUtf8("\u2013");
}

// A failed calculation leaves no figure: it shows as a dash, never as "inf".
QString number(double value, int decimals) {
	return std::isfinite(value) ? QString("%L1").arg(value, 0, 'f', decimals) : dash();
}

/*! True when the extended model computed a condensate mass (possibly none). */
bool extendedFigures(int resultCode) {
	return resultCode == Results::RC_NoLayers || resultCode == Results::RC_OneLayer
		|| resultCode >= Results::RC_NoCondensate;
}

/*! Where condensate forms between the interfaces first..last (from 0, interface i before layer i):
	a plane between two layers, or a zone in the layers between its first and last plane. */
QString regionText(std::size_t first, std::size_t last) {
	if (first == last)
		return T2_ResultsWidget::tr("condensation plane between layers %1 and %2").arg(first).arg(first + 1);
	if (last == first + 1)
		return T2_ResultsWidget::tr("condensation zone in layer %1").arg(last);
	if (last == first + 2)
		return T2_ResultsWidget::tr("condensation zone in layers %1 and %2").arg(first + 1).arg(last);
	return T2_ResultsWidget::tr("condensation zone in layers %1 to %2").arg(first + 1).arg(last);
}

/*! The regions of interface pairs as one sentence. */
QString regionsText(const std::vector<Results::Zone>& interfaces) {
	QStringList parts;
	for (const Results::Zone& zone : interfaces)
		parts << regionText(zone.first, zone.second);
	return parts.join(T2_ResultsWidget::tr("; ")) + ".";
}

/*! Whether the figures pass DIN 4108-3 (HTML), a dash when there are none to judge. */
QString verdictWord(const CondensateAssessment& assessment, const InputData& inputData) {
	if (assessment.m_basis == CondensateAssessment::NotAssessable)
		return dash();
	return assessment.fulfilsDIN4108_3(inputData) ? blue(T2_ResultsWidget::tr("fulfilled"))
												  : red(T2_ResultsWidget::tr("not fulfilled"));
}

} // namespace

QString T2_ResultsWidget::glaserStatusText(const Results& results) {
	const std::vector<Results::Zone>& zones = results.m_glaserZones;
	switch (results.m_glaserResultCode) {
		case Results::RC_NoCondensate:
			return blue(tr("No condensate by the Glaser method."));
		case Results::RC_CondensationInsideSurface:
		case Results::RC_CondensationOutsideSurface:
			return red(tr("Glaser method: condensation on the surface."));
		case Results::RC_OneCondensationPlane:
		case Results::RC_OneCondensationZone:
		case Results::RC_SeveralPlanesOrZones:
			break;
		default:
			return red(tr("No result of the Glaser method."));
	}
	if (zones.empty())
		return blue(tr("Glaser method: condensation within the construction."));
	return blue(tr("Glaser method: %1").arg(regionsText(zones)));
}

QString T2_ResultsWidget::glaserVerdictText(const InputData& inputData, const Results& results) {
	return verdictWord(CondensateAssessment::glaser(results), inputData);
}

QString T2_ResultsWidget::verdictText(const InputData& inputData, const Results& results) {
	return verdictWord(CondensateAssessment::verdictFor(results), inputData);
}

QString T2_ResultsWidget::explanationText(const InputData& inputData, const Results& results) {
	const CondensateAssessment verdict = CondensateAssessment::verdictFor(results);
	QStringList lines = CondensateAssessment::explanation(inputData, results);
	const bool fulfilled = verdict.fulfilsDIN4108_3(inputData);
	for (int i = 0; i < lines.size(); ++i)
		// the basis in italics, the reasons of a failure in red
		lines[i] = i == 0 ? QString("<i>%1</i>").arg(lines[i].toHtmlEscaped())
					: fulfilled ? lines[i].toHtmlEscaped() : red(lines[i].toHtmlEscaped());
	return lines.join("<br/>");
}


T2_ResultsWidget::T2_ResultsWidget(QWidget* parent) :
	QWidget(parent),
	m_table(&m_document, true, QSize(-1, -1))
{
	// a caption wraps between its words, never inside a word such as "Wärmedurchlasswiderstand"
	QTextOption option = m_document.defaultTextOption();
	option.setWrapMode(QTextOption::WordWrap);
	m_document.setDefaultTextOption(option);
	m_table.setColumnsRows(3, ROWS, 0);
	// painted again and again with the same texts, on every scroll and repaint of the window
	m_table.setKeepsPaintedTexts(true);
	m_table.setOuterFrameWidth(0);
	m_table.setInnerFrameWidth(0);
	m_table.setMargin(0);
	for (unsigned int row = 0; row < ROWS; ++row) {
		m_table.cell(0, row).setLeftMargin(10);
		m_table.setRowMargins(row, 2, 2);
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
	// more rows or longer texts: the scroll area around the summary measures again
	invalidate();
}

void T2_ResultsWidget::invalidate() {
	m_filledWidth = -1;
	m_minimumSize = QSize();
	updateGeometry();
	update(rect());
}

void T2_ResultsWidget::changeEvent(QEvent* event) {
	QWidget::changeEvent(event);
	if (event->type() == QEvent::FontChange)
		m_textWidths.clear();
	if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange)
		invalidate();
}

QString T2_ResultsWidget::statusText(const Results& results, double condensationTime) {
	const std::vector<Results::Zone>& zones = results.m_condensationZones;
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
			return blue(tr("No condensate forms!"));
		case Results::RC_FillingTimeExceedsPeriod:
			return blue(CondensateAssessment::fillingTimeText(results, condensationTime).toHtmlEscaped());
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
	// a zone (layer before its first plane, layer after its last) holds the interfaces first + 1 .. last
	std::vector<Results::Zone> interfaces;
	for (const Results::Zone& zone : zones)
		interfaces.emplace_back(zone.first + 1, std::max(zone.first + 1, zone.second));
	QString text = regionsText(interfaces);
	text[0] = text[0].toUpper();
	return blue(text);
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
	// the layouts around ask several times per change: every cell's text is measured once
	if (!m_minimumSize.isValid()) {
		m_minimumSize = measureMinimumSize();
		++m_measureCount;
	}
	return m_minimumSize;
}

QSize T2_ResultsWidget::measureMinimumSize() const {
	// a caption may wrap between its words; values and units stay on one line. Captions and
	// units stay the same from one edit to the next: only texts not measured last time are
	// measured, and only this time's are kept
	TextWidths widths;
	auto textWidth = [this, &widths](const QString& html, QTextOption::WrapMode wrap) {
		const QPair<QString, int> key(html, wrap);
		const auto known = m_textWidths.constFind(key);
		if (known != m_textWidths.cend())
			return widths[key] = known.value();
		QTextDocument document;
		document.setDefaultFont(font());
		QTextOption option;
		option.setWrapMode(wrap);
		document.setDefaultTextOption(option);
		document.setHtml(html);
		document.setTextWidth(wrap == QTextOption::NoWrap ? -1 : 1);
		return widths[key] = document.idealWidth();
	};
	fillTable(std::max(width(), 100));
	// each column keeps its share of the table, so the widest column for its share sets the width
	double tableWidth = 0;
	for (unsigned int col = 0; col < 3; ++col) {
		double widest = 0;
		for (unsigned int row = 0; row < m_table.rowCount(); ++row) {
			if (m_table.mergeIndex(col, row) >= 0)
				continue;
			const Loom::TableCell& cell = m_table.cell(col, row);
			widest = std::max(widest, m_table.cellWidthSpace(cell)
							  + textWidth(cell.text(), col == 0 ? QTextOption::WordWrap : QTextOption::NoWrap));
		}
		tableWidth = std::max(tableWidth, widest * 100 / COLUMN_SHARES[col]);
	}
	m_textWidths.swap(widths);
	return QSize(int(std::ceil(tableWidth)) + 10, 0);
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
	m_table.setFixedColumnSizes(COLUMN_SHARES);
	double thickness = 0;
	for (const MaterialLayer& layer : m_inputData.m_layers)
		thickness += layer.width(LengthUnit::Metre);
	const QString uUnit = "W/(m<sup>2</sup>K)";
	const QString massUnit = "kg/m<sup>2</sup>";
	// what was not computed shows as a dash: surface condensation, failed runs, no Glaser condensate
	const bool extended = extendedFigures(m_results.m_resultCode);
	const bool extendedCondensate = m_results.m_resultCode >= Results::RC_OneCondensationPlane;
	const bool glaserFigures = CondensateAssessment::glaser(m_results).m_basis == CondensateAssessment::GlaserMethod;
	const bool glaserCondensate = glaserFigures && m_results.m_glaserResultCode != Results::RC_NoCondensate;
	struct Row { unsigned int row; QString caption; QString value; QString unit; };
	const Row rows[] = {
		{0, tr("Construction thickness"), number(thickness, 3), "m"},
		{1, tr("Thermal resistance of the construction (dry)"), number(m_results.m_layerResistanceDry, 3),
			"m<sup>2</sup>K/W"},
		{3, tr("U-value (ISO 6946)"), number(m_results.getUValue(), 3), uUnit},
		{4, tr("U-value (moisture dependent)"), number(m_results.m_uValueMoist, 3), uUnit},
		{6, tr("Condensation mass after condensation period"),
			extended ? number(m_results.m_condensateMass, 3) : dash(), massUnit},
		// no condensate, no drying time
		{7, tr("Drying time"), extendedCondensate ? dryingTimeText(m_results.m_dryingTime) : dash(), "d"},
		{8, tr("DIN 4108-3"), verdictText(m_inputData, m_results), QString()},
		// beside the program's verdict, the Glaser method's own figures and verdict
		{11, tr("Condensation mass (Glaser)"),
			glaserFigures ? number(m_results.m_glaserCondensateMass, 3) : dash(), massUnit},
		{12, tr("Evaporable mass (Glaser)"),
			glaserCondensate ? number(m_results.m_glaserEvaporableMass, 3) : dash(), massUnit},
		{13, tr("Drying time (Glaser)"), glaserCondensate ? dryingTimeText(m_results.m_glaserDryingTime) : dash(), "d"},
		{14, tr("DIN 4108-3 by the Glaser method"), glaserVerdictText(m_inputData, m_results), QString()},
	};
	for (const Row& r : rows) {
		const bool isNumber = r.value.at(0).isDigit() || r.value.startsWith('-');
		m_table.setCellText(0, r.row, r.caption, Qt::AlignLeft);
		m_table.setCellText(1, r.row, r.value, Qt::AlignLeft);
		m_table.setCellText(2, r.row, isNumber ? noBreakAfterSlash(r.unit) : QString(), Qt::AlignLeft);
		m_table.cell(1, r.row).setAlignment(Qt::AlignVCenter);
		m_table.cell(2, r.row).setAlignment(Qt::AlignVCenter);
	}
	const QString merged[] = {
		tr("Thermal transmittance (U-value) of the construction"),
		statusText(m_results, m_inputData.m_assessmentConditions.condensationTime(false)),
		explanationText(m_inputData, m_results),
		glaserStatusText(m_results),
	};
	const unsigned int mergedRows[] = {2, 5, 9, 10};
	for (unsigned int i = 0; i < 4; ++i) {
		m_table.setCellText(0, mergedRows[i], merged[i], Qt::AlignLeft);
		m_table.mergeCells(0, mergedRows[i], 3, 1);
	}
	m_filledWidth = width;
}

QString T2_ResultsWidget::dryingTimeText(double seconds) {
	// a negative drying time means the condensate does not dry out: no "-0.00 d"
	return seconds < 0 ? tr("No drying") : number(seconds / SECONDS_PER_DAY, CondensateAssessment::DRYING_DAY_DECIMALS);
}
