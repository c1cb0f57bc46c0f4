#ifndef TableReadabilityH
#define TableReadabilityH

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

#include <cmath>

// Every header and every cell of the table shows its text in full: the view
// would otherwise elide it to "...". A header has the label room the style
// leaves it (less the sort arrow in the sorted column); a cell has its column
// less the item painter's text margins and the grid line.
inline void expectTableReadable(QTableView* v) {
	QHeaderView* header = v->horizontalHeader();
	const QFontMetricsF headerFont(header->font());
	const QFontMetricsF cellFont(v->font());
	const int cellMargins = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1)
			+ (v->showGrid() ? 1 : 0);
	const QAbstractItemModel* model = v->model();
	for (int col = 0; col < model->columnCount(); ++col) {
		if (v->isColumnHidden(col))
			continue;
		QStyleOptionHeader option;
		option.initFrom(header);
		option.state |= QStyle::State_Horizontal;
		option.rect = QRect(0, 0, v->columnWidth(col), header->height());
		option.sortIndicator = header->isSortIndicatorShown() && header->sortIndicatorSection() == col
				? QStyleOptionHeader::SortDown : QStyleOptionHeader::None;
		const int labelWidth = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
		for (const QString& line : model->headerData(col, Qt::Horizontal).toString().split('\n'))
			EXPECT_LE(std::ceil(headerFont.horizontalAdvance(line)), labelWidth)
				<< "header " << line.toStdString() << " of column " << col;
		for (int row = 0; row < model->rowCount(); ++row) {
			const QString text = model->index(row, col).data().toString();
			EXPECT_LE(std::ceil(cellFont.horizontalAdvance(text)) + cellMargins, v->columnWidth(col))
				<< text.toStdString() << " in column " << col;
		}
	}
}

#endif // TableReadabilityH
