/*
 * Replaces the editor's paste and drop so that what comes in is cut to the field's limit before it
 * reaches the document. HTML is taken when the field accepts rich text and plain text otherwise,
 * and the whole insert is one edit block, so one undo takes it back.
 */
#include "T2_RichTextField.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "T2_TextFieldLimit.h"

RichTextField::RichTextField(QWidget* parent) :
	QTextEdit(parent)
{
}

void RichTextField::insertFromMimeData(const QMimeData* source) {
	const bool html = acceptRichText() && source->hasHtml();
	if (isReadOnly() || !(html || source->hasText()))
		return;
	QTextCursor cursor = textCursor();
	cursor.beginEditBlock();
	// The selection goes first, so fitting measures the room left without it.
	cursor.removeSelectedText();
	// as the editor inserts them: plain text in the format at the cursor
	cursor.insertFragment(html ? fitting(QTextDocumentFragment::fromHtml(source->html(), document()))
							   : QTextDocumentFragment::fromPlainText(TextFieldLimit::fitting(this, source->text())));
	cursor.endEditBlock();
	setTextCursor(cursor);
	ensureCursorVisible();
}

QTextDocumentFragment RichTextField::fitting(const QTextDocumentFragment& pasted) const {
	const QString text = pasted.toPlainText();
	// For example, 10 pasted characters with room for 6 give kept 6, and positions 6 to the end
	// are removed below.
	const int kept = TextFieldLimit::fitting(this, text).length();
	if (kept == text.length())
		return pasted;
	// A scratch document that is never shown, so the cut happens without laying out the field.
	QTextDocument cut;
	QTextCursor cursor(&cut);
	// one edit, so that nothing is laid out
	cursor.beginEditBlock();
	cursor.insertFragment(pasted);
	cursor.setPosition(kept);
	cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
	cursor.removeSelectedText();
	cursor.endEditBlock();
	return QTextDocumentFragment(&cut);
}
