#include "EditingIntegrityFixture.h"

#include <Loom_Style.h>

#include "DatabaseDialogFixtures.h"
#include "T2_ColorButton.h"

// Where a click acts and where the keyboard focus goes, driven as the user
// drives the window: a click acts on the column the user saw under the pointer,
// and the next key goes to the widget the user chose, never into a field the
// user did not click.

namespace {

class ClicksAndFocus : public EditingWindowTest {
protected:
	static bool isRed(const QLineEdit* field) {
		return field->styleSheet().contains(Loom::Style::ErrorEditFieldBackground);
	}
	QString focusName() const {
		QWidget* w = QApplication::focusWidget();
		return w == nullptr ? QString("nothing") : w->objectName() + " (" + w->metaObject()->className() + ")";
	}
	/*! Custom conditions, chosen through the standard list while the column is shown. */
	void chooseCustomConditions(int climateColumn) {
		clickColumn(climateColumn);
		QComboBox* standards = child<QComboBox>("comboBoxAssessmentType");
		standards->setCurrentIndex(standards->findData(int(AssessmentConditions::ST_Custom)));
		stack().clear();
	}
	/*! Types the keys into whatever has the focus, as a user goes on typing. */
	static void typeIntoFocus(const QString& keys) {
		QWidget* w = QApplication::focusWidget();
		ASSERT_NE(w, nullptr);
		QTest::keyClicks(w, keys);
		QTest::keyClick(w, Qt::Key_Return);
	}
	/*! False, with the name, when the focus sits in a field that does not show a refusal. */
	::testing::AssertionResult focusOnlyInARedField() const {
		QLineEdit* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
		if (field == nullptr || (field->isVisible() && isRed(field)))
			return ::testing::AssertionSuccess();
		return ::testing::AssertionFailure() << "the focus sits in " << focusName().toStdString()
											 << ", which shows '" << field->text().toStdString() << "'";
	}
};

} // namespace


// Confirming a typed width relays the columns out before the click is
// handled: the click and the double click still act on the column that was
// under the pointer when the user clicked, and the double click's material
// goes to that layer.
TEST_F(ClicksAndFocus, AClickActsOnTheColumnUnderThePointerWhenTheUserClicked) {
	DatabaseSandbox sandbox;
	DatabaseSandbox::materials().add(windowTestMaterial("Wood fibre board", 0.045, 5, 0.02, 0.6, 0.003));
	const unsigned int woodFibre = DatabaseSandbox::userIds().front();
	struct Case {
		int			typedColumn;	// the layer whose width is typed
		const char*	width;			// in mm, not confirmed
		int			clicked;		// the column clicked next
		bool		doubleClick;	// choosing a material for it
	};
	// the roof: gypsum 12.5 | air 30 | retarder | mineral wool 200 | plywood 15
	const Case cases[] = {
		{4, "1", 4, true},		// the wool shrinks: the air layer is under the pointer afterwards
		{4, "1", 4, false},
		{2, "300", 5, false},	// the air layer grows: the plywood moves right
		{1, "400", 4, false},	// the gypsum grows and pushes the wool to the right
		{1, "400", 2, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "width " << c.width << " typed in column " << c.typedColumn
										<< ", then " << (c.doubleClick ? "double" : "single") << " click on column "
										<< c.clicked);
		newWindow();
		openProject(roofBetweenRafters());
		const std::vector<MaterialLayer> opened = layers();
		clickColumn(c.typedColumn);
		typeInto(child("lineEditWidth"), c.width);
		const QPoint pointer = columnCentre(c.clicked);
		T2Test::DialogScript script;
		if (c.doubleClick) {
			chooseMaterialInDialog(script, woodFibre);
			doubleClickTable(pointer);
		}
		else {
			QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, pointer);
		}
		script.verify();
		activate();

		ASSERT_NE(table()->columnAt(pointer.x()), c.clicked) << "the typed width moved the columns under the pointer";
		EXPECT_EQ(table()->currentColumn(), c.clicked);
		const int typedLayer = c.typedColumn - 1;
		EXPECT_DOUBLE_EQ(layers()[std::size_t(typedLayer)].m_width, QLocale::c().toDouble(c.width) / 1000);
		for (int i = 0; i < int(opened.size()); ++i) {
			SCOPED_TRACE(testing::Message() << "layer " << i + 1);
			const bool chosen = c.doubleClick && i == c.clicked - 1;
			EXPECT_EQ(layers()[std::size_t(i)].material.name.toStdString(),
					  chosen ? "Wood fibre board" : opened[std::size_t(i)].material.name.toStdString());
			if (i != typedLayer) {
				EXPECT_DOUBLE_EQ(layers()[std::size_t(i)].m_width, opened[std::size_t(i)].m_width);
			}
		}
		EXPECT_EQ(stack().count(), c.doubleClick ? 2 : 1);
		if (c.clicked <= int(opened.size())) {
			EXPECT_EQ(child<QLineEdit>("lineEditMaterialName")->text().toStdString(),
					  layers()[std::size_t(c.clicked - 1)].material.name.toStdString());
		}
	}
}
