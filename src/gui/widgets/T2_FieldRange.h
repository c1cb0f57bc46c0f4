#ifndef T2_FieldRangeH
#define T2_FieldRangeH

#include <Loom_ValidatingLineEdit.h>

#include "T2_InputLimits.h"

/*! Gives a field the range of its quantity in the display unit (factor per
	model unit). The tool tip of a refused entry is the sentence with the
	range in words for %1.
*/
inline void setFieldRange(Loom::ValidatingLineEdit* field, InputQuantity quantity, const QString& sentence,
						  const QString& unit = QString(), double factor = 1)
{
	const ValueRange& range = inputRange(quantity);
	field->setup(range.min * factor, range.max * factor, sentence.arg(range.text(unit, factor)),
				 range.minAccepted, range.maxAccepted);
}

#endif // T2_FieldRangeH
