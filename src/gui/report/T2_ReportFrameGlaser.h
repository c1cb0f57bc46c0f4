#ifndef T2_ReportFrameGlaserH
#define T2_ReportFrameGlaserH

#include <Loom_Table.h>
#include <Loom_TextFrame.h>

#include <QCoreApplication>

#include "T2_ReportFrameBase.h"

class BoundaryCondition;

/*! The Glaser summary: climate and length of both periods, condensate
	mass, mass that can dry out and duration of drying.
*/
class GlaserFrame : public CaptionedFrameBase {
	Q_DECLARE_TR_FUNCTIONS(GlaserFrame)
public:
	GlaserFrame(Report& report, const QString& fontFamily, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;

	Loom::Table		m_table;
	QRectF			m_tableRect;
	double			m_topSpace = 0;

private:
	/*! Period length, inside and outside climate in column 1 and 2 from the row on. */
	void setPeriodRows(unsigned int row, double days, const BoundaryCondition& inside, const BoundaryCondition& outside);
};

#endif // T2_ReportFrameGlaserH
