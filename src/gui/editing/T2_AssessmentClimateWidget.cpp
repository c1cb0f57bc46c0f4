/*
 * Builds the climate page in code: the assessment-type widget stacked above the climate edit
 * widget, with a stretch below them. The first is linked to the second so that a chosen standard
 * reaches the climate fields.
 */
#include "T2_AssessmentClimateWidget.h"

#include <QEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "T2_AssessmentTypeWidget.h"
#include "T2_ClimateEditWidget.h"

AssessmentClimateWidget::AssessmentClimateWidget(QWidget* parent) :
	QWidget(parent)
{
	if (objectName().isEmpty())
		setObjectName("AssessmentClimateWidget");
	resize(375, 71);
	QVBoxLayout* layout = new QVBoxLayout(this);
	widgetAssessmentType = new AssessmentTypeWidget(this);
	widgetAssessmentType->setObjectName("widgetAssessmentType");
	widgetClimate = new ClimateEditWidget(this);
	widgetClimate->setObjectName("widgetClimate");
	layout->addWidget(widgetAssessmentType);
	layout->addWidget(widgetClimate);
	layout->addStretch(1);
	setWindowTitle(tr("Form"));

	// The assessment-type widget passes each standard it shows or applies on to the climate
	// widget.
	widgetAssessmentType->setClimateWidget(widgetClimate);
	// the value fields of both parts start at the same x position
	const int width = std::max(widgetAssessmentType->column0Width(), widgetClimate->column0Width());
	widgetAssessmentType->setColumn0Width(width);
	widgetClimate->setColumn0Width(width);
}

void AssessmentClimateWidget::updateUi(ConstructionTableWidget* table, bool inside) {
	// The climate side is refreshed first; the standard's update then sets the climate widget's
	// assessment condition again.
	widgetClimate->updateUi(table, inside);
	widgetAssessmentType->updateUi();
}

void AssessmentClimateWidget::changeEvent(QEvent* event) {
	QWidget::changeEvent(event);
	// The layout is built in code, so only the title needs retranslating.
	if (event->type() == QEvent::LanguageChange)
		setWindowTitle(tr("Form"));
}
