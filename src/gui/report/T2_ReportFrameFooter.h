#ifndef T2_ReportFrameFooterH
#define T2_ReportFrameFooterH

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

#include <Loom_Table.h>

#include "T2_ReportFrameBase.h"

/*! Page footer: a rule, the construction id and "Page n of m"; sits at the
	bottom edge of every page.
*/
class FooterFrame : public ReportFrameBase {
public:
	FooterFrame(Report& report, const QString& fontFamily, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;

	/*! The text in at most maxLines lines of the width, wrapped between words; the last
		line is cut with an ellipsis when the text is longer. */
	static QStringList fittedLines(const QString& text, const QFontMetricsF& metrics, double width, int maxLines);

	QFont		m_font;
	Loom::Table	m_table;
	int			m_currentPage = 0;	///< the page being drawn
	QRectF		m_constructionIdRect;	///< where the last print put the construction id
	QStringList	m_constructionIdLines;	///< the lines of the id it drew there

private:
	/*! Length of the first line of text that fits the width. */
	static int wrapPosition(const QString& text, const QFontMetricsF& metrics, double width);
};

#endif // T2_ReportFrameFooterH
