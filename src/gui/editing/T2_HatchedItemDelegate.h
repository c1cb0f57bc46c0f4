#ifndef T2_HatchedItemDelegateH
#define T2_HatchedItemDelegateH

#include <QStyledItemDelegate>

#include "T2_Construction.h"

/*! Paints the cells of the layer table: layer columns in their material
	colour with the material name, the two climate columns with a red or blue
	corner and the words "warm" and "cold". Paints the current project's
	layers, or a construction of its own in construction mode.
*/
class HatchedItemDelegate : public QStyledItemDelegate {
	Q_OBJECT
public:
	/*! Project mode. */
	explicit HatchedItemDelegate(QObject* parent = nullptr);
	/*! Construction mode, unless the construction has no layers. */
	HatchedItemDelegate(const Construction& construction, QObject* parent = nullptr);

	void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

	unsigned int layerSize() const;
	/*! No bounds check: i must be below layerSize(). */
	const MaterialLayer& layer(unsigned int i) const;

private slots:
	void constructionChanged(const Construction& construction);

private:
	/*! Draws text turned upwards at the top of rect, centred across its width. */
	static void drawRotatedText(QPainter* painter, const QRect& rect, const QString& text, const QColor& color);
	/*! Paints the default item (selection) and a coloured corner quarter. */
	void paintClimateCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
						  bool inside) const;
	void paintLayerCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
						const MaterialLayer& layer) const;

	Construction	m_construction;
	bool			m_constructionMode = false;
};

#endif // T2_HatchedItemDelegateH
