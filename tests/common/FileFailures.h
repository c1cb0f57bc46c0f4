#ifndef FileFailuresH
#define FileFailuresH

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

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

/*! Files this process may not read, in folders it may enter: for the scope the files lose
	their permissions, their folders are opened to others, and root, who may read anything,
	runs the scope as the user nobody.
*/
class UnreadableFiles {
public:
	explicit UnreadableFiles(const QStringList& paths) {
		for (const QString& path : paths) {
			const QString folder = QFileInfo(path).absolutePath();
			m_permissions.append({path, QFile::permissions(path)});
			m_permissions.append({folder, QFile::permissions(folder)});
			QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther);
			QFile::setPermissions(path, QFile::Permissions());
		}
		m_wasRoot = geteuid() == 0 && setegid(65534) == 0 && seteuid(65534) == 0;
	}
	~UnreadableFiles() {
		if (m_wasRoot && (seteuid(0) != 0 || setegid(0) != 0))
			return;
		// the folders were saved after their files: restored in reverse, each gets its own back
		for (auto it = m_permissions.crbegin(); it != m_permissions.crend(); ++it)
			QFile::setPermissions(it->first, it->second);
	}

private:
	QList<QPair<QString, QFile::Permissions>>	m_permissions;
	bool										m_wasRoot = false;
};

/*! Runs the scope as the user nobody (65534) with its group nogroup (65534), and as a
	member of the group users (100) besides. Only root may do so: active() is false for
	anyone else, and then nothing changes.
*/
class MemberOfUsers {
public:
	static constexpr gid_t USERS = 100;
	static constexpr uid_t NOBODY = 65534;
	static constexpr gid_t NOGROUP = 65534;

	MemberOfUsers() {
		if (geteuid() != 0)
			return;
		m_groups.resize(std::size_t(std::max(getgroups(0, nullptr), 0)));
		if (getgroups(int(m_groups.size()), m_groups.data()) < 0)
			return;
		const gid_t users = USERS;
		m_active = setgroups(1, &users) == 0 && setegid(NOGROUP) == 0 && seteuid(NOBODY) == 0;
	}
	~MemberOfUsers() {
		if (m_active && seteuid(0) == 0 && setegid(0) == 0)
			setgroups(m_groups.size(), m_groups.data());
	}
	bool active() const { return m_active; }

private:
	std::vector<gid_t>	m_groups;
	bool				m_active = false;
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
