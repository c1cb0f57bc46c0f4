#ifndef T2_ReportFrameDiagramH
#define T2_ReportFrameDiagramH

#include <Loom_TextFrame.h>

#include "T2_ReportFrameBase.h"
#include "T2_Settings.h"

class DiagramScene;

/*! The temperature and vapour-pressure or the temperature and water-content
	diagram under a caption, in the aspect ratio 3 : 2.
*/
class DiagramFrame : public ReportFrameBase {
public:
	DiagramFrame(Report& report, const QString& fontFamily, QTextDocument* document, Settings::DiagramType type);
	~DiagramFrame() override;

	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;

	Loom::TextFrame			m_captionFrame;
	QRectF					m_captionRect;
	QRectF					m_diagramRect;
	Loom::TextFrame			m_noteFrame;
	QRectF					m_noteRect;
	DiagramScene*			m_scene = nullptr;
	double					m_captionSpacing = 0;
	double					m_topSpacing = 0;
	QString					m_captionText;
	Settings::DiagramType	m_diagramType;
};

#endif // T2_ReportFrameDiagramH
