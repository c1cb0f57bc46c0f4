// Readers of the layer and material blocks of first-edition project files.

#include "T2_MaterialLayer.h"

#include <cstdlib>
#include <exception>
#include <istream>
#include <sstream>

#include <QCoreApplication>

#include "T2_KeywordLines.h"

namespace {

// Translation contexts passed to translatedUtf8 for error texts.
const char* const MATERIAL_CONTEXT = "Material";
const char* const LAYER_CONTEXT = "MaterialLayer";

// Colours of layer blocks without a colour line of their own.
const unsigned int DefaultColors[15] = {
    0x00FF80, 0xFF8080, 0x408000, 0x000080, 0x4080FF, 0xC0C0C0, 0x136C62, 0x704B10,
    0x740C42, 0x2F0778, 0x8CE811, 0xE85C11, 0xC080FF, 0xEA0F77, 0x1712E7
};

// Files of version 1.3 store the moisture content at 95 % instead of 80 %
// and may hold unreadable densities.
bool isVersion13(const std::string& version)
{
    // Any version string containing "1.3", such as "1.3.1", counts.
    return version.find("1.3") != std::string::npos;
}

// Maps a keyword to a QString member so one loop can fill every text field; two keywords may share
// a field, and the later line wins.
struct TextKeyword {
    const char*         keyword;
    QString Material::* field;
};

const TextKeyword TEXT_KEYWORDS[] = {
    {"ProduktID",   &Material::productName},
    {"Produktname", &Material::productName},
    {"Hersteller",  &Material::producer},
    {"Anmerkungen", &Material::notes},
    {"Datenquelle", &Material::dataSource},
    {"Quelle",      &Material::dataSource},
};

// Keyword, untranslated error text and a setter that stores the parsed value, given the version
// flag.
struct NumberKeyword {
    const char* keyword;
    const char* errorText;
    void (*apply)(Material& m, double value, bool version13);
};

// QT_TRANSLATE_NOOP only marks the texts for extraction; they are translated when an error is
// reported. "Mew" sets mu, mu_min and mu_max to one value, and in 1.3 files "W_hyg" is scaled by
// 0.8/0.95, so 0.095 becomes 0.08.
const NumberKeyword NUMBER_KEYWORDS[] = {
    {"Rho", QT_TRANSLATE_NOOP("Material", "[Material::readOld]  Error reading parameter 'rho'!"),
     [](Material& m, double value, bool) { m.rho = value; }},
    {"Lambda", QT_TRANSLATE_NOOP("Material", "[Material::readOld]  Error reading parameter 'Lambda'!"),
     [](Material& m, double value, bool) { m.setLambda(value); }},
    {"Mew", QT_TRANSLATE_NOOP("Material", "[Material::readOld]  Error reading parameter 'Mew'!"),
     [](Material& m, double value, bool) { m.setMu(value); m.mu_min = value; m.mu_max = value; }},
    {"W_hyg", QT_TRANSLATE_NOOP("Material", "[Material::readOld]  Error reading parameter 'W_hyg'!"),
     [](Material& m, double value, bool version13) { m.w_80 = version13 ? value * 0.8 / 0.95 : value; }},
    {"W_h80", QT_TRANSLATE_NOOP("Material", "[Material::readOld]  Error reading parameter 'W_h80'!"),
     [](Material& m, double value, bool) { m.w_80 = value; }},
    {"W_sat", QT_TRANSLATE_NOOP("Material", "[Material::readOld]  Error reading parameter 'W_sat'!"),
     [](Material& m, double value, bool) { m.w_sat = value; }},
    {"A_w", QT_TRANSLATE_NOOP("Material", "[Material::readOld]  Error reading parameter 'A_w'!"),
     [](Material& m, double value, bool) { m.m_Aw = value; }},
};

// The water absorption coefficient was written with a unit name the unit table lacks.
std::string withAwUnitAlias(const std::string& text)
{
    // Only the first two words are kept; a rest without a unit yields the number followed by a
    // trailing space.
    std::istringstream words(text);
    std::string number, unit;
    words >> number >> unit;
    if (unit == "kg/m2*s^0.5")
        unit = "kg/m2s05";
    return number + " " + unit;
}

// Acts on one keyword line of a material block; false with the error text set.
bool readMaterialLine(Material& m, const KeywordLine& line, bool version13, std::string& errorText)
{
    // Keywords are tried in a fixed order: Name, Kategorie, Flags, the text table, then the number
    // table; anything else is an error.
    const std::string& keyword = line.keyword;
    const QString text = QString::fromStdString(line.rest);
    if (keyword == "Name") {
        if (text.isEmpty()) {
            errorText = translatedUtf8(MATERIAL_CONTEXT, "[Material::readOld]  Error reading material name!");
            return false;
        }
        m.name = text;
        return true;
    }
    if (keyword == "Kategorie") {
        const int index = MaterialCategory::getIndex(text);
        // A category name that getIndex does not know gives None instead of failing.
        m.cat.category = index < 0 ? MaterialCategory::None : MaterialCategory::category_t(index);
        return true;
    }
    if (keyword == "Flags") {
        std::istringstream words(line.rest);
        int air = 0, wood = 0, woodBased = 0;
        words >> air >> wood >> woodBased;  // a missing or bad value counts as false
        // The foil flag is always cleared here, and any flags set earlier are replaced.
        m.setFlags(air != 0, wood != 0, woodBased != 0, false);
        return true;
    }
    for (const TextKeyword& k : TEXT_KEYWORDS) {
        if (keyword == k.keyword) {
            // Assignment through the member pointer chosen in the table.
            m.*k.field = text;
            return true;
        }
    }
    for (const NumberKeyword& k : NUMBER_KEYWORDS) {
        if (keyword != k.keyword)
            continue;
        double value = 0;
        try {
            // The text after the keyword is converted by valueInBaseUnit; for A_w the unit name is
            // rewritten first.
            value = valueInBaseUnit(keyword == "A_w" ? withAwUnitAlias(line.rest) : line.rest);
        }
        catch (const std::exception&) {
            // An unreadable density in a 1.3 file is skipped, leaving rho as it was, and reading
            // goes on.
            if (keyword == "Rho" && version13)
                return true;
            errorText = translatedUtf8(MATERIAL_CONTEXT, k.errorText);
            return false;
        }
        k.apply(m, value, version13);
        return true;
    }
    // Unknown keywords stop the block; the keyword is put into the message.
    errorText = translatedUtf8(MATERIAL_CONTEXT, "[Material::readOld]  Invalid keyword '%1'", keyword);
    return false;
}

} // namespace


// Reads keyword lines from the stream until readKeywordLine returns something other than
// KLR_Keyword. One trailing colon is stripped from each keyword and empty keywords are skipped.
// The first failing line stops reading with errorText set, and exceptions from the reader become
// errorText with their what() text appended.
bool Material::readOld(std::istream& in, const std::string& version, std::string& errorText)
{
    errorText.clear();
    const bool version13 = isVersion13(version);
    try {
        KeywordLine line;
        while (readKeywordLine(in, line) == KLR_Keyword) {
            if (!line.keyword.empty() && line.keyword.back() == ':')
                line.keyword.pop_back();
            if (line.keyword.empty())
                continue;
            if (!readMaterialLine(*this, line, version13, errorText))
                return false;
        }
    }
    catch (const std::exception& e) {
        errorText = translatedUtf8(MATERIAL_CONTEXT, "[Material::readOld]  Error reading material data!") + "\n" + e.what();
        return false;
    }
    return true;
}


// Returns 0 on success, 1 for an error in the layer lines and 2 when the embedded material block
// fails. The material block is read from the same stream, so layer keywords after its end are
// still handled here.
int MaterialLayer::readOld(std::istream& in, const std::string& version, std::string& errorText)
{
    // The default colour reaches the material only through a Colour line, and only when that line
    // has no word.
    long long colorValue = DefaultColors[std::rand() % 15];
    try {
        KeywordLine line;
        while (readKeywordLine(in, line) == KLR_Keyword) {
            const std::string& keyword = line.keyword;
            if (keyword.empty())
                continue;
            // Keywords are compared here with and without the colon, because no colon is stripped
            // in this loop.
            if (keyword == "Width" || keyword == "Width:") {
                double width = 0;
                try {
                    width = valueInBaseUnit(line.rest);
                }
                catch (const std::exception&) {
                    errorText = translatedUtf8(LAYER_CONTEXT, "[MaterialLayer::readOld]  Error reading layer width!");
                    return 1;
                }
                // written so that NaN gets the default as well
                m_width = width > 0 ? width : 0.24;
            }
            else if (keyword == "Colour" || keyword == "Colour:") {
                std::istringstream words(line.rest);
                std::string word;
                if (words >> word) {
                    colorValue = 0;
                    // Parsed as a decimal number and masked to 24 bits, so 16711680 becomes
                    // 0xFF0000.
                    std::istringstream(word) >> colorValue;   // not a number: stays 0
                }
                material.color = QColor(QRgb(colorValue & 0xFFFFFF));
            }
            else if (keyword == "MATERIAL_DEFINITION") {
                // The material block must open with '{' on the keyword line; readOld then consumes
                // its lines up to the block end.
                if (firstWord(line.rest) != "{") {
                    errorText = translatedUtf8(LAYER_CONTEXT,
                                               "[MaterialLayer::readOld]  Block start '{' of material definition missing!");
                    return 1;
                }
                if (!material.readOld(in, version, errorText))
                    return 2;
            }
            else {
                errorText = translatedUtf8(LAYER_CONTEXT, "[MaterialLayer::readOld]  Invalid keyword!");
                return 1;
            }
        }
    }
    catch (const std::exception& e) {
        errorText = translatedUtf8(LAYER_CONTEXT, "[MaterialLayer::readOld]  Error reading layer data!") + "\n" + e.what();
        return 1;
    }
    return 0;
}
