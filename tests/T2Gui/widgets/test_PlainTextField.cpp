#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTextBlock>

#include <functional>
#include <memory>

#include <Loom_TextParts.h>

#include "LongTextFixtures.h"
#include "T2_PlainTextField.h"
#include "T2_TextFieldLimit.h"

namespace {

constexpr int PART = Loom::TextParts::PART;

/*! A shown field holding text, of a generous limit unless one is given. */
std::unique_ptr<PlainTextField> fieldWith(const QString& text, int limit = 10 * PART) {
	auto field = std::make_unique<PlainTextField>();
	TextFieldLimit::apply(field.get(), limit);
	field->resize(400, 300);
	field->show();
	TextFieldLimit::setText(field.get(), text);
	field->setFocus();
	return field;
}

void placeCursor(PlainTextField* field, int position, int anchor = -1) {
	QTextCursor cursor = field->textCursor();
	cursor.setPosition(anchor < 0 ? position : anchor);
	cursor.setPosition(position, QTextCursor::KeepAnchor);
	field->setTextCursor(cursor);
}

} // namespace

// A line longer than a part is laid out part by part, each of at most PART characters, so that
// no edit lays out more; the text is given back whole. A part ends after a blank where one is
// near, and never inside a character of two halves.
TEST(PlainTextField, ALongLineIsShownInPartsAndGivenBackWhole) {
	const QString emoji = QString::fromUtf8("\xF0\x9F\x8C\xA7");
	struct Case {
		const char*	what;
		QString		text;
		int			paragraphs;
	};
	const Case cases[] = {
		{"digits", digits(3 * PART + 17), 4},
		{"words", QString("Dampfbremse ").repeated(3 * PART / 12), 4},
		{"lines around a long one", "first\n" + digits(2 * PART + 1) + "\r\nlast", 5},
		{"a character of two halves at a part's end", digits(PART - 1) + emoji + digits(PART), 3},
	};
	for (const Case& c : cases) {
		for (const bool pasted : {false, true}) {
			SCOPED_TRACE(std::string(c.what) + (pasted ? ", pasted" : ", read"));
			const auto field = fieldWith(pasted ? QString() : c.text);
			if (pasted) {
				QApplication::clipboard()->setText(c.text);
				QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
			}
			const QTextDocument* document = field->document();
			EXPECT_EQ(document->blockCount(), c.paragraphs);
			EXPECT_LE(longestParagraph(document), PART);
			for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
				EXPECT_FALSE(block.text().endsWith(emoji.at(0)));
				if (c.text.contains(' ') && block.next().isValid()) {
					EXPECT_TRUE(block.text().endsWith(' ')) << block.blockNumber();
				}
			}
			EXPECT_EQ(field->text(), QString(c.text).replace("\r\n", "\n"));
			QTest::keyClick(field.get(), Qt::Key_A, Qt::ControlModifier);
			QTest::keyClick(field.get(), Qt::Key_C, Qt::ControlModifier);
			EXPECT_EQ(QApplication::clipboard()->text(), field->text()) << "a copy takes the lines whole";
		}
	}
}

// At the end of a part the keys act on the text as at the end of a wrapped line: Return
// breaks the line there, Backspace and Delete take the character beside the part's end.
// Each is one step of undo, and a copy across parts has no break the text has not.
TEST(PlainTextField, KeysAtTheEndOfAPartActOnTheText) {
	const QString line = digits(2 * PART + 500);
	struct Case {
		const char*	what;
		int			position;	// in the document: PART is the end of the first part, PART + 1 the start of the second
		Qt::Key		key;		// Ctrl+V for a paste of pasted
		QString		text;
		int			paragraphs;	// shown afterwards: a line break where the line is shown broken adds none
		QString		pasted = QString();
	};
	const Case cases[] = {
		{"Return at a part's start", PART + 1, Qt::Key_Return, line.left(PART) + "\n" + line.mid(PART), 3},
		{"Return at a part's end", PART, Qt::Key_Return, line.left(PART) + "\n" + line.mid(PART), 3},
		{"Return inside a part", PART + 6, Qt::Key_Return, line.left(PART + 5) + "\n" + line.mid(PART + 5), 4},
		{"Backspace at a part's start", PART + 1, Qt::Key_Backspace, line.left(PART - 1) + line.mid(PART), 2},
		{"Delete at a part's end", PART, Qt::Key_Delete, line.left(PART) + line.mid(PART + 1), 2},
		{"a letter at a part's start", PART + 1, Qt::Key_X, line.left(PART) + "x" + line.mid(PART), 3},
		{"a paste of two lines inside a part", PART + 6, Qt::Key_V, line.left(PART + 5) + "a\nb" + line.mid(PART + 5), 4,
			"a\nb"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		const auto field = fieldWith(line);
		placeCursor(field.get(), c.position);
		QApplication::clipboard()->setText(c.pasted);
		QTest::keyClick(field.get(), c.key, c.pasted.isEmpty() ? Qt::NoModifier : Qt::ControlModifier);
		EXPECT_EQ(field->text(), c.text);
		EXPECT_EQ(field->document()->blockCount(), c.paragraphs);
		// the parts behind stay where they were
		EXPECT_EQ(field->document()->lastBlock().text(), line.mid(2 * PART));
		// the text as it is now goes on in parts: a letter typed at the end of the line lands there
		QTest::keyClick(field.get(), Qt::Key_End, Qt::ControlModifier);
		QTest::keyClicks(field.get(), "e");
		EXPECT_EQ(field->text(), c.text + "e");
		QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier);
		QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier);
		EXPECT_EQ(field->text(), line);
	}

	const auto field = fieldWith(line);
	placeCursor(field.get(), 2 * PART + 2 + 5, PART - 5);
	QTest::keyClick(field.get(), Qt::Key_X, Qt::ControlModifier);
	EXPECT_EQ(QApplication::clipboard()->text(), line.mid(PART - 5, PART + 10));
	EXPECT_EQ(field->text(), line.left(PART - 5) + line.mid(2 * PART + 5));
	QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
	EXPECT_EQ(field->text(), line);
}

// The break between two parts is no character of the text: selected alone (Shift+Right at a
// part's end) it is replaced by nothing. A key that types goes in where the parts meet, one step
// of undo, and at the limit it is refused without a trace; a key that removes the selection
// removes nothing. The parts stay as they were shown: merging them made steps of undo that
// changed no text.
TEST(PlainTextField, TheBreakBetweenPartsSelectedAloneHoldsNoText) {
	const QString line = digits(2 * PART + 500);
	struct Case {
		const char*				what;
		Qt::Key					key;
		Qt::KeyboardModifiers	modifiers;
		QString					text;		// below the limit; at the limit every key leaves the line as it is
		int						paragraphs;	// below the limit: a paste shows the part it lands in in parts again
	};
	const Case cases[] = {
		{"a letter", Qt::Key_X, Qt::NoModifier, line.left(PART) + "x" + line.mid(PART), 3},
		{"Return", Qt::Key_Return, Qt::NoModifier, line.left(PART) + "\n" + line.mid(PART), 3},
		{"a paste", Qt::Key_V, Qt::ControlModifier, line.left(PART) + "y" + line.mid(PART), 4},
		{"Backspace", Qt::Key_Backspace, Qt::NoModifier, line, 3},
		{"Delete", Qt::Key_Delete, Qt::NoModifier, line, 3},
		{"Ctrl+X", Qt::Key_X, Qt::ControlModifier, line, 3},
	};
	for (const Case& c : cases) {
		for (const bool atLimit : {false, true}) {
			SCOPED_TRACE(std::string(c.what) + (atLimit ? " at the limit" : " below the limit"));
			const auto field = fieldWith(line, atLimit ? line.length() : 10 * PART);
			placeCursor(field.get(), PART);
			QTest::keyClick(field.get(), Qt::Key_Right, Qt::ShiftModifier);
			ASSERT_EQ(field->textCursor().selectedText(), QString(QChar::ParagraphSeparator));
			QApplication::clipboard()->setText("y");
			QTest::keyClick(field.get(), c.key, c.modifiers);

			const QString text = atLimit ? line : c.text;
			EXPECT_EQ(field->text(), text);
			const QTextDocument* document = field->document();
			EXPECT_EQ(document->blockCount(), atLimit ? 3 : c.paragraphs);
			EXPECT_EQ(document->firstBlock().text(), line.left(PART));
			EXPECT_EQ(document->lastBlock().text(), line.mid(2 * PART));
			// one step of undo for a change of the text, none without
			EXPECT_EQ(document->isUndoAvailable(), text != line);
			QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier);
			EXPECT_FALSE(document->isUndoAvailable());
			EXPECT_EQ(field->text(), line);
			EXPECT_EQ(document->blockCount(), 3);
			EXPECT_EQ(field->toPlainText(), line.left(PART) + "\n" + line.mid(PART, PART) + "\n" + line.mid(2 * PART));
		}
	}
}

// What the user types or pastes stays as it went in, as a text read does: a no-break space or a
// line separator (U+2028) is kept as it is, while Shift+Return, which Qt's fields answer with a
// line separator, breaks the line as Return does, in a short line as in a line in parts.
TEST(PlainTextField, TypedAndPastedCharactersAreKept) {
	const QString separator(QChar(0x2028));
	const QString noBreak(QChar(0x00A0));
	struct Case {
		const char*	what;
		std::function<void(PlainTextField*)>	enter;
		QString		entered;
	};
	const auto type = [](const QString& character) {
		return [character](PlainTextField* field) {
			QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, character, Qt::NoModifier);
		};
	};
	const Case cases[] = {
		{"a line separator typed", type(separator), separator},
		{"a no-break space typed", type(noBreak), noBreak},
		{"both pasted",
			[&](PlainTextField* field) {
				QApplication::clipboard()->setText("a" + separator + "b" + noBreak + "c");
				QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
			},
			"a" + separator + "b" + noBreak + "c"},
		{"Shift+Return", [](PlainTextField* field) { QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier); }, "\n"},
	};
	for (const Case& c : cases) {
		for (const QString& line : {QString("12"), digits(2 * PART)}) {
			SCOPED_TRACE(std::string(c.what) + (line.length() > PART ? " in a line in parts" : ""));
			const auto field = fieldWith(line);
			placeCursor(field.get(), 1);
			c.enter(field.get());
			EXPECT_EQ(field->text(), line.left(1) + c.entered + line.mid(1));
		}
	}
}

// Cut and Delete of the context menu remove no break between parts selected alone either:
// they are not offered, and the parts stay.
TEST(PlainTextField, TheContextMenuOffersNoCutOfABreakBetweenParts) {
	const QString line = digits(2 * PART + 500);
	for (const char* name : {"edit-cut", "edit-delete"}) {
		SCOPED_TRACE(name);
		const auto field = fieldWith(line);
		placeCursor(field.get(), PART);
		QTest::keyClick(field.get(), Qt::Key_Right, Qt::ShiftModifier);
		const QPoint at = field->cursorRect().center();
		QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, field->viewport()->mapToGlobal(at));
		QApplication::sendEvent(field->viewport(), &menuEvent);
		QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
		ASSERT_NE(menu, nullptr);
		QAction* action = menu->findChild<QAction*>(name);
		ASSERT_NE(action, nullptr);
		EXPECT_FALSE(action->isEnabled());
		QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
		menu->close();
		EXPECT_EQ(field->text(), line);
		EXPECT_EQ(field->document()->blockCount(), 3);
		EXPECT_FALSE(field->document()->isUndoAvailable());
	}
}
