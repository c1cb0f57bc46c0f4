#include "Loom_TextFrameInformations.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

#include <utility>

#include "Loom_TextFrame.h"

namespace Loom {

int TextFrameInformations::m_pixelStep = 5;

QSizeF totalTextSize(QTextDocument* textDocument) {
	QAbstractTextDocumentLayout* layout = textDocument->documentLayout();
	QRectF bounds;
	for (QTextBlock block = textDocument->begin(); block.isValid(); block = block.next())
		bounds |= layout->blockBoundingRect(block);
	return bounds.size();
}

TextFrameInformations::TextFrameInformations(QTextDocument* textDocument, const QString& html, bool measureAll) {
	set(textDocument, html, measureAll);
}

TextFrameInformations& TextFrameInformations::operator=(const TextFrameInformations& other) {
	TextFrameInformations tmp(other);
	swap(tmp);
	return *this;
}

void TextFrameInformations::swap(TextFrameInformations& other) {
	std::swap(m_textDocument, other.m_textDocument);
	m_infoVect.swap(other.m_infoVect);
	m_text.swap(other.m_text);
}

void TextFrameInformations::set(QTextDocument* textDocument, const QString& html, bool measureAll) {
	Q_ASSERT_X(textDocument != nullptr, "TextFrameInformations::set", "m_textDocument != 0");
	m_textDocument = textDocument;
	if (html == m_text)
		return;
	m_infoVect.clear();
	m_text = html;
	if (html.isEmpty())
		return;

	layOutHtml(m_textDocument, html, -1); // unwrapped: the natural layout
	double lastIdeal = m_textDocument->idealWidth();
	const QSizeF natural = totalTextSize(m_textDocument);
	int lines = m_textDocument->lineCount();
	m_infoVect.push_back(TextFrameInfo{lines, natural.height(), natural.width(), 1e10, lines != 0});
	if (!measureAll)
		return;

	int probe = static_cast<int>(natural.width());
	double lastHeight = natural.height();
	// Each probe either jumps below the last ideal width or steps down, so the
	// width shrinks on every pass; the line counter caps the number of layouts.
	while (probe > 10) {
		m_textDocument->setTextWidth(probe - 1);
		const double ideal = m_textDocument->idealWidth();
		const QSizeF size = totalTextSize(m_textDocument);
		if (size.height() > lastHeight) {
			++lines;
			const double maxWidth = m_infoVect.back().m_width - 1;
			m_infoVect.push_back(TextFrameInfo{lines, size.height(), size.width(), maxWidth, lines != 0});
			if (lines > 5)
				break;
			lastHeight = size.height();
		}
		else {
			m_infoVect.back().m_width = size.width();
		}
		const int next = lastIdeal > ideal ? static_cast<int>(ideal) : probe - m_pixelStep;
		probe = next < probe ? next : probe - m_pixelStep;
		lastIdeal = ideal;
	}
}

TextFrameInformations::TextFrameInfo TextFrameInformations::sizeForMaximumWidth(double maxWidth, bool /*measureAll*/) const {
	if (m_infoVect.empty())
		return TextFrameInfo();
	if (maxWidth < 0) {
		Q_ASSERT_X(m_infoVect.front().isValid(), "TextFrameInformations::sizeForMaximumWidth", "m_infoVect.front().isValid()");
		return m_infoVect.front();
	}
	for (const TextFrameInfo& info : m_infoVect) {
		if (info.isValid() && info.m_width <= maxWidth && maxWidth < info.m_maxWidth)
			return info;
	}
	for (auto it = m_infoVect.rbegin(); it != m_infoVect.rend(); ++it) {
		if (it->isValid())
			return *it;
	}
	return TextFrameInfo();
}

} // namespace Loom
