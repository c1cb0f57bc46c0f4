/*
 * Compares layers, counting widths within 1e-4 m as equal.
 */
#include "Loom_ConstructionLayer.h"

#include <cmath>

namespace Loom {

bool operator==(const ConstructionLayer& lhs, const ConstructionLayer& rhs) {
	// The exact test comes first so that equal infinite widths compare equal, since their
	// difference is NaN.
	const bool sameWidth = lhs.m_width == rhs.m_width || std::fabs(lhs.m_width - rhs.m_width) <= 1e-4;
	return sameWidth && lhs.m_name == rhs.m_name && lhs.m_color == rhs.m_color && lhs.m_id == rhs.m_id;
}

bool operator!=(const ConstructionLayer& lhs, const ConstructionLayer& rhs) {
	return !(lhs == rhs);
}

} // namespace Loom
