#ifndef T2_DatabaseHistoryH
#define T2_DatabaseHistoryH

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <vector>

#include "T2_DatabaseMerge.h"

/*! What the list of a database file descends from: for each running copy of the program that saved
    it, how many of that copy's saves and the generation of the newest (one above every generation
    that save descends from); and a mark of each file of unknown descent on the way (its lineage
    missing, damaged or naming another file). A copy's saves follow one another, so a list descends
    from another when it holds at least each copy's saves and each mark of the other. Only the newest
    are kept: saves of a generation up to the cutoff may be left out, and marks beyond a bound.

    Beside each database file the program keeps "<file>.lineage", which names the file by its stamp
    (DatabaseMerge::FileContent::stamp()) with its lineage, and the file it replaced with that file's:
    the text is written before its file is put in place, so whenever a save ends, one of the two is
    the file there.
*/
class DatabaseLineage {
public:
    /*! The lineage of the empty list a missing file holds: it descends from nothing. */
    DatabaseLineage() = default;
    /*! The lineage of a file of unknown descent, taken in by a list of lineage known: its mark alone. */
    static DatabaseLineage unknown(const DatabaseMerge::FileContent& file, const DatabaseLineage& known);
    /*! Sets lineage to the one the text beside file (FileContent::lineage) gives it; false when that
        text is missing or damaged or names neither the file nor the one it replaced. */
    static bool named(const DatabaseMerge::FileContent& file, DatabaseLineage& lineage);

    /*! True when a list of this lineage may be one that a list of later was written from: later holds
        every save of it, as far as later kept them, or later descends from a file of unknown descent
        that this one does not descend from (which may have been written from this one). */
    bool mayPrecede(const DatabaseLineage& later) const;
    /*! Takes in the saves and marks of other, which a list now descends from too. */
    void join(const DatabaseLineage& other);
    /*! A save by the running copy named copy of a list of this lineage. */
    void addSave(quint64 copy);
    bool operator==(const DatabaseLineage& other) const;

    /*! The text that names the file of stamp with this lineage, and the file of previousStamp that
        it replaces with previous, when given. */
    QByteArray text(const QByteArray& stamp, const DatabaseLineage* previous = nullptr,
                    const QByteArray& previousStamp = QByteArray()) const;
    /*! The text beside the database file at path; empty when there is none or something other than
        a regular file of a lineage's size is there. */
    static QByteArray readText(const QString& path);
    /*! Puts text beside the database file at path, replacing what was there unless that is no
        regular file. Not synced to disk: a lineage lost makes the file one of unknown descent. */
    static bool writeText(const QString& path, const QByteArray& text);

private:
    struct Save {
        qint64 count = 0;
        qint64 generation = 0;
    };

    /*! Reads the lines from at, up to the next that names a file, or end; false when they are damaged. */
    bool parse(const char*& at, const char* end);
    void appendText(QByteArray& text) const;
    qint64 newest() const;
    /*! Leaves out the oldest saves and marks beyond their bounds. */
    void keepNewest();

    /*! By running copy. */
    std::map<quint64, Save>         m_saves;
    /*! The generation each mark was taken in at, by mark. */
    std::map<quint64, qint64>       m_marks;
    /*! Every save of a generation above this is listed. */
    qint64                          m_cutoff = -1;
    /*! Set once marks were left out. */
    bool                            m_marksLeftOut = false;
};

/*! What one copy of the program knows of the lists its database file held: the file as it read it,
    found it at a save (another copy's) or saved it, newest last, each with its lineage. When another
    copy saved the file, both copies' changes count from the newest of these lists that the file may
    have been written from: a copy that had an entry in its list and removed it is honoured, and an
    entry the other copy never saw (its file was deleted meanwhile) is kept.
*/
class DatabaseHistory {
public:
    using Entries = DatabaseMerge::Entries;
    using FileContent = DatabaseMerge::FileContent;
    /*! The entries of the list a file holds. */
    using EntriesOf = std::function<Entries(const FileContent&)>;

    /*! The file at path as it is now, with its lineage, read once. */
    static FileContent read(const QString& path);
    /*! The file at path as it is now: known, without reading it again, while it is the same file. */
    static FileContent readIfChanged(const FileContent& known, const QString& path);

    /*! Knows nothing of the file, as before it was read. */
    DatabaseHistory() { start(FileContent()); }
    /*! Forgets every list but that of file, as read. */
    void start(const FileContent& file);
    /*! The file as this copy's list was last read from, found in or saved to it. */
    const FileContent& file() const { return m_states.back().file; }
    /*! Takes in now, another copy's file found at a save, as the file this copy's list counts from
        from now on; returns what the changes of both copies count from. */
    Entries takeIn(const FileContent& now, const EntriesOf& entriesOf);
    /*! The text to put beside the file of stamp that this copy is about to save in place of the
        file at path. */
    QByteArray lineageOfSave(const QByteArray& stamp, const QString& path);
    /*! This copy saved its list into file, whose lineage lineageOfSave() gave. */
    void saved(const FileContent& file);

private:
    struct State {
        FileContent     file;
        DatabaseLineage lineage;
    };

    /*! Learns the lineage of the file read, at the first need: a first read costs no more. */
    void resolve();
    /*! What the changes of both copies count from when the file, of lineage theirs, holds another
        copy's list. */
    Entries base(const DatabaseLineage& theirs, const EntriesOf& entriesOf) const;
    void push(State state);
    /*! Forgets the oldest lists but the one read when they take too much memory. */
    void keepWithinMemory();

    /*! Oldest first: the list read, then each found or saved; the last is this copy's. */
    std::vector<State>  m_states;
    /*! Set when lists between the one read and the next kept were forgotten. */
    bool                m_forgotten = false;
    /*! Every save and mark the lists known descend from. */
    DatabaseLineage     m_known;
    /*! The lineage of the save lineageOfSave() named, until it is in place. */
    DatabaseLineage     m_pending;
    /*! Names this copy's saves in a lineage: new for every list started. */
    quint64             m_copy = 0;
    bool                m_resolved = false;
};

#endif // T2_DatabaseHistoryH
