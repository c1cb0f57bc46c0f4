#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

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
