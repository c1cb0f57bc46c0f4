#ifndef T2_TextFieldLimitH
#define T2_TextFieldLimitH

#include <QObject>
#include <QString>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QTextDocument;
class PlainTextField;
class RichTextField;

/*! Holds what the user types or pastes into a text field within a number of
	characters, so that everything entered can be saved and read again, and
	says so at the field when the limit is reached. A paste is cut before it
	reaches the field. A longer text that the program shows in the field (read
	from a file) is shown whole and may stay that long: nothing read is cut.
*/
class TextFieldLimit : public QObject {
	Q_OBJECT
public:
	/*! Limits field to limit characters; the limit lives as a child of the field. */
	static void apply(QLineEdit* field, int limit);
	static void apply(PlainTextField* field, int limit);
	static void apply(RichTextField* field, int limit);
	/*! Shows text in a field limited by apply(). */
	static void setText(QLineEdit* field, const QString& text);
	static void setText(PlainTextField* field, const QString& text);
	/*! Shows html in a field limited by apply(); a paragraph longer than a part
		(Loom::TextParts::PART) is broken into lines anywhere, not only between words. */
	static void setHtml(RichTextField* field, const QString& html);
	/*! What of text a paste into field inserts in place of the selection, which is gone
		already: all of it, or as much as the field's limit leaves room for, which the
		field then says. */
	static QString fitting(const QWidget* field, const QString& text);
	/*! The message at a field whose limit is reached. */
	static QString reachedText(int limit);
	/*! True when field takes the text of key as typed text. */
	static bool typesText(const QWidget* field, const QKeyEvent* key);

protected:
	bool eventFilter(QObject* watched, QEvent* event) override;

private:
	TextFieldLimit(QWidget* field, QTextDocument* document, int limit);
	static void applyToText(QWidget* field, QTextDocument* document, int limit);
	/*! The limit of field, none for a field without one. */
	static TextFieldLimit* of(const QWidget* field);
	/*! Shows a text in the multi-line field through show, keeping all of it. */
	static void showWhole(QWidget* field, const std::function<void()>& show);
	static bool hasParagraphLongerThanAPart(const QTextDocument& document);
	/*! Lets a text of length characters stay in the field. */
	void allow(int length);
	/*! The characters of the field's text. */
	int length() const;
	/*! The characters of the field's selection. */
	int selected() const;
	/*! The characters of the text of a multi-line field from document position from to position to. */
	int characters(int from, int to) const;
	/*! Cuts what the last edit of the document put beyond the allowed length from
		the end of the inserted text, as a part of that edit. */
	void cutExcess();
	void showReached() const;

	QWidget*		m_field;
	/*! The text of a multi-line field; none for a line edit, whose maximum length holds it. */
	QTextDocument*	m_document;
	int				m_limit;
	int				m_allowed;
	/*! How much the last change of the document inserted. */
	int				m_inserted = 0;
};

#endif // T2_TextFieldLimitH
