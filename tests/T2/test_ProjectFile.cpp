/*
 * Tests Document's XML form on its own, without a file on disk or Project: a document is written
 * through writeXML into a string or a buffer, then read back through readXML from a
 * QXmlStreamReader. readDocument returns readXML's result and takes the reader's error text, and
 * it also checks that the two agree. fullDocument moves every part of the file away from its
 * defaults, so a round trip shows that each field is carried. The other tests cover the written
 * frame, which root elements and versions are accepted, the reader's messages, and what reading
 * keeps or resets in a document that already holds data.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "CalculationFixtures.h"
#include "T2_Document.h"
#include "T2MaterialFixtures.h"

namespace {

// Body of a project with one 0.1 m brick layer and the fixture climate; RootElement puts it under
// each root it tries.
const QString INPUT_DATA =
    QString("<InputData><Construction><Layer index=\"0\" d=\"0.1\"><Material name=\"Brick\" cat=\"2\" rho=\"1800\" "
            "lambda=\"0.8\" mu=\"10\" w_80=\"0.01\" w_sat=\"0.25\" color=\"1 2 3\"/></Layer></Construction>")
    + fileClimateXml() + "</InputData>";

bool readDocument(const QString& xml, Document& d, QString& error)
{
    QXmlStreamReader r(xml);
    const bool ok = d.readXML(r);
    // The message comes from the reader, so readXML must raise its failures on the reader; a bare
    // false return would leave error empty.
    error = r.hasError() ? r.errorString() : QString();
    // A false return with no reader error, or an error with a true return, fails here.
    EXPECT_EQ(ok, !r.hasError());
    return ok;
}

// A document with every part of the file filled and away from the defaults.
Document fullDocument()
{
    Document d;
    InputData& in = d.m_inputData;
    Material wood = sampleMaterial();
    wood.name = "Spruce";
    // The new name and flags make the third layer differ from the first, so a mix-up of layers on
    // reading would show.
    wood.setFlags(false, true, false, false);
    in.m_layers = {MaterialLayer(sampleMaterial(), 0.18), MaterialLayer(airMaterial(), 0.02),
                   MaterialLayer(wood, 0.0125)};
    AssessmentConditions& ac = in.m_assessmentConditions;
    // All four conditions differ from the defaults; the surface resistances 0.2 and 0.05 are
    // checked by value after the round trip.
    ac.setCondensationInsideCond(BoundaryCondition(21.5, 55, 0.13, PT_Condensation, false));
    ac.setEvaporationInsideCond(BoundaryCondition(16, 65, 0.2, PT_Evaporation, false));
    ac.setCondensationOutsideCond(BoundaryCondition(-7.25, 83, 0.08, PT_Condensation, true));
    ac.setEvaporationOutsideCond(BoundaryCondition(13, 71.5, 0.05, PT_Evaporation, true));
    ac.setCondensationTime(75);
    ac.setEvaporationTime(110.5);
    ProjectInformation& info = d.m_projectInformation;
    // Holds <, >, & and quotes, which the writer must escape and the reader must restore.
    info.m_projectName = "House <A> & \"B\"";
    info.m_constructionID = "W-3";
    // A non-ASCII letter, to check that text comes back through the encoding unchanged.
    info.m_userName = QString::fromUtf8("Zoë");
    info.m_company = "Firm";
    info.m_description = "two\nlines";
    info.m_disclaimerText = "<p>remarks</p>";
    // A new project's default direction is 2, so 0 shows that the written value is read rather
    // than defaulted.
    info.m_heatFlowDirection = 0;
    return d;
}

QString writeDocument(const Document& d)
{
    QString text;
    QXmlStreamWriter w(&text);
    d.writeXML(w);
    return text;
}

} // namespace

TEST(ProjectFile, RoundTrip)
{
    const Document d = fullDocument();
    Document back;
    // Reading must replace this value with the file's, not keep it.
    back.m_projectInformation.m_company = "stale";
    QString error;
    ASSERT_TRUE(readDocument(writeDocument(d), back, error)) << error.toStdString();
    EXPECT_TRUE(back.m_inputData.isEqual(d.m_inputData));
    EXPECT_EQ(back.m_projectInformation, d.m_projectInformation);
    const AssessmentConditions& ac = back.m_inputData.m_assessmentConditions;
    // Numbers are stored to 6 digits, so they are compared within 1e-6.
    EXPECT_NEAR(ac.evaporationInsideCond().m_surfaceResistance, 0.2, 1e-6);
    EXPECT_NEAR(ac.evaporationOutsideCond().m_surfaceResistance, 0.05, 1e-6);
    EXPECT_EQ(back.m_inputData.m_layers[2].material.name, "Spruce");
}

TEST(ProjectFile, WrittenFrame)
{
    Document d;
    d.m_inputData.m_layers.push_back(MaterialLayer(sampleMaterial(), 0.1));
    // A QBuffer holds the bytes exactly as a file would get them, encoding declaration included.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QXmlStreamWriter w(&file);
    d.writeXML(w);
    // The expected lines assume the writer's auto-formatting: one element per line, four spaces
    // for each level.
    const QStringList lines = QString::fromUtf8(file.data()).split('\n');
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0].toStdString(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_EQ(lines[1], "<!DOCTYPE TavoProject>");
    EXPECT_EQ(lines[2], "<TavoProject version=\"2.0\">");
    EXPECT_EQ(lines[3], "    <InputData>");
    EXPECT_EQ(lines[4], "        <Construction>");
    EXPECT_EQ(lines[5], "            <Layer index=\"0\" d=\"0.1\">");
    EXPECT_TRUE(lines[6].startsWith("                <Material name=\"Mineral wool\""));
    EXPECT_TRUE(lines.contains("    <ProjectInformation>"));
    // Exactly one closing root tag, so the frame is not written twice.
    EXPECT_EQ(lines.filter("</TavoProject>").size(), 1);
}

// Accepted and refused roots, with and without a document type declaration.
TEST(ProjectFile, RootElement)
{
    // Every refused root gets this same message, whatever its name or version.
    const QString refused = "File is not a Vexalon 2 Pro project file.";
    struct Case { QString head; QString root; QString tail; bool ok; };
    const QString decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // TavoProject 2.0 and PelagorProject 1.0 are accepted, whatever the declaration or doctype
    // before them; another version, a missing version, lower-case letters or another name are all
    // refused.
    const Case cases[] = {
        {decl + "<!DOCTYPE TavoProject>", "<TavoProject version=\"2.0\">", "</TavoProject>", true},
        {"<!-- comment -->", "<TavoProject version=\"2.0\">", "</TavoProject>", true},
        {decl + "<!DOCTYPE Other>", "<PelagorProject version=\"1.0\">", "</PelagorProject>", true},
        {"", "<TavoProject version=\"1.0\">", "</TavoProject>", false},
        {"", "<PelagorProject version=\"2.0\">", "</PelagorProject>", false},
        {"", "<tavoproject version=\"2.0\">", "</tavoproject>", false},
        {"", "<TavoProject>", "</TavoProject>", false},
        {"", "<Project version=\"2.0\">", "</Project>", false},
    };
    for (const Case& c : cases) {
        Document d;
        QString error;
        EXPECT_EQ(readDocument(c.head + c.root + INPUT_DATA + c.tail, d, error), c.ok) << c.root.toStdString();
        EXPECT_EQ(error, c.ok ? QString() : refused) << c.root.toStdString();
        // A refused root reads no layers at all.
        EXPECT_EQ(d.m_inputData.m_layers.size(), c.ok ? 1u : 0u) << c.root.toStdString();
    }
}

TEST(ProjectFile, ReaderErrors)
{
    struct Case { QString xml; QString error; };
    // The first three messages are QXmlStreamReader's own; the last two come from readXML when an
    // attribute does not parse as a number.
    const Case cases[] = {
        {"", "Premature end of document."},
        {"<TavoProject version=\"2.0\"><InputData>", "Premature end of document."},
        {"<TavoProject version=\"2.0\"></TavoProject><more/>", "Extra content at end of document."},
        {"<TavoProject version=\"2.0\"><InputData><Options tT=\"sixty\"/></InputData></TavoProject>",
         "Invalid value for attribute 'tT'."},
        {"<TavoProject version=\"2.0\"><InputData><Construction><Layer index=\"first\" d=\"1\"/></Construction>"
         "</InputData></TavoProject>", "Invalid value for attribute 'index'."},
    };
    for (const Case& c : cases) {
        Document d;
        QString error;
        EXPECT_FALSE(readDocument(c.xml, d, error)) << c.xml.toStdString();
        EXPECT_EQ(error, c.error) << c.xml.toStdString();
    }
}

// Unknown elements anywhere below the root are skipped; reading starts from
// a new calculation input but keeps the project information; invalid input
// marks the results as invalid until the next calculation.
TEST(ProjectFile, ReadingIntoADocument)
{
    // Starts from a filled document to show what reading resets and what it keeps.
    Document d = fullDocument();
    d.m_calculation.m_results.m_resultCode = Results::RC_OneCondensationZone;
    QString error;
    // The InputData inside the unknown Newer element is skipped with it; only the later InputData
    // is read, and its alpha_i of 0 is invalid.
    ASSERT_TRUE(readDocument("<TavoProject version=\"2.0\"><Newer a=\"1\"><InputData/></Newer>"
                             "<InputData><Climate><Interior alpha_i=\"0\"/></Climate></InputData></TavoProject>",
                             d, error));
    // Empty although fullDocument had three layers: reading starts from a new input.
    EXPECT_TRUE(d.m_inputData.m_layers.empty());
    EXPECT_EQ(d.m_inputData.m_status, InputData::S_InvalidClimate);
    EXPECT_EQ(d.m_calculation.m_results.m_resultCode, Results::RC_InvalidInput);
    // The file has no ProjectInformation, so the old one stays.
    EXPECT_EQ(d.m_projectInformation.m_projectName, fullDocument().m_projectInformation.m_projectName);

    Document valid;
    valid.m_calculation.m_results.m_resultCode = Results::RC_OneCondensationZone;
    ASSERT_TRUE(readDocument(QString("<TavoProject version=\"2.0\">") + INPUT_DATA +
                             "<ProjectInformation><ProjectName>P</ProjectName></ProjectInformation></TavoProject>",
                             valid, error));
    // Valid input leaves the earlier result code untouched: reading sets RC_InvalidInput only for
    // invalid input and does not calculate.
    EXPECT_EQ(valid.m_calculation.m_results.m_resultCode, Results::RC_OneCondensationZone);
    EXPECT_EQ(valid.m_projectInformation.m_projectName, "P");
}
