#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QSysInfo>

#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "RunningCopiesFixtures.h"
#include "T2_DatabaseHistory.h"

using namespace RunningCopiesFixtures;

namespace {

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


const QString LOCK_WAIT_FAILURE = "failed: Another running copy of the program was saving the file and did not finish "
                                  "within 5 seconds.";

// Two running copies each read the database, add an entry and save in the same moment, round
// after round: the file keeps the entry of each, and both report success. A save that waited out
// the other's (on a machine so loaded that the other took seconds) is tried again, as its user would.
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
            for (auto& copy : copies) {
                QByteArray said = copy->answer({ "saved", "failed" });
                for (int again = 0; said == LOCK_WAIT_FAILURE && again < 5; ++again) {
                    copy->tell("go");
                    said = copy->answer({ "saved", "failed" });
                }
                EXPECT_EQ(said.toStdString(), "saved");
                EXPECT_EQ(copy->exitCode(), 0);
            }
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

/*! One step of a story of running copies A to E: a copy starts (reading the file), is told a
    command and answers (nothing when it was killed), or the user changes a file by hand (who '-',
    as changeByHand() says), or "lineage names the file" checks that the lineage beside the database
    file names it (who '-'). */
struct Step {
    char        who;
    const char* command;
    const char* answer;
};

/*! True when the lineage beside the database file names the file there. */
bool lineageNamesTheFile(const QString& file) {
    DatabaseLineage lineage;
    return DatabaseLineage::named(DatabaseHistory::read(file), lineage);
}

/*! Plays steps on the database db in folder; the copies end with the steps. */
void play(const Database& db, const QString& folder, const std::vector<Step>& steps) {
    std::unique_ptr<SessionCopy> copies[5];
    for (const Step& step : steps) {
        SCOPED_TRACE(QString("%1: %2").arg(step.who).arg(step.command).toStdString());
        if (step.who == '-') {
            if (QByteArray(step.command) == "lineage names the file")
                EXPECT_TRUE(lineageNamesTheFile(folder + "/" + db.file));
            else
                changeByHand(db, folder, step.command);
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
// it removed, also when the file beside the database that names its saves is gone or damaged; and
// so does B when A removes it. A file put in place again holding a list a copy read before still
// passes on the removal it holds to a copy that saw the entry. An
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
        { "B started after A1's lineage was deleted; A removes A1",
          { startA, addA1, saveA, { '-', "drop lineage", "" }, startB, { 'A', "remove A1", "done" }, saveA,
            quitB, quitA },
          "Earlier" },
        { "B adds B1 and removes it again, the file holding what A read; C, which read B1, saves after A",
          { startA, startB, { 'B', "add B1", "done" }, saveB, { 'C', "start", "" }, { 'B', "remove B1", "done" },
            saveB, { 'A', "add A2", "done" }, saveA, { 'C', "add C3", "done" }, { 'C', "save", "saved" }, quitA,
            quitB, { 'C', "quit", "bye" } },
          "A2, C3, Earlier" },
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

/*! How a copy's save ends in the stories of a save cut short: killed at a step of it (as by a crash or a
    power cut), or saved, with the file beside the database that names its saves then deleted or
    damaged by hand; and whether its file is then in place. */
struct SaveEnding {
    const char* what;
    const char* step;   // the helper copy's "die" step; none for a save that ends normally
    const char* byHand; // what the user did afterwards
    bool        inPlace;
};

const SaveEnding SAVE_ENDINGS[] = {
    { "killed before its lineage is in place", "lineage", nullptr, false },
    { "killed between its lineage and its file", "file", nullptr, false },
    { "killed before letting go of the lock", "unlock", nullptr, true },
    { "saved, its lineage deleted by hand", nullptr, "drop lineage", true },
    { "saved, its lineage damaged by hand", nullptr, "spoil lineage", true },
};

/*! The steps of copy who saving as ending says. */
std::vector<Step> save(char who, const SaveEnding& ending) {
    if (ending.step != nullptr) {
        static QByteArray die[5];
        die[who - 'A'] = QByteArray("die ") + ending.step;
        return { { who, die[who - 'A'].constData(), "armed" }, { who, "save", "" }, { '-', "lineage names the file", "" } };
    }
    return { { who, "save", "saved" }, { who, "quit", "bye" }, { '-', ending.byHand, "" } };
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace


// A copy's save cut short at any point between its writes, or its lineage lost afterwards, never
// undoes a removal or rename another copy makes later: copies A, B and C read the database, A adds X
// and saves, C adds C1 and saves as the ending says, B adds B1 and saves, and A removes or renames X;
// or copy A adds E1 and saves and runs on, B starts, adds B1 and saves as the ending says, C starts,
// removes E1 and saves, and A saves again. Every copy's next save succeeds, C's or B's entry is kept
// where its file was in place, and wherever a save was killed, the lineage names the file there.
TEST(RunningCopies, ASaveCutShortOrALostLineageNeverUndoesARemoval) {
    struct Story {
        const char*         what;
        std::vector<Step>   (*steps)(const SaveEnding& ending);
        const char*         stored;     // sorted, without the entry of the save cut short
        const char*         cutShort;
    };
    const Story stories[] = {
        { "A removes X",
          [](const SaveEnding& e) {
              return std::vector<Step>{ { 'A', "start", "" }, { 'B', "start", "" }, { 'C', "start", "" },
                                        { 'A', "add X", "done" }, { 'A', "save", "saved" }, { 'C', "add C1", "done" } }
                  + save('C', e)
                  + std::vector<Step>{ { 'B', "add B1", "done" }, { 'B', "save", "saved" }, { 'A', "remove X", "done" },
                                       { 'A', "save", "saved" }, { 'B', "quit", "bye" }, { 'A', "quit", "bye" } };
          },
          "B1, Earlier", "C1" },
        { "A renames X",
          [](const SaveEnding& e) {
              return std::vector<Step>{ { 'A', "start", "" }, { 'B', "start", "" }, { 'C', "start", "" },
                                        { 'A', "add X", "done" }, { 'A', "save", "saved" }, { 'C', "add C1", "done" } }
                  + save('C', e)
                  + std::vector<Step>{ { 'B', "add B1", "done" }, { 'B', "save", "saved" },
                                       { 'A', "rename X X2", "done" }, { 'A', "save", "saved" }, { 'B', "quit", "bye" },
                                       { 'A', "quit", "bye" } };
          },
          "B1, Earlier, X2", "C1" },
        { "C, started after, removes E1 that A goes on holding",
          [](const SaveEnding& e) {
              return std::vector<Step>{ { 'A', "start", "" }, { 'A', "add E1", "done" }, { 'A', "save", "saved" },
                                        { 'B', "start", "" }, { 'B', "add B1", "done" } }
                  + save('B', e)
                  + std::vector<Step>{ { 'C', "start", "" }, { 'C', "remove E1", "done" }, { 'C', "save", "saved" },
                                       { 'C', "quit", "bye" }, { 'A', "save", "saved" }, { 'A', "quit", "bye" } };
          },
          "Earlier", "B1" },
    };
    for (const Database& db : DATABASES) {
        for (const Story& story : stories) {
            for (const SaveEnding& ending : SAVE_ENDINGS) {
                SCOPED_TRACE(QString("%1: %2; the save %3").arg(db.kind, story.what, ending.what).toStdString());
                DatabaseFolders folders;
                {
                    const auto earlier = db.open();
                    earlier->add("Earlier");
                    ASSERT_TRUE(earlier->save());
                }
                play(db, folders.userDir(), story.steps(ending));
                QStringList expected = QString(story.stored).split(", ");
                if (ending.inPlace)
                    expected << story.cutShort;
                expected.sort();
                QStringList stored = db.stored(folders.userFile(db.file));
                stored.sort();
                EXPECT_EQ(stored.join(", ").toStdString(), expected.join(", ").toStdString());
            }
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
// by then, named by the lineage beside it, and B, saving meanwhile, takes in A's entry; the file keeps
// the entries of both, and the lineage names B's file. The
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
        EXPECT_TRUE(lineageNamesTheFile(file)) << "A let go of the lock before its lineage named its file";
        EXPECT_EQ(b.ask("save"), "saved");
        kill(static_cast<pid_t>(a.processId()), SIGCONT);
        EXPECT_EQ(a.answer({ "saved", "failed" }), "saved");
        EXPECT_TRUE(lineageNamesTheFile(file)) << "A wrote over B's lineage";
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


namespace {

/*! A pid no process of this computer has now. */
qint64 pidOfNoProcess() {
    for (pid_t pid = 30000; pid > 1000; --pid)
        if (kill(pid, 0) != 0 && errno == ESRCH)
            return pid;
    return 0;
}

/*! The lock file of file as QLockFile writes it: pid, program, host name, machine and boot. */
void writeLock(const QString& file, qint64 pid, const QByteArray& host, const QByteArray& machine,
               const QByteArray& boot) {
    writeBytes(file + ".lock", QByteArray::number(pid) + "\nVexalon2\n" + host + '\n' + machine + '\n' + boot + '\n');
}

/*! Where the lock of a running copy comes from that this copy cannot see. */
enum class UnseenHolder { OtherComputer, OtherComputerOfTheSameName, OtherProcessNamespace };

/*! The lock file of file written by a running copy that this copy cannot see as holder, kept so while
    this lives: a copy in another process namespace holds the file as any copy does. */
class UnseenLock {
public:
    UnseenLock(const QString& file, UnseenHolder holder) {
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        const QByteArray machine = QSysInfo::machineUniqueId();
        const QByteArray boot = QSysInfo::bootUniqueId();
        switch (holder) {
        case UnseenHolder::OtherComputer:
            writeLock(file, pidOfNoProcess(), "another-" + host, "", "");
            break;
        case UnseenHolder::OtherComputerOfTheSameName:
            writeLock(file, pidOfNoProcess(), host, QByteArray(machine.size(), 'e'), QByteArray(boot.size(), 'e'));
            break;
        case UnseenHolder::OtherProcessNamespace:
            writeLock(file, pidOfNoProcess(), host, machine, boot);
            m_held = ::open(QFile::encodeName(file + ".lock").constData(), O_RDONLY | O_CLOEXEC);
            flock(m_held, LOCK_EX);
            break;
        }
    }
    ~UnseenLock() {
        if (m_held >= 0)
            ::close(m_held);
    }

private:
    int m_held = -1;
};

} // namespace


// A lock of a running copy this one cannot see (on another computer, also one of the same name; in a
// sandbox of its own) is never taken for one a copy left behind: the save waits for it and then names
// a running copy, and once it is gone, the save succeeds.
TEST(RunningCopies, ALockOfACopyThisOneCannotSeeIsWaitedFor) {
    const struct {
        const char*     what;
        UnseenHolder    holder;
    } cases[] = {
        { "another computer", UnseenHolder::OtherComputer },
        { "another computer of the same name", UnseenHolder::OtherComputerOfTheSameName },
        { "a copy in another process namespace", UnseenHolder::OtherProcessNamespace },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Database& db : DATABASES) {
            SCOPED_TRACE(db.kind);
            LaterEntry database(db);
            QElapsedTimer timer;
            {
                UnseenLock lock(database.file(), c.holder);
                timer.start();
                database.saveFails("Another running copy of the program was saving the file and did not finish "
                                   "within 5 seconds.");
            }
            EXPECT_GE(timer.elapsed(), 4900);
            ASSERT_TRUE(QFile::remove(database.file() + ".lock"));
            database.saves();
        }
    }
}


// The lock of a copy that this user may not signal (another user's: it names the first process, which
// is root's) is waited for, and once it is gone, the save succeeds. Where this test runs as root, the
// saving copy runs as another user.
TEST(RunningCopies, ALockOfAProcessThisUserMayNotSignalIsWaitedFor) {
    const bool root = geteuid() == 0;
    for (const Database& db : DATABASES) {
        SCOPED_TRACE(db.kind);
        DatabaseFolders folders;
        const QString file = folders.userFile(db.file);
        {
            const auto earlier = db.open();
            earlier->add("Earlier");
            ASSERT_TRUE(earlier->save());
        }
        writeLock(file, 1, QSysInfo::machineHostName().toUtf8(), QSysInfo::machineUniqueId(),
                  QSysInfo::bootUniqueId());
        QFile::setPermissions(folders.userDir(), QFile::Permissions(0x7777));
        QFile::setPermissions(file, QFile::Permissions(0x6666));
        const QStringList session = { "session", db.kind, folders.userDir() };
        OtherCopy copy(root ? QStringList{ "--reuid=65534", "--regid=65534", "--clear-groups", T2_DATABASE_COPY }
                                  + session : session,
                       root ? "setpriv" : T2_DATABASE_COPY);
        ASSERT_TRUE(copy.says("ready"));
        copy.tell("add Later");
        ASSERT_TRUE(copy.says("done"));
        QElapsedTimer timer;
        timer.start();
        copy.tell("save");
        EXPECT_EQ(copy.answer({ "saved", "failed" }).toStdString(), LOCK_WAIT_FAILURE.toStdString());
        EXPECT_GE(timer.elapsed(), 4900);
        ASSERT_TRUE(QFile::remove(file + ".lock"));
        copy.tell("save");
        EXPECT_EQ(copy.answer({ "saved", "failed" }), "saved");
        EXPECT_EQ(db.stored(file).join(", ").toStdString(), "Earlier, Later");
    }
}


// A copy in a process namespace of its own (as in a sandbox sharing the home folder) writes process
// numbers that mean nothing here: while it holds the database, a save waits, and it takes the lock
// as soon as that copy ended. Only root may make such a namespace.
TEST(RunningCopies, ASaveWaitsForACopyInAProcessNamespaceOfItsOwnUntilItEnds) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may start a copy in a process namespace of its own";
    const qint64 pid = pidOfNoProcess();
    for (const Database& db : DATABASES) {
        SCOPED_TRACE(db.kind);
        LaterEntry database(db);
        // the copy gets a number that no process has here; it ends with the namespace
        OtherCopy holder({ "--pid", "--fork", "--kill-child", "--mount-proc", "sh", "-c",
                           "echo $0 > /proc/sys/kernel/ns_last_pid && \"$1\" hold \"$2\"",
                           QString::number(pid - 1), T2_DATABASE_COPY, database.file() },
                         "unshare");
        if (!holder.says("held"))
            GTEST_SKIP() << "no process namespace can be made here";
        EXPECT_TRUE(readBytes(database.file() + ".lock").startsWith(QByteArray::number(pid) + '\n'));
        std::thread end([&holder] {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            holder.killHard();
        });
        QElapsedTimer timer;
        timer.start();
        database.saves();
        end.join();
        EXPECT_GE(timer.elapsed(), 900);
    }
}
