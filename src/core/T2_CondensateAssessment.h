#ifndef T2_CondensateAssessmentH
#define T2_CondensateAssessmentH

#include <QCoreApplication>
#include <QString>

#include "T2_DINCriteriaResult.h"

class InputData;
class Results;

/*! The condensate figures the DIN 4108-3 and DIN 68800-2 criteria are judged on, and the
    method they come from: the extended model where it has a solution, the Glaser method where
    it has none (no admissible solution, or a hygroscopic filling time longer than the
    condensation period), none after surface condensation or invalid input.
*/
class CondensateAssessment {
    Q_DECLARE_TR_FUNCTIONS(CondensateAssessment)
public:
    enum Basis { NotAssessable, ExtendedModel, GlaserMethod };

    /*! The figures the verdict rests on. */
    static CondensateAssessment verdictFor(const Results& results);
    /*! The figures of the Glaser method alone (NotAssessable when it has none). */
    static CondensateAssessment glaser(const Results& results);

    /*! One line saying which method the verdict rests on and why (HTML-free). */
    QString basisText() const;

    /*! Mass rounded to the 3 decimals shown is at most the limit (DIN 4108-3: must not exceed). */
    static bool condensateLimitMet(double mass, double limit);
    /*! Drying time, rounded to the 2 decimals of days shown, below 90 days; never for no drying. */
    static bool dryingTimeMet(double seconds);

    /*! Limit of the condensate mass: 0.5 kg/m2 with a non-capillary layer in a zone, else 1.0. */
    double condensateLimit(const DINCriteriaResult& criteria) const;
    bool condensateLimitMet(const DINCriteriaResult& criteria) const;
    bool woodLimitMet(const DINCriteriaResult& criteria) const;
    bool dryingTimeMet() const { return dryingTimeMet(m_dryingTime); }
    /*! The evaporable mass exceeds the condensate by the reserve (kg/m2 per year). */
    bool dryingReserveMet(double reserve) const { return m_evaporableMass > m_condensateMass + reserve; }
    /*! Condensate limit, wood limits and drying time of DIN 4108-3 all met. */
    bool fulfilsDIN4108_3(const InputData& input) const;

    bool condensate() const { return m_condensateMass > 0; }

    Basis                       m_basis = NotAssessable;
    int                         m_resultCode = 0;        ///< extended model's code the basis was chosen for
    double                      m_condensateMass = 0;    ///< kg/m2
    double                      m_evaporableMass = 0;    ///< kg/m2
    double                      m_dryingTime = 0;        ///< s, negative: does not dry
    DINCriteriaResult::ZoneList m_zones;                 ///< layer pairs as the extended model gives them
};

#endif // T2_CondensateAssessmentH
