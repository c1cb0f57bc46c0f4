/*
 * Wraps the standard exponential, power, logarithm and square-root functions so that arguments
 * outside their domain throw Exception with the offending value and a location tag, and adds small
 * numeric helpers: a smooth step, an error-function approximation, a min/max scan, a two-argument
 * arctangent and a mean of two angles. The power functions share checkExponent, which rejects only
 * exponents above MAX_EXPONENT. meanDeg relies on f_atan2 for its quadrant handling.
 */
#include "ZEB_math.h"

#include <cmath>
#include <limits>

#include "ZEB_Exception.h"

namespace ZEB {

namespace {

const double MAX_EXPONENT = 50;

// Only an upper limit: negative exponents of any size pass, and so does NaN, because NaN > 50 is
// false. The %1 in the message is replaced by the exponent.
void checkExponent(double exponent, const char * message, const char * location) {
    if (exponent > MAX_EXPONENT)
        throw Exception(FormatString(message).arg(exponent), location);
}

} // namespace


double f_exp(double x) {
    // Unlike the power functions, no exponent limit is applied here.
    return std::exp(x);
}


double f_pow(double base, double exponent) {
    // A zero base is allowed; a negative base is rejected even when an integer exponent would give
    // a real result.
    if (base < 0)
        throw Exception(FormatString("Negative base in power function, base = %1").arg(base), "[ZEB::f_pow]");
    checkExponent(exponent, "Exponent too large in power function, exponent = %1", "[ZEB::f_pow]");
    return std::pow(base, exponent);
}


double f_pow(double base, int exponent) {
    if (base < 0)
        throw Exception(FormatString("Negative base in power function, base = %1.").arg(base), "[ZEB::f_pow]");
    // The int exponent is converted to double for the shared check.
    checkExponent(exponent, "Exponent too large in power function, exponent = %1.", "[ZEB::f_pow]");
    return std::pow(base, exponent);
}


double f_pow10(double x) {
    checkExponent(x, "Exponent too large in power function, exponent = %1", "[ZEB::f_pow10]");
    return std::pow(10.0, x);
}


double f_log(double x) {
    if (x <= 0)
        throw Exception(FormatString("Negative or zero value in log function, x = %1").arg(x), "[ZEB::f_log]");
    return std::log(x);
}


double f_log10(double x) {
    if (x <= 0)
        throw Exception(FormatString("Negative or zero value in log function, x = %1").arg(x), "[ZEB::f_log10]");
    return std::log10(x);
}


double f_sqrt(double x) {
    if (x < 0)
        throw Exception(FormatString("Negative value in sqrt function, x = %1").arg(x), "[ZEB::f_sqrt]");
    return std::sqrt(x);
}


double scale(double x) {
    const double y = 1 - x;
    // Example: x = 0.5 gives y = 0.5 and 1 + 0.25 * (1 - 3) = 0.5; x = 0 gives 0 and x = 1 gives
    // 1.
    return 1 + y * y * (2 * y - 3);
}


double scale2(double x, double xMax) {
    if (x <= 0)
        return 0;
    if (x >= xMax)
        return 1;
    // Example: x = 5, xMax = 20 gives scale(0.25) = 0.15625. A non-positive xMax sends every
    // positive x to the branch returning 1.
    return scale(x / xMax);
}


double error_function(double x) {
    // The formula is evaluated for |x| and the sign is restored at the end, since erf is odd. At x
    // = 0, t = 1 and the bracket sums to about 1, giving about 0.
    const double ax = std::fabs(x);
    const double t = 1 / (1 + 0.47047 * ax);
    const double erf = 1 - (0.3480242 * t - 0.0958798 * t * t + 0.7478556 * t * t * t) * std::exp(-x * x);
    return x < 0 ? -erf : erf;
}


void min_max_values(const std::vector<double> & values, double & minValue, double & maxValue) {
    // Starting at the extremes lets the first comparable element replace both values.
    minValue = std::numeric_limits<double>::max();
    maxValue = -minValue;
    for (double v : values) {
        if (v < minValue)
            minValue = v;
        if (v > maxValue)
            maxValue = v;
    }
}


double f_atan2(double x, double y) {
    // For x < 0 the arctangent of y/x lands in the wrong half plane and is shifted by plus or
    // minus PI; for example (-1, 1) gives atan(-1) + PI = 3*PI/4.
    if (x > 0)
        return std::atan(y / x);
    if (x < 0)
        return y >= 0 ? std::atan(y / x) + PI : std::atan(y / x) - PI;
    if (x == 0) {
        if (y > 0)
            return PI / 2;
        if (y < 0)
            return -PI / 2;
    }
    return 0; // also for a NaN x
}


double meanDeg(double a, double b) {
    // Averaging unit vectors instead of the numbers avoids the wrap at 360: for 350 and 10 the
    // mean vector is (0.985, 0), giving 0 instead of 180.
    const double ra = a * PI / 180;
    const double rb = b * PI / 180;
    const double x = (std::cos(ra) + std::cos(rb)) / 2;
    const double y = (std::sin(ra) + std::sin(rb)) / 2;
    double deg = f_atan2(x, y) * 180 / PI;
    // f_atan2 returns negative angles for the lower half plane; adding 360 moves them into the
    // positive range.
    if (deg < 0)
        deg += 360;
    return deg;
}

} // namespace ZEB
