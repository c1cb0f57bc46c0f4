/*
 * Provides the vapour-pressure formulas and a segment intersection as static functions, so callers
 * need no Calculation object.
 */
#include "T2_Calculation.h"

#include <cmath>

#include <QLine>
#include <QPoint>

#include <ZEB_math.h>

double Calculation::pvsat(double T)
{
    // Below 0 C the first branch is used; at 20 C the second gives 288.68 * 1.298^8.02, about 2338
    // Pa.
    if (T < 0)
        return 4.689 * std::pow(1.486 + T / 100, 12.3);
    return 288.68 * std::pow(1.098 + T / 100, 8.02);
}

double Calculation::pvsat_new(double T)
{
    // At 20 C: 610.5 * exp(17.269 * 20 / 257.3), about 2337 Pa.
    if (T < 0)
        return 610.5 * ZEB::f_exp(21.875 * T / (265.5 + T));
    return 610.5 * ZEB::f_exp(17.269 * T / (237.3 + T));
}

double Calculation::T_pvsat(double p)
{
    // Example: p = 2338 gives 49.342 * 2338^(1/8.02) - 109.8, about 20.0 C.
    if (p < 611)
        return 88.196 * std::pow(p, 1 / 12.3) - 148.6;
    return 49.342 * std::pow(p, 1 / 8.02) - 109.8;
}

double Calculation::pv(double T, double rh)
{
    return pvsat(T) * rh / 100;
}

double Calculation::pv_new(double T, double rh)
{
    return pvsat_new(T) * rh / 100;
}

bool Calculation::intersection(const QLine& a, const QLine& b, QPoint& p)
{
    const int x1 = a.x1(), y1 = a.y1(), x2 = a.x2(), y2 = a.y2();
    const int x3 = b.x1(), y3 = b.y1(), x4 = b.x2(), y4 = b.y2();
    // d is the cross product of the two direction vectors; zero means the lines are parallel or
    // collinear.
    const int d = (y4 - y3) * (x2 - x1) - (x4 - x3) * (y2 - y1);
    if (d == 0)
        return false;
    // ua and ub are the positions of the crossing along a and b; both must lie in [0, 1]. Example:
    // (0,0)-(10,10) and (0,10)-(10,0) give d = -200 and ua = 0.5, so p = (5,5).
    const double ua = double((x4 - x3) * (y1 - y3) - (y4 - y3) * (x1 - x3)) / d;
    const double ub = double((x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3)) / d;
    if (ua < 0 || ua > 1 || ub < 0 || ub > 1)
        return false;
    p = QPoint(int(x1 + ua * (x2 - x1)), int(y1 + ua * (y2 - y1)));
    return true;
}
