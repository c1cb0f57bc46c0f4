#ifndef T2_DiagramViewH
#define T2_DiagramViewH

#include <QGraphicsView>
#include <QPixmap>

#include "T2_InputData.h"
#include "T2_Results.h"
#include "T2_Settings.h"

class QIODevice;
class QPrinter;
class DiagramScene;

/*! The main window's view of the construction sketch or one of the two
	diagrams, and their export onto a printer, into a pixmap and into SVG.
	It keeps its own copies of the data, so it can redraw on a resize or a
	change of the diagram type.
*/
class DiagramView : public QGraphicsView {
	Q_OBJECT
public:
	explicit DiagramView(QWidget* parent = nullptr);
	~DiagramView() override;

	/*! Stores the device, copies of the data and the resolution, and redraws. */
	void setData(QPaintDevice* device, const InputData& inputData, const Results& results, double resolution);
	/*! Stores the type and redraws with the stored data. */
	void setDiagramType(Settings::DiagramType type);

	/*! Draws the picture on the printer, set to A4; false when the printer could not be painted on. */
	bool print(QPrinter* printer);
	/*! The picture on a white pixmap as wide as an A4 page at screen resolution. */
	QPixmap createPixmap();
	/*! Writes the picture as SVG into the device; false when the device cannot be written. */
	bool createSvg(QIODevice* device);

	/*! Writes the SVG into the file; false when it cannot be written completely (a full disk included). */
	bool saveSvgFile(const QString& fileName);

	/*! Size of exported pictures: the page width, the view's aspect ratio. */
	QSize exportSize(double pageWidth) const;

	/*! How often the scene was rendered into the picture painted on screen. */
	int renderCount() const { return m_renderCount; }

	/*! The picture shown: 3 (temperature and water content) after construction. */
	Settings::DiagramType	m_diagramType = Settings::DT_WaterContent;

public slots:
	/*! Asks for a file name and writes the SVG there; reports a file that cannot be written. */
	void saveSvg(QPoint);

protected:
	void resizeEvent(QResizeEvent* event) override;
	void paintEvent(QPaintEvent* event) override;

private:
	/*! Draws the stored data into the visible area shrunk by the margin. */
	void redraw();
	/*! Draws the stored data into size on a painter active on device. */
	void renderFor(QPainter& painter, QPaintDevice* device, QSize size) const;

	QPaintDevice*	m_device = nullptr;
	InputData		m_inputData;
	Results			m_results;
	DiagramScene*	m_scene;
	int				m_margin = 5;
	QSize			m_drawnSize;	///< visible area of the last drawing
	double			m_resolution = 1.0;
	/*! The viewport as the scene draws it: the scene changes only in a redraw, so paints
		between two redraws show this picture instead of rendering the scene again. */
	QPixmap			m_picture;
	int				m_renderCount = 0;
};

#endif // T2_DiagramViewH
