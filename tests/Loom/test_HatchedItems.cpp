#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextDocument>

#include <functional>

#include "Loom_GraphicsRectItemWithHatch.h"
#include "Loom_GraphicsTextItemInRect.h"

namespace {

const QColor BACKGROUND(200, 200, 200);

QImage blankImage() {
	QImage image(140, 80, QImage::Format_ARGB32);
	image.fill(BACKGROUND);
	return image;
}

QImage paintItem(QGraphicsItem& item, bool selected = false) {
	QImage image = blankImage();
	QPainter painter(&image);
	painter.translate(20, 20);
	QStyleOptionGraphicsItem option;
	if (selected)
		option.state |= QStyle::State_Selected;
	item.paint(&painter, &option, nullptr);
	return image;
}

// A 100 x 40 white layer with a red hatch pen and no outline.
void setUpLayer(Loom::GraphicsRectItemWithHatch& item) {
	item.setRect(0, 0, 100, 40);
	item.setBrush(QBrush(Qt::white));
	item.setPen(Qt::NoPen);
	item.setHatchPen(QPen(Qt::red, 1));
}

// What the painters alone draw on a white 100 x 40 rectangle.
QImage paintReference(const std::function<void(QPainter*)>& hatch) {
	QImage image = blankImage();
	QPainter painter(&image);
	painter.translate(20, 20);
	painter.fillRect(QRectF(0, 0, 100, 40), Qt::white);
	painter.setPen(QPen(Qt::red, 1));
	hatch(&painter);
	return image;
}

QVector<int> redRowsInColumn(const QImage& image, int x) {
	QVector<int> rows;
	for (int y = 0; y < image.height(); ++y)
		if (image.pixelColor(x, y) == QColor(Qt::red))
			rows << y;
	return rows;
}

} // namespace


TEST(HatchedItems, ItemDrawsFillAndPatternLines) {
	Loom::GraphicsRectItemWithHatch item(Loom::HT_LinesHorizontal, 10);
	setUpLayer(item);
	QImage image = paintItem(item);
	EXPECT_EQ(image.pixelColor(70, 25), QColor(Qt::white));		// filled
	EXPECT_EQ(image.pixelColor(10, 25), BACKGROUND);				// nothing outside
	// the lines at 10, 20, 30 and 40 below the item's top (at 20 in the image)
	EXPECT_EQ(redRowsInColumn(image, 70), QVector<int>({30, 40, 50, 60}));
	// default hatch pen is black, width 1
	EXPECT_EQ(Loom::GraphicsRectItemWithHatch(Loom::HT_NoHatch, 0).hatchPen(), QPen(QBrush(Qt::black), 1));
}


TEST(HatchedItems, CombinedPatternsEqualTheirParts) {
	const QRectF r(0, 0, 100, 40);
	struct Case {
		int type;
		std::function<void(QPainter*)> parts;
	} cases[] = {
		{5, [&](QPainter* p) { Loom::drawLinesObliqueLeftToRight(p, r, 10); Loom::drawLinesObliqueRightToLeft(p, r, 10); }},
		{6, [&](QPainter* p) { Loom::drawHorizontalLines(p, r, 10); Loom::drawVerticalLines(p, r, 10); }},
		{3, [&](QPainter* p) { Loom::drawLinesObliqueLeftToRight(p, r, 10); }},
		{7, [&](QPainter* p) { Loom::drawInsulationHatch(p, r, 10); }},
		{0, [&](QPainter*) {}},
		{8, [&](QPainter*) {}},		// unknown patterns draw only the filled rectangle
		{42, [&](QPainter*) {}},
	};
	for (const Case& c : cases) {
		Loom::GraphicsRectItemWithHatch item(static_cast<Loom::HatchingType>(c.type), 10);
		setUpLayer(item);
		EXPECT_EQ(paintItem(item), paintReference(c.parts)) << "pattern " << c.type;
	}
}


TEST(HatchedItems, SelectedItemShowsTripleWidthBlackOutline) {
	for (int type : {0, 1, 7}) {
		Loom::GraphicsRectItemWithHatch item(static_cast<Loom::HatchingType>(type), 10);
		item.setRect(0, 0, 100, 40);
		item.setBrush(QBrush(Qt::white));
		item.setPen(QPen(Qt::red, 2));
		QImage plain = paintItem(item, false);
		QImage selected = paintItem(item, true);
		// left edge at x = 20: the red pen covers 19..20, the outline 17..22
		EXPECT_EQ(plain.pixelColor(20, 45), QColor(Qt::red)) << type;
		EXPECT_EQ(plain.pixelColor(17, 45), BACKGROUND) << type;
		for (int x : {17, 18, 20, 22})
			EXPECT_EQ(selected.pixelColor(x, 45), QColor(Qt::black)) << type << " x " << x;
		EXPECT_EQ(selected.pixelColor(15, 45), BACKGROUND) << type;
		EXPECT_EQ(selected.pixelColor(24, 45), plain.pixelColor(24, 45)) << type;
		// the item's own pen is untouched
		EXPECT_EQ(item.pen(), QPen(Qt::red, 2));
	}
}


TEST(HatchedItems, TextItemSitsInWhiteBoxWithFrameBeyondItsBounds) {
	Loom::GraphicsTextItemInRect item("Marker", nullptr);
	EXPECT_EQ(item.toPlainText(), QString("Marker"));
	EXPECT_EQ(item.m_fillColor, QColor(Qt::white));
	EXPECT_DOUBLE_EQ(item.m_frameMargin, 2.0);

	const QRectF bounds = item.boundingRect();
	QImage image(int(bounds.width()) + 40, int(bounds.height()) + 40, QImage::Format_ARGB32);
	image.fill(BACKGROUND);
	{
		QPainter painter(&image);
		painter.translate(20, 20);
		QStyleOptionGraphicsItem option;
		item.paint(&painter, &option, nullptr);
	}
	const int midY = 20 + int(bounds.height() / 2);
	// frame line of width 2 centred 2 units left of the bounding rectangle
	EXPECT_EQ(image.pixelColor(17, midY), QColor(Qt::black));
	EXPECT_EQ(image.pixelColor(18, midY), QColor(Qt::black));
	EXPECT_EQ(image.pixelColor(15, midY), BACKGROUND);
	// the box between frame and text is white
	EXPECT_EQ(image.pixelColor(20, 21), QColor(Qt::white));
	// the text is drawn on top
	bool darkInside = false;
	for (int x = 22; x < 20 + bounds.width() - 2; ++x)
		for (int y = 22; y < 20 + bounds.height() - 2; ++y)
			darkInside = darkInside || image.pixelColor(x, y).value() < 100;
	EXPECT_TRUE(darkInside);
}
