#ifndef Loom_TableCellH
#define Loom_TableCellH

#include <QColor>
#include <QRectF>
#include <QString>

#include "Loom_TextFrameInformations.h"

class QTextDocument;

namespace Loom {

/*! One cell of a Loom::Table: text, alignment, margins, border widths,
	background and the rectangles of the last table layout.
*/
class TableCell {
public:
	enum CellBorder {
		LeftBorder		= 1,
		RightBorder		= 2,
		TopBorder		= 4,
		BottomBorder	= 8,
		AllBorders		= 15
	};

	explicit TableCell(double borderWidth);
	TableCell(const TableCell& other) = default;
	TableCell& operator=(const TableCell& other);
	void Swap(TableCell& other);

	/*! Sets every edge named in the flag set. */
	void setBorderWidth(CellBorder borders, double width);
	/*! The width of the one edge named; 0 for a combination or no flag. */
	double borderWidth(CellBorder border) const;

	void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
	Qt::Alignment alignment() const { return m_alignment; }
	void setText(const QString& html) { m_text = html; }
	const QString& text() const { return m_text; }

	void setLeftMargin(double margin) { m_leftMargin = margin; }
	void setRightMargin(double margin) { m_rightMargin = margin; }
	void setTopMargin(double margin) { m_topMargin = margin; }
	void setBottomMargin(double margin) { m_bottomMargin = margin; }
	double leftMargin() const { return m_leftMargin; }
	double rightMargin() const { return m_rightMargin; }
	double topMargin() const { return m_topMargin; }
	double bottomMargin() const { return m_bottomMargin; }

	void setBackgroundColor(const QColor& color) { m_backgroundColor = color; }
	QColor backgroundColor() const { return m_backgroundColor; }

	/*! Shift of the drawn text in text heights (positive downwards). */
	void setVerticalOffset(double offset) { m_verticalOffset = offset; }
	double verticalOffset() const { return m_verticalOffset; }

	void setCellRect(const QRectF& rect) { m_cellRect = rect; }
	const QRectF& cellRect() const { return m_cellRect; }
	void setMaxTextRect(const QRectF& rect) { m_maxTextRect = rect; }
	const QRectF& maxTextRect() const { return m_maxTextRect; }
	void setTextRect(const QRectF& rect) { m_textRect = rect; }
	const QRectF& textRect() const { return m_textRect; }

	void setMerged(bool merged) { m_merged = merged; }
	bool isMerged() const { return m_merged; }
	void setVerticalText(bool vertical) { m_verticalText = vertical; }
	bool isVerticalText() const { return m_verticalText; }

	/*! The measured layouts of the cell's text. */
	void setTextInformations(const TextFrameInformations& informations) { m_textInformations = informations; }
	/*! Size of the text's layout for that maximum width (negative: natural size). */
	QSizeF textSize(double maxWidth, bool measureAll) const;
	/*! Width of the widest word of the text, the narrowest that keeps every word whole. */
	double longestWordWidth() const { return m_textInformations.longestWordWidth(); }

private:
	double			m_leftBorderWidth;
	double			m_rightBorderWidth;
	double			m_topBorderWidth;
	double			m_bottomBorderWidth;
	double			m_leftMargin = 0;
	double			m_rightMargin = 0;
	double			m_topMargin = 0;
	double			m_bottomMargin = 0;
	Qt::Alignment	m_alignment;
	QString			m_text;
	QRectF			m_textRect;
	QRectF			m_maxTextRect;
	QRectF			m_cellRect;
	QColor			m_backgroundColor = Qt::transparent;
	bool			m_merged = false;
	double			m_verticalOffset = 0;
	TextFrameInformations	m_textInformations;
	bool			m_verticalText = false;
};

/*! Edges combine into one mask, as setBorderWidth takes them. */
inline TableCell::CellBorder operator|(TableCell::CellBorder a, TableCell::CellBorder b) {
	return static_cast<TableCell::CellBorder>(static_cast<int>(a) | static_cast<int>(b));
}

} // namespace Loom

#endif // Loom_TableCellH
