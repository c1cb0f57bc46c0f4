#include "EditingIntegrityFixture.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "T2_ConstructionDatabaseWidget.h"
#include "T2_ConstructionList.h"
#include "T2_MaterialConstructionTabWidget.h"

using T2Test::DialogScript;

namespace {

/*! Constructions equal but for their layer widths, as the database counts them, in the main
	window and the database dialog as a user meets them.
*/
class EqualConstructions : public EditingWindowTest {
protected:
	/*! Edit - Add to Construction Database...: the name typed and OK, then what then expects. */
	void addToDatabase(const QString& name, std::function<void(DialogScript&)> then = nullptr) {
		DialogScript script;
		script.dialog("ConstructionNameInputDialog", [name](QWidget* dialog) {
			QLineEdit* field = dialog->findChild<QLineEdit*>("lineEditName");
			QTest::keyClicks(field, name);
			QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
		});
		if (then)
			then(script);
		action("actionAddToConstructionDatabase")->trigger();
		script.verify();
	}
	/*! The width of the first layer, typed into the layer panel and confirmed with Return. */
	void typeFirstWidth(const QString& millimetres) {
		clickColumn(1);
		Loom::ValidatingLineEdit* width = child("lineEditWidth");
		typeInto(width, millimetres);
		QTest::keyClick(width, Qt::Key_Return);
	}
	/*! The first layer width of each stored construction in millimetres, in database order, or sorted. */
	static std::string storedFirstWidths(bool sorted = false) {
		QStringList widths;
		const ConstructionList& list = DatabaseSandbox::constructions();
		for (int i = 0; i < list.count(); ++i)
			widths << QString::number(list.construction(unsigned(i)).layers.at(0).width(LengthUnit::Millimetre));
		if (sorted)
			widths.sort();
		return widths.join(", ").toStdString();
	}
};

/*! The row of the constructions table whose first layer cell shows text; -1 when none. */
int rowShowing(const QTableView* view, const QString& text) {
	for (int row = 0; row < view->model()->rowCount(); ++row)
		if (view->model()->index(row, 1).data().toString() == text)
			return row;
	return -1;
}

} // namespace


// "W" from the project with a 19 mm first layer is stored; "W" with 25 mm equals it and is refused,
// with the stored one named. Another running copy stores the 25 mm "W" as well, so the database holds
// both; the row clicked in the database dialog, whichever of the two, is the one Remove takes away.
TEST_F(EqualConstructions, RemoveTakesTheSelectedOneAndAnEqualAddNamesTheStoredOne) {
	// the first layer cells of the two rows, and the widths in millimetres
	const QString cells[] = {"19 mm Particle board", "25 mm Particle board"};
	const QString widths[] = {"19", "25"};
	for (int clicked = 0; clicked < 2; ++clicked) {
		SCOPED_TRACE(cells[clicked].toStdString());
		const int kept = 1 - clicked;
		newWindow();
		DatabaseSandbox sandbox;
		openProject(timberFrameWall());
		ASSERT_DOUBLE_EQ(layers()[0].m_width, 0.019);
		addToDatabase("W");
		ASSERT_EQ(storedFirstWidths(), "19");

		typeFirstWidth("25");
		ASSERT_DOUBLE_EQ(layers()[0].m_width, 0.025);
		addToDatabase("W", [clicked](DialogScript& script) {
			script.dialog("QMessageBox", [clicked](QWidget* dialog) {
				QMessageBox* box = static_cast<QMessageBox*>(dialog);
				EXPECT_EQ(box->windowTitle(), "Construction not added");
				EXPECT_EQ(box->text().toStdString(), "The construction database already holds a construction equal "
					"to this one: 'W', with the layers 19 mm Particle board; 0.2 mm Vapour retarder; 160 mm Glass "
					"wool; 19 mm Particle board.\n\nConstructions with the same name, notes and materials count as "
					"equal whatever their layer widths, so this one was not added. To store it as well, give it "
					"another name.");
				if (clicked == 0)
					T2Test::grabToPng(box, "equal_construction_not_added");
				box->button(QMessageBox::Ok)->click();
			});
		});
		EXPECT_EQ(storedFirstWidths(), "19");

		{
			// another running copy, which read the database before this one saved, adds its "W"
			ConstructionList other("en");
			other.read();
			other.add(Construction("W", layers()));
			ASSERT_TRUE(other.save());
		}
		ASSERT_TRUE(DatabaseSandbox::constructions().save());
		ASSERT_EQ(storedFirstWidths(true), "19, 25");

		QStringList shownAfterRemove;
		QString selectedAfterRemove;
		DialogScript script;
		script.dialog("MaterialDatabaseDialog", [&](QWidget* dialog) {
			QTabWidget* tabs = dialog->findChild<QTabWidget*>("tabWidget");
			QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(1).center());
			ConstructionDatabaseWidget* widget =
				dialog->findChild<MaterialConstructionTabWidget*>()->widgetConstructions();
			QTableView* view = widget->findChild<QTableView*>("tableView");
			const int row = rowShowing(view, cells[clicked]);
			ASSERT_GE(row, 0);
			QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
							  view->visualRect(view->model()->index(row, 0)).center());
			EXPECT_EQ(widget->m_selectedConstruction, &DatabaseSandbox::constructions().construction(unsigned(row)));
			QTest::mouseClick(widget->findChild<QToolButton*>("buttonRemove"), Qt::LeftButton);
			for (int r = 0; r < view->model()->rowCount(); ++r)
				shownAfterRemove << view->model()->index(r, 1).data().toString();
			const QModelIndexList selected = view->selectionModel()->selectedRows();
			selectedAfterRemove = selected.isEmpty() ? QString("nothing")
													 : selected[0].sibling(selected[0].row(), 1).data().toString();
			if (clicked == 0)
				T2Test::grabToPng(dialog, "equal_construction_removed");
			QTest::mouseClick(dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Close),
							  Qt::LeftButton);
		});
		action("actionEditMaterialDatabase")->trigger();
		script.verify();

		EXPECT_EQ(shownAfterRemove.join(", ").toStdString(), cells[kept].toStdString());
		EXPECT_EQ(selectedAfterRemove.toStdString(), cells[kept].toStdString());
		EXPECT_EQ(storedFirstWidths(), widths[kept].toStdString());
		ASSERT_TRUE(DatabaseSandbox::constructions().save());
		const std::vector<Construction> saved =
			ConstructionList::readConstructions(DatabaseSandbox::constructions().filePath(), "en");
		ASSERT_EQ(saved.size(), 1u);
		EXPECT_EQ(QString::number(saved[0].layers.at(0).width(LengthUnit::Millimetre)).toStdString(),
				  widths[kept].toStdString());
	}
}
