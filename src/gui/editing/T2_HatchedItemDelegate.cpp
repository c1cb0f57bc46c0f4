/*
 * Paints the layer table's cells. Column 0 is drawn as the warm climate, the columns up to the
 * layer count in each layer's material colour with its name, and any later column as the cold
 * climate. Layers come from a construction the delegate holds when it was given one with layers,
 * otherwise from the current document. constructionChanged replaces only that held copy. A name
 * that fits is drawn horizontally, otherwise rotated, and it is left out when even the rotated
 * form does not fit.
 */
#include "T2_HatchedItemDelegate.h"

#include <QCoreApplication>
#include <QPainter>

#include "T2_Project.h"

HatchedItemDelegate::HatchedItemDelegate(QObject* parent) :
	QStyledItemDelegate(parent),
	m_construction(QCoreApplication::translate("Construction", "Unknown"))
{
}

HatchedItemDelegate::HatchedItemDelegate(const Construction& construction, QObject* parent) :
	QStyledItemDelegate(parent),
	m_construction(construction),
	m_constructionMode(!construction.layers.empty())
{
}

unsigned int HatchedItemDelegate::layerSize() const {
	if (m_constructionMode)
		return static_cast<unsigned int>(m_construction.layers.size());
	const Document* doc = Project::instance().document();
	// With no document there are no layers, so every column after 0 paints as the cold climate.
	return doc != nullptr ? static_cast<unsigned int>(doc->m_inputData.m_layers.size()) : 0;
}

const MaterialLayer& HatchedItemDelegate::layer(unsigned int i) const {
	if (m_constructionMode)
		return m_construction.layer(i);
	// Precondition: i < layerSize(), which paint checks before calling.
	return Project::instance().document()->m_inputData.m_layers[i];
}

void HatchedItemDelegate::constructionChanged(const Construction& construction) {
	// Outside construction mode the argument is ignored.
	if (m_constructionMode)
		m_construction = construction;
}

void HatchedItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
								const QModelIndex& index) const
{
	if (!Project::instance().isValid() && !m_constructionMode)
		return;
	// Column 3 with two layers: 3 − 1 = 2 is not below 2, so it paints as the cold side.
	const int column = index.column();
	if (column == 0)
		paintClimateCell(painter, option, index, true);
	else if (static_cast<unsigned int>(column - 1) < layerSize())
		paintLayerCell(painter, option, index, layer(static_cast<unsigned int>(column - 1)));
	else
		paintClimateCell(painter, option, index, false);
}

void HatchedItemDelegate::paintLayerCell(QPainter* painter, const QStyleOptionViewItem& option,
										 const QModelIndex& index, const MaterialLayer& layer) const
{
	const QRect& r = option.rect;
	const QColor fill = layer.material.color;
	painter->fillRect(r, fill);
	// Light fills, with an HSV value of 200 or more, get black text; darker fills get white text.
	QColor textColor = fill.value() < 200 ? Qt::white : Qt::black;
	const QWidget* table = qobject_cast<const QWidget*>(parent());
	// the highlight only while the table has the focus, else the layer colour stays visible
	if ((option.state & QStyle::State_Selected) && table != nullptr && table->hasFocus()) {
		QStyledItemDelegate::paint(painter, option, index);
		// The highlight drawn by the base painter needs white text.
		textColor = Qt::white;
	}
	const QFontMetrics metrics(painter->font());
	const QString& name = layer.material.name;
	const int tw = metrics.horizontalAdvance(name);
	const int w = r.width();
	// A horizontal name needs a 2 px margin on each side; otherwise it is rotated when a line
	// height plus 4 fits; otherwise no name is drawn.
	if (tw + 4 < w) {
		painter->save();
		painter->setPen(textColor);
		painter->drawText(QRect(r.left() + 2, r.top() + 5, w - 4, metrics.height()),
						  Qt::AlignHCenter | Qt::AlignTop, name);
		painter->restore();
	}
	else if (metrics.height() + 4 < w) {
		drawRotatedText(painter, r, name, textColor);
	}
}

void HatchedItemDelegate::paintClimateCell(QPainter* painter, const QStyleOptionViewItem& option,
										   const QModelIndex& index, bool inside) const
{
	QStyledItemDelegate::paint(painter, option, index);
	const QRect& r = option.rect;
	// The corner marker is a quarter of the cell in each direction: red at the top left for warm,
	// blue at the top right for cold.
	const int quarterW = r.width() / 4;
	const int quarterH = r.height() / 4;
	if (inside) {
		painter->fillRect(QRect(r.left(), r.top(), quarterW, quarterH), Qt::red);
		drawRotatedText(painter, r, QCoreApplication::translate("QStyledItemDelegate", "warm"), Qt::black);
	}
	else {
		painter->fillRect(QRect(r.left() + 3 * quarterW, r.top(), quarterW, quarterH), Qt::blue);
		drawRotatedText(painter, r, QCoreApplication::translate("QStyledItemDelegate", "cold"), Qt::black);
	}
}

void HatchedItemDelegate::drawRotatedText(QPainter* painter, const QRect& rect, const QString& text,
										  const QColor& color)
{
	const int tw = QFontMetrics(painter->font()).horizontalAdvance(text);
	painter->save();
	painter->setPen(color);
	// The origin is moved to the cell's top left, inset by 2 and 4 px; after rotating by −90°, x
	// runs up the cell and y runs across it.
	painter->translate(rect.left() + 2, rect.top() + 4);
	painter->rotate(-90);
	// In rotated coordinates the rect spans x from −2 − tw to −2, which places the text from 6 to
	// 6 + tw px below the cell top, read upward; its height of cell width less 4 centres it across
	// the cell.
	painter->drawText(QRect(-2 - tw, 0, tw, rect.width() - 4), Qt::AlignLeft | Qt::AlignVCenter, text);
	painter->restore();
}
