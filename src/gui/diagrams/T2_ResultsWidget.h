#ifndef T2_ResultsWidgetH
#define T2_ResultsWidgetH

#include <QTextDocument>
#include <QWidget>

#include "Loom_Table.h"

#include "T2_InputData.h"
#include "T2_Results.h"

/*! The results panel of the main window: construction thickness, thermal
	resistance, U-values, outcome, condensate mass and drying time of the last
	calculation, or the list of input errors when the input was invalid.
*/
class T2_ResultsWidget : public QWidget {
	Q_OBJECT
public:
	explicit T2_ResultsWidget(QWidget* parent = nullptr);
	~T2_ResultsWidget() override;

	/*! Copies both records and repaints. */
	void setData(const InputData& inputData, const Results& results);

	/*! The outcome line (HTML) for the result code of the results. */
	static QString statusText(const Results& results);
	/*! The Glaser outcome line (HTML): condensation interfaces or zone, or why there is none. */
	static QString glaserStatusText(const Results& results);
	/*! Whether the construction passes DIN 4108-3 by the Glaser figures (HTML), a dash when they are missing. */
	static QString glaserVerdictText(const InputData& inputData, const Results& results);
	/*! Drying time in days, or "No drying". */
	static QString dryingTimeText(double seconds);
	/*! The error list (HTML) painted for invalid input. */
	static QString inputErrorText(const Results& results);

	/*! How often the summary table was laid out anew for painting. */
	int layoutCount() const { return m_layoutCount; }

protected:
	void paintEvent(QPaintEvent* event) override;

private:
	/*! Puts the texts of the stored data into the table, for the current width and font. */
	void fillTable();

	InputData		m_inputData;
	Results			m_results;
	// kept between paints: the table keeps its measured texts and its layout until a change
	QTextDocument	m_document;
	Loom::Table		m_table;
	/*! Width the table was filled for; -1 until it holds the current data. */
	int				m_filledWidth = -1;
	int				m_layoutCount = 0;
};

#endif // T2_ResultsWidgetH
