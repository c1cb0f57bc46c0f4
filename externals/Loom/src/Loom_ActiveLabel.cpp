/*
 * Colours the label's text through the palette's WindowText role: the hover colour on mouse entry,
 * the normal colour on leave and at construction. A left press or click() emits clicked(true).
 */
#include "Loom_ActiveLabel.h"

#include <QMouseEvent>

namespace Loom {

ActiveLabel::ActiveLabel(const QString& text) :
	QLabel(text)
{
	applyColor(m_normalColor);
}

ActiveLabel::ActiveLabel(QWidget* parent) :
	QLabel(parent)
{
	applyColor(m_normalColor);
}

void ActiveLabel::setNormalColor(const QColor& color) {
	m_normalColor = color;
	applyColor(color);
}

void ActiveLabel::click() {
	emit clicked(true);
}

// Other buttons do nothing, and the base press handler is not called.
void ActiveLabel::mousePressEvent(QMouseEvent* event) {
	if (event->button() == Qt::LeftButton)
		emit clicked(true);
}

void ActiveLabel::enterEvent(QEvent* event) {
	applyColor(m_hoverColor);
	QLabel::enterEvent(event);
}

void ActiveLabel::leaveEvent(QEvent* event) {
	applyColor(m_normalColor);
	QLabel::leaveEvent(event);
}

void ActiveLabel::applyColor(const QColor& color) {
	QPalette pal = palette();
	pal.setColor(QPalette::All, QPalette::WindowText, color);
	setPalette(pal);
}

} // namespace Loom
