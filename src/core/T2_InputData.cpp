/*
 * Holds a construction's layers and its assessment conditions, checks them, and reads and writes
 * them as XML and as first-edition keyword blocks. The readers set m_status to the kind of invalid
 * value they meet. They also collect file faults, such as uncertain order, unknown elements or
 * repeated parts, in m_constructionFaults, and keep a copy of the layers as read. check() drops
 * those faults once the layers differ from that copy. It then recomputes the status, turning a
 * valid one into S_IncompleteFile while a file fault remains.
 */
#include "T2_InputData.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <istream>

#include <QCoreApplication>
#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "T2_InputLimits.h"
#include "T2_KeywordLines.h"
#include "T2_XMLHelpers.h"
#include "ZEB_StringUtils.h"

namespace {

// Width in metres, the unit of every width check and of the XML "d" attribute.
double widthInMetres(const MaterialLayer& layer)
{
    return layer.width(LengthUnit::Metre);
}

const char* const CONTEXT = "InputData";

// Used by the XML reader and the first-edition reader when a construction would exceed MAX_LAYERS.
QString tooManyLayers()
{
    return QCoreApplication::translate("InputData", "The construction has more than %L1 layers, more than any "
                                       "construction has: the file is damaged.").arg(qulonglong(InputData::MAX_LAYERS));
}

// The line for layers first to last (counted from 1) that have the same index in the file.
QString sameIndexFault(size_t first, size_t last, int index)
{
    // Two layers take "and", three or more take "to": (1, 2) reads "Layers 1 and 2", while (3, 5)
    // reads "Layers 3 to 5".
    const char* const text = last == first + 1
        ? QT_TRANSLATE_NOOP("InputData", "Layers %1 and %2 have the same index %3 in the project file, so their order "
                            "is uncertain: check it, then move or change a layer to confirm it.")
        : QT_TRANSLATE_NOOP("InputData", "Layers %1 to %2 have the same index %3 in the project file, so their order "
                            "is uncertain: check it, then move or change a layer to confirm it.");
    return QCoreApplication::translate("InputData", text).arg(first).arg(last).arg(index);
}

// The four conditions of a first-edition climate block, in file order.
typedef const BoundaryCondition& (AssessmentConditions::*ConditionGetter)() const;
typedef void (AssessmentConditions::*ConditionSetter)(const BoundaryCondition&);
// Indexed by the position of a CLIMATE_DEFINITION in its list: the first is condensation inside,
// the fourth is evaporation outside.
const ConditionGetter OLD_CLIMATE_GETTERS[4] = {
    &AssessmentConditions::condensationInsideCond, &AssessmentConditions::evaporationInsideCond,
    &AssessmentConditions::condensationOutsideCond, &AssessmentConditions::evaporationOutsideCond
};
// Same order as the getters, so one count indexes both tables.
const ConditionSetter OLD_CLIMATE_SETTERS[4] = {
    &AssessmentConditions::setCondensationInsideCond, &AssessmentConditions::setEvaporationInsideCond,
    &AssessmentConditions::setCondensationOutsideCond, &AssessmentConditions::setEvaporationOutsideCond
};

// One value line of a climate definition; false with the error text set.
bool readClimateValue(const KeywordLine& line, BoundaryCondition& bc, std::string& errorText)
{
    const std::string& keyword = line.keyword;
    if (keyword == "Name" || keyword == "Name:")
        return true;
    // Keywords are matched exactly, with and without a trailing colon; Name lines are accepted and
    // ignored.
    const bool temperature = keyword == "Temperatur" || keyword == "Temperatur:";
    if (!temperature && keyword != "RelHum" && keyword != "RelHum:") {
        errorText = translatedUtf8(CONTEXT, QT_TRANSLATE_NOOP("InputData", "Illegal keyword '%1'"), keyword);
        return false;
    }
    // A value that cannot be read in °C or % throws, which becomes the keyword's message; bc keeps
    // its previous value.
    try {
        if (temperature)
            bc.m_temperature = valueInUnit(line.rest, "C");
        else
            bc.m_relativeHumidity = valueInUnit(line.rest, "%");
    }
    catch (const std::exception&) {
        errorText = temperature
            ? translatedUtf8(CONTEXT, QT_TRANSLATE_NOOP("InputData", "Error reading parameter 'Temperatur'!"))
            : translatedUtf8(CONTEXT, QT_TRANSLATE_NOOP("InputData", "Error reading parameter 'RelHum'!"));
        return false;
    }
    return true;
}

// The lines of one climate definition up to its closing brace.
bool readClimateDefinition(std::istream& in, BoundaryCondition& bc, std::string& errorText)
{
    const long startLine = linesRead(in);
    KeywordLine line;
    KeywordLineResult result;
    while ((result = readKeywordLine(in, line)) == KLR_Keyword) {
        if (!readClimateValue(line, bc, errorText))
            return false;
    }
    // The file ended before the definition's closing line; the message names the line where it
    // began.
    if (result == KLR_End) {
        errorText = fileEndsInside("CLIMATE_DEFINITION", startLine);
        return false;
    }
    return true;
}

} // namespace

// Each text gets the 1-based layer number as %1 and a detail as %2, and one layer can collect
// several texts.
QStringList InputData::LayerAsRead::faults(size_t number) const
{
    QStringList faults;
    const auto add = [&](const char* text, const QString& detail) {
        faults << QCoreApplication::translate("InputData", text).arg(number).arg(detail);
    };
    // A negative index still sorts ahead of every non-negative one, but its place is reported as
    // uncertain.
    if (index < 0)
        add(QT_TRANSLATE_NOOP("InputData", "Layer %1 has the negative index %2 in the project file, so its place is "
                              "uncertain: check the order of the layers, then move or change a layer to confirm it."),
            QLocale().toString(index));
    // an element beside the material is a newer program's; in its place the file is damaged
    if (materials == 0 && !unknown.isEmpty())
        add(QT_TRANSLATE_NOOP("InputData", "Layer %1 has no material in the project file (element 'Material') but the "
                              "unknown element '%2': check its material, then change the layer to confirm it."),
            unknown);
    // Every Material element is read into the same material, so the last one is what remains.
    if (materials > 1)
        add(QT_TRANSLATE_NOOP("InputData", "Layer %1 has %2 materials in the project file (element 'Material'); only "
                              "the last one is shown: check it, then change the layer to confirm it."),
            QLocale().toString(materials));
    return faults;
}

// New input starts from the ST_DIN4108_2024 assessment conditions.
InputData::InputData() :
    m_assessmentConditions(AssessmentConditions::ST_DIN4108_2024)
{
}

// The construction faults are dropped once the layers differ from the copy taken at reading; the
// climate's missing-part faults stay. The climate sets the status first, and the first bad layer,
// width before material, overrides it. Valid input with file faults left then becomes
// S_IncompleteFile.
int InputData::check()
{
    if (m_layers != m_layersAsRead) {
        m_constructionFaults.clear();
        m_layersAsRead.clear();
    }
    m_status = m_assessmentConditions.check() ? S_Valid : S_InvalidClimate;
    for (const MaterialLayer& layer : m_layers) {
        if (!MaterialLayer::isValidWidth(widthInMetres(layer))) {
            m_status = S_InvalidWidth;
            break;
        }
        if (!layer.material.isValid()) {
            m_status = S_InvalidMaterial;
            break;
        }
    }
    noteFileFaults();
    return m_status;
}

void InputData::noteFileFaults()
{
    // valid values from a file that left a part out or uncertain are no input to judge
    if (m_status == S_Valid && !fileFaults().isEmpty())
        m_status = S_IncompleteFile;
}

QStringList InputData::fileFaults() const
{
    // Construction faults first, then the assessment conditions' missing-part lines.
    return m_constructionFaults + m_assessmentConditions.missingPartFaults();
}

QList<InputFault> InputData::faults() const
{
    // Per-layer faults in layer order, then those of the assessment conditions.
    QList<InputFault> faults;
    for (size_t i = 0; i < m_layers.size(); ++i)
        faults << layerFaults(i);
    return faults + m_assessmentConditions.faults();
}

// Escapes each line, so that a material name with "<" or "&" shows literally in rich text.
QStringList InputData::richText(QStringList lines)
{
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    return lines;
}

namespace {

// The sentence of each material value with a range, with the unit it is given in.
struct MaterialValueText {
    InputQuantity   quantity;
    const char*     text;
    const char*     unit;   // UTF-8
};

// Looked up by quantity in materialValueFault; the width is handled separately by layerFaults.
const MaterialValueText MATERIAL_VALUE_TEXTS[] = {
    {IQ_Lambda, QT_TRANSLATE_NOOP("InputData", "the thermal conductivity %1 W/mK must be %2."), "W/mK"},
    {IQ_Mu, QT_TRANSLATE_NOOP("InputData", "the vapour diffusion resistance factor %1 must be %2."), ""},
    {IQ_Aw, QT_TRANSLATE_NOOP("InputData", "the water absorption coefficient %1 kg/m²s½ must be %2."),
     "kg/m²s½"},
    {IQ_W80, QT_TRANSLATE_NOOP("InputData", "the moisture content at 80 % RH %1 must be %2."), ""},
    {IQ_Wsat, QT_TRANSLATE_NOOP("InputData", "the moisture content at saturation %1 must be %2."), ""},
    {IQ_Density, QT_TRANSLATE_NOOP("InputData", "the density %1 kg/m³ must be %2."), "kg/m³"},
};

} // namespace

// The first entry with this quantity goes to rangeFault with its unit decoded from UTF-8. A
// quantity without an entry gives an empty text, which layerFaults drops.
QString InputData::materialValueFault(InputQuantity quantity, double value)
{
    for (const MaterialValueText& t : MATERIAL_VALUE_TEXTS) {
        if (t.quantity == quantity)
            return rangeFault(quantity, value, CONTEXT, t.text, QString::fromUtf8(t.unit));
    }
    return QString();
}

QList<InputFault> InputData::layerFaults(size_t index) const
{
    const MaterialLayer& layer = m_layers[index];
    const Material& m = layer.material;
    // Every fault starts with the 1-based layer number and the material name, for example "Layer 2
    // 'Brick': ".
    const QString prefix = QCoreApplication::translate("InputData", "Layer %1 '%2': ").arg(index + 1).arg(m.name);
    QList<InputFault> faults;
    auto add = [&](const QString& text, InputFault::Remedy remedy) {
        if (!text.isEmpty())
            faults << InputFault{prefix + text, remedy};
    };
    // the panel does not edit the width of an sd material, density and category, nor
    // any value of an air layer: those are corrected through the material database
    const InputFault::Remedy width = m.sd_value != 0 ? InputFault::InMaterialDatabase : InputFault::InPanels;
    const InputFault::Remedy values = m.isAir() ? InputFault::InMaterialDatabase : InputFault::InPanels;
    add(rangeFault(IQ_Width, widthInMetres(layer), CONTEXT,
                   QT_TRANSLATE_NOOP("InputData", "the width %1 m must be %2."), "m"), width);
    if (!Material::isValidName(m.name))
        add(QCoreApplication::translate("InputData", "the material needs a name."), InputFault::InPanels);
    // Lambda and mu are judged only when the material uses its stored values.
    if (m.usesStoredLambdaAndMu()) {
        add(materialValueFault(IQ_Lambda, m.m_lambda), values);
        add(materialValueFault(IQ_Mu, m.m_mu), values);
    }
    add(materialValueFault(IQ_Aw, m.m_Aw), values);
    // each moisture content by its own range, so that either can be corrected first;
    // the pair only when both lie inside them
    const int named = faults.size();
    add(materialValueFault(IQ_W80, m.w_80), values);
    add(materialValueFault(IQ_Wsat, m.w_sat), values);
    // The pair is compared only when neither moisture range text was added above.
    if (faults.size() == named && !Material::storageValid(m.checkMoistStorage()))
        add(QCoreApplication::translate("InputData", "the moisture content at 80 % RH %1 must be below the one at "
                                        "saturation, %2.").arg(inputNumber(m.w_80), inputNumber(m.w_sat)),
            values);
    // Density and category always point to the material database, whatever the kind of material.
    add(materialValueFault(IQ_Density, m.rho), InputFault::InMaterialDatabase);
    if (!MaterialCategory::isNamed(m.cat.category))
        add(QCoreApplication::translate("InputData", "the material has no category."), InputFault::InMaterialDatabase);
    return faults;
}

// True when every layer has a positive width and, unless it is air, a positive conductivity for
// horizontal heat flow; an empty construction gives true.
bool InputData::checkThermal() const
{
    return std::all_of(m_layers.begin(), m_layers.end(), [](const MaterialLayer& layer) {
        return widthInMetres(layer) > 0
            && (layer.material.isAir() || layer.lambda(HeatFlowHorizontal) > 0);
    });
}

// Returns the first layer with a non-zero checkMoistStorage code as (code, index), or (0, -1) when
// there is none.
std::pair<int, int> InputData::checkMoistureStorage() const
{
    for (size_t i = 0; i < m_layers.size(); ++i) {
        const int code = m_layers[i].material.checkMoistStorage();
        if (code != 0)
            return std::make_pair(code, static_cast<int>(i));
    }
    return std::make_pair(0, -1);
}

bool InputData::hasAir() const
{
    return std::any_of(m_layers.begin(), m_layers.end(),
                       [](const MaterialLayer& layer) { return layer.material.isAir(); });
}

bool InputData::isEqual(const InputData& other) const
{
    // The status takes part, so equal values with different statuses compare unequal.
    return m_assessmentConditions.isEqual(other.m_assessmentConditions)
        && m_status == other.m_status
        && m_layers == other.m_layers;
}

void InputData::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement("InputData");
    writer.writeStartElement("Construction");
    for (size_t i = 0; i < m_layers.size(); ++i) {
        writer.writeStartElement("Layer");
        // Layers are written in their current order with indices 0, 1, 2 and so on, so a saved
        // file has unique, ascending indices.
        writer.writeAttribute("index", QString::number(i));
        writeDoubleAttribute(writer, "d", widthInMetres(m_layers[i]));
        m_layers[i].material.writeXML(writer);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    m_assessmentConditions.writeXML(writer);
    writer.writeEndElement();
}

// Climate and Options failures mark S_InvalidClimate. Each Construction element replaces the
// layers, so with several only the last stays, and that is reported.
void InputData::readXML(QXmlStreamReader& reader)
{
    // an attribute older files lack keeps its default; a whole element missing is named
    m_assessmentConditions.setMissingParts(AssessmentConditions::P_All);
    int constructions = 0;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Construction")) {
            ++constructions;
            readConstructionData(reader);
        }
        else if (reader.name() == QLatin1String("Climate")) {
            if (!m_assessmentConditions.readXMLClimate(reader))
                m_status = S_InvalidClimate;
        }
        else if (reader.name() == QLatin1String("Options")) {
            if (!m_assessmentConditions.readXMLOptions(reader))
                m_status = S_InvalidClimate;
        }
        else {
            readUnknownElement(reader);
        }
    }
    if (constructions > 1)
        m_constructionFaults << QCoreApplication::translate("InputData", "The project file holds %L1 constructions; "
                                                            "only the last one is shown: check its layers, then move "
                                                            "or change a layer to confirm them.").arg(constructions);
    if (!m_constructionFaults.isEmpty())
        m_layersAsRead = m_layers;
    noteFileFaults();
}

// Collects layers in file order, then orders them by their index attribute. Faults are noted for
// unknown elements, contradicting or repeated indices, and each layer's own problems.
void InputData::readConstructionData(QXmlStreamReader& reader)
{
    // in file order
    std::vector<LayerAsRead> layers;
    // Cleared per Construction element, so an earlier construction's faults go with its layers.
    m_constructionFaults.clear();
    while (reader.readNextStartElement()) {
        // a damaged layer name would lose the layer without a word
        if (reader.name() != QLatin1String("Layer")) {
            m_constructionFaults << QCoreApplication::translate("InputData", "The construction in the project file "
                                                                "holds the unknown element '%1' where a layer is "
                                                                "expected, so a layer may be missing: check the layers, "
                                                                "then move or change a layer to confirm them.")
                                    .arg(reader.name());
            readUnknownElement(reader);
            continue;
        }
        // read no further: a file of very many layers would take minutes to show
        if (layers.size() == MAX_LAYERS) {
            reader.raiseError(tooManyLayers());
            return;
        }
        LayerAsRead read;
        // taken as written, also for a material with an sd value
        readDoubleAttribute(reader, "d", read.layer.m_width);
        // Written as !(w > 0), so a NaN or missing-as-zero width also counts as invalid.
        if (!(read.layer.m_width > 0))
            m_status = S_InvalidWidth;
        // a layer without an index keeps its place in the file
        read.index = int(layers.size());
        readIntAttribute(reader, "index", read.index);
        while (reader.readNextStartElement()) {
            if (reader.name() != QLatin1String("Material")) {
                // Only the first unknown element's name is kept for the fault text.
                if (read.unknown.isEmpty())
                    read.unknown = reader.name().toString();
                readUnknownElement(reader);
                continue;
            }
            ++read.materials;
            if (!read.layer.material.readXML(reader))
                m_status = S_InvalidMaterial;
        }
        layers.push_back(read);
    }
    // Any neighbouring pair in falling order, as in indices 0, 2, 1, means the indices contradict
    // the file order; equal neighbours do not count here.
    if (std::adjacent_find(layers.begin(), layers.end(), [](const LayerAsRead& a, const LayerAsRead& b) {
            return a.index > b.index; }) != layers.end())
        m_constructionFaults << QCoreApplication::translate("InputData", "The layer indices in the project file "
                                                            "contradict the order of the layers in the file; the layers "
                                                            "are shown by their indices, which is uncertain: check the "
                                                            "order, then move or change a layer to confirm it.");
    // The sort is stable, so equal indices keep their file order: indices 1, 0, 1 give file layers
    // 2, 1, 3.
    std::stable_sort(layers.begin(), layers.end(), [](const LayerAsRead& a, const LayerAsRead& b) {
        return a.index < b.index; });
    m_layers.clear();
    for (size_t i = 0; i < layers.size(); ++i) {
        m_layers.push_back(layers[i].layer);
        // Per-layer faults are numbered by the sorted position, the number the user sees.
        m_constructionFaults << layers[i].faults(i + 1);
    }
    // layers with equal indices now stand side by side
    for (size_t first = 0; first < layers.size(); ) {
        // Moves end past a group of equal indices: sorted indices 0, 1, 1, 1, 2 give one line for
        // layers 2 to 4 with index 1.
        size_t end = first + 1;
        while (end < layers.size() && layers[end].index == layers[first].index)
            ++end;
        if (end - first > 1)
            m_constructionFaults << sameIndexFault(first + 1, end, layers[first].index);
        first = end;
    }
}

// Reads the CLIMATE_DEFINITION blocks of a CLIMATE_LIST up to the line holding "}". Each
// definition starts from the current condition, is filled by readClimateDefinition and is stored
// through the matching setter. Every failure sets S_InvalidClimate.
bool InputData::readClimateOld(std::istream& in, std::string& errorText)
{
    errorText.clear();
    const auto fail = [&](const std::string& text) {
        errorText = text;
        m_status = S_InvalidClimate;
        return false;
    };
    const long startLine = linesRead(in);
    unsigned int count = 0;
    try {
        std::string text;
        bool closed = false;
        while (readTextLine(in, text)) {
            ZEB::remove_comment(text);
            // A "}" anywhere on a line, once comments are removed, closes the list; anything
            // before it on that line is not read.
            closed = text.find('}') != std::string::npos;
            if (closed)
                break;
            ZEB::trim(text, " \t\r");
            if (text.empty())
                continue;
            // Checked before the line is parsed, so a fifth non-empty line fails whatever it
            // holds.
            if (count == 4)
                return fail(translatedUtf8(CONTEXT, QT_TRANSLATE_NOOP("InputData", "More than four climate conditions!")));
            KeywordLine line;
            splitKeywordLine(text, line);
            if (line.keyword != "CLIMATE_DEFINITION")
                return fail(translatedUtf8(CONTEXT, QT_TRANSLATE_NOOP("InputData", "Invalid keyword '%1'"), line.keyword));
            // values the block does not give keep those of the current condition
            BoundaryCondition bc = (m_assessmentConditions.*OLD_CLIMATE_GETTERS[count])();
            if (!readClimateDefinition(in, bc, errorText))
                return fail(errorText);
            (m_assessmentConditions.*OLD_CLIMATE_SETTERS[count])(bc);
            ++count;
        }
        if (!closed)
            return fail(fileEndsInside("CLIMATE_LIST", startLine));
    }
    catch (const std::exception& e) {
        return fail(translatedUtf8(CONTEXT, QT_TRANSLATE_NOOP("InputData", "Error reading climate condition!")) + "\n"
                    + readerErrorText(e));
    }
    // Fewer than four definitions also fail, though the conditions already read stay set.
    if (count != 4)
        return fail(translatedUtf8(CONTEXT, QT_TRANSLATE_NOOP("InputData", "Four climate conditions are required!")));
    return true;
}

// Reads the LAYER_DEFINITION blocks of a STRUCTURE block, appending to any layers already present;
// other keyword lines are passed over. Block-start, layer and end-of-file faults give
// S_InvalidWidth, while a failed material gives S_InvalidMaterial.
bool InputData::readConstructionOld(std::istream& in, const std::string& version, std::string& errorText)
{
    errorText.clear();
    const long startLine = linesRead(in);
    KeywordLine line;
    KeywordLineResult lineResult;
    while ((lineResult = readKeywordLine(in, line)) == KLR_Keyword) {
        if (line.keyword != "LAYER_DEFINITION")
            continue;
        if (firstWord(line.rest) != "{") {
            errorText = translatedUtf8(CONTEXT, QT_TRANSLATE_NOOP("InputData", "Block start '{' missing!"));
            m_status = S_InvalidWidth;
            return false;
        }
        // Checked before reading a layer, so at most MAX_LAYERS layers are kept.
        if (m_layers.size() == MAX_LAYERS) {
            errorText = tooManyLayers().toStdString();
            m_status = S_InvalidWidth;
            return false;
        }
        MaterialLayer layer;
        const int result = layer.readOld(in, version, errorText);
        if (result != 0) {
            m_status = result == 1 ? S_InvalidWidth : S_InvalidMaterial;
            return false;
        }
        m_layers.push_back(layer);
    }
    // The file ended before the STRUCTURE block closed; the message names the line where it began.
    if (lineResult == KLR_End) {
        errorText = fileEndsInside("STRUCTURE", startLine);
        m_status = S_InvalidWidth;
        return false;
    }
    return true;
}
