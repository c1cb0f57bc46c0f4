/*
 * Tests how MaterialList reads built-in material files: one file through read, a whole folder
 * through readAll, and the database that the build ships. Test files are described as T2mFile
 * values with records, changed field by field, written into the builtin folder of a
 * DatabaseFolders object and read back while a CapturingHandler collects the log. The tests check
 * the result, the material count, the exact log lines and, for rejected files, the notice queued
 * for the user, which DatabaseFile::takeNotices removes.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>

#include <functional>
#include <limits>

#include "DatabaseTestFixtures.h"
#include "T2_Directories.h"
#include "T2_MaterialList.h"

namespace {

// The function name that every log message of read carries.
const char* const READ_FN = "MaterialList::read";

// Expected read messages: progress for normal lines and warning for rejections, both at the
// captured level -1.
CapturedMessage progress(const std::string& text) { return { text, ZEB::MSG_PROGRESS, READ_FN, -1 }; }
CapturedMessage warning(const std::string& text) { return { text, ZEB::MSG_WARNING, READ_FN, -1 }; }

// One case: a change to the default two-record file and everything expected after reading it.
struct OutcomeCase {
    const char*                     what;
    std::function<void(T2mFile&)>   change;
    bool                            ok;
    long long                       versionLogged;
    CapturedMessage                 last;       // the message after "Read file: ... with version: ..."
    int                             materials;
    const char*                     told;       // the reason the user is told, none for a file read
};

// Reasons that read appends to the notice shown to the user.
const char* const VERSION = "Its file version is not one this program reads.";
const char* const EDITION = "It belongs to another edition of the program.";
const char* const DAMAGED = "The file is damaged.";

} // namespace


// Each outcome of reading one file, with the exact log lines; a failing file adds nothing,
// and the user is told why its materials are missing, not only the log.
TEST(BuiltinMaterialFile, OutcomesAndLogLines) {
    // The logged version is versionCode - 32, so the default file is at 38 for version 6. 37 gives
    // version 5 and is read, 36 → 4 and 32 → 0 are too old, and 39 → 7 and 31 → -1 are invalid.
    // For the lowest qint32 the result is -2147483680, so the subtraction is done in a type wider
    // than 32 bits.
    const std::vector<OutcomeCase> cases = {
        { "version 6", [](T2mFile&) {}, true, 6, progress(" finished. 2 materials read.\n"), 2, nullptr },
        { "version 5", [](T2mFile& f) { f.versionCode = 37; }, true, 5, progress(" finished. 2 materials read.\n"), 2, nullptr },
        { "version 4", [](T2mFile& f) { f.versionCode = 36; }, false, 4, warning("Material file version too old.\n"), 0, VERSION },
        { "version 0", [](T2mFile& f) { f.versionCode = 32; }, false, 0, warning("Material file version too old.\n"), 0, VERSION },
        { "version 7", [](T2mFile& f) { f.versionCode = 39; }, false, 7, warning("Material file version not valid.\n"), 0, VERSION },
        { "version -1", [](T2mFile& f) { f.versionCode = 31; }, false, -1, warning("Material file version not valid.\n"), 0, VERSION },
        { "lowest version code", [](T2mFile& f) { f.versionCode = std::numeric_limits<qint32>::min(); }, false,
          -2147483680LL, warning("Material file version not valid.\n"), 0, VERSION },
        { "other edition", [](T2mFile& f) { f.headerId = "ABCDEFGHIJK"; }, false, 6,
          warning("Material file not valid for this software.\n"), 0, EDITION },
        { "payload of another edition", [](T2mFile& f) { f.payloadId = "ABCDEFGHIJK"; }, false, 6,
          { "Key mismatch in material file\n", ZEB::MSG_ERROR, READ_FN, -1 }, 0, DAMAGED },
        { "payload enciphered with another key", [](T2mFile& f) { f.key = "ABCDEFGHIJK"; }, false, 6,
          { "Key mismatch in material file\n", ZEB::MSG_ERROR, READ_FN, -1 }, 0, DAMAGED },
        { "length not a multiple of 8", [](T2mFile& f) { f.lengthField = 8 * 20 + 3; }, false, 6,
          warning("Material data not valid (ECR 1)\n"), 0, DAMAGED },
        { "negative length", [](T2mFile& f) { f.lengthField = -16; }, false, 6,
          warning("Material data not valid (ECR 1)\n"), 0, DAMAGED },
        { "length beyond the file", [](T2mFile& f) { f.payloadCut = 16; }, false, 6,
          warning("Material data not valid (ECR 1)\n"), 0, DAMAGED },
        { "no language", [](T2mFile& f) { f.languageCountField = 0; }, false, 6,
          warning("Material file header damaged.\n"), 0, DAMAGED },
        { "language count beyond the file", [](T2mFile& f) { f.languageCountField = 0x7fffffff; }, false, 6,
          warning("Material file header damaged.\n"), 0, DAMAGED },
        { "type count beyond the data", [](T2mFile& f) { f.records[1].typeCountField = 1000; }, false, 6,
          warning("Material file damaged: a record is incomplete.\n"), 0, DAMAGED },
        { "negative type count", [](T2mFile& f) { f.records[0].typeCountField = -1; }, false, 6,
          warning("Material file damaged: a record is incomplete.\n"), 0, DAMAGED },
    };
    // Each case gets fresh folders, a fresh list and a fresh capture, so only that case's messages
    // are seen.
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseFolders folders;
        // Two records, numbered from material id 10.
        T2mFile f = fileWithRecords(2, 10);
        c.change(f);
        const QString path = folders.builtinFile("a.t2m");
        writeBytes(path, f.bytes());
        MaterialList list("de");
        CapturingHandler log;
        EXPECT_EQ(list.read(path), c.ok);
        EXPECT_EQ(list.databaseMaterialCount(), c.materials);
        // read logs exactly two messages, the opening line with the version and one closing line.
        // The closing line is either the count or the reason for the rejection.
        ASSERT_EQ(log.messages.size(), 2u);
        EXPECT_EQ(log.messages[0], progress(QString("Read file: %1 with version: %2\n").arg(path).arg(c.versionLogged).toStdString()));
        EXPECT_EQ(log.messages[1], c.last);
        // takeNotices empties the queue, so the next case starts with no notices.
        const QStringList notices = DatabaseFile::takeNotices();
        if (c.told == nullptr)
            EXPECT_TRUE(notices.isEmpty());
        else
            EXPECT_EQ(notices, QStringList(QString("The built-in material file '%1' cannot be used: %2 Its materials are "
                                                   "missing from the material database.").arg(path, c.told)));
    }
}


// A missing file yields one warning made of the opening words, the path and "Cannot open file!"
// run together with no line end. No version line is written.
TEST(BuiltinMaterialFile, MissingFileIsAWarningWithoutLineEnd) {
    DatabaseFolders folders;
    const QString path = folders.builtinFile("missing.t2m");
    MaterialList list("de");
    CapturingHandler log;
    EXPECT_FALSE(list.read(path));
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0], warning(("Read file: " + path + "Cannot open file!").toStdString()));
}


// Kept records become materials with every stored field; air records and
// records outside database type 7 are read past and dropped.
TEST(BuiltinMaterialFile, RecordFieldsAndFilters) {
    DatabaseFolders folders;
    T2mFile f = fileWithRecords(4, 100);
    T2mRecord& kept = f.records[0];
    // Category 200 is no known category and becomes MaterialCategory::None.
    kept.category = 200;
    kept.rho = 1800; kept.lambda = 0.81; kept.mu = 10; kept.Aw = 0.25; kept.w80 = 0.005; kept.wsat = 0.24;
    kept.wood = true; kept.foil = true;
    // The type list contains 7, so this record is kept.
    kept.types = { 3, 7 };
    kept.muMin = 5; kept.muMax = 10; kept.sd = 0.5;
    // The three julianDays entries become the measuring, sampling and production dates in that
    // order. The middle entry is left unset, so samplingDate stays invalid.
    kept.julianDays[0] = 2460000; kept.julianDays[2] = 2460100;
    // An air record, a type list without 7 and an empty type list are all read past and dropped,
    // so one of the four records remains.
    f.records[1].air = true;
    f.records[2].types = { 1, 6, 8 };
    f.records[3].types = {};
    const QString path = folders.builtinFile("a.t2m");
    writeBytes(path, f.bytes());

    // The list language picks the English texts, which carry the _en suffix in this fixture.
    MaterialList list("en");
    CapturingHandler log;
    ASSERT_TRUE(list.read(path));
    ASSERT_EQ(list.databaseMaterialCount(), 1);
    const Material& m = *list.get(0);
    EXPECT_EQ(m.materialId, 100u);
    EXPECT_EQ(m.name, "name100_en");
    EXPECT_EQ(m.dataSource, "source_en");
    EXPECT_EQ(m.producer, "producer_en");
    EXPECT_EQ(m.productName, "product_en");
    EXPECT_EQ(m.notes, "notes_en");
    EXPECT_EQ(m.cat.category, MaterialCategory::None);
    EXPECT_EQ(m.rho, 1800);
    EXPECT_EQ(m.m_lambda, 0.81);
    EXPECT_EQ(m.m_mu, 10);
    EXPECT_EQ(m.m_Aw, 0.25);
    EXPECT_EQ(m.w_80, 0.005);
    EXPECT_EQ(m.w_sat, 0.24);
    EXPECT_TRUE(m.isWood());
    // The wood flag sets isWood but not isWoodBased.
    EXPECT_FALSE(m.isWoodBased());
    EXPECT_TRUE(m.isFoil());
    EXPECT_FALSE(m.isAir());
    EXPECT_EQ(m.dbTypes, (std::vector<int>{ 3, 7 }));
    EXPECT_EQ(m.mu_min, 5);
    EXPECT_EQ(m.mu_max, 10);
    EXPECT_EQ(m.sd_value, 0.5);
    EXPECT_EQ(m.measuringDate, QDate::fromJulianDay(2460000));
    EXPECT_FALSE(m.samplingDate.isValid());
    EXPECT_EQ(m.productionDate, QDate::fromJulianDay(2460100));
    EXPECT_TRUE(m.color.isValid());
}


TEST(BuiltinMaterialFile, Version5RecordsHaveNoDates) {
    DatabaseFolders folders;
    // The records are numbered from 1, so the second record is named name2_de.
    T2mFile f = fileWithRecords(2);
    // Version code 37 is version 5, whose records carry no dates, so this date is not written and
    // measuringDate stays invalid.
    f.versionCode = 37;
    f.records[0].julianDays[0] = 2460000;       // not written in version 5
    const QString path = folders.builtinFile("a.t2m");
    writeBytes(path, f.bytes());
    MaterialList list("de");
    CapturingHandler log;
    ASSERT_TRUE(list.read(path));
    ASSERT_EQ(list.databaseMaterialCount(), 2);
    EXPECT_EQ(list.get(1)->name, "name2_de");
    EXPECT_FALSE(list.get(0)->measuringDate.isValid());
}


// Texts of the database language; names fall back to English, then to "Unknown".
TEST(BuiltinMaterialFile, LanguageChoice) {
    struct Case {
        const char*     what;
        QStringList     languages;
        QString         languageId;
        QStringList     names;          // per language
        QString         name;
        QString         source;
    };
    // The name is taken from the list's language when it is not empty, otherwise from the last
    // English entry, and otherwise it is "Unknown". Other texts such as the source come from the
    // list's language, or from the first language of the file when that language is absent.
    // Languages are matched case-sensitively.
    const std::vector<Case> cases = {
        { "own language", { "de", "en", "pl" }, "pl", { "Ziegel", "Brick", "Cegła" }, "Cegła", "source_pl" },
        { "unknown language takes the first", { "de", "en" }, "fr", { "Ziegel", "Brick" }, "Ziegel", "source_de" },
        { "language id is case-sensitive", { "de", "en" }, "EN", { "Ziegel", "Brick" }, "Ziegel", "source_de" },
        { "empty name takes English", { "en", "de", "pl" }, "pl", { "Brick", "Ziegel", "" }, "Brick", "source_pl" },
        { "the last en counts", { "en", "de", "en" }, "de", { "First", "", "Last" }, "Last", "source_de" },
        { "empty English too", { "de", "en" }, "de", { "", "" }, "Unknown", "source_de" },
        { "no English", { "de", "pl" }, "de", { "", "Cegła" }, "Unknown", "source_de" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseFolders folders;
        T2mFile f;
        f.languages = c.languages;
        // Entry 0 of each language's texts is the material name.
        T2mRecord r = namedRecord(5, c.languages);
        for (int i = 0; i < c.names.size(); ++i)
            r.texts[i][0] = c.names[i];
        f.records.push_back(r);
        const QString path = folders.builtinFile("a.t2m");
        writeBytes(path, f.bytes());
        MaterialList list(c.languageId);
        CapturingHandler log;
        ASSERT_TRUE(list.read(path));
        ASSERT_EQ(list.databaseMaterialCount(), 1);
        EXPECT_EQ(list.get(0)->name, c.name);
        EXPECT_EQ(list.get(0)->dataSource, c.source);
    }
}


// The payload is padded to a multiple of 8; up to 8 trailing bytes are no record.
TEST(BuiltinMaterialFile, TrailingBytesEndReading) {
    for (int records = 1; records <= 8; ++records) {
        SCOPED_TRACE(records);
        DatabaseFolders folders;
        T2mFile f = fileWithRecords(records);
        // A first-record text of 1 to 8 'x' characters shifts the payload length, so the padding
        // takes different sizes. Each run must still read exactly its own records.
        f.records[0].texts[0][4] = QString(records, QChar('x'));     // vary the padding
        const QString path = folders.builtinFile("a.t2m");
        writeBytes(path, f.bytes());
        MaterialList list("de");
        CapturingHandler log;
        EXPECT_TRUE(list.read(path));
        EXPECT_EQ(list.databaseMaterialCount(), records);
    }
}


// All files of the folder in name order (case ignored), the air material last;
// each closing line counts every material read so far.
TEST(BuiltinMaterialFile, ReadAllReadsEveryFileInNameOrder) {
    DatabaseFolders folders;
    // Mixed case in the names and the suffix checks that the order ignores case and that ".T2M" is
    // read.
    writeBytes(folders.builtinFile("b.T2M"), fileWithRecords(5, 200).bytes());
    writeBytes(folders.builtinFile("A.t2m"), fileWithRecords(10, 100).bytes());
    T2mFile old = fileWithRecords(3, 300);
    old.versionCode = 36;
    // The version 4 file is logged and rejected, yet readAll still returns true.
    writeBytes(folders.builtinFile("a0.t2m"), old.bytes());             // skipped
    // A hidden file, a file with another suffix and a folder named like a material file are not
    // read.
    writeBytes(folders.builtinFile(".hidden.t2m"), fileWithRecords(1, 400).bytes());
    writeBytes(folders.builtinFile("c.txt"), fileWithRecords(1, 500).bytes());
    QDir(folders.builtinDir()).mkdir("d.t2m");

    MaterialList list("de");
    CapturingHandler log;
    EXPECT_TRUE(list.readAll());
    // 10 + 5 materials read plus the air material gives 16, with air at index 15.
    ASSERT_EQ(list.databaseMaterialCount(), 16);
    EXPECT_EQ(list.get(0)->materialId, 100u);
    EXPECT_EQ(list.get(10)->materialId, 200u);
    EXPECT_TRUE(list.get(15)->isAir());
    EXPECT_EQ(list.userMaterialCount(), 0);

    std::vector<std::string> texts;
    for (const CapturedMessage& m : log.messages)
        texts.push_back(m.text);
    const QString dir = QDir(folders.builtinDir()).absolutePath();
    // The folder line comes first, and the rejected file adds its two lines between the two files
    // that were read.
    const std::vector<std::string> expected = {
        ("Path for material database: " + dir + "\n").toStdString(),
        ("Read file: " + dir + "/A.t2m with version: 6\n").toStdString(),
        " finished. 10 materials read.\n",
        ("Read file: " + dir + "/a0.t2m with version: 4\n").toStdString(),
        "Material file version too old.\n",
        ("Read file: " + dir + "/b.T2M with version: 6\n").toStdString(),
        " finished. 15 materials read.\n",
    };
    EXPECT_EQ(texts, expected);
}


TEST(BuiltinMaterialFile, NoFilesLeavesTheAirMaterial) {
    DatabaseFolders folders;
    MaterialList list("de");
    CapturingHandler log;
    EXPECT_TRUE(list.readAll());
    ASSERT_EQ(list.databaseMaterialCount(), 1);
    EXPECT_TRUE(list.get(0)->isAir());
    // The air material has id 0.
    EXPECT_EQ(list.getFromId(0), list.get(0));
}


// The edition identifier is a setting: another value rejects the files made for the default.
TEST(BuiltinMaterialFile, EditionIdentifierComesFromTheSettings) {
    DatabaseFolders folders;
    const QString path = folders.builtinFile("a.t2m");
    writeBytes(path, fileWithRecords(2).bytes());
    T2mFile other = fileWithRecords(3);
    other.headerId = other.payloadId = "ZYXWVUTSRQP";
    other.key = "ZYXWVUTSRQP";
    const QString otherPath = folders.builtinFile("b.t2m");
    writeBytes(otherPath, other.bytes());

    // With this setting, the header and payload must carry the new identifier. The file made for
    // the default is rejected, and the one made with the new identifier and key is read.
    QSettings(ORGANIZATION_NAME, PROGRAM_VERSION_NAME).setValue(EDITION_IDENTIFIER_KEY, "ZYXWVUTSRQP");
    MaterialList list("de");
    CapturingHandler log;
    EXPECT_FALSE(list.read(path));
    EXPECT_TRUE(list.read(otherPath));
    EXPECT_EQ(list.databaseMaterialCount(), 3);
    // No log message contains either identifier.
    for (const CapturedMessage& m : log.messages) {
        EXPECT_EQ(m.text.find("ZYXWVUTSRQP"), std::string::npos) << m.text;
        EXPECT_EQ(m.text.find(DEFAULT_EDITION_IDENTIFIER), std::string::npos) << m.text;
    }
}


// The database that the build generates next to the program.
TEST(BuiltinMaterialFile, ShippedDatabase) {
    // The path follows resourcesRootDir, so a DatabaseRoot setting changes where the file is
    // looked for.
    const QString dir = Directories::resourcesRootDir() + "/DB_materials";
    const QString path = dir + "/builtin_materials.t2m";
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    MaterialList list("de");
    CapturingHandler log;
    ASSERT_TRUE(list.read(path));
    const int count = list.databaseMaterialCount();
    // Only a lower bound is checked here; the exact count is compared with the rows of the data
    // file below.
    EXPECT_GE(count, 60);
    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_EQ(log.messages[1], progress(QString(" finished. %1 materials read.\n").arg(count).toStdString()));

    std::set<int> categories;
    for (int i = 0; i < count; ++i) {
        const Material& m = *list.get(i);
        SCOPED_TRACE(m.name.toStdString());
        // Each shipped material must be valid, have a zero checkMoistStorage result and a data
        // source, keep mu_min ≤ mu_max, and have an sd_value above zero exactly when it is a foil.
        EXPECT_TRUE(m.isValid());
        EXPECT_EQ(m.checkMoistStorage(), 0);
        EXPECT_FALSE(m.dataSource.isEmpty());
        EXPECT_LE(m.mu_min, m.mu_max);
        EXPECT_EQ(m.sd_value > 0, m.isFoil());
        categories.insert(m.cat.category);
    }
    EXPECT_GE(categories.size(), 10u);

    // the materials of the example construction, with their German names
    ASSERT_NE(list.getFromId(493), nullptr);
    ASSERT_NE(list.getFromId(282), nullptr);
    EXPECT_EQ(list.getFromId(493)->name, "Vollziegel 1800");
    EXPECT_EQ(list.getFromId(282)->name, "Mineralwolle 035");
    EXPECT_EQ(list.getFromId(282)->m_lambda, 0.035);
    EXPECT_TRUE(list.getFromId(701)->isWood());
    EXPECT_TRUE(list.getFromId(612)->isWoodBased());

    MaterialList english("en");
    english.read(path);
    EXPECT_EQ(english.getFromId(493)->name, "Solid clay brick 1800");
    MaterialList polish("pl");
    polish.read(path);
    EXPECT_EQ(polish.getFromId(493)->name, "Cegła pełna 1800");

    // every row of the data file became a material
    QFile data(QStringLiteral(T2_SOURCE_DIR "/resources/material_data/builtin_materials.txt"));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly | QIODevice::Text));
    // Counts the trimmed lines that are neither empty nor '#' comments. Each such row must have
    // become one material, so the row count must equal the material count.
    int rows = 0;
    while (!data.atEnd()) {
        const QByteArray line = data.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            ++rows;
    }
    EXPECT_EQ(rows, count);
}
