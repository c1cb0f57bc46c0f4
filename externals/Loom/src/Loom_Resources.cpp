#include "Loom_Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static bool registerLoomResources() {
	Q_INIT_RESOURCE(Loom_featureWidget);
	Q_INIT_RESOURCE(Loom_sketch);
	return true;
}

namespace Loom {

void initResources() {
	static const bool registered = registerLoomResources();
	Q_UNUSED(registered);
}

} // namespace Loom
