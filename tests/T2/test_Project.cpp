#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <csignal>
#include <cstdio>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "T2_DatabaseFile.h"
#include "T2_Project.h"
#include "T2MaterialFixtures.h"
#include "FileFailures.h"
#include "PipeWatchdog.h"
#include "TestHelpers.h"

namespace {

// Every test starts with a fresh, unmodified project.
class ProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Project& p = Project::instance();
        p.destroy();
        p.create();
        p.clearModified();
    }
    void TearDown() override { Project::instance().destroy(); }

    QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString fileName = m_dir.filePath(name);
        QFile f(fileName);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return fileName;
    }

    static QByteArray readFile(const QString& fileName)
    {
        QFile f(fileName);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

Document wallDocument()
{
    Document d;
    d.m_inputData.m_layers = {MaterialLayer(sampleMaterial(), 0.2), MaterialLayer(sampleMaterial(), 0.05)};
    d.m_inputData.m_assessmentConditions.setType(AssessmentConditions::ST_DIN4108_2001);
    d.m_projectInformation.m_projectName = "Wall";
    return d;
}

QByteArray projectXml(const QByteArray& inputData)
{
    return "<?xml version=\"1.0\"?>\n<TavoProject version=\"2.0\">" + inputData + "</TavoProject>\n";
}

const QByteArray ONE_LAYER =
    "<InputData><Construction><Layer index=\"0\" d=\"0.1\"><Material name=\"Brick\" cat=\"2\" rho=\"1800\" "
    "lambda=\"0.8\" mu=\"10\" w_80=\"0.01\" w_sat=\"0.25\" color=\"1 2 3\"/></Layer></Construction></InputData>";

const QByteArray FIRST_EDITION =
    "FileVersion 2.0\r\nSTRUCTURE {\r\nLAYER_DEFINITION {\r\nWidth 10 cm\r\n}\r\n}\r\n";

// The XML reader's own message for a text.
QString xmlError(const QByteArray& content)
{
    QXmlStreamReader r(content);
    while (!r.atEnd())
        r.readNext();
    return QString("The file is damaged or is not a project file. Error in line %1, column %2.")
        .arg(r.lineNumber()).arg(r.columnNumber());
}

// Lowers the file size limit of the process for one scope, so that writing
// fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
private:
    rlimit m_previous;
    void (*m_handler)(int);
};

} // namespace

TEST_F(ProjectTest, Lifecycle)
{
    Project& p = Project::instance();
    EXPECT_TRUE(p.isValid());
    ASSERT_NE(p.document(), nullptr);
    EXPECT_TRUE(p.document()->m_inputData.m_layers.empty());
    EXPECT_EQ(p.document()->m_projectInformation.m_heatFlowDirection, 2);

    p.m_projectFile = "/somewhere/old.t2p";
    p.setModified(Project::MT_Display);
    p.destroy();
    EXPECT_FALSE(p.isValid());
    EXPECT_EQ(p.document(), nullptr);
    EXPECT_EQ(p.m_projectFile, "/somewhere/old.t2p");
    EXPECT_TRUE(p.isModified());

    p.create();
    EXPECT_TRUE(p.m_projectFile.isEmpty());
    EXPECT_TRUE(p.isModified());     // create leaves the flag alone
    p.setDocument(wallDocument());
    EXPECT_EQ(p.document()->m_projectInformation.m_projectName, "Wall");
    p.clearModified();
    EXPECT_FALSE(p.isModified());
}

// Kind 0 checks the input and calculates before the signal; kinds 1 and 2
// only set the flag and signal.
TEST_F(ProjectTest, SetModifiedKinds)
{
    Project& p = Project::instance();
    p.setDocument(wallDocument());
    Document& d = *p.document();
    QSignalSpy spy(&p, &Project::modified);
    double thicknessSeenBySlot = -1;
    QObject listener;   // ends the connection with the test
    QObject::connect(&p, &Project::modified, &listener,
                     [&](int) { thicknessSeenBySlot = d.m_calculation.m_results.m_thickness; });

    for (Project::modification_t kind : {Project::MT_Display, Project::MT_ProjectInformation}) {
        p.clearModified();
        d.m_inputData.m_status = InputData::S_InvalidMaterial;
        d.m_calculation.m_results.m_resultCode = Results::RC_OneCondensationZone;
        d.m_calculation.m_results.m_thickness = 7;
        p.setModified(kind);
        EXPECT_TRUE(p.isModified());
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.takeFirst().at(0).toInt(), int(kind));
        EXPECT_EQ(d.m_inputData.m_status, InputData::S_InvalidMaterial);
        EXPECT_EQ(d.m_calculation.m_results.m_resultCode, Results::RC_OneCondensationZone);
        EXPECT_EQ(d.m_calculation.m_results.m_thickness, 7);
    }

    p.clearModified();
    p.setModified(Project::MT_Data);
    EXPECT_TRUE(p.isModified());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), 0);
    EXPECT_EQ(d.m_inputData.m_status, InputData::S_Valid);
    EXPECT_DOUBLE_EQ(thicknessSeenBySlot, 0.25);
    // dry layer resistance of 0.25 m mineral wool with lambda 0.035
    EXPECT_NEAR(d.m_calculation.m_results.m_layerResistanceDry, 0.25 / 0.035, 1e-9);
    EXPECT_NE(d.m_calculation.m_results.m_resultCode, Results::RC_InvalidInput);
}

// Dispatch by extension, the fallback to the first-edition reader, and the
// messages composed for each way of failing.
TEST_F(ProjectTest, ReadDispatch)
{
    const QString tavo1 = "Error reading file as first-edition project.\n";
    const QString noVersion = "Keyword 'FileVersion' missing!";
    const QString noLayers = "Project doesn't contain any layers. Please create a new project!";
    const QByteArray damagedXml = projectXml(ONE_LAYER).left(60);
    QByteArray newerXml = projectXml(ONE_LAYER);
    newerXml.replace("version=\"2.0\"", "version=\"2.1\"");
    const QString newer = "The project was saved by a newer version of the program (file version 2.1); "
                          "this version cannot read it.";
    QByteArray unknownXml = projectXml(ONE_LAYER);
    unknownXml.replace("version=\"2.0\"", "version=\"1.9\"");
    struct Case { QString name; QByteArray content; bool ok; QString error; };
    const Case cases[] = {
        {"wall.t2p", projectXml(ONE_LAYER), true, ""},
        {"wall.XML", projectXml(ONE_LAYER), true, ""},
        {"wall", projectXml(ONE_LAYER), true, ""},
        {"old.tpj", FIRST_EDITION, true, ""},
        {"old.TPJ", FIRST_EDITION, true, ""},
        {"old.xml", FIRST_EDITION, true, ""},
        {"old.T2P", FIRST_EDITION, false, xmlError(FIRST_EDITION)},
        {"damaged.t2p", damagedXml, false, xmlError(damagedXml)},
        // a damaged XML project gets the XML reason whatever its name
        {"damaged.xml", damagedXml, false, xmlError(damagedXml)},
        {"damaged.t2p.bak", damagedXml, false, xmlError(damagedXml)},
        {"noise", "just some text", false, xmlError("just some text")},
        {"newer.t2p", newerXml, false, newer + " Error in line 2, column 27."},
        {"newer.bak", newerXml, false, newer + " Error in line 2, column 27."},
        {"unknown.t2p", unknownXml, false, "File is not a Vexalon 2 Pro project file. Error in line 2, column 27."},
        {"xml.tpj", projectXml(ONE_LAYER), false, tavo1 + noVersion},
        {"empty.t2p", projectXml("<InputData/>"), false, noLayers},
        {"nothing.t2p", projectXml(""), false, noLayers},
        {"empty.tpj", "FileVersion 2.0\n", false, noLayers},
    };
    for (const Case& c : cases) {
        SetUp();
        const QString fileName = writeFile(c.name, c.content);
        QString error;
        Project& p = Project::instance();
        EXPECT_EQ(p.read(fileName, error), c.ok) << c.name.toStdString();
        EXPECT_EQ(error.toStdString(), c.error.toStdString()) << c.name.toStdString();
        EXPECT_FALSE(p.isModified()) << c.name.toStdString();
        EXPECT_TRUE(p.m_projectFile.isEmpty()) << c.name.toStdString();
        if (c.ok) {
            ASSERT_EQ(p.document()->m_inputData.m_layers.size(), 1u) << c.name.toStdString();
            EXPECT_DOUBLE_EQ(p.document()->m_inputData.m_layers[0].m_width, 0.1) << c.name.toStdString();
        }
    }
    QString error;
    const QString missing = m_dir.filePath("missing.t2p");
    EXPECT_FALSE(Project::instance().read(missing, error));
    EXPECT_EQ(error, "The file does not exist.");
    error.clear();
    EXPECT_FALSE(Project::instance().read(m_dir.path(), error));
    EXPECT_FALSE(error.isEmpty());
}

// Saving and reopening as the main window does: the data, the standard and
// the results come back.
TEST_F(ProjectTest, SaveAndReopen)
{
    Project& p = Project::instance();
    p.setDocument(wallDocument());
    p.setModified(Project::MT_Data);
    const Document saved = *p.document();
    const QString fileName = m_dir.filePath("wall.t2p");
    writeFile("wall.t2p", QByteArray(100000, 'x'));   // an older, longer file is replaced whole
    ASSERT_TRUE(p.write(fileName));
    EXPECT_TRUE(readFile(fileName).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE TavoProject>\n"));
    EXPECT_TRUE(readFile(fileName).endsWith("</TavoProject>\n"));

    p.destroy();
    p.create();
    p.setModified(Project::MT_Data);
    QString error;
    ASSERT_TRUE(p.read(fileName, error)) << error.toStdString();
    p.setModified(Project::MT_Data);
    const Document& back = *p.document();
    EXPECT_TRUE(back.m_inputData.isEqual(saved.m_inputData));
    EXPECT_EQ(back.m_inputData.m_assessmentConditions.type(), AssessmentConditions::ST_DIN4108_2001);
    EXPECT_EQ(back.m_projectInformation, saved.m_projectInformation);
    // numbers are stored to 6 digits, so the results agree closely, not exactly
    const Results& r = back.m_calculation.m_results;
    const Results& expected = saved.m_calculation.m_results;
    EXPECT_EQ(r.m_resultCode, expected.m_resultCode);
    EXPECT_EQ(r.m_glaserResultCode, expected.m_glaserResultCode);
    EXPECT_NEAR(r.m_totalResistanceDry, expected.m_totalResistanceDry, 1e-5);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"wall.t2p"}));
}

// A write that fails leaves the previous file as it was and reports failure.
TEST_F(ProjectTest, FailedSaveKeepsPreviousFile)
{
    Project& p = Project::instance();
    p.setDocument(wallDocument());
    EXPECT_FALSE(p.write(m_dir.filePath("no/such/folder/wall.t2p")));

    const QString fileName = m_dir.filePath("wall.t2p");
    ASSERT_TRUE(p.write(fileName));
    const QByteArray previous = readFile(fileName);
    p.document()->m_projectInformation.m_description = QString(200000, 'd');
    {
        FileSizeLimit full(50000);
        EXPECT_FALSE(p.write(fileName));
    }
    EXPECT_EQ(readFile(fileName), previous);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"wall.t2p"}));

    {
        // the whole project fits into the file's buffer: the failure shows when it is flushed
        p.document()->m_projectInformation.m_description = QString(3000, 'd');
        FileSizeLimit full(2000);
        EXPECT_FALSE(p.write(fileName));
    }
    EXPECT_EQ(readFile(fileName), previous);

    p.destroy();
    EXPECT_FALSE(p.write(fileName));
    EXPECT_EQ(readFile(fileName), previous);
}

// A failed save says why, in words a user can act on; a device is never written into
// (nor replaced by a file): it could block the save for good, as a pipe does.
TEST_F(ProjectTest, FailedSaveGivesTheReason)
{
    Project& p = Project::instance();
    p.setDocument(wallDocument());
    QString reason;
    EXPECT_FALSE(p.write(m_dir.filePath("no/such/wall.t2p"), &reason));
    EXPECT_EQ(reason, QString("The folder '%1' does not exist.").arg(m_dir.filePath("no/such")));
    EXPECT_FALSE(p.write(m_dir.path(), &reason));
    EXPECT_EQ(reason, QString("'%1' is a folder.").arg(m_dir.path()));
    {
        p.document()->m_projectInformation.m_description = QString(200000, 'd');
        FileSizeLimit limit(50000);
        EXPECT_FALSE(p.write(m_dir.filePath("wall.t2p"), &reason));
        EXPECT_TRUE(reason.startsWith("The file could not be written completely (")) << reason.toStdString();
    }
    {
        T2Test::UnwritableFolder locked;
        EXPECT_FALSE(p.write(locked.path() + "/wall.t2p", &reason));
        EXPECT_EQ(reason, QString("You have no permission to write into the folder '%1', or it is write-protected.")
                              .arg(locked.path()));
    }

    // a copy of /dev/full where this process may make one; /dev/full itself otherwise
    const QString clone = m_dir.filePath("full");
    const QString device = T2Test::makeFullDevice(clone) ? clone : QString("/dev/full");
    EXPECT_FALSE(p.write(device, &reason));
    EXPECT_EQ(reason, "It is a folder, a pipe or a device, not a regular file.");
    EXPECT_TRUE(T2Test::isCharacterDevice(device));

    // a write-protected file is the file's matter, not its folder's
    const QString open = m_dir.filePath("open");
    ASSERT_TRUE(QDir().mkpath(open));
    QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFile::ExeOther);
    QFile::setPermissions(open, QFile::Permissions(0x7777));
    const QString readOnly = open + "/read-only.t2p";
    ASSERT_TRUE(p.write(readOnly));
    const QByteArray saved = readFile(readOnly);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    {
        const T2Test::MemberOfUsers otherUser;     // root writes any file: as nobody
        EXPECT_FALSE(p.write(readOnly, &reason));
    }
    EXPECT_EQ(reason, "The file is write-protected: you have no permission to change it.");
    EXPECT_EQ(readFile(readOnly), saved);
    EXPECT_TRUE(p.write(m_dir.filePath("wall.t2p"), &reason));
    EXPECT_TRUE(reason.isEmpty());
}

// A pipe in place of the project file is refused at once: opened for writing, it would
// wait for a reader for good.
TEST_F(ProjectTest, SaveOntoAPipeIsRefusedAtOnce)
{
    Project& p = Project::instance();
    p.setDocument(wallDocument());
    const QString pipe = m_dir.filePath("wall.t2p");
    const PipeWatchdog watchdog(pipe);
    ASSERT_TRUE(watchdog.made());
    QString reason;
    EXPECT_FALSE(p.write(pipe, &reason));
    EXPECT_EQ(reason, "It is a folder, a pipe or a device, not a regular file.");
    EXPECT_FALSE(watchdog.fired()) << "the pipe was opened for writing";
    EXPECT_FALSE(QFileInfo(pipe).isFile());
}

// A full disk is named as such. The test mounts a small file system of its own, in a
// mount namespace of a child process that nothing else sees, where this process may.
TEST_F(ProjectTest, FullDiskIsNamed)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may mount a small file system: the full disk is not tested";
    Project& p = Project::instance();
    p.setDocument(wallDocument());
    p.document()->m_projectInformation.m_description = QString(200000, 'd');
    const QByteArray folder = QFile::encodeName(m_dir.path());
    const pid_t child = fork();
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k") != 0)
            _exit(3);
        QString reason;
        const bool refused = !p.write(m_dir.filePath("wall.t2p"), &reason)
                             && reason == "There is not enough free space on the disk.";
        if (!refused)
            std::fprintf(stderr, "saved or refused otherwise: '%s'\n", qPrintable(reason));
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 3)
        GTEST_SKIP() << "this system lets no process mount a file system: the full disk is not tested";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save onto a full disk was not refused as a full disk";
    EXPECT_FALSE(QFile::exists(m_dir.filePath("wall.t2p")));
}

// Saving over a file shared through its group keeps the group and the mode: a member of
// the group saves it as the owner left it. Only root can act as such a member here.
TEST_F(ProjectTest, SavingKeepsTheGroupAndTheMode)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can save as another user who is a member of a group: not tested";
    const QString shared = m_dir.filePath("shared");
    ASSERT_TRUE(QDir().mkpath(shared));
    QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFile::ExeOther);
    QFile::setPermissions(shared, QFile::Permissions(0x7777));
    Project& p = Project::instance();
    p.setDocument(wallDocument());
    const QString project = shared + "/wall.t2p";
    const QString database = shared + "/UserData.vmat";
    for (const QString& file : {project, database}) {
        ASSERT_TRUE(p.write(file));
        ASSERT_EQ(chown(QFile::encodeName(file).constData(), T2Test::MemberOfUsers::NOBODY,
                        T2Test::MemberOfUsers::USERS), 0);
        ASSERT_EQ(chmod(QFile::encodeName(file).constData(), 0664), 0);
    }
    {
        const T2Test::MemberOfUsers member;
        ASSERT_TRUE(member.active());
        p.document()->m_projectInformation.m_projectName = "saved by a member";
        EXPECT_TRUE(p.write(project));
        EXPECT_TRUE(DatabaseFile::writeAtomically(database, [](QDataStream& s) { s << qint32(-4) << qint32(0); }));
    }
    for (const QString& file : {project, database}) {
        SCOPED_TRACE(file.toStdString());
        struct stat info;
        ASSERT_EQ(stat(QFile::encodeName(file).constData(), &info), 0);
        EXPECT_EQ(info.st_gid, T2Test::MemberOfUsers::USERS);
        EXPECT_EQ(info.st_mode & 07777, 0664u);
        EXPECT_EQ(info.st_uid, T2Test::MemberOfUsers::NOBODY);
    }
    EXPECT_TRUE(readFile(project).contains("saved by a member"));
}

// Characters that XML cannot hold (control characters, as a damaged import may
// bring, and a half of a surrogate pair that a text cut at its limit leaves) are
// left out of the file; they neither make the project unsaveable nor end the file
// there. A whole pair stays.
TEST_F(ProjectTest, CharactersXmlCannotHoldAreLeftOut)
{
    Project& p = Project::instance();
    Document d = wallDocument();
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80");
    d.m_inputData.m_layers[0].material.name = QString("Brick") + QChar(0x01);
    d.m_inputData.m_layers[0].material.notes = "cut " + smiley + smiley.left(1);
    d.m_inputData.m_layers[1].material.producer = smiley.right(1) + "Producer";
    d.m_projectInformation.m_description = QString("first") + QChar(0x0B) + "second";
    d.m_projectInformation.m_projectName = "Wall " + smiley.left(1);
    p.setDocument(d);
    const QString fileName = m_dir.filePath("wall.t2p");
    ASSERT_TRUE(p.write(fileName));

    p.destroy();
    p.create();
    QString error;
    ASSERT_TRUE(p.read(fileName, error)) << error.toStdString();
    EXPECT_EQ(p.document()->m_inputData.m_layers[0].material.name, "Brick");
    EXPECT_EQ(p.document()->m_inputData.m_layers[0].material.notes, "cut " + smiley);
    EXPECT_EQ(p.document()->m_inputData.m_layers[1].material.producer, "Producer");
    EXPECT_EQ(p.document()->m_projectInformation.m_description, "firstsecond");
    EXPECT_EQ(p.document()->m_projectInformation.m_projectName, "Wall ");
}

// Values the reader flags stay invalid when the input is checked again after
// reading, so the calculation gives no verdict for them.
TEST_F(ProjectTest, InvalidValuesStayInvalidAfterReading)
{
    const QByteArray climates[] = {
        "<Climate><Interior alpha_i=\"0\"/></Climate>",
        "<Climate><Exterior alpha_e=\"-25\"/></Climate>",
        "<Options tT=\"0\" tT_summer=\"90\"/>",
        "<Options tT=\"90\" tT_summer=\"-1\"/>",
        "<Climate><Interior T_i=\"85\"/></Climate>",
    };
    for (const QByteArray& climate : climates) {
        SetUp();
        QByteArray inputData = ONE_LAYER;
        inputData.replace("</InputData>", climate + "</InputData>");
        QString error;
        Project& p = Project::instance();
        ASSERT_TRUE(p.read(writeFile("bad.t2p", projectXml(inputData)), error)) << error.toStdString();
        EXPECT_EQ(p.document()->m_inputData.m_status, InputData::S_InvalidClimate) << climate.constData();
        p.setModified(Project::MT_Data);
        EXPECT_EQ(p.document()->m_inputData.m_status, InputData::S_InvalidClimate) << climate.constData();
        EXPECT_EQ(p.document()->m_calculation.m_results.m_resultCode, Results::RC_InvalidInput) << climate.constData();
    }
}

// A first-edition project of the 2001 standard keeps it after reading.
TEST_F(ProjectTest, FirstEditionFixtureKeepsStandard)
{
    QString error;
    Project& p = Project::instance();
    ASSERT_TRUE(p.read(testDataPath("wall2001.tpj"), error)) << error.toStdString();
    p.setModified(Project::MT_Data);
    EXPECT_EQ(p.document()->m_inputData.m_assessmentConditions.type(), AssessmentConditions::ST_DIN4108_2001);
    EXPECT_EQ(p.document()->m_inputData.m_status, InputData::S_Valid);
    EXPECT_NE(p.document()->m_calculation.m_results.m_resultCode, Results::RC_InvalidInput);
}
