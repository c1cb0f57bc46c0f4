#include "T2_UnitText.h"

#include <QRegularExpression>

QString noBreakAfterSlash(const QString& text)
{
    // a word joiner: Qt's line breaker would otherwise allow a break after every slash;
    // a slash that has one already keeps it alone
    static const QRegularExpression slash("(?<=[^\\s<])/(?=[^\\s>\\x{2060}])");
    return QString(text).replace(slash, QString("/") + QChar(0x2060));
}

QString figureWithUnit(const QString& figure, const QString& unit)
{
    return figure + QChar(QChar::Nbsp) + noBreakAfterSlash(unit);
}
