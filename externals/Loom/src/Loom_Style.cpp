/*
 * Defines the toolkit's colour constants and evens out the layouts of feature panels. A scroll
 * area's vertical layout holds FeatureWidget panels, and each panel's vertical layout holds a
 * title bar and then its content widget. The adjust functions walk that nesting from the top down,
 * setting spacing and margins at each level. The public Style functions only choose the content
 * margins: 6 for ordinary content and 0 for property content.
 */
#include "Loom_Style.h"

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

#include "Loom_FeatureWidget.h"

namespace Loom {

const QString Style::EditFieldBackground = "#f9f6c8";
const QString Style::AlternativeEditFieldBackground = "#f9ffd8";
const QString Style::ErrorEditFieldBackground = "#ff7777";
const QString Style::ReadOnlyEditFieldBackground = "#d6e9ff";
const QString Style::DisabledEditFieldText = "#666666";
const QString Style::AlternativeBackgroundBright = "#fff4b8";
const QString Style::AlternativeBackgroundDark = "#ffe49d";
const QString Style::AlternativeBackgroundText = "#760000";
const QString Style::ToolBoxPageBackground = "#212124";
const QString Style::ToolBoxPageEdge = "#3a3b3f";

const QColor ColorHeat("#e00000");
const QColor ColorVapor("#5e8deb");
const QColor ColorWater("#0000d5");
const QColor ColorAir("#aecccc");
const QColor ColorVOC("#442222");
const QColor ColorSalt("#aaaaaa");

const QColor WINDOW_COLOR_DARKGRAY(73, 73, 73);
const QColor WINDOW_COLOR_GRAY(57, 57, 57);

namespace {

void setSpacingAndMargins(QLayout* layout, int spacing, int margins) {
	layout->setSpacing(spacing);
	layout->setContentsMargins(margins, margins, margins, margins);
}

void adjustContent(QWidget* widget, int margins) {
	// Content without a layout is left alone; one with a layout gets spacing 4 and equal margins
	// on all sides.
	if (widget->layout() != nullptr)
		setSpacingAndMargins(widget->layout(), 4, margins);
}

QVBoxLayout* verticalLayout(QWidget* widget) {
	// qobject_cast yields null when the layout is missing or not vertical, which the assert
	// catches.
	QVBoxLayout* vlay = qobject_cast<QVBoxLayout*>(widget->layout());
	Q_ASSERT(vlay != NULL);
	return vlay;
}

// The panel's layout holds the title bar first and the content second.
void adjustPanel(FeatureWidget* panel, void (*adjustContentFunction)(QWidget*)) {
	QVBoxLayout* vlay = verticalLayout(panel);
	// No spacing and no margins, so the title bar and the content reach the panel's edges.
	setSpacingAndMargins(vlay, 0, 0);
	if (vlay->count() >= 2 && vlay->itemAt(1)->widget() != nullptr)
		adjustContentFunction(vlay->itemAt(1)->widget());
}

void adjustScrollArea(QWidget* widget, void (*adjustPanelFunction)(FeatureWidget*)) {
	QVBoxLayout* vlay = verticalLayout(widget);
	// One pixel between stacked panels and no margin around them; layout items that are not
	// FeatureWidget, such as stretches, are skipped.
	setSpacingAndMargins(vlay, 1, 0);
	for (int i = 0; i < vlay->count(); ++i) {
		FeatureWidget* panel = qobject_cast<FeatureWidget*>(vlay->itemAt(i)->widget());
		if (panel != nullptr)
			adjustPanelFunction(panel);
	}
}

} // namespace

void Style::adjustContentWidget(QWidget* widget) {
	adjustContent(widget, 6);
}

void Style::adjustContentPropertyWidget(QWidget* widget) {
	adjustContent(widget, 0);
}

void Style::adjustFeatureWidget(FeatureWidget* panel) {
	adjustPanel(panel, &Style::adjustContentWidget);
}

void Style::adjustFeaturePropertyWidget(FeatureWidget* panel) {
	adjustPanel(panel, &Style::adjustContentPropertyWidget);
}

void Style::adjustScrollAreaWithFeatureWidgets(QWidget* widget) {
	adjustScrollArea(widget, &Style::adjustFeatureWidget);
}

void Style::adjustScrollAreaWithFeaturePropertyWidgets(QWidget* widget) {
	adjustScrollArea(widget, &Style::adjustFeaturePropertyWidget);
}

} // namespace Loom
