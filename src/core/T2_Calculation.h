#ifndef T2_CalculationH
#define T2_CalculationH

#include <cstdint>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include "T2_Material.h"
#include "T2_Results.h"
#include "T2_SimpleMatrix.h"

class QLine;
class QPoint;
class InputData;

/*! The condensation calculation. The vapour-pressure functions are static
    because the diagrams draw their curves with them as well.
    Temperatures in C, relative humidity in %, pressures in Pa.
*/
class Calculation
{
    Q_DECLARE_TR_FUNCTIONS(Calculation)
public:
    /*! Saturation vapour pressure by the DIN 4108-3 formula (0 C takes the water branch). */
    static double pvsat(double T);
    /*! Saturation vapour pressure by the Magnus formula (0 C takes the water branch). */
    static double pvsat_new(double T);
    /*! Inverse of pvsat(); the constants are rounded, so the round trip is
        only accurate to a few hundredths of a kelvin.
    */
    static double T_pvsat(double p);
    /*! Partial vapour pressure from pvsat(). */
    static double pv(double T, double rh);
    /*! Partial vapour pressure from pvsat_new(). */
    static double pv_new(double T, double rh);
    /*! Intersection point of two segments (end points included), truncated
        to integers. False for parallel or collinear segments and for segments
        that do not meet.
    */
    static bool intersection(const QLine& a, const QLine& b, QPoint& p);

    /*! Factor of the diffusion resistance mu * width * DELTA_AIR_1 in m2 s Pa/kg. */
    static constexpr double DELTA_AIR_1 = 5.4e9;
    /*! Stored as the drying time when the condensate cannot dry out (negative by convention). */
    static constexpr double NO_DRYING = -1;
    /*! The plane search numbers its combinations of the n - 1 interior interfaces
        with 31 bits, which bounds the layers it can handle.
    */
    static constexpr size_t MAX_PLANE_SEARCH_LAYERS = 31;
    /*! Work the plane search of one calculation may take, in multiply-adds of a linear solve: a
        solve counts its own (n³/3 for the decomposition of n unknowns, n² for each pass over the
        matrix, 4 n³ and the rotations for the singular values); the set-up of a system, each step
        of the walk and each combination looked at count as many as take as long (measured). So
        the limit stands for 50 to 80 ms here (as loaded) on any construction, as the window
        recomputes on every edit.
    */
    static constexpr double PLANE_SEARCH_WORK = 7e7;
    /*! Relative accuracy of the pressures and diffusion positions of the taut vapour-pressure curve:
        a saturation pressure that lies within it of the curve (as a share of the pressures, or of
        the position across the curve's slope) touches it, whatever the rounding. Each operation
        carries some 1e-16, a sum over 31 layers some 3e-15: the margin covers that, and no more,
        so that a pressure really off the curve stays off it. */
    static constexpr double TAUT_CURVE_TOLERANCE = 1e-14;
    /*! Relative difference below which two diffusion positions are one: a layer whose resistance
        vanishes beside the sum before it. Measured from the first interface at the position, so
        that a chain of such layers does not move it. Far above the turn tolerance, so that what is
        left as two points is far enough apart for the turn test to tell their direction. */
    static constexpr double SAME_POSITION_TOLERANCE = 1e-9;

    /*! Condensate mass in kg/m2 of a layer wet over its whole width between two planes, with the
        moisture excess over w95 A at its inside and B at its outside (w² linear across the layer).
    */
    static double fullyWetLayerMass(double width, double A, double B);

    /*! Runs the whole calculation for the input (which must have been checked
        with InputData::check()) and the heat-flow direction that selects the
        conductivity of air layers. Returns the extended model's result code,
        or the Glaser code when the Glaser method fails.
    */
    int calculate(const InputData& input, HeatFlowDirection heatFlow);
    /*! The translated fault of a heat-flow direction that is none of the three (as a
        damaged project file may give); empty for those three.
    */
    static QString heatFlowFault(int direction);

    /*! Why a figure of the results is unfit for a verdict (a profile, a condensate mass, a drying time or
        an evaporable mass that is no finite number, or a mass, evaporable mass, drying time or moisture
        content below zero other than NO_DRYING); empty when all are fit. */
    static QString unfitFigure(const Results& results);

    /*! Rebuilds the condensation zones from one flag per interface. */
    void calc_k_planes(const std::vector<bool>& planes);

    /*! Steady temperatures at the n + 1 interfaces for the layer resistances R. */
    void calculateTemperatureField(std::vector<double> R, double Rsi, double Rse,
                                   double Ti, double Te, std::vector<double>& T) const;
    /*! Vapour pressure falling linearly over the cumulative diffusion resistance Z
        (DIN 4108-3 formula at the ends). Throws ZEB::Exception when the total is 0.
    */
    void vapor_field(std::vector<double>& pvOut, const std::vector<double>& Z,
                     double Ti, double rhi, double Te, double rhe) const;
    /*! True when some interface has pv above psat. */
    bool have_condensate(const std::vector<double>& pv, const std::vector<double>& psat) const;

    /*! Glaser method for the condensation and evaporation periods; stores and returns its code. */
    int calculateGlaser(const InputData& input, HeatFlowDirection heatFlow);

    /*! Hygroscopic filling time in s between the first plane after layer j1 and the plane at interface j2. */
    double calc_t_hyg(const InputData& input, unsigned int j1, unsigned int j2,
                      const std::vector<double>& w95) const;
    /*! Drying time in s of the mass for the zone's first plane; evaporableMass receives
        the mass that can evaporate in the evaporation period. NO_DRYING when the
        condensate cannot dry out through a zero drying rate.
    */
    double calc_t_ev(const InputData& input, const std::pair<size_t, size_t>& zone, double mass,
                     double& evaporableMass) const;

    QStringList m_messages;     ///< translated messages of the current run
    Results     m_results;
    /*! Tries every combination of planes instead of skipping those that cannot be admissible,
        without a limit of work; the result is the same, only slower (used to verify the skipping). */
    bool        m_exhaustivePlaneSearch = false;
    /*! What the plane search of the last calculation took, over all its passes. */
    struct PlaneSearchEffort {
        double       work = 0;      ///< counted against PLANE_SEARCH_WORK
        unsigned int solves = 0;    ///< linear systems solved
    };
    PlaneSearchEffort m_planeSearchEffort;

private:
    struct MoistureModel;
    class PlaneSearch;
    enum class Trial { Accepted, Rejected, Unsolvable };

    /*! Glaser thermal and diffusion resistances; false (with a message) for an invalid value. */
    bool glaserResistances(const InputData& input, HeatFlowDirection heatFlow);
    /*! Glaser temperatures, saturation and vapour pressures of the condensation period; returns the
        interfaces where the straight vapour-pressure line reaches saturation (their runs become
        the Glaser zones). */
    std::vector<size_t> glaserProfiles(const InputData& input);
    /*! Glaser condensate of each contact of the taut curve over the condensation period tc (s): none
        at a contact on a straight piece of the curve. */
    void glaserPlaneMasses(const std::vector<size_t>& contacts, double tc);
    /*! Glaser evaporation of the mass of one plane or zone (interfaces j1 to j2). */
    void glaserEvaporation(const InputData& input, size_t j1, size_t j2, double mass);
    /*! Glaser evaporation of two separate planes with their masses. */
    void glaserEvaporationTwoPlanes(const InputData& input, size_t j1, size_t j2, double m1, double m2);
    /*! Sums the layer widths; false (with a message) for a width not above 0. */
    bool calculateThickness(const InputData& input);
    /*! Dry layer resistances, their sums and the temperature profile of the condensation period. */
    void calculateDryThermalField(const InputData& input, HeatFlowDirection heatFlow);
    /*! Per-layer coefficients of the moisture model; false (with messages) for implausible storage values. */
    bool setupMoistureModel(const InputData& input, MoistureModel& model);
    /*! The passes of the moisture model; returns the result code. */
    int runPasses(const InputData& input, HeatFlowDirection heatFlow, const MoistureModel& model);
    /*! False (ending the run with a message naming the layer) when a moisture content exceeds the
        layer's saturation content: such a solution contradicts itself. */
    bool withinSaturation(const MoistureModel& model);
    /*! Final code from the condensation zones. */
    int zoneResultCode() const;
    /*! Moisture-dependent resistances, U-value, temperatures and saturation pressures of one pass. */
    void calculateMoistThermalField(const InputData& input, HeatFlowDirection heatFlow,
                                    const std::vector<double>& w95);
    /*! Moisture contents at the layer boundaries from the vapour pressures (linear storage up to w95). */
    void calculateMoistureContents(const std::vector<double>& w95);
    /*! Empties the zones and everything derived from them (wet widths, masses, times, moisture contents). */
    void clearCondensateResults();
    /*! Tries one combination of planes, adding what it took to the search's effort; on success
        stores the profile and zones and returns the flux x0 and the square roots of the plane
        unknowns.
    */
    Trial tryPlanes(const MoistureModel& model, uint32_t combination,
                    double& x0, std::vector<double>& sqrtX);
    /*! The linear system of a combination of planes (interfaces in ascending order). */
    void buildPlaneSystem(const MoistureModel& model, const std::vector<size_t>& planes,
                          simple_matrix<double>& A, std::vector<double>& rhs) const;
    /*! Vapour pressures at the interfaces from the solution; planeAt numbers the plane of each interface (0 none). */
    void planePressures(const MoistureModel& model, const std::vector<size_t>& planeAt,
                        const std::vector<double>& x, std::vector<double>& p) const;
    /*! Searches the admissible combination within what is left of PLANE_SEARCH_WORK; remembered
        is the one of the previous pass (0: none). */
    bool findPlanes(const MoistureModel& model, uint32_t& remembered,
                    double& x0, std::vector<double>& sqrtX);
    /*! Wet widths, moisture contents, masses and times from the accepted planes; false on failure. */
    bool processZones(const InputData& input, const MoistureModel& model, double x0,
                      const std::vector<double>& sqrtX);
    /*! Steady wet widths, moisture contents and masses of the zones; false on failure. */
    bool steadyZones(const MoistureModel& model, double x0, const std::vector<double>& sqrtX);
    /*! Scales the zones to the share f of the steady condensate reached in the condensation period. */
    void scaleZones(const MoistureModel& model, double f);
    /*! Ends the run with a failure: the messages go into the results. */
    int fail(int code);
    /*! Fails with the faults that the input check found, and that of the heat-flow direction. */
    int invalidInput(const InputData& input, const QString& directionFault = QString());
    /*! False, with the reason in the messages, when a figure a verdict rests on is unfit for it. */
    bool figuresFit();
    /*! The unfit figure's fault when a condensate or evaporable mass, a drying time or a moisture content
        lies below zero. */
    static QString figureBelowZero(const Results& results);
    /*! The plane search failed: the message naming its cause and the layers concerned. */
    QString planeSearchFailure(const MoistureModel& model) const;
    /*! The hygroscopic storage takes up all condensate of the condensation period: no free water,
        so no condensate mass and no drying time (the zones and times that say so stay). */
    void withoutFreeWater();
    /*! A run of the extended model that found no admissible solution cannot be assessed: no zones,
        and no figure that could pass a criterion (condensate masses infinite, drying time NO_DRYING). */
    void withoutCondensateFigures();
};

#endif // T2_CalculationH
