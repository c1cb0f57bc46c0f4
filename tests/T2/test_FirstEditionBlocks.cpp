/*
 * Tests the first-edition text readers of Material and MaterialLayer by feeding strings through an
 * istringstream and checking the fields set, the error text and the int or bool returned. The
 * helpers readMaterial and readLayer also capture what the reader left unread, so each test can
 * see exactly where a block stopped. Cases cover keywords and unit conversion, values that depend
 * on the file version, flags, category names under each installed translator, errors that cut a
 * block short, and layer width and colour with the fallback default colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>

#include <QCoreApplication>
#include <QTranslator>

#include "T2_MaterialLayer.h"

namespace {

// The colours of layer blocks without a colour value of their own.
const QColor DEFAULT_COLOURS[] = {0x00FF80, 0xFF8080, 0x408000, 0x000080, 0x4080FF, 0xC0C0C0, 0x136C62, 0x704B10,
                                  0x740C42, 0x2F0778, 0x8CE811, 0xE85C11, 0xC080FF, 0xEA0F77, 0x1712E7};

// Linear search over the table; true only when the colour equals one of its entries, which is how
// tests accept a colour the reader chose itself.
bool isDefaultColour(const QColor& colour)
{
    return std::find(std::begin(DEFAULT_COLOURS), std::end(DEFAULT_COLOURS), colour) != std::end(DEFAULT_COLOURS);
}

struct BlockResult {
    bool        ok;
    std::string error;
    std::string remaining;  ///< what the reader left in the stream
};

// The version defaults to "2.0". getline with a '\0' delimiter collects the rest of the stream up
// to a NUL or the end, so remaining shows the text after the point where readOld returned.
BlockResult readMaterial(Material& m, const std::string& text, const std::string& version = "2.0")
{
    std::istringstream in(text);
    BlockResult r;
    r.ok = m.readOld(in, version, r.error);
    std::getline(in, r.remaining, '\0');
    return r;
}

// Returns readOld's int unchanged: the cases below expect 0 on success, 1 for faults at layer
// level and 2 for faults inside the material block. Pass nullptr to skip collecting the unread
// rest.
int readLayer(MaterialLayer& l, const std::string& text, std::string& error, std::string* remaining = nullptr)
{
    std::istringstream in(text);
    const int result = l.readOld(in, "2.0", error);
    if (remaining)
        std::getline(in, *remaining, '\0');
    return result;
}

} // namespace

// Every keyword, values in units other than the base unit, comments, bracket
// and colon forms, CR line ends and blank lines.
TEST(FirstEditionBlocks, MaterialKeywords)
{
    // Colour and sd_value are set beforehand so the last checks can show that the block leaves
    // them as they were.
    Material m;
    m.color = QColor(1, 2, 3);
    m.sd_value = 7;
    const BlockResult r = readMaterial(m,
        "  [Name:]   Spruce  wood ; a comment\r\n"
        "Kategorie\tTimber\r\n"
        "ProduktID P1\n"
        "Produktname Board 24\n"
        " \t \n"
        "Hersteller  Saw mill\n"
        "Anmerkungen Grown in Ä-land\n"
        "Datenquelle Book\n"
        "Quelle Lab\n"
        "Rho= 0.45 g/cm3\n"
        "Lambda: 0.13 W/mK\n"
        "Mew 40 -\n"
        "W_hyg 0.09 m3/m3\n"
        "W_h80 12 Vol%\n"
        "W_sat 0.6 m3/m3\n"
        "A_w 0.6 kg/m2*s^0.5\n"
        "Flags 0 1\n"
        "}\n"
        "Width 3 cm\n");
    ASSERT_TRUE(r.ok) << r.error;
    // Reading stops right after the closing brace, so the following Width line stays in the
    // stream.
    EXPECT_EQ(r.remaining, "Width 3 cm\n");
    EXPECT_EQ(m.name, "Spruce  wood");
    EXPECT_EQ(m.cat.category, MaterialCategory::Timber);
    EXPECT_EQ(m.productName, "Board 24");           // the later of the two lines wins
    EXPECT_EQ(m.producer, "Saw mill");
    EXPECT_EQ(m.notes, QString::fromUtf8("Grown in Ä-land"));
    // Both Datenquelle and Quelle feed dataSource, and the later line, Lab, is kept.
    EXPECT_EQ(m.dataSource, "Lab");
    // Values are converted to the base unit: 0.45 g/cm3 becomes 450 kg/m3, and 12 Vol% below
    // becomes 0.12 m3/m3.
    EXPECT_DOUBLE_EQ(m.rho, 450);
    EXPECT_DOUBLE_EQ(m.m_lambda, 0.13);
    EXPECT_DOUBLE_EQ(m.m_mu, 40);
    // The single Mew value also sets both bounds, mu_min and mu_max.
    EXPECT_DOUBLE_EQ(m.mu_min, 40);
    EXPECT_DOUBLE_EQ(m.mu_max, 40);
    EXPECT_DOUBLE_EQ(m.w_80, 0.12);
    EXPECT_DOUBLE_EQ(m.w_sat, 0.6);
    EXPECT_DOUBLE_EQ(m.m_Aw, 0.6);
    EXPECT_TRUE(m.isWood());
    EXPECT_FALSE(m.isAir());
    // never touched by the block
    EXPECT_EQ(m.color, QColor(1, 2, 3));
    EXPECT_EQ(m.sd_value, 7);
}

TEST(FirstEditionBlocks, MaterialVersionDependentValues)
{
    struct Case { const char* line; const char* version; bool ok; double w80; double rho; };
    const Case cases[] = {
        {"W_hyg 0.095 m3/m3", "2.0", true, 0.095, 5},
        {"W_hyg 0.095 m3/m3", "TAVO 1.3", true, 0.08, 5},
        {"Rho heavy kg/m3", "1.3", true, 1, 5},      // ignored
        {"Rho heavy kg/m3", "2.0", false, 1, 5},
        {"A_w 0.01 kg/m2h05", "2.0", true, 1, 5},
    };
    for (const Case& c : cases) {
        Material m;
        // The starting values 1 and 5 show which cases leave w_80 and rho untouched: the ignored
        // Rho line under 1.3, the failing one under 2.0, and the A_w line.
        m.w_80 = 1;
        m.rho = 5;
        const BlockResult r = readMaterial(m, std::string(c.line) + "\n}\n", c.version);
        EXPECT_EQ(r.ok, c.ok) << c.line << " " << c.version;
        EXPECT_NEAR(m.w_80, c.w80, 1e-12) << c.line;
        EXPECT_EQ(m.rho, c.rho) << c.line;
    }
    Material aw;
    readMaterial(aw, "A_w 0.6 kg/m2s05\n}\n");
    EXPECT_DOUBLE_EQ(aw.m_Aw, 0.6);
    // The per-square-root-hour unit is divided by 60, the square root of 3600 seconds, so 3.6
    // becomes 0.06.
    readMaterial(aw, "A_w 3.6 kg/m2h05\n}\n");
    EXPECT_DOUBLE_EQ(aw.m_Aw, 0.06);
}

TEST(FirstEditionBlocks, MaterialFlagsAndCategory)
{
    struct Case { const char* line; bool air, wood, woodBased; };
    const Case cases[] = {
        {"Flags 1 0 0", true, false, false},
        {"Flags 0 1", false, true, false},
        {"Flags 0 0 1", false, false, true},
        {"Flags", false, false, false},
    };
    for (const Case& c : cases) {
        Material m;
        // All flags start set, so each case shows that a Flags line clears every flag it does not
        // name; a bare "Flags" clears all of them, isFoil included.
        m.setFlags(true, true, true, true);
        ASSERT_TRUE(readMaterial(m, c.line + std::string("\n}\n")).ok) << c.line;
        EXPECT_EQ(m.isAir(), c.air) << c.line;
        EXPECT_EQ(m.isWood(), c.wood) << c.line;
        EXPECT_EQ(m.isWoodBased(), c.woodBased) << c.line;
        EXPECT_FALSE(m.isFoil()) << c.line;
    }
}

// "Kategorie" names a category in the words of any interface language, or with an old
// German name of version 1.9, whatever the language of the interface reading it.
TEST(FirstEditionBlocks, CategoryNamesOfEveryLanguage)
{
    const struct { const char* name; MaterialCategory::category_t category; } cases[] = {
        {"Timber", MaterialCategory::Timber},
        {"Holz", MaterialCategory::Timber},
        {"Drewno", MaterialCategory::Timber},
        {"D\xC3\xA4mmstoffe", MaterialCategory::Insulation},         // German, UTF-8
        {"Materia\xC5\x82y izolacyjne", MaterialCategory::Insulation}, // Polish
        {"Insulation materials", MaterialCategory::Insulation},
        {"Mauerwerk", MaterialCategory::BuildingBrick},                 // version 1.9
        {"Holz und so", MaterialCategory::None},
        {"timber", MaterialCategory::None},
        {"Unknown", MaterialCategory::None},
    };
    // For each interface language a translator is loaded, except for English, and installed before
    // reading, then removed so the next language starts without it.
    for (const QString language : {"en", "de", "pl"}) {
        QTranslator translator;
        if (language != "en") {
            ASSERT_TRUE(translator.load("Vexalon2_" + language, T2_TRANSLATIONS_DIR));
        }
        QCoreApplication::installTranslator(&translator);
        for (const auto& c : cases) {
            Material m;
            // Coating is set first so the None results prove that the reader overwrote the
            // category; matching is exact, so "timber" and "Holz und so" give None.
            m.cat.category = MaterialCategory::Coating;
            ASSERT_TRUE(readMaterial(m, std::string("Kategorie ") + c.name + "\n}\n").ok);
            EXPECT_EQ(m.cat.category, c.category) << c.name << " in " << language.toStdString();
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

// Each error ends the block at once after the offending line; fields set
// before stay set.
TEST(FirstEditionBlocks, MaterialErrors)
{
    struct Case { const char* line; const char* error; };
    const Case cases[] = {
        {"Name", "Error reading material name!"},
        {"Name ; only a comment", "Error reading material name!"},
        {"name Brick", "Invalid keyword 'name'"},
        {"[Colour] 12", "Invalid keyword 'Colour'"},
        {"Rho 1800", "Error reading parameter 'rho'!"},
        {"Lambda 0.1 furlong", "Error reading parameter 'Lambda'!"},
        {"Mew", "Error reading parameter 'Mew'!"},
        {"W_hyg x m3/m3", "Error reading parameter 'W_hyg'!"},
        {"W_h80 0.1", "Error reading parameter 'W_h80'!"},
        {"W_sat", "Error reading parameter 'W_sat'!"},
        {"A_w 0.6", "Error reading parameter 'A_w'!"},
        {"A_w 0.6 kg/m2*h^0.5", "Error reading parameter 'A_w'!"},
    };
    for (const Case& c : cases) {
        Material m;
        // Each faulty line sits between a valid Name line and a Lambda line; the unread rest shows
        // the block ends right after the fault, and a lambda of 0 shows the Lambda line was never
        // read.
        const BlockResult r = readMaterial(m, std::string("Name Brick\n") + c.line + "\nLambda 0.5 W/mK\n}\n");
        EXPECT_FALSE(r.ok) << c.line;
        EXPECT_EQ(r.error, c.error) << c.line;
        EXPECT_EQ(r.remaining, "Lambda 0.5 W/mK\n}\n") << c.line;
        EXPECT_EQ(m.m_lambda, 0) << c.line;
        // Only the cases whose own Name line fails have no name to check; "name Brick" does not
        // start with "Name", so it is checked.
        if (std::string(c.line).compare(0, 4, "Name") != 0) {
            EXPECT_EQ(m.name, "Brick") << c.line;
        }
    }
}

TEST(FirstEditionBlocks, LayerBlock)
{
    MaterialLayer l;
    std::string error, remaining;
    // Colour 255 first gives blue, and the later [Colour] line after the material block wins:
    // 16711680 is 0xFF0000, read as red, green, blue, hence pure red at full alpha.
    const int result = readLayer(l,
        "Width: 24 cm\r\n"
        "Colour 255 ; blue\r\n"
        "MATERIAL_DEFINITION {\r\n"
        "  Name Brick\r\n"
        "  Rho 1800 kg/m3\r\n"
        "}\r\n"
        "[Colour] 16711680\r\n"
        "}\r\n"
        "LAYER_DEFINITION {\r\n", error, &remaining);
    ASSERT_EQ(result, 0) << error;
    EXPECT_DOUBLE_EQ(l.m_width, 0.24);
    EXPECT_EQ(l.material.name, "Brick");
    EXPECT_EQ(l.material.rho, 1800);
    EXPECT_EQ(l.material.color, QColor(255, 0, 0));
    EXPECT_EQ(l.material.color.alpha(), 255);
    EXPECT_EQ(remaining, "LAYER_DEFINITION {\r\n");
}

TEST(FirstEditionBlocks, LayerWidthAndColour)
{
    // an invalid colour stands for one of the default colours
    struct Case { const char* lines; double width; QColor colour; };
    // A zero or negative width gives 0.24 instead of the preset 1, and 175 mm gives 0.175. -1
    // reads as white; "blue" and "0x10" give black; 4278190335 is 0xFF0000FF, which keeps only its
    // lower 0x0000FF, blue.
    const Case cases[] = {
        {"Width 0 m", 0.24, QColor()},
        {"Width -3 cm", 0.24, QColor()},
        {"Width 175 mm", 0.175, QColor()},
        {"MATERIAL_DEFINITION {\nName Brick\n}", 1, QColor()},
        {"Colour 255", 1, QColor(0, 0, 255)},
        {"Colour blue", 1, QColor(0, 0, 0)},
        {"Colour 0x10", 1, QColor(0, 0, 0)},
        {"Colour -1", 1, QColor(255, 255, 255)},
        {"Colour 4278190335", 1, QColor(0, 0, 255)},    // bits above the lower 24 are dropped
        {"Colour 65280\nColour", 1, QColor(0, 255, 0)}, // no value: the one held before
    };
    for (const Case& c : cases) {
        MaterialLayer l;
        l.m_width = 1;
        std::string error;
        ASSERT_EQ(readLayer(l, c.lines + std::string("\n}\n"), error), 0) << c.lines << error;
        EXPECT_DOUBLE_EQ(l.m_width, c.width) << c.lines;
        // An invalid expected colour stands for any entry of the default table.
        if (c.colour.isValid())
            EXPECT_EQ(l.material.color, c.colour) << c.lines;
        else
            EXPECT_TRUE(isDefaultColour(l.material.color)) << c.lines << " " << l.material.color.name().toStdString();
    }
    // a colour line without value at the start picks one of the default colours
    for (int i = 0; i < 20; ++i) {
        // Repeated twenty times so that the default colour chosen on each read is checked against
        // the table every time.
        MaterialLayer l;
        std::string error;
        ASSERT_EQ(readLayer(l, "Colour\n}\n", error), 0) << error;
        EXPECT_TRUE(isDefaultColour(l.material.color));
    }
}

TEST(FirstEditionBlocks, LayerErrors)
{
    struct Case { const char* text; int result; const char* error; };
    const Case cases[] = {
        {"Width 24\n", 1, "Error reading layer width!"},
        {"Width\n", 1, "Error reading layer width!"},
        {"Width 24 C\n}\n", 0, ""},   // any unit is taken in its base unit
        {"MATERIAL_DEFINITION\n{\n", 1, "Block start '{' of material definition missing!"},
        {"MATERIAL_DEFINITION {{\n", 1, "Block start '{' of material definition missing!"},
        {"Thickness 2 cm\n", 1, "Invalid keyword!"},
        {"MATERIAL_DEFINITION {\nMew 5\n}\n", 2, "Error reading parameter 'Mew'!"},
        // the end of the input never closes a block
        {"MATERIAL_DEFINITION {\nName Brick\n", 2,
         "The file ends inside the block 'MATERIAL_DEFINITION' that begins in line 1: it is cut short or damaged."},
        {"Width 2 cm\nMATERIAL_DEFINITION {\nName Brick\n}\n", 1,
         "The file ends inside the block 'LAYER_DEFINITION' that begins in line 0: it is cut short or damaged."},
        {"", 1, "The file ends inside the block 'LAYER_DEFINITION' that begins in line 0: it is cut short or damaged."},
    };
    for (const Case& c : cases) {
        MaterialLayer l;
        std::string error;
        // Both the returned level and the exact message must match; a success case expects an
        // empty message.
        EXPECT_EQ(readLayer(l, c.text, error), c.result) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}
