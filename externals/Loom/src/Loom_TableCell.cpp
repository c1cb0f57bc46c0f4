/*
 * Implements a table cell's copy-and-swap assignment, its per-edge border widths and its text size
 * lookup. The constructor gives all four edges the same width, and every other field keeps its
 * in-class default. setBorderWidth takes a mask of edges, while borderWidth reads exactly one
 * edge. textSize asks the cell's stored text measurements for the layout that fits a width and
 * turns that size sideways for vertical text.
 */
#include "Loom_TableCell.h"

#include <utility>

namespace Loom {

TableCell::TableCell(double borderWidth) :
	m_leftBorderWidth(borderWidth),
	m_rightBorderWidth(borderWidth),
	m_topBorderWidth(borderWidth),
	m_bottomBorderWidth(borderWidth)
{
}

// The copy is made before anything is swapped, so a copy that throws leaves this cell untouched;
// the old contents are destroyed along with tmp.
TableCell& TableCell::operator=(const TableCell& other) {
	TableCell tmp(other);
	Swap(tmp);
	return *this;
}

// Assignment relies on this list: a field that is not swapped here keeps this cell's old value
// after operator=.
void TableCell::Swap(TableCell& other) {
	std::swap(m_leftBorderWidth, other.m_leftBorderWidth);
	std::swap(m_rightBorderWidth, other.m_rightBorderWidth);
	std::swap(m_topBorderWidth, other.m_topBorderWidth);
	std::swap(m_bottomBorderWidth, other.m_bottomBorderWidth);
	std::swap(m_leftMargin, other.m_leftMargin);
	std::swap(m_rightMargin, other.m_rightMargin);
	std::swap(m_topMargin, other.m_topMargin);
	std::swap(m_bottomMargin, other.m_bottomMargin);
	std::swap(m_alignment, other.m_alignment);
	m_text.swap(other.m_text);
	std::swap(m_textRect, other.m_textRect);
	std::swap(m_maxTextRect, other.m_maxTextRect);
	std::swap(m_cellRect, other.m_cellRect);
	std::swap(m_backgroundColor, other.m_backgroundColor);
	std::swap(m_merged, other.m_merged);
	std::swap(m_verticalOffset, other.m_verticalOffset);
	// Swaps the shared measurement series, so the measured layouts move without being measured
	// again.
	m_textInformations.swap(other.m_textInformations);
	std::swap(m_verticalText, other.m_verticalText);
}

// Each flag is tested on its own bit, so LeftBorder | TopBorder (mask 5) sets the left and top
// edges, and AllBorders (15) sets all four.
void TableCell::setBorderWidth(CellBorder borders, double width) {
	Q_ASSERT_X(width >= 0, "TableCell::setBorderWidth", "width >= 0");
	if (borders & LeftBorder)
		m_leftBorderWidth = width;
	if (borders & RightBorder)
		m_rightBorderWidth = width;
	if (borders & TopBorder)
		m_topBorderWidth = width;
	if (borders & BottomBorder)
		m_bottomBorderWidth = width;
}

// Only the four single-edge values match a case, so a combination such as AllBorders (15) returns
// 0.
double TableCell::borderWidth(CellBorder border) const {
	switch (border) {
		case LeftBorder:	return m_leftBorderWidth;
		case RightBorder:	return m_rightBorderWidth;
		case TopBorder:		return m_topBorderWidth;
		case BottomBorder:	return m_bottomBorderWidth;
		default:			return 0;
	}
}

// For vertical text, width and height are exchanged: a layout 120 wide and 30 high gives
// QSizeF(30, 120).
QSizeF TableCell::textSize(double maxWidth, bool measureAll) const {
	const TextFrameInformations::TextFrameInfo info = m_textInformations.sizeForMaximumWidth(maxWidth, measureAll);
	if (m_verticalText)
		return QSizeF(info.m_height, info.m_width);
	return QSizeF(info.m_width, info.m_height);
}

} // namespace Loom
