#ifndef T2_PlainTextFieldH
#define T2_PlainTextFieldH

#include <QPlainTextEdit>

#include <limits>

class QTextBlock;

/*! A field of plain text of several lines that shows a line of any length at once.

	A line longer than Loom::TextParts::PART characters is shown in parts, which Qt
	lays out one by one: each part is a paragraph of the field's document, and those
	after the first are marked as continuing the line.
	The parts are the field's own: text() and a copy give every line whole, and at
	the end of a part Return, Backspace and Delete act on the text as at the end
	of a wrapped line. A break between parts selected alone holds no text: a key
	replaces nothing there, and the parts stay.

	The text is given back with every character as it was read or entered (no-break
	spaces and line separators too); Shift+Return breaks the line as Return does.

	A paste or a drop is plain text, cut to what a TextFieldLimit of the field takes
	before it is inserted.
*/
class PlainTextField : public QPlainTextEdit {
	Q_OBJECT
public:
	explicit PlainTextField(QWidget* parent = nullptr);

	/*! The text, each line whole. */
	QString text() const;
	/*! Shows text, with nothing to undo. */
	void setText(const QString& text);

	/*! The paragraph breaks in document, from position from to position to, that are no
		line breaks of the text. */
	static int partBreaks(const QTextDocument* document, int from = 0, int to = std::numeric_limits<int>::max());

protected:
	void keyPressEvent(QKeyEvent* event) override;
	void contextMenuEvent(QContextMenuEvent* event) override;
	void insertFromMimeData(const QMimeData* source) override;
	QMimeData* createMimeDataFromSelection() const override;

private:
	/*! The text from document position from to position to, each line whole. */
	QString text(int from, int to) const;
	/*! Inserts text at cursor, a long line in parts, as one edit. */
	static void insert(QTextCursor& cursor, const QString& text);
	/*! Breaks the line at the cursor in place of the selection, as Return does. */
	void breakLine();
	/*! Takes a key on a selection of breaks between parts alone, which holds no text: a key
		that removes the selection does nothing, one that types gives the selection up first.
		True when the key is done with. */
	bool keyOnPartBreaks(const QKeyEvent* event);
	/*! Deletes at cursor for a Backspace or Delete key at the end of a part; false for any other key. */
	bool deleteAtPartEnd(const QKeyEvent* event);
};

#endif // T2_PlainTextFieldH
