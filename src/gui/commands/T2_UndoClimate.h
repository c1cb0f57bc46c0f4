#ifndef T2_UndoClimateH
#define T2_UndoClimateH

#include "T2_UndoValidatingLineEditBase.h"

class ClimateEditWidget;
class ConstructionTableWidget;

/*! Changes one climate value of one side. Undo and redo both exchange the
	held value with the document's.
*/
class T2_UndoClimate : public T2_UndoValidatingLineEditBase {
public:
	enum ClimateType {
		CT_TemperatureCondensation,
		CT_RelativeHumidityCondensation,
		CT_TemperatureEvaporation,
		CT_RelativeHumidityEvaporation,
		CT_SurfaceResistance			///< of the condensation period, used for both periods
	};

	/*! Takes the value from the field; invalid (and the field refocused) when the
		field holds no acceptable entry, invalid when the field shows the
		document's value unchanged, unless the project file left the side out.
	*/
	T2_UndoClimate(Loom::ValidatingLineEdit* lineEdit, ConstructionTableWidget* table,
				   ClimateEditWidget* climateWidget, const QString& text, ClimateType type, bool inside);
	~T2_UndoClimate() override;

	void undo() override;
	void redo() override;

	/*! The document's value of the side in the period the type names. */
	double currentValue() const;

private:
	ConstructionTableWidget*	m_table;
	ClimateEditWidget*			m_climateWidget;
	ClimateType					m_type;
	bool						m_inside;
	bool						m_condensationPeriod;
	double						m_value = 0;
	/*! The missing parts of the climate (AssessmentConditions::Part) to exchange. */
	int							m_missingParts = 0;
};

#endif // T2_UndoClimateH
