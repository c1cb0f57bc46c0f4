#ifndef T2_ClimateEditWidgetH
#define T2_ClimateEditWidgetH

#include <QWidget>

#include "T2_AssessmentConditions.h"

class ConstructionTableWidget;
class QLineEdit;

namespace Loom {
	class ValidatingLineEdit;
}

namespace Ui {
	class ClimateEditWidget;
}

/*! Edits the climate of one side for the condensation ("Winter") or the
	evaporation ("Summer") period, by value or by preset; every user change
	becomes a T2_UndoClimate or T2_UndoClimateAll.
*/
class ClimateEditWidget : public QWidget {
	Q_OBJECT
public:
	explicit ClimateEditWidget(QWidget* parent = nullptr);
	~ClimateEditWidget() override;

	/*! Shows the given side (true: inside, warm side). */
	void updateUi(ConstructionTableWidget* table, bool inside);
	/*! Rebuilds the preset list when forced or when the standard changed, and
		makes the value fields editable for custom conditions only.
	*/
	void setAssessmentCondition(AssessmentConditions::StandardType type, bool force);
	/*! true: condensation period. */
	void setAssessmentPeriod(bool condensationPeriod);
	bool isCondensationPeriod() const;

	/*! Shows the document's values for the side and period. */
	void update();
	/*! Selects the preset entry matching the shown values (the first entry when none does). */
	void updateComboIndex();

	/*! The document's climate of the shown side and period. */
	BoundaryCondition currentAssessmentCondition() const;

	/*! The width the captions of the value grid need. */
	int column0Width() const;
	void setColumn0Width(int width);

	/*! False while the program writes into the widget: no command is created. */
	bool m_enableUndo = true;

public slots:
	void doubleEditingFinishedTemperature();
	void doubleEditingFinished();
	void comboBoxClimatePresetsCurrentIndexChanged(int index);
	/*! The user chose a preset, also the one shown. */
	void comboBoxClimatePresetsActivated();
	void radioButtonPeriod_clicked();

protected:
	void changeEvent(QEvent* event) override;

private:
	/*! Limits and messages of the value fields, also after a language change. */
	void setFieldLimits();
	/*! Translated "warm side" or "cold side". */
	QString sideText() const;
	void connectPresets();
	/*! True when a finished edit or a preset choice is the user's: no refresh runs. */
	bool editable() const;
	/*! A new warm-side check on the current document, or none in the evaporation period. */
	void updateTemperatureValidator();
	void pushClimateCommand(Loom::ValidatingLineEdit* field, const QString& text, int type);

	Ui::ClimateEditWidget*				m_ui;
	bool								m_inside = true;
	ConstructionTableWidget*			m_table = nullptr;
	/*! The standard of the last setAssessmentCondition; 3 while there was none. */
	AssessmentConditions::StandardType	m_standard = AssessmentConditions::StandardType(3);
};

/*! Gives the focus to the widget with which the user just changed the climate
	(a period button, a preset or standard list). A value field may have taken
	the focus back for a refused entry; the change has refilled it, so it shows
	no refusal any more. A field still red takes the focus back again.
*/
void takeFocusFromRefusal(QWidget* chosen);

/*! True when the edit a field just finished is the user's: typed in, or confirmed with
	Return. A field the focus merely leaves, untouched, confirms nothing: a value the
	project file left out would otherwise be set by a click, a Tab or Undo.
*/
bool enteredByUser(const QLineEdit* field);

#endif // T2_ClimateEditWidgetH
