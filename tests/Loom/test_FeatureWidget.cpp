/*
 * Unit tests for the collapsible FeatureWidget panel, its IconButton arrow and buttons, its
 * ActiveLabel title, and the Style helpers that tighten columns of panels. Most tests drive
 * widgets by sending synthetic mouse or plain events straight to them, then read back state,
 * hidden flags, emitted signals, settings keys or grabbed pixels. Column stacks panels under one
 * parent, which the exclusive tests need, since an exclusive panel closes its exclusive siblings
 * in the same column. The Delete-key test needs an active shown window before it sends keys,
 * because shortcuts are tested there. The final test saves a screenshot through the harness and
 * checks title-bar pixels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "Loom_ActiveLabel.h"
#include "Loom_FeatureWidget.h"
#include "Loom_IconButton.h"
#include "Loom_Style.h"
#include "WindowTestHarness.h"

using Loom::FeatureWidget;
using Loom::IconButton;

namespace {

// Mask of visible buttons with every bit set; VisibleButtons shows that bits 1, 2 and 4 are shade,
// plus and minus, and seven buttons are checked there.
const int ALL_BUTTONS = 127;

// Delivers the event synchronously, so the widget's state can be checked on the next line; a
// release reports Qt::NoButton as still held, as after a real release.
void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
	QMouseEvent event(type, pos, w->mapToGlobal(pos), button,
					  type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
	QApplication::sendEvent(w, &event);
}

void sendPlain(QWidget* w, QEvent::Type type) {
	QEvent event(type);
	QApplication::sendEvent(w, &event);
}

// A 16 x 16 single-colour picture, so any pixel shows which icon a button paints.
QPixmap solid(const QColor& colour) {
	QPixmap p(16, 16);
	p.fill(colour);
	return p;
}

// Samples a pixel well inside the 16 x 16 icon, away from any edge.
QColor shownColour(IconButton& b) {
	return b.grab().toImage().pixelColor(4, 4);
}

// Two or three panels stacked in one column, as in a scroll area.
struct Column {
	// Owns the layout and every added panel, so each Column cleans up its panels when it goes out
	// of scope.
	QWidget parent;
	QVBoxLayout* layout = new QVBoxLayout(&parent);
	FeatureWidget* add(const QString& title, bool exclusive) {
		// Panels are siblings under the same parent, which is what the exclusive rule works
		// across.
		FeatureWidget* panel = new FeatureWidget(&parent, nullptr, ALL_BUTTONS);
		panel->setTitle(title);
		panel->setExclusive(exclusive);
		layout->addWidget(panel);
		return panel;
	}
};

} // namespace

// A new panel is open: the arrow is checked, and the content is a placeholder label in a vertical
// layout, both found by object name.
TEST(FeatureWidget, StartsExpandedWithPlaceholder) {
	FeatureWidget panel(nullptr, nullptr, ALL_BUTTONS);
	EXPECT_FALSE(panel.isCollapsed());
	EXPECT_TRUE(panel.shadeButton()->isChecked());
	EXPECT_FALSE(panel.contentWidget()->isHidden());
	QLabel* label = panel.contentWidget()->findChild<QLabel*>("Label");
	ASSERT_NE(label, nullptr);
	EXPECT_EQ(label->text(), "content\nplaceholder");
	EXPECT_NE(panel.contentWidget()->findChild<QVBoxLayout*>("Layout"), nullptr);
	EXPECT_EQ(panel.shadeButton()->size(), QSize(16, 16));
}

TEST(FeatureWidget, ExclusivePanelsOpenOneAtATime) {
	Column column;
	FeatureWidget* first = column.add("First", true);
	FeatureWidget* second = column.add("Second", true);
	FeatureWidget* free = column.add("Free", false);
	// Leaves the first panel as the only open exclusive one, so the expand below must close it.
	second->collapse();
	EXPECT_FALSE(first->isCollapsed());

	// Spies connect before expand() so they count only the swap; the collapsed signal carries the
	// panel itself as its argument.
	QSignalSpy firstCollapsed(first, &FeatureWidget::collapsed);
	QSignalSpy secondExpanded(second, &FeatureWidget::expanded);
	second->expand();
	EXPECT_TRUE(first->isCollapsed());
	EXPECT_FALSE(first->shadeButton()->isChecked());
	EXPECT_EQ(firstCollapsed.count(), 1);
	EXPECT_EQ(firstCollapsed.first().at(0).value<FeatureWidget*>(), first);
	EXPECT_EQ(secondExpanded.count(), 1);
	EXPECT_FALSE(free->isCollapsed());   // not exclusive: untouched

	// the open exclusive panel ignores clicks on its title and its arrow
	QSignalSpy secondCollapsed(second, &FeatureWidget::collapsed);
	// Both the title click and the arrow shortcut reach the toggle path, and neither may close the
	// only open exclusive panel.
	second->findChild<Loom::ActiveLabel*>()->click();
	second->shadeButton()->shortcutClicked();
	EXPECT_FALSE(second->isCollapsed());
	EXPECT_TRUE(second->shadeButton()->isChecked());
	EXPECT_EQ(secondCollapsed.count(), 0);

	// opening the closed one through its title swaps them back
	first->findChild<Loom::ActiveLabel*>()->click();
	EXPECT_FALSE(first->isCollapsed());
	EXPECT_TRUE(second->isCollapsed());
}

// A non-exclusive panel toggles on each left press on its title; a collapsed panel is limited to
// 20 pixels high and an open one to 20000.
TEST(FeatureWidget, TitleClicksToggleANonExclusivePanel) {
	Column column;
	FeatureWidget* panel = column.add("Walls", false);
	Loom::ActiveLabel* title = panel->findChild<Loom::ActiveLabel*>();
	QSignalSpy collapsed(panel, &FeatureWidget::collapsed);
	QSignalSpy expanded(panel, &FeatureWidget::expanded);

	sendMouse(title, QEvent::MouseButtonPress, QPoint(2, 2));
	EXPECT_TRUE(panel->isCollapsed());
	EXPECT_TRUE(panel->contentWidget()->isHidden());
	// 20 is the collapsed height limit, which leaves only the title bar showing.
	EXPECT_EQ(panel->maximumHeight(), 20);
	EXPECT_EQ(collapsed.count(), 1);

	sendMouse(title, QEvent::MouseButtonPress, QPoint(2, 2));
	EXPECT_FALSE(panel->isCollapsed());
	EXPECT_EQ(panel->maximumHeight(), 20000);
	EXPECT_EQ(expanded.count(), 1);

	// repeated calls change nothing and say nothing
	panel->expand();
	EXPECT_EQ(expanded.count(), 1);

	// without a visible arrow the title does nothing
	panel->setVisibleButtons(FeatureWidget::PlusButton);
	title->click();
	EXPECT_FALSE(panel->isCollapsed());
}

TEST(FeatureWidget, VisibleButtons) {
	FeatureWidget panel(nullptr, nullptr, ALL_BUTTONS);
	// Bits 1, 2 and 4 select shade, plus and minus; the remaining four buttons must be hidden.
	panel.setVisibleButtons(1 + 2 + 4);
	struct Case { IconButton* button; bool visible; };
	const Case cases[] = {
		{ panel.shadeButton(), true }, { panel.plusButton(), true }, { panel.minusButton(), true },
		{ panel.copyButton(), false }, { panel.recycleButton(), false },
		{ panel.moveUpButton(), false }, { panel.moveDownButton(), false },
	};
	for (const Case& c : cases)
		EXPECT_EQ(c.button->isHidden(), !c.visible);
}

// Each action button, pressed and released at the same point inside it, makes the panel emit its
// matching signal once.
TEST(FeatureWidget, ButtonsEmitTheirSignals) {
	FeatureWidget panel(nullptr, nullptr, ALL_BUTTONS);
	struct Case { IconButton* button; void (FeatureWidget::*signal)(); };
	const Case cases[] = {
		{ panel.plusButton(), &FeatureWidget::plusClicked },
		{ panel.minusButton(), &FeatureWidget::minusClicked },
		{ panel.copyButton(), &FeatureWidget::copyClicked },
		{ panel.recycleButton(), &FeatureWidget::recycleClicked },
		{ panel.moveUpButton(), &FeatureWidget::moveUpClicked },
		{ panel.moveDownButton(), &FeatureWidget::moveDownClicked },
	};
	for (const Case& c : cases) {
		// A fresh spy per case, so a button that fired its neighbour's signal would show up as a
		// count other than one.
		QSignalSpy spy(&panel, c.signal);
		sendMouse(c.button, QEvent::MouseButtonPress, QPoint(3, 3));
		sendMouse(c.button, QEvent::MouseButtonRelease, QPoint(3, 3));
		EXPECT_EQ(spy.count(), 1);
	}
}

// Disabling the panel turns off the action buttons and the content but keeps the arrow enabled, so
// a disabled panel can still be opened and closed from its title.
TEST(FeatureWidget, EnablingLeavesShadeAndTitleUsable) {
	FeatureWidget panel(nullptr, nullptr, ALL_BUTTONS);
	panel.setEnabled(false);
	for (IconButton* b : { panel.plusButton(), panel.minusButton(), panel.copyButton(), panel.recycleButton(),
						   panel.moveUpButton(), panel.moveDownButton() })
		EXPECT_FALSE(b->isEnabled());
	EXPECT_FALSE(panel.contentWidget()->isEnabled());
	EXPECT_TRUE(panel.shadeButton()->isEnabled());
	panel.findChild<Loom::ActiveLabel*>()->click();
	EXPECT_TRUE(panel.isCollapsed());
	panel.setEnabled(true);
	EXPECT_TRUE(panel.plusButton()->isEnabled());
	EXPECT_TRUE(panel.contentWidget()->isEnabled());
}

// Keyboard shortcuts act only while focus is inside the panel: Delete emits minusClicked and
// Ctrl+Shift+Up emits moveUpClicked.
TEST(FeatureWidget, DeleteKeyInsideThePanelRemoves) {
	QWidget window;
	QVBoxLayout* layout = new QVBoxLayout(&window);
	// buttons, not line edits: a line edit keeps the Delete key for itself
	QPushButton* edit = new QPushButton("inside");
	FeatureWidget* panel = new FeatureWidget(&window, edit, ALL_BUTTONS);
	QPushButton* outside = new QPushButton("outside");
	layout->addWidget(panel);
	layout->addWidget(outside);
	window.show();
	// Shortcuts only fire in the active window, so the test stops if the window never becomes
	// active.
	QApplication::setActiveWindow(&window);
	ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
	QSignalSpy minus(panel, &FeatureWidget::minusClicked);
	QSignalSpy moveUp(panel, &FeatureWidget::moveUpClicked);

	edit->setFocus();
	QTest::keyClick(edit, Qt::Key_Delete);
	EXPECT_EQ(minus.count(), 1);
	QTest::keyClick(edit, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
	EXPECT_EQ(moveUp.count(), 1);

	// Focus in a sibling outside the panel: Delete must not reach the panel's minus shortcut.
	outside->setFocus();
	QTest::keyClick(outside, Qt::Key_Delete);
	EXPECT_EQ(minus.count(), 1);

	// a disabled button's shortcut is off too
	panel->setEnabled(false);
	// Focus is still inside the panel, on the arrow that stays enabled, so only the disabled minus
	// button explains why no signal follows.
	panel->shadeButton()->setFocus();
	QTest::keyClick(panel->shadeButton(), Qt::Key_Delete);
	EXPECT_EQ(minus.count(), 1);
}

// The open state is stored under the title followed by "checked"; reading a stored false closes
// the panel and emits collapsed once.
TEST(FeatureWidget, OpenStateInSettings) {
	QTemporaryDir dir;
	QSettings settings(dir.filePath("panels.ini"), QSettings::IniFormat);
	FeatureWidget panel(nullptr, nullptr, ALL_BUTTONS);
	panel.setTitle("Walls");
	panel.writeSettings(settings);
	// Only one key is written, so panels with different titles can share one settings file.
	EXPECT_EQ(settings.allKeys(), QStringList{ "Wallschecked" });
	EXPECT_TRUE(settings.value("Wallschecked").toBool());

	settings.setValue("Wallschecked", false);
	QSignalSpy collapsed(&panel, &FeatureWidget::collapsed);
	panel.readSettings(settings);
	EXPECT_TRUE(panel.isCollapsed());
	EXPECT_TRUE(panel.contentWidget()->isHidden());
	EXPECT_FALSE(panel.shadeButton()->isChecked());
	EXPECT_EQ(collapsed.count(), 1);

	// a missing key keeps the current state
	panel.setTitle("Roofs");
	// "Roofschecked" was never written, so readSettings must leave the collapsed state as it is.
	panel.readSettings(settings);
	EXPECT_TRUE(panel.isCollapsed());
}

// Replacing the content deletes the old widget, reparents the new one to the panel, reopens a
// collapsed panel and makes the content expand vertically.
TEST(FeatureWidget, NewContentReplacesAndExpands) {
	FeatureWidget panel(nullptr, nullptr, ALL_BUTTONS);
	QPointer<QWidget> old = panel.contentWidget();
	panel.collapse();
	QWidget* content = new QWidget;
	panel.setContentWidget(content);
	EXPECT_TRUE(old.isNull());
	EXPECT_EQ(panel.contentWidget(), content);
	EXPECT_EQ(content->parentWidget(), &panel);
	EXPECT_FALSE(panel.isCollapsed());
	EXPECT_FALSE(content->isHidden());
	EXPECT_EQ(content->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

// The button paints one of six pictures, chosen by checked state, hover, pressed and enabled.
TEST(IconButton, PicturePerState) {
	QWidget parent;
	IconButton button(&parent);
	button.setNormalIcons(solid(Qt::red), solid(Qt::green), solid(Qt::gray));
	button.setCheckedIcons(solid(Qt::blue), solid(Qt::yellow), solid(Qt::black));
	const QColor normal(Qt::red), normalHover(Qt::green), checked(Qt::blue), checkedHover(Qt::yellow);
	struct Case { bool pressed, isChecked, hover; QColor shown; };
	// While pressed with the pointer over it, the button shows the hover picture of the state a
	// release would switch to: pressed, unchecked and hovered shows checkedHover, pressed, checked
	// and hovered shows normalHover. Pressed without hover shows the plain picture of the current
	// state.
	const Case cases[] = {
		{ false, false, false, normal }, { false, false, true, normalHover },
		{ false, true, false, checked }, { false, true, true, checkedHover },
		{ true, false, false, normal },  { true, false, true, checkedHover },
		{ true, true, false, checked },  { true, true, true, normalHover },
	};
	// The button is reused, so each case sets all three inputs and ends with a release outside the
	// button, leaving the checked state unchanged for the next case.
	for (const Case& c : cases) {
		button.setChecked(c.isChecked);
		sendPlain(&button, c.hover ? QEvent::Enter : QEvent::Leave);
		if (c.pressed)
			sendMouse(&button, QEvent::MouseButtonPress, QPoint(3, 3));
		EXPECT_EQ(shownColour(button), c.shown) << c.pressed << c.isChecked << c.hover;
		// let go outside, so that nothing toggles
		sendMouse(&button, QEvent::MouseButtonRelease, QPoint(40, 40));
	}
	// Disabled, the third picture of each set is shown: grey when unchecked, black when checked.
	button.setChecked(false);
	button.setEnabled(false);
	EXPECT_EQ(shownColour(button), QColor(Qt::gray));
	button.setChecked(true);
	EXPECT_EQ(shownColour(button), QColor(Qt::black));
}

// IconButton has two clicked overloads: the plain one fires only when it is not checkable, the
// bool one only when a click toggles it.
TEST(IconButton, ClicksAndToggles) {
	QWidget parent;
	IconButton button(&parent);
	button.setNormalIcons(solid(Qt::red), solid(Qt::green), solid(Qt::gray));
	// QOverload picks the signal by signature, since the name alone is ambiguous.
	QSignalSpy plain(&button, QOverload<>::of(&IconButton::clicked));
	QSignalSpy toggled(&button, QOverload<bool>::of(&IconButton::clicked));

	sendMouse(&button, QEvent::MouseButtonPress, QPoint(3, 3));
	sendMouse(&button, QEvent::MouseButtonRelease, QPoint(3, 3));
	EXPECT_EQ(plain.count(), 1);
	EXPECT_EQ(toggled.count(), 0);

	// From here on clicks toggle and emit only the bool overload, which the final plain count of 1
	// confirms.
	button.setCheckable(true);
	sendMouse(&button, QEvent::MouseButtonPress, QPoint(3, 3));
	sendMouse(&button, QEvent::MouseButtonRelease, QPoint(3, 3));
	EXPECT_TRUE(button.isChecked());
	ASSERT_EQ(toggled.count(), 1);
	EXPECT_TRUE(toggled.last().at(0).toBool());

	// pressed, dragged out and let go outside: neither toggles nor emits
	sendMouse(&button, QEvent::MouseButtonPress, QPoint(3, 3));
	sendMouse(&button, QEvent::MouseMove, QPoint(30, 3));
	sendMouse(&button, QEvent::MouseButtonRelease, QPoint(30, 3));
	EXPECT_TRUE(button.isChecked());
	EXPECT_EQ(toggled.count(), 1);

	// the right button does nothing
	sendMouse(&button, QEvent::MouseButtonPress, QPoint(3, 3), Qt::RightButton);
	sendMouse(&button, QEvent::MouseButtonRelease, QPoint(3, 3), Qt::RightButton);
	EXPECT_EQ(toggled.count(), 1);

	// shortcutClicked toggles like a mouse click and reports the new state, here false.
	button.shortcutClicked();
	EXPECT_FALSE(button.isChecked());
	EXPECT_FALSE(toggled.last().at(0).toBool());

	button.setChecked(true);
	// Turning checkability off also clears the checked state.
	button.setCheckable(false);
	EXPECT_FALSE(button.isChecked());
	EXPECT_EQ(plain.count(), 1);
}

// The title text is light grey and turns white under the pointer; a left press emits
// clicked(true), a right press emits nothing.
TEST(ActiveLabel, HoverColoursAndClicks) {
	Loom::ActiveLabel label("Title");
	auto textColour = [&label] { return label.palette().color(QPalette::Active, QPalette::WindowText); };
	EXPECT_EQ(textColour(), QColor(Qt::lightGray));
	// The disabled text colour matches the normal one, so a disabled panel's title does not grey
	// out.
	EXPECT_EQ(label.palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::lightGray));
	sendPlain(&label, QEvent::Enter);
	EXPECT_EQ(textColour(), QColor(Qt::white));
	sendPlain(&label, QEvent::Leave);
	EXPECT_EQ(textColour(), QColor(Qt::lightGray));

	// A new hover colour waits for the next Enter; a new normal colour applies at once because the
	// pointer is out.
	label.setHoverColor(Qt::yellow);
	EXPECT_EQ(textColour(), QColor(Qt::lightGray));
	label.setNormalColor(Qt::darkGray);
	EXPECT_EQ(textColour(), QColor(Qt::darkGray));
	sendPlain(&label, QEvent::Enter);
	EXPECT_EQ(textColour(), QColor(Qt::yellow));
	// reset() drops the hover colour even though no Leave event arrived.
	label.reset();
	EXPECT_EQ(textColour(), QColor(Qt::darkGray));

	QSignalSpy clicked(&label, &Loom::ActiveLabel::clicked);
	sendMouse(&label, QEvent::MouseButtonPress, QPoint(1, 1));
	sendMouse(&label, QEvent::MouseButtonPress, QPoint(1, 1), Qt::RightButton);
	ASSERT_EQ(clicked.count(), 1);
	EXPECT_TRUE(clicked.first().at(0).toBool());
}

// Both column helpers remove the column's margins, set its spacing to 1, zero each panel's own
// spacing and margins, and give each content layout spacing 4; they differ only in the content
// margin, 6 or 0.
TEST(FeatureWidget, StyleSpacingForPanelColumns) {
	struct Case {
		void (*adjust)(QWidget*);
		int contentMargin;
	};
	const Case cases[] = {
		{ &Loom::Style::adjustScrollAreaWithFeatureWidgets, 6 },
		{ &Loom::Style::adjustScrollAreaWithFeaturePropertyWidgets, 0 },
	};
	for (const Case& c : cases) {
		Column column;
		FeatureWidget* first = column.add("A", false);
		FeatureWidget* second = column.add("B", false);
		// Values other than the expected results, so each assertion shows the helper actually
		// changed them.
		column.layout->setSpacing(9);
		column.layout->setContentsMargins(9, 9, 9, 9);
		first->layout()->setSpacing(7);
		c.adjust(&column.parent);
		EXPECT_EQ(column.layout->spacing(), 1);
		EXPECT_EQ(column.layout->contentsMargins(), QMargins(0, 0, 0, 0));
		for (FeatureWidget* panel : { first, second }) {
			EXPECT_EQ(panel->layout()->spacing(), 0);
			EXPECT_EQ(panel->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
			QLayout* content = panel->contentWidget()->layout();
			EXPECT_EQ(content->spacing(), 4);
			EXPECT_EQ(content->contentsMargins(), QMargins(c.contentMargin, c.contentMargin, c.contentMargin, c.contentMargin));
		}
	}
	// a content widget without layout is left alone
	QWidget bare;
	// Called with a widget that has no layout, it must not create one.
	Loom::Style::adjustContentWidget(&bare);
	EXPECT_EQ(bare.layout(), nullptr);
}

// Renders a column of three panels to an image and saves it; the exclusive swap leaves the first
// panel closed, and the third is disabled with only shade, plus and minus shown.
TEST(FeatureWidget, GrabPanelsToPng) {
	Column column;
	column.add("Inside climate", true);
	FeatureWidget* layers = column.add("Layers", true);
	FeatureWidget* notes = column.add("Notes", false);
	notes->setVisibleButtons(FeatureWidget::ShadeButton | FeatureWidget::PlusButton | FeatureWidget::MinusButton);
	notes->setEnabled(false);
	// Collapse then expand, so that expand() runs the exclusive rule against the open first panel.
	layers->collapse();
	layers->expand();   // closes the other exclusive panel
	// Applied after the panels exist, since it adjusts the panels already in the column.
	Loom::Style::adjustScrollAreaWithFeatureWidgets(&column.parent);
	column.parent.resize(360, 260);
	column.parent.show();
	QApplication::processEvents();
	const QImage image = column.parent.grab().toImage();
	// An empty returned path means the image was not written.
	EXPECT_FALSE(T2Test::saveImage(image, "Loom_FeatureWidgets").isEmpty());
	// the title bars' dark grey, the second right below the first, closed one
	EXPECT_EQ(image.pixelColor(200, 10), Loom::WINDOW_COLOR_DARKGRAY);
	// The first panel is closed to its 20-pixel bar, and with spacing 1 and no margins the second
	// bar starts at row 21, so row 31 lies inside it.
	EXPECT_EQ(image.pixelColor(200, 31), Loom::WINDOW_COLOR_DARKGRAY);
}
