#ifndef T2_ReportFrameConstructionLayerH
#define T2_ReportFrameConstructionLayerH

#include <Loom_Table.h>
#include <Loom_TextFrame.h>

#include <QCoreApplication>

#include "T2_ReportFrameBase.h"

/*! The material table: one row per layer, inside first, with the material
	values and a legend of the symbols.
*/
class ConstructionLayerFrame : public CaptionedFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ConstructionLayerFrame)
public:
	ConstructionLayerFrame(Report& report, const QString& fontFamily, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;

	/*! Width of the layer-number column of the last layout; 0 before any. */
	double numberColumnWidth() const;

	Loom::Table		m_table;
	QRectF			m_tableRect;
	Loom::TextFrame	m_legend;
	QRectF			m_legendRect;
	double			m_spaceAfterTable = 0;
};

#endif // T2_ReportFrameConstructionLayerH
