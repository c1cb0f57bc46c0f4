#include "T2_ReportText.h"

#include <algorithm>
#include <utility>

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <Loom_TextParts.h>

namespace {

/*! Device pixels by which the lines drawn stay inside a clip: Qt draws a line that only touches it. */
constexpr double CLIP_INSET = 0.01;

/*! Device pixels by which Qt lets a line reach into the next one. */
constexpr double LINE_OVERLAP = 1.0 + CLIP_INSET;

/*! Height of the line as Qt clips it. */
double lineHeight(const QTextLine& line) {
	return line.ascent() + line.descent() + (line.leadingIncluded() ? std::max(0.0, line.leading()) : 0.0);
}

/*! Space above and below a paragraph of rich text, in pixels of the screen. */
constexpr double PARAGRAPH_MARGIN = 12;

} // namespace

ReportText::ReportText() :
	m_document(new QTextDocument)
{
}

ReportText::~ReportText() = default;

void ReportText::layOut(const QString& text, const QTextDocument& style, QPaintDevice* device, double width) {
	// a new document has no layout yet: the parts are made before anything is laid out
	m_document.reset(new QTextDocument);
	m_document->setUndoRedoEnabled(false);
	m_document->setDefaultFont(style.defaultFont());
	m_document->setDefaultStyleSheet(style.defaultStyleSheet());
	m_document->setDocumentMargin(0);
	if (Qt::mightBeRichText(text)) {
		m_document->setHtml(text);
		splitLongParagraphs();
	}
	else
		setPlainText(text);
	m_document->documentLayout()->setPaintDevice(device);
	m_document->setTextWidth(width);
	m_height = text.isEmpty() ? 0 : m_document->documentLayout()->documentSize().height();
	m_cuts = cuts();
	m_paragraphs = paragraphs();
}

void ReportText::setPlainText(const QString& text) {
	// each part is inserted whole: a cursor moved into a paragraph of millions of
	// characters would analyse all of them at every part
	QTextCursor cursor(m_document.get());
	cursor.beginEditBlock();
	const QStringList lines = text.split('\n');
	for (const QString& line : lines) {
		if (&line != &lines.first())
			cursor.insertBlock();
		int start = 0;
		for (int next : Loom::TextParts::starts(line)) {
			cursor.insertText(line.mid(start, next - start));
			cursor.insertBlock();
			start = next;
		}
		cursor.insertText(line.mid(start));
	}
	cursor.endEditBlock();
	// the space a paragraph of rich text has above and below
	QTextBlockFormat above;
	above.setTopMargin(PARAGRAPH_MARGIN);
	QTextCursor(m_document->firstBlock()).mergeBlockFormat(above);
	QTextBlockFormat below;
	below.setBottomMargin(PARAGRAPH_MARGIN);
	QTextCursor(m_document->lastBlock()).mergeBlockFormat(below);
}

double ReportText::usedWidth() const {
	if (m_height <= 0)
		return 0;
	// the ideal width leaves out where a centred or right-aligned line stands
	double right = m_document->idealWidth();
	forEachLine([&right](const QTextLine& line, const QPointF& origin) {
		right = std::max(right, origin.x() + line.naturalTextRect().right());
	});
	return right;
}

void ReportText::splitLongParagraphs() {
	// within one edit no cursor analyses the paragraph it is moved into
	QTextCursor edit(m_document.get());
	edit.beginEditBlock();
	for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
		if (!Loom::TextParts::isLong(block))
			continue;
		QTextBlockFormat first = block.blockFormat();
		QTextBlockFormat last = first;
		// the parts read on as one paragraph: no space between them, no indent or bullet of their own
		first.setBottomMargin(0);
		QTextBlockFormat inner = first;
		inner.setTopMargin(0);
		inner.setTextIndent(0);
		inner.setObjectIndex(-1);
		last.setTopMargin(0);
		last.setTextIndent(0);
		last.setObjectIndex(-1);
		QTextCursor(block).setBlockFormat(first);
		const int parts = int(Loom::TextParts::starts(block.text()).size());
		Loom::TextParts::split(block, inner);
		for (int i = 0; i < parts; ++i)
			block = block.next();
		QTextCursor(block).setBlockFormat(last);
	}
	edit.endEditBlock();
}

void ReportText::forEachLine(const std::function<void(const QTextLine&, const QPointF&)>& visit) const {
	const QAbstractTextDocumentLayout* layout = m_document->documentLayout();
	for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
		const QTextLayout* text = block.layout();
		const QPointF origin = layout->blockBoundingRect(block).topLeft() - text->boundingRect().topLeft();
		for (int i = 0; i < text->lineCount(); ++i)
			visit(text->lineAt(i), origin);
	}
}

std::vector<double> ReportText::cuts() const {
	std::vector<std::pair<double, double>> lines;
	forEachLine([&lines](const QTextLine& line, const QPointF& origin) {
		lines.emplace_back(origin.y() + line.y(), origin.y() + line.y() + lineHeight(line));
	});
	std::sort(lines.begin(), lines.end());
	// a page may end where a line begins, unless a line beside it (a table cell) goes on below
	std::vector<double> cuts;
	double bottom = 0;
	for (const auto& line : lines) {
		if (line.first > 0 && bottom <= line.first + LINE_OVERLAP)
			cuts.push_back(line.first);
		bottom = std::max(bottom, line.second);
	}
	cuts.push_back(m_height);
	return cuts;
}

double ReportText::cutAbove(double y, double top) const {
	const auto above = std::upper_bound(m_cuts.cbegin(), m_cuts.cend(), y - top);
	const double cut = above == m_cuts.cbegin() ? 0 : *(above - 1);
	return cut > 0 ? top + cut : 0;
}

void ReportText::draw(QPainter* painter, const QPointF& topLeft) const {
	painter->save();
	painter->translate(topLeft);
	painter->setPen(Qt::black);
	QAbstractTextDocumentLayout::PaintContext context;
	context.palette.setColor(QPalette::Text, Qt::black);
	if (!painter->hasClipping()) {
		m_document->documentLayout()->draw(painter, context);
		painter->restore();
		return;
	}
	// A text of hundreds of pages draws only the lines of the page. Qt draws with a paragraph
	// also the line above the clip, which would print twice: the lines of a paragraph begun
	// above are drawn here, Qt draws the paragraphs that begin on the page.
	const QRectF clip = painter->clipBoundingRect();
	const double bottom = clip.bottom() - CLIP_INSET;
	double top = clip.top() + CLIP_INSET;
	const QTextBlock begun = blockAcross(clip.top());
	if (begun.isValid()) {
		drawLines(painter, begun, clip.top() - CLIP_INSET, bottom);
		top = m_document->documentLayout()->blockBoundingRect(begun).bottom() + CLIP_INSET;
	}
	if (top < bottom) {
		context.clip = QRectF(clip.left(), top, clip.width(), bottom - top);
		m_document->documentLayout()->draw(painter, context);
	}
	painter->restore();
}

QTextBlock ReportText::blockAcross(double y) const {
	auto after = std::upper_bound(m_paragraphs.cbegin(), m_paragraphs.cend(), y,
								  [](double at, const Paragraph& p) { return at <= p.top; });
	if (after == m_paragraphs.cbegin() || (after - 1)->bottom <= y)
		return QTextBlock();
	return m_document->findBlockByNumber((after - 1)->block);
}

std::vector<ReportText::Paragraph> ReportText::paragraphs() const {
	std::vector<Paragraph> paragraphs;
	const QAbstractTextDocumentLayout* layout = m_document->documentLayout();
	for (auto it = m_document->rootFrame()->begin(); !it.atEnd(); ++it) {
		const QTextBlock block = it.currentBlock();
		if (block.isValid()) {
			const QRectF rect = layout->blockBoundingRect(block);
			paragraphs.push_back({rect.top(), rect.bottom(), block.blockNumber()});
		}
	}
	return paragraphs;
}

void ReportText::drawLines(QPainter* painter, const QTextBlock& block, double from, double to) const {
	const QTextLayout* text = block.layout();
	for (int i = 0; i < text->lineCount(); ++i) {
		const QTextLine line = text->lineAt(i);
		const double top = text->position().y() + line.y();
		// a line taller than a page was cut inside it: its rest shows below from
		const bool cutInside = top < from && top + lineHeight(line) > from + LINE_OVERLAP;
		if ((top >= from && top < to) || cutInside)
			line.draw(painter, text->position());
	}
}
