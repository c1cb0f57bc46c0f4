/*
 * Push button that fills a rectangle inset 4 pixels from each edge with its colour over the normal
 * face, and also sets that colour as the palette's button brush.
 */
#include "T2_ColorButton.h"

#include <QPainter>

ColorButton::ColorButton(QWidget* parent) :
	QPushButton(parent)
{
}

void ColorButton::setColor(const QColor& color) {
	QPalette pal = palette();
	pal.setBrush(QPalette::All, QPalette::Button, QBrush(color, Qt::SolidPattern));
	setPalette(pal);
	m_color = color;
	update();
}

void ColorButton::paintEvent(QPaintEvent* event) {
	QPushButton::paintEvent(event);
	// an invalid colour would be painted black
	if (!m_color.isValid())
		return;
	QPainter painter(this);
	// A 100 by 30 button gets a 92 by 22 swatch at (4, 4).
	painter.fillRect(QRect(4, 4, width() - 8, height() - 8), m_color);
}
