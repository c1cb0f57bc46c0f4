#ifndef Loom_ResourcesH
#define Loom_ResourcesH

namespace Loom {

/*! Registers the toolkit's pictures. Loom is a static library, so its
	resources are not registered by themselves; every widget that shows one
	calls this first. Registers once however often it is called. */
void initResources();

} // namespace Loom

#endif // Loom_ResourcesH
