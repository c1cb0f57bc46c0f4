// A running copy of the program as far as its user databases go, for the tests of copies that
// share a database. Its HOME is a folder of its own.
//
//   DatabaseCopy add constructions|materials <folder> <name>
//       reads the database of the folder, adds an entry of that name, writes "ready", waits for
//       a line on its input, saves and answers "saved" or "failed: <reason>"; after a failure it
//       saves again at each further line. Exits with 0 once a save succeeded.
//   DatabaseCopy session constructions|materials <folder>
//       reads the database of the folder, writes "ready" and then carries out one command a line,
//       answering each with a line:
//         add <name> [<variant>]   adds an entry (a variant number gives other contents); "done"
//         remove <name>            removes the first entry of that name; "done" or "missing"
//         rename <name> <new name> renames the first entry of that name; "done" or "missing"
//         save                     saves; "saved" or "failed: <reason>"
//         die <step>               the next save kills this copy (as a crash or a power cut would)
//                                  at step: "lineage" before the lineage beside the file is put in
//                                  place, "file" before the database file is, "unlock" before the
//                                  lock is let go; "armed"
//         quit                     ends as the program does, saving at exit; "bye"
//   DatabaseCopy hold <file>
//       takes the lock of the database file, writes "held" and waits until it is killed.
#include <QCoreApplication>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "T2_ConstructionList.h"
#include "T2_DatabaseFile.h"
#include "T2_Material.h"
#include "T2_MaterialList.h"
#include "T2_Settings.h"

namespace {

/*! The step of a save at which this copy kills itself; empty for none. */
QByteArray& dieAt() {
    static QByteArray step;
    return step;
}

/*! Kills this copy when a save reaches the step armed: the file name it is about to put in place
    or remove ends with ending. */
void dieBefore(const char* step, const char* path, const QByteArray& ending) {
    if (dieAt() == step && QByteArray(path).endsWith(ending))
        ::kill(::getpid(), SIGKILL);
}

} // namespace

// Every rename and removal of the program's libraries passes here first.
extern "C" int rename(const char* from, const char* to) {
    dieBefore("lineage", to, ".lineage");
    dieBefore("file", to, ".constr");
    dieBefore("file", to, ".vmat");
    using Rename = int (*)(const char*, const char*);
    static const auto next = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    return next(from, to);
}

extern "C" int unlink(const char* path) {
    dieBefore("unlock", path, ".lock");
    using Unlink = int (*)(const char*);
    static const auto next = reinterpret_cast<Unlink>(dlsym(RTLD_NEXT, "unlink"));
    return next(path);
}

namespace {

Material material(const QString& name, int variant = 0) {
    return Material(name, MaterialCategory(MaterialCategory::Insulation), QString(), "Product", "Producer",
                    "Source", 50 + variant, 0.035, 1.0, 0.001, 0.9, 0.002, 0);
}

Construction construction(const QString& name, int variant = 0) {
    return Construction(name, { MaterialLayer(material("Layer"), 0.1 + 0.01 * variant) });
}

/*! One of the two user databases, as the commands of a session change it. */
class Database {
public:
    virtual ~Database() = default;
    virtual void add(const QString& name, int variant) = 0;
    virtual bool remove(const QString& name) = 0;
    virtual bool rename(const QString& name, const QString& newName) = 0;
    virtual bool save() = 0;
    virtual QString file() const = 0;
    /*! "saved", or "failed: " and why. */
    std::string saveAndSay() {
        return save() ? "saved" : "failed: " + DatabaseFile::saveProblem(file()).toStdString();
    }
};

class Constructions : public Database {
public:
    Constructions() { m_list.read(); }
    void add(const QString& name, int variant) override { m_list.add(construction(name, variant)); }
    bool remove(const QString& name) override {
        const int i = find(name);
        return i >= 0 && m_list.remove(static_cast<unsigned int>(i));
    }
    bool rename(const QString& name, const QString& newName) override {
        const int i = find(name);
        if (i < 0)
            return false;
        m_list.construction(static_cast<unsigned int>(i)).setName(newName);
        return true;
    }
    bool save() override { return m_list.save(); }
    QString file() const override { return m_list.filePath(); }

private:
    int find(const QString& name) const {
        for (int i = 0; i < m_list.count(); ++i)
            if (m_list.construction(static_cast<unsigned int>(i)).name() == name)
                return i;
        return -1;
    }

    ConstructionList m_list{ "en" };
};

class Materials : public Database {
public:
    Materials() { m_list.readUserMaterials(); }
    void add(const QString& name, int variant) override { m_list.add(material(name, variant)); }
    bool remove(const QString& name) override {
        const Material* m = find(name);
        return m != nullptr && m_list.erase(m->materialId);
    }
    bool rename(const QString& name, const QString& newName) override {
        const Material* m = find(name);
        if (m == nullptr)
            return false;
        Material renamed = *m;
        renamed.name = newName;
        return m_list.changeUserMaterial(renamed);
    }
    bool save() override { return m_list.save(); }
    QString file() const override { return m_list.userDataFile(); }

private:
    const Material* find(const QString& name) const {
        for (int i = 0; i < m_list.userMaterialCount(); ++i) {
            const Material* m = m_list.get(static_cast<unsigned int>(m_list.databaseMaterialCount() + i));
            if (m->name == name)
                return m;
        }
        return nullptr;
    }

    MaterialList m_list{ "en" };
};

std::unique_ptr<Database> open(const QString& kind, const QString& folder) {
    Settings::instance().setUserMaterialsDir(folder);
    if (kind == "constructions")
        return std::make_unique<Constructions>();
    return std::make_unique<Materials>();
}

void answer(const std::string& line) {
    // on a line of its own: the log may have begun one
    std::cout << '\n' << line << std::endl;
}

std::string nextLine() {
    std::string line;
    std::getline(std::cin, line);
    return line;
}

int add(const QString& kind, const QString& folder, const QString& name) {
    const auto database = open(kind, folder);
    database->add(name, 0);
    answer("ready");
    while (std::cin) {
        nextLine();
        const std::string said = database->saveAndSay();
        answer(said);
        if (said == "saved")
            return 0;
    }
    return 1;
}

int session(const QString& kind, const QString& folder) {
    auto database = open(kind, folder);
    answer("ready");
    while (std::cin) {
        const QStringList words = QString::fromStdString(nextLine()).split(' ', Qt::SkipEmptyParts);
        const QString command = words.value(0);
        if (command == "add" && words.size() >= 2) {
            database->add(words[1], words.value(2).toInt());
            answer("done");
        }
        else if (command == "remove" && words.size() == 2)
            answer(database->remove(words[1]) ? "done" : "missing");
        else if (command == "rename" && words.size() == 3)
            answer(database->rename(words[1], words[2]) ? "done" : "missing");
        else if (command == "save")
            answer(database->saveAndSay());
        else if (command == "die" && words.size() == 2) {
            dieAt() = words[1].toUtf8();
            answer("armed");
        }
        else if (command == "quit")
            break;
        else if (!command.isEmpty())
            answer("unknown");
    }
    database.reset();
    answer("bye");
    return 0;
}

int hold(const QString& file) {
    const DatabaseLock lock(file, "DatabaseCopy");
    if (!lock.isHeld())
        return 1;
    answer("held");
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit().constData(), 1);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == "add")
        return add(args[2], args[3], args[4]);
    if (args.size() == 4 && args[1] == "session")
        return session(args[2], args[3]);
    if (args.size() == 3 && args[1] == "hold")
        return hold(args[2]);
    std::cerr << "usage: DatabaseCopy add constructions|materials <folder> <name> | "
                 "session constructions|materials <folder> | hold <file>" << std::endl;
    return 2;
}
