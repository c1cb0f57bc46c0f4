#include "T2_DatabaseHistory.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QSaveFile>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "T2_MessageStream.h"

namespace {

const QByteArray LINEAGE_SUFFIX = ".lineage";
const QByteArray LINEAGE_HEADER = "Vexalon2 lineage 1";
const QByteArray CUTOFF_KEY = "cutoff";
// the saves a lineage names: far more than all copies save while one copy runs
const std::size_t MAX_SAVES = 256;
// a lineage text of MAX_SAVES lines is about 12 kB
const qint64 MAX_LINEAGE_TEXT = 1024 * 1024;
// the older lists a copy keeps the files of, besides the one read and its own
const qint64 HISTORY_BYTES = 16 * 1024 * 1024;

bool parseNumber(const QByteArray& text, qint64 lowest, qint64& number) {
    bool ok = false;
    number = text.toLongLong(&ok);
    return ok && number >= lowest;
}

bool isFingerprint(const QByteArray& text) {
    return text.size() == 40 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

QByteArray contentsOf(const DatabaseMerge::FileContent& file) {
    return file.state == DatabaseMerge::FileContent::Present ? file.bytes : QByteArray();
}

} // namespace


QByteArray DatabaseLineage::fingerprint(const QByteArray& bytes) {
    // tells contents apart; nothing depends on it being hard to forge
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}


DatabaseLineage DatabaseLineage::of(const DatabaseMerge::FileContent& file) {
    const QByteArray id = fingerprint(contentsOf(file));
    DatabaseLineage lineage = parse(file.lineage);
    if (lineage.m_valid && lineage.m_head == id)
        return lineage;
    lineage = DatabaseLineage();
    lineage.m_head = id;
    if (file.state == DatabaseMerge::FileContent::Present)
        lineage.addUnknown(id);
    else
        lineage.m_generations[id] = 0;
    return lineage;
}


DatabaseLineage DatabaseLineage::parse(const QByteArray& text) {
    DatabaseLineage lineage;
    const QList<QByteArray> lines = text.split('\n');
    // a header, the cutoff, at least the file itself, and the end of the last line
    if (lines.size() < 4 || lines.front() != LINEAGE_HEADER || !lines.back().isEmpty())
        return lineage;
    const QList<QByteArray> cutoff = lines[1].split(' ');
    if (cutoff.size() != 2 || cutoff[0] != CUTOFF_KEY || !parseNumber(cutoff[1], -1, lineage.m_cutoff))
        return lineage;
    for (int i = 2; i < lines.size() - 1; ++i) {
        const QList<QByteArray> save = lines[i].split(' ');
        qint64 generation = 0;
        if (save.size() != 2 || !isFingerprint(save[0]) || !parseNumber(save[1], 0, generation))
            return lineage;
        qint64& listed = lineage.m_generations[save[0]];
        listed = std::max(listed, generation);
    }
    lineage.m_head = lines[2].left(40);
    lineage.m_valid = true;
    return lineage;
}


qint64 DatabaseLineage::generation(const QByteArray& id) const {
    const auto it = m_generations.find(id);
    return it == m_generations.end() ? -1 : it->second;
}


bool DatabaseLineage::sharesASaveWith(const DatabaseLineage& other) const {
    static const QByteArray emptyList = fingerprint(QByteArray());
    return std::any_of(m_generations.begin(), m_generations.end(), [&](const auto& save) {
        return save.first != emptyList && other.contains(save.first);
    });
}


void DatabaseLineage::add(const DatabaseLineage& other) {
    for (const auto& [id, generation] : other.m_generations) {
        qint64& listed = m_generations[id];
        listed = std::max(listed, generation);
    }
    m_cutoff = std::max(m_cutoff, other.m_cutoff);
    keepNewest();
}


void DatabaseLineage::addUnknown(const QByteArray& id) {
    // generation 0 is the empty list's, which has no ancestors
    const qint64 generation = std::max<qint64>(newest() + 1, 1);
    m_generations[id] = generation;
    m_cutoff = std::max(m_cutoff, generation - 1);
    keepNewest();
}


void DatabaseLineage::addSave(const QByteArray& id) {
    m_generations[id] = newest() + 1;
    m_head = id;
    keepNewest();
}


qint64 DatabaseLineage::newest() const {
    qint64 result = -1;
    for (const auto& save : m_generations)
        result = std::max(result, save.second);
    return result;
}


void DatabaseLineage::keepNewest() {
    if (m_generations.size() <= MAX_SAVES)
        return;
    std::vector<qint64> generations;
    for (const auto& save : m_generations)
        generations.push_back(save.second);
    std::nth_element(generations.begin(), generations.begin() + MAX_SAVES, generations.end(), std::greater<>());
    // a generation is kept whole or not at all, so that every save above the cutoff stays listed
    const qint64 cutoff = generations[MAX_SAVES];
    for (auto it = m_generations.begin(); it != m_generations.end();)
        it = it->second <= cutoff && it->first != m_head ? m_generations.erase(it) : std::next(it);
    m_cutoff = std::max(m_cutoff, cutoff);
}


bool DatabaseLineage::write(const QString& path) const {
    QByteArray text = LINEAGE_HEADER + '\n' + CUTOFF_KEY + ' ' + QByteArray::number(m_cutoff) + '\n';
    text += m_head + ' ' + QByteArray::number(generation(m_head)) + '\n';
    for (const auto& [id, generation] : m_generations)
        if (id != m_head)
            text += id + ' ' + QByteArray::number(generation) + '\n';
    QSaveFile file(path + LINEAGE_SUFFIX);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}


QByteArray DatabaseLineage::readText(const QString& path) {
    // read at every first read of a database: without the file machinery, it costs next to nothing
    const int fd = ::open(QFile::encodeName(path + LINEAGE_SUFFIX).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    QByteArray text;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= MAX_LINEAGE_TEXT) {
        text.resize(int(info.st_size));
        const ssize_t read = ::read(fd, text.data(), size_t(text.size()));
        text.resize(read == ssize_t(text.size()) ? int(read) : 0);
    }
    ::close(fd);
    return text;
}


DatabaseMerge::FileContent DatabaseHistory::read(const QString& path) {
    FileContent file = DatabaseMerge::read(path);
    file.lineage = DatabaseLineage::readText(path);
    return file;
}


DatabaseMerge::FileContent DatabaseHistory::readIfChanged(const FileContent& known, const QString& path) {
    return DatabaseMerge::readIfChanged(known, path, read);
}


void DatabaseHistory::start(const FileContent& file) {
    m_states.assign(1, State{ file, QByteArray(), 0, true });
    m_known = DatabaseLineage();
    m_resolved = false;
}


void DatabaseHistory::resolve() {
    if (m_resolved)
        return;
    State& read = m_states.front();
    m_known = DatabaseLineage::of(read.file);
    read.id = m_known.head();
    read.generation = m_known.generation(read.id);
    m_resolved = true;
}


DatabaseMerge::Entries DatabaseHistory::takeIn(const FileContent& now, const EntriesOf& entriesOf) {
    resolve();
    const DatabaseLineage lineage = DatabaseLineage::of(now);
    Entries result = base(lineage, entriesOf);
    if (lineage.isValid())
        m_known.add(lineage);
    else
        m_known.addUnknown(lineage.head());
    push(State{ now, lineage.head(), m_known.generation(lineage.head()), true });
    return result;
}


DatabaseMerge::Entries DatabaseHistory::base(const DatabaseLineage& theirs, const EntriesOf& entriesOf) const {
    // a file of unknown ancestry may have been written from this copy's list: its removals count
    if (!theirs.isValid())
        return entriesOf(file());
    // the newest list the file was written from; one of a generation the lineage may leave out
    // is taken as one of them
    for (auto it = m_states.rbegin(); it != m_states.rend(); ++it) {
        if (theirs.contains(it->id) || it->generation <= theirs.cutoff())
            return entriesOf(it->kept ? it->file : file());
    }
    // written from none of them: by a copy that never saw this copy's saves (the file was deleted
    // meanwhile). Only when it shares no save at all with them does it count from an empty list.
    if (theirs.isComplete() && !theirs.sharesASaveWith(m_known))
        return Entries();
    return entriesOf(m_states.front().file);
}


void DatabaseHistory::saved(const FileContent& file, const QString& path) {
    resolve();
    const QByteArray id = DatabaseLineage::fingerprint(contentsOf(file));
    m_known.addSave(id);
    push(State{ file, id, m_known.generation(id), true });
    if (!m_known.write(path))
        MessageStream("DatabaseHistory::saved", ZEB::MSG_WARNING, ZEB::VL_ALWAYS)
            << "Cannot write '" << path << LINEAGE_SUFFIX.constData() << "'; another running copy of the program "
            << "will count its changes from its own last save." << MessageStream::end;
}


void DatabaseHistory::push(State state) {
    m_states.push_back(std::move(state));
    keepWithinMemory();
}


void DatabaseHistory::keepWithinMemory() {
    qint64 total = 0;
    for (std::size_t i = 1; i + 1 < m_states.size(); ++i)
        total += m_states[i].file.bytes.size();
    for (std::size_t i = 1; i + 1 < m_states.size() && total > HISTORY_BYTES; ++i) {
        State& state = m_states[i];
        total -= state.file.bytes.size();
        state.file.bytes = QByteArray();
        state.kept = false;
    }
}
