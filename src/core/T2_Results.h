#ifndef T2_ResultsH
#define T2_ResultsH

#include <cstddef>
#include <utility>
#include <vector>

#include <QStringList>

/*! Everything one calculation run produces.

    A construction of n layers has n + 1 interfaces: interface 0 is the inside
    surface, interface n the outside surface, layer i lies between interfaces
    i and i + 1. Units: Pa, C, m, kg/m2, s, m3/m3, m2K/W, m2 s Pa/kg.
*/
class Results
{
public:
    /*! Outcome codes of the extended model and of the Glaser method. */
    enum ResultCode {
        RC_NoLayers = 0,
        RC_InvalidInput = 1,
        RC_AlgorithmFailure = 2,
        RC_InvalidCondensationInterfaces = 3,  ///< Glaser only; no longer produced (several regions form one zone)
        RC_CondensationInsideSurface = 4,
        RC_CondensationOutsideSurface = 5,
        RC_OneLayer = 6,
        RC_NoCondensate = 7,
        RC_FillingTimeExceedsPeriod = 8,
        RC_OneCondensationPlane = 9,
        RC_OneCondensationZone = 10,
        RC_SeveralPlanesOrZones = 11
    };

    typedef std::pair<std::size_t, std::size_t> Zone;

    /*! Empty record with both codes RC_NoLayers. */
    Results();

    /*! Both codes RC_InvalidInput, figures 0, condensation interfaces -1, vectors
        (except the Glaser zones) and messages emptied; the thickness is kept.
    */
    void clear();
    /*! Sizes the per-interface profiles to n + 1 and the per-layer vectors of
        the extended model to n entries.
    */
    void setSize(std::size_t n);
    /*! U-value in W/(m2K) by ISO 6946: the dry layer resistance with the surface
        resistances of the heat-flow direction (Rsi 0.10 upwards, 0.13 horizontal,
        0.17 downwards; Rse 0.04 m2K/W), whatever the climate's surface resistances are.
    */
    double getUValue() const;
    /*! ISO 6946 inside surface resistance in m2K/W of a heat-flow direction. */
    static double isoInsideSurfaceResistance(int heatFlowDirection);
    /*! Exact comparison of the computed values; total resistances, evaporable
        mass, Glaser zones and messages are not compared.
    */
    bool isEqual(const Results& other) const;

    int                 m_resultCode = RC_NoLayers;         ///< extended model
    int                 m_glaserResultCode = RC_NoLayers;
    double              m_thickness = 0;                    ///< sum of the layer widths
    int                 m_heatFlowDirection = 2;            ///< HeatFlowDirection of the run (horizontal)

    std::vector<double> m_glaserTemperatures;               ///< per interface
    std::vector<double> m_glaserVaporPressures;             ///< per interface; with condensation the taut curve under saturation
    std::vector<double> m_glaserSaturationPressures;        ///< per interface, Magnus formula
    std::vector<double> m_glaserThermalResistances;         ///< per layer
    std::vector<double> m_glaserDiffusionResistances;       ///< per layer
    double              m_glaserCondensateMass = 0;
    std::vector<double> m_glaserPlaneMasses;                ///< per interface, Glaser condensate at each contact (kg/m2)
    double              m_glaserEvaporableMass = 0;
    double              m_glaserDryingTime = 0;
    int                 m_firstCondensationInterface = -1;  ///< Glaser; -1 without condensation inside
    int                 m_lastCondensationInterface = -1;   ///< Glaser; -1 without condensation inside

    /*! Extended model: per run of adjacent condensation planes, (layer inside
        its first plane, layer outside its last plane).
    */
    std::vector<Zone>   m_condensationZones;
    /*! Glaser: runs of adjacent condensation interfaces as (first, last): where the taut vapour-pressure
        curve touches saturation, one zone from the first to the last contact when they form more
        than one zone or two single planes; with surface condensation, where the straight line does.
    */
    std::vector<Zone>   m_glaserZones;

    double              m_uValueMoist = 0;
    double              m_totalResistanceDry = 0;           ///< with the condensation-period surface resistances
    double              m_totalResistanceMoist = 0;
    double              m_layerResistanceDry = 0;
    double              m_layerResistanceMoist = 0;
    double              m_condensateMassSteady = 0;         ///< before the time factor
    double              m_condensateMass = 0;               ///< at the end of the condensation period
    double              m_timeConstant = 0;
    double              m_hygroscopicFillingTime = 0;
    double              m_dryingTime = 0;
    double              m_evaporableMass = 0;

    std::vector<double> m_layerResistances;                 ///< per layer, moisture dependent
    std::vector<double> m_diffusionResistances;             ///< per layer
    std::vector<double> m_liquidResistances;                ///< per layer
    std::vector<double> m_temperatures;                     ///< per interface
    std::vector<double> m_saturationPressures;              ///< per interface, DIN 4108-3 formula
    std::vector<double> m_vaporPressures;                   ///< per interface
    std::vector<double> m_innerMoistureContents;            ///< per layer, at its inside boundary
    std::vector<double> m_outerMoistureContents;            ///< per layer, at its outside boundary
    std::vector<double> sk_Tavo;                            ///< per layer, width of the wet zone
    std::vector<double> m_condensateMasses;                 ///< per layer

    QStringList         m_messages;                         ///< translated HTML messages of a failed run
};

#endif // T2_ResultsH
