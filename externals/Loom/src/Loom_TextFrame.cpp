/*
 * Measures and draws an HTML text on a QTextDocument that can be shared among several users.
 * layOutHtml loads a text into the document at a given width with no document margin, and
 * measureHtml turns that layout into the ideal width and the layout height. frameRect and
 * drawFrame first point the document layout at the paint device, so that font metrics match that
 * device. Because the document may hold someone else's text, drawFrame lays the frame's own text
 * out again before painting. Changing the text or a margin emits changed; the colour, font and
 * alignment setters do not.
 */
#include "Loom_TextFrame.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

namespace Loom {

// The width and the zero margin are set before setHtml, so the new text is laid out under them.
void layOutHtml(QTextDocument* textDocument, const QString& html, double width) {
	textDocument->setTextWidth(width);
	textDocument->setDocumentMargin(0);
	textDocument->setHtml(html);
	textDocument->idealWidth(); // completes the layout
}

QRectF measureHtml(QTextDocument* textDocument, const QString& html, double width) {
	// An empty text returns a null rectangle without loading anything, so the document keeps
	// whatever it held before.
	if (html.isEmpty())
		return QRectF();
	layOutHtml(textDocument, html, width);
	return QRectF(0, 0, textDocument->idealWidth(), textDocument->documentLayout()->documentSize().height());
}

TextFrame::TextFrame(QTextDocument* textDocument, QObject* parent) :
	QObject(parent),
	m_textDocument(textDocument)
{
	// A frame given no document creates its own and deletes it in the destructor; a document that
	// was passed in is never deleted here.
	if (m_textDocument == nullptr) {
		m_textDocument = new QTextDocument;
		m_ownsDocument = true;
	}
}

TextFrame::~TextFrame() {
	if (m_ownsDocument)
		delete m_textDocument;
}

void TextFrame::setText(const QString& html) {
	m_text = html;
	emit changed();
}

void TextFrame::setDefaultFont(const QFont& font) {
	m_textDocument->setDefaultFont(font);
}

void TextFrame::setLeftMargin(double margin) {
	m_leftMargin = margin;
	emit changed();
}

void TextFrame::setRightMargin(double margin) {
	m_rightMargin = margin;
	emit changed();
}

QRectF TextFrame::frameRect(QPaintDevice* device, double width) {
	if (device == nullptr)
		return QRectF();
	// Any width of zero or less falls back to the device's width; for example, 0 on an
	// 800-pixel-wide device measures at 800.
	if (width <= 0)
		width = device->width();
	// Sets the device before the layout is made, so the measurement uses that device's resolution.
	m_textDocument->documentLayout()->setPaintDevice(device);
	return textRect(m_text, width);
}

QRectF TextFrame::textRect(const QString& html, double width) const {
	return measureHtml(m_textDocument, html, width);
}

void TextFrame::drawFrame(QPainter* painter, const QPointF& topLeft, double width) {
	QPaintDevice* device = painter->device();
	if (device == nullptr)
		return;
	m_textDocument->documentLayout()->setPaintDevice(device);
	// The document may be shared, so the frame's own text is loaded again at the drawing width
	// before it is painted.
	layOutHtml(m_textDocument, m_text, width);

	painter->save();
	painter->setBackgroundMode(Qt::OpaqueMode);
	painter->setBackground(QBrush(m_backgroundColor));
	painter->setPen(m_fontColor);
	// From here the layout draws with topLeft as its origin; restore() undoes this along with the
	// pen and background settings.
	painter->translate(topLeft);
	// The document draws its text in the palette's text colour, not the pen's.
	QAbstractTextDocumentLayout::PaintContext context;
	context.palette.setColor(QPalette::Text, m_fontColor);
	m_textDocument->documentLayout()->draw(painter, context);
	painter->restore();
}

} // namespace Loom
