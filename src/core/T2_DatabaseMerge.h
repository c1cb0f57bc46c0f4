#ifndef T2_DatabaseMergeH
#define T2_DatabaseMergeH

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

class QDataStream;

/*! Keeps the entries another running copy of the program saved into a database file
	since this copy read it: the changes of both copies are put together instead of one
	list replacing the other. Entries have no lasting ids, so an entry is known by its
	record as written; a changed entry is one record removed and another added.
*/
class DatabaseMerge {
	Q_DECLARE_TR_FUNCTIONS(DatabaseMerge)
public:
	/*! One entry of a list: its record as the file stores it, the same record without
		the name (equal for an entry and its renamed version), and its name for the user. */
	struct Entry {
		QByteArray	record;
		QByteArray	unnamed;
		QString		name;
	};
	using Entries = std::vector<Entry>;

	/*! What to do with this copy's list so that it holds the changes of both copies. */
	struct Result {
		/*! Indexes into ours, ascending: entries the other copy removed or changed. */
		std::vector<std::size_t>	drop;
		/*! Indexes into theirs: entries the other copy added, appended after ours. */
		std::vector<std::size_t>	take;
		/*! Names, sorted, of the versions kept of entries that one copy changed and the other
			changed otherwise or removed. */
		QStringList					changedInBoth;
	};

	/*! A database file as it was read or saved at one moment. */
	struct FileContent {
		enum State { Missing, Unreadable, Present };
		State		state = Missing;
		/*! The whole file, when Present: as read, or as this copy wrote it. */
		QByteArray	bytes;
		/*! The text of the lineage beside the file, read with it (DatabaseHistory::read()). */
		QByteArray	lineage;
		/*! Why it cannot be read (FileAccess::readProblem()), when Unreadable. */
		QString		problem;
		/*! Tells the file's backup (DatabaseFile::moveToBackup()) from any other: empty
			without one. */
		QByteArray	backup;
		/*! Tells the file from any other put in its place: empty without one. */
		QByteArray	identity;

		/*! What the lineage beside the file names it by: of a missing file, its backup's. The
			same on every computer that shares the folder, and kept when the file is renamed. */
		QByteArray stamp() const;
	};

	/*! Puts the changes from base to ours and from base to theirs together. When theirs
		is not complete (a damaged file), what it lacks is not taken as removed. */
	static Result merge(const Entries& base, const Entries& ours, const Entries& theirs, bool theirsComplete);
	/*! Makes the list ours hold the changes of both copies as result says: drops its entries
		result.drop names and moves those result.take names out of theirs onto its end. */
	template <class List>
	static void apply(const Result& result, List& ours, List& theirs) {
		for (auto it = result.drop.rbegin(); it != result.drop.rend(); ++it)
			ours.erase(ours.begin() + static_cast<std::ptrdiff_t>(*it));
		for (std::size_t i : result.take)
			ours.push_back(std::move(theirs[i]));
	}

	/*! The file at path as it is now, read once. */
	static FileContent read(const QString& path);
	/*! The file at path as it is now: known, without reading it again, while it is the same file;
		otherwise as read reads it. */
	static FileContent readIfChanged(const FileContent& known, const QString& path,
									 const std::function<FileContent(const QString&)>& read);
	/*! True when the file, known as this copy last read or wrote it, now holds what another
		copy saved. A missing file counts only when another copy emptied its list and so moved
		the file aside since (a new backup): one deleted otherwise tells nothing of its list. */
	static bool changedByAnotherCopy(const FileContent& known, const FileContent& now);
	/*! True when the file at path is still the one known: no copy replaced, changed or removed it. */
	static bool unchangedSince(const FileContent& known, const QString& path);
	/*! FileContent::stamp() of the file open as file, once written. */
	static QByteArray stampOf(int file);
	/*! FileContent::stamp() of the file at path once it is moved aside (DatabaseFile::moveToBackup()). */
	static QByteArray stampWhenMovedAside(const QString& path);
	/*! The file at path as a save left it, holding bytes (empty when it moved the file aside). */
	static FileContent saved(const QString& path, const QByteArray& bytes);

	/*! The record writer writes, in the database files' stream version. */
	static QByteArray record(const std::function<void(QDataStream&)>& writer);
	/*! The entry of an item that write(stream, name) stores under the name it is given. */
	static Entry entry(const QString& name, const std::function<void(QDataStream&, const QString&)>& write);

	/*! Tells the user (DatabaseFile::addNotice) which entries of the file at path both
		copies changed or removed; nothing when none. */
	static void noticeChangedInBoth(const QString& path, const QStringList& names);
};

#endif // T2_DatabaseMergeH
