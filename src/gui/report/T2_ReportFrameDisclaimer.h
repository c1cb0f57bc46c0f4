#ifndef T2_ReportFrameDisclaimerH
#define T2_ReportFrameDisclaimerH

#include "T2_ReportFrameBase.h"
#include "T2_ReportText.h"

/*! The final remarks: the rich text the user wrote for the end of the report. */
class DisclaimerFrame : public ReportFrameBase {
public:
	DisclaimerFrame(Report& report, const QString& fontFamily, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;
	double cutAbove(double y) const override;

	ReportText	m_text;
	double		m_spacing = 0;	///< above the text
};

#endif // T2_ReportFrameDisclaimerH
