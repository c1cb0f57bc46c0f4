#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>

#include <functional>
#include <memory>

#include "T2_TextFieldLimit.h"

namespace {

// One kind of text field, as TextFieldLimit serves it.
struct FieldKind {
	const char*								name;
	std::function<QWidget*()>				make;
	std::function<void(QWidget*, QString)>	setText;
	std::function<QString(QWidget*)>		text;
};

template <class Field>
FieldKind kind(const char* name, std::function<QString(Field*)> text) {
	return {name,
			[] {
				Field* field = new Field;
				TextFieldLimit::apply(field, 5);
				return field;
			},
			[](QWidget* field, const QString& s) { TextFieldLimit::setText(static_cast<Field*>(field), s); },
			[text](QWidget* field) { return text(static_cast<Field*>(field)); }};
}

} // namespace

// Typing and pasting stop at the limit, which the field then names; a longer text the program
// shows (read from a file) stays whole and may be shortened; a cut paste is one step of undo and redo.
TEST(TextFieldLimit, TypingStopsAtTheLimitAndALongerTextReadStaysWhole) {
	const FieldKind kinds[] = {
		kind<QLineEdit>("line", [](QLineEdit* f) { return f->text(); }),
		kind<QPlainTextEdit>("plain text", [](QPlainTextEdit* f) { return f->toPlainText(); }),
		kind<QTextEdit>("text", [](QTextEdit* f) { return f->toPlainText(); }),
	};
	for (const FieldKind& k : kinds) {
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
