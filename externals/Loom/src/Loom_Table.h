#ifndef Loom_TableH
#define Loom_TableH

#include <QHash>
#include <QLineF>
#include <QObject>
#include <QRectF>
#include <QSize>

#include <memory>
#include <vector>

#include "Loom_TableCell.h"

class QFont;
class QPaintDevice;
class QPainter;
class QTextDocument;

namespace Loom {

/*! Size rule and current size of one column or row. */
struct CellSizeFormater {
	enum FormatType {
		Expanding,	///< wanted size plus an equal share of the free space
		FitContent,	///< exactly the wanted size
		Fixed		///< the fixed value in device pixels
	};

	double		m_size = 0;
	double		m_fixedValue = 0;
	FormatType	m_formatType = Expanding;
};

/*! A block of cells laid out and drawn as one cell. Bounds are inclusive. */
struct MergedCells {
	unsigned int	m_firstCol = 0;
	unsigned int	m_firstRow = 0;
	unsigned int	m_lastCol = 0;
	unsigned int	m_lastRow = 0;
	QRectF			m_cellRect;
	QRectF			m_textRect;
	QRectF			m_maxTextRect;
	bool			m_verticalText = false;

	bool contains(unsigned int col, unsigned int row) const {
		return col >= m_firstCol && col <= m_lastCol && row >= m_firstRow && row <= m_lastRow;
	}
};

/*! One frame line in table coordinates; width in screen pixels, 0 = not drawn. */
struct LineProperties {
	QLineF	m_line;
	double	m_width = 1.0;
};

/*! A paintable rich-text table with merged cells, frame lines, column and
	row size rules and page splitting. Sizes are device pixels of the paint
	device of the last layout; spacing, margins and line widths are screen
	pixels scaled by the device's resolution factor.
*/
class Table : public QObject {
	Q_OBJECT
public:
	/*! With a null document the table creates and owns one. */
	Table(QTextDocument* textDocument, bool measureAll, QSize tableSize, QObject* parent = nullptr);
	~Table() override;

	// structure

	void setColumnsRows(unsigned int cols, unsigned int rows, unsigned int headerRows);
	void clear();
	unsigned int columnCount() const { return m_cols; }
	unsigned int rowCount() const { return m_rows; }
	unsigned int headerRowCount() const { return m_headerRows; }

	/*! Modifiable cell; marks the layout stale. */
	TableCell& cell(unsigned int col, unsigned int row);
	const TableCell& cell(unsigned int col, unsigned int row) const;
	void setCellText(unsigned int col, unsigned int row, const QString& html, Qt::Alignment alignment);

	// properties

	void setTableSize(QSize size);
	void setSpacing(double spacing);
	double spacing() const { return m_spacing; }
	void setMargin(double margin);
	double margin() const { return m_margin; }
	void setOuterFrameWidth(double width);
	double outerFrameWidth() const { return m_outerFrameWidth; }
	void setInnerFrameWidth(double width);
	double innerFrameWidth() const { return m_innerFrameWidth; }
	void setBackgroundColor(const QColor& color, bool alsoCells);
	QColor backgroundColor() const { return m_backgroundColor; }
	/*! Negative values leave that margin unchanged. */
	void setColumnMargins(unsigned int col, double left, double right);
	void setRowMargins(unsigned int row, double top, double bottom);
	/*! The line between column leftCol and leftCol + 1 over the given rows. */
	void setColumnBorderWidth(unsigned int leftCol, unsigned int rowStart, unsigned int rowEnd, double width);
	void setDefaultFont(const QFont& font);
	QFont defaultFont() const;
	void setDefaultStyleSheet(const QString& styleSheet);
	/*! Keeps every cell's text laid out for painting until it changes: for a table painted
		again and again, at some 10 kB per cell. Off, a paint lays every text out. */
	void setKeepsPaintedTexts(bool keep);
	/*! How often a cell's text was laid out for painting. */
	int paintLayoutCount() const { return m_paintLayoutCount; }

	/*! Accepts only FitContent and Fixed. */
	void setColumnSizeFormat(unsigned int col, CellSizeFormater::FormatType type, double value);
	void setRowSizeFormat(unsigned int row, CellSizeFormater::FormatType type, double value);
	double columnSize(unsigned int col) const;
	double rowSize(unsigned int row) const;
	CellSizeFormater::FormatType columnSizeFormat(unsigned int col) const;
	CellSizeFormater::FormatType rowSizeFormat(unsigned int row) const;
	/*! Columns with a positive percentage become Fixed at that share of the table width, the others FitContent. */
	void setFixedColumnSizes(std::vector<double> percentages);
	void repaint() { emit changed(); }

	// merged blocks

	bool mergeCells(unsigned int col, unsigned int row, unsigned int numCols, unsigned int numRows);
	int mergeIndex(unsigned int col, unsigned int row) const;
	bool multiColMerge(unsigned int col, unsigned int row) const;
	bool multiRowMerge(unsigned int col, unsigned int row) const;
	const std::vector<MergedCells>& mergedCells() const { return m_mergedCells; }

	// layout

	/*! Lays the table out for the device at the width (<= 0: device width) and
		returns the size of the cell area. A valid layout is not recomputed. */
	QRectF tableRect(QPaintDevice* device, double width);
	void adjust(QPaintDevice* device);
	double cellWidthSpace(const TableCell& cell) const;
	double cellHeightSpace(const TableCell& cell) const;
	/*! Size of the cell area of the last layout; (-1, -1) before any. */
	QSizeF tableSize() const;
	QRectF textRect(const QString& html, double width) const;
	double resolution() const { return m_resolution; }
	bool isLayoutValid() const { return m_layoutValid; }

	// painting

	void drawTable(QPainter* painter, const QPointF& topLeft);
	void paintCellRects(QPainter* painter, const QPointF& topLeft);
	void paintCellText(unsigned int col, unsigned int row, QPainter* painter, const QPointF& topLeft);
	void calcHorizontalLines();
	void calcVerticalLines();
	const std::vector<std::vector<LineProperties> >& horizontalLines() const { return m_horizontalLines; }
	const std::vector<std::vector<LineProperties> >& verticalLines() const { return m_verticalLines; }

	// splitting into parts

	/*! Last row of every part that fits into the given heights. */
	std::vector<unsigned int> fittingTableRows(QPaintDevice* device, double firstPartHeight, double partHeight) const;
	/*! Header rows plus rows firstRow..lastRow as a new table; null for a bad range. Caller owns it. */
	Table* createSubTable(unsigned int firstRow, unsigned int lastRow) const;
	/*! This table when it fits, otherwise laid-out sub-tables owned by the caller. */
	std::vector<Table*> fittingTables(QPaintDevice* device, double firstPartHeight, double partHeight);

signals:
	void changed();

private:
	struct Margins {
		double left, right, top, bottom;
	};

	/*! Flags every cell of the block as merged. */
	void markMerged(const MergedCells& block);
	Margins blockMargins(const MergedCells& block) const;
	double horizontalSpace(double left, double right) const;
	double verticalSpace(double top, double bottom) const;
	QRectF maxTextRect(const QRectF& cellRect, const Margins& m, bool verticalText) const;
	const TableCell& topLeftCell(const MergedCells& block) const { return m_cells[block.m_firstCol][block.m_firstRow]; }

	std::vector<double> calcMaxCellWidthsUnmerged();
	void calcCellRectsMergedFromText(std::vector<double>& widths);
	void calcColumnWidthsExpanding(double available, double sum, const std::vector<double>& widths);
	/*! Narrowest width of each column that keeps every word of its texts whole, at most its wanted width;
		a merged block widens its columns to its own widest word. */
	std::vector<double> calcMinimumColumnWidths(const std::vector<double>& widths) const;
	/*! Caps the widest columns until the table fits, none below its minimum. */
	void calcColumnWidthsShrinking(double available, const std::vector<double>& widths,
								   const std::vector<double>& minimums);
	void calcCellRectsWidthMergedFromColWidth();
	std::vector<double> calcMaxCellHeightsUnmerged();
	void calcCellRectsHeightMergedFromRowHeights(std::vector<double>& heights);
	void calcRowHeightsExpanding(const std::vector<double>& heights);
	void setCellRects();
	void setCellMaximumTextRects();
	void setCellRectsMerged();
	void setCellMaximumTextRectsMerged();
	/*! Size of the cell's text laid out in the rectangle: never narrower than its widest word where the room allows. */
	QSizeF textSizeInCell(const TableCell& c, const QRectF& maxTextRect) const;
	void setCellTextRects();
	void setCellTextRectsMerged();

	void setSizeFormat(std::vector<CellSizeFormater>& formats, unsigned int index,
					   CellSizeFormater::FormatType type, double value);
	void markChanged();
	/*! Gives every cell the layouts of its text, measuring only texts not measured before. */
	void measureCells(const QPaintDevice* device);
	/*! The cell's text laid out for painting at the width on a document set up as the
		shared one; kept, when the table keeps them, until the text, its alignment, the
		width or those settings change. */
	QTextDocument& laidOutText(unsigned int col, unsigned int row, double width);

	QTextDocument*							m_textDocument;
	bool									m_ownsDocument = false;
	unsigned int							m_cols = 0;
	unsigned int							m_rows = 0;
	unsigned int							m_headerRows = 0;
	std::vector<std::vector<TableCell> >	m_cells;
	std::vector<CellSizeFormater>			m_columnSizes;
	std::vector<CellSizeFormater>			m_rowSizes;
	double									m_spacing = 2.0;
	double									m_margin = 2.0;
	double									m_outerFrameWidth = 0;
	double									m_innerFrameWidth = 1.0;
	QColor									m_backgroundColor = Qt::transparent;
	std::vector<MergedCells>				m_mergedCells;
	QSize									m_tableSize;
	std::vector<std::vector<LineProperties> >	m_horizontalLines;
	std::vector<std::vector<LineProperties> >	m_verticalLines;
	double									m_resolution = 1.0;
	bool									m_layoutValid = false;
	bool									m_measureAll;
	/*! Layouts of the texts of the last adjustment: a table filled again with
		unchanged texts under the same conditions measures only the new ones. */
	QHash<QString, TextFrameInformations>	m_measured;
	MeasureConditions						m_measuredFor;
	/*! A cell's text as last laid out for painting, and what it was laid out for. */
	struct PaintedText {
		QString							m_html;
		Qt::Alignment					m_alignment;
		double							m_width = 0;
		std::unique_ptr<QTextDocument>	m_document;
	};
	bool									m_keepsPaintedTexts = false;
	/*! Painted texts per cell (column-major) when kept, else the last one only. */
	std::vector<PaintedText>				m_paintedTexts;
	MeasureConditions						m_paintedFor;
	int										m_paintLayoutCount = 0;
};

} // namespace Loom

#endif // Loom_TableH
