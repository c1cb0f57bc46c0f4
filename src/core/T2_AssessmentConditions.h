#ifndef T2_AssessmentConditionsH
#define T2_AssessmentConditionsH

#include <set>

#include <QStringList>

#include <QCoreApplication>
#include <QString>

#include "T2_BoundaryCondition.h"
#include "T2_InputLimits.h"

class QXmlStreamReader;
class QXmlStreamWriter;

/*! The climate of one assessment: the inside and outside conditions of the
    condensation and the evaporation period, the period lengths and the
    standard these values correspond to. Choosing a standard rewrites the
    climate; every other change re-detects the standard from the values.
*/
class AssessmentConditions
{
    Q_DECLARE_TR_FUNCTIONS(AssessmentConditions)
public:
    /*! Fixed underlying type: values outside the named ones reach the functions as ints. */
    enum StandardType : int {
        ST_Custom = 0,
        ST_DIN4108_2001 = 1,
        ST_DIN4108_2024 = 2     ///< DIN 4108-3 from 2014, 2018 and 2024
    };

    /*! The parts of the climate that have an element of their own in the project file. */
    enum Part {
        P_Inside = 1,       ///< element "Interior": both periods' inside values
        P_Outside = 2,      ///< element "Exterior": both periods' outside values
        P_Periods = 4,      ///< element "Options": the period lengths
        P_All = 7
    };

    explicit AssessmentConditions(StandardType type);

    /*! Translated name of a standard. */
    static QString typeString(StandardType type);
    /*! The presets that a standard allows on one side. */
    static const std::set<BoundaryClimateType>& possibleClimateTypes(StandardType type, bool outside);

    const BoundaryCondition& condensationInsideCond() const { return m_condensationInsideCond; }
    const BoundaryCondition& evaporationInsideCond() const { return m_evaporationInsideCond; }
    const BoundaryCondition& condensationOutsideCond() const { return m_condensationOutsideCond; }
    const BoundaryCondition& evaporationOutsideCond() const { return m_evaporationOutsideCond; }

    /*! Length of the condensation period in days (true) or seconds (false). */
    double condensationTime(bool days) const;
    /*! Length of the evaporation period in days (true) or seconds (false). */
    double evaporationTime(bool days) const;
    /*! Saturation vapour pressure at a condensation plane in the evaporation period (standard 2), Pa. */
    double evaporationVaporPressureKPlane() const { return m_evaporationVaporPressureKPlane; }

    /*! The stored standard. */
    StandardType type() const { return m_type; }
    /*! The standard the current values correspond to (not stored). */
    StandardType detectType() const;

    /*! Applies a standard; a preset allowed by it may be requested for one side
        (BCT_None requests none). The stored type is the requested one.
    */
    void setType(StandardType type, BoundaryClimateType preset);
    void setType(StandardType type) { setType(type, BCT_None); }
    /*! Labels the values with a standard without applying it: an edit made
        under custom conditions stays custom even where the values happen to
        equal a standard's.
    */
    void setStoredType(StandardType type) { m_type = type; }

    void setCondensationTime(double days);
    void setEvaporationTime(double days);
    void setCondensationInsideCond(const BoundaryCondition& bc);
    void setEvaporationInsideCond(const BoundaryCondition& bc);
    void setCondensationOutsideCond(const BoundaryCondition& bc);
    void setEvaporationOutsideCond(const BoundaryCondition& bc);
    /*! Writes one quantity of one side into the condition(s) of the period
        (PT_Both writes both, PT_None nothing), then re-detects the standard.
    */
    void setSingleValue(ValueType valueType, PeriodType period, bool inside, double value);

    /*! True when the warm side of the condensation period is not colder than the
        cold side: the model lets vapour flow from the inside out.
    */
    static bool temperaturesOrdered(double inside, double outside) { return inside >= outside; }

    /*! The parts (Part flags) that a project file left out, in part or given more than
        once: their values are defaults or a guess that nobody chose. Every setter counts
        the part it writes as set; setType() writes both sides, and the periods too for a
        DIN standard. */
    int missingParts() const { return m_missingParts; }
    void setMissingParts(int parts) { m_missingParts = parts; }
    /*! A translated line for each missing part, naming its element, what the file lacked
        or gave more than once, and how to set it. */
    QStringList missingPartFaults() const;

    /*! True when there are no faults. */
    bool check() const;
    /*! A translated line for each value outside its range (InputLimits), naming value
        and range, and for inside and outside temperatures out of order.
    */
    QList<InputFault> faults() const;
    /*! Comparison of the values with the climate tolerance and of the missing parts;
        the evaporation surface resistances, the vapour pressures and the type are not
        compared.
    */
    bool isEqual(const AssessmentConditions& other) const;

    /*! Writes the project file elements "Climate" and "Options". */
    void writeXML(QXmlStreamWriter& writer) const;
    /*! Reads the element "Climate" the reader stands on and re-detects the
        standard; false when a value is out of range (the values are kept).
        "Interior" and "Exterior" count as set parts when the file gives each once,
        with every attribute but the evaporation-period coefficient older files lack.
    */
    bool readXMLClimate(QXmlStreamReader& reader);
    /*! Reads the element "Options" the reader stands on and re-detects the
        standard; false when a period length is not above 0. The periods count as set
        when the file gives both lengths, once.
    */
    bool readXMLOptions(QXmlStreamReader& reader);

private:
    /*! Index of a part in the arrays of what the file gave. */
    enum PartIndex { PI_Inside, PI_Outside, PI_Periods, PI_Count };

    /*! Notes an element of part `index` that was read and the attributes it lacked,
        and sets the part missing unless the file gave it once and in full. */
    void noteRead(PartIndex index, const QStringList& lacking);
    /*! Sets temperature and humidities of both evaporation conditions and
        gives them the surface resistances of the condensation period.
    */
    void setEvaporationClimate(double T, double rhInside, double rhOutside);
    /*! True when both evaporation conditions have the given temperature and
        humidity and the surface resistances of the condensation period.
    */
    bool evaporationClimateMatches(double T, double rh) const;
    /*! True when the evaporation surface resistances equal the condensation ones. */
    bool evaporationResistancesMatch() const;

    BoundaryCondition   m_condensationInsideCond;
    BoundaryCondition   m_evaporationInsideCond;
    BoundaryCondition   m_condensationOutsideCond;
    BoundaryCondition   m_evaporationOutsideCond;
    double              m_condensationTime = 90;    ///< d
    double              m_evaporationTime = 90;     ///< d
    double              m_evaporationVaporPressureInside = 1200;    ///< Pa
    double              m_evaporationVaporPressureOutside = 1200;   ///< Pa
    double              m_evaporationVaporPressureKPlane = 1700;    ///< Pa
    StandardType        m_type = ST_Custom;
    int                 m_missingParts = 0;
    // what the project file gave, for the lines of missingPartFaults()
    int                 m_elementsRead[PI_Count] = {};
    QStringList         m_lackingAttributes[PI_Count];
    int                 m_climatesRead = 0;
};

#endif // T2_AssessmentConditionsH
