#ifndef T2_TextPropertiesH
#define T2_TextPropertiesH

#include <QFont>
#include <QString>

#include <Loom_TextFrameInformations.h>

#include "T2_ReportSettings.h"

class QPaintDevice;
class QTextDocument;

/*! The report font and the line metrics of the six text styles, measured
	on a text document for a paint device, in whole device pixels.
*/
class TextProperties {
public:
	/*! Makes the font (kerning off) the document's default font and measures;
		a given device becomes the paint device of the document's layout. */
	TextProperties(const QString& family, int pointSize, QTextDocument* document, QPaintDevice* device);

	/*! Measures the styles anew, on the given device when there is one;
		with a device, only when the document's font or style sheet or the
		device changed since the last measuring. Measuring replaces the
		document's content. */
	void update(QPaintDevice* device);

	QFont			m_font;
	QTextDocument*	m_textDocument;

	int m_normalLineHeight = 0;
	int m_normalAscent = 0;
	int m_normalDescent = 0;
	int m_h1LineHeight = 0;
	int m_h1Ascent = 0;
	int m_h1Descent = 0;
	int m_h2LineHeight = 0;
	int m_h2Ascent = 0;
	int m_h2Descent = 0;
	int m_h3LineHeight = 0;
	int m_h3Ascent = 0;
	int m_h3Descent = 0;
	int m_h4LineHeight = 0;
	int m_h4Ascent = 0;
	int m_h4Descent = 0;
	int m_smallLineHeight = 0;
	int m_smallAscent = 0;
	int m_smallDescent = 0;

private:
	/*! What the last measuring on a device was done under. */
	Loom::MeasureConditions	m_measuredFor;

	/*! Line height, ascent and descent of the first line of the text in the style. */
	void measure(FormatTags tag, int& lineHeight, int& ascent, int& descent);
};

/*! The text in the HTML of the style; normal text and unknown tags leave it unchanged.
	The text is inserted as it is: escape plain user text first. */
QString htmlCaptionFormat(const QString& text, FormatTags tag);
/*! The next smaller style (small stays small); 0 outside the styles. */
FormatTags smallerFormatTag(FormatTags tag);
/*! The next bigger style (h1 stays h1); 0 outside the styles. */
FormatTags biggerFormatTag(FormatTags tag);

#endif // T2_TextPropertiesH
