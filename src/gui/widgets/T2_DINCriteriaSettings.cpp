/*
 * Chooses the DIN 4108-3 edition and the Aw limits, multiplying ReportSettings' per second^0.5
 * values by SECONDS_TO_HOURS to show them and dividing field values by it to store them. update()
 * fills the widget from a record without emitting; the radio-button slots, finished edits and
 * valid text changes emit DINCriteriaSettingsChanged, after which owners read the state with
 * updateReportSettings(). A preset edition makes the non-capillary field read-only, a user-defined
 * one makes it editable.
 */
#include "T2_DINCriteriaSettings.h"
#include "ui_T2_DINCriteriaSettings.h"

#include <QEvent>

#include <limits>

#include "T2_Material.h"
#include "T2_Settings.h"

namespace {

// ReportSettings holds Aw per second^0.5, the widget shows it per hour^0.5
const double SECONDS_TO_HOURS = Material::SQRT_SECONDS_PER_HOUR;

}

DINCriteriaSettings::DINCriteriaSettings(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::DINCriteriaSettings)
{
	// Runs before update() so that both fields have their range and message when values are first
	// set.
	m_ui->setupUi(this);
	setCodeTexts();
	// Either field finishing an edit goes to valueChanged(), which checks the sender's validity
	// again.
	for (Loom::ValidatingLineEdit* field : { m_ui->lineEditNonCapillar, m_ui->lineEditCapillarActive }) {
		connect(field, &Loom::ValidatingLineEdit::editingFinishedSuccessfully,
				this, &DINCriteriaSettings::valueChanged);
	}
	update(Settings::instance().m_reportSettings);

	// kept for update() and updateReportSettings(), but not offered
	for (QWidget* w : std::initializer_list<QWidget*>{ m_ui->labelCapillarActiveCaption, m_ui->lineEditCapillarActive,
			m_ui->labelUnit_2, m_ui->labelSideCheckCaption, m_ui->widgetSideCheck })
		w->hide();

	// Connected only after update() above, so filling the fields from the stored settings emits
	// nothing through valueTextChanged().
	connect(m_ui->lineEditNonCapillar, &QLineEdit::textChanged,
			this, &DINCriteriaSettings::valueTextChanged);
}

DINCriteriaSettings::~DINCriteriaSettings() {
	delete m_ui;
}

void DINCriteriaSettings::update(const ReportSettings& settings) {
	// Any type other than the three editions checks the user-defined button.
	switch (settings.m_DIN4108_3_Type) {
		case ReportSettings::DIN4108_3_2001: m_ui->radioButtonDIN4108_3_2001->setChecked(true); break;
		case ReportSettings::DIN4108_3_2014: m_ui->radioButtonDIN4108_3_2014->setChecked(true); break;
		case ReportSettings::DIN4108_3_2018: m_ui->radioButtonDIN4108_3_2018->setChecked(true); break;
		default: m_ui->radioButtonUserDefined->setChecked(true);
	}
	if (settings.m_capillaryCheckOneSide)
		m_ui->radioButtonOnSide->setChecked(true);
	else
		m_ui->radioButtonTwoSide->setChecked(true);
	m_ui->lineEditCapillarActive->setValue(settings.m_capillarActiveAw * SECONDS_TO_HOURS);
	// a preset edition shows the limit the report applies, not the stored user-defined one
	const bool userDefined = ReportSettings::nonCapillarAw(settings.m_DIN4108_3_Type) == 0;
	m_ui->lineEditNonCapillar->setValue(userDefined ? settings.m_nonCapillarAw * SECONDS_TO_HOURS
													: ReportSettings::nonCapillarAw(settings.m_DIN4108_3_Type));
	setDIN4108Accordance(settings.m_DIN4108_3_Type);
}

void DINCriteriaSettings::updateReportSettings(ReportSettings& settings) const {
	// The user-defined button is checked first; when none of the first three buttons is checked
	// the record gets the 2018 edition.
	if (m_ui->radioButtonUserDefined->isChecked())
		settings.m_DIN4108_3_Type = ReportSettings::DIN4108_3_UserDefined;
	else if (m_ui->radioButtonDIN4108_3_2001->isChecked())
		settings.m_DIN4108_3_Type = ReportSettings::DIN4108_3_2001;
	else if (m_ui->radioButtonDIN4108_3_2014->isChecked())
		settings.m_DIN4108_3_Type = ReportSettings::DIN4108_3_2014;
	else
		settings.m_DIN4108_3_Type = ReportSettings::DIN4108_3_2018;
	settings.m_capillaryCheckOneSide = m_ui->radioButtonOnSide->isChecked();
	// The inverse of update(): the shown value divided by SECONDS_TO_HOURS.
	settings.m_capillarActiveAw = m_ui->lineEditCapillarActive->value() / SECONDS_TO_HOURS;
	settings.m_nonCapillarAw = m_ui->lineEditNonCapillar->value() / SECONDS_TO_HOURS;
}

void DINCriteriaSettings::setDIN4108Accordance(ReportSettings::DIN4108_3_Type type) {
	// an unknown edition counts as user-defined, as its radio button shows
	const bool preset = type == ReportSettings::DIN4108_3_2001 || type == ReportSettings::DIN4108_3_2014
			|| type == ReportSettings::DIN4108_3_2018;
	// Read-only rather than disabled, so the preset limit stays readable and selectable.
	m_ui->lineEditNonCapillar->setReadOnly(preset);
}

void DINCriteriaSettings::on_radioButtonDIN4108_3_2001_clicked() {
	choosePresetEdition(ReportSettings::DIN4108_3_2001);
}

void DINCriteriaSettings::on_radioButtonDIN4108_3_2014_clicked() {
	choosePresetEdition(ReportSettings::DIN4108_3_2014);
}

void DINCriteriaSettings::on_radioButtonDIN4108_3_2018_clicked() {
	choosePresetEdition(ReportSettings::DIN4108_3_2018);
}

// Keeps the field's current value and only unlocks it.
void DINCriteriaSettings::on_radioButtonUserDefined_clicked() {
	setDIN4108Accordance(ReportSettings::DIN4108_3_UserDefined);
	emit DINCriteriaSettingsChanged();
}

void DINCriteriaSettings::choosePresetEdition(ReportSettings::DIN4108_3_Type type) {
	setDIN4108Accordance(type);
	// The preset limit replaces whatever the user typed.
	m_ui->lineEditNonCapillar->setValue(ReportSettings::nonCapillarAw(type));
	emit DINCriteriaSettingsChanged();
}

void DINCriteriaSettings::valueChanged() {
	// sender() is null when the slot is called directly, and then nothing is emitted.
	Loom::ValidatingLineEdit* field = qobject_cast<Loom::ValidatingLineEdit*>(sender());
	if (field != nullptr && field->isValid())
		emit DINCriteriaSettingsChanged();
}

void DINCriteriaSettings::valueTextChanged(const QString&) {
	// Emits on every text change that leaves a valid number, before editing finishes.
	if (m_ui->lineEditNonCapillar->isValid())
		emit DINCriteriaSettingsChanged();
}

void DINCriteriaSettings::changeEvent(QEvent* event) {
	QWidget::changeEvent(event);
	// retranslateUi() resets the texts from the form, so setCodeTexts() must follow to restore the
	// units and messages.
	if (event->type() == QEvent::LanguageChange) {
		m_ui->retranslateUi(this);
		setCodeTexts();
	}
}

void DINCriteriaSettings::setCodeTexts() {
	// Aw is shown per hour^0.5, whatever unit the preferences choose
	const QString unit = QString("kg/m%1h%2").arg(QChar(0x00B2)).arg(QChar(0x00BD));
	m_ui->labelUnit->setText(unit);
	m_ui->labelUnit_2->setText(unit);
	const QString toolTip = tr("The Aw value cannot be < 0.");
	// Both fields get the range 0 to the largest double and the same translated message.
	for (Loom::ValidatingLineEdit* field : { m_ui->lineEditNonCapillar, m_ui->lineEditCapillarActive })
		field->setup(0, std::numeric_limits<double>::max(), toolTip, false, true);
}
