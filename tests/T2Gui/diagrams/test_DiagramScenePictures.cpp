/*
 * Renders every realistic diagram case as each of the three diagram types, at one screen size and
 * one print size, and writes a PNG and an SVG of each into the diagram image folder. For each
 * combination a fresh scene is set up from the case's results and input, against a rectangle of
 * the output's pixel size. expectTidyPicture inspects the laid-out items before anything is
 * painted. The SVG pass builds a second scene on the SVG generator, so both files come from the
 * same inputs.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsTextItem>
#include <QTextDocument>

#include "DiagramTestFixtures.h"

namespace {

// One target device. screenMode picks the scene's screen layout, and dpi sets the image and SVG
// resolution and, for print, the scale. size is the picture in pixels.
struct Output {
    const char* name;
    bool screenMode;
    double dpi;
    QSize size;
};

// Screen: the main window's view; print: a report page 170 mm wide at 300 dpi.
const Output outputs[] = {
    {"screen", true, 96, QSize(800, 520)},
    {"print", false, 300, QSize(2008, 1338)},
};

const Settings::DiagramType types[] = {
    Settings::DT_ConstructionSketch, Settings::DT_VapourPressure, Settings::DT_WaterContent
};

QString typeName(Settings::DiagramType type)
{
    // Short suffix used in file names and in trace messages.
    return type == Settings::DT_ConstructionSketch ? "sketch" : type == Settings::DT_VapourPressure ? "pv" : "w";
}

// Every visible item lies inside the drawing rectangle; no text overlaps another.
void expectTidyPicture(DiagramScene& scene, QRectF rect)
{
    // Two pixels of slack, so items drawn right on the border still pass.
    const QRectF outer = rect.adjusted(-2, -2, 2, 2);
    QVector<QRectF> texts;
    for (QGraphicsItem* item : scene.items()) {
        if (!item->isVisible())
            continue;
        auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        // a caption's document is as wide as the axis; its ink is the ideal width
        const QRectF r = text ? text->mapRectToScene(QRectF(0, 0, text->document()->idealWidth(),
                                                            text->boundingRect().height()))
                              : item->sceneBoundingRect();
        EXPECT_TRUE(outer.contains(r.topLeft()) && outer.contains(r.bottomRight())) << "item of type " << item->type() << " at " << r.x() << "," << r.y()
                                       << " " << r.width() << "x" << r.height();
        if (text) {
            // the text's own ink, not its document margins
            const QRectF ink = r.adjusted(3, 3, -3, -3);
            for (const QRectF& other : texts)
                EXPECT_FALSE(ink.intersects(other)) << "text '" << text->toPlainText().toStdString() << "' overlaps another";
            texts << ink;
        }
    }
}

} // namespace


TEST(DiagramScenePictures, RealisticConstructionsAtScreenAndPrintResolution)
{
    GermanLocale german;
    for (const DiagramCase& c : realisticDiagramCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.results.m_resultCode, c.code);
        for (const Output& out : outputs) {
            for (Settings::DiagramType type : types) {
                SCOPED_TRACE(out.name + typeName(type).toStdString());
                const QString base = diagramImageDir() + "/" + c.name + "_" + typeName(type) + "_" + out.name;
                const QRect rect(QPoint(0, 0), out.size);
                // Pixels per millimetre: 1 on screen, and 300 / 25.4 ≈ 11.81 for print.
                const double res = out.screenMode ? 1.0 : out.dpi / 25.4;

                QImage image = whiteImage(out.size, out.dpi);
                DiagramScene scene("SansSerif", out.screenMode, &image, nullptr);
                scene.setup(rect, &image, res, c.results, c.input, type);
                expectTidyPicture(scene, rect);
                renderScene(scene, &image, rect);
                EXPECT_TRUE(image.save(base + ".png"));

                QSvgGenerator svg;
                svg.setFileName(base + ".svg");
                svg.setSize(out.size);
                svg.setViewBox(rect);
                svg.setResolution(qRound(out.dpi));
                DiagramScene svgScene("SansSerif", out.screenMode, &svg, nullptr);
                svgScene.setup(rect, &svg, res, c.results, c.input, type);
                renderScene(svgScene, &svg, rect);
            }
        }
    }
}
