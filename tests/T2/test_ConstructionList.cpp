/*
 * Tests ConstructionList, the construction database kept in ConstructionData.constr in the folders
 * set up by DatabaseFolders. constructionFile builds a file in the expected layout: a QDataStream
 * in Qt 5.12 format holding a qint32 version, a quint32 count and the records as
 * Construction::write writes them, so the tests can compare the list's output byte for byte and
 * feed it damaged input. The tests cover adding with refusal of equal constructions, signals,
 * saving when the list is destroyed, moving an emptied file aside, damaged files and failed
 * writes. ConstructionCopy plugs the list into the shared two-copy scenarios, and the last test
 * checks how DatabaseFile::writeAtomically compares against an expected file.
 */
#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QSignalSpy>

#include "DatabaseTestFixtures.h"
#include "T2MaterialFixtures.h"
#include "T2_ConstructionList.h"

namespace {

// Each layer gets its own material name, and the notes are taken from the name, so two walls with
// the same name and layer count differ only in their widths, which equal ignores.
Construction wall(const QString& name, int layers, double width = 0.1) {
    std::vector<MaterialLayer> l;
    for (int i = 0; i < layers; ++i) {
        Material m = sampleMaterial();
        m.name = QString("layer %1").arg(i);
        l.emplace_back(m, width);
    }
    Construction c(name, l);
    c.setNotes("notes of " + name);
    return c;
}

// A construction file: version and count, then the records.
QByteArray constructionFile(qint32 version, quint32 count, const std::vector<Construction>& records) {
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    // The version and count are written as given, so a test can build a file with version 2 or
    // with a count its records do not fill.
    s.setVersion(QDataStream::Qt_5_12);
    s << version << count;
    for (const Construction& c : records)
        c.write(s);
    return bytes;
}

// equal ignores widths, so they are compared layer by layer as well.
void expectSame(const Construction& a, const Construction& b) {
    EXPECT_TRUE(a.equal(b));
    ASSERT_EQ(a.layers.size(), b.layers.size());
    for (std::size_t i = 0; i < a.layers.size(); ++i)
        EXPECT_EQ(a.layers[i].m_width, b.layers[i].m_width);
}

QStringList filesIn(const QString& dir) {
    // Hidden files are listed too, so a hidden file left in the folder also makes the comparison
    // fail.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// One running copy of the program with its construction database (see TwoCopies).
struct ConstructionCopy {
    static constexpr const char* FILE = "ConstructionData.constr";

    void read() { list.read(); }
    void add(const QString& name) {
        Construction c = wall(name, 1);
        // A fresh entry has empty notes, so its text is "name|"; change() then sets the notes to
        // mark a changed version.
        c.setNotes(QString());
        list.add(c);
    }
    void change(const QString& name, const QString& notes) { list.construction(index(name)).setNotes(notes); }
    void rename(const QString& name, const QString& newName) { list.construction(index(name)).setName(newName); }
    void remove(const QString& name) { list.remove(index(name)); }
    bool save() { return list.save(); }
    bool isProtected() const { return list.isFileProtected(); }
    QStringList entries() const {
        std::vector<Construction> held;
        for (int i = 0; i < list.count(); ++i)
            held.push_back(list.construction(i));
        return texts(held);
    }
    // Reads the file directly, without any list, to show what a copy actually saved.
    static QStringList stored(const QString& folder) {
        return texts(ConstructionList::readConstructions(folder + "/" + FILE, "de"));
    }

    static QStringList texts(const std::vector<Construction>& constructions) {
        QStringList result;
        for (const Construction& c : constructions)
            result << c.name() + "|" + c.notes();
        return result;
    }
    // Returns the first entry with that name; a missing name fails the test and falls back to
    // index 0.
    unsigned int index(const QString& name) const {
        for (int i = 0; i < list.count(); ++i)
            if (list.construction(i).name() == name)
                return static_cast<unsigned int>(i);
        ADD_FAILURE() << "no construction " << name.toStdString();
        return 0;
    }

    ConstructionList list{ "de" };
};

} // namespace

// The declaration lets QSignalSpy store constructionAdded's Construction* argument, and
// qRegisterMetaType below registers the type at run time.
Q_DECLARE_METATYPE(Construction*)


// Equal constructions (widths ignored) are refused, findEqual names the stored one; a construction
// is removed by its place; signals follow every change.
TEST(ConstructionList, AddRemoveAndSignals) {
    DatabaseFolders folders;
    qRegisterMetaType<Construction*>();
    ConstructionList list("de");
    QSignalSpy added(&list, &ConstructionList::constructionAdded);
    QSignalSpy removed(&list, &ConstructionList::constructionRemoved);
    Construction* lastAdded = nullptr;
    QObject::connect(&list, &ConstructionList::constructionAdded, [&lastAdded](Construction* c) { lastAdded = c; });

    list.add(wall("A", 3));
    list.add(wall("B", 7));
    // findEqual ignores widths and returns a pointer into the list, here to the stored A with
    // width 0.1.
    EXPECT_EQ(list.findEqual(wall("A", 3, 0.5)), &list.construction(0));
    EXPECT_EQ(list.findEqual(wall("C", 3)), nullptr);
    list.add(wall("A", 3, 0.5));        // differs only in the widths
    // The refused add changes neither the count nor the signal count, and the stored A keeps its
    // width of 0.1.
    ASSERT_EQ(list.count(), 2);
    ASSERT_EQ(added.count(), 2);
    EXPECT_EQ(lastAdded, &list.construction(1));
    EXPECT_EQ(list.construction(0).layers[0].m_width, 0.1);

    // Notes that differ make this construction a new entry, even with the same name and layers.
    Construction other = wall("A", 3);
    other.setNotes("other notes");
    list.add(other);
    list.add(wall("C", 5));
    EXPECT_EQ(list.count(), 4);
    // The largest layer count in the list: 7, from B.
    EXPECT_EQ(list.maxConstructionSize(), 7u);

    EXPECT_TRUE(list.remove(1));
    // After B is removed three entries remain, so index 3 is out of range: remove returns false
    // and emits nothing.
    EXPECT_FALSE(list.remove(3));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(list.count(), 3);
    // The later entries move down one place, so the A with other notes is now at index 1.
    EXPECT_EQ(list.construction(1).notes(), "other notes");

    ConstructionList empty("de");
    EXPECT_EQ(empty.maxConstructionSize(), 0u);
}


// The file may hold equal constructions (two copies of the program each added one): the one
// removed is the one named, not the first equal one.
TEST(ConstructionList, RemovingOneOfTwoEqualConstructionsKeepsTheOther) {
    const double widths[] = { 0.019, 0.025 };
    for (unsigned int removed = 0; removed < 2; ++removed) {
        SCOPED_TRACE(removed);
        DatabaseFolders folders;
        // The two records differ only in their widths; the width that remains shows which of the
        // two was removed.
        writeBytes(folders.userFile("ConstructionData.constr"),
                   constructionFile(1, 2, { wall("W", 2, widths[0]), wall("W", 2, widths[1]) }));
        ConstructionList list("de");
        ASSERT_TRUE(list.read());
        ASSERT_EQ(list.count(), 2);
        ASSERT_TRUE(list.remove(removed));
        ASSERT_EQ(list.count(), 1);
        EXPECT_EQ(list.construction(0).layers[0].m_width, widths[1 - removed]);
        list.markSaved();
    }
}


// Written at exit, read back equal; the log names the folder and the files.
TEST(ConstructionList, WriteAndReadBack) {
    DatabaseFolders folders;
    const QString file = folders.userFile("ConstructionData.constr");
    const std::vector<Construction> stored = { wall("A", 3), wall("B", 1, 0.02), Construction("no layers") };
    CapturingHandler log;
    {
        ConstructionList list("de");
        for (const Construction& c : stored)
            list.add(c);
        // Adding does not write the file; it appears only when the list is destroyed at the end of
        // this block.
        EXPECT_FALSE(QFile::exists(file));
    }
    // The written bytes equal the expected layout with version 1 and count 3, including the
    // construction without layers.
    EXPECT_EQ(readBytes(file), constructionFile(1, 3, stored));

    ConstructionList list("de");
    ASSERT_TRUE(list.read());
    ASSERT_EQ(list.count(), 3);
    for (int i = 0; i < 3; ++i)
        expectSame(list.construction(i), stored[i]);
    EXPECT_EQ(list.construction(0).layers[0].material.materialId, 0x10000u);

    // The write message comes from the destructor of the first list, and then the two read
    // messages from the second.
    std::vector<CapturedMessage> expected = {
        { ("Write construction file: " + file + "\n").toStdString(), ZEB::MSG_PROGRESS, "ConstructionList::write", -1 },
        { ("Construction directory: " + folders.userDir() + "\n").toStdString(), ZEB::MSG_PROGRESS, "ConstructionList::read", -1 },
        { ("Read construction file: " + file + " with version: 1\n").toStdString(), ZEB::MSG_PROGRESS, "ConstructionList::read2", -1 },
    };
    EXPECT_EQ(log.messages, expected);
}


// Names are changed in place: such a change counts as unsaved and is written at exit, also
// after an earlier save; a list written into another folder saves there from then on.
TEST(ConstructionList, ChangesInPlaceAndAnotherFolderAreSaved) {
    DatabaseFolders folders;
    QTemporaryDir other;
    {
        ConstructionList list("de");
        list.add(wall("A", 1));
        EXPECT_TRUE(list.hasUnsavedChanges());
        ASSERT_TRUE(list.save());
        EXPECT_FALSE(list.hasUnsavedChanges());
        // The name is changed through the reference construction() returns, and the list still
        // counts it as unsaved, so in-place changes are detected as well as adds and removes.
        list.construction(0).setName("A renamed");
        EXPECT_TRUE(list.hasUnsavedChanges());
    }
    const QByteArray renamed = readBytes(folders.userFile("ConstructionData.constr"));
    ConstructionList list("de");
    ASSERT_TRUE(list.read());
    EXPECT_EQ(list.construction(0).name(), "A renamed");
    // A list that was just read has no unsaved changes.
    EXPECT_FALSE(list.hasUnsavedChanges());

    {
        CapturingHandler log;
        // writeInto writes a copy to another folder and logs that path; adoptFolder then makes
        // later saves go there.
        ASSERT_TRUE(list.writeInto(other.path()));
        ASSERT_FALSE(log.messages.empty());
        EXPECT_EQ(log.messages.front().text,
                  ("Write construction file: " + other.filePath("ConstructionData.constr") + "\n").toStdString());
    }
    list.adoptFolder(other.path());
    EXPECT_EQ(list.filePath(), other.filePath("ConstructionData.constr"));
    list.construction(0).setName("A in the other folder");
    ASSERT_TRUE(list.save());
    // The user's file still holds the earlier rename, so the save went only to the adopted folder.
    EXPECT_EQ(readBytes(folders.userFile("ConstructionData.constr")), renamed);
    const std::vector<Construction> moved = ConstructionList::readConstructions(other.filePath("ConstructionData.constr"), "de");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].name(), "A in the other folder");
}


TEST(ConstructionList, MissingOrEmptyFileReadsNothing) {
    DatabaseFolders folders;
    ConstructionList list("de");
    list.add(wall("A", 2));
    EXPECT_FALSE(list.read());          // no file: the list is left as it was
    EXPECT_EQ(list.count(), 1);

    writeBytes(folders.userFile("ConstructionData.constr"), constructionFile(1, 0, {}));
    // A file whose count is 0 also makes read return false, but unlike a missing file it empties
    // the list, and the file is neither moved nor renamed.
    EXPECT_FALSE(list.read());
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(filesIn(folders.userDir()), QStringList{ "ConstructionData.constr" });
}


// An emptied database moves its file aside, replacing an older backup.
TEST(ConstructionList, EmptyAtExitMovesTheFileAside) {
    DatabaseFolders folders;
    const QString file = folders.userFile("ConstructionData.constr");
    const QByteArray content = constructionFile(1, 1, { wall("A", 2) });
    writeBytes(file, content);
    writeBytes(file + ".backup", "older");
    {
        ConstructionList list("de");
        ASSERT_TRUE(list.read());
        // The only entry is removed, so at destruction the file is renamed to the .backup name,
        // replacing its "older" content.
        list.remove(0);
    }
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(readBytes(file + ".backup"), content);
}


// A damaged, truncated or unknown-version file: the constructions before the damage are
// read, the original is copied aside before anything can overwrite it, the log says so.
TEST(ConstructionList, DamagedFileIsKept) {
    const std::vector<Construction> three = { wall("A", 2), wall("B", 3), wall("C", 4) };
    const QByteArray full = constructionFile(1, 3, three);
    struct Case {
        const char*     what;
        QByteArray      bytes;
        bool            result;
        int             readable;
    };
    // Cutting 30 bytes leaves two whole records; a huge count reads all three and then fails;
    // version 2 still reads all three and read returns true; 6 bytes hold the version but not the
    // whole count, so nothing is read.
    const std::vector<Case> cases = {
        { "cut inside the third construction", full.left(full.size() - 30), false, 2 },
        { "count far beyond the data", constructionFile(1, 0xfffffffe, three), false, 3 },
        { "newer version", constructionFile(2, 3, three), true, 3 },
        { "header cut short", full.left(6), false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseFolders folders;
        const QString file = folders.userFile("ConstructionData.constr");
        writeBytes(file, c.bytes);
        CapturingHandler log;
        {
            ConstructionList list("de");
            EXPECT_EQ(list.read(), c.result);
            ASSERT_EQ(list.count(), c.readable);
            for (int i = 0; i < c.readable; ++i)
                expectSame(list.construction(i), three[i]);
            // The warning is the third message, after the directory and read messages.
            ASSERT_EQ(log.messages.size(), 3u);
            const CapturedMessage& m = log.messages[2];
            EXPECT_EQ(m.type, ZEB::MSG_WARNING);
            EXPECT_EQ(m.function, "ConstructionList::read2");
            EXPECT_EQ(m.text, QString("Construction file '%1' is damaged or from a newer program version; "
                                      "%2 constructions could be read. The original file was kept as '%1.damaged'.\n")
                                  .arg(file).arg(c.readable).toStdString());
            // The new entry makes destruction write the file, which then holds readable + 1
            // constructions, while the .damaged copy keeps the original bytes.
            list.add(wall("new", 1));
        }
        EXPECT_EQ(readBytes(file + ".damaged"), c.bytes);
        // Exactly one user notice is expected for each damaged read, with the same path and count
        // as the log warning.
        EXPECT_EQ(DatabaseFile::takeNotices(),
                  QStringList{QString("The database file '%1' is damaged or was written by a newer version of the "
                                      "program; %2 entries could be read. The original file was kept as '%1.damaged'.")
                                  .arg(file).arg(c.readable)});
        EXPECT_EQ(ConstructionList::readConstructions(file, "de").size(), size_t(c.readable + 1));
    }
}


TEST(ConstructionList, UnreadableFileIsNeverReplaced) {
    DatabaseFolders folders;
    expectUnreadableFileKept(folders.userFile("ConstructionData.constr"), [] {
        ConstructionList list("de");
        EXPECT_FALSE(list.read());
    });
}


// An import reads another file into a plain list: the user's file stays byte for byte,
// and constructions equal to stored ones are skipped by add().
TEST(ConstructionList, ImportLeavesTheUserFileAlone) {
    DatabaseFolders folders;
    const QString file = folders.userFile("ConstructionData.constr");
    const QByteArray own = constructionFile(1, 2, { wall("A", 2), wall("B", 3) });
    writeBytes(file, own);
    const QString importFile = folders.builtinFile("import.constr");
    // The import holds a B equal to the stored one apart from its width, and a new X.
    writeBytes(importFile, constructionFile(1, 2, { wall("B", 3, 0.7), wall("X", 4) }));

    ConstructionList list("de");
    ASSERT_TRUE(list.read());
    QSignalSpy added(&list, &ConstructionList::constructionAdded);
    const std::vector<Construction> imported = ConstructionList::readConstructions(importFile, "de");
    ASSERT_EQ(imported.size(), 2u);
    for (const Construction& c : imported)
        list.add(c);
    // add skips the equal B, so only X is added, at index 2, with a single signal.
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.construction(2).name(), "X");
    // No save has happened yet, so the user's file keeps its bytes and no other file appears
    // beside it.
    EXPECT_EQ(readBytes(file), own);
    EXPECT_EQ(filesIn(folders.userDir()), QStringList{ "ConstructionData.constr" });

    EXPECT_TRUE(ConstructionList::readConstructions(folders.builtinFile("missing.constr"), "de").empty());
    const QString damaged = folders.builtinFile("damaged.constr");
    writeBytes(damaged, constructionFile(1, 5, { wall("Y", 1) }));
    // readConstructions returns nothing for a file whose count of 5 exceeds its records, unlike
    // read, which keeps the readable part, and it leaves no copy of the file in that folder.
    EXPECT_TRUE(ConstructionList::readConstructions(damaged, "de").empty());
    EXPECT_EQ(filesIn(folders.builtinDir()), (QStringList{ "damaged.constr", "import.constr" }));
}


// A write that cannot be completed keeps the previous file and is reported.
TEST(ConstructionList, FailedWriteKeepsThePreviousFile) {
    DatabaseFolders folders;
    const QString file = folders.userFile("ConstructionData.constr");
    const QByteArray previous = constructionFile(1, 1, { wall("old", 1) });
    writeBytes(file, previous);
    ConstructionList list("de");
    ASSERT_TRUE(list.read());
    // With 100 layers the file is larger than the 8192-byte limit set below, so the write fails
    // partway.
    list.add(wall("long", 100));
    CapturingHandler log;
    bool written = true;
    {
        FileSizeLimit limit(8192);
        written = list.write();
    }
    // The failed write returns false, leaves the previous bytes in place and leaves no other file
    // in the folder.
    EXPECT_FALSE(written);
    EXPECT_EQ(readBytes(file), previous);
    EXPECT_EQ(filesIn(folders.userDir()), QStringList{ "ConstructionData.constr" });
    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_EQ(log.messages[1].type, ZEB::MSG_ERROR);
    EXPECT_EQ(log.messages[1].text, ("Cannot save the construction file '" + file
                                     + "'; the previous file was left unchanged.\n").toStdString());

    {
        // a file small enough for the write buffer fails only when it is flushed
        // (the limit outlives the list, whose destructor saves once more)
        FileSizeLimit limit(100);
        ConstructionList small("de");
        small.add(wall("small", 1));
        EXPECT_FALSE(small.write());
    }
    EXPECT_EQ(readBytes(file), previous);

    // a folder that cannot be created
    writeBytes(folders.userFile("plain"), "x");
    // The target folder lies under a plain file, so it cannot be created and write fails.
    Settings::instance().setUserMaterialsDir(folders.userFile("plain/sub"));
    ConstructionList elsewhere("de");
    elsewhere.add(wall("A", 1));
    EXPECT_FALSE(elsewhere.write());
}


// Two copies of the program on one folder: neither drops the other's constructions.
TEST(ConstructionList, TwoCopiesKeepEachOthersWork) {
    // Each of the following tests runs a shared two-copy scenario with ConstructionCopy as the
    // copy type.
    expectTheWorkOfBothCopiesKept<ConstructionCopy>();
}


TEST(ConstructionList, TwoCopiesChangingOneConstructionKeepEveryVersion) {
    expectEveryChangedVersionKept<ConstructionCopy>();
}


TEST(ConstructionList, AFileDeletedOrEmptiedMeanwhileLosesOnlyWhatACopyRemoved) {
    expectEveryEntryNoCopyRemovedKept<ConstructionCopy>();
}


TEST(ConstructionList, AFileHoldingTheListIsNotWrittenAgain) {
    expectAFileHoldingTheListLeftAlone<ConstructionCopy>();
}


TEST(ConstructionList, DamagedFileOfAnotherCopyIsKept) {
    expectDamagedFileOfTheOtherCopyKept<ConstructionCopy>();
}


TEST(ConstructionList, FailedSaveMergesTheOtherCopysChangesOnce) {
    expectAFailedSaveToMergeOnce<ConstructionCopy>();
}


TEST(ConstructionList, AProblemFoundAtSaveIsLookedAtAgainAtTheNextSave) {
    expectAProblemFoundAtSaveLookedAtAgain<ConstructionCopy>();
}


// A save that may find its file holding what it writes compares the two before writing: only a
// file the same to the last byte is left in place; one that differs, is shorter or goes on
// beyond what is written is replaced.
TEST(DatabaseFile, AFileIsLeftInPlaceOnlyWhenItHoldsExactlyWhatASaveWrites) {
    const QByteArray old = "construction list";
    const struct { const char* what; QByteArray written; bool leftInPlace; } cases[] = {
        { "the same", old, true },
        { "one byte other", "construction lisT", false },
        { "shorter: the old file goes on", "construction", false },
        { "longer", old + " and more", false },
        { "nothing", QByteArray(), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseFolders folders;
        const QString file = folders.userFile("compared.db");
        writeBytes(file, old);
        // The file's identity is taken before the save, so an unchanged identity shows that the
        // file was left in place and not replaced.
        const std::string before = fileIdentity(file);
        // The last argument is the content expected in the file; writeAtomically still returns
        // true in every case, and afterwards the file holds the written bytes.
        EXPECT_TRUE(DatabaseFile::writeAtomically(file, [&c](QDataStream& s) {
            s.writeRawData(c.written.constData(), c.written.size());
        }, nullptr, &old));
        EXPECT_EQ(readBytes(file), c.written);
        EXPECT_EQ(fileIdentity(file) == before, c.leftInPlace);
    }
}
