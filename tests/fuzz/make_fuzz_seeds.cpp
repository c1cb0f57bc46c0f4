// Writes the seed corpus of the fuzz targets with the program's own writers (project
// files, databases, parameters) and its sample files of the first edition and of
// version 1.9: make_fuzz_seeds <corpus folder> <built-in material file>.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <QDataStream>
#include <QFile>
#include <QXmlStreamWriter>

#include <ZEB_Parameter.h>
#include <ZEB_crypt.h>

#include "../T2/CalculationFixtures.h"
#include "FuzzSupport.h"
#include "T2_ConstructionList.h"
#include "T2_Document.h"
#include "T2_EditionIdentifier.h"
#include "T2_MaterialList.h"

namespace {

// Root of the corpus, set by main() before any seed is written.
QString corpus;

void writeSeed(const QString& target, const QString& name, const QByteArray& bytes)
{
    // One subfolder per fuzz target, e.g. "ProjectXML"; a failed write is reported and the run
    // goes on.
    QDir().mkpath(corpus + "/" + target);
    QFile file(corpus + "/" + target + "/" + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::cerr << "cannot write " << file.fileName().toStdString() << "\n";
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // An unreadable file yields empty bytes, so the seed then holds only its selector byte.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray projectXML(const InputData& input)
{
    Document document;
    document.m_inputData = input;
    document.m_projectInformation.m_projectName = "Seed";
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    document.writeXML(writer);
    return xml;
}

std::vector<InputData> constructions()
{
    return {timberFrameWall(true), masonryInteriorInsulation(), flatRoof(), timberWallTwoPlanes()};
}

void projectSeeds(const QByteArray& firstEdition)
{
    int i = 0;
    for (const InputData& input : constructions()) {
        const QByteArray xml = projectXML(input);
        writeSeed("ProjectXML", QString("project%1.t2p").arg(i), xml);
        // Byte 0 selects the ".dat" name in the FirstEditionProject target, byte 1 ".tpj"; both
        // seeds of one construction share the index, since i++ sits in the second call.
        writeSeed("FirstEditionProject", QString("xml%1").arg(i++), QByteArray(1, '\0') + xml);
    }
    writeSeed("FirstEditionProject", "tpj", QByteArray(1, '\1') + firstEdition);
    // The same first-edition bytes under the ".dat" name reach the reading path for other
    // extensions.
    writeSeed("FirstEditionProject", "tpj-as-dat", QByteArray(1, '\0') + firstEdition);
}

// Each block reader starts behind the line that opens its block.
void blockSeeds(const QByteArray& firstEdition)
{
    // Each mode equals data[0] % 4 in the FirstEditionBlocks target: 0 climate, 1 construction, 2
    // layer, 3 material.
    const struct { const char* keyword; char mode; } blocks[] = {
        {"CLIMATE_LIST", 0}, {"STRUCTURE", 1}, {"LAYER_DEFINITION", 2}, {"MATERIAL_DEFINITION", 3}
    };
    for (const auto& b : blocks) {
        const int at = firstEdition.indexOf(b.keyword);
        const int body = firstEdition.indexOf('\n', at) + 1;
        // Skipped when the keyword is absent or no line break follows it; the body runs from the
        // next line to the file's end, later blocks included.
        if (at < 0 || body <= 0)
            continue;
        // Version byte 0 makes the target read as "2.0", 1 as "1.3".
        for (char version = 0; version < 2; ++version)
            writeSeed("FirstEditionBlocks", QString("%1-%2").arg(b.keyword).arg(int(version)),
                      QByteArray(1, b.mode) + QByteArray(1, version) + firstEdition.mid(body));
    }
}

void databaseSeeds(const QString& builtinFile)
{
    MaterialList materials("en");
    ConstructionList constructionList("en");
    for (const InputData& input : constructions()) {
        for (const MaterialLayer& layer : input.m_layers)
            materials.add(layer.material);
        constructionList.add(Construction("Seed", input.m_layers));
    }
    // These write the user material and construction files that are read back as seeds below.
    materials.saveUserData();
    constructionList.write();
    // Selector bytes 0 to 3 match data[0] % 4 in the Databases target.
    writeSeed("Databases", "user", QByteArray(1, '\0') + readAll(materials.userDataFile()));
    writeSeed("Databases", "constructions", QByteArray(1, '\1') + readAll(constructionList.filePath()));

    const QByteArray builtin = readAll(builtinFile);
    writeSeed("Databases", "builtin", QByteArray(1, '\2') + builtin);
    // the enciphered part, as the target enciphers it again
    QDataStream s(builtin);
    s.setVersion(QDataStream::Qt_5_12);
    qint32 version = 0, languages = 0, length = 0;
    QString code, identifier;
    // Walks the header in the layout builtinFile() writes, stopping the language loop on a stream
    // error.
    s >> version >> languages;
    for (qint32 i = 0; i < languages && s.status() == QDataStream::Ok; ++i)
        s >> code;
    s >> identifier >> length;
    // A zero or negative length leaves the buffer empty.
    std::vector<unsigned char> enciphered(length > 0 ? size_t(length) : 0), plain;
    s.readRawData(reinterpret_cast<char*>(enciphered.data()), length);
    const QByteArray key(DEFAULT_EDITION_IDENTIFIER);
    // The deciphered records become the seed, since the target enciphers case 3 input itself
    // before reading.
    if (ZEB::blowfish_decode(std::vector<unsigned char>(key.begin(), key.end()), enciphered, plain))
        writeSeed("Databases", "builtin-payload",
                  QByteArray(1, '\3') + QByteArray(reinterpret_cast<const char*>(plain.data()), int(plain.size())));
    else
        std::cerr << "cannot decipher " << builtinFile.toStdString() << "\n";
}

void numberSeeds()
{
    const ZEB::Parameter lambda("Lambda", 0.04, "W/mK");
    const ZEB::Parameter width("Width", 24, "cm");
    std::ostringstream named, binary;
    lambda.write(named, 0, 10, true);
    width.writeBinary(binary);
    // Selector 0 feeds valueInBaseUnit and valueInUnit; "24cm" tries a number joined to its unit.
    writeSeed("Numbers", "value-unit", QByteArray(1, '\0') + QByteArray::fromStdString(width.toString(true)));
    writeSeed("Numbers", "value-unit-joined", QByteArray(1, '\0') + "24cm");
    writeSeed("Numbers", "named", QByteArray(1, '\1') + QByteArray::fromStdString(named.str()));
    // 11: the text form without name
    writeSeed("Numbers", "short", QByteArray(1, char(11)) + QByteArray::fromStdString(lambda.toString(true)));
    // Selectors 2, 3 and 4 feed the binary reader, the word reader and the XML attribute.
    writeSeed("Numbers", "binary", QByteArray(1, '\2') + QByteArray::fromStdString(binary.str()));
    writeSeed("Numbers", "words", QByteArray(1, '\3') + "1 -2.5e3 +0.125");
    writeSeed("Numbers", "attribute", QByteArray(1, '\4') + "0.0125");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: " << argv[0] << " <corpus folder> <built-in material file>\n";
        return 1;
    }
    // Must come first: it sets the private HOME and environment and makes the application object
    // before any writer runs.
    FuzzSupport::initialise();
    corpus = QString::fromLocal8Bit(argv[1]);
    // A missing sample leaves this empty; the first-edition project seeds then hold only a
    // selector and blockSeeds writes none.
    const QByteArray firstEdition = readAll(T2_TEST_DATA_DIR "/wall2001.tpj");
    projectSeeds(firstEdition);
    blockSeeds(firstEdition);
    databaseSeeds(QString::fromLocal8Bit(argv[2]));
    // No selector byte: the Import19 target takes the whole input as the file.
    writeSeed("Import19", "materials", readAll(T2_TEST_DATA_DIR "/materials_v19.txt"));
    numberSeeds();
    return 0;
}
