/*
 * Wraps a ConstructionView with a toolbar of layer-editing actions. The actions only emit signals
 * carrying the view's selected layer index; the owner changes the layers and passes them back
 * through setData. The toolbar is enabled only while a layer is selected and the widget is not
 * read-only. Double clicks request a material assignment unless the widget is read-only.
 */
#include "Loom_ConstructionViewWidget.h"
#include "ui_Loom_ConstructionViewWidget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>

#include "Loom_Resources.h"

namespace Loom {

ConstructionViewWidget::ConstructionViewWidget(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::ConstructionViewWidget)
{
	initResources();
	m_ui->setupUi(this);
	m_toolBar = new QToolBar(this);
	// The toolbar is placed above the view.
	m_ui->verticalLayout->insertWidget(0, m_toolBar);
	m_toolBar->addAction(m_ui->actionAssign_material);
	m_toolBar->addAction(m_ui->actionInsert_layer_left);
	m_toolBar->addAction(m_ui->actionInsert_layer_right);
	m_toolBar->addAction(m_ui->actionMove_layer_left);
	m_toolBar->addAction(m_ui->actionMove_layer_right);
	m_toolBar->addAction(m_ui->actionRemove_layer);

	QScreen* screen = QGuiApplication::screenAt(QPoint(0, 0));
	Q_ASSERT_X(screen != nullptr, "ConstructionViewWidget", "screen != nullptr");
	// Screens reporting more than 100 logical dpi get 48 px icons instead of 32.
	const bool highDpi = screen != nullptr && screen->logicalDotsPerInch() > 100;
	m_toolBar->setFixedHeight(highDpi ? 50 : 34);
	m_toolBar->setIconSize(highDpi ? QSize(48, 48) : QSize(32, 32));

	// Disabled until the view reports a selected layer.
	enableToolBar(false);
	connect(m_ui->graphicsView, &ConstructionView::layerSelected, this, &ConstructionViewWidget::onLayerSelected);
	connect(m_ui->graphicsView, &ConstructionView::layerDoubleClicked,
			this, &ConstructionViewWidget::onLayerDoubleClicked);
}


ConstructionViewWidget::~ConstructionViewWidget() {
	delete m_ui;
}


void ConstructionViewWidget::setData(const QVector<ConstructionLayer>& layers, bool readOnly, QString firstLabel,
									 QString secondLabel, int visibleItems, bool horizontal)
{
	m_readOnly = readOnly;
	// A new scene starts with no selection, so the toolbar is disabled again.
	enableToolBar(false);
	m_ui->graphicsView->m_firstLabel = firstLabel;
	m_ui->graphicsView->m_secondLabel = secondLabel;
	// The widget itself is the paint device, at resolution 1.0.
	m_ui->graphicsView->setData(this, layers, 1.0, visibleItems, horizontal);
}


void ConstructionViewWidget::clear() {
	enableToolBar(false);
	m_ui->graphicsView->clear();
}


void ConstructionViewWidget::updateView() {
	m_ui->graphicsView->updateView();
}


void ConstructionViewWidget::setBackground(const QColor& background) {
	m_ui->graphicsView->setBackground(background);
}


void ConstructionViewWidget::markLayer(int index) {
	m_ui->graphicsView->markLayer(index);
}


void ConstructionViewWidget::setToolbarVisible(bool visible) {
	m_toolBar->setVisible(visible);
}


void ConstructionViewWidget::enableToolBar(bool enable) {
	// Read-only mode keeps every action disabled whatever is passed.
	const bool enabled = enable && !m_readOnly;
	for (QAction* action : m_toolBar->actions())
		action->setEnabled(enabled);
	m_toolBar->setEnabled(enabled);
}


ConstructionView* ConstructionViewWidget::view() const {
	return m_ui->graphicsView;
}


void ConstructionViewWidget::selectLayer(int index) {
	m_ui->graphicsView->selectLayer(index);
}


void ConstructionViewWidget::on_actionAssign_material_triggered() {
	emit assignMaterial(m_ui->graphicsView->selectedLayer());
}


void ConstructionViewWidget::on_actionInsert_layer_left_triggered() {
	emit insertLayer(m_ui->graphicsView->selectedLayer(), true);
}


void ConstructionViewWidget::on_actionInsert_layer_right_triggered() {
	emit insertLayer(m_ui->graphicsView->selectedLayer(), false);
}


void ConstructionViewWidget::on_actionRemove_layer_triggered() {
	emit removelayer(m_ui->graphicsView->selectedLayer());
}


void ConstructionViewWidget::on_actionMove_layer_left_triggered() {
	const int index = m_ui->graphicsView->selectedLayer();
	emit moveLayer(index, true);
	// Follows the moved layer: index 3 becomes 2, while index 0 stays 0.
	selectLayer(index > 0 ? index - 1 : index);
}


void ConstructionViewWidget::on_actionMove_layer_right_triggered() {
	const int index = m_ui->graphicsView->selectedLayer();
	emit moveLayer(index, false);
	const int count = m_ui->graphicsView->layers().size();
	// With 4 layers, index 1 becomes 2, while the last index 3 stays 3.
	selectLayer(index + 1 < count ? index + 1 : index);
}


void ConstructionViewWidget::onLayerSelected(int index) {
	enableToolBar(index != -1);
	emit layerSelected(index);
}


void ConstructionViewWidget::onLayerDoubleClicked(int index) {
	// Read-only widgets ignore double clicks.
	if (!m_readOnly)
		emit assignMaterial(index);
}

} // namespace Loom
