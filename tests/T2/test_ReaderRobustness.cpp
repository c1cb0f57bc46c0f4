// Damaged and unusual input for every reader: errors in the program's own words, only
// finite values, units written against their numbers, and databases that are never read.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cmath>
#include <sstream>

#include <ZEB_Exception.h>

#include "CalculationFixtures.h"
#include "DatabaseTestFixtures.h"
#include "T2MaterialFixtures.h"
#include "T2_ConstructionList.h"
#include "T2_Document.h"
#include "T2_MaterialList.h"
#include "T2_Project.h"

namespace {

QString writeTemp(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return path;
}

const std::string BRICK = "Name Brick\nKategorie Building boards\nRho 1800 kg/m3\nLambda 0.6 W/mK\nMew 10 -\nW_h80 0.01 m3/m3\n"
                          "W_sat 0.3 m3/m3\nA_w 0.05 kg/m2s05\n";

// A first-edition project whose one layer block holds the given lines.
QByteArray firstEditionLayer(const std::string& layerLines, const std::string& materialLines = BRICK)
{
    return QByteArray::fromStdString("FileVersion 2.0\nDOCUMENT {\nSTRUCTURE {\nLAYER_DEFINITION {\n" + layerLines
                                     + "MATERIAL_DEFINITION {\n" + materialLines + "}\n}\n}\n}\n");
}

// An XML project of one brick layer with the given width and material attributes.
QByteArray xmlProject(const QString& width, const QString& lambda, const QString& mu)
{
    return QString("<?xml version=\"1.0\"?><TavoProject version=\"2.0\"><InputData><Construction>"
                   "<Layer index=\"0\" d=\"%1\"><Material name=\"Brick\" category=\"1\" rho=\"1800\" lambda=\"%2\""
                   " mu=\"%3\" w_80=\"0.01\" w_sat=\"0.3\" m_Aw=\"0.05\"/></Layer>"
                   "</Construction></InputData></TavoProject>").arg(width, lambda, mu).toUtf8();
}

std::string read19(const QTemporaryDir& dir, const std::string& body, MaterialList::Materials& materials)
{
    const QString path = writeTemp(dir, "list.txt", QByteArray::fromStdString(
        "FileVersion 1.9 MATERIAL_LIST {\nMATERIAL_DEFINITION {\n" + body + "}\n}\n"));
    try {
        materials = MaterialList::read_1_9_list(path.toStdString());
    }
    catch (const ZEB::Exception& e) {
        return e.what();
    }
    return std::string();
}

} // namespace


// A lone "]" cannot be reduced to a keyword: it is an unknown keyword, reported in the
// program's words by every reader, whatever extension leads to the first-edition reader.
TEST(ReaderRobustness, LoneBracketIsReportedNotThrown)
{
    QTemporaryDir dir;
    // only a file that begins like a first-edition project is read as one
    const std::pair<const char*, const char*> files[] = {
        {"p.tpj", "'FileVersion' missing"},
        {"p.dat", "not a project file. Error in line 1"},
        {"p.txt", "not a project file. Error in line 1"},
    };
    for (const auto& [name, reason] : files) {
        QString error;
        EXPECT_FALSE(Project::instance().read(writeTemp(dir, name, "]"), error)) << name;
        EXPECT_TRUE(error.contains(reason)) << error.toStdString();
    }
    const char* const blocks[] = {
        "]\n", "/]\n", "LAYER_DEFINITION {\n]\n}\n",
        // found by fuzzing the block readers: a layer line whose first word is "]"
        "LAYER_DEFINITION {\r\n]    Width 1.5 cm\r\n}\n",
    };
    for (const char* body : blocks) {
        InputData input;
        std::istringstream in(body);
        std::string error;
        EXPECT_NO_THROW(input.readConstructionOld(in, "2.0", error)) << body;
        EXPECT_EQ(error.find("basic_string"), std::string::npos) << error;
    }
    Document d;
    QString error;
    EXPECT_FALSE(Project::instance().read(writeTemp(dir, "q.tpj", "FileVersion 2.0\nDOCUMENT {\n]\n}\n"), error));
    EXPECT_TRUE(error.contains("Invalid keyword ']'")) << error.toStdString();

    MaterialList::Materials materials;
    EXPECT_NE(read19(dir, "]\n", materials).find("Invalid keyword!"), std::string::npos);
    const QString header = writeTemp(dir, "h.txt", "] 1.9 MATERIAL_LIST {\n}\n");
    EXPECT_THROW(MaterialList::read_1_9_list(header.toStdString()), ZEB::Exception);
}


// Infinite or undefined widths, conductivities and diffusion resistance factors are no
// values: no reader takes them and no check passes them, so no verdict is given for them.
TEST(ReaderRobustness, OnlyFiniteLayerValues)
{
    for (const char* bad : {"inf", "-inf", "1e400", "nan"}) {
        const struct { QByteArray xml; const char* what; } cases[] = {
            {xmlProject(bad, "0.6", "10"), "width"},
            {xmlProject("0.24", bad, "10"), "lambda"},
            {xmlProject("0.24", "0.6", bad), "mu"},
        };
        for (const auto& c : cases) {
            QXmlStreamReader reader(c.xml);
            Document d;
            EXPECT_FALSE(d.readXML(reader)) << c.what << " " << bad;
        }
        // the first-edition reader takes the number, the check refuses it (a width that is
        // not above 0, also NaN, is read as the default width)
        QTemporaryDir dir;
        const std::string value = std::string(bad) + " ";
        const bool defaultWidth = !(std::strtod(bad, nullptr) > 0);
        const struct { QByteArray file; int status; } oldCases[] = {
            {firstEditionLayer("Width " + value + "m\n"), defaultWidth ? InputData::S_Valid : InputData::S_InvalidWidth},
            {firstEditionLayer("Width 0.24 m\n", "Name Brick\nRho 1800 kg/m3\nLambda " + value
                               + "W/mK\nMew 10 -\nW_h80 0.01 m3/m3\nW_sat 0.3 m3/m3\nA_w 0.05 kg/m2s05\n"),
             InputData::S_InvalidMaterial},
            {firstEditionLayer("Width 0.24 m\n", "Name Brick\nRho 1800 kg/m3\nLambda 0.6 W/mK\nMew " + value
                               + "-\nW_h80 0.01 m3/m3\nW_sat 0.3 m3/m3\nA_w 0.05 kg/m2s05\n"),
             InputData::S_InvalidMaterial},
        };
        for (const auto& c : oldCases) {
            Document d;
            QString error;
            if (!d.readOld(writeTemp(dir, "p.tpj", c.file), error))
                continue;   // refused while reading is as good
            EXPECT_EQ(d.m_inputData.check(), c.status) << bad << "\n" << c.file.toStdString();
            if (c.status == InputData::S_Valid)
                continue;
            Calculation calc;
            EXPECT_EQ(calc.calculate(d.m_inputData, HeatFlowHorizontal), Results::RC_InvalidInput) << bad;
        }
        Material m = sampleMaterial();
        m.setLambda(std::strtod(bad, nullptr));
        EXPECT_FALSE(m.isValid()) << bad;
    }
    Material m = sampleMaterial();
    m.rho = INFINITY;
    EXPECT_FALSE(m.isValid());
    m = sampleMaterial();
    m.m_Aw = INFINITY;
    EXPECT_FALSE(m.isValid());
}


// The unit may follow the number without a blank, as a stream reads "24cm" as 24 and "cm".
TEST(ReaderRobustness, UnitWrittenAgainstTheNumber)
{
    QTemporaryDir dir;
    const QByteArray file = QByteArray::fromStdString(
        "FileVersion 2.0\nDOCUMENT {\nwintertime 60d\nCLIMATE_LIST {\n"
        "CLIMATE_DEFINITION {\nTemperatur 20C\nRelHum 50%\n}\nCLIMATE_DEFINITION {\nTemperatur 12 C\nRelHum 70 %\n}\n"
        "CLIMATE_DEFINITION {\nTemperatur -10C\nRelHum 80 %\n}\nCLIMATE_DEFINITION {\nTemperatur 12 C\nRelHum 70 %\n}\n"
        "}\nSTRUCTURE {\nLAYER_DEFINITION {\nWidth 24cm\nMATERIAL_DEFINITION {\nName Brick\nRho 1.8g/cm3\n"
        "Lambda 0.6W/mK\nA_w 0.05kg/m2*s^0.5\n}\n}\n}\n}\n");
    Document d;
    QString error;
    ASSERT_TRUE(d.readOld(writeTemp(dir, "p.tpj", file), error)) << error.toStdString();
    const InputData& in = d.m_inputData;
    ASSERT_EQ(in.m_layers.size(), 1u);
    EXPECT_DOUBLE_EQ(in.m_layers[0].m_width, 0.24);
    EXPECT_DOUBLE_EQ(in.m_layers[0].material.rho, 1800);
    EXPECT_DOUBLE_EQ(in.m_layers[0].material.m_lambda, 0.6);
    EXPECT_DOUBLE_EQ(in.m_layers[0].material.m_Aw, 0.05);
    EXPECT_DOUBLE_EQ(in.m_assessmentConditions.condensationInsideCond().m_temperature, 20);
    EXPECT_DOUBLE_EQ(in.m_assessmentConditions.condensationInsideCond().m_relativeHumidity, 50);
    EXPECT_DOUBLE_EQ(in.m_assessmentConditions.condensationOutsideCond().m_temperature, -10);
    EXPECT_DOUBLE_EQ(in.m_assessmentConditions.condensationTime(true), 60);

    MaterialList::Materials materials;
    ASSERT_EQ(read19(dir, "Name Lime\nRho 1.6kg/dm3\nLambda 0.7W/mK\nMew 10 -\nW_hyg 3Vol%\nW_sat 35Vol%\nA_w 0.01kg/m2*s^0.5\n", materials), "");
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_DOUBLE_EQ(materials[0]->rho, 1600);
    EXPECT_DOUBLE_EQ(materials[0]->m_lambda, 0.7);
    EXPECT_DOUBLE_EQ(materials[0]->w_80, 0.03);
    EXPECT_DOUBLE_EQ(materials[0]->m_Aw, 0.01);

    // a number that runs into something that is no unit stays an error
    EXPECT_NE(read19(dir, "Name Lime\nLambda 0,7W/mK\n", materials), "");
    EXPECT_NE(read19(dir, "Name Lime\nLambda 0.7\n", materials), "");
}


// A database that was never read holds nothing of the user's file: it must leave it as it is.
TEST(ReaderRobustness, DatabasesNeverReadAreNotSaved)
{
    DatabaseFolders folders;
    const QString userFile = folders.userFile("UserData.vmat");
    {
        MaterialList list("de");
        list.add(sampleMaterial());
    }
    const QByteArray saved = readBytes(userFile);
    ASSERT_FALSE(saved.isEmpty());
    {
        MaterialList list("de");     // never read, never changed
    }
    EXPECT_EQ(readBytes(userFile), saved);
    EXPECT_FALSE(QFile::exists(userFile + ".backup"));
    {
        MaterialList list("de");     // read and left as it was: written back unchanged
        ASSERT_TRUE(list.readUserMaterials());
    }
    EXPECT_EQ(MaterialList::readUserMaterials(userFile).size(), 1u);

    QString constructionFile;
    {
        ConstructionList list("de");
        constructionFile = list.filePath();
        list.add(Construction("Wall", {MaterialLayer(sampleMaterial(), 0.1)}));
    }
    const QByteArray constructions = readBytes(constructionFile);
    ASSERT_FALSE(constructions.isEmpty());
    {
        ConstructionList list("de");
    }
    EXPECT_EQ(readBytes(constructionFile), constructions);
    EXPECT_FALSE(QFile::exists(constructionFile + ".backup"));
    {
        ConstructionList list("de");
        ASSERT_TRUE(list.read());
        ASSERT_TRUE(list.remove(0));
    }
    EXPECT_FALSE(QFile::exists(constructionFile));   // the change is saved: an empty list moves it aside
    EXPECT_EQ(readBytes(constructionFile + ".backup"), constructions);
}
