/*
 * Reads numbers from QSettings with a check: a stored value that fails the check is replaced by
 * the caller's default, not clamped, so min 0, max 3 and a stored 7 give the default.
 */
#include "T2_SettingsValues.h"

#include <QSettings>

#include <cmath>

int readIntInRange(const QSettings& settings, const QString& key, int min, int max, int defaultValue) {
	const int value = settings.value(key, defaultValue).toInt();
	return value >= min && value <= max ? value : defaultValue;
}

double readNonNegative(const QSettings& settings, const QString& key, double defaultValue) {
	const double value = settings.value(key, defaultValue).toDouble();
	return std::isfinite(value) && value >= 0 ? value : defaultValue;
}
