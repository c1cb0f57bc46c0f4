#ifndef Loom_ConstructionGraphicsSceneBaseH
#define Loom_ConstructionGraphicsSceneBaseH

#include <QBrush>
#include <QFont>
#include <QGraphicsScene>
#include <QPen>
#include <QVector>

#include <vector>

#include "Loom_ConstructionLayer.h"

class QGraphicsTextItem;
class QPaintDevice;
class QTextDocument;

namespace Loom {

class GraphicsRectItemWithHatch;
class GraphicsTextItemInRect;

/*! Returns preferred when base is light (relative luminance above 0.5), otherwise white. */
QColor contrastColor(const QColor& base, const QColor& preferred);

/*! Sets the alignment of the first laid-out line block of the document; does nothing before layout. */
void setAlignment(QTextDocument* document, Qt::Alignment alignment);

/*! Common part of the construction sketch: layers, markers, fonts, pens and
	the computed positions. The drawing is rebuilt from scratch in setup();
	the horizontal and vertical scenes provide the geometry.

	Lengths of layers and markers are metres, drawing coordinates are pixels
	of the paint device the scene is laid out for.
*/
class ConstructionGraphicsSceneBase : public QGraphicsScene {
	Q_OBJECT
public:
	/*! Vertical line at a depth (metres from the start of the first layer). */
	struct LineMarker {
		double	m_pos = 0;
		QPen	m_pen;
		QString	m_name;
	};

	/*! Hatched area between two depths; start = end = 0 means none. */
	struct AreaMarker {
		double	m_start = 0;
		double	m_end = 0;
		QPen	m_pen;
		QBrush	m_brush;
	};

	/*! A label of the dimension chain. */
	struct LabelProperties {
		QString				m_text;
		QRectF				m_rect;
		bool				m_fits = true;
		QGraphicsTextItem*	m_item = nullptr;
		int					m_layerIndex = -1;
	};

	ConstructionGraphicsSceneBase(bool screenMode, QPaintDevice* device, QObject* parent);
	~ConstructionGraphicsSceneBase() override;

	/*! Rebuilds the drawing for the frame unless frame, layers, visible items
		and markers are unchanged. visibleItems: bit 0 dimensions, bit 1 layer
		names, bit 2 side labels. */
	void setup(QRect frame, QPaintDevice* device, double resolution, const QVector<ConstructionLayer>& layers,
			   const QString& firstLabel, const QString& secondLabel, int visibleItems);

	void setBackground(const QColor& background);
	void markLayer(int index);
	void setAreaMarker(const AreaMarker& marker);
	void removeAreaMarker();
	void addLinemarker(double position, const QPen& pen, const QString& name);
	void addLinemarker(const LineMarker& marker);
	void clearLineMarkers();

public slots:
	/*! Removes every item and the layers; markers, labels, fonts and frame stay. */
	void clear();

protected:
	virtual void calculatePositions() = 0;
	virtual void drawDimensions() = 0;
	virtual void drawWall() = 0;
	virtual void drawMarkerLines() = 0;
	virtual void drawMarkerArea() = 0;

	/*! Text item laid out for the scene's device, vertically centred, in the background's contrast colour. */
	QGraphicsTextItem* addText(const QString& text, const QFont& font);
	/*! Framed text item (white box, black frame). */
	GraphicsTextItemInRect* addTextInRect(const QString& text, const QFont& font);
	GraphicsRectItemWithHatch* addHatchedRect(double x, double y, double w, double h, HatchingType type,
											  int distance, const QPen& hatchPen, const QPen& pen,
											  const QBrush& brush);
	/*! Metres to the unit of the dimension labels (mm). */
	double convertUnit(double metres) const;
	/*! Dimension text of a length: whole millimetres, or one decimal. */
	QString dimLabel(double metres) const;

	// Shared geometry of both orientations. "along" is the layer axis, "across" the thickness axis.

	/*! Scene point of a position along the layer axis and across it. */
	QPointF scenePoint(double along, double across) const;
	/*! Fills the layer boundaries from p0 on, sharing the usable wall length
		(wall start to wall end less the side insets) by the layer widths. */
	void computePositions(double p0);
	/*! Layer of the caller's list drawn at position k (the vertical scene draws them in reverse). */
	int layerIndex(int drawnIndex) const;
	/*! Draws the dimension chain against the far edge of the wall and returns
		where the wall now has to end across. */
	double drawDimensionChain(double farEdge);
	/*! Draws the layer rectangles (with names) and the wall lines between across start and end. */
	void drawLayersAndWallLines(double acrossStart, double acrossEnd, double thickness);
	/*! Adds the name of a drawn layer occupying [start, start + length] along the layer axis. */
	virtual void addLayerName(const ConstructionLayer& layer, double start, double length) = 0;
	/*! Hatch distance of the marked layer. */
	virtual int markedLayerHatchDistance(int length) const = 0;
	/*! Label of line marker k. */
	GraphicsTextItemInRect* addMarkerLabel(int k);
	/*! Pen of a marker, scaled by the resolution. */
	QPen scaledPen(const QPen& pen) const;
	/*! Cross-hatched, unselectable rectangle of the area marker. */
	void addMarkerAreaRect(const QRectF& rect, int extentAlong);

	struct InternalPens {
		QPen	m_dimensionPen;	///< dimension lines, ticks, leaders
		QPen	m_wallPen;		///< solid ends of the layer row
		QPen	m_cutPen;		///< dashed long edges of the wall
		QPen	m_hatchPen;		///< hatch lines of layers and the marker area
		void setPens(const QColor& background, bool screenMode, double resolution);
	};

	QVector<ConstructionLayer>	m_layers;
	QVector<LineMarker>			m_lineMarkers;
	AreaMarker					m_areaMarker;
	QFont						m_dimensionFont;
	QFont						m_captionFont;
	QFont						m_dimensionFontScreen;
	QFont						m_dimensionFontScaled;
	QFont						m_captionFontScreen;
	QFont						m_captionFontScaled;
	QRectF						m_frame;
	double						m_wallX = 0;
	double						m_wallY = 0;
	double						m_wallWidth = 0;
	double						m_wallHeight = 0;
	std::vector<double>			m_positions;
	int							m_sideInset = 0;
	int							m_wallStart = 0;	///< usable range along the layer axis
	int							m_wallEnd = 0;
	double						m_totalWidth = 0;
	double						m_textHeight = 15.0;
	double						m_textWidth = 10.0;
	bool						m_screenMode;
	double						m_resolution = 1.0;
	QPaintDevice*				m_device;
	QColor						m_background = Qt::white;
	InternalPens				m_pens;
	QGraphicsTextItem*			m_caption = nullptr;	///< unit caption, placed by the dimension chain
	QString						m_firstLabel;
	QString						m_secondLabel;
	bool						m_showDimensions = true;
	bool						m_showLayerNames = true;
	bool						m_showSideLabels = true;
	int							m_markedLayer = -1;
	bool						m_changed = false;
	/*! Set by the vertical scene: layers stacked top to bottom in reverse order. */
	bool						m_vertical = false;

private:
	void setPensAndStrings(const QColor& background);
	int visibleItemBits() const;
};

} // namespace Loom

#endif // Loom_ConstructionGraphicsSceneBaseH
