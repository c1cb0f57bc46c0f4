#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
#define T2_HEAP_OF_THE_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define T2_HEAP_OF_THE_SANITIZER
#endif
#endif
#ifdef T2_HEAP_OF_THE_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

#include "DatabaseTestFixtures.h"
#include "T2MaterialFixtures.h"
#include "T2_ConstructionList.h"
#include "T2_DatabaseHistory.h"

namespace {

const quint64 COPY_A = 0xaa;
const quint64 COPY_B = 0xbb;
// as a lineage text names the copy
const QByteArray COPY_A_TEXT = "00000000000000aa";

DatabaseLineage saves(std::initializer_list<quint64> copies, DatabaseLineage lineage = DatabaseLineage()) {
    for (quint64 copy : copies)
        lineage.addSave(copy);
    return lineage;
}

DatabaseLineage joined(DatabaseLineage a, const DatabaseLineage& b) {
    a.join(b);
    return a;
}

/*! The bytes the heap holds now; the address sanitizer keeps a heap of its own. */
qint64 heapInUse() {
#ifdef T2_HEAP_OF_THE_SANITIZER
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    // blocks of a megabyte and more are mapped apart from the rest
    const struct mallinfo2 heap = mallinfo2();
    return qint64(heap.uordblks + heap.hblkhd);
#endif
}

/*! A file of contents that no lineage names. */
DatabaseLineage unknownFile(const QByteArray& contents, const DatabaseLineage& takenInBy) {
    DatabaseMerge::FileContent file;
    file.state = DatabaseMerge::FileContent::Present;
    file.bytes = contents;
    return DatabaseLineage::unknown(file, takenInBy);
}

} // namespace


// Only a whole lineage text that names the file beside it, or the file that file was to replace
// (the save ended in between), gives the file's lineage; a damaged one, one of another format or one
// with numbers a save could not count past names nothing.
TEST(DatabaseLineage, OnlyAWholeTextThatNamesTheFileGivesItsLineage) {
    QTemporaryDir dir;
    const QString path = dir.filePath("list");
    writeBytes(path, "the list");
    DatabaseMerge::FileContent file = DatabaseHistory::read(path);
    const QByteArray stamp = file.stamp();
    const DatabaseLineage own = saves({ COPY_A });
    const DatabaseLineage next = saves({ COPY_B }, own);
    const QByteArray header = "Vexalon2 lineage 2\nfile " + stamp + "\ncutoff -1 0\n";
    struct Case {
        const char*     what;
        QByteArray      text;
        bool            named;
        DatabaseLineage lineage;
    };
    const Case cases[] = {
        { "whole", own.text(stamp), true, own },
        { "naming it as the file replaced", next.text("1 2 3 4", &own, stamp), true, own },
        { "naming another file", own.text("1 2 3 4"), false, {} },
        { "missing", "", false, {} },
        { "cut short", own.text(stamp).chopped(4), false, {} },
        { "without its end", header + "save " + COPY_A_TEXT + " 1 1\n", false, {} },
        { "of the earlier format", "Vexalon2 lineage 1\ncutoff -1\n" + stamp + " 1\n", false, {} },
        { "a count a save could not count past", header + "save " + COPY_A_TEXT + " 9223372036854775807 1\nend\n",
          false, {} },
        { "a generation a save could not count past", header + "save " + COPY_A_TEXT + " 1 9223372036854775807\nend\n",
          false, {} },
        { "a count below one", header + "save " + COPY_A_TEXT + " 0 1\nend\n", false, {} },
        { "a copy not named in hexadecimal", header + "save 00000000000000AA 1 1\nend\n", false, {} },
        { "a line of too many words", header + "save " + COPY_A_TEXT + " 1 1 1\nend\n", false, {} },
        { "a mark that is none", header + "mark nothing 1\nend\n", false, {} },
        { "a second file", own.text(stamp) + own.text(stamp).mid(19), false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        file.lineage = c.text;
        DatabaseLineage lineage;
        EXPECT_EQ(DatabaseLineage::named(file, lineage), c.named);
        EXPECT_TRUE(lineage == c.lineage);
    }
    // the largest number read is counted past as it is
    file.lineage = header + "save " + COPY_A_TEXT + " 9007199254740992 9007199254740992\nend\n";
    DatabaseLineage largest;
    ASSERT_TRUE(DatabaseLineage::named(file, largest));
    largest.addSave(COPY_A);
    EXPECT_TRUE(largest.text(stamp).contains("save " + COPY_A_TEXT + " 9007199254740993 9007199254740993\n"));
}


// A list may have been written from another only when it holds every save and mark of it; a file
// of unknown descent it was written from may have been written from any list that does not itself
// descend from that file; saves left out beyond the bound may be among them.
TEST(DatabaseLineage, AListMayPrecedeAnotherOnlyWhereItsSavesAndMarksAllowIt) {
    const DatabaseLineage none;
    const DatabaseLineage a1 = saves({ COPY_A });
    const DatabaseLineage a2 = saves({ COPY_A }, a1);
    const DatabaseLineage b1 = saves({ COPY_B }, a1);
    const DatabaseLineage u = unknownFile("lost lineage", a2);
    const DatabaseLineage b2 = saves({ COPY_B }, joined(b1, u));
    const DatabaseLineage a3 = saves({ COPY_A }, joined(a2, u));
    struct Case {
        const char*             what;
        const DatabaseLineage&  earlier;
        const DatabaseLineage&  later;
        bool                    mayPrecede;
    };
    const Case cases[] = {
        { "the empty list, anything", none, b2, true },
        { "a save, the same copy's next", a1, a2, true },
        { "a save, the one it follows", a2, a1, false },
        { "a save, another copy's save of it", a1, b1, true },
        { "a save, another copy's that never saw it", a2, b1, false },
        { "a save, a file of unknown descent", a2, u, true },
        { "a save, one written from a file of unknown descent", a2, b2, true },
        { "a save written from that file, another", a3, b2, false },
        { "a file of unknown descent, a save written from it", u, b2, true },
        // that file may have been written from b1 by a copy that knew its lineage
        { "a file of unknown descent, any save", u, b1, true },
        { "a save written from that file, one written from its known lineage", a3, saves({ COPY_B }, a2), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.earlier.mayPrecede(c.later), c.mayPrecede);
    }
}


// Of many copies' saves a lineage keeps the newest and of many files of unknown descent the newest
// marks; written and read back it is the same. A save it left out may have been one it descends
// from; a save of a generation it lists in full, not.
TEST(DatabaseLineage, KeepsTheNewestSavesAndMarksAndMayDescendFromThoseLeftOut) {
    QTemporaryDir dir;
    const QString path = dir.filePath("list");
    writeBytes(path, "the list");
    DatabaseMerge::FileContent file = DatabaseHistory::read(path);
    DatabaseLineage lineage;
    DatabaseLineage early;
    const int copies = 300;
    for (int i = 0; i < copies; ++i) {
        lineage.addSave(quint64(i));
        if (i % 5 == 0)
            lineage.join(unknownFile(QByteArray::number(i), lineage));
        if (i == 10)
            early = lineage;
    }
    ASSERT_TRUE(DatabaseLineage::writeText(path, lineage.text(file.stamp())));
    file.lineage = DatabaseLineage::readText(path);
    EXPECT_EQ(file.lineage.count("\nsave "), 256);
    EXPECT_EQ(file.lineage.count("\nmark "), 32);
    DatabaseLineage read;
    ASSERT_TRUE(DatabaseLineage::named(file, read));
    EXPECT_TRUE(read == lineage);
    EXPECT_TRUE(early.mayPrecede(read));
    const quint64 other = 0xfffff;
    EXPECT_TRUE(saves({ other }, early).mayPrecede(read)) << "a generation left out";
    EXPECT_FALSE(saves({ other }, lineage).mayPrecede(read)) << "a generation listed in full";
}


// Whatever stands beside a database file in place of its lineage, reading it never waits: a pipe
// gives no text, and a save does not replace it.
TEST(DatabaseLineage, APipeInPlaceOfTheLineageIsNoText) {
    DatabaseFolders folders;
    const QString file = folders.userFile("ConstructionData.constr");
    PipeWatchdog pipe(file + ".lineage");
    ASSERT_TRUE(pipe.made());
    {
        ConstructionList list("en");
        list.read();
        list.add(Construction("Kept", { MaterialLayer(sampleMaterial(), 0.1) }));
        CapturingHandler log;
        EXPECT_TRUE(list.save());
    }
    EXPECT_FALSE(pipe.fired()) << "the lineage was opened and waited for";
    EXPECT_EQ(ConstructionList::readConstructions(file, "en").size(), 1u);
    EXPECT_FALSE(QFileInfo(file + ".lineage").isFile()) << "the pipe was replaced";
}


// One copy taking in file after file of another (a long session, the other saving before each of its
// saves): what it keeps of the lists it knew stays within 16 MB of their files, and their lineages do
// not add up, however many it took in.
TEST(DatabaseHistory, WhatALongSessionKeepsStaysWithinItsBound) {
    const auto found = [](const QByteArray& bytes, qint64 number) {
        DatabaseMerge::FileContent file;
        file.state = DatabaseMerge::FileContent::Present;
        file.bytes = bytes;
        const qint64 identity[] = { 1, number, bytes.size(), number, 0 };
        file.identity = QByteArray(reinterpret_cast<const char*>(identity), sizeof(identity));
        return file;
    };
    const auto noEntries = [](const DatabaseMerge::FileContent&) { return DatabaseMerge::Entries(); };
    DatabaseHistory history;
    history.start(found("read", 0));
    DatabaseLineage theirs;
    for (int i = 0; i < 200; ++i)
        theirs.addSave(quint64(i));
    const qint64 atStart = heapInUse();
    qint64 afterLargeFiles = 0;
    const int large = 100;
    const int megabyte = 1024 * 1024;
    for (int i = 1; i <= 1200; ++i) {
        theirs.addSave(COPY_B);
        DatabaseMerge::FileContent now = found(QByteArray(i <= large ? megabyte : 100, char('a' + i % 26)), i);
        now.lineage = theirs.text(now.stamp());
        history.takeIn(now, noEntries);
        if (i == large) {
            afterLargeFiles = heapInUse();
            EXPECT_LT(afterLargeFiles - atStart, 18 * megabyte) << "the files of the lists kept";
        }
    }
    EXPECT_LT(heapInUse(), afterLargeFiles) << "the lists kept of the small files";
    EXPECT_LT(heapInUse() - atStart, 2 * megabyte) << "the lineages of the lists kept";
}


// A copy that saved many times keeps only its newest lists: the changes of both copies count from the
// newest list a file another copy wrote may have been written from, and from this copy's last list
// when that may be one it no longer keeps.
TEST(DatabaseHistory, CountsFromTheNewestListKeptThatAFileMayDescendFrom) {
    const auto file = [](const QByteArray& bytes, qint64 number, const QByteArray& lineage = QByteArray()) {
        DatabaseMerge::FileContent content;
        content.state = DatabaseMerge::FileContent::Present;
        content.bytes = bytes;
        const qint64 identity[] = { 1, number, bytes.size(), number, 0 };
        content.identity = QByteArray(reinterpret_cast<const char*>(identity), sizeof(identity));
        content.lineage = lineage.isNull() ? DatabaseLineage().text(content.stamp()) : lineage;
        return content;
    };
    const auto bytesOfBase = [](const DatabaseMerge::FileContent& f) {
        return DatabaseMerge::Entries{ { f.bytes, f.bytes, QString() } };
    };
    const QString nowhere = QTemporaryDir().filePath("gone");
    DatabaseHistory history;
    history.start(file("read", 0));
    std::vector<DatabaseLineage> saved;
    const int saves = 40;
    for (int i = 1; i <= saves; ++i) {
        const DatabaseMerge::FileContent save = file("save " + QByteArray::number(i), i, "");
        const QByteArray text = history.lineageOfSave(save.stamp(), nowhere);
        history.saved(save);
        DatabaseMerge::FileContent named = save;
        named.lineage = text;
        saved.emplace_back();
        ASSERT_TRUE(DatabaseLineage::named(named, saved.back()));
    }
    // another copy's file written from save `from` of this copy, the file deleted by hand since
    const auto writtenFrom = [&](int from, qint64 number) {
        DatabaseLineage theirs = saved[std::size_t(from - 1)];
        theirs.addSave(COPY_B);
        DatabaseMerge::FileContent other = file("theirs", 1000 + number, "");
        other.lineage = theirs.text(other.stamp());
        return other;
    };
    const struct {
        const char* what;
        int         from;
        QByteArray  base;
    } cases[] = {
        { "a list kept", 30, "save 30" },
        { "a list no longer kept", 3, "save 40" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseHistory copy = history;
        const DatabaseMerge::Entries base = copy.takeIn(writtenFrom(c.from, c.from), bytesOfBase);
        ASSERT_EQ(base.size(), 1u);
        EXPECT_EQ(base.front().record.toStdString(), c.base.toStdString());
    }
}
