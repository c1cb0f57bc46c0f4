/*
 * Edits a copy of one material in a modal dialog. The constructor sets ranges and validators on
 * the fields, fills them from the material through init() and connects every field to
 * checkMaterial(). checkMaterial() composes a material from the fields and enables OK only when
 * that material is valid and not air and, for a foil, has a valid sd value. material() writes the
 * composed material, with the chosen colour, back into the copy only when all numeric fields are
 * valid, and returns the copy.
 */
#include "T2_MaterialEditDialog.h"
#include "ui_T2_MaterialEditDialog.h"

#include <QGuiApplication>
#include <QColorDialog>
#include <QScreen>
#include <QPushButton>
#include <QShortcut>

#include <limits>

#include "T2_FieldRange.h"
#include "T2_Globals.h"
#include "T2_MoistStorageValidator.h"
#include "T2_SdValueValidator.h"
#include "T2_TextFieldLimit.h"

namespace {

// Number of a field, -1 when its entry is invalid.
double fieldValue(const Loom::ValidatingLineEdit* field) {
	return field->isValid() ? field->value() : -1.0;
}

} // namespace

const QColor MaterialEditDialog::DEFAULT_COLOR(192, 192, 192);

MaterialEditDialog::MaterialEditDialog(Material material, QWidget* parent) :
	QDialog(parent),
	m_ui(new Ui::MaterialEditDialog),
	m_material(material)
{
	m_ui->setupUi(this);

	const QRect screen = QGuiApplication::primaryScreen()->geometry();
	// Example: a 1920 by 1080 screen gives 640 by 360 placed at (640, 360); a 1600 by 900 screen
	// gives the minimum of 600 by 350 placed at (500, 275).
	const int width = screen.width() > 1799 ? screen.width() / 3 : 600;
	const int height = screen.height() > 1049 ? screen.height() / 3 : 350;
	setGeometry((screen.width() - width) / 2, (screen.height() - height) / 2, width, height);

	m_ui->comboBox_category->addItems(MaterialCategory::getCategories());

	// the ranges of the layer panel and the project check, in the units beside the fields:
	// a material saved here is never refused in a layer
	setFieldRange(m_ui->lineEdit_rho, IQ_Density, tr("The density must be %1."), m_ui->label_rhoUnit->text());
	setFieldRange(m_ui->lineEdit_lambda, IQ_Lambda, tr("The thermal conductivity must be %1."),
				  m_ui->label_lambdaUnit->text());
	setFieldRange(m_ui->lineEdit_mew, IQ_Mu, tr("The vapour diffusion resistance factor must be %1."));
	setFieldRange(m_ui->lineEdit_aw, IQ_Aw, tr("The water uptake coefficient must be %1."), m_ui->label_awUnit->text());
	m_ui->lineEdit_sd->setup(0, std::numeric_limits<double>::max(), tr("The sd-value must be > 0."), false, false);
	// the width sd/µ of a layer of the foil follows both fields
	m_ui->lineEdit_sd->setValidator(new SdValueValidator(m_ui->lineEdit_mew));
	// Changing µ changes which sd values fit, so the sd field is validated again on each edit of
	// µ.
	connect(m_ui->lineEdit_mew, &QLineEdit::textChanged, m_ui->lineEdit_sd, &Loom::ValidatingLineEdit::revalidate);

	// The blank entry is the one for no type. The code compares the current index, not the item
	// data, with the TI_ values, so the entries must keep the order of those values.
	m_ui->comboBoxType->addItem(QString(), 4);
	m_ui->comboBoxType->addItem(tr("Wood"), Material::Wood);
	m_ui->comboBoxType->addItem(tr("Wood based"), Material::WoodBased);
	m_ui->comboBoxType->addItem(tr("Foil"), Material::Foil);
	m_ui->comboBoxType->setCurrentIndex(TI_None);
	setSdVisible(false);
	for (QLineEdit* field : {m_ui->lineEdit_name, m_ui->lineEdit_productId, m_ui->lineEdit_producer,
							 m_ui->lineEdit_source})
		TextFieldLimit::apply(field, TextLimits::NAME);
	TextFieldLimit::apply(m_ui->plainTextEdit_notes, TextLimits::NOTES);

	init();
	m_ui->pushButtonColor->setColor(m_color);

	const Loom::ValidatingLineEdit* numericFields[] = {
		m_ui->lineEdit_rho, m_ui->lineEdit_lambda, m_ui->lineEdit_mew, m_ui->lineEdit_w80,
		m_ui->lineEdit_wsat, m_ui->lineEdit_aw, m_ui->lineEdit_sd
	};
	for (const Loom::ValidatingLineEdit* field : numericFields) {
		connect(field, &QLineEdit::textChanged, this, &MaterialEditDialog::checkMaterial);
		connect(field, &Loom::ValidatingLineEdit::editingFinishedSuccessfully,
				this, &MaterialEditDialog::doubleEditingFinished);
	}
	const QLineEdit* textFields[] = {
		m_ui->lineEdit_name, m_ui->lineEdit_productId, m_ui->lineEdit_producer, m_ui->lineEdit_source
	};
	for (const QLineEdit* field : textFields)
		connect(field, &QLineEdit::textChanged, this, &MaterialEditDialog::checkMaterial);
	connect(m_ui->plainTextEdit_notes, &QPlainTextEdit::textChanged, this, [this] { checkMaterial(); });
	connect(m_ui->comboBox_category, &QComboBox::textActivated,
			this, &MaterialEditDialog::checkMaterial);

	checkMaterial();

	QShortcut* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
	connect(help, &QShortcut::activated, this, &MaterialEditDialog::onActionHelp_triggered);
}

MaterialEditDialog::~MaterialEditDialog() {
	delete m_ui;
}

void MaterialEditDialog::init() {
	// Each moisture field's validator is given the other field, so each field is checked against
	// the value of its partner.
	m_ui->lineEdit_w80->setValidator(new MoistStorageValidator(nullptr, true, m_ui->lineEdit_wsat));
	m_ui->lineEdit_wsat->setValidator(new MoistStorageValidator(nullptr, false, m_ui->lineEdit_w80));

	// For air, the conductivity and diffusion fields stay locked and a note says it cannot be
	// edited; checkMaterial() also keeps OK disabled for air.
	const bool air = m_material.isAir();
	m_ui->lineEdit_rho->setValue(m_material.rho);
	m_ui->lineEdit_lambda->setValue(m_material.lambda(0.0, HeatFlowHorizontal));
	m_ui->lineEdit_mew->setValue(m_material.mu(0.0));
	m_ui->lineEdit_aw->setValue(m_material.m_Aw);
	m_ui->lineEdit_w80->setValue(m_material.w_80);
	m_ui->lineEdit_wsat->setValue(m_material.w_sat);
	m_ui->lineEdit_lambda->setEnabled(!air);
	m_ui->lineEdit_mew->setEnabled(!air);

	TextFieldLimit::setText(m_ui->lineEdit_name, m_material.name);
	TextFieldLimit::setText(m_ui->lineEdit_producer, m_material.producer);
	TextFieldLimit::setText(m_ui->lineEdit_productId, m_material.productName);
	TextFieldLimit::setText(m_ui->lineEdit_source, m_material.dataSource);
	QStringList notes(m_material.notes);
	if (air)
		notes << tr("Air layer is not editable!");
	// Empty entries are dropped, so an empty notes text gives no leading blank line before the air
	// note.
	notes.removeAll(QString());
	TextFieldLimit::setText(m_ui->plainTextEdit_notes, notes.join('\n'));

	// findText gives -1 when the category name is not in the list, which leaves the combo box with
	// no current item.
	m_ui->comboBox_category->setCurrentIndex(
		m_ui->comboBox_category->findText(MaterialCategory::name(m_material.cat.category), Qt::MatchExactly | Qt::MatchCaseSensitive));
	// a new material has no colour yet; black would hide the layer's outline and hatch
	m_color = m_material.color.isValid() ? m_material.color : DEFAULT_COLOR;

	// The checks run in turn, so if a material has more than one flag the last matching type wins;
	// a foil also shows and fills the sd field.
	if (air)
		m_ui->comboBoxType->setCurrentIndex(TI_None);
	if (m_material.isWood())
		m_ui->comboBoxType->setCurrentIndex(TI_Wood);
	if (m_material.isWoodBased())
		m_ui->comboBoxType->setCurrentIndex(TI_WoodBased);
	if (m_material.isFoil()) {
		setSdVisible(true);
		m_ui->lineEdit_sd->setValue(m_material.sd_value);
		m_ui->comboBoxType->setCurrentIndex(TI_Foil);
	}
	checkMaterial();
}

Material MaterialEditDialog::composedMaterial() const {
	// Starts from the stored material, so members the dialog does not show, such as materialId,
	// are kept.
	Material m = m_material;
	m.name = m_ui->lineEdit_name->text();
	m.cat = MaterialCategory(static_cast<MaterialCategory::category_t>(
		MaterialCategory::getIndex(m_ui->comboBox_category->currentText())));
	m.notes = m_ui->plainTextEdit_notes->text();
	m.productName = m_ui->lineEdit_productId->text();
	m.producer = m_ui->lineEdit_producer->text();
	m.dataSource = m_ui->lineEdit_source->text();
	m.rho = fieldValue(m_ui->lineEdit_rho);
	m.m_lambda = fieldValue(m_ui->lineEdit_lambda);
	const double mu = fieldValue(m_ui->lineEdit_mew);
	// the published range stands for the stored factor only
	if (mu != m.m_mu) {
		m.m_mu = mu;
		m.mu_min = mu;
		m.mu_max = mu;
	}
	m.w_80 = fieldValue(m_ui->lineEdit_w80);
	m.w_sat = fieldValue(m_ui->lineEdit_wsat);
	m.m_Aw = fieldValue(m_ui->lineEdit_aw);
	const int type = m_ui->comboBoxType->currentIndex();
	// The first flag is always false, and sd is read only for a foil, so switching away from foil
	// keeps the previous sd_value in the material.
	m.setFlags(false, type == TI_Wood, type == TI_WoodBased, type == TI_Foil);
	if (type == TI_Foil)
		m.sd_value = fieldValue(m_ui->lineEdit_sd);
	return m;
}

// Composes the full material on each change only to decide the OK button; the argument is ignored
// so the slot fits textChanged.
void MaterialEditDialog::checkMaterial(const QString&) {
	const bool foil = m_ui->comboBoxType->currentIndex() == TI_Foil;
	const bool ok = composedMaterial().isValid() && !m_material.isAir()
			&& (!foil || m_ui->lineEdit_sd->isValid());
	m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(ok);
}

Material& MaterialEditDialog::material() {
	const Loom::ValidatingLineEdit* required[] = {
		m_ui->lineEdit_rho, m_ui->lineEdit_lambda, m_ui->lineEdit_mew,
		m_ui->lineEdit_w80, m_ui->lineEdit_wsat, m_ui->lineEdit_aw
	};
	// Leaves the stored material unchanged when a required field is invalid, so the caller gets
	// the material as it was before the dialog or after the last successful call.
	for (const Loom::ValidatingLineEdit* field : required) {
		if (!field->isValid())
			return m_material;
	}
	if (m_ui->comboBoxType->currentIndex() == TI_Foil && !m_ui->lineEdit_sd->isValid())
		return m_material;
	Material composed = composedMaterial();
	// The colour comes from m_color, not from the copy, so it is applied only here; the checks in
	// checkMaterial() see the colour of the stored material.
	composed.color = m_color;
	m_material = composed;
	return m_material;
}

void MaterialEditDialog::doubleEditingFinished() {
	checkMaterial();
}

void MaterialEditDialog::setSdVisible(bool visible) {
	m_ui->label_sd->setVisible(visible);
	m_ui->lineEdit_sd->setVisible(visible);
	m_ui->label_sdUnit->setVisible(visible);
}

void MaterialEditDialog::on_comboBoxType_currentIndexChanged(int index) {
	setSdVisible(index == TI_Foil);
	// a foil needs a valid sd value: OK must follow the type
	checkMaterial();
}

void MaterialEditDialog::on_pushButtonColor_clicked() {
	const QColor color = QColorDialog::getColor(m_color, this, tr("Select Layer Colour"));
	if (!color.isValid())
		return;
	m_ui->pushButtonColor->setColor(color);
	m_color = color;
	checkMaterial();
}

void MaterialEditDialog::on_pushButton_InfoMatProps_clicked() {
	Globals::instance().showHelpPage(Globals::HT_MaterialProperties);
}

void MaterialEditDialog::onActionHelp_triggered() {
	Globals::instance().showHelpPage(Globals::HT_MaterialEdit);
}

void MaterialEditDialog::changeEvent(QEvent* event) {
	QDialog::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		m_ui->retranslateUi(this);
}
