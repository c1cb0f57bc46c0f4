/*
 * Tests drive the rich-text editor and the heading chooser through their child widgets, which are
 * found by object name, and read the results back from the document and the buttons. Each editor
 * test builds one shown TextEditWidget, places the cursor or a selection in its QTextEdit, and
 * then checks the bold, italic, underline and colour buttons and the size combo box, or the
 * character formats a probing cursor reads. The colour test answers the modal dialog from a
 * zero-delay timer. The last test checks that the heading buttons, the format getter and the
 * setter agree.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "T2_HTMLTextFormatWidget.h"
#include "T2_TextEditWidget.h"

namespace {

// Every pointer stays null if the form has no child of that name, and the tests then crash instead
// of failing.
struct TextEditFixture : public ::testing::Test {
	TextEditFixture() {
		edit = w.findChild<QTextEdit*>("textEdit");
		sizes = w.findChild<QComboBox*>("comboBoxFontSize");
		bold = w.findChild<QToolButton*>("toolButtonBold");
		italic = w.findChild<QToolButton*>("toolButtonItalic");
		underline = w.findChild<QToolButton*>("toolButtonUnderline");
		color = w.findChild<QToolButton*>("toolButtonColor");
		w.show();
	}
	// The cursor is left collapsed, with no selection, so the controls show the format of the
	// character before it.
	void moveTo(int position) {
		QTextCursor c = edit->textCursor();
		c.setPosition(position);
		edit->setTextCursor(c);
	}
	QStringList sizeEntries() const {
		QStringList list;
		for (int i = 0; i < sizes->count(); ++i)
			list << sizes->itemText(i);
		return list;
	}

	TextEditWidget w;
	QTextEdit* edit;
	QComboBox* sizes;
	QToolButton* bold;
	QToolButton* italic;
	QToolButton* underline;
	QToolButton* color;
};

} // namespace

TEST_F(TextEditFixture, ControlsFollowTheCursorWithoutChangingTheText) {
	// The runs lie at 0–5, 5–9, 9–13, 13–19 and 19–25, so each position in the cases below falls
	// inside exactly one run.
	QTextCursor writer(edit->document());
	const struct { const char* text; int weight; } runs[] = {
		{ "plain", QFont::Normal }, { "bold", QFont::Bold }, { "demi", QFont::DemiBold }, { "medium", QFont::Medium }
	};
	for (const auto& r : runs) {
		QTextCharFormat f;
		f.setFontWeight(r.weight);
		writer.insertText(r.text, f);
	}
	QTextCharFormat styled;
	styled.setFontItalic(true);
	styled.setFontUnderline(true);
	styled.setForeground(QColor("#ff0000"));
	writer.insertText("styled", styled);
	// The HTML and the signal spy are taken after the text is written, so only cursor moves are
	// counted against them.
	const QString html = w.toHtml();
	QSignalSpy textChanged(&w, &TextEditWidget::textChanged);
	// position inside each run: the format of the character before the cursor counts
	const struct { int position; bool bold, italic, underline; const char* color; } cases[] = {
		{ 3, false, false, false, "#000000" },
		{ 8, true, false, false, "#000000" },		// weight 75
		{ 12, true, false, false, "#000000" },		// demi-bold, 63
		{ 18, false, false, false, "#000000" },		// medium, 57
		{ 23, false, true, true, "#ff0000" },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.position);
		moveTo(c.position);
		EXPECT_EQ(bold->isChecked(), c.bold);
		EXPECT_EQ(italic->isChecked(), c.italic);
		EXPECT_EQ(underline->isChecked(), c.underline);
		EXPECT_EQ(color->styleSheet(), QString("color: %1").arg(c.color));
	}
	// Refreshing the controls must not write back into the document: there is no signal, and the
	// HTML stays identical.
	EXPECT_EQ(textChanged.count(), 0);
	EXPECT_EQ(w.toHtml(), html);
}

TEST_F(TextEditFixture, SetHtmlContinuesAtTheEndWithItsFormat) {
	// The cursor ends up after "last", so the bold button follows that run, and typed text takes
	// its format.
	w.setHtml("<p>first <b>last</b></p>");
	EXPECT_TRUE(bold->isChecked());
	QTest::keyClicks(edit, "X");
	EXPECT_EQ(edit->toPlainText(), "first lastX");
	QTextCursor c = edit->textCursor();
	EXPECT_GE(c.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(TextEditFixture, UnknownPointSizeGetsItsOwnEntry) {
	const QStringList standard = sizeEntries();
	ASSERT_EQ(standard, QString("8 9 10 11 12 14 16 18 20 22 24 26 28 36 48 72").split(' '));
	// "thirteen" spans positions 0–8 and "huge" spans 9–13, so position 4 is in 13 pt and position
	// 12 is in 96 pt.
	w.setHtml("<p><span style='font-size:13pt'>thirteen</span> <span style='font-size:96pt'>huge</span></p>");
	moveTo(4);
	EXPECT_EQ(sizes->currentText(), "13");
	// The new entry is sorted in between 12 (index 4) and 14, which moves 14 from index 5 to index
	// 6.
	EXPECT_EQ(sizes->itemText(5), "13");
	EXPECT_EQ(sizes->itemText(6), "14");
	EXPECT_EQ(sizes->count(), standard.size() + 1);
	// no entry is bigger than 96: the list stays, the selection too
	moveTo(12);
	EXPECT_EQ(sizes->count(), standard.size() + 1);
	EXPECT_EQ(sizes->currentText(), "13");
}

TEST_F(TextEditFixture, ControlsFormatTheSelection) {
	w.setHtml("<p>one two</p>");
	QTextCursor c = edit->textCursor();
	// The selection covers "two" at 4–7, and each control then applies its format to the selection
	// only.
	c.setPosition(4);
	c.setPosition(7, QTextCursor::KeepAnchor);
	edit->setTextCursor(c);
	bold->click();
	italic->click();
	sizes->setCurrentIndex(sizes->findText("20"));
	QTextCursor probe(edit->document());
	// Position 6 reads the format of 'w' at index 5, which is inside the selection; position 2
	// reads 'n', which is outside it.
	probe.setPosition(6);
	EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
	EXPECT_TRUE(probe.charFormat().fontItalic());
	EXPECT_EQ(probe.charFormat().fontPointSize(), 20);
	probe.setPosition(2);
	EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Normal);
	EXPECT_FALSE(probe.charFormat().fontItalic());
	EXPECT_EQ(edit->toPlainText(), "one two");
}

TEST_F(TextEditFixture, ColourDialogAppliesOrCancels) {
	w.setHtml("<p>one two</p>");
	QTextCursor c = edit->textCursor();
	c.setPosition(0);
	c.setPosition(3, QTextCursor::KeepAnchor);
	edit->setTextCursor(c);
	const QString html = w.toHtml();
	const QString buttonStyle = color->styleSheet();

	// Clicking the button blocks inside the dialog's exec, so the answer has to come from a timer
	// that fires in the dialog's own event loop.
	auto answerDialog = [](bool accept) {
		QTimer::singleShot(0, [accept]() {
			auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
			ASSERT_NE(dialog, nullptr);
			if (accept) {
				dialog->setCurrentColor(QColor("#0000ff"));
				dialog->accept();
			}
			else {
				dialog->reject();
			}
		});
	};
	// A rejected dialog leaves the document and the button's style sheet exactly as they were.
	answerDialog(false);
	color->click();
	EXPECT_EQ(w.toHtml(), html);
	EXPECT_EQ(color->styleSheet(), buttonStyle);

	answerDialog(true);
	color->click();
	EXPECT_EQ(color->styleSheet(), "color: #0000ff");
	QTextCursor probe(edit->document());
	probe.setPosition(2);
	EXPECT_EQ(probe.charFormat().foreground().color(), QColor("#0000ff"));
	// Only "one" (0–3) was selected, so text after the space keeps its old colour.
	probe.setPosition(6);
	EXPECT_NE(probe.charFormat().foreground().color(), QColor("#0000ff"));
}

TEST(HTMLTextFormatWidget, ButtonsChooseOneFormat) {
	HTMLTextFormatWidget w;
	// A new widget starts at Heading 1, which is why the cases end with the H1 button so that it,
	// too, is a change.
	EXPECT_EQ(w.formatTag(), FT_Heading1);
	QSignalSpy changed(&w, &HTMLTextFormatWidget::changed);
	const struct { const char* button; FormatTags tag; } cases[] = {
		{ "toolButtonNormal", FT_Normal }, { "toolButtonH2", FT_Heading2 }, { "toolButtonH3", FT_Heading3 },
		{ "toolButtonH4", FT_Heading4 }, { "toolButtonSmall", FT_Small }, { "toolButtonH1", FT_Heading1 },
	};
	for (const auto& c : cases) {
		w.findChild<QToolButton*>(c.button)->click();
		EXPECT_EQ(w.formatTag(), c.tag) << c.button;
	}
	EXPECT_EQ(changed.count(), 6);

	changed.clear();
	w.setFormat(FT_Heading3);
	EXPECT_EQ(w.formatTag(), FT_Heading3);
	// A value that no button stands for selects Normal, and setFormat emits no changed signal,
	// neither here nor for a valid tag.
	w.setFormat(static_cast<FormatTags>(7));
	EXPECT_EQ(w.formatTag(), FT_Normal);
	EXPECT_TRUE(w.findChild<QToolButton*>("toolButtonNormal")->isChecked());
	EXPECT_EQ(changed.count(), 0);
}
