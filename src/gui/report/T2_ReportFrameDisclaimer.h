#ifndef T2_ReportFrameDisclaimerH
#define T2_ReportFrameDisclaimerH

#include <Loom_TextFrame.h>

#include "T2_ReportFrameBase.h"

/*! The final remarks: the rich text the user wrote for the end of the report. */
class DisclaimerFrame : public ReportFrameBase {
public:
	DisclaimerFrame(Report& report, const QString& fontFamily, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;

	Loom::TextFrame	m_textFrame;
	double			m_spacing = 0;	///< above the text
};

#endif // T2_ReportFrameDisclaimerH
