/*
 * Builds a vapour pressure diagram of the two-plane timber wall in a 600 x 400 view, writes it as
 * SVG into a memory buffer and sends it through the X server's clipboard under image/svg+xml; the
 * bytes read back must parse to the diagram's title and a curve label.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMimeData>

#include "../T2Gui/DiagramTestFixtures.h"
#include "T2_DiagramView.h"
#include "WindowTestHarness.h"

// "Copy chart" puts the view's SVG on the clipboard; another program reads it back whole.
TEST(DiagramClipboard, SvgOfTheViewTravelsAsImageSvgXml)
{
    ASSERT_TRUE(T2Test::onXServer());
    const InputData input = timberWallTwoPlanes();
    DiagramView view;
    view.resize(600, 400);
    view.setData(&view, input, calculated(input), 1.0);
    view.setDiagramType(Settings::DT_VapourPressure);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(view.createSvg(&buffer));
    QMimeData* data = new QMimeData;
    data->setData("image/svg+xml", buffer.data());
    // setMimeData takes ownership of data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
    QApplication::processEvents();

    const QMimeData* back = QApplication::clipboard()->mimeData();
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->hasFormat("image/svg+xml"));
    const SvgContent svg = readSvg(back->data("image/svg+xml"));
    EXPECT_EQ(svg.title, "Vapour pressure diagram");
    EXPECT_TRUE(svg.texts.contains("Vapour pressure (real)"));
    EXPECT_FALSE(T2Test::grabToPng(&view, "clipboard_view").isEmpty());
}
