#ifndef T2_ReportFrameHeaderH
#define T2_ReportFrameHeaderH

#include <Loom_Table.h>

#include "T2_ReportFrameBase.h"

/*! Page header: program name and date, the user logo when it belongs here,
	and a thin rule below; sits at the top edge of every page.
*/
class HeaderFrame : public ReportFrameBase {
public:
	HeaderFrame(Report& report, const QString& fontFamily, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;

	Loom::Table	m_table;
};

#endif // T2_ReportFrameHeaderH
