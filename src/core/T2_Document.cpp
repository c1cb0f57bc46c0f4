/*
 * Loads and saves one project. writeXML writes the root element with its version and hands the
 * body to InputData and ProjectInformation. readXML first judges the root with checkRoot, then
 * dispatches the child elements the same way. The path overload of readOld checks the FileVersion
 * line, creates a ZEB::EOLStreamBuffer over the stream and passes it on to the stream overload.
 * That overload feeds each keyword line to readOldKeyword, which hands blocks to the InputData
 * readers and applies plain keywords through VALUE_KEYWORDS and TEXT_KEYWORDS.
 */
#include "T2_Document.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <fstream>

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "T2_Constants.h"
#include "T2_KeywordLines.h"
#include "T2_XMLHelpers.h"
#include "ZEB_EOLStreamBuffer.h"
#include "ZEB_StringUtils.h"

namespace {

// The root element this program writes, and the file version it writes.
const char* const ROOT = "TavoProject";
const char* const ROOT_VERSION = "2.0";

// Result of checkRoot: a root this program reads, its own root with a higher numeric version, or
// anything else.
enum RootCheck { RC_Accepted, RC_Newer, RC_Unknown };

// The older root name is accepted only with version 1.0, and the current root only with exactly
// ROOT_VERSION. Otherwise the current root with a number above ROOT_VERSION, such as "2.1" or "3",
// gives RC_Newer. A lower number like "1.5", a non-number or another root name gives RC_Unknown.
RootCheck checkRoot(const QXmlStreamReader& reader)
{
    const QStringRef version = reader.attributes().value("version");
    if (reader.name() == QLatin1String("PelagorProject") && version == QLatin1String("1.0"))
        return RC_Accepted;
    if (reader.name() != QLatin1String(ROOT))
        return RC_Unknown;
    if (version == QLatin1String(ROOT_VERSION))
        return RC_Accepted;
    bool number = false;
    const double value = version.toDouble(&number);
    // Versions are compared as numbers, so "2.10" is 2.1 and counts as newer than 2.0.
    return number && value > QByteArray(ROOT_VERSION).toDouble() ? RC_Newer : RC_Unknown;
}

// Binary data inside the text must not pass the line-end filter, which would
// shorten every line end in it and lose the place of the following lines.
std::streamsize readRawBytes(std::istream& in, char* buffer, std::streamsize n)
{
    // When the stream reads through the line-end filter, the bytes are taken from it untranslated;
    // any other buffer reads them through the stream as they are.
    if (ZEB::EOLStreamBuffer* eol = dynamic_cast<ZEB::EOLStreamBuffer*>(in.rdbuf()))
        return eol->readRaw(buffer, n);
    in.read(buffer, n);
    return in.gcount();
}

// Skips the remarks data: a little-endian 32-bit length and as many bytes.
void skipRemarks(std::istream& in)
{
    // Fewer than four bytes left ends the skip without an error; the caller still reports success.
    unsigned char lengthBytes[4] = {};
    if (readRawBytes(in, reinterpret_cast<char*>(lengthBytes), 4) != 4)
        return;
    // The length is assembled byte by byte, so the host's byte order does not matter: bytes 0x10,
    // 0, 0, 0 give 16. A length with the top bit set is negative, so the loop below does not run.
    const std::int32_t length = static_cast<std::int32_t>(
        lengthBytes[0] | lengthBytes[1] << 8 | lengthBytes[2] << 16 | static_cast<std::uint32_t>(lengthBytes[3]) << 24);
    char buffer[4096];
    // Reads in chunks of at most 4096 bytes until the length is used up; a short read at the end
    // of the stream stops early.
    for (std::streamsize left = length; left > 0; ) {
        const std::streamsize count = readRawBytes(in, buffer, std::min<std::streamsize>(left, sizeof(buffer)));
        if (count <= 0)
            return;
        left -= count;
    }
}

// The file has one surface resistance per side; storing it for the condensation
// period only would make every standard climate look custom.
void setOutsideResistance(InputData& in, double value)
{
    // The bool picks the side: false for outside (RO_Left), true for inside (RO_Right).
    in.m_assessmentConditions.setSingleValue(VT_SurfaceResistance, PT_Both, false, value);
}

void setInsideResistance(InputData& in, double value)
{
    in.m_assessmentConditions.setSingleValue(VT_SurfaceResistance, PT_Both, true, value);
}

// Keywords whose line holds a value and a unit; the value arrives in the base unit.
struct ValueKeyword {
    // Compared exactly with the line's keyword, so the spellings with and without a colon each
    // need their own entry.
    const char* keyword;
    // Untranslated; passed to tr() only when reading the value fails.
    const char* errorText;
    // Receives the number already converted by valueInBaseUnit.
    void (*apply)(InputData& in, double value);
};

// Searched in order by readOldKeyword. The two times arrive in seconds and are stored in days, as
// seconds / SECONDS_PER_DAY.
const ValueKeyword VALUE_KEYWORDS[] = {
    {"RO_Left", QT_TRANSLATE_NOOP("Document", "Error reading parameter 'RO_Left'!"), setOutsideResistance},
    {"RO_Left:", QT_TRANSLATE_NOOP("Document", "Error reading parameter 'RO_Left'!"), setOutsideResistance},
    {"RO_Right", QT_TRANSLATE_NOOP("Document", "Error reading parameter 'RO_Right'!"), setInsideResistance},
    {"RO_Right:", QT_TRANSLATE_NOOP("Document", "Error reading parameter 'RO_Right'!"), setInsideResistance},
    {"wintertime", QT_TRANSLATE_NOOP("Document", "Error reading parameter 'wintertime'!"),
     [](InputData& in, double seconds) { in.setWinterTime(seconds / SECONDS_PER_DAY); }},
    {"summertime", QT_TRANSLATE_NOOP("Document", "Error reading parameter 'summertime'!"),
     [](InputData& in, double seconds) { in.setSummerTime(seconds / SECONDS_PER_DAY); }},
};

// A keyword whose rest of line is copied into one ProjectInformation text field through the member
// pointer.
struct TextKeyword {
    const char*                     keyword;
    QString ProjectInformation::*   field;
};

// Matched exactly and without a colon form; the rest of the line is stored as the line reader
// split it.
const TextKeyword TEXT_KEYWORDS[] = {
    {"Project_name", &ProjectInformation::m_projectName},
    {"Construction", &ProjectInformation::m_constructionID},
    {"Consultant",   &ProjectInformation::m_userName},
    {"Project_work", &ProjectInformation::m_description},
};

} // namespace


// Writes the DOCTYPE, then the root with version ROOT_VERSION, then the input data before the
// project information; writeEndDocument closes the still open root element.
void Document::writeXML(QXmlStreamWriter& writer) const
{
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD("<!DOCTYPE TavoProject>");
    writer.writeStartElement(ROOT);
    writer.writeAttribute("version", ROOT_VERSION);
    m_inputData.writeXML(writer);
    m_projectInformation.writeXML(writer);
    writer.writeEndDocument();
}


// Only the input data is reset first. Project information and calculation keep their values except
// where the file's elements overwrite them.
bool Document::readXML(QXmlStreamReader& reader)
{
    m_inputData = InputData();
    // Without any start element, a parse error the reader already raised is kept; otherwise an
    // empty or text-only file gets the not-a-project message.
    if (!reader.readNextStartElement()) {
        if (!reader.hasError())
            reader.raiseError(tr("File is not a Vexalon 2 Pro project file."));
        return false;
    }
    switch (checkRoot(reader)) {
    case RC_Accepted:
        break;
    case RC_Newer:
        // The file's version text goes into the message exactly as written.
        reader.raiseError(tr("The project was saved by a newer version of the program (file version %1); "
                             "this version cannot read it.").arg(reader.attributes().value("version")));
        return false;
    case RC_Unknown:
        reader.raiseError(tr("File is not a Vexalon 2 Pro project file."));
        return false;
    }
    // Each child reader consumes its whole element, and unknown elements are skipped. A repeated
    // element is handed to its reader again.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("InputData"))
            m_inputData.readXML(reader);
        else if (reader.name() == QLatin1String("ProjectInformation"))
            m_projectInformation.readXML(reader);
        else
            readUnknownElement(reader);
    }
    // no verdict for invalid input until the next calculation
    if (m_inputData.m_status != InputData::S_Valid || !fileFaults().isEmpty())
        m_calculation.m_results.m_resultCode = Results::RC_InvalidInput;
    // Reads on to the end, so that damage behind the root element still sets the reader's error.
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}


QStringList Document::fileFaults() const
{
    // Input-data faults come first, then the heat-flow line whenever Calculation::heatFlowFault
    // returns text for the stored direction.
    QStringList faults = m_inputData.fileFaults();
    const QString direction = Calculation::heatFlowFault(m_projectInformation.m_heatFlowDirection);
    if (!direction.isEmpty())
        faults << direction;
    return faults;
}


// The first two words must be the keyword and the version. The keyword only needs to contain
// FileVersion after normaliseKeyword, and the version word is passed on unchecked.
bool Document::readOld(const QString& fileName, QString& errorText)
{
    errorText.clear();
    // Binary mode leaves line-end handling to the EOLStreamBuffer.
    std::ifstream in(QFile::encodeName(fileName).constData(), std::ios::binary);
    // Lives until the function returns, so it spans every read of both overloads.
    ZEB::EOLStreamBuffer lineEnds(in);
    std::string keyword, version;
    try {
        if (!readWord(in, keyword) || !readWord(in, version) || normaliseKeyword(keyword).find("FileVersion") == std::string::npos) {
            errorText = tr("Keyword 'FileVersion' missing!");
            return false;
        }
    }
    catch (const std::exception& e) {
        errorText = QString::fromStdString(readerErrorText(e));
        return false;
    }
    QString streamError;
    if (!readOld(in, version, streamError)) {
        // The file name comes first, then the detailed reason from the stream reader.
        errorText = tr("Error reading project file '%1'\n").arg(fileName) + streamError;
        return false;
    }
    return true;
}


// Reads keyword lines until readKeywordLine returns something other than KLR_Keyword. Reaching
// KLR_End after a DOCUMENT line means that block never closed. A file without any DOCUMENT line
// may end without error.
bool Document::readOld(std::istream& in, const std::string& version, QString& errorText)
{
    errorText.clear();
    try {
        long documentLine = 0;  // where the document block began, 0 before
        KeywordLine line;
        KeywordLineResult result;
        while ((result = readKeywordLine(in, line)) == KLR_Keyword) {
            // Only the first DOCUMENT line is remembered, so the error names the line where that
            // block began.
            if (line.keyword == "DOCUMENT" && documentLine == 0)
                documentLine = linesRead(in);
            if (!readOldKeyword(in, line.keyword, line.rest, version, errorText))
                return false;
        }
        if (result == KLR_End && documentLine > 0) {
            errorText = QString::fromStdString(fileEndsInside("DOCUMENT", documentLine));
            return false;
        }
    }
    catch (const std::exception& e) {
        errorText = tr("Error reading project file.\n") + QString::fromStdString(readerErrorText(e));
        return false;
    }
    return true;
}


// Block keywords need "{" as the first word of the rest; their reader then consumes the stream up
// to the block's closing line. Plain keywords are looked up in the two tables. Any other keyword
// fails, which stops reading the whole file at the first unknown line.
bool Document::readOldKeyword(std::istream& in, const std::string& keyword, const std::string& rest,
                              const std::string& version, QString& errorText)
{
    const auto fail = [&](const QString& text) {
        errorText = text;
        return false;
    };
    const bool blockStart = firstWord(rest) == "{";
    std::string blockError;
    // DOCUMENT only opens its block; the block's contents arrive as ordinary lines of the caller's
    // loop.
    if (keyword == "DOCUMENT")
        return blockStart || fail(tr("Block start '{' missing!"));
    if (keyword == "CLIMATE_LIST") {
        if (!blockStart)
            return fail(tr("Block start '{' missing for climatelist!"));
        // The block reader's text is turned into a QString from UTF-8.
        return m_inputData.readClimateOld(in, blockError) || fail(QString::fromStdString(blockError));
    }
    if (keyword == "STRUCTURE") {
        if (!blockStart)
            return fail(tr("Block start '{' missing for wall data!"));
        return m_inputData.readConstructionOld(in, version, blockError) || fail(QString::fromStdString(blockError));
    }
    if (keyword == "Remarks") {
        if (!blockStart)
            return fail(tr("Block start '{' missing for remarks!"));
        // The remarks are skipped unread and are not kept in the document.
        skipRemarks(in);
        return true;
    }
    // The first entry with an equal keyword decides. A value that valueInBaseUnit cannot read
    // gives that entry's translated error.
    for (const ValueKeyword& k : VALUE_KEYWORDS) {
        if (keyword != k.keyword)
            continue;
        try {
            k.apply(m_inputData, valueInBaseUnit(rest));
        }
        catch (const std::exception&) {
            return fail(tr(k.errorText));
        }
        return true;
    }
    for (const TextKeyword& k : TEXT_KEYWORDS) {
        if (keyword == k.keyword) {
            // The member pointer selects which text field receives the rest of the line.
            m_projectInformation.*k.field = QString::fromStdString(rest);
            return true;
        }
    }
    return fail(tr("Invalid keyword '%1' in project file!").arg(QString::fromStdString(keyword)));
}
