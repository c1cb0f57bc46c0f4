#include "T2_TextFieldLimit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>

#include <algorithm>

TextFieldLimit::TextFieldLimit(QWidget* field, QTextDocument* document, int limit) :
	QObject(field),
	m_field(field),
	m_document(document),
	m_limit(limit),
	m_allowed(limit)
{
	if (!document)
		return;
	connect(document, &QTextDocument::contentsChange, this, [this](int position, int, int added) {
		m_changeEnd = position + added;
		m_inserted = added;
	});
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

void TextFieldLimit::apply(QTextEdit* field, int limit) {
	new TextFieldLimit(field, field->document(), limit);
}

void TextFieldLimit::apply(QPlainTextEdit* field, int limit) {
	new TextFieldLimit(field, field->document(), limit);
}

void TextFieldLimit::setText(QLineEdit* field, const QString& text) {
	if (TextFieldLimit* fieldLimit = allowIn(field, text))
		field->setMaxLength(fieldLimit->m_allowed);
	field->setText(text);
}

void TextFieldLimit::setText(QTextEdit* field, const QString& text) {
	allowIn(field, text);
	field->setPlainText(text);
}

void TextFieldLimit::setText(QPlainTextEdit* field, const QString& text) {
	allowIn(field, text);
	field->setPlainText(text);
}

QString TextFieldLimit::reachedText(int limit) {
	return tr("At most %Ln characters.", nullptr, limit);
}

bool TextFieldLimit::eventFilter(QObject* watched, QEvent* event) {
	const QLineEdit* field = qobject_cast<QLineEdit*>(watched);
	if (field && event->type() == QEvent::KeyPress) {
		const QString typed = static_cast<QKeyEvent*>(event)->text();
		const bool adds = !typed.isEmpty() && typed.at(0).isPrint();
		if (adds && !field->isReadOnly() && field->text().length() - field->selectedText().length() >= field->maxLength())
			showReached();
	}
	return QObject::eventFilter(watched, event);
}

TextFieldLimit* TextFieldLimit::allowIn(QWidget* field, const QString& text) {
	TextFieldLimit* fieldLimit = field->findChild<TextFieldLimit*>(QString(), Qt::FindDirectChildrenOnly);
	if (fieldLimit)
		fieldLimit->m_allowed = std::max(fieldLimit->m_limit, text.length());
	return fieldLimit;
}

void TextFieldLimit::cutExcess() {
	// a paragraph break counts as one character, as in the plain text
	const int excess = m_document->characterCount() - 1 - m_allowed;
	const int cut = std::min(excess, m_inserted);
	if (cut <= 0)
		return;
	m_inserted = 0;
	const int end = std::min(m_changeEnd, m_document->characterCount() - 1);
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
