/*
 * Tests the XML form of a material. toXML writes one element. fromXML wraps an element as
 * <Layer>…<Next/></Layer> and steps the reader onto Material before calling readXML. The tests
 * cover exact attribute order and number form under a comma locale, a round trip with escaped
 * text, the value readXML returns, targets kept for absent attributes, and bad attributes that
 * raise a reader error and leave the target unchanged.
 */
#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

#include "T2_Material.h"
#include "T2MaterialFixtures.h"

namespace {

QString toXML(const Material& m)
{
    QString text;
    QXmlStreamWriter w(&text);
    m.writeXML(w);
    return text;
}

// Reads the Material element inside <Layer>...</Layer>; returns the result of readXML.
bool fromXML(const QString& materialElement, Material& m, QXmlStreamReader& r)
{
    // The trailing Next element lets RoundTrip check where readXML leaves the reader.
    r.addData("<Layer>" + materialElement + "<Next/></Layer>");
    // The first call lands on Layer and the second on Material, the element readXML expects to
    // start on.
    r.readNextStartElement();
    r.readNextStartElement();
    return m.readXML(r);
}

// Must equal toXML(sampleMaterial()) exactly, so attribute order, quoting and spacing all count.
const char* const SAMPLE_XML =
    "<Material name=\"Mineral wool\" materialId=\"17\" cat=\"5\" productName=\"MW 035\" producer=\"Producer\" "
    "dataSource=\"Source\" notes=\"notes\" rho=\"50\" lambda=\"0.035\" mu=\"1\" mu_min=\"0.9\" mu_max=\"1.2\" "
    "w_80=\"0.001\" w_sat=\"0.9\" m_Aw=\"0.002\" sd_value=\"0\" color=\"10 20 30\" isAir=\"0\" isWood=\"0\" "
    "isWoodbased=\"0\" isFoil=\"0\"/>";

} // namespace

TEST(MaterialXML, WritesAllAttributesInOrder)
{
    DefaultLocale comma(QLocale(QLocale::German, QLocale::Germany));   // must not change the file form
    EXPECT_EQ(toXML(sampleMaterial()).toStdString(), SAMPLE_XML);
}

TEST(MaterialXML, NumberFormAndFlags)
{
    Material m = sampleMaterial();
    m.rho = 1234567;
    m.w_80 = 1.0e-5;
    m.m_Aw = 0.123456789;
    m.mu_max = 1800;
    m.color = QColor();
    m.cat.category = MaterialCategory::None;
    m.setFlags(true, false, true, false);
    const QString xml = toXML(m);
    // Numbers keep six significant digits and switch to exponent form: 1234567 becomes
    // 1.23457e+06, and 0.123456789 becomes 0.123457. An invalid colour is written as 0 0 0, and
    // category None as 13.
    for (const char* part : {" rho=\"1.23457e+06\"", " w_80=\"1e-05\"", " m_Aw=\"0.123457\"", " mu_max=\"1800\"",
                             " color=\"0 0 0\"", " cat=\"13\"", " isAir=\"1\" isWood=\"0\" isWoodbased=\"1\" isFoil=\"0\""})
        EXPECT_TRUE(xml.contains(part)) << part << "\n" << xml.toStdString();
}

TEST(MaterialXML, RoundTrip)
{
    Material m = sampleMaterial();
    m.sd_value = 0.25;
    // Markup characters, quotes and a non-ASCII letter must be escaped on write and restored on
    // read.
    m.name = "Brick <\"&'> ä";
    m.notes = "line 1\nline 2";
    m.setFlags(true, true, true, true);
    m.setID(32770);

    Material back;
    back.measuringDate = QDate(2001, 2, 3);
    back.setDBTypes({4});
    QXmlStreamReader r;
    EXPECT_TRUE(fromXML(toXML(m), back, r));
    EXPECT_FALSE(r.hasError());
    EXPECT_TRUE(back == m);
    EXPECT_EQ(back.notes, m.notes);
    EXPECT_EQ(back.materialId, 32770u);
    EXPECT_EQ(back.sd_value, 0.25);
    EXPECT_EQ(back.flags, m.flags);
    // not stored: kept as the target had them
    EXPECT_EQ(back.measuringDate, QDate(2001, 2, 3));
    EXPECT_EQ(back.dbTypes, std::vector<int>{4});
    // the reader is left on the element's end tag
    EXPECT_TRUE(r.isEndElement());
    EXPECT_EQ(r.name(), "Material");
    ASSERT_TRUE(r.readNextStartElement());
    EXPECT_EQ(r.name(), "Next");
}

TEST(MaterialXML, ReadResultAndDefaults)
{
    const QString sample = SAMPLE_XML;
    // valid is the expected return of readXML; check inspects the material afterwards.
    const struct { const char* what; QString xml; bool valid; std::function<void(const Material&)> check; } cases[] = {
        {"invalid colour comes back black", toXML([] { Material m = sampleMaterial(); m.color = QColor(); return m; }()), true,
         [](const Material& m) { EXPECT_EQ(m.color, QColor(0, 0, 0)); EXPECT_FALSE(m == [] { Material s = sampleMaterial(); s.color = QColor(); return s; }()); }},
        {"category 13", QString(sample).replace("cat=\"5\"", "cat=\"13\""), false,
         [](const Material& m) { EXPECT_EQ(m.cat.category, 13); EXPECT_EQ(m.rho, 50); }},
        {"category -1 kept unchecked", QString(sample).replace("cat=\"5\"", "cat=\"-1\""), false,
         [](const Material& m) { EXPECT_EQ(m.cat.category, -1); }},
        {"missing Aw keeps target", QString(sample).replace("m_Aw=\"0.002\"", ""), true,
         [](const Material& m) { EXPECT_EQ(m.m_Aw, 0.5); }},
        {"empty name", QString(sample).replace("name=\"Mineral wool\"", "name=\"\""), true,
         [](const Material& m) { EXPECT_EQ(m.name, "Unknown"); }},
        {"values failing the checks are still read", QString(sample).replace("w_sat=\"0.9\"", "w_sat=\"2\""), false,
         [](const Material& m) { EXPECT_EQ(m.w_sat, 2); EXPECT_EQ(m.color, QColor(10, 20, 30)); }},
        {"colour component out of range", QString(sample).replace("10 20 30", "300 20 30"), true,
         [](const Material& m) { EXPECT_FALSE(m.color.isValid()); }},
        {"flags as numbers", QString(sample).replace("isFoil=\"0\"", "isFoil=\"2\""), true,
         [](const Material& m) { EXPECT_TRUE(m.isFoil()); EXPECT_FALSE(m.isAir()); }},
        {"absent category, id and flags", "<Material name=\"x\" rho=\"1\" lambda=\"1\" mu=\"1\" w_80=\"0.1\" w_sat=\"0.2\" color=\"1 2 3\"/>", false,
         [](const Material& m) { EXPECT_EQ(m.cat.category, MaterialCategory::None); EXPECT_EQ(m.materialId, 0u); EXPECT_TRUE(m.flags.empty()); }},
    };
    for (const auto& c : cases) {
        Material m;
        // Target values that cases such as "missing Aw keeps target" look for.
        m.m_Aw = 0.5;
        m.setFlags(true, true, false, false);
        QXmlStreamReader r;
        EXPECT_EQ(fromXML(c.xml, m, r), c.valid) << c.what;
        // No case raises a reader error, not even those where readXML returns false.
        EXPECT_FALSE(r.hasError()) << c.what << ": " << r.errorString().toStdString();
        c.check(m);
    }
}

TEST(MaterialXML, BadAttributeRaisesErrorAndKeepsNothing)
{
    const QString sample = SAMPLE_XML;
    // Each case breaks one or more attributes; error is the errorString the reader must report.
    const struct { QString xml; const char* error; } cases[] = {
        {QString(sample).replace("rho=\"50\"", "rho=\"abc\""), "Invalid value for attribute 'rho'."},
        {QString(sample).replace("m_Aw=\"0.002\"", "m_Aw=\"0,002\""), "Invalid value for attribute 'm_Aw'."},
        {QString(sample).replace("cat=\"5\"", "cat=\"5.0\""), "Invalid value for attribute 'cat'."},
        {QString(sample).replace("isWood=\"0\"", "isWood=\"no\""), "Invalid value for attribute 'isWood'."},
        {QString(sample).replace("color=\"10 20 30\"", ""), "Invalid encoding '' of material colour."},
        {QString(sample).replace("10 20 30", "10  20 30"), "Invalid encoding '10  20 30' of material colour."},
        {QString(sample).replace("10 20 30", "10,20,30"), "Invalid encoding '10,20,30' of material colour."},
        {QString(sample).replace("10 20 30", "10 20 x"), "Invalid encoding '10 20 x' of material colour."},
        {QString(sample).replace("10 20 30", "10 20"), "Invalid encoding '10 20' of material colour."},
        // the first error raised is the one reported
        {QString(sample).replace("rho=\"50\"", "rho=\"abc\"").replace("10 20 30", "10,20,30"),
         "Invalid value for attribute 'rho'."},
    };
    for (const auto& c : cases) {
        // Starts from airMaterial, so any partly applied value would show in the comparisons
        // below.
        Material m = airMaterial();
        const Material before = m;
        QXmlStreamReader r;
        EXPECT_FALSE(fromXML(c.xml, m, r)) << c.error;
        EXPECT_EQ(r.errorString().toStdString(), c.error);
        EXPECT_TRUE(m == before) << c.error;
        EXPECT_EQ(m.flags, before.flags) << c.error;
        EXPECT_EQ(m.materialId, before.materialId) << c.error;
    }
}
