#ifndef T2_UndoAssessmentTypeH
#define T2_UndoAssessmentTypeH

#include "T2_AssessmentConditions.h"
#include "T2_UndoCommandBase.h"

class AssessmentTypeWidget;

/*! Changes the assessment standard or the period lengths. Holds the whole
	climate, because applying a standard rewrites the climate of both sides;
	undo and redo both exchange it with the document's.
*/
class T2_UndoAssessmentType : public T2_UndoCommandBase {
public:
	/*! Takes the standard and the period lengths from the widget; invalid when they change nothing. */
	T2_UndoAssessmentType(AssessmentTypeWidget* assessmentTypeWidget, const QString& text);
	~T2_UndoAssessmentType() override;

	void undo() override;
	void redo() override;

private:
	AssessmentTypeWidget*	m_assessmentTypeWidget;
	/*! The climate with the new standard and lengths; after a run the one it replaced. */
	AssessmentConditions	m_conditions;
};

#endif // T2_UndoAssessmentTypeH
