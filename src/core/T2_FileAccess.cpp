#include "T2_FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const qint64 BYTES_PER_MB = 1024 * 1024;

// The reason an open or a status query failed with, in the user's words.
QString openFailure(int error) {
	switch (error) {
	case ENOENT:
	case ENOTDIR:
		return FileAccess::tr("The file does not exist.");
	case EACCES:
	case EPERM:
		return FileAccess::tr("You have no permission to read the file.");
	case ELOOP:
		return FileAccess::tr("The file name is a symbolic link that leads back to itself.");
	case ENAMETOOLONG:
		return FileAccess::tr("The file name is too long for the file system.");
	default:
		return FileAccess::tr("The file cannot be opened (system error %1).").arg(error);
	}
}

} // namespace


bool FileAccess::isMissing(const QString& path) {
	struct stat info;
	return ::stat(QFile::encodeName(path).constData(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}


bool FileAccess::isNotRegularFile(const QString& path) {
	const QFileInfo info(path);
	return info.exists() && !info.isFile();
}


QString FileAccess::notRegularFileText() {
	return tr("It is a folder, a pipe or a device, not a regular file.");
}


QString FileAccess::readProblem(const QString& path) {
	const QByteArray name = QFile::encodeName(path);
	struct stat info;
	if (::stat(name.constData(), &info) != 0)
		return openFailure(errno);
	if (!S_ISREG(info.st_mode))
		return notRegularFileText();
	if (info.st_size > MAX_FILE_SIZE)
		return tr("The file is larger than %L1 MB, more than the program reads.").arg(MAX_FILE_SIZE / BYTES_PER_MB);
	const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		return openFailure(errno);
	::close(fd);
	return QString();
}


QString FileAccess::writeProblem(const QString& path) {
	const QByteArray name = QFile::encodeName(path);
	struct stat info;
	if (::stat(name.constData(), &info) != 0) {
		const int error = errno;
		// a link loop would be replaced by a plain file; a name beyond the limit is told as such
		if (error == ELOOP || error == ENAMETOOLONG)
			return openFailure(error);
		const QFileInfo link(path);
		if (error == ENOENT && link.isSymLink()) {
			const QFileInfo target(link.symLinkTarget());
			if (!target.absoluteDir().exists())
				return tr("The file name is a symbolic link to '%1', whose folder does not exist.")
					.arg(QDir::toNativeSeparators(target.absoluteFilePath()));
		}
		return QString();
	}
	if (!S_ISREG(info.st_mode))
		return notRegularFileText();
	// with the effective user, the one that will write
	if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0)
		return tr("The file is write-protected: you have no permission to change it.");
	return QString();
}


QString FileAccess::sizeProblem(qint64 size) {
	if (size <= MAX_FILE_SIZE)
		return QString();
	// rounded up: a file just over the limit must not read as exactly the limit
	const double megabytes = std::ceil(double(size) * 10 / BYTES_PER_MB) / 10;
	return tr("The file would be %L1 MB, larger than the %L2 MB that the program can read again, "
			  "so nothing was written. Shorten long texts or remove entries.")
		.arg(megabytes, 0, 'f', 1).arg(MAX_FILE_SIZE / BYTES_PER_MB);
}


QString FileAccess::withReason(const QString& message, const QString& reason) {
	return reason.isEmpty() ? message : message + "\n\n" + reason;
}


void FileAccess::keepOwnership(const QFileDevice& newFile, const QString& path) {
	struct stat info;
	const int fd = newFile.handle();
	if (fd < 0 || ::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
		return;
	// only root may give the owner back; any member of the group may give the group back
	const bool groupKept = ::fchown(fd, info.st_uid, info.st_gid) == 0 || ::fchown(fd, uid_t(-1), info.st_gid) == 0;
	// a new owner or group clears the set-id bits: the mode comes after them
	if (groupKept)
		::fchmod(fd, info.st_mode & 07777);
}
