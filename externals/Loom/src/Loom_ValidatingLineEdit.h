#ifndef Loom_ValidatingLineEditH
#define Loom_ValidatingLineEditH

#include <QLineEdit>

#include "Loom_ValidatingInputBase.h"

namespace ZEB {
	class Parameter;
	class Unit;
}

namespace Loom {

/*! Numeric input field that colours itself by state (normal, invalid, read-only,
	disabled), explains invalid entries in its tool tip and reports a finished
	edit only for acceptable input.
	Numbers written by the program (setValue, setText) never emit signals, so
	that undo commands can write values back without creating new commands.
*/
class ValidatingLineEdit : public QLineEdit, public ValidatingInputBase {
	Q_OBJECT
public:
	explicit ValidatingLineEdit(QWidget* parent = nullptr);

	/*! Hides QLineEdit::setValidator: takes ownership of a toolkit validator. */
	void setValidator(ValidatorBase* validator);
	using ValidatingInputBase::validator;

	/*! Reads the text as a number; true when it is one. */
	bool isValidNumber(double& number) const;
	/*! True for an acceptable entry; an accepted number becomes the value. */
	bool isValid() const;

	void setEmptyAllowed(bool allowed, const QString& placeholderText);
	void setIntegerOnly(bool integerOnly) { m_integerOnly = integerOnly; }

	/*! Shows the trimmed text and re-colours the field, without signals. */
	void setText(const QString& text);
	/*! Shows a number through the formatter or the number format, without signals.
		Where the rounded text would be judged otherwise than the number, the
		field shows every digit, so that it judges what it was given.
	*/
	void setValue(double value);
	/*! The text setValue shows for the number. */
	QString shownText(double value);
	/*! True when typed is the value or the number its shown text reads as:
		confirming a value as the field shows it changes nothing.
	*/
	bool isShownAs(double typed, double value);
	/*! Validates and re-colours the text again, leaving text, cursor and undo history. */
	void revalidate() { onTextChanged(QString()); }

	void setEnabled(bool enabled);
	void setReadOnly(bool readOnly);

	/*! Shows the parameter's value in the unit; an unnamed parameter empties the field.
		Throws ZEB::Exception when the units do not share a base unit. */
	void setFromParameter(const ZEB::Parameter& p, const ZEB::Unit& unit);
	/*! Like setFromParameter, but empties the field instead of throwing. */
	void setFromParameterOrClear(const ZEB::Parameter& p, const ZEB::Unit& unit);
	/*! Shows the parameter in the default's unit, or the default when the parameter
		has no name. The caller ensures that the units share a base unit. */
	void setFromParameterOrDefault(const ZEB::Parameter& p, const ZEB::Parameter& defaultParameter);

signals:
	/*! Editing ended and the entry is acceptable; value() holds the number. */
	void editingFinishedSuccessfully();

protected:
	void changeEvent(QEvent* event) override;

private slots:
	void onEditingFinished();
	void onTextChanged(const QString&);

private:
	QString formattedValue(double value) const;
	/*! True when both numbers are accepted, or both refused for the same reason. */
	bool judgedAlike(double a, double b);
	/*! The validator's explanation of its last judgement; empty without a validator. */
	QString validatorReason() const;
};

/*! Cuts the connections of every line edit inside the widget to the receiver.
	A field that loses its focus while its form is destroyed reports a finished
	edit; a form calls this first in its destructor so that no edit is made then.
*/
void disconnectLineEdits(QWidget* widget, QObject* receiver);

} // namespace Loom

#endif // Loom_ValidatingLineEditH
