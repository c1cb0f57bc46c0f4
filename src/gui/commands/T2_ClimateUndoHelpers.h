#ifndef T2_ClimateUndoHelpersH
#define T2_ClimateUndoHelpersH

class AssessmentConditions;
class ConstructionTableWidget;

/*! Makes the column of a climate side the layer table's current cell:
	column 0 for the inside, the last column (n + 1, at least 2) for the outside.
*/
void selectClimateColumn(ConstructionTableWidget* table, bool inside);

/*! True for the same standard, climate values within 1e-4 and the same period lengths. */
bool sameClimate(const AssessmentConditions& a, const AssessmentConditions& b);

/*! Exchanges the whole climate with the current document's. False, and
	nothing exchanged, when both are the same climate.
*/
bool exchangeDocumentClimate(AssessmentConditions& held);

#endif // T2_ClimateUndoHelpersH
