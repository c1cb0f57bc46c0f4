#ifndef T2_AssessmentTypeWidgetH
#define T2_AssessmentTypeWidgetH

#include <QWidget>

#include <utility>

class ClimateEditWidget;

namespace Loom {
	class ValidatingLineEdit;
}

namespace Ui {
	class AssessmentTypeWidget;
}

/*! Chooses the assessment standard and the lengths of the condensation and
	drying periods; every user change becomes a T2_UndoAssessmentType.
*/
class AssessmentTypeWidget : public QWidget {
	Q_OBJECT
public:
	explicit AssessmentTypeWidget(QWidget* parent = nullptr);
	~AssessmentTypeWidget() override;

	/*! Shows the current document's standard and period lengths. */
	void updateUi();
	void setClimateWidget(ClimateEditWidget* climateWidget) { m_climateWidget = climateWidget; }

	/*! The chosen standard (AssessmentConditions::StandardType). */
	int type() const;
	/*! (condensation, drying) period lengths in days. */
	std::pair<double, double> times() const;

	/*! The width the captions of the value grid need. */
	int column0Width() const;
	void setColumn0Width(int width);

	/*! False while the program writes into the widget: no command is created. */
	bool m_enableUndo = true;

public slots:
	void on_comboBoxAssessmentType_currentIndexChanged(int index);
	/*! The user chose a standard, also the one shown: choosing it again applies it. */
	void on_comboBoxAssessmentType_activated(int index);
	void doubleEditingFinished();

protected:
	void changeEvent(QEvent* event) override;

private:
	/*! Limits and messages of the period fields, also after a language change. */
	void setFieldLimits();
	void enablePeriodFields(int standard);
	/*! True when a change of the list or a field is the user's: no refresh runs. */
	bool editable() const;

	Ui::AssessmentTypeWidget*	m_ui;
	ClimateEditWidget*			m_climateWidget = nullptr;
};

#endif // T2_AssessmentTypeWidgetH
