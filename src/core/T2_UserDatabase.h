#ifndef T2_UserDatabaseH
#define T2_UserDatabaseH

#include <QString>

#include <cstddef>

#include "T2_DatabaseFile.h"
#include "T2_DatabaseHistory.h"
#include "T2_DatabaseMerge.h"

class QDataStream;

/*! A list of the user's own that running copies of the program share in one database file (the
    constructions, the user materials): what this copy knows of the file, and the save they share,
    which takes in what another copy saved before it writes.
*/
class UserDatabase {
public:
    /*! How the list is named in the log. */
    struct Names {
        const char* fileKind;       // "construction file"
        const char* recordKind;     // "constructions"
        const char* saveFunction;   // names a save in the log
        const char* writeFunction;  // names a write in the log
    };

    explicit UserDatabase(const Names& names) : m_names(names) {}
    virtual ~UserDatabase() = default;
    UserDatabase(const UserDatabase&) = delete;
    UserDatabase& operator=(const UserDatabase&) = delete;

    /*! True while the file is a damaged one that could not be copied aside: a save then leaves it
        unchanged and fails. */
    bool isFileProtected() const { return m_protectFile; }
    /*! The database file. */
    virtual QString filePath() const = 0;
    /*! Writes the file when the list changed, a damaged file was read or the file is gone, under the
        lock of the file: what another copy saved since is taken in first (takeIn()), and a file that
        already holds the list is left as it is. The lineage beside the file is written before the file.
        True when nothing was to be written; afterwards nothing is left for a destructor to write. */
    bool save();

protected:
    using FileContent = DatabaseMerge::FileContent;

    /*! Writes the list to path without a lock, or moves path aside when the list is empty. */
    bool writeTo(const QString& path, bool isProtected) const;
    /*! Counts the list as read from file: rewrite when it must be written again though unchanged. */
    void startFrom(const FileContent& file, bool rewrite);
    /*! Keeps a copy of the damaged file before it is rewritten (DatabaseFile::setAsideDamaged); true
        when it must be left alone instead. Damage not found at a read was found at a save. */
    bool setAsideDamaged(const QString& problem, std::size_t recordsRead, const char* functionName,
                         DatabaseFile::Found found = DatabaseFile::FoundWhenSaving);

    /*! Puts what another copy saved into now, as read(now) gives its list, into ours: the changes of
        both copies count from what DatabaseHistory::takeIn() finds. A damaged file is copied aside first,
        or else left alone and nothing merged. entries gives the entries of a list. */
    template <class List, class Read, class EntriesOfList>
    DatabaseMerge::Result merge(const FileContent& now, List& ours, const Read& read, const EntriesOfList& entries) {
        bool complete = true;
        QString problem;
        List theirs = read(now, complete, problem);
        if (!complete && setAsideDamaged(problem, theirs.size(), m_names.saveFunction))
            return DatabaseMerge::Result();
        // from now on this copy's changes count from the file as it is: a failed write merges nothing twice
        const DatabaseMerge::Entries base = m_history.takeIn(now, [&read, &entries](const FileContent& file) {
            bool readToEnd = true;
            QString unused;
            return entries(read(file, readToEnd, unused));
        });
        const DatabaseMerge::Result merged = DatabaseMerge::merge(base, entries(ours), entries(theirs), complete);
        m_rewrite = m_rewrite || !complete;
        DatabaseMerge::apply(merged, ours, theirs);
        DatabaseMerge::noticeChangedInBoth(filePath(), merged.changedInBoth);
        return merged;
    }

    /*! Set when the list changed since it was read or saved. */
    bool m_changed = false;
    /*! Set when the file read must be written again, though the list did not change. */
    bool m_rewrite = false;
    /*! Set when a damaged file could not be copied aside: it is then never overwritten. */
    bool m_protectFile = false;
    /*! Set when m_protectFile was set at a save: the next save looks at the file again. */
    bool m_protectedAtSave = false;

private:
    /*! True when the list differs from the file as last read or saved in a way m_changed does not tell. */
    virtual bool changedInPlace() const { return false; }
    /*! Takes in another copy's file found at a save, now as it is (merge()). */
    virtual void takeIn(const FileContent& now) = 0;
    virtual bool isEmpty() const = 0;
    /*! Writes the list in the file's format, to be put at path. */
    virtual void writeList(QDataStream& s, const QString& path) const = 0;
    /*! The list was saved as it is. */
    virtual void keepSaved() {}

    /*! Writes the file under the lock, now as it is there. */
    bool writeFile(const QString& path, const FileContent& now);

    Names           m_names;
    /*! The file as the list was last read from, found in or saved to it, and the lists it held before. */
    DatabaseHistory m_history;
};

#endif // T2_UserDatabaseH
