// Project files with a part missing, unknown or uncertain: each is named when the project
// opens, and no verdict is given until the user has set that part.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include "CalculationFixtures.h"
#include "T2_Project.h"

namespace {

// A timber-frame wall with two mineral wool layers under the DIN 4108-3 (2001)
// climate: -10 C outside and 60 days of condensation, which the defaults are not.
Document savedWall()
{
    // Two identical mineral wool layers lie next to each other at indices 1 and 2, so the
    // same-index cases below involve layers that look alike.
    Document d;
    d.m_inputData.m_layers = {{gypsumBoard(), 0.0125}, {mineralWool(), 0.08}, {mineralWool(), 0.08},
                              {osb(), 0.015}, {woodFibre(), 0.06}};
    // The standard sets the saved climate; the defaults shown after damage are -5 C outside, 50 %
    // inside and 90 days, as the cases check.
    d.m_inputData.m_assessmentConditions.setType(AssessmentConditions::ST_DIN4108_2001);
    return d;
}

class ProjectFileFaults : public ::testing::Test {
protected:
    // Saves the wall through Project and reopens its bytes through open(), so the reference
    // results come by the same path as each damaged file's.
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
        // A verdict with condensate is required, so that the zero mass and RC_InvalidInput of a
        // damaged file can only come from the fault.
        ASSERT_NE(m_intactResults.m_resultCode, Results::RC_InvalidInput);
        ASSERT_GT(m_intactResults.m_glaserCondensateMass, 0);
    }
    void TearDown() override { Project::instance().destroy(); }

    /*! Opens the bytes as a project file as the main window does; the document is Project's. */
    bool open(const QByteArray& bytes)
    {
        // The same path is used on every call, so each open overwrites the previous file.
        const QString path = m_dir.filePath("changed.t2p");
        QFile file(path);
        // A short write counts as failure as well.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
        file.close();
        Project& p = Project::instance();
        // A fresh project for every file, so nothing of the previous case remains.
        p.destroy();
        p.create();
        QString error;
        if (!p.read(path, error)) {
            // The read error goes into the test output, and the false return lets callers stop
            // with ASSERT.
            ADD_FAILURE() << error.toStdString();
            return false;
        }
        // MT_Data checks the input and calculates, so faults and results are there once open
        // returns.
        p.setModified(Project::MT_Data);
        return true;
    }

    /*! The intact file with the first line holding `text` removed. */
    QByteArray withoutLine(const char* text) const
    {
        // Works line by line because the writer puts each element on its own line; if no line
        // holds text, the file comes back unchanged.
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
        // Replaces every occurrence, unlike replacedFirst.
        return QByteArray(m_intact).replace(before, after);
    }

    QByteArray replacedFirst(const QByteArray& before, const QByteArray& after) const
    {
        // Only the first occurrence is replaced, for instance the first layer's Material tag.
        return QByteArray(m_intact).replace(m_intact.indexOf(before), before.size(), after);
    }

    /*! The intact file with a copy of the first line holding `text` after it, `before` replaced by `after` in the copy. */
    QByteArray withLineRepeated(const char* text, const char* before, const char* after) const
    {
        QList<QByteArray> lines = m_intact.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].contains(text)) {
                // The copy goes after the original, so it is the one read last.
                lines.insert(i + 1, QByteArray(lines[i]).replace(before, after));
                break;
            }
        }
        return lines.join('\n');
    }

    /*! The intact file without the attribute `name` wherever it stands. */
    QByteArray withoutAttribute(const QString& name) const
    {
        // The pattern needs a space before the name and =" after it, so "tT" does not remove
        // tT_summer and "T_e" leaves T_e_summer; that is why one case below removes tT_summer
        // separately.
        return QString::fromUtf8(m_intact).remove(QRegularExpression(" " + name + "=\"[^\"]*\"")).toUtf8();
    }

    /*! The intact file with the element of the layer of `index` renamed, start and end tag. */
    QByteArray withLayerRenamed(int index, const char* name) const
    {
        QByteArray file = m_intact;
        // The end tag is searched for from the start tag, so it is this layer's own end tag.
        const int start = file.indexOf("<Layer index=\"" + QByteArray::number(index) + "\"");
        const int end = file.indexOf("</Layer>", start);
        // The end tag is renamed first because renaming the start tag would move every offset
        // after it.
        file.replace(end, int(qstrlen("</Layer>")), "</" + QByteArray(name) + ">");
        file.replace(start, int(qstrlen("<Layer")), "<" + QByteArray(name));
        return file;
    }

    // The document belongs to Project and exists only between create or read and destroy.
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
    // Fragments of the fault texts; each case checks that its faults contain them, in this order.
    const char* const outside = "no outside climate (element 'Exterior')";
    const char* const inside = "no inside climate (element 'Interior')";
    const char* const periods = "no period lengths (element 'Options')";
    const char* const direction = "no valid heat-flow direction";
    const struct {
        const char* what;
        QByteArray  file;
        QStringList faults;     // parts of the lines, in order
        // Checks the value shown after opening: the default, or the value read last.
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
        {"T_e renamed", replaced(" T_e=\"", " T_ex=\""),
         {"The project file does not give the outside climate in full (element 'Exterior'); it lacks: temperature "
          "of the condensation period (T_e). Defaults are shown instead. Set the outside climate in the climate panel "
          "by choosing its preset, even the one already chosen."},
         [](const Document& d) { return d.m_inputData.m_assessmentConditions.condensationOutsideCond().m_temperature == -5; }},
        {"tT and tT_summer deleted", withoutAttribute("tT").replace(" tT_summer=\"90\"", ""),
         {"(element 'Options'); it lacks: length of the condensation period (tT), length of the evaporation period (tT_summer)."},
         [](const Document& d) { return d.m_inputData.m_assessmentConditions.condensationTime(true) == 90; }},
        // a layer whose element name is damaged, or whose material's is
        {"a layer renamed", withLayerRenamed(3, "Layes"),
         {"The construction in the project file holds the unknown element 'Layes' where a layer is expected"},
         [](const Document& d) { return d.m_inputData.m_layers.size() == 4; }},
        {"a material renamed", replacedFirst("<Material ", "<Materiak "),
         {"Layer 1 has no material in the project file (element 'Material') but the unknown element 'Materiak'"},
         [](const Document& d) { return d.m_inputData.m_layers.size() == 5 && !d.m_inputData.m_layers[0].material.isValid(); }},
        // what the file gives twice: the last wins, and is named
        {"two Exterior", withLineRepeated("<Exterior ", "T_e=\"-10\"", "T_e=\"-5\""),
         {"The project file gives the outside climate 2 times (element 'Exterior'); only the last one is shown"},
         [](const Document& d) { return d.m_inputData.m_assessmentConditions.condensationOutsideCond().m_temperature == -5; }},
        {"two Interior", withLineRepeated("<Interior ", "rh_i=\"50\"", "rh_i=\"65\""),
         {"The project file gives the inside climate 2 times (element 'Interior')"},
         [](const Document& d) { return d.m_inputData.m_assessmentConditions.condensationInsideCond().m_relativeHumidity == 65; }},
        {"two Options", withLineRepeated("<Options ", "tT=\"60\"", "tT=\"90\""),
         {"The project file gives the period lengths 2 times (element 'Options')"},
         [](const Document& d) { return d.m_inputData.m_assessmentConditions.condensationTime(true) == 90; }},
        {"two Climate", withLineRepeated("</Climate>", "</Climate>",
                                         "<Climate><Exterior T_e=\"-5\" rh_e=\"80\" alpha_e=\"25\" T_e_summer=\"12\" "
                                         "rh_e_summer=\"70\"/></Climate>"),
         {"The project file holds 2 climates (element 'Climate'); the values read last are shown"},
         [](const Document& d) { return d.m_inputData.m_assessmentConditions.condensationOutsideCond().m_temperature == -5; }},
        {"two Material in a layer", withLineRepeated("<Material ", "Gypsum board", "Lime plaster"),
         {"Layer 1 has 2 materials in the project file (element 'Material'); only the last one is shown"},
         [](const Document& d) { return d.m_inputData.m_layers[0].material.name == "Lime plaster"; }},
        {"two HeatFlowDirection", withLineRepeated("<HeatFlowDirection>", ">2<", ">1<"),
         {"The project file gives the heat-flow direction more than once (element 'HeatFlowDirection')"},
         [](const Document& d) { return d.m_projectInformation.m_heatFlowDirection == INT_MIN; }},
        // indices that reorder the construction: OSB inside, or two layers swapped
        {"a negative index", replaced("index=\"3\"", "index=\"-7\""),
         {"The layer indices in the project file contradict the order of the layers in the file",
          "Layer 1 has the negative index -7 in the project file, so its place is uncertain"},
         [](const Document& d) { return d.m_inputData.m_layers[0].material.name == "OSB"; }},
        {"indices 0, 1, 5, 3, 4", replaced("index=\"2\"", "index=\"5\""),
         {"The layer indices in the project file contradict the order of the layers in the file"},
         [](const Document& d) { return d.m_inputData.m_layers[4].material.name == "Mineral wool"
                                     && d.m_inputData.m_layers[2].material.name == "OSB"; }},
    };
    // For each case: how many faults there are and their texts, the value shown, no verdict and no
    // condensate, and each fault repeated among the calculation's messages.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // open() replaces the project, so every case starts from the intact file's text.
        ASSERT_TRUE(open(c.file));
        const Document& d = document();
        const QStringList faults = d.fileFaults();
        // The count is compared first, so a missing or extra fault is listed in full.
        ASSERT_EQ(faults.size(), c.faults.size()) << faults.join('\n').toStdString();
        for (int i = 0; i < faults.size(); ++i)
            EXPECT_TRUE(faults[i].contains(c.faults[i])) << faults[i].toStdString();
        EXPECT_TRUE(c.opened(d));
        const Results& r = d.m_calculation.m_results;
        EXPECT_EQ(r.m_resultCode, Results::RC_InvalidInput);
        // Zero mass with RC_InvalidInput shows that no partial verdict was calculated from the
        // defaults.
        EXPECT_EQ(r.m_glaserCondensateMass, 0);
        for (const QString& fault : faults)
            EXPECT_TRUE(r.m_messages.contains(fault)) << r.m_messages.join('\n').toStdString();
    }
}


// Each attribute that every file gives, deleted: named by what it holds, no verdict.
TEST_F(ProjectFileFaults, MissingAttributesAreNamed)
{
    // The twelve climate and period attributes, with the element that holds each and the words the
    // fault uses for it.
    const struct {
        const char* attribute;
        const char* element;
        const char* what;
    } cases[] = {
        {"T_i", "Interior", "temperature of the condensation period"},
        {"rh_i", "Interior", "relative humidity of the condensation period"},
        {"alpha_i", "Interior", "heat transfer coefficient"},
        {"T_i_summer", "Interior", "temperature of the evaporation period"},
        {"rh_i_summer", "Interior", "relative humidity of the evaporation period"},
        {"T_e", "Exterior", "temperature of the condensation period"},
        {"rh_e", "Exterior", "relative humidity of the condensation period"},
        {"alpha_e", "Exterior", "heat transfer coefficient"},
        {"T_e_summer", "Exterior", "temperature of the evaporation period"},
        {"rh_e_summer", "Exterior", "relative humidity of the evaporation period"},
        {"tT", "Options", "length of the condensation period"},
        {"tT_summer", "Options", "length of the evaporation period"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        // withoutAttribute removes only the exact name, so exactly one value is missing in each
        // file.
        ASSERT_TRUE(open(withoutAttribute(c.attribute)));
        const QStringList faults = document().fileFaults();
        ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
        // A message of the form "in full (element 'Interior'); it lacks: heat transfer coefficient
        // (alpha_i)."
        EXPECT_TRUE(faults[0].contains(QString("in full (element '%1'); it lacks: %2 (%3).").arg(c.element, c.what, c.attribute)))
            << faults[0].toStdString();
        // A single missing value is enough to withhold the verdict.
        EXPECT_EQ(document().m_calculation.m_results.m_resultCode, Results::RC_InvalidInput);
    }
}


// What older files lack keeps its default, as does a file without the optional parts;
// elements of a newer program beside the ones read are passed over, and indices with gaps
// in file order keep the order.
TEST_F(ProjectFileFaults, AttributesOlderFilesLackKeepTheirDefault)
{
    // The evaporation-period transfer coefficients are what older files lack; their absence is no
    // fault.
    const QByteArray older = QString::fromUtf8(m_intact).remove(QRegularExpression(" alpha_[ie]_summer=\"[^\"]*\"")).toUtf8();
    ASSERT_FALSE(older.contains("alpha_i_summer"));
    ASSERT_FALSE(older.contains("alpha_e_summer"));
    // Unknown Wind, Rain and, in every layer, Fixing elements beside the known ones; they are
    // skipped without a fault.
    const QByteArray newer = replaced("<Climate>", "<Climate><Wind v=\"3\"/>")
        .replace("<Options ", "<Rain/><Options ").replace("</Layer>", "<Fixing n=\"4\"/></Layer>");
    // Indices 0, 1, 2, 6, 9 have gaps but rise in file order, so the order stands and nothing is
    // named.
    const QByteArray gaps = replaced("index=\"3\"", "index=\"6\"").replace("index=\"4\"", "index=\"9\"");
    // The file without HeatFlowDirection stands for an optional part left out; its default gives
    // the same results as the saved 2.
    for (const QByteArray& file : {older, withoutLine("<HeatFlowDirection"), newer, gaps}) {
        ASSERT_TRUE(open(file));
        EXPECT_TRUE(document().fileFaults().isEmpty()) << document().fileFaults().join('\n').toStdString();
        // The same condensate mass as the intact file shows that the defaults used equal the saved
        // values.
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
    // Choosing the preset again, even the one already chosen, sets the outside climate and ends
    // the fault.
    d.m_inputData.m_assessmentConditions.setType(AssessmentConditions::ST_DIN4108_2001);
    Project::instance().setModified(Project::MT_Data);
    EXPECT_TRUE(d.fileFaults().isEmpty());
    // The preset brings back the saved climate, so the intact verdict and mass come back.
    EXPECT_EQ(d.m_calculation.m_results.m_resultCode, m_intactResults.m_resultCode);
    EXPECT_EQ(d.m_calculation.m_results.m_glaserCondensateMass, m_intactResults.m_glaserCondensateMass);

    ASSERT_TRUE(open(replaced("<HeatFlowDirection>2<", "<HeatFlowDirection>99<")));
    // Setting a valid direction clears the fault left by 99.
    document().m_projectInformation.m_heatFlowDirection = HeatFlowHorizontal;
    Project::instance().setModified(Project::MT_Data);
    EXPECT_TRUE(document().fileFaults().isEmpty());
    EXPECT_EQ(document().m_calculation.m_results.m_glaserCondensateMass, m_intactResults.m_glaserCondensateMass);

    // a value the file lacked: entering it on its side, or the period, is the correction
    const struct {
        const char* attribute;
        std::function<void(AssessmentConditions&)> set;
    } attributes[] = {
        {"T_e", [](AssessmentConditions& c) { c.setSingleValue(VT_Temperature, PT_Condensation, false, -10); }},
        {"alpha_i", [](AssessmentConditions& c) { c.setSingleValue(VT_SurfaceResistance, PT_Condensation, true, 0.13); }},
        {"tT", [](AssessmentConditions& c) { c.setCondensationTime(60); }},
    };
    for (const auto& a : attributes) {
        SCOPED_TRACE(a.attribute);
        ASSERT_TRUE(open(withoutAttribute(a.attribute)));
        // The setter acts on the reopened document before it is calculated again.
        a.set(document().m_inputData.m_assessmentConditions);
        Project::instance().setModified(Project::MT_Data);
        EXPECT_TRUE(document().fileFaults().isEmpty()) << document().fileFaults().join('\n').toStdString();
        EXPECT_EQ(document().m_calculation.m_results.m_glaserCondensateMass, m_intactResults.m_glaserCondensateMass);
    }

    // a negative index put OSB inside: moving it back to its place confirms the order
    ASSERT_TRUE(open(replaced("index=\"3\"", "index=\"-7\"")));
    std::vector<MaterialLayer>& moved = document().m_inputData.m_layers;
    // Rotating the first four moves OSB from position 0 to 3: gypsum, wool, wool, OSB, wood fibre,
    // the saved order.
    std::rotate(moved.begin(), moved.begin() + 1, moved.begin() + 4);
    Project::instance().setModified(Project::MT_Data);
    EXPECT_TRUE(document().fileFaults().isEmpty());
    EXPECT_EQ(document().m_calculation.m_results.m_glaserCondensateMass, m_intactResults.m_glaserCondensateMass);

    // the order of the two mineral wool layers is uncertain: moving one there and back confirms it
    ASSERT_TRUE(open(replaced("index=\"2\"", "index=\"1\"")));
    std::vector<MaterialLayer>& layers = document().m_inputData.m_layers;
    // Each move goes through setModified, so the construction counts as changed by the user
    // although it ends in the file's order.
    std::swap(layers[1], layers[2]);
    Project::instance().setModified(Project::MT_Data);
    std::swap(layers[1], layers[2]);
    Project::instance().setModified(Project::MT_Data);
    // Moving there and back confirms the uncertain order; the mass matches because the two layers
    // are identical.
    EXPECT_TRUE(document().fileFaults().isEmpty());
    EXPECT_EQ(document().m_calculation.m_results.m_glaserCondensateMass, m_intactResults.m_glaserCondensateMass);
}


// No construction has more than a hundred layers: a file with more is refused at the first
// layer beyond, at once, naming the limit; a hundred open.
TEST_F(ProjectFileFaults, MoreLayersThanAConstructionHasAreRefused)
{
    // The text of the first layer, from its start tag to its end tag, with index 0.
    const int start = m_intact.indexOf("<Layer ");
    const int end = m_intact.indexOf("</Layer>", start) + int(qstrlen("</Layer>"));
    const QByteArray layer = m_intact.mid(start, end - start);
    const auto withLayers = [&](int count) {
        QByteArray layers;
        for (int i = 0; i < count; ++i)
            layers += QByteArray(layer).replace("index=\"0\"", "index=\"" + QByteArray::number(i) + "\"");
        const int from = m_intact.indexOf("<Construction>") + int(qstrlen("<Construction>"));
        const int to = m_intact.indexOf("</Construction>");
        // Everything before and after the construction stays as saved.
        return m_intact.left(from) + layers + m_intact.mid(to);
    };
    // Exactly MAX_LAYERS layers still open.
    ASSERT_TRUE(open(withLayers(int(InputData::MAX_LAYERS))));
    EXPECT_EQ(document().m_inputData.m_layers.size(), InputData::MAX_LAYERS);

    // One layer beyond the limit and a far larger count are both refused with the same message.
    for (const int count : {int(InputData::MAX_LAYERS) + 1, 50000}) {
        SCOPED_TRACE(count);
        const QString path = m_dir.filePath("many.t2p");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(withLayers(count));
        file.close();
        QString error;
        EXPECT_FALSE(Project::instance().read(path, error));
        // The message ends with the line where reading stopped.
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
    // Checked with endsWith because the first-edition reader puts its own prefix before the
    // message.
    EXPECT_TRUE(error.endsWith("The construction has more than 100 layers, more than any construction has: "
                               "the file is damaged.")) << error.toStdString();
}
