#ifndef T2_UnitTextH
#define T2_UnitTextH

#include <QString>

/*! The text with no line break after a slash between two characters, so that a unit such as
    kg/m² or W/(m²K) stays one word; a slash of a rich-text tag is left as it is. */
QString noBreakAfterSlash(const QString& text);

/*! A figure and its unit kept on one line: a no-break space between them, no break inside the unit. */
QString figureWithUnit(const QString& figure, const QString& unit);

#endif // T2_UnitTextH
