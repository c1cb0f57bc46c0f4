#ifndef FileFailuresH
#define FileFailuresH

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace T2Test {

/*! A folder this process may not write into. Root may write anywhere, so for root
	the scope runs as the user and group nobody (the real user stays root and takes over again
	at the end); the folder lies in the system's temporary folder, open to others.
*/
class UnwritableFolder {
public:
	UnwritableFolder() : m_path(m_parent.path() + "/locked") {
		QDir().mkpath(m_path);
		const QFile::Permissions open = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
		QFile::setPermissions(m_parent.path(), open | QFile::WriteOwner);
		QFile::setPermissions(m_path, open);
		m_wasRoot = geteuid() == 0;
		if (m_wasRoot && (setegid(65534) != 0 || seteuid(65534) != 0))
			m_wasRoot = false;
	}
	~UnwritableFolder() {
		if (m_wasRoot && (seteuid(0) != 0 || setegid(0) != 0))
			return;
		QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	}
	const QString& path() const { return m_path; }

private:
	QTemporaryDir	m_parent;
	QString			m_path;
	bool			m_wasRoot = false;
};

/*! A device like /dev/full (every write fails: no space left) at path; false when
	this process may not make device files.
*/
inline bool makeFullDevice(const QString& path) {
	return mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0;
}

/*! True when path is a character device, as a device made by makeFullDevice stays. */
inline bool isCharacterDevice(const QString& path) {
	struct stat info;
	return stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

} // namespace T2Test

#endif // FileFailuresH
