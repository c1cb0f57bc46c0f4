#ifndef T2_InputLimitsH
#define T2_InputLimitsH

#include <QList>
#include <QString>
#include <QStringList>

/*! The input values with a fixed range. */
enum InputQuantity {
    IQ_Width,                ///< layer width, m
    IQ_Lambda,                ///< thermal conductivity, W/(m K)
    IQ_Mu,                    ///< vapour diffusion resistance factor, -
    IQ_W80,                    ///< moisture content at 80 % RH, m3/m3
    IQ_Wsat,                ///< moisture content at saturation, m3/m3
    IQ_Aw,                    ///< water absorption coefficient, kg/(m2 s^0.5)
    IQ_Temperature,            ///< climate temperature, C
    IQ_RelativeHumidity,    ///< climate relative humidity, %
    IQ_SurfaceResistance,    ///< surface resistance, m2 K/W
    IQ_PeriodLength,            ///< length of the condensation or evaporation period, d
    IQ_Density                ///< density, kg/m3
};

/*! The range of one input value. The fields, the undo commands and the check
    of a read project all ask this range, so that each accepts what the others do.
*/
struct ValueRange {
    double    min;
    bool    minAccepted;
    double    max;
    bool    maxAccepted;

    /*! True for a finite value inside the range. */
    bool contains(double value) const;
    /*! The range in words ("above 0 and at most 10"), translated; the limits
        are multiplied by factor (a display unit) and followed by the unit.
        An infinite upper limit is not named: every finite value is below it.
    */
    QString text(const QString& unit = QString(), double factor = 1) const;
};

/*! A value or limit in a message, as the fields show numbers: six
    significant digits in the interface's language, no group separator.
*/
QString inputNumber(double value);

/*! The range of a quantity in the model's unit. */
const ValueRange& inputRange(InputQuantity quantity);

/*! For a value outside the quantity's range, the message text translated in context, with
    the value for %1 and the range in words, followed by the unit, for %2; empty inside it.
*/
QString rangeFault(InputQuantity quantity, double value, const char* context, const char* text, const QString& unit);

/*! A value that the check of a project refuses: the translated line naming it,
    and where the user corrects it.
*/
struct InputFault {
    /*! Where a refused value is corrected. */
    enum Remedy {
        InPanels,           ///< in a field of the layer or climate panel
        InMaterialDatabase, ///< a material value the layer panel does not edit: another material from the database
        ByStandard          ///< a climate value without a field: choosing a standard sets it
    };

    QString text;
    Remedy  remedy;
};

/*! The lines of the faults, in their order. */
QStringList faultTexts(const QList<InputFault>& faults);

/*! The longest texts the user types, in characters. A project of InputData::MAX_LAYERS
    layers with every one of these fields full stays well below FileAccess::MAX_FILE_SIZE
    whatever the characters. Longer texts read from a file are kept whole: only typing
    is held back.
*/
struct TextLimits {
    static constexpr int NAME = 255;            ///< a text of one line: a name, product name, producer, data source, project field
    static constexpr int NOTES = 10000;         ///< the notes of a material or construction
    static constexpr int DESCRIPTION = 100000;  ///< the project description
    static constexpr int FINAL_REMARKS = 10000; ///< the final remarks of the report, counted as the editor shows them
};

#endif // T2_InputLimitsH
