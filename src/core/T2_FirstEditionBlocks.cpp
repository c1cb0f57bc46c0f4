// Readers of the layer and material blocks of first-edition project files.

#include "T2_MaterialLayer.h"

#include <cstdlib>
#include <exception>
#include <istream>
#include <sstream>

#include <QCoreApplication>

#include "T2_KeywordLines.h"
#include "T2_OldMaterialBlock.h"

namespace {

// Translation contexts; they match the contexts of the QT_TRANSLATE_NOOP texts used with them.
const char* const MATERIAL_CONTEXT = "Material";
const char* const LAYER_CONTEXT = "MaterialLayer";

// Colours of layer blocks without a colour line of their own.
const unsigned int DefaultColors[15] = {
    0x00FF80, 0xFF8080, 0x408000, 0x000080, 0x4080FF, 0xC0C0C0, 0x136C62, 0x704B10,
    0x740C42, 0x2F0778, 0x8CE811, 0xE85C11, 0xC080FF, 0xEA0F77, 0x1712E7
};

// Messages of the material block, by OldMaterialBlock::Result.
const char* const MATERIAL_ERRORS[] = {
    "",
    QT_TRANSLATE_NOOP("Material", "Error reading material name!"),
    QT_TRANSLATE_NOOP("Material", "Invalid keyword '%1'"),
    QT_TRANSLATE_NOOP("Material", "Error reading parameter 'rho'!"),
    QT_TRANSLATE_NOOP("Material", "Error reading parameter 'Lambda'!"),
    QT_TRANSLATE_NOOP("Material", "Error reading parameter 'Mew'!"),
    QT_TRANSLATE_NOOP("Material", "Error reading parameter 'W_hyg'!"),
    QT_TRANSLATE_NOOP("Material", "Error reading parameter 'W_h80'!"),
    QT_TRANSLATE_NOOP("Material", "Error reading parameter 'W_sat'!"),
    QT_TRANSLATE_NOOP("Material", "Error reading parameter 'A_w'!"),
};

const OldMaterialBlock::Dialect FIRST_EDITION = {false, false};

} // namespace


// Applies each keyword line of a MATERIAL_DEFINITION block to this material through
// OldMaterialBlock::apply. Ok and Ignored continue. Any other result stops reading and picks its
// message from MATERIAL_ERRORS by the result's value.
bool Material::readOld(std::istream& in, const std::string& version, std::string& errorText)
{
    errorText.clear();
    // Line count at the block start, named when the file ends before the block closes.
    const long startLine = linesRead(in);
    try {
        KeywordLine line;
        KeywordLineResult lineResult;
        while ((lineResult = OldMaterialBlock::readLine(in, line)) == KLR_Keyword) {
            const OldMaterialBlock::Result result = OldMaterialBlock::apply(FIRST_EDITION, line, version, *this);
            if (result != OldMaterialBlock::Ok && result != OldMaterialBlock::Ignored) {
                // Only the InvalidKeyword text has a %1, which is filled with the offending
                // keyword.
                errorText = result == OldMaterialBlock::InvalidKeyword
                            ? translatedUtf8(MATERIAL_CONTEXT, MATERIAL_ERRORS[result], line.keyword)
                            : translatedUtf8(MATERIAL_CONTEXT, MATERIAL_ERRORS[result]);
                return false;
            }
        }
        if (lineResult == KLR_End) {
            errorText = fileEndsInside("MATERIAL_DEFINITION", startLine);
            return false;
        }
    }
    catch (const std::exception& e) {
        errorText = translatedUtf8(MATERIAL_CONTEXT, QT_TRANSLATE_NOOP("Material", "Error reading material data!")) + "\n"
                    + readerErrorText(e);
        return false;
    }
    return true;
}


// Returns 0 when the block was read, 1 for a fault in the layer's own lines, and 2 when its
// material block failed. InputData::readConstructionOld turns 1 and 2 into different statuses.
int MaterialLayer::readOld(std::istream& in, const std::string& version, std::string& errorText)
{
    const long startLine = linesRead(in);
    // One of the fifteen default colours is picked at random, so layers without a colour line need
    // not look alike.
    long long colorValue = DefaultColors[std::rand() % 15];
    // a block without a colour line keeps the picked colour, never the material's black
    material.color = QColor(QRgb(colorValue));
    try {
        KeywordLine line;
        KeywordLineResult lineResult;
        while ((lineResult = readKeywordLine(in, line)) == KLR_Keyword) {
            const std::string& keyword = line.keyword;
            if (keyword.empty())
                continue;
            // Zero, negative or NaN widths fall back to 0.24, so a width of -0.1 becomes 0.24.
            if (keyword == "Width" || keyword == "Width:") {
                double width = 0;
                try {
                    width = valueInBaseUnit(line.rest);
                }
                catch (const std::exception&) {
                    errorText = translatedUtf8(LAYER_CONTEXT, QT_TRANSLATE_NOOP("MaterialLayer", "Error reading layer width!"));
                    return 1;
                }
                // written so that NaN gets the default as well
                m_width = width > 0 ? width : 0.24;
            }
            else if (keyword == "Colour" || keyword == "Colour:") {
                // Only the first word counts, and a line without words keeps the current colour.
                // The mask keeps the low 24 bits, so 16777471 (16777216 + 255) gives 255.
                std::istringstream words(line.rest);
                std::string word;
                if (words >> word) {
                    colorValue = 0;
                    std::istringstream(word) >> colorValue;   // not a number: stays 0
                }
                material.color = QColor(QRgb(colorValue & 0xFFFFFF));
            }
            else if (keyword == "MATERIAL_DEFINITION") {
                if (firstWord(line.rest) != "{") {
                    errorText = translatedUtf8(LAYER_CONTEXT, QT_TRANSLATE_NOOP("MaterialLayer", "Block start '{' of material definition missing!"));
                    return 1;
                }
                // The material reader consumes its block up to the closing line; this loop then
                // goes on with the layer's remaining lines.
                if (!material.readOld(in, version, errorText))
                    return 2;
            }
            else {
                errorText = translatedUtf8(LAYER_CONTEXT, QT_TRANSLATE_NOOP("MaterialLayer", "Invalid keyword!"));
                return 1;
            }
        }
        // The file ended before the layer block's closing line; the message names the line where
        // the block began.
        if (lineResult == KLR_End) {
            errorText = fileEndsInside("LAYER_DEFINITION", startLine);
            return 1;
        }
    }
    catch (const std::exception& e) {
        errorText = translatedUtf8(LAYER_CONTEXT, QT_TRANSLATE_NOOP("MaterialLayer", "Error reading layer data!")) + "\n"
                    + readerErrorText(e);
        return 1;
    }
    return 0;
}
