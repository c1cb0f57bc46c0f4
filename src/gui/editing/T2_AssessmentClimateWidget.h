#ifndef T2_AssessmentClimateWidgetH
#define T2_AssessmentClimateWidgetH

#include <QWidget>

class AssessmentTypeWidget;
class ClimateEditWidget;
class ConstructionTableWidget;

/*! The climate page of the main window's editor: the assessment standard
	above the climate of the shown side.
*/
class AssessmentClimateWidget : public QWidget {
	Q_OBJECT
public:
	explicit AssessmentClimateWidget(QWidget* parent = nullptr);

	/*! Shows the side (true: inside) of the current document. */
	void updateUi(ConstructionTableWidget* table, bool inside);

	AssessmentTypeWidget*	widgetAssessmentType;
	ClimateEditWidget*		widgetClimate;

protected:
	void changeEvent(QEvent* event) override;
};

#endif // T2_AssessmentClimateWidgetH
