#ifndef T2_ReportFrameSurfaceResistanceH
#define T2_ReportFrameSurfaceResistanceH

#include <Loom_Table.h>
#include <Loom_TextFrame.h>

#include <QCoreApplication>

#include "T2_ReportFrameBase.h"

/*! Inside and outside surface resistance of the condensation period. */
class SurfaceResistanceFrame : public CaptionedFrameBase {
	Q_DECLARE_TR_FUNCTIONS(SurfaceResistanceFrame)
public:
	SurfaceResistanceFrame(Report& report, const QString& fontFamily, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;

	Loom::Table		m_table;
	QRectF			m_tableRect;
	double			m_spaceBeforeCaption = 0;
};

/*! Sets up a borderless 3 x 2 table of labelled values whose label column is
	as wide as the measured label plus the extra width. */
void setUpValueTable(Loom::Table& table, const QString& label, double extraWidth, QPaintDevice* device, double width);

#endif // T2_ReportFrameSurfaceResistanceH
