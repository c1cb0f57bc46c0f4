/*
 * Chooses the drying reserve among none, 100, 250 or a custom value, shown in the field in g/(m2
 * a) and reported in kg/(m2 a): the presets give 0.1 and 0.25 directly, a custom value is divided
 * by 1000. setValue() snaps values near a preset to its button without emitting; radio-button
 * clicks and the Update button emit dryingReserveChanged. setNoCondensationCase() forces the
 * choice to none, disables the others and shows a message whose room is always kept in the layout.
 */
#include "T2_DryingReserveSettings.h"
#include "ui_T2_DryingReserveSettings.h"

#include <QEvent>

#include <cmath>
#include <limits>

#include <ZEB_math.h>

DryingReserveSettings::DryingReserveSettings(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::DryingReserveSettings)
{
	m_ui->setupUi(this);
	// the message keeps its room while hidden, so that showing it moves nothing
	QSizePolicy policy = m_ui->label_MessageNoCondensate->sizePolicy();
	policy.setRetainSizeWhenHidden(true);
	m_ui->label_MessageNoCondensate->setSizePolicy(policy);
	m_ui->label_MessageNoCondensate->hide();
	// Gives the custom field its range before any value is shown.
	setFieldLimits();
	for (QRadioButton* button : { m_ui->radioButton_NoDryingReserve, m_ui->radioButton_100DryingReserve,
			m_ui->radioButton_250DryingReserve, m_ui->radioButton_CustomDryingReserve })
		connect(button, &QRadioButton::clicked, this, &DryingReserveSettings::radioButtonClicked);
	// Shows or hides the field for whichever button the form starts with checked.
	updateEditVisibility();
}

DryingReserveSettings::~DryingReserveSettings() {
	delete m_ui;
}

void DryingReserveSettings::setValue(double value) {
	QRadioButton* button = m_ui->radioButton_CustomDryingReserve;
	// Values within NEAR_ZERO of 0, 100 or 250 select that button; a negative value also becomes 0
	// with "none", and 150 stays custom.
	if (value <= ZEB::NEAR_ZERO) {
		value = 0;
		button = m_ui->radioButton_NoDryingReserve;
	}
	else if (std::fabs(value - 100) <= ZEB::NEAR_ZERO) {
		value = 100;
		button = m_ui->radioButton_100DryingReserve;
	}
	else if (std::fabs(value - 250) <= ZEB::NEAR_ZERO) {
		value = 250;
		button = m_ui->radioButton_250DryingReserve;
	}
	m_ui->lineEdit_dryingReserve->setValue(value);
	// setChecked() does not emit clicked(), so showing a value reports nothing.
	button->setChecked(true);
	updateEditVisibility();
}

double DryingReserveSettings::dryingReserve() const {
	if (m_ui->radioButton_100DryingReserve->isChecked())
		return 0.1;
	if (m_ui->radioButton_250DryingReserve->isChecked())
		return 0.25;
	// A custom 180 g/(m2 a) gives 0.18 kg/(m2 a).
	if (m_ui->radioButton_CustomDryingReserve->isChecked())
		return m_ui->lineEdit_dryingReserve->value() / 1000;
	// Also the result when no button is checked.
	return 0;
}

void DryingReserveSettings::setNoCondensationCase(bool noCondensation) {
	// Passing false re-enables the choices but does not restore the previous one.
	if (noCondensation)
		m_ui->radioButton_NoDryingReserve->setChecked(true);
	for (QWidget* w : std::initializer_list<QWidget*>{ m_ui->radioButton_100DryingReserve,
			m_ui->radioButton_250DryingReserve, m_ui->radioButton_CustomDryingReserve,
			m_ui->label_3, m_ui->label_2 })
		w->setEnabled(!noCondensation);
	// the field stays editable for the custom choice only
	m_ui->lineEdit_dryingReserve->setEnabled(!noCondensation && m_ui->radioButton_CustomDryingReserve->isChecked());
	m_ui->label_MessageNoCondensate->setVisible(noCondensation);
}

// The visibility update comes first so that a preset's value is in the field when the signal goes
// out.
void DryingReserveSettings::radioButtonClicked() {
	updateEditVisibility();
	emit dryingReserveChanged(dryingReserve());
}

// Auto-connected by name in setupUi(); resends the current reserve, which is how a typed custom
// value reaches the owners.
void DryingReserveSettings::on_pushButtonUpdate_clicked() {
	emit dryingReserveChanged(dryingReserve());
}

void DryingReserveSettings::changeEvent(QEvent* event) {
	QWidget::changeEvent(event);
	if (event->type() == QEvent::LanguageChange) {
		m_ui->retranslateUi(this);
		setFieldLimits();
	}
}

void DryingReserveSettings::setFieldLimits() {
	m_ui->lineEdit_dryingReserve->setup(0, std::numeric_limits<double>::max(),
										tr("The drying reserve cannot be < 0."), false, true);
}

void DryingReserveSettings::updateEditVisibility() {
	const bool withReserve = !m_ui->radioButton_NoDryingReserve->isChecked();
	m_ui->lineEdit_dryingReserve->setVisible(withReserve);
	m_ui->label_editUnit->setVisible(withReserve);
	m_ui->pushButtonUpdate->setVisible(withReserve);
	// The field can be edited only for the custom choice; 100 and 250 write their value into it,
	// while "none" leaves the value and only hides the field.
	m_ui->lineEdit_dryingReserve->setEnabled(m_ui->radioButton_CustomDryingReserve->isChecked());
	if (m_ui->radioButton_100DryingReserve->isChecked())
		m_ui->lineEdit_dryingReserve->setValue(100);
	else if (m_ui->radioButton_250DryingReserve->isChecked())
		m_ui->lineEdit_dryingReserve->setValue(250);
}
