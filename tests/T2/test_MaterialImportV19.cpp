/*
 * Tests MaterialList::read_1_9_list, which reads a material list file: a header line with
 * FileVersion and MATERIAL_LIST, then MATERIAL_DEFINITION blocks of keyword lines, then the list's
 * closing brace. The fixture writes each case to a new numbered file in a temporary directory and
 * resets the global next user material id to 32768 before each test. block pads a block with the
 * required lines it lacks. Failures are caught as ZEB::Exception and compared by message text and
 * location. Body errors are wrapped with the file path, header errors are not, and no material is
 * delivered when any block fails.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <iterator>

#include <ZEB_Exception.h>

#include "T2_Globals.h"
#include "T2_MaterialList.h"
#include "TestHelpers.h"

namespace {

const std::string HEADER = "FileVersion 1.9 MATERIAL_LIST {\n";
// The location every error of the list reader is expected to carry.
const char* const LIST_LOCATION = "[T2_MaterialList read_1_9_list]";

// Wraps a cause in the list-level message that names the file; the cause follows on its own line.
std::string listError(const std::string& path, const std::string& cause) {
    return "Error reading material list from file '" + path + "'!\n" + cause;
}

// The form a block-level cause takes; the list reader wraps it again with listError.
std::string blockError(const std::string& cause) {
    return "Error reading material data because '" + cause + "'!";
}

// The lines a block must have, with values inside every range.
const char* const REQUIRED_LINES[][2] = {
    {"Name", "Name M"}, {"Rho", "Rho 1000 kg/m3"}, {"Lambda", "Lambda 1 W/mK"}, {"Mew", "Mew 10 -"},
    {"W_h", "W_h80 0.01 m3/m3"}, {"W_sat", "W_sat 0.5 m3/m3"},
};

/*! A material block with the given lines, after the required lines whose keyword they lack
    (6 lines and the two of the block itself when they have them all). */
std::string block(const std::string& lines) {
    // The lines argument is searched for each keyword as a substring, so "W_h" is skipped when
    // lines holds either W_hyg or W_h80. block("Name A") thus has 8 lines: the start, 5 required
    // lines, "Name A" and "}".
    std::string text = "MATERIAL_DEFINITION {\n";
    for (const auto& required : REQUIRED_LINES) {
        if (lines.find(required[0]) == std::string::npos)
            text += std::string(required[1]) + "\n";
    }
    return text + lines + "\n}\n";
}

class MaterialImportV19 : public ::testing::Test {
protected:
    // Resetting the id counter makes the id checks independent of test order, e.g. 32770 after two
    // successful blocks.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        Globals::instance().m_nextUserMaterialId = 32768;
    }

    /*! A new file with the given bytes. */
    std::string file(const std::string& bytes) {
        // ++m_files gives each call a distinct name (list1.txt, list2.txt, …), so each case's path
        // in the message is its own.
        const std::string path = m_dir.filePath(QString("list%1.txt").arg(++m_files)).toStdString();
        // Binary mode keeps CR LF and lone CR bytes exactly as written; the temporary stream
        // closes at the end of the statement, so the file is complete before it is read.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    /*! The materials of a list with the given body behind the standard header. */
    MaterialList::Materials read(const std::string& body, const std::string& header = HEADER) {
        // The body must include the list's closing "}" itself; the header can be replaced to test
        // other versions.
        return MaterialList::read_1_9_list(file(header + body));
    }

    /*! The one material of a list holding one block with the given lines. */
    Material readOne(const std::string& lines, const std::string& version = "1.9") {
        // EXPECT rather than ASSERT lets the helper return a default Material when the list is
        // empty, so the caller's checks fail instead of dereferencing nothing.
        const MaterialList::Materials list = read(block(lines) + "}\n", "FileVersion " + version + " MATERIAL_LIST {\n");
        EXPECT_EQ(list.size(), 1u) << lines;
        return list.empty() ? Material() : *list.front();
    }

    /*! The exception the import of the file throws; an empty one when it throws none. */
    static ZEB::Exception importError(const std::string& path) {
        // The caught exception is returned by value, so its message and location stay available
        // after the handler ends.
        try {
            MaterialList::read_1_9_list(path);
        }
        catch (ZEB::Exception& ex) {
            return ex;
        }
        return ZEB::Exception();
    }

    // QTemporaryDir removes its directory and the written files when the fixture is destroyed.
    QTemporaryDir   m_dir;
    int             m_files = 0;
};

} // namespace


TEST_F(MaterialImportV19, FixtureWithEveryKeyword)
{
    // Ids are handed out in block order from the counter: 40000, 40001, 40002, leaving it at
    // 40003.
    Globals::instance().m_nextUserMaterialId = 40000;
    const MaterialList::Materials list = MaterialList::read_1_9_list(testDataPath("materials_v19.txt").toStdString());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(Globals::instance().m_nextUserMaterialId, 40003);

    const Material& putz = *list[0];
    EXPECT_EQ(putz.materialId, 40000u);
    EXPECT_EQ(putz.name, QString("Kalkputz"));
    EXPECT_EQ(putz.cat.category, MaterialCategory::PlasterAndMortar);
    EXPECT_EQ(putz.productName, QString("KP 10"));
    EXPECT_EQ(putz.producer, QString::fromUtf8("Wei\xC3\x9F & Co"));
    EXPECT_EQ(putz.notes, QString("innen"));
    EXPECT_EQ(putz.dataSource, QString("DIN 4108-4"));
    EXPECT_DOUBLE_EQ(putz.rho, 1600);
    EXPECT_DOUBLE_EQ(putz.m_lambda, 0.7);
    EXPECT_DOUBLE_EQ(putz.m_mu, 10);
    EXPECT_DOUBLE_EQ(putz.mu_min, 10);
    EXPECT_DOUBLE_EQ(putz.mu_max, 10);
    EXPECT_DOUBLE_EQ(putz.w_80, 0.03);
    EXPECT_DOUBLE_EQ(putz.w_sat, 0.35);
    EXPECT_DOUBLE_EQ(putz.m_Aw, 0.02);  // 1.2 per hour^0.5 = 1.2 / 60 per second^0.5
    EXPECT_TRUE(putz.flags.empty());
    EXPECT_EQ(putz.sd_value, 0);
    EXPECT_FALSE(putz.measuringDate.isValid());
    EXPECT_TRUE(putz.dbTypes.empty());
    // The file gives no way to check a colour, so only a valid, opaque one is required.
    EXPECT_TRUE(putz.color.isValid());
    EXPECT_EQ(putz.color.alpha(), 255);

    const Material& fichte = *list[1];
    EXPECT_EQ(fichte.materialId, 40001u);
    EXPECT_EQ(fichte.name, QString("Fichte"));
    EXPECT_EQ(fichte.cat.category, MaterialCategory::Timber);
    EXPECT_EQ(fichte.productName, QString("KVH"));
    EXPECT_DOUBLE_EQ(fichte.w_80, 0.1);
    EXPECT_DOUBLE_EQ(fichte.m_Aw, 0.01);
    EXPECT_TRUE(fichte.isWood());
    EXPECT_FALSE(fichte.isAir());
    EXPECT_FALSE(fichte.isWoodBased());

    const Material& wolle = *list[2];
    EXPECT_EQ(wolle.materialId, 40002u);
    EXPECT_EQ(wolle.name, QString("Mineralwolle"));
    EXPECT_EQ(wolle.cat.category, MaterialCategory::Insulation);
    EXPECT_EQ(wolle.dataSource, QString("Hersteller"));
    EXPECT_DOUBLE_EQ(wolle.rho, 30);
    EXPECT_DOUBLE_EQ(wolle.w_80, 0.001);
    EXPECT_DOUBLE_EQ(wolle.m_Aw, 0);
    EXPECT_TRUE(wolle.isAir());
    EXPECT_FALSE(wolle.isFoil());
}


TEST_F(MaterialImportV19, HeaderForms)
{
    // The reader accepts brackets, "=", blank lines and CR between keyword and version, free
    // version text such as V1.3b, and FileVersion inside a longer word. After MATERIAL_LIST it
    // needs a "{" somewhere on the same line.
    const char* const good[] = {
        "FileVersion 1.9 MATERIAL_LIST {\n",
        "[FileVersion] V1.3b MATERIAL_LIST { ; comment\n",
        "FileVersion=\n\n  1.9\r\nMATERIAL_LIST   {\r\n",
        "MyFileVersionX 1.9 MATERIAL_LIST x{x\n",
    };
    for (const char* header : good) {
        const MaterialList::Materials list = read(block("Name A") + "}\n", header);
        EXPECT_EQ(list.size(), 1u) << header;
    }

    const std::string fileVersionMissing = "Keyword 'FileVersion' missing!";
    // These header errors carry only the cause, without the file path that body errors add.
    const struct { const char* text; std::string error; } bad[] = {
        {"", fileVersionMissing},
        {"FileVersion", fileVersionMissing},
        {"; list\nFileVersion 1.9 MATERIAL_LIST {\n}\n", fileVersionMissing},
        {"Version 1.9 MATERIAL_LIST {\n}\n", fileVersionMissing},
        {"] 1.9 MATERIAL_LIST {\n}\n", fileVersionMissing},
        {"FileVersion 1.9 {\n}\n", "Keyword 'MATERIAL_LIST' missing!"},
        {"FileVersion 1.9\n", "Keyword 'MATERIAL_LIST' missing!"},
        {"FileVersion 1.9 material_list {\n}\n", "Keyword 'MATERIAL_LIST' missing!"},
    };
    for (const auto& c : bad) {
        const ZEB::Exception ex = importError(file(c.text));
        ASSERT_EQ(ex.m_msgStack.size(), 1u) << c.text;
        EXPECT_EQ(ex.what(), c.error) << c.text;
        EXPECT_EQ(ex.location(), LIST_LOCATION) << c.text;
    }

    // The block start must stand on the line of MATERIAL_LIST; this error is wrapped.
    for (const char* text : {"FileVersion 1.9 MATERIAL_LIST\n{\n}\n", "FileVersion 1.9 MATERIAL_LIST ; {\n}\n"}) {
        const std::string path = file(text);
        const ZEB::Exception ex = importError(path);
        ASSERT_EQ(ex.m_msgStack.size(), 1u) << text;
        EXPECT_EQ(ex.what(), listError(path, "Missing block start!")) << text;
        EXPECT_EQ(ex.location(), LIST_LOCATION);
    }
}


TEST_F(MaterialImportV19, ListBodyErrors)
{
    const std::string invalid = "Invalid keyword!";
    // Between blocks a line of spaces or a lone CR is refused as an invalid keyword, while a blank
    // line inside a block is skipped. Keywords are case-sensitive, a numeric value needs a known
    // unit and a decimal point, and faults inside a block carry the block-level wrapper.
    const struct { std::string body; std::string cause; } cases[] = {
        {block("Name A") + "   \n" + block("Name B") + "}\n", invalid},
        {block("Name A\r") + "\r\n" + block("Name B\r") + "}\r\n", invalid},
        {"MATERIAL_DEFINITION{\nName A\n}\n}\n", invalid},
        {"Name A\n}\n", invalid},
        {"MATERIAL_DEFINITION\n{\nName A\n}\n}\n", "Block start '{' of material definition missing!"},
        {"[MATERIAL_DEFINITION] {{\n}\n}\n", "Block start '{' of material definition missing!"},
        {"MATERIAL_DEFINITION {\nName\n}\n}\n", blockError("Error reading material name!")},
        {"MATERIAL_DEFINITION {\nName ; none\n}\n}\n", blockError("Error reading material name!")},
        {"MATERIAL_DEFINITION {\nname A\n}\n}\n", blockError(invalid)},
        {"MATERIAL_DEFINITION {\nFarbe 255\n}\n}\n", blockError(invalid)},
        {"MATERIAL_DEFINITION {\nRho 1200\n}\n}\n", blockError("Error reading material parameter 'rho'!")},
        {"MATERIAL_DEFINITION {\nRho n.a. kg/m3\n}\n}\n", blockError("Error reading material parameter 'rho'!")},
        {"MATERIAL_DEFINITION {\nLambda 0.04 W/qm\n}\n}\n", blockError("Error reading material parameter 'lambda'!")},
        {"MATERIAL_DEFINITION {\nMew x -\n}\n}\n", blockError("Error reading material parameter 'mew'!")},
        {"MATERIAL_DEFINITION {\nW_hyg\n}\n}\n", blockError("Error reading material parameter 'w_hyg'!")},
        {"MATERIAL_DEFINITION {\nW_h80 0,1 m3/m3\n}\n}\n", blockError("Error reading material parameter 'w_h80'!")},
        {"MATERIAL_DEFINITION {\nW_sat 0.3\n}\n}\n", blockError("Error reading material parameter 'w_sat'!")},
        {"MATERIAL_DEFINITION {\nA_w 0.1\n}\n}\n", blockError("Error reading material parameter 'Aw'!")},
        {"MATERIAL_DEFINITION {\nA_w kg/m2s05\n}\n}\n", blockError("Error reading material parameter 'Aw'!")},
    };
    for (const auto& c : cases) {
        const std::string path = file(HEADER + c.body);
        const ZEB::Exception ex = importError(path);
        ASSERT_EQ(ex.m_msgStack.size(), 1u) << c.body;
        EXPECT_EQ(ex.what(), listError(path, c.cause)) << c.body;
        EXPECT_EQ(ex.location(), LIST_LOCATION) << c.body;
    }

    // A stray "]" is reported, not a crash; between blocks and inside one.
    for (const char* body : {"]\n}\n", "MATERIAL_DEFINITION {\nName A\n]\n}\n}\n"}) {
        const std::string path = file(HEADER + body);
        const ZEB::Exception ex = importError(path);
        ASSERT_EQ(ex.m_msgStack.size(), 1u) << body;
        // rfind with position 0 tests that the message starts with the list-level prefix, whatever
        // cause follows.
        EXPECT_EQ(std::string(ex.what()).rfind(listError(path, ""), 0), 0u) << ex.what();
    }
    const std::string strayInBlock = importError(file(HEADER + "MATERIAL_DEFINITION {\n]\n}\n}\n")).what();
    // Inside a block the cause must carry the block-level text on the line after the path.
    EXPECT_NE(strayInBlock.find("\nError reading material data because '"), std::string::npos) << strayInBlock;
}


TEST_F(MaterialImportV19, FailureDeliversNothingButKeepsTakenIds)
{
    // The first two blocks are read and take ids 32768 and 32769 before the third fails on the
    // unit "ohm".
    const std::string body = block("Name A") + block("Name B") + "MATERIAL_DEFINITION {\nName C\nMew 20 ohm\n}\n}\n";
    const std::string path = file(HEADER + body);
    EXPECT_THROW(MaterialList::read_1_9_list(path), ZEB::Exception);
    // Nothing is delivered, yet the counter is not rolled back: it stays at 32770.
    EXPECT_EQ(Globals::instance().m_nextUserMaterialId, 32770);

    // A file that cannot be opened is refused with the reason, and takes no id.
    const ZEB::Exception missing = importError(m_dir.filePath("missing.txt").toStdString());
    // This message has no path prefix, and the counter is unchanged because no block was read.
    EXPECT_EQ(missing.what(), std::string("The file does not exist."));
    EXPECT_EQ(missing.location(), LIST_LOCATION);
    EXPECT_EQ(Globals::instance().m_nextUserMaterialId, 32770);
}


TEST_F(MaterialImportV19, IncompleteFilesAndEmptyBlocks)
{
    // The "}" closes the list before the block, so the block after it is never read.
    EXPECT_TRUE(read("}\n" + block("Name A")).empty());
    // A comment and a blank line before the list end give an empty list without error.
    EXPECT_TRUE(read("; only comments\n\n}\n").empty());

    // A file ending inside a block, or without the list's end, is cut short: nothing is
    // delivered, and the message names the block the file ends in.
    const struct { std::string body; const char* block; int line; } cuts[] = {
        {"", "MATERIAL_LIST", 1},
        {block("Name A"), "MATERIAL_LIST", 1},
        {block("Name A") + "MATERIAL_DEFINITION {\nName B\nRho 5 kg/m3", "MATERIAL_DEFINITION", 10},
        {"MATERIAL_DEFINITION {\n", "MATERIAL_DEFINITION", 2},
    };
    for (const auto& c : cuts) {
        const std::string path = file(HEADER + c.body);
        const ZEB::Exception ex = importError(path);
        EXPECT_EQ(ex.what(), listError(path, "The file ends inside the block '" + std::string(c.block)
                                           + "' that begins in line " + std::to_string(c.line)
                                           + ": it is cut short or damaged.")) << c.body;
        EXPECT_EQ(ex.location(), LIST_LOCATION) << c.body;
    }
}


TEST_F(MaterialImportV19, KeywordAndTextForms)
{
    // Space, ":", "=", brackets and tabs may follow the keyword; a trailing CR and a ";" comment
    // are cut, while spaces inside the text are kept.
    for (const char* line : {"Name A b", "Name: A b", "Name= A b", "[Name] A b", "\tName\t A b \r", "Name A b ; c"})
        EXPECT_EQ(readOne(line).name, QString("A b")) << line;
    // A "=" after a space is not taken as a separator and stays part of the text.
    EXPECT_EQ(readOne("Name = A").name, QString("= A"));
    EXPECT_EQ(readOne("  \t \nName A").name, QString("A"));

    // ProduktID and Produktname both set productName, and the later line wins; Datenquelle and
    // Quelle do the same for dataSource.
    EXPECT_EQ(readOne("ProduktID P\nProduktname N").productName, QString("N"));
    EXPECT_EQ(readOne("Produktname N\nProduktID P").productName, QString("P"));
    EXPECT_EQ(readOne("Datenquelle D\nQuelle Q").dataSource, QString("Q"));
    // A keyword without text clears the value an earlier line set.
    EXPECT_EQ(readOne("Hersteller H\nHersteller").producer, QString());
    // The comment is cut and the trailing spaces before it are trimmed, leaving "a".
    EXPECT_EQ(readOne("Anmerkungen  a ;b\nName X").notes, QString("a"));
}


TEST_F(MaterialImportV19, ValuesThroughTheUnitTable)
{
    // Vol% is divided by 100 (9.5 → 0.095), kW/mK multiplied by 1000 and per hour^0.5 divided by
    // 60 (6 → 0.1). Of two value pairs on a line the first counts. In 1.3 and 1.35 lists a W_hyg
    // line yields 0.08 whatever its value, while W_h80 is taken as written.
    const struct { const char* line; const char* version; double Material::* field; double value; } cases[] = {
        {"W_hyg 0.095 m3/m3", "1.9", &Material::w_80, 0.095},
        {"W_hyg 9.5 Vol%", "1.9", &Material::w_80, 0.095},
        {"W_hyg 0.095 m3/m3", "1.3", &Material::w_80, 0.08},
        {"W_hyg 0.095 m3/m3", "1.35", &Material::w_80, 0.08},
        {"W_h80 0.095 m3/m3", "1.3", &Material::w_80, 0.095},
        {"W_sat 35 Vol% 0.5 m3/m3", "1.9", &Material::w_sat, 0.35},
        {"Rho 1200 kg/m3\nRho n.a. kg/m3", "1.3", &Material::rho, 1200},
        {"Rho n.a. kg/m3", "V1.3b", &Material::rho, 0},
        {"Lambda 0.00004 kW/mK", "1.9", &Material::m_lambda, 0.04},
        {"Mew 5 -\nMew 7 -", "1.9", &Material::mu_max, 7},
        {"A_w 0.1 kg/m2*s^0.5", "1.9", &Material::m_Aw, 0.1},
        {"A_w 0.1 kg/m2s05", "1.9", &Material::m_Aw, 0.1},
        {"A_w 6 kg/m2h05", "1.9", &Material::m_Aw, 0.1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(readOne(c.line, c.version).*c.field, c.value, 1e-14) << c.line << " " << c.version;
}


TEST_F(MaterialImportV19, CategoriesAndFlags)
{
    // Several names may map to one category, and matching is exact: a lower-case name or an empty
    // one gives None.
    const struct { const char* name; MaterialCategory::category_t category; } categories[] = {
        {"Putze, M\xF6rtel und Ausfachungen", MaterialCategory::PlasterAndMortar},
        {"Mauersteine", MaterialCategory::BuildingBrick},
        {"Mauerwerk", MaterialCategory::BuildingBrick},
        {"Natursteine", MaterialCategory::NaturalStones},
        {"Beton/Betonbauteile", MaterialCategory::Concrete},
        {"Zementhaltige Baustoffe", MaterialCategory::Concrete},
        {"D\xE4mmstoffe", MaterialCategory::Insulation},
        {"Bauplatten", MaterialCategory::BuildingBoards},
        {"Holz", MaterialCategory::Timber},
        {"Erden und B\xF6" "den", MaterialCategory::Soil},
        {"Fassadenbekleidungen, Bodenbel\xE4" "ge und Eindeckungen", MaterialCategory::CladdingAndTiles},
        {"Abdichtungen/Folien", MaterialCategory::FoilsAndWaterproofing},
        {"Folien und Abdichtungsstoffe", MaterialCategory::FoilsAndWaterproofing},
        {"Sonstiges", MaterialCategory::Miscellaneous},
        {"Natural materials", MaterialCategory::NaturalMaterials},  // the interface language's names
        {"W\xC3\xA4rmed\xC3\xA4mmstoffe", MaterialCategory::None},  // UTF-8 does not match
        {"holz", MaterialCategory::None},
        {"", MaterialCategory::None},
    };
    for (const auto& c : categories)
        EXPECT_EQ(readOne(std::string("Kategorie ") + c.name).cat.category, c.category) << c.name;

    // Flags take air, wood and wood-based in that order; a later bare "Flags" keeps the earlier
    // set, and "Flags 0" clears only air. The foil flag is never set from this line.
    const struct { const char* lines; bool air, wood, woodBased; } flags[] = {
        {"Flags 1 0 0", true, false, false},
        {"Flags 0 1 1", false, true, true},
        {"Flags: 0 0 1", false, false, true},
        {"Flags 1 1 1\nFlags", true, true, true},
        {"Flags 1 1 1\nFlags 0", false, true, true},
    };
    for (const auto& c : flags) {
        const Material m = readOne(c.lines);
        EXPECT_EQ(m.isAir(), c.air) << c.lines;
        EXPECT_EQ(m.isWood(), c.wood) << c.lines;
        EXPECT_EQ(m.isWoodBased(), c.woodBased) << c.lines;
        EXPECT_FALSE(m.isFoil()) << c.lines;
    }
}


// A block that lacks a line it needs, or holds a value that is not finite, in a unit of
// another quantity or outside the range the fields accept, refuses the whole list with the
// block, the line and the fault: such a material was imported with the value 0 or NaN.
TEST_F(MaterialImportV19, DamagedBlocksRefuseTheWholeList)
{
    // The fixture is read as raw bytes so the replacements below work on its exact text, CR LF
    // ends included.
    std::ifstream in(testDataPath("materials_v19.txt").toStdString(), std::ios::binary);
    const std::string fixture((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(fixture.empty());
    // blocks begin in lines 3 (Kalkputz), 19 (Fichte) and 31 (Mineralwolle)
    const auto missing = [](int block, const std::string& keyword) {
        return "The material block that begins in line " + std::to_string(block) + " has no line '" + keyword + "'.";
    };
    const auto at = [](int line, int block, const std::string& fault) {
        return "Line " + std::to_string(line) + " of the material block that begins in line " + std::to_string(block)
               + ": " + fault;
    };
    // Lambda must be above 0 and at most 100000 W/mK; a value of 0 in kW/mK still converts to 0
    // and fails.
    const std::string lambdaRange = " W/mK must be above 0 W/mK and at most 100000 W/mK.";
    // each line replaced, or removed for an empty replacement
    const struct { const char* line; const char* replacement; std::string cause; } cases[] = {
        {"  Name        Kalkputz", "", missing(3, "Name")},
        {"  Mew         10 -", "", missing(3, "Mew")},
        {"  W_hyg       3 Vol%", "", "The material block that begins in line 3 has neither a line 'W_hyg' nor a "
                                       "line 'W_h80'."},
        {"  Rho         450 kg/m3", "", missing(19, "Rho")},
        {"  W_sat       0.6 m3/m3", "", missing(19, "W_sat")},
        {"  Lambda      0.035 W/mK", "", missing(31, "Lambda")},
        {"Lambda      0.7 W/mK", "Lambda      nan W/mK", at(12, 3, "the value 'nan W/mK' is not a finite number.")},
        {"Mew         40 -", "Mew         inf -", at(25, 19, "the value 'inf -' is not a finite number.")},
        {"Rho         450 kg/m3", "Rho         1e400 kg/m3",
         at(23, 19, "the value '1e400 kg/m3' is not a finite number.")},
        {"Mew         10 -", "Mew         10 kg", at(13, 3, "the unit of '10 kg' does not fit the keyword 'Mew'.")},
        {"W_hyg       3 Vol%", "W_hyg       3 kg/m3",
         at(14, 3, "the unit of '3 kg/m3' does not fit the keyword 'W_hyg'.")},
        {"Rho         450 kg/m3", "Rho         450 W/mK",
         at(23, 19, "the unit of '450 W/mK' does not fit the keyword 'Rho'.")},
        {"Lambda      0.7 W/mK", "Lambda      -5 W/mK", at(12, 3, "the thermal conductivity -5" + lambdaRange)},
        {"Lambda      0.7 W/mK", "Lambda      0 kW/mK", at(12, 3, "the thermal conductivity 0" + lambdaRange)},
        {"Mew         10 -", "Mew         0.05 -",
         at(13, 3, "the vapour diffusion resistance factor 0.05 must be at least 0.1 and at most 1e+10.")},
        // 1 per hour^0.5 is 1/60 per second^0.5
        {"A_w         1.2 kg/m2h05", "A_w         -1 kg/m2h05",
         at(16, 3, "the water absorption coefficient -0.0166667 kg/m²s½ must be at least 0 kg/m²s½ and at most "
                   "10 kg/m²s½.")},
        {"W_h80       0.1 m3/m3", "W_h80       1 m3/m3",
         at(26, 19, "the moisture content at 80 % RH 1 must be above 0 and below 1.")},
        // W_hyg is the moisture content at 80 % RH as well: 1 and 0 are outside its range
        {"W_hyg       3 Vol%", "W_hyg       100 Vol%",
         at(14, 3, "the moisture content at 80 % RH 1 must be above 0 and below 1.")},
        {"W_hyg       0.001 m3/m3", "W_hyg       0 m3/m3",
         at(38, 31, "the moisture content at 80 % RH 0 must be above 0 and below 1.")},
        {"W_sat       0.9 m3/m3", "W_sat       120 Vol%",
         at(39, 31, "the moisture content at saturation 1.2 must be above 0 and at most 1.")},
        {"Rho         0.03 g/cm3", "Rho         -5 g/cm3", at(35, 31, "the density -5000 kg/m³ must be above 0 kg/m³.")},
    };
    for (const auto& c : cases) {
        std::string text = fixture;
        const size_t pos = text.find(c.line);
        ASSERT_NE(pos, std::string::npos) << c.line;
        // an empty replacement removes the line with its end (the fixture has CR LF ends)
        const size_t length = *c.replacement ? std::string(c.line).size() : text.find('\n', pos) + 1 - pos;
        text.replace(pos, length, c.replacement);
        const std::string path = file(text);
        MaterialList::Materials imported;
        try {
            imported = MaterialList::read_1_9_list(path);
            // Reaching this line means the damaged list was accepted, which the test counts as a
            // failure.
            ADD_FAILURE() << "imported " << imported.size() << " materials: " << c.line << " -> " << c.replacement;
        }
        catch (const ZEB::Exception& ex) {
            EXPECT_EQ(ex.what(), listError(path, c.cause)) << c.line << " -> " << c.replacement;
            EXPECT_EQ(ex.location(), LIST_LOCATION);
        }
    }

    // Lists of version 1.3 may lack a readable density, older lists the water absorption
    // coefficient (Mineralwolle): both keep 0.
    std::string version13 = fixture;
    // The first "1.9" in the text is replaced to turn the list into version 1.3.
    version13.replace(version13.find("1.9"), 3, "1.3");
    const size_t rho = version13.find("  Rho         450 kg/m3");
    // Removing Fichte's Rho line leaves that block without a density, which version 1.3 must
    // accept.
    version13.erase(rho, version13.find('\n', rho) + 1 - rho);
    const MaterialList::Materials list = MaterialList::read_1_9_list(file(version13));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1]->rho, 0);
    EXPECT_EQ(list[2]->m_Aw, 0);
}
