/*
 * Finds the widest size hint in a grid's first column, so editors can align their caption columns
 * to one width.
 */
#include "T2_GridColumnWidth.h"

#include <QGridLayout>

#include <algorithm>

int widestColumn0Item(const QGridLayout* grid) {
	int width = 0;
	for (int row = 0; row < grid->rowCount(); ++row) {
		if (QLayoutItem* item = grid->itemAtPosition(row, 0))
			width = std::max(width, item->sizeHint().width());
	}
	return width;
}
