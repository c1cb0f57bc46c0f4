#include "Loom_TextFrameInformations.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

#include <limits>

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

void TextFrameInformations::swap(TextFrameInformations& other) {
	m_series.swap(other.m_series);
}

void TextFrameInformations::set(QTextDocument* textDocument, const QString& html, bool measureAll) {
	Q_ASSERT_X(textDocument != nullptr, "TextFrameInformations::set", "m_textDocument != 0");
	if (m_series != nullptr && html == m_series->m_text) {
		m_series->m_textDocument = textDocument;
		return;
	}
	// copies keep the old text's measurements
	m_series = std::make_shared<Series>();
	m_series->m_textDocument = textDocument;
	m_series->m_text = html;
	m_series->start(measureAll);
}

void TextFrameInformations::Series::start(bool measureAll) {
	if (m_text.isEmpty())
		return;
	layOutHtml(m_textDocument, m_text, -1); // unwrapped: the natural layout
	m_lastIdeal = m_textDocument->idealWidth();
	const QSizeF natural = totalTextSize(m_textDocument);
	const int lines = m_textDocument->lineCount();
	m_infoVect.push_back(TextFrameInfo{lines, natural.height(), natural.width(), 1e10, lines != 0});
	m_pixelStep = TextFrameInformations::m_pixelStep;
	m_probe = static_cast<int>(natural.width());
	m_lastHeight = natural.height();
	m_done = !measureAll || m_probe <= 10;
	// nearly every request needs the natural layout's narrowest width, final once a line is added
	while (!m_done && m_infoVect.size() < 2)
		step(false);
}

void TextFrameInformations::Series::step(bool laidOut) {
	// each probe either jumps below the last ideal width or steps down, so the
	// width shrinks on every pass; measureFor stops as soon as a width is served,
	// so a text is narrowed only as far as its cell asks, however many lines that takes
	if (!laidOut)
		m_textDocument->setTextWidth(m_probe - 1);
	const double ideal = m_textDocument->idealWidth();
	const QSizeF size = totalTextSize(m_textDocument);
	if (size.height() > m_lastHeight) {
		const int lines = m_infoVect.back().m_lineCount + 1;
		// serves every width below the last layout's: no width falls between the two
		const double maxWidth = m_infoVect.back().m_width;
		m_infoVect.push_back(TextFrameInfo{lines, size.height(), size.width(), maxWidth, lines != 0});
		m_lastHeight = size.height();
	}
	else {
		m_infoVect.back().m_width = size.width();
	}
	const int next = m_lastIdeal > ideal ? static_cast<int>(ideal) : m_probe - m_pixelStep;
	m_probe = next < m_probe ? next : m_probe - m_pixelStep;
	m_lastIdeal = ideal;
	m_done = m_probe <= 10;
}

int TextFrameInformations::Series::measureFor(double maxWidth) {
	bool loaded = false;
	for (;;) {
		for (size_t i = 0; i < m_infoVect.size(); ++i) {
			const TextFrameInfo& info = m_infoVect[i];
			if (!info.isValid() || info.m_width > maxWidth || maxWidth >= info.m_maxWidth)
				continue;
			// the layout being narrowed has its narrowest width once the next one starts
			if (i + 1 < m_infoVect.size() || m_done)
				return static_cast<int>(i);
			break;
		}
		if (m_done)
			return -1;
		// the document has measured other texts since: lay this one out again at the next probe
		if (!loaded)
			layOutHtml(m_textDocument, m_text, m_probe - 1);
		step(!loaded);
		loaded = true;
	}
}

TextFrameInformations::TextFrameInfo TextFrameInformations::sizeForMaximumWidth(double maxWidth, bool /*measureAll*/) const {
	if (m_series == nullptr || m_series->m_infoVect.empty())
		return TextFrameInfo();
	const std::vector<TextFrameInfo>& infos = m_series->m_infoVect;
	if (maxWidth < 0) {
		Q_ASSERT_X(infos.front().isValid(), "TextFrameInformations::sizeForMaximumWidth", "m_infoVect.front().isValid()");
		return infos.front();
	}
	const int index = m_series->measureFor(maxWidth);
	if (index >= 0)
		return infos[index];
	for (auto it = infos.rbegin(); it != infos.rend(); ++it) {
		if (it->isValid())
			return *it;
	}
	return TextFrameInfo();
}

double TextFrameInformations::longestWordWidth() const {
	if (m_series == nullptr || m_series->m_text.isEmpty())
		return 0;
	if (m_series->m_longestWord < 0) {
		// laid out as narrow as it goes, but broken between words only: the widest line is the widest word
		QTextDocument* document = m_series->m_textDocument;
		const QTextOption kept = document->defaultTextOption();
		QTextOption wordsWhole = kept;
		wordsWhole.setWrapMode(QTextOption::WordWrap);
		document->setDefaultTextOption(wordsWhole);
		layOutHtml(document, m_series->m_text, 1);
		m_series->m_longestWord = document->idealWidth();
		document->setDefaultTextOption(kept);
	}
	return m_series->m_longestWord;
}

const std::vector<TextFrameInformations::TextFrameInfo>& TextFrameInformations::layouts() const {
	static const std::vector<TextFrameInfo> none;
	if (m_series == nullptr)
		return none;
	m_series->measureFor(-std::numeric_limits<double>::infinity()); // no width matches: measures to the end
	return m_series->m_infoVect;
}

} // namespace Loom
