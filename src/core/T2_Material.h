#ifndef T2_MaterialH
#define T2_MaterialH

#include <QColor>
#include <QDate>
#include <QString>

#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "T2_MaterialCategory.h"

class QDataStream;
class QXmlStreamReader;
class QXmlStreamWriter;

/*! Direction of the heat flow through the construction; chooses the
    thermal resistance of unventilated air layers. Values outside 0..2
    may arrive from files and settings, hence the fixed underlying type.
*/
enum HeatFlowDirection : int {
    HeatFlowUpwards = 0,
    HeatFlowDownwards = 1,
    HeatFlowHorizontal = 2
};

/*! Value type describing one building material. */
class Material {
public:
    enum flags_t {
        Wood = 0,
        WoodBased = 1,
        Air = 2,
        Foil = 3
    };

    /*! Value kinds of the display formatter. */
    enum MaterialParaType {
        MPT_Rho = 0,
        MPT_Lambda = 1,
        MPT_Mu = 2,
        MPT_W80 = 3,
        MPT_Wsat = 4,
        MPT_Aw = 5,
        MPT_SdValue = 6
    };

    Material() = default;
    /*! Full constructor: mu_min/mu_max = mu, no flags, random opaque colour. */
    Material(const QString& name, MaterialCategory cat, const QString& notes,
             const QString& productName, const QString& producer, const QString& dataSource,
             double rho, double lambda, double mu, double w_80, double w_sat, double Aw,
             unsigned int id);

    bool isWood() const { return hasFlag(Wood); }
    bool isWoodBased() const { return hasFlag(WoodBased); }
    bool isAir() const { return hasFlag(Air); }
    bool isFoil() const { return hasFlag(Foil); }

    /*! Replaces the flag set (note: air first). */
    void setFlags(bool air, bool wood, bool woodBased, bool foil);
    void setID(unsigned int id) { materialId = id; }
    void setLambda(double value) { m_lambda = value; }
    void setMu(double value) { m_mu = value; }
    /*! Water absorption per hour^0.5 from per second^0.5: the square root of 3600 s/h. */
    static constexpr double SQRT_SECONDS_PER_HOUR = 60;
    /*! Moisture content at 95 % RH extrapolated linearly from the one at 80 %: one figure for the
        field check, the calculation and the diagrams. */
    static double w95(double w80) { return w80 * (95.0 / 80.0); }
    double w95() const { return w95(w_80); }

    /*! Stores value when inSeconds, else value is per hour^0.5 and divided by 60. */
    void setAw(double value, bool inSeconds);
    void setDBTypes(const std::vector<int>& types) { dbTypes = types; }

    /*! Thermal conductivity of a layer of thickness d [m]; air layers depend on d and direction. */
    double lambda(double d, HeatFlowDirection direction) const;
    /*! Vapour diffusion resistance factor of a layer of thickness d [m]; air layers: sd <= 0.01 m. */
    double mu(double d) const;

    /*! True when every value a layer of this material uses lies in its range. */
    bool isValid() const;
    /*! False for an air material: its layer's λ and µ follow from the width, the stored ones are not used. */
    bool usesStoredLambdaAndMu() const { return !isAir(); }
    /*! True for a name the project accepts: not empty, not only blanks. */
    static bool isValidName(const QString& name) { return !name.trimmed().isEmpty(); }
    /*! checkMoistStorage of the material's pair. */
    int checkMoistStorage() const;
    /*! 0 plausible; 1 w_80 not above 0; 2 w_sat not above 0; 6 w_sat above 1;
        3 w_80 >= w_sat; 4 w_95 (extrapolated) >= w_sat. The one rule of the pair
        for the fields, the commands, the file check and the calculation.
    */
    static int checkMoistStorage(double w80, double wsat);
    /*! Code of one value of the pair as a field judges it: the value within its own
        range (1, 2, 5 above 1 for w_80, 6), then checkMoistStorage against the other
        value only when that lies within its range: a wrong partner is corrected on its own.
    */
    static int checkMoistureEntry(bool isW80, double value, double partner);
    /*! True for a code of checkMoistStorage that a project may hold. */
    static bool storageValid(int code);
    /*! Liquid transport coefficient from Aw, w_sat and w_80; 0 when w_sat == w_80. */
    double k() const;

    /*! How a moisture content or water absorption coefficient below its fixed-notation limit shows. */
    enum SmallValueForm {
        SV_PowerOfTen,      ///< always as a power of ten (the tables)
        SV_FixedWhereExact  ///< fixed where the fixed text gives the value back, as for zero (the fields)
    };

    static QString materialValueFormatter(MaterialParaType type, double value, SmallValueForm small = SV_PowerOfTen);

    /*! Writes the project file element with all values as attributes. */
    void writeXML(QXmlStreamWriter& w) const;
    /*! Reads the element the reader stands on; returns whether the values read are valid. */
    bool readXML(QXmlStreamReader& r);

    /*! Reads a first-edition material block up to its closing brace (or the end of
        the input) into this material; false with a translated UTF-8 error text.
        A version text containing "1.3" changes how some values are taken.
    */
    bool readOld(std::istream& in, const std::string& version, std::string& errorText);

    /*! Data-stream record in the given layout version (1..4). */
    void writeMaterial(QDataStream& s, int version) const;
    /*! Reads a record of the given layout version and sets the id; false when the stream failed. */
    bool readMaterial(QDataStream& s, int version, unsigned int id);

    QString             name;
    MaterialCategory    cat;
    QColor              color;
    QString             notes;
    QString             productName;
    QString             producer;
    QString             dataSource;
    double              rho = 0;        ///< kg/m3
    double              mu_min = 0;
    double              mu_max = 0;
    double              w_80 = 0;       ///< m3/m3 at 80 % RH
    double              w_sat = 0;      ///< m3/m3
    double              sd_value = 0;   ///< m; > 0 for materials given by their sd value
    QDate               measuringDate;
    QDate               samplingDate;
    QDate               productionDate;
    double              m_Aw = 0;       ///< kg/(m2 s^0.5)
    double              m_lambda = 0;   ///< stored conductivity W/(m K)
    double              m_mu = 0;       ///< stored vapour diffusion resistance factor
    std::set<flags_t>   flags;
    unsigned int        materialId = 0;
    std::vector<int>    dbTypes;

private:
    bool hasFlag(flags_t f) const { return flags.count(f) != 0; }
};

/*! Equality used to detect changed layers; ignores id, sd value, wood/wood-based/foil flags, dates, db types. */
bool operator==(const Material& a, const Material& b);
inline bool operator!=(const Material& a, const Material& b) { return !(a == b); }

#endif // T2_MaterialH
