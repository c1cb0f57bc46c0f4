#ifndef T2_FieldRangeH
#define T2_FieldRangeH

#include <Loom_ValidatingLineEdit.h>
#include <Loom_ValidatorBase.h>

#include "T2_InputLimits.h"

/*! Judges a number shown in a display unit by the range of its quantity in the
	model's unit, as the commands and the project check judge it: a width in mm
	too small to be a width in m is refused where it is typed.
*/
class ModelRangeValidator : public Loom::ValidatorBase {
public:
	ModelRangeValidator(InputQuantity quantity, double factor) : m_quantity(quantity), m_factor(factor) {}

	bool isValid(double value) override { return inputRange(m_quantity).contains(value / m_factor); }
	/*! Empty: the field's own sentence names the range. */
	QString toolTip() override { return QString(); }

private:
	InputQuantity	m_quantity;
	double			m_factor;
};

/*! Gives a field the range of its quantity in the display unit (factor per
	model unit). The tool tip of a refused entry is the sentence with the
	range in words for %1. A field in a display unit is judged in the model's
	unit; a field with a factor of 1 keeps any validator of its own.
*/
inline void setFieldRange(Loom::ValidatingLineEdit* field, InputQuantity quantity, const QString& sentence,
						  const QString& unit = QString(), double factor = 1)
{
	const ValueRange& range = inputRange(quantity);
	field->setup(range.min * factor, range.max * factor, sentence.arg(range.text(unit, factor)),
				 range.minAccepted, range.maxAccepted);
	if (factor != 1)
		field->setValidator(new ModelRangeValidator(quantity, factor));
	else if (dynamic_cast<ModelRangeValidator*>(field->validator()) != nullptr)
		field->setValidator(nullptr);
}

#endif // T2_FieldRangeH
