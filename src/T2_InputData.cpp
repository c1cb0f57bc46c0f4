#include "T2_InputData.h"

#include <algorithm>

namespace {

double widthInMetres(const MaterialLayer& layer)
{
    return layer.width(LengthUnit::Metre);
}

} // namespace

InputData::InputData() :
    m_assessmentConditions(AssessmentConditions::ST_DIN4108_2024)
{
}

int InputData::check()
{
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
        return widthInMetres(layer) > 0
            && (layer.material.isAir() || layer.lambda(HeatFlowHorizontal) > 0);
    });
}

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
    return m_assessmentConditions.isEqual(other.m_assessmentConditions)
        && m_status == other.m_status
        && m_layers == other.m_layers;
}
