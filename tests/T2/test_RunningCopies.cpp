#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "DatabaseTestFixtures.h"
#include "T2MaterialFixtures.h"
#include "T2_ConstructionList.h"
#include "T2_MaterialList.h"

namespace {

/*! This copy's list of one of the two user databases. */
class OwnList {
public:
    virtual ~OwnList() = default;
    virtual void add(const QString& name, const QString& notes = QString()) = 0;
    virtual bool save() = 0;
    virtual QStringList entries() const = 0;
};

class OwnConstructions : public OwnList {
public:
    OwnConstructions() { m_list.read(); }
    void add(const QString& name, const QString& notes) override {
        Construction c(name, { MaterialLayer(sampleMaterial(), 0.1 + 0.01 * m_list.count()) });
        c.setNotes(notes);
        m_list.add(c);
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
    void add(const QString& name, const QString& notes) override {
        Material m = sampleMaterial();
        m.name = name;
        m.notes = notes;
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
        return answer({ word }) == word;
    }
    /*! Its next line that is one of words, after its log; empty when it ended first. */
    QByteArray answer(const QByteArrayList& words) {
        for (;;) {
            while (!m_process.canReadLine())
                if (!m_process.waitForReadyRead(30000))
                    return QByteArray();
            const QByteArray line = m_process.readLine().trimmed();
            if (words.contains(line))
                return line;
        }
    }
    qint64 processId() const { return m_process.processId(); }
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

/*! A copy of the program that runs a session on one of the user databases (DatabaseCopy session). */
class SessionCopy : public OtherCopy {
public:
    SessionCopy(const Database& db, const QString& folder) : OtherCopy({ "session", db.kind, folder }) {}
    /*! Its answer to command. */
    QByteArray ask(const QByteArray& command) {
        tell(command);
        return answer({ "done", "missing", "saved", "failed", "bye", "unknown" });
    }
};

/*! One step of a story of two running copies A and B: a copy starts (reading the file), is told a
    command and answers, or the user changes a file by hand (who '-'): "delete" the database file,
    "drop lineage" deletes the file beside it that names the saves it descends from, "spoil lineage"
    writes something else into it. */
struct Step {
    char        who;
    const char* command;
    const char* answer;
};

/*! Plays steps on the database db in folder; the copies end with the steps. */
void play(const Database& db, const QString& folder, const std::vector<Step>& steps) {
    std::unique_ptr<SessionCopy> copies[2];
    for (const Step& step : steps) {
        SCOPED_TRACE(QString("%1: %2").arg(step.who).arg(step.command).toStdString());
        if (step.who == '-') {
            const QString file = folder + "/" + db.file;
            const QByteArray command = step.command;
            if (command == "spoil lineage")
                writeBytes(file + ".lineage", "Vexalon2 lineage 1\ncutoff -1\nnot a save\n");
            else
                ASSERT_TRUE(QFile::remove(command == "delete" ? file : file + ".lineage"));
            continue;
        }
        std::unique_ptr<SessionCopy>& copy = copies[step.who - 'A'];
        if (QByteArray(step.command) == "start") {
            copy = std::make_unique<SessionCopy>(db, folder);
            ASSERT_TRUE(copy->says("ready"));
        }
        else {
            ASSERT_TRUE(copy);
            EXPECT_EQ(copy->ask(step.command).toStdString(), step.answer);
        }
    }
}

} // namespace


// Copy A saves an entry A1 and keeps running; another copy B that had A1 in its list, read from
// the file or taken in by its own save, removes or renames it: A's later saves, at exit too, keep
// it removed, also when the file beside the database that names its saves is gone or damaged. An
// entry B never saw, for the file was deleted by hand after A saved it, is kept, beside whatever B
// saved (also an entry of the same name), and so is every earlier save of A.
TEST(RunningCopies, ARemovalInAnotherCopyStaysDoneAndEntriesItNeverSawAreKept) {
    const Step startA = { 'A', "start", "" };
    const Step startB = { 'B', "start", "" };
    const Step addA1 = { 'A', "add A1", "done" };
    const Step saveA = { 'A', "save", "saved" };
    const Step saveB = { 'B', "save", "saved" };
    const Step quitA = { 'A', "quit", "bye" };
    const Step quitB = { 'B', "quit", "bye" };
    const Step deleteFile = { '-', "delete", "" };
    const Step removeA1 = { 'B', "remove A1", "done" };
    struct Case {
        const char*         what;
        std::vector<Step>   steps;
        const char*         stored;
    };
    const Case cases[] = {
        { "B removes A1",
          { startA, addA1, saveA, startB, removeA1, quitB, quitA },
          "Earlier" },
        { "A adds A2 and B removes A1",
          { startA, addA1, saveA, startB, removeA1, saveB, { 'A', "add A2", "done" }, saveA,
            quitB, quitA },
          "A2, Earlier" },
        { "B removes A1 and adds B1",
          { startA, addA1, saveA, startB, removeA1, { 'B', "add B1", "done" }, quitB, quitA },
          "B1, Earlier" },
        { "B removes A1; its lineage file deleted by hand",
          { startA, addA1, saveA, startB, removeA1, quitB, { '-', "drop lineage", "" }, quitA },
          "Earlier" },
        { "B removes A1; its lineage file damaged",
          { startA, addA1, saveA, startB, removeA1, quitB, { '-', "spoil lineage", "" }, quitA },
          "Earlier" },
        { "B removes A1 from a file whose lineage file was deleted by hand",
          { startA, addA1, saveA, { '-', "drop lineage", "" }, startB, removeA1, quitB, quitA },
          "Earlier" },
        { "B renames A1",
          { startA, addA1, saveA, startB, { 'B', "rename A1 A1x", "done" }, quitB, quitA },
          "A1x, Earlier" },
        { "B took A1 in by its merge and removes it",
          { startA, startB, addA1, saveA, { 'B', "add B1", "done" }, saveB, removeA1, saveB,
            quitA, quitB },
          "B1, Earlier" },
        { "the file deleted after A saved A1; B, which never saw it, saves its own",
          { startA, startB, addA1, saveA, deleteFile, { 'B', "add B1", "done" }, saveB, quitA, quitB },
          "A1, B1, Earlier" },
        { "the file deleted; B saves another entry of the same name",
          { startA, startB, addA1, saveA, deleteFile, { 'B', "add A1 1", "done" }, saveB, quitA, quitB },
          "A1, A1, Earlier" },
        { "two saves of A before the file was deleted",
          { startA, startB, { 'A', "add X", "done" }, saveA, { 'A', "add Y", "done" }, saveA, deleteFile,
            { 'B', "add B1", "done" }, saveB, quitA, quitB },
          "B1, Earlier, X, Y" },
        { "the file deleted; B, started afterwards without it, saves its own",
          { startA, addA1, saveA, deleteFile, startB, { 'B', "add B1", "done" }, saveB, quitA, quitB },
          "A1, B1, Earlier" },
    };
    for (const Database& db : DATABASES) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QString("%1: %2").arg(db.kind, c.what).toStdString());
            DatabaseFolders folders;
            {
                const auto earlier = db.open();
                earlier->add("Earlier");
                ASSERT_TRUE(earlier->save());
            }
            play(db, folders.userDir(), c.steps);
            QStringList stored = db.stored(folders.userFile(db.file));
            stored.sort();
            EXPECT_EQ(stored.join(", ").toStdString(), c.stored);
        }
    }
}


namespace {

/*! Tells the moment a file is removed from a folder. */
class FolderWatch {
public:
    explicit FolderWatch(const QString& folder) :
        m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_DELETE);
    }
    ~FolderWatch() {
        if (m_fd >= 0)
            close(m_fd);
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    /*! Waits until the file name is removed; false when it is not within 30 s. */
    bool removes(const QString& name) {
        for (;;) {
            pollfd wait = { m_fd, POLLIN, 0 };
            if (m_fd < 0 || poll(&wait, 1, 30000) <= 0)
                return false;
            alignas(inotify_event) char buffer[4096];
            const ssize_t size = read(m_fd, buffer, sizeof(buffer));
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && QFile::decodeName(event->name) == name)
                    return true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd;
};

} // namespace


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


// Copy A is stopped the moment it lets go of the lock of the database: its new file is in place
// by then, and B, saving meanwhile, takes in A's entry; the file keeps the entries of both. The
// file is large, so that a save that let go of the lock early would be caught while it writes.
TEST(RunningCopies, ASaveLetsGoOfTheDatabaseOnlyOnceItsFileIsInPlace) {
    for (const Database& db : DATABASES) {
        SCOPED_TRACE(db.kind);
        DatabaseFolders folders;
        const QString file = folders.userFile(db.file);
        const int earlier = 100;
        {
            const auto list = db.open();
            for (int i = 0; i < earlier; ++i)
                list->add(QString("Earlier %1").arg(i), QString(40000, QChar('n')));
            ASSERT_TRUE(list->save());
        }
        SessionCopy a(db, folders.userDir());
        SessionCopy b(db, folders.userDir());
        ASSERT_TRUE(a.says("ready"));
        ASSERT_TRUE(b.says("ready"));
        EXPECT_EQ(a.ask("add A1"), "done");
        EXPECT_EQ(b.ask("add B1"), "done");
        FolderWatch watch(folders.userDir());
        a.tell("save");
        ASSERT_TRUE(watch.removes(QString(db.file) + ".lock")) << "A took no lock";
        kill(static_cast<pid_t>(a.processId()), SIGSTOP);
        EXPECT_TRUE(db.stored(file).contains("A1")) << "A let go of the lock before its file was in place";
        EXPECT_EQ(b.ask("save"), "saved");
        kill(static_cast<pid_t>(a.processId()), SIGCONT);
        EXPECT_EQ(a.answer({ "saved", "failed" }), "saved");
        const QStringList stored = db.stored(file);
        EXPECT_TRUE(stored.contains("A1")) << "A's entry lost";
        EXPECT_TRUE(stored.contains("B1")) << "B's entry lost";
        EXPECT_EQ(stored.size(), earlier + 2);
    }
}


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
