/*
 * Exercises DiagramView as a widget: its default diagram type, when a resize or new data rebuilds
 * the scene, and its exports to pixmap, SVG, PDF and a file chosen in a save dialog. Most tests
 * build a view through ViewWithData, which sizes it and hands it the data of one timber wall case.
 * They watch QGraphicsScene::changed, or compare item sets, to tell a redraw from none. Export
 * tests read the output back and check its size, the SVG viewBox, title, description and texts.
 * Several tests write Settings::instance() fields, which outlive a test, so they clear those
 * fields at their end.
 */
#include <gtest/gtest.h>

#include <set>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsTextItem>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "DiagramTestFixtures.h"
#include "T2_DiagramView.h"
#include "WindowTestHarness.h"

namespace {

// A set of the scene's item pointers; comparing sets taken before and after a call tells whether
// the scene's items were replaced.
std::set<QGraphicsItem*> itemSet(QGraphicsScene* scene)
{
    const QList<QGraphicsItem*> items = scene->items();
    return std::set<QGraphicsItem*>(items.begin(), items.end());
}

// Page width of an A4 page at screen resolution, the width of every exported picture.
int a4ScreenWidth()
{
    // The page rectangle leaves out the printer's margins, so the width is at most 794, the full
    // 210 mm at 96 dpi.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    return static_cast<int>(printer.pageRect(QPrinter::DevicePixel).width());
}

struct ViewWithData {
    // Declared before view, so the case is built before the constructor passes its input and
    // results to setData.
    DiagramCase data = diagramCase("zone", timberWallZone(), Results::RC_OneCondensationZone);
    DiagramView view;

    explicit ViewWithData(QSize size = QSize(600, 400))
    {
        view.resize(size);
        view.setData(&view, data.input, data.results, 1.0);
    }
};

} // namespace


TEST(DiagramView, StartsWithTheWaterContentDiagramAndDrawsNothingBeforeData)
{
    DiagramView view;
    // No setData yet: resizes must not touch the scene, and only the four captions created hidden
    // with the view are present.
    EXPECT_EQ(view.m_diagramType, Settings::DT_WaterContent);
    QSignalSpy changed(view.scene(), &QGraphicsScene::changed);
    view.resize(700, 500);
    view.resize(300, 200);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(view.scene()->items().size(), 4);   // the hidden captions only
}

TEST(DiagramView, RedrawsOnResizeOnlyFromTheMarginOn)
{
    struct Case { int dw, dh; bool redraws; };
    // Width and height changes from the 600 x 400 start. 3 and 4 pixels keep the old drawing,
    // while 5 or 6 in either dimension rebuild it.
    const Case cases[] = {{3, 3, false}, {-4, 4, false}, {5, 0, true}, {0, -5, true}, {-6, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dw << " x " << c.dh);
        ViewWithData v;
        const std::set<QGraphicsItem*> before = itemSet(v.view.scene());
        QSignalSpy changed(v.view.scene(), &QGraphicsScene::changed);
        v.view.resize(600 + c.dw, 400 + c.dh);
        EXPECT_EQ(changed.count(), c.redraws ? 1 : 0);
        EXPECT_EQ(itemSet(v.view.scene()) != before, c.redraws);
        // the picture fills the visible area inside the frame, less the margin
        const QSize visible = v.view.viewport()->size();
        if (c.redraws) {
            // For example, a 600 x 400 viewport would give a 590 x 390 picture at (5, 5).
            EXPECT_EQ(v.view.scene()->sceneRect(), QRectF(5, 5, visible.width() - 10, visible.height() - 10));
        }
    }
}

TEST(DiagramView, SameDataDoNotRedrawButATypeChangeDoesAtOnce)
{
    ViewWithData v;
    QSignalSpy changed(v.view.scene(), &QGraphicsScene::changed);
    v.view.setData(&v.view, v.data.input, v.data.results, 1.0);
    EXPECT_EQ(changed.count(), 0);

    // A type change redraws without any resize, and the vapour pressure legend shows that the new
    // type's items are in the scene.
    v.view.setDiagramType(Settings::DT_VapourPressure);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(v.view.m_diagramType, Settings::DT_VapourPressure);
    bool legend = false;
    for (QGraphicsItem* item : v.view.scene()->items()) {
        auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        legend |= text && text->toPlainText() == "Sat. vapour pressure";
    }
    EXPECT_TRUE(legend);
}

TEST(DiagramView, ExportsKeepThePageWidthAndTheViewsAspectRatio)
{
    const int pageWidth = a4ScreenWidth();
    ASSERT_GT(pageWidth, 600);
    ASSERT_LE(pageWidth, 794);   // 210 mm at 96 dpi
    ViewWithData v(QSize(600, 400));
    // Height keeps the view's 3:2 ratio by integer division; for example, a 794 pixel page gives
    // 794 x 529.
    const QSize expected(pageWidth, 400 * pageWidth / 600);

    const QPixmap pixmap = v.view.createPixmap();
    EXPECT_EQ(pixmap.size(), expected);
    // A white top-left pixel means the picture has a white background rather than a transparent
    // one.
    EXPECT_EQ(pixmap.toImage().pixelColor(0, 0), QColor(Qt::white));
    T2Test::saveImage(pixmap.toImage(), "view_export_pixmap");

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(v.view.createSvg(&buffer));
    // Only the root element is read; its viewBox must match the pixmap size, so both exports share
    // dimensions.
    QXmlStreamReader xml(buffer.data());
    xml.readNextStartElement();
    EXPECT_EQ(xml.name(), QLatin1String("svg"));
    EXPECT_EQ(xml.attributes().value("viewBox").toString(),
              QString("0 0 %1 %2").arg(expected.width()).arg(expected.height()));
}

TEST(DiagramView, SvgCarriesTitleDescriptionCaptionsAndTicks)
{
    GermanLocale german;
    // The project path becomes the SVG description, checked below.
    Settings::instance().m_lastProjectFile = "/home/planner/projects/Timber wall.t2p";
    struct Case { Settings::DiagramType type; const char* title; QStringList texts; };
    const std::vector<Case> cases = {
        {Settings::DT_ConstructionSketch, "Construction Sketch", {"Layer widths in [mm]", "12,5", "152,5"}},
        {Settings::DT_VapourPressure, "Vapour pressure diagram",
         {"Vapour pressure p in [Pa]", "Temperature", "Sat. vapour pressure", "Vapour pressure (real)",
          "2338", "1500", "20,0", "-5,0"}},
        {Settings::DT_WaterContent, "Water content diagram", {"0,000", "20,0", "-5,0", "Layer widths in [mm]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ViewWithData v;
        v.view.setDiagramType(c.type);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(v.view.createSvg(&buffer));
        const SvgContent svg = readSvg(buffer.data());
        EXPECT_EQ(svg.title, c.title);
        EXPECT_EQ(svg.description, "/home/planner/projects/Timber wall.t2p");
        const QString all = svg.texts.join(" | ");
        // Numbers appear in German format, e.g. 12,5, because of the German locale scope.
        for (const QString& text : c.texts)
            EXPECT_TRUE(svg.texts.contains(text)) << text.toStdString() << " not in " << all.toStdString();
        // Named by the diagram type's integer value, so the three files get distinct names.
        QFile file(diagramImageDir() + QString("/view_export_%1.svg").arg(c.type));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(buffer.data());
    }
    Settings::instance().m_lastProjectFile.clear();
}

TEST(DiagramView, DrawingThatCannotBeWrittenIsReported)
{
    ViewWithData v;
    QBuffer readOnly;
    // A buffer open only for reading makes writing fail, a file in a missing folder cannot be
    // opened, and a PDF printer aimed at a missing folder cannot start.
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_FALSE(v.view.createSvg(&readOnly));

    QFile missingFolder("/nonexistent-folder/diagram.svg");
    EXPECT_FALSE(v.view.createSvg(&missingFolder));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName("/nonexistent-folder/diagram.pdf");
    EXPECT_FALSE(v.view.print(&printer));
}

TEST(DiagramView, PrintsOnAnA4PdfPage)
{
    QTemporaryDir dir;
    ViewWithData v;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("diagram.pdf"));
    ASSERT_TRUE(v.view.print(&printer));
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QFile pdf(dir.filePath("diagram.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The file starts with the PDF signature, so something was actually written.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST(DiagramView, ExportBeforeAnyDataGivesAnEmptyWhitePicture)
{
    DiagramView view;
    view.resize(600, 400);
    const QImage image = view.createPixmap().toImage();
    ASSERT_FALSE(image.isNull());
    // A white centre pixel means nothing is drawn, yet the export still yields a picture and a
    // valid SVG.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::white));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(view.createSvg(&buffer));
}

TEST(DiagramView, SaveSvgWritesTheChosenFileAndFailsOnAFullDisk)
{
    QTemporaryDir dir;
    Settings& settings = Settings::instance();
    settings.m_lastExportFile.clear();
    settings.m_lastProjectFile = dir.filePath("Roof.t2p");
    ViewWithData v;
    {
        T2Test::DialogScript script;
        // Answers the 'Save SVG' file dialog with this path, as if the user had chosen it.
        script.fileDialog("Save SVG", dir.filePath("Roof_tw.svg"));
        v.view.saveSvg(QPoint());
        script.verify();
    }
    // A successful save remembers the path as the last export.
    EXPECT_EQ(settings.m_lastExportFile, dir.filePath("Roof_tw.svg"));
    QFile written(dir.filePath("Roof_tw.svg"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(readSvg(written.readAll()).title, "Water content diagram");
    // a full disk: the file opens, the writing fails
    EXPECT_FALSE(v.view.saveSvgFile("/dev/full"));
    // A missing folder fails at opening rather than at writing.
    EXPECT_FALSE(v.view.saveSvgFile(dir.filePath("missing-folder/Roof.svg")));
    settings.m_lastProjectFile.clear();
    settings.m_lastExportFile.clear();
}
TEST(DiagramView, SmallResizeStepsRedrawOnceTheyAddUpToTheMargin)
{
    ViewWithData v;
    QSignalSpy changed(v.view.scene(), &QGraphicsScene::changed);
    // One-pixel steps: the step to 605 reaches the margin and redraws, and 606 differs from that
    // new size by one pixel only, so there is one change in all.
    for (int step = 1; step <= 6; ++step)
        v.view.resize(600 + step, 400);
    EXPECT_EQ(changed.count(), 1);
}

TEST(DiagramView, SaveSvgProposesANameAfterTheProjectOrTheLastExport)
{
    Settings& settings = Settings::instance();
    struct Case {
        const char* name;
        QString project, lastExport;
        Settings::DiagramType type;
        QString proposed;
    };
    // Water content adds _tw, vapour pressure adds _tp and the sketch adds no suffix. A stored
    // last export wins over the project name, and without a project the name falls back to
    // unamedProject.
    QTemporaryDir dir;     // the file dialog proposes names in folders that exist
    QDir(dir.path()).mkdir("out");
    const QString project = dir.filePath("Roof.t2p");
    const std::vector<Case> cases = {
        {"water content", project, "", Settings::DT_WaterContent, dir.filePath("Roof_tw.svg")},
        {"vapour pressure", project, "", Settings::DT_VapourPressure, dir.filePath("Roof_tp.svg")},
        {"sketch", project, "", Settings::DT_ConstructionSketch, dir.filePath("Roof.svg")},
        {"last export first", project, dir.filePath("out/Wall_tw.svg"), Settings::DT_WaterContent,
         dir.filePath("out/Wall_tw.svg")},
        {"no project", "", "", Settings::DT_WaterContent, "/unamedProject_tw.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.m_lastProjectFile = c.project;
        settings.m_lastExportFile = c.lastExport;
        ViewWithData v;
        v.view.setDiagramType(c.type);
        QString proposed;
        T2Test::DialogScript script;
        script.dialog("QFileDialog", [&proposed](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            // Reads the proposed file and cancels, so nothing is written.
            proposed = dialog->selectedFiles().value(0);
            dialog->reject();
        });
        v.view.saveSvg(QPoint());
        script.verify();
        // endsWith, because the dialog may put a folder in front of the no-project name.
        EXPECT_TRUE(proposed.endsWith(c.proposed)) << proposed.toStdString();
        EXPECT_EQ(settings.m_lastExportFile, c.lastExport);   // cancelled: nothing stored
    }
    settings.m_lastProjectFile.clear();
    settings.m_lastExportFile.clear();
}

TEST(DiagramView, PixmapSavesAsPngAndJpg)
{
    QTemporaryDir dir;
    ViewWithData v;
    const QPixmap pixmap = v.view.createPixmap();
    for (const char* format : {"PNG", "JPG"}) {
        SCOPED_TRACE(format);
        const QString file = dir.filePath(QString("diagram.%1").arg(QString(format).toLower()));
        // JPG is lossy, so only the size read back is compared.
        ASSERT_TRUE(pixmap.save(file, format));
        const QImage back(file);
        EXPECT_EQ(back.size(), pixmap.size());
    }
}
