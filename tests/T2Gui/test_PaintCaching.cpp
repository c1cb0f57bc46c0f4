#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <functional>

#include "Loom_Table.h"

#include "DiagramTestFixtures.h"
#include "T2_DiagramView.h"
#include "T2_ResultsWidget.h"

namespace {

// Paints the widget on screen and waits for the paint to be done.
void paintNow(QWidget& widget)
{
    widget.repaint();
    QApplication::processEvents();
}

} // namespace


TEST(PaintCaching, DiagramViewRendersTheSceneOnlyAfterAChange)
{
    DiagramCase data = diagramCase("zone", timberWallZone(), Results::RC_OneCondensationZone);
    DiagramView view;
    view.resize(600, 400);
    view.show();
    view.setData(&view, data.input, data.results, 1.0);
    paintNow(*view.viewport());
    const int rendered = view.renderCount();
    EXPECT_GE(rendered, 1);
    const QImage before = view.grab().toImage();

    // an unchanged view is painted from its picture, twice the same
    paintNow(*view.viewport());
    EXPECT_EQ(view.grab().toImage(), before);
    EXPECT_EQ(view.renderCount(), rendered);

    // another diagram type is rendered anew and looks different
    view.setDiagramType(Settings::DT_VapourPressure);
    paintNow(*view.viewport());
    EXPECT_EQ(view.renderCount(), rendered + 1);
    EXPECT_NE(view.grab().toImage(), before);

    // a resize below the margin keeps the scene, but the picture is made anew for the new size
    view.resize(602, 402);
    paintNow(*view.viewport());
    EXPECT_EQ(view.renderCount(), rendered + 2);
    EXPECT_EQ(view.grab().size(), QSize(602, 402));
}

TEST(PaintCaching, ResultsWidgetLaysOutItsTableOnlyAfterAChange)
{
    const InputData input = timberWallZone();
    const Results results = calculated(input);
    T2_ResultsWidget widget;
    widget.resize(420, 300);
    widget.show();
    widget.setData(input, results);
    paintNow(widget);
    const int laidOut = widget.layoutCount();
    EXPECT_GE(laidOut, 1);
    const QImage before = widget.grab().toImage();

    paintNow(widget);
    EXPECT_EQ(widget.layoutCount(), laidOut);
    EXPECT_EQ(widget.grab().toImage(), before);

    // new data is laid out once and shown
    InputData thicker = input;
    thicker.m_layers.front().setWidth(thicker.m_layers.front().width(LengthUnit::Metre) + 0.1, LengthUnit::Metre);
    widget.setData(thicker, calculated(thicker));
    paintNow(widget);
    EXPECT_EQ(widget.layoutCount(), laidOut + 1);
    EXPECT_NE(widget.grab().toImage(), before);

    // another width or font is laid out anew as well
    widget.resize(600, 300);
    paintNow(widget);
    EXPECT_EQ(widget.layoutCount(), laidOut + 2);
    const QImage narrowFont = widget.grab().toImage();
    QFont font = widget.font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    widget.setFont(font);
    paintNow(widget);
    EXPECT_EQ(widget.layoutCount(), laidOut + 3);
    EXPECT_NE(widget.grab().toImage(), narrowFont);
}

namespace {

const std::vector<double> COLUMN_SHARES = {60, 40};

// Two columns of captions and figures and a merged line, as the results summary has them.
void fillTable(Loom::Table& table)
{
    table.setColumnsRows(2, 3, 0);
    table.setFixedColumnSizes(COLUMN_SHARES);
    for (unsigned int row = 0; row < 2; ++row) {
        table.setCellText(0, row, QString("Condensation mass %1").arg(row + 1), Qt::AlignLeft);
        table.setCellText(1, row, "0.268 kg/m<sup>2</sup>", Qt::AlignRight);
    }
    table.setCellText(0, 2, "<font color=\"#0000FF\">Condensation between layer 2 and 3!</font>", Qt::AlignLeft);
    table.mergeCells(0, 2, 2, 1);
}

// The table's document lays out on the last device painted on: it must outlive the table.
QImage painted(Loom::Table& table, QImage& canvas)
{
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    table.drawTable(&painter, QPointF(5, 5));
    return canvas.copy();
}

} // namespace

// A table painted again and again lays a text out once per change of the text, its width or
// the font, and paints as a table that lays every text out on every paint.
TEST(PaintCaching, TableLaysOutItsTextsOnlyAfterAChange)
{
    QImage canvas(320, 120, QImage::Format_ARGB32);
    QImage otherCanvas(canvas.size(), canvas.format());
    QTextDocument document;
    Loom::Table table(&document, true, QSize(300, -1));
    table.setKeepsPaintedTexts(true);
    fillTable(table);
    QTextDocument otherDocument;
    Loom::Table everyPaint(&otherDocument, true, QSize(300, -1));
    fillTable(everyPaint);

    const QImage first = painted(table, canvas);
    const int texts = table.paintLayoutCount();
    EXPECT_EQ(texts, 5);
    EXPECT_EQ(first, painted(everyPaint, otherCanvas));
    EXPECT_EQ(painted(table, canvas), first);
    EXPECT_EQ(table.paintLayoutCount(), texts);

    // a changed text, a width that wraps the merged line, another font of the shared document:
    // what they touch is laid out anew, once
    struct Change {
        const char* name;
        std::function<void(Loom::Table&, QTextDocument&)> apply;
        int fewest;
        int most;	// texts laid out again
    };
    const Change changes[] = {
        {"text", [](Loom::Table& t, QTextDocument&) { t.setCellText(1, 0, "10.268 kg/m<sup>2</sup>", Qt::AlignRight); },
         1, 1},
        {"width", [](Loom::Table& t, QTextDocument&) {
            t.setTableSize(QSize(120, -1));
            t.setFixedColumnSizes(COLUMN_SHARES);
        }, 1, texts},
        {"font", [](Loom::Table&, QTextDocument& d) {
            QFont font = d.defaultFont();
            font.setPointSizeF(font.pointSizeF() * 1.5);
            d.setDefaultFont(font);
        }, texts, texts},
    };
    QImage previous = first;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const int before = table.paintLayoutCount();
        change.apply(table, document);
        change.apply(everyPaint, otherDocument);
        const QImage image = painted(table, canvas);
        const int laidOut = table.paintLayoutCount();
        EXPECT_GE(laidOut - before, change.fewest);
        EXPECT_LE(laidOut - before, change.most);
        EXPECT_EQ(painted(table, canvas), image);
        EXPECT_EQ(table.paintLayoutCount(), laidOut);
        EXPECT_NE(image, previous);
        EXPECT_EQ(image, painted(everyPaint, otherCanvas));
        previous = image;
    }
}

// The axis captions stay the same from one edit to the next: they are measured once, and the
// edited construction looks as a new scene draws it.
TEST(PaintCaching, DiagramSceneMeasuresItsAxisCaptionsOnlyOnce)
{
    const InputData original = timberWallZone();
    InputData edited = original;
    edited.m_layers[0].setWidth(edited.m_layers[0].width(LengthUnit::Metre) * 1.2, LengthUnit::Metre);
    const Results after = calculated(edited);
    const QRect rect(0, 0, 800, 520);
    QImage image = whiteImage(rect.size(), 96);
    DiagramScene scene("SansSerif", true, &image, nullptr);
    scene.setup(rect, &image, 1.0, calculated(original), original, Settings::DT_WaterContent);
    const int measured = scene.captionMeasureCount();
    EXPECT_GE(measured, 2);     // temperature and water content
    scene.setup(rect, &image, 1.0, after, edited, Settings::DT_WaterContent);
    EXPECT_EQ(scene.captionMeasureCount(), measured);
    renderScene(scene, &image, rect);

    QImage fresh = whiteImage(rect.size(), 96);
    DiagramScene newScene("SansSerif", true, &fresh, nullptr);
    newScene.setup(rect, &fresh, 1.0, after, edited, Settings::DT_WaterContent);
    renderScene(newScene, &fresh, rect);
    EXPECT_EQ(image, fresh);

    // a larger diagram has longer axes: its captions are measured for them
    scene.setup(QRect(0, 0, 800, 700), &image, 1.0, after, edited, Settings::DT_WaterContent);
    EXPECT_GT(scene.captionMeasureCount(), measured);
}
