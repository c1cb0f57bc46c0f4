#ifndef Loom_LocaleH
#define Loom_LocaleH

#include <QLocale>

namespace Loom {

/*! The default locale without group separators; numbers that fail in it are
	read again in the locale-neutral format. */
class Locale : public QLocale {
public:
	Locale();

	/*! Reads text as a number, first in this locale, then with a decimal point.
		Returns 0 and sets *ok to false when neither works. */
	double toDoubleWithFallback(const QString& text, bool* ok) const;
};

} // namespace Loom

#endif // Loom_LocaleH
