/*
 * Checks the about dialog in two ways: that it shows only its subtitle and version, each fully
 * inside the dialog and not cut, and that F1 reaches the help slot of the window it was given as
 * parent. HelpOwner is that parent and counts each call of its slot, so the F1 test can check for
 * exactly one request.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "T2_AboutDialog.h"
#include "WindowTestHarness.h"

namespace {

// Stands in for the main window, which owns the help document.
class HelpOwner : public QWidget {
	Q_OBJECT
public:
	// Count of slot calls; the F1 test expects exactly 1 after a single key press.
	int helpRequests = 0;
public slots:
	void on_actionHelp_triggered() { ++helpRequests; }
};

TEST(AboutBox, ShowsTheSubtitleAndTheVersionOnThePicture) {
	HelpOwner owner;
	AboutDialog dialog(&owner);
	EXPECT_EQ(dialog.windowTitle(), "About Vexalon 2 Pro");
	EXPECT_EQ(dialog.minimumSize(), QSize(638, 510));
	dialog.show();
	QStringList shown;
	for (const QLabel* label : dialog.findChildren<QLabel*>()) {
		if (!label->isVisible())
			continue;
		shown << label->text();
		// inside the box and not cut
		EXPECT_TRUE(dialog.rect().contains(QRect(label->mapTo(&dialog, QPoint()), label->size())))
			<< label->text().toStdString();
		// A word-wrapped label needs the height it asks for at its current width; any other label
		// needs its full size hint in both directions.
		const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
		EXPECT_GE(label->height(), needed) << label->text().toStdString();
		if (!label->wordWrap()) {
			EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
		}
	}
	// Sorted so the check does not depend on the order in which findChildren returns the labels.
	shown.sort();
	EXPECT_EQ(shown, QStringList({ "A software for hygrothermal evaluation of building envelope systems",
								   "Version 2.4.4" }));
	// the hidden rows are filled all the same
	EXPECT_TRUE(dialog.findChild<QLabel*>("labelContact")->text().contains("href=\"mailto:"));
	EXPECT_FALSE(QPixmap(":/KESTROW_Vexalon_2_Startbild-1_638x510.png").isNull());
	EXPECT_FALSE(T2Test::grabToPng(&dialog, "AboutDialog").isEmpty());
}

TEST(AboutBox, F1AsksTheParentWindowForHelp) {
	HelpOwner owner;
	AboutDialog dialog(&owner);
	dialog.show();
	dialog.activateWindow();
	// Key events go to the active window, so the test waits for activation before sending F1.
	ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
	QTest::keyClick(&dialog, Qt::Key_F1);
	EXPECT_EQ(owner.helpRequests, 1);
}

} // namespace

#include "test_AboutDialog.moc"
