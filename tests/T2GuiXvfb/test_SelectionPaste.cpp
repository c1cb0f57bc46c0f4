#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextDocument>

#include <algorithm>

#include "T2_PlainTextField.h"
#include "T2_RichTextField.h"
#include "T2_TextFieldLimit.h"
#include "WindowTestHarness.h"

namespace {

// A middle click pastes the text selected anywhere on the desktop.
template <class Field>
void pasteTheSelectionByMiddleClick(Field& field) {
	TextFieldLimit::apply(&field, 5);
	field.resize(200, 100);
	field.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
	int most = 0;
	QObject::connect(field.document(), &QTextDocument::contentsChange, [&field, &most] {
		most = std::max(most, field.document()->characterCount() - 1);
	});
	QApplication::clipboard()->setText("0123456789", QClipboard::Selection);
	QTest::mouseClick(field.viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(10, 10));
	EXPECT_LE(most, 5);
	EXPECT_EQ(field.toPlainText(), "01234");
}

} // namespace

// The selection pasted by a middle click is cut to what the field takes before it is
// inserted, as a paste by Ctrl+V is.
TEST(SelectionPaste, AMiddleClickPasteIsCutBeforeItIsInserted) {
	ASSERT_TRUE(T2Test::onXServer());
	ASSERT_TRUE(QApplication::clipboard()->supportsSelection());
	{
		SCOPED_TRACE("plain text");
		PlainTextField field;
		pasteTheSelectionByMiddleClick(field);
	}
	{
		SCOPED_TRACE("rich text");
		RichTextField field;
		pasteTheSelectionByMiddleClick(field);
	}
}
