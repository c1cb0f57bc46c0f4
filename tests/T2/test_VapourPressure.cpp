#include <gtest/gtest.h>

#include <cmath>

#include <QLine>
#include <QPoint>

#include "T2_Calculation.h"

// Reference values worked out from the published constants:
// DIN 4108-3: 4.689 (1.486 + T/100)^12.3 below 0 C, 288.68 (1.098 + T/100)^8.02 from 0 C;
// Magnus: 610.5 exp(21.875 T / (265.5 + T)) below 0 C, 610.5 exp(17.269 T / (237.3 + T)) from 0 C.
TEST(VapourPressure, SaturationPressureBothFormulasBothBranches)
{
    struct Case { double T; double din; double magnus; };
    const Case cases[] = {
        {-20,    103.4533,  102.7399},
        {-10,    259.8771,  259.3332},
        {-0.5,   587.3642,  585.8154},
        {-1e-9,  612.2257,  610.5},     // ice branch of the DIN formula just below 0 C
        {0,      611.0088,  610.5},     // 0 C is on the water branch (ice branch would give 612.23)
        {0.5,    633.6834,  633.0746},
        {10,     1229.2505, 1227.3099},
        {20,     2338.1896, 2336.9511},
        {30,     4240.1792, 4240.5051},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        EXPECT_NEAR(Calculation::pvsat(c.T), c.din, 1e-3);
        EXPECT_NEAR(Calculation::pvsat_new(c.T), c.magnus, 1e-3);
    }
}

TEST(VapourPressure, PartialPressureScalesWithHumidity)
{
    EXPECT_NEAR(Calculation::pv(20, 50), 2338.1896 * 0.5, 1e-3);
    EXPECT_NEAR(Calculation::pv(-10, 80), 259.8771 * 0.8, 1e-3);
    EXPECT_NEAR(Calculation::pv_new(20, 50), 2336.9511 * 0.5, 1e-3);
    EXPECT_NEAR(Calculation::pv_new(-10, 80), 259.3332 * 0.8, 1e-3);
    EXPECT_EQ(Calculation::pv(20, 0), 0.0);
}

TEST(VapourPressure, InverseOfDinFormula)
{
    // 1700 Pa: exact inverse 100 ((1700/288.68)^(1/8.02) - 1.098) = 14.943 C
    EXPECT_NEAR(Calculation::T_pvsat(1700), 14.943, 1e-3);
    // the rounded constants of the inverse leave a few hundredths of a kelvin,
    // most just below 0 C where the ice pressure is above 611 Pa
    double worst = 0;
    for (int i = -4000; i <= 8000; ++i) {
        const double T = i / 100.0;
        const double err = std::fabs(Calculation::T_pvsat(Calculation::pvsat(T)) - T);
        worst = std::max(worst, err);
        ASSERT_LT(err, 0.03) << "T = " << T;
    }
    EXPECT_GT(worst, 0.02);     // the branch switch at 611 Pa is where the loss shows
    // away from 0 C both branches invert to a few thousandths
    for (double T : {-30.0, -10.0, -1.0, 1.0, 10.0, 25.0, 60.0})
        EXPECT_NEAR(Calculation::T_pvsat(Calculation::pvsat(T)), T, 0.004) << T;
}

TEST(VapourPressure, SegmentIntersection)
{
    struct Case { QLine a; QLine b; bool hit; QPoint p; };
    const Case cases[] = {
        {QLine(0, 0, 10, 10), QLine(0, 10, 10, 0), true, QPoint(5, 5)},
        // end point shared
        {QLine(0, 0, 10, 0), QLine(10, 0, 10, 10), true, QPoint(10, 0)},
        // (1.5, 0.5) truncated
        {QLine(0, 0, 3, 1), QLine(0, 1, 3, 0), true, QPoint(1, 0)},
        // (-1.5, -0.5) truncated toward zero, not floored
        {QLine(-3, -1, 0, 0), QLine(-3, 0, 0, -1), true, QPoint(-1, 0)},
        // collinear and overlapping: zero denominator
        {QLine(0, 0, 10, 0), QLine(5, 0, 15, 0), false, QPoint()},
        // parallel
        {QLine(0, 0, 10, 0), QLine(0, 1, 10, 1), false, QPoint()},
        // the lines cross, the segments do not
        {QLine(0, 0, 1, 1), QLine(10, 0, 0, 10), false, QPoint()},
        {QLine(0, 0, 10, 10), QLine(6, 0, 20, 0), false, QPoint()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.x1() << "," << c.a.y1() << " " << c.b.x1() << "," << c.b.y1());
        QPoint p(-99, -99);
        EXPECT_EQ(Calculation::intersection(c.a, c.b, p), c.hit);
        if (c.hit) {
            EXPECT_EQ(p, c.p);
        }
    }
}
