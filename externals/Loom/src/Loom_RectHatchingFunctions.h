#ifndef Loom_RectHatchingFunctionsH
#define Loom_RectHatchingFunctionsH

class QPainter;
class QRectF;

namespace Loom {

/*! Hatch pattern of a layer; the numbers are stored in layer records, so any int
	read from a record must be a defined value of the type. */
enum HatchingType : int {
	HT_NoHatch                  = 0,
	HT_LinesHorizontal          = 1,
	HT_LinesVertical            = 2,
	HT_LinesObliqueLeftToRight  = 3,	///< "\" lines
	HT_LinesObliqueRightToLeft  = 4,	///< "/" lines
	HT_CrossObliqueLines        = 5,
	HT_CrossRectangular         = 6,
	HT_InsulationHatch          = 7
};

// The painters draw with the painter's current pen and never leave rect.
// A distance that gives no positive line count draws nothing.

/*! Horizontal lines every distance below the top edge. */
void drawHorizontalLines(QPainter* painter, const QRectF& rect, double distance);
/*! Vertical lines every distance right of the left edge. */
void drawVerticalLines(QPainter* painter, const QRectF& rect, double distance);
/*! 45 degree lines falling to the right, perpendicular spacing distance. */
void drawLinesObliqueLeftToRight(QPainter* painter, const QRectF& rect, double distance);
/*! 45 degree lines rising to the right, perpendicular spacing distance. */
void drawLinesObliqueRightToLeft(QPainter* painter, const QRectF& rect, double distance);
/*! Insulation loops along the long side; distance is the loop factor (at least 3). */
void drawInsulationHatch(QPainter* painter, const QRectF& rect, double distance);

} // namespace Loom

#endif // Loom_RectHatchingFunctionsH
