#ifndef Loom_ConstructionGraphicsSceneHorizontalH
#define Loom_ConstructionGraphicsSceneHorizontalH

#include "Loom_ConstructionGraphicsSceneBase.h"

namespace Loom {

/*! Construction sketch with the layers side by side from left to right in
	list order (a wall in section); dimension chain below the wall.
*/
class ConstructionGraphicsSceneHorizontal : public ConstructionGraphicsSceneBase {
public:
	ConstructionGraphicsSceneHorizontal(bool screenMode, QPaintDevice* device, QObject* parent);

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

#endif // Loom_ConstructionGraphicsSceneHorizontalH
