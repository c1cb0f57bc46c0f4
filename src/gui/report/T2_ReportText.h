#ifndef T2_ReportTextH
#define T2_ReportTextH

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QPointF;
class QString;
class QTextBlock;
class QTextDocument;
class QTextLine;

/*! A text of the report that may run over pages: laid out once in a document of
	its own, a long paragraph in parts, and drawn a page's piece at a time.

	Qt lays a paragraph out whole, in a time that grows faster than its length;
	a paragraph longer than Loom::TextParts::PART characters is therefore laid
	out in parts, each beginning a line of its own, so that a description of
	millions of characters prints at once.
*/
class ReportText {
public:
	ReportText();
	~ReportText();

	/*! Lays a text the user wrote out for the device at the width, in the default font and
		style sheet of style: rich text as it is, plain text as typed, every line in a
		paragraph of its own. */
	void layOut(const QString& text, const QTextDocument& style, QPaintDevice* device, double width);
	/*! Height of the last layout; 0 for an empty text. */
	double height() const { return m_height; }
	/*! Width the text of the last layout takes, up to the end of its farthest line. */
	double usedWidth() const;
	/*! The lowest position at or above y at which the text may continue on the next page
		(where a line begins), or its end; 0 when there is none. y and the position count from
		the top of a section in which the text begins at top. */
	double cutAbove(double y, double top = 0) const;
	/*! Draws the text with its top-left corner at the point: only the lines in the painter's clip. */
	void draw(QPainter* painter, const QPointF& topLeft) const;
	/*! The laid-out document. */
	const QTextDocument& document() const { return *m_document; }

private:
	/*! Where a paragraph of the root frame lies. */
	struct Paragraph {
		double	top;
		double	bottom;
		int		block;	///< its number
	};

	/*! Puts the plain text into the document, a long line in parts. */
	void setPlainText(const QString& text);
	/*! Shows every paragraph longer than a part in parts. */
	void splitLongParagraphs();
	/*! The paragraph of the root frame that begins above y and ends below it; invalid for none. */
	QTextBlock blockAcross(double y) const;
	/*! Draws the lines of the block that begin from from to to, and the line a page cut inside at from. */
	void drawLines(QPainter* painter, const QTextBlock& block, double from, double to) const;
	/*! Calls visit with every line of the laid-out text and the point its block's lines count from. */
	void forEachLine(const std::function<void(const QTextLine&, const QPointF&)>& visit) const;
	/*! The positions at which the laid-out text may go on on the next page, ascending. */
	std::vector<double> cuts() const;
	/*! The paragraphs of the root frame of the laid-out document, from the top. */
	std::vector<Paragraph> paragraphs() const;

	std::unique_ptr<QTextDocument>	m_document;
	std::vector<double>				m_cuts;
	std::vector<Paragraph>			m_paragraphs;
	double							m_height = 0;
};

#endif // T2_ReportTextH
