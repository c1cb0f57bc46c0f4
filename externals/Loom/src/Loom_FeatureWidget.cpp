/*
 * Builds a collapsible panel: a dark title bar holding a shade arrow, a clickable title and action
 * icon buttons, above one content widget, all stacked in a vertical layout. The action buttons
 * only pass their clicks on as the panel's own signals. expand and collapse are the single path
 * for changing the open state. They show or hide the content, set the height limit, keep the arrow
 * in step, store the flag and emit expanded or collapsed, and both return at once when the content
 * is already in the wanted state. An exclusive panel that expands collapses the exclusive panels
 * beside it in the parent's layout.
 */
#include "Loom_FeatureWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

#include "Loom_ActiveLabel.h"
#include "Loom_IconButton.h"
#include "Loom_Resources.h"
#include "Loom_Style.h"

namespace Loom {

namespace {

// Fixed height of the title bar, and also the lowest height limit of a collapsed panel.
const int TITLE_BAR_HEIGHT = 20;
// Height limit while expanded; it is large enough to act as no limit.
const int EXPANDED_MAXIMUM_HEIGHT = 20000;
const char* const PICTURE_ROOT = ":/gfx/featureWidget/";

// Joins root, base and variant into a resource path, e.g. ("plus_16x16/plus", "_hover") gives
// ":/gfx/featureWidget/plus_16x16/plus_hover.png".
QPixmap picture(const QString& base, const char* variant) {
	return QPixmap(PICTURE_ROOT + base + variant + ".png");
}

// Content shown when the constructor receives no widget; its minimum size of 16 by 16 keeps it
// visible in the layout.
QWidget* createPlaceholder() {
	QWidget* placeholder = new QWidget;
	QVBoxLayout* layout = new QVBoxLayout(placeholder);
	layout->setObjectName("Layout");
	QLabel* label = new QLabel("content\nplaceholder", placeholder);
	label->setObjectName("Label");
	layout->addWidget(label);
	placeholder->setMinimumSize(16, 16);
	placeholder->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
	return placeholder;
}

} // namespace

FeatureWidget::FeatureWidget(QWidget* parent, QWidget* content, int visibleButtons) :
	QWidget(parent)
{
	initResources();

	m_shadeButton = new IconButton(this);
	// Checkable, so a click flips the arrow before onShadeButtonClicked runs; the right arrow
	// means collapsed and the down arrow means expanded.
	m_shadeButton->setCheckable(true);
	m_shadeButton->setNormalIcons(picture("arrow_16x16/arrow_right", ""), picture("arrow_16x16/arrow_right", "_hover"),
								  picture("arrow_16x16/arrow_right", "_disabled"));
	m_shadeButton->setCheckedIcons(picture("arrow_16x16/arrow_down", ""), picture("arrow_16x16/arrow_down", "_hover"),
								   picture("arrow_16x16/arrow_down", "_disabled"));
	connect(m_shadeButton, QOverload<bool>::of(&IconButton::clicked), this, &FeatureWidget::onShadeButtonClicked);

	m_recycleButton = createButton("recycle_16x16/recycle");
	m_recycleButton->setObjectName("recycleButton");
	m_copyButton = createButton("copy_16x16/circular/copy");
	m_plusButton = createButton("plus_16x16/plus");
	m_minusButton = createButton("minus_16x16/minus");
	// Each shortcut belongs to this panel, so it fires only while the focus is inside the panel.
	m_minusButton->setShortCut(QKeySequence(Qt::Key_Delete));
	m_moveUpButton = createButton("moveButtons_16x16/move_up");
	m_moveUpButton->setShortCut(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Up));
	m_moveDownButton = createButton("moveButtons_16x16/move_down");
	m_moveDownButton->setShortCut(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Down));
	connect(m_recycleButton, QOverload<>::of(&IconButton::clicked), this, &FeatureWidget::on_recycleButton_clicked);
	connect(m_copyButton, QOverload<>::of(&IconButton::clicked), this, &FeatureWidget::copyClicked);
	connect(m_plusButton, QOverload<>::of(&IconButton::clicked), this, &FeatureWidget::plusClicked);
	connect(m_minusButton, QOverload<>::of(&IconButton::clicked), this, &FeatureWidget::minusClicked);
	connect(m_moveUpButton, QOverload<>::of(&IconButton::clicked), this, &FeatureWidget::moveUpClicked);
	connect(m_moveDownButton, QOverload<>::of(&IconButton::clicked), this, &FeatureWidget::moveDownClicked);

	m_titleLabel = new ActiveLabel(this);
	m_titleLabel->setMaximumHeight(TITLE_BAR_HEIGHT);
	// Clicking the title toggles the panel in the same way as the arrow.
	connect(m_titleLabel, &ActiveLabel::clicked, this, &FeatureWidget::onShadeButtonClicked);

	m_contentWidget = content != nullptr ? content : createPlaceholder();

	QWidget* titleBar = new QWidget(this);
	titleBar->setFixedHeight(TITLE_BAR_HEIGHT);
	titleBar->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
	titleBar->setAutoFillBackground(true);
	QPalette pal = titleBar->palette();
	pal.setColor(QPalette::All, QPalette::Window, WINDOW_COLOR_DARKGRAY);
	titleBar->setPalette(pal);
	QHBoxLayout* titleLayout = new QHBoxLayout(titleBar);
	titleLayout->setSpacing(4);
	titleLayout->setContentsMargins(0, 0, 2, 0);
	titleLayout->addWidget(m_shadeButton);
	titleLayout->addSpacing(5);
	titleLayout->addWidget(m_titleLabel);
	titleLayout->addStretch();
	// Buttons sit at the right of the title bar, after the stretch, in this order.
	for (IconButton* button : { m_moveUpButton, m_moveDownButton, m_plusButton, m_minusButton, m_copyButton, m_recycleButton })
		titleLayout->addWidget(button);

	m_mainLayout = new QVBoxLayout(this);
	m_mainLayout->addWidget(titleBar);
	// Stretch 1 gives the content all the height beyond the title bar.
	m_mainLayout->addWidget(m_contentWidget, 1);
	m_mainLayout->setSpacing(0);
	m_mainLayout->setContentsMargins(0, 0, 0, 0);

	setVisibleButtons(visibleButtons);
	// The content is hidden first because expand returns early for visible content; this way
	// expand runs in full, sets the height limit and checks the arrow. m_exclusive is still false
	// here, so no other panel collapses.
	m_contentWidget->hide();
	expand();
	setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
}

// Creates a non-checkable button on this panel; its size follows the normal picture.
IconButton* FeatureWidget::createButton(const QString& pictureBase) {
	IconButton* button = new IconButton(this);
	button->setNormalIcons(picture(pictureBase, ""), picture(pictureBase, "_hover"), picture(pictureBase, "_disabled"));
	// held down, an action button shows its bright picture
	button->setCheckedIcons(picture(pictureBase, "_hover"), picture(pictureBase, "_hover"), picture(pictureBase, "_disabled"));
	return button;
}

void FeatureWidget::writeSettings(QSettings& settings) {
	// The key depends on the title, so setTitle must come before writeSettings and readSettings,
	// and panels with equal titles share one entry.
	settings.setValue(title() + "checked", m_shadeButton->isChecked());
}

// When no entry is stored, the default is the current arrow state, so the panel stays as it is.
void FeatureWidget::readSettings(QSettings& settings) {
	Q_ASSERT(m_contentWidget != nullptr);
	// through expand and collapse, so that the height limit and the signals follow
	if (settings.value(title() + "checked", m_shadeButton->isChecked()).toBool())
		expand();
	else
		collapse();
}

void FeatureWidget::setContentWidget(QWidget* w) {
	Q_ASSERT(w != nullptr);
	// Deleting the old content also takes it out of m_mainLayout.
	delete m_contentWidget;
	m_contentWidget = w;
	w->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
	m_mainLayout->addWidget(w, 1);
	// hidden first, so that expanding runs in full
	w->hide();
	expand();
}

void FeatureWidget::setTitle(const QString& title) {
	m_titleLabel->setText(title);
}

QString FeatureWidget::title() const {
	return m_titleLabel->text();
}

void FeatureWidget::setVisibleButtons(int visibleButtons) {
	// A button is shown when its bit is set, e.g. ShadeButton | PlusButton = 3 shows only the
	// arrow and the plus button. Hiding the arrow also blocks toggling from the title.
	m_shadeButton->setVisible(visibleButtons & ShadeButton);
	m_plusButton->setVisible(visibleButtons & PlusButton);
	m_minusButton->setVisible(visibleButtons & MinusButton);
	m_copyButton->setVisible(visibleButtons & CopyButton);
	m_recycleButton->setVisible(visibleButtons & RecycleButton);
	m_moveUpButton->setVisible(visibleButtons & MoveUpButton);
	m_moveDownButton->setVisible(visibleButtons & MoveDownButton);
}

// Hides QWidget::setEnabled for calls made through a FeatureWidget, and the panel widget itself
// stays enabled.
void FeatureWidget::setEnabled(bool enabled) {
	for (IconButton* button : { m_plusButton, m_minusButton, m_copyButton, m_recycleButton, m_moveUpButton, m_moveDownButton })
		button->setEnabled(enabled);
	m_contentWidget->setEnabled(enabled);
}

void FeatureWidget::collapseOtherExclusivePanels() {
	// Only the direct items of the parent's layout are searched; without a parent or a parent
	// layout nothing happens.
	if (parentWidget() == nullptr || parentWidget()->layout() == nullptr)
		return;
	QLayout* layout = parentWidget()->layout();
	for (int i = 0; i < layout->count(); ++i) {
		// Items without a widget, such as spacers, give null and are skipped.
		FeatureWidget* other = qobject_cast<FeatureWidget*>(layout->itemAt(i)->widget());
		if (other != nullptr && other != this && other->isExclusive())
			other->collapse();
	}
}

void FeatureWidget::expand() {
	if (!m_contentWidget->isHidden())
		return;
	setMaximumHeight(EXPANDED_MAXIMUM_HEIGHT);
	m_contentWidget->show();
	if (m_exclusive)
		collapseOtherExclusivePanels();
	// A click on the arrow has already checked it; a click on the title or a call from code has
	// not.
	if (!m_shadeButton->isChecked())
		m_shadeButton->setChecked(true);
	m_expanded = true;
	emit expanded(this);
}

void FeatureWidget::collapse() {
	if (m_contentWidget->isHidden())
		return;
	m_contentWidget->hide();
	if (m_shadeButton->isChecked())
		m_shadeButton->setChecked(false);
	m_expanded = false;
	// E.g. a title label 20 pixels high leaves a limit of 20, so only the title bar stays visible.
	setMaximumHeight(qMax(m_titleLabel->height(), TITLE_BAR_HEIGHT));
	emit collapsed(this);
}

void FeatureWidget::onShadeButtonClicked(bool) {
	// Without the arrow, the panel cannot be toggled from the title bar.
	if (m_shadeButton->isHidden())
		return;
	if (m_expanded && m_exclusive) {
		// an exclusive panel closes only when another one opens; the arrow stays down
		m_shadeButton->setChecked(true);
		return;
	}
	if (m_contentWidget->isHidden())
		expand();
	else
		collapse();
}

void FeatureWidget::on_recycleButton_clicked() {
	emit recycleClicked();
}

} // namespace Loom
