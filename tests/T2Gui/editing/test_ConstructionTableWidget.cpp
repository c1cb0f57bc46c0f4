#include "LayerEditingFixtures.h"

#include <QApplication>
#include <QBuffer>
#include <QHeaderView>
#include <QImage>
#include <QPainter>

#include <cstdlib>

#include "T2_ColorButton.h"
#include "WindowTestHarness.h"

namespace {

// A project table of 800 x 100 pixels without frame, so that the columns share
// exactly the table's width.
class ConstructionTableTest : public LayerEditingTest {
protected:
	void SetUp() override {
		LayerEditingTest::SetUp();
		table->setFrameShape(QFrame::NoFrame);
		table->resize(800, 100);
	}
	void show(const std::vector<MaterialLayer>& l) {
		setLayers(l);
		rebuildColumns();
	}
	std::vector<int> sections() {
		QApplication::processEvents();
		std::vector<int> s;
		for (int c = 0; c < table->columnCount(); ++c)
			s.push_back(table->horizontalHeader()->sectionSize(c));
		return s;
	}
	QImage grab() {
		table->show();
		QApplication::processEvents();
		return table->grab().toImage();
	}
	// Pixels of the colour inside the rectangle.
	static int count(const QImage& image, const QRect& r, QColor color) {
		int n = 0;
		for (int y = r.top(); y <= r.bottom(); ++y)
			for (int x = r.left(); x <= r.right(); ++x)
				n += image.pixelColor(x, y) == color;
		return n;
	}
	// Pixels within 40 of the colour in each channel (gradients of the style).
	static int countNear(const QImage& image, const QRect& r, QColor color) {
		int n = 0;
		for (int y = r.top(); y <= r.bottom(); ++y) {
			for (int x = r.left(); x <= r.right(); ++x) {
				const QColor p = image.pixelColor(x, y);
				n += std::abs(p.red() - color.red()) < 40 && std::abs(p.green() - color.green()) < 40
					 && std::abs(p.blue() - color.blue()) < 40;
			}
		}
		return n;
	}
	QRect cell(int column) { return table->visualRect(table->model()->index(0, column)); }
};

MaterialLayer named(const char* name, double width, QColor color) {
	Material m = plaster();
	m.name = name;
	m.color = color;
	return MaterialLayer(m, width);
}

} // namespace


// W = 800: side columns of 80 px leave 640 px for the layers.
TEST_F(ConstructionTableTest, LayerColumnsAreProportionalWithAFivePixelMinimum) {
	struct Case {
		const char* name;
		std::vector<double> widths;
		std::vector<int> sections;		// inside, layers..., outside
	};
	const Case cases[] = {
		// 640 px / 0.4 m = 1600 px/m
		{"proportional", {0.1, 0.3}, {80, 160, 480, 80}},
		// total 0 m is taken as 1 m: every layer gets the minimum
		{"no thickness", {0, 0}, {395, 5, 5, 395}},
		// 640 / 0.4001 m: 319.92 and 0.16 px; outside (800 - 643) / 2
		{"thin between thick", {0.2, 0.0001, 0.2}, {79, 319, 5, 319, 78}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		std::vector<MaterialLayer> l;
		for (double w : c.widths)
			l.push_back(named("L", w, Qt::gray));
		show(l);
		EXPECT_EQ(sections(), c.sections);
	}
}

// Sixty 0.1 mm layers at the 5 px minimum would push one 0.5 m layer to
// 632 px and the whole to 932 px: the layers are shrunk to fit 640 px.
TEST_F(ConstructionTableTest, ManyThinLayersStillFitBetweenTheClimateColumns) {
	std::vector<MaterialLayer> l(60, named("thin", 0.0001, Qt::gray));
	l.push_back(named("thick", 0.5, Qt::gray));
	show(l);
	const std::vector<int> s = sections();
	ASSERT_EQ(s.size(), 63u);
	// (640 - 61 x 5) px for 0.506 m: 0.5 m give 331 px
	EXPECT_EQ(s[61], 331);
	EXPECT_EQ(s[1], 5);
	int layerSum = 0;
	for (size_t i = 1; i < 62; ++i)
		layerSum += s[i];
	EXPECT_EQ(layerSum, 631);
	EXPECT_EQ(s[62], (800 - 631) / 2);
}

TEST_F(ConstructionTableTest, WithoutLayersOrBeforeTheColumnsAreRebuilt) {
	show({});
	EXPECT_EQ(sections(), (std::vector<int>{80, 640, 80}));
	// layers added but columns not yet rebuilt by the owner: widths stay
	layers().push_back(named("L", 0.1, Qt::gray));
	table->adjustLayers();
	EXPECT_EQ(sections(), (std::vector<int>{80, 640, 80}));
}

TEST_F(ConstructionTableTest, ConstructionModeFollowsItsOwnLayers) {
	show({named("L", 0.1, Qt::gray), named("M", 0.3, Qt::gray)});
	table->setConstruction(Construction("C", {named("A", 0.3, Qt::gray), named("B", 0.1, Qt::gray)}));
	table->adjustLayers();
	EXPECT_EQ(sections(), (std::vector<int>{80, 480, 160, 80}));
	Project::instance().destroy();
	table->adjustLayers();
	EXPECT_EQ(sections(), (std::vector<int>{80, 480, 160, 80}));
}

// Inside plaster 15 mm, brick 240 mm, mineral wool 100 mm, render 20 mm:
// 640 px / 0.375 m give columns of 25, 409, 170 and 34 px.
TEST_F(ConstructionTableTest, DelegatePaintsColoursNamesAndClimateCorners) {
	show({{plaster(), 0.015}, {masonry(), 0.24}, {insulation(), 0.1}, {facing(), 0.02}});
	EXPECT_EQ(sections(), (std::vector<int>{81, 25, 409, 170, 34, 81}));
	table->clearSelection();
	const QImage image = grab();
	EXPECT_FALSE(T2Test::grabToPng(table.get(), "ConstructionTable_FourLayers").isEmpty());

	const QRect inside = cell(0);
	const QRect quarterIn(inside.left(), inside.top(), inside.width() / 4, inside.height() / 4);
	EXPECT_EQ(count(image, quarterIn, Qt::red), quarterIn.width() * quarterIn.height());
	const QRect outside = cell(5);
	const QRect quarterOut(outside.left() + 3 * (outside.width() / 4), outside.top(), outside.width() / 4,
						   outside.height() / 4);
	EXPECT_EQ(count(image, quarterOut, Qt::blue), quarterOut.width() * quarterOut.height());
	// "warm" and "cold" are written in black below the corners
	EXPECT_GT(count(image, inside.adjusted(0, quarterIn.height(), 0, 0), Qt::black), 0);

	// each layer cell is filled with its colour; dark colours (value < 200) get
	// a white name, light ones a black name
	struct LayerCell { int column; QColor fill; bool whiteText; };
	const LayerCell cells[] = {{1, QColor(230, 225, 200), false}, {2, QColor(170, 60, 40), true},
							   {3, QColor(250, 230, 80), false}, {4, QColor(120, 120, 130), true}};
	for (const LayerCell& c : cells) {
		SCOPED_TRACE(c.column);
		const QRect r = cell(c.column);
		const int area = r.width() * r.height();
		EXPECT_GT(count(image, r, c.fill), area / 2);
		EXPECT_GT(count(image, r, c.whiteText ? Qt::white : Qt::black), 0);
		EXPECT_EQ(count(image, r, c.whiteText ? Qt::black : Qt::white), 0);
	}
}

TEST_F(ConstructionTableTest, NamesTurnUpwardsOrDisappearInNarrowColumns) {
	const QFontMetrics fm(table->font());
	show({{masonry(), 0.3}, {facing(), 0.001}, {insulation(), 0.03}});
	const QImage image = grab();
	T2Test::grabToPng(table.get(), "ConstructionTable_NarrowColumns");
	// 5 px cannot hold the name even turned upwards: only the fill colour
	const QRect thin = cell(2);
	ASSERT_LE(thin.width(), fm.height() + 4);
	EXPECT_EQ(count(image, thin, QColor(120, 120, 130)), thin.width() * thin.height());
	// mineral wool, 3 cm: narrower than its name but wider than the font height,
	// so the name runs upwards from the top of the cell
	const QRect wool = cell(3);
	ASSERT_LT(wool.width(), fm.horizontalAdvance("Mineral wool") + 4);
	ASSERT_GT(wool.width(), fm.height() + 4);
	const QRect column(wool.left(), wool.top() + 6, wool.width(), fm.horizontalAdvance("Mineral wool"));
	const QRect below(wool.left(), column.bottom() + 3, wool.width(), wool.bottom() - column.bottom() - 3);
	EXPECT_GT(count(image, column, Qt::black), 0);
	EXPECT_EQ(count(image, below, Qt::black), 0);
}

TEST_F(ConstructionTableTest, TurnedNameLongerThanTheCellIsShortened) {
	show({MaterialLayer(masonry(), 0.3), named("Calcium silicate climate board", 0.02, Qt::white)});
	const QImage image = grab();
	T2Test::grabToPng(table.get(), "ConstructionTable_LongTurnedName");
	const QRect r = cell(2);
	// two pixels above the bottom edge stay free of text
	EXPECT_EQ(count(image, QRect(r.left(), r.bottom() - 2, r.width(), 3), Qt::white), r.width() * 3);
	EXPECT_GT(count(image, r, Qt::black), 0);
}

TEST_F(ConstructionTableTest, SelectedLayerIsHighlightedOnlyWhileTheTableHasFocus) {
	show({{masonry(), 0.24}, {insulation(), 0.1}});
	table->show();
	QApplication::setActiveWindow(table.get());
	table->setCurrentCell(0, 1);
	table->setFocus();
	QApplication::processEvents();
	ASSERT_TRUE(table->hasFocus());
	const QRect r = cell(1);
	const QColor highlight = table->palette().color(QPalette::Active, QPalette::Highlight);
	const QImage focused = table->grab().toImage();
	T2Test::saveImage(focused, "ConstructionTable_SelectedWithFocus");
	EXPECT_GT(countNear(focused, r, highlight), r.width() * r.height() / 2);
	EXPECT_EQ(count(focused, r, QColor(170, 60, 40)), 0);

	table->clearFocus();
	QApplication::processEvents();
	const QImage unfocused = table->grab().toImage();
	EXPECT_GT(count(unfocused, r, QColor(170, 60, 40)), r.width() * r.height() / 2);
}

TEST_F(ConstructionTableTest, NothingIsPaintedWithoutProject) {
	show({{masonry(), 0.24}});
	Project::instance().destroy();
	const QImage image = grab();
	EXPECT_EQ(count(image, cell(0), Qt::red), 0);
	EXPECT_EQ(count(image, cell(1), QColor(170, 60, 40)), 0);
}

TEST_F(ConstructionTableTest, ColorButtonShowsSwatchInsetByFourPixels) {
	ColorButton button;
	button.resize(40, 30);
	button.setColor(Qt::magenta);
	const QImage image = button.grab().toImage();
	EXPECT_EQ(count(image, QRect(4, 4, 32, 22), Qt::magenta), 32 * 22);
	EXPECT_EQ(count(image, QRect(0, 0, 40, 3), Qt::magenta), 0);
	EXPECT_EQ(button.palette().color(QPalette::Button), QColor(Qt::magenta));
}

TEST_F(ConstructionTableTest, SketchOutputIsFourTenthsOfTheA4Width) {
	show({{plaster(), 0.015}, {masonry(), 0.24}, {insulation(), 0.1}, {facing(), 0.02}});
	const QPixmap pixmap = table->createPixmap();
	ASSERT_FALSE(pixmap.isNull());
	EXPECT_EQ(pixmap.height(), int(pixmap.width() * 0.4));
	const QImage image = pixmap.toImage();
	T2Test::saveImage(image, "ConstructionTable_Sketch");
	EXPECT_LT(count(image, image.rect(), Qt::white), image.width() * image.height());

	Settings::instance().m_lastProjectFile = "/projects/wall.t2p";
	QBuffer svg;
	svg.open(QIODevice::WriteOnly);
	table->createSvg(&svg);
	const QString text = QString::fromUtf8(svg.data());
	EXPECT_TRUE(text.contains("<title>Construction Sketch</title>"));
	EXPECT_TRUE(text.contains("/projects/wall.t2p"));
	EXPECT_TRUE(text.contains(QString("viewBox=\"0 0 %1 %2\"").arg(pixmap.width()).arg(pixmap.height())));
}
