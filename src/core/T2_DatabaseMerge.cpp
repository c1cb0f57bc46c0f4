#include "T2_DatabaseMerge.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <map>

#include <sys/stat.h>

#include "T2_DatabaseFile.h"
#include "T2_FileAccess.h"

namespace {

/*! The copies of one record in the three lists. */
struct Copies {
	int							base = 0;
	const DatabaseMerge::Entry*	baseEntry = nullptr;
	std::vector<std::size_t>	ours;
	std::vector<std::size_t>	theirs;
};

/*! Versions of an entry, by record: their names. */
using Versions = std::map<QByteArray, QString>;

/*! The records one copy added, found as versions of an entry both removed: under its name,
	or with all but its name the same (a rename). */
class Additions {
public:
	void add(const DatabaseMerge::Entry& e) {
		m_byName.emplace(e.name, &e);
		m_byUnnamed.emplace(e.unnamed, &e);
	}
	Versions versionsOf(const DatabaseMerge::Entry& removed) const {
		Versions versions;
		collect(m_byName, removed.name, versions);
		collect(m_byUnnamed, removed.unnamed, versions);
		return versions;
	}

private:
	template <class Key>
	static void collect(const std::multimap<Key, const DatabaseMerge::Entry*>& index, const Key& key,
						Versions& versions) {
		const auto range = index.equal_range(key);
		for (auto it = range.first; it != range.second; ++it)
			versions[it->second->record] = it->second->name;
	}

	std::multimap<QString, const DatabaseMerge::Entry*>		m_byName;
	std::multimap<QByteArray, const DatabaseMerge::Entry*>	m_byUnnamed;
};

/*! How many copies of a record the merged list holds: a record both copies added is one
	entry, and so is one both removed. */
int mergedCount(int base, int oursChange, int theirsChange) {
	if (oursChange >= 0 && theirsChange >= 0)
		return base + std::max(oursChange, theirsChange);
	if (oursChange <= 0 && theirsChange <= 0)
		return base + std::min(oursChange, theirsChange);
	return base + oursChange + theirsChange;
}

/*! What tells a file from another put in its place: compared only, never shown, the numbers as
	they are, which costs next to nothing at a first read. */
QByteArray identityOf(const struct stat& info) {
	const qint64 fields[] = { static_cast<qint64>(info.st_dev), static_cast<qint64>(info.st_ino),
							  static_cast<qint64>(info.st_size), static_cast<qint64>(info.st_mtim.tv_sec),
							  static_cast<qint64>(info.st_mtim.tv_nsec) };
	return QByteArray(reinterpret_cast<const char*>(fields), sizeof(fields));
}

/*! identityOf() the file at path: empty when there is none. */
QByteArray identity(const QString& path) {
	struct stat info;
	if (::stat(QFile::encodeName(path).constData(), &info) != 0)
		return QByteArray();
	return identityOf(info);
}

/*! The identity without the device, which another computer sharing the folder numbers otherwise. */
QByteArray stampOfIdentity(const QByteArray& identity) {
	const int fields = 5;
	if (identity.size() != fields * int(sizeof(qint64)))
		return "none";
	QByteArray stamp;
	for (int i = 1; i < fields; ++i) {
		qint64 field = 0;
		std::memcpy(&field, identity.constData() + i * sizeof(qint64), sizeof(field));
		stamp += (i > 1 ? " " : "") + QByteArray::number(field);
	}
	return stamp;
}

} // namespace


DatabaseMerge::Result DatabaseMerge::merge(const Entries& base, const Entries& ours, const Entries& theirs,
	bool theirsComplete)
{
	std::map<QByteArray, Copies> records;
	for (const Entry& e : base) {
		records[e.record].base++;
		records[e.record].baseEntry = &e;
	}
	for (std::size_t i = 0; i < ours.size(); ++i)
		records[ours[i].record].ours.push_back(i);
	for (std::size_t i = 0; i < theirs.size(); ++i)
		records[theirs[i].record].theirs.push_back(i);

	Result result;
	std::vector<const Entry*> removedByBoth;
	Additions oursAdded;
	Additions theirsAdded;
	for (const auto& [record, copies] : records) {
		const int ourCount = static_cast<int>(copies.ours.size());
		const int theirCount = static_cast<int>(copies.theirs.size());
		const int oursChange = ourCount - copies.base;
		// a damaged file lacks entries it never lost
		const int theirsChange = theirsComplete ? theirCount - copies.base : std::max(0, theirCount - copies.base);
		const int merged = mergedCount(copies.base, oursChange, theirsChange);
		for (int i = merged; i < ourCount; ++i)
			result.drop.push_back(copies.ours[static_cast<std::size_t>(i)]);
		for (int i = 0; i < merged - ourCount; ++i)
			result.take.push_back(copies.theirs[static_cast<std::size_t>(i)]);
		if (oursChange < 0 && theirsChange < 0)
			removedByBoth.push_back(copies.baseEntry);
		if (oursChange > 0)
			oursAdded.add(ours[copies.ours.front()]);
		if (theirsChange > 0)
			theirsAdded.add(theirs[copies.theirs.front()]);
	}
	std::sort(result.drop.begin(), result.drop.end());
	std::sort(result.take.begin(), result.take.end());
	// removed by both: a conflict when the copies put different versions in its place
	for (const Entry* removed : removedByBoth) {
		Versions versions = oursAdded.versionsOf(*removed);
		const Versions others = theirsAdded.versionsOf(*removed);
		if (versions == others)
			continue;
		versions.insert(others.begin(), others.end());
		for (const auto& version : versions)
			if (!result.changedInBoth.contains(version.second))
				result.changedInBoth << version.second;
	}
	result.changedInBoth.sort();
	return result;
}


DatabaseMerge::FileContent DatabaseMerge::read(const QString& path) {
	FileContent content;
	content.backup = identity(path + ".backup");
	content.identity = identity(path);
	if (FileAccess::isMissing(path))
		return content;
	content.state = FileContent::Unreadable;
	content.problem = FileAccess::readProblem(path);
	QFile file(path);
	if (!content.problem.isEmpty() || !file.open(QIODevice::ReadOnly))
		return content;
	content.bytes = file.readAll();
	content.state = FileContent::Present;
	return content;
}


DatabaseMerge::FileContent DatabaseMerge::readIfChanged(const FileContent& known, const QString& path,
												   const std::function<FileContent(const QString&)>& read) {
	if (!unchangedSince(known, path))
		return read(path);
	FileContent now = known;
	now.backup = identity(path + ".backup");
	return now;
}


bool DatabaseMerge::changedByAnotherCopy(const FileContent& known, const FileContent& now) {
	// the same file: its bytes need no comparing
	if (!now.identity.isEmpty() && now.identity == known.identity)
		return false;
	if (now.state == FileContent::Missing)
		return !now.backup.isEmpty() && now.backup != known.backup;
	// another file in its place descends from other saves, even where it holds the same list
	return now.state == FileContent::Present || now.state != known.state;
}


bool DatabaseMerge::unchangedSince(const FileContent& known, const QString& path) {
	return !known.identity.isEmpty() && identity(path) == known.identity;
}


QByteArray DatabaseMerge::FileContent::stamp() const {
	return state == Missing ? "missing " + stampOfIdentity(backup) : stampOfIdentity(identity);
}


QByteArray DatabaseMerge::stampOf(int file) {
	struct stat info;
	return stampOfIdentity(::fstat(file, &info) == 0 ? identityOf(info) : QByteArray());
}


QByteArray DatabaseMerge::stampWhenMovedAside(const QString& path) {
	// the backup is the file renamed: it keeps the numbers
	FileContent moved;
	moved.backup = identity(path);
	return moved.stamp();
}


DatabaseMerge::FileContent DatabaseMerge::saved(const QString& path, const QByteArray& bytes) {
	FileContent content;
	content.state = FileAccess::isMissing(path) ? FileContent::Missing : FileContent::Present;
	content.bytes = bytes;
	content.backup = identity(path + ".backup");
	content.identity = identity(path);
	return content;
}


QByteArray DatabaseMerge::record(const std::function<void(QDataStream&)>& writer) {
	QByteArray bytes;
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::WriteOnly);
	QDataStream s(&buffer);
	s.setVersion(QDataStream::Qt_5_12);
	writer(s);
	return bytes;
}


DatabaseMerge::Entry DatabaseMerge::entry(const QString& name,
										  const std::function<void(QDataStream&, const QString&)>& write) {
	return { record([&](QDataStream& s) { write(s, name); }), record([&](QDataStream& s) { write(s, QString()); }),
			 name };
}


void DatabaseMerge::noticeChangedInBoth(const QString& path, const QStringList& names) {
	if (names.isEmpty())
		return;
	DatabaseFile::addNotice(tr("Another running copy of the program has saved the database file '%1' since it was "
							   "read. Both copies changed or removed these entries; every changed version was kept, "
							   "so an entry may now be listed twice:\n%2")
								.arg(QDir::toNativeSeparators(path), names.join('\n')));
}
