#ifndef T2_InputDataH
#define T2_InputDataH

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include <QStringList>

#include "T2_AssessmentConditions.h"
#include "T2_MaterialLayer.h"

class QXmlStreamReader;
class QXmlStreamWriter;

/*! Everything the calculation reads: the layers from the inside to the
    outside, the assessment climate and the validity status of the last check().
*/
class InputData
{
public:
    /*! Validity status set by check(). */
    enum Status {
        S_Valid = 0,
        S_InvalidWidth = 1,
        S_InvalidMaterial = 2,
        S_InvalidClimate = 3
    };

    InputData();

    /*! Recomputes and stores the status: the first faulty layer decides
        (width before material) and wins over a climate fault.
    */
    int check();
    /*! A translated line for each value that check() refuses: the layer or
        climate value, what it is and the range it must lie in.
    */
    QStringList faults() const;
    /*! The lines as rich text, as the calculation's messages are: a name like "Wool <035>" shows as typed. */
    static QStringList richText(QStringList lines);
    /*! True when every layer is wider than 0 and every layer but air conducts heat. */
    bool checkThermal() const;
    /*! (error code of Material::checkMoistStorage, layer index) of the first
        failing layer; (0, -1) when all pass.
    */
    std::pair<int, int> checkMoistureStorage() const;
    /*! True when a layer is of an air material. */
    bool hasAir() const;

    /*! Length of the condensation period in days. */
    void setWinterTime(double days) { m_assessmentConditions.setCondensationTime(days); }
    /*! Length of the evaporation period in days. */
    void setSummerTime(double days) { m_assessmentConditions.setEvaporationTime(days); }

    bool isEqual(const InputData& other) const;

    /*! Writes the project file element "InputData": layers, climate and period lengths. */
    void writeXML(QXmlStreamWriter& writer) const;
    /*! Reads the children of the element "InputData" the reader stands on, in
        any order; out-of-range values are kept and set the status.
    */
    void readXML(QXmlStreamReader& reader);
    /*! Reads the children of the element "Construction" the reader stands on
        and replaces the layers, ordered by their index.
    */
    void readConstructionData(QXmlStreamReader& reader);

    /*! Reads the four climate definitions of a first-edition climate block up to the
        block's end; false with a translated UTF-8 error text and status 3.
    */
    bool readClimateOld(std::istream& in, std::string& errorText);
    /*! Appends the layers of a first-edition construction block up to the block's
        end; false with a translated UTF-8 error text and status 1 or 2.
    */
    bool readConstructionOld(std::istream& in, const std::string& version, std::string& errorText);

    std::vector<MaterialLayer>  m_layers;       ///< index 0 on the inside
    AssessmentConditions        m_assessmentConditions;
    int                         m_status = S_Valid;

private:
    /*! The faults of one layer, each line naming the layer. */
    QStringList layerFaults(size_t index) const;
};

#endif // T2_InputDataH
