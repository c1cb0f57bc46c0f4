/*
 * Builds the material database from the encrypted built-in files in the resources folder, one air
 * material and the user's own materials file, and reads first-edition text material lists. readAll
 * clears the database part, reads every built-in file, appends the air material and then loads the
 * user file, so get() sees database materials first and user materials after them. User materials
 * take ids from a global counter and are saved through the UserDatabase base class, which merges
 * with changes made to the file on disk since it was read. The old text lists are parsed block by
 * block, and a fault cuts the whole list short with an exception.
 */
#include "T2_MaterialList.h"

#include <QDataStream>
#include <QFile>
#include <QSettings>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>

#include <ZEB_Exception.h>
#include <ZEB_StringUtils.h>
#include <ZEB_crypt.h>

#include "T2_Constants.h"
#include "T2_DatabaseFile.h"
#include "T2_Directories.h"
#include "T2_EditionIdentifier.h"
#include "T2_FileAccess.h"
#include "T2_Globals.h"
#include "T2_InputData.h"
#include "T2_MessageStream.h"
#include "T2_OldMaterialBlock.h"
#include "T2_Settings.h"

namespace {

// built-in files store their version plus this offset
const int FILE_VERSION_OFFSET = 32;
// Only built-in layouts 5 and 6 are read; 6 adds three dates to each record.
const int OLDEST_BUILTIN_VERSION = 5;
const int NEWEST_BUILTIN_VERSION = 6;
// the database type of the records that belong to this edition's database
const int EDITION_DATABASE_TYPE = 7;
// texts of one language in a built-in record: name, data source, producer, product name, notes
enum BuiltinText { BT_Name, BT_DataSource, BT_Producer, BT_ProductName, BT_Notes, BT_Count };
// the smallest serialised QString: its length field
const qint64 MIN_STRING_SIZE = 4;

// User files written now start with -4 as a marker, followed by the count; files of layout 1 start
// directly with the non-negative count.
const qint32 USER_FILE_VERSION = 4;

/*! The edition identifier: the settings may replace the built-in default. */
QString editionIdentifier() {
    // The settings scope is the organisation and program version name, so each program version can
    // hold its own identifier.
    QSettings settings(ORGANIZATION_NAME, PROGRAM_VERSION_NAME);
    return settings.value(EDITION_IDENTIFIER_KEY, QString::fromLatin1(DEFAULT_EDITION_IDENTIFIER)).toString();
}

/*! One record of a built-in file, as stored. */
struct BuiltinRecord {
    qint32                  id = 0;
    std::vector<QStringList> texts;     // per language, indexed by BuiltinText
    qint32                  category = 0;
    double                  rho = 0;
    double                  lambda = 0;
    double                  mu = 0;
    double                  Aw = 0;
    double                  w80 = 0;
    double                  wsat = 0;
    bool                    air = false;
    bool                    wood = false;
    bool                    woodBased = false;
    bool                    foil = false;
    std::vector<int>        dbTypes;
    double                  muMin = 0;
    double                  muMax = 0;
    double                  sd = 0;
    QDate                   measuringDate;
    QDate                   samplingDate;
    QDate                   productionDate;

    // Air records are dropped because readAll appends its own air material; any other record needs
    // type 7 among its database types.
    bool kept() const {
        return !air && std::find(dbTypes.begin(), dbTypes.end(), EDITION_DATABASE_TYPE) != dbTypes.end();
    }
};

/*! Reads one record; false when the data ends inside it or a count does not fit the data. */
bool readBuiltinRecord(QDataStream& s, int languages, int version, BuiltinRecord& r) {
    // Each record holds BT_Count texts for every language of the file header, in header order,
    // before its numbers.
    s >> r.id;
    r.texts.assign(languages, QStringList());
    for (QStringList& texts : r.texts) {
        for (int i = 0; i < BT_Count; ++i) {
            QString text;
            s >> text;
            texts << text;
        }
    }
    s >> r.category >> r.rho >> r.lambda >> r.mu >> r.Aw >> r.w80 >> r.wsat
      >> r.air >> r.wood >> r.woodBased >> r.foil;
    qint32 typeCount = 0;
    s >> typeCount;
    // The type count is checked against the bytes left before resize, so a damaged count fails
    // here instead of sizing the vector from it.
    if (s.status() != QDataStream::Ok || !DatabaseFile::countFits(s, typeCount, sizeof(qint32)))
        return false;
    r.dbTypes.resize(static_cast<std::size_t>(typeCount));
    for (int& type : r.dbTypes) {
        qint32 t = 0;
        s >> t;
        type = t;
    }
    qint32 unused = 0;
    // The fourth value is read only to move past it.
    s >> r.muMin >> r.muMax >> r.sd >> unused;
    // Files of layout 5 have no dates; the three QDate fields stay null.
    if (version >= 6)
        s >> r.measuringDate >> r.samplingDate >> r.productionDate;
    return s.status() == QDataStream::Ok;
}

/*! The smallest size of a user material record of the given layout version. */
qint64 minUserRecordSize(int version) {
    // Example: base is 5·4 + 4 + 48 + 12 = 84 bytes; layout 2 adds three doubles (108), layout 3
    // three more bytes (111), and layout 4 and later four bytes (112).
    const qint64 base = 5 * MIN_STRING_SIZE + 4 + 6 * 8 + 3 * 4;     // texts, category, 6 doubles, colour
    if (version <= 1)
        return base;
    if (version == 2)
        return base + 3 * 8;
    if (version == 3)
        return base + 3 * 8 + 3;
    return base + 3 * 8 + 4;
}

// Each entry pairs a material's name with a writer that stores a renamed copy; the lambdas refer
// to the list's elements, so they must run while materials is unchanged.
DatabaseMerge::Entries entries(const MaterialList::Materials& materials) {
    DatabaseMerge::Entries result;
    for (const auto& m : materials)
        result.push_back(DatabaseMerge::entry(m->name, [&m](QDataStream& s, const QString& name) {
            Material named = *m;
            named.name = name;
            named.writeMaterial(s, USER_FILE_VERSION);
        }));
    return result;
}

unsigned int nextUserId() {
    // Post-increment: each call uses up one id, including calls for records that are later
    // refused.
    return static_cast<unsigned int>(Globals::instance().m_nextUserMaterialId++);
}

/*! Tells the user that a built-in file adds no materials, and why (translated). */
void noticeUnusableBuiltinFile(const QString& fileName, const QString& reason) {
    DatabaseFile::addNotice(MaterialList::tr("The built-in material file '%1' cannot be used: %2 "
                                             "Its materials are missing from the material database.")
                                .arg(QDir::toNativeSeparators(fileName), reason));
}

/*! Why a built-in file is refused, in the user's words. */
enum BuiltinFault { BF_Version, BF_Edition, BF_Damaged };

/*! Logs logText as a message of the given type and tells the user the fault; false. */
bool refuse(MessageStream& msg, const QString& fileName, BuiltinFault fault, const char* logText,
            ZEB::msg_type_t type = ZEB::MSG_WARNING) {
    // Always returns false, so each check in read() can refuse the file with a single return
    // statement.
    msg.setMessageType(type);
    msg << logText << MessageStream::end;
    const QString reasons[] = {
        MaterialList::tr("Its file version is not one this program reads."),
        MaterialList::tr("It belongs to another edition of the program."),
        MaterialList::tr("The file is damaged.")
    };
    noticeUnusableBuiltinFile(fileName, reasons[fault]);
    return false;
}

} // namespace


// Built-in files come from DB_materials under the resources root; the user file lives in the
// folder that the settings name.
MaterialList::MaterialList(const QString& languageId) :
    UserDatabase({ "user material file", "materials", "MaterialList::save", "MaterialList::saveUserData" }),
    m_languageId(languageId),
    m_databaseDir(QDir(Directories::resourcesRootDir() + "/DB_materials").absolutePath()),
    m_userDir(Settings::instance().userMaterialsDir()),
    m_userFileName("UserData.vmat")
{
}


MaterialList::~MaterialList() {
    // The database part is cleared before save(), so only the user part remains when saving.
    m_databaseMaterials.clear();
    save();
}


bool MaterialList::readAll() {
    MessageStream("MaterialList::read", ZEB::MSG_PROGRESS, ZEB::VL_ALWAYS)
        << "Path for material database: " << m_databaseDir.absolutePath() << MessageStream::end;
    m_databaseMaterials.clear();
    // Files are taken in case-insensitive name order, which fixes the order of the database
    // materials and so the indices that get() uses.
    const QStringList files = m_databaseDir.entryList(QStringList() << "*.t2m",
        QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files)
        read(m_databaseDir.absoluteFilePath(file));     // a bad file is skipped
    // The air material follows all built-in materials and comes before every user material.
    m_databaseMaterials.push_back(createAirMaterial());
    readUserMaterials();
    return databaseMaterialCount() + userMaterialCount() > 0;
}


bool MaterialList::read(QString fileName) {
    MessageStream msg("MaterialList::read", ZEB::MSG_PROGRESS, ZEB::VL_ALWAYS);
    msg << "Read file: " << fileName;
    QFile file(fileName);
    const QString problem = FileAccess::readProblem(fileName);
    if (!problem.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        msg.setMessageType(ZEB::MSG_WARNING);
        msg << "Cannot open file!";     // sent without a line end when msg goes
        noticeUnusableBuiltinFile(fileName, problem);
        return false;
    }
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_12);
    qint32 versionCode = 0;
    qint32 languageCount = 0;
    in >> versionCode >> languageCount;
    // wide enough for every code read, so that subtracting cannot overflow
    const qint64 version = qint64(versionCode) - FILE_VERSION_OFFSET;
    msg << " with version: " << version << MessageStream::end;
    if (version < 0 || version > NEWEST_BUILTIN_VERSION)
        return refuse(msg, fileName, BF_Version, "Material file version not valid.");
    if (version < OLDEST_BUILTIN_VERSION)
        return refuse(msg, fileName, BF_Version, "Material file version too old.");
    // Each language code takes at least the 4-byte length field, so a count that cannot fit the
    // bytes left marks the header as damaged.
    if (languageCount < 1 || !DatabaseFile::countFits(in, languageCount, MIN_STRING_SIZE))
        return refuse(msg, fileName, BF_Damaged, "Material file header damaged.");

    QStringList codes;
    for (int i = 0; i < languageCount; ++i) {
        QString code;
        in >> code;
        codes << code;
    }
    // English is the fallback for empty names; lastIndexOf takes the last "en" if the header lists
    // it twice.
    const int englishIndex = codes.lastIndexOf("en");
    // indexOf gives -1 for a language the file lacks, which max turns into 0, the first language
    // of the file.
    const int languageIndex = std::max(0, static_cast<int>(codes.indexOf(m_languageId)));

    const QString identifier = editionIdentifier();
    QString headerIdentifier;
    in >> headerIdentifier;
    if (in.status() != QDataStream::Ok)
        return refuse(msg, fileName, BF_Damaged, "Material file header damaged.");
    // A file made for another edition identifier is refused before any decryption.
    if (headerIdentifier != identifier)
        return refuse(msg, fileName, BF_Edition, "Material file not valid for this software.");

    qint32 payloadLength = 0;
    in >> payloadLength;
    std::vector<unsigned char> plain;
    // Blowfish works on 8-byte blocks, so the length must be a positive multiple of 8 and must not
    // exceed the bytes left in the file.
    if (payloadLength <= 0 || payloadLength % 8 != 0 || payloadLength > DatabaseFile::bytesLeft(in))
        return refuse(msg, fileName, BF_Damaged, "Material data not valid (ECR 1)");
    std::vector<unsigned char> enciphered(static_cast<std::size_t>(payloadLength));
    in.readRawData(reinterpret_cast<char*>(enciphered.data()), payloadLength);
    // The Latin-1 bytes of the edition identifier are the key, so the header check above also
    // decides whether decryption can work.
    const QByteArray key = identifier.toLatin1();
    if (in.status() != QDataStream::Ok
        || !ZEB::blowfish_decode(std::vector<unsigned char>(key.begin(), key.end()), enciphered, plain))
        return refuse(msg, fileName, BF_Damaged, "Material data not valid (ECR 1)");

    const QByteArray payload(reinterpret_cast<const char*>(plain.data()), static_cast<int>(plain.size()));
    QDataStream data(payload);
    // The decrypted payload uses an older stream version than the outer header, which reads with
    // Qt_5_12.
    data.setVersion(QDataStream::Qt_4_8);     // stream version 12
    QString payloadIdentifier;
    data >> payloadIdentifier;
    // The payload repeats the identifier; a mismatch means the key or data is wrong and is logged
    // as an error, not a warning.
    if (payloadIdentifier != headerIdentifier)
        return refuse(msg, fileName, BF_Damaged, "Key mismatch in material file", ZEB::MSG_ERROR);

    // all records of the file or none: a damaged file adds nothing
    Materials materials;
    // A remainder of 8 bytes or fewer is not read as a record.
    while (!data.atEnd() && DatabaseFile::bytesLeft(data) > 8) {
        BuiltinRecord r;
        if (!readBuiltinRecord(data, languageCount, static_cast<int>(version), r))
            return refuse(msg, fileName, BF_Damaged, "Material file damaged: a record is incomplete.");
        if (!r.kept())
            continue;
        // Only the name falls back, first to English and then to "Unknown"; notes, product name,
        // producer and data source always come from the chosen language, even when empty.
        const QStringList& texts = r.texts[languageIndex];
        QString name = texts[BT_Name];
        if (name.isEmpty() && englishIndex >= 0)
            name = r.texts[englishIndex][BT_Name];
        if (name.isEmpty())
            name = tr("Unknown");
        // The category goes through MaterialCategory's constructor, so an out-of-range stored
        // value becomes None; the id is the one stored in the file.
        auto m = std::make_unique<Material>(name, MaterialCategory(MaterialCategory::category_t(r.category)),
            texts[BT_Notes], texts[BT_ProductName], texts[BT_Producer], texts[BT_DataSource],
            r.rho, r.lambda, r.mu, r.w80, r.wsat, r.Aw, static_cast<unsigned int>(r.id));
        m->setFlags(r.air, r.wood, r.woodBased, r.foil);
        m->dbTypes = r.dbTypes;
        m->mu_min = r.muMin;
        m->mu_max = r.muMax;
        m->sd_value = r.sd;
        m->measuringDate = r.measuringDate;
        m->samplingDate = r.samplingDate;
        m->productionDate = r.productionDate;
        materials.push_back(std::move(m));
    }
    // Records are added only after the whole file has been read, so a file refused halfway adds
    // none.
    std::move(materials.begin(), materials.end(), std::back_inserter(m_databaseMaterials));
    // The count logged is the total in the database part so far, not only this file's records.
    msg << " finished. " << m_databaseMaterials.size() << " materials read." << MessageStream::end;
    return true;
}


QString MaterialList::userDataFile() const {
    return m_userDir.absoluteFilePath(m_userFileName);
}


MaterialList::Materials MaterialList::readUserFile(const DatabaseMerge::FileContent& file, bool& complete,
                                                  QString& problem) {
    Materials result;
    problem = file.problem;
    // a file that is there but cannot be read must not be replaced at exit
    complete = file.state != DatabaseMerge::FileContent::Unreadable;
    // Only a file that is present is parsed; any other state returns an empty list with the
    // problem text passed on.
    if (file.state != DatabaseMerge::FileContent::Present)
        return result;
    QDataStream s(file.bytes);
    s.setVersion(QDataStream::Qt_5_12);
    qint32 count = 0;
    s >> count;
    int version = 1;    // the oldest files start with the count
    if (count < 0) {
        // compared before negating: the lowest qint32 has no positive counterpart
        version = count < -USER_FILE_VERSION ? USER_FILE_VERSION + 1 : -count;
        s >> count;
    }
    // A layout above 4 or a negative count leaves the file incomplete with nothing read.
    if (s.status() != QDataStream::Ok || version > USER_FILE_VERSION || count < 0) {
        complete = false;       // damaged, or written by a newer program
        return result;
    }
    // Example: a count of 20 with 1000 bytes left at layout 4 allows 1000/112 = 8 records, so 8
    // are read and the file counts as incomplete.
    const qint64 fitting = std::min<qint64>(count, DatabaseFile::bytesLeft(s) / minUserRecordSize(version));
    complete = fitting == count;
    for (qint64 i = 0; i < fitting; ++i) {
        auto m = std::make_unique<Material>();
        // Each record takes a fresh user id, whatever ids the file held.
        if (!m->readMaterial(s, version, nextUserId())) {
            complete = false;
            // Records read before the failing one are kept and returned.
            break;
        }
        result.push_back(std::move(m));
    }
    return result;
}


// Reads any user material file without touching this list; null pointers skip the outputs.
MaterialList::Materials MaterialList::readUserMaterials(const QString& fileName, bool* complete, QString* problem) {
    bool readToEnd = true;
    QString readProblem;
    Materials materials = readUserFile(DatabaseMerge::read(fileName), readToEnd, readProblem);
    if (complete)
        *complete = readToEnd;
    if (problem)
        *problem = readProblem;
    return materials;
}


bool MaterialList::readUserMaterials() {
    // the bytes read are those compared at save: a file changed since is merged, not replaced
    const DatabaseMerge::FileContent file = DatabaseHistory::read(userDataFile());
    bool complete = true;
    QString problem;
    Materials materials = readUserFile(file, complete, problem);
    // The bytes just read become the base for the next save; an incomplete file is passed on as
    // one to keep rather than overwrite.
    startFrom(file, !complete);
    if (!complete)
        setAsideDamaged(problem, materials.size(), "MaterialList::readUserMaterials", DatabaseFile::FoundWhenRead);
    // An empty read keeps whatever user materials the list already holds.
    if (!materials.empty())
        m_userMaterials = std::move(materials);
    return !m_userMaterials.empty();
}


bool MaterialList::saveUserData() const {
    // m_protectFile is passed on, so the file is written with the protection set for a damaged
    // file.
    return writeTo(userDataFile(), m_protectFile);
}


void MaterialList::writeList(QDataStream& s, const QString& /*path*/) const {
    // The negative version comes first, so readUserFile can tell this layout from files that start
    // with the count.
    s << -USER_FILE_VERSION << static_cast<qint32>(m_userMaterials.size());
    for (const auto& m : m_userMaterials)
        m->writeMaterial(s, USER_FILE_VERSION);
}


void MaterialList::takeIn(const DatabaseMerge::FileContent& now) {
    // merge compares the file on disk now with the list, using readUserFile to parse it and
    // entries to write the materials back.
    const DatabaseMerge::Result merged = merge(now, m_userMaterials, readUserFile, entries);
    if (!merged.drop.empty())
        emit materialRemoved();
    // Only the last user material is reported, even when the merge added several.
    if (!merged.take.empty())
        emit materialAdded(m_userMaterials.back().get());
}


bool MaterialList::writeInto(const QString& folder) const {
    // A copy written into another folder is never protected.
    return writeTo(QDir(folder).absoluteFilePath(m_userFileName), false);
}


// Call order matters: the path is changed first, so markSaved reads the file in the new folder as
// the base for the next save.
void MaterialList::adoptFolder(const QString& folder) {
    m_userDir.setPath(folder);
    // the protection was for a damaged file in the previous folder
    m_protectFile = false;
    m_protectedAtSave = false;
    markSaved();
}


void MaterialList::markSaved() {
    startFrom(DatabaseHistory::read(userDataFile()), false);
}


// One index runs over both parts. Example: with 120 database materials, index 125 gives user
// material 5, and an index past both parts gives null.
Material* MaterialList::get(unsigned int index) const {
    if (index < m_databaseMaterials.size())
        return m_databaseMaterials[index].get();
    // Reached only when index is at least the database size, so the subtraction cannot wrap.
    index -= static_cast<unsigned int>(m_databaseMaterials.size());
    return index < m_userMaterials.size() ? m_userMaterials[index].get() : nullptr;
}


namespace {

Material* findById(const MaterialList::Materials& materials, unsigned int id) {
    auto it = std::find_if(materials.begin(), materials.end(),
                           [id](const std::unique_ptr<Material>& m) { return m->materialId == id; });
    return it == materials.end() ? nullptr : it->get();
}

} // namespace


// The database part is searched first, so a built-in id that matches a user id hides the user
// material.
Material* MaterialList::getFromId(unsigned int id) const {
    Material* m = findById(m_databaseMaterials, id);
    return m ? m : findById(m_userMaterials, id);
}


bool MaterialList::isUserMaterial(unsigned int id) const {
    return findById(m_userMaterials, id) != nullptr;
}


// The copy always gets a new id; the id in m is ignored, and the new one is returned to the
// caller.
unsigned int MaterialList::add(const Material& m) {
    auto copy = std::make_unique<Material>(m);
    copy->materialId = nextUserId();
    m_userMaterials.push_back(std::move(copy));
    m_changed = true;
    return m_userMaterials.back()->materialId;
}


bool MaterialList::changeUserMaterial(const Material& m) {
    // Only user materials can be changed; a database id returns false without any change.
    Material* target = findById(m_userMaterials, m.materialId);
    if (!target)
        return false;
    *target = m;
    m_changed = true;
    return true;
}


// Only a user material can be erased; database materials stay as they are.
bool MaterialList::erase(unsigned int id) {
    auto it = std::find_if(m_userMaterials.begin(), m_userMaterials.end(),
                           [id](const std::unique_ptr<Material>& m) { return m->materialId == id; });
    if (it == m_userMaterials.end())
        return false;
    m_userMaterials.erase(it);
    m_changed = true;
    return true;
}


// Distinct translated names in order of first appearance among database materials; user materials
// are not scanned, and the air material adds Miscellaneous.
QStringList MaterialList::getCategories() const {
    QStringList names;
    for (const auto& m : m_databaseMaterials) {
        const QString name = MaterialCategory::name(m->cat.category);
        if (!names.contains(name))
            names << name;
    }
    return names;
}


std::unique_ptr<Material> MaterialList::createAirMaterial() {
    const QString notes =
        tr("Thermal conductivity will be calculated from construction and heat flow according to DIN EN ISO 6946 5.3.") + " "
        + tr("Vapour diffusion resistance factor will be calculated from construction according to DIN EN ISO 13788 4.1.");
    // Arguments after the texts: density 1.23, conductivity 0.025, diffusion factor 1, w80 1e-5,
    // wsat 1, Aw 0 and id 0.
    auto air = std::make_unique<Material>(tr("Air space (not ventilated)"),
        MaterialCategory(MaterialCategory::Miscellaneous), notes, QString(), QString(), QString(),
        1.23, 0.025, 1, 1e-5, 1, 0, 0);
    air->setFlags(true, false, false, false);
    // Type 7 is in the list, yet kept() would still drop this record from a built-in file because
    // it is air.
    air->dbTypes = { 0, 1, 2, 6, 7, 8 };
    air->mu_min = 1;
    air->mu_max = 1;
    return air;
}


// Appends three fixed materials to the database part, each with id 0, so getFromId cannot tell
// them apart.
void MaterialList::createExampleList() {
    struct Example {
        const char*                     name;
        MaterialCategory::category_t    cat;
        double                          rho, lambda, mu, w80, wsat, Aw;
    };
    const Example examples[] = {
        { "Ziegel", MaterialCategory::BuildingBrick,    2100, 0.9,  12, 0.06, 0.25, 1.23 },
        { "Putz",   MaterialCategory::PlasterAndMortar, 1800, 0.9,  12, 0.06, 0.25, 1.23 },
        { "MiWo",   MaterialCategory::Insulation,        800, 0.06,  3, 0.01, 0.8,  0.45 }
    };
    for (const Example& e : examples)
        m_databaseMaterials.push_back(std::make_unique<Material>(QString::fromLatin1(e.name), MaterialCategory(e.cat),
            QString(), QString(), QString(), QStringLiteral("Custom"), e.rho, e.lambda, e.mu, e.w80, e.wsat, e.Aw, 0));
}


namespace {

const char* const READ_1_9_MATERIAL = "[T2_MaterialList read_1_9_material]";
const char* const READ_1_9_LIST = "[T2_MaterialList read_1_9_list]";
const char* const CONTEXT = "MaterialList";

// Messages of a version 1.9 material block, by OldMaterialBlock::Result.
const char* const READ_1_9_ERRORS[] = {
    "",
    QT_TRANSLATE_NOOP("MaterialList", "Error reading material name!"),
    QT_TRANSLATE_NOOP("MaterialList", "Invalid keyword!"),
    QT_TRANSLATE_NOOP("MaterialList", "Error reading material parameter 'rho'!"),
    QT_TRANSLATE_NOOP("MaterialList", "Error reading material parameter 'lambda'!"),
    QT_TRANSLATE_NOOP("MaterialList", "Error reading material parameter 'mew'!"),
    QT_TRANSLATE_NOOP("MaterialList", "Error reading material parameter 'w_hyg'!"),
    QT_TRANSLATE_NOOP("MaterialList", "Error reading material parameter 'w_h80'!"),
    QT_TRANSLATE_NOOP("MaterialList", "Error reading material parameter 'w_sat'!"),
    QT_TRANSLATE_NOOP("MaterialList", "Error reading material parameter 'Aw'!"),
};

const OldMaterialBlock::Dialect VERSION_1_9 = {true, true};

// The lines a block must have. Lists of version 1.3 may lack a readable density, and
// older lists the water absorption coefficient: those keep 0.
struct RequiredLine {
    const char* keyword;
    const char* alternative;
};

// The moisture content may be given under either keyword; the water absorption coefficient is not
// required.
const RequiredLine REQUIRED_LINES[] = {
    {"Name", nullptr}, {"Rho", nullptr}, {"Lambda", nullptr}, {"Mew", nullptr}, {"W_hyg", "W_h80"}, {"W_sat", nullptr},
};

/*! An exception of the list reader with a translated message. */
ZEB::Exception listError(const char* sourceText) {
    return ZEB::Exception(translatedUtf8(CONTEXT, sourceText), READ_1_9_LIST);
}

/*! An exception naming a line of the block that begins in line blockLine and what is wrong there. */
ZEB::Exception lineError(long line, long blockLine, const QString& fault) {
    return ZEB::Exception(QCoreApplication::translate("MaterialList", "Line %1 of the material block that begins in "
                                                      "line %2: %3").arg(line).arg(blockLine).arg(fault).toStdString(),
                          READ_1_9_MATERIAL);
}

/*! What is wrong with a value the strict reading refused, or with the value it set; empty when nothing is. */
QString valueFault(OldMaterialBlock::Result result, const KeywordLine& line, const Material& values) {
    // A range check applies only to a line that was read, using the value stored for its keyword;
    // other results give no fault text here.
    if (result == OldMaterialBlock::NotFinite)
        return QCoreApplication::translate("MaterialList", "the value '%1' is not a finite number.")
            .arg(QString::fromStdString(line.rest));
    if (result == OldMaterialBlock::WrongUnit)
        return QCoreApplication::translate("MaterialList", "the unit of '%1' does not fit the keyword '%2'.")
            .arg(QString::fromStdString(line.rest), QString::fromStdString(line.keyword));
    InputQuantity quantity;
    double value = 0;
    if (result == OldMaterialBlock::Ok && OldMaterialBlock::storedValue(line.keyword, values, quantity, value))
        return InputData::materialValueFault(quantity, value);
    return QString();
}

/*! Throws for the first line of REQUIRED_LINES the block that begins in line blockLine lacks. */
void checkRequiredLines(const std::set<std::string>& keywords, const std::string& version, long blockLine) {
    for (const RequiredLine& r : REQUIRED_LINES) {
        if (keywords.count(r.keyword) || (r.alternative && keywords.count(r.alternative))
            || (std::string(r.keyword) == "Rho" && OldMaterialBlock::isVersion13(version)))
            continue;
        const QString text = r.alternative
            ? QCoreApplication::translate("MaterialList", "The material block that begins in line %1 has neither a "
                                          "line '%2' nor a line '%3'.").arg(blockLine).arg(r.keyword, r.alternative)
            : QCoreApplication::translate("MaterialList", "The material block that begins in line %1 has no line "
                                          "'%2'.").arg(blockLine).arg(r.keyword);
        throw ZEB::Exception(text.toStdString(), READ_1_9_MATERIAL);
    }
}

/*! Reads one material block, from the line after its MATERIAL_DEFINITION line (line
    startLine) up to and including its closing line; the material takes the next user id.
    The end of the file inside the block is an error: the list is cut short. So are a
    missing line, a number that is not finite, a unit of another quantity and a value
    outside the range the fields accept: such a material would calculate nonsense. */
std::unique_ptr<Material> read_1_9_material(std::istream& in, const std::string& version, long startLine) {
    Material values;
    // A first-edition block may carry no category; it keeps Miscellaneous unless a line sets one.
    values.cat = MaterialCategory(MaterialCategory::Miscellaneous);
    std::set<std::string> keywords;
    KeywordLineResult lineResult = KLR_End;
    QString fault;
    try {
        KeywordLine line;
        // The loop stops at the first value fault, at the end of the file or at the first line
        // that is not a keyword line, such as the closing line.
        while (fault.isEmpty() && (lineResult = OldMaterialBlock::readLine(in, line)) == KLR_Keyword) {
            const OldMaterialBlock::Result result = OldMaterialBlock::apply(VERSION_1_9, line, version, values);
            if (result == OldMaterialBlock::Ignored)
                continue;
            fault = valueFault(result, line, values);
            if (fault.isEmpty() && result != OldMaterialBlock::Ok)
                throw ZEB::Exception(translatedUtf8(CONTEXT, READ_1_9_ERRORS[result]), READ_1_9_MATERIAL);
            keywords.insert(line.keyword);
        }
    }
    catch (std::exception& ex) {
        throw ZEB::Exception(QCoreApplication::translate("MaterialList", "Error reading material data because '%1'!")
                                 .arg(QString::fromStdString(readerErrorText(ex))).toStdString(),
                             READ_1_9_MATERIAL);
    }
    if (!fault.isEmpty())
        throw lineError(linesRead(in), startLine, fault);
    if (lineResult == KLR_End)
        throw ZEB::Exception(fileEndsInside("MATERIAL_DEFINITION", startLine), READ_1_9_MATERIAL);
    checkRequiredLines(keywords, version, startLine);
    // The id is taken only after all checks pass, so a refused block uses none.
    const unsigned int id = nextUserId();
    auto m = std::make_unique<Material>(values.name, values.cat, values.notes, values.productName, values.producer,
                                        values.dataSource, values.rho, values.m_lambda,
                                        values.m_mu, values.w_80, values.w_sat, values.m_Aw, id);
    // Blocks of this format carry no foil flag, so it is always false.
    m->setFlags(values.isAir(), values.isWood(), values.isWoodBased(), false);
    return m;
}

/*! The list body behind the line of MATERIAL_LIST (line startLine), up to its closing line.
    A file that ends before it is cut short: an error, as a cut block is. */
MaterialList::Materials read_1_9_blocks(std::istream& in, const std::string& version, long startLine) {
    MaterialList::Materials materials;
    std::string line;
    while (readTextLine(in, line)) {
        ZEB::remove_comment(line);
        // Comments are removed and the line is trimmed before comparing, so "} // end" also closes
        // the list.
        if (ZEB::trim_copy(line) == "}")
            return materials;
        if (line.empty())
            continue;
        std::istringstream words(line);
        std::string keyword;
        std::string blockStart;
        // The keyword and the opening brace must be on the same line.
        words >> keyword >> blockStart;
        if (normaliseKeyword(keyword) != "MATERIAL_DEFINITION")
            throw listError(QT_TRANSLATE_NOOP("MaterialList", "Invalid keyword!"));
        if (blockStart != "{")
            throw listError(QT_TRANSLATE_NOOP("MaterialList", "Block start '{' of material definition missing!"));
        materials.push_back(read_1_9_material(in, version, linesRead(in)));
    }
    // Reached only when the input ends before the closing line.
    throw ZEB::Exception(fileEndsInside("MATERIAL_LIST", startLine), READ_1_9_LIST);
}

} // namespace


MaterialList::Materials MaterialList::read_1_9_list(const std::string& fileName) {
    // A file that cannot be read is reported with the problem text alone, without the list
    // context.
    const QString problem = FileAccess::readProblem(QString::fromStdString(fileName));
    if (!problem.isEmpty())
        throw ZEB::Exception(problem.toStdString(), READ_1_9_LIST);
    std::ifstream in(fileName);
    std::string keyword;
    std::string version;
    // The first word must contain FileVersion once normalised, and the second is the version that
    // decides the block rules, such as the exemption for version 1.3.
    if (!readWord(in, keyword) || !readWord(in, version) || normaliseKeyword(keyword).find("FileVersion") == std::string::npos)
        throw listError(QT_TRANSLATE_NOOP("MaterialList", "Keyword 'FileVersion' missing!"));
    std::string listKeyword;
    if (!readWord(in, listKeyword) || listKeyword != "MATERIAL_LIST")
        throw listError(QT_TRANSLATE_NOOP("MaterialList", "Keyword 'MATERIAL_LIST' missing!"));
    // Errors inside the list are wrapped with the file name; the header errors above are thrown as
    // they are.
    try {
        std::string rest;
        readTextLine(in, rest);
        // Only the rest of the MATERIAL_LIST line is searched for the opening brace, after
        // comments are removed.
        if (ZEB::remove_comment(rest).find('{') == std::string::npos)
            throw listError(QT_TRANSLATE_NOOP("MaterialList", "Missing block start!"));
        return read_1_9_blocks(in, version, linesRead(in));
    }
    catch (std::exception& ex) {
        throw ZEB::Exception(QCoreApplication::translate("MaterialList", "Error reading material list from file '%1'!\n%2")
                                 .arg(QString::fromStdString(fileName), QString::fromStdString(readerErrorText(ex)))
                                 .toStdString(), READ_1_9_LIST);
    }
}
