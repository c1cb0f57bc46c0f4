#ifndef DatabaseTestFixturesH
#define DatabaseTestFixturesH

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QDataStream>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <ZEB_crypt.h>

#include "CapturingHandler.h"
#include "FileFailures.h"
#include "FileSizeLimit.h"
#include "T2_FileAccess.h"
#include "PipeWatchdog.h"
#include "T2_DatabaseFile.h"
#include "T2_Constants.h"
#include "T2_EditionIdentifier.h"
#include "T2_Settings.h"

// Points the resources root ("DatabaseRoot") and the user materials folder at
// temporary folders for one test; the built-in files go to <root>/DB_materials.
class DatabaseFolders {
public:
    DatabaseFolders() :
        m_previousUserDir(Settings::instance().m_userMaterialsDir)
    {
        QSettings s(ORGANIZATION_NAME, PROGRAM_VERSION_NAME);
        s.setValue("DatabaseRoot", m_root.path());
        QDir(m_root.path()).mkpath("DB_materials");
        Settings::instance().setUserMaterialsDir(m_user.path());
        DatabaseFile::takeNotices();    // those of earlier tests
    }
    ~DatabaseFolders() {
        QSettings s(ORGANIZATION_NAME, PROGRAM_VERSION_NAME);
        s.remove("DatabaseRoot");
        s.remove(EDITION_IDENTIFIER_KEY);
        Settings::instance().setUserMaterialsDir(m_previousUserDir);
    }
    QString builtinDir() const { return m_root.path() + "/DB_materials"; }
    QString builtinFile(const QString& name) const { return builtinDir() + "/" + name; }
    QString userDir() const { return m_user.path(); }
    QString userFile(const QString& name) const { return m_user.path() + "/" + name; }

private:
    QTemporaryDir   m_root;
    QTemporaryDir   m_user;
    QString         m_previousUserDir;
};

inline QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// One record of a built-in (t2m) file, written field by field as the format says.
struct T2mRecord {
    qint32                  id = 1;
    std::vector<QStringList> texts;     // per language: name, data source, producer, product name, notes
    qint32                  category = 4;
    double                  rho = 2400, lambda = 2.0, mu = 130, Aw = 0.02, w80 = 0.06, wsat = 0.15;
    bool                    air = false, wood = false, woodBased = false, foil = false;
    std::vector<qint32>     types = { 7 };
    std::optional<qint32>   typeCountField;     // replaces the true type count
    double                  muMin = 80, muMax = 130, sd = 0;
    quint32                 julianDays[3] = { 0, 0, 0 };    // measuring, sampling, production
};

// A whole t2m file; the defaults make a valid version 6 file with the languages de and en.
struct T2mFile {
    qint32                  versionCode = 38;
    QStringList             languages = { "de", "en" };
    QString                 headerId = QString::fromLatin1(DEFAULT_EDITION_IDENTIFIER);
    QString                 payloadId = QString::fromLatin1(DEFAULT_EDITION_IDENTIFIER);
    QByteArray              key = QByteArray(DEFAULT_EDITION_IDENTIFIER);
    std::vector<T2mRecord>  records;
    std::optional<qint32>   languageCountField;     // replaces the true count
    std::optional<qint32>   lengthField;            // replaces the true payload length
    int                     payloadCut = 0;         // payload bytes left out at the end of the file

    QByteArray bytes() const {
        QByteArray plain;
        {
            QDataStream s(&plain, QIODevice::WriteOnly);
            s.setVersion(QDataStream::Qt_4_8);
            s << payloadId;
            for (const T2mRecord& r : records) {
                s << r.id;
                for (const QStringList& group : r.texts)
                    for (const QString& t : group)
                        s << t;
                s << r.category << r.rho << r.lambda << r.mu << r.Aw << r.w80 << r.wsat
                  << r.air << r.wood << r.woodBased << r.foil << r.typeCountField.value_or(qint32(r.types.size()));
                for (qint32 t : r.types)
                    s << t;
                s << r.muMin << r.muMax << r.sd << qint32(99);
                if (versionCode == 38)
                    s << r.julianDays[0] << r.julianDays[1] << r.julianDays[2];
            }
        }
        std::vector<unsigned char> out;
        ZEB::blowfish_encode(std::vector<unsigned char>(key.begin(), key.end()),
                             std::vector<unsigned char>(plain.begin(), plain.end()), out);
        QByteArray payload(reinterpret_cast<const char*>(out.data()), int(out.size()));

        QByteArray file;
        QDataStream s(&file, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_5_12);
        s << versionCode << languageCountField.value_or(languages.size());
        for (const QString& l : languages)
            s << l;
        s << headerId << lengthField.value_or(payload.size());
        s.writeRawData(payload.constData(), payload.size() - payloadCut);
        return file;
    }
};

// A record with the name name_<language> in every language of the file.
inline T2mRecord namedRecord(qint32 id, const QStringList& languages) {
    T2mRecord r;
    r.id = id;
    for (const QString& l : languages)
        r.texts.push_back({ QString("name%1_%2").arg(id).arg(l), "source_" + l, "producer_" + l,
                            "product_" + l, "notes_" + l });
    return r;
}

inline T2mFile fileWithRecords(int count, int firstId = 1) {
    T2mFile f;
    for (int i = 0; i < count; ++i)
        f.records.push_back(namedRecord(firstId + i, f.languages));
    return f;
}

// A database whose file is there but cannot be read (a folder or a pipe stands
// in its place) must neither hang nor open it and must leave it alone, also when it ends empty and would otherwise move
// its file aside at exit. useDatabase creates, reads and destroys the database.
inline void expectUnreadableFileKept(const QString& file, const std::function<void()>& useDatabase) {
    DatabaseFile::takeNotices();
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "a pipe" : "a folder");
        std::unique_ptr<PipeWatchdog> watchdog;
        if (pipe) {
            watchdog.reset(new PipeWatchdog(file));
            ASSERT_TRUE(watchdog->made());
        }
        else {
            ASSERT_TRUE(QDir().mkpath(file + "/inside"));
        }
        CapturingHandler log;
        useDatabase();
        if (pipe) {
            EXPECT_FALSE(watchdog->fired()) << "the pipe was opened for reading";
            EXPECT_FALSE(QFileInfo(file).isFile());
        }
        else {
            EXPECT_TRUE(QFileInfo(file).isDir());
            EXPECT_TRUE(QDir(file + "/inside").exists());
        }
        EXPECT_FALSE(QFile::exists(file + ".backup"));
        EXPECT_FALSE(QFile::exists(file + ".damaged"));
        ASSERT_FALSE(log.messages.empty());
        EXPECT_EQ(log.messages.back().type, ZEB::MSG_ERROR);
        EXPECT_NE(log.messages.back().text.find("was left unchanged"), std::string::npos);
        // the user is told, not only the log
        EXPECT_EQ(DatabaseFile::takeNotices(),
                  QStringList{QString("The database file '%1' was not read. It is a folder, a pipe or a device, "
                                      "not a regular file. It will not be overwritten.").arg(file)});
        watchdog.reset();
        if (pipe)
            QFile::remove(file);
        else
            QDir(file).removeRecursively();
    }
}

// Two running copies of the program on one user folder, each with a database list of the kind
// Copy adapts: Copy() makes a list that has read nothing; read(), add(name) (empty notes),
// change(name, notes), rename(name, newName), remove(name), save(), entries() (in memory) and,
// static, stored(folder) (in the file) with every entry as "name|notes", FILE the name of the
// file, and isProtected().
inline std::string sortedEntries(QStringList entries) {
    entries.sort();
    return entries.join("; ").toStdString();
}

// The database as an earlier session left it, read by two copies A and B.
template <class Copy>
struct TwoCopies {
    explicit TwoCopies(const DatabaseFolders& folders, const QStringList& names) : folder(folders.userDir()) {
        {
            Copy earlier;
            for (const QString& name : names)
                earlier.add(name);
            EXPECT_TRUE(earlier.save());
        }
        a.read();
        b.read();
    }
    QString file() const { return folder + "/" + Copy::FILE; }
    std::string stored() const { return sortedEntries(Copy::stored(folder)); }

    QString     folder;
    Copy        a;
    Copy        b;
};

// Each copy adds, changes and removes an entry, and both add the same one (as from one import);
// whichever saves first, the file and the list of the copy that saved last hold the work of both,
// the entry both added once, and a later save of the other drops none of it.
template <class Copy>
void expectTheWorkOfBothCopiesKept() {
    const QStringList expected = { "Kept|", "Changed by A|notes of A", "Changed by B|notes of B", "From A|", "From B|",
                                   "From both|" };
    for (const bool aFirst : { true, false }) {
        SCOPED_TRACE(aFirst ? "A saves first" : "B saves first");
        DatabaseFolders folders;
        TwoCopies<Copy> copies(folders, { "Kept", "Changed by A", "Removed by A", "Changed by B", "Removed by B" });
        for (const char* who : { "A", "B" }) {
            Copy& copy = QString(who) == "A" ? copies.a : copies.b;
            copy.add(QString("From %1").arg(who));
            copy.add("From both");
            copy.change(QString("Changed by %1").arg(who), QString("notes of %1").arg(who));
            copy.remove(QString("Removed by %1").arg(who));
        }
        Copy& first = aFirst ? copies.a : copies.b;
        Copy& second = aFirst ? copies.b : copies.a;
        ASSERT_TRUE(first.save());
        ASSERT_TRUE(second.save());
        EXPECT_EQ(copies.stored(), sortedEntries(expected));
        EXPECT_EQ(sortedEntries(second.entries()), sortedEntries(expected));
        first.add("Later");
        ASSERT_TRUE(first.save());
        EXPECT_EQ(copies.stored(), sortedEntries(expected + QStringList{ "Later|" }));
        EXPECT_EQ(sortedEntries(first.entries()), copies.stored());
        EXPECT_EQ(DatabaseFile::takeNotices().join('\n').toStdString(), "");
    }
}

// One copy's edit of the entry "Shared": its notes or its name changed, or the entry removed.
struct SharedEntryEdit {
    enum Kind { Notes, Name, Removal };
    Kind    kind;
    QString text;

    template <class Copy>
    void applyTo(Copy& copy) const {
        if (kind == Notes)
            copy.change("Shared", text);
        else if (kind == Name)
            copy.rename("Shared", text);
        else
            copy.remove("Shared");
    }
};

// The same entry changed in both copies, or changed in one and removed in the other: every
// changed version is kept, in either order of saving, and the user is told which versions
// were kept; a change both made alike, or a removal in both, is no conflict and told nothing.
template <class Copy>
void expectEveryChangedVersionKept() {
    const SharedEntryEdit notesA = { SharedEntryEdit::Notes, "notes of A" };
    const SharedEntryEdit notesB = { SharedEntryEdit::Notes, "notes of B" };
    const SharedEntryEdit removal = { SharedEntryEdit::Removal, QString() };
    const SharedEntryEdit renameA = { SharedEntryEdit::Name, "Renamed by A" };
    const SharedEntryEdit renameB = { SharedEntryEdit::Name, "Renamed by B" };
    struct Case {
        const char*     what;
        SharedEntryEdit a;
        SharedEntryEdit b;
        QStringList     kept;
        QStringList     told;   // the names the notice lists
    };
    const Case cases[] = {
        { "changed in both", notesA, notesB, { "Shared|notes of A", "Shared|notes of B" }, { "Shared" } },
        { "changed in A, removed in B", notesA, removal, { "Shared|notes of A" }, { "Shared" } },
        { "removed in A, changed in B", removal, notesB, { "Shared|notes of B" }, { "Shared" } },
        { "removed in both", removal, removal, {}, {} },
        { "changed alike in both", notesA, notesA, { "Shared|notes of A" }, {} },
        { "renamed alike in both", renameA, renameA, { "Renamed by A|" }, {} },
        { "renamed in A, removed in B", renameA, removal, { "Renamed by A|" }, { "Renamed by A" } },
        { "removed in A, renamed in B", removal, renameB, { "Renamed by B|" }, { "Renamed by B" } },
        { "renamed otherwise in both", renameA, renameB, { "Renamed by A|", "Renamed by B|" },
          { "Renamed by A", "Renamed by B" } },
        { "renamed in A, changed in B", renameA, notesB, { "Renamed by A|", "Shared|notes of B" },
          { "Renamed by A", "Shared" } },
    };
    for (const Case& c : cases) {
        for (const bool aFirst : { true, false }) {
            SCOPED_TRACE(QString("%1, %2 saves first").arg(c.what, aFirst ? "A" : "B").toStdString());
            DatabaseFolders folders;
            TwoCopies<Copy> copies(folders, { "Shared", "Other" });
            c.a.applyTo(copies.a);
            c.b.applyTo(copies.b);
            ASSERT_TRUE((aFirst ? copies.a : copies.b).save());
            ASSERT_TRUE((aFirst ? copies.b : copies.a).save());
            EXPECT_EQ(copies.stored(), sortedEntries(c.kept + QStringList{ "Other|" }));
            const QString notice = c.told.isEmpty() ? QString() :
                QString("Another running copy of the program has saved the database file '%1' since it was read. "
                        "Both copies changed or removed these entries; every changed version was kept, so an entry "
                        "may now be listed twice:\n%2").arg(copies.file(), c.told.join('\n'));
            EXPECT_EQ(DatabaseFile::takeNotices().join('\n').toStdString(), notice.toStdString());
        }
    }
}

// Copy A read the entries "Outer wall" and "Roof" from the file and adds "Floor" while the file
// is deleted or another copy B saves: whatever happened, A's save keeps every entry that no copy
// removed, also one A saved before the file was deleted, which B's file lacks for B never saw it. Only a copy that empties its list leaves the file's backup, so a file that is simply
// gone (also beside an older backup) removed nothing; one B moved aside removed what B had.
template <class Copy>
void expectEveryEntryNoCopyRemovedKept() {
    using Copies = TwoCopies<Copy>;
    const auto deleteFile = [](Copies& copies) { ASSERT_TRUE(QFile::remove(copies.file())); };
    struct Case {
        const char*                         what;
        bool                                olderBackup;    // left by an earlier session before both read
        std::function<void(Copies&)>        meanwhile;
        QStringList                         addedByA;
        QStringList                         kept;
    };
    const Case cases[] = {
        { "file deleted", false, deleteFile, { "Floor" }, { "Outer wall|", "Roof|", "Floor|" } },
        { "file deleted beside an older backup", true, deleteFile, { "Floor" }, { "Outer wall|", "Roof|", "Floor|" } },
        { "file deleted, nothing changed in A", false, deleteFile, {}, { "Outer wall|", "Roof|" } },
        { "file deleted, then B saves its addition", false,
          [&deleteFile](Copies& copies) {
              deleteFile(copies);
              copies.b.add("Door");
              ASSERT_TRUE(copies.b.save());
          },
          { "Floor" }, { "Outer wall|", "Roof|", "Door|", "Floor|" } },
        { "A saved its addition, then the file deleted and B saves its own", false,
          [&deleteFile](Copies& copies) {
              copies.a.add("Floor");
              ASSERT_TRUE(copies.a.save());
              deleteFile(copies);
              copies.b.add("Door");
              ASSERT_TRUE(copies.b.save());
          },
          {}, { "Outer wall|", "Roof|", "Floor|", "Door|" } },
        { "A saved its additions, B took them in and removed one", false,
          [](Copies& copies) {
              copies.a.add("Floor");
              copies.a.add("Door");
              ASSERT_TRUE(copies.a.save());
              copies.b.add("Window");
              ASSERT_TRUE(copies.b.save());
              copies.b.remove("Floor");
              ASSERT_TRUE(copies.b.save());
          },
          {}, { "Outer wall|", "Roof|", "Door|", "Window|" } },
        { "file emptied by B", false,
          [](Copies& copies) {
              copies.b.remove("Outer wall");
              copies.b.remove("Roof");
              ASSERT_TRUE(copies.b.save());
              ASSERT_FALSE(QFile::exists(copies.file()));
          },
          { "Floor" }, { "Floor|" } },
        { "file emptied by B beside an older backup", true,
          [](Copies& copies) {
              copies.b.remove("Outer wall");
              copies.b.remove("Roof");
              ASSERT_TRUE(copies.b.save());
          },
          { "Floor" }, { "Floor|" } },
        { "file replaced by B's list without an entry", false,
          [](Copies& copies) {
              copies.b.remove("Roof");
              copies.b.add("Door");
              ASSERT_TRUE(copies.b.save());
          },
          { "Floor" }, { "Outer wall|", "Door|", "Floor|" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseFolders folders;
        if (c.olderBackup)
            writeBytes(folders.userFile(QString(Copy::FILE) + ".backup"), "an earlier session's list");
        Copies copies(folders, { "Outer wall", "Roof" });
        c.meanwhile(copies);
        for (const QString& name : c.addedByA)
            copies.a.add(name);
        ASSERT_TRUE(copies.a.save());
        EXPECT_EQ(copies.stored(), sortedEntries(c.kept));
        EXPECT_EQ(sortedEntries(copies.a.entries()), sortedEntries(c.kept));
        EXPECT_EQ(DatabaseFile::takeNotices().join('\n').toStdString(), "");
    }
}

// The file a save leaves in place, told by its inode and time of change: an atomic write puts a
// new one there (which may take the inode a replaced file freed).
inline std::string fileIdentity(const QString& path) {
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::string();
    return std::to_string(info.st_ino) + "@" + std::to_string(info.st_mtim.tv_sec) + "."
        + std::to_string(info.st_mtim.tv_nsec);
}

// A list that was only read, or changed back to what it read, and one whose save finds the file
// already holding it (the other copy made the same change) leave the file as it is.
template <class Copy>
void expectAFileHoldingTheListLeftAlone() {
    DatabaseFolders folders;
    TwoCopies<Copy> copies(folders, { "Shared", "Other" });
    const std::string read = fileIdentity(copies.file());
    ASSERT_NE(read, "");
    copies.a.change("Shared", "notes of A");
    copies.a.change("Shared", QString());
    ASSERT_TRUE(copies.a.save());
    EXPECT_EQ(fileIdentity(copies.file()), read) << "a list changed back was written";
    copies.a.change("Shared", "notes of both");
    ASSERT_TRUE(copies.a.save());
    const std::string saved = fileIdentity(copies.file());
    EXPECT_NE(saved, read);
    copies.b.change("Shared", "notes of both");
    ASSERT_TRUE(copies.b.save());
    EXPECT_EQ(fileIdentity(copies.file()), saved) << "a file that already held the list was written";
    EXPECT_EQ(copies.stored(), sortedEntries({ "Shared|notes of both", "Other|" }));
}

// A save that merged the other copy's changes but could not write (a full disk) counts this
// copy's changes from the file as it now is: the next save neither merges nor tells it twice.
template <class Copy>
void expectAFailedSaveToMergeOnce() {
    DatabaseFolders folders;
    TwoCopies<Copy> copies(folders, { "Shared", "Other" });
    copies.a.change("Shared", "notes of A");
    ASSERT_TRUE(copies.a.save());
    copies.b.change("Shared", "notes of B");
    CapturingHandler log;
    {
        FileSizeLimit fullDisk(16);
        EXPECT_FALSE(copies.b.save());
    }
    EXPECT_EQ(DatabaseFile::takeNotices().size(), 1);
    ASSERT_TRUE(copies.b.save());
    EXPECT_EQ(DatabaseFile::takeNotices().join('\n').toStdString(), "");
    EXPECT_EQ(copies.stored(), sortedEntries({ "Other|", "Shared|notes of A", "Shared|notes of B" }));
}

// The other copy's file is damaged when this copy saves (here cut inside its last entry, which
// came from the earlier session): what can be read is merged and nothing the damage hides
// counts as removed, the damaged file is copied aside first and the user told; when the copy
// fails, the file is kept as it is, the save fails and this copy keeps its work.
template <class Copy>
void expectDamagedFileOfTheOtherCopyKept() {
    for (const bool copyFails : { false, true }) {
        SCOPED_TRACE(copyFails ? "the copy aside fails" : "copied aside");
        DatabaseFolders folders;
        TwoCopies<Copy> copies(folders, { "First", "Last" });
        copies.a.change("First", "notes of A");
        ASSERT_TRUE(copies.a.save());
        {
            QFile file(copies.file());
            ASSERT_TRUE(file.resize(file.size() - 20));
        }
        const QByteArray damaged = readBytes(copies.file());
        copies.b.add("From B");
        CapturingHandler log;
        bool saved = false;
        {
            std::optional<FileSizeLimit> fullDisk;
            if (copyFails)
                fullDisk.emplace(16);
            saved = copies.b.save();
        }
        EXPECT_EQ(saved, !copyFails);
        EXPECT_EQ(copies.b.isProtected(), copyFails);
        const QStringList notices = DatabaseFile::takeNotices();
        ASSERT_EQ(notices.size(), 1);
        EXPECT_TRUE(notices[0].startsWith(QString("The database file '%1' is damaged or was written by a newer "
                                                  "version of the program;").arg(copies.file())))
            << notices[0].toStdString();
        if (copyFails) {
            EXPECT_EQ(readBytes(copies.file()), damaged);
            EXPECT_EQ(sortedEntries(copies.b.entries()), sortedEntries({ "First|", "Last|", "From B|" }));
        }
        else {
            EXPECT_EQ(readBytes(copies.file() + ".damaged"), damaged);
            // the damage hides whether A changed or lost the first entry: both versions stay
            EXPECT_EQ(copies.stored(), sortedEntries({ "First|", "First|notes of A", "Last|", "From B|" }));
        }
    }
}

// A file this copy finds unreadable or too large as it saves is left alone and the save fails with
// the reason; once the problem is gone, the next save takes in what another copy saved meanwhile
// and saves this copy's work with it, as after any other failed save.
template <class Copy>
void expectAProblemFoundAtSaveLookedAtAgain() {
    struct Case {
        const char*                                                 what;
        std::function<void(const QString&, const std::function<void()>&)> whileSpoiled;
        const char*                                                 reason;
    };
    const Case cases[] = {
        { "unreadable",
          [](const QString& file, const std::function<void()>& save) {
              const T2Test::UnreadableFiles unreadable({ file });
              save();
          },
          "You have no permission to read the file." },
        { "grown beyond what the program reads, then cut back",
          [](const QString& file, const std::function<void()>& save) {
              QFile f(file);
              const qint64 size = f.size();
              ASSERT_TRUE(f.resize(FileAccess::MAX_FILE_SIZE + 1));
              save();
              ASSERT_TRUE(f.resize(size));
          },
          "The file is larger than 32 MB, more than the program reads." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseFolders folders;
        TwoCopies<Copy> copies(folders, { "Earlier" });
        copies.b.add("From B");
        ASSERT_TRUE(copies.b.save());
        copies.a.add("From A");
        c.whileSpoiled(copies.file(), [&copies] {
            CapturingHandler log;
            EXPECT_FALSE(copies.a.save());
        });
        EXPECT_EQ(DatabaseFile::saveProblem(copies.file()).toStdString(),
                  std::string("Found when your changes were to be saved: ") + c.reason);
        DatabaseFile::takeNotices();
        ASSERT_TRUE(copies.a.save());
        EXPECT_FALSE(copies.a.isProtected());
        EXPECT_EQ(copies.stored(), sortedEntries({ "Earlier|", "From A|", "From B|" }));
        EXPECT_EQ(sortedEntries(copies.a.entries()), copies.stored());
    }
}

#endif // DatabaseTestFixturesH
