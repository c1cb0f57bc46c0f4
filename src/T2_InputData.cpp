/*
 * Holds the construction as a list of material layers together with the assessment conditions, and
 * validates, compares and serialises them as XML. m_status is shared state: check() recomputes it
 * from scratch, while readXML and readConstructionData only ever set it to an error value, so a
 * caller wanting a current status must call check() after reading. Layers are written in list
 * order with their position as index, and reading sorts them back by that index.
 */
#include "T2_InputData.h"

#include <algorithm>
#include <map>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "T2_XMLHelpers.h"

namespace {

double widthInMetres(const MaterialLayer& layer)
{
    return layer.width(LengthUnit::Metre);
}

// Layers in file order by index, equal indices by material name; the
// first of two layers with the same index and name wins.
using OrderedLayers = std::map<std::pair<int, QString>, MaterialLayer>;

} // namespace

// New input starts with the DIN 4108 conditions of the 2024 edition.
InputData::InputData() :
    m_assessmentConditions(AssessmentConditions::ST_DIN4108_2024)
{
}

int InputData::check()
{
    // The climate result is the starting status; the first bad layer then overrides it, and its
    // width is tested before its material.
    m_status = m_assessmentConditions.check() ? S_Valid : S_InvalidClimate;
    for (const MaterialLayer& layer : m_layers) {
        // written so that NaN widths fail as well
        if (!(widthInMetres(layer) > 0)) {
            m_status = S_InvalidWidth;
            break;
        }
        if (!layer.material.isValid()) {
            m_status = S_InvalidMaterial;
            break;
        }
    }
    return m_status;
}

bool InputData::checkThermal() const
{
    return std::all_of(m_layers.begin(), m_layers.end(), [](const MaterialLayer& layer) {
        // Air layers are exempt from the lambda test.
        return widthInMetres(layer) > 0
            && (layer.material.isAir() || layer.lambda(HeatFlowHorizontal) > 0);
    });
}

std::pair<int, int> InputData::checkMoistureStorage() const
{
    // Returns the first failing code with the layer index, or (0, -1) when every layer passes.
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
    // The status takes part, so equal data with a different check result counts as unequal.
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
        // Writing the position as index lets readConstructionData restore this order.
        writer.writeAttribute("index", QString::number(i));
        writeDoubleAttribute(writer, "d", widthInMetres(m_layers[i]));
        m_layers[i].material.writeXML(writer);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    m_assessmentConditions.writeXML(writer);
    writer.writeEndElement();
}

void InputData::readXML(QXmlStreamReader& reader)
{
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Construction")) {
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
}

void InputData::readConstructionData(QXmlStreamReader& reader)
{
    // Sorting by (index, name) puts layers with indices 2, 0, 1 into the order 0, 1, 2.
    OrderedLayers layers;
    int position = 0;
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("Layer")) {
            readUnknownElement(reader);
            continue;
        }
        MaterialLayer layer;
        // taken as written, also for a material with an sd value
        readDoubleAttribute(reader, "d", layer.m_width);
        if (!(layer.m_width > 0))
            m_status = S_InvalidWidth;
        // a layer without an index keeps its place in the file
        int index = position++;
        // position counts every Layer element, so an explicit index in one element may equal the
        // fallback index of another; if the names also match, the later layer is dropped.
        readIntAttribute(reader, "index", index);
        while (reader.readNextStartElement()) {
            if (reader.name() != QLatin1String("Material"))
                readUnknownElement(reader);
            else if (!layer.material.readXML(reader))
                m_status = S_InvalidMaterial;
        }
        // emplace does not replace an existing key.
        layers.emplace(std::make_pair(index, layer.material.name), layer);
    }
    // The old list is replaced only after the whole Construction element has been read.
    m_layers.clear();
    for (const auto& entry : layers)
        m_layers.push_back(entry.second);
}
