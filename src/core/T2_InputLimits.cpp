#include "T2_InputLimits.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <limits>

#include "T2_FileAccess.h"
#include "T2_InputData.h"
#include "T2_MaterialLayer.h"

namespace {

// "&quot;" is the longest a character becomes in a project file
constexpr qint64 MAX_BYTES_PER_CHARACTER = 6;
// the project's four lines and description; per layer the material's name, product name,
// producer, data source and notes
constexpr qint64 MAX_PROJECT_TEXT = 4 * TextLimits::NAME + TextLimits::DESCRIPTION
    + qint64(InputData::MAX_LAYERS) * (4 * TextLimits::NAME + TextLimits::NOTES);
// the other half is left for the values, the final remarks and the markup
static_assert(MAX_BYTES_PER_CHARACTER * MAX_PROJECT_TEXT < FileAccess::MAX_FILE_SIZE / 2,
              "the longest texts must leave a full project readable");

const char* const CONTEXT = "ValueRange";

// Ranges that refuse only what is impossible or breaks the calculation (a vapour
// pressure of NaN for mu 1e300). Where a figure is not in the model's unit, the
// field converts it.
const ValueRange RANGES[] = {
    {0, false, MaterialLayer::MAX_WIDTH, true},     // IQ_Width
    {0, false, 1e5, true},                          // IQ_Lambda: foils "without thermal resistance" are entered as 1000 and more
    {0.1, true, 1e10, true},                        // IQ_Mu: aluminium foil of 0.05 mm at sd 1500 m is 3e7
    {0, false, 1, false},                           // IQ_W80: besides below w_sat
    {0, false, 1, true},                            // IQ_Wsat
    {0, true, 10, true},                            // IQ_Aw: 0 for foils and insulation without uptake
    {-40, true, 80, true},                          // IQ_Temperature
    {0, true, 100, true},                           // IQ_RelativeHumidity: 0 where a standard has no evaporation climate
    {0, false, 1, true},                            // IQ_SurfaceResistance: up to built-in cupboards
    {0, false, 365, true},                          // IQ_PeriodLength
    {0, false, std::numeric_limits<double>::infinity(), false}  // IQ_Density: any finite mass
};

QString limitText(const char* text, double limit, const QString& unit) {
    return QCoreApplication::translate(CONTEXT, text).arg(inputNumber(limit), unit).trimmed();
}

} // namespace

bool ValueRange::contains(double value) const {
    return std::isfinite(value)
        && (minAccepted ? value >= min : value > min)
        && (maxAccepted ? value <= max : value < max);
}

QString ValueRange::text(const QString& unit, double factor) const {
    const QString lower = minAccepted ? limitText(QT_TRANSLATE_NOOP("ValueRange", "at least %1 %2"), min * factor, unit)
                                      : limitText(QT_TRANSLATE_NOOP("ValueRange", "above %1 %2"), min * factor, unit);
    if (std::isinf(max))
        return lower;
    const QString upper = maxAccepted ? limitText(QT_TRANSLATE_NOOP("ValueRange", "at most %1 %2"), max * factor, unit)
                                      : limitText(QT_TRANSLATE_NOOP("ValueRange", "below %1 %2"), max * factor, unit);
    return QCoreApplication::translate("ValueRange", "%1 and %2").arg(lower, upper);
}

const ValueRange& inputRange(InputQuantity quantity) {
    return RANGES[quantity];
}

QString rangeFault(InputQuantity quantity, double value, const char* context, const char* text, const QString& unit) {
    const ValueRange& range = inputRange(quantity);
    if (range.contains(value))
        return QString();
    return QCoreApplication::translate(context, text).arg(inputNumber(value), range.text(unit));
}

QString inputNumber(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 6);
}

QStringList faultTexts(const QList<InputFault>& faults) {
    QStringList texts;
    for (const InputFault& fault : faults)
        texts << fault.text;
    return texts;
}
