#ifndef T2_ReportFrameConclusionsH
#define T2_ReportFrameConclusionsH

#include <Loom_Table.h>
#include <Loom_TextFrame.h>

#include "T2_Material.h"
#include <QCoreApplication>

#include "T2_ReportFrameBase.h"

class DINCriteriaResult;
class InputData;
class Results;

/*! Summary of the results of the extended model and the verdicts of the
	DIN 4108-2, DIN 4108-3 and DIN 68800-2 criteria.
*/
class ReportFrameConclusions : public CaptionedFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameConclusions)
public:
	ReportFrameConclusions(Report& report, const QString& fontFamily, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;

	/*! Fills the criteria rows from the given row on. */
	void updateGermanStandard(int row, const DINCriteriaResult& criteria);

	/*! DIN 4108-2 temperature factors of the condensation-period inside climate:
		the required one (cut to two decimals) and the construction's.
		False when they cannot be found: an inside temperature not above the
		check's outside temperature of -5 C, a negative humidity or a layer
		that does not conduct heat. */
	static bool temperatureFactors(const InputData& input, HeatFlowDirection direction,
								   double& fRsiMin, double& fRsi);
	/*! Condensate mass in kg/m2 of the layers of the condensation zones. */
	static double zoneWaterMass(const Results& results);
	/*! True when the figures the verdict rests on hold condensate (the extended model's zones,
		or the Glaser method's where the extended model has no figures). */
	static bool verdictCondensate(const Results& results);
	/*! Rows of the results summary above the criteria. */
	static unsigned int resultRowCount(const Results& results);

	Loom::Table		m_table;
	QRectF			m_tableRect;
	Loom::TextFrame	m_remark;
	QRectF			m_remarkRect;
	double			m_topSpace = 0;
	double			m_spaceBeforeRemark = 0;

private:
	/*! Empties the table to the rows, with the margins of every row. */
	void resetRows(unsigned int rows, double width);
	/*! Results and criteria rows; returns the remark on a user-defined water-uptake limit. */
	QString fillResults(double width);
	/*! One row: why the project was not calculated, in the window's lines. */
	void fillNotCalculated(const QStringList& reasons, double width);
	void setResultRow(unsigned int row, const QString& label, const QString& symbol, const QString& value,
					  const QString& unit);
	void setResultRows(unsigned int& row);
	void setDryingTimeRow(unsigned int row, const QString& label, double seconds);
	/*! The text of a criterion row in its first column. */
	void setCriterionLabel(unsigned int row, const QString& html);
	/*! Verdict cell merged over columns 2 and 3. */
	void setVerdict(unsigned int row, const QString& html, bool centred);
	void setVerdict(unsigned int row, bool fulfilled, bool centred);
	/*! The verdict, or "cannot be assessed" after a failed calculation. */
	void setCondensateVerdict(unsigned int row, bool fulfilled, bool centred);
	/*! The program's DIN 4108-3 verdict, its basis, why it fails and where the Glaser method disagrees. */
	void setExplanationRow(unsigned int row);
	void setTemperatureFactorRow(unsigned int row);
};

#endif // T2_ReportFrameConclusionsH
