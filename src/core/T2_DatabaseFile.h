#ifndef T2_DatabaseFileH
#define T2_DatabaseFileH

#include <QCoreApplication>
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
    /*! True for a path that exists but is a folder, a pipe or a device: reading
        such a file could wait for data that never comes, so it is never opened. */
    static bool isNotRegularFile(const QString& path);
    /*! Writes a new file through writer (Qt 5.12 data stream) and replaces path with
        it only when every write succeeded; otherwise path stays as it was. */
    static bool writeAtomically(const QString& path, const std::function<void(QDataStream&)>& writer);
    /*! Renames path to path + ".backup", replacing an older backup. True when there
        was nothing to move or the move succeeded. */
    static bool moveToBackup(const QString& path);
    /*! Copies path to the first free name path + ".damaged", ".damaged-2", ...;
        the name of the copy, or an empty text when copying failed or path is no regular file. */
    static QString keepDamagedCopy(const QString& path);
    /*! Bytes left in the stream's device; 0 without a device. */
    static qint64 bytesLeft(const QDataStream& s);
    /*! True when count records of at least minRecordSize bytes can fit into what is left. */
    static bool countFits(const QDataStream& s, qint64 count, qint64 minRecordSize);

    /*! A database file that was read damaged (or from a newer program) is rewritten at
        exit: keeps a copy of the original first and logs a warning for functionName,
        naming fileKind (such as "construction file") and the records read, and adds a
        notice for the user (takeNotices()). A path that is no regular file is not copied.
        True when no copy could be made: the file must then never be overwritten. */
    static bool setAsideDamaged(const QString& path, const char* functionName, const char* fileKind,
                                std::size_t recordsRead, const char* recordKind);
    /*! The notices of damaged database files since the last call, for the user. */
    static QStringList takeNotices();
    /*! Saves a database file: a protected file is left alone, an empty database moves its
        file aside (moveToBackup), any other is written atomically into a folder created
        when missing. Every failure is logged as an error for functionName; false then. */
    static bool save(const QString& path, bool isProtected, bool empty,
                     const std::function<void(QDataStream&)>& writer,
                     const char* functionName, const char* fileKind);
};

#endif // T2_DatabaseFileH
