// The data-stream databases: the first byte picks the user material file, the
// construction file, a built-in material file as a whole, or the enciphered part of a
// built-in material file (enciphered here, so that the records inside are reached).

#include <vector>

#include <QDataStream>

#include <ZEB_crypt.h>

#include "FuzzSupport.h"
#include "T2_ConstructionList.h"
#include "T2_EditionIdentifier.h"
#include "T2_MaterialList.h"

namespace {

// Written as the first field of the file builtinFile() assembles.
const int BUILTIN_FILE_VERSION = 6 + 32;

QByteArray builtinFile(const uint8_t* payload, size_t size)
{
    const QByteArray identifier = QByteArray(DEFAULT_EDITION_IDENTIFIER);
    std::vector<unsigned char> plain(payload, payload + size);
    // Zero-padded to a multiple of 8: 13 payload bytes become 16; an empty payload stays empty and
    // yields an empty file.
    plain.resize((plain.size() + 7) / 8 * 8, 0);
    std::vector<unsigned char> enciphered;
    // The edition identifier's bytes are the key, the same one make_fuzz_seeds deciphers with.
    if (plain.empty() || !ZEB::blowfish_encode(std::vector<unsigned char>(identifier.begin(), identifier.end()),
                                               plain, enciphered))
        return QByteArray();
    QByteArray file;
    QDataStream s(&file, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_5_12);
    // Header order: version, language count 2, two language codes, the identifier, the enciphered
    // length, then the raw bytes.
    s << qint32(BUILTIN_FILE_VERSION) << qint32(2) << QString("de") << QString("en")
      << QString::fromLatin1(identifier) << qint32(enciphered.size());
    s.writeRawData(reinterpret_cast<const char*>(enciphered.data()), int(enciphered.size()));
    return file;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The selector byte is required; a single byte gives an empty body.
    if (size == 0)
        return 0;
    const uint8_t* body = data + 1;
    const size_t bodySize = size - 1;
    // Example: 6 % 4 = 2 passes the body on unchanged as a built-in file, 7 % 4 = 3 wraps it with
    // builtinFile() first.
    switch (data[0] % 4) {
    case 0:
        MaterialList::readUserMaterials(FuzzSupport::writeFile("user.vmat", body, bodySize));
        break;
    case 1:
        ConstructionList::readConstructions(FuzzSupport::writeFile("constructions.db", body, bodySize), "en");
        break;
    default: {
        const QByteArray file = data[0] % 4 == 2
            ? QByteArray(reinterpret_cast<const char*>(body), int(bodySize)) : builtinFile(body, bodySize);
        const QString path = FuzzSupport::writeFile("builtin.t2m", reinterpret_cast<const uint8_t*>(file.constData()),
                                                    size_t(file.size()));
        MaterialList list("en");
        list.read(path);
        break;
    }
    }
    return 0;
}
