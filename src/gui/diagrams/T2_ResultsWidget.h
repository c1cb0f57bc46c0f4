#ifndef T2_ResultsWidgetH
#define T2_ResultsWidgetH

#include <QWidget>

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
	/*! The error list (HTML) painted for invalid input. */
	static QString inputErrorText(const Results& results);

protected:
	void paintEvent(QPaintEvent* event) override;

private:
	InputData	m_inputData;
	Results		m_results;
};

#endif // T2_ResultsWidgetH
