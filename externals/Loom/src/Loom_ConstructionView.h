#ifndef Loom_ConstructionViewH
#define Loom_ConstructionViewH

#include <QGraphicsView>
#include <QVector>

#include "Loom_ConstructionGraphicsSceneBase.h"
#include "Loom_ConstructionLayer.h"

class QPrinter;

namespace Loom {

/*! Shows a construction sketch laid out for the view's size, lets the user
	select a layer with the mouse, and prints or exports the sketch.
*/
class ConstructionView : public QGraphicsView {
	Q_OBJECT
public:
	explicit ConstructionView(QWidget* parent = nullptr);
	~ConstructionView() override;

	/*! Replaces the scene by a new one of the given orientation and draws the layers.
		device is the paint device the texts are laid out for. */
	void setData(QPaintDevice* device, const QVector<ConstructionLayer>& layers, double resolution,
				 int visibleItems, bool horizontal);
	/*! Lays the scene out for the current view size (nothing when unchanged). */
	void updateView();
	void clear();
	void setBackground(const QColor& background);
	void markLayer(int index);
	void setAreaMarker(const ConstructionGraphicsSceneBase::AreaMarker& marker);
	void removeAreaMarker();
	void addLinemarker(double position, const QPen& pen, const QString& name);
	void clearLineMarkers();
	/*! Deselects every selected rectangle item. */
	void deselectItems();

	/*! Prints the sketch on an A4 page. */
	void print(QPrinter* printer);
	/*! The sketch on a white pixmap of A4 printable width at screen resolution. */
	QPixmap createPixmap();
	/*! Writes the sketch as SVG, sized like createPixmap(). */
	void createSvg(QIODevice* device);

	int selectedLayer() const { return m_selectedLayer; }
	const QVector<ConstructionLayer>& layers() const { return m_layers; }

	/*! Side labels, set by the owner before setData(). */
	QString	m_firstLabel;
	QString	m_secondLabel;

signals:
	void layerSelected(int index);
	void layerDoubleClicked(int index);
	void resized(QRect frame);

public slots:
	void selectLayer(int index);
	void sceneSelectionChanged();
	void sceneDoubleClicked();

protected:
	void mousePressEvent(QMouseEvent* event) override;
	void mouseDoubleClickEvent(QMouseEvent* event) override;
	void resizeEvent(QResizeEvent* event) override;
	void paintEvent(QPaintEvent* event) override;

private:
	QRect frameFor(const QSize& size) const;
	ConstructionGraphicsSceneBase* createScene(QPaintDevice* device) const;
	/*! Selects the rectangle item under pos; returns whether there was one. */
	bool selectItemAt(const QPoint& pos);
	/*! Size of the output on A4 printable width, keeping the view's aspect ratio. */
	QSize outputSize(QPrinter& printer) const;
	/*! Draws the current data with a fresh scene on a painter over a device of the given size. */
	void renderOutput(QPainter* painter, QPaintDevice* device, const QSize& size) const;

	QVector<ConstructionLayer>		m_layers;
	ConstructionGraphicsSceneBase*	m_scene = nullptr;
	int								m_margin = 5;
	QPaintDevice*					m_device = nullptr;
	double							m_resolution = 1.0;
	int								m_selectedLayer = -1;
	int								m_visibleItems = 7;
	bool							m_horizontal = true;
};

} // namespace Loom

#endif // Loom_ConstructionViewH
