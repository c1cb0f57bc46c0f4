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

// After Undo or Redo the focus stays where the user left it, or goes to the
// table when that widget is hidden now; it never goes into a layer field, where
// the next keys would make a new entry and drop the redo.
TEST_F(ClicksAndFocus, AfterUndoOrRedoTheNextKeysNeverGoIntoAFieldTheUserDidNotClick) {
	enum Edit { LambdaOfLayer1, RemoveLayer2 };
	enum Focus { SummerButton, PresetList, LayerTable };
	enum Trigger { ToolbarButton, CtrlZ, EditMenu };
	struct Case { Edit edit; Focus focus; Trigger trigger; bool redo; };
	const Case cases[] = {
		{LambdaOfLayer1, SummerButton, ToolbarButton, false},	// the reported case
		{LambdaOfLayer1, SummerButton, CtrlZ, false},
		{LambdaOfLayer1, PresetList, CtrlZ, false},
		{LambdaOfLayer1, SummerButton, EditMenu, false},
		{LambdaOfLayer1, LayerTable, ToolbarButton, false},
		{RemoveLayer2, SummerButton, ToolbarButton, false},
		{RemoveLayer2, PresetList, CtrlZ, false},
		{LambdaOfLayer1, SummerButton, ToolbarButton, true},
		{RemoveLayer2, SummerButton, EditMenu, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "edit " << c.edit << ", focus " << c.focus << ", trigger " << c.trigger
										<< (c.redo ? ", redo" : ", undo"));
		newWindow();
		openProject(timberFrameWall());
		if (c.edit == LambdaOfLayer1) {
			clickColumn(1);
			typeInto(child("lineEditLambda"), "0.2");
			QTest::keyClick(child("lineEditLambda"), Qt::Key_Return);
		}
		else {
			clickColumn(2);
			clickToolButton("actionRemoveLayer");
		}
		ASSERT_EQ(stack().count(), 1);
		if (c.redo)
			clickUndo();
		QWidget* focused = table();
		if (c.focus == LayerTable) {
			clickColumn(1);
		}
		else {
			clickColumn(0);
			if (c.focus == SummerButton) {
				focused = child<QRadioButton>("radioButtonSummer");
				QTest::mouseClick(focused, Qt::LeftButton);
			}
			else {
				focused = child<QComboBox>("comboBoxClimatePresets");
				focused->setFocus(Qt::TabFocusReason);
			}
		}
		ASSERT_EQ(QApplication::focusWidget(), focused) << focusName().toStdString();

		QAction* history = historyAction(!c.redo);
		switch (c.trigger) {
			case ToolbarButton:	QTest::mouseClick(toolButton(history), Qt::LeftButton); break;
			case CtrlZ:			QTest::keyClick(focused, Qt::Key_Z, c.redo ? Qt::ControlModifier | Qt::ShiftModifier
																		   : Qt::ControlModifier); break;
			case EditMenu:		history->trigger(); break;
		}
		ASSERT_EQ(stack().index(), c.redo ? 1 : 0) << "the history moved";
		EXPECT_TRUE(focusOnlyInARedField());
		EXPECT_EQ(QApplication::focusWidget(), focused->isVisible() ? focused : table()) << focusName().toStdString();

		const std::string state = documentSnapshot().toStdString();
		T2Test::DialogScript noDialog;
		typeIntoFocus("9");
		noDialog.verify();
		EXPECT_TRUE(documentSnapshot().toStdString() == state) << "the typed keys changed the project";
		EXPECT_EQ(stack().index(), c.redo ? 1 : 0);
		EXPECT_EQ(stack().count(), 1) << "the typed keys dropped the redo";
	}
}

// A climate field that refuses its entry keeps the focus only while it shows
// the refusal and the user stays in the panel's fields: once the user clicks
// a column, the other period, a preset or a standard, the focus goes where the
// user clicked, and the field shows the document's value or, for the same
// column, still its refusal in red. Space there opens no dialog and the next
// keys change nothing.
TEST_F(ClicksAndFocus, AClimateFieldKeepsTheFocusOnlyWhileItVisiblyRefusesItsEntry) {
	enum Then { OtherClimateColumn, SameClimateColumn, SummerButton, Preset, Standard, LayerColumn, UndoButton,
				TemperatureField };
	struct Case { const char* field; const char* typed; bool returnKey; Then then; };
	const Case cases[] = {
		{"lineEditClimateRH", "150", false, OtherClimateColumn},
		{"lineEditClimateRH", "150", false, SummerButton},
		{"lineEditClimateRH", "150", false, Preset},
		{"lineEditClimateRH", "150", false, LayerColumn},
		{"lineEditClimateRT", "0", true, LayerColumn},
		{"lineEditClimateRT", "0", true, OtherClimateColumn},
		{"lineEditClimateRH", "150", true, SummerButton},
		{"lineEditClimateRH", "150", false, Standard},
		{"lineEditClimateRH", "150", false, UndoButton},	// undoes a surface resistance of the same side
		{"lineEditClimateRH", "150", false, SameClimateColumn},
		// another field of the panel: the red field keeps the focus, so the next key goes where the user sees it
		{"lineEditClimateRH", "150", false, TemperatureField},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.field << " '" << c.typed << "'" << (c.returnKey ? " + Return" : "")
										<< ", then " << c.then);
		newWindow();
		openProject(timberFrameWall());
		chooseCustomConditions(0);
		if (c.then == UndoButton) {
			typeInto(child("lineEditClimateRT"), "0.13");
			QTest::keyClick(child("lineEditClimateRT"), Qt::Key_Return);
		}
		Loom::ValidatingLineEdit* field = child(c.field);
		typeInto(field, c.typed);
		if (c.returnKey)
			QTest::keyClick(field, Qt::Key_Return);

		QWidget* clicked = table();
		QComboBox* presets = child<QComboBox>("comboBoxClimatePresets");
		switch (c.then) {
			case OtherClimateColumn:	clickColumn(5); break;
			case SameClimateColumn:		clickColumn(0); break;
			case LayerColumn:			clickColumn(1); break;
			case UndoButton:
				clickUndo();
				ASSERT_EQ(stack().index(), 0) << "the surface resistance was undone";
				break;
			case SummerButton:
				clicked = child<QRadioButton>("radioButtonSummer");
				QTest::mouseClick(clicked, Qt::LeftButton);
				break;
			case Preset:
				// as a click does: the list takes the focus, then an entry is chosen
				clicked = presets;
				presets->setFocus(Qt::MouseFocusReason);
				presets->setCurrentIndex(presets->findText("DIN 4108-8 Indoor climate, in built in cupboards, mould protection"));
				ASSERT_EQ(stack().count(), 1) << "the preset was applied";
				break;
			case Standard: {
				QComboBox* standards = child<QComboBox>("comboBoxAssessmentType");
				clicked = standards;
				standards->setFocus(Qt::MouseFocusReason);
				standards->setCurrentIndex(standards->findData(int(AssessmentConditions::ST_DIN4108_2001)));
				ASSERT_EQ(stack().count(), 1) << "the standard was applied";
				break;
			}
			case TemperatureField:
				clicked = child("lineEditClimateT");
				clickInto(clicked);
				break;
		}
		const bool stillShown = c.then == SameClimateColumn || c.then == TemperatureField;
		EXPECT_EQ(field->isVisible() && isRed(field), stillShown);
		EXPECT_TRUE(focusOnlyInARedField());
		const bool keepsFocus = c.then == TemperatureField;
		EXPECT_EQ(QApplication::focusWidget(), keepsFocus ? static_cast<QWidget*>(field) : clicked)
			<< focusName().toStdString();
		if (keepsFocus)
			continue;

		const int entries = stack().count();
		const std::string state = documentSnapshot().toStdString();
		T2Test::DialogScript noDialog;
		QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
		typeIntoFocus("9");
		noDialog.verify();
		EXPECT_TRUE(documentSnapshot().toStdString() == state) << "the typed keys changed the project";
		EXPECT_EQ(stack().count(), entries);
	}
}
