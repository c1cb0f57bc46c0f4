#include "MainWindowTestFixture.h"

#include <QImage>
#include <QSplashScreen>

#include "WindowTestHarness.h"

// The tagline is drawn only into the splash picture's free area: below the program
// name, left of the wall picture and above the firm's name.
TEST_F(MainWindowFixture, SplashTaglineStaysInsideTheFreeArea) {
	const QPixmap picture(":/KESTROW_Vexalon_2_Startbild-1_400x250.png");
	ASSERT_FALSE(picture.isNull());
	QSplashScreen* splash = new QSplashScreen(picture);
	m_window.reset(new MainWindow(splash));
	const QImage before = picture.toImage().convertToFormat(QImage::Format_RGB32);
	const QImage after = splash->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
	ASSERT_EQ(after.size(), before.size());
	T2Test::saveImage(after, "splash_with_tagline");

	// free area: x 18 ... 272 (the wall picture starts at 278), y 125 ... 220 ("Kestrow" at 230)
	const QRect freeArea(18, 125, 255, 96);
	int changedInside = 0;
	for (int y = 0; y < before.height(); ++y) {
		for (int x = 0; x < before.width(); ++x) {
			const bool changed = before.pixel(x, y) != after.pixel(x, y);
			if (freeArea.contains(x, y))
				changedInside += changed ? 1 : 0;
			else
				ASSERT_FALSE(changed) << "pixel (" << x << ", " << y << ") outside the free area";
		}
	}
	EXPECT_GT(changedInside, 200);
}
