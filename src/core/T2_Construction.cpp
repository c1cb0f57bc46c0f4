/*
 * Compares, clears and serialises a named layer sequence. A record holds a version, the layer
 * count, the name and the notes, then each layer as MaterialLayer writes it, and read expects that
 * same order.
 */
#include "T2_Construction.h"

#include <QDataStream>

namespace {

const qint32 CONSTRUCTION_RECORD_VERSION = 1;

} // namespace


bool Construction::equal(const Construction& other) const {
    if (layers.size() != other.layers.size() || m_name != other.m_name || m_notes != other.m_notes)
        return false;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].material != other.layers[i].material)
            return false;
    }
    return true;
}


void Construction::clear() {
    m_name.clear();
    m_notes.clear();
    layers.clear();
}


void Construction::write(QDataStream& s) const {
    s << CONSTRUCTION_RECORD_VERSION << static_cast<qint32>(layers.size()) << m_name << m_notes;
    for (const MaterialLayer& l : layers)
        l.writeLayer(s);
}


bool Construction::read(QDataStream& s) {
    qint32 version = 0;
    qint32 count = 0;
    // The version is read but not checked, and a zero or negative count reads no layers.
    s >> version >> count >> m_name >> m_notes;
    layers.clear();
    for (qint32 i = 0; i < count; ++i) {
        MaterialLayer l;
        if (!l.readLayer(s))
            return false;
        layers.push_back(l);
    }
    // A stream that ran short fails here even if no layer read reported it.
    return s.status() == QDataStream::Ok;
}
