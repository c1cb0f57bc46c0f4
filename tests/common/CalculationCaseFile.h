#ifndef CalculationCaseFileH
#define CalculationCaseFileH

// Constructions for the calculation written as whitespace-separated tokens, one or more per file
// ('#' comments to the end of the line):
//     case <id> <heat-flow direction: 0 up, 1 down, 2 horizontal>
//     climate Ti rhi Rsi Te rhe Rse  Ti_ev rhi_ev Rsi_ev Te_ev rhe_ev Rse_ev  tc_days te_days
//     layer d lambda mu rho w80 wsat Aw air sd      (once per layer, inside first; sd > 0 gives the
//     flags wood woodbased foil                      width from the sd value; flags 0|1 each)
//     end

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "T2_InputData.h"
#include "T2_MaterialLayer.h"

struct CalculationCase {
    std::string id;
    HeatFlowDirection heatFlow = HeatFlowHorizontal;
    InputData input;    // checked
};

namespace CalculationCaseFileDetail {

inline bool readNumbers(std::istream& in, double* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!(in >> values[i]))
            return false;
    return true;
}

inline void setClimate(InputData& in, const double* c) {
    AssessmentConditions& ac = in.m_assessmentConditions;
    ac.setCondensationInsideCond(BoundaryCondition(c[0], c[1], c[2], PT_Condensation, false));
    ac.setCondensationOutsideCond(BoundaryCondition(c[3], c[4], c[5], PT_Condensation, true));
    ac.setEvaporationInsideCond(BoundaryCondition(c[6], c[7], c[8], PT_Evaporation, false));
    ac.setEvaporationOutsideCond(BoundaryCondition(c[9], c[10], c[11], PT_Evaporation, true));
    ac.setCondensationTime(c[12]);
    ac.setEvaporationTime(c[13]);
}

inline Material layerMaterial(const double* l, const double* flags) {
    Material m("M", MaterialCategory(MaterialCategory::Miscellaneous), "", "", "", "",
               l[3], l[1], l[2], l[4], l[5], l[6], 0);
    m.setFlags(l[7] != 0, flags[0] != 0, flags[1] != 0, flags[2] != 0);
    m.sd_value = l[8];
    return m;
}

} // namespace CalculationCaseFileDetail

/*! Reads every case of the file; false with the fault in error (and no cases) for a file that
    cannot be read or breaks the format anywhere. */
inline bool readCalculationCases(const std::string& path, std::vector<CalculationCase>& cases, std::string& error) {
    using namespace CalculationCaseFileDetail;
    cases.clear();
    std::ifstream file(path);
    if (!file) {
        error = path + ": cannot be opened";
        return false;
    }
    std::stringstream text;
    for (std::string line; std::getline(file, line);)
        text << line.substr(0, line.find('#')) << '\n';

    auto fault = [&](const std::string& what) {
        error = path + ": " + what + (cases.empty() ? std::string() : " (in case " + cases.back().id + ")");
        cases.clear();
        return false;
    };
    bool open = false;
    double layer[9];
    bool pendingLayer = false;
    for (std::string token; text >> token;) {
        if (token == "case") {
            if (open)
                return fault("case without end");
            CalculationCase c;
            int direction = -1;
            if (!(text >> c.id >> direction) || direction < 0 || direction > 2)
                return fault("bad case line");
            c.heatFlow = HeatFlowDirection(direction);
            cases.push_back(c);
            open = true;
        }
        else if (!open) {
            return fault("'" + token + "' outside a case");
        }
        else if (token == "climate") {
            double climate[14];
            if (!readNumbers(text, climate, 14))
                return fault("bad climate line");
            setClimate(cases.back().input, climate);
        }
        else if (token == "layer") {
            if (pendingLayer || !readNumbers(text, layer, 9))
                return fault("bad layer line");
            pendingLayer = true;
        }
        else if (token == "flags") {
            double flags[3];
            if (!pendingLayer || !readNumbers(text, flags, 3))
                return fault("bad flags line");
            cases.back().input.m_layers.emplace_back(layerMaterial(layer, flags), layer[0]);
            pendingLayer = false;
        }
        else if (token == "end") {
            if (pendingLayer || cases.back().input.m_layers.empty())
                return fault("case ends without its layers and flags");
            cases.back().input.check();
            open = false;
        }
        else {
            return fault("unknown token '" + token + "'");
        }
    }
    if (open)
        return fault("file ends inside a case");
    return true;
}

#endif // CalculationCaseFileH
