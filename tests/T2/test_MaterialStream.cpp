/*
 * Tests the binary stream form of materials, layers and constructions against golden bytes written
 * out by hand. materialBytes builds a material record for a given version from hex segments, with
 * each later version adding its own fields. written runs a writer callback on a fresh stream, and
 * readMaterialFrom reads a material back. Both sides call prepare, so every stream uses the same
 * QDataStream version. The tests cover golden output per version, reading every version, value
 * cleaning on read, truncated records leaving the target unchanged, and layer and construction
 * records, including partly read layer lists.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDataStream>

#include <functional>

#include "T2_Construction.h"
#include "T2_MaterialLayer.h"

namespace {

// Byte segments of a small material record, written out by hand (big-endian).
const char* const HEAD =
    "00000002" "0041"           // name "A"
    "00000007"                  // category 7
    "ffffffff"                  // notes: null string
    "00000000"                  // product name: empty string
    "00000004" "00500051"       // producer "PQ"
    "ffffffff"                  // data source: null
    "407f400000000000"          // rho 500
    "3fc0000000000000"          // lambda 0.125
    "4000000000000000";         // mu 2
// Present from version 2 on; materialBytes inserts it between HEAD and the moisture segment.
const char* const FROM_V2 =
    "3ff0000000000000"          // mu_min 1
    "4010000000000000"          // mu_max 4
    "3fe0000000000000";         // sd 0.5
const char* const MOISTURE =
    "3fc0000000000000"          // w_80 0.125
    "3fe8000000000000"          // w_sat 0.75
    "3fd0000000000000";         // Aw 0.25
// Default colour segment, three 32-bit components; materialBytes takes a replacement as its second
// argument.
const char* const COLOUR = "00000001" "00000002" "00000003";
// Flag bytes in the order setFlags takes them; the foil byte joins only from version 4.
const char* const FROM_V3 = "01" "01" "00";     // air, wood, wood-based
const char* const FROM_V4 = "01";               // foil

QByteArray materialBytes(int version, const char* colour = COLOUR)
{
    // Segments are joined as hex text and converted once, so each must have an even number of
    // digits. Example: version 3 gives HEAD, FROM_V2, MOISTURE, colour, FROM_V3 and no foil byte.
    QByteArray hex = QByteArray(HEAD) + (version >= 2 ? FROM_V2 : "") + MOISTURE + colour
                   + (version >= 3 ? FROM_V3 : "") + (version >= 4 ? FROM_V4 : "");
    return QByteArray::fromHex(hex);
}

// Values matching the segments byte for byte. The ID set last appears in no segment, so the golden
// comparison shows the writer leaves it out of the record.
Material smallMaterial()
{
    Material m;
    m.name = "A";
    m.cat = MaterialCategory(MaterialCategory::Timber);
    m.productName = "";
    m.producer = "PQ";
    m.rho = 500;
    m.setLambda(0.125);
    m.setMu(2);
    m.mu_min = 1;
    m.mu_max = 4;
    m.sd_value = 0.5;
    m.w_80 = 0.125;
    m.w_sat = 0.75;
    m.m_Aw = 0.25;
    m.color = QColor(1, 2, 3);
    m.setFlags(true, true, false, true);
    m.setID(33000);
    return m;
}

// Streams of the files are opened with this version; the records must not depend on the Qt default.
void prepare(QDataStream& s)
{
    s.setVersion(QDataStream::Qt_5_12);
}

// Collects what the callback writes, with the stream version fixed by prepare.
QByteArray written(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    prepare(s);
    write(s);
    return bytes;
}

// The id goes to readMaterial; EveryVersionReads expects it back as materialId.
bool readMaterialFrom(const QByteArray& bytes, int version, Material& m, unsigned int id = 5)
{
    QDataStream s(bytes);
    prepare(s);
    return m.readMaterial(s, version, id);
}

} // namespace

TEST(MaterialStream, GoldenBytesOfEveryVersion)
{
    const Material m = smallMaterial();
    // Compared as hex strings so a mismatch prints readable bytes.
    for (int version : {1, 2, 3, 4}) {
        EXPECT_EQ(written([&](QDataStream& s) { m.writeMaterial(s, version); }).toHex().toStdString(),
                  materialBytes(version).toHex().toStdString()) << version;
    }
    // versions outside 1..4 use the nearest layout
    EXPECT_EQ(written([&](QDataStream& s) { m.writeMaterial(s, 0); }), materialBytes(1));
    EXPECT_EQ(written([&](QDataStream& s) { m.writeMaterial(s, 7); }), materialBytes(4));
}

TEST(MaterialStream, EveryVersionReads)
{
    const Material ref = smallMaterial();
    // hasV2, hasFlags and hasFoil say which fields each version carries; -3 and 9 check that
    // reading also maps versions outside 1..4 to the nearest layout.
    const struct { int version; bool hasV2; bool hasFlags; bool hasFoil; } cases[] = {
        {-3, false, false, false}, {1, false, false, false}, {2, true, false, false},
        {3, true, true, false}, {4, true, true, true}, {9, true, true, true},
    };
    for (const auto& c : cases) {
        Material m;
        // Sentinels that must survive when the version lacks those fields. measuringDate is in no
        // segment, so it must stay unchanged in every case.
        m.mu_min = -1;
        m.mu_max = -2;
        m.sd_value = -3;
        m.setFlags(false, false, true, false);
        m.measuringDate = QDate(2000, 1, 1);
        // The bytes use the clamped layout: version -3 reads layout 1, and version 9 reads layout
        // 4.
        const int layout = qBound(1, c.version, 4);
        ASSERT_TRUE(readMaterialFrom(materialBytes(layout), c.version, m, 77)) << c.version;
        EXPECT_EQ(m.name, "A");
        EXPECT_EQ(m.cat.category, MaterialCategory::Timber);
        EXPECT_TRUE(m.notes.isNull());
        EXPECT_EQ(m.producer, "PQ");
        EXPECT_EQ(m.rho, 500);
        EXPECT_EQ(m.m_lambda, 0.125);
        EXPECT_EQ(m.m_mu, 2);
        EXPECT_EQ(m.w_80, 0.125);
        EXPECT_EQ(m.w_sat, 0.75);
        EXPECT_EQ(m.m_Aw, 0.25);
        EXPECT_EQ(m.color, QColor(1, 2, 3));
        EXPECT_EQ(m.materialId, 77u);
        EXPECT_EQ(m.measuringDate, QDate(2000, 1, 1));
        EXPECT_EQ(m.mu_min, c.hasV2 ? 1 : -1) << c.version;
        EXPECT_EQ(m.mu_max, c.hasV2 ? 4 : -2) << c.version;
        EXPECT_EQ(m.sd_value, c.hasV2 ? 0.5 : -3) << c.version;
        EXPECT_EQ(m.isAir(), c.hasFlags) << c.version;
        EXPECT_EQ(m.isWood(), c.hasFlags) << c.version;
        // The wood-based byte of FROM_V3 is 00, so this flag is false in every case.
        EXPECT_FALSE(m.isWoodBased()) << c.version;
        EXPECT_EQ(m.isFoil(), c.hasFoil) << c.version;
        // Only from version 4 does the record carry every field the reference has, including foil.
        if (c.version >= 4) {
            EXPECT_TRUE(m == ref);
        }
    }
}

TEST(MaterialStream, ReadingCleansValues)
{
    Material m;
    // category 200 and -1, colour components out of range
    QByteArray bytes = materialBytes(4, "0000012c" "fffffffb" "00000080");
    bytes.replace(6, 4, QByteArray::fromHex("000000c8"));
    ASSERT_TRUE(readMaterialFrom(bytes, 4, m));
    EXPECT_EQ(m.cat.category, MaterialCategory::None);
    // Out-of-range components come back clamped to 0..255, and alpha is opaque.
    EXPECT_EQ(m.color, QColor(255, 0, 128));
    EXPECT_EQ(m.color.alpha(), 255);

    bytes.replace(6, 4, QByteArray::fromHex("ffffffff"));
    ASSERT_TRUE(readMaterialFrom(bytes, 4, m));
    EXPECT_EQ(m.cat.category, MaterialCategory::None);

    // null and empty names
    for (const char* name : {"ffffffff", "00000000"}) {
        QByteArray noName = materialBytes(4);
        // Replacing the first 6 bytes (length plus "A") with a bare length field leaves a null or
        // empty name, which reading turns into "Unknown".
        noName.replace(0, 6, QByteArray::fromHex(name));
        ASSERT_TRUE(readMaterialFrom(noName, 4, m)) << name;
        EXPECT_EQ(m.name, "Unknown");
    }
}

TEST(MaterialStream, TruncatedMaterialFailsAndKeepsTarget)
{
    const QByteArray full = materialBytes(4);
    // Every proper prefix of the record, from empty to one byte short, must fail.
    for (int len = 0; len < full.size(); ++len) {
        Material m = smallMaterial();
        m.name = "before";
        // The copy is taken after renaming, so the comparison also shows that no name from the
        // partial record was applied.
        const Material before = m;
        EXPECT_FALSE(readMaterialFrom(full.left(len), 4, m)) << len;
        EXPECT_TRUE(m == before) << len;
        EXPECT_EQ(m.materialId, before.materialId) << len;
    }
}

TEST(MaterialStream, LayerRecord)
{
    // The width given here is overwritten below, so the record carries 0.25 rather than a width
    // derived from the sd value.
    MaterialLayer layer(smallMaterial(), 0.25);
    layer.m_width = 0.25;   // not the width its sd value gives
    // Layer record: a 4-byte version, the width as a double, then a version 4 material record.
    const QByteArray golden = QByteArray::fromHex("00000004" "3fd0000000000000") + materialBytes(4);
    EXPECT_EQ(written([&](QDataStream& s) { layer.writeLayer(s); }).toHex().toStdString(), golden.toHex().toStdString());

    // a version 2 record inside a layer reads without flags
    const QByteArray v2 = QByteArray::fromHex("00000002" "3fd0000000000000") + materialBytes(2);
    // The air flag is expected only from the version 4 record, since version 2 has no flag bytes.
    const struct { QByteArray bytes; bool air; } cases[] = {{golden, true}, {v2, false}};
    for (const auto& c : cases) {
        QDataStream s(c.bytes);
        prepare(s);
        MaterialLayer back;
        ASSERT_TRUE(back.readLayer(s));
        // atEnd shows the layer read consumed exactly its own bytes.
        EXPECT_TRUE(s.atEnd());
        EXPECT_EQ(back.m_width, 0.25);
        EXPECT_EQ(back.material.materialId, 65536u);
        EXPECT_EQ(back.material.isAir(), c.air);
    }

    // Every truncated layer record must fail and leave a default layer: width 0 and Material().
    for (int len = 0; len < golden.size(); ++len) {
        QDataStream s(golden.left(len));
        prepare(s);
        MaterialLayer back;
        EXPECT_FALSE(back.readLayer(s)) << len;
        EXPECT_EQ(back.m_width, 0) << len;
        EXPECT_EQ(back.material, Material()) << len;
    }
}

TEST(MaterialStream, ConstructionRecord)
{
    // One layer, name "C"; the notes are set empty so they are written as an empty string rather
    // than a null one.
    Construction c("C", {MaterialLayer(smallMaterial(), 0.25)});
    c.layer(0).m_width = 0.25;
    c.setNotes("");
    const QByteArray layer = QByteArray::fromHex("00000004" "3fd0000000000000") + materialBytes(4);
    // Header as compared: a leading 4-byte field, the layer count 1, the name "C" with its length,
    // and the empty notes with length 0, followed by the layer record.
    const QByteArray golden = QByteArray::fromHex("00000001" "00000001" "00000002" "0043" "00000000") + layer;
    EXPECT_EQ(written([&](QDataStream& s) { c.write(s); }).toHex().toStdString(), golden.toHex().toStdString());

    QDataStream s(golden);
    prepare(s);
    // Starting from another name and two layers shows that read replaces both.
    Construction back("old", {MaterialLayer(), MaterialLayer()});
    ASSERT_TRUE(back.read(s));
    EXPECT_TRUE(back.equal(c));
    ASSERT_EQ(back.layers.size(), 1u);
    EXPECT_EQ(back.layer(0).m_width, 0.25);
    EXPECT_EQ(back.layer(0).material.materialId, 65536u);
}

TEST(MaterialStream, ConstructionLayerCounts)
{
    // A zero count and a negative count both read as no layers, and the name is still taken; the
    // notes here are null.
    for (const char* count : {"00000000", "fffffffb"}) {
        const QByteArray bytes = QByteArray::fromHex(QByteArray("00000001") + count + "00000002" "0043" "ffffffff");
        QDataStream s(bytes);
        prepare(s);
        Construction c("old", {MaterialLayer()});
        ASSERT_TRUE(c.read(s)) << count;
        EXPECT_EQ(c.name(), "C");
        EXPECT_TRUE(c.layers.empty()) << count;
    }
}

TEST(MaterialStream, TruncatedConstructionKeepsWholeLayersOnly)
{
    std::vector<MaterialLayer> layers;
    // Layers differ in width and rho, so a layer kept at the wrong index would fail the
    // comparison.
    for (double w : {0.1, 0.2, 0.3}) {
        Material m = smallMaterial();
        m.rho = w * 1000;
        layers.emplace_back(m, w);
    }
    const Construction c("Wall", layers);
    const QByteArray full = written([&](QDataStream& s) { c.write(s); });
    const QByteArray layerBytes = written([&](QDataStream& s) { layers[0].writeLayer(s); });
    // All three layers write the same number of bytes, so the header length is the total minus
    // three layer records.
    const int header = full.size() - 3 * layerBytes.size();

    const struct { int cut; std::size_t layersKept; } cases[] = {
        {header + 2 * layerBytes.size() + 20, 2},   // inside the third layer's material
        {header + 2 * layerBytes.size() + 3, 2},    // inside the third layer's version
        {header + layerBytes.size(), 1},            // the second layer is missing entirely
        {header, 0},
    };
    // Reading fails at each cut, yet keeps the layers completed before it.
    for (const auto& cs : cases) {
        QDataStream s(full.left(cs.cut));
        prepare(s);
        Construction back;
        EXPECT_FALSE(back.read(s)) << cs.cut;
        ASSERT_EQ(back.layers.size(), cs.layersKept) << cs.cut;
        for (std::size_t i = 0; i < cs.layersKept; ++i) {
            EXPECT_EQ(back.layers[i].m_width, layers[i].m_width);
            EXPECT_EQ(back.layers[i].material, layers[i].material);
        }
    }

    // a count larger than the records present ends with an error, not with invented layers
    QByteArray tooMany = full;
    // Offset 4 holds the layer count, after the header's leading 4-byte field.
    tooMany.replace(4, 4, QByteArray::fromHex("7fffffff"));
    QDataStream s(tooMany);
    prepare(s);
    Construction back;
    EXPECT_FALSE(back.read(s));
    // The three complete layers read before the data ran out are kept.
    EXPECT_EQ(back.layers.size(), 3u);
}
