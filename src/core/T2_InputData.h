#ifndef T2_InputDataH
#define T2_InputDataH

#include <cstddef>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "T2_AssessmentConditions.h"
#include "T2_InputLimits.h"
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
        S_InvalidClimate = 3,
        S_IncompleteFile = 4    ///< the project file left a part out or the layer order open (fileFaults())
    };

    /*! No construction has more layers; a file with more is damaged. */
    static constexpr std::size_t MAX_LAYERS = 100;

    InputData();

    /*! Recomputes and stores the status: the first faulty layer decides
        (width before material) and wins over a climate fault, which wins over
        a fault of the file. The first change of a construction whose layers the
        file left uncertain takes them as checked.
    */
    int check();
    /*! A translated line for each value that check() refuses: the layer or
        climate value, what it is and the range it must lie in, with where it
        is corrected.
    */
    QList<InputFault> faults() const;
    /*! A translated line for each part the project file left out or uncertain (a
        missing climate element, layers with the same index, several constructions);
        each stands until the user sets that part.
    */
    QStringList fileFaults() const;
    /*! For a material value outside its range, the translated sentence naming the value, its
        unit and the range ("the thermal conductivity 0 W/mK must be above 0 W/mK ..."); empty
        inside it and for a quantity that is no material value. */
    static QString materialValueFault(InputQuantity quantity, double value);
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
        any order; out-of-range values are kept and set the status, missing or
        uncertain parts are kept as fileFaults().
    */
    void readXML(QXmlStreamReader& reader);
    /*! Reads the children of the element "Construction" the reader stands on
        and replaces the layers, ordered by their index (equal ones in file order).
        What leaves the layers uncertain is kept as fileFaults(): equal or negative
        indices, indices against the file order, an element that is no layer, a layer
        with an unknown element in place of its material or with several materials.
        More than MAX_LAYERS layers are a reader error.
    */
    void readConstructionData(QXmlStreamReader& reader);

    /*! Reads the four climate definitions of a first-edition climate block up to the
        block's end; false with a translated UTF-8 error text and status 3.
    */
    bool readClimateOld(std::istream& in, std::string& errorText);
    /*! Appends the layers of a first-edition construction block up to the block's
        end; false with a translated UTF-8 error text and status 1 or 2, also when
        there are more than MAX_LAYERS layers.
    */
    bool readConstructionOld(std::istream& in, const std::string& version, std::string& errorText);

    std::vector<MaterialLayer>  m_layers;       ///< index 0 on the inside
    AssessmentConditions        m_assessmentConditions;
    int                         m_status = S_Valid;

private:
    /*! A layer as the project file gives it, with what the file left uncertain about it. */
    struct LayerAsRead {
        int             index = 0;
        MaterialLayer   layer;
        int             materials = 0;  ///< "Material" elements
        QString         unknown;        ///< the first element of another name
        /*! A translated line for each uncertain thing, for the layer shown as `number` (from 1). */
        QStringList faults(size_t number) const;
    };

    /*! Sets the status S_IncompleteFile when the values are valid but fileFaults() stand. */
    void noteFileFaults();
    /*! The faults of one layer, each line naming the layer. */
    QList<InputFault> layerFaults(size_t index) const;

    /*! What the project file left uncertain about the layers, and the layers as read:
        the faults stand until the construction is changed. */
    QStringList                 m_constructionFaults;
    std::vector<MaterialLayer>  m_layersAsRead;
};

#endif // T2_InputDataH
