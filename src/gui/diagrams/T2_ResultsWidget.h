#ifndef T2_ResultsWidgetH
#define T2_ResultsWidgetH

#include <QHash>
#include <QPair>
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

	/*! The outcome line (HTML) for the result code of the results; condensationTime in s. */
	static QString statusText(const Results& results, double condensationTime);
	/*! The Glaser outcome line (HTML): condensation interfaces or zone, or why there is none. */
	static QString glaserStatusText(const Results& results);
	/*! Whether the construction passes DIN 4108-3 by the Glaser figures (HTML), a dash when they are missing. */
	static QString glaserVerdictText(const InputData& inputData, const Results& results);
	/*! The program's DIN 4108-3 verdict (HTML), a dash when the construction cannot be assessed. */
	static QString verdictText(const InputData& inputData, const Results& results);
	/*! The verdict's basis, why it fails and where the Glaser method disagrees (HTML, a line each). */
	static QString explanationText(const InputData& inputData, const Results& results);
	/*! Drying time in days, or "No drying". */
	static QString dryingTimeText(double seconds);
	/*! The error list (HTML) painted for invalid input. */
	static QString inputErrorText(const Results& results);

	/*! How often the summary table was laid out anew for painting. */
	int layoutCount() const { return m_layoutCount; }
	/*! How often the narrowest width was measured. */
	int measureCount() const { return m_measureCount; }
	/*! The summary table as last laid out. */
	const Loom::Table& summaryTable() const { return m_table; }

	/*! The summary grows in height as it gets narrower: the scroll area around it asks. */
	bool hasHeightForWidth() const override { return true; }
	int heightForWidth(int width) const override;
	QSize sizeHint() const override;
	/*! As narrow as the summary gets without breaking a word of its captions;
		measured once for the data, the font and the language. */
	QSize minimumSizeHint() const override;

protected:
	void paintEvent(QPaintEvent* event) override;
	/*! Another font or language: the summary is filled and measured anew. */
	void changeEvent(QEvent* event) override;

private:
	/*! Puts the texts of the stored data into the table for the widget width, when not done yet. */
	void fillTable(int width) const;
	/*! The narrowest width of the filled table's texts, without the cache. */
	QSize measureMinimumSize() const;
	/*! Forgets the filled table and the measured width, and has the layout ask again. */
	void invalidate();
	/*! The error list laid out for the widget width. */
	void layOutErrors(QTextDocument& document, int width) const;

	InputData		m_inputData;
	Results			m_results;
	// a layout cache, kept between paints and size questions until a change
	mutable QTextDocument	m_document;
	mutable Loom::Table		m_table;
	/*! Width the table was filled for; -1 until it holds the current data. */
	mutable int				m_filledWidth = -1;
	/*! Natural width of a cell text (HTML) by wrap mode, as last measured for the font. */
	using TextWidths = QHash<QPair<QString, int>, double>;
	mutable TextWidths		m_textWidths;
	/*! Narrowest size for the current data, font and language; invalid until measured. */
	mutable QSize			m_minimumSize;
	int				m_layoutCount = 0;
	mutable int				m_measureCount = 0;
};

#endif // T2_ResultsWidgetH
