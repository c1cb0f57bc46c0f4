/*
 * Lays out and paints an HTML table on any paint device and splits it into page-sized parts. Cells
 * are stored column by column as m_cells[col][row], with rows + 1 horizontal lines per column and
 * cols + 1 columns of vertical lines. Setters record changes and clear m_layoutValid; adjust then
 * rebuilds the whole layout in a fixed order: measure texts, column widths, merged widths, row
 * heights, cell rectangles, border lines, text rectangles. drawTable calls adjust before painting,
 * and fittingTables cuts the laid-out rows into parts, each built by createSubTable with the
 * header rows repeated.
 */
#include "Loom_Table.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Loom_PainterSaver.h"
#include "Loom_TextFrame.h"

namespace Loom {

namespace {

// Sums v[first..last] with both ends included; first 1 and last 2 add two entries.
double sum(const std::vector<double>& v, size_t first, size_t last) {
	return std::accumulate(v.begin() + first, v.begin() + last + 1, 0.0);
}

double screenDpiX() {
	const QScreen* screen = QGuiApplication::primaryScreen();
	// Without a primary screen the reference is 96 dpi.
	return screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
}

} // namespace

Table::Table(QTextDocument* textDocument, bool measureAll, QSize tableSize, QObject* parent) :
	QObject(parent),
	m_textDocument(textDocument),
	m_tableSize(tableSize),
	m_measureAll(measureAll)
{
	// Without a given document the table makes its own and deletes it in the destructor; a given
	// document stays the caller's.
	if (m_textDocument == nullptr) {
		m_textDocument = new QTextDocument;
		m_ownsDocument = true;
	}
}

Table::~Table() {
	if (m_ownsDocument)
		delete m_textDocument;
}

void Table::markChanged() {
	// Layout-affecting setters end here: the next adjust rebuilds the layout, and changed tells
	// listeners.
	m_layoutValid = false;
	emit changed();
}

// *** structure ***

void Table::setColumnsRows(unsigned int cols, unsigned int rows, unsigned int headerRows) {
	// Header rows are taken even when the size stays, in which case the cells and their content
	// are kept.
	m_headerRows = headerRows;
	if (cols == m_cols && rows == m_rows)
		return;
	m_cols = cols;
	m_rows = rows;
	// A size change drops all cell content; the new cells get the current inner frame width as
	// their border.
	m_cells.assign(cols, std::vector<TableCell>(rows, TableCell(m_innerFrameWidth)));
	m_horizontalLines.assign(cols, std::vector<LineProperties>(rows + 1));
	m_verticalLines.assign(cols + 1, std::vector<LineProperties>(rows));
	// resize keeps the format of columns that still exist, while every row returns to FitContent
	// with size 0.
	m_columnSizes.resize(cols);
	m_rowSizes.assign(rows, CellSizeFormater{0, 0, CellSizeFormater::FitContent});
	// blocks that no longer fit would index past the cells
	m_mergedCells.erase(std::remove_if(m_mergedCells.begin(), m_mergedCells.end(),
		[cols, rows](const MergedCells& b) { return b.m_lastCol >= cols || b.m_lastRow >= rows; }),
		m_mergedCells.end());
	// the kept blocks hold the new cells as they held the old ones
	for (const MergedCells& b : m_mergedCells)
		markMerged(b);
	m_layoutValid = false;
}

// Returns every setting to its initial value and empties the text document, also when that
// document was passed in.
void Table::clear() {
	m_cells.clear();
	m_horizontalLines.clear();
	m_verticalLines.clear();
	m_columnSizes.clear();
	m_rowSizes.clear();
	m_mergedCells.clear();
	m_cols = 0;
	m_rows = 0;
	m_headerRows = 0;
	m_spacing = 2.0;
	m_margin = 2.0;
	m_outerFrameWidth = 0;
	m_innerFrameWidth = 1.0;
	m_backgroundColor = Qt::transparent;
	m_resolution = 1.0;
	m_tableSize = QSize(-1, -1);
	m_textDocument->clear();
	m_layoutValid = false;
}

TableCell& Table::cell(unsigned int col, unsigned int row) {
	Q_ASSERT_X(col < m_cols, "Table::cell", "col < m_cols");
	Q_ASSERT_X(row < m_rows, "Table::cell", "row < m_rows");
	// Handing out a writable reference counts as a change of layout, but emits no changed signal.
	m_layoutValid = false;
	return m_cells[col][row];
}

const TableCell& Table::cell(unsigned int col, unsigned int row) const {
	Q_ASSERT_X(col < m_cols, "Table::cell", "col < m_cols");
	Q_ASSERT_X(row < m_rows, "Table::cell", "row < m_rows");
	return m_cells[col][row];
}

void Table::setCellText(unsigned int col, unsigned int row, const QString& html, Qt::Alignment alignment) {
	TableCell& c = cell(col, row);
	c.setText(html);
	c.setAlignment(alignment);
	markChanged();
}

// *** properties ***

void Table::setTableSize(QSize size) {
	// An unchanged value returns early, keeping the layout valid and emitting nothing.
	if (size == m_tableSize)
		return;
	m_tableSize = size;
	markChanged();
}

void Table::setSpacing(double spacing) {
	if (spacing == m_spacing)
		return;
	m_spacing = spacing;
	markChanged();
}

void Table::setMargin(double margin) {
	if (margin == m_margin)
		return;
	m_margin = margin;
	markChanged();
}

void Table::setOuterFrameWidth(double width) {
	Q_ASSERT_X(width >= 0, "Table::setOuterFrameWidth", "width >= 0");
	if (width == m_outerFrameWidth)
		return;
	m_outerFrameWidth = width;
	markChanged();
}

void Table::setInnerFrameWidth(double width) {
	Q_ASSERT_X(width >= 0, "Table::setInnerFrameWidth", "width >= 0");
	if (width == m_innerFrameWidth)
		return;
	m_innerFrameWidth = width;
	// Overwrites all four borders of every cell, including widths set by setColumnBorderWidth.
	for (std::vector<TableCell>& column : m_cells)
		for (TableCell& c : column)
			c.setBorderWidth(TableCell::AllBorders, width);
	markChanged();
}

void Table::setBackgroundColor(const QColor& color, bool alsoCells) {
	m_backgroundColor = color;
	// Background colours play no part in the layout, so nothing is invalidated or emitted.
	if (!alsoCells)
		return;
	for (std::vector<TableCell>& column : m_cells)
		for (TableCell& c : column)
			c.setBackgroundColor(color);
}

void Table::setColumnMargins(unsigned int col, double left, double right) {
	Q_ASSERT_X(col < m_cols, "Table::setColumnMargins", "col < m_cols");
	for (TableCell& c : m_cells[col]) {
		// A negative margin leaves that side as it is: setColumnMargins(2, -1, 4) changes only the
		// right margins of column 2.
		if (left >= 0)
			c.setLeftMargin(left);
		if (right >= 0)
			c.setRightMargin(right);
	}
	m_layoutValid = false;
}

void Table::setRowMargins(unsigned int row, double top, double bottom) {
	Q_ASSERT_X(row < m_rows, "Table::setRowMargins", "row < m_rows");
	for (std::vector<TableCell>& column : m_cells) {
		if (top >= 0)
			column[row].setTopMargin(top);
		if (bottom >= 0)
			column[row].setBottomMargin(bottom);
	}
	m_layoutValid = false;
}

void Table::setColumnBorderWidth(unsigned int leftCol, unsigned int rowStart, unsigned int rowEnd, double width) {
	Q_ASSERT_X(rowStart < m_rows, "Table::setColumnBorderWidth", "rowStart < m_rows");
	Q_ASSERT_X(rowEnd < m_rows, "Table::setColumnBorderWidth", "rowEnd < m_rows");
	Q_ASSERT_X(leftCol < m_cols, "Table::setColumnBorderWidth", "leftCol < m_cols");
	// Both neighbours of the line are set, since calcVerticalLines draws the wider of the two; the
	// last column has no right neighbour and returns.
	if (leftCol + 1 >= m_cols || rowStart > rowEnd)
		return;
	for (unsigned int row = rowStart; row <= rowEnd; ++row) {
		m_cells[leftCol][row].setBorderWidth(TableCell::RightBorder, width);
		m_cells[leftCol + 1][row].setBorderWidth(TableCell::LeftBorder, width);
	}
	m_layoutValid = false;
}

void Table::setDefaultFont(const QFont& font) {
	m_textDocument->setDefaultFont(font);
	markChanged();
}

QFont Table::defaultFont() const {
	return m_textDocument->defaultFont();
}

void Table::setKeepsPaintedTexts(bool keep) {
	m_keepsPaintedTexts = keep;
	// Switching either way drops the kept layouts.
	m_paintedTexts.clear();
}

void Table::setDefaultStyleSheet(const QString& styleSheet) {
	if (styleSheet == m_textDocument->defaultStyleSheet())
		return;
	m_textDocument->setDefaultStyleSheet(styleSheet);
	markChanged();
}

void Table::setSizeFormat(std::vector<CellSizeFormater>& formats, unsigned int index,
						  CellSizeFormater::FormatType type, double value)
{
	// Expanding cannot be set through this function.
	if (type != CellSizeFormater::FitContent && type != CellSizeFormater::Fixed)
		return;
	CellSizeFormater& format = formats[index];
	// Fixed always passes, so a new value is stored even when the type stays.
	if (format.m_formatType == type && type != CellSizeFormater::Fixed)
		return;
	format.m_formatType = type;
	if (type == CellSizeFormater::Fixed)
		format.m_fixedValue = value;
	markChanged();
}

void Table::setColumnSizeFormat(unsigned int col, CellSizeFormater::FormatType type, double value) {
	Q_ASSERT_X(col < m_cols, "Table::setColumnSizeFormat", "col < m_cols");
	setSizeFormat(m_columnSizes, col, type, value);
}

void Table::setRowSizeFormat(unsigned int row, CellSizeFormater::FormatType type, double value) {
	Q_ASSERT_X(row < m_rows, "Table::setRowSizeFormat", "row < m_rows");
	setSizeFormat(m_rowSizes, row, type, value);
}

double Table::columnSize(unsigned int col) const {
	Q_ASSERT_X(col < m_cols, "Table::columnSize", "col < m_cols");
	return m_columnSizes[col].m_size;
}

double Table::rowSize(unsigned int row) const {
	Q_ASSERT_X(row < m_rows, "Table::rowSize", "row < m_rows");
	return m_rowSizes[row].m_size;
}

CellSizeFormater::FormatType Table::columnSizeFormat(unsigned int col) const {
	Q_ASSERT_X(col < m_cols, "Table::columnSizeFormat", "col < m_cols");
	return m_columnSizes[col].m_formatType;
}

CellSizeFormater::FormatType Table::rowSizeFormat(unsigned int row) const {
	Q_ASSERT_X(row < m_rows, "Table::rowSizeFormat", "row < m_rows");
	return m_rowSizes[row].m_formatType;
}

void Table::setFixedColumnSizes(std::vector<double> percentages) {
	for (unsigned int col = 0; col < m_cols; ++col) {
		CellSizeFormater& format = m_columnSizes[col];
		// A percentage of the current table width: width 600 and 25 give a fixed 150; missing or
		// non-positive entries fit their content.
		if (col < percentages.size() && percentages[col] > 0) {
			format.m_formatType = CellSizeFormater::Fixed;
			format.m_fixedValue = m_tableSize.width() * percentages[col] / 100.0;
		}
		else {
			format.m_formatType = CellSizeFormater::FitContent;
		}
	}
	markChanged();
}

// *** merged blocks ***

bool Table::mergeCells(unsigned int col, unsigned int row, unsigned int numCols, unsigned int numRows) {
	Q_ASSERT_X(numCols > 1 || numRows > 1, "Table::mergeCells", "numCols > 1 || numRows > 1");
	// Zero sizes, blocks past the edge and overlaps with an existing block are refused without
	// change. Col 1, row 2, 2 by 3 covers columns 1-2 and rows 2-4.
	if (numCols == 0 || numRows == 0)
		return false;
	const unsigned int lastCol = col + numCols - 1;
	const unsigned int lastRow = row + numRows - 1;
	if (lastCol >= m_cols || lastRow >= m_rows)
		return false;
	for (unsigned int c = col; c <= lastCol; ++c)
		for (unsigned int r = row; r <= lastRow; ++r)
			if (m_cells[c][r].isMerged())
				return false;
	MergedCells block;
	block.m_firstCol = col;
	block.m_firstRow = row;
	block.m_lastCol = lastCol;
	block.m_lastRow = lastRow;
	// The whole block takes its text direction from the top-left cell.
	block.m_verticalText = m_cells[col][row].isVerticalText();
	markMerged(block);
	m_mergedCells.push_back(block);
	m_layoutValid = false;
	return true;
}

void Table::markMerged(const MergedCells& block) {
	for (unsigned int c = block.m_firstCol; c <= block.m_lastCol; ++c)
		for (unsigned int r = block.m_firstRow; r <= block.m_lastRow; ++r)
			m_cells[c][r].setMerged(true);
}

int Table::mergeIndex(unsigned int col, unsigned int row) const {
	// Linear search; blocks never overlap because mergeCells refuses that, so at most one block
	// holds the cell.
	for (size_t i = 0; i < m_mergedCells.size(); ++i)
		if (m_mergedCells[i].contains(col, row))
			return static_cast<int>(i);
	return -1;
}

bool Table::multiColMerge(unsigned int col, unsigned int row) const {
	const int index = mergeIndex(col, row);
	return index >= 0 && m_mergedCells[index].m_lastCol > m_mergedCells[index].m_firstCol;
}

bool Table::multiRowMerge(unsigned int col, unsigned int row) const {
	const int index = mergeIndex(col, row);
	return index >= 0 && m_mergedCells[index].m_lastRow > m_mergedCells[index].m_firstRow;
}

// *** layout ***

Table::Margins Table::blockMargins(const MergedCells& block) const {
	// Left and top margins come from the top-left cell, the right margin from the top-right cell
	// and the bottom margin from the bottom-left cell.
	const TableCell& topLeft = topLeftCell(block);
	return Margins{topLeft.leftMargin(),
				   m_cells[block.m_lastCol][block.m_firstRow].rightMargin(),
				   topLeft.topMargin(),
				   m_cells[block.m_firstCol][block.m_lastRow].bottomMargin()};
}

double Table::horizontalSpace(double left, double right) const {
	// Room besides the text across a cell: spacing on both sides plus margins, scaled to the
	// device. Spacing 2 and margins 3 and 3 at resolution 2 give 20.
	return (2 * m_spacing + left + right) * m_resolution;
}

double Table::verticalSpace(double top, double bottom) const {
	return (2 * m_spacing + top + bottom) * m_resolution;
}

double Table::cellWidthSpace(const TableCell& cell) const {
	return horizontalSpace(cell.leftMargin(), cell.rightMargin());
}

double Table::cellHeightSpace(const TableCell& cell) const {
	return verticalSpace(cell.topMargin(), cell.bottomMargin());
}

QRectF Table::maxTextRect(const QRectF& cellRect, const Margins& m, bool verticalText) const {
	const double w = cellRect.width() - horizontalSpace(m.left, m.right);
	const double h = cellRect.height() - verticalSpace(m.top, m.bottom);
	// The text starts inside spacing and margin from the cell's corner, both scaled.
	const double x = cellRect.x() + (m_spacing + m.left) * m_resolution;
	const double y = cellRect.y() + (m_spacing + m.top) * m_resolution;
	// vertical text runs along the height: the rectangle then holds that room as its width
	return verticalText ? QRectF(x, y, h, w) : QRectF(x, y, w, h);
}

QRectF Table::tableRect(QPaintDevice* device, double width) {
	if (device == nullptr || m_rows == 0 || m_cols == 0)
		return QRectF();
	// A non-positive width takes the device's width; the height stays open at -1, so rows get no
	// extra share.
	if (width <= 0)
		width = device->width();
	m_tableSize = QSize(static_cast<int>(width), -1);
	adjust(device);
	return QRectF(QPointF(0, 0), tableSize());
}

QSizeF Table::tableSize() const {
	// Before setColumnsRows gives the table lines this reports (-1, -1); the sum leaves out the
	// outer margins.
	if (m_horizontalLines.empty() || m_verticalLines.empty() || m_rows == 0)
		return QSizeF(-1, -1);
	double w = 0;
	for (const CellSizeFormater& c : m_columnSizes)
		w += c.m_size;
	double h = 0;
	for (const CellSizeFormater& r : m_rowSizes)
		h += r.m_size;
	return QSizeF(w, h);
}

QRectF Table::textRect(const QString& html, double width) const {
	return measureHtml(m_textDocument, html, width);
}

void Table::measureCells(const QPaintDevice* device) {
	const MeasureConditions conditions(m_textDocument, device, m_measureAll);
	// Another document, device or measuring mode makes every kept measurement stale.
	if (conditions != m_measuredFor) {
		m_measured.clear();
		m_measuredFor = conditions;
	}
	// only the texts of this filling are kept, so edits do not pile up layouts
	QHash<QString, TextFrameInformations> measured;
	for (std::vector<TableCell>& column : m_cells) {
		for (TableCell& c : column) {
			// Equal texts are measured once per filling, and a text measured in the last filling
			// is reused.
			auto it = measured.constFind(c.text());
			if (it == measured.cend()) {
				const auto known = m_measured.constFind(c.text());
				it = measured.insert(c.text(), known != m_measured.cend() ? known.value()
									 : TextFrameInformations(m_textDocument, c.text(), m_measureAll));
			}
			c.setTextInformations(it.value());
		}
	}
	// The old hash is dropped after the swap, so texts no longer in any cell leave the cache.
	m_measured.swap(measured);
}

void Table::adjust(QPaintDevice* device) {
	if (m_layoutValid)
		return;
	m_textDocument->documentLayout()->setPaintDevice(device);
	// Device dots per inch over screen dots per inch: printing at 600 on a 96 dpi screen gives
	// 6.25, which scales spacing, margins and borders.
	m_resolution = device->logicalDpiX() / screenDpiX();

	// The step is static and shared by every table: 200 rows give 10, and up to 99 rows give 5.
	TextFrameInformations::m_pixelStep = m_rows > 99 ? static_cast<int>(m_rows / 20) : 5;
	measureCells(device);

	// Widths come first because row heights depend on where texts wrap in the chosen column
	// widths.
	std::vector<double> widths = calcMaxCellWidthsUnmerged();
	calcCellRectsMergedFromText(widths);
	const double available = m_tableSize.width() - 2 * m_margin * m_resolution;
	Q_ASSERT_X(available > 0, "Table::adjust", "tablewidth > 0");
	const double wanted = std::accumulate(widths.begin(), widths.end(), 0.0);
	// With enough room columns get their wanted widths plus any extra; otherwise they shrink
	// toward their minimums.
	if (m_cols == 0 || available >= wanted)
		calcColumnWidthsExpanding(available, wanted, widths);
	else
		calcColumnWidthsShrinking(std::max(available, 0.0), widths, calcMinimumColumnWidths(widths));
	calcCellRectsWidthMergedFromColWidth();

	std::vector<double> heights = calcMaxCellHeightsUnmerged();
	calcCellRectsHeightMergedFromRowHeights(heights);
	calcRowHeightsExpanding(heights);
	double total = 2 * m_margin * m_resolution;
	for (const CellSizeFormater& r : m_rowSizes)
		total += r.m_size;
	// The stored height includes both outer margins.
	m_tableSize.setHeight(static_cast<int>(total));

	// Cell rectangles must exist before the lines and merged rectangles that read them, and
	// maximum text rectangles before text rectangles.
	setCellRects();
	setCellMaximumTextRects();
	calcHorizontalLines();
	calcVerticalLines();
	setCellRectsMerged();
	setCellMaximumTextRectsMerged();
	setCellTextRects();
	setCellTextRectsMerged();
	m_layoutValid = true;
}

std::vector<double> Table::calcMaxCellWidthsUnmerged() {
	std::vector<double> widths(m_cols, 0);
	for (unsigned int col = 0; col < m_cols; ++col) {
		if (m_columnSizes[col].m_formatType == CellSizeFormater::Fixed) {
			// A fixed column takes its value and ignores its content.
			widths[col] = m_columnSizes[col].m_fixedValue;
			continue;
		}
		double margins = 0;
		double textWidth = 0;
		for (const TableCell& c : m_cells[col]) {
			if (c.isMerged())
				continue;
			// The largest margins and the widest unwrapped text may come from different cells;
			// merged cells count in calcCellRectsMergedFromText instead.
			margins = std::max(margins, c.leftMargin() + c.rightMargin());
			textWidth = std::max(textWidth, c.textSize(-1, m_measureAll).width());
		}
		widths[col] = horizontalSpace(margins, 0) + textWidth;
	}
	return widths;
}

void Table::calcCellRectsMergedFromText(std::vector<double>& widths) {
	for (MergedCells& block : m_mergedCells) {
		double blockWidth = sum(widths, block.m_firstCol, block.m_lastCol);
		unsigned int growable = 0;
		for (unsigned int col = block.m_firstCol; col <= block.m_lastCol; ++col)
			if (m_columnSizes[col].m_formatType != CellSizeFormater::Fixed)
				++growable;
		const Margins m = blockMargins(block);
		const QSizeF text = topLeftCell(block).textSize(-1, m_measureAll);
		const double room = blockWidth - horizontalSpace(m.left, m.right) - text.width();
		// A block's text wider than its columns widens the non-fixed ones equally: columns 40 and
		// 60, space 10 and text 120 leave room -30, so each grows 15. With only fixed columns
		// nothing grows.
		if (room < 0 && growable > 0) {
			for (unsigned int col = block.m_firstCol; col <= block.m_lastCol; ++col)
				if (m_columnSizes[col].m_formatType != CellSizeFormater::Fixed)
					widths[col] += -room / growable;
			// widths is changed in place, so later blocks see the columns already grown.
			blockWidth = sum(widths, block.m_firstCol, block.m_lastCol);
		}
		// The height here is the unwrapped text height; calcCellRectsWidthMergedFromColWidth
		// replaces the rectangle.
		block.m_cellRect = QRectF(0, 0, blockWidth, text.height());
	}
}

void Table::calcColumnWidthsExpanding(double available, double wanted, const std::vector<double>& widths) {
	// the extra space is shared by all columns, so tables with fixed or
	// fitting columns stay narrower than the available width
	const double extra = m_cols > 0 ? (available - wanted) / m_cols : 0;
	// Available 500, wanted 400 and 4 columns give each Expanding column 25 more.
	for (unsigned int col = 0; col < m_cols; ++col) {
		CellSizeFormater& format = m_columnSizes[col];
		switch (format.m_formatType) {
			case CellSizeFormater::Fixed:		format.m_size = format.m_fixedValue; break;
			case CellSizeFormater::FitContent:	format.m_size = widths[col]; break;
			case CellSizeFormater::Expanding:	format.m_size = widths[col] + extra; break;
		}
	}
}

std::vector<double> Table::calcMinimumColumnWidths(const std::vector<double>& widths) const {
	// a cell without text asks for no room of its own
	std::vector<double> minimums(m_cols, 0);
	for (unsigned int col = 0; col < m_cols; ++col)
		for (const TableCell& c : m_cells[col])
			if (!c.isMerged() && !c.isVerticalText() && !c.text().isEmpty())
				minimums[col] = std::max(minimums[col], cellWidthSpace(c) + std::ceil(c.longestWordWidth()));
	for (unsigned int col = 0; col < m_cols; ++col)
		minimums[col] = std::min(minimums[col], widths[col]);
	for (const MergedCells& block : m_mergedCells) {
		const TableCell& topLeft = topLeftCell(block);
		if (block.m_verticalText || topLeft.text().isEmpty())
			continue;
		const Margins m = blockMargins(block);
		// What the block's longest word needs beyond the minimums its columns already have.
		double missing = horizontalSpace(m.left, m.right) + std::ceil(topLeft.longestWordWidth())
			- sum(minimums, block.m_firstCol, block.m_lastCol);
		// shared out among the block's columns that may still grow, none beyond its wanted width
		while (missing > 1e-9) {
			// Missing 30 over columns with room 5, 50 and 50: shares of 10 give 5, 10 and 10 and
			// leave 5, then two shares of 2.5 finish it. Columns without room drop out each round.
			std::vector<unsigned int> growing;
			for (unsigned int col = block.m_firstCol; col <= block.m_lastCol; ++col)
				if (widths[col] - minimums[col] > 1e-9)
					growing.push_back(col);
			// Every column is at its wanted width, so the rest stays missing.
			if (growing.empty())
				break;
			const double share = missing / growing.size();
			for (unsigned int col : growing) {
				const double grown = std::min(share, widths[col] - minimums[col]);
				minimums[col] += grown;
				missing -= grown;
			}
		}
	}
	return minimums;
}

void Table::calcColumnWidthsShrinking(double available, const std::vector<double>& widths,
									  const std::vector<double>& minimums)
{
	// every column gets the same cap, but keeps its minimum; the total grows with the cap
	auto width = [&](unsigned int col, double cap) { return std::max(minimums[col], std::min(widths[col], cap)); };
	auto total = [&](double cap) {
		double t = 0;
		for (unsigned int col = 0; col < m_cols; ++col)
			t += width(col, cap);
		return t;
	};
	double low = 0;
	// total rises with the cap, from the sum of minimums at 0 to the sum of wanted widths at the
	// widest column.
	double high = *std::max_element(widths.begin(), widths.end());
	// a table whose words alone are wider than the room keeps them whole and runs over
	if (total(low) < available) {
		// Bisection keeps total(low) at or below available and ends after 100 steps or at a
		// relative gap of 1e-12. Widths 100 and 300, minimums 50 and 80 and available 300 settle
		// near cap 200: widths 100 and 200.
		for (int i = 0; i < 100 && high - low > 1e-12 * high; ++i) {
			const double cap = (low + high) / 2;
			(total(cap) > available ? high : low) = cap;
		}
	}
	// Format types play no part here; with low 0 every column sits at its minimum.
	for (unsigned int col = 0; col < m_cols; ++col)
		m_columnSizes[col].m_size = width(col, low);
}

void Table::calcCellRectsWidthMergedFromColWidth() {
	for (MergedCells& block : m_mergedCells) {
		double width = 0;
		for (unsigned int col = block.m_firstCol; col <= block.m_lastCol; ++col)
			width += m_columnSizes[col].m_size;
		// The height is reset and found from the row heights next.
		block.m_cellRect = QRectF(0, 0, width, 0);
	}
}

std::vector<double> Table::calcMaxCellHeightsUnmerged() {
	std::vector<double> heights(m_rows, 0);
	for (unsigned int row = 0; row < m_rows; ++row) {
		double margins = 0;
		double textHeight = 0;
		for (unsigned int col = 0; col < m_cols; ++col) {
			const TableCell& c = m_cells[col][row];
			if (c.isMerged())
				continue;
			margins = std::max(margins, c.topMargin() + c.bottomMargin());
			// Text wraps at the column's width less its space; vertical text is limited by the row
			// height of the previous layout, since row sizes are set only later.
			const double limit = c.isVerticalText() ? m_rowSizes[row].m_size - cellHeightSpace(c)
													: m_columnSizes[col].m_size - cellWidthSpace(c);
			textHeight = std::max(textHeight, c.textSize(limit, m_measureAll).height());
		}
		heights[row] = verticalSpace(margins, 0) + textHeight;
	}
	return heights;
}

void Table::calcCellRectsHeightMergedFromRowHeights(std::vector<double>& heights) {
	for (MergedCells& block : m_mergedCells) {
		const TableCell& topLeft = topLeftCell(block);
		const Margins m = blockMargins(block);
		// Horizontal text wraps at the block's final width; vertical text is measured with -1, as
		// for the unwrapped widths.
		const double limit = block.m_verticalText ? -1 : block.m_cellRect.width() - horizontalSpace(m.left, m.right);
		const double textHeight = topLeft.textSize(limit, m_measureAll).height();
		const double room = sum(heights, block.m_firstRow, block.m_lastRow)
				- verticalSpace(topLeft.topMargin(), topLeft.bottomMargin()) - textHeight;
		if (room < 0) {
			// The shortfall is split over all rows of the block: rows 20 and 20, space 8 and text
			// 50 leave room -18, so each row grows 9.
			const double grow = -room / (block.m_lastRow - block.m_firstRow + 1);
			for (unsigned int row = block.m_firstRow; row <= block.m_lastRow; ++row)
				heights[row] += grow;
		}
		block.m_cellRect = QRectF(0, 0, block.m_cellRect.width(), sum(heights, block.m_firstRow, block.m_lastRow));
	}
}

void Table::calcRowHeightsExpanding(const std::vector<double>& heights) {
	// With an open height of -1 available is 0, so no row gets extra.
	const double available = std::max(0.0, m_tableSize.height() - 2 * m_margin * m_resolution);
	const double wanted = std::accumulate(heights.begin(), heights.end(), 0.0);
	const double extra = m_rows > 0 ? std::max(0.0, available - wanted) / m_rows : 0;
	for (unsigned int row = 0; row < m_rows; ++row) {
		CellSizeFormater& format = m_rowSizes[row];
		switch (format.m_formatType) {
			case CellSizeFormater::Fixed:		format.m_size = format.m_fixedValue; break;
			case CellSizeFormater::FitContent:	format.m_size = heights[row]; break;
			case CellSizeFormater::Expanding:	format.m_size = heights[row] + extra; break;
		}
	}
}

void Table::setCellRects() {
	// Cells start inside the outer margin; each column shares one width and each row one height,
	// so the cells form a grid.
	double x = m_margin * m_resolution;
	for (unsigned int col = 0; col < m_cols; ++col) {
		double y = m_margin * m_resolution;
		const double width = m_columnSizes[col].m_size;
		for (unsigned int row = 0; row < m_rows; ++row) {
			m_cells[col][row].setCellRect(QRectF(x, y, width, m_rowSizes[row].m_size));
			y += m_rowSizes[row].m_size;
		}
		x += width;
	}
}

void Table::setCellMaximumTextRects() {
	for (std::vector<TableCell>& column : m_cells)
		for (TableCell& c : column) {
			const Margins m{c.leftMargin(), c.rightMargin(), c.topMargin(), c.bottomMargin()};
			c.setMaxTextRect(maxTextRect(c.cellRect(), m, c.isVerticalText()));
		}
}

void Table::setCellRectsMerged() {
	for (MergedCells& block : m_mergedCells) {
		double width = 0;
		for (unsigned int col = block.m_firstCol; col <= block.m_lastCol; ++col)
			width += m_columnSizes[col].m_size;
		double height = 0;
		for (unsigned int row = block.m_firstRow; row <= block.m_lastRow; ++row)
			height += m_rowSizes[row].m_size;
		// The corner comes from the top-left cell's rectangle, so setCellRects must run first.
		block.m_cellRect = QRectF(topLeftCell(block).cellRect().topLeft(), QSizeF(width, height));
	}
}

void Table::setCellMaximumTextRectsMerged() {
	for (MergedCells& block : m_mergedCells)
		block.m_maxTextRect = maxTextRect(block.m_cellRect, blockMargins(block), block.m_verticalText);
}

QSizeF Table::textSizeInCell(const TableCell& c, const QRectF& maxTextRect) const {
	// The text width depends on the maximum rectangle's width, which for vertical text is the run
	// length. A longest word 57.3 wide then gives at least 58 in a 60 wide room and is capped at
	// 50 in a 50 wide one.
	QSizeF size = c.textSize(maxTextRect.width(), m_measureAll);
	// the narrowest layout of as many lines may break a word, one as wide as the widest word never
	if (!c.isVerticalText())
		size.setWidth(std::max(size.width(), std::min(std::ceil(c.longestWordWidth()), maxTextRect.width())));
	return size;
}

void Table::setCellTextRects() {
	for (std::vector<TableCell>& column : m_cells)
		for (TableCell& c : column) {
			// Merged cells get their text rectangle from their block in setCellTextRectsMerged.
			if (c.isMerged())
				continue;
			c.setTextRect(QRectF(c.maxTextRect().topLeft(), textSizeInCell(c, c.maxTextRect())));
		}
}

void Table::setCellTextRectsMerged() {
	for (MergedCells& block : m_mergedCells)
		block.m_textRect = QRectF(block.m_maxTextRect.topLeft(), textSizeInCell(topLeftCell(block), block.m_maxTextRect));
}

// *** painting ***

void Table::calcHorizontalLines() {
	for (unsigned int col = 0; col < m_cols; ++col) {
		std::vector<LineProperties>& lines = m_horizontalLines[col];
		for (unsigned int row = 0; row < m_rows; ++row) {
			const TableCell& c = m_cells[col][row];
			// A line between two cells takes the wider of the upper cell's bottom and the lower
			// cell's top border.
			double width = c.borderWidth(TableCell::TopBorder);
			if (row > 0)
				width = std::max(width, m_cells[col][row - 1].borderWidth(TableCell::BottomBorder));
			const int block = c.isMerged() ? mergeIndex(col, row) : -1;
			// Inside a block only its first row keeps a top line, so no line crosses the block.
			if (block >= 0 && m_mergedCells[block].m_firstRow != row)
				width = 0;
			lines[row].m_line = QLineF(c.cellRect().topLeft(), c.cellRect().topRight());
			lines[row].m_width = width;
		}
		// The extra line closes the column under its last row.
		if (m_rows > 0) {
			const TableCell& last = m_cells[col][m_rows - 1];
			lines[m_rows].m_line = QLineF(last.cellRect().bottomLeft(), last.cellRect().bottomRight());
			lines[m_rows].m_width = last.borderWidth(TableCell::BottomBorder);
		}
	}
}

void Table::calcVerticalLines() {
	for (unsigned int row = 0; row < m_rows; ++row) {
		for (unsigned int col = 0; col < m_cols; ++col) {
			const TableCell& c = m_cells[col][row];
			double width = c.borderWidth(TableCell::LeftBorder);
			if (col > 0)
				width = std::max(width, m_cells[col - 1][row].borderWidth(TableCell::RightBorder));
			const int block = c.isMerged() ? mergeIndex(col, row) : -1;
			// Only the block's first column keeps a left line.
			if (block >= 0 && m_mergedCells[block].m_firstCol != col)
				width = 0;
			m_verticalLines[col][row].m_line = QLineF(c.cellRect().topLeft(), c.cellRect().bottomLeft());
			m_verticalLines[col][row].m_width = width;
		}
		if (m_cols > 0) {
			const TableCell& last = m_cells[m_cols - 1][row];
			m_verticalLines[m_cols][row].m_line = QLineF(last.cellRect().topRight(), last.cellRect().bottomRight());
			m_verticalLines[m_cols][row].m_width = last.borderWidth(TableCell::RightBorder);
		}
	}
}

void Table::drawTable(QPainter* painter, const QPointF& topLeft) {
	if (m_rows == 0 || m_cols == 0)
		return;
	Q_ASSERT_X(painter != nullptr, "Table::drawTable", "painter != nullptr");
	QPaintDevice* device = painter->device();
	Q_ASSERT_X(device != nullptr, "Table::drawTable", "device != nullptr");
	if (painter == nullptr || device == nullptr)
		return;

	// The background needs a known height; an open height of -1 skips it.
	if (m_tableSize.isValid())
		painter->fillRect(QRectF(topLeft, QSizeF(m_tableSize)), m_backgroundColor);
	// A table without width takes the device's width.
	if (m_tableSize.width() < 1)
		m_tableSize = QSize(device->width(), -1);
	adjust(device);
	paintCellRects(painter, topLeft);
	for (unsigned int row = 0; row < m_rows; ++row)
		for (unsigned int col = 0; col < m_cols; ++col)
			paintCellText(col, row, painter, topLeft);

	if (m_outerFrameWidth > 0) {
		// an outline only, in the caller's pen colour and style; the caller's brush stays
		PainterSaver saver(painter);
		// saver restores the caller's pen and brush when the block ends.
		QPen pen(painter->pen());
		pen.setWidthF(m_outerFrameWidth * m_resolution);
		painter->setPen(pen);
		// The outline runs from the first cell's corner to the last cell's corner, inside the
		// outer margin.
		const QRectF outline(m_cells[0][0].cellRect().topLeft(), m_cells[m_cols - 1][m_rows - 1].cellRect().bottomRight());
		painter->setBrush(Qt::NoBrush);
		painter->drawRect(outline.translated(topLeft));
	}
}

void Table::paintCellRects(QPainter* painter, const QPointF& topLeft) {
	painter->save();
	for (const std::vector<TableCell>& column : m_cells)
		for (const TableCell& c : column)
			painter->fillRect(c.cellRect().translated(topLeft), c.backgroundColor());

	// Borders are drawn over the cell backgrounds; mitre joins close the corners of wide lines.
	QPen pen = painter->pen();
	pen.setJoinStyle(Qt::MiterJoin);
	auto drawLines = [&](const std::vector<std::vector<LineProperties> >& table) {
		for (const std::vector<LineProperties>& lines : table)
			for (const LineProperties& line : lines) {
				// Each line's own width is scaled to the device; lines of width 0, such as those
				// inside merged blocks, are not drawn.
				const double width = line.m_width * m_resolution;
				if (width <= 0)
					continue;
				pen.setWidthF(width);
				painter->setPen(pen);
				painter->drawLine(line.m_line.translated(topLeft));
			}
	};
	drawLines(m_horizontalLines);
	drawLines(m_verticalLines);
	painter->restore();
}

void Table::paintCellText(unsigned int col, unsigned int row, QPainter* painter, const QPointF& topLeft) {
	Q_ASSERT_X(col < m_cols, "Table::paintCellText", "col < m_cols");
	Q_ASSERT_X(row < m_rows, "Table::paintCellText", "row < m_rows");
	const TableCell& c = m_cells[col][row];
	if (c.text().isEmpty())
		return;

	QRectF cellRect = c.cellRect();
	QRectF textRect = c.textRect();
	QRectF maxRect = c.maxTextRect();
	bool vertical = c.isVerticalText();
	// A merged cell is placed and sized by its block's rectangles and text direction.
	const int block = c.isMerged() ? mergeIndex(col, row) : -1;
	if (block >= 0) {
		const MergedCells& b = m_mergedCells[block];
		cellRect = b.m_cellRect;
		textRect = b.m_textRect;
		maxRect = b.m_maxTextRect;
		vertical = b.m_verticalText;
	}
	const double tw = textRect.width();
	const double th = textRect.height();
	const Qt::Alignment align = c.alignment();

	// Vertical text: the maximum text rectangle holds the run length as width
	// and the room across the text as height; the text is drawn upwards.
	const bool overflow = vertical ? th > cellRect.height() : tw > cellRect.width();
	const double across = vertical ? maxRect.height() : maxRect.width();
	const double along = vertical ? maxRect.width() : maxRect.height();
	double x = maxRect.x();
	if (align & Qt::AlignHCenter)
		x = maxRect.x() + (across - tw) / 2;
	// Right alignment applies only while the text fits; overflowing text stays at the left edge so
	// its start shows.
	if ((align & Qt::AlignRight) && !overflow)
		x = maxRect.x() + across - tw;
	double y = maxRect.y();
	if (vertical) {
		// After the -90 degree rotation the text grows upward from y, so y marks the lower end of
		// the run: the bottom of the room for AlignBottom, else the text height below its top.
		y = (align & Qt::AlignBottom) ? maxRect.y() + along : maxRect.y() + th;
		if (align & Qt::AlignVCenter)
			y += (along - th) / 2;
	}
	else {
		if (align & Qt::AlignBottom)
			y = maxRect.y() + along - th;
		if (align & Qt::AlignVCenter)
			y = maxRect.y() + (along - th) / 2;
	}
	// verticalOffset shifts by a fraction of the text height: 0.5 with text 20 high moves it down
	// 10.
	y += c.verticalOffset() * th;

	QTextDocument& document = laidOutText(col, row, vertical ? th : tw);
	painter->save();
	painter->translate(QPointF(x, y) + topLeft);
	if (vertical)
		painter->rotate(-90);
	// Only overflowing text is clipped, to the maximum text rectangle in the translated
	// coordinates; an empty rectangle draws everything.
	const QRectF clip = overflow ? QRectF(0, 0, maxRect.width(), maxRect.height()) : QRectF();
	document.drawContents(painter, clip);
	painter->restore();
}

QTextDocument& Table::laidOutText(unsigned int col, unsigned int row, double width) {
	QPaintDevice* device = m_textDocument->documentLayout()->paintDevice();
	if (m_keepsPaintedTexts && device != nullptr) {
		// the shared document's settings may change without a new layout
		const MeasureConditions conditions(m_textDocument, device, m_measureAll);
		if (conditions != m_paintedFor) {
			m_paintedTexts.clear();
			m_paintedFor = conditions;
		}
	}
	// When keeping, one slot per cell; otherwise one slot rebuilt for every cell.
	const size_t count = m_keepsPaintedTexts ? size_t(m_cols) * m_rows : 1;
	// A changed cell count empties all slots.
	if (m_paintedTexts.size() != count) {
		m_paintedTexts.clear();
		m_paintedTexts.resize(count);
	}
	const TableCell& c = m_cells[col][row];
	// Slot col * m_rows + row: with 3 rows, column 2 row 1 uses slot 7.
	PaintedText& painted = m_paintedTexts[m_keepsPaintedTexts ? size_t(col) * m_rows + row : 0];
	// A kept layout is reused only for the same html, alignment and width.
	if (m_keepsPaintedTexts && painted.m_document != nullptr && painted.m_html == c.text()
		&& painted.m_alignment == c.alignment() && painted.m_width == width)
		return *painted.m_document;
	// every setting lays the whole content out again: the text comes last, laid out once, already aligned
	painted.m_document.reset(new QTextDocument);
	QTextDocument* document = painted.m_document.get();
	document->documentLayout()->setPaintDevice(device);
	document->setDefaultFont(m_textDocument->defaultFont());
	document->setDefaultStyleSheet(m_textDocument->defaultStyleSheet());
	QTextOption option(m_textDocument->defaultTextOption());
	option.setAlignment(c.alignment());
	document->setDefaultTextOption(option);
	layOutHtml(document, "<meta charset=\"utf-8\"/>" + c.text(), width);
	painted.m_html = c.text();
	painted.m_alignment = c.alignment();
	painted.m_width = width;
	// Counts the layouts made for painting, kept or not.
	++m_paintLayoutCount;
	return *document;
}

// *** splitting into parts ***

std::vector<unsigned int> Table::fittingTableRows(QPaintDevice* /*device*/, double firstPartHeight, double partHeight) const {
	if (m_rows == 0 || m_cols == 0)
		return {0};
	// When the whole table fits the first part, the single entry is m_rows rather than a last row.
	if (firstPartHeight >= tableSize().height())
		return {m_rows};
	// Every part repeats the header rows, so each part's height starts with them and the outer
	// frame.
	double base = m_outerFrameWidth;
	for (unsigned int row = 0; row < m_headerRows && row < m_rows; ++row)
		base += m_cells[0][row].cellRect().height();
	std::vector<unsigned int> lastRows;
	double y = base;
	for (unsigned int row = m_headerRows; row < m_rows; ++row) {
		const double height = m_cells[0][row].cellRect().height();
		y += height;
		const double limit = lastRows.empty() ? firstPartHeight : partHeight;
		// A part's first body row always stays in it, even when it alone passes the limit. Frame
		// 1, one header row of 20, body rows of 30 and first part 100: base 21, rows end at 51, 81
		// and 111, so the part ends at row 2 and counting restarts at 51.
		if (y + m_outerFrameWidth >= limit && row > m_headerRows) {
			lastRows.push_back(row - 1);
			y = base + height;
		}
	}
	// The last part always ends with the last row.
	lastRows.push_back(m_rows - 1);
	return lastRows;
}

Table* Table::createSubTable(unsigned int firstRow, unsigned int lastRow) const {
	if (firstRow > lastRow || lastRow >= m_rows)
		return nullptr;
	// The part shares this table's text document without owning it and gets the same QObject
	// parent.
	Table* sub = new Table(m_textDocument, m_measureAll, m_tableSize, parent());
	const unsigned int headerRows = std::min(m_headerRows, m_rows);
	// Header rows come first, then the copied rows; column formats are copied below, row formats
	// are not.
	sub->setColumnsRows(m_cols, headerRows + lastRow - firstRow + 1, headerRows);
	sub->m_spacing = m_spacing;
	sub->m_margin = m_margin;
	sub->m_outerFrameWidth = m_outerFrameWidth;
	sub->m_innerFrameWidth = m_innerFrameWidth;
	sub->m_backgroundColor = m_backgroundColor;
	sub->m_resolution = m_resolution;
	for (unsigned int col = 0; col < m_cols; ++col) {
		sub->m_columnSizes[col].m_formatType = m_columnSizes[col].m_formatType;
		sub->m_columnSizes[col].m_fixedValue = m_columnSizes[col].m_fixedValue;
		unsigned int target = 0;
		for (unsigned int row = 0; row < headerRows; ++row)
			sub->m_cells[col][target++] = m_cells[col][row];
		for (unsigned int row = firstRow; row <= lastRow; ++row)
			sub->m_cells[col][target++] = m_cells[col][row];
	}
	// blocks that lie wholly inside the copied rows come along; cut ones fall apart into single cells
	for (std::vector<TableCell>& column : sub->m_cells)
		for (TableCell& c : column)
			c.setMerged(false);
	for (const MergedCells& block : m_mergedCells) {
		const unsigned int cols = block.m_lastCol - block.m_firstCol + 1;
		const unsigned int rows = block.m_lastRow - block.m_firstRow + 1;
		// A block inside the header keeps its place; a body block moves by headerRows - firstRow,
		// so with 2 header rows and firstRow 10 rows 12-13 become rows 4-5.
		if (block.m_lastRow < headerRows)
			sub->mergeCells(block.m_firstCol, block.m_firstRow, cols, rows);
		else if (block.m_firstRow >= std::max(firstRow, headerRows) && block.m_lastRow <= lastRow)
			sub->mergeCells(block.m_firstCol, headerRows + block.m_firstRow - firstRow, cols, rows);
	}
	sub->m_layoutValid = false;
	return sub;
}

std::vector<Table*> Table::fittingTables(QPaintDevice* device, double firstPartHeight, double partHeight) {
	const std::vector<unsigned int> lastRows = fittingTableRows(device, firstPartHeight, partHeight);
	// A single part is this table itself; otherwise the caller receives new tables, each laid out
	// for the device.
	if (lastRows.size() == 1)
		return {this};
	std::vector<Table*> parts;
	unsigned int first = 0;
	for (unsigned int last : lastRows) {
		// Body rows of the first part start after the header rows.
		parts.push_back(createSubTable(std::max(first, m_headerRows), last));
		Q_ASSERT_X(parts.back() != nullptr, "Table::fittingTables", "res.back() != nullptr");
		if (parts.back() != nullptr)
			parts.back()->adjust(device);
		first = last + 1;
	}
	return parts;
}

} // namespace Loom
