#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DatabaseTestFixtures.h"
#include "T2_DatabaseHistory.h"

namespace {

DatabaseMerge::FileContent present(const QByteArray& bytes, const QByteArray& lineage) {
    DatabaseMerge::FileContent file;
    file.state = DatabaseMerge::FileContent::Present;
    file.bytes = bytes;
    file.lineage = lineage;
    return file;
}

QByteArray id(const QByteArray& bytes) {
    return DatabaseLineage::fingerprint(bytes);
}

} // namespace


// Only a lineage text that is whole and names the very contents of the file beside it counts; any
// other makes the file one of unknown ancestry, whose removals a copy then honours.
TEST(DatabaseLineage, ATextThatDoesNotNameTheFileIsNotUsed) {
    const QByteArray contents = "the list";
    const QByteArray older = id("an older list");
    const QByteArray whole = "Vexalon2 lineage 1\ncutoff -1\n" + id(contents) + " 1\n" + older + " 0\n";
    struct Case {
        const char* what;
        QByteArray  text;
        bool        valid;
    };
    const Case cases[] = {
        { "whole", whole, true },
        { "missing", "", false },
        { "cut short", whole.left(whole.size() - 3), false },
        { "another header", "Vexalon2 lineage 2\ncutoff -1\n" + id(contents) + " 1\n", false },
        { "no cutoff", "Vexalon2 lineage 1\n" + id(contents) + " 1\n", false },
        { "names other contents", "Vexalon2 lineage 1\ncutoff -1\n" + older + " 1\n", false },
        { "a generation below zero", "Vexalon2 lineage 1\ncutoff -1\n" + id(contents) + " -1\n", false },
        { "not a fingerprint", "Vexalon2 lineage 1\ncutoff -1\n" + id(contents).toUpper() + " 1\n", false },
        { "a line too many words", "Vexalon2 lineage 1\ncutoff -1\n" + id(contents) + " 1 2\n", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DatabaseLineage lineage = DatabaseLineage::of(present(contents, c.text));
        EXPECT_EQ(lineage.isValid(), c.valid);
        EXPECT_EQ(lineage.head(), id(contents));
        EXPECT_EQ(lineage.contains(older), c.valid);
        // without a lineage, what came before the file is not known
        EXPECT_EQ(lineage.isComplete(), c.valid);
    }
}


// Written beside a file and read back, a lineage names the file and its newest saves; the oldest
// are left out beyond a bound, and the cutoff says up to which generation.
TEST(DatabaseLineage, KeepsTheNewestSavesAndSaysWhereItLeavesOut) {
    QTemporaryDir dir;
    const QString path = dir.filePath("list");
    DatabaseLineage written;
    const int saves = 300;
    for (int i = 0; i < saves; ++i)
        written.addSave(id(QByteArray::number(i)));
    ASSERT_TRUE(written.write(path));
    const QByteArray text = readBytes(path + ".lineage");
    const DatabaseLineage read = DatabaseLineage::of(present(QByteArray::number(saves - 1), text));
    ASSERT_TRUE(read.isValid());
    EXPECT_EQ(read.generation(id(QByteArray::number(saves - 1))), saves - 1);
    EXPECT_EQ(read.cutoff(), saves - 256 - 1);
    EXPECT_FALSE(read.isComplete());
    for (int i = 0; i < saves; ++i)
        EXPECT_EQ(read.contains(id(QByteArray::number(i))), i >= saves - 256) << i;
    EXPECT_EQ(text.count('\n'), 2 + 256);
}
