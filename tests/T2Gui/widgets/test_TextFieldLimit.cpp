#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <Loom_TextParts.h>

#include "T2_PlainTextField.h"
#include "T2_RichTextField.h"
#include "T2_TextFieldLimit.h"

namespace {

// One kind of text field, as TextFieldLimit serves it.
struct FieldKind {
	const char*								name;
	std::function<QWidget*()>				make;
	std::function<void(QWidget*, QString)>	setText;
	std::function<QString(QWidget*)>		text;
};

// Shows a text read in the field, as the program does.
void show(QLineEdit* field, const QString& text) { TextFieldLimit::setText(field, text); }
void show(PlainTextField* field, const QString& text) { TextFieldLimit::setText(field, text); }
void show(RichTextField* field, const QString& text) { TextFieldLimit::setHtml(field, text.toHtmlEscaped()); }

template <class Field>
FieldKind kind(const char* name, std::function<QString(Field*)> text) {
	return {name,
			[] {
				Field* field = new Field;
				TextFieldLimit::apply(field, 5);
				return field;
			},
			[](QWidget* field, const QString& s) { show(static_cast<Field*>(field), s); },
			[text](QWidget* field) { return text(static_cast<Field*>(field)); }};
}

std::vector<FieldKind> fieldKinds() {
	return {
		kind<QLineEdit>("line", [](QLineEdit* f) { return f->text(); }),
		kind<PlainTextField>("plain text", [](PlainTextField* f) { return f->text(); }),
		kind<RichTextField>("rich text", [](RichTextField* f) { return f->toPlainText(); }),
	};
}

} // namespace

// Typing and pasting stop at the limit, which the field then names; a longer text the program
// shows (read from a file) stays whole and may be shortened; a cut paste is one step of undo and redo.
TEST(TextFieldLimit, TypingStopsAtTheLimitAndALongerTextReadStaysWhole) {
	for (const FieldKind& k : fieldKinds()) {
		SCOPED_TRACE(k.name);
		const std::unique_ptr<QWidget> field(k.make());
		field->show();
		// another text at first, so that only the limit's own message passes
		QToolTip::showText(QPoint(), "other", field.get());

		k.setText(field.get(), "1234567");
		EXPECT_EQ(k.text(field.get()), "1234567");
		QTest::keyClick(field.get(), Qt::Key_End);
		QTest::keyClicks(field.get(), "x");
		EXPECT_EQ(k.text(field.get()), "1234567");
		EXPECT_EQ(QToolTip::text(), "At most 5 characters.");
		QTest::keyClick(field.get(), Qt::Key_Backspace);
		EXPECT_EQ(k.text(field.get()), "123456");

		k.setText(field.get(), "12");
		QToolTip::showText(QPoint(), "other", field.get());
		QTest::keyClick(field.get(), Qt::Key_End);
		QApplication::clipboard()->setText("3456789");
		QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
		EXPECT_EQ(k.text(field.get()), "12345");
		EXPECT_EQ(QToolTip::text(), "At most 5 characters.");
		QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier);
		EXPECT_EQ(k.text(field.get()), "12");
		QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
		EXPECT_EQ(k.text(field.get()), "12345");
	}
}

// A paste beyond the limit loses its own end, never the text already in the field, wherever
// it lands, and never half of a character; Undo brings the text before the paste back.
TEST(TextFieldLimit, ACutPasteKeepsTheTextAroundIt) {
	const QString rain = QString::fromUtf8("\xF0\x9F\x8C\xA7");
	struct Case {
		const char*	where;
		const char*	text;
		int			from;
		int			to;
		QString		kept;
		QString		pasted = "abcdefg";
		bool		multiLineOnly = false;	// Qt's line edit cuts a paste at its maximum length itself
	};
	const Case cases[] = {
		{"at the start", "12", 0, 0, "abc12"},
		{"in the middle", "12", 1, 1, "1abc2"},
		{"over a selection", "12345", 2, 4, "12ab5"},
		{"at the end, cut inside a character of two halves", "123", 3, 3, "123a", "a" + rain + "b", true},
	};
	for (const FieldKind& k : fieldKinds()) {
		for (const Case& c : cases) {
			if (c.multiLineOnly && k.name == std::string("line"))
				continue;
			SCOPED_TRACE(std::string(k.name) + ", " + c.where);
			const std::unique_ptr<QWidget> field(k.make());
			field->show();
			k.setText(field.get(), c.text);
			QTest::keyClick(field.get(), Qt::Key_Home);
			for (int i = 0; i < c.to; ++i)
				QTest::keyClick(field.get(), Qt::Key_Right, i < c.from ? Qt::NoModifier : Qt::ShiftModifier);
			QApplication::clipboard()->setText(c.pasted);
			QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
			EXPECT_EQ(k.text(field.get()), c.kept);
			QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier);
			EXPECT_EQ(k.text(field.get()).toStdString(), c.text);
		}
	}
}

// A key refused at the limit leaves no trace: Undo still takes back what was typed before it.
// Return and Enter make a line break in a multi-line field, which is a character too.
TEST(TextFieldLimit, AKeyRefusedAtTheLimitLeavesUndoWorking) {
	const std::pair<Qt::Key, const char*> keys[] = {
		{Qt::Key_X, "letter"}, {Qt::Key_Tab, "tab"}, {Qt::Key_Return, "return"}, {Qt::Key_Enter, "enter"}};
	for (const FieldKind& k : fieldKinds()) {
		for (const auto& [key, keyName] : keys) {
			SCOPED_TRACE(std::string(k.name) + ", " + keyName);
			const std::unique_ptr<QWidget> field(k.make());
			field->show();
			k.setText(field.get(), "12");
			QTest::keyClick(field.get(), Qt::Key_End);
			QTest::keyClicks(field.get(), "345");
			QTest::keyClick(field.get(), key);
			EXPECT_EQ(k.text(field.get()).toStdString(), "12345");
			QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier);
			EXPECT_EQ(k.text(field.get()).toStdString(), "12");
		}
	}
}

// A formatted paste into a rich-text field is cut before it is inserted as well, and what it
// keeps keeps its format.
TEST(TextFieldLimit, AFormattedPasteIsCutBeforeItIsInsertedAndKeepsItsFormat) {
	RichTextField field;
	TextFieldLimit::apply(&field, 5);
	field.show();
	TextFieldLimit::setHtml(&field, "12");
	QTest::keyClick(&field, Qt::Key_End);
	int most = 0;
	QObject::connect(field.document(), &QTextDocument::contentsChange, [&field, &most] {
		most = std::max(most, field.document()->characterCount() - 1);
	});
	QMimeData* pasted = new QMimeData;
	pasted->setHtml("<b>abcdefg</b>");
	pasted->setText("abcdefg");
	QApplication::clipboard()->setMimeData(pasted);
	QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
	EXPECT_LE(most, 5);
	EXPECT_EQ(field.toPlainText(), "12abc");
	QTextCursor at(field.document());
	at.setPosition(4);
	EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
	QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
	EXPECT_EQ(field.toPlainText(), "12");
}

// A paragraph longer than a part, which only a file holds, is broken into lines anywhere
// (Qt takes seconds to break one word of that length at word boundaries) and kept whole; the
// next text read, of ordinary paragraphs, breaks between words again.
TEST(TextFieldLimit, ARichParagraphLongerThanAPartIsBrokenAnywhereAndKeptWhole) {
	RichTextField field;
	TextFieldLimit::apply(&field, 10000);
	field.resize(300, 200);
	field.show();
	struct Case {
		const char*				what;
		QString					text;
		QTextOption::WrapMode	wrap;
	};
	const Case cases[] = {
		{"one word of a part and one character", QString(Loom::TextParts::PART + 1, 'w'), QTextOption::WrapAnywhere},
		{"ordinary words", "Diffusion-open render on wood fibre board.", QTextOption::WrapAtWordBoundaryOrAnywhere},
		{"a part in one word", QString(Loom::TextParts::PART, 'w'), QTextOption::WrapAtWordBoundaryOrAnywhere},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		TextFieldLimit::setHtml(&field, "<p>" + c.text + "</p>");
		EXPECT_EQ(field.wordWrapMode(), c.wrap);
		EXPECT_EQ(field.toPlainText(), c.text);
	}
}
