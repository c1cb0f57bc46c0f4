#ifndef Loom_TextPartsH
#define Loom_TextPartsH

#include <QVector>

class QString;
class QTextBlock;
class QTextBlockFormat;

namespace Loom {

/*! Shows a line of text longer than PART characters in parts, each a paragraph of its own.

	Qt lays out a paragraph whole whenever it changes or comes into view, which takes
	minutes for a line of millions of characters, and grows with the square of a word's
	length once the word is longer than the field is wide. Split a long line within the
	edit that inserts it, so that it is never laid out whole.
*/
class TextParts {
public:
	/*! The most characters of a part. A longer line breaks after its last blank in the
		second half of a part, or at this length, never between the halves of a character. */
	static constexpr int PART = 10000;

	/*! True when the paragraph block is longer than a part. */
	static bool isLong(const QTextBlock& block);
	/*! Where line breaks into parts: the positions in line at which the parts after the first begin. */
	static QVector<int> starts(const QString& line);
	/*! Shows the paragraph block in parts when it is longer than one; the parts after the
		first take format. */
	static void split(const QTextBlock& block, const QTextBlockFormat& format);
};

} // namespace Loom

#endif // Loom_TextPartsH
