#ifndef T2_CondensateAssessmentH
#define T2_CondensateAssessmentH

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

#include "T2_DINCriteriaResult.h"

class InputData;
class Results;

/*! The condensate figures the DIN 4108-3 and DIN 68800-2 criteria are judged on, and the
    method they come from: the extended model where it has a solution (a hygroscopic filling
    time longer than the condensation period is its finding of no free water), the Glaser
    method where the model has no admissible solution, none after surface condensation or
    invalid input.
*/
class CondensateAssessment {
    Q_DECLARE_TR_FUNCTIONS(CondensateAssessment)
public:
    enum Basis { NotAssessable, ExtendedModel, GlaserMethod };

    /*! The figures the verdict rests on. */
    static CondensateAssessment verdictFor(const Results& results);
    /*! The figures of the Glaser method alone (NotAssessable when it has none). */
    static CondensateAssessment glaser(const Results& results);

    /*! One wood or wood-based layer of a condensation zone against its own limit. */
    struct WoodCheck {
        std::size_t layer;      ///< index from 0
        bool        woodBased;
        double      mass;       ///< kg/m2 the layer takes
        double      limit;      ///< kg/m2
        /*! DIN 4108-3 forbids more than the limit, on the figures shown; an unknown mass fails. */
        bool met() const { return withinLimit(mass, limit); }
    };

    /*! One line saying which method the verdict rests on and why (HTML-free). */
    QString basisText() const;
    /*! Name of the method, e.g. "extended model"; empty when not assessable. */
    QString methodName() const;
    /*! Why the construction fails DIN 4108-3: criterion, figure and limit per line (HTML-free);
        empty when it passes or cannot be assessed. */
    QStringList failures(const InputData& input) const;
    /*! The verdict of the Glaser method beside the one of the extended model when the two differ,
        in one line with both figures (HTML-free); empty when they agree or one is missing. */
    static QString disagreementText(const InputData& input, const Results& results);
    /*! The verdict explained, a line each (HTML-free): its basis, why it fails, where the Glaser method disagrees. */
    static QStringList explanation(const InputData& input, const Results& results);
    /*! Why the extended model finds no condensate when its hygroscopic filling time outlasts the
        condensation period of tc seconds (HTML-free); the days with the decimals that tell them apart. */
    static QString fillingTimeText(const Results& results, double tc);
    /*! Why the construction was not calculated, a line each in rich text as the window lists them
        (the calculation's messages may hold links); empty when the input is valid and was calculated. */
    static QStringList notCalculatedReasons(const InputData& input, const Results& results);
    /*! Condensate on a surface, by the extended model or the Glaser method. */
    bool surfaceCondensation() const;

    /*! A condensate or evaporable mass in kg/m2 a verdict can rest on: a finite number not below zero. */
    static bool assessableMass(double mass);
    /*! A drying time in s a verdict can rest on: finite and not below zero, or Calculation::NO_DRYING
        for condensate that does not dry out. */
    static bool assessableDryingTime(double seconds);
    /*! Mass rounded to the 3 decimals shown is at most the limit rounded likewise (DIN 4108-3: must not
        exceed); never for a mass that is not a finite number. */
    static bool withinLimit(double mass, double limit);
    /*! Decimals of the drying time in days wherever it is shown: the verdict is judged on them. */
    static const int DRYING_DAY_DECIMALS = 2;
    /*! Drying time, rounded to the decimals of days shown, below 90 days; never for no drying. */
    static bool dryingTimeMet(double seconds);

    /*! Limit of the condensate mass: 0.5 kg/m2 with a non-capillary layer in a zone, else 1.0. */
    double condensateLimit(const DINCriteriaResult& criteria) const;
    bool condensateLimitMet(const DINCriteriaResult& criteria) const;
    /*! Each wood (woodBased false) or wood-based layer of the zones against its own limit. */
    std::vector<WoodCheck> woodChecks(const InputData& input, const DINCriteriaResult& criteria, bool woodBased) const;
    bool woodLimitMet(const InputData& input, const DINCriteriaResult& criteria, bool woodBased) const;
    bool dryingTimeMet() const { return dryingTimeMet(m_dryingTime); }
    /*! The evaporable mass exceeds the condensate by the reserve (kg/m2 per year). */
    bool dryingReserveMet(double reserve) const { return m_evaporableMass > m_condensateMass + reserve; }
    /*! Condensate limit, wood limits and drying time of DIN 4108-3 all met. */
    bool fulfilsDIN4108_3(const InputData& input) const;

    bool condensate() const { return m_condensateMass > 0; }

    Basis                       m_basis = NotAssessable;
    int                         m_resultCode = 0;        ///< extended model's code the basis was chosen for
    int                         m_glaserResultCode = 0;
    double                      m_condensateMass = 0;    ///< kg/m2
    double                      m_evaporableMass = 0;    ///< kg/m2
    double                      m_dryingTime = 0;        ///< s, negative: does not dry
    DINCriteriaResult::ZoneList m_zones;                 ///< layer pairs as the extended model gives them
    std::vector<double>         m_layerMasses;           ///< kg/m2 per layer: its own condensate, or its planes'

private:
    /*! Every figure the verdict reads is a finite number not below zero (but for no drying), and each
        layer of a zone has its mass. */
    bool figuresComplete() const;
    /*! The assessment, not assessable when a figure it would judge is missing, not finite or below zero. */
    static CondensateAssessment judgedIfComplete(CondensateAssessment a);
};

#endif // T2_CondensateAssessmentH
