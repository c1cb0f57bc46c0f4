#ifndef T2_UndoClimateAllH
#define T2_UndoClimateAllH

#include "T2_AssessmentConditions.h"
#include "T2_BoundaryCondition.h"
#include "T2_UndoCommandBase.h"

class ClimateEditWidget;
class ConstructionTableWidget;

/*! Applies a climate preset to one side. Holds the whole climate, so that
	undo gives back exactly what the side had before (also values that match
	no preset); undo and redo both exchange it with the document's.
*/
class T2_UndoClimateAll : public T2_UndoCommandBase {
public:
	T2_UndoClimateAll(ConstructionTableWidget* table, ClimateEditWidget* climateWidget,
					  BoundaryClimateType type, const QString& text, bool inside);
	~T2_UndoClimateAll() override;

	void undo() override;
	void redo() override;

private:
	ConstructionTableWidget*	m_table;
	ClimateEditWidget*			m_climateWidget;
	bool						m_inside;
	bool						m_condensationPeriod;
	/*! The climate with the preset applied; after a run the one it replaced. */
	AssessmentConditions		m_conditions;
};

#endif // T2_UndoClimateAllH
