#ifndef ReadableWidgetsH
#define ReadableWidgetsH

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>

#include <string>

// Checks of what a person sees in a window laid out at its current size.

inline std::string describeWidget(const QWidget* w) {
	return (QString(w->metaObject()->className()) + " '" + w->objectName() + "'").toStdString();
}

// Every visible control of the window is shown whole (not clipped by its
// parents) and has the room its text needs: labels and buttons at least their
// size hint (word-wrapped labels the height their width needs), combo boxes and
// line edits at least their minimum size hint, so that no text and no combo
// arrow is cut.
inline void expectNothingCut(QWidget* window) {
	for (QWidget* w : window->findChildren<QWidget*>()) {
		if (!w->isVisibleTo(window) || w->isWindow() || w->size().isEmpty())
			continue;
		const bool label = qobject_cast<QLabel*>(w) != nullptr;
		const bool control = label || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)
				|| qobject_cast<QLineEdit*>(w);
		// the editor inside a combo or spin box is measured with its owner
		const QWidget* parent = w->parentWidget();
		if (!control || qobject_cast<const QComboBox*>(parent) != nullptr
				|| qobject_cast<const QAbstractSpinBox*>(parent) != nullptr)
			continue;
		const QRect inWindow(w->mapTo(window, QPoint()), w->size());
		EXPECT_TRUE(window->rect().contains(inWindow)) << describeWidget(w) << " lies outside the window";
		const QRect visible = w->visibleRegion().boundingRect();
		EXPECT_TRUE(visible == w->rect()) << describeWidget(w) << " is clipped: " << visible.width() << "x"
			<< visible.height() << " of " << w->width() << "x" << w->height() << " visible";
		const QLabel* l = qobject_cast<QLabel*>(w);
		if (l != nullptr && l->wordWrap()) {
			EXPECT_GE(l->height(), l->heightForWidth(l->width())) << describeWidget(w) << " " << l->text().toStdString();
			continue;
		}
		const QAbstractButton* b = qobject_cast<QAbstractButton*>(w);
		if ((l != nullptr && l->text().isEmpty()) || (b != nullptr && b->text().isEmpty() && b->icon().isNull()))
			continue;	// nothing to cut, such as a colour button
		const QSize needed = (label || qobject_cast<QAbstractButton*>(w)) ? w->sizeHint() : w->minimumSizeHint();
		EXPECT_GE(w->width(), needed.width()) << describeWidget(w)
			<< (l != nullptr ? " " + l->text().toStdString() : std::string());
		EXPECT_GE(w->height(), std::min(needed.height(), w->maximumHeight())) << describeWidget(w);
	}
}

// No visible scroll bar anywhere in the window: the content fits.
inline void expectNoScrollBars(QWidget* window) {
	for (QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>()) {
		if (!area->isVisibleTo(window))
			continue;
		EXPECT_FALSE(area->horizontalScrollBar()->isVisibleTo(window)) << describeWidget(area);
		EXPECT_FALSE(area->verticalScrollBar()->isVisibleTo(window)) << describeWidget(area);
	}
}

#endif // ReadableWidgetsH
