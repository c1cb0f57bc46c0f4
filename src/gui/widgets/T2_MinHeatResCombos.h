#ifndef T2_MinHeatResCombosH
#define T2_MinHeatResCombosH

#include "T2_MinimumHeatResistance.h"

class QComboBox;

/*! Fill the combo boxes that choose the edition of DIN 4108-2 and its construction kind. */
namespace MinHeatResCombos {

/*! Appends the editions, each with its version number as item data. */
void addVersions(QComboBox* versions);

/*! Replaces the entries by the construction kinds of the edition, each with its kind as
	item data and its description as text and tool tip.
*/
void setKinds(QComboBox* kinds, MinimumHeatResistance::StandardVersion version);

} // namespace MinHeatResCombos

#endif // T2_MinHeatResCombosH
