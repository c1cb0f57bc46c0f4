#ifndef T2_ReportFrameResultsTableH
#define T2_ReportFrameResultsTableH

#include <set>

#include <Loom_Table.h>
#include <Loom_TextFrame.h>

#include <QCoreApplication>

#include "T2_ReportFrameBase.h"

class Results;

/*! Temperatures, vapour pressures and moisture contents at every layer
	boundary and the condensate of every layer; values inside a condensation
	zone in bold.
*/
class ResultsTableFrame : public CaptionedFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ResultsTableFrame)
public:
	ResultsTableFrame(Report& report, const QString& fontFamily, QTextDocument* document);

	/*! Colour, decimals and unit factor of one kind of value. */
	struct Format {
		const char*	colour;
		int			decimals;
		double		factor;
	};

	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;

	Loom::Table		m_table;
	QRectF			m_tableRect;
	Loom::TextFrame	m_legend;
	QRectF			m_legendRect;
	double			m_spaceAfterTable = 0;
	double			m_spaceBeforeCaption = 0;

private:
	/*! The temperature and pressure profile the table shows: the extended model's, or the Glaser
		method's when the verdict rests on it. */
	struct Profile {
		const std::vector<double>*	m_temperatures;
		const std::vector<double>*	m_saturationPressures;
		const std::vector<double>*	m_vaporPressures;
		bool						m_glaser;
	};
	Profile profile() const;
	/*! The table of the calculated profile and its legend. */
	void fillTable(QPaintDevice* device, double width);
	void fillHeaderAndAirRows(unsigned int n, double airRowHeight);
	void fillLayerRows(unsigned int n, const std::set<int>& zoneBoundaries);
	/*! Cell text of a stored value; empty when the vector holds no such index. */
	void setValue(unsigned int col, unsigned int row, const std::vector<double>& values, std::size_t index,
				  const Format& format, bool bold, Qt::Alignment alignment);
};

#endif // T2_ReportFrameResultsTableH
