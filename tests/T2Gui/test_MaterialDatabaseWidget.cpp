/*
 * Drives the material database widget through its buttons and checks both what it shows and what
 * reaches the sandboxed material list. Each test gets a fresh fixture: one user material added to
 * the sandbox, then a shown widget over it. A DialogScript is set up before each click to answer
 * the dialogs that click opens, and it records any dialog it did not expect, which verify or
 * problems then reports. Import cases write a file into the sandbox, hand its path to the file
 * dialog, and compare the message box that follows against the expected title and text.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <Loom_MaterialDatabaseSelectionWidget.h>

#include "DatabaseDialogFixtures.h"
#include "T2_MaterialDatabaseWidget.h"
#include "T2_MaterialEditDialog.h"
#include "T2_Project.h"
#include "TestHelpers.h"
#include "WindowTestHarness.h"

using T2Test::DialogScript;

namespace {

// Title of the message box for every refused import, shared by the import cases.
const char* const READ_ERROR = "Material read error.";

class MaterialWidgetTest : public ::testing::Test {
protected:
	// The body runs only after all members are built, so m_sandbox is in place before the sample
	// material is added; its id is the one the user-material cases select.
	MaterialWidgetTest() {
		m_userId = DatabaseSandbox::materials().add(sampleUserMaterial());
		m_widget.reset(new MaterialDatabaseWidget(nullptr));
		m_widget->resize(1000, 500);
		m_widget->show();
	}

	QToolButton* button(const char* name) { return m_widget->findChild<QToolButton*>(name); }
	Loom::MaterialDatabaseSelectionWidget* browser() {
		return m_widget->findChild<Loom::MaterialDatabaseSelectionWidget*>();
	}
	void select(int id) { browser()->selectMaterial(id); }
	bool buttonsEnabled(const char* name) { return button(name)->isEnabled(); }
	int rows() { return m_widget->findChild<QTableView*>("tableView")->model()->rowCount(); }

	// Accepts the next material edit dialog, after an optional change of its name.
	static std::function<void(QWidget*)> acceptEdit(const QString& newName = QString()) {
		// newName is captured by value because the lambda runs later, when the dialog opens, after
		// acceptEdit has returned.
		return [newName](QWidget* w) {
			if (!newName.isEmpty())
				w->findChild<QLineEdit*>("lineEdit_name")->setText(newName);
			w->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
		};
	}

	// Declared first, so it is destroyed last, after m_widget has gone.
	DatabaseSandbox							m_sandbox;
	unsigned int							m_userId = 0;
	std::unique_ptr<MaterialDatabaseWidget>	m_widget;
};

} // namespace

TEST_F(MaterialWidgetTest, ButtonsFollowTheSelection) {
	EXPECT_FALSE(buttonsEnabled("buttonCopy"));
	EXPECT_FALSE(buttonsEnabled("buttonEdit"));
	EXPECT_FALSE(buttonsEnabled("buttonRemove"));
	EXPECT_TRUE(buttonsEnabled("buttonAdd"));
	EXPECT_TRUE(buttonsEnabled("toolButtonImport"));

	struct Case {
		const char*	what;
		int			id;
		bool		copy, edit;
	};
	// The list's first entry stands for a built-in material: copying it is expected only when its
	// id is above zero, and editing and removing are expected to be off.
	const unsigned int airId = DatabaseSandbox::materials().get(0)->materialId;
	const Case cases[] = {
		{ "built-in material", int(airId), airId > 0, false },
		{ "user material", int(m_userId), true, true },
		{ "nothing", -1, false, false },
	};
	// An id of -1 means no selection: the table's selection is cleared instead, and
	// selectedMaterial must then return null, which the check maps to -1.
	for (const Case& c : cases) {
		if (c.id < 0)
			m_widget->findChild<QTableView*>("tableView")->clearSelection();
		else
			select(c.id);
		EXPECT_EQ(buttonsEnabled("buttonCopy"), c.copy) << c.what;
		EXPECT_EQ(buttonsEnabled("buttonEdit"), c.edit) << c.what;
		EXPECT_EQ(buttonsEnabled("buttonRemove"), c.edit) << c.what;
		const Material* selected = m_widget->selectedMaterial();
		EXPECT_EQ(selected == nullptr ? -1 : int(selected->materialId), c.id) << c.what;
	}

	// the wizard hides the buttons; selection still works
	m_widget->setEditButtonsVisible(false);
	EXPECT_FALSE(button("buttonAdd")->isVisible());
	select(int(m_userId));
	EXPECT_EQ(m_widget->selectedMaterial()->materialId, m_userId);
}

TEST_F(MaterialWidgetTest, WithoutSelectionEditCopyAndRemoveDoNothing) {
	const std::vector<unsigned int> before = DatabaseSandbox::userIds();
	DialogScript script;	// no dialog may come
	// The buttons are forced on so the clicks reach their handlers with nothing selected; each
	// handler has to find no material and return without a dialog or a change.
	button("buttonCopy")->setEnabled(true);
	button("buttonCopy")->click();
	m_widget->enableEditButtons(true);
	button("buttonEdit")->click();
	button("buttonRemove")->click();
	EXPECT_EQ(DatabaseSandbox::userIds(), before);
	script.verify();
}

TEST_F(MaterialWidgetTest, CopyAddsAUserMaterialAndSelectsIt) {
	select(int(m_userId));
	const int rowsBefore = rows();
	{
		DialogScript script;
		// Rejecting the dialog is the cancel path; the row count after the block shows that
		// nothing was stored.
		script.dialog("MaterialEditDialog", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
		button("buttonCopy")->click();
		script.verify();
	}
	EXPECT_EQ(rows(), rowsBefore) << "a cancelled copy adds nothing";

	// Read before the accepted copy, because the copy is expected to take exactly this next id.
	const int expectedId = Globals::instance().m_nextUserMaterialId;
	{
		DialogScript script;
		script.dialog("MaterialEditDialog", acceptEdit());
		button("buttonCopy")->click();
		script.verify();
	}
	EXPECT_EQ(rows(), rowsBefore + 1);
	const Material* added = m_widget->selectedMaterial();
	ASSERT_NE(added, nullptr);
	EXPECT_EQ(int(added->materialId), expectedId);
	EXPECT_TRUE(DatabaseSandbox::materials().isUserMaterial(added->materialId));
	// The dialog was accepted unchanged, so the copy carries the sample material's name, density
	// and date.
	EXPECT_EQ(added->name, "Clay board");
	EXPECT_EQ(added->rho, 800);
	EXPECT_EQ(added->measuringDate, QDate(2019, 3, 15));
}

TEST_F(MaterialWidgetTest, AddStoresTheNewMaterialAndSelectsIt) {
	DialogScript script;
	script.dialog("MaterialEditDialog", [](QWidget* w) {
		const std::pair<const char*, const char*> entries[] = {
			{ "lineEdit_name", "Hemp lime" }, { "lineEdit_rho", "420" }, { "lineEdit_lambda", "0.09" },
			{ "lineEdit_mew", "5" }, { "lineEdit_w80", "0.02" }, { "lineEdit_wsat", "0.5" }, { "lineEdit_aw", "0.03" }
		};
		for (const auto& e : entries)
			w->findChild<QLineEdit*>(e.first)->setText(e.second);
		QComboBox* category = w->findChild<QComboBox*>("comboBox_category");
		category->setCurrentIndex(MaterialCategory::NaturalMaterials);
		// setCurrentIndex alone does not emit textActivated, which Qt sends only for a user's
		// choice, so the signal is raised by hand for the dialog to take the category.
		emit category->textActivated(category->currentText());
		w->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
	});
	button("buttonAdd")->click();
	script.verify();
	const Material* added = m_widget->selectedMaterial();
	ASSERT_NE(added, nullptr);
	EXPECT_EQ(added->name, "Hemp lime");
	EXPECT_EQ(added->cat.category, MaterialCategory::NaturalMaterials);
	// Two ids: the fixture's material and the new one.
	EXPECT_EQ(DatabaseSandbox::userIds().size(), 2u);
}

TEST_F(MaterialWidgetTest, EditChangesTheUserMaterialInPlace) {
	select(int(m_userId));
	DialogScript script;
	script.dialog("MaterialEditDialog", acceptEdit("Clay board, fired"));
	button("buttonEdit")->click();
	script.verify();
	const Material* edited = DatabaseSandbox::materials().getFromId(m_userId);
	ASSERT_NE(edited, nullptr);
	EXPECT_EQ(edited->name, "Clay board, fired");
	EXPECT_EQ(edited->sd_value, 0.16);
	EXPECT_EQ(edited->productionDate, QDate(2018, 6, 30));
	// Still only the one id, because editing replaces the record rather than adding one; the
	// fields the dialog did not touch keep the sample's values.
	EXPECT_EQ(DatabaseSandbox::userIds(), std::vector<unsigned int>{ m_userId });
}

// The project holds its own copies of the layer materials.
TEST_F(MaterialWidgetTest, RemovingAMaterialLeavesTheProjectIntact) {
	// The layer is built from a copy of the database record, so removing the record must not reach
	// it.
	Project::instance().create();
	const Material used = *DatabaseSandbox::materials().getFromId(m_userId);
	Project::instance().document()->m_inputData.m_layers.emplace_back(used, 0.1);
	const double width = Project::instance().document()->m_inputData.m_layers[0].m_width;

	select(int(m_userId));
	button("buttonRemove")->click();
	EXPECT_EQ(DatabaseSandbox::materials().getFromId(m_userId), nullptr);
	EXPECT_TRUE(DatabaseSandbox::userIds().empty());
	button("buttonRemove")->click();	// the remembered id names nothing any more

	const std::vector<MaterialLayer>& layers = Project::instance().document()->m_inputData.m_layers;
	ASSERT_EQ(layers.size(), 1u);
	EXPECT_EQ(layers[0].material, used);
	EXPECT_EQ(layers[0].material.materialId, m_userId);
	EXPECT_EQ(layers[0].m_width, width);
	// Destroyed here so that the project does not carry over into later tests.
	Project::instance().destroy();
}

namespace {

// A user material file in the newest layout, written record by record.
QByteArray userFileBytes(const std::vector<QString>& names) {
	// Two qint32 values head the file, the second being the record count; with no names only this
	// header is written, and the import answers that with 'No materials found'.
	QByteArray bytes;
	QDataStream s(&bytes, QIODevice::WriteOnly);
	// The stream version is pinned so the bytes do not depend on the default of the Qt build.
	s.setVersion(QDataStream::Qt_5_12);
	s << qint32(-4) << qint32(names.size());
	for (const QString& name : names)
		sampleUserMaterial(name).writeMaterial(s, 4);
	return bytes;
}

QByteArray fileBytes(const QString& path) {
	QFile f(path);
	// An unreadable file gives an empty array, which the import test turns into a failure of its
	// own.
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write(bytes);
}

struct ImportCase {
	const char*	what;
	const char*	fileName;
	QByteArray	content;
	const char*	title;
	const char*	text;		// %1 is the file name
	// How many user materials the import is expected to add; it is zero for every refused file.
	int			added;
};

} // namespace

TEST_F(MaterialWidgetTest, ImportReadsTheThreeFormatsAndRefusesAnythingElse) {
	const QByteArray v19 = fileBytes(testDataPath("db_materials_v19.txt"));
	ASSERT_FALSE(v19.isEmpty());
	QByteArray v19Damaged = v19;
	// One misspelled keyword, so the text file fails while its data is parsed rather than at its
	// header.
	v19Damaged.replace("Lambda      0.13 W/mK", "Lambdda     0.13 W/mK");
	const QByteArray user = userFileBytes({ "Board A", "Board B", "Board C" });
	static const char PNG_START[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10";
	// sizeof minus one drops the null that ends the literal; the constructor that takes a length
	// keeps the zero bytes inside.
	QByteArray png(PNG_START, sizeof(PNG_START) - 1);

	const char* const DAMAGED_USER = "The file '%1' is damaged or is not a material database.\nNo material was added.";
	// The three accepted imports come first, so each refused file is checked against a list that
	// already holds nine imported materials besides the fixture's.
	const ImportCase cases[] = {
		{ "version 1.9 text", "old.txt", v19, "Materials added.", "3 materials found in file '%1'", 3 },
		{ "extension in capitals", "OLD.TXT", v19, "Materials added.", "3 materials found in file '%1'", 3 },
		{ "user database", "boards.vmat", user, "Materials added.", "3 materials found in file '%1'", 3 },
		{ "other extension", "boards.dat", user, READ_ERROR,
		  "No valid material file '%1'\n Extension sould be 'txt' or 'vmat'", 0 },
		{ "damaged version 1.9 text", "bad.txt", v19Damaged, READ_ERROR,
		  "Cannot import the material database '%1'.\nError reading material list from file '%1'!\n"
		  "Error reading material data because 'Invalid keyword!'!", 0 },
		{ "picture named txt", "picture.txt", png, READ_ERROR,
		  "Cannot import the material database '%1'.\nKeyword 'FileVersion' missing!", 0 },
		{ "truncated user database", "cut.vmat", user.left(user.size() - 20), READ_ERROR, DAMAGED_USER, 0 },
		{ "text named vmat", "text.vmat", v19, READ_ERROR, DAMAGED_USER, 0 },
		{ "picture named vmat", "picture.vmat", png, READ_ERROR, DAMAGED_USER, 0 },
		{ "empty user database", "empty.vmat", userFileBytes({}), READ_ERROR, "No materials found in file '%1'", 0 },
		{ "empty text file", "empty.txt", QByteArray(), READ_ERROR,
		  "Cannot import the material database '%1'.\nKeyword 'FileVersion' missing!", 0 },
	};
	for (const ImportCase& c : cases) {
		const QString path = m_sandbox.file(c.fileName);
		writeFile(path, c.content);
		const std::vector<unsigned int> before = DatabaseSandbox::userIds();
		const int rowsBefore = rows();
		DialogScript script;
		// QString::arg fills every %1, so the damaged-text message names the file twice. The file
		// dialog returns the case's path, and exactly one message box with the expected title and
		// text must follow.
		script.fileDialog("Select file with user material database.", path)
			  .messageBox(c.title, QString(c.text).arg(path), QMessageBox::Ok);
		button("toolButtonImport")->click();
		EXPECT_TRUE(script.problems().isEmpty()) << c.what << ": " << script.problems().join('\n').toStdString();
		const std::vector<unsigned int> after = DatabaseSandbox::userIds();
		ASSERT_EQ(after.size(), before.size() + size_t(c.added)) << c.what;
		// Old ids come first and stay unchanged, since an import only appends.
		EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin())) << c.what;
		EXPECT_EQ(rows(), rowsBefore + c.added) << c.what;
		for (size_t i = before.size(); i < after.size(); ++i)
			EXPECT_TRUE(DatabaseSandbox::materials().isUserMaterial(after[i])) << c.what;
	}
	// the materials of the version 1.9 file, in file order
	const MaterialList& list = DatabaseSandbox::materials();
	// Ids run in import order: 0 is the fixture's, 1 to 3 come from the first version 1.9 file, 4
	// to 6 from its capitalised copy, and 7 to 9 are Board A to C. So index 1 is that file's first
	// material and index 3 its third.
	EXPECT_EQ(list.getFromId(DatabaseSandbox::userIds()[1])->name, "Kalkputz");
	EXPECT_EQ(list.getFromId(DatabaseSandbox::userIds()[3])->name, "Mineralwolle");
	EXPECT_EQ(list.getFromId(DatabaseSandbox::userIds()[7])->name, "Board A");
}

TEST_F(MaterialWidgetTest, CancelledImportChangesNothing) {
	const std::vector<unsigned int> before = DatabaseSandbox::userIds();
	DialogScript script;
	// An empty path is what the file dialog returns on cancel; no message box is scripted, so none
	// may appear.
	script.fileDialog("Select file with user material database.", QString());
	button("toolButtonImport")->click();
	script.verify();
	EXPECT_EQ(DatabaseSandbox::userIds(), before);
}
