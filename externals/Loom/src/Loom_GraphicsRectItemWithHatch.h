#ifndef Loom_GraphicsRectItemWithHatchH
#define Loom_GraphicsRectItemWithHatchH

#include <QGraphicsRectItem>
#include <QPen>

#include "Loom_RectHatchingFunctions.h"

namespace Loom {

/*! A filled rectangle with a hatch pattern on top. A selected item shows a
	black outline three times as wide as its pen instead of the dashed
	selection frame.
*/
class GraphicsRectItemWithHatch : public QGraphicsRectItem {
public:
	/*! distance is the line distance of the line patterns and the loop factor of the insulation pattern. */
	GraphicsRectItemWithHatch(HatchingType hatchType, double distance);
	~GraphicsRectItemWithHatch() override;

	QPen hatchPen() const { return m_hatchPen; }
	void setHatchPen(const QPen& pen);

	void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
	HatchingType	m_hatchType;
	double			m_hatchDistance;
	QPen			m_hatchPen;
};

} // namespace Loom

#endif // Loom_GraphicsRectItemWithHatchH
