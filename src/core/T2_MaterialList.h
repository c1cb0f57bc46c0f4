#ifndef T2_MaterialListH
#define T2_MaterialListH

#include <QDir>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

#include "T2_UserDatabase.h"
#include "T2_Material.h"

class QDataStream;

/*! The material database: the built-in materials (read-only files plus the
    air material) and the user's own materials (the user material file).
    Indexes 0..D-1 of get() address the D database materials, D..D+U-1 the
    U user materials.
*/
class MaterialList : public QObject, public UserDatabase {
    Q_OBJECT
public:
    using Materials = std::vector<std::unique_ptr<Material>>;

    /*! Reads nothing; the folders are fixed here for the whole run. */
    explicit MaterialList(const QString& languageId);
    /*! Saves the user materials when the user file was read or they were changed. */
    ~MaterialList() override;

    /*! Built-in files, the air material, then the user file; true when any material is held. */
    bool readAll();
    /*! Appends the kept records of one built-in file; true when the file was read to its end. */
    bool read(QString fileName);
    /*! Replaces the user materials by those of the user file when it holds any. */
    bool readUserMaterials();
    /*! The materials of any user material file (also for imports); each takes a new user id.
        complete, when given, is set false for a damaged, truncated or newer file and for one
        that is there but cannot be read; problem, when given, to the translated reason why a
        file cannot be read at all (FileAccess::readProblem()), else empty. */
    static Materials readUserMaterials(const QString& fileName, bool* complete = nullptr, QString* problem = nullptr);
    /*! The materials of a version 1.9 material database text file (for imports), each with
        the next user id. Empty when the file cannot be opened; throws ZEB::Exception for a
        damaged file, and then delivers nothing (the ids taken stay taken). */
    static Materials read_1_9_list(const std::string& fileName);
    /*! Writes the user file atomically, or moves it aside when there are no user materials.
        False (and an error in the log) when the previous file had to be left as it was. */
    bool saveUserData() const;
    /*! Writes the user file into another folder (created when missing); the list keeps its folder. */
    bool writeInto(const QString& folder) const;
    /*! Takes folder for every later save; the list counts as saved there. */
    void adoptFolder(const QString& folder);
    /*! Counts the list as saved in the user file as it is now: the destructor writes nothing
        unless it changes again. */
    void markSaved();
    /*! True when user materials were added, changed or removed since reading or saving. */
    bool hasUnsavedChanges() const { return m_changed; }
    /*! True while the user file is a damaged one that could not be copied aside: save() then
        leaves it unchanged and fails. */
    bool isUserFileProtected() const { return isFileProtected(); }

    Material* get(unsigned int index) const;
    Material* getFromId(unsigned int id) const;
    bool isUserMaterial(unsigned int id) const;
    /*! Appends a copy as user material with the next user id and returns that id. */
    unsigned int add(const Material& m);
    bool changeUserMaterial(const Material& m);
    bool erase(unsigned int id);
    /*! Distinct translated category names of the database materials. */
    QStringList getCategories() const;

    static std::unique_ptr<Material> createAirMaterial();
    void createExampleList();

    int databaseMaterialCount() const { return static_cast<int>(m_databaseMaterials.size()); }
    int userMaterialCount() const { return static_cast<int>(m_userMaterials.size()); }

    /*! Path of the user material file. */
    QString userDataFile() const;
    QString filePath() const override { return userDataFile(); }

signals:
    /*! A save took in materials another copy of the program added (m is the last of them);
        add() does not emit. */
    void materialAdded(Material* m);
    /*! A save dropped materials another copy of the program removed; erase() does not emit. */
    void materialRemoved();

private:
    /*! Reads the user material file as file holds it; complete is false when it was damaged,
        truncated or newer, or when it is there but cannot be read, which problem then names. */
    static Materials readUserFile(const DatabaseMerge::FileContent& file, bool& complete, QString& problem);
    void takeIn(const DatabaseMerge::FileContent& now) override;
    bool isEmpty() const override { return m_userMaterials.empty(); }
    void writeList(QDataStream& s, const QString& path) const override;

    Materials   m_databaseMaterials;
    Materials   m_userMaterials;
    QString     m_languageId;
    QDir        m_databaseDir;
    QDir        m_userDir;
    QString     m_userFileName;
};

#endif // T2_MaterialListH
