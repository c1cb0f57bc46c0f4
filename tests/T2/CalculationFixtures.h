#ifndef CalculationFixturesH
#define CalculationFixturesH

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include "T2_Calculation.h"
#include "T2_InputData.h"
#include "T2_MaterialLayer.h"

// A material with the values the calculation reads; Aw in kg/(m2 s^0.5).
const double DAY = 86400;

// Saturation vapour pressure by the Magnus formula of DIN 4108-3, written apart from the
// calculation as the independent reference of the tests.
inline double magnus(double T)
{
    return T < 0 ? 610.5 * std::exp(21.875 * T / (265.5 + T)) : 610.5 * std::exp(17.269 * T / (237.3 + T));
}

inline Material calcMaterial(const char* name, double lambda, double mu, double w80, double wsat, double Aw)
{
    return Material(name, MaterialCategory(MaterialCategory::Miscellaneous), "", "", "", "",
                    500, lambda, mu, w80, wsat, Aw, 0);
}

// Realistic building materials (typical values; Aw per second^0.5).
inline Material gypsumBoard()   { return calcMaterial("Gypsum board", 0.25, 8, 0.004, 0.4, 0.005); }
inline Material mineralWool()   { return calcMaterial("Mineral wool", 0.035, 1, 0.0005, 0.9, 0); }
inline Material osb()           { return calcMaterial("OSB", 0.13, 200, 0.07, 0.55, 0.001); }
inline Material woodFibre()     { return calcMaterial("Wood fibre board", 0.045, 5, 0.02, 0.8, 0.003); }
inline Material peFoil()        { return calcMaterial("PE vapour retarder", 0.4, 100000, 0.0001, 0.001, 0); }
inline Material limePlaster()   { return calcMaterial("Lime plaster", 0.7, 10, 0.01, 0.3, 0.02); }
inline Material brick()         { return calcMaterial("Brick", 0.6, 10, 0.01, 0.3, 0.05); }
inline Material eps()           { return calcMaterial("EPS", 0.035, 40, 0.0005, 0.95, 0); }
inline Material render()        { return calcMaterial("Render", 0.87, 15, 0.02, 0.25, 0.003); }
inline Material concrete()      { return calcMaterial("Concrete", 2.1, 80, 0.085, 0.15, 0.003); }
inline Material bitumenMembrane() { return calcMaterial("Bitumen membrane", 0.17, 50000, 0.0001, 0.001, 0); }
inline Material bitumenBarrier()  { return calcMaterial("Bitumen vapour barrier", 0.17, 10000, 0.0001, 0.001, 0); }

// The climate and period elements of a project file with every value a file gives:
// the DIN 4108-3 (2001) climate, -10 C outside and 60 days of condensation.
inline const char* fileClimateXml()
{
    return "<Climate><Interior T_i=\"20\" rh_i=\"50\" alpha_i=\"7.69231\" T_i_summer=\"12\" rh_i_summer=\"70\"/>"
           "<Exterior T_e=\"-10\" rh_e=\"80\" alpha_e=\"25\" T_e_summer=\"12\" rh_e_summer=\"70\"/></Climate>"
           "<Options tT=\"60\" tT_summer=\"90\"/>";
}

// Input with the default climate (DIN 4108-3 2024: 20 C / 50 %, Rsi 0.25; -5 C / 80 %,
// Rse 0.04; 90 days each; evaporation 14.94 C / 70.588 % on both sides), checked.
inline InputData makeInput(const std::vector<MaterialLayer>& layers)
{
    InputData input;
    input.m_layers = layers;
    input.check();
    return input;
}

// Input read from the XML of a project file's <InputData> element, as opening reads it.
inline InputData readInputXml(const QString& xml)
{
    InputData in;
    QXmlStreamReader r(xml);
    EXPECT_TRUE(r.readNextStartElement());
    in.readXML(r);
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return in;
}

inline InputData timberFrameWall(bool vapourRetarder)
{
    std::vector<MaterialLayer> l = {{gypsumBoard(), 0.0125}};
    if (vapourRetarder)
        l.emplace_back(peFoil(), 0.0002);
    l.emplace_back(mineralWool(), 0.16);
    l.emplace_back(osb(), 0.015);
    l.emplace_back(woodFibre(), 0.06);
    return makeInput(l);
}

inline InputData masonryExteriorInsulation()
{
    return makeInput({{limePlaster(), 0.015}, {brick(), 0.24}, {eps(), 0.14}, {render(), 0.01}});
}

inline InputData masonryInteriorInsulation()
{
    return makeInput({{limePlaster(), 0.015}, {mineralWool(), 0.06}, {brick(), 0.365}, {render(), 0.02}});
}

inline InputData flatRoof()
{
    return makeInput({{concrete(), 0.18}, {bitumenBarrier(), 0.003}, {woodFibre(), 0.2}, {bitumenMembrane(), 0.005}});
}

// Timber-frame wall whose insulation is split by a second OSB board: two separate planes.
inline InputData timberWallTwoPlanes()
{
    return makeInput({{gypsumBoard(), 0.0125}, {mineralWool(), 0.12}, {osb(), 0.015},
                      {mineralWool(), 0.08}, {osb(), 0.015}, {woodFibre(), 0.06}});
}

// Two gypsum boards behind thin insulation: condensation over adjacent interfaces.
inline InputData timberWallZone()
{
    return makeInput({{gypsumBoard(), 0.0125}, {mineralWool(), 0.04}, {gypsumBoard(), 0.015},
                      {gypsumBoard(), 0.01}, {osb(), 0.015}, {woodFibre(), 0.06}});
}

// 150 mm of insulation in front of OSB, in one layer or in slices.
inline InputData timberWallSlicedInsulation(int slices)
{
    std::vector<MaterialLayer> l = {{gypsumBoard(), 0.0125}};
    for (int i = 0; i < slices; ++i)
        l.emplace_back(mineralWool(), 0.15 / slices);
    l.emplace_back(osb(), 0.015);
    l.emplace_back(woodFibre(), 0.06);
    return makeInput(l);
}

// Capillary-active interior insulation directly on brick.
inline InputData calciumSilicateOnBrick()
{
    return makeInput({{calcMaterial("Calcium silicate", 0.06, 6, 0.005, 0.9, 0.008), 0.08}, {brick(), 0.24}});
}

// Insulation split by vapour-retarding foils of the given sd value (m).
inline InputData wallWithFoils(const std::vector<double>& woolWidths, double foilSd)
{
    const Material foil = calcMaterial("Foil", 0.4, foilSd / 0.0002, 0.0001, 0.001, 0);
    std::vector<MaterialLayer> l = {{gypsumBoard(), 0.0125}};
    for (size_t i = 0; i < woolWidths.size(); ++i) {
        if (i > 0)
            l.emplace_back(foil, 0.0002);
        l.emplace_back(mineralWool(), woolWidths[i]);
    }
    l.emplace_back(osb(), 0.015);
    l.emplace_back(woodFibre(), 0.06);
    return makeInput(l);
}

// A condensation period of the given length (days), e.g. long enough to fill the hygroscopic
// storage of a construction before the period ends.
inline InputData withCondensationDays(InputData input, double days)
{
    input.m_assessmentConditions.setCondensationTime(days);
    input.check();
    return input;
}

// The flat roof of the DIN 4108-3 worked example: reinforced concrete 180 mm (mu 70), vapour
// retarder sd 20 m, EPS 140 mm (lambda 0.040, mu 30), roof membrane sd 600 m; 2014+ climate
// (20 C / 50 %, Rsi 0.25; -5 C / 80 %, Rse 0.04; 90 d; summer 1700 Pa at the plane, 1200 Pa on
// both sides).
inline InputData workedExampleFlatRoof()
{
    return makeInput({{calcMaterial("Reinforced concrete", 2.3, 70, 0.085, 0.15, 0.003), 0.18},
                      {calcMaterial("Vapour retarder sd 20 m", 0.17, 5000, 0.0001, 0.001, 0), 0.004},
                      {calcMaterial("EPS 040", 0.040, 30, 0.0005, 0.95, 0), 0.14},
                      {calcMaterial("Roof membrane sd 600 m", 0.17, 400000, 0.0001, 0.001, 0), 0.0015}});
}

// A floor over an unheated cellar (2014+ climate below): screed on a PE separating foil (sd 10 m),
// EPS impact-sound insulation and concrete slab. Vapour condenses on the cold concrete, whose
// hygroscopic storage takes longer to fill than the condensation period lasts.
inline InputData floorOverCellar()
{
    return makeInput({{calcMaterial("Cement screed", 1.4, 15, 0.03, 0.2, 0.02), 0.05},
                      {calcMaterial("PE foil sd 10 m", 0.4, 50000, 0.0001, 0.001, 0), 0.0002},
                      {calcMaterial("EPS impact-sound insulation", 0.040, 30, 0.0005, 0.95, 0), 0.06},
                      {calcMaterial("Reinforced concrete", 2.3, 70, 0.085, 0.15, 0.003), 0.18}});
}

// A material of its own density, flagged as wood or wood-based (DIN 4108-3 limits 5 % / 3 % of its mass per area).
inline Material timberMaterial(const char* name, double rho, double lambda, double mu, double w80, double wsat, double Aw,
                               bool wood, bool woodBased)
{
    Material m(name, MaterialCategory(MaterialCategory::Miscellaneous), "", "", "", "", rho, lambda, mu, w80, wsat, Aw, 0);
    m.setFlags(false, wood, woodBased, false);
    return m;
}

// A timber-frame wall of twelve layers with two separate Glaser condensation planes: one in front of
// the coated spruce sheathing (layer 6), one behind the 40 mm wood-fibre board (layer 9, 160 kg/m3)
// in front of the membrane (sd 3.6 m).
inline InputData timberFrameWallTwelveLayers()
{
    return makeInput({{gypsumBoard(), 0.0125}, {gypsumBoard(), 0.0125}, {mineralWool(), 0.04},
                      {timberMaterial("OSB", 600, 0.13, 50, 0.07, 0.55, 0.001, false, true), 0.015},
                      {mineralWool(), 0.12},
                      {timberMaterial("Spruce board, coated", 450, 0.13, 300, 0.07, 0.6, 0.001, true, false), 0.024},
                      {mineralWool(), 0.06}, {mineralWool(), 0.04},
                      {timberMaterial("Wood-fibre board", 160, 0.045, 5, 0.02, 0.8, 0.003, false, true), 0.04},
                      {calcMaterial("Membrane sd 3.6 m", 0.2, 7200, 0.0001, 0.001, 0), 0.0005},
                      {calcMaterial("Render carrier board", 0.2, 20, 0.01, 0.4, 0.01), 0.012},
                      {calcMaterial("Render", 0.7, 25, 0.02, 0.25, 0.003), 0.008}});
}

// Mineral wool inside a concrete wall behind a vapour retarder (sd 4.7 m), the concrete coated outside
// (sd 10 m). The concrete's hygroscopic storage (w80) takes up nearly all vapour of the winter.
inline InputData concreteInteriorInsulation(double concreteW80)
{
    return makeInput({{gypsumBoard(), 0.0125}, {calcMaterial("Vapour retarder sd 4.7 m", 0.4, 23500, 0.0001, 0.001, 0), 0.0002},
                      {mineralWool(), 0.06}, {calcMaterial("Concrete", 2.1, 80, concreteW80, 0.15, 0.003), 0.2},
                      {calcMaterial("Coating sd 10 m", 0.7, 5000, 0.01, 0.2, 0.0001), 0.002}});
}

// Sets one condensation-period value of the climate and re-checks the input.
inline InputData withClimate(InputData input, ValueType value, bool inside, double v)
{
    input.m_assessmentConditions.setSingleValue(value, PT_Condensation, inside, v);
    input.check();
    return input;
}

// The construction with one layer cut into identical slices, checked.
inline InputData sliced(const InputData& in, size_t layer, int slices)
{
    std::vector<MaterialLayer> layers;
    for (size_t i = 0; i < in.m_layers.size(); ++i) {
        if (i != layer) {
            layers.push_back(in.m_layers[i]);
            continue;
        }
        for (int k = 0; k < slices; ++k)
            layers.emplace_back(in.m_layers[i].material, in.m_layers[i].m_width / slices);
    }
    InputData out = in;
    out.m_layers = layers;
    out.check();
    return out;
}

#endif // CalculationFixturesH
