#ifndef T2_FileAccessH
#define T2_FileAccessH

#include <QCoreApplication>
#include <QString>

class QFileDevice;

/*! The checks every reader and writer of the program's files makes before it opens
	one, and the true reason when a file cannot be used.
*/
class FileAccess {
	Q_DECLARE_TR_FUNCTIONS(FileAccess)
public:
	/*! The largest file the program reads. Its writers refuse to write a larger one,
		so that everything saved can be opened again. */
	static constexpr qint64 MAX_FILE_SIZE = 32 * 1024 * 1024;

	/*! True when nothing is found under path (a dangling symbolic link included);
		false also when path cannot be reached for another reason. */
	static bool isMissing(const QString& path);
	/*! True for a path that exists but is a folder, a pipe or a device: reading or
		writing such a file could wait for good, so it is never opened. */
	static bool isNotRegularFile(const QString& path);
	/*! "It is a folder, a pipe or a device, not a regular file." */
	static QString notRegularFileText();
	/*! Why path cannot be read, as a translated sentence: it does not exist, is no
		regular file, is larger than MAX_FILE_SIZE or may not be read. Empty when
		it can be opened for reading. */
	static QString readProblem(const QString& path);
	/*! Why path cannot be replaced or written into: no regular file, write-protected,
		a symbolic link that leads back to itself or into a folder that does not exist,
		a name too long. Empty when nothing is there or it may be written. */
	static QString writeProblem(const QString& path);
	/*! Why a file of size bytes is not written: the program could not read it again.
		Empty when size is within MAX_FILE_SIZE. */
	static QString sizeProblem(qint64 size);
	/*! A message for the user with the reason, when there is one, in a paragraph of its own. */
	static QString withReason(const QString& message, const QString& reason);
	/*! Gives newFile, which is about to replace path, the owner, group and mode of
		path as far as this process may set them, so that a file shared through its
		group stays shared. Nothing happens when path does not exist. */
	static void keepOwnership(const QFileDevice& newFile, const QString& path);
};

#endif // T2_FileAccessH
