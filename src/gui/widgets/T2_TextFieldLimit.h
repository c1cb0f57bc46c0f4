#ifndef T2_TextFieldLimitH
#define T2_TextFieldLimitH

#include <QObject>
#include <QString>

class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QTextDocument;
class QTextEdit;

/*! Holds what the user types or pastes into a text field within a number of
	characters, so that everything entered can be saved and read again, and
	says so at the field when the limit is reached. A longer text that the
	program puts into the field through setText() (read from a file) is shown
	whole and may stay that long: nothing read is cut.
*/
class TextFieldLimit : public QObject {
	Q_OBJECT
public:
	/*! Limits field to limit characters; the limit lives as a child of the field. */
	static void apply(QLineEdit* field, int limit);
	static void apply(QTextEdit* field, int limit);
	static void apply(QPlainTextEdit* field, int limit);
	/*! Shows text in a field limited by apply(), as plain text. */
	static void setText(QLineEdit* field, const QString& text);
	static void setText(QTextEdit* field, const QString& text);
	static void setText(QPlainTextEdit* field, const QString& text);
	/*! The message at a field whose limit is reached. */
	static QString reachedText(int limit);

protected:
	bool eventFilter(QObject* watched, QEvent* event) override;

private:
	TextFieldLimit(QWidget* field, QTextDocument* document, int limit);
	/*! Lets text stay in field when it is longer than the limit; the limit of the
		field, none for a field without one. */
	static TextFieldLimit* allowIn(QWidget* field, const QString& text);
	/*! True when the field takes the text of key as typed text. */
	bool typesText(const QKeyEvent* key) const;
	/*! The characters in the field. */
	int length() const;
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
