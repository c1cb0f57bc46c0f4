#include "T2_TextFieldLimit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <limits>

#include <Loom_TextParts.h>

#include "T2_PlainTextField.h"
#include "T2_RichTextField.h"

TextFieldLimit::TextFieldLimit(QWidget* field, QTextDocument* document, int limit) :
	QObject(field),
	m_field(field),
	m_document(document),
	m_limit(limit),
	m_allowed(limit)
{
	if (!document)
		return;
	connect(document, &QTextDocument::contentsChange, this, [this](int, int, int added) { m_inserted = added; });
	// the document is changed only after its layout followed the edit
	connect(document, &QTextDocument::contentsChanged, this, &TextFieldLimit::cutExcess);
}

void TextFieldLimit::apply(QLineEdit* field, int limit) {
	TextFieldLimit* fieldLimit = new TextFieldLimit(field, nullptr, limit);
	field->setMaxLength(limit);
	// a key refused at the limit changes nothing and is seen only here
	field->installEventFilter(fieldLimit);
	connect(field, &QLineEdit::textEdited, fieldLimit, [field, fieldLimit] {
		if (field->text().length() >= field->maxLength())
			fieldLimit->showReached();
	});
}

void TextFieldLimit::apply(PlainTextField* field, int limit) {
	applyToText(field, field->document(), limit);
}

void TextFieldLimit::apply(RichTextField* field, int limit) {
	applyToText(field, field->document(), limit);
}

void TextFieldLimit::applyToText(QWidget* field, QTextDocument* document, int limit) {
	field->installEventFilter(new TextFieldLimit(field, document, limit));
}

void TextFieldLimit::setText(QLineEdit* field, const QString& text) {
	if (TextFieldLimit* fieldLimit = of(field)) {
		fieldLimit->allow(text.length());
		field->setMaxLength(fieldLimit->m_allowed);
	}
	field->setText(text);
}

void TextFieldLimit::setText(PlainTextField* field, const QString& text) {
	showWhole(field, [field, &text] { field->setText(text); });
}

void TextFieldLimit::setHtml(RichTextField* field, const QString& html) {
	// Breaking a word of hundreds of thousands of characters at word boundaries takes Qt
	// seconds; such a paragraph, longer than a part, comes only from a file and is broken
	// anywhere. The text goes in that way, so that it is never laid out otherwise.
	field->setWordWrapMode(QTextOption::WrapAnywhere);
	showWhole(field, [field, &html] { field->setHtml(html); });
	if (!hasParagraphLongerThanAPart(*field->document()))
		field->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

bool TextFieldLimit::hasParagraphLongerThanAPart(const QTextDocument& document) {
	for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
		if (Loom::TextParts::isLong(block))
			return true;
	return false;
}

QString TextFieldLimit::fitting(const QWidget* field, const QString& text) {
	const TextFieldLimit* fieldLimit = of(field);
	int room = fieldLimit ? std::max(fieldLimit->m_allowed - fieldLimit->length(), 0) : text.length();
	if (text.length() <= room)
		return text;
	if (room > 0 && text.at(room - 1).isHighSurrogate())
		--room;
	fieldLimit->showReached();
	return text.left(room);
}

QString TextFieldLimit::reachedText(int limit) {
	return tr("At most %Ln characters.", nullptr, limit);
}

bool TextFieldLimit::eventFilter(QObject* watched, QEvent* event) {
	if (event->type() == QEvent::KeyPress && !m_field->property("readOnly").toBool()) {
		const QKeyEvent* key = static_cast<QKeyEvent*>(event);
		if (typesText(m_field, key) && length() - selected() + key->text().length() > m_allowed) {
			showReached();
			// a typed key cut again afterwards would be a step of undo that only comes back
			return m_document != nullptr;
		}
	}
	return QObject::eventFilter(watched, event);
}

bool TextFieldLimit::typesText(const QWidget* field, const QKeyEvent* key) {
	const QString typed = key->text();
	// as in Qt's fields: Ctrl and Ctrl+Shift make shortcuts, a multi-line field takes a tab unless it moves the focus
	const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::ShiftModifier;
	if (typed.isEmpty() || modifiers == Qt::ControlModifier)
		return false;
	const QChar c = typed.at(0);
	const bool multiLine = qobject_cast<const QLineEdit*>(field) == nullptr;
	const bool tab = c == '\t' && multiLine && !field->property("tabChangesFocus").toBool();
	// Return and Enter break the line of a multi-line field: one character, like a letter
	const bool lineBreak = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && multiLine;
	return c.isPrint() || c.isHighSurrogate() || c.category() == QChar::Other_Format
		|| c.category() == QChar::Other_PrivateUse || tab || lineBreak;
}

int TextFieldLimit::length() const {
	return m_document ? characters(0, m_document->characterCount() - 1)
					  : static_cast<QLineEdit*>(m_field)->text().length();
}

int TextFieldLimit::selected() const {
	if (!m_document)
		return static_cast<QLineEdit*>(m_field)->selectedText().length();
	const QPlainTextEdit* plain = qobject_cast<const QPlainTextEdit*>(m_field);
	const QTextCursor cursor = plain ? plain->textCursor() : static_cast<QTextEdit*>(m_field)->textCursor();
	return characters(cursor.selectionStart(), cursor.selectionEnd());
}

int TextFieldLimit::characters(int from, int to) const {
	// a paragraph break counts as one character, as in the plain text; a break between parts is none
	return to - from - PlainTextField::partBreaks(m_document, from, to);
}

TextFieldLimit* TextFieldLimit::of(const QWidget* field) {
	return field->findChild<TextFieldLimit*>(QString(), Qt::FindDirectChildrenOnly);
}

void TextFieldLimit::showWhole(QWidget* field, const std::function<void()>& show) {
	TextFieldLimit* fieldLimit = of(field);
	if (fieldLimit)
		fieldLimit->m_allowed = std::numeric_limits<int>::max();
	show();
	if (fieldLimit)
		fieldLimit->allow(fieldLimit->length());
}

void TextFieldLimit::allow(int length) {
	m_allowed = std::max(m_limit, length);
}

void TextFieldLimit::cutExcess() {
	const int excess = length() - m_allowed;
	const int cut = std::min(excess, m_inserted);
	if (cut <= 0)
		return;
	m_inserted = 0;
	// the field's cursor stands behind the inserted text: the change the document reports may reach further
	const int end = std::min(m_field->inputMethodQuery(Qt::ImAbsolutePosition).toInt(), m_document->characterCount() - 1);
	QTextCursor cursor(m_document);
	cursor.setPosition(end - cut);
	cursor.setPosition(end, QTextCursor::KeepAnchor);
	// one undo step takes back the edit and its cut together
	cursor.joinPreviousEditBlock();
	cursor.removeSelectedText();
	cursor.endEditBlock();
	showReached();
}

void TextFieldLimit::showReached() const {
	QToolTip::showText(m_field->mapToGlobal(QPoint(0, m_field->height())), reachedText(m_limit), m_field);
}
