#ifndef T2_DiagramSceneH
#define T2_DiagramSceneH

#include <functional>
#include <memory>
#include <vector>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGraphicsScene>
#include <QHash>
#include <QPair>
#include <QPen>
#include <QRectF>
#include <QSize>

#include "Loom_TextFrameInformations.h"

#include "T2_Settings.h"

class QGraphicsTextItem;
class QPaintDevice;
class InputData;
class Results;

namespace Loom {
	class GraphicsRectItemWithHatch;
	enum HatchingType : int;
}

/*! Draws the construction sketch, the temperature and vapour-pressure diagram
	or the temperature and water-content diagram into a rectangle for one paint
	device. The scene keeps its own copies of the data and rebuilds its items
	only when the rectangle, the data or the diagram type changed.

	Screen mode uses larger fonts, grey dimension pens and fixed pixel margins;
	print mode smaller fonts, black pens and margins scaled by the resolution
	(pixels per millimetre).
*/
class DiagramScene : public QGraphicsScene {
	Q_OBJECT
public:
	/*! The font family is not used: all fonts derive from the application font. */
	DiagramScene(const QString& fontFamily, bool screenMode, QPaintDevice* paintDevice, QObject* parent = nullptr);
	~DiagramScene() override;

	/*! (Re)draws the scene; returns at once when rectangle, data and type are unchanged
		and keeps the last drawing for type DT_None.
	*/
	void setup(QRect rect, QPaintDevice* paintDevice, double resolution, const Results& results,
			   const InputData& inputData, Settings::DiagramType type);

	/*! True when the extended model computed the profiles of the results (moisture contents among them). */
	static bool hasExtendedProfile(const Results& results);

	/*! Adds a plain text item laid out on the scene's paint device. */
	QGraphicsTextItem* addText(const QString& text, const QFont& font);
	/*! Adds a rich text item laid out on the scene's paint device. */
	QGraphicsTextItem* addRichText(const QString& html, const QFont& font);

	/*! Adds a hatched rectangle; a default hatch pen means black, 4 pixels wide. */
	Loom::GraphicsRectItemWithHatch* addHatchedRect(double x, double y, double width, double height,
		Loom::HatchingType hatchType, double hatchDistance, const QPen& hatchPen, const QPen& outlinePen, const QBrush& brush);

	/*! Plot area of the last drawing (its height reduced by the dimension chain). */
	QRectF plotArea() const { return QRectF(m_left, m_top, m_width, m_height); }
	/*! x coordinates of the layer boundaries, inside first. */
	const std::vector<double>& positions() const { return m_positions; }
	int wallLeft() const { return m_wallLeft; }
	int wallRight() const { return m_wallRight; }
	Settings::DiagramType diagramType() const { return m_diagramType; }
	/*! How often an axis caption was measured. */
	int captionMeasureCount() const { return m_captionMeasureCount; }

public slots:
	/*! Removes all items and creates the hidden caption items again. */
	void clear();

private:
	/*! Marks the text items that clear() keeps for reuse. */
	static const int ReusableTextKey = 0;

	/*! A text item in the font, from those kept by clear() when there are any. */
	QGraphicsTextItem* newTextItem(const QFont& font);

	struct InternalPens {
		explicit InternalPens(DiagramScene* scene) : m_scene(scene) {}
		void setPens();

		DiagramScene*	m_scene;
		QPen			m_penPsat;
		QPen			m_penPv;
		QPen			m_penPvCalc;
		QPen			m_penBoundary;
		QPen			m_penDimension;
		QPen			m_penWallSide;
		QPen			m_penWallEdge;
		QPen			m_penTemperature;
		QPen			m_penTemperatureAxis;
		QPen			m_penVapourAxis;
		QPen			m_penMoistureAxis;
		QPen			m_penW95;
		QPen			m_penMoisture;
		QPen			m_penWsat;
	};

	struct InternalStringItems {
		explicit InternalStringItems(DiagramScene* scene) : m_scene(scene) {}
		void setStrings();

		DiagramScene*		m_scene;
		QString				m_temperatureCaption;
		QString				m_vapourPressureCaption;
		QString				m_moistureCaption;
		QGraphicsTextItem*	m_layerWidthsItem = nullptr;
		QGraphicsTextItem*	m_temperatureItem = nullptr;
		QGraphicsTextItem*	m_vapourPressureItem = nullptr;
		QGraphicsTextItem*	m_moistureItem = nullptr;
	};

	/*! Geometry of an axis drawn at x = m_x from the plot area's top to its bottom. */
	struct Axis {
		double	m_x;
		double	m_halfTick;
		double	m_arrow;
	};

	void calculatePositions();
	void drawDimensions();
	void drawWall();
	void drawTemperatureProfile();
	/*! The vapour-pressure profile of the extended model, or with glaser the Glaser method's. */
	void drawVappressProfile(bool glaser = false);
	/*! True when the verdict rests on the Glaser method: its pressures are drawn. */
	bool drawsGlaserProfile() const;
	/*! The Glaser straight line, dashed where it lies above the taut curve P; true when some
		part of it was drawn. */
	bool drawGlaserStraightLine(const std::vector<double>& P, const std::function<double(double)>& y);
	void drawVapLegend(bool withCalculated);
	void drawWaterContentProfile();

	static QString dimLabel(double width);

	/*! Height of a caption laid out along an axis of the given length. */
	double captionHeight(const QString& caption, double axisLength) const;
	/*! Axis line at x over the plot area's height, with an arrow at the top. */
	Axis drawAxis(double x, const QPen& pen);
	/*! Tick line and label "%L1" (5 characters); the label stands left of the axis when
		leftOfAxis is set, else at labelX. Returns the label item.
	*/
	QGraphicsTextItem* drawTick(const Axis& axis, double y, double value, int decimals, bool leftOfAxis,
		double labelX, const QPen& pen, bool withLabel = true);
	/*! Ticks every step between two end values already labelled; a label is left out
		where it would touch an end label.
	*/
	void drawIntermediateTicks(const Axis& axis, double vLow, double vHigh, double yOfLow, double yOfHigh,
		double step, int decimals, bool leftOfAxis, double labelX, const QPen& pen);
	/*! Places a rotated caption item along the plot area. */
	void placeCaption(QGraphicsTextItem* item, double x, double yBottom, double length);
	/*! Nearly level curve from the air value at a wall edge to the surface value. */
	void addBoundaryCurve(const QPointF& air, const QPointF& surface, const QPen& pen);
	/*! True when every given vector holds at least count values, all finite. */
	bool hasBoundaryValues(std::initializer_list<const std::vector<double>*> vectors, size_t count) const;

	Results*				m_results;
	InputData*				m_inputData;
	QFont					m_labelFont;
	QFont					m_captionFont;
	QFont					m_labelFontScreen;
	QFont					m_labelFontPrint;
	QFont					m_captionFontScreen;
	QFont					m_captionFontPrint;
	QColor					m_colorDarkRed;
	QColor					m_colorDarkBlue;
	QColor					m_colorDodgerBlue;
	QColor					m_colorBlue;
	QColor					m_colorMediumSlateBlue;
	QColor					m_colorLightSkyBlue;
	QRectF					m_rect;
	QSize					m_deviceDpi;	///< logical resolution of the device the items were made for
	double					m_left = 0;
	double					m_top = 0;
	double					m_width = 0;
	double					m_height = 0;
	std::vector<double>		m_positions;
	int						m_wallLeft = 0;
	int						m_wallRight = 0;
	double					m_totalWidth = 0;
	double					m_textHeight = 15.0;
	double					m_textWidth = 10.0;
	Settings::DiagramType	m_diagramType = Settings::DT_None;
	bool					m_screenMode;
	double					m_resolution = 1.0;
	QPaintDevice*			m_paintDevice;
	InternalPens*			m_pens;
	InternalStringItems*	m_strings;
	/*! Caption heights by caption: the axis length and height last measured for the conditions
		below. The captions stay the same from one edit to the next. */
	mutable QHash<QString, QPair<double, double>>	m_captionHeights;
	mutable Loom::MeasureConditions	m_captionConditions;
	mutable int				m_captionMeasureCount = 0;
	/*! Text items of earlier drawings, out of the scene. */
	std::vector<std::unique_ptr<QGraphicsTextItem>>	m_spareTextItems;
};

#endif // T2_DiagramSceneH
