#ifndef Loom_TextFrameH
#define Loom_TextFrameH

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QString>

class QFont;
class QPaintDevice;
class QPainter;
class QTextDocument;

namespace Loom {

/*! A paintable block of rich text, measured and drawn on a text document
	that may be shared with other frames and tables.
*/
class TextFrame : public QObject {
	Q_OBJECT
public:
	/*! With a null document the frame creates and owns one. */
	TextFrame(QTextDocument* textDocument, QObject* parent = nullptr);
	~TextFrame() override;

	void setText(const QString& html);
	const QString& text() const { return m_text; }

	/*! Sets the default font of the frame's document. */
	void setDefaultFont(const QFont& font);

	void setBackgroundColor(const QColor& color) { m_backgroundColor = color; }
	QColor backgroundColor() const { return m_backgroundColor; }
	void setFontColor(const QColor& color) { m_fontColor = color; }
	QColor fontColor() const { return m_fontColor; }

	void setLeftMargin(double margin);
	double leftMargin() const { return m_leftMargin; }
	void setRightMargin(double margin);
	double rightMargin() const { return m_rightMargin; }
	void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
	Qt::Alignment alignment() const { return m_alignment; }

	/*! The rectangle the text needs at this width on this device (width <= 0: the device's width). */
	QRectF frameRect(QPaintDevice* device, double width);
	/*! Measures any HTML text on the frame's document. */
	QRectF textRect(const QString& html, double width) const;
	/*! Draws the text with its top-left corner at the point. */
	void drawFrame(QPainter* painter, const QPointF& topLeft, double width);

	QTextDocument* textDocument() const { return m_textDocument; }

signals:
	void changed();

private:
	QTextDocument*	m_textDocument;
	bool			m_ownsDocument = false;
	double			m_leftMargin = 0;
	double			m_rightMargin = 0;
	Qt::Alignment	m_alignment;
	QString			m_text;
	QColor			m_backgroundColor = Qt::transparent;
	QColor			m_fontColor = Qt::black;
};

/*! Loads the HTML into the document, laid out at the width (-1: unwrapped) without
	document margin. Every user of a shared document lays its own text out first. */
void layOutHtml(QTextDocument* textDocument, const QString& html, double width);

/*! Rectangle of an HTML text laid out on the document at the given width:
	ideal width and layout height; empty for an empty text. Shared by text
	frames and tables.
*/
QRectF measureHtml(QTextDocument* textDocument, const QString& html, double width);

} // namespace Loom

#endif // Loom_TextFrameH
