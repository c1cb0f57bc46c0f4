#include "Loom_TextFrameInformations.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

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

MeasureConditions::MeasureConditions(const QTextDocument* textDocument, const QPaintDevice* device, bool measureAll) :
	m_font(textDocument->defaultFont()),
	m_styleSheet(textDocument->defaultStyleSheet()),
	m_wrapMode(textDocument->defaultTextOption().wrapMode()),
	m_alignment(int(textDocument->defaultTextOption().alignment())),
	m_flags(int(textDocument->defaultTextOption().flags())),
	m_designMetrics(textDocument->useDesignMetrics()),
	m_deviceType(device->devType()),
	m_logicalDpiX(device->logicalDpiX()),
	m_logicalDpiY(device->logicalDpiY()),
	m_physicalDpiX(device->physicalDpiX()),
	m_physicalDpiY(device->physicalDpiY()),
	m_pixelStep(TextFrameInformations::m_pixelStep),
	m_measureAll(measureAll)
{
}

bool MeasureConditions::operator==(const MeasureConditions& other) const {
	return m_font == other.m_font && m_styleSheet == other.m_styleSheet && m_wrapMode == other.m_wrapMode
		&& m_alignment == other.m_alignment && m_flags == other.m_flags && m_designMetrics == other.m_designMetrics
		&& m_deviceType == other.m_deviceType && m_logicalDpiX == other.m_logicalDpiX
		&& m_logicalDpiY == other.m_logicalDpiY && m_physicalDpiX == other.m_physicalDpiX
		&& m_physicalDpiY == other.m_physicalDpiY && m_pixelStep == other.m_pixelStep
		&& m_measureAll == other.m_measureAll;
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
