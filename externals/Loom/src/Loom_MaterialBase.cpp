/*
 * Formats numeric material values by parameter: Rho, Cet, Mew, W80 and WSat with one decimal, the
 * others with three, e.g. Lambda 0.0352 gives "0.035".
 */
#include "Loom_MaterialBase.h"

namespace Loom {

QString MaterialBase::defaultMaterialValueFormatter(parameter_t parameter, double value) const {
	int precision;
	switch (parameter) {
		case parameter_t::Rho: case parameter_t::Cet: case parameter_t::Mew: case parameter_t::W80: case parameter_t::WSat:
			precision = 1;
			break;
		case parameter_t::Lambda: case parameter_t::Aw: case parameter_t::Sd: case parameter_t::Kair:
			precision = 3;
			break;
		default:
			return QString();
	}
	// %L uses the decimal sign of the default locale.
	return QString("%L1").arg(value, 0, 'f', precision);
}

} // namespace Loom
