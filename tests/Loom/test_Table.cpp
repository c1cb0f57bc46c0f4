/*
 * Tests the table type with GoogleTest: its structure calls (counts, size rules, merged blocks,
 * borders), its layout on a paint device, its painting, and its splitting into parts of limited
 * height. Most tests build a Table, change it, call tableRect with a device and an available width
 * to lay it out, and then read column sizes, rectangles or lines. Painting tests draw through
 * drawTable onto white images and measure the dark pixels with the helpers in the anonymous
 * namespace. QSignalSpy counts the changed signal, so several tests rely on setters emitting it
 * only when a value really changes.
 */
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cmath>
#include <memory>

#include "Loom_Table.h"
#include "PdfTools.h"

using Loom::CellSizeFormater;
using Loom::Table;
using Loom::TableCell;

namespace {

// Builds a white ARGB image of the given resolution. Qt stores resolution in dots per metre, so
// dpi is divided by 0.0254 metres per inch: 96 dpi gives qRound(3779.5...) = 3780. The layout
// scales by this value: the tests expect a resolution of 1.0 at 96 dpi and 6.25 at 600 dpi.
QImage whiteImage(int w, int h, double dpi = 96) {
	QImage img(w, h, QImage::Format_ARGB32);
	img.setDotsPerMeterX(qRound(dpi / 0.0254));
	img.setDotsPerMeterY(qRound(dpi / 0.0254));
	// A white fill means that every dark pixel darkBounds finds was drawn by the table.
	img.fill(Qt::white);
	return img;
}

// A table without spacing and margins whose columns want exactly the given
// widths: empty cells whose left margin is the wanted width.
void setWantedWidths(Table& t, const std::vector<double>& widths) {
	// Clearing sets the counts to zero, so the following setColumnsRows always changes them and
	// rebuilds the cells. As a result, nothing from a previous case survives when
	// ColumnDistribution reuses one table.
	t.clear();
	t.setColumnsRows(static_cast<unsigned int>(widths.size()), 1, 0);
	t.setSpacing(0);
	t.setMargin(0);
	// With spacing and margin at zero, the left margin is the only width an empty cell has, so it
	// becomes exactly the column's wanted width.
	for (unsigned int c = 0; c < widths.size(); ++c)
		t.cell(c, 0).setLeftMargin(widths[c]);
}

// Only meaningful after tableRect has laid the table out, since columnSize reports the laid-out
// widths.
std::vector<double> columnWidths(const Table& t) {
	std::vector<double> w;
	for (unsigned int c = 0; c < t.columnCount(); ++c)
		w.push_back(t.columnSize(c));
	return w;
}

// Inclusive pixel box. It starts inverted, so the first dark pixel sets all four edges; if no
// pixel is dark, right stays -1, which empty() checks.
struct Bounds {
	int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
	bool empty() const { return right < 0; }
	int width() const { return right - left + 1; }
	int height() const { return bottom - top + 1; }
};

// Bounding box of the dark pixels inside a region.
Bounds darkBounds(const QImage& img, const QRect& region) {
	Bounds b;
	// Clipping the region to the image keeps pixel() from being asked for coordinates outside it.
	const QRect r = region.intersected(img.rect());
	for (int y = r.top(); y <= r.bottom(); ++y)
		for (int x = r.left(); x <= r.right(); ++x)
			if (qGray(img.pixel(x, y)) < 128) {
				b.left = std::min(b.left, x);
				b.right = std::max(b.right, x);
				b.top = std::min(b.top, y);
				b.bottom = std::max(b.bottom, y);
			}
	return b;
}

} // namespace

// When setColumnsRows gets the same counts, it keeps the cells and only stores the header count.
// Other counts rebuild the cells. New columns start as Expanding and rows as FitContent, while
// columns that remain keep their rule.
TEST(TableStructure, SetColumnsRowsKeepsOrRebuilds) {
	// QSize(-1, -1) is the table size that clear() also restores.
	Table t(nullptr, true, QSize(-1, -1));
	t.setColumnsRows(2, 2, 0);
	t.setCellText(1, 1, "x", Qt::AlignRight);
	t.setColumnSizeFormat(1, CellSizeFormater::Fixed, 80);
	t.setColumnsRows(2, 2, 1);
	EXPECT_EQ(t.cell(1, 1).text(), "x") << "same counts keep the cells";
	EXPECT_EQ(t.headerRowCount(), 1u) << "the header-row count is always stored";

	t.setColumnsRows(3, 2, 0);
	EXPECT_EQ(t.cell(1, 1).text(), "") << "other counts discard every cell";
	EXPECT_EQ(t.columnSizeFormat(0), CellSizeFormater::Expanding);
	EXPECT_EQ(t.columnSizeFormat(1), CellSizeFormater::Fixed) << "remaining columns keep their rule";
	EXPECT_EQ(t.columnSizeFormat(2), CellSizeFormater::Expanding);
	EXPECT_EQ(t.rowSizeFormat(0), CellSizeFormater::FitContent);
	EXPECT_EQ(t.rowSizeFormat(1), CellSizeFormater::FitContent);
}

// Expanding is refused without a signal. Each Fixed call with a new value emits changed, and 90
// replaces 80. The first FitContent emits and its identical repeat does not, so the count ends at
// 3.
TEST(TableStructure, SizeFormatRules) {
	Table t(nullptr, true, QSize(-1, -1));
	t.setColumnsRows(2, 1, 0);
	QSignalSpy spy(&t, &Table::changed);
	t.setColumnSizeFormat(0, CellSizeFormater::Expanding, 10);
	EXPECT_EQ(spy.count(), 0) << "Expanding cannot be set";
	t.setColumnSizeFormat(0, CellSizeFormater::Fixed, 80);
	t.setColumnSizeFormat(0, CellSizeFormater::Fixed, 90);
	EXPECT_EQ(spy.count(), 2);
	t.setColumnSizeFormat(1, CellSizeFormater::FitContent, 0);
	t.setColumnSizeFormat(1, CellSizeFormater::FitContent, 0);
	EXPECT_EQ(spy.count(), 3) << "an unchanged non-fixed rule is ignored";

	// Zero spacing and margin let the laid-out width equal the fixed value exactly.
	QImage img = whiteImage(500, 200);
	t.setSpacing(0);
	t.setMargin(0);
	t.tableRect(&img, 400);
	EXPECT_DOUBLE_EQ(t.columnSize(0), 90) << "the second fixed value counts";
}

// The shares are percentages of the table width set in the constructor: 50 of 400 gives 200 and 25
// gives 100. The whole call emits changed once.
TEST(TableStructure, FixedColumnSharesOfTheTableWidth) {
	Table t(nullptr, true, QSize(400, -1));
	t.setColumnsRows(4, 1, 0);
	QSignalSpy spy(&t, &Table::changed);
	// a missing or non-positive share makes the column fit its content
	t.setFixedColumnSizes({50, 0, 25});
	EXPECT_EQ(spy.count(), 1);
	EXPECT_EQ(t.columnSizeFormat(0), CellSizeFormater::Fixed);
	EXPECT_EQ(t.columnSizeFormat(1), CellSizeFormater::FitContent);
	EXPECT_EQ(t.columnSizeFormat(2), CellSizeFormater::Fixed);
	EXPECT_EQ(t.columnSizeFormat(3), CellSizeFormater::FitContent);

	QImage img = whiteImage(500, 200);
	t.tableRect(&img, 400);
	EXPECT_DOUBLE_EQ(t.columnSize(0), 200);
	EXPECT_DOUBLE_EQ(t.columnSize(2), 100);
}

// The test expects none of these five calls to emit changed. Spacing 2 and outer frame 0 are also
// what clear() restores, and the background call with true colours every cell.
TEST(TableStructure, PropertiesSignalOnlyOnChange) {
	Table t(nullptr, true, QSize(-1, -1));
	t.setColumnsRows(2, 2, 0);
	QSignalSpy spy(&t, &Table::changed);
	t.setInnerFrameWidth(1.0);
	t.setSpacing(2.0);
	t.setMargin(2.0);
	t.setOuterFrameWidth(0);
	t.setBackgroundColor(Qt::red, true);
	EXPECT_EQ(spy.count(), 0);
	EXPECT_EQ(t.cell(1, 1).backgroundColor(), QColor(Qt::red));

	t.cell(0, 0).setBorderWidth(TableCell::TopBorder, 3);
	// A new inner frame width overwrites every border of every cell, including the 3 just given to
	// the top border of cell (0, 0), and emits changed once.
	t.setInnerFrameWidth(0.5);
	EXPECT_EQ(spy.count(), 1);
	EXPECT_EQ(t.cell(0, 0).borderWidth(TableCell::TopBorder), 0.5) << "all borders of every cell";
}

// Clearing zeroes the counts, restores spacing 2 and outer frame 0, drops merged blocks and the
// table size, and an empty table then lays out to a null rectangle.
TEST(TableStructure, ClearResetsEverything) {
	Table t(nullptr, true, QSize(300, 200));
	t.setColumnsRows(2, 2, 1);
	t.setSpacing(5);
	t.setOuterFrameWidth(2);
	ASSERT_TRUE(t.mergeCells(0, 0, 2, 1));
	t.clear();
	EXPECT_EQ(t.columnCount(), 0u);
	EXPECT_EQ(t.rowCount(), 0u);
	EXPECT_EQ(t.headerRowCount(), 0u);
	EXPECT_EQ(t.spacing(), 2.0);
	EXPECT_EQ(t.outerFrameWidth(), 0.0);
	EXPECT_TRUE(t.mergedCells().empty());
	EXPECT_EQ(t.tableSize(), QSizeF(-1, -1));
	QImage img = whiteImage(100, 100);
	EXPECT_EQ(t.tableRect(&img, 100), QRectF());
}

TEST(TableCell, BorderFlags) {
	TableCell c(1.0);
	// The setter accepts a mask of edges, while the getter answers only for a single edge and
	// gives 0 for a combination or for no edge at all.
	c.setBorderWidth(TableCell::AllBorders, 0.5);
	for (TableCell::CellBorder b : {TableCell::LeftBorder, TableCell::RightBorder, TableCell::TopBorder, TableCell::BottomBorder})
		EXPECT_EQ(c.borderWidth(b), 0.5);
	c.setBorderWidth(TableCell::BottomBorder, 0);
	EXPECT_EQ(c.borderWidth(TableCell::BottomBorder), 0);
	EXPECT_EQ(c.borderWidth(TableCell::TopBorder), 0.5);
	EXPECT_EQ(c.borderWidth(TableCell::CellBorder(TableCell::LeftBorder | TableCell::TopBorder)), 0) << "a combination names no edge";
	EXPECT_EQ(c.borderWidth(TableCell::CellBorder(0)), 0);

	// edges combine into one mask
	c.setBorderWidth(TableCell::LeftBorder | TableCell::TopBorder, 2);
	EXPECT_EQ(c.borderWidth(TableCell::LeftBorder), 2);
	EXPECT_EQ(c.borderWidth(TableCell::TopBorder), 2);
	EXPECT_EQ(c.borderWidth(TableCell::RightBorder), 0.5);
	EXPECT_EQ(c.borderWidth(TableCell::BottomBorder), 0);
}

// As used here, the arguments of mergeCells are the first column, the first row, a column count
// and a row count, so (0, 0, 2, 1) covers columns 0 and 1 of row 0. A block fails if it touches a
// merged cell or leaves the table. mergeIndex gives the block's index in mergedCells, or -1 for a
// cell outside any block.
TEST(TableMerge, BlocksAndLookups) {
	Table t(nullptr, true, QSize(-1, -1));
	t.setColumnsRows(3, 3, 0);
	EXPECT_TRUE(t.mergeCells(0, 0, 2, 1));
	EXPECT_FALSE(t.mergeCells(1, 0, 1, 2)) << "cell (1, 0) is merged already";
	EXPECT_FALSE(t.mergeCells(2, 2, 2, 1)) << "leaves the table";
	EXPECT_FALSE(t.mergeCells(1, 2, 1, 2)) << "leaves the table";
	EXPECT_TRUE(t.mergeCells(1, 1, 2, 2));
	EXPECT_EQ(t.mergeIndex(1, 0), 0);
	EXPECT_EQ(t.mergeIndex(2, 2), 1) << "any cell of a block";
	EXPECT_EQ(t.mergeIndex(0, 2), -1);
	// multiColMerge is true for a block more than one column wide, multiRowMerge for one more than
	// one row high; the block at (1, 1) spans both.
	EXPECT_TRUE(t.multiColMerge(0, 0));
	EXPECT_FALSE(t.multiRowMerge(0, 0));
	EXPECT_TRUE(t.multiRowMerge(2, 1));
	EXPECT_FALSE(t.multiColMerge(0, 2));

	// a new row count keeps the blocks that still fit; their cells stay merged,
	// so no second block can overlap them
	t.setColumnsRows(3, 2, 0);
	ASSERT_EQ(t.mergedCells().size(), 1u) << "the block reaching row 2 is gone";
	// Casting to a const reference selects the const overload of cell().
	EXPECT_TRUE(static_cast<const Table&>(t).cell(1, 0).isMerged());
	EXPECT_FALSE(static_cast<const Table&>(t).cell(2, 1).isMerged());
	EXPECT_FALSE(t.mergeCells(0, 0, 1, 2)) << "cell (0, 0) is in the kept block";
	EXPECT_TRUE(t.mergeCells(2, 0, 1, 2));
}

// Each case lays out one row of empty cells, built by setWantedWidths, and compares the column
// widths with hand-computed results.
TEST(TableLayout, ColumnDistribution) {
	struct Case {
		const char* name;
		std::vector<double> wanted;
		int fixedColumn; // -1: none
		double available;
		std::vector<double> expected;
	};
	// Expanding 200 wanted into 260 shares the extra 60 as 20 per column. With column 1 fixed, it
	// keeps 50, its share goes unused, and the table is 240 wide. Shrinking 240 into 180 caps all
	// three at 60. With 200, the 50 column lies under the average and stays, so 150 splits into 75
	// and 75. A fixed 200 beside 50 into 150 is capped to 100.
	const Case cases[] = {
		{"expand equally", {100, 50, 50}, -1, 260, {120, 70, 70}},
		{"extra shared by all columns", {100, 50, 50}, 1, 260, {120, 50, 70}},
		{"shrink, cap at second step", {100, 80, 60}, -1, 180, {60, 60, 60}},
		{"shrink, small column kept", {100, 90, 50}, -1, 200, {75, 75, 50}},
		{"single column capped", {500}, -1, 300, {300}},
		{"shrink caps fixed columns too", {200, 50}, 0, 150, {100, 50}},
	};
	QImage img = whiteImage(1000, 200);
	Table t(nullptr, true, QSize(-1, -1));
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		setWantedWidths(t, c.wanted);
		// The fixed value equals the wanted width, so only the rule differs from the unfixed
		// cases.
		if (c.fixedColumn >= 0)
			t.setColumnSizeFormat(c.fixedColumn, CellSizeFormater::Fixed, c.wanted[c.fixedColumn]);
		const QRectF r = t.tableRect(&img, c.available);
		// At 96 dpi the scale is 1, so the expected widths are device pixels.
		ASSERT_DOUBLE_EQ(t.resolution(), 1.0);
		const std::vector<double> widths = columnWidths(t);
		ASSERT_EQ(widths.size(), c.expected.size());
		double total = 0;
		for (size_t i = 0; i < widths.size(); ++i) {
			EXPECT_NEAR(widths[i], c.expected[i], 1e-9) << "column " << i;
			total += c.expected[i];
		}
		// With zero spacing and margin, the table width is just the sum of the columns.
		EXPECT_NEAR(r.width(), total, 1e-9);
	}
}

// A column that gives way to the others never gets narrower than the longest word of its texts,
// and its text is laid out at least that wide, so no word breaks inside itself; a merged block
// widens its columns to its own longest word. Where the words alone need more room than there
// is, they stay whole and the table runs over. Word widths measured with the font's metrics.
TEST(TableLayout, ShrinkingKeepsEveryWordWhole) {
	const QString longWord = QString::fromUtf8("Wärmedurchgangskoeffizient");
	QImage img = whiteImage(1000, 400);
	Table t(nullptr, true, QSize(-1, -1));
	t.setColumnsRows(3, 2, 0);
	t.setSpacing(0);
	t.setMargin(0);
	t.setCellText(0, 0, longWord + " des Bauteils (feuchteabhängig)", Qt::AlignLeft);
	t.setCellText(1, 0, "a rather long text of short words that gives way as well", Qt::AlignLeft);
	t.setCellText(2, 0, "x", Qt::AlignLeft);
	t.setCellText(0, 1, "merged", Qt::AlignLeft);
	ASSERT_TRUE(t.mergeCells(0, 1, 3, 1));
	// The word is measured in the table's default font in device pixels. Both checks below allow
	// one pixel for rounding.
	img.setDevicePixelRatio(1);
	QPainter measure(&img);
	measure.setFont(t.defaultFont());
	const double word = measure.fontMetrics().horizontalAdvance(longWord);
	measure.end();
	// The widest room lets the other columns shrink down to the exact available width. Where the
	// long word plus 100 does not fit, the table may end up wider than the room.
	for (double available : {400.0, 250.0, 120.0}) {
		SCOPED_TRACE(available);
		const QRectF r = t.tableRect(&img, available);
		EXPECT_GE(t.columnSize(0) + 1, word);
		EXPECT_GE(t.cell(0, 0).textRect().width() + 1, word);
		// the other columns still give way while the room allows
		if (word + 100 < available)
			EXPECT_NEAR(r.width(), available, 1);
		else
			EXPECT_GT(r.width(), available - 1) << "the words stay whole and the table runs over";
	}
	// a merged block's longest word widens its columns
	t.setCellText(0, 0, "a", Qt::AlignLeft);
	// Column 0 now holds a single letter, so only the merged block carries the long word, and at
	// width 60 the three columns together must still reach it.
	t.setCellText(0, 1, longWord, Qt::AlignLeft);
	t.tableRect(&img, 60);
	EXPECT_GE(t.columnSize(0) + t.columnSize(1) + t.columnSize(2) + 1, word);
}

// A label squeezed by a value that cannot wrap wraps to as many lines as its column needs, on the
// screen as on a printer: however many lines that makes, its text rectangle stays inside the room
// of its cell, so nothing is clipped, as long as the column holds the longest word.
TEST(TableLayout, WrappedTextStaysInsideItsCell) {
	// The label is many short words, while the value's pre whitespace makes it one unbreakable run
	// that squeezes the label.
	const QString label = "one two three four five six seven eight nine ten eleven twelve thirteen fourteen";
	const QString value = "<span style='white-space:pre'>0.265 W/(m2K)</span>";
	QImage screen = whiteImage(2000, 400);
	QImage fine = whiteImage(4000, 800, 600);
	QTemporaryDir dir;
	QPrinter printer(QPrinter::HighResolution);
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setOutputFileName(dir.filePath("cells.pdf"));
	// Each device lays out at its own resolution, so word widths and cell spaces are measured
	// again for each.
	const std::pair<const char*, QPaintDevice*> devices[] = {{"screen", &screen}, {"600 dpi image", &fine},
															 {"PDF printer", &printer}};
	for (const auto& device : devices) {
		// the label column's room in widths of its longest word: one word a line, two or three
		for (double words : {1.0, 1.6, 2.5}) {
			SCOPED_TRACE(QString("%1, %2 words").arg(device.first).arg(words).toStdString());
			Table t(nullptr, true, QSize(-1, -1));
			t.setColumnsRows(2, 1, 0);
			t.setMargin(0);
			t.setCellText(0, 0, label, Qt::AlignLeft);
			t.setCellText(1, 0, value, Qt::AlignLeft);
			// A first layout at width 0 only measures the longest words and the cell space on this
			// device.
			t.tableRect(device.second, 0);
			const double word = std::ceil(t.cell(0, 0).longestWordWidth());
			const double space = t.cellWidthSpace(t.cell(0, 0));
			// The room is the space of both cells, plus the unbreakable value, plus a number of
			// label-word widths. The +1 on the table size and the width makes up for truncating to
			// int.
			const double available = 2 * space + std::ceil(t.cell(1, 0).longestWordWidth()) + words * word;
			t.setTableSize(QSize(int(available) + 1, -1));
			t.tableRect(device.second, int(available) + 1);
			ASSERT_GE(t.columnSize(0), space + word) << "the label column holds its longest word";
			ASSERT_LT(t.columnSize(0), space + 3 * word) << "the label wraps";
			// On every device and room, the text rectangle of each cell must fit inside its
			// maximal text rectangle in both directions, up to 1e-9.
			for (unsigned int col = 0; col < 2; ++col) {
				const TableCell& c = t.cell(col, 0);
				SCOPED_TRACE(col);
				EXPECT_LE(c.textRect().width(), c.maxTextRect().width() + 1e-9);
				EXPECT_LE(c.textRect().height(), c.maxTextRect().height() + 1e-9);
			}
		}
	}
}

TEST(TableLayout, MergedBlockWidensItsColumns) {
	Table t(nullptr, true, QSize(-1, -1));
	t.setColumnsRows(2, 2, 0);
	t.setSpacing(2);
	t.setMargin(0);
	// two columns wanting 40 each: cell space 2*2 + margins 36
	t.cell(0, 1).setLeftMargin(36);
	t.cell(1, 1).setLeftMargin(36);
	const QString text = "a rather long caption over both columns";
	t.setCellText(0, 0, text, Qt::AlignLeft);
	ASSERT_TRUE(t.mergeCells(0, 0, 2, 1));
	t.setColumnSizeFormat(0, CellSizeFormater::FitContent, 0);
	t.setColumnSizeFormat(1, CellSizeFormater::FitContent, 0);

	QImage img = whiteImage(2000, 200);
	// A margin-free document on the same device measures the caption's one-line width, which must
	// exceed the 80 both columns want so that the block forces them wider.
	QTextDocument probe;
	probe.documentLayout()->setPaintDevice(&img);
	probe.setDocumentMargin(0);
	probe.setHtml(text);
	const double natural = probe.idealWidth();
	ASSERT_GT(natural, 80);

	t.tableRect(&img, 1500);
	// room = 80 - 4 - natural < 0: each column grows by half of it
	const double grow = (natural + 4 - 80) / 2;
	EXPECT_NEAR(t.columnSize(0), 40 + grow, 1.0);
	EXPECT_NEAR(t.columnSize(1), 40 + grow, 1.0);
	// The block's cell rectangle spans exactly the two column widths.
	EXPECT_NEAR(t.mergedCells()[0].m_cellRect.width(), t.columnSize(0) + t.columnSize(1), 1e-9);
}

// A 600 dpi image scales by 600 / 96 = 6.25. The cell's width space is 2 * 12.5 = 25, so both the
// spacing and the frame are scaled.
TEST(TableLayout, ResolutionScalesScreenPixels) {
	Table t(nullptr, true, QSize(-1, -1));
	t.setColumnsRows(1, 1, 0);
	t.setOuterFrameWidth(1.5);
	QImage img = whiteImage(3000, 3000, 600);
	t.tableRect(&img, 2000);
	EXPECT_DOUBLE_EQ(t.resolution(), 6.25);
	EXPECT_DOUBLE_EQ(t.cellWidthSpace(t.cell(0, 0)), 25.0) << "spacing 2 becomes 12.5 device pixels a side";

	// the outline is drawn with a pen of 1.5 * 6.25 = 9.375 pixels
	{
		QPainter p(&img);
		// With the inner frame at 0, only the outline crosses the column of pixels at the cell's
		// centre. The loop counts dark pixels within 10 rows of its top edge, and the 9.375-pixel
		// pen may cover 9 or 10.
		t.setInnerFrameWidth(0);
		t.drawTable(&p, QPointF(100, 100));
	}
	const QRectF cell = t.cell(0, 0).cellRect().translated(100, 100);
	const int x = qRound(cell.center().x());
	int thickness = 0;
	for (int y = qRound(cell.top()) - 10; y < qRound(cell.top()) + 10; ++y)
		if (qGray(img.pixel(x, y)) < 128)
			++thickness;
	EXPECT_GE(thickness, 9);
	EXPECT_LE(thickness, 10);
}

// Without a change in between, the second call returns the first layout even at half the width. A
// new cell text invalidates it, and the fresh layout at 300 is narrower than the one at 600.
TEST(TableLayout, ValidLayoutIsCached) {
	Table t(nullptr, true, QSize(-1, -1));
	t.setColumnsRows(2, 1, 0);
	t.setCellText(0, 0, "left", Qt::AlignLeft);
	QImage img = whiteImage(800, 100);
	const QRectF a = t.tableRect(&img, 600);
	const QRectF b = t.tableRect(&img, 300);
	EXPECT_EQ(a, b) << "no change in between: the old layout stays";
	t.setCellText(1, 0, "right", Qt::AlignLeft);
	EXPECT_LT(t.tableRect(&img, 300).width(), a.width());
}

// m_pixelStep is static, so each layout sets it for every table; it is read right after each
// layout. 200 rows give a step of 10, while 99 or 3 rows give 5.
TEST(TableLayout, LongTablesCoarsenTheSearchStep) {
	QImage img = whiteImage(400, 100);
	for (const auto& rowsAndStep : {std::pair<unsigned int, int>{200, 10}, {99, 5}, {3, 5}}) {
		Table t(nullptr, true, QSize(-1, -1));
		t.setColumnsRows(1, rowsAndStep.first, 0);
		t.tableRect(&img, 300);
		EXPECT_EQ(Loom::TextFrameInformations::m_pixelStep, rowsAndStep.second) << rowsAndStep.first << " rows";
	}
}

// The fixed 80-pixel column wraps six words onto several lines. Row 1 grows past twice the
// one-line row 0, and the table height is the sum of the two rows.
TEST(TableLayout, RowsFitTheirText) {
	Table t(nullptr, true, QSize(-1, -1));
	t.setColumnsRows(2, 2, 0);
	t.setCellText(0, 0, "short", Qt::AlignLeft);
	t.setCellText(1, 1, "word word word word word word", Qt::AlignLeft);
	t.setColumnSizeFormat(1, CellSizeFormater::Fixed, 80);
	QImage img = whiteImage(800, 400);
	const QRectF r = t.tableRect(&img, 400);
	EXPECT_GT(t.rowSize(1), 2 * t.rowSize(0)) << "the fixed narrow column wraps its text";
	EXPECT_NEAR(r.height(), t.rowSize(0) + t.rowSize(1), 1e-9);
	const TableCell& c = t.cell(1, 1);
	EXPECT_LE(c.textRect().width(), c.maxTextRect().width() + 1e-9);
	EXPECT_TRUE(c.cellRect().contains(c.maxTextRect()));
}

// As the sizes show, horizontalLines is indexed per column and then per horizontal edge (rows +
// 1), and verticalLines per vertical edge (columns + 1) and then per row. On a plain table every
// line is 1 wide.
TEST(TableLines, WidthsFollowBordersAndBlocks) {
	QImage img = whiteImage(400, 200);
	auto laidOut = [&img](Table& t) { t.tableRect(&img, 300); };

	Table t(nullptr, true, QSize(-1, -1));
	t.setColumnsRows(2, 2, 0);
	laidOut(t);
	ASSERT_EQ(t.horizontalLines().size(), 2u);
	ASSERT_EQ(t.verticalLines().size(), 3u);
	for (const auto& col : t.horizontalLines()) {
		ASSERT_EQ(col.size(), 3u);
		for (const Loom::LineProperties& l : col)
			EXPECT_EQ(l.m_width, 1.0);
	}
	for (const auto& edge : t.verticalLines()) {
		ASSERT_EQ(edge.size(), 2u);
		for (const Loom::LineProperties& l : edge)
			EXPECT_EQ(l.m_width, 1.0);
	}

	t.mergeCells(0, 0, 2, 1);
	laidOut(t);
	// Merging row 0 across both columns removes the vertical line between them in that row only;
	// no horizontal line changes.
	EXPECT_EQ(t.verticalLines()[1][0].m_width, 0) << "inside the block";
	EXPECT_EQ(t.verticalLines()[1][1].m_width, 1);
	for (const auto& col : t.horizontalLines())
		for (const Loom::LineProperties& l : col)
			EXPECT_EQ(l.m_width, 1.0);

	Table v(nullptr, true, QSize(-1, -1));
	v.setColumnsRows(2, 2, 0);
	// Block v covers column 0 in rows 0 and 1, so the edge between those rows vanishes there. In
	// column 1, bottom 0 of the upper cell meets top 2 of the lower one, and the larger width, 2,
	// wins.
	v.mergeCells(0, 0, 1, 2);
	v.cell(1, 0).setBorderWidth(TableCell::BottomBorder, 0);
	v.cell(1, 1).setBorderWidth(TableCell::TopBorder, 2);
	laidOut(v);
	EXPECT_EQ(v.horizontalLines()[0][1].m_width, 0) << "inside the block";
	EXPECT_EQ(v.horizontalLines()[1][1].m_width, 2) << "the larger of bottom and top";
	EXPECT_EQ(v.horizontalLines()[1][1].m_line, QLineF(v.cell(1, 1).cellRect().topLeft(), v.cell(1, 1).cellRect().topRight()));
}

TEST(TablePainting, AlignmentOffsetAndClipping) {
	// One fixed-width cell with a large glyph block; returns the dark-pixel
	// bounds inside the cell after drawing.
	auto draw = [](Qt::Alignment align, const QString& text, double offset, double* textHeight = nullptr,
				   QRectF* maxRect = nullptr) {
		// Painting only the text, at 200 by 120 with no frame, lets the dark-pixel box measure
		// placement and clipping directly.
		Table t(nullptr, true, QSize(-1, -1));
		t.setColumnsRows(1, 1, 0);
		t.setInnerFrameWidth(0);
		t.setColumnSizeFormat(0, CellSizeFormater::Fixed, 200);
		t.setRowSizeFormat(0, CellSizeFormater::Fixed, 120);
		t.setCellText(0, 0, "<span style='font-size:24px'>" + text + "</span>", align);
		t.cell(0, 0).setVerticalOffset(offset);
		QImage img = whiteImage(400, 200);
		{
			QPainter p(&img);
			t.drawTable(&p, QPointF(0, 0));
		}
		if (textHeight)
			*textHeight = t.cell(0, 0).textRect().height();
		if (maxRect)
			*maxRect = t.cell(0, 0).maxTextRect();
		return darkBounds(img, img.rect());
	};

	QRectF area;
	const Bounds left = draw(Qt::AlignLeft | Qt::AlignTop, "MM", 0, nullptr, &area);
	const Bounds right = draw(Qt::AlignRight | Qt::AlignTop, "MM", 0);
	const Bounds centre = draw(Qt::AlignHCenter | Qt::AlignTop, "MM", 0);
	ASSERT_FALSE(left.empty());
	EXPECT_LT(left.left, area.left() + 5);
	EXPECT_GT(right.right, area.right() - 6);
	EXPECT_NEAR((centre.left + centre.right) / 2.0, area.center().x(), 3);
	// When right alignment and centring are both set, the text lands where right alignment alone
	// puts it.
	const Bounds both = draw(Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop, "MM", 0);
	EXPECT_EQ(both.left, right.left) << "right alignment wins over centring";

	const Bounds bottomCentre = draw(Qt::AlignLeft | Qt::AlignBottom | Qt::AlignVCenter, "MM", 0);
	EXPECT_NEAR((bottomCentre.top + bottomCentre.bottom) / 2.0, area.center().y(), 4) << "VCenter wins over Bottom";

	// A vertical offset of -0.5 lifts the text by half of its text height. A text 30 pixels high
	// would rise 15 pixels, which the comparison checks within one pixel.
	double th = 0;
	const Bounds shifted = draw(Qt::AlignLeft | Qt::AlignVCenter, "MM", -0.5, &th);
	const Bounds unshifted = draw(Qt::AlignLeft | Qt::AlignVCenter, "MM", 0);
	EXPECT_NEAR(unshifted.top - shifted.top, th / 2, 1.0);

	// a right-aligned text wider than its cell starts at the left and is clipped
	const QString wide = "<p style='white-space:pre'>" + QString(30, QChar('W')) + "</p>";
	const Bounds overflow = draw(Qt::AlignRight | Qt::AlignTop, wide, 0);
	EXPECT_LT(overflow.left, area.left() + 5);
	EXPECT_LE(overflow.right, area.right() + 1);
}

TEST(TablePainting, VerticalTextRunsUpwards) {
	Table t(nullptr, true, QSize(-1, -1));
	t.setColumnsRows(2, 1, 0);
	t.setInnerFrameWidth(0);
	t.cell(0, 0).setVerticalText(true);
	t.setCellText(0, 0, "<span style='font-size:20px'>Vertical</span>", Qt::AlignLeft | Qt::AlignBottom);
	t.setCellText(1, 0, "<span style='font-size:20px'>Horizontal</span>", Qt::AlignLeft | Qt::AlignTop);
	t.setColumnSizeFormat(0, CellSizeFormater::FitContent, 0);
	t.setColumnSizeFormat(1, CellSizeFormater::FitContent, 0);
	QImage img = whiteImage(600, 400);
	{
		QPainter p(&img);
		t.drawTable(&p, QPointF(0, 0));
	}
	// Each cell's ink is measured inside its own rectangle. Vertical text must be more than twice
	// as tall as wide, and horizontal text the opposite.
	const Bounds v = darkBounds(img, t.cell(0, 0).cellRect().toAlignedRect());
	const Bounds h = darkBounds(img, t.cell(1, 0).cellRect().toAlignedRect());
	ASSERT_FALSE(v.empty());
	ASSERT_FALSE(h.empty());
	EXPECT_GT(v.height(), 2 * v.width()) << "the vertical text is tall and narrow";
	EXPECT_GT(h.width(), 2 * h.height());
	EXPECT_GE(t.rowSize(0), t.cell(0, 0).textRect().height()) << "the row fits the run of the text";
}

TEST(TablePainting, PainterStateIsKept) {
	// the outer frame is drawn as an outline; the caller's brush and pen must survive it
	Table t(nullptr, true, QSize(-1, -1));
	t.setColumnsRows(2, 2, 0);
	t.setCellText(0, 0, "A", Qt::AlignLeft);
	t.setOuterFrameWidth(1.5);
	QImage img = whiteImage(300, 100);
	QPainter p(&img);
	const QBrush brush(Qt::red, Qt::Dense4Pattern);
	const QPen pen(Qt::blue, 3, Qt::DashLine);
	p.setBrush(brush);
	p.setPen(pen);
	t.drawTable(&p, QPointF(5, 5));
	// The brush and pen must still equal what the caller set, in colour, style and width.
	EXPECT_EQ(p.brush(), brush);
	EXPECT_EQ(p.pen(), pen);
}

TEST(TablePainting, PdfTextInCellOrder) {
	// Skips the test where pdftotext is not installed.
	T2_SKIP_WITHOUT_PDF_TOOLS("pdftotext");
	QTemporaryDir dir;
	const QString file = dir.filePath("table.pdf");
	{
		QPrinter printer(QPrinter::HighResolution);
		printer.setOutputFormat(QPrinter::PdfFormat);
		printer.setOutputFileName(file);
		Table t(nullptr, true, QSize(-1, -1));
		t.setColumnsRows(2, 3, 0);
		// The array is indexed row first, while setCellText takes the column first.
		const char* texts[3][2] = {{"Alpha", "Beta"}, {"Gamma", "Delta"}, {"Epsilon", "Zeta"}};
		for (unsigned int r = 0; r < 3; ++r)
			for (unsigned int c = 0; c < 2; ++c)
				t.setCellText(c, r, texts[r][c], Qt::AlignLeft);
		t.setOuterFrameWidth(1);
		QPainter p(&printer);
		// The table is laid out at the printer's full width in device units before drawing.
		t.tableRect(&printer, printer.width());
		t.drawTable(&p, QPointF(0, 0));
	}
	// The -layout option keeps the page's reading order, and simplified() collapses the
	// whitespace, so only the order of the six words is compared.
	const QString text = T2Test::pdfText(file, {"-layout"}).simplified();
	EXPECT_EQ(text, "Alpha Beta Gamma Delta Epsilon Zeta");
}

// The header and 49 data rows are each fixed at 20.
TEST(TableSplitting, PartsOfLimitedHeight) {
	Table t(nullptr, true, QSize(-1, -1));
	t.setColumnsRows(1, 50, 1);
	for (unsigned int r = 0; r < 50; ++r) {
		t.setRowSizeFormat(r, CellSizeFormater::Fixed, 20);
		t.setCellText(0, r, r == 0 ? QString("Header") : QString("row %1").arg(r), Qt::AlignLeft);
	}
	QImage img = whiteImage(400, 400);
	t.tableRect(&img, 300);

	// header 20 px; parts close once the running height reaches the limit
	const std::vector<unsigned int> expected = {3, 11, 19, 27, 35, 43, 49};
	// The first part gets the limit of 100 and later parts 200. The first part holds the header
	// and rows 1 to 3, the next ones the header plus eight rows, and the last the header plus rows
	// 44 to 49. A table that fits in the first part yields {50}.
	EXPECT_EQ(t.fittingTableRows(&img, 100, 200), expected);
	EXPECT_EQ(t.fittingTableRows(&img, 5000, 200), std::vector<unsigned int>{50}) << "fits into the first part";

	// Each part is a new table that repeats the header and is already laid out; the caller owns it
	// and deletes it with qDeleteAll.
	std::vector<Table*> parts = t.fittingTables(&img, 100, 200);
	ASSERT_EQ(parts.size(), expected.size());
	EXPECT_EQ(parts[0]->rowCount(), 4u);
	EXPECT_EQ(parts[1]->rowCount(), 9u);
	EXPECT_EQ(parts.back()->rowCount(), 7u);
	for (const Table* part : parts) {
		EXPECT_EQ(part->cell(0, 0).text(), "Header") << "every part repeats the header";
		EXPECT_TRUE(part->isLayoutValid());
		EXPECT_EQ(part->headerRowCount(), 1u);
	}
	EXPECT_EQ(static_cast<const Table*>(parts[1])->cell(0, 1).text(), "row 4");
	qDeleteAll(parts);

	// Without a split, the list holds the table itself, which must not be deleted.
	std::vector<Table*> whole = t.fittingTables(&img, 5000, 200);
	ASSERT_EQ(whole.size(), 1u);
	EXPECT_EQ(whole[0], &t);

	// Both ranges are refused with nullptr.
	EXPECT_EQ(t.createSubTable(5, 4), nullptr);
	EXPECT_EQ(t.createSubTable(0, 50), nullptr);
	Table empty(nullptr, true, QSize(-1, -1));
	// An empty table yields a single 0.
	EXPECT_EQ(empty.fittingTableRows(&img, 10, 10), std::vector<unsigned int>{0});
}

TEST(TableSplitting, PartsKeepTheMergedBlocksTheyHold) {
	// header row 0 merged across both columns; rows 2-3 merged; rows 4-5 merged
	// but split between two parts
	Table t(nullptr, true, QSize(-1, -1));
	t.setColumnsRows(2, 7, 1);
	t.setCellText(0, 0, "H", Qt::AlignLeft);
	ASSERT_TRUE(t.mergeCells(0, 0, 2, 1));
	ASSERT_TRUE(t.mergeCells(0, 2, 2, 2));
	ASSERT_TRUE(t.mergeCells(0, 4, 1, 2));
	t.setCellText(0, 4, "Straddling", Qt::AlignLeft);
	t.setColumnSizeFormat(0, CellSizeFormater::FitContent, 0);
	t.setColumnSizeFormat(1, CellSizeFormater::FitContent, 0);

	// The part holds the header and rows 2 and 3. The header block stays at index 0, and the block
	// over rows 2 and 3 moves to rows 1 and 2.
	std::unique_ptr<Table> inside(t.createSubTable(2, 3));
	ASSERT_NE(inside, nullptr);
	ASSERT_EQ(inside->mergedCells().size(), 2u);
	EXPECT_EQ(inside->mergeIndex(1, 0), 0) << "the header block";
	const Loom::MergedCells& block = inside->mergedCells()[1];
	EXPECT_EQ(block.m_firstCol, 0u);
	EXPECT_EQ(block.m_firstRow, 1u);
	EXPECT_EQ(block.m_lastCol, 1u);
	EXPECT_EQ(block.m_lastRow, 2u);

	// a block cut by the part's end is no block there: its cells are measured and drawn on their own
	std::unique_ptr<Table> cut(t.createSubTable(3, 4));
	ASSERT_NE(cut, nullptr);
	EXPECT_EQ(cut->mergedCells().size(), 1u);
	for (unsigned int row = 1; row < cut->rowCount(); ++row)
		EXPECT_FALSE(static_cast<const Table&>(*cut).cell(0, row).isMerged()) << row;
	QImage img = whiteImage(400, 200);
	cut->tableRect(&img, 400);
	// Outside a block, the cell's own text must fit its column, so column 0 ends up wider than the
	// measured text.
	EXPECT_GT(cut->columnSize(0), cut->textRect("Straddling", -1).width()) << "the cut cell's text sizes its column";
}
