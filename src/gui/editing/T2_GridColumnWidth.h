#ifndef T2_GridColumnWidthH
#define T2_GridColumnWidthH

class QGridLayout;

/*! The widest size hint of the items in column 0 of the grid; 0 when it has none.
	Every row counts: the longest caption need not be the first.
*/
int widestColumn0Item(const QGridLayout* grid);

#endif // T2_GridColumnWidthH
