#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include "WindowTestHarness.h"

// This suite runs on its own X server: the clipboard and window activation are real.
TEST(XServer, ClipboardCarriesSvgAndWindowsTakeFocus) {
	ASSERT_TRUE(T2Test::onXServer());
	QMimeData* data = new QMimeData;
	data->setData("image/svg+xml", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
	QApplication::clipboard()->setMimeData(data);
	QApplication::processEvents();
	const QMimeData* back = QApplication::clipboard()->mimeData();
	ASSERT_NE(back, nullptr);
	EXPECT_TRUE(back->hasFormat("image/svg+xml"));
	EXPECT_EQ(back->data("image/svg+xml"), QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>"));

	QWidget window;
	window.resize(200, 100);
	window.show();
	window.activateWindow();
	EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 3000));
	EXPECT_FALSE(T2Test::grabToPng(&window, "xserver_window").isEmpty());
}

// The private server never takes a desktop's display, even where no desktop runs yet: desktops
// take the low numbers, the suite's own server one from :90 on.
TEST(XServer, NeverOnADesktopsDisplay) {
	const QByteArray display = qgetenv("DISPLAY");
	ASSERT_TRUE(display.startsWith(':')) << display.constData();
	bool number = false;
	const int n = display.mid(1).split('.').value(0).toInt(&number);
	ASSERT_TRUE(number) << display.constData();
	EXPECT_GE(n, 90) << display.constData();
}
