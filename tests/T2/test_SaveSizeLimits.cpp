#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

#include "DatabaseTestFixtures.h"
#include "T2MaterialFixtures.h"
#include "T2_ConstructionList.h"
#include "T2_FileAccess.h"
#include "T2_InputData.h"
#include "T2_InputLimits.h"
#include "T2_Project.h"

// What the program writes it reads again: every writer refuses a file beyond the
// reader's limit, and the texts the user can type never bring a project there.

namespace {

const qint64 MB = 1024 * 1024;

// A text of length characters (UTF-16 units) made of piece.
QString filled(const QString& piece, int length) {
    return piece.repeated(length / piece.size());
}

// A material whose five texts are as long as the fields take.
Material fullMaterial(const QString& piece) {
    Material m = sampleMaterial();
    m.name = m.productName = m.producer = m.dataSource = filled(piece, TextLimits::NAME);
    m.notes = filled(piece, TextLimits::NOTES);
    return m;
}

// The largest project a user can type: the most layers, every text field full.
Document fullDocument(const QString& piece) {
    Document d;
    d.m_inputData.m_layers.assign(InputData::MAX_LAYERS, MaterialLayer(fullMaterial(piece), 0.01));
    d.m_inputData.m_assessmentConditions.setType(AssessmentConditions::ST_DIN4108_2001);
    ProjectInformation& info = d.m_projectInformation;
    info.m_projectName = info.m_constructionID = info.m_userName = info.m_company = filled(piece, TextLimits::NAME);
    info.m_description = filled(piece, TextLimits::DESCRIPTION);
    return d;
}

// The refusal for a file of the given size in MB (one decimal, as the message rounds up).
QString tooLarge(const QString& megabytes) {
    return QString("The file would be %1 MB, larger than the 32 MB that the program can read again, so nothing "
                   "was written. Shorten long texts or remove entries.").arg(megabytes);
}

class SaveSizeLimits : public ::testing::Test {
protected:
    void SetUp() override { Project::instance().create(); }
    void TearDown() override { Project::instance().destroy(); }

    QTemporaryDir m_dir;
};

} // namespace


// Each character as long as it gets in the file: an escape in an attribute or text, three
// bytes of UTF-8, a pair of surrogates.
TEST_F(SaveSizeLimits, LargestTypedProjectIsSavedAndReopened) {
    Project& p = Project::instance();
    for (const QString& piece : QStringList{"\"", "&", QString::fromUtf8("€"), QString::fromUtf8("\xF0\x9F\x98\x80")}) {
        SCOPED_TRACE(piece.toStdString());
        const Document full = fullDocument(piece);
        p.setDocument(full);
        const QString file = m_dir.filePath("full.t2p");
        QString reason;
        ASSERT_TRUE(p.write(file, &reason)) << reason.toStdString();
        p.create();
        ASSERT_TRUE(p.read(file, reason)) << reason.toStdString();
        const Document& back = *p.document();
        EXPECT_EQ(back.m_projectInformation, full.m_projectInformation);
        ASSERT_EQ(back.m_inputData.m_layers.size(), InputData::MAX_LAYERS);
        for (const MaterialLayer& layer : back.m_inputData.m_layers)
            ASSERT_EQ(layer.material, full.m_inputData.m_layers[0].material);
    }
}

// The description that once made a 36 MB file, and one whose characters are fewer than
// the limit's bytes but take three bytes each: refused with both sizes, the previous
// project stays byte for byte, and no file appears where there was none.
TEST_F(SaveSizeLimits, ProjectBeyondTheReadersLimitIsRefusedAndTheOldFileKept) {
    struct Case {
        const char* piece;
        int count;
        const char* megabytes;
    };
    // 5 bytes for each "&amp;": 36,500,000 bytes and a few hundred of markup are 34.81 MB;
    // 3 bytes for each "€": 36,000,000 bytes are 34.33 MB, in 12 million characters
    const Case cases[] = {{"&", 7300000, "34.9"}, {"€", 12000000, "34.4"}};
    Project& p = Project::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        QTemporaryDir dir;
        const QString file = dir.filePath("wall.t2p");
        p.create();
        ASSERT_TRUE(p.write(file));
        const QByteArray previous = readBytes(file);
        p.document()->m_projectInformation.m_description = QString::fromUtf8(c.piece).repeated(c.count);
        const QString fresh = dir.filePath("fresh.t2p");
        for (const QString& target : {file, fresh}) {
            QString reason;
            EXPECT_FALSE(p.write(target, &reason));
            EXPECT_EQ(reason, tooLarge(c.megabytes));
        }
        EXPECT_EQ(readBytes(file), previous);
        EXPECT_FALSE(QFile::exists(fresh));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"wall.t2p"});
    }
}

// The writer's limit is the reader's: a file of exactly the limit is written and readable,
// one byte more is refused before the previous file is touched.
TEST(SaveSizeLimitsDatabase, WriterStopsWhereTheReaderStops) {
    QTemporaryDir dir;
    const QString file = dir.filePath("UserData.vmat");
    writeBytes(file, "previous");
    const struct { qint64 size; bool written; QString problem; } cases[] = {
        {FileAccess::MAX_FILE_SIZE, true, QString()},
        {FileAccess::MAX_FILE_SIZE + 1, false, tooLarge("32.1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const QByteArray before = readBytes(file);
        QString problem;
        const bool written = DatabaseFile::writeAtomically(file, [&c](QDataStream& s) {
            s.writeRawData(QByteArray(int(c.size), 'x').constData(), int(c.size));
        }, &problem);
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(problem, c.problem);
        EXPECT_EQ(QFileInfo(file).size(), c.written ? c.size : before.size());
        EXPECT_EQ(FileAccess::readProblem(file), QString());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"UserData.vmat"});
    }
}

// Constructions of the most layers with every text full: as many as fit are saved and read
// back whole; one more is refused with the reason, and the saved file stays as it was.
TEST(SaveSizeLimitsDatabase, ConstructionDatabaseOfFullConstructions) {
    DatabaseFolders folders;
    const QString file = folders.userFile("ConstructionData.constr");
    const std::vector<MaterialLayer> layers(InputData::MAX_LAYERS, MaterialLayer(fullMaterial("&"), 0.01));
    const auto full = [&layers](int i) {
        Construction c(filled("&", TextLimits::NAME - 4) + QString("%1").arg(i, 4, 10, QChar('0')), layers);
        c.setNotes(filled("&", TextLimits::NOTES));
        return c;
    };
    ConstructionList list("en");
    list.add(full(0));
    ASSERT_TRUE(list.write());
    // version and count, then records of one size
    const qint64 record = QFileInfo(file).size() - 8;
    const int fitting = int((FileAccess::MAX_FILE_SIZE - 8) / record);
    ASSERT_GT(fitting, 1);
    for (int i = 1; i < fitting; ++i)
        list.add(full(i));
    ASSERT_TRUE(list.write());
    const QByteArray saved = readBytes(file);
    EXPECT_EQ(ConstructionList::readConstructions(file, "en").size(), std::size_t(fitting));

    list.add(full(fitting));
    EXPECT_FALSE(list.write());
    const double megabytes = std::ceil(double(8 + (fitting + 1) * record) * 10 / MB) / 10;
    EXPECT_EQ(DatabaseFile::saveProblem(file), tooLarge(QString::number(megabytes, 'f', 1)));
    EXPECT_EQ(readBytes(file), saved);
    const std::vector<Construction> back = ConstructionList::readConstructions(file, "en");
    ASSERT_EQ(back.size(), std::size_t(fitting));
    EXPECT_TRUE(back.back().equal(full(fitting - 1)));
}
