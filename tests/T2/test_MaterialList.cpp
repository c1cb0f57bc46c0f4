/*
 * Checks MaterialList. Database materials come first and user materials follow in one index space,
 * and each user material takes the next id from the global counter. The tests cover reading user
 * files of each layout version, saving when the list is destroyed, and moving an emptied file
 * aside. A damaged file is kept under a numbered name, with a warning and a notice for the user.
 * Pipes are refused, and a failed save leaves the previous file. The MaterialCopy helper lets
 * shared fixtures run two program copies on one folder.
 */
#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>

#include <functional>
#include <limits>

#include "DatabaseTestFixtures.h"
#include "T2MaterialFixtures.h"
#include "T2_ConstructionList.h"
#include "T2_Globals.h"
#include "T2_MaterialList.h"
#include "ZEB_Exception.h"

namespace {

Material namedMaterial(const QString& name) {
    Material m = sampleMaterial();
    m.name = name;
    return m;
}

// A user material file: the first field(s), then the records in the given layout version.
QByteArray userFile(const std::vector<qint32>& head, int version, const std::vector<Material>& materials) {
    // Each head value is written as a raw qint32, so a test can give a negative version marker
    // with a count, a bare count, or invalid values. The records follow in the given layout
    // version.
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_5_12);
    for (qint32 v : head)
        s << v;
    for (const Material& m : materials)
        m.writeMaterial(s, version);
    return bytes;
}

unsigned int nextId() {
    // The global counter of user material ids; a test reads it before reading or adding to predict
    // the ids given out.
    return static_cast<unsigned int>(Globals::instance().m_nextUserMaterialId);
}

QStringList filesIn(const QString& dir) {
    // Hidden files are included and sorted by name, so a test can assert that no backup or damaged
    // copy appeared beside a file.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// One running copy of the program with its user materials (see TwoCopies).
struct MaterialCopy {
    // The user file name inside a folder, as used by stored().
    static constexpr const char* FILE = "UserData.vmat";

    void read() { list.readUserMaterials(); }
    void add(const QString& name) {
        Material m = namedMaterial(name);
        // Notes are cleared so that a new entry reads "name|" in entries() and stored().
        m.notes.clear();
        list.add(m);
    }
    void change(const QString& name, const QString& notes) {
        // A copy of the found material is changed and handed back; the list locates it by its
        // materialId.
        Material m = *find(name);
        m.notes = notes;
        EXPECT_TRUE(list.changeUserMaterial(m));
    }
    void rename(const QString& name, const QString& newName) {
        Material m = *find(name);
        m.name = newName;
        EXPECT_TRUE(list.changeUserMaterial(m));
    }
    void remove(const QString& name) { EXPECT_TRUE(list.erase(find(name)->materialId)); }
    bool save() { return list.save(); }
    bool isProtected() const { return list.isUserFileProtected(); }
    QStringList entries() const {
        // This list reads no database materials, so index 0 is already the first user material.
        QStringList result;
        for (int i = 0; i < list.userMaterialCount(); ++i)
            result << text(*list.get(static_cast<unsigned int>(i)));
        return result;
    }
    static QStringList stored(const QString& folder) {
        // Reads the file in the folder directly, without a list, to see what was really written.
        QStringList result;
        for (const auto& m : MaterialList::readUserMaterials(folder + "/" + FILE))
            result << text(*m);
        return result;
    }

    static QString text(const Material& m) { return m.name + "|" + m.notes; }
    const Material* find(const QString& name) const {
        for (int i = 0; i < list.userMaterialCount(); ++i)
            if (list.get(static_cast<unsigned int>(i))->name == name)
                return list.get(static_cast<unsigned int>(i));
        // Records a test failure and returns nullptr when no user material has that name.
        ADD_FAILURE() << "no user material " << name.toStdString();
        return nullptr;
    }

    MaterialList list{ "de" };
};

} // namespace


TEST(MaterialList, IndexSpaceIdsAndEdits) {
    DatabaseFolders folders;
    // Marker -4 gives version 4, with a count of 3 records.
    writeBytes(folders.userFile("UserData.vmat"),
               userFile({ -4, 3 }, 4, { namedMaterial("u1"), namedMaterial("u2"), namedMaterial("u3") }));
    MaterialList list("de");
    CapturingHandler log;
    // The three example materials fill indices 0 to 2, so the user materials sit at 3 to 5.
    list.createExampleList();
    // Reading hands out ids first, first + 1 and first + 2 in file order.
    const unsigned int first = nextId();
    ASSERT_TRUE(list.readUserMaterials());
    ASSERT_EQ(list.databaseMaterialCount(), 3);
    ASSERT_EQ(list.userMaterialCount(), 3);

    EXPECT_EQ(list.get(3)->name, "u1");
    EXPECT_EQ(list.get(5)->name, "u3");
    EXPECT_EQ(list.get(6), nullptr);
    EXPECT_EQ(list.get(3)->materialId, first);
    EXPECT_EQ(list.get(5)->materialId, first + 2);
    EXPECT_TRUE(list.isUserMaterial(first + 1));
    EXPECT_FALSE(list.isUserMaterial(0));

    Material copy = *list.get(0);
    copy.materialId = first + 1;            // the id handed in does not matter
    // add returns the next free id, first + 3, and appends the material at index 6.
    EXPECT_EQ(list.add(copy), first + 3);
    EXPECT_EQ(list.get(6)->name, "Ziegel");
    EXPECT_EQ(list.get(6)->materialId, first + 3);
    EXPECT_EQ(list.getFromId(first + 1)->name, "u2");

    // database materials (id 0) can be neither changed nor erased
    Material changed = *list.get(0);
    changed.name = "changed";
    // A material whose id is 0 is refused by changeUserMaterial.
    EXPECT_FALSE(list.changeUserMaterial(changed));
    EXPECT_FALSE(list.erase(0));
    EXPECT_EQ(list.get(0)->name, "Ziegel");
    EXPECT_EQ(list.getFromId(0), list.get(0));      // the first database material with id 0

    changed.materialId = first + 1;
    EXPECT_TRUE(list.changeUserMaterial(changed));
    EXPECT_EQ(list.get(4)->name, "changed");
    // Erasing u2 succeeds once; u3 then moves down from index 5 to 4, and the user count falls
    // from 4 to 3.
    EXPECT_TRUE(list.erase(first + 1));
    EXPECT_FALSE(list.erase(first + 1));
    EXPECT_EQ(list.userMaterialCount(), 3);
    EXPECT_EQ(list.get(4)->name, "u3");
    EXPECT_EQ(list.getFromId(first + 1), nullptr);

    const QStringList categories = list.getCategories();
    // Different materials share categories, so 3 distinct names remain, Insulation among them.
    EXPECT_EQ(categories.size(), 3);
    EXPECT_TRUE(categories.contains(MaterialCategory::name(MaterialCategory::Insulation)));
}


TEST(MaterialList, AirAndExampleMaterials) {
    // Every field of the generated air material is fixed, including its Air flag, its database
    // types and id 0.
    const std::unique_ptr<Material> air = MaterialList::createAirMaterial();
    EXPECT_EQ(air->name, "Air space (not ventilated)");
    EXPECT_EQ(air->cat.category, MaterialCategory::Miscellaneous);
    EXPECT_TRUE(air->notes.contains("6946 5.3. Vapour diffusion"));
    EXPECT_EQ(air->rho, 1.23);
    EXPECT_EQ(air->m_lambda, 0.025);
    EXPECT_EQ(air->m_mu, 1);
    EXPECT_EQ(air->mu_min, 1);
    EXPECT_EQ(air->mu_max, 1);
    EXPECT_EQ(air->w_80, 1e-5);
    EXPECT_EQ(air->w_sat, 1);
    EXPECT_EQ(air->m_Aw, 0);
    EXPECT_EQ(air->flags, std::set<Material::flags_t>{ Material::Air });
    EXPECT_EQ(air->dbTypes, (std::vector<int>{ 0, 1, 2, 6, 7, 8 }));
    EXPECT_EQ(air->materialId, 0u);

    DatabaseFolders folders;
    MaterialList list("de");
    // The example list holds three database materials; MiWo is the last of them, at index 2.
    list.createExampleList();
    ASSERT_EQ(list.databaseMaterialCount(), 3);
    const Material& miwo = *list.get(2);
    EXPECT_EQ(miwo.name, "MiWo");
    EXPECT_EQ(miwo.cat.category, MaterialCategory::Insulation);
    EXPECT_EQ(miwo.dataSource, "Custom");
    EXPECT_EQ(miwo.rho, 800);
    EXPECT_EQ(miwo.m_lambda, 0.06);
    EXPECT_EQ(miwo.m_mu, 3);
    EXPECT_EQ(miwo.w_80, 0.01);
    EXPECT_EQ(miwo.w_sat, 0.8);
    EXPECT_EQ(miwo.m_Aw, 0.45);
    EXPECT_EQ(list.get(1)->name, "Putz");
    EXPECT_EQ(list.get(1)->cat.category, MaterialCategory::PlasterAndMortar);
}


// Files of every marker version are read; each material takes the next user id.
TEST(MaterialList, UserFileVersions) {
    Material full = namedMaterial("m");
    full.sd_value = 0.3;
    // sd_value and the flags are set so that each layout version shows which fields it stores.
    // sd_value comes back from version 2, the wood flag from 3 and the foil flag from 4; older
    // layouts give 0 or false.
    full.setFlags(false, true, true, true);
    struct Case {
        const char*             what;
        std::vector<qint32>     head;
        int                     version;
        int                     records;
        int                     expected;
    };
    // "no marker" is a file that starts directly with a positive count; it is read as the version
    // 1 layout.
    const std::vector<Case> cases = {
        { "version 4", { -4, 2 }, 4, 2, 2 },
        { "version 3", { -3, 2 }, 3, 2, 2 },
        { "version 2", { -2, 1 }, 2, 1, 1 },
        { "no marker", { 3 }, 1, 3, 3 },
        { "count 0", { -4, 0 }, 4, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("import.vmat");
        writeBytes(path, userFile(c.head, c.version, std::vector<Material>(c.records, full)));
        // Even a plain import takes ids from the global counter, starting at its current value.
        const unsigned int first = nextId();
        const MaterialList::Materials read = MaterialList::readUserMaterials(path);
        ASSERT_EQ(int(read.size()), c.expected);
        for (int i = 0; i < c.expected; ++i) {
            EXPECT_EQ(read[i]->materialId, first + i);
            EXPECT_EQ(read[i]->name, "m");
            EXPECT_EQ(read[i]->m_lambda, full.m_lambda);
            EXPECT_EQ(read[i]->sd_value, c.version >= 2 ? 0.3 : 0.0);
            EXPECT_EQ(read[i]->isFoil(), c.version >= 4);
            EXPECT_EQ(read[i]->isWood(), c.version >= 3);
        }
        EXPECT_EQ(filesIn(dir.path()), QStringList{ "import.vmat" });    // an import never writes
    }
}


// Materials survive the end of the database; an emptied database moves its file aside.
TEST(MaterialList, SavedAtExitAndMovedAsideWhenEmpty) {
    DatabaseFolders folders;
    const QString file = folders.userFile("UserData.vmat");
    Material a = namedMaterial("A");
    a.setFlags(false, false, true, true);
    {
        // The list saves when it is destroyed, so this scope ending writes the file.
        MaterialList list("de");
        list.add(a);
        list.add(namedMaterial("B"));
        EXPECT_FALSE(QFile::exists(file));      // nothing is saved while the database lives
    }
    const QByteArray saved = readBytes(file);
    // The file starts with marker -4 and count 2 as big-endian qint32 values, the version 4
    // layout.
    EXPECT_EQ(saved.left(8), QByteArray::fromHex("fffffffc00000002"));
    {
        MaterialList list("de");
        ASSERT_TRUE(list.readUserMaterials());
        ASSERT_EQ(list.userMaterialCount(), 2);
        // Every field of a survives the save and the read, compared with the whole-material
        // equality.
        EXPECT_EQ(*list.get(0), a);
        EXPECT_TRUE(list.get(0)->isFoil());
        EXPECT_EQ(list.get(1)->name, "B");
        // An older backup exists so that the test can see it being replaced.
        writeBytes(file + ".backup", "older backup");
        list.erase(list.get(0)->materialId);
        list.erase(list.get(0)->materialId);
    }
    // Once every user material is erased, the destructor moves the file to .backup instead of
    // writing an empty one, replacing the older backup.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(readBytes(file + ".backup"), saved);
    {
        MaterialList list("de");
        // Without a user file, reading reports false and leaves the list empty.
        EXPECT_FALSE(list.readUserMaterials());
        EXPECT_EQ(list.userMaterialCount(), 0);
        list.add(namedMaterial("C"));
    }
    // Saving one material writes a new file and leaves the backup alone.
    EXPECT_EQ(readBytes(file + ".backup"), saved);
    EXPECT_EQ(MaterialList::readUserMaterials(file).size(), 1u);
    // Besides the file and its backup, saving leaves a .lineage file in the user folder.
    EXPECT_EQ(filesIn(folders.userDir()),
              (QStringList{ "UserData.vmat", "UserData.vmat.backup", "UserData.vmat.lineage" }));
}


// A damaged, truncated or newer user file: what can be read is read, the original is
// copied aside before anything can overwrite it, and the log says so.
TEST(MaterialList, DamagedUserFileIsKept) {
    const std::vector<Material> three = { namedMaterial("u1"), namedMaterial("u2"), namedMaterial("u3") };
    struct Case {
        const char*     what;
        QByteArray      bytes;
        int             readable;
    };
    // A correct version 4 file with three records; the cases below cut or change it.
    const QByteArray full = userFile({ -4, 3 }, 4, three);
    const std::vector<Case> cases = {
        { "cut inside the third record", full.left(full.size() - 20), 2 },
        { "count far beyond the data", userFile({ -4, 0x7fffffff }, 4, three), 3 },
        { "negative count", userFile({ -4, -2 }, 4, three), 0 },
        { "newer version", userFile({ -5, 3 }, 4, three), 0 },
        { "lowest marker", userFile({ std::numeric_limits<qint32>::min(), 3 }, 1, three), 0 },
        { "empty file", QByteArray(), 0 },
        { "only the marker", QByteArray::fromHex("fffffffc"), 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseFolders folders;
        const QString file = folders.userFile("UserData.vmat");
        writeBytes(file, c.bytes);
        // A .damaged file from before is left untouched; the new copy goes to the next free name,
        // .damaged-2.
        writeBytes(file + ".damaged", "an earlier damaged file");
        CapturingHandler log;
        {
            MaterialList list("de");
            EXPECT_EQ(list.readUserMaterials(), c.readable > 0);
            EXPECT_EQ(list.userMaterialCount(), c.readable);
            // Reading logs exactly one warning, which names the file, the count read and the copy.
            ASSERT_EQ(log.messages.size(), 1u);
            const CapturedMessage& m = log.messages[0];
            EXPECT_EQ(m.type, ZEB::MSG_WARNING);
            EXPECT_EQ(m.function, "MaterialList::readUserMaterials");
            EXPECT_EQ(m.text, QString("User material file '%1' is damaged or from a newer program version; "
                                      "%2 materials could be read. The original file was kept as '%1.damaged-2'.\n")
                                  .arg(file).arg(c.readable).toStdString());
            // Adding after a damaged read means the destructor's save keeps the readable materials
            // plus the new one.
            list.add(namedMaterial("new"));
        }
        EXPECT_EQ(readBytes(file + ".damaged-2"), c.bytes);
        EXPECT_EQ(readBytes(file + ".damaged"), "an earlier damaged file");
        // The user also gets one notice with the same facts, taken from DatabaseFile.
        EXPECT_EQ(DatabaseFile::takeNotices(),
                  QStringList{QString("The database file '%1' is damaged or was written by a newer version of the "
                                      "program; %2 entries could be read. The original file was kept as '%1.damaged-2'.")
                                  .arg(file).arg(c.readable)});
        EXPECT_EQ(MaterialList::readUserMaterials(file).size(), size_t(c.readable + 1));
    }
}


TEST(MaterialList, UnreadableUserFileIsNeverReplaced) {
    DatabaseFolders folders;
    // The shared fixture checks that the unreadable file stays in place after the list is used.
    expectUnreadableFileKept(folders.userFile("UserData.vmat"), [] {
        MaterialList list("de");
        EXPECT_FALSE(list.readUserMaterials());
    });
}


// Files chosen for an import that are pipes are refused without waiting for data.
TEST(MaterialList, ImportOfAPipeIsRefusedAtOnce) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        // Each case reads the pipe in its own way and returns true only when nothing is imported
        // for the expected reason.
        std::function<bool(const QString&)> importsNothing;
    };
    const Case cases[] = {
        { "list.txt", [](const QString& path) {
              try {
                  // The 1.9 list reader reports the problem by throwing a ZEB::Exception.
                  MaterialList::read_1_9_list(path.toStdString());
              }
              catch (const ZEB::Exception& ex) {
                  return std::string(ex.what()) == "It is a folder, a pipe or a device, not a regular file.";
              }
              return false;
          } },
        { "user.vmat", [](const QString& path) {
              bool complete = true;
              QString problem;
              // Through its out-parameters the user file reader also reports that the read was
              // incomplete and why.
              return MaterialList::readUserMaterials(path, &complete, &problem).empty() && !complete
                  && problem == "It is a folder, a pipe or a device, not a regular file.";
          } },
        { "walls.constr", [](const QString& path) {
              QString problem;
              return ConstructionList::readConstructions(path, "de", &problem).empty()
                  && problem == "It is a folder, a pipe or a device, not a regular file.";
          } },
        { "built-in.t2m", [](const QString& path) { return !MaterialList("de").read(path); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // PipeWatchdog creates a pipe at the path; fired() tells whether a reader opened it.
        PipeWatchdog pipe(dir.filePath(c.name));
        ASSERT_TRUE(pipe.made());
        EXPECT_TRUE(c.importsNothing(dir.filePath(c.name)));
        EXPECT_FALSE(pipe.fired()) << "the pipe was opened for reading";
    }
    // a built-in file is part of the database: the user is told why its materials are missing
    EXPECT_EQ(DatabaseFile::takeNotices(),
              QStringList(QString("The built-in material file '%1' cannot be used: It is a folder, a pipe or a device, "
                                  "not a regular file. Its materials are missing from the material database.")
                              .arg(dir.filePath("built-in.t2m"))));
}


TEST(MaterialList, DamagedImportMakesNoCopy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("import.vmat");
    // The file promises 5 records but holds only one.
    writeBytes(path, userFile({ -4, 5 }, 4, { namedMaterial("a") }));
    CapturingHandler log;
    // An import outside the database folder reads what it can and makes no copy. Unlike the user
    // file, it logs nothing.
    EXPECT_EQ(MaterialList::readUserMaterials(path).size(), 1u);
    EXPECT_EQ(filesIn(dir.path()), QStringList{ "import.vmat" });
    EXPECT_TRUE(log.messages.empty());
}


// A save that cannot be completed keeps the previous file and is reported.
TEST(MaterialList, FailedSaveKeepsThePreviousFile) {
    DatabaseFolders folders;
    const QString file = folders.userFile("UserData.vmat");
    const QByteArray previous = userFile({ -4, 1 }, 4, { namedMaterial("old") });
    writeBytes(file, previous);
    MaterialList list("de");
    Material big = namedMaterial("big");
    // 20000 characters of notes exceed the 8192-byte limit below.
    big.notes = QString(20000, QChar('n'));
    list.add(big);
    CapturingHandler log;
    bool saved = true;
    {
        FileSizeLimit limit(8192);
        // The save fails inside the limit's scope; the file, the folder and the log show that
        // nothing was replaced.
        saved = list.saveUserData();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(readBytes(file), previous);
    // No temporary or backup file is left behind.
    EXPECT_EQ(filesIn(folders.userDir()), QStringList{ "UserData.vmat" });
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].type, ZEB::MSG_ERROR);
    EXPECT_EQ(log.messages[0].text, ("Cannot save the user material file '" + file
                                     + "'; the previous file was left unchanged.\n").toStdString());
    {
        // a file small enough for the write buffer fails only when it is flushed
        // (the limit outlives the list, whose destructor saves once more)
        FileSizeLimit limit(100);
        MaterialList small("de");
        small.add(namedMaterial("small"));
        EXPECT_FALSE(small.saveUserData());
    }
    EXPECT_EQ(readBytes(file), previous);
    // Without the limit, the same list saves, and the large notes come back complete.
    EXPECT_TRUE(list.saveUserData());
    EXPECT_EQ(MaterialList::readUserMaterials(file).at(0)->notes, big.notes);
}


// Two copies of the program on one folder: neither drops the other's user materials.
TEST(MaterialList, TwoCopiesKeepEachOthersWork) {
    // The shared fixture runs the scenario on two MaterialCopy objects over one folder, through
    // its read, add, change, rename, remove and save.
    expectTheWorkOfBothCopiesKept<MaterialCopy>();
}


TEST(MaterialList, TwoCopiesChangingOneMaterialKeepEveryVersion) {
    // Both copies change the same material, and every changed version must stay in the file.
    expectEveryChangedVersionKept<MaterialCopy>();
}


TEST(MaterialList, AUserFileDeletedOrEmptiedMeanwhileLosesOnlyWhatACopyRemoved) {
    // The file is deleted or emptied between reads; only entries a copy removed may disappear.
    expectEveryEntryNoCopyRemovedKept<MaterialCopy>();
}


TEST(MaterialList, AUserFileHoldingTheMaterialsIsNotWrittenAgain) {
    // When the file already holds the list's materials, saving must not write it again.
    expectAFileHoldingTheListLeftAlone<MaterialCopy>();
}


TEST(MaterialList, DamagedUserFileOfAnotherCopyIsKept) {
    // A damaged file written by the other copy is kept, as for a damaged read.
    expectDamagedFileOfTheOtherCopyKept<MaterialCopy>();
}


TEST(MaterialList, FailedSaveMergesTheOtherCopysChangesOnce) {
    // After a failed save, the other copy's changes are merged a single time, not once for each
    // attempt.
    expectAFailedSaveToMergeOnce<MaterialCopy>();
}


TEST(MaterialList, AProblemFoundAtSaveIsLookedAtAgainAtTheNextSave) {
    // A problem found during one save is checked once more at the next save.
    expectAProblemFoundAtSaveLookedAtAgain<MaterialCopy>();
}
