#ifndef T2_ReportFrameFooterH
#define T2_ReportFrameFooterH

#include <QFont>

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

	QFont		m_font;
	Loom::Table	m_table;
	int			m_currentPage = 0;	///< the page being drawn
};

#endif // T2_ReportFrameFooterH
