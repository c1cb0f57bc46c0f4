#include "T2_ClimateEditWidget.h"
#include "ui_T2_ClimateEditWidget.h"

#include <QEvent>

#include <Loom_FormatterBase.h>
#include <Loom_Locale.h>

#include "T2_ClimateGroups.h"
#include "T2_FieldRange.h"
#include "T2_GridColumnWidth.h"
#include "T2_Project.h"
#include "T2_UndoClimate.h"
#include "T2_UndoClimateAll.h"
#include "T2_UndoCommandBase.h"
#include "T2_WinterTemperatureValidator.h"

namespace {

/*! A typed value exactly (80.00005), a computed one to six significant digits (70.5882). */
class ClimateValueFormatter : public Loom::FormatterBase {
public:
	QString formatted(double value) override {
		const Loom::Locale locale;
		const QString exact = locale.toString(value, 'g', 8);
		bool ok = false;
		return locale.toDoubleWithFallback(exact, &ok) == value ? exact : locale.toString(value, 'g', 6);
	}
};

} // namespace

ClimateEditWidget::ClimateEditWidget(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::ClimateEditWidget)
{
	m_ui->setupUi(this);
	setFieldLimits();
	// long preset names must not widen the editor column: the list and the
	// tool tip show them whole
	m_ui->comboBoxClimatePresets->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
	m_ui->comboBoxClimatePresets->setMinimumContentsLength(24);
	connect(m_ui->comboBoxClimatePresets, &QComboBox::currentTextChanged,
			m_ui->comboBoxClimatePresets, &QComboBox::setToolTip);
	for (Loom::ValidatingLineEdit* field : { m_ui->lineEditClimateT, m_ui->lineEditClimateRH, m_ui->lineEditClimateRT })
		field->setFormatter(new ClimateValueFormatter);

	connect(m_ui->lineEditClimateT, &Loom::ValidatingLineEdit::editingFinishedSuccessfully,
			this, &ClimateEditWidget::doubleEditingFinishedTemperature);
	connect(m_ui->lineEditClimateRH, &QLineEdit::editingFinished, this, &ClimateEditWidget::doubleEditingFinished);
	connect(m_ui->lineEditClimateRT, &QLineEdit::editingFinished, this, &ClimateEditWidget::doubleEditingFinished);
	connectPresets();
	connect(m_ui->radioButtonWinter, &QRadioButton::clicked, this, &ClimateEditWidget::radioButtonPeriod_clicked);
	connect(m_ui->radioButtonSummer, &QRadioButton::clicked, this, &ClimateEditWidget::radioButtonPeriod_clicked);
}

ClimateEditWidget::~ClimateEditWidget() {
	Loom::disconnectLineEdits(this, this);
	delete m_ui;
}

void ClimateEditWidget::updateUi(ConstructionTableWidget* table, bool inside) {
	// another side needs its own preset list
	const bool sideChanged = inside != m_inside;
	m_table = table;
	m_inside = inside;
	if (Project::instance().isValid())
		setAssessmentCondition(Project::instance().document()->m_inputData.m_assessmentConditions.type(), sideChanged);
}

void ClimateEditWidget::setAssessmentCondition(AssessmentConditions::StandardType type, bool force) {
	// disabling a focused field ends its edit: that is no user edit
	const T2_RefreshGuard guard;
	const bool enableUndo = m_enableUndo;
	m_enableUndo = false;
	const bool custom = type == AssessmentConditions::ST_Custom;
	m_ui->lineEditClimateT->setEnabled(custom);
	m_ui->lineEditClimateRH->setEnabled(custom);
	m_ui->lineEditClimateRT->setEnabled(custom);
	if (force || (m_standard != AssessmentConditions::StandardType(3) && type != m_standard)) {
		m_ui->comboBoxClimatePresets->clear();
		m_ui->comboBoxClimatePresets->addItems(climateGroups().getStrings(!m_inside, type));
		update();
	}
	m_standard = type;
	m_enableUndo = enableUndo;
}

void ClimateEditWidget::setAssessmentPeriod(bool condensationPeriod) {
	if (m_ui->radioButtonWinter->isChecked() == condensationPeriod)
		return;
	if (condensationPeriod)
		m_ui->radioButtonWinter->setChecked(true);
	else
		m_ui->radioButtonSummer->setChecked(true);
	update();
}

bool ClimateEditWidget::isCondensationPeriod() const {
	return m_ui->radioButtonWinter->isChecked();
}

void ClimateEditWidget::update() {
	if (!Project::instance().isValid())
		return;
	const T2_RefreshGuard guard;
	const bool enableUndo = m_enableUndo;
	m_enableUndo = false;
	const BoundaryCondition c = currentAssessmentCondition();
	updateTemperatureValidator();
	m_ui->lineEditClimateT->setValue(c.m_temperature);
	m_ui->lineEditClimateRH->setValue(c.m_relativeHumidity);
	// the calculation uses the surface resistance of the condensation period
	// in both periods, and that is the one an edit changes
	const AssessmentConditions& climate = Project::instance().document()->m_inputData.m_assessmentConditions;
	const BoundaryCondition& condensation = m_inside ? climate.condensationInsideCond() : climate.condensationOutsideCond();
	m_ui->lineEditClimateRT->setValue(condensation.m_surfaceResistance);
	updateComboIndex();
	m_enableUndo = enableUndo;
}

void ClimateEditWidget::updateTemperatureValidator() {
	// in the condensation period the warm side must not be colder than the
	// cold side; in the evaporation period the field's limits apply
	if (isCondensationPeriod() && Project::instance().isValid()) {
		m_ui->lineEditClimateT->setValidator(new WinterTemperatureValidator(m_inside, nullptr));
	}
	else {
		m_ui->lineEditClimateT->setValidator(nullptr);
	}
}

void ClimateEditWidget::updateComboIndex() {
	const bool enableUndo = m_enableUndo;
	m_enableUndo = false;
	QComboBox* box = m_ui->comboBoxClimatePresets;
	// presets describe the condensation period only
	box->setEnabled(isCondensationPeriod());
	if (isCondensationPeriod() && Project::instance().isValid()) {
		const BoundaryCondition c = currentAssessmentCondition();
		QString key = climateGroups().getString(c.m_temperature, c.m_relativeHumidity, c.m_surfaceResistance);
		// values of no preset are custom conditions, wherever that entry sorts in the language
		if (key.isEmpty())
			key = climateGroups().name(BCT_Custom, !m_inside);
		int index = box->findText(key, Qt::MatchExactly | Qt::MatchCaseSensitive);
		if (key.isEmpty() || index < 0)
			index = 0;
		if (index != box->currentIndex())
			box->setCurrentIndex(index);
	}
	m_enableUndo = enableUndo;
}

BoundaryCondition ClimateEditWidget::currentAssessmentCondition() const {
	if (!Project::instance().isValid())
		return BoundaryCondition();
	const AssessmentConditions& climate = Project::instance().document()->m_inputData.m_assessmentConditions;
	if (isCondensationPeriod())
		return m_inside ? climate.condensationInsideCond() : climate.condensationOutsideCond();
	return m_inside ? climate.evaporationInsideCond() : climate.evaporationOutsideCond();
}

int ClimateEditWidget::column0Width() const {
	return widestColumn0Item(m_ui->gridLayout);
}

void ClimateEditWidget::setColumn0Width(int width) {
	m_ui->gridLayout->setColumnMinimumWidth(0, width);
}

void ClimateEditWidget::doubleEditingFinishedTemperature() {
	if (!editable() || !enteredByUser(m_ui->lineEditClimateT))
		return;
	if (!m_ui->lineEditClimateT->isValid()) {
		m_ui->lineEditClimateT->setValue(currentAssessmentCondition().m_temperature);
		return;
	}
	pushClimateCommand(m_ui->lineEditClimateT,
					   (isCondensationPeriod() ? tr("change of the winter temperature on the %1")
											   : tr("change of the summer temperature on the %1")).arg(sideText()),
					   isCondensationPeriod() ? T2_UndoClimate::CT_TemperatureCondensation
											  : T2_UndoClimate::CT_TemperatureEvaporation);
}

void ClimateEditWidget::doubleEditingFinished() {
	if (!editable() || !enteredByUser(qobject_cast<QLineEdit*>(sender())))
		return;
	if (sender() == m_ui->lineEditClimateRH) {
		pushClimateCommand(m_ui->lineEditClimateRH,
						   (isCondensationPeriod() ? tr("change of the winter relative humidity on the %1")
												   : tr("change of the summer relative humidity on the %1")).arg(sideText()),
						   isCondensationPeriod() ? T2_UndoClimate::CT_RelativeHumidityCondensation
												  : T2_UndoClimate::CT_RelativeHumidityEvaporation);
	}
	else if (sender() == m_ui->lineEditClimateRT) {
		pushClimateCommand(m_ui->lineEditClimateRT,
						   tr("change of the surface resistance on the %1").arg(sideText()),
						   T2_UndoClimate::CT_SurfaceResistance);
	}
}

void ClimateEditWidget::comboBoxClimatePresetsCurrentIndexChanged(int) {
	if (!editable())
		return;
	// the command rebuilds the list, which must not come back here
	QComboBox* box = m_ui->comboBoxClimatePresets;
	disconnect(box, nullptr, this, nullptr);
	const BoundaryClimateType type = climateGroups().type(box->currentText());
	(new T2_UndoClimateAll(m_table, this, type,
		tr("change of the climate preset on the %1").arg(sideText()), m_inside))->pushIfValid();
	connectPresets();
	takeFocusFromRefusal(box);
}

bool ClimateEditWidget::editable() const {
	return m_enableUndo && !T2_RefreshGuard::active() && Project::instance().isValid();
}

void ClimateEditWidget::connectPresets() {
	QComboBox* box = m_ui->comboBoxClimatePresets;
	connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged),
			this, &ClimateEditWidget::comboBoxClimatePresetsCurrentIndexChanged);
	connect(box, QOverload<int>::of(&QComboBox::activated), this, &ClimateEditWidget::comboBoxClimatePresetsActivated);
}

void ClimateEditWidget::comboBoxClimatePresetsActivated() {
	// The entry shown, chosen again, keeps the side's values and sets the side, as a
	// value confirmed unchanged does: a side a project file left out is set so also
	// where the fields are read-only, and the custom entry standing for values of no
	// preset does not replace them. After a change of the entry the side is set already.
	if (!editable() || !isCondensationPeriod())
		return;
	// the step is the one the opening message names: typing refused in a field of the
	// side gives way to the side's values instead of stopping it
	update();
	pushClimateCommand(m_ui->lineEditClimateT, tr("change of the climate preset on the %1").arg(sideText()),
					   T2_UndoClimate::CT_TemperatureCondensation);
	takeFocusFromRefusal(m_ui->comboBoxClimatePresets);
}

void ClimateEditWidget::radioButtonPeriod_clicked() {
	update();
	takeFocusFromRefusal(qobject_cast<QWidget*>(sender()));
}

void takeFocusFromRefusal(QWidget* chosen) {
	// a field that took the focus back for a refused entry shows the document's value now
	if (chosen != nullptr && !chosen->hasFocus())
		chosen->setFocus(Qt::MouseFocusReason);
}

bool enteredByUser(const QLineEdit* field) {
	// the field has lost the focus already when the focus left it
	return field != nullptr && (field->isModified() || field->hasFocus());
}

void ClimateEditWidget::changeEvent(QEvent* event) {
	QWidget::changeEvent(event);
	// the preset names are rebuilt with the next standard update
	if (event->type() == QEvent::LanguageChange) {
		m_ui->retranslateUi(this);
		setFieldLimits();
	}
}

void ClimateEditWidget::setFieldLimits() {
	setFieldRange(m_ui->lineEditClimateT, IQ_Temperature, WinterTemperatureValidator::rangeSentence(),
				  WinterTemperatureValidator::unit());
	setFieldRange(m_ui->lineEditClimateRH, IQ_RelativeHumidity, tr("The relative humidity must be %1."), "%");
	setFieldRange(m_ui->lineEditClimateRT, IQ_SurfaceResistance, tr("The surface resistance must be %1."),
				  tr("m%1K/W").arg(QChar(0x00B2)));
}

QString ClimateEditWidget::sideText() const {
	return m_inside ? tr("warm side") : tr("cold side");
}

void ClimateEditWidget::pushClimateCommand(Loom::ValidatingLineEdit* field, const QString& text, int type) {
	T2_UndoClimate* command = new T2_UndoClimate(field, m_table, this, text, T2_UndoClimate::ClimateType(type), m_inside);
	// an accepted entry that changes nothing is shown as the document has it, as a landed
	// one is: the field keeps no typing for the Undo key to take back
	if (!command->isValid() && field->isValid())
		field->setValue(command->currentValue());
	command->pushIfValid();
}
