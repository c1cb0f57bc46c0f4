#ifndef T2_BoundaryConditionH
#define T2_BoundaryConditionH

/*! The period a boundary value applies to. */
enum PeriodType {
    PT_Condensation = 0,    ///< winter
    PT_Evaporation = 1,     ///< summer
    PT_Both = 2,
    PT_None = 3
};

/*! One quantity of a boundary condition. */
enum ValueType {
    VT_Temperature = 0,
    VT_RelativeHumidity = 1,
    VT_SurfaceResistance = 2
};

/*! Climate preset types: 0 custom, 1 to 10 indoor, 11 to 16 outdoor, 17 no preset. */
enum BoundaryClimateType {
    BCT_Custom = 0,
    BCT_DIN4108_2001_IndoorHorizontalUpwards = 1,
    BCT_DIN4108_2001_IndoorDownwards = 2,
    BCT_ISO6946_IndoorHorizontal = 3,
    BCT_ISO6946_IndoorDownwards = 4,
    BCT_ISO6946_IndoorUpwards = 5,
    BCT_ISO13788_IndoorOtherSurfaces = 6,
    BCT_ISO13788_IndoorGlazings = 7,
    BCT_DIN4108_8_IndoorBuiltInCupboards = 8,
    BCT_DIN4108_8_IndoorBehindCupboards = 9,
    BCT_DIN4108_2024_Indoor = 10,
    BCT_DIN4108_2001_Outdoor = 11,
    BCT_DIN4108_2001_OutdoorVentilated = 12,
    BCT_DIN4108_2024_Outdoor = 13,
    BCT_DIN4108_2001_OutdoorGround = 14,
    BCT_DIN4108_2024_OutdoorGround = 15,
    BCT_ISO6946_Outdoor = 16,
    BCT_None = 17
};

/*! True when a and b match within the absolute climate tolerance 1e-4. */
bool climateValuesMatch(double a, double b);

/*! The climate of one side in one period. */
class BoundaryCondition
{
public:
    BoundaryCondition() = default;
    BoundaryCondition(double T, double rh, double Rs, PeriodType period, bool outside);

    /*! Back to the defaults. */
    void clear();
    void swap(BoundaryCondition& other);
    /*! Temperature, humidity and surface resistance within 1e-4; period and side are ignored. */
    bool equalValues(const BoundaryCondition& other) const;
    /*! The preset whose values these are (0 custom when none). */
    BoundaryClimateType boundaryType() const;

    double      m_temperature = 0;          ///< C
    double      m_relativeHumidity = 0;     ///< %
    double      m_surfaceResistance = 0;    ///< m2K/W
    PeriodType  m_period = PT_None;
    bool        m_outside = true;
};

#endif // T2_BoundaryConditionH
