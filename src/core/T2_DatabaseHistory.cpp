#include "T2_DatabaseHistory.h"

#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray LINEAGE_SUFFIX = ".lineage";
const QByteArray LINEAGE_HEADER = "Vexalon2 lineage 2";
const QByteArray FILE_KEY = "file";
const QByteArray PREVIOUS_KEY = "previous";
const QByteArray CUTOFF_KEY = "cutoff";
const QByteArray SAVE_KEY = "save";
const QByteArray MARK_KEY = "mark";
const QByteArray END_KEY = "end";
// running copies a lineage names: far more than save into one file while one copy runs
const std::size_t MAX_SAVES = 256;
// files of unknown descent a lineage names
const std::size_t MAX_MARKS = 32;
// a lineage of MAX_SAVES and MAX_MARKS, twice, is about 25 kB
const qint64 MAX_LINEAGE_TEXT = 1024 * 1024;
// the largest count or generation read: a save can always count one past it
const qint64 MAX_NUMBER = qint64(1) << 53;
// the lists a copy keeps besides the one read and its own, and the memory their files may take
const std::size_t MAX_KEPT_LISTS = 32;
const qint64 HISTORY_BYTES = 16 * 1024 * 1024;

bool parseNumber(const QByteArray& text, qint64 lowest, qint64& number) {
    bool ok = false;
    number = text.toLongLong(&ok);
    return ok && number >= lowest && number <= MAX_NUMBER;
}

bool isHex(const QByteArray& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

QByteArray hex64(quint64 value) {
    return QByteArray::number(value, 16).rightJustified(16, '0');
}

// A 64-bit hash of the kind of xxHash64: tells the contents of files apart at a few instructions per
// 8 bytes. Nothing depends on it being hard to forge.
const quint64 PRIME1 = 0x9E3779B185EBCA87ULL;
const quint64 PRIME2 = 0xC2B2AE3D27D4EB4FULL;
const quint64 PRIME3 = 0x165667B19E3779F9ULL;
const quint64 PRIME4 = 0x85EBCA77C2B2AE63ULL;
const quint64 PRIME5 = 0x27D4EB2F165667C5ULL;

quint64 rotateLeft(quint64 x, int bits) {
    return (x << bits) | (x >> (64 - bits));
}

quint64 word64(const char* p) {
    return qFromLittleEndian<quint64>(p);
}

quint64 mixIn(quint64 lane, quint64 word) {
    return rotateLeft(lane + word * PRIME2, 31) * PRIME1;
}

quint64 hash64(const QByteArray& bytes) {
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    quint64 h = PRIME5;
    if (bytes.size() >= 32) {
        quint64 lanes[4] = { PRIME1 + PRIME2, PRIME2, 0, 0 - PRIME1 };
        for (; end - p >= 32; p += 32)
            for (int i = 0; i < 4; ++i)
                lanes[i] = mixIn(lanes[i], word64(p + 8 * i));
        h = rotateLeft(lanes[0], 1) + rotateLeft(lanes[1], 7) + rotateLeft(lanes[2], 12) + rotateLeft(lanes[3], 18);
        for (quint64 lane : lanes)
            h = (h ^ mixIn(0, lane)) * PRIME1 + PRIME4;
    }
    h += quint64(bytes.size());
    for (; end - p >= 8; p += 8)
        h = rotateLeft(h ^ mixIn(0, word64(p)), 27) * PRIME1 + PRIME4;
    for (; p < end; ++p)
        h = rotateLeft(h ^ (quint64(static_cast<unsigned char>(*p)) * PRIME5), 11) * PRIME1;
    h ^= h >> 33;
    h *= PRIME2;
    h ^= h >> 29;
    h *= PRIME3;
    return h ^ (h >> 32);
}

/*! Tells a file of unknown descent from others: its contents, or for a missing one, its backup. */
QByteArray markOf(const DatabaseMerge::FileContent& file) {
    const QByteArray told = file.state == DatabaseMerge::FileContent::Missing ? file.stamp() : file.bytes;
    return hex64(hash64(told)) + '.' + QByteArray::number(told.size());
}

bool isMark(const QByteArray& text) {
    const int dot = text.indexOf('.');
    qint64 size = 0;
    return dot == 16 && isHex(text.left(16)) && parseNumber(text.mid(17), 0, size);
}

/*! The lines of a lineage text without the end of the last; empty for a text that is cut short. */
QList<QByteArray> linesOf(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 2 || !lines.back().isEmpty())
        return {};
    lines.removeLast();
    return lines;
}

} // namespace


DatabaseLineage DatabaseLineage::unknown(const DatabaseMerge::FileContent& file, const DatabaseLineage& known) {
    DatabaseLineage lineage;
    lineage.m_marks[markOf(file)] = known.newest() + 1;
    return lineage;
}


bool DatabaseLineage::named(const DatabaseMerge::FileContent& file, DatabaseLineage& lineage) {
    const QList<QByteArray> lines = linesOf(file.lineage);
    if (lines.isEmpty() || lines.front() != LINEAGE_HEADER || lines.back() != END_KEY)
        return false;
    const QByteArray stamp = file.stamp();
    bool found = false;
    for (int at = 1; at < lines.size() - 1;) {
        const QByteArray& head = lines[at];
        const int space = head.indexOf(' ');
        const QByteArray key = head.left(space);
        if (space < 0 || (key != FILE_KEY && key != PREVIOUS_KEY) || (key == FILE_KEY) != (at == 1))
            return false;
        DatabaseLineage read;
        if (!read.parse(lines, ++at))
            return false;
        if (!found && head.mid(space + 1) == stamp) {
            lineage = read;
            found = true;
        }
    }
    return found;
}


bool DatabaseLineage::parse(const QList<QByteArray>& lines, int& at) {
    const QList<QByteArray> cutoff = lines.value(at++).split(' ');
    qint64 marksLeftOut = 0;
    if (cutoff.size() != 3 || cutoff[0] != CUTOFF_KEY || !parseNumber(cutoff[1], -1, m_cutoff)
        || !parseNumber(cutoff[2], 0, marksLeftOut) || marksLeftOut > 1)
        return false;
    m_marksLeftOut = marksLeftOut == 1;
    for (; at < lines.size() - 1; ++at) {
        const QList<QByteArray> words = lines[at].split(' ');
        Save save;
        if (words.size() == 4 && words[0] == SAVE_KEY && words[1].size() == 16 && isHex(words[1])
            && parseNumber(words[2], 1, save.count) && parseNumber(words[3], 1, save.generation))
            m_saves[words[1]] = save;
        else if (words.size() == 3 && words[0] == MARK_KEY && isMark(words[1])
                 && parseNumber(words[2], 1, save.generation))
            m_marks[words[1]] = save.generation;
        else
            return words[0] == FILE_KEY || words[0] == PREVIOUS_KEY;
    }
    return true;
}


bool DatabaseLineage::mayPrecede(const DatabaseLineage& later) const {
    for (const auto& mark : later.m_marks)
        if (m_marks.count(mark.first) == 0)
            return true;
    for (const auto& [copy, save] : m_saves) {
        const auto it = later.m_saves.find(copy);
        if (it == later.m_saves.end() ? save.generation > later.m_cutoff : it->second.count < save.count)
            return false;
    }
    return later.m_marksLeftOut || std::all_of(m_marks.begin(), m_marks.end(), [&later](const auto& mark) {
        return later.m_marks.count(mark.first) != 0;
    });
}


void DatabaseLineage::join(const DatabaseLineage& other) {
    // a save listed on one side only may be older than one the other side left out: it goes too
    for (auto it = m_saves.begin(); it != m_saves.end();)
        it = other.m_saves.count(it->first) == 0 && it->second.generation <= other.m_cutoff ? m_saves.erase(it)
                                                                                              : std::next(it);
    for (const auto& [copy, save] : other.m_saves) {
        const auto it = m_saves.find(copy);
        if (it != m_saves.end())
            it->second = it->second.count >= save.count ? it->second : save;
        else if (save.generation > m_cutoff)
            m_saves[copy] = save;
    }
    for (const auto& [mark, generation] : other.m_marks) {
        qint64& listed = m_marks[mark];
        listed = std::max(listed, generation);
    }
    m_cutoff = std::max(m_cutoff, other.m_cutoff);
    m_marksLeftOut = m_marksLeftOut || other.m_marksLeftOut;
    keepNewest();
}


void DatabaseLineage::addSave(const QByteArray& copy) {
    const qint64 generation = newest() + 1;
    Save& save = m_saves[copy];
    save.count += 1;
    save.generation = generation;
    keepNewest();
}


bool DatabaseLineage::operator==(const DatabaseLineage& other) const {
    const auto sameSave = [](const auto& a, const auto& b) {
        return a.first == b.first && a.second.count == b.second.count && a.second.generation == b.second.generation;
    };
    return std::equal(m_saves.begin(), m_saves.end(), other.m_saves.begin(), other.m_saves.end(), sameSave)
        && m_marks == other.m_marks && m_cutoff == other.m_cutoff && m_marksLeftOut == other.m_marksLeftOut;
}


qint64 DatabaseLineage::newest() const {
    qint64 result = std::max<qint64>(m_cutoff, 0);
    for (const auto& save : m_saves)
        result = std::max(result, save.second.generation);
    for (const auto& mark : m_marks)
        result = std::max(result, mark.second);
    return result;
}


void DatabaseLineage::keepNewest() {
    if (m_saves.size() > MAX_SAVES) {
        std::vector<qint64> generations;
        for (const auto& save : m_saves)
            generations.push_back(save.second.generation);
        std::nth_element(generations.begin(), generations.begin() + MAX_SAVES, generations.end(), std::greater<>());
        // a generation is kept whole or not at all, so that every save above the cutoff stays listed
        m_cutoff = std::max(m_cutoff, generations[MAX_SAVES]);
        for (auto it = m_saves.begin(); it != m_saves.end();)
            it = it->second.generation <= m_cutoff ? m_saves.erase(it) : std::next(it);
    }
    while (m_marks.size() > MAX_MARKS) {
        m_marks.erase(std::min_element(m_marks.begin(), m_marks.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        }));
        m_marksLeftOut = true;
    }
}


void DatabaseLineage::appendText(QByteArray& text) const {
    text += CUTOFF_KEY + ' ' + QByteArray::number(m_cutoff) + ' ' + (m_marksLeftOut ? '1' : '0') + '\n';
    for (const auto& [copy, save] : m_saves)
        text += SAVE_KEY + ' ' + copy + ' ' + QByteArray::number(save.count) + ' '
            + QByteArray::number(save.generation) + '\n';
    for (const auto& [mark, generation] : m_marks)
        text += MARK_KEY + ' ' + mark + ' ' + QByteArray::number(generation) + '\n';
}


QByteArray DatabaseLineage::text(const QByteArray& stamp, const DatabaseLineage* previous,
                                 const QByteArray& previousStamp) const {
    QByteArray text = LINEAGE_HEADER + '\n' + FILE_KEY + ' ' + stamp + '\n';
    appendText(text);
    if (previous != nullptr) {
        text += PREVIOUS_KEY + ' ' + previousStamp + '\n';
        previous->appendText(text);
    }
    return text + END_KEY + '\n';
}


QByteArray DatabaseLineage::readText(const QString& path) {
    // never waits: a pipe or device in its place is opened without blocking and not read
    const int fd = ::open(QFile::encodeName(path + LINEAGE_SUFFIX).constData(),
                          O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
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


bool DatabaseLineage::writeText(const QString& path, const QByteArray& text) {
    const QByteArray target = QFile::encodeName(path + LINEAGE_SUFFIX);
    struct stat info;
    if (::lstat(target.constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return false;
    // a name of its own: one a killed copy left behind is not taken over
    static std::atomic<int> written{ 0 };
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        temporary = target + '.' + QByteArray::number(qint64(::getpid())) + '.' + QByteArray::number(written++)
            + ".new";
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == ssize_t(text.size());
    if (::close(fd) == 0 && ok && ::rename(temporary.constData(), target.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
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
    m_states.assign(1, State{ file, DatabaseLineage() });
    m_forgotten = false;
    m_known = DatabaseLineage();
    m_copy = hex64(QRandomGenerator::system()->generate64());
    m_resolved = false;
}


void DatabaseHistory::resolve() {
    if (m_resolved)
        return;
    State& read = m_states.front();
    // a missing file the lineage does not name holds a list that descends from nothing
    if (!DatabaseLineage::named(read.file, read.lineage) && read.file.state != FileContent::Missing)
        read.lineage = DatabaseLineage::unknown(read.file, DatabaseLineage());
    read.file.lineage.clear();
    m_known = read.lineage;
    m_resolved = true;
}


DatabaseMerge::Entries DatabaseHistory::takeIn(const FileContent& now, const EntriesOf& entriesOf) {
    resolve();
    DatabaseLineage theirs;
    if (!DatabaseLineage::named(now, theirs))
        theirs = DatabaseLineage::unknown(now, m_known);
    Entries result = base(theirs, entriesOf);
    m_known.join(theirs);
    FileContent found = now;
    found.lineage.clear();
    push(State{ found, theirs });
    return result;
}


DatabaseMerge::Entries DatabaseHistory::base(const DatabaseLineage& theirs, const EntriesOf& entriesOf) const {
    // the newest list the file may have been written from
    for (std::size_t i = m_states.size(); i-- > (m_forgotten ? 1 : 0);) {
        if (m_states[i].lineage.mayPrecede(theirs))
            return entriesOf(m_states[i].file);
    }
    // it may have been one of those forgotten
    if (m_forgotten)
        return entriesOf(file());
    // written from none of them: by a copy that never saw this copy's lists (the file was deleted meanwhile)
    return Entries();
}


QByteArray DatabaseHistory::lineageOfSave(const QByteArray& stamp, const QString& path) {
    resolve();
    m_pending = m_known;
    m_pending.addSave(m_copy);
    // when the save ends before its file is in place, the file there now stays: this copy's last
    const State& last = m_states.back();
    if (DatabaseMerge::unchangedSince(last.file, path))
        return m_pending.text(stamp, &last.lineage, last.file.stamp());
    return m_pending.text(stamp);
}


void DatabaseHistory::saved(const FileContent& file) {
    m_known = m_pending;
    push(State{ file, m_pending });
}


void DatabaseHistory::push(State state) {
    m_states.push_back(std::move(state));
    keepWithinMemory();
}


void DatabaseHistory::keepWithinMemory() {
    // the list read and this copy's last are kept whatever they take
    qint64 total = 0;
    for (std::size_t i = 1; i + 1 < m_states.size(); ++i)
        total += m_states[i].file.bytes.size();
    while (m_states.size() > 2 && (total > HISTORY_BYTES || m_states.size() - 2 > MAX_KEPT_LISTS)) {
        total -= m_states[1].file.bytes.size();
        m_states.erase(m_states.begin() + 1);
        m_forgotten = true;
    }
}
