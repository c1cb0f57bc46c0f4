#ifndef T2_DatabaseHistoryH
#define T2_DatabaseHistoryH

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <vector>

#include "T2_DatabaseMerge.h"

/*! The saves a database file descends from, as the small file beside it ("<file>.lineage") names
    them: each by the fingerprint of the file it left, with its generation, one above that of its
    newest ancestor. Every save of the program writes it, so that a copy can tell whether the file
    another copy saved was written from a list this copy read or saved, and from which. Only the
    newest generations are kept: an ancestor of a generation up to the cutoff may be left out.
*/
class DatabaseLineage {
public:
    /*! What tells a file's contents from any other; of no bytes for a missing file (an empty list). */
    static QByteArray fingerprint(const QByteArray& bytes);
    /*! The lineage of file as the text beside it (FileContent::lineage) names it. When that text
        is missing or damaged or names other contents, the file alone, not valid, of unknown
        ancestry; a missing file then descends from nothing but the empty list. */
    static DatabaseLineage of(const DatabaseMerge::FileContent& file);

    /*! True when the text beside the file named it. */
    bool isValid() const { return m_valid; }
    /*! The fingerprint of the file itself. */
    const QByteArray& head() const { return m_head; }
    bool contains(const QByteArray& id) const { return m_generations.count(id) != 0; }
    /*! The generation of id; -1 when it is not listed. */
    qint64 generation(const QByteArray& id) const;
    /*! Every ancestor with a generation above this is listed. */
    qint64 cutoff() const { return m_cutoff; }
    /*! True when every ancestor is listed: the first save started from no file. */
    bool isComplete() const { return m_cutoff < 0; }
    /*! True when a save other than the empty list's is listed in both. */
    bool sharesASaveWith(const DatabaseLineage& other) const;

    /*! Takes in the saves of other, which a list now descends from too. */
    void add(const DatabaseLineage& other);
    /*! Takes in a file whose ancestry is unknown, as generation: one above the newest. */
    void addUnknown(const QByteArray& id);
    /*! A save of the contents id from a list that descends from every save listed. */
    void addSave(const QByteArray& id);

    /*! Writes the lineage beside the database file at path, replacing the one there. */
    bool write(const QString& path) const;
    /*! The lineage text beside the database file at path; empty when there is none or it is too
        large to be one. */
    static QByteArray readText(const QString& path);

private:
    static DatabaseLineage parse(const QByteArray& text);
    qint64 newest() const;
    void keepNewest();

    QByteArray                      m_head;
    std::map<QByteArray, qint64>    m_generations;
    qint64                          m_cutoff = -1;
    bool                            m_valid = false;
};

/*! What one copy of the program knows of the lists its database file held: the file as it read it,
    found it at a save (another copy's) or saved it, newest last, each with the saves it descends
    from. When another copy saved the file, both copies' changes count from the newest of these
    lists that the file was written from: a copy that had an entry in its list and removed it is
    honoured, and an entry the other copy never saw (its file was deleted meanwhile) is kept.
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
    /*! Takes in now, another copy's file found at a save, as the file this copy's list counts
        from from now on; returns what the changes of both copies count from. */
    Entries takeIn(const FileContent& now, const EntriesOf& entriesOf);
    /*! This copy saved its list into file at path; the lineage beside it then names the save
        (when it cannot be written, other copies take the file as one of unknown ancestry). */
    void saved(const FileContent& file, const QString& path);

private:
    struct State {
        FileContent file;
        /*! The fingerprint of the file, once it is needed. */
        QByteArray  id;
        qint64      generation = 0;
        /*! False once the file's bytes were let go: its list is no longer known. */
        bool        kept = true;
    };

    /*! Learns the lineage of the file read, at the first need: a first read costs no more. */
    void resolve();
    /*! What the changes of both copies count from when the file, of lineage theirs, holds another
        copy's list. */
    Entries base(const DatabaseLineage& theirs, const EntriesOf& entriesOf) const;
    void push(State state);
    /*! Lets go of the bytes of the oldest lists but the one read when they take too much memory. */
    void keepWithinMemory();

    /*! Oldest first: the list read, then each found or saved; the last is this copy's. */
    std::vector<State>  m_states;
    /*! Every save the lists known descend from. */
    DatabaseLineage     m_known;
    bool                m_resolved = false;
};

#endif // T2_DatabaseHistoryH
