/*
 * Measures the line height, ascent and descent of each of the six caption styles by loading a
 * sample line in that style's HTML into the shared text document and reading its first laid-out
 * line. The constructor makes the kerning-free font the document's default and measures once;
 * update() measures again for a device, skipping the work when the measure conditions equal those
 * of the last device measuring. Measuring overwrites the document's content. htmlCaptionFormat
 * wraps text in the tag of a style, and smallerFormatTag and biggerFormatTag step through the
 * order H1, H2, H3, H4, normal, small.
 */
#include "T2_TextProperties.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// The letter rows of a German keyboard: capitals with tall accents and deep descenders.
const char* const SAMPLE_TEXT = "QWERTZUIOP\xc3\x9c" "ASDFGHJKL\xc3\x96\xc3\x84" "YXCVBNM;:_"
								"qwertzuiop\xc3\xbc" "asdfghjkl\xc3\xb6\xc3\xa4" "yxcvbnm,.-";

} // namespace

TextProperties::TextProperties(const QString& family, int pointSize, QTextDocument* document, QPaintDevice* device) :
	m_font(family, pointSize, QFont::Normal, false),
	m_textDocument(document)
{
	// Set before update(nullptr) below, which measures on whatever paint device the layout already
	// has.
	if (device != nullptr)
		m_textDocument->documentLayout()->setPaintDevice(device);
	m_font.setKerning(false);
	m_textDocument->setDefaultFont(m_font);
	update(nullptr);
}

void TextProperties::update(QPaintDevice* device) {
	// Without a device the default conditions are stored, so the next call with a device compares
	// against them.
	Loom::MeasureConditions conditions;
	if (device != nullptr) {
		m_textDocument->documentLayout()->setPaintDevice(device);
		// a report laid out again for the same device and font measures nothing
		conditions = Loom::MeasureConditions(m_textDocument, device, false);
		if (conditions == m_measuredFor)
			return;
	}
	m_measuredFor = conditions;
	// A style whose sample yields no line keeps its earlier values: zeros after construction.
	measure(FT_Normal, m_normalLineHeight, m_normalAscent, m_normalDescent);
	measure(FT_Heading1, m_h1LineHeight, m_h1Ascent, m_h1Descent);
	measure(FT_Heading2, m_h2LineHeight, m_h2Ascent, m_h2Descent);
	measure(FT_Heading3, m_h3LineHeight, m_h3Ascent, m_h3Descent);
	measure(FT_Heading4, m_h4LineHeight, m_h4Ascent, m_h4Descent);
	measure(FT_Small, m_smallLineHeight, m_smallAscent, m_smallDescent);
}

void TextProperties::measure(FormatTags tag, int& lineHeight, int& ascent, int& descent) {
	m_textDocument->setHtml(htmlCaptionFormat(QString::fromUtf8(SAMPLE_TEXT), tag));
	// idealWidth() forces a layout, so the first block's QTextLayout has its lines before they are
	// read.
	m_textDocument->idealWidth();
	const QTextLayout* layout = m_textDocument->firstBlock().layout();
	if (layout == nullptr || layout->lineCount() == 0)
		return;
	const QTextLine line = layout->lineAt(0);
	// The casts truncate: a line height of 15.8 device pixels becomes 15.
	lineHeight = static_cast<int>(line.height());
	ascent = static_cast<int>(line.ascent());
	descent = static_cast<int>(line.descent());
}

QString htmlCaptionFormat(const QString& text, FormatTags tag) {
	switch (tag) {
		case FT_Heading1: return QString("<h1>%1</h1>").arg(text);
		case FT_Heading2: return QString("<h2>%1</h2>").arg(text);
		case FT_Heading3: return QString("<h3>%1</h3>").arg(text);
		case FT_Heading4: return QString("<h4>%1</h4>").arg(text);
		case FT_Small: return QString("<small>%1</small>").arg(text);
		// FT_Normal and values outside the enum return the text unchanged.
		default: return text;
	}
}

FormatTags smallerFormatTag(FormatTags tag) {
	switch (tag) {
		case FT_Normal: return FT_Small;
		case FT_Heading1: return FT_Heading2;
		case FT_Heading2: return FT_Heading3;
		case FT_Heading3: return FT_Heading4;
		// Heading4 steps down to normal text, not to small.
		case FT_Heading4: return FT_Normal;
		case FT_Small: return FT_Small;
	}
	// Reached only for values outside the enum.
	return FT_Normal;
}

FormatTags biggerFormatTag(FormatTags tag) {
	switch (tag) {
		case FT_Normal: return FT_Heading4;
		case FT_Heading1: return FT_Heading1;
		case FT_Heading2: return FT_Heading1;
		case FT_Heading3: return FT_Heading2;
		case FT_Heading4: return FT_Heading3;
		case FT_Small: return FT_Normal;
	}
	return FT_Normal;
}
