#ifndef LongTextFixturesH
#define LongTextFixturesH

#include <QString>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

/*! One line of digits without a blank, the worst case for wrapping. */
inline QString digits(int length) {
	return QString("0123456789").repeated(length / 10 + 1).left(length);
}

/*! The characters of the longest paragraph of document, the most one edit lays out. */
inline int longestParagraph(const QTextDocument* document) {
	int longest = 0;
	for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
		longest = std::max(longest, block.length() - 1);
	return longest;
}

#endif // LongTextFixturesH
