#ifndef T2_DatabaseFileH
#define T2_DatabaseFileH

#include <QByteArray>
#include <QCoreApplication>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>

class QDataStream;

/*! File handling shared by the user material database and the construction
    database: safe replacement, the backup of an emptied database, the copy
    of a damaged file and the bounds of counts read from a file.
*/
class DatabaseFile {
    Q_DECLARE_TR_FUNCTIONS(DatabaseFile)
public:
    /*! When a database file was found unusable: as the program read it, or as it was
        about to save changes into it. */
    enum Found { FoundWhenRead, FoundWhenSaving };

    /*! Called once a save's new contents are written, before they replace the file: with the stamp
        the new file will have (DatabaseMerge::FileContent::stamp()). */
    using BeforeReplacing = std::function<void(const QByteArray& stamp)>;

    /*! Writes a new file through writer (Qt 5.12 data stream) and replaces path with
        it only when every write succeeded and the file stays within what the program
        reads (FileAccess::MAX_FILE_SIZE); otherwise path stays as it was, and a file
        too large sets problem, when given, to the translated reason. A path that is no
        regular file is never written; a replaced file keeps its group and mode. current, when
        given, is what the file at path holds: when writer writes the same, path is left as it is
        and the call succeeds. written, when given, receives what writer wrote. */
    static bool writeAtomically(const QString& path, const std::function<void(QDataStream&)>& writer,
                                QString* problem = nullptr, const QByteArray* current = nullptr,
                                QByteArray* written = nullptr, const BeforeReplacing& beforeReplacing = {});
    /*! Renames path to path + ".backup", replacing an older backup. True when there
        was nothing to move or the move succeeded. */
    static bool moveToBackup(const QString& path);
    /*! Copies path to the first free name path + ".damaged", ".damaged-2", ...;
        the name of the copy, or an empty text when copying failed or path cannot be read. */
    static QString keepDamagedCopy(const QString& path);
    /*! Bytes left in the stream's device; 0 without a device. */
    static qint64 bytesLeft(const QDataStream& s);
    /*! True when count records of at least minRecordSize bytes can fit into what is left. */
    static bool countFits(const QDataStream& s, qint64 count, qint64 minRecordSize);

    /*! A database file that was read damaged (or from a newer program) is rewritten at
        exit: keeps a copy of the original first and logs a warning for functionName,
        naming fileKind (such as "construction file") and the records read, and adds a
        notice for the user. A file that could not be read at all (readProblem, the
        translated reason from FileAccess::readProblem()) is not copied but named with
        that reason. True when no copy was made: the file must then never be overwritten,
        and saveProblem() names the reason and when it was found. */
    static bool setAsideDamaged(const QString& path, const QString& readProblem, const char* functionName,
                                const char* fileKind, std::size_t recordsRead, const char* recordKind,
                                Found found);
    /*! Keeps a translated notice for the user about a database file and announces it
        (DatabaseNotifier). */
    static void addNotice(const QString& notice);
    /*! The notices of damaged database files since the last call, for the user. */
    static QStringList takeNotices();
    /*! Saves a database file: a protected file is left alone, an empty database moves its
        file aside (moveToBackup), any other is written atomically into a folder created
        when missing; a file that holds what current says is left as it is (writeAtomically());
        written, when given, receives what the file holds then (empty when it was moved aside).
        beforeReplacing is called before the file is replaced or moved aside. Every failure is
        logged as an error for functionName; false then. */
    static bool save(const QString& path, bool isProtected, bool empty,
                     const std::function<void(QDataStream&)>& writer,
                     const char* functionName, const char* fileKind, const QByteArray* current = nullptr,
                     QByteArray* written = nullptr, const BeforeReplacing& beforeReplacing = {});
    /*! Why the last save() of path failed, translated, when the reason is known (a file
        left alone since setAsideDamaged(), one too large to be read again, one that cannot
        be replaced: FileAccess::writeProblem()); empty after a successful save or without
        a reason. */
    static QString saveProblem(const QString& path);
};

/*! Keeps every other running copy of the program from saving the database file at path while it
    lives: taken before the file is read for a merge and kept until the new file is in place. It
    waits a few seconds for another copy's save; a lock left by a copy that no longer runs is
    taken over at once. A lock file that no running copy can hold but that cannot be taken over
    either (a folder, a symbolic link that leads nowhere, one left by a copy that no longer runs
    that cannot be removed) is not waited for.
*/
class DatabaseLock {
public:
    /*! functionName names the save in the log when the lock is not held. */
    DatabaseLock(const QString& path, const char* functionName);
    /*! False when another copy held the file for the whole wait or the lock file cannot be used:
        the save must not go on, and DatabaseFile::saveProblem() names the reason. A folder where
        no lock can be made (one that cannot be written) counts as held: the save then fails with
        the reason it meets. */
    bool isHeld() const { return m_held; }

private:
    QLockFile   m_lock;
    bool        m_held;
};

/*! Announces notices for the user about database files, whatever read them: a window
    connects to it (queued, so that a reading in progress is not interrupted) and shows
    DatabaseFile::takeNotices().
*/
class DatabaseNotifier : public QObject {
    Q_OBJECT
public:
    static DatabaseNotifier& instance();

signals:
    void noticeAdded();

private:
    DatabaseNotifier() = default;
};

#endif // T2_DatabaseFileH
