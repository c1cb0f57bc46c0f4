/*
 * A right-aligned numeric line edit that parses its text according to the locale, judges the
 * number through ValidatingInputBase, and restyles itself with an error or read-only colour and a
 * tool tip on every text, enabled or read-only change. setValue formats a number with shownText
 * and shows it through setText, which suppresses signals and restyles the field directly. When
 * editing finishes, editingFinishedSuccessfully is emitted only for a valid text. The
 * setFromParameter functions convert a ZEB parameter to a target unit; when no usable parameter is
 * given, they either clear the field, throw, or fall back to a default.
 */
#include "Loom_ValidatingLineEdit.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>

#include <cmath>

#include <ZEB_Exception.h>
#include <ZEB_FormatString.h>
#include <ZEB_Parameter.h>

#include "Loom_FormatterBase.h"
#include "Loom_Locale.h"
#include "Loom_Style.h"
#include "Loom_ValidatorBase.h"

namespace Loom {

ValidatingLineEdit::ValidatingLineEdit(QWidget* parent) :
	QLineEdit(parent)
{
	QPalette pal = QApplication::palette();
	pal.setBrush(QPalette::All, QPalette::Base, QBrush(QColor(Style::EditFieldBackground)));
	pal.setColor(QPalette::Disabled, QPalette::Text, QColor(Style::DisabledEditFieldText));
	setPalette(pal);
	setAlignment(Qt::AlignRight | Qt::AlignVCenter);
	// Restyling runs on every keystroke, so the error colour follows the typing.
	connect(this, &QLineEdit::textChanged, this, &ValidatingLineEdit::onTextChanged);
	connect(this, &QLineEdit::editingFinished, this, &ValidatingLineEdit::onEditingFinished);
}

void ValidatingLineEdit::setValidator(ValidatorBase* validator) {
	ValidatingInputBase::setValidator(validator);
}

bool ValidatingLineEdit::isValidNumber(double& number) const {
	bool ok = false;
	// Integer mode reads the text with plain QLocale::toInt, so a text such as "2.5" fails to
	// parse.
	if (m_integerOnly)
		number = QLocale().toInt(text(), &ok);
	else
		number = Locale().toDoubleWithFallback(text(), &ok);
	// "nan" and "inf" read as numbers but must never reach a calculation
	return ok && std::isfinite(number);
}

bool ValidatingLineEdit::isValid() const {
	// A blank or whitespace-only text is accepted when allowed, without changing the stored value.
	if (m_emptyAllowed && text().trimmed().isEmpty())
		return true;
	double number;
	if (!isValidNumber(number))
		return false;
	return isValidImpl(number);
}

void ValidatingLineEdit::setEmptyAllowed(bool allowed, const QString& placeholderText) {
	m_emptyAllowed = allowed;
	setPlaceholderText(placeholderText);
}

void ValidatingLineEdit::setText(const QString& text) {
	// Blocking signals also hides this textChanged from every other receiver; the styling is then
	// run once, explicitly.
	blockSignals(true);
	QLineEdit::setText(text.trimmed());
	blockSignals(false);
	onTextChanged(QString());
}

QString ValidatingLineEdit::formattedValue(double value) const {
	if (m_formatter != nullptr)
		return m_formatter->formatted(value);
	// The automatic format means 'g' with 15 significant digits.
	if (m_format == 'a')
		return Locale().toString(value, 'g', 15);
	return Locale().toString(value, m_format, m_precision);
}

QString ValidatingLineEdit::shownText(double value) {
	QString text = formattedValue(value);
	// Disabled or read-only fields are never shown in the error colour, so their formatted text is
	// kept as it is.
	if (!isEnabled() || isReadOnly())
		return text;
	// a text rounded across a limit would be judged otherwise than the number
	bool ok = false;
	const double shown = Locale().toDoubleWithFallback(text, &ok);
	// For example, with a maximum of 1 that is not allowed and format 'f' with precision 3, the
	// value 0.9996 would be shown as "1.000", which is rejected while 0.9996 is accepted, so the
	// shortest exact form "0.9996" is shown instead.
	if (ok && shown != value && !judgedAlike(shown, value))
		text = Locale().toString(value, 'g', QLocale::FloatingPointShortest);
	return text;
}

bool ValidatingLineEdit::judgedAlike(double a, double b) {
	// only a judgement of the shown text may change the value
	const double kept = m_value;
	const bool validA = isValidImpl(a);
	const QString reasonA = validatorReason();
	const bool validB = isValidImpl(b);
	// Two numbers are judged alike when both are accepted, or when both are rejected with the same
	// validator reason.
	const bool alike = validA == validB && (validA || reasonA == validatorReason());
	m_value = kept;
	// a validator re-colours its partner, whose validator asks back and gets
	// the result of these numbers: this field is judged by its own text again
	revalidate();
	return alike;
}

QString ValidatingLineEdit::validatorReason() const {
	return m_validator != nullptr ? m_validator->toolTip() : QString();
}

// True when the typed number equals the value, or equals what the field would read back from the
// value's shown text.
bool ValidatingLineEdit::isShownAs(double typed, double value) {
	if (typed == value)
		return true;
	bool ok = false;
	const double shown = Locale().toDoubleWithFallback(shownText(value), &ok);
	return ok && typed == shown;
}

// setText restyles the field and, through isValid, stores the parsed shown text as the value when
// it is accepted.
void ValidatingLineEdit::setValue(double value) {
	setText(shownText(value));
	// an editable field has taken its value from the shown text, if acceptable
	if (isReadOnly() || !isEnabled())
		m_value = value;
}

void ValidatingLineEdit::setEnabled(bool enabled) {
	QLineEdit::setEnabled(enabled);
	// Enabled state decides whether the error or read-only style applies, so the field is
	// restyled.
	onTextChanged(QString());
}

void ValidatingLineEdit::setReadOnly(bool readOnly) {
	QLineEdit::setReadOnly(readOnly);
	onTextChanged(QString());
}

void ValidatingLineEdit::setFromParameter(const ZEB::Parameter& p, const ZEB::Unit& unit) {
	const char* const FUNC_ID = "[ValidatingLineEdit::setFromParameter]";
	// A parameter with an empty name clears the field.
	if (p.name.empty()) {
		setText("");
		return;
	}
	// The parameter's unit and the target unit must share a base unit; otherwise this throws.
	if (p.IO_unit.base_id() != unit.base_id()) {
		throw ZEB::Exception(ZEB::FormatString("Mismatching units, cannot relate unit if parameter '%1' "
											   "to requested target unit '%2'.").arg(p.IO_unit.name()).arg(unit.name()),
							 FUNC_ID);
	}
	setValue(p.get_value(unit));
}

void ValidatingLineEdit::setFromParameterOrClear(const ZEB::Parameter& p, const ZEB::Unit& unit) {
	// Behaves like setFromParameter, but clears the field instead of throwing.
	if (p.name.empty() || p.IO_unit.base_id() != unit.base_id())
		setText("");
	else
		setValue(p.get_value(unit));
}

void ValidatingLineEdit::setFromParameterOrDefault(const ZEB::Parameter& p, const ZEB::Parameter& defaultParameter) {
	// The default parameter's unit is the target, and its value is shown when p has an empty name.
	const ZEB::Unit& targetUnit = defaultParameter.IO_unit;
	if (p.name.empty()) {
		setValue(defaultParameter.get_value(targetUnit));
		return;
	}
	// The matching base unit is checked only in debug builds.
	Q_ASSERT(p.IO_unit.base_id() == targetUnit.base_id());
	setValue(p.get_value(targetUnit));
}

void ValidatingLineEdit::changeEvent(QEvent* event) {
	QLineEdit::changeEvent(event);
	// Restyles on every enabled-state change event, not only on calls to setEnabled.
	if (event->type() == QEvent::EnabledChange)
		onTextChanged(QString());
}

void ValidatingLineEdit::onEditingFinished() {
	// An invalid text finishes silently and stays shown in the error colour.
	if (isValid())
		emit editingFinishedSuccessfully();
}

void ValidatingLineEdit::onTextChanged(const QString&) {
	QString styleSheet;
	QString toolTip;
	// a disabled field shows its palette colours
	if (isEnabled() && isReadOnly()) {
		// The read-only style applies only under the :enabled selector.
		styleSheet = "QLineEdit:enabled { background-color: " + Style::ReadOnlyEditFieldBackground
				+ "; color: 'black'}";
	}
	else if (isEnabled() && !isValid()) {
		// The tool tip is the validator's reason only when the text parses as a number; otherwise
		// it is the field's own tool tip.
		styleSheet = "QLineEdit { background-color: " + Style::ErrorEditFieldBackground + ";}";
		// the validator explains the number it judged; a text that is no number gets the field's own words
		double number;
		if (isValidNumber(number))
			toolTip = validatorReason();
		if (toolTip.isEmpty())
			toolTip = m_toolTip;
	}
	// When neither case applies, the empty style sheet and tool tip clear any earlier error
	// styling.
	setStyleSheet(styleSheet);
	setToolTip(toolTip);
}

void disconnectLineEdits(QWidget* widget, QObject* receiver) {
	// findChildren searches all descendants, and each field has all of its connections to receiver
	// removed.
	for (QLineEdit* field : widget->findChildren<QLineEdit*>())
		QObject::disconnect(field, nullptr, receiver, nullptr);
}

} // namespace Loom
