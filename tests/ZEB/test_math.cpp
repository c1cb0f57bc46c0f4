/*
 * Tests ZEB's checked math wrappers. Out-of-domain arguments must throw ZEB::Exception with the
 * exact message and location. In-domain and NaN arguments must pass through, and the smooth-step,
 * error-function, min/max and angle helpers must match tabulated cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "ZEB_Exception.h"
#include "ZEB_math.h"

using namespace ZEB;

TEST(Math, CheckedFunctionsRejectArgumentsOutsideTheirDomain)
{
    // Each call is wrapped in a lambda so that it runs inside the try block; the integer-exponent
    // overloads end their message with a period.
    struct Case { const char *name; std::function<double()> f; std::string what, location; };
    const Case cases[] = {
        { "pow 2^50.5", [] { return f_pow(2.0, 50.5); }, "Exponent too large in power function, exponent = 50.5", "[ZEB::f_pow]" },
        { "pow -2^2", [] { return f_pow(-2.0, 2.0); }, "Negative base in power function, base = -2", "[ZEB::f_pow]" },
        { "pow -2^60", [] { return f_pow(-2.0, 60.0); }, "Negative base in power function, base = -2", "[ZEB::f_pow]" },
        { "pow int 2^51", [] { return f_pow(2.0, 51); }, "Exponent too large in power function, exponent = 51.", "[ZEB::f_pow]" },
        { "pow int -3^2", [] { return f_pow(-3.0, 2); }, "Negative base in power function, base = -3.", "[ZEB::f_pow]" },
        { "pow10", [] { return f_pow10(50.0001); }, "Exponent too large in power function, exponent = 50.0001", "[ZEB::f_pow10]" },
        { "log -1", [] { return f_log(-1); }, "Negative or zero value in log function, x = -1", "[ZEB::f_log]" },
        { "log 0", [] { return f_log(0); }, "Negative or zero value in log function, x = 0", "[ZEB::f_log]" },
        { "log10 0", [] { return f_log10(0); }, "Negative or zero value in log function, x = 0", "[ZEB::f_log10]" },
        { "sqrt", [] { return f_sqrt(-1e-300); }, "Negative value in sqrt function, x = -1e-300", "[ZEB::f_sqrt]" },
    };
    for (const Case &c : cases) {
        // An exception other than ZEB::Exception escapes and fails the whole test; a call that
        // returns reaches ADD_FAILURE, and the loop goes on.
        try {
            c.f();
            ADD_FAILURE() << c.name << " did not throw";
        }
        catch (Exception &ex) {
            EXPECT_EQ(ex.what(), c.what) << c.name;
            EXPECT_EQ(ex.location(), c.location) << c.name;
        }
    }
}

TEST(Math, CheckedFunctionsInsideTheirDomain)
{
    // The exponent limit is inclusive: 50 passes here, while 50.5 and 51 threw above; f_pow10
    // accepts 50 but not 50.0001.
    EXPECT_EQ(f_pow(2.0, 50.0), 1125899906842624.0);
    EXPECT_EQ(f_pow(2.0, 50), 1125899906842624.0);
    EXPECT_EQ(f_pow(0.0, 0.0), 1);
    // A zero base with a negative exponent gives infinity instead of throwing.
    EXPECT_EQ(f_pow(0.0, -1.0), std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(f_pow(9.0, 0.5), 3);
    EXPECT_EQ(f_pow10(50), 1e50);
    EXPECT_DOUBLE_EQ(f_pow10(-2), 0.01);
    EXPECT_DOUBLE_EQ(f_log(std::exp(2.0)), 2);
    EXPECT_DOUBLE_EQ(f_log10(1000), 3);
    EXPECT_EQ(f_sqrt(0), 0);
    EXPECT_EQ(f_sqrt(16), 4);
    EXPECT_DOUBLE_EQ(f_exp(1), 2.718281828459045);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN is not rejected as out of domain; each function returns NaN.
    for (double r : { f_pow(nan, 2.0), f_pow(2.0, nan), f_pow10(nan), f_log(nan), f_log10(nan), f_sqrt(nan) })
        EXPECT_TRUE(std::isnan(r));
}

TEST(Math, SmoothSteps)
{
    // Worked case: x = 2.5 and xMax = 10 give t = 0.25, and 3t² − 2t³ = 0.1875 − 0.03125 =
    // 0.15625; x ≤ 0 gives 0 and x ≥ xMax gives 1.
    struct Case { double x, xMax, expected; };
    const Case cases[] = {
        { 5, 10, 0.5 }, { -1, 10, 0 }, { 0, 10, 0 }, { 10, 10, 1 }, { 20, 10, 1 }, { 2.5, 10, 0.15625 },
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(scale2(c.x, c.xMax), c.expected) << c.x;
    EXPECT_EQ(scale(0), 0);
    EXPECT_EQ(scale(0.5), 0.5);
    EXPECT_EQ(scale(1), 1);
    EXPECT_DOUBLE_EQ(scale(2), -4); // not clamped: 3*4 - 2*8
}

TEST(Math, ErrorFunction)
{
    EXPECT_NEAR(error_function(0), 0, 1e-15);
    for (double x : { 0.1, 0.5, 1.0, 2.0, 3.0 }) {
        EXPECT_EQ(error_function(-x), -error_function(x));
        EXPECT_NEAR(error_function(x), std::erf(x), 2.5e-5) << x;
    }
    EXPECT_NEAR(error_function(3), 0.99997791, 2.5e-5);
}

TEST(Math, MinMaxValues)
{
    double lo = 0, hi = 0;
    min_max_values({ 3, -1, 2 }, lo, hi);
    EXPECT_EQ(lo, -1);
    EXPECT_EQ(hi, 3);
    min_max_values({ std::nan(""), 5, std::nan("") }, lo, hi);
    EXPECT_EQ(lo, 5);
    EXPECT_EQ(hi, 5);
    // An empty list leaves lo at the largest double and hi at its negation, so lo > hi shows that
    // there were no values.
    min_max_values({}, lo, hi);
    EXPECT_EQ(lo, std::numeric_limits<double>::max());
    EXPECT_EQ(hi, -std::numeric_limits<double>::max());
}

TEST(Math, AnglesAndMeanDirection)
{
    // f_atan2 takes x first, so (0, 1) gives π/2; the origin and a NaN component both give 0.
    struct Case { double x, y, expected; };
    const Case cases[] = {
        { -1, 0, PI }, { 0, -1, -PI / 2 }, { 1, 1, PI / 4 }, { 0, 1, PI / 2 }, { 0, 0, 0 },
        { -1, -1, -3 * PI / 4 }, { -1, 1, 3 * PI / 4 }, { std::nan(""), 1, 0 },
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(f_atan2(c.x, c.y), c.expected) << c.x << ", " << c.y;

    struct Mean { double a, b, expected; };
    // Means are taken on the circle: 350° and 30° average to 10°, not 190°, and 180° with 0° gives
    // 90°.
    const Mean means[] = { { 0, 90, 45 }, { 90, 180, 135 }, { 180, 0, 90 }, { 350, 30, 10 }, { 270, 260, 265 } };
    for (const Mean &m : means)
        EXPECT_NEAR(meanDeg(m.a, m.b), m.expected, 1e-9) << m.a << ", " << m.b;
}
