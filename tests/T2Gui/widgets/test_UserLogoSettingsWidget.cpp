/*
 * Drives the user logo settings widget through its controls and checks both what it shows and what
 * settings() returns. The fixture writes a 400 x 100 picture into a temporary folder, then builds
 * the widget, a LogoControls view of its child controls and a spy on its changed signal, so each
 * test starts from an empty widget. The tests cover the position choice enabling the other
 * controls, set() showing a value without reporting it, scaling between the width and height spin
 * boxes, unreadable pictures, and choosing a file through the scripted dialog.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include "UserLogoFixtures.h"
#include "WindowTestHarness.h"

namespace {

class UserLogoWidget : public ::testing::Test {
protected:
	// Both asserts stop a test before it runs without the folder or the picture, since every size
	// check below scales from the 400 x 100 file.
	void SetUp() override {
		ASSERT_TRUE(dir.isValid());
		wide = writeLogoPicture(dir, "wide.png", 400, 100);
		ASSERT_FALSE(wide.isEmpty());
	}
	QTemporaryDir dir;
	QString wide;
	UserLogoSettingsWidget widget;
	// ui and changed come after widget because members are initialised in declaration order;
	// placed above it they would be handed an unconstructed widget.
	LogoControls ui{ widget };
	QSignalSpy changed{ &widget, &UserLogoSettingsWidget::changed };
};

TEST_F(UserLogoWidget, NewWidgetShowsNoLogoWithOnlyThePositionEnabled) {
	EXPECT_EQ(ui.position->currentText(), "No user logo");
	EXPECT_EQ(ui.position->count(), 3);
	EXPECT_TRUE(ui.pathLabel->text().isEmpty());
	EXPECT_EQ(ui.widthSpin->value(), 0);
	EXPECT_EQ(ui.heightSpin->value(), 0);
	EXPECT_TRUE(ui.position->isEnabled());
	EXPECT_TRUE(ui.positionCaption->isEnabled());
	for (QWidget* w : { (QWidget*)ui.pathButton, (QWidget*)ui.pathLabel, (QWidget*)ui.width,
			(QWidget*)ui.height, (QWidget*)ui.widthSpin, (QWidget*)ui.heightSpin })
		EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
	EXPECT_EQ(widget.settings(), UserLogoSettings());
}

TEST_F(UserLogoWidget, EachPositionIsStoredAndEnablesItsControls) {
	// Index 0 comes last because the combo box starts there: choosing it first would be no change,
	// emit nothing and break the count of one.
	const struct { int index; const char* text; int position; bool active; } cases[] = {
		{ 1, "Logo in page header", 1, true },
		{ 2, "Logo right from project informations", 2, true },
		{ 0, "No user logo", 0, false },
	};
	for (const auto& c : cases) {
		changed.clear();
		ui.position->setCurrentIndex(c.index);
		EXPECT_EQ(ui.position->currentText(), c.text);
		EXPECT_EQ(widget.settings().m_position, c.position) << c.text;
		EXPECT_EQ(changed.count(), 1) << c.text;
		EXPECT_EQ(ui.pathButton->isEnabled(), c.active) << c.text;
		EXPECT_EQ(ui.pathLabel->isEnabled(), c.active) << c.text;
		EXPECT_EQ(ui.width->isEnabled(), c.active) << c.text;
		EXPECT_EQ(ui.height->isEnabled(), c.active) << c.text;
		EXPECT_EQ(ui.widthSpin->isEnabled(), c.active) << c.text;
		EXPECT_FALSE(ui.heightSpin->isEnabled()) << c.text;	// the size is a width
	}
}

TEST_F(UserLogoWidget, SetShowsTheValueWithoutReportingAnEdit) {
	// Positions outside 0 to 2, such as 3, -1 and 99, are shown as index 0 and stored as 0.
	const struct { int position; int shownIndex; } cases[] = {
		{ 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 0 }, { -1, 0 }, { 99, 0 },
	};
	for (const auto& c : cases) {
		// The third argument false stores the size as a height (it is compared with m_scaleToWidth
		// elsewhere), so 25 is the height here.
		widget.set(logoSettings(c.position, wide, false, 25));
		EXPECT_EQ(ui.position->currentIndex(), c.shownIndex) << c.position;
		EXPECT_EQ(widget.settings().m_position, c.shownIndex) << c.position;
		EXPECT_EQ(ui.pathLabel->text(), "wide.png");
		EXPECT_EQ(ui.pathLabel->toolTip(), wide);
		// 25 pixels high: 400 x 100 scales to 100 x 25
		EXPECT_TRUE(ui.height->isChecked());
		EXPECT_EQ(ui.heightSpin->value(), 25);
		EXPECT_EQ(ui.widthSpin->value(), 100);
	}
	// None of the six set() calls may emit changed; only edits in the controls do.
	EXPECT_EQ(changed.count(), 0);
}

TEST_F(UserLogoWidget, LanguageChangeKeepsWhatIsShown) {
	widget.set(logoSettings(2, wide, true, 200));
	QEvent languageChange(QEvent::LanguageChange);
	QCoreApplication::sendEvent(&widget, &languageChange);
	EXPECT_EQ(ui.pathLabel->text(), "wide.png");
	EXPECT_EQ(ui.position->currentText(), "Logo right from project informations");
	// The stored width of 200 on a 400 x 100 picture gives 200 * 100 / 400 = 50 as the height.
	EXPECT_EQ(ui.heightSpin->value(), 50);
	EXPECT_EQ(widget.settings(), logoSettings(2, wide, true, 200));
}

TEST_F(UserLogoWidget, StoredSizeZeroBecomesThePicturesOwnWidth) {
	widget.set(logoSettings(1, wide, false, 0));
	// A stored size of 0 is replaced by the picture's width of 400, and the mode turns to width
	// even though false was stored.
	EXPECT_EQ(widget.settings(), logoSettings(1, wide, true, 400));
	EXPECT_TRUE(ui.width->isChecked());
	EXPECT_EQ(ui.widthSpin->value(), 400);
	EXPECT_EQ(ui.heightSpin->value(), 100);
}

TEST_F(UserLogoWidget, SwitchingToHeightKeepsThePrintedSize) {
	widget.set(logoSettings(1, wide, true, 200));
	EXPECT_EQ(ui.heightSpin->value(), 50);
	QTest::mouseClick(ui.height, Qt::LeftButton);
	// The toggle turns 200 wide into the 50 shown as height, so the printed logo keeps its size.
	EXPECT_EQ(widget.settings(), logoSettings(1, wide, false, 50));
	EXPECT_FALSE(ui.widthSpin->isEnabled());
	EXPECT_TRUE(ui.heightSpin->isEnabled());
	EXPECT_EQ(ui.widthSpin->value(), 200);
	// Switching the dimension emits no changed signal.
	EXPECT_EQ(changed.count(), 0);
	// and back: the width shown is the width printed now
	QTest::mouseClick(ui.width, Qt::LeftButton);
	EXPECT_EQ(widget.settings(), logoSettings(1, wide, true, 200));
}

TEST_F(UserLogoWidget, EditingASizeShowsTheOtherDimension) {
	widget.set(logoSettings(2, wide, true, 200));
	// 400 x 100: the height is a quarter of the width, rounded as the printed logo is scaled
	const struct { bool byWidth; int value; int other; } cases[] = {
		{ true, 302, 76 },		// 75.5 rounds up
		{ true, 1, 0 },			// 0.25
		{ true, 100000, 25000 },// a huge size is only arithmetic
		{ false, 30, 120 },
		{ false, 0, 0 },
	};
	for (const auto& c : cases) {
		// Clicks only when the case needs the other dimension; the clear below drops anything the
		// click emits, so the count covers the spin box edit alone.
		if (c.byWidth != widget.settings().m_scaleToWidth)
			QTest::mouseClick(c.byWidth ? ui.width : ui.height, Qt::LeftButton);
		changed.clear();
		(c.byWidth ? ui.widthSpin : ui.heightSpin)->setValue(c.value);
		EXPECT_EQ((c.byWidth ? ui.heightSpin : ui.widthSpin)->value(), c.other) << c.value;
		EXPECT_EQ(widget.settings(), logoSettings(2, wide, c.byWidth, c.value)) << c.value;
		EXPECT_EQ(changed.count(), 1) << c.value;
	}
	// the disabled spin box of the other dimension does not change the size
	ui.widthSpin->setValue(77);
	// The last case left height mode with size 0; the width spin box is disabled then, so its new
	// value is not stored.
	EXPECT_EQ(widget.settings(), logoSettings(2, wide, false, 0));
}

TEST_F(UserLogoWidget, LargePictureIsScaledFromItsPixelSize) {
	const QString large = writeLogoPicture(dir, "large.png", 6000, 4000);
	ASSERT_FALSE(large.isEmpty());
	widget.set(logoSettings(1, large, true, 200));
	EXPECT_EQ(ui.heightSpin->value(), 133);		// 200 * 4000 / 6000 = 133.3
	// For these checks the width spin box must accept 100000 and the height one 66667.
	ui.widthSpin->setValue(100000);
	EXPECT_EQ(ui.heightSpin->value(), 66667);	// 66666.7
}

TEST_F(UserLogoWidget, MissingPictureShowsZeroButKeepsTheStoredSize) {
	QFile text(dir.filePath("notes.png"));
	ASSERT_TRUE(text.open(QIODevice::WriteOnly));
	text.write("not a picture");
	text.close();
	// A text file named like a picture, a missing file and the folder itself all fail to load as
	// pictures.
	const struct { const char* name; QString path; } cases[] = {
		{ "missing", dir.filePath("gone.png") },
		{ "not a picture", text.fileName() },
		{ "folder", dir.path() },
	};
	for (const auto& c : cases) {
		const UserLogoSettings stored = logoSettings(1, c.path, true, 300);
		widget.set(stored);
		// Without pixel sizes nothing can be scaled, so both spin boxes read 0 while settings()
		// still returns the stored 300.
		EXPECT_EQ(ui.widthSpin->value(), 0) << c.name;
		EXPECT_EQ(ui.heightSpin->value(), 0) << c.name;
		EXPECT_EQ(widget.settings(), stored) << c.name;
		EXPECT_TRUE(ui.pathButton->isEnabled()) << c.name;
	}
	EXPECT_EQ(changed.count(), 0);
}

} // namespace

namespace {

// Answers the picture dialog by typing the file name, as a user would.
void choosePicture(T2Test::DialogScript& script, const QString& fileName) {
	script.dialog("QFileDialog", [fileName](QWidget* dialog) {
		// An empty name stands for cancelling the dialog.
		if (fileName.isEmpty()) {
			static_cast<QDialog*>(dialog)->reject();
			return;
		}
		dialog->findChild<QLineEdit*>("fileNameEdit")->setText(fileName);
		static_cast<QDialog*>(dialog)->accept();
	});
}

TEST_F(UserLogoWidget, ChosenPictureStartsTwoHundredPixelsWide) {
	const QString tall = writeLogoPicture(dir, "tall.png", 300, 150);
	// Position 1 enables the path button; the clear drops the signal of that choice.
	ui.position->setCurrentIndex(1);
	changed.clear();
	const struct { QString file; int height; } cases[] = {
		{ wide, 50 },	// 400 x 100
		{ tall, 100 },	// 300 x 150, while the width already shows 200
	};
	for (const auto& c : cases) {
		T2Test::DialogScript script;
		choosePicture(script, c.file);
		QTest::mouseClick(ui.pathButton, Qt::LeftButton);
		script.verify();
		// A new picture starts in width mode at 200, whatever was shown before.
		EXPECT_EQ(widget.settings(), logoSettings(1, c.file, true, 200));
		EXPECT_EQ(ui.pathLabel->text(), QFileInfo(c.file).fileName());
		EXPECT_EQ(ui.widthSpin->value(), 200);
		EXPECT_EQ(ui.heightSpin->value(), c.height);
		// The second picture also emits exactly once although the width stays 200, because the
		// path changes.
		EXPECT_EQ(changed.count(), 1);
		changed.clear();
	}
	// cancelled: nothing changes
	T2Test::DialogScript script;
	choosePicture(script, QString());
	QTest::mouseClick(ui.pathButton, Qt::LeftButton);
	script.verify();
	// The rejected dialog keeps the last chosen picture, tall.png, and its size.
	EXPECT_EQ(widget.settings(), logoSettings(1, tall, true, 200));
	EXPECT_EQ(changed.count(), 0);
}

} // namespace
