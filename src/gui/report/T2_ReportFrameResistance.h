#ifndef T2_ReportFrameResistanceH
#define T2_ReportFrameResistanceH

#include <Loom_Table.h>
#include <Loom_TextFrame.h>

#include "T2_ReportFrameBase.h"

/*! Thermal, vapour diffusion and liquid transport resistance of every
	layer with their sums, and the moisture-dependent R_T and U.
*/
class ResistanceFrame : public CaptionedFrameBase {
public:
	ResistanceFrame(Report& report, const QString& fontFamily, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;

	Loom::Table		m_table;
	QRectF			m_tableRect;
	Loom::Table		m_sumTable;
	QRectF			m_sumTableRect;
	double			m_spaceAfterTable = 0;
	double			m_spaceBeforeCaption = 0;
};

#endif // T2_ReportFrameResistanceH
