#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <memory>
#include <optional>

#include "DatabaseTestFixtures.h"
#include "T2MaterialFixtures.h"
#include "T2_ConstructionList.h"
#include "T2_MaterialList.h"

namespace {

/*! This copy's list of one of the two user databases. */
class OwnList {
public:
    virtual ~OwnList() = default;
    virtual void add(const QString& name) = 0;
    virtual bool save() = 0;
    virtual QStringList entries() const = 0;
};

class OwnConstructions : public OwnList {
public:
    OwnConstructions() { m_list.read(); }
    void add(const QString& name) override {
        m_list.add(Construction(name, { MaterialLayer(sampleMaterial(), 0.1 + 0.01 * m_list.count()) }));
    }
    bool save() override { return m_list.save(); }
    QStringList entries() const override {
        QStringList names;
        for (int i = 0; i < m_list.count(); ++i)
            names << m_list.construction(static_cast<unsigned int>(i)).name();
        return names;
    }
    static QStringList stored(const QString& path) {
        QStringList names;
        for (const Construction& c : ConstructionList::readConstructions(path, "en"))
            names << c.name();
        return names;
    }

private:
    ConstructionList m_list{ "en" };
};

class OwnMaterials : public OwnList {
public:
    OwnMaterials() { m_list.readUserMaterials(); }
    void add(const QString& name) override {
        Material m = sampleMaterial();
        m.name = name;
        m_list.add(m);
    }
    bool save() override { return m_list.save(); }
    QStringList entries() const override {
        QStringList names;
        for (int i = 0; i < m_list.userMaterialCount(); ++i)
            names << m_list.get(static_cast<unsigned int>(m_list.databaseMaterialCount() + i))->name;
        return names;
    }
    static QStringList stored(const QString& path) {
        QStringList names;
        for (const auto& m : MaterialList::readUserMaterials(path))
            names << m->name;
        return names;
    }

private:
    MaterialList m_list{ "en" };
};

/*! One of the two user databases: its file, the names it stores, and a list of it in this copy. */
struct Database {
    const char* kind;   // as the helper copy names it
    const char* file;
    QStringList (*stored)(const QString& path);
    std::unique_ptr<OwnList> (*open)();
};

template <class List>
std::unique_ptr<OwnList> openList() {
    return std::make_unique<List>();
}

const Database DATABASES[] = {
    { "constructions", "ConstructionData.constr", OwnConstructions::stored, openList<OwnConstructions> },
    { "materials", "UserData.vmat", OwnMaterials::stored, openList<OwnMaterials> },
};

/*! Another running copy of the program (the helper DatabaseCopy) that answers line by line. */
class OtherCopy {
public:
    explicit OtherCopy(const QStringList& arguments) {
        m_process.start(T2_DATABASE_COPY, arguments);
    }
    ~OtherCopy() {
        m_process.kill();
        m_process.waitForFinished();
    }
    /*! True once it wrote the line word, after its log; false when it ended first. */
    bool says(const QByteArray& word) {
        for (;;) {
            while (!m_process.canReadLine())
                if (!m_process.waitForReadyRead(30000))
                    return false;
            if (m_process.readLine().trimmed() == word)
                return true;
        }
    }
    /*! Writes line to its input at once. */
    void tell(const QByteArray& line) {
        m_process.write(line + '\n');
        m_process.waitForBytesWritten();
    }
    /*! Its exit code once it ended by itself; -1 when it crashed or did not end. */
    int exitCode() {
        return m_process.waitForFinished(30000) && m_process.exitStatus() == QProcess::NormalExit
            ? m_process.exitCode() : -1;
    }
    /*! Ends it as the system does to a hanging program: no chance to clean up. */
    void killHard() {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

/*! A database that holds the entry "Earlier", in a folder of its own, and this copy's list of it
    with the entry "Later" added. */
class LaterEntry {
public:
    explicit LaterEntry(const Database& db) : m_db(db), m_file(m_folders.userFile(db.file)) {
        const auto earlier = db.open();
        earlier->add("Earlier");
        EXPECT_TRUE(earlier->save());
        m_before = readBytes(m_file);
        m_list = db.open();
        m_list->add("Later");
    }
    const QString& file() const { return m_file; }
    QString folder() const { return m_folders.userDir(); }
    /*! Saves the list, which fails for problem: the file and the list stay as they were. */
    void saveFails(const QString& problem) {
        {
            CapturingHandler log;
            EXPECT_FALSE(m_list->save());
        }
        EXPECT_EQ(DatabaseFile::saveProblem(m_file).toStdString(), problem.toStdString());
        EXPECT_EQ(readBytes(m_file), m_before);
        EXPECT_EQ(m_list->entries().join(", ").toStdString(), "Earlier, Later");
    }
    /*! Saves the list, which succeeds and stores both entries. */
    void saves() {
        EXPECT_TRUE(m_list->save());
        EXPECT_EQ(m_db.stored(m_file).join(", ").toStdString(), "Earlier, Later");
    }

private:
    const Database&             m_db;
    DatabaseFolders             m_folders;
    QString                     m_file;
    QByteArray                  m_before;
    std::unique_ptr<OwnList>    m_list;
};

} // namespace


// Two running copies each read the database, add an entry and save in the same moment, round
// after round: the file keeps the entry of each, and both report success.
TEST(RunningCopies, SavingAtTheSameMomentKeepsTheEntriesOfBoth) {
    const int rounds = 20;
    for (const Database& db : DATABASES) {
        SCOPED_TRACE(db.kind);
        DatabaseFolders folders;
        QStringList expected;
        for (int round = 0; round < rounds; ++round) {
            SCOPED_TRACE(round);
            std::vector<std::unique_ptr<OtherCopy>> copies;
            for (const char* who : { "A", "B" }) {
                const QString name = QString("%1 of %2").arg(who).arg(round);
                copies.push_back(std::make_unique<OtherCopy>(QStringList{ "add", db.kind, folders.userDir(), name }));
                expected << name;
            }
            for (auto& copy : copies)
                ASSERT_TRUE(copy->says("ready"));
            for (auto& copy : copies)
                copy->tell("go");
            for (auto& copy : copies)
                EXPECT_EQ(copy->exitCode(), 0);
            QStringList stored = db.stored(folders.userFile(db.file));
            stored.sort();
            expected.sort();
            ASSERT_EQ(stored.join(", ").toStdString(), expected.join(", ").toStdString());
        }
    }
}

// A copy that holds the database for longer than a save waits: the save fails and keeps the file
// and this copy's entry, naming the reason; once that copy is killed, its lock left behind does
// not stand in the way, and the entry is saved.
TEST(RunningCopies, ALockHeldTooLongFailsTheSaveAndOneOfAKilledCopyIsTakenOver) {
    for (const Database& db : DATABASES) {
        SCOPED_TRACE(db.kind);
        LaterEntry database(db);
        const QString file = database.file();
        OtherCopy holder({ "hold", file });
        ASSERT_TRUE(holder.says("held"));
        database.saveFails("Another running copy of the program was saving the file and did not finish within 5 "
                           "seconds.");
        holder.killHard();
        ASSERT_TRUE(QFile::exists(file + ".lock")) << "the killed copy left no lock";
        database.saves();
        EXPECT_FALSE(QFile::exists(file + ".lock"));
    }
}

namespace {

/*! What stands where a database's lock file belongs. */
enum class LockFault { Folder, Pipe, Unreadable, LinkLoop, LinkToNowhere, LeftByKilledCopyInUnwritableFolder };

/*! A lock file spoiled, kept so while this lives: a pipe with its watchdog; root, who may read and
    remove any file, runs the scope as the user nobody where the fault needs it. */
class SpoiledLock {
public:
    SpoiledLock(const QString& file, LockFault fault) : m_lock(file + ".lock"), m_folder(QFileInfo(file).path()) {
        switch (fault) {
        case LockFault::Folder:
            QDir().mkpath(m_lock);
            break;
        case LockFault::Pipe:
            m_pipe.emplace(m_lock);
            break;
        case LockFault::Unreadable:
            writeBytes(m_lock, "x");
            m_unreadable.emplace(QStringList{ m_lock });
            break;
        case LockFault::LinkLoop:
            QFile::link(m_lock, m_lock);
            break;
        case LockFault::LinkToNowhere:
            QFile::link(m_folder + "/nowhere/lock", m_lock);
            break;
        case LockFault::LeftByKilledCopyInUnwritableFolder: {
            OtherCopy holder({ "hold", file });
            if (holder.says("held"))
                holder.killHard();
            m_folderPermissions = QFile::permissions(m_folder);
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
            m_otherUser.emplace();
            break;
        }
        }
    }
    ~SpoiledLock() { restore(); }
    /*! Removes the lock file as the user is told to, with the folder writable again. */
    void remove() {
        restore();
        if (!QFile::remove(m_lock))
            QDir(m_lock).removeRecursively();
    }

private:
    void restore() {
        m_pipe.reset();
        m_otherUser.reset();
        m_unreadable.reset();
        if (m_folderPermissions)
            QFile::setPermissions(m_folder, *m_folderPermissions);
        m_folderPermissions.reset();
    }

    QString                                 m_lock;
    QString                                 m_folder;
    std::optional<QFile::Permissions>       m_folderPermissions;
    std::optional<PipeWatchdog>             m_pipe;
    std::optional<T2Test::UnreadableFiles>  m_unreadable;
    std::optional<T2Test::MemberOfUsers>    m_otherUser;
};

} // namespace

// A lock file that no running copy of the program holds, but that cannot be taken or removed, fails
// the save with the lock file named, not with another copy's save; where no running copy can hold
// it, at once instead of after the wait. Nothing is lost, and once the user removed the lock file,
// the save succeeds.
TEST(RunningCopies, AnUnusableLockFileIsNamedAsTheReasonTheSaveFailed) {
    const QString unusable = "The lock file '%1' cannot be used. %2 Remove it when no other copy of the program is "
                             "running.";
    struct Case {
        const char* name;
        LockFault   fault;
        QString     reason;     // %1: the folder of the database
        bool        waits;      // a running copy of another user may hold a file this one cannot read
    };
    const Case cases[] = {
        { "a folder", LockFault::Folder, "It is a folder, a pipe or a device, not a regular file.", false },
        { "a pipe", LockFault::Pipe, "It is a folder, a pipe or a device, not a regular file.", false },
        { "a file that cannot be read", LockFault::Unreadable, "You have no permission to read the file.", true },
        { "a symbolic link that leads back to itself", LockFault::LinkLoop,
          "The file name is a symbolic link that leads back to itself.", false },
        { "a symbolic link that leads nowhere", LockFault::LinkToNowhere,
          "It is a symbolic link to '%1/nowhere/lock', which does not exist.", false },
        { "left by a killed copy in a folder that cannot be written",
          LockFault::LeftByKilledCopyInUnwritableFolder,
          "It was left by a copy of the program that no longer runs, and the program cannot remove it.", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Database& db : DATABASES) {
            SCOPED_TRACE(db.kind);
            LaterEntry database(db);
            SpoiledLock lock(database.file(), c.fault);
            QElapsedTimer timer;
            timer.start();
            database.saveFails(unusable.arg(database.file() + ".lock",
                                            QString(c.reason).replace("%1", database.folder())));
            // the point of it: no wait for a copy that cannot be there
            if (!c.waits) {
                EXPECT_LT(timer.elapsed(), 2000);
            }
            lock.remove();
            database.saves();
        }
    }
}
