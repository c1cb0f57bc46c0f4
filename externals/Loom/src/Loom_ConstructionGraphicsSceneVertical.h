#ifndef Loom_ConstructionGraphicsSceneVerticalH
#define Loom_ConstructionGraphicsSceneVerticalH

#include "Loom_ConstructionGraphicsSceneBase.h"

namespace Loom {

/*! Construction sketch with the layers stacked from top to bottom in reverse
	list order, so the first layer is at the bottom (a roof or floor in
	section); dimension chain right of the stack.
*/
class ConstructionGraphicsSceneVertical : public ConstructionGraphicsSceneBase {
public:
	ConstructionGraphicsSceneVertical(bool screenMode, QPaintDevice* device, QObject* parent);

protected:
	void calculatePositions() override;
	void drawDimensions() override;
	void drawWall() override;
	void drawMarkerLines() override;
	void drawMarkerArea() override;
	void addLayerName(const ConstructionLayer& layer, double start, double length) override;
	int markedLayerHatchDistance(int length) const override;
};

} // namespace Loom

#endif // Loom_ConstructionGraphicsSceneVerticalH
