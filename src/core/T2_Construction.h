#ifndef T2_ConstructionH
#define T2_ConstructionH

#include <QString>

#include <vector>

#include "T2_MaterialLayer.h"

class QDataStream;

/*! A reusable, named layer sequence (inside first) with notes. */
class Construction {
public:
    explicit Construction(const QString& name = QString()) : m_name(name) {}
    Construction(const QString& name, const std::vector<MaterialLayer>& layers) :
        layers(layers), m_name(name) {}

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QString notes() const { return m_notes; }
    void setNotes(const QString& notes) { m_notes = notes; }

    /*! No bounds check: i must be below the layer count. */
    const MaterialLayer& layer(unsigned int i) const { return layers[i]; }
    MaterialLayer& layer(unsigned int i) { return layers[i]; }

    /*! Same name, notes, layer count and layer materials; widths are not compared. */
    bool equal(const Construction& other) const;
    void clear();

    void write(QDataStream& s) const;
    /*! Reads a construction record; on failure the layers read so far are kept. */
    bool read(QDataStream& s);

    std::vector<MaterialLayer> layers;

private:
    QString m_name;
    QString m_notes;
};

#endif // T2_ConstructionH
