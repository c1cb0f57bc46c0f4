/*
 * Tests the general preferences page against settings held in a temporary folder. Each combo box
 * must show the stored setting and write it back, with unknown values mapped to a default. The
 * user material folder check must create missing folders, reject files, empty names and unwritable
 * paths, and leave no probe file behind. A rejected folder must raise a message box while the
 * other settings are still stored. The fixture points the user materials folder at a fresh
 * temporary directory and calls updateUi, so the widgets always start from settings(); storeConfig
 * later reads the widgets back into settings(). Dialogs are answered by a DialogScript that is set
 * up before the call that opens them.
 */
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PreferencesFixtures.h"
#include "T2_ConfigDialog.h"
#include "T2_ConfigPageGeneral.h"
#include "WindowTestHarness.h"

namespace {

using T2Test::DialogScript;

class GeneralPage : public PreferencesTest {
protected:
	// The order matters: the base fixture prepares the settings, then the folder is set to tmp,
	// and only then does updateUi copy it into the line edit, which later checks compare with
	// tmp.path().
	void SetUp() override {
		PreferencesTest::SetUp();
		ASSERT_TRUE(tmp.isValid());
		settings().setUserMaterialsDir(tmp.path());
		page.updateUi();
	}
	QComboBox* combo(const char* name) { return page.findChild<QComboBox*>(name); }
	QLineEdit* folderEdit() { return page.findChild<QLineEdit*>("lineEditUserMaterialDir"); }
	QString path(const QString& name) const { return tmp.filePath(name); }
	// Creates an empty file or truncates an existing one. ASSERT_TRUE in a void helper returns
	// only from the helper, so the calling test goes on after a failed open.
	static void writeFile(const QString& fileName) {
		QFile file(fileName);
		ASSERT_TRUE(file.open(QIODevice::WriteOnly));
	}
	// Declared before page, so the folder exists before the page is built and is removed only
	// after the page is destroyed.
	QTemporaryDir tmp;
	ConfigPageGeneral page;
};

TEST_F(GeneralPage, ControlsShowAndStoreTheSettings) {
	// Each row gives the Aw flag and the index it shows, the restart mode with the index shown and
	// the value stored, and the width unit with the index shown and the value stored. For example,
	// restart 5 and restart -1 both show index 1 and store 1, and unit 7 or 0 shows index 0 and
	// stores 1000.
	const struct { bool aw; int awIndex; int restart; int restartIndex; int restartStored;
			int unit; int unitIndex; int unitStored; } cases[] = {
		{ true, 0, 0, 0, 0, 1000, 0, 1000 },
		{ false, 1, 1, 1, 1, 100, 1, 100 },
		{ true, 0, 5, 1, 1, 10, 2, 10 },
		{ false, 1, -1, 1, 1, 1, 3, 1 },
		{ true, 0, 0, 0, 0, 7, 0, 1000 },	// a unit not offered shows and stores millimetres
		{ true, 0, 0, 0, 0, 0, 0, 1000 },
	};
	for (const auto& c : cases) {
		settings().m_awInSeconds = !c.aw;
		settings().m_defaultRestartMode = c.restart;
		settings().m_defaultLayerWidthUnit = c.unit;
		settings().m_awInSeconds = c.aw;
		page.updateUi();
		EXPECT_EQ(combo("comboBoxAwUnit")->currentIndex(), c.awIndex) << c.unit;
		EXPECT_EQ(combo("comboBoxRestartMode")->currentIndex(), c.restartIndex) << c.unit;
		EXPECT_EQ(combo("comboBoxLayerWidthUnit")->currentIndex(), c.unitIndex) << c.unit;
		// Overwrite the settings with other values, so the checks below prove that storeConfig
		// wrote them from the combos rather than leaving them as they were.
		settings().m_awInSeconds = !c.aw;
		settings().m_defaultRestartMode = 42;
		settings().m_defaultLayerWidthUnit = 42;
		EXPECT_TRUE(page.storeConfig());
		EXPECT_EQ(settings().m_awInSeconds, c.aw) << c.unit;
		EXPECT_EQ(settings().m_defaultRestartMode, c.restartStored) << c.unit;
		EXPECT_EQ(settings().m_defaultLayerWidthUnit, c.unitStored) << c.unit;
	}
	// The item texts do not depend on the settings, so they are checked once after the loop.
	EXPECT_EQ(combo("comboBoxAwUnit")->itemText(0), QString::fromUtf8("Use kg/m\xc2\xb2s\xc2\xbd as unit for Aw"));
	EXPECT_EQ(combo("comboBoxAwUnit")->itemText(1), QString::fromUtf8("Use kg/m\xc2\xb2h\xc2\xbd as unit for Aw"));
	EXPECT_EQ(combo("comboBoxLayerWidthUnit")->itemText(2), "Construction layer width in [dm]");
	EXPECT_EQ(combo("comboBoxRestartMode")->itemText(1), "Start Program with last recent project");
	EXPECT_EQ(folderEdit()->text(), tmp.path());
	EXPECT_EQ(folderEdit()->toolTip(), tmp.path());
}

TEST_F(GeneralPage, FolderCheckCreatesAndRemovesItsProbe) {
	writeFile(path("file"));
	// After each check the test asks whether the path is a directory. A missing folder is created
	// together with its missing parents, but nothing is ever created below a file.
	const struct { QString folder; ConfigPageGeneral::FolderCheck result; bool existsAfter; } cases[] = {
		{ tmp.path(), ConfigPageGeneral::FolderUsable, true },
		{ path("new/deeper"), ConfigPageGeneral::FolderUsable, true },	// created with its parent
		{ path("file"), ConfigPageGeneral::FolderIsAFile, false },
		{ QString(), ConfigPageGeneral::FolderNameEmpty, false },
		{ path("file/below"), ConfigPageGeneral::FolderNotWritable, false },	// cannot be created
	};
	for (const auto& c : cases) {
		EXPECT_EQ(ConfigPageGeneral::checkUserMaterialFolder(c.folder), c.result) << c.folder.toStdString();
		EXPECT_EQ(QFileInfo(c.folder).isDir(), c.existsAfter) << c.folder.toStdString();
		// no probe is left behind
		EXPECT_TRUE(QDir(c.folder).entryList({ "*.tst" }, QDir::Files).isEmpty()) << c.folder.toStdString();
	}
	// a file of the user's that happens to have the probe's old name is left alone
	writeFile(path("text.tst"));
	// This passes only if the check neither fails on nor removes an existing .tst file that
	// belongs to the user.
	EXPECT_EQ(ConfigPageGeneral::checkUserMaterialFolder(tmp.path()), ConfigPageGeneral::FolderUsable);
	EXPECT_TRUE(QFile::exists(path("text.tst")));
}

// Runs the check as an unprivileged user: root may write into any folder.
int checkAsUnprivilegedUser(const QString& folder) {
	// The child drops its group first and its user second, because after setuid it could no longer
	// change its group. Exit status 100 tells the parent the drop failed; any other status is the
	// FolderCheck value, so the enum values must fit in an exit status.
	const pid_t pid = ::fork();
	if (pid == 0) {
		if (::setgid(65534) != 0 || ::setuid(65534) != 0)
			::_exit(100);
		::_exit(int(ConfigPageGeneral::checkUserMaterialFolder(folder)));
	}
	int status = 0;
	// Returns -1 when fork fails, when waiting fails, or when the child ended by a signal rather
	// than by exiting.
	if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
		return -1;
	return WEXITSTATUS(status);
}

TEST_F(GeneralPage, ReadOnlyFolderIsRejectedEvenWithAnOldProbeInIt) {
	if (::geteuid() != 0)
		GTEST_SKIP() << "needs root to drop privileges";
	// the temporary folder itself is private to root: make a path the child may walk
	ASSERT_EQ(::chmod(tmp.path().toUtf8().constData(), 0755), 0);
	ASSERT_TRUE(QDir().mkpath(path("open")));
	ASSERT_TRUE(QDir().mkpath(path("readonly")));
	writeFile(path("readonly/text.tst"));
	// open gets 0777 so the unprivileged child can write there. readonly gets 0555 and already
	// holds a .tst file, so the check must not take that file as proof that it can write.
	ASSERT_EQ(::chmod(path("open").toUtf8().constData(), 0777), 0);
	ASSERT_EQ(::chmod(path("readonly").toUtf8().constData(), 0555), 0);

	const int open = checkAsUnprivilegedUser(path("open"));
	if (open == 100)
		GTEST_SKIP() << "cannot drop privileges";
	EXPECT_EQ(open, ConfigPageGeneral::FolderUsable);
	EXPECT_EQ(checkAsUnprivilegedUser(path("readonly")), ConfigPageGeneral::FolderNotWritable);
	// A folder below a read-only one cannot be made, and the check must not leave any part of it
	// behind.
	EXPECT_EQ(checkAsUnprivilegedUser(path("readonly/new")), ConfigPageGeneral::FolderNotWritable);
	EXPECT_FALSE(QFileInfo::exists(path("readonly/new")));
}

TEST_F(GeneralPage, RejectedFolderIsReportedAndNotStored) {
	writeFile(path("file"));
	const struct { QString folder; const char* title; const char* text; } cases[] = {
		{ path("file"), "Directory not valid.", "A file with this name exists." },
		{ QString(), "Directory not valid.", "The given text cannot be used as directory." },
		{ path("file/below"), "Directory not writable.", "The material database cannot be stored here." },
	};
	for (const auto& c : cases) {
		// The message box is scripted before storeConfig, so it is answered while the page waits
		// for it.
		DialogScript script;
		script.messageBox(c.title, c.text, QMessageBox::Ok);
		folderEdit()->setText(c.folder);
		// The unit combo still shows millimetres, so seeing 1000 stored after the message proves
		// that storeConfig stored the rest despite the rejected folder.
		settings().m_defaultLayerWidthUnit = 42;
		EXPECT_TRUE(page.storeConfig());
		EXPECT_TRUE(script.waitUntilDone());
		script.verify();
		EXPECT_EQ(settings().m_userMaterialsDir, tmp.path()) << c.text;
		EXPECT_EQ(settings().m_defaultLayerWidthUnit, 1000) << c.text;	// the rest is stored
	}
	// an accepted folder is stored without a message
	DialogScript none;
	// A missing folder is accepted and stored. No dialog is scripted here, so the store must
	// succeed without one.
	folderEdit()->setText(path("databases"));
	EXPECT_TRUE(page.storeConfig());
	none.verify();
	EXPECT_EQ(settings().m_userMaterialsDir, path("databases"));
}

TEST_F(GeneralPage, FolderChooserFillsTheFieldOnlyWithAUsableFolder) {
	ASSERT_TRUE(QDir().mkpath(path("chosen")));
	const QString before = folderEdit()->text();
	{
		DialogScript script;
		// An empty path from the file dialog is treated as a cancel, and the field must keep its
		// old text.
		script.fileDialog("User material directory", QString());
		QTest::mouseClick(page.findChild<QToolButton*>("toolButtonUserMaterialDir"), Qt::LeftButton);
		script.verify();
		EXPECT_EQ(folderEdit()->text(), before);
	}
	{
		// typed into the name field, as a user would
		DialogScript script;
		const QString chosen = path("chosen");
		// The path is typed into the dialog's own name field and then accepted, so it goes through
		// the file dialog's normal accept handling.
		script.dialog("QFileDialog", [chosen](QWidget* dialog) {
			EXPECT_EQ(dialog->windowTitle(), "User material directory");
			dialog->findChild<QLineEdit*>("fileNameEdit")->setText(chosen);
			static_cast<QDialog*>(dialog)->accept();
		});
		QTest::mouseClick(page.findChild<QToolButton*>("toolButtonUserMaterialDir"), Qt::LeftButton);
		script.verify();
		EXPECT_EQ(folderEdit()->text(), path("chosen"));
		EXPECT_EQ(settings().m_userMaterialsDir, tmp.path());	// only OK stores it
	}
}

} // namespace
