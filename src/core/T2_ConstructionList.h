#ifndef T2_ConstructionListH
#define T2_ConstructionListH

#include <QDir>
#include <QObject>
#include <QString>

#include <vector>

#include "T2_Construction.h"
#include "T2_DatabaseFile.h"
#include "T2_DatabaseHistory.h"

/*! The construction database: reusable, named layer sequences, read from the
    user's construction file at first use and written back at exit.
*/
class ConstructionList : public QObject {
    Q_OBJECT
public:
    /*! Reads nothing; the folder is fixed here for the whole run. */
    explicit ConstructionList(const QString& languageId);
    /*! Writes the construction file when it was read or the list was changed. */
    ~ConstructionList() override;

    int count() const { return static_cast<int>(m_constructions.size()); }
    /*! i must be below count(). */
    const Construction& construction(unsigned int i) const { return m_constructions[i]; }
    /*! For changing name and notes in place; i must be below count(). */
    Construction& construction(unsigned int i) { return m_constructions[i]; }
    /*! The largest layer count; 0 for an empty list. */
    unsigned int maxConstructionSize() const;

    /*! The first stored construction equal to c (Construction::equal: the widths are not
        compared); null when there is none. Valid until the list changes. */
    const Construction* findEqual(const Construction& c) const;
    /*! Appends a copy unless an equal construction is stored (findEqual). */
    void add(const Construction& c);
    /*! Erases construction i: the file may hold equal constructions, so the one meant is
        named by its place. False when i is not below count(). */
    bool remove(unsigned int i);

    /*! Reads the user's construction file. */
    bool read();
    /*! Replaces the list by the constructions of a file (relative names are taken
        in the database folder); false for a missing, empty or damaged file. */
    bool read(const QString& fileName);
    /*! Writes the construction file atomically, or moves it aside when the list is empty. */
    bool write() const;
    /*! Writes the construction file when the list changed, a damaged file was read or the file
        is gone; afterwards nothing is left for the destructor to write. True when nothing was to
        be written. When another copy of the program saved the file since, its changes are taken
        into the list first, and a file that already holds the list is not written again. */
    bool save();
    /*! Writes the construction file into another folder (created when missing); the list
        keeps its folder. */
    bool writeInto(const QString& folder) const;
    /*! Takes folder for every later save; the list counts as saved there. */
    void adoptFolder(const QString& folder);
    /*! Counts the list as saved in the file as it is now: the destructor writes nothing unless
        it changes again. */
    void markSaved();
    /*! True when constructions were added, removed, renamed or given other notes since
        reading or saving. */
    bool hasUnsavedChanges() const;
    /*! Appends the example construction when the material database has its materials. */
    void createExampleList();

    /*! True when the last read() met a file that is there but damaged, newer or unreadable. */
    bool readDamaged() const { return m_readDamaged; }
    /*! True while the file is a damaged one that could not be copied aside: save() then
        leaves it unchanged and fails. */
    bool isFileProtected() const { return m_protectFile; }

    /*! The constructions of another file, for an import; reads only. problem, when given,
        is set to the translated reason when the file cannot be read at all (else empty). */
    static std::vector<Construction> readConstructions(const QString& fileName, const QString& languageId,
                                                       QString* problem = nullptr);

    /*! Path of the construction file. */
    QString filePath() const;

signals:
    void constructionAdded(Construction* constr);
    void constructionRemoved();

private:
    /*! Reads the construction file path, as file holds it, into constructions; false as
        read(fileName). damaged is set for a damaged or truncated file, one of an unknown version
        or one that is there but cannot be read, which problem names (FileAccess::readProblem()). */
    static bool readFile(const QString& path, const DatabaseMerge::FileContent& file,
                         std::vector<Construction>& constructions, bool& damaged, QString& problem);
    /*! The constructions file holds, as far as they can be read; version is set to the file's. */
    static std::vector<Construction> constructionsOf(const DatabaseMerge::FileContent& file, qint32& version,
                                                     bool& complete);
    /*! Writes the list to path, or moves path aside when it is empty; with leaveWhenSame, a
        file that already holds the list is left as it is. written, when given, receives what
        the file holds then. */
    bool writeFile(const QString& path, bool isProtected, bool leaveWhenSame = false,
                   QByteArray* written = nullptr) const;
    /*! Takes in what another copy of the program saved into the file, now as it is, since it
        was read or saved here. A damaged file is copied aside first, or else left alone
        (m_protectFile). True when it took in the file. */
    bool mergeWithFile(const DatabaseMerge::FileContent& now);
    /*! Counts the list as saved in file. */
    void keepSaved(const DatabaseMerge::FileContent& file);
    /*! Keeps a copy of the damaged file before it is rewritten (DatabaseFile::setAsideDamaged);
        true when it must be left alone instead. Damage not found by read() was found at a save. */
    bool setAsideDamaged(const QString& problem, std::size_t recordsRead, const char* functionName,
                         DatabaseFile::Found found = DatabaseFile::FoundWhenSaving);

    std::vector<Construction>   m_constructions;
    /*! The list as last read or saved: names and notes are changed in place. */
    std::vector<Construction>   m_stored;
    QString                     m_languageId;
    QDir                        m_dir;
    QString                     m_fileName;
    /*! The file as m_stored was read from or saved to it, and the lists it held before. */
    DatabaseHistory             m_history;
    /*! Set when a damaged file could not be copied aside: it is then never overwritten. */
    bool                        m_protectFile = false;
    /*! Set when m_protectFile was set at a save: the next save looks at the file again. */
    bool                        m_protectedAtSave = false;
    /*! Set when the file read must be written again, though the list did not change. */
    bool                        m_rewrite = false;
    bool                        m_readDamaged = false;
    bool                        m_changed = false;
};

#endif // T2_ConstructionListH
