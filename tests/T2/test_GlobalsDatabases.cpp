#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QProcess>
#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "DatabaseTestFixtures.h"
#include "T2MaterialFixtures.h"
#include "T2_ConstructionList.h"
#include "T2_Globals.h"
#include "T2_MaterialList.h"

// The databases live in the Globals singleton from first use to program exit, so
// each case runs in a fresh copy of this test program ("threadsafe" death-test
// style re-executes it) that ends through exit() like the program does. The
// child reports a failed check on standard error and through its exit code; it
// works in the folder named by T2_GLOBALS_TEST_DIR, which the parent inspects.

namespace {

const char* const DIR_VARIABLE = "T2_GLOBALS_TEST_DIR";

QString sharedDir() {
    return QString::fromLocal8Bit(qgetenv(DIR_VARIABLE));
}

// The child's own temporary folder of the test body, unused there.
QString childOwnDir;

// The child's temporary folders are removed after the singletons are gone.
void removeChildFolders() {
    QDir(QDir::homePath()).removeRecursively();
    QDir(childOwnDir).removeRecursively();
}

[[noreturn]] void runChild(const std::function<std::string()>& body) {
    std::atexit(removeChildFolders);       // registered first, so it runs after every singleton's end
    const std::string failure = body();
    if (!failure.empty())
        std::fprintf(stderr, "%s\n", failure.c_str());
    std::exit(failure.empty() ? 0 : 1);
}

// Runs body in a fresh process with its folder in dir. The child runs the test
// from its start again; it keeps the folder of its parent.
void expectInFreshProcess(const QTemporaryDir& dir, const std::function<std::string()>& body) {
    testing::GTEST_FLAG(death_test_style) = "threadsafe";
    const bool parent = !qEnvironmentVariableIsSet(DIR_VARIABLE);
    if (parent)
        qputenv(DIR_VARIABLE, dir.path().toLocal8Bit());
    else
        childOwnDir = dir.path();
    EXPECT_EXIT(runChild(body), testing::ExitedWithCode(0), "");
    qunsetenv(DIR_VARIABLE);
}

// Resources root without built-in files and the user folder, both below the shared folder.
void useEmptyFolders() {
    QDir(sharedDir()).mkpath("root/DB_materials");
    QSettings(ORGANIZATION_NAME, PROGRAM_VERSION_NAME).setValue("DatabaseRoot", sharedDir() + "/root");
    Settings::instance().setUserMaterialsDir(sharedDir() + "/user");
}

#define CHILD_CHECK(condition) \
    if (!(condition)) return std::string("check failed: " #condition)

} // namespace


TEST(GlobalsDatabases, CreatedOnceWithoutAnyFile) {
    QTemporaryDir dir;
    expectInFreshProcess(dir, [] {
        useEmptyFolders();
        MaterialList* materials = Globals::instance().materialList();
        CHILD_CHECK(materials->databaseMaterialCount() == 1);
        CHILD_CHECK(materials->get(0)->isAir());
        CHILD_CHECK(materials->userMaterialCount() == 0);
        // a user file appearing now is not read: the database is not created again
        QDir().mkpath(sharedDir() + "/user");
        QFile file(sharedDir() + "/user/UserData.vmat");
        file.open(QIODevice::WriteOnly);
        QDataStream s(&file);
        s << qint32(-4) << qint32(1);
        sampleMaterial().writeMaterial(s, 4);
        file.close();
        CHILD_CHECK(Globals::instance().materialList() == materials);
        CHILD_CHECK(materials->userMaterialCount() == 0);
        // without the materials 493 and 282 there is no example construction
        ConstructionList* constructions = Globals::instance().constructionList();
        CHILD_CHECK(constructions->count() == 0);
        CHILD_CHECK(Globals::instance().constructionList() == constructions);
        return std::string();
    });
}


// Asking for the constructions first creates the material database for the example.
TEST(GlobalsDatabases, ExampleConstructionFromTheShippedMaterials) {
    QTemporaryDir dir;
    expectInFreshProcess(dir, [] {
        Settings::instance().setUserMaterialsDir(sharedDir());
        CHILD_CHECK(!Globals::instance().m_materialList);
        ConstructionList* constructions = Globals::instance().constructionList();
        CHILD_CHECK(Globals::instance().m_materialList);
        CHILD_CHECK(Globals::instance().materialList()->databaseMaterialCount() >= 60);
        CHILD_CHECK(constructions->count() == 1);
        const Construction& c = constructions->construction(0);
        CHILD_CHECK(c.name() == "example construction");
        CHILD_CHECK(c.layers.size() == 3);
        const MaterialList* materials = Globals::instance().materialList();
        CHILD_CHECK(c.layers[0].material == *materials->getFromId(493));
        CHILD_CHECK(c.layers[1].material == *materials->getFromId(282));
        CHILD_CHECK(c.layers[2].material == *materials->getFromId(493));
        CHILD_CHECK(c.layers[0].m_width == 0.12 && c.layers[1].m_width == 0.08 && c.layers[2].m_width == 0.12);
        return std::string();
    });
}


// A damaged construction file: the constructions before the damage and no example among
// the user's own entries; the user hears of the damage and of the kept copy.
TEST(GlobalsDatabases, NoExampleBesideADamagedFile) {
    QTemporaryDir dir;
    {
        QFile file(dir.filePath("ConstructionData.constr"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QDataStream s(&file);
        s << qint32(1) << quint32(2);
        Construction("kept").write(s);
    }
    expectInFreshProcess(dir, [] {
        Settings::instance().setUserMaterialsDir(sharedDir());
        DatabaseFile::takeNotices();
        ConstructionList* constructions = Globals::instance().constructionList();
        CHILD_CHECK(constructions->count() == 1);
        CHILD_CHECK(constructions->construction(0).name() == "kept");
        const QStringList notices = DatabaseFile::takeNotices();
        CHILD_CHECK(notices.size() == 1);
        CHILD_CHECK(notices[0].contains("ConstructionData.constr.damaged"));
        return std::string();
    });
    EXPECT_TRUE(QFile::exists(dir.filePath("ConstructionData.constr.damaged")));
    const std::vector<Construction> saved =
        ConstructionList::readConstructions(dir.filePath("ConstructionData.constr"), "de");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].name(), "kept");
}


// At exit the databases save themselves while the settings and the message handler
// still exist: the singletons are first touched in the order of the program's main().
TEST(GlobalsDatabases, SavedAtExitWhileTheLogStillWorks) {
    QTemporaryDir dir;
    expectInFreshProcess(dir, [] {
        std::string error;
        ZEB::MessageHandlerRegistry::instance().messageHandler()->openLogFile(
            (sharedDir() + "/test.log").toStdString(), false, error);
        Settings::instance().setUserMaterialsDir(sharedDir() + "/user");
        Globals& globals = Globals::instance();
        Material m = sampleMaterial();
        m.name = "saved at exit";
        globals.materialList()->add(m);
        globals.constructionList()->add(Construction("mine"));
        CHILD_CHECK(!QFile::exists(sharedDir() + "/user/UserData.vmat"));
        return std::string();
    });
    const MaterialList::Materials saved = MaterialList::readUserMaterials(dir.filePath("user/UserData.vmat"));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]->name, "saved at exit");
    const std::vector<Construction> constructions =
        ConstructionList::readConstructions(dir.filePath("user/ConstructionData.constr"), "de");
    ASSERT_EQ(constructions.size(), 2u);
    EXPECT_EQ(constructions[1].name(), "mine");
    const QString log = QString::fromUtf8(readBytes(dir.filePath("test.log")));
    EXPECT_TRUE(log.contains("Write construction file: " + dir.filePath("user/ConstructionData.constr")))
        << log.toStdString();
}


// The test program itself ends like the program: a database changed during a test is
// saved at exit into the temporary HOME, which is removed only after that, so nothing
// is left in the temporary folder. The test runs itself as the child that changes it.
TEST(GlobalsDatabases, TestProgramRemovesItsHomeAfterTheDatabasesSaved) {
    if (qEnvironmentVariableIsSet(DIR_VARIABLE)) {
        Globals::instance().constructionList()->add(Construction("saved at exit"));
        return;
    }
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", tmp.path());
    environment.insert(DIR_VARIABLE, tmp.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=GlobalsDatabases.TestProgramRemovesItsHomeAfterTheDatabasesSaved"});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
    const QStringList left = QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_TRUE(left.isEmpty()) << "left in the temporary folder: " << left.join(", ").toStdString();
}
