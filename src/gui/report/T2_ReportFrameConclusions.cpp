/*
 * Builds the report's summary section: the thermal results, the condensate outcome and one verdict
 * row for each requirement check, or else the reasons why nothing was calculated. update first
 * decides between these two cases. In the first case fillResults counts the rows in advance, sizes
 * the four-column table, and then setResultRows and updateGermanStandard write the rows in order
 * through a shared running row index. Their row count has to match the one computed by
 * resultRowCount and fillResults. An optional small remark holding the accordance text follows the
 * table. print replays the caption, table and remark at the offsets stored by update.
 */
#include "T2_ReportFrameConclusions.h"

#include <cmath>

#include <QCoreApplication>
#include <QLocale>

#include <ZEB_math.h>

#include "T2_CondensateAssessment.h"
#include "T2_Constants.h"
#include "T2_DINCriteriaResult.h"
#include "T2_InputData.h"
#include "T2_MinimumHeatResistance.h"
#include "T2_ProjectInformation.h"
#include "T2_Report.h"
#include "T2_Results.h"
#include "T2_Settings.h"
#include "T2_UnitText.h"

namespace {

QString red(const QString& text) {
	return QString("<font color=\"#FF0000\">%1</font>").arg(text);
}

/*! Inside surface resistance of the DIN 4108-2 temperature-factor check, m2K/W. */
const double FRSI_RSI = 0.25;
/*! Outside temperature of the DIN 4108-2 temperature-factor check, C. */
const double FRSI_OUTSIDE_T = -5;

/*! Text of row 3 when the extended model computed no condensate mass. */
QString outcomeText(const Results& results, const AssessmentConditions& climate) {
	// An algorithm failure is handled before the switch: a heading is followed by the window's
	// messages, turned into plain, escaped lines and joined with line breaks.
	if (results.m_resultCode == Results::RC_AlgorithmFailure) {
		// the reason as the window gives it
		QStringList lines(ReportFrameConclusions::tr("No solution of the extended moisture-storage model."));
		return (lines + plainLines(results.m_messages)).join("<br/>");
	}
	switch (results.m_resultCode) {
		case Results::RC_InvalidCondensationInterfaces: return ReportFrameConclusions::tr("Algorithm missing. No calculation possible.");
		case Results::RC_CondensationInsideSurface: return ReportFrameConclusions::tr("Surface condensation left side. No calculation possible.");
		case Results::RC_CondensationOutsideSurface: return ReportFrameConclusions::tr("Surface condensation right side. No calculation possible.");
		case Results::RC_OneLayer: return ReportFrameConclusions::tr("Only one layer. No condensation possible.");
		case Results::RC_NoCondensate: return ReportFrameConclusions::tr("No condensation.");
		case Results::RC_FillingTimeExceedsPeriod:
			// This text is plain, so it is escaped before it goes into a rich-text cell.
			return CondensateAssessment::fillingTimeText(results, climate.condensationTime(false)).toHtmlEscaped();
		default: return ReportFrameConclusions::tr("Unspecific error.");
	}
}

/*! The climate of the calculation and the edition whose criteria the summary applies; says when they differ. */
QString climateAndEditionText(AssessmentConditions::StandardType climate, int edition) {
	const QString editions[] = {"DIN 4108-3:2001", "DIN 4108-3:2014", "DIN 4108-3:2018/2024"};
	const QString climateName = climate == AssessmentConditions::ST_DIN4108_2001 ? QString("DIN 4108-3:2001")
		: climate == AssessmentConditions::ST_DIN4108_2024 ? ReportFrameConclusions::tr("DIN 4108-3:2014 and later")
		: ReportFrameConclusions::tr("custom conditions");
	// Any edition below 0 or from UserDefined up counts as user-defined; every other edition is
	// used as an index into editions.
	const bool userDefined = edition < 0 || edition >= ReportSettings::DIN4108_3_UserDefined;
	const QString criteria = userDefined ? ReportFrameConclusions::tr("user-defined criteria")
		: ReportFrameConclusions::tr("criteria of %1").arg(editions[edition]);
	QString text = ReportFrameConclusions::tr("Climate: %1; %2.").arg(climateName, criteria);
	// Only the 2001 climate with the 2001 criteria, or the 2014-and-later climate with the 2014 or
	// 2018 criteria, count as matching. Custom conditions therefore always get the note.
	const bool match = (climate == AssessmentConditions::ST_DIN4108_2001 && edition == ReportSettings::DIN4108_3_2001)
		|| (climate == AssessmentConditions::ST_DIN4108_2024
			&& (edition == ReportSettings::DIN4108_3_2014 || edition == ReportSettings::DIN4108_3_2018));
	if (!match)
		text += " " + ReportFrameConclusions::tr("The climate and the criteria are not of the same edition.");
	return text;
}

QString editionText(int type) {
	switch (type) {
		case ReportSettings::DIN4108_3_2001: return ReportFrameConclusions::tr("Check according to DIN 4108-3 2001");
		case ReportSettings::DIN4108_3_2014: return ReportFrameConclusions::tr("Check according to DIN 4108-3 2014");
		case ReportSettings::DIN4108_3_2018: return ReportFrameConclusions::tr("Check according to DIN 4108-3 2018 and 2024");
		default: return ReportFrameConclusions::tr("Check by user-defined criteria");
	}
}

} // namespace

ReportFrameConclusions::ReportFrameConclusions(Report& report, const QString& fontFamily, QTextDocument* document) :
	CaptionedFrameBase(report, fontFamily, document),
	m_table(document, true, QSize(-1, -1)),
	m_remark(document)
{
}

double ReportFrameConclusions::zoneWaterMass(const Results& results) {
	// Zone bounds are inclusive indices into the masses, and an index past the end of masses is
	// skipped. With no zones the sum is 0.
	const std::vector<double>& masses = results.m_condensateMasses;
	double sum = 0;
	for (const Results::Zone& zone : results.m_condensationZones)
		for (std::size_t i = zone.first; i <= zone.second && i < masses.size(); ++i)
			sum += masses[i];
	return sum;
}

bool ReportFrameConclusions::temperatureFactors(const InputData& input, HeatFlowDirection direction,
												double& fRsiMin, double& fRsi)
{
	const BoundaryCondition& inside = input.m_assessmentConditions.condensationInsideCond();
	const double Ti = inside.m_temperature;
	const double rh = inside.m_relativeHumidity;
	// The negated comparisons also reject NaN. The inside temperature must be above the -5 C
	// outside temperature, or the denominator below would be zero or negative.
	if (!(Ti > FRSI_OUTSIDE_T) || !(rh >= 0))
		return false;
	const double surfaceMin = (Ti + 109.8) * ZEB::f_pow(rh / 80, 0.1247) - 109.8;
	// cut to the two decimals of the standard's limit: 20 C and 50 % give its 0.70
	fRsiMin = int((surfaceMin - FRSI_OUTSIDE_T) / (Ti - FRSI_OUTSIDE_T) * 100) / 100.0;
	// The construction's resistance is the sum of each layer's width in metres divided by its
	// conductivity for the project's heat-flow direction.
	double R = 0;
	for (const MaterialLayer& layer : input.m_layers)
		R += layer.width(LengthUnit::Metre) / layer.lambda(direction);
	const double Rse = input.m_assessmentConditions.condensationOutsideCond().m_surfaceResistance;
	// For example, R 2.0 and Rse 0.04 give 2.04 / 2.29 = 0.8908, which is shown as 0.89.
	fRsi = (R + Rse) / (R + FRSI_RSI + Rse);
	// A non-finite factor, for instance from a layer whose conductivity gives an infinite R, makes
	// the row read "Cannot be assessed".
	return std::isfinite(fRsi) && std::isfinite(fRsiMin);
}

void ReportFrameConclusions::setResultRow(unsigned int row, const QString& label, const QString& symbol,
										  const QString& value, const QString& unit)
{
	// The columns are label, symbol, value and unit; they are all left-aligned.
	m_table.setCellText(0, row, label, Qt::AlignLeft);
	m_table.setCellText(1, row, symbol, Qt::AlignLeft);
	m_table.setCellText(2, row, value, Qt::AlignLeft);
	m_table.setCellText(3, row, noBreakAfterSlash(unit), Qt::AlignLeft);
}

void ReportFrameConclusions::setResultRows(unsigned int& row) {
	const Results& results = *m_report.m_results;
	const AssessmentConditions& climate = m_report.m_inputData->m_assessmentConditions;
	// Each row increments the caller's index, so on return it points at the first row free for
	// updateGermanStandard.
	setResultRow(row++, ReportFrameConclusions::tr("Thermal transmittance (U-value) of the construction (moisture dependent)"), "U =",
				 localeNumber(results.m_uValueMoist, 3), "W/(m<sup>2</sup>K)");
	setResultRow(row++, ReportFrameConclusions::tr("Thermal transmittance (U-value) of the construction according to ISO 6946 (dry)"), "U =",
				 localeNumber(results.getUValue(), 3), "W/(m<sup>2</sup>K)");
	setResultRow(row++, ReportFrameConclusions::tr("Thermal resistance of the construction (dry)"), "R =",
				 localeNumber(results.m_layerResistanceDry, 3), "m<sup>2</sup>K/W");
	// Result codes up to RC_FillingTimeExceedsPeriod have no extended-model mass. For them a
	// merged outcome row is written, plus mass and drying rows only when the verdict rests on the
	// Glaser method. This branch must stay in step with resultRowCount.
	if (results.m_resultCode <= Results::RC_FillingTimeExceedsPeriod) {
		m_table.mergeCells(0, row, 4, 1);
		m_table.setCellText(0, row++, outcomeText(results, climate), Qt::AlignLeft);
		const CondensateAssessment verdict = CondensateAssessment::verdictFor(results);
		if (verdict.m_basis == CondensateAssessment::GlaserMethod) {
			setResultRow(row++, ReportFrameConclusions::tr("Condensation mass after condensation period (Glaser method)"),
						 "M<sub>c</sub> =", localeNumber(verdict.m_condensateMass, 3), "kg/m<sup>2</sup>");
			setDryingTimeRow(row++, ReportFrameConclusions::tr("Drying time (Glaser method)"), verdict.m_dryingTime);
		}
	}
	else {
		setResultRow(row++, ReportFrameConclusions::tr("Condensation mass after condensation period (based on the extended moisture-storage model)"),
					 "M<sub>c</sub> =", localeNumber(results.m_condensateMass, 3), "kg/m<sup>2</sup>");
		// When the hygroscopic filling time equals the whole condensation period, the drying row
		// reads "Not applicable" in place of a duration.
		if (results.m_hygroscopicFillingTime == climate.condensationTime(false))
			setResultRow(row, ReportFrameConclusions::tr("Drying time"), ReportFrameConclusions::tr("Not applicable"), QString(), QString());
		else
			setDryingTimeRow(row, ReportFrameConclusions::tr("Drying time"), results.m_dryingTime);
		++row;
	}
	// The explanation row and the climate-and-edition row close the result block in every case.
	setExplanationRow(row++);
	m_table.mergeCells(0, row, 4, 1);
	m_table.setCellText(0, row++, climateAndEditionText(climate.type(), Settings::instance().m_reportSettings.m_DIN4108_3_Type),
						Qt::AlignLeft);
}

void ReportFrameConclusions::setExplanationRow(unsigned int row) {
	const InputData& input = *m_report.m_inputData;
	const Results& results = *m_report.m_results;
	const CondensateAssessment verdict = CondensateAssessment::verdictFor(results);
	QStringList lines = CondensateAssessment::explanation(input, results);
	for (QString& line : lines)
		line = line.toHtmlEscaped();
	// The bold verdict is prefixed to the first explanation line, shown in red when not fulfilled.
	// This expects the explanation to hold at least one line whenever the verdict is assessable.
	if (verdict.m_basis != CondensateAssessment::NotAssessable) {
		const bool fulfilled = verdict.fulfilsDIN4108_3(input);
		const QString word = QString("<b>%1</b>").arg(fulfilled ? ReportFrameConclusions::tr("DIN 4108-3 fulfilled")
																 : ReportFrameConclusions::tr("DIN 4108-3 not fulfilled"));
		lines[0] = QString("%1 &ndash; <i>%2</i>").arg(fulfilled ? word : red(word), lines[0]);
	}
	m_table.mergeCells(0, row, 4, 1);
	m_table.setCellText(0, row, lines.join("<br/>"), Qt::AlignLeft);
}

void ReportFrameConclusions::setDryingTimeRow(unsigned int row, const QString& label, double seconds) {
	// A negative drying time stands for no drying at all; otherwise the seconds are converted to
	// days with the assessment's day decimals.
	if (seconds < 0)
		setResultRow(row, label, ReportFrameConclusions::tr("No drying"), QString(), QString());
	else
		setResultRow(row, label, "t<sub>ev</sub> =", localeNumber(seconds / SECONDS_PER_DAY, CondensateAssessment::DRYING_DAY_DECIMALS), "d");
}

bool ReportFrameConclusions::verdictCondensate(const Results& results) {
	const CondensateAssessment verdict = CondensateAssessment::verdictFor(results);
	// For the extended model, condensate counts as present only when the zone masses sum above
	// zero; every other basis asks the verdict itself.
	return verdict.m_basis == CondensateAssessment::ExtendedModel ? zoneWaterMass(results) > 0 : verdict.condensate();
}

unsigned int ReportFrameConclusions::resultRowCount(const Results& results) {
	// three thermal rows, the condensate rows, the verdict explained, climate and edition
	if (results.m_resultCode > Results::RC_FillingTimeExceedsPeriod)
		return 7;
	const bool onGlaser = CondensateAssessment::verdictFor(results).m_basis == CondensateAssessment::GlaserMethod;
	return onGlaser ? 8 : 6;
}

void ReportFrameConclusions::update(QPaintDevice* device, double width) {
	ReportFrameBase::update(device);
	m_topSpace = m_textProperties.m_h2LineHeight;
	updateCaption(ReportFrameConclusions::tr("Summary of Results"), device, width);

	// nothing that was not calculated is judged: the reasons instead of figures and verdicts
	const QStringList reasons = m_report.notCalculatedReasons();
	// fillResults runs only when there are no reasons, and its accordance text becomes the remark;
	// otherwise the remark stays empty.
	const QString remark = reasons.isEmpty() ? fillResults(width) : QString();
	if (!reasons.isEmpty())
		fillNotCalculated(reasons, width);
	// The table is laid out one h2 line height narrower than the section; print places it at
	// m_tableRect.x() from the section's left edge.
	m_tableRect = m_table.tableRect(device, width - m_textProperties.m_h2LineHeight);

	// An empty remark gets a zero rectangle and zero space. print treats that zero space as the
	// sign to skip the remark.
	if (remark.isEmpty()) {
		m_remarkRect = QRectF();
		m_spaceBeforeRemark = 0;
	}
	else {
		m_remark.setText(QString("<small>%1</small>").arg(remark));
		m_remark.setBackgroundColor(Qt::white);
		m_remarkRect = m_remark.frameRect(device, width);
		m_spaceBeforeRemark = m_textProperties.m_normalLineHeight;
	}
	m_rect = QRectF(0, 0, width, m_topSpace + m_captionRect.height() + m_spaceAfterCaption + m_tableRect.height()
					+ m_spaceBeforeRemark + m_remarkRect.height());
}

void ReportFrameConclusions::resetRows(unsigned int rows, double width) {
	// The table has no frame lines and a fixed total width, so its four columns share exactly the
	// width given.
	resetTable(m_table, 4, rows, 0, 0);
	m_table.setSpacing(0);
	m_table.setTableSize(QSize(int(width), -1));
	for (unsigned int r = 0; r < rows; ++r) {
		m_table.cell(0, r).setLeftMargin(10);
		m_table.cell(1, r).setLeftMargin(10);	// keeps a long label off the symbol
		m_table.cell(3, r).setRightMargin(10);
		m_table.setRowMargins(r, 4, 4);
	}
}

QString ReportFrameConclusions::fillResults(double width) {
	const Results& results = *m_report.m_results;
	const ReportSettings& settings = Settings::instance().m_reportSettings;
	const CondensateAssessment verdict = CondensateAssessment::verdictFor(results);
	const DINCriteriaResult criteria(*m_report.m_inputData, verdict.m_zones);
	// This total must equal the rows actually written. It adds the result rows, the criteria rows,
	// one more row for the non-capillary edition line, one for the fRsi check, and one when a
	// drying reserve is set.
	const unsigned int rows = resultRowCount(results) + unsigned(criteria.rows())
		+ (criteria.kPlaneWithNonCapillar(verdict.m_zones) ? 1 : 0)
		+ (settings.m_frsiCheck ? 1 : 0)
		+ (std::fabs(settings.m_dryingReserve) > ZEB::NEAR_ZERO ? 1 : 0);
	resetRows(rows, width);
	unsigned int row = 0;
	setResultRows(row);
	// The criteria rows continue at the index setResultRows leaves behind.
	updateGermanStandard(int(row), criteria);
	return criteria.DIN4108AccordanceText();
}

void ReportFrameConclusions::fillNotCalculated(const QStringList& reasons, double width) {
	resetRows(1, width);
	m_table.mergeCells(0, 0, 4, 1);
	// The red bold heading comes first, followed by each reason as plain escaped text, all in one
	// merged cell.
	const QStringList lines = QStringList(red(QString("<b>%1</b>").arg(
		ReportFrameConclusions::tr("No results: the construction cannot be calculated with this input."))))
		+ plainLines(reasons);
	m_table.setCellText(0, 0, lines.join("<br/>"), Qt::AlignLeft);
}

void ReportFrameConclusions::setCriterionLabel(unsigned int row, const QString& html) {
	// a unit in the label (kg/m², g/(m²a)) is never broken at its slash
	m_table.setCellText(0, row, noBreakAfterSlash(html), Qt::AlignLeft);
}

void ReportFrameConclusions::setVerdict(unsigned int row, const QString& html, bool centred) {
	// The verdict spans the value and unit columns. The label in column 0 keeps its own cell.
	m_table.mergeCells(2, row, 2, 1);
	m_table.setCellText(2, row, html, Qt::AlignLeft);
	if (centred)
		m_table.cell(2, row).setAlignment(Qt::AlignVCenter);
}

void ReportFrameConclusions::setVerdict(unsigned int row, bool fulfilled, bool centred) {
	const QString text = QString("<b>%1</b>").arg(fulfilled ? ReportFrameConclusions::tr("Requirement fulfilled") : ReportFrameConclusions::tr("Requirement not fulfilled"));
	setVerdict(row, fulfilled ? text : red(text), centred);
}

void ReportFrameConclusions::setCondensateVerdict(unsigned int row, bool fulfilled, bool centred) {
	const CondensateAssessment verdict = CondensateAssessment::verdictFor(*m_report.m_results);
	if (verdict.m_basis != CondensateAssessment::NotAssessable)
		setVerdict(row, fulfilled, centred);
	else
		setVerdict(row, red(QString("<b>%1</b>").arg(verdict.surfaceCondensation()
			? ReportFrameConclusions::tr("Surface condensation") : ReportFrameConclusions::tr("Cannot be assessed"))), centred);
}

void ReportFrameConclusions::setTemperatureFactorRow(unsigned int row) {
	const HeatFlowDirection direction = static_cast<HeatFlowDirection>(m_report.m_projectInformation->m_heatFlowDirection);
	double fRsiMin = 0;
	double fRsi = 0;
	// The label spans the label and symbol columns.
	m_table.mergeCells(0, row, 2, 1);
	if (!temperatureFactors(*m_report.m_inputData, direction, fRsiMin, fRsi)) {
		setCriterionLabel(row, ReportFrameConclusions::tr("DIN 4108-2 Check for minimum <i>f</i><sub>Rsi</sub>"));
		setVerdict(row, red(QString("<b>%1</b>").arg(ReportFrameConclusions::tr("Cannot be assessed"))), false);
		return;
	}
	setCriterionLabel(row, ReportFrameConclusions::tr("DIN 4108-2 Check for minimum <i>f</i><sub>Rsi</sub> &ge; %L1")
						.arg(fRsiMin, 0, 'f', 2));
	// judged on the two decimals shown, so that the verdict never contradicts the figure
	const bool fulfilled = std::round(fRsi * 100) / 100 >= fRsiMin;
	// For example, an fRsi of 0.6996 is shown as 0.70, so it passes a 0.70 limit.
	const QString verdict = QString("<b>%1</b>").arg(fulfilled ? ReportFrameConclusions::tr("Requirement fulfilled")
																: ReportFrameConclusions::tr("Requirement not fulfilled"));
	const QString value = QString("<i>f</i><sub>Rsi</sub> = %L1").arg(fRsi, 0, 'f', 2);
	setVerdict(row, fulfilled ? QString("%1: %2").arg(value, verdict) : red(QString("%1: %2").arg(value, verdict)), false);
}

void ReportFrameConclusions::updateGermanStandard(int firstRow, const DINCriteriaResult& criteria) {
	const Results& results = *m_report.m_results;
	const ReportSettings& settings = Settings::instance().m_reportSettings;
	const CondensateAssessment verdict = CondensateAssessment::verdictFor(results);
	unsigned int row = unsigned(firstRow);

	const auto version = static_cast<MinimumHeatResistance::StandardVersion>(settings.m_minimumHeatResVersion);
	const auto kind = static_cast<MinimumHeatResistance::ConstructionKind>(settings.m_minimumHeatResConstruction);
	// The minimum resistance and its reference text both depend on the standard version and
	// construction kind chosen in the report settings.
	const double Rmin = MinimumHeatResistance::value(version, kind);
	setCriterionLabel(row, ReportFrameConclusions::tr("%1, thermal resistance R &ge; %L2&nbsp;m<sup>2</sup>K/W")
						.arg(MinimumHeatResistance::reference(version, kind)).arg(Rmin, 0, 'f', 2));
	// The dry layer resistance is what gets compared with the minimum.
	setVerdict(row++, results.m_layerResistanceDry >= Rmin, true);

	if (settings.m_frsiCheck)
		setTemperatureFactorRow(row++);

	// With capillary suction, a single row checks the 1.0 kg/m² limit. Without it, the 0.5 kg/m²
	// label takes one row and the edition's Aw limit row below it carries the verdict.
	if (!criteria.kPlaneWithNonCapillar(verdict.m_zones)) {
		setCriterionLabel(row, ReportFrameConclusions::tr("DIN 4108-3 (with capillary suction) M<sub>c</sub> &le; %L1&nbsp;kg/m<sup>2</sup>")
							.arg(1.0, 0, 'f', 1));
		setCondensateVerdict(row++, verdict.condensateLimitMet(criteria), false);
	}
	else {
		setCriterionLabel(row++, ReportFrameConclusions::tr("DIN 4108-3 (no capillary suction) M<sub>c</sub> &le; %L1&nbsp;kg/m<sup>2</sup>")
							.arg(0.5, 0, 'f', 1));
		const int type = settings.m_DIN4108_3_Type;
		// User-defined criteria take the Aw limit from the settings scaled by
		// Material::SQRT_SECONDS_PER_HOUR; every other edition takes its fixed value from
		// ReportSettings.
		const double limit = type == ReportSettings::DIN4108_3_UserDefined
			? settings.m_nonCapillarAw * Material::SQRT_SECONDS_PER_HOUR
			: ReportSettings::nonCapillarAw(static_cast<ReportSettings::DIN4108_3_Type>(type));
		setCriterionLabel(row, ReportFrameConclusions::tr("%1 with A<sub>w</sub> &le; %2&nbsp;kg/m<sup>2</sup>h<sup>&frac12;</sup>")
							.arg(editionText(type), QLocale().toString(limit, 'g', 6)));
		setCondensateVerdict(row++, verdict.condensateLimitMet(criteria), true);
	}

	// each wood and each wood-based layer against its own limit: both rows when both kinds are present
	const InputData& input = *m_report.m_inputData;
	if (!criteria.woodMaterials().empty()) {
		setCriterionLabel(row, ReportFrameConclusions::tr("DIN 4108-3 (Wood) %1u<sub>m</sub> &le; 5&nbsp;%").arg(QChar(0x0394)));
		setCondensateVerdict(row++, verdict.woodLimitMet(input, criteria, false), false);
	}
	if (!criteria.woodbasedMaterials().empty()) {
		setCriterionLabel(row, ReportFrameConclusions::tr("DIN 4108-3 (Wood based material) %1u<sub>m</sub> &le; 3&nbsp;%").arg(QChar(0x0394)));
		setCondensateVerdict(row++, verdict.woodLimitMet(input, criteria, true), true);
	}

	// The drying-time row is always written, whatever the outcome.
	setCriterionLabel(row, ReportFrameConclusions::tr("Drying time in summer t<sub>ev</sub> &lt; 90&nbsp;d"));
	setCondensateVerdict(row++, verdict.dryingTimeMet(), true);

	const double reserve = settings.m_dryingReserve;
	// The reserve row is written only when there is condensate and a non-zero reserve. As the last
	// row, it does not advance the index.
	if (verdictCondensate(results) && std::fabs(reserve) > ZEB::NEAR_ZERO) {
		// The reserve is multiplied by 1000 and shown without decimals, so 0.1 appears as "100
		// g/(m²a)".
		const QString grams = figureWithUnit(localeNumber(1000 * reserve, 0), QString("g/(m%1a)").arg(QChar(0x00B2)));
		setCriterionLabel(row, ReportFrameConclusions::tr("Check for drying reserve of %1 according to DIN 68800-2").arg(grams));
		setCondensateVerdict(row, verdict.dryingReserveMet(reserve), true);
	}
}

void ReportFrameConclusions::print(QPainter* painter, const QRectF& rect) {
	QPointF p(rect.x(), rect.y() + m_topSpace);
	printCaption(painter, p);
	// The table's stored x offset is applied relative to the section's left edge.
	p.setX(rect.x() + m_tableRect.x());
	m_table.drawTable(painter, p);
	// A zero space means update found no remark, so nothing more is drawn.
	if (m_spaceBeforeRemark > 0) {
		p.ry() += m_spaceBeforeRemark + m_tableRect.height();
		p.setX(rect.x() + m_remarkRect.x());
		m_remark.drawFrame(painter, p, m_remarkRect.width());
	}
}
