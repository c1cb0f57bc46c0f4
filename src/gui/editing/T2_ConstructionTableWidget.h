#ifndef T2_ConstructionTableWidgetH
#define T2_ConstructionTableWidgetH

#include <QMouseEvent>
#include <QTableWidget>

#include <vector>

#include "T2_Construction.h"

class QPainter;
class QPaintDevice;
class QPrinter;
class QIODevice;

/*! The layer table: one row with the inside climate in column 0, layer i in
	column i + 1 and the outside climate in the last column; each layer column
	is as wide as the layer is thick, in proportion to the construction. The
	owner sets the columns and items; the delegate paints them.
	In construction mode the widths follow a construction of its own instead
	of the current project.
*/
class ConstructionTableWidget : public QTableWidget {
	Q_OBJECT
public:
	explicit ConstructionTableWidget(QWidget* parent = nullptr);

	/*! Shows the construction's layers from now on. */
	void setConstruction(const Construction& construction);
	/*! Sets the column widths for the layers shown. */
	void adjustLayers();

	/*! Draws the current project's construction sketch on an A4 page of the printer. */
	void print(QPrinter* printer);
	/*! The current project's construction sketch, A4 width at screen resolution. */
	QPixmap createPixmap();
	/*! Writes the current project's construction sketch as SVG. */
	void createSvg(QIODevice* device);

protected:
	void resizeEvent(QResizeEvent* event) override;
	/*! Takes the focus only after the column under the pointer is known. */
	void mousePressEvent(QMouseEvent* event) override;
	/*! Acts on the column of the press it ends. */
	void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
	/*! The event moved onto the column, wherever the column lies now; the event
		itself when it is on the column already or the column is gone.
	*/
	QMouseEvent onColumn(const QMouseEvent& event, int column) const;
	/*! Pixel widths of the layer columns for a table width. */
	static std::vector<int> layerColumnWidths(const std::vector<MaterialLayer>& layers, int tableWidth);
	/*! Sets the printer to A4; the frame is the page width by 0.4 times it. */
	static QRect sketchFrame(QPrinter& printer);
	/*! Draws the current project's sketch into the frame on the target and ends the painter. */
	static void renderSketch(QPaintDevice* target, QPainter& painter, const QRect& frame, bool screenMode);

	Construction	m_construction;
	bool			m_constructionMode = false;
	/*! The column under the pointer at the last press, as the user saw the table. */
	int				m_pressedColumn = -1;
};

#endif // T2_ConstructionTableWidgetH
