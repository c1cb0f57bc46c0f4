/*	Build-time tool: turns a help document written in HTML (with its pictures
	beside it) into an A4 PDF file with page numbers.

	A paragraph holding only "{contents}" becomes the list of chapters (the
	<h2> headings) with the page each starts on. When those pages do not settle,
	or the printed pages differ from them, no file is written and the tool fails.

	Usage: T2_HelpDocumentBuilder <input.html> <output.pdf>
*/

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QTextStream>
#include <QUrl>

#include <optional>

namespace {

const char* const CONTENTS_MARK = "{contents}";

/*! Loads the pictures the document names from the files beside it; returns those
	that cannot be read: a help text must not show empty frames.
*/
QStringList loadPictures(QTextDocument& document, const QString& folder) {
	QStringList missing;
	for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
		for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
			const QTextFormat format = it.fragment().charFormat();
			if (!format.isImageFormat())
				continue;
			const QString name = format.toImageFormat().name();
			const QImage picture(QDir(folder).filePath(name));
			if (picture.isNull())
				missing << name;
			else
				document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
		}
	}
	return missing;
}

/*! Keeps a unit (kg/m², W/(m²K)), a fraction or a path on one line: the toolkit breaks a line
	after a slash that a letter or a bracket follows, so a slash within a word gets a word joiner
	after it, which prints as nothing.
*/
void joinAfterSlashes(QTextDocument& document) {
	for (QTextCursor at = document.find("/"); !at.isNull(); at = document.find("/", at)) {
		const QString text = at.block().text();
		// the cursor selects the slash and stands after it
		const int after = at.positionInBlock();
		if (after >= 2 && after < text.size() && !text[after - 2].isSpace() && !text[after].isSpace()) {
			at.clearSelection();
			at.insertText(QString(QChar(0x2060)));
		}
	}
}

/*! The chapter headings of the source in their order. */
QStringList chapterHeadings(const QString& html) {
	QStringList headings;
	QRegularExpressionMatchIterator it = QRegularExpression("<h2[^>]*>([^<]+)</h2>").globalMatch(html);
	while (it.hasNext())
		headings << it.next().captured(1).simplified();
	return headings;
}

/*! The contents as a table of headings and page numbers, in place of the mark. */
QString withContents(QString html, const QStringList& headings, const QList<int>& pages) {
	QString rows;
	for (int i = 0; i < headings.size(); ++i)
		rows += QString("<tr><td>%1</td><td align=\"right\">%2</td></tr>\n").arg(headings[i]).arg(pages.value(i, 99));
	return html.replace(QString("<p>%1</p>").arg(CONTENTS_MARK),
		QString("<table cellspacing=\"0\" width=\"100%\">\n%1</table>").arg(rows));
}

/*! A4 pages of the printer's size with 2 cm margins, as the toolkit prints a document. */
class Pages {
public:
	Pages(QTextDocument& document, QPrinter& printer) : m_document(document) {
		// the layout gives frame margins in pixels of 96 dpi and scales them to the printer
		const double layoutDpi = 96;
		const double margin = 2 / 2.54 * layoutDpi;
		const double scale = printer.logicalDpiY() / layoutDpi;
		QTextFrameFormat frame = m_document.rootFrame()->frameFormat();
		frame.setMargin(margin);
		m_document.rootFrame()->setFrameFormat(frame);
		m_body = QRectF(0, 0, printer.width(), printer.height());
		m_document.setPageSize(m_body.size());
		m_pageNumberPos = QPointF(m_body.width() - margin * scale, m_body.height() - margin * scale
			+ QFontMetrics(m_document.defaultFont(), &printer).ascent() + 5 * scale);
	}

	/*! The page of the block's first line: a line that does not fit moves down, its block's top stays. */
	int pageOf(const QTextBlock& block) const {
		double top = m_document.documentLayout()->blockBoundingRect(block).top();
		if (block.layout() != nullptr && block.layout()->lineCount() > 0)
			top += block.layout()->lineAt(0).y();
		return int(top / m_body.height()) + 1;
	}

	/*! Moves to the next page a heading at the foot of a page whose text is on the next, and a
		paragraph that would leave a lone line on either side of a page break. Answers whether it
		moved one; the pages below it are then laid out anew.
	*/
	bool keepBlocksTogether() {
		for (QTextBlock block = m_document.begin(); block.isValid() && block.next().isValid(); block = block.next()) {
			QTextBlockFormat format = block.blockFormat();
			// a block moved once stays where it is: what it starts is taller than what a page holds
			if (format.pageBreakPolicy() != QTextFormat::PageBreak_Auto || QTextCursor(block).currentTable() != nullptr)
				continue;
			const bool move = format.headingLevel() != 0 ? pageOf(block) != pageOf(block.next()) : leavesALoneLine(block);
			if (!move)
				continue;
			format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
			QTextCursor(block).setBlockFormat(format);
			// after a change the layout only shifts the blocks below, without breaking them into
			// pages anew: laid out whole, the pages are those that are printed
			m_document.markContentsDirty(0, m_document.characterCount());
			return true;
		}
		return false;
	}

	/*! Whether the block is broken across pages with one line alone before or after the break. */
	bool leavesALoneLine(const QTextBlock& block) const {
		// the layout lays a block out when it is asked for its place
		const double top = m_document.documentLayout()->blockBoundingRect(block).top();
		const QTextLayout* layout = block.layout();
		const int count = layout != nullptr ? layout->lineCount() : 0;
		if (count < 2)
			return false;
		const int first = int((top + layout->lineAt(0).y()) / m_body.height());
		int before = 0;
		while (before < count && int((top + layout->lineAt(before).y()) / m_body.height()) == first)
			++before;
		return before < count && (before == 1 || count - before == 1);
	}

	/*! The page of every chapter heading, in document order. */
	QList<int> chapterPages() const {
		QList<int> pages;
		for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
			if (block.blockFormat().headingLevel() == 2)
				pages << pageOf(block);
		}
		return pages;
	}

	/*! Draws every page; pictures are stored without loss, so that small text stays sharp. */
	void print(QPrinter& printer) const {
		QPainter painter(&printer);
		painter.setRenderHint(QPainter::LosslessImageRendering);
		const int count = m_document.pageCount();
		for (int page = 1; page <= count; ++page) {
			if (page > 1)
				printer.newPage();
			printPage(painter, page);
		}
	}

private:
	void printPage(QPainter& painter, int page) const {
		painter.save();
		const QRectF view(0, (page - 1) * m_body.height(), m_body.width(), m_body.height());
		painter.translate(0, -view.top());
		painter.setClipRect(view);
		QAbstractTextDocumentLayout::PaintContext context;
		context.clip = view;
		context.palette.setColor(QPalette::Text, Qt::black);
		m_document.documentLayout()->draw(&painter, context);
		painter.setClipping(false);
		painter.setFont(m_document.defaultFont());
		const QString number = QString::number(page);
		painter.drawText(QPointF(m_pageNumberPos.x() - painter.fontMetrics().horizontalAdvance(number),
								 m_pageNumberPos.y() + view.top()), number);
		painter.restore();
	}

	QTextDocument&	m_document;
	QRectF			m_body;
	QPointF			m_pageNumberPos;
};

/*! Lays the document out on the printer's pages: headings kept with their text, no lone line of
	a paragraph at a page break, and the contents filled with the pages of the chapters. Answers the pages the contents list, or
	nothing when a picture is missing or the pages do not settle.
*/
std::optional<QList<int>> layOut(QTextDocument& document, QPrinter& printer, const QString& html,
								 const QString& folder) {
	const QStringList headings = chapterHeadings(html);
	QList<int> pages;
	// the page numbers can move a chapter only when the contents change length: twice settles them
	for (int pass = 0; pass < 3; ++pass) {
		document.setHtml(withContents(html, headings, pages));
		joinAfterSlashes(document);
		const QStringList missing = loadPictures(document, folder);
		if (!missing.isEmpty()) {
			QTextStream(stderr) << "Missing pictures: " << missing.join(", ") << "\n";
			return std::nullopt;
		}
		Pages layout(document, printer);
		while (layout.keepBlocksTogether()) {
		}
		const QList<int> found = layout.chapterPages();
		if (found == pages)
			return pages;
		pages = found;
	}
	QTextStream(stderr) << "The page numbers of the contents do not settle\n";
	return std::nullopt;
}

/*! The pages as a line of numbers. */
QString pageList(const QList<int>& pages) {
	QStringList numbers;
	for (int page : pages)
		numbers << QString::number(page);
	return numbers.join(' ');
}

} // namespace

int main(int argc, char* argv[]) {
	QGuiApplication app(argc, argv);
	const QStringList args = app.arguments();
	if (args.size() != 3) {
		QTextStream(stderr) << "Usage: " << args.value(0) << " <input.html> <output.pdf>\n";
		return 2;
	}

	QFile input(args[1]);
	if (!input.open(QIODevice::ReadOnly)) {
		QTextStream(stderr) << "Cannot read '" << args[1] << "'\n";
		return 1;
	}

	QPrinter printer(QPrinter::HighResolution);
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setOutputFileName(args[2]);
	printer.setPageSize(QPageSize(QPageSize::A4));
	printer.setCreator("Vexalon 2 Pro");

	QTextDocument document;
	// laid out for the printer from the start, as the toolkit prints a document
	document.documentLayout()->setPaintDevice(&printer);
	QFont font("DejaVu Sans");
	font.setPointSizeF(10);
	document.setDefaultFont(font);
	// pictures are named relative to the document
	const std::optional<QList<int>> listed =
		layOut(document, printer, QString::fromUtf8(input.readAll()), QFileInfo(args[1]).absolutePath());
	if (!listed)
		return 1;
	// printed as laid out anew: a manual whose contents give other pages is not written
	const Pages pages(document, printer);
	if (pages.chapterPages() != *listed) {
		QTextStream(stderr) << "The contents list the chapters on pages " << pageList(*listed)
							<< ", they are printed on pages " << pageList(pages.chapterPages()) << "\n";
		return 1;
	}

	printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle));
	pages.print(printer);

	if (!QFileInfo(args[2]).isFile() || QFileInfo(args[2]).size() == 0) {
		QTextStream(stderr) << "Cannot write '" << args[2] << "'\n";
		return 1;
	}
	return 0;
}

