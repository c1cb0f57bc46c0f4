#ifndef T2_ConstructionTableWidgetH
#define T2_ConstructionTableWidgetH

#include <QTableWidget>

#include <vector>

#include "T2_Construction.h"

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

	/*! Column widths in pixels of layer columns for a table width; exposed for checking. */
	static std::vector<int> layerColumnWidths(const std::vector<MaterialLayer>& layers, int tableWidth);

	/*! Draws the current project's construction sketch on an A4 page of the printer. */
	void print(QPrinter* printer);
	/*! The current project's construction sketch, A4 width at screen resolution. */
	QPixmap createPixmap();
	/*! Writes the current project's construction sketch as SVG. */
	void createSvg(QIODevice* device);

protected:
	void resizeEvent(QResizeEvent* event) override;

private:
	Construction	m_construction;
	bool			m_constructionMode = false;
};

#endif // T2_ConstructionTableWidgetH
