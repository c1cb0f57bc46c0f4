#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

#include "CalculationFixtures.h"
#include "T2_InputData.h"
#include "T2MaterialFixtures.h"

namespace {

// Positions a reader on the outer element of the text.
void startReader(QXmlStreamReader& r, const QString& xml)
{
    r.addData(xml);
    ASSERT_TRUE(r.readNextStartElement()) << xml.toStdString();
}

InputData readInput(const QString& inputDataXml, QString* error = nullptr)
{
    InputData in;
    QXmlStreamReader r;
    startReader(r, inputDataXml);
    in.readXML(r);
    if (error)
        *error = r.hasError() ? r.errorString() : QString();
    else
        EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return in;
}

QString layerXml(int index, double d, const QString& name)
{
    return QString("<Layer index=\"%1\" d=\"%2\"><Material name=\"%3\" cat=\"5\" rho=\"50\" lambda=\"0.04\" mu=\"1\" "
                   "w_80=\"0.001\" w_sat=\"0.9\" m_Aw=\"0\" color=\"1 2 3\"/></Layer>").arg(index).arg(d).arg(name);
}

QStringList layerNames(const InputData& in)
{
    QStringList names;
    for (const MaterialLayer& l : in.m_layers)
        names << l.material.name;
    return names;
}

QString writeInput(const InputData& in)
{
    QString text;
    QXmlStreamWriter w(&text);
    in.writeXML(w);
    return text;
}

} // namespace

TEST(InputDataXML, WritesLayersClimateAndOptionsInOrder)
{
    DefaultLocale comma(QLocale(QLocale::German, QLocale::Germany));   // must not change the file form
    InputData in;
    in.m_layers.push_back(MaterialLayer(sampleMaterial(), 0.0125));
    in.m_layers.push_back(MaterialLayer(sampleMaterial(), 0.00001));
    in.m_assessmentConditions.setType(AssessmentConditions::ST_DIN4108_2001);
    const QString xml = writeInput(in);
    const int first = xml.indexOf("<Layer index=\"0\" d=\"0.0125\"><Material name=\"Mineral wool\"");
    const int second = xml.indexOf("<Layer index=\"1\" d=\"1e-05\"><Material ");
    const int interior = xml.indexOf("<Climate><Interior T_i=\"20\" rh_i=\"50\" alpha_i=\"7.69231\" T_i_summer=\"12\" "
                                     "rh_i_summer=\"70\" alpha_i_summer=\"7.69231\"/>");
    const int exterior = xml.indexOf("<Exterior T_e=\"-10\" rh_e=\"80\" alpha_e=\"25\" T_e_summer=\"12\" "
                                     "rh_e_summer=\"70\" alpha_e_summer=\"25\"/></Climate>");
    const int options = xml.indexOf("<Options tT=\"60\" tT_summer=\"90\"/></InputData>");
    EXPECT_TRUE(xml.startsWith("<InputData><Construction>")) << xml.toStdString();
    EXPECT_GE(first, 0);
    EXPECT_GT(second, first);
    EXPECT_GT(interior, second);
    EXPECT_GT(exterior, interior);
    EXPECT_GT(options, exterior) << xml.toStdString();
}

// Every standard reopens as itself: the evaporation-period surface
// resistances are written, so detection does not fall back to custom.
TEST(InputDataXML, RoundTripKeepsStandardAndValues)
{
    for (AssessmentConditions::StandardType type : {AssessmentConditions::ST_Custom,
                                                    AssessmentConditions::ST_DIN4108_2001,
                                                    AssessmentConditions::ST_DIN4108_2024}) {
        InputData in;
        in.m_assessmentConditions.setType(type, type == AssessmentConditions::ST_DIN4108_2001
                                          ? BCT_DIN4108_2001_IndoorDownwards : BCT_None);
        in.m_assessmentConditions.setType(type, type == AssessmentConditions::ST_DIN4108_2001
                                          ? BCT_DIN4108_2001_OutdoorGround : BCT_ISO6946_Outdoor);
        in.m_layers.push_back(MaterialLayer(sampleMaterial(), 0.2));
        in.m_layers.push_back(MaterialLayer(airMaterial(), 0.04));
        const AssessmentConditions::StandardType expected = in.m_assessmentConditions.detectType();
        const InputData back = readInput(writeInput(in));
        EXPECT_TRUE(back.isEqual(in)) << type;
        EXPECT_EQ(back.m_assessmentConditions.type(), expected) << type;
        EXPECT_NEAR(back.m_assessmentConditions.evaporationInsideCond().m_surfaceResistance,
                    in.m_assessmentConditions.evaporationInsideCond().m_surfaceResistance, 1e-6);
    }
    InputData in2001;
    in2001.m_assessmentConditions.setType(AssessmentConditions::ST_DIN4108_2001);
    EXPECT_EQ(readInput(writeInput(in2001)).m_assessmentConditions.type(), AssessmentConditions::ST_DIN4108_2001);
    // custom only through a differing evaporation resistance: stays custom
    in2001.m_assessmentConditions.setSingleValue(VT_SurfaceResistance, PT_Evaporation, true, 0.25);
    ASSERT_EQ(in2001.m_assessmentConditions.type(), AssessmentConditions::ST_Custom);
    EXPECT_EQ(readInput(writeInput(in2001)).m_assessmentConditions.type(), AssessmentConditions::ST_Custom);
}

// Files of earlier versions store no evaporation-period resistance: it
// then equals the condensation one, so a 2001 climate is recognised.
TEST(InputDataXML, ClimateWithoutEvaporationResistance)
{
    const InputData in = readInput(
        "<InputData><Climate>"
        "<Interior T_i=\"20\" rh_i=\"50\" alpha_i=\"7.69231\" T_i_summer=\"12\" rh_i_summer=\"70\"/>"
        "<Exterior T_e=\"-10\" rh_e=\"80\" alpha_e=\"25\" T_e_summer=\"12\" rh_e_summer=\"70\"/>"
        "</Climate><Options tT=\"60\" tT_summer=\"90\"/></InputData>");
    const AssessmentConditions& ac = in.m_assessmentConditions;
    EXPECT_EQ(ac.type(), AssessmentConditions::ST_DIN4108_2001);
    EXPECT_NEAR(ac.condensationInsideCond().m_surfaceResistance, 0.13, 1e-6);
    EXPECT_NEAR(ac.evaporationInsideCond().m_surfaceResistance, 0.13, 1e-6);
    EXPECT_NEAR(ac.evaporationOutsideCond().m_surfaceResistance, 0.04, 1e-9);
    EXPECT_DOUBLE_EQ(ac.condensationTime(true), 60);
    EXPECT_EQ(in.m_status, 0);
}

// Out-of-range values are stored as read and give status 3; the bounds are
// inclusive; alpha 0 and empty periods stay invalid for the later check().
TEST(InputDataXML, ClimateRangesSetStatus)
{
    struct Case { const char* interior; const char* options; int status; };
    const Case cases[] = {
        // the inside of the condensation period is not colder than the outside (-5 C)
        {"T_i=\"80\" rh_i=\"0\" alpha_i=\"8\" T_i_summer=\"-40\" rh_i_summer=\"100\"", "tT=\"1\" tT_summer=\"365\"", 0},
        {"alpha_i=\"0.5\"", "", 3},     // Rs 2 m2K/W
        {"", "tT=\"365.5\"", 3},
        {"T_i=\"85\"", "", 3},
        {"T_i=\"-40.1\"", "", 3},
        {"rh_i=\"100.5\"", "", 3},
        {"rh_i_summer=\"-1\"", "", 3},
        {"T_i_summer=\"81\"", "", 3},
        {"alpha_i=\"0\"", "", 3},
        {"alpha_i=\"-8\"", "", 3},
        {"", "tT=\"0\"", 3},
        {"", "tT_summer=\"-5\"", 3},
    };
    for (const Case& c : cases) {
        InputData in = readInput(QString("<InputData><Climate><Interior %1/><Exterior T_e=\"-5\" rh_e=\"80\" alpha_e=\"25\" "
                                         "T_e_summer=\"12\" rh_e_summer=\"70\"/></Climate><Options %2/></InputData>")
                                 .arg(c.interior, c.options));
        EXPECT_EQ(in.m_status, c.status) << c.interior << c.options;
        EXPECT_EQ(in.check(), c.status) << "after re-check: " << c.interior << c.options;
    }
    const InputData hot = readInput("<InputData><Climate><Interior T_i=\"85\"/></Climate></InputData>");
    EXPECT_DOUBLE_EQ(hot.m_assessmentConditions.condensationInsideCond().m_temperature, 85);
}

// Tolerated variations: children in any order, elements of a newer program outside the
// construction and beside a layer's material, indices in file order with gaps.
TEST(InputDataXML, ToleratedVariations)
{
    const InputData in = readInput(
        "<InputData>"
        "<Options tT=\"30\" tT_summer=\"40\"/>"
        "<Future><Construction>" + layerXml(0, 1, "nested") + "</Construction></Future>"
        "<Climate><Interior T_i=\"20\" rh_i=\"50\" alpha_i=\"8\" T_i_summer=\"12\" rh_i_summer=\"70\"/><Note/>"
        "<Exterior T_e=\"-7\" rh_e=\"80\" alpha_e=\"25\" T_e_summer=\"12\" rh_e_summer=\"70\"><Sub/></Exterior></Climate>"
        "<Construction>" + layerXml(0, 0.1, "A") +
        "<Layer index=\"2\" d=\"0.1\"><Extra a=\"1\"><Material name=\"X\"/></Extra>"
        "<Material name=\"B\" cat=\"5\" rho=\"50\" lambda=\"0.04\" mu=\"1\" w_80=\"0.001\" w_sat=\"0.9\" color=\"1 2 3\"/>"
        "</Layer>" + layerXml(7, 0.1, "C") + "</Construction>"
        "</InputData>");
    EXPECT_EQ(layerNames(in), QStringList({"A", "B", "C"}));
    EXPECT_DOUBLE_EQ(in.m_assessmentConditions.condensationTime(true), 30);
    EXPECT_DOUBLE_EQ(in.m_assessmentConditions.evaporationTime(true), 40);
    EXPECT_DOUBLE_EQ(in.m_assessmentConditions.condensationOutsideCond().m_temperature, -7);
    EXPECT_EQ(in.m_status, 0);
}

// Equal indices keep every layer, in file order, and name the layers whose order the file
// leaves uncertain (the same index and name kept only the first, others went by name).
TEST(InputDataXML, EqualIndicesKeepEveryLayerAndAreNamed)
{
    InputData in = readInput("<InputData><Construction>" + layerXml(1, 0.3, "b") + layerXml(1, 0.1, "B") +
                             layerXml(1, 0.2, "B") + layerXml(2, 0.4, "z") + "</Construction>"
                             + fileClimateXml() + "</InputData>");
    EXPECT_EQ(layerNames(in), QStringList({"b", "B", "B", "z"}));
    ASSERT_EQ(in.m_layers.size(), 4u);
    EXPECT_DOUBLE_EQ(in.m_layers[2].m_width, 0.2);
    EXPECT_EQ(in.fileFaults(), QStringList("Layers 1 to 3 have the same index 1 in the project file, so their order is "
                                           "uncertain: check it, then move or change a layer to confirm it."));
    EXPECT_EQ(in.m_status, InputData::S_IncompleteFile);
    EXPECT_EQ(in.check(), InputData::S_IncompleteFile);
}

TEST(InputDataXML, LayerFaultsSetStatus)
{
    // width 0: layer kept, status 1
    InputData zero = readInput("<InputData><Construction>" + layerXml(0, 0, "A") + "</Construction></InputData>");
    ASSERT_EQ(zero.m_layers.size(), 1u);
    EXPECT_EQ(zero.m_layers[0].m_width, 0);
    EXPECT_EQ(zero.m_status, 1);
    // invalid material: status 2
    InputData bad = readInput("<InputData><Construction><Layer index=\"0\" d=\"0.1\"><Material name=\"M\" rho=\"0\" "
                              "color=\"1 2 3\"/></Layer></Construction></InputData>");
    EXPECT_EQ(bad.m_status, 2);
    // no material element: default material, which is invalid
    InputData none = readInput("<InputData><Construction><Layer index=\"0\" d=\"0.1\"/></Construction></InputData>");
    ASSERT_EQ(none.m_layers.size(), 1u);
    EXPECT_EQ(none.m_layers[0].material, Material());
    // the width is taken as written also for a material given by its sd value
    InputData sd = readInput("<InputData><Construction><Layer index=\"0\" d=\"0.002\"><Material name=\"Foil\" cat=\"5\" "
                             "rho=\"900\" lambda=\"0.2\" mu=\"50000\" w_80=\"0.001\" w_sat=\"0.9\" sd_value=\"100\" "
                             "color=\"1 2 3\"/></Layer></Construction></InputData>");
    EXPECT_DOUBLE_EQ(sd.m_layers.at(0).m_width, 0.002);
}

TEST(InputDataXML, InvalidNumberStopsReading)
{
    QString error;
    const InputData in = readInput("<InputData><Construction><Layer index=\"0\" d=\"thin\"/>" + layerXml(1, 0.1, "A") +
                                   "</Construction><Options tT=\"5\"/></InputData>", &error);
    EXPECT_EQ(error, "Invalid value for attribute 'd'.");
    EXPECT_DOUBLE_EQ(in.m_assessmentConditions.condensationTime(true), 90);
}

// The file holds 1/Rs with 6 significant digits; the resistances read back are the
// ones saved, so a reopened project computes exactly what it computed before saving
// (0.13 is written as 7.69231, whose plain inverse is 0.1299999610).
TEST(InputDataXML, SurfaceResistancesReadBackExactly)
{
    for (const double rs : {0.13, 0.17, 0.1, 0.25, 0.04, 0.0833, 0.125, 3.7}) {
        SCOPED_TRACE(rs);
        InputData in;
        for (const bool inside : {true, false})
            in.m_assessmentConditions.setSingleValue(VT_SurfaceResistance, PT_Both, inside, rs);
        const InputData back = readInput(writeInput(in));
        const AssessmentConditions& c = back.m_assessmentConditions;
        for (const BoundaryCondition* bc : {&c.condensationInsideCond(), &c.condensationOutsideCond(),
                                            &c.evaporationInsideCond(), &c.evaporationOutsideCond()})
            EXPECT_EQ(bc->m_surfaceResistance, rs);
    }
}
