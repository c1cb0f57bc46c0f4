/*
 * Paints the material browser's cells. The capability column is drawn as a picture. Every other
 * cell gets a row background chosen by whether its material is built in, and the default item
 * painting goes on top.
 */
#include "Loom_MaterialDBItemDelegate.h"

#include <QPainter>
#include <QPixmap>

#include "Loom_MaterialBase.h"
#include "Loom_MaterialTableModel.h"
#include "Loom_Style.h"

namespace Loom {

MaterialDBItemDelegate::MaterialDBItemDelegate(QObject* parent) :
	QItemDelegate(parent)
{
	// Built-in rows start with the style's two colours; user rows stay white until setUserColor.
	setDefaultColors();
}

void MaterialDBItemDelegate::setDefaultColors() {
	m_firstRowColor = QColor(Style::AlternativeBackgroundBright);
	m_secondRowColor = QColor(Style::AlternativeBackgroundDark);
}

void MaterialDBItemDelegate::setUserDefinedColors(const QColor& first, const QColor& second) {
	m_firstRowColor = first;
	m_secondRowColor = second;
}

void MaterialDBItemDelegate::setUserColor(const QColor& color) {
	m_userColor = color;
}

void MaterialDBItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
								   const QModelIndex& index) const
{
	// The model reports each cell's parameter, so finding the capability column does not depend on
	// where it sits.
	const auto parameter = static_cast<MaterialBase::parameter_t>(index.data(MaterialTableModel::ParameterRole).toInt());
	if (parameter == MaterialBase::parameter_t::ParaView) {
		const QPixmap pixmap = index.data(Qt::DecorationRole).value<QPixmap>();
		if (!pixmap.isNull()) {
			// The pixmap is scaled into this rectangle: squeezed when the cell is narrower (a 36
			// px picture in a 30 px cell becomes 30 px wide) and stretched to the cell height.
			const QRect target(option.rect.topLeft(),
							   QSize(qMin(pixmap.width(), option.rect.width()), option.rect.height()));
			painter->drawPixmap(target, pixmap);
		}
		// Returning here skips the default painting, so this cell shows no selection highlight or
		// focus frame.
		return;
	}
	QStyleOptionViewItem opt(option);
	if (m_alternatingColors) {
		if (index.data(MaterialTableModel::BuiltInRole).toBool()) {
			const bool alternate = option.features & QStyleOptionViewItem::Alternate;
			painter->fillRect(option.rect, alternate ? m_secondRowColor : m_firstRowColor);
			opt.palette.setColor(QPalette::All, QPalette::Text, QColor(Style::AlternativeBackgroundText));
		}
		else {
			painter->fillRect(option.rect, m_userColor);
		}
	}
	QItemDelegate::paint(painter, opt, index);
}

} // namespace Loom
