#include "T2_DatabaseFile.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "T2_DatabaseMerge.h"
#include "T2_FileAccess.h"
#include "T2_MessageStream.h"

namespace {

// Notices not yet shown to the user.
QStringList& pendingNotices() {
    static QStringList notices;
    return notices;
}

// The reasons of the last failed saves by path, for the window that reports them. Never
// destroyed: the lists of the program save from their destructors at exit.
QHash<QString, QString>& saveProblems() {
    static QHash<QString, QString>* problems = new QHash<QString, QString>;
    return *problems;
}

// Why setAsideDamaged() left each file alone, and when that was found, by path; never
// destroyed, as saveProblems().
QHash<QString, QString>& leftAloneReasons() {
    static QHash<QString, QString>* reasons = new QHash<QString, QString>;
    return *reasons;
}

// How long a save waits for another copy's: saving the largest file takes well under a second.
const int LOCK_WAIT_MS = 5000;
// How often a waiting save looks at the lock file again.
const int LOCK_RECHECK_MS = 100;

QString pathKey(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

void noteLeftAlone(const QString& path, const QString& reason, DatabaseFile::Found found) {
    leftAloneReasons()[pathKey(path)] = (found == DatabaseFile::FoundWhenRead
        ? DatabaseFile::tr("Found when the program read the file: %1")
        : DatabaseFile::tr("Found when your changes were to be saved: %1")).arg(reason);
}

/*! What stands where a lock file belongs, as far as a save that waits for it can tell. */
struct LockFileState {
    enum Kind {
        MayBeHeld,  // by a running copy, or nothing is there
        Unreadable, // a running copy of another user may hold it
        NoFile,     // no copy makes such a thing
        Abandoned   // its holder on this computer no longer runs
    };
    Kind    kind;
    QString reason; // translated, but for MayBeHeld
};

/*! True when the lock file, as its lines name its holder, was written on this computer since it
    started: the host name, machine and boot as QLockFile writes and compares them. */
bool writtenHereSinceStart(const QList<QByteArray>& lines) {
    const auto sameOrNone = [&lines](int line, const QByteArray& here) {
        return lines.value(line).isEmpty() || lines.value(line) == here;
    };
    return sameOrNone(2, QSysInfo::machineHostName().toUtf8()) && sameOrNone(3, QSysInfo::machineUniqueId())
        && sameOrNone(4, QSysInfo::bootUniqueId());
}

/*! True only when every check says the lock file's holder is gone: it was written on this computer
    since it started, its process no longer exists (one this user may not signal runs), no process
    holds the file (as a running copy does, also one whose process this one cannot see), and the file
    is still the one looked at. */
bool isAbandoned(const QString& lockPath) {
    const QByteArray name = QFile::encodeName(lockPath);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat opened;
    struct stat named;
    char text[1024];
    const ssize_t size = ::read(fd, text, sizeof(text));
    // one that cannot be parsed is still being written by the copy that has just taken it
    const QList<QByteArray> lines = QByteArray(text, int(std::max<ssize_t>(size, 0))).split('\n');
    const qint64 pid = lines.value(0).toLongLong();
    const bool abandoned = lines.size() >= 3 && pid > 0 && writtenHereSinceStart(lines)
        && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH && ::flock(fd, LOCK_EX | LOCK_NB) == 0
        && ::fstat(fd, &opened) == 0 && ::stat(name.constData(), &named) == 0
        && opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
    ::close(fd);
    return abandoned;
}

LockFileState lockFileState(const QString& lockPath) {
    const QFileInfo info(lockPath);
    if (info.isSymLink() && FileAccess::isMissing(lockPath))
        return { LockFileState::NoFile, DatabaseFile::tr("It is a symbolic link to '%1', which does not exist.")
                                            .arg(QDir::toNativeSeparators(info.symLinkTarget())) };
    const QString readProblem = FileAccess::readProblem(lockPath);
    if (!readProblem.isEmpty()) {
        if (FileAccess::isMissing(lockPath))
            return { LockFileState::MayBeHeld, QString() };
        return { info.isFile() ? LockFileState::Unreadable : LockFileState::NoFile, readProblem };
    }
    if (!isAbandoned(lockPath))
        return { LockFileState::MayBeHeld, QString() };
    return { LockFileState::Abandoned, DatabaseFile::tr("It was left by a copy of the program that no longer "
                                                        "runs, and the program cannot remove it.") };
}

QString unusableLockText(const QString& lockPath, const QString& reason) {
    return DatabaseFile::tr("The lock file '%1' cannot be used. %2 Remove it when no other copy of the program "
                            "is running.").arg(QDir::toNativeSeparators(lockPath), reason);
}

/*! Takes lock, waiting LOCK_WAIT_MS for another copy's save, but not for a lock file that no running
    copy can hold. Empty when it is held or when no lock can be made (the save then meets the reason);
    otherwise why it was not taken, translated. */
QString takeLock(QLockFile& lock, const QString& lockPath) {
    const QDeadlineTimer deadline(LOCK_WAIT_MS);
    for (bool abandonedWhenTried = false;;) {
        // looked at before QLockFile reads it, which waits for good for a writer into a pipe
        const LockFileState found = lockFileState(lockPath);
        // a dead holder counts once QLockFile, trying after its holder was gone, failed to remove
        // its lock, not while another copy may be removing it or the holder has just ended
        if (found.kind == LockFileState::NoFile || (found.kind == LockFileState::Abandoned && abandonedWhenTried))
            return unusableLockText(lockPath, found.reason);
        if (deadline.hasExpired())
            return found.kind == LockFileState::Unreadable ? unusableLockText(lockPath, found.reason)
                : DatabaseFile::tr("Another running copy of the program was saving the file and did not finish "
                                   "within %L1 seconds.").arg(LOCK_WAIT_MS / 1000);
        if (lock.tryLock(LOCK_RECHECK_MS) || lock.error() != QLockFile::LockFailedError)
            return QString();
        abandonedWhenTried = found.kind == LockFileState::Abandoned;
    }
}

} // namespace


bool DatabaseFile::writeAtomically(const QString& path, const std::function<void(QDataStream&)>& writer,
                                   QString* problem, const QByteArray* current, QByteArray* written,
                                   const BeforeReplacing& beforeReplacing) {
    if (FileAccess::isNotRegularFile(path))
        return false;
    // the whole file first, written at once: it is kept by the caller anyway, and a file written
    // piece by piece is slower for every copy to read again
    QByteArray bytes;
    bytes.reserve(int(std::min<qint64>(QFileInfo(path).size() * 17 / 16 + 4096, FileAccess::MAX_FILE_SIZE)));
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_5_12);
        writer(s);
        if (s.status() != QDataStream::Ok)
            return false;
    }
    const QString sizeProblem = FileAccess::sizeProblem(bytes.size());
    if (!sizeProblem.isEmpty()) {
        if (problem != nullptr)
            *problem = sizeProblem;
        return false;
    }
    if (current == nullptr || *current != bytes) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        FileAccess::keepOwnership(file, path);
        // commit() would replace the old file even after a failed final flush
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            file.cancelWriting();
            return false;
        }
        if (beforeReplacing)
            beforeReplacing(DatabaseMerge::stampOf(file.handle()));
        if (!file.commit())
            return false;
    }
    if (written != nullptr)
        *written = bytes;
    return true;
}


bool DatabaseFile::moveToBackup(const QString& path) {
    if (!QFile::exists(path))
        return true;
    const QString backup = path + ".backup";
    if (QFile::exists(backup) && !QFile::remove(backup))
        return false;
    return QFile::rename(path, backup);
}


QString DatabaseFile::keepDamagedCopy(const QString& path) {
    // also a file beyond the size limit: a copy of it would only fill the disk
    if (!FileAccess::readProblem(path).isEmpty())
        return QString();
    QString copy = path + ".damaged";
    for (int i = 2; QFile::exists(copy); ++i)
        copy = QString("%1.damaged-%2").arg(path).arg(i);
    return QFile::copy(path, copy) ? copy : QString();
}


qint64 DatabaseFile::bytesLeft(const QDataStream& s) {
    const QIODevice* dev = s.device();
    return dev ? dev->size() - dev->pos() : 0;
}


bool DatabaseFile::countFits(const QDataStream& s, qint64 count, qint64 minRecordSize) {
    return count >= 0 && count <= bytesLeft(s) / minRecordSize;
}


bool DatabaseFile::setAsideDamaged(const QString& path, const QString& readProblem, const char* functionName,
                                   const char* fileKind, std::size_t recordsRead, const char* recordKind,
                                   Found found) {
    QString kind = QString::fromUtf8(fileKind);
    kind[0] = kind[0].toUpper();
    MessageStream msg(functionName, ZEB::MSG_WARNING, ZEB::VL_ALWAYS);
    const QString file = QDir::toNativeSeparators(path);
    if (!readProblem.isEmpty()) {
        msg << kind << " '" << path << "' was not read: " << readProblem << " It will not be overwritten."
            << MessageStream::end;
        addNotice(tr("The database file '%1' was not read. %2 It will not be overwritten.").arg(file, readProblem));
        noteLeftAlone(path, readProblem, found);
        return true;
    }
    const QString copy = keepDamagedCopy(path);
    msg << kind << " '" << path << "' is damaged or from a newer program version; "
        << recordsRead << " " << recordKind << " could be read. ";
    if (copy.isEmpty())
        msg << "The file could not be copied aside and will not be overwritten." << MessageStream::end;
    else
        msg << "The original file was kept as '" << copy << "'." << MessageStream::end;
    const int count = static_cast<int>(recordsRead);
    if (copy.isEmpty()) {
        addNotice(tr("The database file '%1' is damaged or was written by a newer version of the program; "
                     "%Ln entries could be read. It could not be copied aside and will not be "
                     "overwritten.", nullptr, count).arg(file));
        noteLeftAlone(path, tr("It is damaged or was written by a newer version of the program, and it could "
                               "not be copied aside."), found);
    }
    else {
        addNotice(tr("The database file '%1' is damaged or was written by a newer version of the program; "
                     "%Ln entries could be read. The original file was kept as '%2'.", nullptr, count)
                      .arg(file, QDir::toNativeSeparators(copy)));
    }
    return copy.isEmpty();
}


void DatabaseFile::addNotice(const QString& notice) {
    pendingNotices() << notice;
    emit DatabaseNotifier::instance().noticeAdded();
}


QStringList DatabaseFile::takeNotices() {
    QStringList notices;
    notices.swap(pendingNotices());
    return notices;
}


bool DatabaseFile::save(const QString& path, bool isProtected, bool empty,
                        const std::function<void(QDataStream&)>& writer,
                        const char* functionName, const char* fileKind, const QByteArray* current,
                        QByteArray* written, const BeforeReplacing& beforeReplacing) {
    MessageStream msg(functionName, ZEB::MSG_ERROR, ZEB::VL_ALWAYS);
    QString& problem = saveProblems()[pathKey(path)];
    problem.clear();
    if (isProtected) {
        problem = leftAloneReasons().value(pathKey(path));
        msg << "The " << fileKind << " '" << path << "' was left unchanged; changes were not saved. " << problem
            << MessageStream::end;
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (empty && beforeReplacing && QFile::exists(path))
        beforeReplacing(DatabaseMerge::stampWhenMovedAside(path));
    const bool ok = empty ? moveToBackup(path)
                          : writeAtomically(path, writer, &problem, current, written, beforeReplacing);
    // the true reason where there is one, as a project save names it
    if (!ok && problem.isEmpty())
        problem = FileAccess::writeProblem(path);
    if (!ok)
        msg << "Cannot save the " << fileKind << " '" << path << "'; the previous file was left unchanged."
            << (problem.isEmpty() ? QString() : " " + problem) << MessageStream::end;
    return ok;
}


QString DatabaseFile::saveProblem(const QString& path) {
    return saveProblems().value(pathKey(path));
}


DatabaseLock::DatabaseLock(const QString& path, const char* functionName) :
    m_lock(path + ".lock")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString problem = takeLock(m_lock, path + ".lock");
    m_held = problem.isEmpty();
    if (m_held)
        return;
    saveProblems()[pathKey(path)] = problem;
    MessageStream(functionName, ZEB::MSG_ERROR, ZEB::VL_ALWAYS)
        << "Cannot save '" << path << "'; the previous file was left unchanged. " << problem << MessageStream::end;
}


DatabaseNotifier& DatabaseNotifier::instance() {
    static DatabaseNotifier notifier;
    return notifier;
}
