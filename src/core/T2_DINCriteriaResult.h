#ifndef T2_DINCriteriaResultH
#define T2_DINCriteriaResultH

#include <cstddef>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QString>

class InputData;
class MaterialLayer;

/*! DIN 4108-3 criteria of the layers in the condensation zones: the
    non-capillary, wood and wood-based layers and the condensate limits of
    wood (5 % of the mass per area) and wood-based layers (3 %).
    Reads the edition and the water-uptake limit from the report settings.
*/
class DINCriteriaResult {
    Q_DECLARE_TR_FUNCTIONS(DINCriteriaResult)
public:
    typedef std::vector<std::pair<std::size_t, std::size_t>> ZoneList;

    DINCriteriaResult() = default;
    DINCriteriaResult(const InputData& input, const ZoneList& zones);

    /*! Evaluates the layers first..last of every zone; layer indices beyond
        the construction are passed over. */
    void update(const InputData& input, const ZoneList& zones);
    /*! Empties the three lists. */
    void clear();

    /*! Number of criteria rows of the report: 3, one more with wood, one more with wood-based layers. */
    int rows() const;

    std::vector<std::size_t> non_capillarMaterials() const { return m_nonCapillary; }
    std::vector<std::size_t> woodMaterials() const { return m_wood; }
    std::vector<std::size_t> woodbasedMaterials() const { return m_woodBased; }

    /*! The condensate a wood (5 %) or wood-based (3 %) layer may take: that share of its mass per area, kg/m2. */
    static double layerLimit(const MaterialLayer& layer, bool woodBased);

    /*! True when a zone contains a layer of the non-capillary list. */
    bool kPlaneWithNonCapillar(const ZoneList& zones) const;

    /*! Remark for a user-defined water-uptake limit; empty otherwise. */
    QString DIN4108AccordanceText() const;

private:
    std::vector<std::size_t>    m_nonCapillary;         ///< once per zone containing it
    std::vector<std::size_t>    m_wood;
    std::vector<std::size_t>    m_woodBased;
};

#endif // T2_DINCriteriaResultH
