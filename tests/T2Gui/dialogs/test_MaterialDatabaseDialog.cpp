/*
 * Tests the material and construction database dialog. It covers what a selection run returns for
 * each tab, selection and way of closing, and that an edit run offers only Close. It also checks
 * that damaged user database files are reported once when the dialog opens. Finally, with the
 * shipped database, both tables must be readable at the sizes the dialog opens with. Each test
 * gets a DatabaseSandbox, with or without the shipped files, and makeDialog builds the dialog
 * after the sandbox is filled. Answers are queued in a DialogScript, and the selection answers are
 * delayed by a zero timer so they run inside the dialog's event loop.
 */
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include <Loom_MaterialDatabaseSelectionWidget.h>
#include <Loom_MaterialTableModel.h>

#include "DatabaseDialogFixtures.h"
#include "PipeWatchdog.h"
#include "T2_DatabaseFile.h"
#include "T2_ConstructionDatabaseWidget.h"
#include "T2_MaterialConstructionTabWidget.h"
#include "T2_MaterialDatabaseDialog.h"
#include "T2_MaterialDatabaseWidget.h"
#include "TableReadability.h"
#include "WindowTestHarness.h"

using T2Test::DialogScript;

namespace {

class DatabaseDialogTest : public ::testing::Test {
protected:
	// Defaults to a sandbox without built-in files; the shipped-database fixture passes
	// ShippedDatabase instead.
	explicit DatabaseDialogTest(DatabaseSandbox::Builtin builtin = DatabaseSandbox::NoBuiltinFiles) :
		m_sandbox(builtin) {}

	void makeDialog() { m_dialog.reset(new MaterialDatabaseDialog(nullptr)); }
	MaterialConstructionTabWidget* tabs() { return m_dialog->findChild<MaterialConstructionTabWidget*>(); }
	QTabWidget* tabWidget() { return tabs()->findChild<QTabWidget*>("tabWidget"); }
	// The material table sits inside the selection widget of the materials tab.
	Loom::MaterialDatabaseSelectionWidget* browser() {
		return tabs()->widgetMaterials()->findChild<Loom::MaterialDatabaseSelectionWidget*>();
	}
	QTableView* materialView() { return browser()->findChild<QTableView*>("tableView"); }
	QTableView* constructionView() { return tabs()->widgetConstructions()->findChild<QTableView*>("tableView"); }

	DatabaseSandbox							m_sandbox;
	std::unique_ptr<MaterialDatabaseDialog>	m_dialog;
};

enum Answer { PressOk, PressCancel, PressEscape, DoubleClickRow };

// Returns a script handler that answers the dialog in one of four ways. The zero-delay timer, with
// the dialog as its context, delays the answer until the dialog's loop runs, and drops it if the
// dialog is destroyed first.
std::function<void(QWidget*)> answer(Answer a, QTableView* view) {
	return [a, view](QWidget* w) { QTimer::singleShot(0, w, [a, view, w] {
		QDialogButtonBox* box = w->findChild<QDialogButtonBox*>("buttonBox");
		switch (a) {
			case PressOk:
				box->button(QDialogButtonBox::Ok)->click();
				break;
			case PressCancel:
				box->button(QDialogButtonBox::Cancel)->click();
				break;
			case PressEscape:
				QTest::keyClick(w, Qt::Key_Escape);
				break;
			case DoubleClickRow: {
				// Scrolls the last column of the selected row into view, then clicks and
				// double-clicks it as a user would. If the dialog is still visible afterwards, the
				// failure is recorded and the dialog is rejected so the run cannot hang.
				const QModelIndex current = view->selectionModel()->selectedRows().value(0);
				const QModelIndex cellIndex = view->model()->index(current.row(), view->model()->columnCount() - 1);
				view->scrollTo(cellIndex);
				const QRect cell = view->visualRect(cellIndex);
				QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
				QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
				if (w->isVisible()) {
					ADD_FAILURE() << "a double click did not end the dialog; row " << current.row()
								  << ", cell " << cell.x() << "," << cell.y() << " " << cell.width() << "x" << cell.height();
					static_cast<QDialog*>(w)->reject();
				}
				break;
			}
		}
	}); };
}

} // namespace

TEST_F(DatabaseDialogTest, SelectionRunReturnsWhatWasChosen) {
	MaterialList& materials = DatabaseSandbox::materials();
	// add returns the material's id, which is what selectMaterial and getFromId take.
	const unsigned int valid = materials.add(sampleUserMaterial());
	Material noConductivity = sampleUserMaterial("No conductivity");
	noConductivity.setLambda(0);
	const unsigned int invalid = materials.add(noConductivity);
	Material noResistance = sampleUserMaterial("No resistance");
	noResistance.setMu(0);
	const unsigned int noMu = materials.add(noResistance);
	Material air = sampleUserMaterial("Air gap");
	air.setFlags(true, false, false, false);
	air.setMu(0);	// an air layer's factor is taken as 1
	const unsigned int airId = materials.add(air);
	ConstructionList& constructions = DatabaseSandbox::constructions();
	constructions.add(sampleConstruction("Wall", { { "Brick", 0.24 } }));
	constructions.add(Construction("Empty"));
	makeDialog();

	struct Case {
		const char*	what;
		int			tab;
		int			selection;	// material id, or construction row; -1 none
		Answer		answer;
		int			result;
	};
	// Result 0 means a material, 1 a construction and 2 nothing. A conductivity of 0, or a
	// resistance factor of 0 outside an air layer, gives 2. So does a construction without layers,
	// no selection, or a cancel or escape.
	const Case cases[] = {
		{ "valid material", 0, int(valid), PressOk, 0 },
		{ "cancelled", 0, int(valid), PressCancel, 2 },
		{ "escape", 0, int(valid), PressEscape, 2 },
		{ "double click", 0, int(valid), DoubleClickRow, 0 },
		{ "conductivity 0", 0, int(invalid), PressOk, 2 },
		{ "resistance factor 0", 0, int(noMu), PressOk, 2 },
		{ "air layer with factor 0", 0, int(airId), PressOk, 0 },
		{ "no material", 0, -1, PressOk, 2 },
		{ "construction", 1, 0, PressOk, 1 },
		{ "construction double-clicked", 1, 0, DoubleClickRow, 1 },
		{ "construction without layers", 1, 1, PressOk, 2 },
		{ "no construction", 1, -1, PressOk, 2 },
		{ "construction cancelled", 1, 0, PressCancel, 2 },
	};
	for (const Case& c : cases) {
		tabWidget()->setCurrentIndex(c.tab);
		QTableView* view = c.tab == 0 ? materialView() : constructionView();
		// The same dialog serves every case, so the selection is cleared each round, and a case
		// with -1 leaves nothing selected.
		view->clearSelection();
		if (c.selection >= 0) {
			if (c.tab == 0)
				browser()->selectMaterial(c.selection);
			else
				view->selectRow(c.selection);
		}
		DialogScript script;
		script.dialog("MaterialDatabaseDialog", answer(c.answer, view));
		const int result = m_dialog->selectedMaterialOrConstruction();
		script.verify();
		EXPECT_EQ(result, c.result) << c.what;
		// Exactly one of the two selection pointers is set when a result of 0 or 1 is returned,
		// and neither is set for 2.
		EXPECT_EQ(m_dialog->m_selectedMaterial != nullptr, result == 0) << c.what;
		EXPECT_EQ(m_dialog->m_selectedConstruction != nullptr, result == 1) << c.what;
		if (result == 0) {
			EXPECT_EQ(m_dialog->m_selectedMaterial, materials.getFromId(unsigned(c.selection))) << c.what;
		}
		if (result == 1) {
			EXPECT_EQ(m_dialog->m_selectedConstruction, &constructions.construction(unsigned(c.selection))) << c.what;
		}
	}
}

TEST_F(DatabaseDialogTest, EditRunOffersOnlyClose) {
	makeDialog();
	DialogScript script;
	script.dialog("MaterialDatabaseDialog", [](QWidget* w) {
		QDialogButtonBox* box = w->findChild<QDialogButtonBox*>("buttonBox");
		EXPECT_EQ(box->buttons().size(), 1);
		ASSERT_NE(box->button(QDialogButtonBox::Close), nullptr);
		box->button(QDialogButtonBox::Close)->click();
	});
	// editDatabase shows the dialog with a single Close button, as an application-modal window.
	m_dialog->editDatabase();
	script.verify();
	EXPECT_EQ(m_dialog->windowTitle(), "Material/Construction Database");
	EXPECT_TRUE(m_dialog->windowFlags() & Qt::Window);
	EXPECT_EQ(m_dialog->windowModality(), Qt::ApplicationModal);
}

// A pipe in place of the user materials and a damaged construction file: the
// dialog opens without waiting and names both files and the kept copy.
TEST_F(DatabaseDialogTest, DamagedUserDatabasesAreToldWhenTheDialogOpens) {
	Globals& globals = Globals::instance();
	const QString materialFile = globals.materialList()->userDataFile();
	const QString constructionFile = globals.constructionList()->filePath();
	// The globals' lists are reset and any pending notices drained before the files are replaced,
	// so only the notices caused here are counted.
	globals.m_materialList.reset();
	globals.m_constructionList.reset();
	DatabaseFile::takeNotices();
	QFile::remove(materialFile);
	// The material file becomes a named pipe. Opening a pipe for reading waits for a writer, and
	// the watchdog records whether anyone did so.
	PipeWatchdog pipe(materialFile);
	ASSERT_TRUE(pipe.made());
	{
		QFile file(constructionFile);
		ASSERT_TRUE(file.open(QIODevice::WriteOnly));
		file.write("not a construction database");
	}
	QStringList titles;
	QStringList texts;
	const auto note = [&](QWidget* w) {
		QMessageBox* box = static_cast<QMessageBox*>(w);
		titles << box->windowTitle();
		texts << box->text();
		EXPECT_FALSE(T2Test::grabToPng(box, QString("database_notice_%1").arg(texts.size())).isEmpty());
		box->accept();
	};
	// Two notices are expected before the dialog itself. Their order is not fixed, so the texts
	// are looked up with contains.
	DialogScript script;
	script.dialog("QMessageBox", note)
		  .dialog("QMessageBox", note)
		  .dialog("MaterialDatabaseDialog", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
	makeDialog();
	m_dialog->editDatabase();
	script.verify();
	EXPECT_EQ(titles, QStringList({"Problem with a database file", "Problem with a database file"}));
	const QStringList expected = {
		QString("The database file '%1' was not read. It is a folder, a pipe or a device, not a regular file. "
				"It will not be overwritten.").arg(materialFile),
		QString("The database file '%1' is damaged or was written by a newer version of the program; "
				"0 entries could be read. The original file was kept as '%1.damaged'.").arg(constructionFile),
	};
	EXPECT_EQ(texts.size(), 2);
	for (const QString& text : expected)
		EXPECT_TRUE(texts.contains(text)) << text.toStdString() << "\n in " << texts.join('\n').toStdString();
	EXPECT_FALSE(pipe.fired()) << "the pipe was opened for reading";
	EXPECT_TRUE(QFile::exists(constructionFile + ".damaged"));
	// told once
	EXPECT_TRUE(DatabaseFile::takeNotices().isEmpty());
}

namespace {

class ShippedDatabaseDialogTest : public DatabaseDialogTest {
protected:
	ShippedDatabaseDialogTest() : DatabaseDialogTest(DatabaseSandbox::ShippedDatabase) {}
};

// Sum of the column widths of a table.
int tableWidth(const QTableView* v) {
	// Compared with the viewport width to show that there is nothing to scroll sideways.
	int width = 0;
	for (int col = 0; col < v->model()->columnCount(); ++col) {
		width += v->columnWidth(col);
	}
	return width;
}

} // namespace

// The dialog with the database the program ships, in the program's own font,
// at the sizes it opens with on the usual screens.
TEST_F(ShippedDatabaseDialogTest, BothTabsAreReadable) {
	// More than 50 built-in materials shows that the shipped files were loaded. One user material
	// is added on top of them.
	ASSERT_GT(DatabaseSandbox::materials().databaseMaterialCount(), 50) << "the build's database is missing";
	ASSERT_GT(DatabaseSandbox::constructions().count(), 0);
	DatabaseSandbox::materials().add(sampleUserMaterial());
	const QFont appFont = QApplication::font();
	QFont font = appFont;
	// A 9 point application font and no stored column widths give the layout of a first opening.
	// The original font is restored at the end.
	font.setPointSize(9);
	QApplication::setFont(font);
	QSettings(ORGANIZATION_NAME, PROGRAM_VERSION_NAME).remove("MaterialDatabase");

	// first opened on a 1280 x 800 screen: every column in full, nothing to scroll sideways
	EXPECT_EQ(MaterialDatabaseDialog::openingGeometry(QSize(1280, 800)), QRect(10, 50, 1260, 700));
	EXPECT_EQ(MaterialDatabaseDialog::openingGeometry(QSize(1920, 1080)), QRect(50, 50, 1820, 980));
	makeDialog();
	m_dialog->resize(MaterialDatabaseDialog::openingGeometry(QSize(1280, 800)).size());
	m_dialog->show();
	tabWidget()->setCurrentIndex(0);
	browser()->selectMaterial(288);		// wood fibre board: data source and the wood-based line
	QApplication::processEvents();
	expectTableReadable(materialView());
	EXPECT_LE(tableWidth(materialView()), materialView()->viewport()->width());
	const QString remarks = browser()->findChild<QTextEdit*>("textEditAdditional")->toPlainText();
	EXPECT_TRUE(remarks.startsWith("Data source: ")) << remarks.toStdString();
	EXPECT_TRUE(remarks.contains("\nWood based\n")) << remarks.toStdString();
	EXPECT_FALSE(T2Test::grabToPng(m_dialog.get(), "database_dialog_materials_1280x800").isEmpty());
	// sorted by another column, whose header then shows the sort arrow too
	materialView()->sortByColumn(10, Qt::DescendingOrder);
	QApplication::processEvents();
	expectTableReadable(materialView());
	materialView()->sortByColumn(1, Qt::AscendingOrder);
	// as the dialog opens on a 1280 x 1024 screen, with the widths of the first opening
	m_dialog->hide();
	makeDialog();
	m_dialog->resize(MaterialDatabaseDialog::openingGeometry(QSize(1280, 1024)).size());
	tabWidget()->setCurrentIndex(0);
	m_dialog->show();
	QApplication::processEvents();
	expectTableReadable(materialView());
	EXPECT_LE(tableWidth(materialView()), materialView()->viewport()->width());
	EXPECT_FALSE(T2Test::grabToPng(m_dialog.get(), "database_dialog_materials_1280x1024").isEmpty());

	tabWidget()->setCurrentIndex(1);
	constructionView()->selectRow(0);
	QApplication::processEvents();
	QTableView* v = constructionView();
	// Each construction column must be at least as wide as its header's size hint and its cells'
	// size hint. The cast reaches the public sizeHintForColumn of the base view.
	for (int col = 0; col < v->model()->columnCount(); ++col) {
		EXPECT_GE(v->columnWidth(col), v->horizontalHeader()->sectionSizeHint(col)) << "header of column " << col;
		EXPECT_GE(v->columnWidth(col), static_cast<QAbstractItemView*>(v)->sizeHintForColumn(col)) << "column " << col;
	}
	EXPECT_FALSE(T2Test::grabToPng(m_dialog.get(), "database_dialog_constructions").isEmpty());
	m_dialog->hide();

	// opened first at the size the dialog takes on a 1920 x 1080 screen, with no
	// stored widths, the whole table fits: nothing to scroll sideways
	QSettings(ORGANIZATION_NAME, PROGRAM_VERSION_NAME).remove("MaterialDatabase");
	makeDialog();
	// 1820 x 980 is the opening size for a 1920 x 1080 screen.
	m_dialog->resize(1820, 980);
	tabWidget()->setCurrentIndex(0);
	m_dialog->show();
	browser()->selectMaterial(288);
	QApplication::processEvents();
	expectTableReadable(materialView());
	EXPECT_LE(tableWidth(materialView()), materialView()->viewport()->width());
	EXPECT_FALSE(T2Test::grabToPng(m_dialog.get(), "database_dialog_materials_1820").isEmpty());
	QApplication::setFont(appFont);
}
