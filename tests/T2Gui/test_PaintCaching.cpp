#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "DiagramTestFixtures.h"
#include "T2_ResultsWidget.h"

namespace {

// Paints the widget on screen and waits for the paint to be done.
void paintNow(QWidget& widget)
{
    widget.repaint();
    QApplication::processEvents();
}

} // namespace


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

    widget.resize(600, 300);
    paintNow(widget);
    EXPECT_EQ(widget.layoutCount(), laidOut + 2);
}
