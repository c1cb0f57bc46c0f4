/*
 * Checks the material database widget through its tool buttons, the browser's selection and name
 * filter, and the Import button. A fixture builds the widget over a DatabaseSandbox that holds one
 * sample user material. In each test a DialogScript answers the modal edit dialogs, message boxes
 * and file dialogs that a click opens. The helpers read back the highlighted rows, the selection
 * label, selectedMaterial() and the Copy, Edit and Remove states, so a test can check that they
 * all agree. A script is set up before the click that opens its dialog, and verify() or problems()
 * is checked afterwards.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

#include <Loom_MaterialDatabaseSelectionWidget.h>

#include "DatabaseDialogFixtures.h"
#include "FileFailures.h"
#include "LanguageScope.h"
#include "T2_MaterialDatabaseWidget.h"
#include "T2_MaterialEditDialog.h"
#include "T2_Project.h"
#include "TestHelpers.h"
#include "TableReadability.h"
#include "WindowTestHarness.h"

using T2Test::DialogScript;

namespace {

// Title that every refused import case in the import table expects.
const char* const READ_ERROR = "Material read error.";

// Fills the edit dialog of a new material and accepts it.
std::function<void(QWidget*)> enterNewMaterial(const QString& name) {
	// Captures the name by value, because the function runs later, when the script meets the
	// dialog.
	return [name](QWidget* w) {
		const std::pair<const char*, QString> entries[] = {
			{ "lineEdit_name", name }, { "lineEdit_rho", "420" }, { "lineEdit_lambda", "0.09" },
			{ "lineEdit_mew", "5" }, { "lineEdit_w80", "0.02" }, { "lineEdit_wsat", "0.5" }, { "lineEdit_aw", "0.03" }
		};
		for (const auto& e : entries)
			w->findChild<QLineEdit*>(e.first)->setText(e.second);
		QComboBox* category = w->findChild<QComboBox*>("comboBox_category");
		// setCurrentIndex does not emit textActivated, since Qt sends that signal only for a
		// user's choice, so the signal is emitted by hand as a user's pick would send it.
		category->setCurrentIndex(MaterialCategory::NaturalMaterials);
		emit category->textActivated(category->currentText());
		w->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
	};
}

class MaterialWidgetTest : public ::testing::Test {
protected:
	// The sample material is added before the widget is built, so the widget's first load already
	// lists it; m_sandbox is already constructed here, because members are initialised before the
	// body runs.
	MaterialWidgetTest() {
		m_userId = DatabaseSandbox::materials().add(sampleUserMaterial());
		m_widget.reset(new MaterialDatabaseWidget(nullptr));
		m_widget->resize(1000, 500);
		// The widget is shown so that isVisible() checks mean something, since an unshown widget
		// always reports false.
		m_widget->show();
	}

	QToolButton* button(const char* name) { return m_widget->findChild<QToolButton*>(name); }
	Loom::MaterialDatabaseSelectionWidget* browser() {
		return m_widget->findChild<Loom::MaterialDatabaseSelectionWidget*>();
	}
	// Selects by id through the browser, the same path a user's pick takes, instead of touching
	// the view directly.
	void select(int id) { browser()->selectMaterial(id); }
	bool buttonsEnabled(const char* name) { return button(name)->isEnabled(); }
	QTableView* view() { return m_widget->findChild<QTableView*>("tableView"); }
	int rows() { return view()->model()->rowCount(); }
	QString selectedLabel() { return browser()->findChild<QLabel*>("labelSelectedMaterial")->text(); }
	// Ids in the rows the view shows as selected.
	std::vector<int> highlightedIds() {
		std::vector<int> ids;
		// Column 0 holds the material id, the same column rowOf scans.
		for (const QModelIndex& index : view()->selectionModel()->selectedRows(0))
			ids.push_back(index.data().toInt());
		return ids;
	}
	// View row of a material, -1 when the list does not show it.
	int rowOf(unsigned int id) {
		// Linear scan over the current model, so a row hidden by the name filter yields -1.
		for (int row = 0; row < rows(); ++row)
			if (view()->model()->index(row, 0).data().toInt() == int(id))
				return row;
		return -1;
	}
	// What the list, the label, the remembered material and the buttons say is selected
	// must be the one material, or nothing.
	void expectSelected(const Material* material, const char* what) {
		// -1 stands for no selection; every check below compares against it.
		const int id = material == nullptr ? -1 : int(material->materialId);
		EXPECT_EQ(highlightedIds(), id < 0 ? std::vector<int>() : std::vector<int>{ id }) << what;
		// The label reads "id - name", or "None" when nothing is chosen.
		EXPECT_EQ(selectedLabel(), id < 0 ? QString("None") : QString("%1 - %2").arg(id).arg(material->name))
			<< what;
		const Material* remembered = m_widget->selectedMaterial();
		EXPECT_EQ(remembered == nullptr ? -1 : int(remembered->materialId), id) << what;
		// Copy follows any positive id, built-in or not; Edit and Remove follow only ids the list
		// reports as user materials.
		const bool user = id > 0 && DatabaseSandbox::materials().isUserMaterial(unsigned(id));
		EXPECT_EQ(buttonsEnabled("buttonCopy"), id > 0) << what;
		EXPECT_EQ(buttonsEnabled("buttonEdit"), user) << what;
		EXPECT_EQ(buttonsEnabled("buttonRemove"), user) << what;
	}
	void typeNameFilter(const QString& text) {
		QLineEdit* filter = browser()->findChild<QLineEdit*>("lineEditMaterialNameFilter");
		// Clearing first and then typing makes the filter see each key; with an empty text this
		// simply removes the filter.
		filter->clear();
		QTest::keyClicks(filter, text);
	}

	// Accepts the next material edit dialog, after an optional change of its name.
	static std::function<void(QWidget*)> acceptEdit(const QString& newName = QString()) {
		return [newName](QWidget* w) {
			// An empty name leaves the dialog's fields as they were, so OK accepts the material
			// unchanged.
			if (!newName.isEmpty())
				w->findChild<QLineEdit*>("lineEdit_name")->setText(newName);
			w->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
		};
	}
	// Declared before m_widget, so the widget is destroyed before the sandbox it reads from.
	DatabaseSandbox							m_sandbox;
	// Id the sandbox gave the sample user material; it is set in the constructor.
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
	// The list's first entry serves as the built-in case; its Copy state depends only on its id
	// being positive, the same rule expectSelected applies.
	const unsigned int airId = DatabaseSandbox::materials().get(0)->materialId;
	const Case cases[] = {
		{ "built-in material", int(airId), airId > 0, false },
		{ "user material", int(m_userId), true, true },
		{ "nothing", -1, false, false },
	};
	for (const Case& c : cases) {
		// A negative id in the table means clearing the view's selection instead of selecting.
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
	// Hiding the edit buttons must not stop selectedMaterial() from following the browser.
	EXPECT_FALSE(button("buttonAdd")->isVisible());
	select(int(m_userId));
	EXPECT_EQ(m_widget->selectedMaterial()->materialId, m_userId);
}

TEST_F(MaterialWidgetTest, WithoutSelectionEditCopyAndRemoveDoNothing) {
	const std::vector<unsigned int> before = DatabaseSandbox::userIds();
	DialogScript script;	// no dialog may come
	// Copy is forced on with nothing selected, so the click reaches its handler; the handler
	// itself must then refuse.
	button("buttonCopy")->setEnabled(true);
	button("buttonCopy")->click();
	// Edit and Remove are forced on the same way, so all three handlers meet an empty selection.
	m_widget->enableEditButtons(true);
	button("buttonEdit")->click();
	button("buttonRemove")->click();
	// No user id was added or removed, and the empty script confirms that no dialog opened.
	EXPECT_EQ(DatabaseSandbox::userIds(), before);
	script.verify();
}

TEST_F(MaterialWidgetTest, CopyAddsAUserMaterialAndSelectsIt) {
	select(int(m_userId));
	const int rowsBefore = rows();
	{
		DialogScript script;
		// Rejecting the dialog cancels the copy, so the row count must stay the same.
		script.dialog("MaterialEditDialog", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
		button("buttonCopy")->click();
		script.verify();
	}
	EXPECT_EQ(rows(), rowsBefore) << "a cancelled copy adds nothing";

	// Read before the accepted copy, because that copy should receive this next user id.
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
	EXPECT_EQ(added->name, "Clay board");
	EXPECT_EQ(added->rho, 800);
	// The measuring date is not shown in the dialog, yet the copy keeps the sample's value.
	EXPECT_EQ(added->measuringDate, QDate(2019, 3, 15));
}

// A foil takes up no water: its copy keeps Aw = 0, as the layer panel allows.
TEST_F(MaterialWidgetTest, CopyOfAFoilKeepsItsValues) {
	Material foil("PE foil 0.2 mm", MaterialCategory(MaterialCategory::FoilsAndWaterproofing), "", "", "", "",
				  950, 0.4, 100000, 0.0001, 0.001, 0, 0);
	// The fourth flag marks a foil, as isFoil() confirms on the copy below.
	foil.setFlags(false, false, false, true);
	foil.sd_value = 20;
	const unsigned int foilId = DatabaseSandbox::materials().add(foil);
	// init() reloads the list, so the foil added after the widget was built can be selected.
	m_widget->init();
	select(int(foilId));
	DialogScript script;
	script.dialog("MaterialEditDialog", [](QWidget* w) {
		QPushButton* ok = w->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
		EXPECT_TRUE(ok->isEnabled()) << "the unchanged foil is refused";
		// Rejecting when OK is off keeps the modal dialog from blocking; the expectation above
		// already records the failure.
		if (ok->isEnabled())
			ok->click();
		else
			static_cast<QDialog*>(w)->reject();
	});
	button("buttonCopy")->click();
	script.verify();
	const Material* copy = m_widget->selectedMaterial();
	ASSERT_NE(copy, nullptr);
	EXPECT_NE(copy->materialId, foilId);
	EXPECT_EQ(copy->name, "PE foil 0.2 mm");
	EXPECT_EQ(copy->m_Aw, 0);
	EXPECT_TRUE(copy->isFoil());
	EXPECT_EQ(copy->sd_value, 20);
}

TEST_F(MaterialWidgetTest, AddStoresTheNewMaterialAndSelectsIt) {
	DialogScript script;
	script.dialog("MaterialEditDialog", enterNewMaterial("Hemp lime"));
	button("buttonAdd")->click();
	script.verify();
	const Material* added = m_widget->selectedMaterial();
	ASSERT_NE(added, nullptr);
	EXPECT_EQ(added->name, "Hemp lime");
	EXPECT_EQ(added->cat.category, MaterialCategory::NaturalMaterials);
	// The fixture's material plus the new one.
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
	// The sd value and the production date are not edited here and must survive the edit.
	EXPECT_EQ(edited->sd_value, 0.16);
	EXPECT_EQ(edited->productionDate, QDate(2018, 6, 30));
	// An edit keeps the id and adds no user material.
	EXPECT_EQ(DatabaseSandbox::userIds(), std::vector<unsigned int>{ m_userId });
}

namespace {

// Must match the message box text exactly, because the script compares the whole text.
QString removeQuestion(unsigned int id, const QString& name) {
	return QString("Remove the user material '%1 - %2' from the database?\n"
				   "Projects that use it keep their own copy.").arg(id).arg(name);
}

} // namespace

TEST_F(MaterialWidgetTest, SelectionLabelAndButtonsFollowEveryChangeOfTheList) {
	MaterialList& list = DatabaseSandbox::materials();
	const Material* air = list.get(0);
	expectSelected(nullptr, "at the start");

	select(int(m_userId));
	expectSelected(list.getFromId(m_userId), "selected");
	{
		DialogScript script;
		script.dialog("MaterialEditDialog", acceptEdit("Test hemp lime"));
		button("buttonEdit")->click();
		script.verify();
	}
	expectSelected(list.getFromId(m_userId), "edited: the same material, under its new name");

	// a filter that hides the selected material takes the selection with it
	typeNameFilter(air->name);
	expectSelected(nullptr, "hidden by the filter");
	select(int(air->materialId));
	expectSelected(air, "the built-in material in the filtered list");
	typeNameFilter("");
	// Clearing the filter keeps the built-in material selected.
	expectSelected(air, "filter cleared");

	// a new material hidden by the filter: the filter goes, not the new material
	typeNameFilter(air->name);
	{
		DialogScript script;
		script.dialog("MaterialEditDialog", enterNewMaterial("Clinker brick"));
		button("buttonAdd")->click();
		script.verify();
	}
	// back() is taken as the material just added, the newest user id.
	const Material* added = list.getFromId(DatabaseSandbox::userIds().back());
	ASSERT_NE(added, nullptr);
	EXPECT_EQ(added->name, "Clinker brick");
	expectSelected(added, "added while filtered");
	EXPECT_TRUE(browser()->findChild<QLineEdit*>("lineEditMaterialNameFilter")->text().isEmpty());
	EXPECT_GE(rowOf(m_userId), 0);

	// remove asks first; No keeps everything as it was
	const unsigned int addedId = added->materialId;
	// No runs first; Yes then removes the same material, so the order of the two answers matters.
	const struct { QMessageBox::StandardButton answer; bool removed; } answers[] = {
		{ QMessageBox::No, false }, { QMessageBox::Yes, true },
	};
	for (const auto& a : answers) {
		DialogScript script;
		script.messageBox("Remove material", removeQuestion(addedId, "Clinker brick"), a.answer);
		button("buttonRemove")->click();
		script.verify();
		EXPECT_EQ(list.getFromId(addedId) == nullptr, a.removed) << a.removed;
		EXPECT_EQ(rowOf(addedId) < 0, a.removed) << "the list shows the database";
		// After removal getFromId returns null, so expectSelected checks that nothing is selected.
		expectSelected(list.getFromId(addedId), a.removed ? "removed" : "kept");
	}
	// Removing the added material leaves the fixture's material listed.
	EXPECT_GE(rowOf(m_userId), 0);
}

// The first user material of a database gets a five-digit id: its column must
// show it in full at once, not only after the next start.
TEST(MaterialDatabaseWidget, ANewMaterialIsShownInFull) {
	DatabaseSandbox sandbox;
	MaterialDatabaseWidget widget(nullptr);
	widget.resize(1000, 500);
	widget.show();
	// Lets the layout settle before the add, so the column widths are the widget's opening ones.
	QApplication::processEvents();
	ASSERT_TRUE(DatabaseSandbox::userIds().empty());
	DialogScript script;
	script.dialog("MaterialEditDialog", enterNewMaterial(
		"Wood fibre insulation board with a long product designation, tongue and groove"));
	widget.findChild<QToolButton*>("buttonAdd")->click();
	script.verify();
	ASSERT_EQ(DatabaseSandbox::userIds().size(), 1u);
	// The table must show the new five-digit id and the long name readably right after the add.
	expectTableReadable(widget.findChild<QTableView*>("tableView"));
}

// A planner tells the own materials from the built-in ones by their green rows.
TEST_F(MaterialWidgetTest, UserMaterialsAreShownOnGreen) {
	const unsigned int builtinId = DatabaseSandbox::materials().get(0)->materialId;
	// Paints the view before grab(), so the image holds the row colours.
	QApplication::processEvents();
	const QImage image = view()->viewport()->grab().toImage();
	const auto background = [&](unsigned int id) {
		const QRect cell = view()->visualRect(view()->model()->index(rowOf(id), 1));
		// Samples a pixel near the top-right corner of the column-1 cell of the material's row.
		return image.pixelColor(cell.right() - 3, cell.top() + 2);
	};
	ASSERT_GE(rowOf(m_userId), 0);
	ASSERT_GE(rowOf(builtinId), 0);
	EXPECT_EQ(background(m_userId), QColor("palegreen"));
	EXPECT_NE(background(builtinId), QColor("palegreen"));
}

// The project holds its own copies of the layer materials.
TEST_F(MaterialWidgetTest, RemovingAMaterialLeavesTheProjectIntact) {
	Project::instance().create();
	const Material used = *DatabaseSandbox::materials().getFromId(m_userId);
	// The layer stores a Material value, a copy of the database entry, with width 0.1.
	Project::instance().document()->m_inputData.m_layers.emplace_back(used, 0.1);
	const double width = Project::instance().document()->m_inputData.m_layers[0].m_width;

	select(int(m_userId));
	DialogScript script;
	script.messageBox("Remove material", removeQuestion(m_userId, "Clay board"), QMessageBox::Yes);
	button("buttonRemove")->click();
	script.verify();
	EXPECT_EQ(DatabaseSandbox::materials().getFromId(m_userId), nullptr);
	EXPECT_TRUE(DatabaseSandbox::userIds().empty());

	const std::vector<MaterialLayer>& layers = Project::instance().document()->m_inputData.m_layers;
	ASSERT_EQ(layers.size(), 1u);
	// Compared with the copy taken before the removal, not with the database.
	EXPECT_EQ(layers[0].material, used);
	EXPECT_EQ(layers[0].material.materialId, m_userId);
	EXPECT_EQ(layers[0].m_width, width);
	// Destroys the project, so later tests start without one.
	Project::instance().destroy();
}

namespace {

// A user material file in the newest layout, written record by record.
QByteArray userFileBytes(const std::vector<QString>& names) {
	QByteArray bytes;
	QDataStream s(&bytes, QIODevice::WriteOnly);
	// A fixed stream version makes the bytes the same on every Qt version.
	s.setVersion(QDataStream::Qt_5_12);
	// Header of two qint32 values: the fixed first one, then the record count that the loop below
	// must match.
	s << qint32(-4) << qint32(names.size());
	for (const QString& name : names)
		sampleUserMaterial(name).writeMaterial(s, 4);
	return bytes;
}

QByteArray fileBytes(const QString& path) {
	QFile f(path);
	// Gives an empty array when the file cannot be opened; the caller asserts it is not empty.
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
	QFile f(path);
	// The ASSERT returns only from this helper, not from the calling test.
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write(bytes);
}

struct ImportCase {
	const char*	what;
	const char*	fileName;
	QByteArray	content;
	const char*	title;
	const char*	text;		// %1 is the file name
	int			added;
	// Defaults to false, so most cases leave it out.
	bool		unreadable = false;
};

} // namespace

TEST_F(MaterialWidgetTest, ImportReadsTheThreeFormatsAndRefusesAnythingElse) {
	// The English plural forms make "3 materials" and "1 material" match the expected texts.
	LanguageScope english("en");	// counts in their plural form, as the program shows them
	const QByteArray v19 = fileBytes(testDataPath("db_materials_v19.txt"));
	ASSERT_FALSE(v19.isEmpty());
	QByteArray v19Damaged = v19;
	// A misspelled keyword makes the text reader refuse the whole file.
	v19Damaged.replace("Lambda      0.13 W/mK", "Lambdda     0.13 W/mK");
	// the first material without its resistance factor, and with a conductivity of NaN: it was
	// added with µ 0 or λ NaN
	QByteArray v19WithoutMu = v19;
	v19WithoutMu.replace("Mew         10 -", "");
	QByteArray v19Nan = v19;
	v19Nan.replace("Lambda      0.7 W/mK", "Lambda      nan W/mK");
	const QByteArray user = userFileBytes({ "Board A", "Board B", "Board C" });
	static const char PNG_START[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10";
	// The length drops the literal's final null, while the embedded null bytes are kept because
	// the length is given.
	QByteArray png(PNG_START, sizeof(PNG_START) - 1);

	const char* const DAMAGED_USER = "The file '%1' is damaged or is not a material database.\nNo material was added.";
	// Cases run in order on one fixture, so accepted imports pile up: ids 1–3 come from "old.txt",
	// 4–6 from "OLD.TXT" and 7–9 from "boards.vmat".
	const ImportCase cases[] = {
		{ "version 1.9 text", "old.txt", v19, "Materials added.", "3 materials found in file '%1'", 3 },
		{ "extension in capitals", "OLD.TXT", v19, "Materials added.", "3 materials found in file '%1'", 3 },
		{ "user database", "boards.vmat", user, "Materials added.", "3 materials found in file '%1'", 3 },
		{ "other extension", "boards.dat", user, READ_ERROR,
		  "No valid material file '%1'\n Extension should be 'txt' or 'vmat'", 0 },
		{ "damaged version 1.9 text", "bad.txt", v19Damaged, READ_ERROR,
		  "Cannot import the material database '%1'.\nError reading material list from file '%1'!\n"
		  "Error reading material data because 'Invalid keyword!'!", 0 },
		{ "version 1.9 text without a resistance factor", "nomu.txt", v19WithoutMu, READ_ERROR,
		  "Cannot import the material database '%1'.\nError reading material list from file '%1'!\n"
		  "The material block that begins in line 3 has no line 'Mew'.", 0 },
		{ "version 1.9 text with a conductivity of NaN", "nan.txt", v19Nan, READ_ERROR,
		  "Cannot import the material database '%1'.\nError reading material list from file '%1'!\n"
		  "Line 12 of the material block that begins in line 3: the value 'nan W/mK' is not a finite number.", 0 },
		{ "picture named txt", "picture.txt", png, READ_ERROR,
		  "Cannot import the material database '%1'.\nKeyword 'FileVersion' missing!", 0 },
		{ "truncated user database", "cut.vmat", user.left(user.size() - 20), READ_ERROR, DAMAGED_USER, 0 },
		{ "text named vmat", "text.vmat", v19, READ_ERROR, DAMAGED_USER, 0 },
		{ "picture named vmat", "picture.vmat", png, READ_ERROR, DAMAGED_USER, 0 },
		{ "empty user database", "empty.vmat", userFileBytes({}), READ_ERROR, "No materials found in file '%1'", 0 },
		{ "empty text file", "empty.txt", QByteArray(), READ_ERROR,
		  "Cannot import the material database '%1'.\nKeyword 'FileVersion' missing!", 0 },
		// cut in the second material: it was added with µ, w80, w_sat and Aw 0
		{ "cut version 1.9 text", "cut.txt", v19.left(641), READ_ERROR,
		  "Cannot import the material database '%1'.\nError reading material list from file '%1'!\n"
		  "The file ends inside the block 'MATERIAL_DEFINITION' that begins in line 19: it is cut short or damaged.", 0 },
		{ "version 1.9 text cut between materials", "between.txt", v19.left(v19.indexOf("MATERIAL_DEFINITION", 100)),
		  READ_ERROR, "Cannot import the material database '%1'.\nError reading material list from file '%1'!\n"
		  "The file ends inside the block 'MATERIAL_LIST' that begins in line 1: it is cut short or damaged.", 0 },
		{ "unreadable version 1.9 text", "locked.txt", v19, READ_ERROR,
		  "Cannot import the material database '%1'.\nYou have no permission to read the file.", 0, true },
		{ "unreadable user database", "locked.vmat", user, READ_ERROR,
		  "Cannot import the material database '%1'.\nYou have no permission to read the file.", 0, true },
		{ "version 1.9 text of one material", "one.txt",
		  v19.left(v19.indexOf("MATERIAL_DEFINITION", v19.indexOf("MATERIAL_DEFINITION") + 1)) + "}\n",
		  "Materials added.", "1 material found in file '%1'", 1 },
	};
	for (const ImportCase& c : cases) {
		// Each file is written inside the sandbox under the case's own name.
		const QString path = m_sandbox.file(c.fileName);
		writeFile(path, c.content);
		const std::vector<unsigned int> before = DatabaseSandbox::userIds();
		const int rowsBefore = rows();
		DialogScript script;
		// The file dialog answers with the path, and the message box must show the case's title
		// with %1 replaced by the path.
		script.fileDialog("Select file with user material database.", path)
			  .messageBox(c.title, QString(c.text).arg(path), QMessageBox::Ok);
		{
			// The lock lasts only for the click and is lifted when this block ends.
			std::unique_ptr<T2Test::UnreadableFiles> locked;
			if (c.unreadable)
				locked.reset(new T2Test::UnreadableFiles({path}));
			button("toolButtonImport")->click();
		}
		// problems() is joined into the failure message, so each case names what went wrong.
		EXPECT_TRUE(script.problems().isEmpty()) << c.what << ": " << script.problems().join('\n').toStdString();
		const std::vector<unsigned int> after = DatabaseSandbox::userIds();
		ASSERT_EQ(after.size(), before.size() + size_t(c.added)) << c.what;
		// The ids already present must stay an unchanged prefix of the new list.
		EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin())) << c.what;
		EXPECT_EQ(rows(), rowsBefore + c.added) << c.what;
		for (size_t i = before.size(); i < after.size(); ++i)
			EXPECT_TRUE(DatabaseSandbox::materials().isUserMaterial(after[i])) << c.what;
	}
	// the materials of the version 1.9 file, in file order
	const MaterialList& list = DatabaseSandbox::materials();
	// Index 0 is the fixture's material, so [1] is the first material of the version 1.9 file and
	// [3] its third.
	EXPECT_EQ(list.getFromId(DatabaseSandbox::userIds()[1])->name, "Kalkputz");
	EXPECT_EQ(list.getFromId(DatabaseSandbox::userIds()[3])->name, "Mineralwolle");
	// [7] is the first record of boards.vmat, which follows the six text imports.
	EXPECT_EQ(list.getFromId(DatabaseSandbox::userIds()[7])->name, "Board A");
}

TEST_F(MaterialWidgetTest, CancelledImportChangesNothing) {
	const std::vector<unsigned int> before = DatabaseSandbox::userIds();
	DialogScript script;
	// An empty path means the file dialog was cancelled, so no message box is scripted.
	script.fileDialog("Select file with user material database.", QString());
	button("toolButtonImport")->click();
	script.verify();
	EXPECT_EQ(DatabaseSandbox::userIds(), before);
}
