/*
 * Holds the temperature, relative humidity and surface resistance of one side in one period,
 * compares two such climates value by value within an absolute tolerance, and finds the preset
 * these three values belong to through the shared climate groups.
 */
#include "T2_BoundaryCondition.h"

#include <utility>

#include "T2_ClimateGroups.h"

bool climateValuesMatch(double a, double b)
{
    const double tolerance = 1e-4;
    // Example: 20.00005 and 20 match, but 20.0002 and 20 do not.
    return a == b || (a + tolerance >= b && b + tolerance >= a);
}

BoundaryCondition::BoundaryCondition(double T, double rh, double Rs, PeriodType period, bool outside) :
    m_temperature(T),
    m_relativeHumidity(rh),
    m_surfaceResistance(Rs),
    m_period(period),
    m_outside(outside)
{
}

void BoundaryCondition::clear()
{
    *this = BoundaryCondition();
}

void BoundaryCondition::swap(BoundaryCondition& other)
{
    // Swaps every member, the period and side included.
    std::swap(*this, other);
}

bool BoundaryCondition::equalValues(const BoundaryCondition& other) const
{
    return climateValuesMatch(m_temperature, other.m_temperature)
        && climateValuesMatch(m_relativeHumidity, other.m_relativeHumidity)
        && climateValuesMatch(m_surfaceResistance, other.m_surfaceResistance);
}

BoundaryClimateType BoundaryCondition::boundaryType() const
{
    return climateGroups().type(m_temperature, m_relativeHumidity, m_surfaceResistance);
}
