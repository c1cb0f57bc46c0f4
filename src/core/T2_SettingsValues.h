#ifndef T2_SettingsValuesH
#define T2_SettingsValuesH

#include <QString>

class QSettings;

/*! Stored int (a text that is no number reads as 0); a value outside
	[min, max] would later index past a table and gives the default. */
int readIntInRange(const QSettings& settings, const QString& key, int min, int max, int defaultValue);

/*! Stored limit (a text that is no number reads as 0); a negative or
	infinite value gives the default. */
double readNonNegative(const QSettings& settings, const QString& key, double defaultValue);

#endif // T2_SettingsValuesH
