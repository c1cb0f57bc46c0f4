/*
 * Breaks an overlong paragraph into several blocks. starts finds the break positions, and split
 * inserts a block break at each of them.
 */
#include "Loom_TextParts.h"

#include <QString>
#include <QTextBlock>
#include <QTextCursor>

namespace Loom {

bool TextParts::isLong(const QTextBlock& block) {
	// A block's length counts its closing separator, hence the -1.
	return block.length() - 1 > PART;
}

QVector<int> TextParts::starts(const QString& line) {
	QVector<int> starts;
	// For example, a 25000-character line with no blanks yields starts 10000 and 20000; the last
	// 5000 characters fit in one part, so the loop stops.
	for (int start = 0; line.length() - start > PART; start = starts.last()) {
		int end = start + PART;
		int blank = end - 1;
		while (blank >= start + PART / 2 && !line.at(blank).isSpace())
			--blank;
		if (blank >= start + PART / 2)
			end = blank + 1;
		else if (line.at(end - 1).isHighSurrogate())
			--end;
		starts << end;
	}
	return starts;
}

void TextParts::split(const QTextBlock& block, const QTextBlockFormat& format) {
	const QVector<int> partStarts = starts(block.text());
	const int position = block.position();
	QTextCursor cursor(block);
	// from the end, so that the positions before stay where they are
	for (auto start = partStarts.crbegin(); start != partStarts.crend(); ++start) {
		cursor.setPosition(position + *start);
		cursor.insertBlock(format);
	}
}

} // namespace Loom
