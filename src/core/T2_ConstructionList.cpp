/*
 * Keeps the user's construction list in memory and keeps it in step with one file in the database
 * folder through UserDatabase. read fills the list and m_stored from the file's bytes, flags
 * damage, and hands the same bytes to startFrom, so a later save can tell whether the file changed
 * meanwhile and merge it through takeIn. writeList serialises the list for writeTo, and the
 * destructor saves. m_stored is the reference for in-place changes, since names and notes are
 * edited through construction() without passing through this class.
 */
#include "T2_ConstructionList.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "T2_DatabaseFile.h"
#include "T2_FileAccess.h"
#include "T2_Globals.h"
#include "T2_MaterialList.h"
#include "T2_MessageStream.h"
#include "T2_Settings.h"

namespace {

// Only files of this version count as undamaged when read.
const qint32 FILE_VERSION = 1;
// version, layer count, name and notes of an empty construction record
const qint64 MIN_CONSTRUCTION_SIZE = 16;

// materials of the example construction
const unsigned int EXAMPLE_WALL_ID = 493;
const unsigned int EXAMPLE_INSULATION_ID = 282;

// Builds one merge entry per construction: its name and a writer that serialises a copy under the
// name the merge passes, leaving the stored construction unchanged.
DatabaseMerge::Entries entries(const std::vector<Construction>& constructions) {
    DatabaseMerge::Entries result;
    for (const Construction& c : constructions)
        result.push_back(DatabaseMerge::entry(c.name(), [&c](QDataStream& s, const QString& name) {
            Construction named = c;
            named.setName(name);
            named.write(s);
        }));
    return result;
}

} // namespace


ConstructionList::ConstructionList(const QString& languageId) :
    UserDatabase({ "construction file", "constructions", "ConstructionList::save", "ConstructionList::write" }),
    m_languageId(languageId),
    m_dir(Settings::instance().userMaterialsDir()),
    m_fileName("ConstructionData.constr")
{
}


ConstructionList::~ConstructionList() {
    save();
}


unsigned int ConstructionList::maxConstructionSize() const {
    std::size_t result = 0;
    for (const Construction& c : m_constructions)
        result = std::max(result, c.layers.size());
    return static_cast<unsigned int>(result);
}


const Construction* ConstructionList::findEqual(const Construction& c) const {
    auto it = std::find_if(m_constructions.begin(), m_constructions.end(),
                           [&c](const Construction& other) { return other.equal(c); });
    return it == m_constructions.end() ? nullptr : &*it;
}


// Duplicates are dropped silently with no signal. The pointer emitted points into the vector, and
// the next push_back invalidates it.
void ConstructionList::add(const Construction& c) {
    if (findEqual(c) != nullptr)
        return;
    m_constructions.push_back(c);
    m_changed = true;
    emit constructionAdded(&m_constructions.back());
}


// Out-of-range indices are rejected before erasing, so no signal is sent for them.
bool ConstructionList::remove(unsigned int i) {
    if (i >= m_constructions.size())
        return false;
    m_constructions.erase(m_constructions.begin() + i);
    m_changed = true;
    emit constructionRemoved();
    return true;
}


QString ConstructionList::filePath() const {
    return m_dir.absoluteFilePath(m_fileName);
}


bool ConstructionList::read() {
    MessageStream("ConstructionList::read", ZEB::MSG_PROGRESS, ZEB::VL_ALWAYS)
        << "Construction directory: " << m_dir.absolutePath() << MessageStream::end;
    return read(m_fileName);
}


bool ConstructionList::read(const QString& fileName) {
    const QString path = m_dir.absoluteFilePath(fileName);
    // the bytes read are those compared at save: a file changed since is merged, not replaced
    const DatabaseMerge::FileContent file = DatabaseHistory::read(path);
    QString problem;
    const bool ok = readFile(path, file, m_constructions, m_readDamaged, problem);
    m_stored = m_constructions;
    // Tells whether fileName names the user's own construction file, whether it was given as a
    // relative or an absolute name.
    const bool ownFile = QFileInfo(path) == QFileInfo(filePath());
    startFrom(file, m_readDamaged || !ownFile);
    // the file is rewritten at exit: keep the original of a damaged or newer file
    if (m_readDamaged && ownFile)
        setAsideDamaged(problem, m_constructions.size(), "ConstructionList::read2", DatabaseFile::FoundWhenRead);
    return ok;
}


bool ConstructionList::readFile(const QString& path, const DatabaseMerge::FileContent& file,
                                std::vector<Construction>& constructions, bool& damaged, QString& problem) {
    problem = file.problem;
    // a file that is there but cannot be read must not be replaced at exit
    damaged = file.state == DatabaseMerge::FileContent::Unreadable;
    // A missing file returns false but is not flagged damaged, so read() sets nothing aside.
    if (file.state != DatabaseMerge::FileContent::Present)
        return false;
    qint32 version = 0;
    bool complete = false;
    constructions = constructionsOf(file, version, complete);
    MessageStream("ConstructionList::read2", ZEB::MSG_PROGRESS, ZEB::VL_ALWAYS)
        << "Read construction file: " << path << " with version: " << version << MessageStream::end;
    damaged = !complete || version != FILE_VERSION;
    // A complete file that holds no constructions still returns false, although it is not flagged
    // damaged.
    return complete && !constructions.empty();
}


std::vector<Construction> ConstructionList::constructionsOf(const DatabaseMerge::FileContent& file, qint32& version,
                                                            bool& complete) {
    std::vector<Construction> constructions;
    QDataStream s(file.bytes);
    s.setVersion(QDataStream::Qt_5_12);
    version = 0;
    s >> version;
    quint32 count = 0;
    s >> count;
    // a count beyond the data present is damage: read what is there
    const qint64 fitting = std::min<qint64>(count, DatabaseFile::bytesLeft(s) / MIN_CONSTRUCTION_SIZE);
    bool recordsOk = s.status() == QDataStream::Ok;
    for (qint64 i = 0; recordsOk && i < fitting; ++i) {
        // The name read from the record replaces this placeholder name.
        Construction c(QCoreApplication::translate("Construction", "Unknown"));
        recordsOk = c.read(s);
        if (recordsOk)
            constructions.push_back(c);
    }
    complete = recordsOk && fitting == count;
    return constructions;
}


bool ConstructionList::write() const {
    return writeTo(filePath(), m_protectFile);
}


void ConstructionList::writeList(QDataStream& s, const QString& path) const {
    MessageStream("ConstructionList::write", ZEB::MSG_PROGRESS, ZEB::VL_ALWAYS)
        << "Write construction file: " << path << MessageStream::end;
    // The count is written as a qint32 and read back as a quint32. Both are four bytes, so the
    // format agrees.
    s << FILE_VERSION << static_cast<qint32>(m_constructions.size());
    for (const Construction& c : m_constructions)
        c.write(s);
}


void ConstructionList::takeIn(const DatabaseMerge::FileContent& now) {
    // Reads the file's current content as read() does, and turns damage into an incomplete result
    // for the merge.
    const auto read = [this](const DatabaseMerge::FileContent& file, bool& complete, QString& problem) {
        std::vector<Construction> list;
        bool damaged = false;
        readFile(filePath(), file, list, damaged, problem);
        complete = !damaged;
        return list;
    };
    const DatabaseMerge::Result merged = merge(now, m_constructions, read, entries);
    if (!merged.drop.empty())
        emit constructionRemoved();
    // Only one signal is sent, however many constructions were added, and it points at the last
    // one.
    if (!merged.take.empty())
        emit constructionAdded(&m_constructions.back());
}


bool ConstructionList::writeInto(const QString& folder) const {
    // No protection is asked for a copy written to another folder.
    return writeTo(QDir(folder).absoluteFilePath(m_fileName), false);
}


void ConstructionList::adoptFolder(const QString& folder) {
    m_dir.setPath(folder);
    // the protection was for a damaged file in the previous folder
    m_protectFile = false;
    m_protectedAtSave = false;
    // markSaved reads whatever file is already in the new folder and uses it as the base for later
    // merges.
    markSaved();
}


void ConstructionList::markSaved() {
    m_stored = m_constructions;
    startFrom(DatabaseHistory::read(filePath()), false);
}


bool ConstructionList::changedInPlace() const {
    // Lists of different lengths count as a change. Otherwise the pairs are compared with
    // Construction::equal, so a changed width alone is not noticed.
    return !std::equal(m_constructions.begin(), m_constructions.end(), m_stored.begin(), m_stored.end(),
                       [](const Construction& a, const Construction& b) { return a.equal(b); });
}


void ConstructionList::createExampleList() {
    const MaterialList* materials = Globals::instance().materialList();
    const Material* wall = materials->getFromId(EXAMPLE_WALL_ID);
    const Material* insulation = materials->getFromId(EXAMPLE_INSULATION_ID);
    // If either material is missing from the database, no example is made.
    if (!wall || !insulation)
        return;
    const std::vector<MaterialLayer> layers = {
        MaterialLayer(*wall, 0.12), MaterialLayer(*insulation, 0.08), MaterialLayer(*wall, 0.12)
    };
    m_constructions.push_back(Construction(tr("example construction"), layers));
    // written at exit, but not the user's work
    m_stored = m_constructions;
    m_changed = true;
}


std::vector<Construction> ConstructionList::readConstructions(const QString& fileName, const QString& /*languageId*/,
                                                              QString* problem) {
    // a plain list, never a database object, so that nothing is written back
    std::vector<Construction> constructions;
    bool damaged = false;
    QString readProblem;
    if (!readFile(fileName, DatabaseMerge::read(fileName), constructions, damaged, readProblem))
        constructions.clear();
    if (problem != nullptr)
        *problem = readProblem;
    return constructions;
}
