#ifndef T2_CalculationH
#define T2_CalculationH

class QLine;
class QPoint;

/*! The condensation calculation. The vapour-pressure functions are static
    because the diagrams draw their curves with them as well.
    Temperatures in C, relative humidity in %, pressures in Pa.
*/
class Calculation
{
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
};

#endif // T2_CalculationH
