#ifndef ZEB_mathH
#define ZEB_mathH

#include <vector>

namespace ZEB {

const double PI = 3.141592653589793;
/*! Absolute tolerance of near-equality tests. */
const double NEAR_ZERO = 1e-10;

/*! Power and logarithm functions that throw Exception for arguments outside their domain
    (a NaN argument passes and gives NaN). Exponents above 50 are rejected. */
double f_exp(double x);
double f_pow(double base, double exponent);
double f_pow(double base, int exponent);
double f_pow10(double x);
double f_log(double x);
double f_log10(double x);
double f_sqrt(double x);

/*! Smooth step 3x^2 - 2x^3, not clamped. */
double scale(double x);
/*! 0 for x <= 0, 1 for x >= xMax, scale(x/xMax) in between. */
double scale2(double x, double xMax);
/*! Error function, approximated (Abramowitz and Stegun 7.1.25). */
double error_function(double x);
/*! Smallest and largest value; NaN entries are passed over. An empty vector gives
    the largest finite double as minimum and its negative as maximum. */
void min_max_values(const std::vector<double> & values, double & minValue, double & maxValue);
/*! Angle of the point (x, y) in radians in (-pi, pi]; note x comes first. */
double f_atan2(double x, double y);
/*! Mean direction of two angles in degrees, in [0, 360]. */
double meanDeg(double a, double b);

} // namespace ZEB

#endif // ZEB_mathH
