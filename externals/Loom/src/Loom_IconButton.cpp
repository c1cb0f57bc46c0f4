/*
 * Draws one of six pixmaps chosen by the enabled, checked, hover and pressed states. A left-button
 * release inside the widget, or the keyboard shortcut, calls trigger, which emits clicked or
 * clicked(bool). The mouse handlers only update m_pressed and m_hover and repaint.
 */
#include "Loom_IconButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

namespace Loom {

IconButton::IconButton(QWidget* parent) :
	QWidget(parent)
{
	Q_ASSERT(parent != nullptr);
	// The shortcut belongs to the parent and reacts while the focus is on the parent or one of its
	// children.
	m_shortcut = new QShortcut(parent);
	m_shortcut->setContext(Qt::WidgetWithChildrenShortcut);
	connect(m_shortcut, &QShortcut::activated, this, &IconButton::shortcutClicked);
	setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
	setFocusPolicy(Qt::StrongFocus);
}

void IconButton::setNormalIcons(const QPixmap& normal, const QPixmap& hover, const QPixmap& disabled) {
	m_normal = normal;
	m_normalHover = hover;
	m_normalDisabled = disabled;
	// fixed, so that the title bar layout keeps the picture size
	setFixedSize(normal.size());
}

void IconButton::setCheckedIcons(const QPixmap& normal, const QPixmap& hover, const QPixmap& disabled) {
	m_checkedNormal = normal;
	m_checkedHover = hover;
	m_checkedDisabled = disabled;
}

void IconButton::setEnabled(bool enabled) {
	// The shortcut's state stands for the button's, since this method switches both together.
	if (enabled == m_shortcut->isEnabled())
		return;
	QWidget::setEnabled(enabled);
	m_shortcut->setEnabled(enabled);
	update();
}

void IconButton::setChecked(bool checked) {
	m_checked = checked;
	update();
}

void IconButton::setCheckable(bool checkable) {
	m_checkable = checkable;
	if (!checkable && m_checked)
		setChecked(false);
}

void IconButton::setShortCut(const QKeySequence& key) {
	m_shortcut->setKey(key);
}

void IconButton::trigger() {
	if (m_checkable) {
		// The new state is emitted, e.g. an unchecked button emits clicked(true).
		setChecked(!m_checked);
		emit clicked(m_checked);
	}
	else {
		emit clicked();
	}
}

void IconButton::shortcutClicked() {
	trigger();
}

void IconButton::setHover(bool hover) {
	if (hover == m_hover)
		return;
	m_hover = hover;
	update();
}

void IconButton::mousePressEvent(QMouseEvent* event) {
	if (event->button() != Qt::LeftButton)
		return;
	m_pressed = true;
	update();
}

void IconButton::mouseMoveEvent(QMouseEvent* event) {
	// Without mouse tracking, moves arrive only while a button is held, so dragging out of the
	// button drops the hover and the pressed preview.
	setHover(rect().contains(event->pos()));
}

void IconButton::mouseReleaseEvent(QMouseEvent* event) {
	if (event->button() != Qt::LeftButton)
		return;
	m_pressed = false;
	update();
	// A release outside the button cancels the click.
	if (rect().contains(event->pos()))
		trigger();
}

void IconButton::enterEvent(QEvent*) {
	setHover(true);
}

void IconButton::leaveEvent(QEvent*) {
	setHover(false);
}

const QPixmap& IconButton::currentPixmap() const {
	// The disabled pictures ignore hover and press.
	if (!isEnabled())
		return m_checked ? m_checkedDisabled : m_normalDisabled;
	// held down over the button it previews the state that releasing gives
	const bool showChecked = (m_pressed && m_hover) ? !m_checked : m_checked;
	if (showChecked)
		return m_hover ? m_checkedHover : m_checkedNormal;
	return m_hover ? m_normalHover : m_normal;
}

void IconButton::paintEvent(QPaintEvent*) {
	QPainter painter(this);
	painter.drawPixmap(0, 0, currentPixmap());
}

} // namespace Loom
