// Project files with a part missing, unknown or uncertain: each is named when the project
// opens, and no verdict is given until the user has set that part.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

#include "CalculationFixtures.h"
#include "T2_Project.h"

namespace {

// A timber-frame wall with two mineral wool layers under the DIN 4108-3 (2001)
// climate: -10 C outside and 60 days of condensation, which the defaults are not.
Document savedWall()
{
    Document d;
    d.m_inputData.m_layers = {{gypsumBoard(), 0.0125}, {mineralWool(), 0.08}, {mineralWool(), 0.08},
                              {osb(), 0.015}, {woodFibre(), 0.06}};
    d.m_inputData.m_assessmentConditions.setType(AssessmentConditions::ST_DIN4108_2001);
    return d;
}

class ProjectFileFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        Project& p = Project::instance();
        p.destroy();
        p.create();
        p.setDocument(savedWall());
        const QString path = m_dir.filePath("intact.t2p");
        ASSERT_TRUE(p.write(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        m_intact = file.readAll();
        ASSERT_TRUE(open(m_intact));
        m_intactResults = p.document()->m_calculation.m_results;
        ASSERT_NE(m_intactResults.m_resultCode, Results::RC_InvalidInput);
        ASSERT_GT(m_intactResults.m_glaserCondensateMass, 0);
    }
    void TearDown() override { Project::instance().destroy(); }

    /*! Opens the bytes as a project file as the main window does; the document is Project's. */
    bool open(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath("changed.t2p");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
        file.close();
        Project& p = Project::instance();
        p.destroy();
        p.create();
        QString error;
        if (!p.read(path, error)) {
            ADD_FAILURE() << error.toStdString();
            return false;
        }
        p.setModified(Project::MT_Data);
        return true;
    }

    /*! The intact file with the first line holding `text` removed. */
    QByteArray withoutLine(const char* text) const
    {
        QList<QByteArray> lines = m_intact.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].contains(text)) {
                lines.removeAt(i);
                break;
            }
        }
        return lines.join('\n');
    }

    QByteArray replaced(const char* before, const char* after) const
    {
        return QByteArray(m_intact).replace(before, after);
    }

    static Document& document() { return *Project::instance().document(); }

    QTemporaryDir   m_dir;
    QByteArray      m_intact;
    Results         m_intactResults;
};

} // namespace


// Each damage of a saved project: the part is named on opening, the value shown is the
// default, and there is no verdict; the calculation's messages name it too.
TEST_F(ProjectFileFaults, MissingUnknownAndUncertainPartsAreNamed)
{
    const char* const outside = "no outside climate (element 'Exterior')";
    const char* const inside = "no inside climate (element 'Interior')";
    const char* const periods = "no period lengths (element 'Options')";
    const char* const direction = "no valid heat-flow direction";
    const struct {
        const char* what;
        QByteArray  file;
        QStringList faults;     // parts of the lines, in order
        std::function<bool(const Document&)> opened;
    } cases[] = {
        {"Exterior deleted", withoutLine("<Exterior"), {outside},
         [](const Document& d) { return d.m_inputData.m_assessmentConditions.condensationOutsideCond().m_temperature == -5; }},
        {"Exterior with a flipped bit", replaced("<Exterior ", "<Exterkor "), {outside},
         [](const Document& d) { return d.m_inputData.m_assessmentConditions.condensationOutsideCond().m_temperature == -5; }},
        {"Interior deleted", withoutLine("<Interior"), {inside},
         [](const Document& d) { return d.m_inputData.m_assessmentConditions.condensationInsideCond().m_relativeHumidity == 50; }},
        {"Options deleted", withoutLine("<Options"), {periods},
         [](const Document& d) { return d.m_inputData.m_assessmentConditions.condensationTime(true) == 90; }},
        {"Climate deleted", replaced("<Climate>", "<Climatx>").replace("</Climate>", "</Climatx>"), {inside, outside},
         [](const Document&) { return true; }},
        {"heat-flow direction 99", replaced("<HeatFlowDirection>2<", "<HeatFlowDirection>99<"), {direction},
         [](const Document& d) { return d.m_projectInformation.m_heatFlowDirection == 99; }},
        {"heat-flow direction -1", replaced("<HeatFlowDirection>2<", "<HeatFlowDirection>-1<"), {direction},
         [](const Document& d) { return d.m_projectInformation.m_heatFlowDirection == -1; }},
        {"heat-flow direction x", replaced("<HeatFlowDirection>2<", "<HeatFlowDirection>x<"), {direction},
         [](const Document& d) { return d.m_projectInformation.m_heatFlowDirection == -1; }},
        // the two mineral wool layers: same index and same name, of which one was dropped
        {"two layers with the same index", replaced("index=\"2\"", "index=\"1\""),
         {"Layers 2 and 3 have the same index 1 in the project file, so their order is uncertain"},
         [](const Document& d) { return d.m_inputData.m_layers.size() == 5; }},
        {"three layers with the same index", replaced("index=\"2\"", "index=\"1\"").replace("index=\"3\"", "index=\"1\""),
         {"Layers 2 to 4 have the same index 1"},
         [](const Document& d) { return d.m_inputData.m_layers.size() == 5 && d.m_inputData.m_layers[3].material.name == "OSB"; }},
        {"two constructions", replaced("</Construction>", "</Construction><Construction><Layer index=\"0\" d=\"0.2\"/></Construction>"),
         {"The project file holds 2 constructions; only the last one is shown"},
         [](const Document& d) { return d.m_inputData.m_layers.size() == 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(open(c.file));
        const Document& d = document();
        const QStringList faults = d.fileFaults();
        ASSERT_EQ(faults.size(), c.faults.size()) << faults.join('\n').toStdString();
        for (int i = 0; i < faults.size(); ++i)
            EXPECT_TRUE(faults[i].contains(c.faults[i])) << faults[i].toStdString();
        EXPECT_TRUE(c.opened(d));
        const Results& r = d.m_calculation.m_results;
        EXPECT_EQ(r.m_resultCode, Results::RC_InvalidInput);
        EXPECT_EQ(r.m_glaserCondensateMass, 0);
        for (const QString& fault : faults)
            EXPECT_TRUE(r.m_messages.contains(fault)) << r.m_messages.join('\n').toStdString();
    }
}


// What older files lack keeps its default, as does a file without the optional parts.
TEST_F(ProjectFileFaults, AttributesOlderFilesLackKeepTheirDefault)
{
    const QByteArray older = QString::fromUtf8(m_intact).remove(QRegularExpression(" alpha_[ie]_summer=\"[^\"]*\"")).toUtf8();
    ASSERT_FALSE(older.contains("alpha_i_summer"));
    ASSERT_FALSE(older.contains("alpha_e_summer"));
    for (const QByteArray& file : {older, withoutLine("<HeatFlowDirection")}) {
        ASSERT_TRUE(open(file));
        EXPECT_TRUE(document().fileFaults().isEmpty()) << document().fileFaults().join('\n').toStdString();
        EXPECT_EQ(document().m_calculation.m_results.m_glaserCondensateMass, m_intactResults.m_glaserCondensateMass);
    }
}


// Setting the part is the correction: the outside climate of the saved project gives the
// saved project's results; a construction the user has looked at and changed is calculated.
TEST_F(ProjectFileFaults, SettingThePartGivesTheVerdictAgain)
{
    ASSERT_TRUE(open(withoutLine("<Exterior")));
    Document& d = document();
    // the fault does not go by itself
    Project::instance().setModified(Project::MT_Data);
    EXPECT_EQ(d.m_calculation.m_results.m_resultCode, Results::RC_InvalidInput);
    d.m_inputData.m_assessmentConditions.setType(AssessmentConditions::ST_DIN4108_2001);
    Project::instance().setModified(Project::MT_Data);
    EXPECT_TRUE(d.fileFaults().isEmpty());
    EXPECT_EQ(d.m_calculation.m_results.m_resultCode, m_intactResults.m_resultCode);
    EXPECT_EQ(d.m_calculation.m_results.m_glaserCondensateMass, m_intactResults.m_glaserCondensateMass);

    ASSERT_TRUE(open(replaced("<HeatFlowDirection>2<", "<HeatFlowDirection>99<")));
    document().m_projectInformation.m_heatFlowDirection = HeatFlowHorizontal;
    Project::instance().setModified(Project::MT_Data);
    EXPECT_TRUE(document().fileFaults().isEmpty());
    EXPECT_EQ(document().m_calculation.m_results.m_glaserCondensateMass, m_intactResults.m_glaserCondensateMass);

    // the order of the two mineral wool layers is uncertain: moving one there and back confirms it
    ASSERT_TRUE(open(replaced("index=\"2\"", "index=\"1\"")));
    std::vector<MaterialLayer>& layers = document().m_inputData.m_layers;
    std::swap(layers[1], layers[2]);
    Project::instance().setModified(Project::MT_Data);
    std::swap(layers[1], layers[2]);
    Project::instance().setModified(Project::MT_Data);
    EXPECT_TRUE(document().fileFaults().isEmpty());
    EXPECT_EQ(document().m_calculation.m_results.m_glaserCondensateMass, m_intactResults.m_glaserCondensateMass);
}


// No construction has more than a hundred layers: a file with more is refused at the first
// layer beyond, at once, naming the limit; a hundred open.
TEST_F(ProjectFileFaults, MoreLayersThanAConstructionHasAreRefused)
{
    const int start = m_intact.indexOf("<Layer ");
    const int end = m_intact.indexOf("</Layer>", start) + int(qstrlen("</Layer>"));
    const QByteArray layer = m_intact.mid(start, end - start);
    const auto withLayers = [&](int count) {
        QByteArray layers;
        for (int i = 0; i < count; ++i)
            layers += QByteArray(layer).replace("index=\"0\"", "index=\"" + QByteArray::number(i) + "\"");
        const int from = m_intact.indexOf("<Construction>") + int(qstrlen("<Construction>"));
        const int to = m_intact.indexOf("</Construction>");
        return m_intact.left(from) + layers + m_intact.mid(to);
    };
    ASSERT_TRUE(open(withLayers(int(InputData::MAX_LAYERS))));
    EXPECT_EQ(document().m_inputData.m_layers.size(), InputData::MAX_LAYERS);

    for (const int count : {int(InputData::MAX_LAYERS) + 1, 50000}) {
        SCOPED_TRACE(count);
        const QString path = m_dir.filePath("many.t2p");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(withLayers(count));
        file.close();
        QString error;
        EXPECT_FALSE(Project::instance().read(path, error));
        EXPECT_TRUE(error.startsWith("The construction has more than 100 layers, more than any construction has: "
                                     "the file is damaged. Error in line ")) << error.toStdString();
    }

    // the first edition's construction block likewise
    QByteArray old = "FileVersion 2.0\nDOCUMENT {\nSTRUCTURE {\n";
    for (size_t i = 0; i <= InputData::MAX_LAYERS; ++i)
        old += "LAYER_DEFINITION {\nWidth 1 cm\nMATERIAL_DEFINITION {\nName Brick\nRho 1800 kg/m3\n}\n}\n";
    old += "}\n}\n";
    const QString path = m_dir.filePath("many.tpj");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
    file.close();
    QString error;
    EXPECT_FALSE(Project::instance().read(path, error));
    EXPECT_TRUE(error.endsWith("The construction has more than 100 layers, more than any construction has: "
                               "the file is damaged.")) << error.toStdString();
}
