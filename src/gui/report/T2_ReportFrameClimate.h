#ifndef T2_ReportFrameClimateH
#define T2_ReportFrameClimateH

#include <Loom_Table.h>
#include <Loom_TextFrame.h>

#include <QCoreApplication>

#include "T2_ReportFrameBase.h"

class BoundaryCondition;

/*! The climate of the condensation and the evaporation period, each as a
	table of both sides with a line giving the length of the period.
*/
class ClimateFrame : public CaptionedFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ClimateFrame)
public:
	ClimateFrame(Report& report, const QString& fontFamily, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;

	Loom::Table		m_winterTable;
	QRectF			m_winterTableRect;
	Loom::TextFrame	m_winterDuration;
	QRectF			m_winterDurationRect;
	Loom::Table		m_summerTable;
	QRectF			m_summerTableRect;
	Loom::TextFrame	m_summerDuration;
	QRectF			m_summerDurationRect;
	double			m_spaceAfterTable = 0;
	double			m_spaceBeforeSummer = 0;
	double			m_spaceBeforeCaption = 0;

private:
	/*! Fills one period's table and lays it out. */
	QRectF fillTable(Loom::Table& table, const QString& title, const BoundaryCondition& inside,
					 const BoundaryCondition& outside, QPaintDevice* device, double width);
	/*! Sets and measures one duration line, indented. */
	QRectF durationLine(Loom::TextFrame& frame, const QString& html, double indent,
						QPaintDevice* device, double width);
};

#endif // T2_ReportFrameClimateH
