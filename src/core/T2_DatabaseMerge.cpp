#include "T2_DatabaseMerge.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <map>
#include <set>

#include "T2_DatabaseFile.h"
#include "T2_FileAccess.h"

namespace {

// the fingerprint of a file that is there but cannot be read: no hash is one byte long
const char* const UNREADABLE_MARK = "?";

/*! The copies of one record in the three lists. */
struct Copies {
	int							base = 0;
	std::vector<std::size_t>	ours;
	std::vector<std::size_t>	theirs;
	QString						name;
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

QByteArray hash(const QByteArray& content) {
	return QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

} // namespace


DatabaseMerge::Result DatabaseMerge::merge(const Entries& base, const Entries& ours, const Entries& theirs,
	bool theirsComplete)
{
	std::map<QByteArray, Copies> records;
	for (const Entry& e : base) {
		records[e.record].base++;
		records[e.record].name = e.name;
	}
	for (std::size_t i = 0; i < ours.size(); ++i)
		records[ours[i].record].ours.push_back(i);
	for (std::size_t i = 0; i < theirs.size(); ++i)
		records[theirs[i].record].theirs.push_back(i);

	Result result;
	QStringList removedByBoth;
	std::set<QString> addedNames;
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
			removedByBoth << copies.name;
		if (oursChange > 0)
			addedNames.insert(ours[copies.ours.front()].name);
		if (theirCount > copies.base)
			addedNames.insert(theirs[copies.theirs.front()].name);
	}
	std::sort(result.drop.begin(), result.drop.end());
	std::sort(result.take.begin(), result.take.end());
	// removed by both and added again under its name: changed in one copy at least
	for (const QString& name : removedByBoth)
		if (addedNames.count(name) && !result.changedInBoth.contains(name))
			result.changedInBoth << name;
	return result;
}


QByteArray DatabaseMerge::fingerprint(const QString& path) {
	if (FileAccess::isMissing(path))
		return QByteArray();
	QFile file(path);
	if (!FileAccess::readProblem(path).isEmpty() || !file.open(QIODevice::ReadOnly))
		return UNREADABLE_MARK;
	return hash(file.readAll());
}


QByteArray DatabaseMerge::fingerprint(bool empty, const std::function<void(QDataStream&)>& writer) {
	return empty ? QByteArray() : hash(record(writer));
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


void DatabaseMerge::noticeChangedInBoth(const QString& path, const QStringList& names) {
	if (names.isEmpty())
		return;
	DatabaseFile::addNotice(tr("Another running copy of the program has saved the database file '%1' since it was "
							   "read. Both copies changed or removed these entries; every changed version was kept, "
							   "so an entry may now be listed twice:\n%2")
								.arg(QDir::toNativeSeparators(path), names.join('\n')));
}
