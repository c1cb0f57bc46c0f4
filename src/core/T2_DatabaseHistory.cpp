#include "T2_DatabaseHistory.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <charconv>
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

/*! A line of a lineage text cut into words at single spaces. */
class Words {
public:
    Words(const char* begin, const char* end) {
        for (const char* at = begin; at <= end && m_count < MAX_WORDS; ++m_count) {
            const char* space = std::find(at, end, ' ');
            m_words[m_count] = { at, space };
            at = space + 1;
        }
        m_whole = m_count < MAX_WORDS || m_words[MAX_WORDS - 1].second == end;
    }
    int count() const { return m_whole ? m_count : MAX_WORDS + 1; }
    bool is(int i, const QByteArray& word) const {
        return size(i) == word.size() && std::equal(word.begin(), word.end(), m_words[i].first);
    }
    /*! Reads word i as a number from lowest to MAX_NUMBER. */
    bool number(int i, qint64 lowest, qint64& value) const {
        const auto [end, error] = std::from_chars(m_words[i].first, m_words[i].second, value);
        return error == std::errc() && end == m_words[i].second && size(i) > 0 && value >= lowest
            && value <= MAX_NUMBER;
    }
    /*! Reads word i as 16 digits of lower-case hexadecimal. */
    bool id(int i, quint64& value) const {
        const char* begin = m_words[i].first;
        if (size(i) != 16 || !std::all_of(begin, m_words[i].second, [](char c) {
                return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
            }))
            return false;
        return std::from_chars(begin, m_words[i].second, value, 16).ec == std::errc();
    }

private:
    static constexpr int MAX_WORDS = 4;
    int size(int i) const { return int(m_words[i].second - m_words[i].first); }

    std::pair<const char*, const char*> m_words[MAX_WORDS];
    int                                 m_count = 0;
    bool                                m_whole = true;
};

void appendNumber(QByteArray& text, qint64 number, int base = 10) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof(digits), number, base).ptr;
    text.append(digits, int(end - digits));
}

void appendId(QByteArray& text, quint64 id) {
    char digits[16];
    std::fill(digits, digits + 16, '0');
    char written[16];
    const auto end = std::to_chars(written, written + 16, id, 16).ptr;
    std::copy(written, end, digits + 16 - (end - written));
    text.append(digits, 16);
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

/*! Tells a file of unknown descent from others: its stamp with its contents, so that a file written
    later with the same contents is another (a missing one: its backup's stamp). */
quint64 markOf(const DatabaseMerge::FileContent& file) {
    const QByteArray stamp = file.stamp();
    if (file.state == DatabaseMerge::FileContent::Missing)
        return hash64(stamp);
    char contents[8];
    qToLittleEndian(hash64(file.bytes), contents);
    return hash64(stamp + QByteArray(contents, sizeof(contents)));
}

/*! The next line of text from at, without its end; false past the last. */
bool nextLine(const char*& at, const char* end, const char*& lineEnd) {
    if (at >= end)
        return false;
    lineEnd = std::find(at, end, '\n');
    return true;
}

} // namespace


DatabaseLineage DatabaseLineage::unknown(const DatabaseMerge::FileContent& file, const DatabaseLineage& known) {
    DatabaseLineage lineage;
    lineage.m_marks[markOf(file)] = known.newest() + 1;
    return lineage;
}


bool DatabaseLineage::named(const DatabaseMerge::FileContent& file, DatabaseLineage& lineage) {
    // whole: its header first and its end last; only the part that names the file is read
    const QByteArray& text = file.lineage;
    const QByteArray last = '\n' + END_KEY + '\n';
    if (!text.startsWith(LINEAGE_HEADER + '\n') || !text.endsWith(last))
        return false;
    const QByteArray stamp = file.stamp();
    const char* end = text.constData() + text.size() - last.size() + 1;
    const char* at = text.constData() + LINEAGE_HEADER.size() + 1;
    for (bool first = true; at < end; first = false) {
        const char* lineEnd = std::find(at, end, '\n');
        const QByteArray& key = first ? FILE_KEY : PREVIOUS_KEY;
        if (lineEnd - at <= key.size() || !std::equal(key.begin(), key.end(), at) || at[key.size()] != ' ')
            return false;
        const char* named = at + key.size() + 1;
        const bool isTheFile = lineEnd - named == stamp.size() && std::equal(stamp.begin(), stamp.end(), named);
        DatabaseLineage read;
        at = lineEnd + 1;
        if (!read.parse(at, end))
            return false;
        if (isTheFile) {
            lineage = std::move(read);
            return true;
        }
    }
    return false;
}


bool DatabaseLineage::parse(const char*& at, const char* end) {
    const char* lineEnd = nullptr;
    if (!nextLine(at, end, lineEnd))
        return false;
    const Words cutoff(at, lineEnd);
    qint64 marksLeftOut = 0;
    if (cutoff.count() != 3 || !cutoff.is(0, CUTOFF_KEY) || !cutoff.number(1, -1, m_cutoff)
        || !cutoff.number(2, 0, marksLeftOut) || marksLeftOut > 1)
        return false;
    m_marksLeftOut = marksLeftOut == 1;
    for (at = lineEnd + 1; nextLine(at, end, lineEnd); at = lineEnd + 1) {
        const Words words(at, lineEnd);
        quint64 id = 0;
        Save save;
        if (words.count() == 4 && words.is(0, SAVE_KEY) && words.id(1, id) && words.number(2, 1, save.count)
            && words.number(3, 1, save.generation))
            m_saves[id] = save;
        else if (words.count() == 3 && words.is(0, MARK_KEY) && words.id(1, id) && words.number(2, 1, save.generation))
            m_marks[id] = save.generation;
        else
            return words.is(0, PREVIOUS_KEY);
    }
    return true;
}


bool DatabaseLineage::mayPrecede(const DatabaseLineage& later) const {
    for (const auto& mark : later.m_marks)
        if (m_marks.count(mark.first) == 0)
            return true;
    // a mark of this one that later lacks tells nothing: later may have been written from that very
    // file by a copy that knew its lineage
    return std::all_of(m_saves.begin(), m_saves.end(), [&later](const auto& save) {
        const auto it = later.m_saves.find(save.first);
        return it == later.m_saves.end() ? save.second.generation <= later.m_cutoff
                                         : it->second.count >= save.second.count;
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


void DatabaseLineage::addSave(quint64 copy) {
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
    text += CUTOFF_KEY + ' ';
    appendNumber(text, m_cutoff);
    text += m_marksLeftOut ? " 1\n" : " 0\n";
    for (const auto& [copy, save] : m_saves) {
        text += SAVE_KEY + ' ';
        appendId(text, copy);
        text += ' ';
        appendNumber(text, save.count);
        text += ' ';
        appendNumber(text, save.generation);
        text += '\n';
    }
    for (const auto& [mark, generation] : m_marks) {
        text += MARK_KEY + ' ';
        appendId(text, mark);
        text += ' ';
        appendNumber(text, generation);
        text += '\n';
    }
}


QByteArray DatabaseLineage::text(const QByteArray& stamp, const DatabaseLineage* previous,
                                 const QByteArray& previousStamp) const {
    QByteArray text;
    text.reserve(int(64 * (m_saves.size() + m_marks.size() + (previous ? previous->m_saves.size() : 0) + 8)));
    text += LINEAGE_HEADER + '\n' + FILE_KEY + ' ' + stamp + '\n';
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
    m_copy = QRandomGenerator::system()->generate64();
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
