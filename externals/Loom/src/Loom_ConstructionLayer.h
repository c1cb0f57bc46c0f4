#ifndef Loom_ConstructionLayerH
#define Loom_ConstructionLayerH

#include <QColor>
#include <QString>

#include "Loom_RectHatchingFunctions.h"

namespace Loom {

/*! One layer of a construction sketch. */
class ConstructionLayer {
public:
	double			m_width = 0;			///< thickness in metres
	QString			m_name;					///< text written into the layer
	QColor			m_color = Qt::green;	///< fill colour
	int				m_id = -1;				///< caller's identifier (the material id)
	HatchingType	m_hatching = HT_NoHatch;
};

/*! Layers are equal when their widths differ by at most 1e-4 m and name,
	colour and id agree; the hatch pattern does not count.
*/
bool operator==(const ConstructionLayer& lhs, const ConstructionLayer& rhs);
bool operator!=(const ConstructionLayer& lhs, const ConstructionLayer& rhs);

} // namespace Loom

#endif // Loom_ConstructionLayerH
