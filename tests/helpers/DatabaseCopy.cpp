// A running copy of the program as far as its user databases go, for the tests of copies that
// save at one moment. Its HOME is a folder of its own.
//
//   DatabaseCopy add constructions|materials <folder> <name>
//       reads the database of the folder, adds an entry of that name, writes "ready", waits for
//       a line on its input, saves; exits with 0 when the save succeeded.
//   DatabaseCopy hold <file>
//       takes the lock of the database file, writes "held" and waits until it is killed.
#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <thread>

#include "T2_ConstructionList.h"
#include "T2_DatabaseFile.h"
#include "T2_Material.h"
#include "T2_MaterialList.h"
#include "T2_Settings.h"

namespace {

Material material(const QString& name) {
    return Material(name, MaterialCategory(MaterialCategory::Insulation), QString(), "Product", "Producer",
                    "Source", 50, 0.035, 1.0, 0.001, 0.9, 0.002, 0);
}

void waitForGo() {
    std::cout << "ready" << std::endl;
    std::string line;
    std::getline(std::cin, line);
}

template <class List>
int addAndSave(List& list, const std::function<void()>& add) {
    add();
    waitForGo();
    return list.save() ? 0 : 1;
}

int add(const QString& kind, const QString& folder, const QString& name) {
    Settings::instance().setUserMaterialsDir(folder);
    if (kind == "constructions") {
        ConstructionList list("en");
        list.read();
        return addAndSave(list, [&] { list.add(Construction(name, { MaterialLayer(material("Layer"), 0.1) })); });
    }
    MaterialList list("en");
    list.readUserMaterials();
    return addAndSave(list, [&] { list.add(material(name)); });
}

int hold(const QString& file) {
    const DatabaseLock lock(file, "DatabaseCopy");
    if (!lock.isHeld())
        return 1;
    std::cout << "held" << std::endl;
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
    if (args.size() == 3 && args[1] == "hold")
        return hold(args[2]);
    std::cerr << "usage: DatabaseCopy add constructions|materials <folder> <name> | hold <file>" << std::endl;
    return 2;
}
