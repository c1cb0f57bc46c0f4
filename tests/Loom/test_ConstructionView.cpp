/*
 * Tests a graphics view that draws construction layers as scene rectangles, and a widget that
 * pairs that view with a toolbar of layer actions. The helpers send synthetic mouse events to the
 * viewport and find layer rectangles by the index stored in their data(0). They also record every
 * int a signal emits. Each fixture loads the same three layers, then processes pending events
 * before the scene is inspected. The tests cover how clicks, index selection, resizing, clearing
 * and toolbar actions turn into emitted layer indices.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QMouseEvent>
#include <QToolBar>

#include "Loom_ConstructionView.h"
#include "Loom_ConstructionViewWidget.h"
#include "SketchFixtures.h"

namespace {

// Records every value a signal carries.
template <class Sender, class Signal>
std::shared_ptr<QVector<int>> record(Sender* sender, Signal signal) {
	// The lambda holds the shared pointer by value, so the vector stays alive after this function
	// returns and the test reads what the connection appended.
	auto values = std::make_shared<QVector<int>>();
	QObject::connect(sender, signal, [values](int index) { values->append(index); });
	return values;
}

void sendMouse(QWidget* viewport, QEvent::Type type, const QPoint& pos) {
	// Both the button and the held buttons are the left button; sendEvent delivers the event
	// synchronously, so the view has reacted before the helper returns.
	QMouseEvent event(type, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
	QApplication::sendEvent(viewport, &event);
}

void click(Loom::ConstructionView& view, const QPointF& scenePos) {
	// Mouse events go to the viewport widget, so the scene point is first mapped to viewport
	// pixels.
	const QPoint pos = view.mapFromScene(scenePos);
	sendMouse(view.viewport(), QEvent::MouseButtonPress, pos);
	sendMouse(view.viewport(), QEvent::MouseButtonRelease, pos);
}

void doubleClick(Loom::ConstructionView& view, const QPointF& scenePos) {
	// The double-click event follows a full press and release at the same pixel, matching the
	// order in which real input arrives.
	click(view, scenePos);
	sendMouse(view.viewport(), QEvent::MouseButtonDblClick, view.mapFromScene(scenePos));
}

QGraphicsRectItem* layerRect(Loom::ConstructionView& view, int index) {
	// Only rectangles with a valid data(0) count, which keeps other rectangles such as area
	// markers from being taken for layers; returns null when no layer has that index.
	for (QGraphicsItem* item : view.scene()->items())
		if (item->type() == QGraphicsRectItem::Type && item->data(0).isValid() && item->data(0).toInt() == index)
			return static_cast<QGraphicsRectItem*>(item);
	return nullptr;
}

// Matches the first visible text item whose plain text equals the given string exactly.
QGraphicsTextItem* textItem(Loom::ConstructionView& view, const QString& text) {
	for (QGraphicsItem* item : view.scene()->items())
		if (auto* t = dynamic_cast<QGraphicsTextItem*>(item))
			if (t->isVisible() && t->toPlainText() == text)
				return t;
	return nullptr;
}

QVector<Loom::ConstructionLayer> threeLayers() {
	// Indices follow list order, so the tests treat Inner as 0, Middle as 1 and Outer as 2.
	return {sketchLayer(0.1, "Inner", QColor(200, 200, 200), 1), sketchLayer(0.2, "Middle", QColor(240, 220, 120), 2),
			sketchLayer(0.1, "Outer", QColor(150, 180, 220), 3)};
}

class SketchView : public testing::Test {
protected:
	// The size is set before setData so the first layout uses 600 by 300, and processEvents lets
	// queued events settle before the scene is queried.
	void show(bool horizontal) {
		m_view.resize(600, 300);
		m_view.m_firstLabel = "Inside";
		m_view.m_secondLabel = "Outside";
		m_view.setData(&m_view, threeLayers(), 1.0, 7, horizontal);
		QApplication::processEvents();
	}
	Loom::ConstructionView m_view;
};

} // namespace


// Expects a click to select a layer once and raise it to z 1, a click on a name label to change
// nothing, and a click on another layer to move both the selection and the raised z value.
TEST_F(SketchView, ClickSelectsTheLayerRectangleButNotItsName) {
	show(true);
	auto selected = record(&m_view, &Loom::ConstructionView::layerSelected);
	QGraphicsRectItem* middle = layerRect(m_view, 1);
	ASSERT_TRUE(middle);

	// rect() is in item coordinates and is used here as a scene point, which holds only while the
	// item sits at the scene origin; the offset keeps the hit off the border.
	click(m_view, middle->rect().topLeft() + QPointF(4, 4));
	EXPECT_EQ(*selected, QVector<int>({1}));
	EXPECT_EQ(m_view.selectedLayer(), 1);
	EXPECT_TRUE(middle->isSelected());
	EXPECT_EQ(middle->zValue(), 1);

	// the name lies on top of the rectangle and is no layer
	QGraphicsTextItem* name = textItem(m_view, "Inner");
	ASSERT_TRUE(name);
	click(m_view, name->sceneBoundingRect().center());
	EXPECT_EQ(*selected, QVector<int>({1}));
	EXPECT_TRUE(middle->isSelected());

	click(m_view, layerRect(m_view, 2)->rect().topLeft() + QPointF(2, 2));
	EXPECT_EQ(*selected, QVector<int>({1, 2}));
	EXPECT_FALSE(middle->isSelected());
	EXPECT_EQ(middle->zValue(), 0);
	EXPECT_EQ(m_view.scene()->selectedItems().size(), 1);
}


// In the vertical layout the rectangle with the largest bottom edge is the lowest one, and it is
// expected to report index 0.
TEST_F(SketchView, VerticalSketchReportsTheBottomLayerAsFirst) {
	show(false);
	auto selected = record(&m_view, &Loom::ConstructionView::layerSelected);
	QGraphicsRectItem* bottom = nullptr;
	for (QGraphicsItem* item : m_view.scene()->items())
		if (item->type() == QGraphicsRectItem::Type && (!bottom || item->sceneBoundingRect().bottom() > bottom->sceneBoundingRect().bottom()))
			bottom = static_cast<QGraphicsRectItem*>(item);
	ASSERT_TRUE(bottom);
	click(m_view, bottom->rect().topLeft() + QPointF(3, 3));
	EXPECT_EQ(*selected, QVector<int>({0}));
}


TEST_F(SketchView, SelectLayerByIndex) {
	show(true);
	auto selected = record(&m_view, &Loom::ConstructionView::layerSelected);
	// Selecting by index emits the same signal as a click.
	m_view.selectLayer(2);
	EXPECT_EQ(*selected, QVector<int>({2}));
	EXPECT_TRUE(layerRect(m_view, 2)->isSelected());

	// an index that is not drawn leaves nothing selected and reports nothing
	for (int index : {3, -1, 99}) {
		m_view.selectLayer(index);
		EXPECT_TRUE(m_view.scene()->selectedItems().isEmpty()) << index;
		EXPECT_EQ(m_view.selectedLayer(), -1) << index;
	}
	EXPECT_EQ(*selected, QVector<int>({2}));

	// a marker area is a rectangle as well, but never a layer
	Loom::ConstructionGraphicsSceneBase::AreaMarker area{0.01, 0.35, QPen(Qt::blue), QBrush(Qt::cyan)};
	m_view.setAreaMarker(area);
	m_view.addLinemarker(0.1, QPen(Qt::red), "Plane");	// rebuilds
	// The layers are rebuilt after adding the line marker, yet selecting layer 0 must still find
	// it and emit once.
	m_view.selectLayer(0);
	EXPECT_TRUE(layerRect(m_view, 0)->isSelected());
	EXPECT_EQ(*selected, QVector<int>({2, 0}));
}


TEST_F(SketchView, DoubleClickReportsTheLayer) {
	show(true);
	auto doubleClicked = record(&m_view, &Loom::ConstructionView::layerDoubleClicked);
	const QRectF first = layerRect(m_view, 0)->rect();
	// The point lies two pixels inside the left edge of the first layer, at its vertical centre.
	doubleClick(m_view, QPointF(first.left() + 2, first.center().y()));
	EXPECT_EQ(*doubleClicked, QVector<int>({0}));
	// outside the layers nothing is reported
	doubleClick(m_view, QPointF(8, 8));
	EXPECT_EQ(*doubleClicked, QVector<int>({0}));
}


// Expects no rebuild and no resized signal for changes under five pixels, and one rebuild for each
// change of at least five pixels in either direction.
TEST_F(SketchView, ResizeRebuildsOnlyFromTheMarginOn) {
	show(true);
	QVector<QRect> frames;
	QObject::connect(&m_view, &Loom::ConstructionView::resized, [&](QRect frame) { frames << frame; });
	const double widthBefore = layerRect(m_view, 1)->rect().width();

	m_view.resize(604, 296);		// 4 pixels each way: below the margin
	EXPECT_TRUE(frames.isEmpty());
	EXPECT_EQ(layerRect(m_view, 1)->rect().width(), widthBefore);

	m_view.resize(609, 296);		// 5 pixels wider
	ASSERT_EQ(frames.size(), 1);
	// the event reports the viewport's size
	const QSize size = m_view.viewport()->size();
	// The frame is inset five pixels on every side: with a viewport width w its right edge is w-6,
	// so its width is w-10.
	EXPECT_EQ(frames[0], QRect(QPoint(5, 5), QPoint(size.width() - 6, size.height() - 6)));
	EXPECT_GT(layerRect(m_view, 1)->rect().width(), widthBefore);

	// A change in height alone is enough to trigger a rebuild.
	m_view.resize(609, 350);		// taller only
	EXPECT_EQ(frames.size(), 2);
}


TEST_F(SketchView, ClearEmptiesTheDrawing) {
	show(true);
	m_view.clear();
	EXPECT_TRUE(m_view.layers().isEmpty());
	EXPECT_EQ(layerRect(m_view, 0), nullptr);
	// After clear, updateView must not bring back the old layers.
	m_view.updateView();
	EXPECT_EQ(layerRect(m_view, 0), nullptr);
}


namespace {

class SketchWidget : public testing::Test {
protected:
	// Shown before setData so the view has a real size when the layers are laid out.
	void show(bool readOnly) {
		m_widget.resize(600, 340);
		m_widget.show();
		m_widget.setData(threeLayers(), readOnly, "Outside", "Inside", 7, true);
		QApplication::processEvents();
	}
	QVector<QAction*> actions() const { return m_widget.toolBar()->actions().toVector(); }
	bool anyActionEnabled() const {
		for (QAction* a : actions())
			if (a->isEnabled())
				return true;
		return false;
	}
	Loom::ConstructionViewWidget m_widget;
};

} // namespace


// Runs without show: the toolbar is expected to be built at construction with six actions in a
// fixed order, each with an icon and tooltip and each disabled.
TEST_F(SketchWidget, ToolbarHoldsTheSixLayerActionsWithIcons) {
	const QVector<QAction*> list = actions();
	const char* names[] = {"actionAssign_material", "actionInsert_layer_left", "actionInsert_layer_right",
						   "actionMove_layer_left", "actionMove_layer_right", "actionRemove_layer"};
	ASSERT_EQ(list.size(), 6);
	for (int i = 0; i < 6; ++i) {
		EXPECT_EQ(list[i]->objectName(), QString(names[i]));
		EXPECT_FALSE(list[i]->icon().pixmap(32, 32).isNull()) << names[i];
		EXPECT_FALSE(list[i]->toolTip().isEmpty()) << names[i];
		EXPECT_FALSE(list[i]->isEnabled()) << names[i];
	}
	EXPECT_EQ(list[0]->toolTip(), QString("Assign material to the selected layer"));
	// 96 dpi: the small toolbar
	EXPECT_EQ(m_widget.toolBar()->iconSize(), QSize(32, 32));
	// A 32-pixel icon plus two pixels gives the 34-pixel height limit.
	EXPECT_EQ(m_widget.toolBar()->maximumHeight(), 34);
	m_widget.setToolbarVisible(false);
	EXPECT_TRUE(m_widget.toolBar()->isHidden());
}


// In read-only mode selection is still reported, but the actions stay disabled even after
// enableToolBar(true), and a double-click assigns nothing.
TEST_F(SketchWidget, ReadOnlyKeepsActionsDisabledAndIgnoresDoubleClicks) {
	show(true);
	auto selected = record(&m_widget, &Loom::ConstructionViewWidget::layerSelected);
	auto assigned = record(&m_widget, &Loom::ConstructionViewWidget::assignMaterial);
	m_widget.selectLayer(1);
	EXPECT_EQ(*selected, QVector<int>({1}));
	EXPECT_FALSE(anyActionEnabled());
	EXPECT_FALSE(m_widget.toolBar()->isEnabled());
	doubleClick(*m_widget.view(), layerRect(*m_widget.view(), 0)->rect().topLeft() + QPointF(2, 2));
	EXPECT_TRUE(assigned->isEmpty());
	m_widget.enableToolBar(true);
	EXPECT_FALSE(anyActionEnabled());
}


// Action order is assign, insert left, insert right, move left, move right, remove; inserts and
// moves emit the layer index with true for the left side.
TEST_F(SketchWidget, ActionsNameTheSelectedLayer) {
	show(false);
	EXPECT_FALSE(anyActionEnabled());
	m_widget.selectLayer(1);
	for (QAction* a : actions())
		EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();

	auto assigned = record(&m_widget, &Loom::ConstructionViewWidget::assignMaterial);
	auto removed = record(&m_widget, &Loom::ConstructionViewWidget::removelayer);
	QVector<QPair<int, bool>> inserted;
	QVector<QPair<int, bool>> moved;
	QObject::connect(&m_widget, &Loom::ConstructionViewWidget::insertLayer,
					 [&](int i, bool left) { inserted.append({i, left}); });
	QObject::connect(&m_widget, &Loom::ConstructionViewWidget::moveLayer,
					 [&](int i, bool left) { moved.append({i, left}); });
	const QVector<QAction*> list = actions();
	list[0]->trigger();
	list[1]->trigger();
	list[2]->trigger();
	list[5]->trigger();
	EXPECT_EQ(*assigned, QVector<int>({1}));
	EXPECT_EQ(inserted, (QVector<QPair<int, bool>>{{1, true}, {1, false}}));
	EXPECT_EQ(*removed, QVector<int>({1}));

	// moving follows the layer with the selection, but not beyond the ends
	list[4]->trigger();		// right: 1 -> 2
	EXPECT_EQ(m_widget.view()->selectedLayer(), 2);
	list[4]->trigger();		// right at the end stays
	EXPECT_EQ(m_widget.view()->selectedLayer(), 2);
	m_widget.selectLayer(0);
	list[3]->trigger();		// left at the start stays
	EXPECT_EQ(m_widget.view()->selectedLayer(), 0);
	m_widget.selectLayer(1);
	list[3]->trigger();		// left: 1 -> 0
	EXPECT_EQ(m_widget.view()->selectedLayer(), 0);
	// All four moves emit, including the two at the ends; only the selection stops at the first
	// and last layer, as in {2, false} leaving the selection at 2.
	EXPECT_EQ(moved, (QVector<QPair<int, bool>>{{1, false}, {2, false}, {0, true}, {1, true}}));

	// double-click assigns a material when editable
	doubleClick(*m_widget.view(), layerRect(*m_widget.view(), 2)->rect().topLeft() + QPointF(2, 2));
	// When the widget is editable, a double-click on layer 2 emits assignMaterial(2).
	EXPECT_EQ(*assigned, QVector<int>({1, 2}));

	// new data or clearing disables the actions again
	m_widget.setData(threeLayers(), false, "Outside", "Inside", 7, false);
	EXPECT_FALSE(anyActionEnabled());
	m_widget.selectLayer(0);
	EXPECT_TRUE(anyActionEnabled());
	m_widget.clear();
	EXPECT_FALSE(anyActionEnabled());
	EXPECT_TRUE(m_widget.view()->layers().isEmpty());
}
