/*
 * Tests the horizontal and vertical construction sketch scenes through Probe, a subclass that
 * exposes protected geometry: layer positions, wall rectangle, side inset, pens and dimension
 * font. Each test builds a scene on a plain QWidget as paint device and calls setup with a frame,
 * a resolution factor, the layers, two side labels and a bit mask of visible item groups. Items
 * are then found by type, by data(0) holding the layer index, or by exact text. Further tests
 * cover millimetre labels, contrast colours, layer equality, hatch lines recorded through
 * PaintRecorder, markers, and when setup rebuilds its items.
 */
#include <gtest/gtest.h>

#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextDocument>
#include <QWidget>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "Loom_ConstructionGraphicsSceneHorizontal.h"
#include "Loom_ConstructionGraphicsSceneVertical.h"
#include "Loom_GraphicsRectItemWithHatch.h"
#include "Loom_GraphicsTextItemInRect.h"
#include "PaintRecorder.h"
#include "SketchFixtures.h"

namespace {

// Gives the tests a look at the computed geometry.
template <class Scene>
class Probe : public Scene {
public:
	// screenMode chooses between screen sizes and sizes scaled by the resolution factor, as
	// ScaledModeSizesFollowTheResolution shows.
	explicit Probe(QPaintDevice* device, bool screenMode = true) : Scene(screenMode, device, nullptr) {}
	const typename Scene::InternalPens& pens() const { return this->m_pens; }
	QFont dimensionFont() const { return this->m_dimensionFont; }
	using Scene::dimLabel;
	const std::vector<double>& positions() const { return this->m_positions; }
	// Rebuilt from the scene's protected members, so the tests can compare it with layer
	// rectangles.
	QRectF wall() const { return QRectF(this->m_wallX, this->m_wallY, this->m_wallWidth, this->m_wallHeight); }
	int sideInset() const { return this->m_sideInset; }
};

using HorizontalProbe = Probe<Loom::ConstructionGraphicsSceneHorizontal>;
using VerticalProbe = Probe<Loom::ConstructionGraphicsSceneVertical>;

// The frame a 600 x 300 view hands to its scene.
const QRect VIEW_FRAME(QPoint(5, 5), QPoint(594, 294));

// 0.1 m and 0.3 m, 0.4 m in all; the pixel numbers traced in the horizontal tests follow from this
// total.
QVector<Loom::ConstructionLayer> twoLayers() {
	return {sketchLayer(0.1, "Inner", QColor(200, 200, 200), 1), sketchLayer(0.3, "Outer", QColor(240, 220, 120), 2)};
}

// Layer rectangles are the rect items with data(0) set; the area marker is a rect item without it
// and is left out.
QList<QGraphicsRectItem*> layerRects(const QGraphicsScene& scene) {
	QList<QGraphicsRectItem*> rects;
	for (QGraphicsItem* item : scene.items(Qt::AscendingOrder))
		if (item->type() == QGraphicsRectItem::Type && item->data(0).isValid())
			rects << static_cast<QGraphicsRectItem*>(item);
	return rects;
}

// Null when no rectangle carries that layer index.
QGraphicsRectItem* layerRect(const QGraphicsScene& scene, int index) {
	for (QGraphicsRectItem* rect : layerRects(scene))
		if (rect->data(0).toInt() == index)
			return rect;
	return nullptr;
}

// Visible text items with exactly this text.
QList<QGraphicsTextItem*> textItems(const QGraphicsScene& scene, const QString& text) {
	QList<QGraphicsTextItem*> found;
	for (QGraphicsItem* item : scene.items(Qt::AscendingOrder)) {
		auto* t = dynamic_cast<QGraphicsTextItem*>(item);
		if (t != nullptr && t->isVisible() && t->toPlainText() == text)
			found << t;
	}
	return found;
}

QGraphicsTextItem* textItem(const QGraphicsScene& scene, const QString& text) {
	const QList<QGraphicsTextItem*> found = textItems(scene, text);
	// Null both when the text is missing and when it occurs more than once, so a non-null result
	// also proves it is unique.
	return found.size() == 1 ? found.front() : nullptr;
}

int visibleItemCount(const QGraphicsScene& scene) {
	int n = 0;
	for (QGraphicsItem* item : scene.items())
		n += item->isVisible() ? 1 : 0;
	return n;
}

// Lines the item paints for its hatch pattern.
QVector<QLineF> hatchLines(QGraphicsRectItem* rect, QPen* pen = nullptr) {
	// Painting onto a recorder returns the hatch as exact lines, whose direction and spacing can
	// be checked without reading pixels.
	PaintRecorder device;
	QPainter painter(&device);
	QStyleOptionGraphicsItem option;
	rect->paint(&painter, &option, nullptr);
	if (pen != nullptr)
		*pen = static_cast<Loom::GraphicsRectItemWithHatch*>(rect)->hatchPen();
	// The painter is ended before the recorded lines are read.
	painter.end();
	return device.m_lines;
}

// Marks every item, so that a later look tells whether the drawing was rebuilt.
void tagItems(QGraphicsScene& scene) {
	// A rebuild replaces the items, and new items carry no value under key 7.
	for (QGraphicsItem* item : scene.items())
		item->setData(7, true);
}

// True only when no item carries the tag; a scene with no items also counts as rebuilt.
bool wasRebuilt(const QGraphicsScene& scene) {
	for (QGraphicsItem* item : scene.items())
		if (item->data(7).toBool())
			return false;
	return true;
}

class SketchScene : public testing::Test {
protected:
	/*! A vertical or a horizontal sketch scene on the fixture's device. */
	std::unique_ptr<Loom::ConstructionGraphicsSceneBase> probe(bool vertical) {
		if (vertical)
			return std::make_unique<VerticalProbe>(&m_device);
		return std::make_unique<HorizontalProbe>(&m_device);
	}

	// The same widget serves as paint device for every scene built in a test.
	QWidget m_device;
};

} // namespace


TEST_F(SketchScene, DimensionLabelsInMillimetresWithTheDecimalSeparatorOfTheLocale) {
	const QLocale saved;
	QLocale german(QLocale::German, QLocale::Germany);
	german.setNumberOptions(QLocale::OmitGroupSeparator);	// as the program sets it
	QLocale::setDefault(german);
	HorizontalProbe scene(&m_device);
	// Below 0.1 mm of fraction a value prints in whole millimetres, otherwise with one decimal.
	// 0.01204 m is 12.04 mm, shown as "12"; 0.01296 m is 12.96 mm, rounded to one decimal as
	// "13,0".
	const struct { double metres; const char* text; } cases[] = {
		{0.2, "200"}, {0.0125, "12,5"}, {0.01204, "12"}, {0.01296, "13,0"}, {0.0003, "0,3"},
		{0.1 + 0.7, "800,0"},	// 799.99999...: the fraction is not below 0.1
		{1.5, "1500"}, {12.3456, "12345,6"},	// no group separator
	};
	for (const auto& c : cases)
		EXPECT_EQ(scene.dimLabel(c.metres), QString(c.text)) << c.metres;
	// EXPECT failures do not leave the test early, so the saved locale is restored even when a
	// case fails.
	QLocale::setDefault(saved);
}


TEST(SketchColours, ContrastColourFollowsLuminance) {
	// The preferred colour is kept on bases with a luminance of about 0.5 or more, and white is
	// used on darker ones. Grey 190, at about 0.51, keeps red; grey 185, at 0.48, gets white.
	const struct { QColor base; QColor preferred; QColor expected; } cases[] = {
		{Qt::white, Qt::black, Qt::black},
		{Qt::gray, Qt::black, Qt::white},			// luminance about 0.36
		{Qt::black, Qt::black, Qt::white},
		{Qt::yellow, Qt::darkGray, Qt::darkGray},	// 0.93
		{Qt::blue, Qt::black, Qt::white},
		{QColor(190, 190, 190), Qt::red, Qt::red},	// 0.51
		{QColor(185, 185, 185), Qt::red, Qt::white},// 0.48
	};
	for (const auto& c : cases)
		EXPECT_EQ(Loom::contrastColor(c.base, c.preferred), c.expected) << c.base.name().toStdString();
}


TEST(SketchLayers, EqualityToleratesTinyWidthChangesAndIgnoresHatching) {
	const Loom::ConstructionLayer base = sketchLayer(0.2, "Brick", Qt::red, 4, Loom::HT_NoHatch);
	struct Case { const char* what; Loom::ConstructionLayer other; bool equal; };
	// Widths count as equal within a tolerance that lies between 0.5e-4 and 2e-4 m; hatching is
	// not compared at all.
	Case cases[] = {
		{"same", base, true},
		{"width +0.5e-4", sketchLayer(0.20005, "Brick", Qt::red, 4), true},
		{"width +2e-4", sketchLayer(0.2002, "Brick", Qt::red, 4), false},
		{"hatching", sketchLayer(0.2, "Brick", Qt::red, 4, Loom::HT_InsulationHatch), true},
		{"name", sketchLayer(0.2, "Stone", Qt::red, 4), false},
		{"colour", sketchLayer(0.2, "Brick", Qt::blue, 4), false},
		{"id", sketchLayer(0.2, "Brick", Qt::red, 5), false},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(base == c.other, c.equal) << c.what;
		EXPECT_EQ(base != c.other, !c.equal) << c.what;
	}
	Loom::ConstructionLayer infinite = base;
	// A layer with an infinite width must still equal itself, although the difference of the two
	// widths, inf - inf, is NaN.
	infinite.m_width = HUGE_VAL;
	EXPECT_TRUE(infinite == infinite);
	// Vectors of different lengths must compare unequal even though every shared element is equal.
	EXPECT_FALSE(QVector<Loom::ConstructionLayer>({base}) == QVector<Loom::ConstructionLayer>({base, base}));
	const Loom::ConstructionLayer defaults;
	EXPECT_EQ(defaults.m_width, 0);
	EXPECT_EQ(defaults.m_color, QColor(Qt::green));
	EXPECT_EQ(defaults.m_id, -1);
	EXPECT_EQ(defaults.m_hatching, Loom::HT_NoHatch);
}


TEST_F(SketchScene, HorizontalLayerPositionsInScreenFrame) {
	HorizontalProbe scene(&m_device);
	scene.setup(VIEW_FRAME, &m_device, 1.0, twoLayers(), "Inside", "Outside", 7);

	// wall width 585, side inset 17, wall from 45 to 540: 461 pixels for 0.4 m
	EXPECT_EQ(scene.sideInset(), 17);
	// At 461 / 0.4 = 1152.5 pixels per metre, the inner layer gets trunc(115.25) = 115, from 62 to
	// 177. The outer layer gets trunc(345.75) = 345, ending at 522.
	EXPECT_EQ(scene.positions(), std::vector<double>({62, 177, 522}));
	// The scene rect is exactly the frame handed to setup.
	EXPECT_EQ(scene.sceneRect(), QRectF(VIEW_FRAME));

	QGraphicsRectItem* inner = layerRect(scene, 0);
	QGraphicsRectItem* outer = layerRect(scene, 1);
	ASSERT_TRUE(inner && outer);
	EXPECT_EQ(inner->rect().left(), 62);
	EXPECT_EQ(inner->rect().width(), 115);
	EXPECT_EQ(outer->rect().left(), 177);
	EXPECT_EQ(outer->rect().width(), 345);
	// Layer rectangles start 5 below the frame's top edge at 5.
	EXPECT_EQ(inner->rect().top(), 10);
	EXPECT_EQ(inner->brush().color(), QColor(200, 200, 200));
	EXPECT_TRUE(inner->flags() & QGraphicsItem::ItemIsSelectable);
	EXPECT_EQ(layerRects(scene).size(), 2);

	// both side labels, left and right of the wall at its top
	QGraphicsTextItem* inside = textItem(scene, "Inside");
	QGraphicsTextItem* outside = textItem(scene, "Outside");
	ASSERT_TRUE(inside && outside);
	EXPECT_LT(inside->sceneBoundingRect().center().x(), 62);
	EXPECT_GT(outside->sceneBoundingRect().center().x(), 522);
	EXPECT_EQ(inside->y(), 8);
	// the names read upwards inside their layers
	QGraphicsTextItem* name = textItem(scene, "Outer");
	ASSERT_TRUE(name);
	EXPECT_EQ(name->rotation(), -90);
	EXPECT_EQ(name->zValue(), 2);
	// the text runs up the middle of its layer (its item is as wide as the wall is thick)
	const double ideal = name->document()->idealWidth();
	// A text item rotated by -90 runs upwards from its position, so y minus half the text width is
	// the middle of the text.
	EXPECT_NEAR(name->y() - ideal / 2, outer->rect().center().y(), 1);
	EXPECT_NEAR(name->sceneBoundingRect().center().x(), outer->rect().center().x(), 1);
}


TEST_F(SketchScene, ScaledModeSizesFollowTheResolution) {
	HorizontalProbe scene(&m_device, false);
	scene.setup(QRect(0, 0, 1000, 500), &m_device, 4.0, twoLayers(), "Inside", "Outside", 7);
	// insets of 5 r at the ends, a side inset of 10 r: 880 pixels for 0.4 m from 60 on
	EXPECT_EQ(scene.sideInset(), 40);
	// 880 / 0.4 = 2200 pixels per metre: 220 for the inner layer and 660 for the outer, starting
	// 40 after the end inset of 20.
	EXPECT_EQ(scene.positions(), std::vector<double>({60, 280, 940}));
	// The layer top lies 5 r below the frame top at 0.
	EXPECT_EQ(layerRect(scene, 0)->rect().top(), 20);
	EXPECT_EQ(scene.dimensionFont().pointSize(), 6);
	// black lines with widths scaled by the resolution
	EXPECT_EQ(scene.pens().m_wallPen.width(), 3);
	EXPECT_DOUBLE_EQ(scene.pens().m_cutPen.widthF(), 0.8);
	EXPECT_DOUBLE_EQ(scene.pens().m_dimensionPen.widthF(), 1.0);
	EXPECT_EQ(scene.pens().m_dimensionPen.color(), QColor(Qt::black));
	EXPECT_EQ(scene.pens().m_hatchPen.color(), QColor(Qt::black));

	// Screen mode with the same factor gives other values: an 8-point font, a 2-pixel wall pen,
	// grey dimension lines and white hatch lines.
	HorizontalProbe screen(&m_device);
	screen.setup(VIEW_FRAME, &m_device, 4.0, twoLayers(), "Inside", "Outside", 7);
	EXPECT_EQ(screen.dimensionFont().pointSize(), 8);
	EXPECT_EQ(screen.pens().m_wallPen.width(), 2);
	EXPECT_EQ(screen.pens().m_dimensionPen.color(), QColor(Qt::gray));
	EXPECT_EQ(screen.pens().m_hatchPen.color(), QColor(Qt::white));
}


TEST_F(SketchScene, HorizontalDimensionChainBelowTheWall) {
	HorizontalProbe scene(&m_device);
	scene.setup(VIEW_FRAME, &m_device, 1.0, twoLayers(), "Inside", "Outside", 7);

	QGraphicsTextItem* l100 = textItem(scene, "100");
	QGraphicsTextItem* l300 = textItem(scene, "300");
	QGraphicsTextItem* total = textItem(scene, "400");
	QGraphicsTextItem* caption = textItem(scene, "Layer widths in [mm]");
	ASSERT_TRUE(l100 && l300 && total && caption);

	// The chain's rows are as high as the tallest layer label.
	const double maxH = std::max(l100->boundingRect().height(), l300->boundingRect().height());
	const double E = 275;						// bottom of the wall area before the chain
	// Example: with labels 20 high, the total line lies at 275 - 20 = 255 and the layer line at
	// 275 - 42 = 233.
	const double layerLine = E - 2.1 * maxH;
	const double totalLine = E - maxH;
	// layer labels centred on their layers, standing on the layer line
	EXPECT_NEAR(l100->sceneBoundingRect().center().x(), 62 + 115 / 2.0, 1e-9);
	EXPECT_NEAR(l300->sceneBoundingRect().center().x(), 177 + 345 / 2.0, 1e-9);
	EXPECT_NEAR(l100->sceneBoundingRect().bottom(), layerLine, 1e-9);
	// the total stands on the total line, centred on the wall; the caption below it
	EXPECT_NEAR(total->sceneBoundingRect().bottom(), totalLine, 1e-9);
	// 292 is the middle of the layers, (62 + 522) / 2.
	EXPECT_NEAR(total->sceneBoundingRect().center().x(), 292, 1);
	EXPECT_NEAR(caption->y(), totalLine + 3, 1e-9);
	// the wall now ends one label height above the layer line
	EXPECT_EQ(layerRect(scene, 0)->rect().bottom(), std::trunc(layerLine - maxH));

	// the two dimension lines run from 3 before the first to 3 after the last boundary
	int chainLines = 0;
	for (QGraphicsItem* item : scene.items()) {
		auto* line = dynamic_cast<QGraphicsLineItem*>(item);
		// 59 and 525 lie 3 before the first boundary, 62, and 3 after the last, 522. Only
		// horizontal lines with exactly these ends are counted.
		if (line != nullptr && line->line().dy() == 0 && line->line().x1() == 59 && line->line().x2() == 525) {
			EXPECT_TRUE(line->line().y1() == layerLine || line->line().y1() == totalLine);
			++chainLines;
		}
	}
	EXPECT_EQ(chainLines, 2);
}


TEST_F(SketchScene, LabelTooWideForItsLayerMovesBeyondTheLayerLine) {
	HorizontalProbe scene(&m_device);
	// two thin layers: each gets 1 pixel, far less than its label
	QVector<Loom::ConstructionLayer> layers = {
		sketchLayer(0.001, "Foil", Qt::blue, 1), sketchLayer(0.0015, "Foil 2", Qt::darkBlue, 2),
		sketchLayer(0.4, "Brick", Qt::red, 3)};
	scene.setup(VIEW_FRAME, &m_device, 1.0, layers, "Inside", "Outside", 7);

	QGraphicsTextItem* first = textItem(scene, "1");
	// The 1.5 mm layer is labelled "1.5" with a dot because the default locale here uses one.
	QGraphicsTextItem* second = textItem(scene, "1.5");
	QGraphicsTextItem* brick = textItem(scene, "400");
	ASSERT_TRUE(first && second && brick);
	const double maxH = first->boundingRect().height();
	// Labels hanging below the layer line take one more label height: the layer line moves up to
	// 3.1 label heights above 275, from 2.1.
	const double layerLine = 275 - 3.1 * maxH;
	// the non-fitting labels hang below the layer line, one after the other
	EXPECT_NEAR(first->y(), layerLine, 1e-9);
	EXPECT_NEAR(second->y(), layerLine, 1e-9);
	EXPECT_GE(second->sceneBoundingRect().left(), first->sceneBoundingRect().right() - 1e-9);
	// the fitting one still stands on the layer line
	EXPECT_NEAR(brick->sceneBoundingRect().bottom(), layerLine, 1e-9);
	// each gets a leader from its layer centre down to the label
	const std::vector<double> p = scene.positions();
	int leaders = 0;
	for (QGraphicsItem* item : scene.items()) {
		auto* line = dynamic_cast<QGraphicsLineItem*>(item);
		if (line != nullptr && line->line().p1().y() == layerLine && line->line().p2().y() == layerLine + 6)
			++leaders;
	}
	EXPECT_EQ(leaders, 2);
	EXPECT_EQ(layerRect(scene, 0)->rect().bottom(), std::trunc(layerLine - maxH));
	// The first layer is narrower than its label, which is why the label left the layer.
	EXPECT_LT(p[1] - p[0], first->boundingRect().width());
}


TEST_F(SketchScene, VerticalLabelsTooWideForTheirLayersFollowEachOther) {
	VerticalProbe scene(&m_device);
	// drawn from the top: 1 mm, then 1.5 mm (a wider label), then the brick
	QVector<Loom::ConstructionLayer> layers = {
		sketchLayer(0.4, "Brick", Qt::red, 3), sketchLayer(0.0015, "Foil 2", Qt::darkBlue, 2),
		sketchLayer(0.001, "Foil", Qt::blue, 1)};
	scene.setup(QRect(QPoint(5, 5), QPoint(394, 494)), &m_device, 1.0, layers, "Inside", "Outside", 7);
	QGraphicsTextItem* upper = textItem(scene, "1");
	QGraphicsTextItem* lower = textItem(scene, "1.5");
	ASSERT_TRUE(upper && lower);
	// The check below means something only when the lower label is the wider one.
	ASSERT_GT(lower->boundingRect().width(), upper->boundingRect().width());
	EXPECT_EQ(upper->rotation(), -90);
	EXPECT_GE(lower->sceneBoundingRect().top(), upper->sceneBoundingRect().bottom() - 1e-9);
	// The lower label starts exactly where the upper one ends, with neither a gap nor an overlap.
	EXPECT_NEAR(lower->sceneBoundingRect().top(), upper->sceneBoundingRect().bottom(), 1e-9);
}


TEST_F(SketchScene, SingleFittingLayerShowsOnlyTheTotal) {
	HorizontalProbe scene(&m_device);
	scene.setup(VIEW_FRAME, &m_device, 1.0, {sketchLayer(0.25, "Concrete", Qt::lightGray, 1)}, "", "", 7);
	const QList<QGraphicsTextItem*> labels = textItems(scene, "250");
	ASSERT_EQ(labels.size(), 2);	// the layer's label and the total
	QGraphicsRectItem* rect = layerRect(scene, 0);
	const double maxH = labels[0]->boundingRect().height();
	// With one layer the wall ends 2 label heights above 275, not the 3.1 heights used when
	// hanging labels need room.
	EXPECT_EQ(rect->rect().bottom(), std::trunc(275 - 2 * maxH));
	// the layer's label lies inside the wall and is covered by the layer drawn after it
	QGraphicsTextItem* hidden = labels[0]->y() < labels[1]->y() ? labels[0] : labels[1];
	QGraphicsTextItem* shown = hidden == labels[0] ? labels[1] : labels[0];
	EXPECT_TRUE(rect->sceneBoundingRect().contains(hidden->sceneBoundingRect()));
	// In descending order, items drawn on top come first, so the rectangle covers its label.
	EXPECT_TRUE(scene.items(Qt::DescendingOrder).indexOf(rect) < scene.items(Qt::DescendingOrder).indexOf(hidden));
	EXPECT_GT(shown->sceneBoundingRect().bottom(), rect->rect().bottom());
}


TEST_F(SketchScene, VisibleItemBitsHideChainNamesAndSideLabels) {
	struct Case { int bits; bool chain; bool names; bool sides; };
	// As the cases show, bit 1 shows the dimension chain, bit 2 the layer names and bit 4 the side
	// labels: 6 lacks the chain, 5 the names and 3 the sides.
	const Case cases[] = {{7, true, true, true}, {6, false, true, true}, {5, true, false, true},
						  {3, true, true, false}, {0, false, false, false}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.bits);
		HorizontalProbe scene(&m_device);
		scene.setup(VIEW_FRAME, &m_device, 1.0, twoLayers(), "Inside", "Outside", c.bits);
		EXPECT_EQ(textItem(scene, "400") != nullptr, c.chain);
		EXPECT_EQ(textItem(scene, "Layer widths in [mm]") != nullptr, c.chain);
		EXPECT_EQ(textItem(scene, "Outer") != nullptr, c.names);
		EXPECT_EQ(textItem(scene, "Inside") != nullptr, c.sides);
		// Side labels take a 17-pixel inset at each end; without them the layers span the full
		// wall from 45.
		EXPECT_EQ(scene.sideInset(), c.sides ? 17 : 0);
		// Without the chain, the rectangle runs from y 10 down to 275, 265 high. At 495 pixels for
		// 0.4 m, the inner layer gets trunc(123.75) = 123.
		EXPECT_EQ(scene.positions().front(), c.sides ? 62 : 45);
		// without the chain the wall keeps its full thickness
		if (!c.chain) {
			// 461 or, without side insets, 495 pixels for 0.4 m
			EXPECT_EQ(layerRect(scene, 0)->rect(), QRectF(scene.positions()[0], 10, c.sides ? 115 : 123, 265));
		}
	}
}


TEST_F(SketchScene, VerticalStackPutsTheFirstLayerAtTheBottom) {
	VerticalProbe scene(&m_device);
	const QRect frame(QPoint(5, 5), QPoint(394, 494));
	scene.setup(frame, &m_device, 1.0, fourLayerWall(), "Inside", "Outside", 7);

	const QList<QGraphicsRectItem*> rects = layerRects(scene);
	ASSERT_EQ(rects.size(), 4);
	for (int i = 1; i < 4; ++i) {
		// layer i lies directly above layer i - 1
		EXPECT_EQ(layerRect(scene, i)->rect().bottom(), layerRect(scene, i - 1)->rect().top()) << i;
		// Every layer starts 5 in from the frame's left edge at 5.
		EXPECT_EQ(layerRect(scene, i)->rect().left(), 10) << i;
	}
	// the stack starts one side inset (two letter heights) below the wall top
	const std::vector<double>& p = scene.positions();
	// The last layer lies on top, so its top is the first position.
	EXPECT_EQ(layerRect(scene, 3)->rect().top(), p.front());
	EXPECT_EQ(p.front(), 10 + scene.sideInset());
	// second label above the stack, first label below it
	QGraphicsTextItem* inside = textItem(scene, "Inside");
	QGraphicsTextItem* outside = textItem(scene, "Outside");
	ASSERT_TRUE(inside && outside);
	EXPECT_LT(outside->sceneBoundingRect().bottom(), p.front());
	EXPECT_GT(inside->sceneBoundingRect().top(), p.back());
	// the chain stands right of the stack, labels read upwards
	QGraphicsTextItem* total = textItem(scene, "395");
	ASSERT_TRUE(total);
	EXPECT_EQ(total->rotation(), -90);
	EXPECT_GT(total->sceneBoundingRect().left(), layerRect(scene, 0)->rect().right());
	// The total is centred on the stack, halfway between its first and last positions.
	EXPECT_NEAR(total->sceneBoundingRect().center().y(), (p.front() + p.back()) / 2, 1);
	// names are horizontal and centred in their layers
	QGraphicsTextItem* name = textItem(scene, "Solid brick");
	ASSERT_TRUE(name);
	EXPECT_EQ(name->rotation(), 0);
	const double ideal = name->document()->idealWidth();
	// An unrotated text item starts at x, so x plus half the text width is the middle of the text.
	EXPECT_NEAR(name->x() + ideal / 2, layerRect(scene, 1)->rect().center().x(), 1);
	EXPECT_NEAR(name->sceneBoundingRect().center().y(), layerRect(scene, 1)->rect().center().y(), 1);
}


TEST_F(SketchScene, OnlyInsulationShowsOnUnmarkedLayersAndMarkingHatchesOneLayer) {
	QVector<Loom::ConstructionLayer> layers;
	// Eight dark grey layers, one per hatching type from 0 to 7, so every contrast colour is
	// white.
	for (int type = 0; type <= 7; ++type)
		layers << sketchLayer(0.05, QString("L%1").arg(type), QColor(40, 40, 40), type,
							  static_cast<Loom::HatchingType>(type));
	for (bool vertical : {false, true}) {
		SCOPED_TRACE(vertical ? "vertical" : "horizontal");
		const std::unique_ptr<Loom::ConstructionGraphicsSceneBase> scene = probe(vertical);
		// Only layer 2 is marked, before setup draws the layers.
		scene->markLayer(2);
		scene->setup(QRect(0, 0, 800, 600), &m_device, 1.0, layers, "", "", 7);
		// Apart from the marked layer, only the layer of type 7 paints hatch lines; types 0 to 6
		// paint none.
		for (int i = 0; i <= 7; ++i) {
			QPen pen;
			const QVector<QLineF> lines = hatchLines(layerRect(*scene, i), &pen);
			if (i == 2) {
				// marked: "\" lines in the layer's contrast colour
				ASSERT_FALSE(lines.isEmpty());
				// dx equal to dy means a line falling to the right, as y grows downwards in scene
				// coordinates.
				EXPECT_NEAR(lines[0].dx(), lines[0].dy(), 1e-9);
				EXPECT_EQ(pen.color(), QColor(Qt::white));
				if (vertical) {
					// fixed distance 10 in the vertical scene
					EXPECT_NEAR(std::fabs(lines[1].x1() - lines[0].x1() - (lines[1].y1() - lines[0].y1())),
								10 * std::sqrt(2.0), 1e-6);
				}
			}
			else if (i == 7) {
				EXPECT_FALSE(lines.isEmpty());	// the loops' legs
				EXPECT_EQ(pen.color(), QColor(Qt::white));
			}
			else
				EXPECT_TRUE(lines.isEmpty()) << i;
		}
	}
}


TEST_F(SketchScene, SetupRebuildsOnlyWhenSomethingChanged) {
	HorizontalProbe scene(&m_device);
	const QVector<Loom::ConstructionLayer> layers = twoLayers();
	scene.setup(VIEW_FRAME, &m_device, 1.0, layers, "Inside", "Outside", 7);

	struct Case {
		const char* what;
		std::function<void(QVector<Loom::ConstructionLayer>&, QRect&, int&)> change;
		bool rebuilds;
	};
	// Hatching and width changes under 1e-4 count as unchanged, as in layer equality.
	const Case cases[] = {
		{"nothing", [](auto&, auto&, auto&) {}, false},
		{"hatching", [](auto& l, auto&, auto&) { l[0].m_hatching = Loom::HT_InsulationHatch; }, false},
		{"width within 1e-4", [](auto& l, auto&, auto&) { l[0].m_width += 0.5e-4; }, false},
		{"width beyond 1e-4", [](auto& l, auto&, auto&) { l[0].m_width += 2e-4; }, true},
		{"name", [](auto& l, auto&, auto&) { l[1].m_name = "Other"; }, true},
		{"colour", [](auto& l, auto&, auto&) { l[1].m_color = Qt::blue; }, true},
		{"id", [](auto& l, auto&, auto&) { l[1].m_id = 99; }, true},
		{"frame", [](auto&, auto& f, auto&) { f.adjust(0, 0, 10, 0); }, true},
		{"visible items", [](auto&, auto&, auto& bits) { bits = 3; }, true},
	};
	for (const Case& c : cases) {
		QVector<Loom::ConstructionLayer> changed = layers;
		QRect frame = VIEW_FRAME;
		int bits = 7;
		c.change(changed, frame, bits);
		// Each case first sets up the unchanged drawing, so the tag lands on the items of a known
		// state.
		scene.setup(VIEW_FRAME, &m_device, 1.0, layers, "Inside", "Outside", 7);
		tagItems(scene);
		scene.setup(frame, &m_device, 1.0, changed, "Inside", "Outside", bits);
		EXPECT_EQ(wasRebuilt(scene), c.rebuilds) << c.what;
	}
}


TEST_F(SketchScene, LabelsAloneWaitForTheNextRebuildWhileMarkersForceOne) {
	HorizontalProbe scene(&m_device);
	scene.setup(VIEW_FRAME, &m_device, 1.0, twoLayers(), "Inside", "Outside", 7);
	tagItems(scene);
	// New side labels alone do not rebuild; the old texts stay on screen.
	scene.setup(VIEW_FRAME, &m_device, 1.0, twoLayers(), "Warm", "Cold", 7);
	EXPECT_FALSE(wasRebuilt(scene));
	EXPECT_TRUE(textItem(scene, "Inside") != nullptr);
	// A changed frame rebuilds, and the waiting labels appear with it.
	scene.setup(QRect(5, 5, 580, 290), &m_device, 1.0, twoLayers(), "Warm", "Cold", 7);
	EXPECT_TRUE(textItem(scene, "Warm") != nullptr);
	EXPECT_TRUE(textItem(scene, "Inside") == nullptr);

	// Each of these calls between two setups makes the next setup rebuild.
	const std::function<void(Loom::ConstructionGraphicsSceneBase&)> changes[] = {
		[](auto& s) { s.addLinemarker(0.05, QPen(Qt::red), "Plane"); },
		[](auto& s) { s.clearLineMarkers(); },
		[](auto& s) { s.setBackground(Qt::darkBlue); },
		[](auto& s) { s.markLayer(1); },
		[](auto& s) { s.setAreaMarker({0.01, 0.02, QPen(), QBrush()}); },
		[](auto& s) { s.removeAreaMarker(); },
	};
	int k = 0;
	for (const auto& change : changes) {
		tagItems(scene);
		change(scene);
		scene.setup(QRect(5, 5, 580, 290), &m_device, 1.0, twoLayers(), "Warm", "Cold", 7);
		EXPECT_TRUE(wasRebuilt(scene)) << k++;
	}
	// unchanged values set again do not count as a change
	tagItems(scene);
	// Each call repeats the state already set, so none of them counts as a change.
	scene.setBackground(Qt::darkBlue);
	scene.markLayer(1);
	scene.clearLineMarkers();
	scene.setup(QRect(5, 5, 580, 290), &m_device, 1.0, twoLayers(), "Warm", "Cold", 7);
	EXPECT_FALSE(wasRebuilt(scene));
}


TEST_F(SketchScene, LayerWithoutWidthLeavesTheSceneEmpty) {
	HorizontalProbe scene(&m_device);
	scene.setup(VIEW_FRAME, &m_device, 1.0, twoLayers(), "Inside", "Outside", 7);
	// widths from a damaged file: not a number, infinite, or a sum that overflows
	const double inf = std::numeric_limits<double>::infinity();
	// 1.7e308 + 1.7e308 overflows to infinity, so the total is unusable even though each width is
	// finite.
	const std::pair<double, double> widths[] = {
		{0.1, 0.0}, {0.1, -0.1}, {0.1, std::nan("")}, {0.1, inf}, {0.1, -inf}, {1.7e308, 1.7e308}
	};
	for (const auto& w : widths) {
		QVector<Loom::ConstructionLayer> layers = twoLayers();
		layers[0].m_width = w.first;
		layers[1].m_width = w.second;
		scene.setup(QRect(0, 0, 300, 200), &m_device, 1.0, layers, "Inside", "Outside", 7);
		// The earlier drawing is removed, and the scene rect stays at the earlier frame instead of
		// taking the new one.
		EXPECT_EQ(visibleItemCount(scene), 0) << w.first << " " << w.second;
		EXPECT_EQ(scene.sceneRect(), QRectF(VIEW_FRAME)) << w.first << " " << w.second;
	}
	// An empty layer list likewise leaves no visible item.
	scene.setup(QRect(0, 0, 300, 200), &m_device, 1.0, {}, "Inside", "Outside", 7);
	EXPECT_EQ(visibleItemCount(scene), 0);
}


TEST_F(SketchScene, DarkBackgroundTurnsTextsAndLinesWhite) {
	HorizontalProbe scene(&m_device);
	scene.setBackground(Qt::black);
	scene.setup(VIEW_FRAME, &m_device, 1.0, twoLayers(), "Inside", "Outside", 7);
	EXPECT_EQ(textItem(scene, "Inside")->defaultTextColor(), QColor(Qt::white));
	// Texts that stand on the background take the contrast colour of the black background.
	EXPECT_EQ(textItem(scene, "400")->defaultTextColor(), QColor(Qt::white));
	// layer names follow their own layer's colour
	EXPECT_EQ(textItem(scene, "Outer")->defaultTextColor(), QColor(Qt::black));
}


TEST_F(SketchScene, LineMarkersAndMarkerArea) {
	for (bool vertical : {false, true}) {
		SCOPED_TRACE(vertical ? "vertical" : "horizontal");
		const std::unique_ptr<Loom::ConstructionGraphicsSceneBase> scene = probe(vertical);
		// Two markers at the same place, whose labels must be moved apart.
		scene->addLinemarker(0.1, QPen(Qt::red, 2), "Plane A");
		scene->addLinemarker(0.1, QPen(Qt::red, 2), "Plane B");
		scene->setAreaMarker({0.05, 0.2, QPen(Qt::blue), QBrush(Qt::cyan)});
		scene->setup(VIEW_FRAME, &m_device, 1.0, twoLayers(), "Inside", "Outside", 7);

		// a marker at 0.1 m lies on the boundary between the two layers
		const QRectF boundary = layerRect(*scene, 1)->rect();
		// The boundary between the two layers is the outer layer's left edge in horizontal scenes
		// and its bottom edge in vertical ones, where the stack grows upwards.
		const double expected = vertical ? boundary.bottom() : boundary.left();
		int markerLines = 0;
		for (QGraphicsItem* item : scene->items()) {
			auto* line = dynamic_cast<QGraphicsLineItem*>(item);
			if (line != nullptr && line->pen().color() == QColor(Qt::red)) {
				EXPECT_NEAR(vertical ? line->line().y1() : line->line().x1(), expected, 1);
				++markerLines;
			}
		}
		EXPECT_EQ(markerLines, 2);
		// labels in framed boxes; the second one steps aside so both are readable
		QList<Loom::GraphicsTextItemInRect*> labels;
		for (QGraphicsItem* item : scene->items(Qt::AscendingOrder))
			if (auto* l = dynamic_cast<Loom::GraphicsTextItemInRect*>(item))
				labels << l;
		ASSERT_EQ(labels.size(), 2);
		EXPECT_FALSE(labels[0]->sceneBoundingRect().intersects(labels[1]->sceneBoundingRect()));

		// the area covers 0.05 .. 0.2 m across the whole wall and cannot be selected
		QGraphicsRectItem* area = nullptr;
		for (QGraphicsItem* item : scene->items())
			if (item->type() == QGraphicsRectItem::Type && !item->data(0).isValid())
				area = static_cast<QGraphicsRectItem*>(item);
		ASSERT_TRUE(area);
		EXPECT_FALSE(area->flags() & QGraphicsItem::ItemIsSelectable);
		EXPECT_EQ(area->brush().color(), QColor(Qt::cyan));
		const double extent = vertical ? area->rect().height() : area->rect().width();
		const double layerExtent = vertical ? layerRect(*scene, 1)->rect().height() : layerRect(*scene, 1)->rect().width();
		// The area spans 0.15 m and the outer layer 0.3 m, both drawn at the same scale, so their
		// extents must relate as 0.5.
		EXPECT_NEAR(extent / layerExtent, 0.15 / 0.3, 0.01);
	}
}


TEST_F(SketchScene, AreaMarkerStartingAtZeroIsNotDrawn) {
	HorizontalProbe scene(&m_device);
	scene.setAreaMarker({0.0, 0.2, QPen(Qt::blue), QBrush(Qt::cyan)});
	scene.setup(VIEW_FRAME, &m_device, 1.0, twoLayers(), "Inside", "Outside", 7);
	// An area rectangle would be the only rect item without data(0).
	for (QGraphicsItem* item : scene.items())
		EXPECT_FALSE(item->type() == QGraphicsRectItem::Type && !item->data(0).isValid());
}
