#include "DatabaseDialogFixtures.h"
#include "MainWindowTestFixture.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <optional>

#include "FileFailures.h"
#include "FileSizeLimit.h"
#include "PipeWatchdog.h"
#include "T2_Construction.h"
#include "T2_DatabaseFile.h"
#include "T2_FileAccess.h"
#include "WindowTestHarness.h"

using T2Test::DialogScript;

namespace {

const char* const MATERIAL_FILE = "UserData.vmat";
const char* const CONSTRUCTION_FILE = "ConstructionData.constr";
const char* const NOT_REGULAR = "It is a folder, a pipe or a device, not a regular file.";

QStringList userMaterialNames(const MaterialList::Materials& materials) {
	QStringList names;
	for (const auto& m : materials)
		names << m->name;
	return names;
}

QStringList constructionNames(const std::vector<Construction>& constructions) {
	QStringList names;
	for (const Construction& c : constructions)
		names << c.name();
	return names;
}

/*! The user material and construction names stored in a folder. */
struct StoredDatabases {
	explicit StoredDatabases(const QString& folder) :
		materials(userMaterialNames(MaterialList::readUserMaterials(folder + "/" + MATERIAL_FILE))),
		constructions(constructionNames(ConstructionList::readConstructions(folder + "/" + CONSTRUCTION_FILE, "en"))),
		bytes(fileBytes(folder + "/" + MATERIAL_FILE) + fileBytes(folder + "/" + CONSTRUCTION_FILE))
	{}
	static QByteArray fileBytes(const QString& file) {
		QFile f(file);
		return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
	}
	QStringList	materials;
	QStringList	constructions;
	QByteArray	bytes;
};

/*! The names the program holds after a restart: settings read, databases read anew. */
struct AfterRestart {
	AfterRestart() {
		Settings::instance().read();
		Globals::instance().m_materialList.reset();
		Globals::instance().m_constructionList.reset();
		folder = Settings::instance().userMaterialsDir();
		const MaterialList& list = DatabaseSandbox::materials();
		for (int i = 0; i < list.userMaterialCount(); ++i)
			materials << list.get(unsigned(list.databaseMaterialCount() + i))->name;
		for (const QString& name : DatabaseSandbox::constructionNames())
			constructions << name;
	}
	QString		folder;
	QStringList	materials;
	QStringList	constructions;
};

class UserDatabaseFolderTest : public MainWindowFixture {
protected:
	/*! The user's databases as an earlier session left them in the sandbox's folder, then
		changed in this session: a material added and a construction renamed. */
	static void userWork() {
		DatabaseSandbox::materials().add(sampleUserMaterial("Test hemp lime"));
		DatabaseSandbox::constructions().add(sampleConstruction("Outer wall", {{"Concrete", 0.2}}));
		ASSERT_TRUE(DatabaseSandbox::materials().save());
		ASSERT_TRUE(DatabaseSandbox::constructions().save());
		DatabaseSandbox::materials().add(sampleUserMaterial("Clay board"));
		DatabaseSandbox::constructions().construction(0).setName("Outer wall, renamed");
	}
	/*! Databases of a colleague in folder, written by lists of their own. */
	static void colleagueDatabases(const QString& folder) {
		MaterialList materials("en");
		materials.add(sampleUserMaterial("Colleague board"));
		ASSERT_TRUE(materials.writeInto(folder));
		materials.markSaved();
		ConstructionList constructions("en");
		constructions.add(sampleConstruction("Colleague roof", {{"Concrete", 0.1}}));
		ASSERT_TRUE(constructions.writeInto(folder));
		constructions.markSaved();
	}
	/*! Every text the views of the database dialog show, opened through the menu action. */
	QStringList databaseDialogTexts() {
		QStringList texts;
		DialogScript script;
		script.dialog("MaterialDatabaseDialog", [&texts](QWidget* dialog) {
			for (const QTableView* view : dialog->findChildren<QTableView*>()) {
				const QAbstractItemModel* model = view->model();
				for (int row = 0; row < model->rowCount(); ++row)
					for (int column = 0; column < model->columnCount(); ++column)
						texts << model->index(row, column).data().toString();
			}
			static_cast<QDialog*>(dialog)->reject();
		});
		action("actionEditMaterialDatabase")->trigger();
		script.verify();
		return texts;
	}
	/*! Opens the preferences through the menu action, types the folder, presses OK and gives
		the answer to the question about databases in that folder (NoButton: none expected);
		true when the dialog closed. */
	bool changeFolderInPreferences(const QString& folder, QMessageBox::StandardButton answer) {
		bool closed = false;
		DialogScript script;
		script.dialog("ConfigDialog", [&](QWidget* dialog) {
			QLineEdit* field = dialog->findChild<QLineEdit*>("lineEditUserMaterialDir");
			field->clear();
			QTest::keyClicks(field, folder);
			QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
			closed = !dialog->isVisible();
			if (!closed)
				static_cast<QDialog*>(dialog)->reject();
		});
		if (answer != QMessageBox::NoButton)
			script.dialog("QMessageBox", [answer](QWidget* dialog) {
				QMessageBox* box = static_cast<QMessageBox*>(dialog);
				EXPECT_EQ(box->windowTitle(), "User databases in the new folder");
				EXPECT_TRUE(box->text().contains("already holds user databases")) << box->text().toStdString();
				EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "Replace Them");
				EXPECT_EQ(box->button(QMessageBox::No)->text(), "Use Those");
				T2Test::grabToPng(box, "database_folder_holds_databases");
				box->button(answer)->click();
			});
		action("actionPreferences")->trigger();
		script.verify();
		return closed;
	}
};

} // namespace


// A new folder receives the user's databases with this session's changes; a folder with
// databases of its own keeps them unless the user replaces them; after a restart the
// program reads the chosen folder, and the folder left behind is as it was.
TEST_F(UserDatabaseFolderTest, FolderChangeKeepsTheUsersDatabasesAcrossARestart) {
	const QStringList ours = {"Test hemp lime", "Clay board"};
	const QStringList ourConstructions = {"Outer wall, renamed"};
	const QStringList colleagues = {"Colleague board"};
	const QStringList colleagueConstructions = {"Colleague roof"};
	struct Case {
		const char*					name;
		bool						folderHasDatabases;
		QMessageBox::StandardButton	answer;	// NoButton: no question
		bool						changed;
		QStringList					materials;
		QStringList					constructions;
	};
	const Case cases[] = {
		{"empty folder", false, QMessageBox::NoButton, true, ours, ourConstructions},
		{"replace those there", true, QMessageBox::Yes, true, ours, ourConstructions},
		{"use those there", true, QMessageBox::No, true, colleagues, colleagueConstructions},
		{"cancel", true, QMessageBox::Cancel, false, ours, ourConstructions},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		m_window.reset(new MainWindow(nullptr));
		m_window->show();
		DatabaseSandbox sandbox;
		const QString oldFolder = sandbox.userDir();
		userWork();
		const StoredDatabases oldBefore(oldFolder);
		QTemporaryDir newParent;
		const QString newFolder = newParent.path() + "/databases";
		if (c.folderHasDatabases)
			colleagueDatabases(newFolder);
		const QByteArray newBefore = StoredDatabases(newFolder).bytes;

		EXPECT_EQ(changeFolderInPreferences(newFolder, c.answer), c.changed);
		EXPECT_EQ(Settings::instance().userMaterialsDir(), c.changed ? newFolder : oldFolder);
		{
			DialogScript none;
			EXPECT_TRUE(m_window->close());
			none.verify();
		}

		const AfterRestart restart;
		EXPECT_EQ(restart.folder, c.changed ? newFolder : oldFolder);
		EXPECT_EQ(restart.materials, c.materials);
		EXPECT_EQ(restart.constructions, c.constructions);
		const StoredDatabases oldAfter(oldFolder);
		if (c.answer == QMessageBox::No || !c.changed) {
			// saved where they belonged before the folder was left, or it was not left
			EXPECT_EQ(oldAfter.materials, ours);
			EXPECT_EQ(oldAfter.constructions, ourConstructions);
		}
		else {
			EXPECT_EQ(oldAfter.bytes, oldBefore.bytes);	// nothing written into the folder left
		}
		if (!c.changed) {
			EXPECT_EQ(StoredDatabases(newFolder).bytes, newBefore);
		}
	}
}

// Databases that cannot be written at exit (full disk, a folder where the file or its lock
// file belongs): the user is told before the program ends, and may go back, quit without them or
// put them into another folder, which is then the folder of the next start.
TEST_F(UserDatabaseFolderTest, FailedDatabaseSaveAtExitIsReportedWithAWayOut) {
	enum Obstacle { FullDisk, FolderInPlaceOfTheFile, FolderInPlaceOfTheLock };
	enum Answer { Back = QMessageBox::Cancel, Quit = QMessageBox::Discard, ChooseFolder = QMessageBox::Yes };
	struct Case {
		const char*	name;
		Obstacle	obstacle;
		Answer		answer;
	};
	const Case cases[] = {
		{"full disk, back", FullDisk, Back},
		{"full disk, quit", FullDisk, Quit},
		{"folder in place of the file, back", FolderInPlaceOfTheFile, Back},
		{"folder in place of the file, another folder", FolderInPlaceOfTheFile, ChooseFolder},
		{"folder in place of the lock file, back", FolderInPlaceOfTheLock, Back},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		m_window.reset(new MainWindow(nullptr));
		m_window->show();
		DatabaseSandbox sandbox;
		const QString folder = sandbox.userDir();
		DatabaseSandbox::materials().add(sampleUserMaterial("Test hemp lime"));
		DatabaseSandbox::constructions().add(sampleConstruction("Outer wall", {{"Concrete", 0.2}}));
		std::optional<FileSizeLimit> fullDisk;
		if (c.obstacle == FullDisk)
			fullDisk.emplace(16);
		else
			for (const char* file : {MATERIAL_FILE, CONSTRUCTION_FILE})
				ASSERT_TRUE(QDir(folder).mkpath(file + QString(c.obstacle == FolderInPlaceOfTheLock ? ".lock" : "")));
		QTemporaryDir otherParent;
		const QString other = otherParent.path() + "/elsewhere";
		ASSERT_TRUE(QDir().mkpath(other));

		const QString materials = QString("%1/%2").arg(folder, MATERIAL_FILE);
		const QString constructions = QString("%1/%2").arg(folder, CONSTRUCTION_FILE);
		// a full disk shows only in the write; a folder in place of the file or its lock file is named
		const auto reason = [&c](const QString& file) {
			return c.obstacle == FolderInPlaceOfTheLock
				? QString("The lock file '%1.lock' cannot be used. %2 Remove it when no other copy of the program is "
						  "running.").arg(file, NOT_REGULAR)
				: QString(NOT_REGULAR);
		};
		const QString text = (c.obstacle == FullDisk
			? QString("Your changes to these user databases cannot be saved (the folder may be read-only or the "
					  "disk full):\n- user materials (%1)\n- constructions (%2)").arg(materials, constructions)
			: QString("Your changes to these user databases were not saved:\n- user materials (%1)\n%3\n"
					  "- constructions (%2)\n%4").arg(materials, constructions, reason(materials), reason(constructions)))
			+ "\n\nChoose another folder for the user databases, go back to the program, or quit and lose these "
			  "changes.";
		DialogScript script;
		// the question is looked at as the user sees it: its buttons name the three ways out
		script.dialog("QMessageBox", [&](QWidget* dialog) {
			QMessageBox* box = static_cast<QMessageBox*>(dialog);
			EXPECT_EQ(box->windowTitle(), "User databases not saved");
			EXPECT_EQ(box->text().toStdString(), text.toStdString());
			EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "Choose Folder...");
			EXPECT_EQ(box->button(QMessageBox::Discard)->text(), "Quit Without Saving");
			EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), "Back to Program");
			// under the file-size limit the picture could not be written either
			if (c.obstacle != FullDisk)
				T2Test::grabToPng(box, c.obstacle == FolderInPlaceOfTheLock ? "database_lock_unusable_at_exit"
																			 : "database_save_failed_at_exit");
			box->button(QMessageBox::StandardButton(c.answer))->click();
		});
		if (c.answer == ChooseFolder)
			script.dialog("QFileDialog", [other](QWidget* dialog) {
				EXPECT_EQ(dialog->windowTitle(), "Folder for the user databases");
				dialog->findChild<QLineEdit*>("fileNameEdit")->setText(other);
				static_cast<QDialog*>(dialog)->accept();
			});
		const bool closed = m_window->close();
		script.verify();
		fullDisk.reset();

		EXPECT_EQ(closed, c.answer != Back);
		EXPECT_EQ(m_window->isVisible(), c.answer == Back);
		EXPECT_EQ(DatabaseSandbox::materials().hasUnsavedChanges(), c.answer != ChooseFolder);
		EXPECT_TRUE(StoredDatabases(folder).materials.isEmpty());
		if (c.answer == ChooseFolder) {
			const StoredDatabases moved(other);
			EXPECT_EQ(moved.materials, QStringList{"Test hemp lime"});
			EXPECT_EQ(moved.constructions, QStringList{"Outer wall"});
			const QSettings store(ORGANIZATION_NAME, PROGRAM_VERSION_NAME);
			EXPECT_EQ(store.value("ProjectDefaults/UserMaterialsDirectory").toString(), other);
		}
		else {
			// the lists keep the changes and do not pretend to have saved them
			DatabaseSandbox::materials().markSaved();
			DatabaseSandbox::constructions().markSaved();
		}
		if (c.obstacle == FolderInPlaceOfTheFile) {
			EXPECT_TRUE(QFileInfo(folder + "/" + MATERIAL_FILE).isDir());
		}
	}
}

// A damaged user material file that could not be copied aside is kept unchanged on purpose: at
// exit the user is told that, not a read-only folder or a full disk, and another folder takes
// the entries that could be read with the new ones, while the damaged file stays as it was.
TEST_F(UserDatabaseFolderTest, DamagedDatabaseKeptUnchangedIsTheReasonGivenAtExit) {
	m_window.reset(new MainWindow(nullptr));
	m_window->show();
	DatabaseSandbox sandbox;
	MaterialList* materials = &DatabaseSandbox::materials();
	materials->add(sampleUserMaterial("Board A"));
	materials->add(sampleUserMaterial("Board B"));
	ASSERT_TRUE(materials->save());
	const QString file = materials->userDataFile();
	Globals::instance().m_materialList.reset();
	{
		QFile damaged(file);
		ASSERT_TRUE(damaged.resize(damaged.size() - 20));	// Board B is cut
	}
	const QByteArray damagedBytes = StoredDatabases::fileBytes(file);
	{
		FileSizeLimit fullDisk(16);	// the copy aside fails
		materials = &DatabaseSandbox::materials();
	}
	const QStringList notices = DatabaseFile::takeNotices();
	ASSERT_EQ(notices.size(), 1);
	EXPECT_TRUE(notices[0].contains("It could not be copied aside")) << notices[0].toStdString();
	ASSERT_TRUE(materials->isUserFileProtected());
	materials->add(sampleUserMaterial("Clay board"));

	QTemporaryDir otherParent;
	const QString other = otherParent.path() + "/elsewhere";
	ASSERT_TRUE(QDir().mkpath(other));
	DialogScript script;
	script.dialog("QMessageBox", [&](QWidget* dialog) {
		QMessageBox* box = static_cast<QMessageBox*>(dialog);
		EXPECT_EQ(box->windowTitle(), "User databases not saved");
		EXPECT_EQ(box->text(), QString("These user databases were kept unchanged, so your changes were not saved "
			"into them:\n- user materials (%1)\nFound when the program read the file: It is damaged or was written "
			"by a newer version of the program, and it could not be copied aside.\nThe entries that could be read "
			"and your changes are still in the program; choosing another folder saves them there.\n\nChoose another "
			"folder for the user databases, go back to the program, or quit and lose these changes.").arg(file));
		T2Test::grabToPng(box, "damaged_database_kept_at_exit");
		box->button(QMessageBox::Yes)->click();
	});
	script.dialog("QFileDialog", [other](QWidget* dialog) {
		dialog->findChild<QLineEdit*>("fileNameEdit")->setText(other);
		static_cast<QDialog*>(dialog)->accept();
	});
	EXPECT_TRUE(m_window->close());
	script.verify();
	EXPECT_EQ(StoredDatabases::fileBytes(file), damagedBytes);
	EXPECT_EQ(StoredDatabases(other).materials, (QStringList{"Board A", "Clay board"}));
}

namespace {

/*! What becomes of a database file. */
enum class Spoil { Folder, Pipe, DeviceLink, TooLarge, Unreadable, Cut, WriteProtected };

/*! A database file spoiled, kept so while this lives: a pipe with its watchdog, a full disk, and for
	root, who may read and write any file, the user nobody. */
class SpoiledFile {
public:
	SpoiledFile(const QString& file, Spoil spoil) {
		if (spoil == Spoil::Folder || spoil == Spoil::Pipe || spoil == Spoil::DeviceLink)
			QFile::remove(file);
		QFile f(file);
		switch (spoil) {
		case Spoil::Folder:
			QDir().mkpath(file);
			break;
		case Spoil::Pipe:
			m_pipe.emplace(file);
			break;
		case Spoil::DeviceLink:
			QFile::link("/dev/null", file);
			break;
		case Spoil::TooLarge:	// the rest a hole: no disk space taken
			f.open(QIODevice::ReadWrite);
			f.resize(FileAccess::MAX_FILE_SIZE + 1);
			break;
		case Spoil::Unreadable:
			f.open(QIODevice::Append);
			f.write("x");
			f.close();
			m_unreadable.emplace(QStringList{file});
			break;
		case Spoil::Cut:	// no room for a copy of it either
			f.resize(f.size() - 20);
			m_fullDisk.emplace(16);
			break;
		case Spoil::WriteProtected: {
			const QString folder = QFileInfo(file).absolutePath();
			QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther);
			QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
			m_otherUser.emplace();
			break;
		}
		}
	}
	bool fullDisk() const { return m_fullDisk.has_value(); }
	/*! What a look at the file finds without reading it: kind, size, time. */
	static QString state(const QString& file) {
		const QFileInfo info(file);
		return QString("link %1, folder %2, file %3, %4 bytes, %5").arg(info.isSymLink()).arg(info.isDir())
			.arg(info.isFile()).arg(info.size()).arg(info.lastModified().toString(Qt::ISODateWithMs));
	}

private:
	std::optional<PipeWatchdog>				m_pipe;
	std::optional<T2Test::UnreadableFiles>	m_unreadable;
	std::optional<T2Test::MemberOfUsers>	m_otherUser;
	std::optional<FileSizeLimit>			m_fullDisk;
};

} // namespace

// A construction file that is kept unchanged at exit is named with the true reason and the moment it
// was found: as the program read it, or as it was to save the changes into a file it had written
// itself. One that cannot be written is named with the reason the file gives. The file stays as it was.
TEST_F(UserDatabaseFolderTest, DatabaseNotSavedAtExitIsToldWithItsReasonAndWhenItWasFound) {
	const QString read = "Found when the program read the file: ";
	const QString saving = "Found when your changes were to be saved: ";
	const QString tooLarge = "The file is larger than 32 MB, more than the program reads.";
	const QString unreadable = "You have no permission to read the file.";
	struct Case {
		const char*	name;
		bool		beforeRead;		// spoiled before the program reads it, or after it saved it
		Spoil		spoil;
		bool		keptUnchanged;	// on purpose, or the write failed
		QString		reason;
	};
	const Case cases[] = {
		{"a folder", true, Spoil::Folder, true, read + NOT_REGULAR},
		{"a pipe", true, Spoil::Pipe, true, read + NOT_REGULAR},
		{"a link to a device", true, Spoil::DeviceLink, true, read + NOT_REGULAR},
		{"larger than the program reads", true, Spoil::TooLarge, true, read + tooLarge},
		{"unreadable", true, Spoil::Unreadable, true, read + unreadable},
		{"written, then grown beyond what the program reads", false, Spoil::TooLarge, true, saving + tooLarge},
		{"written, then unreadable", false, Spoil::Unreadable, true, saving + unreadable},
		{"written, then damaged, and no room for a copy", false, Spoil::Cut, true, saving + "It is damaged or was "
			"written by a newer version of the program, and it could not be copied aside."},
		{"written, then write-protected", false, Spoil::WriteProtected, false,
			"The file is write-protected: you have no permission to change it."},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		m_window.reset(new MainWindow(nullptr));
		m_window->show();
		DatabaseSandbox sandbox;
		const QString file = DatabaseSandbox::constructions().filePath();
		std::optional<SpoiledFile> spoiled;
		if (c.beforeRead) {
			Globals::instance().m_constructionList.reset();
			spoiled.emplace(file, c.spoil);
			DatabaseSandbox::constructions();
			DatabaseFile::takeNotices();	// told as it is read
		}
		else {
			DatabaseSandbox::constructions().add(sampleConstruction("Outer wall", {{"Concrete", 0.2}}));
			ASSERT_TRUE(DatabaseSandbox::constructions().save());
		}
		DatabaseSandbox::constructions().add(sampleConstruction("Roof", {{"Concrete", 0.1}}));
		if (!c.beforeRead)
			spoiled.emplace(file, c.spoil);
		const QString before = SpoiledFile::state(file);

		const QString line = QString("- constructions (%1)\n%2").arg(file, c.reason);
		const QString text = (c.keptUnchanged
			? QString("These user databases were kept unchanged, so your changes were not saved into them:\n%1\n"
					  "The entries that could be read and your changes are still in the program; choosing another "
					  "folder saves them there.").arg(line)
			: QString("Your changes to these user databases were not saved:\n%1").arg(line))
			+ "\n\nChoose another folder for the user databases, go back to the program, or quit and lose these "
			  "changes.";
		DialogScript script;
		if (c.keptUnchanged && !c.beforeRead)
			script.messageBoxContaining("Problem with a database file", file, QMessageBox::Ok);
		script.dialog("QMessageBox", [&](QWidget* dialog) {
			QMessageBox* box = static_cast<QMessageBox*>(dialog);
			EXPECT_EQ(box->windowTitle(), "User databases not saved");
			EXPECT_EQ(box->text().toStdString(), text.toStdString());
			if (c.spoil == Spoil::TooLarge)
				T2Test::grabToPng(box, c.beforeRead ? "database_too_large_when_read" : "database_too_large_at_save");
			box->button(QMessageBox::Discard)->click();
		});
		EXPECT_TRUE(m_window->close());
		script.verify();
		EXPECT_EQ(SpoiledFile::state(file), before);
		DatabaseSandbox::constructions().markSaved();
	}
}

// Another copy of the program saved the databases while this one ran: closing the window keeps
// what it saved with this session's work. A construction both copies changed is kept in both
// versions, and the user is told both names before the window goes.
TEST_F(UserDatabaseFolderTest, ClosingKeepsWhatAnotherCopySavedMeanwhile) {
	struct Case {
		const char*	name;
		bool		sameConstructionChanged;
		QStringList	constructions;
	};
	const Case cases[] = {
		{"other entries", false, {"Colleague roof", "Outer wall, renamed"}},
		{"the same construction", true, {"Colleague roof", "Outer wall", "Outer wall, renamed"}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		m_window.reset(new MainWindow(nullptr));
		m_window->show();
		DatabaseSandbox sandbox;
		userWork();
		{
			MaterialList materials("en");
			materials.readUserMaterials();
			materials.add(sampleUserMaterial("Colleague board"));
			ASSERT_TRUE(materials.save());
			ConstructionList constructions("en");
			constructions.read();
			constructions.add(sampleConstruction("Colleague roof", {{"Concrete", 0.1}}));
			if (c.sameConstructionChanged)
				constructions.construction(0).setNotes("checked by a colleague");
			ASSERT_TRUE(constructions.save());
		}
		const QString file = DatabaseSandbox::constructions().filePath();
		DialogScript script;
		if (c.sameConstructionChanged)
			script.dialog("QMessageBox", [&](QWidget* dialog) {
				QMessageBox* box = static_cast<QMessageBox*>(dialog);
				EXPECT_EQ(box->windowTitle(), "Problem with a database file");
				EXPECT_EQ(box->text(), QString("Another running copy of the program has saved the database file "
					"'%1' since it was read. Both copies changed or removed these entries; every changed version "
					"was kept, so an entry may now be listed twice:\nOuter wall\nOuter wall, renamed").arg(file));
				T2Test::grabToPng(box, "database_changed_by_another_copy");
				box->button(QMessageBox::Ok)->click();
			});
		EXPECT_TRUE(m_window->close());
		script.verify();

		StoredDatabases stored(sandbox.userDir());
		stored.materials.sort();
		stored.constructions.sort();
		EXPECT_EQ(stored.materials, (QStringList{"Clay board", "Colleague board", "Test hemp lime"}));
		EXPECT_EQ(stored.constructions, c.constructions);
	}
}

// A construction database that would be larger than the program reads is not written at exit:
// the user is told the sizes, and the file saved before stays as it was.
TEST_F(UserDatabaseFolderTest, DatabaseTooLargeToBeReadAgainIsRefusedAtExitWithItsSize) {
	m_window.reset(new MainWindow(nullptr));
	m_window->show();
	DatabaseSandbox sandbox;
	ConstructionList& constructions = DatabaseSandbox::constructions();
	constructions.add(sampleConstruction("Outer wall", {{"Concrete", 0.2}}));
	ASSERT_TRUE(constructions.save());
	const QString file = constructions.filePath();
	const QByteArray saved = StoredDatabases::fileBytes(file);
	// two bytes a character: 34,000,000 bytes and a small rest are 32.43 MB
	Construction roof = sampleConstruction("Roof", {{"Concrete", 0.2}});
	roof.setNotes(QString(17000000, 'n'));
	constructions.add(roof);

	DialogScript script;
	script.dialog("QMessageBox", [&](QWidget* dialog) {
		QMessageBox* box = static_cast<QMessageBox*>(dialog);
		EXPECT_EQ(box->windowTitle(), "User databases not saved");
		EXPECT_EQ(box->text(), QString("Your changes to these user databases were not saved:\n- constructions (%1)\n"
			"The file would be 32.5 MB, larger than the 32 MB that the program can read again, so nothing was "
			"written. Shorten long texts or remove entries.\n\nChoose another folder for the user databases, go "
			"back to the program, or quit and lose these changes.").arg(file));
		T2Test::grabToPng(box, "database_too_large_at_exit");
		box->button(QMessageBox::Discard)->click();
	});
	EXPECT_TRUE(m_window->close());
	script.verify();
	EXPECT_EQ(StoredDatabases::fileBytes(file), saved);
	constructions.markSaved();
}

// The database dialog, kept by the main window, shows the databases of the folder now in use.
TEST_F(UserDatabaseFolderTest, DatabaseDialogShowsTheDatabasesOfTheFolderInUse) {
	DatabaseSandbox sandbox;
	userWork();
	QTemporaryDir newParent;
	const QString newFolder = newParent.path() + "/databases";
	colleagueDatabases(newFolder);
	const QStringList before = databaseDialogTexts();
	EXPECT_TRUE(before.contains("Test hemp lime"));
	EXPECT_TRUE(before.contains("Outer wall, renamed"));

	ASSERT_TRUE(changeFolderInPreferences(newFolder, QMessageBox::No));
	const QStringList after = databaseDialogTexts();
	EXPECT_TRUE(after.contains("Colleague board"));
	EXPECT_TRUE(after.contains("Colleague roof"));
	EXPECT_FALSE(after.contains("Test hemp lime"));
	EXPECT_FALSE(after.contains("Outer wall, renamed"));
}

// A save that took in what another copy of the program saved shows it in the database dialog
// the main window keeps, and no longer shows what that copy removed. (The other copy removes an
// entry of an earlier save: one that removed all that this copy's last save added could not be
// told from a file deleted meanwhile, and those entries are kept.)
TEST_F(UserDatabaseFolderTest, DatabaseDialogShowsWhatASaveTookInFromAnotherCopy) {
	DatabaseSandbox sandbox;
	userWork();
	ASSERT_TRUE(DatabaseSandbox::materials().save());
	ASSERT_TRUE(DatabaseSandbox::constructions().save());
	const QStringList before = databaseDialogTexts();
	EXPECT_TRUE(before.contains("Test hemp lime"));
	{
		MaterialList materials("en");
		materials.readUserMaterials();
		ASSERT_EQ(materials.get(0)->name, "Test hemp lime");
		materials.erase(materials.get(0)->materialId);
		materials.add(sampleUserMaterial("Colleague board"));
		ASSERT_TRUE(materials.save());
		ConstructionList constructions("en");
		constructions.read();
		constructions.add(sampleConstruction("Colleague roof", {{"Concrete", 0.1}}));
		ASSERT_TRUE(constructions.save());
	}
	ASSERT_TRUE(DatabaseSandbox::materials().save());
	ASSERT_TRUE(DatabaseSandbox::constructions().save());
	const QStringList after = databaseDialogTexts();
	for (const char* shown : {"Clay board", "Colleague board", "Outer wall, renamed", "Colleague roof"})
		EXPECT_TRUE(after.contains(shown)) << shown;
	EXPECT_FALSE(after.contains("Test hemp lime"));
}
