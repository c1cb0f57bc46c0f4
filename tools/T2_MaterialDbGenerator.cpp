// Writes the built-in material database file (t2m, version 6) from the
// readable data file resources/material_data/builtin_materials.txt.
//
// Usage: T2_MaterialDbGenerator <data file> <t2m file>

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <ZEB_Exception.h>
#include <ZEB_StringUtils.h>
#include <ZEB_crypt.h>

#include "T2_EditionIdentifier.h"

namespace {

// the columns of the name texts, in the order of the language codes of the file
const QStringList LANGUAGES = { "en", "de", "pl" };
// The head of the file stores FILE_VERSION + FILE_VERSION_OFFSET, so version 6 is written as 38.
const int FILE_VERSION = 6;
const int FILE_VERSION_OFFSET = 32;
// database type that marks a record as part of this edition's database
const qint32 DATABASE_TYPE = 7;
// Categories run from 0 to 12; parseRow rejects any other value.
const int CATEGORY_COUNT = 13;

// One line of the data file, held in the order parseRow reads its columns.
struct Row {
    qint32          id = 0;
    qint32          category = 0;
    double          rho = 0;
    double          lambda = 0;
    double          mu = 0;
    double          muMin = 0;
    double          muMax = 0;
    double          sd = 0;
    double          w80 = 0;
    double          wsat = 0;
    double          Aw = 0;
    bool            wood = false;
    bool            woodBased = false;
    bool            foil = false;
    QStringList     names;      // one per language
    QString         source;
};

// Splits at the first `fields - 1` semicolons; the last field keeps the rest of the line.
std::vector<std::string> splitFields(const std::string& line, std::size_t fields) {
    std::vector<std::string> result;
    std::size_t start = 0;
    // Splits at most fields - 1 times, so with 2 fields "a; b;c" gives "a" and "b;c". A line with
    // too few semicolons yields fewer fields, which parseRow turns into an error.
    while (result.size() + 1 < fields) {
        const std::size_t pos = line.find(';', start);
        if (pos == std::string::npos)
            break;
        result.push_back(ZEB::trim_copy(line.substr(start, pos - start)));
        start = pos + 1;
    }
    result.push_back(ZEB::trim_copy(line.substr(start)));
    return result;
}

double number(const std::string& text, const char* column) {
    // Rejects empty text and any character that cannot belong to a number, so a shifted column
    // stops the build with its column named.
    if (text.empty() || text.find_first_not_of("0123456789.-+eE") != std::string::npos)
        throw ZEB::Exception(ZEB::FormatString("Invalid number '%1' in column %2.").arg(text).arg(column), "[parseRow]");
    return ZEB::string2val<double>(text);
}

Row parseRow(const std::string& line) {
    // 16 fields: id, category, nine values, flags, three names and the source. The source comes
    // last, so it may hold semicolons.
    const std::size_t FIELDS = 13 + LANGUAGES.size();
    const std::vector<std::string> f = splitFields(line, FIELDS);
    if (f.size() != FIELDS)
        throw ZEB::Exception(ZEB::FormatString("Expected %1 fields, found %2.").arg(int(FIELDS)).arg(int(f.size())), "[parseRow]");
    Row r;
    r.id = static_cast<qint32>(number(f[0], "id"));
    r.category = static_cast<qint32>(number(f[1], "cat"));
    r.rho = number(f[2], "rho");
    r.lambda = number(f[3], "lambda");
    r.mu = number(f[4], "mu");
    r.muMin = number(f[5], "mu_min");
    r.muMax = number(f[6], "mu_max");
    r.sd = number(f[7], "sd");
    r.w80 = number(f[8], "w80");
    r.wsat = number(f[9], "wsat");
    r.Aw = number(f[10], "Aw");
    const std::string& flags = f[11];
    // Flags may be W, B and F in any order, with "-" or nothing for none; each letter only sets
    // its own field.
    if (flags.find_first_not_of("WBF-") != std::string::npos)
        throw ZEB::Exception(ZEB::FormatString("Invalid flags '%1'.").arg(flags), "[parseRow]");
    r.wood = flags.find('W') != std::string::npos;
    r.woodBased = flags.find('B') != std::string::npos;
    r.foil = flags.find('F') != std::string::npos;
    for (int i = 0; i < LANGUAGES.size(); ++i)
        r.names << QString::fromStdString(f[12 + i]);
    // f.back() is f[15], the column after the last name.
    r.source = QString::fromStdString(f.back());

    // Checks run after all columns parse, so a row with a bad number fails on that number before
    // any range check.
    if (r.category < 0 || r.category >= CATEGORY_COUNT)
        throw ZEB::Exception("Category out of range.", "[parseRow]");
    if (r.rho <= 0 || r.lambda <= 0 || r.mu <= 0 || r.muMin <= 0 || r.muMin > r.muMax || r.sd < 0)
        throw ZEB::Exception("Density, conductivity and diffusion resistance must be positive, mu_min <= mu_max.", "[parseRow]");
    // Example: w80 0.02, wsat 0.5 and Aw 0 pass; w80 equal to wsat fails.
    if (r.w80 <= 0 || r.w80 >= r.wsat || r.wsat > 1 || r.Aw < 0)
        throw ZEB::Exception("Moisture values must satisfy 0 < w80 < wsat <= 1 and Aw >= 0.", "[parseRow]");
    for (const QString& name : r.names)
        if (name.isEmpty())
            throw ZEB::Exception("Every language needs a name.", "[parseRow]");
    if (r.source.isEmpty())
        throw ZEB::Exception("Every row needs its source.", "[parseRow]");
    return r;
}

std::vector<Row> readRows(const char* fileName) {
    std::ifstream in(fileName);
    if (!in)
        throw ZEB::Exception(ZEB::FormatString("Cannot open '%1'.").arg(fileName), "[readRows]");
    std::vector<Row> rows;
    std::set<qint32> ids;
    std::string line;
    // Comment and blank lines still count, so the number in a message is the line in the file.
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        ZEB::trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        try {
            rows.push_back(parseRow(line));
        }
        catch (ZEB::Exception& ex) {
            // Wraps the row's error with file and line, so the message stack shows both.
            throw ZEB::Exception(ex, ZEB::FormatString("%1:%2: invalid row.").arg(fileName).arg(lineNo), "[readRows]");
        }
        // A duplicate id is found only once its row has parsed, and it is reported at the second
        // line.
        if (!ids.insert(rows.back().id).second)
            throw ZEB::Exception(ZEB::FormatString("%1:%2: duplicate id %3.").arg(fileName).arg(lineNo).arg(rows.back().id), "[readRows]");
    }
    if (rows.empty())
        throw ZEB::Exception("No materials.", "[readRows]");
    return rows;
}

// The order of writes is the record layout. Each language gets a block of five strings: its name,
// the shared source, then empty producer, product and notes.
void writeRecord(QDataStream& s, const Row& r) {
    s << r.id;
    for (const QString& name : r.names)
        s << name << r.source << QString() << QString() << QString();   // name, source, producer, product, notes
    s << r.category << r.rho << r.lambda << r.mu << r.Aw << r.w80 << r.wsat;
    s << false << r.wood << r.woodBased << r.foil;                      // air, wood, wood-based, foil
    s << qint32(1) << DATABASE_TYPE;
    s << r.muMin << r.muMax << r.sd << qint32(0);
    s << quint32(0) << quint32(0) << quint32(0);                        // measuring, sampling, production date: none
}

QByteArray encipheredPayload(const std::vector<Row>& rows, const QString& identifier) {
    QByteArray plain;
    {
        QDataStream s(&plain, QIODevice::WriteOnly);
        // Records are serialized with the Qt 4.8 stream format, while the outer file uses Qt 5.12.
        s.setVersion(QDataStream::Qt_4_8);     // stream version 12
        s << identifier;
        for (const Row& r : rows)
            writeRecord(s, r);
    }
    // The whole payload, identifier included, is enciphered as one block, keyed with the
    // identifier's Latin-1 bytes.
    const QByteArray key = identifier.toLatin1();
    std::vector<unsigned char> in(plain.begin(), plain.end());
    std::vector<unsigned char> out;
    if (!ZEB::blowfish_encode(std::vector<unsigned char>(key.begin(), key.end()), in, out))
        throw ZEB::Exception("Enciphering failed.", "[encipheredPayload]");
    return QByteArray(reinterpret_cast<const char*>(out.data()), static_cast<int>(out.size()));
}

void writeDatabase(const char* fileName, const std::vector<Row>& rows) {
    const QString identifier = QString::fromLatin1(DEFAULT_EDITION_IDENTIFIER);
    const QByteArray payload = encipheredPayload(rows, identifier);
    // QSaveFile replaces the target only on commit, so a failed run leaves an existing database
    // file as it was.
    QSaveFile file(QString::fromLocal8Bit(fileName));
    if (!file.open(QIODevice::WriteOnly))
        throw ZEB::Exception(ZEB::FormatString("Cannot write '%1'.").arg(fileName), "[writeDatabase]");
    QDataStream s(&file);
    s.setVersion(QDataStream::Qt_5_12);
    // Header order: version, language count, language codes, plain identifier, payload length,
    // then the raw payload.
    s << qint32(FILE_VERSION + FILE_VERSION_OFFSET) << qint32(LANGUAGES.size());
    for (const QString& code : LANGUAGES)
        s << code;
    s << identifier << qint32(payload.size());
    s.writeRawData(payload.constData(), payload.size());
    // Any stream error, failed flush or failed commit is reported as a failure of the whole write.
    if (s.status() != QDataStream::Ok || !file.flush() || !file.commit())
        throw ZEB::Exception(ZEB::FormatString("Writing '%1' failed.").arg(fileName), "[writeDatabase]");
}

} // namespace


// Returns 1 on a wrong argument count or any ZEB::Exception, after printing its message stack.
int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "Usage: " << argv[0] << " <data file> <t2m file>\n";
        return 1;
    }
    try {
        const std::vector<Row> rows = readRows(argv[1]);
        writeDatabase(argv[2], rows);
        std::cout << rows.size() << " materials written to " << argv[2] << "\n";
    }
    catch (ZEB::Exception& ex) {
        ex.writeMsgStackToError();
        return 1;
    }
    return 0;
}
