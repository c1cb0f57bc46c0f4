/*
 * Parses numbers in the default locale and falls back to QString's locale-neutral parsing, e.g.
 * for "1.5" where the decimal sign is a comma.
 */
#include "Loom_Locale.h"

namespace Loom {

Locale::Locale() {
	setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
}

double Locale::toDoubleWithFallback(const QString& text, bool* ok) const {
	Q_ASSERT(ok != nullptr);
	double number = toDouble(text, ok);
	if (*ok)
		return number;
	number = text.toDouble(ok);
	if (*ok)
		return number;
	return 0.0;
}

} // namespace Loom
