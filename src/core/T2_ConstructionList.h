#ifndef T2_ConstructionListH
#define T2_ConstructionListH

#include <QDir>
#include <QObject>
#include <QString>

#include <vector>

#include "T2_Construction.h"
#include "T2_UserDatabase.h"

/*! The construction database: reusable, named layer sequences, read from the
    user's construction file at first use and written back at exit.
*/
class ConstructionList : public QObject, public UserDatabase {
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
    bool hasUnsavedChanges() const { return changedInPlace(); }
    /*! Appends the example construction when the material database has its materials. */
    void createExampleList();

    /*! True when the last read() met a file that is there but damaged, newer or unreadable. */
    bool readDamaged() const { return m_readDamaged; }
    /*! The constructions of another file, for an import; reads only. problem, when given,
        is set to the translated reason when the file cannot be read at all (else empty). */
    static std::vector<Construction> readConstructions(const QString& fileName, const QString& languageId,
                                                       QString* problem = nullptr);

    /*! Path of the construction file. */
    QString filePath() const override;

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
    bool changedInPlace() const override;
    void takeIn(const DatabaseMerge::FileContent& now) override;
    bool isEmpty() const override { return m_constructions.empty(); }
    void writeList(QDataStream& s, const QString& path) const override;
    void keepSaved() override { m_stored = m_constructions; }

    std::vector<Construction>   m_constructions;
    /*! The list as last read or saved: names and notes are changed in place. */
    std::vector<Construction>   m_stored;
    QString                     m_languageId;
    QDir                        m_dir;
    QString                     m_fileName;
    bool                        m_readDamaged = false;
};

#endif // T2_ConstructionListH
