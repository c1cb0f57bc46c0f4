#ifndef T2_RichTextFieldH
#define T2_RichTextFieldH

#include <QTextEdit>

class QTextDocumentFragment;

/*! A field of rich text whose paste or drop is cut to what a TextFieldLimit of the
	field takes before it is inserted: laying out what a paste brings, before any
	cut, took minutes for a line of millions of characters.
*/
class RichTextField : public QTextEdit {
	Q_OBJECT
public:
	explicit RichTextField(QWidget* parent = nullptr);

protected:
	void insertFromMimeData(const QMimeData* source) override;

private:
	/*! What of pasted the field takes. */
	QTextDocumentFragment fitting(const QTextDocumentFragment& pasted) const;
};

#endif // T2_RichTextFieldH
