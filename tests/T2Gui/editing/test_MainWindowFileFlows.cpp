#include "MainWindowTestFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DatabaseDialogFixtures.h"
#include "FileFailures.h"
#include "LanguageScope.h"
#include "PipeWatchdog.h"
#include "T2_ConstructionTableWidget.h"
#include "T2_DiagramView.h"
#include "WindowTestHarness.h"

using T2Test::DialogScript;

namespace {

const QString SAVE_DIALOG = "Specify Vexalon 2 Pro project file";
const QString CLOSE_TITLE = "Save project before closing";
const QString CLOSE_TEXT = "Would you like to save the project before closing it?";
// the message of an opened file that cannot be calculated, and its remedies
const QString FAULTS_INTRO = "The project was opened, but it cannot be calculated until these values are corrected.\n\n";
const QString IN_PANELS = "Correct these in the layer and climate panels:\n";
const QString IN_DATABASE = "These values cannot be changed in the layer panel. Choose the layer's material again with "
							"'Select Material', or correct it in 'Edit Material Database' and then choose it:\n";
const QString BY_STANDARD = "These values have no field. Choosing a DIN 4108-3 standard as the assessment type in "
							"the climate panel sets them:\n";

class MainWindowFileFlows : public MainWindowFixture {
protected:
	/*! Saves the open project under the name through Save as; the name the dialog returns is used. */
	void saveAs(const QString& fileName) {
		DialogScript script;
		script.fileDialog(SAVE_DIALOG, fileName);
		action("actionSaveAs")->trigger();
		script.verify();
	}

	QLabel* noProjectHint() const {
		QLabel* label = m_window->findChild<QLabel*>("labelNoProject");
		EXPECT_NE(label, nullptr);
		return label;
	}

	QStringList recentMenuEntries() const {
		QStringList entries;
		const QMenu* menu = action("actionRecentProjects")->menu();
		if (menu != nullptr)
			for (const QAction* a : menu->actions())
				entries << a->text();
		return entries;
	}

	/*! The recent-projects action for the file. */
	QAction* recentAction(const QString& fileName) const {
		for (QAction* a : action("actionRecentProjects")->menu()->actions())
			if (a->data().toString() == fileName)
				return a;
		ADD_FAILURE() << "no recent entry " << fileName.toStdString();
		return nullptr;
	}
};

} // namespace


// The dialog adds "t2p" to a bare name before its overwrite check; a name with another
// extension (upper case counts as another) keeps it and gets ".t2p" behind it.
TEST_F(MainWindowFileFlows, SaveAsNamesFilesByTheExtensionRule) {
	const struct { const char* typed; const char* saved; } cases[] = {
		{"a", "a.t2p"},
		{"a.T2P", "a.T2P.t2p"},
		{"b.t2p", "b.t2p"},
		{"c.tpj", "c.tpj.t2p"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.typed);
		openProject();
		EXPECT_EQ(m_window->windowTitle(), "Vexalon 2 Pro - unnamed.t2p*");
		saveAs(path(c.typed));
		const QString saved = path(c.saved);
		EXPECT_TRUE(QFileInfo::exists(saved));
		EXPECT_FALSE(QFileInfo::exists(path(c.typed)) && QString(c.typed) != c.saved);
		EXPECT_EQ(Project::instance().m_projectFile, saved);
		EXPECT_FALSE(Project::instance().isModified());
		EXPECT_EQ(m_window->windowTitle(), "Vexalon 2 Pro - " + QString(c.saved));
		EXPECT_EQ(Settings::instance().m_recentProjects.value(0), saved);
		EXPECT_EQ(Settings::instance().m_lastProjectFile, saved);
		QFile::remove(saved);
	}
}

// The name the dialog returns is the one it asked about: "a" replaces an existing
// "a.t2p" only after the dialog's question.
TEST_F(MainWindowFileFlows, SaveAsAsksBeforeReplacingTheFileWithTheAddedExtension) {
	const QString existing = path("a.t2p");
	{
		QFile file(existing);
		ASSERT_TRUE(file.open(QIODevice::WriteOnly));
		file.write("old");
	}
	openProject();
	DialogScript script;
	script.fileDialog(SAVE_DIALOG, path("a"))
		  .messageBoxContaining(SAVE_DIALOG, "a.t2p already exists", QMessageBox::Yes);
	action("actionSaveAs")->trigger();
	script.verify();
	EXPECT_NE(fileContent(existing), QByteArray("old"));
	EXPECT_EQ(Project::instance().m_projectFile, existing);
}

// Writing fails: the error box, and the project keeps its name, its modified mark and its old file.
TEST_F(MainWindowFileFlows, FailedSaveKeepsNameModifiedMarkAndOldFile) {
	openProject();
	saveAs(path("good"));
	const QString good = path("good.t2p");
	const QByteArray before = fileContent(good);
	ASSERT_FALSE(before.isEmpty());
	// a change, then Save as into a folder that does not exist
	Project::instance().setModified(Project::MT_Data);
	EXPECT_EQ(m_window->windowTitle(), "Vexalon 2 Pro - good.t2p*");

	DialogScript script;
	script.messageBoxContaining("Error #3: Saving failed", "does not exist", QMessageBox::Ok);
	// the file dialog itself refuses a folder that does not exist, so the save runs directly
	EXPECT_EQ(m_window->saveProject(path("missing/folder/x")), 1);
	script.verify();
	EXPECT_EQ(Project::instance().m_projectFile, good);
	EXPECT_TRUE(Project::instance().isModified());
	EXPECT_EQ(m_window->windowTitle(), "Vexalon 2 Pro - good.t2p*");
	EXPECT_EQ(fileContent(good), before);
	EXPECT_EQ(Settings::instance().m_recentProjects, QStringList{good});
}

// A failed save names the file and the reason in the user's words; the project stays
// modified and unsaved.
TEST_F(MainWindowFileFlows, FailedSaveSaysWhy) {
	openProject();
	auto expectFailure = [this](const QString& file, const QString& reason) {
		DialogScript script;
		script.messageBox("Error #3: Saving failed",
			QString("The project could not be saved as '%1'.\n\n%2").arg(file, reason), QMessageBox::Ok);
		EXPECT_EQ(m_window->saveProject(file), 1);
		script.verify();
		EXPECT_TRUE(Project::instance().isModified());
		EXPECT_TRUE(Project::instance().m_projectFile.isEmpty());
	};
	{
		SCOPED_TRACE("folder missing");
		expectFailure(path("missing/wall.t2p"), QString("The folder '%1' does not exist.").arg(path("missing")));
	}
	{
		SCOPED_TRACE("no permission");
		T2Test::UnwritableFolder locked;
		expectFailure(locked.path() + "/wall.t2p",
			QString("You have no permission to write into the folder '%1', or it is write-protected.").arg(locked.path()));
	}
	{
		SCOPED_TRACE("read-only file");
		const QString readOnly = path("read-only.t2p");
		QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFile::ExeOther | QFile::WriteOther);
		ASSERT_TRUE(Project::instance().write(readOnly));
		QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
		const T2Test::MemberOfUsers otherUser;	// root may write any file: as nobody
		expectFailure(readOnly, "The file is write-protected: you have no permission to change it.");
	}
	{
		SCOPED_TRACE("link into a folder that does not exist");
		const QString dangling = path("dangling.t2p");
		ASSERT_TRUE(QFile::link(path("gone/wall.t2p"), dangling));
		expectFailure(dangling, QString("The file name is a symbolic link to '%1', whose folder does not exist.")
									.arg(path("gone/wall.t2p")));
	}
	{
		SCOPED_TRACE("link loop");
		const QString loop = path("loop.t2p");
		ASSERT_TRUE(QFile::link(loop, loop));
		expectFailure(loop, "The file name is a symbolic link that leads back to itself.");
		EXPECT_TRUE(QFileInfo(loop).isSymLink()) << "the link was replaced by a file";
	}
	{
		SCOPED_TRACE("name too long");
		expectFailure(path(QString(300, 'a') + ".t2p"), "The file name is too long for the file system.");
	}
	{
		// a device (like a pipe) is never written into: it could block the save for good;
		// last, since only this check skips where mknod is not allowed
		SCOPED_TRACE("device");
		const QString device = path("full.t2p");
		if (!T2Test::makeFullDevice(device))
			GTEST_SKIP() << "this process may not make a device file: saving onto a device is not tested";
		expectFailure(device, "It is a folder, a pipe or a device, not a regular file.");
		EXPECT_TRUE(T2Test::isCharacterDevice(device)) << "the device was replaced by a file";
	}
}

// The reason a save failed reads in the window's language, also where the system has one of its own.
TEST_F(MainWindowFileFlows, FailedSaveReasonInTheUsersLanguage) {
	const std::pair<const char*, const char*> reasons[] = {
		{"de", "Der Dateiname ist für das Dateisystem zu lang."},
		{"pl", "Nazwa pliku jest za długa dla systemu plików."},
	};
	for (const auto& entry : reasons) {
		const char* const language = entry.first;
		const char* const reason = entry.second;
		SCOPED_TRACE(language);
		LanguageScope scope(language);
		m_window.reset(new MainWindow(nullptr));
		openProject();
		QString message;
		DialogScript script;
		script.dialog("QMessageBox", [&](QWidget* dialog) {
			message = static_cast<QMessageBox*>(dialog)->text();
			T2Test::grabToPng(dialog, QString("save_failed_name_too_long_%1").arg(language));
			static_cast<QMessageBox*>(dialog)->button(QMessageBox::Ok)->click();
		});
		EXPECT_EQ(m_window->saveProject(path(QString(300, 'a') + ".t2p")), 1);
		script.verify();
		EXPECT_TRUE(message.endsWith("\n\n" + QString::fromUtf8(reason))) << message.toStdString();
		resetProject();
		m_window.reset();
	}
}

// Save as onto a pipe, answering Yes to the question whether to replace it: the save is
// refused at once with the reason; the pipe is never opened.
TEST_F(MainWindowFileFlows, SaveAsOntoAPipeIsRefusedAtOnce) {
	const QString pipe = path("pipe.t2p");
	const PipeWatchdog watchdog(pipe);
	ASSERT_TRUE(watchdog.made());
	openProject();
	DialogScript script;
	script.fileDialog(SAVE_DIALOG, pipe)
		  .messageBoxContaining(SAVE_DIALOG, "pipe.t2p already exists", QMessageBox::Yes)
		  .messageBox("Error #3: Saving failed", QString("The project could not be saved as '%1'.\n\n"
														 "It is a folder, a pipe or a device, not a regular file.").arg(pipe),
					  QMessageBox::Ok);
	action("actionSaveAs")->trigger();
	script.verify();
	EXPECT_FALSE(watchdog.fired()) << "the pipe was opened for writing";
	EXPECT_TRUE(Project::instance().isModified());
	EXPECT_TRUE(Project::instance().m_projectFile.isEmpty());
}

// The close question comes before the settings are written: a name chosen in its save
// is stored; Cancel keeps the window and writes nothing.
TEST_F(MainWindowFileFlows, CloseAsksFirstThenStoresTheProjectAndWritesTheSettings) {
	const QString saved = path("closing.t2p");
	struct Case {
		const char*					name;
		QMessageBox::StandardButton	answer;
		QString						fileName;	// for Save: name typed in the dialog, empty to cancel it
		bool						closes;
		QString						lastProject;	// stored in the settings, when they are written
	};
	const Case cases[] = {
		{"cancel", QMessageBox::Cancel, QString(), false, QString()},
		{"save, dialog cancelled", QMessageBox::Save, QString(), false, QString()},
		{"save", QMessageBox::Save, path("closing"), true, saved},
		{"discard", QMessageBox::Discard, QString(), true, QString()},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		QSettings(ORGANIZATION_NAME, PROGRAM_VERSION_NAME).clear();
		Settings::instance().m_recentProjects.clear();
		m_window->show();
		openProject();
		DialogScript script;
		script.messageBox(CLOSE_TITLE, CLOSE_TEXT, c.answer);
		if (c.answer == QMessageBox::Save)
			script.fileDialog(SAVE_DIALOG, c.fileName);
		EXPECT_EQ(m_window->close(), c.closes);
		script.verify();
		EXPECT_EQ(Project::instance().isValid(), !c.closes);
		const QSettings store(ORGANIZATION_NAME, PROGRAM_VERSION_NAME);
		EXPECT_EQ(store.contains("LastProjectFile"), c.closes);
		EXPECT_EQ(store.value("LastProjectFile").toString(), c.lastProject);
		EXPECT_EQ(store.value("ProjectDefaults/RecentProjects").toStringList(),
				  c.lastProject.isEmpty() ? QStringList() : QStringList{saved});
		if (!c.closes) {
			Project::instance().clearModified();
			Project::instance().destroy();
		}
	}
}

// Opening the same file twice keeps one entry, moved to the front; saving puts the new name first.
TEST_F(MainWindowFileFlows, RecentListHoldsEachFileOnceNewestFirst) {
	const QString a = writeProjectFile("a.t2p");
	const QString b = writeProjectFile("b.t2p");
	EXPECT_FALSE(action("actionRecentProjects")->isEnabled());

	{
		DialogScript open;
		open.fileDialog("Select Vexalon 2 Pro project file", a)
			.fileDialog("Select Vexalon 2 Pro project file", b);
		action("actionOpen")->trigger();
		action("actionOpen")->trigger();
		open.verify();
	}
	EXPECT_EQ(Settings::instance().m_recentProjects, (QStringList{b, a}));

	recentAction(a)->trigger();
	EXPECT_EQ(Project::instance().m_projectFile, a);
	EXPECT_EQ(m_window->windowTitle(), "Vexalon 2 Pro - a.t2p");
	EXPECT_EQ(Settings::instance().m_recentProjects, (QStringList{a, b}));
	EXPECT_EQ(recentMenuEntries(), (QStringList{a, b}));

	saveAs(path("c"));
	EXPECT_EQ(recentMenuEntries(), (QStringList{path("c.t2p"), a, b}));
	EXPECT_EQ(Settings::instance().m_lastProjectFile, path("c.t2p"));
}

// A recent file that has gone: No keeps the entry, Yes drops it from the list and the menu.
TEST_F(MainWindowFileFlows, MissingRecentFileIsOfferedForRemoval) {
	const QString a = writeProjectFile("a.t2p");
	const QString gone = writeProjectFile("gone.t2p");
	m_window->addToRecentFiles(a);
	m_window->addToRecentFiles(gone);
	QFile::remove(gone);
	const QString text = QString("The file '%1' cannot be found or does not exist.\nRemove this file from list?").arg(gone);
	for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
		DialogScript script;
		script.messageBox("Error #5: File not found", text, answer);
		recentAction(gone)->trigger();
		script.verify();
		EXPECT_FALSE(Project::instance().isValid());
	}
	EXPECT_EQ(Settings::instance().m_recentProjects, QStringList{a});
	EXPECT_EQ(recentMenuEntries(), QStringList{a});
}

// A damaged file gives the reader's error, leaves no project open, and the window goes on working.
TEST_F(MainWindowFileFlows, DamagedFileGivesItsErrorAndLeavesTheProgramUsable) {
	const QString damaged = path("damaged.t2p");
	{
		QFile file(damaged);
		ASSERT_TRUE(file.open(QIODevice::WriteOnly));
		file.write("<?xml version=\"1.0\"?>\n<VexalonProject><Layers><Material name=");
	}
	const QString good = writeProjectFile("good.t2p");
	openProject();
	DialogScript script;
	script.fileDialog("Select Vexalon 2 Pro project file", damaged)
		  .messageBox(CLOSE_TITLE, CLOSE_TEXT, QMessageBox::Discard)
		  .messageBoxContaining("Error loading project file", QString("The project file '%1' could not be read.\n\n").arg(damaged), QMessageBox::Ok)
		  .fileDialog("Select Vexalon 2 Pro project file", good);
	action("actionOpen")->trigger();
	EXPECT_FALSE(Project::instance().isValid());
	EXPECT_TRUE(noProjectHint()->isVisible()) << "the empty window says what to do next";
	EXPECT_EQ(m_window->windowTitle(), "Vexalon 2 Pro");
	EXPECT_FALSE(action("actionSave")->isEnabled());
	EXPECT_TRUE(action("actionNew")->isEnabled());
	EXPECT_FALSE(Settings::instance().m_recentProjects.contains(damaged));

	action("actionOpen")->trigger();
	script.verify();
	EXPECT_EQ(Project::instance().m_projectFile, good);
	EXPECT_EQ(Project::instance().document()->m_inputData.m_layers.size(), 3u);
	EXPECT_EQ(m_window->windowTitle(), "Vexalon 2 Pro - good.t2p");
	EXPECT_FALSE(noProjectHint()->isVisible());
}

// The message of a damaged file is in the user's language, the parser's words included,
// and names the file.
TEST_F(MainWindowFileFlows, DamagedFileMessageInTheUsersLanguage) {
	const QString damaged = path("damaged.t2p");
	{
		QFile file(damaged);
		ASSERT_TRUE(file.open(QIODevice::WriteOnly));
		file.write("<?xml version=\"1.0\"?>\n</VexalonProject>");
	}
	for (const char* language : {"de", "pl"}) {
		SCOPED_TRACE(language);
		LanguageScope scope(language);
		QString title;
		QString text;
		DialogScript script;
		script.dialog("QMessageBox", [&](QWidget* box) {
			title = box->windowTitle();
			text = static_cast<QMessageBox*>(box)->text();
			static_cast<QMessageBox*>(box)->accept();
		});
		m_window->loadProject(damaged);
		script.verify();
		EXPECT_EQ(title, QCoreApplication::translate("MainWindow", "Error loading project file"));
		EXPECT_NE(title, "Error loading project file");
		const QString head = QCoreApplication::translate("MainWindow", "The project file '%1' could not be read.").arg(damaged);
		EXPECT_TRUE(text.startsWith(head)) << qPrintable(text);
		// the reason and the place, in the language; the parser's English never shows
		const QString reason = QCoreApplication::translate("Project", "%1 Error in line %2, column %3.")
			.arg(QCoreApplication::translate("Project", "The file is damaged or is not a project file.")).arg(2).arg(2);
		EXPECT_EQ(text, head + "\n\n" + reason);
		for (const char* english : {"damaged or is not", "Error in line", "Expected"}) {
			EXPECT_FALSE(text.contains(english)) << qPrintable(text);
		}
		EXPECT_TRUE(noProjectHint()->isVisible());
		EXPECT_TRUE(noProjectHint()->text().contains(QCoreApplication::translate("MainWindow", "No project is open.")));
	}
}

// Without a project (a cancelled wizard, a start without a project) the window says how to get one.
TEST_F(MainWindowFileFlows, EmptyWindowSaysWhatToDoNext) {
	EXPECT_TRUE(noProjectHint()->isVisible());
	const QString hint = noProjectHint()->text();
	for (const char* part : {"No project is open.", "New project", "Open project", "File"}) {
		EXPECT_TRUE(hint.contains(part)) << part << " in " << qPrintable(hint);
	}
	EXPECT_FALSE(hint.contains("&")) << "no accelerator marks";
	DialogScript script;
	script.dialog("NewProjectWizard", [](QWidget* wizard) { static_cast<QDialog*>(wizard)->reject(); });
	action("actionNew")->trigger();
	script.verify();
	EXPECT_FALSE(Project::instance().isValid());
	EXPECT_TRUE(noProjectHint()->isVisible());
	T2Test::grabToPng(m_window.get(), "mainwindow_no_project");

	openProject();
	m_window->updateActions();
	EXPECT_FALSE(noProjectHint()->isVisible());
}

// Closing the project or the window leaves the diagram as it was drawn: the panels leave
// before the hint comes in, so the window is not laid out with both, which would have the
// diagram drawn anew for the room the hint leaves it.
TEST_F(MainWindowFileFlows, ClosingDoesNotDrawTheDiagramAgain) {
	for (const bool window : {false, true}) {
		SCOPED_TRACE(window ? "window" : "project");
		m_window->show();
		openProject();
		Project::instance().clearModified();
		QApplication::processEvents();
		DiagramView* view = m_window->findChild<DiagramView*>("diagramView");
		ASSERT_NE(view, nullptr);
		ASSERT_TRUE(view->isVisible());
		QSignalSpy drawn(view->scene(), &QGraphicsScene::sceneRectChanged);
		if (window)
			EXPECT_TRUE(m_window->close());
		else
			EXPECT_EQ(m_window->closeProject(), 1);
		QApplication::processEvents();
		EXPECT_EQ(drawn.count(), 0);
		EXPECT_FALSE(Project::instance().isValid());
		EXPECT_EQ(noProjectHint()->isVisible(), !window);
	}
}

// The start project (last project or command line) opens only in start mode 1;
// a damaged one gives its error and the window starts without a project.
TEST_F(MainWindowFileFlows, StartProjectOpensInRestartModeOne) {
	const QString good = writeProjectFile("start.t2p");
	const QString empty = writeProjectFile("empty.t2p", {});
	const QString missing = path("nothere.t2p");
	struct Case {
		const char*	name;
		QString		file;
		int			mode;
		QString		error;	// empty: the project opens (mode 1) or nothing happens
	};
	const Case cases[] = {
		{"mode 1", good, 1, QString()},
		{"mode 0", good, 0, QString()},
		{"no layers", empty, 1, QString("The project file '%1' could not be read.\n\n"
			"Project doesn't contain any layers. Please create a new project!").arg(empty)},
		{"missing", missing, 1, QString("The project file '%1' could not be read.\n\nThe file does not exist.").arg(missing)},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		m_window.reset();
		resetProject();
		Settings::instance().m_initialProjectFile = c.file;
		Settings::instance().m_defaultRestartMode = c.mode;
		DialogScript script;
		if (!c.error.isEmpty())
			script.messageBox("Error loading project file", c.error, QMessageBox::Ok);
		m_window.reset(new MainWindow(nullptr));
		script.verify();
		const bool opens = c.mode == 1 && c.error.isEmpty();
		EXPECT_EQ(Project::instance().isValid(), opens);
		EXPECT_EQ(m_window->windowTitle(), opens ? "Vexalon 2 Pro - start.t2p" : "Vexalon 2 Pro");
		EXPECT_EQ(action("actionSave")->isEnabled(), opens);
		EXPECT_TRUE(action("actionNew")->isEnabled());
	}
}


// A project named on the command line opens even when the preferences say
// "start without project"; the recent list keeps its absolute path, so the
// next start from another folder finds it.
TEST_F(MainWindowFileFlows, ACommandLineProjectOpensAndIsRememberedWithItsAbsolutePath) {
	const QString file = writeProjectFile("start.t2p");
	const QString absolute = QFileInfo(file).absoluteFilePath();
	const QString previous = QDir::currentPath();
	Settings& settings = Settings::instance();
	m_window.reset();
	resetProject();
	settings.m_defaultRestartMode = 0;
	ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
	settings.parseCmdLine({"prog", "start.t2p"});
	m_window.reset(new MainWindow(nullptr));
	QDir::setCurrent(previous);
	EXPECT_TRUE(Project::instance().isValid());
	ASSERT_FALSE(settings.m_recentProjects.isEmpty());
	EXPECT_EQ(settings.m_recentProjects.front(), absolute);
	EXPECT_EQ(settings.m_lastProjectFile, absolute);

	// the next start, from another folder, reopening the last project
	m_window.reset();
	resetProject();
	settings.m_defaultRestartMode = 1;
	settings.parseCmdLine({"prog"});
	m_window.reset(new MainWindow(nullptr));
	EXPECT_TRUE(Project::instance().isValid());
	EXPECT_EQ(Project::instance().m_projectFile, absolute);
}

namespace {

const QString SAVE_TITLE = "Save project";

QString replaceQuestion(const QString& opened, const QString& target) {
	return QString("The project was opened from '%1' and is saved as '%2'.\n"
				   "'%2' already exists. Do you want to replace it?").arg(opened, target);
}

} // namespace

// Ctrl+S on a project opened from a file whose name does not end in ".t2p" writes beside it;
// another project of that name is replaced only after Yes. No leads to Save as, and the
// other file stays as it was when that is cancelled too.
TEST_F(MainWindowFileFlows, CtrlSAsksBeforeReplacingAnotherFileOfTheSavedName) {
	const QByteArray otherWork = "<other work, saved earlier>";
	struct Case {
		const char*					opened;
		QMessageBox::StandardButton	answer;	// NoButton: no file of the saved name exists
	};
	const Case cases[] = {
		{"wall.tpj", QMessageBox::No}, {"wall.tpj", QMessageBox::Yes}, {"wall.tpj", QMessageBox::NoButton},
		{"wall.T2P", QMessageBox::No}, {"wall.xml", QMessageBox::No}, {"wall", QMessageBox::No},
		{"wall.xml", QMessageBox::Yes},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::string(c.opened) + " answered " + std::to_string(c.answer));
		const QString opened = path(c.opened);
		const QString target = opened + ".t2p";
		QFile::remove(target);
		if (QString(c.opened).endsWith(".tpj"))
			ASSERT_TRUE(QFile::copy(T2_SOURCE_DIR "/tests/T2/data/wall2001.tpj", opened) || QFile::exists(opened));
		else
			writeProjectFile(c.opened);
		if (c.answer != QMessageBox::NoButton) {
			QFile file(target);
			ASSERT_TRUE(file.open(QIODevice::WriteOnly));
			file.write(otherWork);
		}
		m_window->loadProject(opened);
		ASSERT_EQ(Project::instance().m_projectFile, opened);
		Project::instance().setModified(Project::MT_Data);

		DialogScript script;
		if (c.answer != QMessageBox::NoButton)
			script.dialog("QMessageBox", [&](QWidget* dialog) {
				QMessageBox* box = static_cast<QMessageBox*>(dialog);
				EXPECT_EQ(box->windowTitle(), SAVE_TITLE);
				EXPECT_EQ(box->text(), replaceQuestion(opened, target));
				EXPECT_EQ(box->defaultButton(), static_cast<QPushButton*>(box->button(QMessageBox::No)));
				T2Test::grabToPng(box, "save_replaces_another_file");
				box->button(c.answer)->click();
			});
		if (c.answer == QMessageBox::No)
			script.fileDialog(SAVE_DIALOG, QString());
		QApplication::setActiveWindow(m_window.get());
		QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
		EXPECT_TRUE(script.waitUntilDone());
		script.verify();

		const bool saved = c.answer != QMessageBox::No;
		EXPECT_EQ(fileContent(target) == otherWork, !saved);
		EXPECT_EQ(Project::instance().m_projectFile, saved ? target : opened);
		EXPECT_EQ(Project::instance().isModified(), !saved);
		EXPECT_TRUE(QFile::exists(opened));
	}
}

// Save in the close question follows the same rule.
TEST_F(MainWindowFileFlows, CloseQuestionSaveAsksBeforeReplacingAnotherFile) {
	const QString opened = writeProjectFile("wall.xml");
	const QString target = opened + ".t2p";
	{
		QFile file(target);
		ASSERT_TRUE(file.open(QIODevice::WriteOnly));
		file.write("other");
	}
	m_window->loadProject(opened);
	Project::instance().setModified(Project::MT_Data);
	DialogScript script;
	script.messageBox(CLOSE_TITLE, CLOSE_TEXT, QMessageBox::Save)
		  .messageBox(SAVE_TITLE, replaceQuestion(opened, target), QMessageBox::No)
		  .fileDialog(SAVE_DIALOG, QString());
	EXPECT_FALSE(m_window->close());
	script.verify();
	EXPECT_EQ(fileContent(target), QByteArray("other"));
	EXPECT_TRUE(Project::instance().isValid());
	Project::instance().clearModified();
}

namespace {

// Opens the pipe for writing once a reader waits on it, after a grace time: a reader
// that should never have opened it then sees its end and the test fails instead of hanging.
class PipeRelease {
public:
	explicit PipeRelease(const QString& pipe) : m_path(pipe.toStdString()), m_thread([this] { run(); }) {}
	~PipeRelease() {
		m_stop = true;
		m_thread.join();
	}
	bool released() const { return m_released; }

private:
	void run() {
		const auto start = std::chrono::steady_clock::now();
		while (!m_stop) {
			std::this_thread::sleep_for(std::chrono::milliseconds(20));
			if (std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
				continue;
			const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK);
			if (fd >= 0) {
				::close(fd);
				m_released = true;
				return;
			}
		}
	}
	std::string			m_path;
	std::atomic<bool>	m_stop{false};
	std::atomic<bool>	m_released{false};
	std::thread			m_thread;
};

} // namespace

// A pipe or a folder named like a project is refused at once, at start-up and through Open;
// the window starts without a project.
TEST_F(MainWindowFileFlows, ProjectPathThatIsNotARegularFileIsRefusedAtOnce) {
	const QString pipe = path("x.t2p");
	ASSERT_EQ(::mkfifo(pipe.toUtf8().constData(), 0600), 0);
	const QString folder = path("folder.t2p");
	ASSERT_TRUE(QDir().mkpath(folder));
	PipeRelease release(pipe);
	for (const QString& file : {pipe, folder}) {
		SCOPED_TRACE(file.toStdString());
		const QString error = QString("The project file '%1' could not be read.\n\n"
									  "It is a folder, a pipe or a device, not a regular file.").arg(file);
		m_window.reset();
		resetProject();
		Settings::instance().m_initialProjectFile = file;
		Settings::instance().m_defaultRestartMode = 1;
		{
			DialogScript script;
			script.messageBox("Error loading project file", error, QMessageBox::Ok);
			m_window.reset(new MainWindow(nullptr));
			script.verify();
		}
		EXPECT_FALSE(Project::instance().isValid());
		EXPECT_EQ(m_window->windowTitle(), "Vexalon 2 Pro");
	}
	// the file dialog opens a folder instead of returning it: only the pipe comes through Open
	DialogScript script;
	script.fileDialog("Select Vexalon 2 Pro project file", pipe)
		  .messageBoxContaining("Error loading project file", "not a regular file", QMessageBox::Ok);
	action("actionOpen")->trigger();
	EXPECT_TRUE(script.waitUntilDone());
	script.verify();
	EXPECT_FALSE(Project::instance().isValid());
	EXPECT_FALSE(release.released());
}

// Values from a file obey the limits of the layer panel's fields: a width of 1e300 m opens,
// but is named in a message and leaves the project uncalculated.
TEST_F(MainWindowFileFlows, FileValuesBeyondTheFieldLimitsAreNamedWhenOpening) {
	Material wetWool = windowTestWool();
	wetWool.w_80 = 0.95;	// above the moisture content at saturation
	Material vapourTight = windowTestWool();
	vapourTight.setMu(1e300);
	const QString intro = FAULTS_INTRO + IN_PANELS;
	struct Case {
		const char*	name;
		double		width;
		Material	wool;
		QString		fault;	// empty: opens without a message
	};
	const Case cases[] = {
		{"1e300 m", 1e300, windowTestWool(), "Layer 2 'Mineral wool': the width 1e+300 m must be above 0 m and at most 10 m."},
		{"just over 10 m", 10.001, windowTestWool(), "Layer 2 'Mineral wool': the width 10.001 m must be above 0 m and at most 10 m."},
		{"10 m", 10, windowTestWool(), QString()},
		{"material", 0.16, wetWool, "Layer 2 'Mineral wool': the moisture content at 80 % RH 0.95 must be below the "
									"one at saturation, 0.9."},
		{"mu 1e300", 0.16, vapourTight, "Layer 2 'Mineral wool': the vapour diffusion resistance factor 1e+300 must be "
										"at least 0.1 and at most 1e+10."},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		std::vector<MaterialLayer> layers = windowTestWall();
		layers[1] = MaterialLayer(c.wool, c.width);
		const QString file = writeProjectFile("limits.t2p", layers);
		DialogScript script;
		if (!c.fault.isEmpty())
			script.dialog("QMessageBox", [&](QWidget* dialog) {
				QMessageBox* box = static_cast<QMessageBox*>(dialog);
				EXPECT_EQ(box->windowTitle(), "Values outside the limits");
				EXPECT_EQ(box->text(), intro + c.fault);
				T2Test::grabToPng(box, QString("layer_values_outside_the_limits_%1").arg(c.name).replace(' ', '_'));
				box->button(QMessageBox::Ok)->click();
			});
		m_window->loadProject(file);
		script.verify();
		ASSERT_TRUE(Project::instance().isValid());
		const int code = Project::instance().document()->m_calculation.m_results.m_resultCode;
		EXPECT_EQ(code == Results::RC_InvalidInput, !c.fault.isEmpty()) << code;
		T2Test::grabToPng(m_window.get(), QString("main_window_opened_with_%1").arg(c.name).replace(' ', '_'));
		resetProject();
	}
}

namespace {

class OpeningFaults : public MainWindowFileFlows {
protected:
	ConstructionTableWidget* table() const {
		return m_window->findChild<ConstructionTableWidget*>("tableWidgetConstruction");
	}
	/*! Writes the window test wall, changed as given, as a project file. */
	QString writeChanged(const QString& name, const std::function<void(Document&)>& change) {
		openProject();
		change(*Project::instance().document());
		const QString fileName = path(name);
		EXPECT_TRUE(Project::instance().write(fileName));
		resetProject();
		m_window->updateActions();
		return fileName;
	}
	/*! The first-edition fixture with its text changed as given. */
	QString writeFirstEdition(const QString& name, const QByteArray& from, const QByteArray& to) {
		QByteArray text = fileContent(T2_SOURCE_DIR "/tests/T2/data/wall2001.tpj");
		if (!from.isEmpty()) {
			EXPECT_TRUE(text.contains(from));
			text.replace(from, to);
		}
		const QString fileName = path(name);
		QFile file(fileName);
		EXPECT_TRUE(file.open(QIODevice::WriteOnly));
		file.write(text);
		return fileName;
	}
	/*! Opens the file as File > Open does; the message box, if any, is answered and its text returned. */
	QString open(const QString& fileName, const QString& picture) {
		QString message;
		DialogScript script;
		script.dialog("QMessageBox", [&](QWidget* dialog) {
			QMessageBox* box = static_cast<QMessageBox*>(dialog);
			message = box->text();
			T2Test::grabToPng(box, "opening_faults_" + picture);
			box->button(QMessageBox::Ok)->click();
		});
		m_window->loadProject(fileName);
		script.waitUntilDone(500);
		return message;
	}
	static bool verdictGiven() {
		return Project::instance().document()->m_calculation.m_results.m_resultCode != Results::RC_InvalidInput;
	}
	/*! The first-edition fixture with an air layer in place of the mineral wool, without moisture lines. */
	QString writeFirstEditionAirLayer(const QString& name) {
		return writeFirstEdition(name,
			"      Name Mineral wool\r\n      Kategorie Insulation materials\r\n      Rho 30 kg/m3\r\n"
			"      Lambda 0.035 W/mK\r\n      Mew 1 -\r\n      W_h80 0.001 m3/m3\r\n      W_sat 0.95 m3/m3\r\n"
			"      A_w 0 kg/m2s05\r\n",
			"      Name Air layer\r\n      Kategorie Insulation materials\r\n      Rho 1.2 kg/m3\r\n"
			"      Lambda 0.025 W/mK\r\n      Mew 1 -\r\n      A_w 0 kg/m2s05\r\n      Flags 1 0 0\r\n");
	}
	/*! The window test wall with an air layer of the given stored values in place of the mineral wool. */
	QString writeAirLayer(const QString& name, double lambda, double mu, double Aw) {
		return writeChanged(name, [=](Document& d) {
			Material air = windowTestMaterial("Air layer", lambda, mu, 0.00001, 1, Aw);
			air.setFlags(true, false, false, false);
			d.m_inputData.m_layers[1] = MaterialLayer(air, 0.16);
		});
	}
	/*! The window test wall with a foil given by sd 1500 m and the µ as layer 2, its width sd / µ. */
	QString writeFoil(const QString& name, double mu) {
		return writeChanged(name, [=](Document& d) {
			d.m_inputData.m_layers.insert(d.m_inputData.m_layers.begin() + 1, MaterialLayer(foil(mu), 0.0001));
		});
	}
	/*! Clicks the middle of a column of the layer table. */
	void clickColumn(int column) {
		QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier,
						  table()->visualRect(table()->model()->index(0, column)).center());
	}
	static Material foil(double mu) {
		Material m = windowTestMaterial("Alu foil", 160, mu, 0.0001, 0.001, 0);
		m.setFlags(false, false, false, true);
		m.sd_value = 1500;
		return m;
	}
};

} // namespace

// Files through the real opening path: what opens, what the message names with where it
// is corrected, and whether a verdict is given. The pair rules hold as the ranges do;
// conductivity 1000 and resistance factor 3e7 are no faults.
TEST_F(OpeningFaults, EveryFaultIsNamedWithWhereItIsCorrectedAndLeavesNoVerdict) {
	const Material barrier = windowTestMaterial("Vapour barrier", 1000, 100000, 0.0001, 0.001, 0);
	const Material aluminium = windowTestMaterial("Aluminium foil", 160, 3e7, 0.0001, 0.001, 0);
	struct Case {
		const char*	name;
		QString		file;
		QString		message;	// empty: opens without one, and calculated
	};
	const Case cases[] = {
		{"w80 above w_sat", writeChanged("pair.t2p", [](Document& d) {
			d.m_inputData.m_layers[1].material.w_80 = 0.45;
			d.m_inputData.m_layers[1].material.w_sat = 0.3;
		 }), IN_PANELS + "Layer 2 'Mineral wool': the moisture content at 80 % RH 0.45 must be below the one at "
						 "saturation, 0.3."},
		{"inside colder", writeChanged("colder.t2p", [](Document& d) {
			d.m_inputData.m_assessmentConditions.setSingleValue(VT_Temperature, PT_Condensation, true, -10);
		 }), IN_PANELS + QString::fromUtf8("Inside temperature of the condensation period: -10 °C must not be below "
										   "the outside temperature, -5 °C.")},
		{"lambda 1000", writeChanged("lambda.t2p", [&](Document& d) {
			d.m_inputData.m_layers.insert(d.m_inputData.m_layers.begin() + 1, MaterialLayer(barrier, 0.0002));
		 }), QString()},
		{"mu 3e7", writeChanged("mu.t2p", [&](Document& d) {
			d.m_inputData.m_layers.insert(d.m_inputData.m_layers.begin() + 1, MaterialLayer(aluminium, 0.00005));
		 }), QString()},
		{"first edition without moisture lines", writeFirstEdition("moisture.tpj",
			"      W_h80 0.01 m3/m3\r\n      W_sat 0.6 m3/m3\r\n", ""),
		 IN_PANELS + "Layer 1 'Gypsum board': the moisture content at 80 % RH 0 must be above 0 and below 1.\n"
					 "Layer 1 'Gypsum board': the moisture content at saturation 0 must be above 0 and at most 1."},
		{"density and inside colder", writeChanged("density.t2p", [](Document& d) {
			d.m_inputData.m_layers[0].material.rho = 0;
			d.m_inputData.m_assessmentConditions.setSingleValue(VT_Temperature, PT_Condensation, true, -10);
		 }), IN_PANELS + QString::fromUtf8("Inside temperature of the condensation period: -10 °C must not be below "
										   "the outside temperature, -5 °C.\n\n")
			+ IN_DATABASE + QString::fromUtf8("Layer 1 'Gypsum board': the density 0 kg/m³ must be above 0 kg/m³.")},
		// an air layer's stored λ and µ are not used, its moisture values and Aw are
		// (extended model), but the layer panel does not edit them
		{"air layer lambda 0 mu 0", writeAirLayer("air_lambda.t2p", 0, 0, 0), QString()},
		{"air layer Aw -1", writeAirLayer("air_aw.t2p", 0.025, 1, -1),
		 IN_DATABASE + QString::fromUtf8("Layer 2 'Air layer': the water absorption coefficient -1 kg/m²s½ must be "
										 "at least 0 kg/m²s½ and at most 10 kg/m²s½.")},
		{"first edition air layer without moisture lines", writeFirstEditionAirLayer("air.tpj"),
		 IN_DATABASE + "Layer 2 'Air layer': the moisture content at 80 % RH 0 must be above 0 and below 1.\n"
					   "Layer 2 'Air layer': the moisture content at saturation 0 must be above 0 and at most 1."},
		// the width of a foil follows from its sd value: 1500 m / 100 = 15 m
		{"foil 15 m wide", writeFoil("foil.t2p", 100),
		 IN_DATABASE + "Layer 2 'Alu foil': the width 15 m must be above 0 m and at most 10 m."},
		{"summer resistance not finite", writeChanged("summer.t2p", [](Document& d) {
			d.m_inputData.m_assessmentConditions.setSingleValue(VT_SurfaceResistance, PT_Evaporation, false,
																std::numeric_limits<double>::infinity());
		 }), BY_STANDARD + "A surface resistance of the evaporation period is not finite."},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		const QString message = open(c.file, QString(c.name).replace(' ', '_'));
		ASSERT_TRUE(Project::instance().isValid()) << "the file opens";
		EXPECT_EQ(message, c.message.isEmpty() ? QString() : FAULTS_INTRO + c.message);
		EXPECT_EQ(verdictGiven(), c.message.isEmpty());
		resetProject();
	}
}

// The first-edition fixture names its categories in English: it opens without a message
// and is calculated in every interface language.
TEST_F(OpeningFaults, AFirstEditionFileOpensTheSameInEveryLanguage) {
	for (const char* language : {"en", "de", "pl"}) {
		SCOPED_TRACE(language);
		LanguageScope scope(language);
		m_window.reset(new MainWindow(nullptr));
		m_window->resize(1280, 800);
		m_window->show();
		const QString file = writeFirstEdition("wall2001.tpj", QByteArray(), QByteArray());
		EXPECT_EQ(open(file, QString("wall2001_%1").arg(language)), QString());
		ASSERT_TRUE(Project::instance().isValid());
		EXPECT_TRUE(verdictGiven());
		EXPECT_NEAR(Project::instance().document()->m_calculation.m_results.getUValue(), 0.191, 0.0005);
		T2Test::grabToPng(m_window.get(), QString("opening_faults_wall2001_window_%1").arg(language));
		resetProject();
		m_window.reset();
	}
}

// Each remedy the message names corrects its fault: a value the layer panel does not edit
// (density, the values of an air layer, the width of a foil) by choosing the layer's material
// again from the database, the summer surface resistance by choosing a standard.
TEST_F(OpeningFaults, TheRemedyTheMessageNamesCorrectsTheFault) {
	DatabaseSandbox sandbox;
	MaterialList& database = DatabaseSandbox::materials();
	ASSERT_TRUE(database.get(0)->isAir()) << "the built-in air layer";
	struct Case {
		const char*		name;
		QString			file;
		int				layer;			// counted from 1
		unsigned int	chosen;			// database id
	};
	const Case cases[] = {
		{"density", writeChanged("density.t2p", [](Document& d) { d.m_inputData.m_layers[0].material.rho = 0; }),
		 1, database.add(windowTestGypsum())},
		{"air_layer", writeFirstEditionAirLayer("air.tpj"), 2, database.get(0)->materialId},
		{"foil_width", writeFoil("foil.t2p", 100), 2, database.add(foil(1000))},	// 1.5 m
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_TRUE(open(c.file, QString("remedy_%1").arg(c.name)).contains(IN_DATABASE));
		table()->setCurrentCell(0, c.layer);
		chooseMaterialForCurrentLayer(m_window.get(), c.chosen);
		EXPECT_TRUE(Project::instance().document()->m_inputData.faults().isEmpty());
		EXPECT_TRUE(verdictGiven());
		resetProject();
	}

	const QString summer = writeChanged("summer.t2p", [](Document& d) {
		d.m_inputData.m_assessmentConditions.setSingleValue(VT_SurfaceResistance, PT_Evaporation, false,
															std::numeric_limits<double>::infinity());
	});
	EXPECT_TRUE(open(summer, "remedy_summer_resistance").contains(BY_STANDARD));
	table()->setCurrentCell(0, 0);
	QComboBox* standards = m_window->findChild<QComboBox*>("comboBoxAssessmentType");
	ASSERT_TRUE(standards->isVisible());
	standards->setFocus(Qt::MouseFocusReason);
	QTest::keyClick(standards, Qt::Key_End);
	EXPECT_EQ(standards->currentData().toInt(), int(AssessmentConditions::ST_DIN4108_2024));
	EXPECT_TRUE(Project::instance().document()->m_inputData.faults().isEmpty());
	EXPECT_TRUE(verdictGiven());
}

// A climate value of a first-edition file outside the limits is corrected where the message
// says, by typing it in the climate panel, in the winter or the summer period. An outside
// surface resistance of 0 lies within the tolerance of the ground presets' 1e-8 m²K/W, and
// yet opens as custom conditions, whose fields are open.
TEST_F(OpeningFaults, AClimateValueOfAFirstEditionFileIsCorrectedByTypingItInTheClimatePanel) {
	struct Case {
		const char*	from;
		const char*	to;
		bool		inside;
		bool		summer;
		const char*	field;
		const char*	typed;
		QString		fault;
	};
	const Case cases[] = {
		{"RO_Left 0.04 m2K/W", "RO_Left 0 m2K/W", false, false, "lineEditClimateRT", "0.04",
		 QString::fromUtf8("Outside surface resistance: 0 must be above 0 m²K/W and at most 1 m²K/W.")},
		{"wintertime 1440 h", "wintertime 0 h", true, false, "lineEditCondensationTime", "60",
		 "Length of the condensation period: 0 must be above 0 d and at most 365 d."},
		{"Temperatur 285.15 K", "Temperatur 385.15 K", false, true, "lineEditClimateT", "12",
		 QString::fromUtf8("Outside temperature of the evaporation period: 112 must be at least -40 °C and at most 80 °C.")},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.to);
		const QString file = writeFirstEdition("climate.tpj", c.from, c.to);
		EXPECT_EQ(open(file, QString("first_edition_%1").arg(c.field)), FAULTS_INTRO + IN_PANELS + c.fault);
		ASSERT_FALSE(verdictGiven());
		clickColumn(c.inside ? 0 : int(Project::instance().document()->m_inputData.m_layers.size()) + 1);
		if (c.summer)
			QTest::mouseClick(m_window->findChild<QRadioButton*>("radioButtonSummer"), Qt::LeftButton,
							  Qt::NoModifier, QPoint(5, 5));
		QLineEdit* field = m_window->findChild<QLineEdit*>(c.field);
		ASSERT_TRUE(field->isEnabled()) << "the message names a field that is shut";
		QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(5, field->height() / 2));
		QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
		QTest::keyClicks(field, c.typed);
		QTest::keyClick(field, Qt::Key_Return);
		EXPECT_TRUE(Project::instance().document()->m_inputData.faults().isEmpty());
		EXPECT_TRUE(verdictGiven());
		T2Test::grabToPng(m_window.get(), QString("first_edition_%1_corrected").arg(c.field));
		resetProject();
	}
}

// A climate part the file left out, or gave without an attribute, under each standard:
// the step its opening message names, done in the climate panel, sets it and gives the
// verdict. A side is set by choosing its preset, the one shown too, which keeps the values
// shown: under a DIN standard the fields are read-only and the list holds the standard's
// presets, under custom conditions (where the defaults shown make a file of a DIN standard
// open) the entry shown may be the custom one for values of no preset. The periods are set
// with the standard, chosen again, or under custom conditions by confirming a length.
TEST_F(OpeningFaults, TheStepAMissingClimatePartNamesGivesTheVerdict) {
	using ST = AssessmentConditions::StandardType;
	const ST din2001 = AssessmentConditions::ST_DIN4108_2001;
	const ST din2024 = AssessmentConditions::ST_DIN4108_2024;
	const ST custom = AssessmentConditions::ST_Custom;
	const QString insideStep = "Set the inside climate in the climate panel by choosing its preset, even the one "
							   "already chosen.";
	const QString outsideStep = "Set the outside climate in the climate panel by choosing its preset, even the one "
								"already chosen.";
	const QString periodStep = "Set them with the assessment standard or as custom conditions.";
	enum Step { ChoosePreset, ChooseStandard, ConfirmPeriod };
	struct Case {
		ST				written;
		const char*		leftOut;	// an element's line, or an attribute
		ST				shown;		// what the defaults in its place give
		bool			inside;		// the side whose column shows the step
		const QString&	named;
		Step			step;
	};
	const Case cases[] = {
		// 2001: 20 °C / 50 %, 0.13 m²K/W inside, -10 °C outside; the defaults are 2014's, 0.25 m²K/W
		// inside, -5 °C outside, 90 / 90 days
		{din2001, "<Interior ", custom, true, insideStep, ChoosePreset},
		{din2001, "<Exterior ", custom, false, outsideStep, ChoosePreset},
		{din2001, "<Options ", din2001, true, periodStep, ChooseStandard},	// 90 days pass for 2001 until chosen
		{din2001, "rh_i", din2001, true, insideStep, ChoosePreset},
		{din2024, "<Interior ", din2024, true, insideStep, ChoosePreset},
		{din2024, "<Interior ", din2024, true, insideStep, ChooseStandard},	// the standard sets both sides
		{din2024, "<Exterior ", din2024, false, outsideStep, ChoosePreset},
		{din2024, "<Options ", din2024, true, periodStep, ChooseStandard},
		{din2024, "T_e", din2024, false, outsideStep, ChoosePreset},
		// custom: 21 °C inside, -7 °C outside
		{custom, "<Interior ", custom, true, insideStep, ChoosePreset},
		{custom, "<Exterior ", custom, false, outsideStep, ChoosePreset},
		{custom, "<Options ", custom, true, periodStep, ConfirmPeriod},
		{custom, "tT", custom, true, periodStep, ConfirmPeriod},
		// 21 °C is no preset's: the list shows the custom entry, which chosen again keeps it
		{custom, "rh_i", custom, true, insideStep, ChoosePreset},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "written as " << c.written << " without " << c.leftOut);
		const QString file = writeChanged("part.t2p", [&](Document& d) {
			AssessmentConditions& climate = d.m_inputData.m_assessmentConditions;
			climate.setType(c.written);
			if (c.written == custom) {
				climate.setSingleValue(VT_Temperature, PT_Condensation, true, 21);
				climate.setSingleValue(VT_Temperature, PT_Condensation, false, -7);
			}
		});
		QByteArray text = fileContent(file);
		const QByteArray leftOut(c.leftOut);
		if (leftOut.startsWith('<')) {
			QList<QByteArray> lines = text.split('\n');
			const auto line = std::find_if(lines.begin(), lines.end(),
										   [&](const QByteArray& l) { return l.contains(leftOut); });
			ASSERT_NE(line, lines.end());
			lines.erase(line);
			text = lines.join('\n');
		}
		else {
			const QRegularExpression attribute(QString(" %1=\"[^\"]*\"").arg(c.leftOut));
			ASSERT_TRUE(QString::fromUtf8(text).contains(attribute));
			text = QString::fromUtf8(text).remove(attribute).toUtf8();
		}
		{
			QFile changed(file);
			ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
			changed.write(text);
		}
		const QString picture = QString("climate_%1_without_%2").arg(c.written).arg(QString(c.leftOut).remove('<').trimmed());
		const QString message = open(file, picture);
		EXPECT_TRUE(message.contains(c.named)) << message.toStdString();
		const AssessmentConditions& climate = Project::instance().document()->m_inputData.m_assessmentConditions;
		ASSERT_EQ(climate.type(), c.shown);
		ASSERT_FALSE(verdictGiven());

		AssessmentConditions shown = climate;
		shown.setMissingParts(0);
		clickColumn(c.inside ? 0 : int(Project::instance().document()->m_inputData.m_layers.size()) + 1);
		switch (c.step) {
			case ChoosePreset:
				chooseShownEntry(m_window->findChild<QComboBox*>("comboBoxClimatePresets"));
				break;
			case ChooseStandard:
				chooseShownEntry(m_window->findChild<QComboBox*>("comboBoxAssessmentType"));
				break;
			case ConfirmPeriod: {
				QLineEdit* length = m_window->findChild<QLineEdit*>("lineEditCondensationTime");
				ASSERT_TRUE(length->isEnabled());
				// Return reaches the field that has the focus, as on a desktop
				QApplication::setActiveWindow(m_window.get());
				ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
				QTest::mouseClick(length, Qt::LeftButton, Qt::NoModifier, QPoint(5, length->height() / 2));
				QTest::keyClick(length, Qt::Key_Return);
				break;
			}
		}
		EXPECT_EQ(climate.missingParts(), 0);
		EXPECT_TRUE(Project::instance().document()->fileFaults().isEmpty());
		EXPECT_TRUE(verdictGiven());
		EXPECT_EQ(climate.type(), c.shown) << "the step changed no standard";
		if (c.step == ChooseStandard) {
			// the standard's periods: 60 winter days in the 2001 edition, 90 in the later ones
			EXPECT_EQ(climate.condensationTime(true), c.shown == din2001 ? 60 : 90);
			EXPECT_EQ(climate.evaporationTime(true), 90);
		}
		else {
			EXPECT_TRUE(climate.isEqual(shown)) << "the step kept the values shown";
		}
		T2Test::grabToPng(m_window.get(), picture + "_set");
		// one step, and Undo brings the part back unset
		QUndoStack& stack = Settings::instance().m_undoStack;
		EXPECT_EQ(stack.count(), 1);
		stack.undo();
		EXPECT_NE(climate.missingParts(), 0);
		EXPECT_FALSE(verdictGiven());
		resetProject();
	}
}

// A value the file lacks, and a layer whose element name is damaged, are named on opening;
// typing the outside temperature in the climate panel and changing the construction give the verdict.
TEST_F(OpeningFaults, WhatTheFileLacksIsNamedAndSettingItGivesTheVerdict) {
	const QString file = writeChanged("lacking.t2p", [](Document& d) {
		d.m_inputData.m_assessmentConditions.setSingleValue(VT_Temperature, PT_Condensation, false, -10);
	});
	const QByteArray intact = fileContent(file);
	{
		QFile damaged(file);
		ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
		damaged.write(QByteArray(intact).replace(" T_e=\"-10\"", " T_ex=\"-10\"")
						  .replace("<Layer index=\"2\"", "<Layes index=\"2\"").replace("</Layer>\n        </Construction>",
																					 "</Layes>\n        </Construction>"));
	}
	EXPECT_EQ(open(file, "lacking_attribute_and_layer"), FAULTS_INTRO +
			  "The construction in the project file holds the unknown element 'Layes' where a layer is expected, so a "
			  "layer may be missing: check the layers, then move or change a layer to confirm them.\n"
			  "The project file does not give the outside climate in full (element 'Exterior'); it lacks: temperature of "
			  "the condensation period (T_e). Defaults are shown instead. Set the outside climate in the climate panel by "
			  "choosing its preset, even the one already chosen.");
	ASSERT_EQ(Project::instance().document()->m_inputData.m_layers.size(), 2u);
	EXPECT_FALSE(verdictGiven());
	T2Test::grabToPng(m_window.get(), "main_window_opened_lacking_attribute_and_layer");

	// the defaults shown are those of a standard: choosing custom conditions for them, then
	// typing the outside temperature in the climate panel
	QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier,
					  table()->visualRect(table()->model()->index(0, 3)).center());
	QComboBox* standards = m_window->findChild<QComboBox*>("comboBoxAssessmentType");
	ASSERT_TRUE(standards->isVisible());
	standards->setFocus(Qt::MouseFocusReason);
	QTest::keyClick(standards, Qt::Key_Home);
	ASSERT_EQ(standards->currentData().toInt(), int(AssessmentConditions::ST_Custom));
	QLineEdit* temperature = m_window->findChild<QLineEdit*>("lineEditClimateT");
	ASSERT_TRUE(temperature->isEnabled());
	QTest::mouseClick(temperature, Qt::LeftButton, Qt::NoModifier, QPoint(5, temperature->height() / 2));
	QTest::keyClick(temperature, Qt::Key_A, Qt::ControlModifier);
	QTest::keyClicks(temperature, "-7");
	QTest::keyClick(temperature, Qt::Key_Return);
	const Document& document = *Project::instance().document();
	EXPECT_EQ(document.m_inputData.m_assessmentConditions.condensationOutsideCond().m_temperature, -7);
	EXPECT_EQ(document.fileFaults().size(), 1);		// the construction is not looked at yet
	EXPECT_FALSE(verdictGiven());

	// a change of the construction, the user having looked at it, confirms the layers
	table()->setCurrentCell(0, 2);
	action("actionRemoveLayer")->trigger();
	ASSERT_EQ(document.m_inputData.m_layers.size(), 1u);
	EXPECT_TRUE(document.fileFaults().isEmpty());
	EXPECT_TRUE(verdictGiven());
}

// The message reads in the window's language, the menu entries it names as the menus show them.
TEST_F(OpeningFaults, TheMessageSpeaksTheWindowsLanguage) {
	const QString file = writeChanged("two_remedies.t2p", [](Document& d) {
		d.m_inputData.m_layers[0].material.rho = 0;
		d.m_inputData.m_assessmentConditions.setSingleValue(VT_Temperature, PT_Condensation, true, -10);
	});
	const std::pair<const char*, const char*> menuEntries[] = {{"de", "„Material wählen“"}, {"pl", "„Wybierz materiał”"}};
	for (const auto& [language, entry] : menuEntries) {
		SCOPED_TRACE(language);
		LanguageScope scope(language);
		m_window.reset(new MainWindow(nullptr));
		m_window->resize(1280, 800);
		m_window->show();
		const QString message = open(file, QString("two_remedies_%1").arg(language));
		EXPECT_TRUE(message.contains(QString::fromUtf8(entry))) << message.toStdString();
		EXPECT_FALSE(message.contains("corrected")) << message.toStdString();
		EXPECT_FALSE(message.contains("must")) << message.toStdString();
		resetProject();
		m_window.reset();
	}
}

// Parts a damaged project file left out or gave invalid are named in the opening message,
// before the values outside their limits; no heat-flow button looks chosen, and there is no
// verdict until the user has set them. Undo brings the part back unset.
TEST_F(MainWindowFileFlows, PartsTheFileLeftOutAreNamedWhenOpening) {
	QByteArray file = fileContent(writeProjectFile("parts.t2p"));
	QList<QByteArray> lines = file.split('\n');
	for (int i = 0; i < lines.size(); ++i)
		if (lines[i].contains("<Exterior "))
			lines.removeAt(i--);
	file = lines.join('\n').replace("<HeatFlowDirection>2<", "<HeatFlowDirection>99<");
	{
		QFile damaged(path("parts.t2p"));
		ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
		damaged.write(file);
	}
	// the file's faults first, each saying how it is set
	const QString intro = FAULTS_INTRO;
	DialogScript script;
	script.dialog("QMessageBox", [&](QWidget* dialog) {
		QMessageBox* box = static_cast<QMessageBox*>(dialog);
		EXPECT_EQ(box->windowTitle(), "Values outside the limits");
		EXPECT_EQ(box->text(), intro + "The project file has no outside climate (element 'Exterior'): the outside "
							   "values shown are defaults. Set the outside climate in the climate panel by choosing "
							   "its preset, even the one already chosen.\n"
							   "The project file gives no valid heat-flow direction: choose upwards, downwards or "
							   "horizontal in the toolbar.");
		T2Test::grabToPng(box, "project_parts_missing_message");
		box->button(QMessageBox::Ok)->click();
	});
	m_window->loadProject(path("parts.t2p"));
	script.verify();
	const Document& document = *Project::instance().document();
	EXPECT_EQ(document.m_calculation.m_results.m_resultCode, Results::RC_InvalidInput);
	for (const char* name : {"actionHeatFlowUp", "actionHeatFlowDown", "actionHorizontalHeatFlow"})
		EXPECT_FALSE(action(name)->isChecked()) << name;
	T2Test::grabToPng(m_window.get(), "main_window_opened_with_parts_missing");

	action("actionHorizontalHeatFlow")->trigger();
	EXPECT_EQ(document.m_projectInformation.m_heatFlowDirection, int(HeatFlowHorizontal));
	EXPECT_EQ(document.fileFaults().size(), 1);		// the outside climate stays unset
	EXPECT_EQ(document.m_calculation.m_results.m_resultCode, Results::RC_InvalidInput);
	Settings::instance().m_undoStack.undo();
	EXPECT_EQ(document.m_projectInformation.m_heatFlowDirection, 99);
	EXPECT_FALSE(action("actionHorizontalHeatFlow")->isChecked());
	EXPECT_EQ(document.fileFaults().size(), 2);
}

// A link that leads back to itself is there, though nothing can be read through it: a
// recent project of that name tells so, not that the file does not exist.
TEST_F(MainWindowFileFlows, ALinkLoopIsToldAsSuch) {
	const QString loop = path("loop.t2p");
	ASSERT_TRUE(QFile::link(path("back.t2p"), loop));
	ASSERT_TRUE(QFile::link(loop, path("back.t2p")));
	Settings::instance().m_recentProjects = QStringList{loop};
	m_window->updateRecentProjects();
	DialogScript script;
	script.messageBox("Error loading project file", QString("The project file '%1' could not be read.\n\n"
															"The file name is a symbolic link that leads back to itself.")
															.arg(loop), QMessageBox::Ok);
	recentAction(loop)->trigger();
	script.verify();
	EXPECT_FALSE(Project::instance().isValid());
}
