// Files cut short, of gigabytes, with endless lines, unreadable or looping: every reader
// refuses them at once, with the true reason in the user's words, and takes nothing.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <new>
#include <stdexcept>

#include <ZEB_Exception.h>

#include "DatabaseTestFixtures.h"
#include "FileFailures.h"
#include "T2MaterialFixtures.h"
#include "T2_ConstructionList.h"
#include "T2_FileAccess.h"
#include "T2_Globals.h"
#include "T2_KeywordLines.h"
#include "T2_MaterialList.h"
#include "T2_Project.h"
#include "TestHelpers.h"
#include "TimeLimit.h"

namespace {

const QString TOO_LARGE = "The file is larger than 32 MB, more than the program reads.";
const QString NO_PERMISSION = "You have no permission to read the file.";
const QString LOOP = "The file name is a symbolic link that leads back to itself.";
const QString MISSING = "The file does not exist.";

/*! The message of the version 1.9 import of the file; empty when it imports, with the materials. */
QString import19(const QString& path, MaterialList::Materials* materials = nullptr)
{
    try {
        MaterialList::Materials read = MaterialList::read_1_9_list(path.toStdString());
        if (materials)
            *materials = std::move(read);
    }
    catch (const ZEB::Exception& ex) {
        return QString::fromStdString(ex.what());
    }
    return QString();
}

/*! The reason a project file is refused; empty when it opens. */
QString openProject(const QString& path)
{
    Project& p = Project::instance();
    p.destroy();
    p.create();
    QString error;
    return p.read(path, error) ? QString() : error;
}

void writeFile(const QString& path, const QByteArray& bytes, qint64 size = -1)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
    // the rest is a hole: no disk space is taken
    if (size >= 0) {
        ASSERT_TRUE(f.resize(size));
    }
}

} // namespace


// A version 1.9 list cut after any line before its end is refused with the block the file
// ends in, and imports nothing (it imported every block read before, the last one half).
TEST(DamagedFiles, CutMaterialListsAreRefused)
{
    QTemporaryDir dir;
    QFile fixture(testDataPath("materials_v19.txt"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray list = fixture.readAll();
    const QString path = dir.filePath("cut.txt");
    const QList<QByteArray> lines = list.split('\n');
    QByteArray prefix;
    int blockLine = 0;      // line of the open material block, 0 between blocks
    bool listClosed = false;
    for (int cut = 0; cut < lines.size() && !listClosed; ++cut) {
        SCOPED_TRACE(QString("cut after line %1").arg(cut).toStdString());
        writeFile(path, prefix);
        MaterialList::Materials materials;
        const QString error = import19(path, &materials);
        const QString expected = cut == 0
            ? QString("Keyword 'FileVersion' missing!")
            : QString("Error reading material list from file '%1'!\nThe file ends inside the block '%2' that begins "
                      "in line %3: it is cut short or damaged.").arg(path, blockLine > 0 ? "MATERIAL_DEFINITION" : "MATERIAL_LIST")
                  .arg(blockLine > 0 ? blockLine : 1);
        EXPECT_EQ(error, expected);
        EXPECT_TRUE(materials.empty());

        const QByteArray line = lines[cut].trimmed();
        if (line.startsWith("MATERIAL_DEFINITION"))
            blockLine = cut + 1;
        else if (line == "}")
            listClosed = blockLine == 0;
        if (line == "}")
            blockLine = 0;
        prefix += lines[cut] + '\n';
    }
    ASSERT_TRUE(listClosed);
    MaterialList::Materials whole;
    writeFile(path, prefix);
    EXPECT_EQ(import19(path, &whole), QString());
    EXPECT_EQ(whole.size(), 3u);

    // cut inside a line as well: nothing before the list's closing brace imports
    const int closing = list.indexOf("}\r\n}\r\n") + 3;
    for (int size = 0; size < closing; ++size) {
        writeFile(path, list.left(size));
        MaterialList::Materials materials;
        EXPECT_FALSE(import19(path, &materials).isEmpty()) << size;
        EXPECT_TRUE(materials.empty()) << size;
    }
    writeFile(path, list.left(closing + 1));
    EXPECT_EQ(import19(path, &whole), QString());
    EXPECT_EQ(whole.size(), 3u);
}


// Files of two gigabytes (holes, which take no disk space) are refused before a byte of
// them is read: each reader says why, at once, and the databases keep such a file as it is.
TEST(DamagedFiles, FilesOfGigabytesAreRefusedAtOnce)
{
    const TimeLimit limit(30, "a reader took a file of 2 GB");
    const qint64 twoGB = qint64(2) << 30;
    DatabaseFolders folders;
    QTemporaryDir dir;
    writeFile(dir.filePath("huge.t2p"), "<?xml version=\"1.0\"?>\n<TavoProject version=\"2.0\">", twoGB);
    writeFile(dir.filePath("huge.tpj"), QByteArray(), twoGB);
    writeFile(dir.filePath("head.tpj"), "FileVersion 2.0\nDOCUMENT {\nProject_name ", twoGB);
    for (const char* name : {"huge.t2p", "huge.tpj", "head.tpj"})
        EXPECT_EQ(openProject(dir.filePath(name)), TOO_LARGE) << name;

    writeFile(dir.filePath("huge.txt"), "FileVersion 1.9 MATERIAL_LIST {\n", twoGB);
    EXPECT_EQ(import19(dir.filePath("huge.txt")), TOO_LARGE);
    writeFile(dir.filePath("huge.vmat"), QByteArray(), twoGB);
    QString problem;
    bool complete = true;
    EXPECT_TRUE(MaterialList::readUserMaterials(dir.filePath("huge.vmat"), &complete, &problem).empty());
    EXPECT_EQ(problem, TOO_LARGE);
    EXPECT_FALSE(complete);
    writeFile(dir.filePath("huge.constr"), QByteArray(), twoGB);
    EXPECT_TRUE(ConstructionList::readConstructions(dir.filePath("huge.constr"), "de", &problem).empty());
    EXPECT_EQ(problem, TOO_LARGE);

    // the user's own databases: told, not copied aside whole, never overwritten
    const QString userFile = folders.userFile("UserData.vmat");
    const QString constructionFile = folders.userFile("ConstructionData.constr");
    writeFile(userFile, QByteArray(), twoGB);
    writeFile(constructionFile, QByteArray(), twoGB);
    writeFile(folders.builtinFile("huge.t2m"), QByteArray(), twoGB);
    {
        MaterialList materials("de");
        EXPECT_FALSE(materials.read(folders.builtinFile("huge.t2m")));
        EXPECT_FALSE(materials.readUserMaterials());
        materials.add(sampleMaterial());
        ConstructionList constructions("de");
        EXPECT_FALSE(constructions.read());
        constructions.add(Construction("new"));
    }
    EXPECT_EQ(DatabaseFile::takeNotices(), QStringList({
        QString("The built-in material file '%1' cannot be used: %2 Its materials are missing from the material "
                "database.").arg(folders.builtinFile("huge.t2m"), TOO_LARGE),
        QString("The database file '%1' was not read. %2 It will not be overwritten.").arg(userFile, TOO_LARGE),
        QString("The database file '%1' was not read. %2 It will not be overwritten.").arg(constructionFile, TOO_LARGE),
    }));
    for (const QString& file : {userFile, constructionFile}) {
        EXPECT_EQ(QFileInfo(file).size(), twoGB) << file.toStdString();
        EXPECT_FALSE(QFile::exists(file + ".damaged")) << file.toStdString();
    }
}


// A line of a keyword file is read up to a length no real line reaches: beyond it the file
// is refused with the line, and a library's own names never reach the user.
TEST(DamagedFiles, EndlessLinesAreRefused)
{
    QTemporaryDir dir;
    const QByteArray endless(100000, 'x');
    const QString tooLong = "Line %1 is longer than %L2 characters: the file is damaged or of another kind.";
    const auto lineFault = [&](int line) { return tooLong.arg(line).arg(int(MAX_LINE_LENGTH)); };

    const QString project = dir.filePath("long.tpj");
    writeFile(project, "FileVersion 2.0\nDOCUMENT {\nProject_name " + endless + "\n}\n");
    EXPECT_EQ(openProject(project), "Error reading file as first-edition project.\nError reading project file '" + project
                                        + "'\nError reading project file.\n" + lineFault(3));
    writeFile(project, endless + " 2.0\n");
    EXPECT_EQ(openProject(project), "Error reading file as first-edition project.\n" + lineFault(1));

    const QString list = dir.filePath("long.txt");
    writeFile(list, "FileVersion 1.9 MATERIAL_LIST {\nMATERIAL_DEFINITION {\nName " + endless + "\n}\n}\n");
    EXPECT_EQ(import19(list), QString("Error reading material list from file '%1'!\nError reading material data because "
                                      "'%2'!").arg(list, lineFault(3)));
    writeFile(list, "FileVersion " + endless + " MATERIAL_LIST {\n}\n");
    EXPECT_EQ(import19(list), lineFault(1));

    // exceptions of the libraries are told in the user's words
    EXPECT_EQ(readerErrorText(std::bad_alloc()), "There is not enough memory to read the file.");
    EXPECT_EQ(readerErrorText(std::length_error("basic_string::_M_create")), "The file cannot be read: it is damaged.");
    EXPECT_EQ(readerErrorText(ZEB::Exception("Our own words.", "[here]")), "Our own words.");
}


// A file that cannot be read is told as what it is: missing, a link that leads back to
// itself, or one this user may not read; not as damaged, empty or missing.
TEST(DamagedFiles, UnreadableFilesAreToldWhy)
{
    DatabaseFolders folders;
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::link(dir.filePath("b.t2p"), dir.filePath("a.t2p")));
    ASSERT_TRUE(QFile::link(dir.filePath("a.t2p"), dir.filePath("b.t2p")));
    EXPECT_EQ(openProject(dir.filePath("a.t2p")), LOOP);
    EXPECT_EQ(openProject(dir.filePath("none.t2p")), MISSING);
    EXPECT_EQ(import19(dir.filePath("none.txt")), MISSING);

    writeFile(dir.filePath("locked.t2p"), "<TavoProject version=\"2.0\"/>");
    writeFile(dir.filePath("locked.txt"), "FileVersion 1.9 MATERIAL_LIST {\n}\n");
    writeFile(dir.filePath("locked.vmat"), QByteArray());
    writeFile(dir.filePath("locked.constr"), QByteArray());
    const QString userFile = folders.userFile("UserData.vmat");
    const QString constructionFile = folders.userFile("ConstructionData.constr");
    writeFile(userFile, QByteArray());
    writeFile(constructionFile, QByteArray());
    QString problem;
    bool complete = true;
    {
        const T2Test::UnreadableFiles locked({dir.filePath("locked.t2p"), dir.filePath("locked.txt"),
                                              dir.filePath("locked.vmat"), dir.filePath("locked.constr"),
                                              userFile, constructionFile});
        EXPECT_EQ(openProject(dir.filePath("locked.t2p")), NO_PERMISSION);
        EXPECT_EQ(import19(dir.filePath("locked.txt")), NO_PERMISSION);
        EXPECT_TRUE(MaterialList::readUserMaterials(dir.filePath("locked.vmat"), &complete, &problem).empty());
        EXPECT_EQ(problem, NO_PERMISSION);
        EXPECT_TRUE(ConstructionList::readConstructions(dir.filePath("locked.constr"), "de", &problem).empty());
        EXPECT_EQ(problem, NO_PERMISSION);
        MaterialList materials("de");
        EXPECT_FALSE(materials.readUserMaterials());
        ConstructionList constructions("de");
        EXPECT_FALSE(constructions.read());
    }
    EXPECT_EQ(DatabaseFile::takeNotices(), QStringList({
        QString("The database file '%1' was not read. %2 It will not be overwritten.").arg(userFile, NO_PERMISSION),
        QString("The database file '%1' was not read. %2 It will not be overwritten.").arg(constructionFile, NO_PERMISSION),
    }));
}


// A heat transfer coefficient of 0 or -0 in a file gives an infinite surface resistance:
// the line says so, not "-inf".
TEST(DamagedFiles, ZeroHeatTransferCoefficientIsNamed)
{
    for (const char* alpha : {"0", "-0"}) {
        SCOPED_TRACE(alpha);
        QXmlStreamReader reader(QString("<Climate><Exterior alpha_e=\"%1\" alpha_e_summer=\"25\"/></Climate>").arg(alpha));
        ASSERT_TRUE(reader.readNextStartElement());
        AssessmentConditions climate(AssessmentConditions::ST_DIN4108_2024);
        EXPECT_FALSE(climate.readXMLClimate(reader));
        EXPECT_EQ(faultTexts(climate.faults()).join('\n').toStdString(), "Outside surface resistance: infinite (heat transfer "
                                                             "coefficient 0) must be above 0 m\u00B2K/W and at most 1 m\u00B2K/W.");
    }
}
