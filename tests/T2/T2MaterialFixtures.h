#ifndef T2MaterialFixturesH
#define T2MaterialFixturesH

#include <QLocale>

#include "T2_Material.h"

// A plausible, valid mineral wool with all fields set, used by several suites.
inline Material sampleMaterial()
{
    Material m("Mineral wool", MaterialCategory(MaterialCategory::Insulation), "notes",
               "MW 035", "Producer", "Source", 50, 0.035, 1.0, 0.001, 0.9, 0.002, 17);
    m.color = QColor(10, 20, 30);
    m.mu_min = 0.9;
    m.mu_max = 1.2;
    return m;
}

inline Material airMaterial()
{
    Material m("Air", MaterialCategory(MaterialCategory::Miscellaneous), "", "", "", "",
               1.23, 0.025, 1.0, 0.0001, 0.001, 0, 0);
    m.setFlags(true, false, false, false);
    return m;
}

// Sets the application's default locale for one scope.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& l) : m_previous(QLocale()) { QLocale::setDefault(l); }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }
private:
    QLocale m_previous;
};

#endif // T2MaterialFixturesH
