#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <sstream>

#include "T2_Calculation.h"
#include "T2_Document.h"
#include "TestHelpers.h"

namespace {

QByteArray fixture(const QString& name)
{
    QFile f(testDataPath(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

// Reads the text with the file form of the reader through a temporary file.
bool readOldFile(const QByteArray& content, Document& d, QString& error, QString* path = nullptr)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath("project.tpj");
    QFile f(fileName);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    if (path)
        *path = fileName;
    return d.readOld(fileName, error);
}

// A valid file around the given body lines (LF line ends).
QByteArray project(const std::string& body)
{
    return QByteArray::fromStdString("FileVersion 2.0\nDOCUMENT {\n" + body + "}\n");
}

const std::string FOUR_CLIMATES =
    "CLIMATE_LIST {\n"
    "CLIMATE_DEFINITION {\nTemperatur 21 C\nRelHum 40 %\n}\n"
    "CLIMATE_DEFINITION {\nTemperatur 15 C\n}\n"
    "CLIMATE_DEFINITION {\nTemperatur -12 C\nRelHum 85 %\n}\n"
    "CLIMATE_DEFINITION {\nRelHum 60 %\n}\n"
    "}\n";

const std::string ONE_LAYER =
    "STRUCTURE {\nLAYER_DEFINITION {\nWidth 10 cm\nMATERIAL_DEFINITION {\nName Brick\nRho 1800 kg/m3\n}\n}\n}\n";

} // namespace

// The whole fixture: project texts, both surface resistances, period lengths
// in hours and days, four climates in various units, three layers with their
// materials, and a remarks block whose length and data hold line-end bytes.
TEST(FirstEditionProject, ReadsFixture)
{
    Document d;
    QString error;
    ASSERT_TRUE(readOldFile(fixture("wall2001.tpj"), d, error)) << error.toStdString();
    const ProjectInformation& info = d.m_projectInformation;
    EXPECT_EQ(info.m_projectName, QString::fromUtf8("Wall Müller"));
    EXPECT_EQ(info.m_constructionID, "W-12");
    EXPECT_EQ(info.m_userName, "Jane Roe");
    EXPECT_EQ(info.m_description, "External wall, timber frame");
    EXPECT_TRUE(info.m_company.isEmpty());

    const AssessmentConditions& ac = d.m_inputData.m_assessmentConditions;
    EXPECT_DOUBLE_EQ(ac.condensationTime(true), 60);
    EXPECT_DOUBLE_EQ(ac.evaporationTime(true), 90);
    EXPECT_DOUBLE_EQ(ac.condensationInsideCond().m_temperature, 20);
    EXPECT_DOUBLE_EQ(ac.condensationInsideCond().m_relativeHumidity, 50);
    EXPECT_DOUBLE_EQ(ac.condensationInsideCond().m_surfaceResistance, 0.13);
    EXPECT_DOUBLE_EQ(ac.condensationOutsideCond().m_temperature, -10);
    EXPECT_DOUBLE_EQ(ac.condensationOutsideCond().m_relativeHumidity, 80);
    EXPECT_DOUBLE_EQ(ac.condensationOutsideCond().m_surfaceResistance, 0.04);   // the "RO_Left" after the remarks is not read
    EXPECT_NEAR(ac.evaporationOutsideCond().m_temperature, 12, 1e-9);
    EXPECT_NEAR(ac.evaporationOutsideCond().m_relativeHumidity, 70, 1e-9);
    // one resistance per side serves both periods, so the 2001 climate is recognised
    EXPECT_DOUBLE_EQ(ac.evaporationInsideCond().m_surfaceResistance, 0.13);
    EXPECT_EQ(ac.type(), AssessmentConditions::ST_DIN4108_2001);

    const std::vector<MaterialLayer>& layers = d.m_inputData.m_layers;
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_DOUBLE_EQ(layers[0].m_width, 0.015);
    EXPECT_EQ(layers[0].material.name, "Gypsum board");
    EXPECT_EQ(layers[0].material.cat.category, MaterialCategory::BuildingBoards);
    EXPECT_EQ(layers[0].material.color, QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(layers[0].material.m_Aw, 0.3);
    EXPECT_DOUBLE_EQ(layers[1].m_width, 0.16);
    EXPECT_EQ(layers[1].material.cat.category, MaterialCategory::Insulation);
    EXPECT_EQ(layers[1].material.color, QColor(0, 255, 0));
    EXPECT_DOUBLE_EQ(layers[2].material.m_Aw, 0.6);
    EXPECT_TRUE(layers[2].material.isWoodBased());
    // without a colour line: one of the default colours, none of them black; an
    // invalid colour would be drawn black
    EXPECT_TRUE(layers[2].material.color.isValid());
    EXPECT_NE(layers[2].material.color, QColor(Qt::black));
    for (const MaterialLayer& l : layers)
        EXPECT_TRUE(l.material.isValid()) << l.material.name.toStdString();
    EXPECT_EQ(d.m_inputData.m_status, 0);
}

// The wall of the fixture names its categories in English ("Building boards",
// "Insulation materials", "Timber"); it opens and calculates alike in every interface
// language: U by DIN EN ISO 6946 with Rsi 0.13 and Rse 0.04 from its three layers.
TEST(FirstEditionProject, OpensTheSameInEveryInterfaceLanguage)
{
    const double U = 1 / (0.13 + 0.015 / 0.25 + 0.16 / 0.035 + 0.022 / 0.05 + 0.04);
    double englishMass = -1;
    for (const QString language : {"en", "de", "pl"}) {
        SCOPED_TRACE(language.toStdString());
        QTranslator translator;
        if (language != "en") {
            ASSERT_TRUE(translator.load("Vexalon2_" + language, T2_TRANSLATIONS_DIR));
        }
        QCoreApplication::installTranslator(&translator);
        Document d;
        QString error;
        ASSERT_TRUE(readOldFile(fixture("wall2001.tpj"), d, error)) << error.toStdString();
        const std::vector<MaterialLayer>& layers = d.m_inputData.m_layers;
        ASSERT_EQ(layers.size(), 3u);
        EXPECT_EQ(layers[0].material.cat.category, MaterialCategory::BuildingBoards);
        EXPECT_EQ(layers[1].material.cat.category, MaterialCategory::Insulation);
        EXPECT_EQ(layers[2].material.cat.category, MaterialCategory::Timber);
        EXPECT_EQ(d.m_inputData.check(), InputData::S_Valid) << faultTexts(d.m_inputData.faults()).join('\n').toStdString();
        Calculation calculation;
        calculation.calculate(d.m_inputData, HeatFlowHorizontal);
        EXPECT_NEAR(calculation.m_results.getUValue(), U, 1e-12);
        EXPECT_NEAR(U, 0.191, 0.0005);
        const double mass = calculation.m_results.m_condensateMass;
        EXPECT_NEAR(mass, 0.242, 0.0005);
        if (englishMass < 0)
            englishMass = mass;
        EXPECT_EQ(mass, englishMass);
        QCoreApplication::removeTranslator(&translator);
    }
}

// The same text with every kind of line end reads alike.
TEST(FirstEditionProject, LineEnds)
{
    const QByteArray lf = project(FOUR_CLIMATES + ONE_LAYER + "Project_name Roof\n");
    for (const char* end : {"\r\n", "\r", "\n\r", "\x1e"}) {
        QByteArray text = lf;
        text.replace("\n", end);
        Document d;
        QString error;
        ASSERT_TRUE(readOldFile(text, d, error)) << error.toStdString();
        EXPECT_EQ(d.m_inputData.m_layers.size(), 1u);
        EXPECT_EQ(d.m_projectInformation.m_projectName, "Roof");
        EXPECT_DOUBLE_EQ(d.m_inputData.m_assessmentConditions.evaporationOutsideCond().m_relativeHumidity, 60);
    }
}

TEST(FirstEditionProject, HeaderErrors)
{
    const QString missing = "Keyword 'FileVersion' missing!";
    struct Case { const char* text; bool ok; const char* error; };
    const Case cases[] = {
        {"[FileVersion] 1.3\n", true, ""},
        {"FileVersion= 2.0", true, ""},
        {"MyFileVersion 2.0\n}\nnonsense\n", true, ""},
        {"Version 2.0\n", false, "Keyword 'FileVersion' missing!"},
        {"FileVersion", false, "Keyword 'FileVersion' missing!"},
        {"", false, "Keyword 'FileVersion' missing!"},
        {"<?xml version=\"1.0\"?>\n<TavoProject/>\n", false, "Keyword 'FileVersion' missing!"},
    };
    for (const Case& c : cases) {
        Document d;
        QString error;
        EXPECT_EQ(readOldFile(c.text, d, error), c.ok) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    // words after the version are the next line; the message names the file
    Document d;
    QString error, path;
    EXPECT_FALSE(readOldFile("FileVersion 2.0 Extra\n", d, error, &path));
    EXPECT_EQ(error, "Error reading project file '" + path + "'\nInvalid keyword 'Extra' in project file!");
    EXPECT_FALSE(d.readOld(QTemporaryDir().filePath("none.tpj"), error));
    EXPECT_EQ(error, missing);
}

// Errors of the document level and of the blocks, with the validity status
// the block readers leave.
TEST(FirstEditionProject, BodyErrors)
{
    struct Case { std::string body; const char* error; int status; };
    const Case cases[] = {
        {"DOCUMENT\n", "Block start '{' missing!", 0},
        {"CLIMATE_LIST\n{\n", "Block start '{' missing for climatelist!", 0},
        {"STRUCTURE (\n", "Block start '{' missing for wall data!", 0},
        {"Remarks\n", "Block start '{' missing for remarks!", 0},
        {"RO_Left abc m2K/W\n", "Error reading parameter 'RO_Left'!", 0},
        {"RO_Left: 0.04\n", "Error reading parameter 'RO_Left'!", 0},
        {"RO_Right 0.13 furlong\n", "Error reading parameter 'RO_Right'!", 0},
        {"wintertime 60\n", "Error reading parameter 'wintertime'!", 0},
        {"summertime\n", "Error reading parameter 'summertime'!", 0},
        {"project_name X\n", "Invalid keyword 'project_name' in project file!", 0},
        {"CLIMATE_LIST {\nCLIMATE_DEFINITION {\n}\nCLIMATE_DEFINITION {\n}\nCLIMATE_DEFINITION {\n}\n}\n",
         "Four climate conditions are required!", 3},
        {FOUR_CLIMATES.substr(0, FOUR_CLIMATES.size() - 2) + "CLIMATE_DEFINITION {\n}\n}\n",
         "More than four climate conditions!", 3},
        {"CLIMATE_LIST {\nCLIMATE {\n", "Invalid keyword 'CLIMATE'", 3},
        {"CLIMATE_LIST {\nCLIMATE_DEFINITION {\nHumidity 50 %\n", "Illegal keyword 'Humidity'", 3},
        {"CLIMATE_LIST {\nCLIMATE_DEFINITION {\nTemperatur 20\n", "Error reading parameter 'Temperatur'!", 3},
        {"CLIMATE_LIST {\nCLIMATE_DEFINITION {\nTemperatur 20 m\n", "Error reading parameter 'Temperatur'!", 3},
        {"CLIMATE_LIST {\nCLIMATE_DEFINITION {\nRelHum 50 %%\n", "Error reading parameter 'RelHum'!", 3},
        {"STRUCTURE {\nLAYER_DEFINITION\n", "Block start '{' missing!", 1},
        {"STRUCTURE {\nLAYER_DEFINITION {\nWidth 3\n", "Error reading layer width!", 1},
        {"STRUCTURE {\nLAYER_DEFINITION {\nMATERIAL_DEFINITION {\nRho\n", "Error reading parameter 'rho'!", 2},
    };
    for (const Case& c : cases) {
        Document d;
        QString error, path;
        EXPECT_FALSE(readOldFile(project(c.body), d, error, &path)) << c.body;
        EXPECT_EQ(error, "Error reading project file '" + path + "'\n" + c.error) << c.body;
        EXPECT_EQ(d.m_inputData.m_status, c.status) << c.body;
    }
}

TEST(FirstEditionProject, BlockContents)
{
    std::istringstream in(
        "STRUCTURE {\n"
        "Name ignored\n"                    // other keywords between layers are ignored
        "LAYER_DEFINITION {\nWidth 2 cm\n}\n"
        "LAYER_DEFINITION { ; second\nWidth 3 cm\n}\n"
        "}\n"
        "CLIMATE_LIST {\n" + FOUR_CLIMATES.substr(std::string("CLIMATE_LIST {\n").size()) +
        "RO_Right 0.25 m2K/W\n"
        "wintertime 90 d\nsummertime 2160 h\n"
        "Remarks {\n" + std::string(4, '\0') + "\n"   // no remarks data: reading goes on
        "Construction X-1\n"
        "}\n"
        "Consultant not read\n");
    Document d;
    d.m_inputData.m_layers.push_back(MaterialLayer(Material(), 0.5));   // layers are appended
    QString error;
    ASSERT_TRUE(d.readOld(in, "2.0", error)) << error.toStdString();
    const std::vector<MaterialLayer>& layers = d.m_inputData.m_layers;
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_DOUBLE_EQ(layers[1].m_width, 0.02);
    EXPECT_DOUBLE_EQ(layers[2].m_width, 0.03);
    const AssessmentConditions& ac = d.m_inputData.m_assessmentConditions;
    EXPECT_DOUBLE_EQ(ac.condensationInsideCond().m_temperature, 21);
    EXPECT_DOUBLE_EQ(ac.condensationInsideCond().m_relativeHumidity, 40);
    // a definition without "RelHum" keeps the current humidity
    const double defaultEvaporationRh = InputData().m_assessmentConditions.evaporationInsideCond().m_relativeHumidity;
    EXPECT_DOUBLE_EQ(ac.evaporationInsideCond().m_temperature, 15);
    EXPECT_DOUBLE_EQ(ac.evaporationInsideCond().m_relativeHumidity, defaultEvaporationRh);
    EXPECT_DOUBLE_EQ(ac.condensationInsideCond().m_surfaceResistance, 0.25);
    EXPECT_DOUBLE_EQ(ac.evaporationTime(true), 90);
    EXPECT_EQ(d.m_projectInformation.m_constructionID, "X-1");
    EXPECT_TRUE(d.m_projectInformation.m_userName.isEmpty());
}

// The fixture up to the end of the given line.
QByteArray cutAfterLine(const QByteArray& full, int line)
{
    int end = -1;
    for (int i = 0; i < line; ++i)
        end = full.indexOf('\n', end + 1);
    return full.left(end + 1);
}

// A file cut inside a block is refused and the message names the block and
// its first line; the end of the file never closes a block.
TEST(FirstEditionProject, FileEndingInsideABlock)
{
    const QByteArray full = fixture("wall2001.tpj");
    struct Case { int lastLine; const char* block; int blockLine; };
    const Case cases[] = {
        {3, "DOCUMENT", 3},
        {13, "CLIMATE_LIST", 13},
        {16, "CLIMATE_DEFINITION", 14},
        {22, "CLIMATE_LIST", 13},
        {29, "CLIMATE_DEFINITION", 27},
        {32, "STRUCTURE", 32},
        {35, "LAYER_DEFINITION", 33},
        {36, "MATERIAL_DEFINITION", 36},
        {45, "MATERIAL_DEFINITION", 36},
        {46, "LAYER_DEFINITION", 33},
        {47, "STRUCTURE", 32},
        {59, "LAYER_DEFINITION", 48},   // read before as one layer less, without condensate
        {71, "MATERIAL_DEFINITION", 64},
        {75, "STRUCTURE", 32},
        {76, "DOCUMENT", 3},
        {79, "DOCUMENT", 3},            // inside the remarks data
    };
    for (const Case& c : cases) {
        Document d;
        QString error, path;
        EXPECT_FALSE(readOldFile(cutAfterLine(full, c.lastLine), d, error, &path)) << c.lastLine;
        EXPECT_EQ(error, QString("Error reading project file '%1'\nThe file ends inside the block '%2' that begins "
                                 "in line %3: it is cut short or damaged.").arg(path, c.block).arg(c.blockLine))
            << c.lastLine;
    }
}

// Every truncation of the fixture fails with a message or, cut before its
// document block, reads no layer; none crashes.
TEST(FirstEditionProject, TruncatedFiles)
{
    const QByteArray full = fixture("wall2001.tpj");
    const int documentClosed = full.lastIndexOf('}') + 1;
    for (int size = 0; size < full.size(); ++size) {
        Document d;
        QString error;
        const bool ok = readOldFile(full.left(size), d, error);
        if (size < documentClosed) {
            EXPECT_TRUE(!ok || d.m_inputData.m_layers.empty()) << size;
        }
        else {
            EXPECT_TRUE(ok) << size << error.toStdString();
        }
        if (!ok) {
            EXPECT_FALSE(error.isEmpty()) << size;
        }
    }
}
