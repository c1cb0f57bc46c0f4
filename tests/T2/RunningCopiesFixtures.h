#ifndef RunningCopiesFixturesH
#define RunningCopiesFixturesH

// Running copies of the program (the helper DatabaseCopy) that share a user database, and this
// copy's own lists of the two databases.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

#include "DatabaseTestFixtures.h"
#include "T2MaterialFixtures.h"
#include "T2_ConstructionList.h"
#include "T2_MaterialList.h"

namespace RunningCopiesFixtures {

/*! This copy's list of one of the two user databases. */
class OwnList {
public:
    virtual ~OwnList() = default;
    virtual void add(const QString& name, const QString& notes = QString()) = 0;
    virtual bool save() = 0;
    virtual QStringList entries() const = 0;
};

class OwnConstructions : public OwnList {
public:
    OwnConstructions() { m_list.read(); }
    void add(const QString& name, const QString& notes) override {
        Construction c(name, { MaterialLayer(sampleMaterial(), 0.1 + 0.01 * m_list.count()) });
        c.setNotes(notes);
        m_list.add(c);
    }
    bool save() override { return m_list.save(); }
    QStringList entries() const override {
        QStringList names;
        for (int i = 0; i < m_list.count(); ++i)
            names << m_list.construction(static_cast<unsigned int>(i)).name();
        return names;
    }
    static QStringList stored(const QString& path) {
        QStringList names;
        for (const Construction& c : ConstructionList::readConstructions(path, "en"))
            names << c.name();
        return names;
    }

private:
    ConstructionList m_list{ "en" };
};

class OwnMaterials : public OwnList {
public:
    OwnMaterials() { m_list.readUserMaterials(); }
    void add(const QString& name, const QString& notes) override {
        Material m = sampleMaterial();
        m.name = name;
        m.notes = notes;
        m_list.add(m);
    }
    bool save() override { return m_list.save(); }
    QStringList entries() const override {
        QStringList names;
        for (int i = 0; i < m_list.userMaterialCount(); ++i)
            names << m_list.get(static_cast<unsigned int>(m_list.databaseMaterialCount() + i))->name;
        return names;
    }
    static QStringList stored(const QString& path) {
        QStringList names;
        for (const auto& m : MaterialList::readUserMaterials(path))
            names << m->name;
        return names;
    }

private:
    MaterialList m_list{ "en" };
};

/*! One of the two user databases: its file, the names it stores, and a list of it in this copy. */
struct Database {
    const char* kind;   // as the helper copy names it
    const char* file;
    QStringList (*stored)(const QString& path);
    std::unique_ptr<OwnList> (*open)();
};

template <class List>
std::unique_ptr<OwnList> openList() {
    return std::make_unique<List>();
}

const Database DATABASES[] = {
    { "constructions", "ConstructionData.constr", OwnConstructions::stored, openList<OwnConstructions> },
    { "materials", "UserData.vmat", OwnMaterials::stored, openList<OwnMaterials> },
};

/*! Another running copy of the program (the helper DatabaseCopy) that answers line by line. */
class OtherCopy {
public:
    explicit OtherCopy(const QStringList& arguments, const QString& program = T2_DATABASE_COPY) {
        m_process.start(program, arguments);
    }
    ~OtherCopy() {
        m_process.kill();
        m_process.waitForFinished();
    }
    /*! True once it wrote the line word, after its log; false when it ended first. */
    bool says(const QByteArray& word) {
        return answer({ word }) == word;
    }
    /*! Its next line that is one of words, or one of them followed by a colon and more (a failure
        and its reason), after its log; empty when it ended first. */
    QByteArray answer(const QByteArrayList& words) {
        for (;;) {
            while (!m_process.canReadLine())
                if (!m_process.waitForReadyRead(30000))
                    return QByteArray();
            const QByteArray line = m_process.readLine().trimmed();
            if (words.contains(line) || words.contains(line.left(line.indexOf(':'))))
                return line;
        }
    }
    qint64 processId() const { return m_process.processId(); }
    /*! Writes line to its input at once. */
    void tell(const QByteArray& line) {
        m_process.write(line + '\n');
        m_process.waitForBytesWritten();
    }
    /*! Its exit code once it ended by itself; -1 when it crashed or did not end. */
    int exitCode() {
        return m_process.waitForFinished(30000) && m_process.exitStatus() == QProcess::NormalExit
            ? m_process.exitCode() : -1;
    }
    /*! Ends it as the system does to a hanging program: no chance to clean up. */
    void killHard() {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

/*! A copy of the program that runs a session on one of the user databases (DatabaseCopy session). */
class SessionCopy : public OtherCopy {
public:
    SessionCopy(const Database& db, const QString& folder) : OtherCopy({ "session", db.kind, folder }) {}
    /*! Its answer to command. */
    QByteArray ask(const QByteArray& command) {
        tell(command);
        return answer({ "done", "missing", "saved", "failed", "armed", "bye", "unknown" });
    }
};

/*! Changes the files of db in folder by hand as command says: "delete" the database file, "drop
    lineage" deletes the file beside it that names the saves it descends from, "spoil lineage"
    writes something else into it. */
inline void changeByHand(const Database& db, const QString& folder, const QByteArray& command) {
    const QString file = folder + "/" + db.file;
    if (command == "spoil lineage")
        writeBytes(file + ".lineage", "Vexalon2 lineage 1\ncutoff -1\nnot a save\n");
    else
        ASSERT_TRUE(QFile::remove(command == "delete" ? file : file + ".lineage")) << command.constData();
}

} // namespace RunningCopiesFixtures

#endif // RunningCopiesFixturesH
