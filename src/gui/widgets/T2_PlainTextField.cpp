#include "T2_PlainTextField.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <Loom_TextParts.h>

#include "T2_TextFieldLimit.h"

namespace {

// marks a paragraph that continues the line of the one before it
constexpr int CONTINUES_LINE = QTextFormat::UserProperty + 1;

bool continuesLine(const QTextBlock& block) {
	return block.isValid() && block.blockFormat().boolProperty(CONTINUES_LINE);
}

QTextBlockFormat marked(QTextBlockFormat format, bool continues) {
	if (continues)
		format.setProperty(CONTINUES_LINE, true);
	else
		format.clearProperty(CONTINUES_LINE);
	return format;
}

/*! Lets the paragraph before block end its line. */
void endLine(const QTextBlock& block) {
	QTextCursor(block).setBlockFormat(marked(block.blockFormat(), false));
}

/*! Shows the paragraph of document numbered number in parts when it is longer than one. */
void splitIntoParts(QTextDocument* document, int number) {
	const QTextBlock block = document->findBlockByNumber(number);
	Loom::TextParts::split(block, marked(block.blockFormat(), true));
}

/*! True when the selection of cursor holds no text: nothing, or breaks between parts alone. */
bool selectsNoText(const QTextCursor& cursor) {
	const int start = cursor.selectionStart();
	const int end = cursor.selectionEnd();
	return PlainTextField::partBreaks(cursor.document(), start, end) == end - start;
}

/*! Removes the selection of cursor. Breaks between parts alone stay: removing them would
	merge the parts and change no text. */
void removeSelection(QTextCursor& cursor) {
	if (selectsNoText(cursor))
		cursor.clearSelection();
	else
		cursor.removeSelectedText();
}

bool isBackspace(const QKeyEvent* event) {
	return event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier);
}

/*! True for a key that removes a selection and nothing else. */
bool removesSelection(const QKeyEvent* event) {
	return isBackspace(event) || event->matches(QKeySequence::Delete) || event->matches(QKeySequence::DeleteStartOfWord)
		|| event->matches(QKeySequence::DeleteEndOfWord) || event->matches(QKeySequence::Cut);
}

} // namespace

PlainTextField::PlainTextField(QWidget* parent) :
	QPlainTextEdit(parent)
{
}

QString PlainTextField::text() const {
	return text(0, document()->characterCount() - 1);
}

void PlainTextField::setText(const QString& text) {
	setPlainText(QString());
	document()->setUndoRedoEnabled(false);
	QTextCursor cursor(document());
	insert(cursor, text);
	document()->setUndoRedoEnabled(true);
	moveCursor(QTextCursor::Start);
}

int PlainTextField::partBreaks(const QTextDocument* document, int from, int to) {
	int breaks = 0;
	// a part's paragraph break is the character before its first
	for (QTextBlock block = document->findBlock(from).next(); block.isValid() && block.position() <= to;
		 block = block.next())
		breaks += continuesLine(block);
	return breaks;
}

void PlainTextField::keyPressEvent(QKeyEvent* event) {
	// Shift+Return would insert a line separator, which is no line break of the text
	const bool lineBreak = event->matches(QKeySequence::InsertParagraphSeparator)
		|| event->matches(QKeySequence::InsertLineSeparator);
	// without parts the field's own keys serve
	if (isReadOnly() || (!lineBreak && partBreaks(document()) == 0))
		QPlainTextEdit::keyPressEvent(event);
	else if (lineBreak)
		breakLine();
	else if (!keyOnPartBreaks(event) && !deleteAtPartEnd(event))
		QPlainTextEdit::keyPressEvent(event);
}

void PlainTextField::contextMenuEvent(QContextMenuEvent* event) {
	QMenu* menu = createStandardContextMenu(event->pos());
	const QTextCursor cursor = textCursor();
	// breaks between parts alone: cutting or deleting them would only merge the parts
	if (cursor.hasSelection() && selectsNoText(cursor)) {
		for (const char* name : {"edit-cut", "edit-delete"}) {
			if (QAction* action = menu->findChild<QAction*>(name))
				action->setEnabled(false);
		}
	}
	menu->setAttribute(Qt::WA_DeleteOnClose);
	menu->popup(event->globalPos());
}

void PlainTextField::insertFromMimeData(const QMimeData* source) {
	if (isReadOnly() || !source->hasText())
		return;
	QTextCursor cursor = textCursor();
	cursor.beginEditBlock();
	removeSelection(cursor);
	insert(cursor, TextFieldLimit::fitting(this, source->text()));
	cursor.endEditBlock();
	setTextCursor(cursor);
	ensureCursorVisible();
}

QMimeData* PlainTextField::createMimeDataFromSelection() const {
	const QTextCursor cursor = textCursor();
	QMimeData* data = new QMimeData;
	data->setText(text(cursor.selectionStart(), cursor.selectionEnd()));
	return data;
}

QString PlainTextField::text(int from, int to) const {
	// the plain text would give no-break spaces as spaces and line separators as line breaks
	const QString shown = document()->toRawText();
	QString text;
	int start = from;
	// a part's paragraph break is the character before its first
	for (QTextBlock block = document()->findBlock(from).next(); block.isValid() && block.position() <= to;
		 block = block.next()) {
		if (continuesLine(block)) {
			text += shown.midRef(start, block.position() - 1 - start);
			start = block.position();
		}
	}
	text += shown.midRef(start, to - start);
	return text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

void PlainTextField::insert(QTextCursor& cursor, const QString& text) {
	// one edit, so that nothing is laid out before the long lines are in parts
	cursor.beginEditBlock();
	const int first = cursor.blockNumber();
	cursor.insertText(text);
	QTextDocument* document = cursor.document();
	for (int number = cursor.blockNumber(); number >= first; --number) {
		// a paragraph break inserted is a line break, also inside a part
		const QTextBlock line = document->findBlockByNumber(number);
		if (number > first && continuesLine(line))
			endLine(line);
		splitIntoParts(document, number);
	}
	cursor.endEditBlock();
}

void PlainTextField::breakLine() {
	QTextCursor cursor = textCursor();
	cursor.beginEditBlock();
	removeSelection(cursor);
	// at the end of a part the line breaks where it is shown broken already
	const QTextBlock part = cursor.atBlockStart() ? cursor.block()
						  : cursor.atBlockEnd() ? cursor.block().next() : QTextBlock();
	if (continuesLine(part)) {
		endLine(part);
		cursor.setPosition(part.position());
	}
	else {
		cursor.insertBlock(marked(cursor.blockFormat(), false));
	}
	cursor.endEditBlock();
	setTextCursor(cursor);
	ensureCursorVisible();
}

bool PlainTextField::keyOnPartBreaks(const QKeyEvent* event) {
	QTextCursor cursor = textCursor();
	if (!cursor.hasSelection() || !selectsNoText(cursor))
		return false;
	// removing them would only merge the parts
	if (removesSelection(event))
		return true;
	// typing goes in where the parts meet
	if (TextFieldLimit::typesText(this, event)) {
		cursor.clearSelection();
		setTextCursor(cursor);
	}
	return false;
}

bool PlainTextField::deleteAtPartEnd(const QKeyEvent* event) {
	const bool back = isBackspace(event);
	const bool forward = event->matches(QKeySequence::Delete);
	QTextCursor cursor = textCursor();
	if (cursor.hasSelection() || !(back || forward))
		return false;
	const QTextBlock part = back ? (cursor.atBlockStart() ? cursor.block() : QTextBlock())
								 : (cursor.atBlockEnd() ? cursor.block().next() : QTextBlock());
	if (!continuesLine(part))
		return false;
	// the break goes with the character beside it, as at the end of a wrapped line
	const bool nothingBeside = (back ? part.previous() : part).length() == 1;
	cursor.beginEditBlock();
	for (int i = nothingBeside ? 1 : 2; i > 0; --i) {
		if (back)
			cursor.deletePreviousChar();
		else
			cursor.deleteChar();
	}
	cursor.endEditBlock();
	setTextCursor(cursor);
	ensureCursorVisible();
	return true;
}
