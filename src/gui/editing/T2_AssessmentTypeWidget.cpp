#include "T2_AssessmentTypeWidget.h"
#include "ui_T2_AssessmentTypeWidget.h"

#include <QEvent>

#include "T2_AssessmentConditions.h"
#include "T2_ClimateEditWidget.h"
#include "T2_FieldRange.h"
#include "T2_GridColumnWidth.h"
#include "T2_Project.h"
#include "T2_UndoAssessmentType.h"
#include "T2_UndoCommandBase.h"

namespace {

const AssessmentConditions& documentClimate() {
	return Project::instance().document()->m_inputData.m_assessmentConditions;
}

// The accepted number of a field; a field holding no acceptable entry, or showing the
// document's value as it shows it, keeps the document's value exactly.
double acceptedOr(Loom::ValidatingLineEdit* field, double documentValue) {
	return field->isValid() && !field->isShownAs(field->value(), documentValue) ? field->value() : documentValue;
}

} // namespace

AssessmentTypeWidget::AssessmentTypeWidget(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::AssessmentTypeWidget)
{
	m_ui->setupUi(this);
	m_enableUndo = false;
	for (int t = AssessmentConditions::ST_Custom; t <= AssessmentConditions::ST_DIN4108_2024; ++t)
		m_ui->comboBoxAssessmentType->addItem(AssessmentConditions::typeString(AssessmentConditions::StandardType(t)), t);
	// no standard is shown until the first updateUi()
	m_ui->comboBoxAssessmentType->setCurrentIndex(-1);
	m_enableUndo = true;

	setFieldLimits();
	connect(m_ui->lineEditCondensationTime, &QLineEdit::editingFinished, this, &AssessmentTypeWidget::doubleEditingFinished);
	connect(m_ui->lineEditDryingTime, &QLineEdit::editingFinished, this, &AssessmentTypeWidget::doubleEditingFinished);
}

AssessmentTypeWidget::~AssessmentTypeWidget() {
	Loom::disconnectLineEdits(this, this);
	delete m_ui;
}

void AssessmentTypeWidget::updateUi() {
	if (!Project::instance().isValid())
		return;
	// disabling a focused period field ends its edit: that is no user edit
	const T2_RefreshGuard guard;
	const AssessmentConditions& climate = documentClimate();
	const int standard = climate.type();
	m_ui->comboBoxAssessmentType->setCurrentIndex(m_ui->comboBoxAssessmentType->findData(standard));
	enablePeriodFields(standard);
	m_ui->lineEditCondensationTime->setValue(climate.condensationTime(true));
	m_ui->lineEditDryingTime->setValue(climate.evaporationTime(true));
	if (m_climateWidget != nullptr)
		m_climateWidget->setAssessmentCondition(AssessmentConditions::StandardType(standard), true);
}

int AssessmentTypeWidget::type() const {
	return m_ui->comboBoxAssessmentType->currentData().toInt();
}

std::pair<double, double> AssessmentTypeWidget::times() const {
	const AssessmentConditions& climate = documentClimate();
	return { acceptedOr(m_ui->lineEditCondensationTime, climate.condensationTime(true)),
			 acceptedOr(m_ui->lineEditDryingTime, climate.evaporationTime(true)) };
}

int AssessmentTypeWidget::column0Width() const {
	return widestColumn0Item(m_ui->gridLayout);
}

void AssessmentTypeWidget::setColumn0Width(int width) {
	m_ui->gridLayout->setColumnMinimumWidth(0, width);
}

void AssessmentTypeWidget::on_comboBoxAssessmentType_currentIndexChanged(int index) {
	if (!editable())
		return;
	const int standard = m_ui->comboBoxAssessmentType->itemData(index).toInt();
	enablePeriodFields(standard);
	if (standard == documentClimate().type())
		return;
	(new T2_UndoAssessmentType(this, tr("change of the assessment type")))->pushIfValid();
	if (m_climateWidget != nullptr)
		m_climateWidget->setAssessmentCondition(AssessmentConditions::StandardType(standard), true);
	takeFocusFromRefusal(m_ui->comboBoxAssessmentType);
}

void AssessmentTypeWidget::on_comboBoxAssessmentType_activated(int index) {
	// another standard was applied on the index change; the one shown again sets what a
	// project file left out, where neither the list nor the fields change anything
	if (!editable()
		|| m_ui->comboBoxAssessmentType->itemData(index).toInt() != documentClimate().type())
		return;
	(new T2_UndoAssessmentType(this, tr("change of the assessment type")))->pushIfValid();
	takeFocusFromRefusal(m_ui->comboBoxAssessmentType);
}

void AssessmentTypeWidget::doubleEditingFinished() {
	Loom::ValidatingLineEdit* field = qobject_cast<Loom::ValidatingLineEdit*>(sender());
	const bool condensation = field == m_ui->lineEditCondensationTime;
	if (!editable() || (!condensation && field != m_ui->lineEditDryingTime) || !enteredByUser(field))
		return;
	// a refused entry keeps its error colouring and changes nothing
	if (!field->isValid())
		return;
	T2_UndoAssessmentType* command = new T2_UndoAssessmentType(this, condensation ? tr("change of the condensation period")
																				   : tr("change of the evaporation period"));
	// an entry that changes nothing is shown as the document has it, without typing to take back
	if (!command->isValid())
		field->setValue(condensation ? documentClimate().condensationTime(true) : documentClimate().evaporationTime(true));
	command->pushIfValid();
}

bool AssessmentTypeWidget::editable() const {
	return m_enableUndo && !T2_RefreshGuard::active() && Project::instance().isValid();
}

void AssessmentTypeWidget::changeEvent(QEvent* event) {
	QWidget::changeEvent(event);
	// the standards keep their names: the form holds no combo entries
	if (event->type() == QEvent::LanguageChange) {
		m_ui->retranslateUi(this);
		setFieldLimits();
	}
}

void AssessmentTypeWidget::setFieldLimits() {
	setFieldRange(m_ui->lineEditCondensationTime, IQ_PeriodLength, tr("The condensation period must be %1."), tr("d"));
	setFieldRange(m_ui->lineEditDryingTime, IQ_PeriodLength, tr("The evaporation period must be %1."), tr("d"));
}

void AssessmentTypeWidget::enablePeriodFields(int standard) {
	const bool custom = standard == AssessmentConditions::ST_Custom;
	m_ui->lineEditCondensationTime->setEnabled(custom);
	m_ui->lineEditDryingTime->setEnabled(custom);
}
