/*
 * Declares the frame that prints the construction sketch below its caption and owns the diagram
 * scene it renders.
 */
#ifndef T2_ReportFrameSketchH
#define T2_ReportFrameSketchH

#include <Loom_TextFrame.h>

#include "T2_ReportFrameBase.h"

class DiagramScene;

/*! The construction sketch under a caption. */
class SketchFrame : public ReportFrameBase {
public:
	SketchFrame(Report& report, const QString& fontFamily, QTextDocument* document);
	~SketchFrame() override;

	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;

	Loom::TextFrame	m_captionFrame;
	QRectF			m_captionRect;
	QRectF			m_sketchRect;
	// Owned by the frame: created in the first update() and deleted by the destructor.
	DiagramScene*	m_scene = nullptr;
	double			m_captionSpacing = 0;
};

#endif // T2_ReportFrameSketchH
