/*
 * Tests the construction database widget, its table model and the name and notes dialog against a
 * sandboxed construction list. The table has a Name column plus one column per layer of the
 * construction with the most layers, headed from warm side to cold side. Each layer cell shows the
 * width in millimetres and the material name. The widget keeps a pointer to the selected
 * construction inside the list, so the tests check that it follows the list as the list grows,
 * shrinks and is renamed. They also check that remove, edit, double click and import update the
 * list, the selection label and the buttons, with DialogScript answering the dialogs the buttons
 * open.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QFile>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <Loom_ConstructionView.h>
#include <Loom_ConstructionViewWidget.h>

#include "DatabaseDialogFixtures.h"
#include "T2_ConstructionDatabaseTableModel.h"
#include "T2_ConstructionDatabaseWidget.h"
#include "T2_ConstructionNameInputDialog.h"
#include "T2_InputLimits.h"
#include "ReadableWidgets.h"
#include "WindowTestHarness.h"

using T2Test::DialogScript;

// Lets QVariant and QSignalSpy carry the Construction pointer sent by the model's doubleClick
// signal. It is also registered at run time before the spy is made.
Q_DECLARE_METATYPE(Construction*)

namespace {

// Returns the horizontal header text for the display role as a string.
QString header(const QAbstractItemModel& model, int section) {
	return model.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
}

class ConstructionWidgetTest : public ::testing::Test {
protected:
	// Each test fills the sandbox first and calls this afterwards. The edit buttons are switched
	// on, and the widget is sized and shown so that child visibility and cell rectangles are real.
	void makeWidget() {
		m_widget.reset(new ConstructionDatabaseWidget(nullptr));
		m_widget->init();
		m_widget->setEditButtonsVisible(true);
		m_widget->resize(900, 550);
		m_widget->show();
	}
	QTableView* view() { return m_widget->findChild<QTableView*>("tableView"); }
	QToolButton* button(const char* name) { return m_widget->findChild<QToolButton*>(name); }
	QString selectedLabel() { return m_widget->findChild<QLabel*>("labelSelectedConstruction")->text(); }
	void selectRow(int row) { view()->selectRow(row); }

	// Declared first, so the sandboxed databases outlive the widget, which is destroyed before
	// them.
	DatabaseSandbox								m_sandbox;
	std::unique_ptr<ConstructionDatabaseWidget>	m_widget;
};

} // namespace

// With no constructions there are no layer columns, no preview, and nothing to edit or remove.
TEST_F(ConstructionWidgetTest, EmptyDatabaseShowsOnlyTheNameColumn) {
	ASSERT_EQ(DatabaseSandbox::constructions().count(), 0);
	makeWidget();
	const QAbstractItemModel& model = *view()->model();
	EXPECT_EQ(model.columnCount(), 1);
	EXPECT_EQ(model.rowCount(), 0);
	EXPECT_EQ(header(model, 0), "Name");
	EXPECT_EQ(selectedLabel(), "None");
	EXPECT_FALSE(m_widget->findChild<Loom::ConstructionViewWidget*>()->isVisible());
	EXPECT_FALSE(button("buttonEdit")->isEnabled());
	EXPECT_FALSE(button("buttonRemove")->isEnabled());
}

TEST_F(ConstructionWidgetTest, TableHasANameColumnAndOneColumnPerLayer) {
	DatabaseSandbox::constructions().add(sampleConstruction("Short wall",
		{ { "Plaster", 0.015 }, { "Brick", 0.24 }, { "Render", 0.0125 } }));
	DatabaseSandbox::constructions().add(sampleConstruction("Long wall",
		{ { "Plaster", 0.01 }, { "Concrete", 0.12 }, { "Insulation", 0.1 }, { "Air", 0.04 }, { "Cladding", 0.02 } }));
	makeWidget();
	const QAbstractItemModel& model = *view()->model();
	// Six columns: the name plus five for the longest construction. The shorter row has no data in
	// its last two columns.
	ASSERT_EQ(model.columnCount(), 6);
	ASSERT_EQ(model.rowCount(), 2);
	// Only the first and last layer columns name a side. The middle headers begin with an empty
	// line, so every layer header has two lines.
	const char* const headers[] = { "Name", "Warm side\nLayer 1", "\nLayer 2", "\nLayer 3", "\nLayer 4", "Cold side\nLayer 5" };
	for (int c = 0; c < 6; ++c)
		EXPECT_EQ(header(model, c), headers[c]);
	EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());

	// widths in millimetres, written as the shortest exact number
	const char* const cells[2][6] = {
		{ "Short wall", "15 mm Plaster", "240 mm Brick", "12.5 mm Render", nullptr, nullptr },
		{ "Long wall", "10 mm Plaster", "120 mm Concrete", "100 mm Insulation", "40 mm Air", "20 mm Cladding" },
	};
	// For example, 0.0125 m becomes 12.5 mm and 0.24 m becomes 240 mm. Every cell, empty or not,
	// is left aligned and vertically centred.
	for (int r = 0; r < 2; ++r) {
		for (int c = 0; c < 6; ++c) {
			const QVariant value = model.index(r, c).data();
			if (cells[r][c] == nullptr)
				EXPECT_FALSE(value.isValid()) << r << "," << c;
			else
				EXPECT_EQ(value.toString(), cells[r][c]) << r << "," << c;
			EXPECT_EQ(model.index(r, c).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
		}
	}
	// Row 2 lies past the end of the two rows, so its index is invalid.
	EXPECT_FALSE(model.index(2, 0).isValid());
	EXPECT_FALSE(model.index(0, 1).data(Qt::ToolTipRole).isValid());
}

TEST_F(ConstructionWidgetTest, ASingleLayerIsHeadedWarmSide) {
	DatabaseSandbox::constructions().add(sampleConstruction("Board", { { "Board", 0.02 } }));
	// A model made directly reads the list as it stands, without the widget.
	ConstructionDatabaseTableModel model;
	ASSERT_EQ(model.columnCount(), 2);
	// With a single layer, that column is both first and last, and it takes the warm side heading.
	EXPECT_EQ(header(model, 1), "Warm side\nLayer 1");
}

// The database's storage moves when constructions are added: the selected
// construction must follow it, never point into the old storage.
TEST_F(ConstructionWidgetTest, SelectionFollowsTheDatabaseWhenItGrows) {
	ConstructionList& list = DatabaseSandbox::constructions();
	list.add(sampleConstruction("First", { { "Brick", 0.24 } }));
	list.add(sampleConstruction("Second", { { "Concrete", 0.2 }, { "Insulation", 0.1 } }));
	makeWidget();
	QSignalSpy changed(m_widget.get(), &ConstructionDatabaseWidget::selectionChanged);
	selectRow(1);
	ASSERT_EQ(m_widget->m_selectedConstruction, &list.construction(1));
	EXPECT_GE(changed.count(), 1);

	// Many additions follow. After the loop, the last one added, "Added 39", must be the
	// selection.
	for (int i = 0; i < 40; ++i)
		list.add(sampleConstruction(QString("Added %1").arg(i), { { "Brick", 0.1 + i * 0.01 } }));
	// every addition is selected in turn, always as the element now stored
	ASSERT_NE(m_widget->m_selectedConstruction, nullptr);
	// Row 41 is the last of the 2 + 40 constructions.
	EXPECT_EQ(m_widget->m_selectedConstruction, &list.construction(41));
	EXPECT_EQ(selectedLabel(), "Added 39");
	const QModelIndex selected = view()->selectionModel()->selectedRows().value(0);
	EXPECT_EQ(selected.row(), 41);
	EXPECT_EQ(view()->model()->rowCount(), 42);
	// Row 1's second layer column still reads the original data after the list has grown.
	EXPECT_EQ(view()->model()->index(1, 2).data().toString(), "100 mm Insulation");
}

TEST_F(ConstructionWidgetTest, PreviewShowsNameSketchAndNotes) {
	Construction c = sampleConstruction("Timber frame", { { "Gypsum board", 0.0125 }, { "Mineral wool", 0.16 }, { "Wood fibre board", 0.06 } });
	c.setNotes("Line one\n<b>not bold</b>");
	DatabaseSandbox::constructions().add(c);
	makeWidget();
	selectRow(0);
	EXPECT_EQ(selectedLabel(), "Timber frame");
	EXPECT_EQ(m_widget->findChild<QPlainTextEdit*>("plainTextEdit")->toPlainText(), "Line one\n<b>not bold</b>");
	EXPECT_TRUE(m_widget->findChild<Loom::ConstructionViewWidget*>()->isVisible());
	// the layers run from the inside on the left to the outside on the right
	const QGraphicsScene* sketch = m_widget->findChild<Loom::ConstructionView*>()->scene();
	ASSERT_NE(sketch, nullptr);
	std::map<QString, double> textX;
	// Records the horizontal centre of each text item under its text, so the Inside and Outside
	// labels can be compared by position.
	for (const QGraphicsItem* item : sketch->items()) {
		if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
			textX[text->toPlainText()] = text->sceneBoundingRect().center().x();
	}
	ASSERT_EQ(textX.count("Inside"), 1u);
	ASSERT_EQ(textX.count("Outside"), 1u);
	EXPECT_LT(textX["Inside"], textX["Outside"]);
	EXPECT_TRUE(button("buttonEdit")->isEnabled());
	EXPECT_TRUE(button("buttonRemove")->isEnabled());
	// In this setup Add and Copy stay hidden, while Edit and Remove are shown.
	EXPECT_FALSE(button("buttonAdd")->isVisible());
	EXPECT_FALSE(button("buttonCopy")->isVisible());

	// Clearing the selection must reset the label, the stored pointer and the Edit button.
	view()->clearSelection();
	EXPECT_EQ(selectedLabel(), "None");
	EXPECT_EQ(m_widget->m_selectedConstruction, nullptr);
	EXPECT_FALSE(button("buttonEdit")->isEnabled());

	m_widget->setEditButtonsVisible(false);
	EXPECT_FALSE(button("buttonEdit")->isVisible());
	EXPECT_FALSE(button("buttonRemove")->isVisible());
}

TEST_F(ConstructionWidgetTest, RemoveSelectsTheFirstOrNothing) {
	ConstructionList& list = DatabaseSandbox::constructions();
	list.add(sampleConstruction("A", { { "Brick", 0.24 } }));
	list.add(sampleConstruction("B", { { "Brick", 0.3 }, { "Render", 0.02 } }));
	list.add(sampleConstruction("C", { { "Concrete", 0.2 } }));
	makeWidget();

	// Removing the last row selects row 0, not a neighbouring row. With A and B left, the widest
	// construction has two layers, which gives three columns.
	selectRow(2);
	button("buttonRemove")->click();
	EXPECT_EQ(DatabaseSandbox::constructionNames(), (std::vector<QString>{ "A", "B" }));
	EXPECT_EQ(m_widget->m_selectedConstruction, &list.construction(0));
	EXPECT_EQ(selectedLabel(), "A");
	EXPECT_EQ(view()->model()->columnCount(), 3);

	// Each of the two further removals takes the first row, which is then selected, and this
	// empties the list. The table shrinks back to the name column alone.
	button("buttonRemove")->click();
	button("buttonRemove")->click();
	EXPECT_EQ(list.count(), 0);
	EXPECT_EQ(m_widget->m_selectedConstruction, nullptr);
	EXPECT_EQ(selectedLabel(), "None");
	EXPECT_FALSE(button("buttonEdit")->isEnabled());
	EXPECT_FALSE(button("buttonRemove")->isEnabled());
	EXPECT_EQ(view()->model()->columnCount(), 1);

	// The button is forced on to show that the handler itself ignores a click when nothing is
	// selected.
	button("buttonRemove")->setEnabled(true);
	button("buttonRemove")->click();	// nothing selected: nothing happens
	EXPECT_EQ(list.count(), 0);
}

// Name and notes stop at their limits as they are typed; longer notes read from the database
// are shown and kept whole.
TEST_F(ConstructionWidgetTest, EditStopsNameAndNotesAtTheirLimitsButKeepsLongerNotesRead) {
	ConstructionList& list = DatabaseSandbox::constructions();
	Construction wall = sampleConstruction("Wall", { { "Brick", 0.24 } });
	// These notes are ten characters longer than the typing limit and are stored directly in the
	// list.
	const QString longNotes(TextLimits::NOTES + 10, 'n');
	wall.setNotes(longNotes);
	list.add(wall);
	makeWidget();
	selectRow(0);
	DialogScript script;
	script.dialog("ConstructionNameInputDialog", [](QWidget* w) {
		QLineEdit* name = w->findChild<QLineEdit*>("lineEditName");
		name->setFocus();
		name->selectAll();
		// One character more than the name limit is typed, and the last one is refused. The
		// character typed at the end of the over-long notes is refused too, and saving keeps the
		// notes as they were read.
		QTest::keyClicks(name, QString(TextLimits::NAME + 1, 'a'));
		QPlainTextEdit* notes = w->findChild<QPlainTextEdit*>("plainTextEditNotes");
		notes->setFocus();
		notes->moveCursor(QTextCursor::End);
		QTest::keyClicks(notes, "x");
		w->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
	});
	button("buttonEdit")->click();
	script.verify();
	EXPECT_EQ(list.construction(0).name(), QString(TextLimits::NAME, 'a'));
	EXPECT_EQ(list.construction(0).notes(), longNotes);
}

// Renaming B to A keeps both entries: equal names are allowed, and the renamed construction stays
// in row 1.
TEST_F(ConstructionWidgetTest, EditRenamesInPlaceAndKeepsEqualNames) {
	ConstructionList& list = DatabaseSandbox::constructions();
	list.add(sampleConstruction("A", { { "Brick", 0.24 } }));
	list.add(sampleConstruction("B", { { "Concrete", 0.2 } }));
	makeWidget();
	selectRow(1);
	{
		DialogScript script;
		script.dialog("ConstructionNameInputDialog", [](QWidget* w) {
			EXPECT_EQ(w->findChild<QLineEdit*>("lineEditName")->text(), "B");
			w->findChild<QLineEdit*>("lineEditName")->setText("A");
			w->findChild<QPlainTextEdit*>("plainTextEditNotes")->setPlainText("first line\nsecond line");
			w->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
		});
		button("buttonEdit")->click();
		script.verify();
	}
	EXPECT_EQ(DatabaseSandbox::constructionNames(), (std::vector<QString>{ "A", "A" }));
	EXPECT_EQ(list.construction(1).notes(), "first line\nsecond line");
	EXPECT_EQ(selectedLabel(), "A");
	EXPECT_EQ(view()->model()->index(1, 0).data().toString(), "A");
	EXPECT_EQ(m_widget->findChild<QPlainTextEdit*>("plainTextEdit")->toPlainText(), "first line\nsecond line");
	{
		DialogScript script;
		// A rejected dialog changes nothing, even after the name field was edited.
		script.dialog("ConstructionNameInputDialog", [](QWidget* w) {
			w->findChild<QLineEdit*>("lineEditName")->setText("never");
			static_cast<QDialog*>(w)->reject();
		});
		button("buttonEdit")->click();
		script.verify();
	}
	EXPECT_EQ(DatabaseSandbox::constructionNames(), (std::vector<QString>{ "A", "A" }));
}

TEST_F(ConstructionWidgetTest, DoubleClickReportsTheLayerColumn) {
	DatabaseSandbox::constructions().add(sampleConstruction("A", { { "Brick", 0.24 }, { "Render", 0.02 } }));
	makeWidget();
	// Registered before the spy is made, so the signal's pointer argument can be stored in the
	// spy.
	qRegisterMetaType<Construction*>();
	auto* model = qobject_cast<ConstructionDatabaseTableModel*>(view()->model());
	QSignalSpy modelClick(model, qOverload<Construction*, int>(&ConstructionDatabaseTableModel::doubleClick));
	QSignalSpy widgetClick(m_widget.get(), &ConstructionDatabaseWidget::doubleClicked);
	// Each cell is clicked and then double-clicked. The model reports -1 for the name column and 1
	// for column 2, which is consistent with the column number minus one.
	for (int column : { 0, 2 }) {
		const QRect cell = view()->visualRect(model->index(0, column));
		QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
		QTest::mouseDClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
	}
	ASSERT_EQ(modelClick.count(), 2);
	EXPECT_EQ(modelClick.at(0).at(1).toInt(), -1);
	EXPECT_EQ(modelClick.at(1).at(1).toInt(), 1);
	EXPECT_EQ(modelClick.at(0).at(0).value<Construction*>(), &DatabaseSandbox::constructions().construction(0));
	EXPECT_EQ(widgetClick.count(), 2);
	EXPECT_EQ(m_widget->m_selectedConstruction, &DatabaseSandbox::constructions().construction(0));
}

namespace {

// A construction file written by the database's own writer.
QByteArray constructionFile(const std::vector<Construction>& constructions) {
	// Temporarily fills the sandbox list with the given constructions, writes them with the list's
	// own writer, reads the written file back, and then puts the old entries back into the list.
	ConstructionList& list = DatabaseSandbox::constructions();
	std::vector<Construction> kept;
	for (int i = 0; i < list.count(); ++i)
		kept.push_back(list.construction(unsigned(i)));
	const auto holdOnly = [&list](const std::vector<Construction>& held) {
		// Removes entries from the front one at a time until the count reaches zero.
		while (list.count() > 0)
			list.remove(0);
		for (const Construction& c : held)
			list.add(c);
	};
	holdOnly(constructions);
	EXPECT_TRUE(list.write());
	QFile f(list.filePath());
	// An unreadable file gives an empty byte array.
	const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
	holdOnly(kept);
	return bytes;
}

// Creates or overwrites the file. A failed open ends only this helper.
void writeFile(const QString& path, const QByteArray& bytes) {
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write(bytes);
}

} // namespace

TEST_F(ConstructionWidgetTest, ImportAddsTheNewConstructionsOnly) {
	const Construction a = sampleConstruction("A", { { "Brick", 0.24 } });
	const Construction b = sampleConstruction("B", { { "Concrete", 0.2 }, { "Insulation", 0.1 } });
	// A file holding only this construction must leave the list unchanged, even though its width
	// differs from A's.
	const Construction aWider = sampleConstruction("A", { { "Brick", 0.365 } });	// equal but for the width
	const Construction c = sampleConstruction("C", { { "Timber", 0.1 } });
	// Both files are built before A is added, since constructionFile swaps the list contents out
	// and back.
	const QByteArray twoNew = constructionFile({ b, c });
	const QByteArray known = constructionFile({ aWider });
	DatabaseSandbox::constructions().add(a);
	makeWidget();

	struct Case {
		const char*				what;
		const char*				fileName;
		QByteArray				content;
		bool					message;
		std::vector<QString>	names;
	};
	// The cut file, with its last 30 bytes removed, the foreign file and the empty file each raise
	// the read error and add nothing. No part of the cut file is imported.
	const Case cases[] = {
		{ "all known", "known.constr", known, false, { "A" } },
		{ "damaged", "cut.constr", twoNew.left(twoNew.size() - 30), true, { "A" } },
		{ "foreign", "picture.constr", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), true, { "A" } },
		{ "empty", "empty.constr", QByteArray(), true, { "A" } },
		{ "two new", "two.constr", twoNew, false, { "A", "B", "C" } },
	};
	for (const Case& ca : cases) {
		const QString path = m_sandbox.file(ca.fileName);
		writeFile(path, ca.content);
		DialogScript script;
		script.fileDialog("Select file with construction database.", path);
		if (ca.message)
			script.messageBox("Construction read error.",
							  QString("No constructions could be read from file '%1'.\n"
									  "The file is empty, damaged or not a construction database.").arg(path),
							  QMessageBox::Ok);
		button("toolButtonImport")->click();
		// Any mismatch the script recorded is printed together with the case name.
		EXPECT_TRUE(script.problems().isEmpty()) << ca.what << ": " << script.problems().join('\n').toStdString();
		EXPECT_EQ(DatabaseSandbox::constructionNames(), ca.names) << ca.what;
	}
	// The last import selects its last new construction, C in row 2.
	EXPECT_EQ(selectedLabel(), "C");
	EXPECT_EQ(m_widget->m_selectedConstruction, &DatabaseSandbox::constructions().construction(2));
}

TEST(ConstructionNameInputDialog, PresetsAndReturnsNameAndNotes) {
	Construction c("Roof");
	c.setNotes("old notes");
	struct Case {
		bool		accept;
		const char*	name;
		int			result;
	};
	// The name starts from the construction's name and is returned as typed, whether empty or
	// padded with spaces. The notes come back as plain text with the tags dropped. Both are read
	// back after a reject as well.
	for (const Case ca : { Case{ true, "", QDialog::Accepted }, Case{ true, " Flat roof ", QDialog::Accepted },
						   Case{ false, "ignored", QDialog::Rejected } }) {
		ConstructionNameInputDialog dialog;
		DialogScript script;
		script.dialog("ConstructionNameInputDialog", [ca](QWidget* w) {
			EXPECT_EQ(w->findChild<QLineEdit*>("lineEditName")->text(), "Roof");
			EXPECT_EQ(w->findChild<QPlainTextEdit*>("plainTextEditNotes")->toPlainText(), "old notes");
			w->findChild<QLineEdit*>("lineEditName")->setText(ca.name);
			QPlainTextEdit* notes = w->findChild<QPlainTextEdit*>("plainTextEditNotes");
			notes->clear();
			notes->appendHtml("<b>two</b>");
			notes->appendPlainText("lines");
			if (ca.accept)
				static_cast<QDialog*>(w)->accept();
			else
				static_cast<QDialog*>(w)->reject();
		});
		// show(c) fills the fields from c and returns the dialog's result.
		EXPECT_EQ(dialog.show(c), ca.result);
		script.verify();
		EXPECT_EQ(dialog.name(), ca.name);
		EXPECT_EQ(dialog.notes(), "two\nlines");
	}
}

// Shows the dialog with sample text, checks that no widget is cut off and that the whole name and
// the notes fit, then saves a PNG grab.
TEST(ConstructionNameInputDialog, GrabForLooking) {
	ConstructionNameInputDialog dialog;
	dialog.show();
	QLineEdit* name = dialog.findChild<QLineEdit*>("lineEditName");
	name->setText("External wall, timber frame");
	QPlainTextEdit* notes = dialog.findChild<QPlainTextEdit*>("plainTextEditNotes");
	notes->setPlainText("Ventilated cladding\nchecked 2024");
	QApplication::processEvents();
	EXPECT_EQ(dialog.windowTitle(), "Construction Name and Notes");
	expectNothingCut(&dialog);
	// the whole name and both lines of the notes in sight
	EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(name->text()) + 10);
	// There must be room for three lines, one more than the two that were written.
	EXPECT_GE(notes->viewport()->height(), 3 * notes->fontMetrics().lineSpacing());
	EXPECT_FALSE(T2Test::grabToPng(&dialog, "construction_name_dialog").isEmpty());
}
