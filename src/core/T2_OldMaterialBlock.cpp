/*
 * Applies the keyword lines of one material block from an old text database to a Material. Name,
 * category and flags are handled directly. Text keywords are assigned through member pointers, and
 * number keywords are parsed, converted to base units and written through a per-keyword function.
 * Dialect settings decide how strictly values are checked and whether missing flags are kept.
 * storedValue() reads back where a number keyword lands so its range can be checked.
 */
#include "T2_OldMaterialBlock.h"

#include <cmath>
#include <exception>
#include <sstream>

#include "T2_Material.h"
#include "ZEB_Unit.h"

namespace {

// Several keywords may share one field; the last line in the block wins.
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

// error is the result reported when parsing the value throws.
struct NumberKeyword {
    const char*              keyword;
    OldMaterialBlock::Result error;
    const char*              baseUnit;
    InputQuantity            quantity;
    double Material::*       stored;     ///< where the value lands, for the check of its range
    void (*apply)(Material& m, double value, bool version13);
};

// W_hyg and W_h80 both fill w_80. For version 1.3 files, W_hyg is scaled: 0.095 becomes 0.095 ×
// 0.8 / 0.95 = 0.08.
const NumberKeyword NUMBER_KEYWORDS[] = {
    {"Rho", OldMaterialBlock::BadRho, "kg/m3", IQ_Density, &Material::rho,
     [](Material& m, double value, bool) { m.rho = value; }},
    {"Lambda", OldMaterialBlock::BadLambda, "W/mK", IQ_Lambda, &Material::m_lambda,
     [](Material& m, double value, bool) { m.setLambda(value); }},
    {"Mew", OldMaterialBlock::BadMew, "-", IQ_Mu, &Material::m_mu,
     [](Material& m, double value, bool) { m.setMu(value); m.mu_min = value; m.mu_max = value; }},
    {"W_hyg", OldMaterialBlock::BadWhyg, "m3/m3", IQ_W80, &Material::w_80,
     [](Material& m, double value, bool version13) { m.w_80 = version13 ? value * 0.8 / 0.95 : value; }},
    {"W_h80", OldMaterialBlock::BadWh80, "m3/m3", IQ_W80, &Material::w_80,
     [](Material& m, double value, bool) { m.w_80 = value; }},
    {"W_sat", OldMaterialBlock::BadWsat, "m3/m3", IQ_Wsat, &Material::w_sat,
     [](Material& m, double value, bool) { m.w_sat = value; }},
    {"A_w", OldMaterialBlock::BadAw, "kg/m2s05", IQ_Aw, &Material::m_Aw,
     [](Material& m, double value, bool) { m.m_Aw = value; }},
};

// Names are matched as raw bytes, before any conversion to QString.
struct OldCategoryName {
    const char*                     name;   // ISO 8859-1 bytes
    MaterialCategory::category_t    category;
};

// The category names of version 1.9 databases, compared byte by byte.
const OldCategoryName OLD_CATEGORY_NAMES[] = {
    {"Putze/M\xF6rtel/Estriche", MaterialCategory::PlasterAndMortar},
    {"Putze, M\xF6rtel und Ausfachungen", MaterialCategory::PlasterAndMortar},
    {"Mauersteine", MaterialCategory::BuildingBrick},
    {"Mauerwerk", MaterialCategory::BuildingBrick},
    {"Natursteine", MaterialCategory::NaturalStones},
    {"Beton/Betonbauteile", MaterialCategory::Concrete},
    {"Zementhaltige Baustoffe", MaterialCategory::Concrete},
    {"W\xE4rmed\xE4mmstoffe", MaterialCategory::Insulation},
    {"D\xE4mmstoffe", MaterialCategory::Insulation},
    {"Bauplatten", MaterialCategory::BuildingBoards},
    {"Holz/Holzwerkstoffe", MaterialCategory::Timber},
    {"Holz", MaterialCategory::Timber},
    {"Erden und B\xF6" "den", MaterialCategory::Soil},
    {"Fassadenbekleidungen, Bodenbel\xE4" "ge und Eindeckungen", MaterialCategory::CladdingAndTiles},
    {"Abdichtungen/Folien", MaterialCategory::FoilsAndWaterproofing},
    {"Folien und Abdichtungsstoffe", MaterialCategory::FoilsAndWaterproofing},
    {"Sonstiges", MaterialCategory::Miscellaneous},
};

// A file written in one interface language opens the same in every other.
MaterialCategory::category_t category(const std::string& text)
{
    // A name that is neither listed here nor known in any interface language becomes
    // MaterialCategory::None.
    for (const OldCategoryName& c : OLD_CATEGORY_NAMES) {
        if (text == c.name)
            return c.category;
    }
    const int index = MaterialCategory::indexInAnyLanguage(QString::fromStdString(text));
    return index < 0 ? MaterialCategory::None : MaterialCategory::category_t(index);
}

void readFlags(const std::string& text, bool keepMissing, Material& m)
{
    // When keepMissing is false, flags missing at the end of the line become false. Otherwise they
    // keep the material's current value.
    int air = keepMissing && m.isAir();
    int wood = keepMissing && m.isWood();
    int woodBased = keepMissing && m.isWoodBased();
    std::istringstream words(text);
    words >> air >> wood >> woodBased;  // a value that is not a number counts as false
    m.setFlags(air != 0, wood != 0, woodBased != 0, false);
}

// The value in the base unit. The water absorption coefficient was written with a unit name
// the unit table lacks.
OldMaterialBlock::Result readValue(const std::string& text, const NumberKeyword& k, bool strict, double& value)
{
    std::string unit;
    splitValueAndUnit(text, value, unit);
    // The unit name is rewritten before the unit check, so the strict check sees the name the unit
    // table knows.
    if (k.error == OldMaterialBlock::BadAw && unit == "kg/m2*s^0.5")
        unit = "kg/m2s05";
    // Only strict dialects reject infinite or NaN values and units whose base differs from
    // baseUnit. Lax ones convert whatever was written.
    if (strict && !std::isfinite(value))
        return OldMaterialBlock::NotFinite;
    if (strict && ZEB::Unit(unit).base_id() != ZEB::Unit(k.baseUnit).base_id())
        return OldMaterialBlock::WrongUnit;
    value = toBaseUnit(value, unit);
    return OldMaterialBlock::Ok;
}

} // namespace


// False for text keywords and unknown keywords. quantity and value are then left untouched.
bool OldMaterialBlock::storedValue(const std::string& keyword, const Material& m, InputQuantity& quantity,
                                   double& value)
{
    for (const NumberKeyword& k : NUMBER_KEYWORDS) {
        if (keyword == k.keyword) {
            quantity = k.quantity;
            value = m.*k.stored;
            return true;
        }
    }
    return false;
}


bool OldMaterialBlock::isVersion13(const std::string& version)
{
    // Any version string containing "1.3" counts, e.g. "1.3" or "V1.3".
    return version.find("1.3") != std::string::npos;
}


KeywordLineResult OldMaterialBlock::readLine(std::istream& in, KeywordLine& line)
{
    KeywordLineResult result;
    // Keyword lines whose keyword is empty after one trailing colon is dropped, such as a bare
    // ":", are skipped. Any other result ends the loop and is returned.
    while ((result = readKeywordLine(in, line)) == KLR_Keyword) {
        // "Name:" and "Name" are accepted alike.
        if (!line.keyword.empty() && line.keyword.back() == ':')
            line.keyword.pop_back();
        if (!line.keyword.empty())
            break;
    }
    return result;
}


OldMaterialBlock::Result OldMaterialBlock::apply(const Dialect& dialect, const KeywordLine& line,
                                                 const std::string& version, Material& m)
{
    const std::string& keyword = line.keyword;
    if (keyword == "Name") {
        if (line.rest.empty())
            return NameMissing;
        m.name = QString::fromStdString(line.rest);
        return Ok;
    }
    if (keyword == "Kategorie") {
        m.cat.category = category(line.rest);
        return Ok;
    }
    if (keyword == "Flags") {
        readFlags(line.rest, dialect.flagsKeepMissing, m);
        return Ok;
    }
    for (const TextKeyword& k : TEXT_KEYWORDS) {
        if (keyword == k.keyword) {
            m.*k.field = QString::fromStdString(line.rest);
            return Ok;
        }
    }
    for (const NumberKeyword& k : NUMBER_KEYWORDS) {
        if (keyword != k.keyword)
            continue;
        // Computed only for number keywords, since only they depend on the version.
        const bool version13 = isVersion13(version);
        double value = 0;
        Result result;
        try {
            result = readValue(line.rest, k, dialect.strictValues, value);
        }
        catch (const std::exception&) {
            // For version 1.3 files, an unparseable Rho is reported as Ignored rather than BadRho.
            // Every other keyword reports its own error.
            return k.error == BadRho && version13 ? Ignored : k.error;
        }
        // On NotFinite or WrongUnit the material stays unchanged and the error is returned.
        if (result == Ok)
            k.apply(m, value, version13);
        return result;
    }
    // Returned for any keyword not listed in the tables above.
    return InvalidKeyword;
}
