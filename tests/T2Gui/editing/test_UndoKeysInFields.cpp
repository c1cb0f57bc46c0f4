#include "EditingIntegrityFixture.h"

#include "LanguageScope.h"

// The Undo and Redo keys pressed with the cursor in a panel field, as a
// planner works: typing not yet confirmed is the field's own to take back,
// an entry that landed is taken back and brought back in the project.

namespace {

class UndoKeysInFields : public EditingWindowTest {
protected:
	/*! Presses a key with modifiers in whatever has the focus. */
	static void pressInFocus(Qt::KeyboardModifiers modifiers) {
		QWidget* focused = QApplication::focusWidget();
		ASSERT_NE(focused, nullptr);
		QTest::keyClick(focused, Qt::Key_Z, modifiers);
	}
	static void undoKey() { pressInFocus(Qt::ControlModifier); }
	static void redoKey() { pressInFocus(Qt::ControlModifier | Qt::ShiftModifier); }
	static std::string snapshot() { return documentSnapshot().toStdString(); }
};

} // namespace


TEST_F(UndoKeysInFields, CtrlZAndCtrlShiftZInAFieldUndoAndRedoTheEntryOnceItHasLanded) {
	struct Case {
		int			column;		// the column clicked; the climate column is made custom first
		const char*	field;
		double		entry;		// typed in the interface's number format, then Return
		double		typing;		// typed later without Return
		const char*	text;		// or a text typed in place of the numbers
	};
	const Case cases[] = {
		{3, "lineEditWidth", 200, 120, nullptr},			// mm
		{1, "lineEditLambda", 0.21, 0.3, nullptr},
		{0, "lineEditClimateRH", 55, 60, nullptr},
		{0, "lineEditCondensationTime", 70, 80, nullptr},	// days
		{2, "lineEditMaterialName", 0, 0, "PE foil"},
	};
	for (const char* language : {"en", "de", "pl"}) {
		LanguageScope scope(language);
		for (const Case& c : cases) {
			SCOPED_TRACE(testing::Message() << language << ", " << c.field);
			newWindow();
			openProject(timberFrameWall());
			if (c.column == 0)
				chooseCustomConditions(0);
			else
				clickColumn(c.column);
			const QString entry = c.text != nullptr ? QString(c.text) : QLocale().toString(c.entry);
			const QString typing = c.text != nullptr ? QString(c.text) + " 2" : QLocale().toString(c.typing);
			QLineEdit* field = child<QLineEdit>(c.field);
			const std::string opened = snapshot();
			const QString shownOpened = field->text();
			typeInto(field, entry);
			QTest::keyClick(field, Qt::Key_Return);
			ASSERT_EQ(stack().count(), 1) << "the entry landed";
			ASSERT_TRUE(field->hasFocus());
			const std::string entered = snapshot();
			const QString shownEntered = field->text();
			ASSERT_NE(entered, opened);

			undoKey();
			EXPECT_EQ(stack().index(), 0) << "Ctrl+Z took back the entry";
			EXPECT_TRUE(snapshot() == opened);
			EXPECT_EQ(field->text(), shownOpened);
			// as after the Undo button: the next keys make no entry in a field the user did not click
			EXPECT_EQ(QApplication::focusWidget(), table());

			clickInto(field);
			redoKey();
			EXPECT_EQ(stack().index(), 1) << "Ctrl+Shift+Z brought back the entry";
			EXPECT_TRUE(snapshot() == entered);
			EXPECT_EQ(field->text(), shownEntered);

			// typing without Return is the field's own: the first Ctrl+Z takes it back, the next the entry
			typeInto(field, typing);
			undoKey();
			EXPECT_TRUE(snapshot() == entered) << "the typing changed the project";
			EXPECT_EQ(stack().index(), 1);
			EXPECT_EQ(field->text(), shownEntered);
			EXPECT_TRUE(field->hasFocus());
			undoKey();
			EXPECT_EQ(stack().index(), 0);
			EXPECT_TRUE(snapshot() == opened);

			// Ctrl+Shift+Z neither applies the typing nor drops the redo of the entry
			typeInto(field, typing);
			redoKey();
			EXPECT_TRUE(snapshot() == opened) << "the typing changed the project";
			EXPECT_EQ(stack().index(), 0);
			EXPECT_EQ(stack().count(), 1) << "the typing dropped the redo";
			EXPECT_EQ(field->text(), typing);
		}
		m_window.reset();
	}
}

// With no project history to act on, the keys are the field's own as in any line edit.
TEST_F(UndoKeysInFields, WithNoProjectHistoryTheKeysTakeBackAndBringBackTheTyping) {
	openProject(timberFrameWall());
	clickColumn(1);
	stack().clear();
	QLineEdit* field = child<QLineEdit>("lineEditLambda");
	const std::string opened = snapshot();
	const QString shown = field->text();
	typeInto(field, "0.5");

	undoKey();
	EXPECT_EQ(field->text(), shown);
	redoKey();
	EXPECT_EQ(field->text(), "0.5");
	EXPECT_TRUE(field->hasFocus());
	EXPECT_TRUE(snapshot() == opened);
	EXPECT_EQ(stack().count(), 0);
}

// A refused entry did not land: Ctrl+Z takes back its typing, not the entry made before it.
TEST_F(UndoKeysInFields, CtrlZAfterARefusedEntryTakesBackTheTypingFirst) {
	struct Case { int column; const char* field; const char* refused; };
	const Case cases[] = {
		{3, "lineEditWidth", "0"},
		{0, "lineEditClimateRH", "150"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.field);
		newWindow();
		openProject(timberFrameWall());
		chooseCustomConditions(0);
		clickColumn(1);
		typeInto(child("lineEditLambda"), "0.2");
		QTest::keyClick(child("lineEditLambda"), Qt::Key_Return);
		ASSERT_EQ(stack().count(), 1);
		const std::string entered = snapshot();
		clickColumn(c.column);
		Loom::ValidatingLineEdit* field = child(c.field);
		const QString shown = field->text();
		typeInto(field, c.refused);
		QTest::keyClick(field, Qt::Key_Return);
		ASSERT_FALSE(field->isValid());
		ASSERT_TRUE(field->hasFocus());

		undoKey();
		EXPECT_EQ(stack().index(), 1) << "the entry before the refused one was taken back";
		EXPECT_TRUE(snapshot() == entered);
		EXPECT_EQ(field->text(), shown);
		EXPECT_TRUE(field->isValid());
		undoKey();
		EXPECT_EQ(stack().index(), 0);
	}
}

// An entry confirmed as the field shows it changes nothing: it leaves no typing behind,
// and Ctrl+Z takes back the entry made before it at once.
TEST_F(UndoKeysInFields, AfterAnEntryConfirmedUnchangedCtrlZTakesBackTheEntryBefore) {
	struct Case { int column; const char* field; };
	const Case cases[] = {
		{3, "lineEditWidth"},
		{2, "lineEditMaterialName"},
		{0, "lineEditClimateT"},
		{0, "lineEditClimateRH"},
		{5, "lineEditClimateRT"},
		{0, "lineEditCondensationTime"},
		{5, "lineEditDryingTime"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.field);
		newWindow();
		openProject(timberFrameWall());
		chooseCustomConditions(0);
		const std::string opened = snapshot();
		clickColumn(1);
		typeInto(child("lineEditLambda"), "0.2");
		QTest::keyClick(child("lineEditLambda"), Qt::Key_Return);
		ASSERT_EQ(stack().count(), 1);
		clickColumn(c.column);
		QLineEdit* field = child<QLineEdit>(c.field);
		const QString shown = field->text();
		typeInto(field, shown);
		QTest::keyClick(field, Qt::Key_Return);
		ASSERT_EQ(stack().count(), 1) << "the unchanged entry made no command";

		undoKey();
		EXPECT_EQ(stack().index(), 0) << "the first Ctrl+Z went to the field";
		EXPECT_TRUE(snapshot() == opened);
		EXPECT_EQ(QApplication::focusWidget(), table());
	}
}
