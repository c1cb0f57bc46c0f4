/*
 * Tests the outputs of the construction sketch: the pixmap at A4 printable width, the SVG export
 * parsed back into rectangles, fills and texts, printing to a PDF, and a ConstructionViewWidget
 * grabbed on screen. Every test draws the four-layer wall from SketchFixtures with "Inside" and
 * "Outside" as side labels. Image checks locate each layer by the mean position of the pixels in
 * its exact fill colour. The saved images are recorded as test properties.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QPrinter>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

#include "Loom_ConstructionView.h"
#include "Loom_ConstructionViewWidget.h"
#include "SketchFixtures.h"
#include "WindowTestHarness.h"

namespace {

QString outputDir() {
	return T2Test::imageDir();
}

void setUpView(Loom::ConstructionView& view, bool horizontal) {
	view.resize(horizontal ? QSize(640, 320) : QSize(420, 520));
	view.m_firstLabel = "Inside";
	view.m_secondLabel = "Outside";
	view.setData(&view, fourLayerWall(), 1.0, 7, horizontal);
}

// Position along the layer axis of the centre of the pixels that have the colour.
double centreOfColour(const QImage& image, const QColor& color, bool horizontal) {
	// Only pixels exactly equal to the colour are counted, so antialiased edges do not shift the
	// centre.
	double sum = 0;
	int count = 0;
	for (int y = 0; y < image.height(); ++y)
		for (int x = 0; x < image.width(); ++x)
			if (image.pixelColor(x, y) == color) {
				sum += horizontal ? x : y;
				++count;
			}
	// -1 marks a colour that does not occur; the caller checks that each centre is at least 0.
	return count == 0 ? -1 : sum / count;
}

} // namespace


TEST(ConstructionSketchOutput, PixmapOfFourLayersInBothOrientations) {
	for (bool horizontal : {true, false}) {
		SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
		Loom::ConstructionView view;
		setUpView(view, horizontal);
		const QPixmap pixmap = view.createPixmap();

		// A4 printable width at screen resolution, with the view's aspect ratio
		QPrinter printer(QPrinter::ScreenResolution);
		printer.setPageSize(QPageSize(QPageSize::A4));
		// The pixmap must be the view's size times printable width / view width, with each side
		// truncated by int().
		const double factor = printer.pageLayout().paintRectPixels(printer.resolution()).width()
				/ double(view.width());
		EXPECT_EQ(pixmap.width(), int(view.width() * factor));
		EXPECT_EQ(pixmap.height(), int(view.height() * factor));

		const QString file = outputDir() + (horizontal ? "/sketch_horizontal.png" : "/sketch_vertical.png");
		ASSERT_TRUE(pixmap.save(file));
		RecordProperty(horizontal ? "horizontal_png" : "vertical_png", file.toStdString());

		// every layer shows in its colour, in list order from left to right or from bottom to top
		const QImage image = pixmap.toImage();
		QVector<double> centres;
		for (const Loom::ConstructionLayer& layer : fourLayerWall()) {
			centres << centreOfColour(image, layer.m_color, horizontal);
			EXPECT_GE(centres.back(), 0) << layer.m_name.toStdString();
		}
		// Vertical sketches put the first layer lowest, so y decreases along the list while x
		// increases in horizontal ones.
		for (int i = 1; i < centres.size(); ++i) {
			if (horizontal)
				EXPECT_GT(centres[i], centres[i - 1]) << i;
			else
				EXPECT_LT(centres[i], centres[i - 1]) << i;
		}
	}
}



namespace {

struct SvgContent {
	QString title;
	QSize viewBox;
	QVector<QPair<QRectF, QColor>> rects;	///< rectangle with the fill of its group
	QStringList texts;
};

SvgContent readSvg(const QByteArray& data) {
	SvgContent content;
	QXmlStreamReader xml(data);
	QVector<QString> fills;
	// fills works as a stack of group fills: a g without a fill repeats its parent's fill, and
	// each closing g pops one. A rect therefore takes the fill of its innermost group, or an
	// invalid colour outside any group.
	while (!xml.atEnd()) {
		xml.readNext();
		if (xml.isStartElement()) {
			const QXmlStreamAttributes a = xml.attributes();
			if (xml.name() == QLatin1String("svg")) {
				// Only the width and height of the viewBox are kept.
				const QStringList box = a.value("viewBox").toString().split(' ');
				if (box.size() == 4)
					content.viewBox = QSize(box[2].toInt(), box[3].toInt());
			}
			else if (xml.name() == QLatin1String("g"))
				fills.append(a.hasAttribute("fill") ? a.value("fill").toString() : (fills.isEmpty() ? "" : fills.back()));
			else if (xml.name() == QLatin1String("rect"))
				content.rects.append({QRectF(a.value("x").toDouble(), a.value("y").toDouble(),
											 a.value("width").toDouble(), a.value("height").toDouble()),
									  QColor(fills.isEmpty() ? QString() : fills.back())});
			else if (xml.name() == QLatin1String("title"))
				content.title = xml.readElementText();
			else if (xml.name() == QLatin1String("text"))
				content.texts << xml.readElementText();
		}
		else if (xml.isEndElement() && xml.name() == QLatin1String("g"))
			fills.removeLast();
	}
	// A parse error fails the test but still returns what was read up to that point.
	EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
	return content;
}

} // namespace


TEST(ConstructionSketchOutput, SvgHoldsLayerRectanglesAndLabels) {
	Loom::ConstructionView view;
	setUpView(view, true);
	QBuffer buffer;
	buffer.open(QIODevice::WriteOnly);
	view.createSvg(&buffer);
	const SvgContent svg = readSvg(buffer.data());

	EXPECT_EQ(svg.title, QString("Construction Sketch"));
	// The SVG uses the same width as the pixmap, so the layout numbers below apply to both.
	ASSERT_EQ(svg.viewBox.width(), view.createPixmap().width());

	// Layers share the wall length left after the insets (40 before, 50 after
	// and a side inset of 3 % of the width at both ends) by their widths.
	const QVector<Loom::ConstructionLayer> layers = fourLayerWall();
	const int W = svg.viewBox.width();
	// Example: with W = 1000, d = max(10, 30) = 30 and scale = (1000 - 90 - 60) / 0.395 = 2151.9
	// pixels per metre. The brick then gets trunc(0.24 * 2151.9) = 516 pixels.
	const int d = std::max(10, int(0.03 * W));
	const double scale = (W - 50 - 40 - 2 * d) / 0.395;
	double x = 40 + d;
	ASSERT_EQ(svg.rects.size(), layers.size());
	for (int i = 0; i < layers.size(); ++i) {
		const QRectF& r = svg.rects[i].first;
		EXPECT_EQ(svg.rects[i].second, layers[i].m_color) << i;
		EXPECT_DOUBLE_EQ(r.x(), x) << i;
		EXPECT_DOUBLE_EQ(r.width(), std::trunc(layers[i].m_width * scale)) << i;
		EXPECT_EQ(r.top(), 5) << i;
		EXPECT_DOUBLE_EQ(r.height(), svg.rects[0].first.height()) << i;
		// Each rectangle starts where the previous truncated one ended, so rounding losses collect
		// at the outer end.
		x += r.width();
	}

	// Dimension texts are in millimetres: 15, 240, 120 and 20 for the layers and 395 for the
	// total.
	for (const char* text : {"Inside", "Outside", "Gypsum plaster", "Solid brick", "Mineral wool", "Lime render",
							 "15", "240", "120", "20", "395", "Layer widths in [mm]"})
		EXPECT_TRUE(svg.texts.contains(text)) << text;
}


TEST(ConstructionSketchOutput, PrintsOnAnA4PdfPage) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString file = dir.filePath("sketch.pdf");
	QPrinter printer(QPrinter::HighResolution);
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setOutputFileName(file);
	// The printer starts on Letter; after print() the page size must be A4.
	printer.setPageSize(QPageSize(QPageSize::Letter));

	Loom::ConstructionView view;
	setUpView(view, false);
	view.print(&printer);
	EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
	QFile pdf(file);
	ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
	const QByteArray content = pdf.readAll();
	EXPECT_TRUE(content.startsWith("%PDF"));
	// Only the PDF header and a lower bound on the size are checked, not the drawn content.
	EXPECT_GT(content.size(), 1000);
}


TEST(ConstructionSketchOutput, WidgetWithToolbarForALook) {
	Loom::ConstructionViewWidget widget;
	widget.resize(640, 360);
	widget.show();
	widget.setData(fourLayerWall(), false, "Inside", "Outside", 7, true);
	widget.selectLayer(2);
	// Lets the pending show, layout and paint events run before the widget is grabbed.
	QApplication::processEvents();
	const QImage image = widget.grab().toImage();
	const QString file = T2Test::saveImage(image, "sketch_widget");
	ASSERT_FALSE(file.isEmpty());
	RecordProperty("widget_png", file.toStdString());

	// the sketch fills the widget below its tool bar: every layer shows in its
	// colour, from left to right in list order, and the view is not squeezed
	Loom::ConstructionView* view = widget.findChild<Loom::ConstructionView*>();
	ASSERT_NE(view, nullptr);
	// The view must take more than half the widget's height, so the tool bar does not squeeze it.
	EXPECT_GT(view->height(), widget.height() / 2);
	double previous = -1;
	for (const Loom::ConstructionLayer& layer : fourLayerWall()) {
		const double centre = centreOfColour(image, layer.m_color, true);
		EXPECT_GT(centre, previous) << layer.m_name.toStdString();
		previous = centre;
	}
	// The selection made through the widget must reach its ConstructionView.
	EXPECT_EQ(view->selectedLayer(), 2);
}
