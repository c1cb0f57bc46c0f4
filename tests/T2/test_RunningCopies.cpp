#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include <memory>

#include "DatabaseTestFixtures.h"
#include "T2MaterialFixtures.h"
#include "T2_ConstructionList.h"
#include "T2_MaterialList.h"

namespace {

/*! This copy's list of one of the two user databases. */
class OwnList {
public:
    virtual ~OwnList() = default;
    virtual void add(const QString& name) = 0;
    virtual bool save() = 0;
    virtual QStringList entries() const = 0;
};

class OwnConstructions : public OwnList {
public:
    OwnConstructions() { m_list.read(); }
    void add(const QString& name) override {
        m_list.add(Construction(name, { MaterialLayer(sampleMaterial(), 0.1 + 0.01 * m_list.count()) }));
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
    void add(const QString& name) override {
        Material m = sampleMaterial();
        m.name = name;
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
    explicit OtherCopy(const QStringList& arguments) {
        m_process.start(T2_DATABASE_COPY, arguments);
    }
    ~OtherCopy() {
        m_process.kill();
        m_process.waitForFinished();
    }
    /*! True once it wrote the line word, after its log; false when it ended first. */
    bool says(const QByteArray& word) {
        for (;;) {
            while (!m_process.canReadLine())
                if (!m_process.waitForReadyRead(30000))
                    return false;
            if (m_process.readLine().trimmed() == word)
                return true;
        }
    }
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

} // namespace


// Two running copies each read the database, add an entry and save in the same moment, round
// after round: the file keeps the entry of each, and both report success.
TEST(RunningCopies, SavingAtTheSameMomentKeepsTheEntriesOfBoth) {
    const int rounds = 20;
    for (const Database& db : DATABASES) {
        SCOPED_TRACE(db.kind);
        DatabaseFolders folders;
        QStringList expected;
        for (int round = 0; round < rounds; ++round) {
            SCOPED_TRACE(round);
            std::vector<std::unique_ptr<OtherCopy>> copies;
            for (const char* who : { "A", "B" }) {
                const QString name = QString("%1 of %2").arg(who).arg(round);
                copies.push_back(std::make_unique<OtherCopy>(QStringList{ "add", db.kind, folders.userDir(), name }));
                expected << name;
            }
            for (auto& copy : copies)
                ASSERT_TRUE(copy->says("ready"));
            for (auto& copy : copies)
                copy->tell("go");
            for (auto& copy : copies)
                EXPECT_EQ(copy->exitCode(), 0);
            QStringList stored = db.stored(folders.userFile(db.file));
            stored.sort();
            expected.sort();
            ASSERT_EQ(stored.join(", ").toStdString(), expected.join(", ").toStdString());
        }
    }
}

// A copy that holds the database for longer than a save waits: the save fails and keeps the file
// and this copy's entry, naming the reason; once that copy is killed, its lock left behind does
// not stand in the way, and the entry is saved.
TEST(RunningCopies, ALockHeldTooLongFailsTheSaveAndOneOfAKilledCopyIsTakenOver) {
    for (const Database& db : DATABASES) {
        SCOPED_TRACE(db.kind);
        DatabaseFolders folders;
        const QString file = folders.userFile(db.file);
        {
            const auto earlier = db.open();
            earlier->add("Earlier");
            ASSERT_TRUE(earlier->save());
        }
        const QByteArray before = readBytes(file);
        const auto list = db.open();
        list->add("Later");
        OtherCopy holder({ "hold", file });
        ASSERT_TRUE(holder.says("held"));
        {
            CapturingHandler log;
            EXPECT_FALSE(list->save());
        }
        EXPECT_EQ(DatabaseFile::saveProblem(file).toStdString(),
                  "Another running copy of the program was saving the file and did not finish within 5 seconds.");
        EXPECT_EQ(readBytes(file), before);
        EXPECT_EQ(list->entries().join(", ").toStdString(), "Earlier, Later");
        holder.killHard();
        ASSERT_TRUE(QFile::exists(file + ".lock")) << "the killed copy left no lock";
        EXPECT_TRUE(list->save());
        EXPECT_EQ(db.stored(file).join(", ").toStdString(), "Earlier, Later");
        EXPECT_FALSE(QFile::exists(file + ".lock"));
    }
}
