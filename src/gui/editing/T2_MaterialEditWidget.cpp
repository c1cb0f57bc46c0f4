/*
 * The panel beside the layer table that shows one layer's material and turns accepted edits into
 * changes: name, width, conductivity, vapour resistance, the moisture storage pair, water
 * absorption, colour and the derived sd value. For a project layer each accepted edit becomes an
 * undo command that changes the document. In construction mode the panel edits a private copy of a
 * construction, only its widths, and reports each change through constructionChanged. The updateUi
 * overloads set m_table, the mode and m_layerIndex and refill the fields under a T2_RefreshGuard,
 * so the handlers ignore edits that the refill itself reports. An m_layerIndex of -1 means no
 * layer is shown and stops every value handler.
 */
#include "T2_MaterialEditWidget.h"
#include "ui_T2_MaterialEditWidget.h"

#include <QColorDialog>

#include <limits>

#include <Loom_Style.h>

#include "T2_ConstructionTableWidget.h"
#include "T2_FieldRange.h"
#include "T2_MaterialValueFormatter.h"
#include "T2_MoistStorageValidator.h"
#include "T2_Project.h"
#include "T2_Settings.h"
#include "T2_TextFieldLimit.h"
#include "T2_UndoLayerColor.h"
#include "T2_UndoMaterialName.h"
#include "T2_UndoMaterialParameters.h"

namespace {
	const QString SUPERSCRIPT_TWO = QString(QChar(0x00B2));
	const QString SUPERSCRIPT_THREE = QString(QChar(0x00B3));
	const QString ONE_HALF = QString(QChar(0x00BD));
	// Upper bound of the sd-value field, so that field has no upper limit.
	const double NO_MAXIMUM = std::numeric_limits<double>::max();

	/*! The quantity a value field of the form edits. */
	T2_UndoMaterialParameters::MaterialParameterType parameterType(const Ui::MaterialEditWidget& ui, const QObject* field) {
		typedef T2_UndoMaterialParameters P;
		if (field == ui.lineEditWidth)
			return P::MPT_Width;
		if (field == ui.lineEditLambda)
			return P::MPT_Lambda;
		if (field == ui.lineEditMu)
			return P::MPT_Mu;
		if (field == ui.lineEditW80)
			return P::MPT_W80;
		if (field == ui.lineEditWSat)
			return P::MPT_Wsat;
		return P::MPT_Aw;
	}
}

MaterialEditWidget::MaterialEditWidget(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::MaterialEditWidget),
	m_construction(QCoreApplication::translate("Construction", "Unknown"))
{
	m_ui->setupUi(this);
	QPalette pal = palette();
	pal.setBrush(QPalette::All, QPalette::Base, QBrush(QColor(Loom::Style::EditFieldBackground)));
	setPalette(pal);
	m_ui->lineEditMaterialName->setPalette(pal);
	TextFieldLimit::apply(m_ui->lineEditMaterialName, TextLimits::NAME);

	m_ui->labelW80->setText(tr("Moisture content at 80% RH [m%1/m%1]:").arg(SUPERSCRIPT_THREE));
	m_ui->labelWsat->setText(tr("Moisture content at saturation [m%1/m%1]:").arg(SUPERSCRIPT_THREE));

	m_ui->lineEdit_sdValue->setup(0, NO_MAXIMUM, tr("The sd-value must be > 0."), true, false);
	setFieldLimits();
	m_ui->lineEditLambda->setFormatter(new MaterialValueFormatter(Material::MPT_Lambda));
	m_ui->lineEditMu->setFormatter(new MaterialValueFormatter(Material::MPT_Mu));
	m_ui->lineEditW80->setFormatter(new MaterialValueFormatter(Material::MPT_W80));
	m_ui->lineEditWSat->setFormatter(new MaterialValueFormatter(Material::MPT_Wsat));
	m_ui->lineEditAw->setFormatter(new MaterialValueFormatter(Material::MPT_Aw));
	m_ui->lineEdit_sdValue->setFormatter(new MaterialValueFormatter(Material::MPT_SdValue));
	m_ui->lineEdit_sdValue->setReadOnly(true);

	// Every value field, the read-only sd field included, reports a successful edit to one
	// handler, which tells the fields apart by sender().
	for (Loom::ValidatingLineEdit* field : {m_ui->lineEditWidth, m_ui->lineEditLambda, m_ui->lineEditMu,
											m_ui->lineEditW80, m_ui->lineEditWSat, m_ui->lineEditAw,
											m_ui->lineEdit_sdValue})
	{
		connect(field, &Loom::ValidatingLineEdit::editingFinishedSuccessfully,
				this, &MaterialEditWidget::doubleEditingFinished);
	}
	// The name is judged on every keystroke, so a refused name turns red while it is typed, not
	// only when the edit ends.
	connect(m_ui->lineEditMaterialName, &QLineEdit::textChanged, this, &MaterialEditWidget::markRefusedName);
}

// Called again on each refill, because the width and absorption units come from the settings and
// may have changed since the last call.
void MaterialEditWidget::setFieldLimits() {
	// the ranges of the project check: a field accepts exactly what the command and the calculation take
	typedef T2_UndoMaterialParameters P;
	setFieldRange(m_ui->lineEditWidth, IQ_Width, tr("The layer width must be %1."), widthUnit(), P::widthUnitFactor());
	setFieldRange(m_ui->lineEditLambda, IQ_Lambda, tr("The thermal conductivity must be %1."), tr("W/mK"));
	setFieldRange(m_ui->lineEditMu, IQ_Mu, tr("The vapour diffusion resistance factor must be %1."));
	// the validators judge the pair; a text that is no number is explained by the range
	setFieldRange(m_ui->lineEditW80, IQ_W80, MoistStorageValidator::rangeSentence(true), MoistStorageValidator::unit());
	setFieldRange(m_ui->lineEditWSat, IQ_Wsat, MoistStorageValidator::rangeSentence(false), MoistStorageValidator::unit());
	setFieldRange(m_ui->lineEditAw, IQ_Aw, tr("The water absorption coefficient must be %1."),
				  awUnit(), P::awFactor());
}

QString MaterialEditWidget::widthUnit() const {
	// Any unit other than centimetre, metre or decimetre falls to millimetre.
	switch (Settings::instance().m_defaultLayerWidthUnit) {
		case LengthUnit::Centimetre:	return tr("cm");
		case LengthUnit::Metre:			return tr("m");
		case LengthUnit::Decimetre:		return tr("dm");
		default:						return tr("mm");
	}
}

QString MaterialEditWidget::awUnit() const {
	// The setting picks per second or per hour; %1 and %2 become the superscript two and the
	// one-half sign.
	return (Settings::instance().m_awInSeconds ? tr("kg/m%1s%2") : tr("kg/m%1h%2")).arg(SUPERSCRIPT_TWO, ONE_HALF);
}

void MaterialEditWidget::markRefusedName(const QString& name) {
	const bool refused = !Material::isValidName(name);
	m_ui->lineEditMaterialName->setStyleSheet(refused ? "QLineEdit { background-color: "
													  + Loom::Style::ErrorEditFieldBackground + ";}" : QString());
	m_ui->lineEditMaterialName->setToolTip(refused ? tr("The material name must not be empty.")
												   : tr("The name of the material of the selected layer."));
}

MaterialEditWidget::~MaterialEditWidget() {
	// The field signals to this panel are cut before the form is deleted, so the handlers that
	// read m_ui are not reached while the fields are torn down.
	Loom::disconnectLineEdits(this, this);
	delete m_ui;
}

// Project mode: the name becomes editable and the colour button is enabled. Without a document the
// fields keep their old content. An index past the last layer clears the panel.
void MaterialEditWidget::updateUi(ConstructionTableWidget* table, unsigned int layerIndex) {
	// a focused field that is refilled or disabled reports a finished edit: it must not become a command
	const T2_RefreshGuard guard;
	m_table = table;
	m_constructionMode = false;
	m_ui->lineEditMaterialName->setReadOnly(false);
	m_ui->pushButtonColor->setEnabled(true);
	const Document* doc = Project::instance().document();
	if (doc == nullptr)
		return;
	if (layerIndex >= doc->m_inputData.m_layers.size()) {
		clear();
		return;
	}
	updateUi(doc->m_inputData.m_layers[layerIndex]);
	m_layerIndex = int(layerIndex);
}

// Construction mode shows the layer from a copy of the construction, so width edits change only
// m_construction and never the document.
void MaterialEditWidget::updateUi(ConstructionTableWidget* table, const Construction& construction,
								  unsigned int layerIndex)
{
	const T2_RefreshGuard guard;
	m_table = table;
	m_constructionMode = true;
	// name and colour belong to the construction database, not to this panel
	m_ui->lineEditMaterialName->setReadOnly(true);
	m_ui->pushButtonColor->setEnabled(false);
	m_construction = construction;
	if (layerIndex >= m_construction.layers.size()) {
		clear();
		return;
	}
	updateUi(m_construction.layer(layerIndex));
	m_layerIndex = int(layerIndex);
}

// Resets the width to 10 and the labels to millimetre and per-second units, whatever the settings
// say; the next refill of a layer relabels them.
void MaterialEditWidget::clear() {
	const T2_RefreshGuard guard;
	m_ui->lineEditWidth->setValue(10);
	m_ui->lineEditMaterialName->setText(QString());
	for (Loom::ValidatingLineEdit* field : {m_ui->lineEditLambda, m_ui->lineEditMu, m_ui->lineEditW80,
											m_ui->lineEditWSat, m_ui->lineEditAw, m_ui->lineEdit_sdValue})
	{
		field->setText(QString());
	}
	m_layerIndex = -1;
	m_ui->labelWidth->setText(tr("Layer width/height [%1]:").arg(tr("mm")));
	m_ui->labelAw->setText(tr("Water absorption coefficient [kg/m%1s%2]:").arg(SUPERSCRIPT_TWO, ONE_HALF));
}

// Without a document the values are shown for horizontal heat flow.
HeatFlowDirection MaterialEditWidget::heatFlowDirection() const {
	const Document* doc = Project::instance().document();
	return doc != nullptr ? HeatFlowDirection(doc->m_projectInformation.m_heatFlowDirection) : HeatFlowHorizontal;
}

// Validators are created anew on each refill and hold a pointer to m_shownMaterial, so the shown
// material must live in this member and not in the caller's layer. Each field of the pair gets the
// other field as its partner.
void MaterialEditWidget::updateUi(const MaterialLayer& layer) {
	// the pair is checked against the layer's values, as the command checks it
	m_shownMaterial = layer.material;
	m_ui->lineEditW80->setValidator(new MoistStorageValidator(&m_shownMaterial, true, m_ui->lineEditWSat));
	m_ui->lineEditWSat->setValidator(new MoistStorageValidator(&m_shownMaterial, false, m_ui->lineEditW80));
	const Material& m = layer.material;
	TextFieldLimit::setText(m_ui->lineEditMaterialName, m.name);
	// For air only the width stays editable; the material values are disabled.
	const bool editable = !m.isAir();
	for (Loom::ValidatingLineEdit* field : {m_ui->lineEditLambda, m_ui->lineEditW80, m_ui->lineEditWSat,
											m_ui->lineEditAw, m_ui->lineEditMu, m_ui->lineEdit_sdValue})
	{
		field->setEnabled(editable);
	}
	// Width, conductivity, vapour resistance and absorption are shown through displayedValue for
	// this direction, while the moisture contents are shown as stored.
	const HeatFlowDirection direction = heatFlowDirection();
	typedef T2_UndoMaterialParameters P;
	m_ui->lineEditLambda->setValue(P::displayedValue(layer, P::MPT_Lambda, direction));
	m_ui->lineEditMu->setValue(P::displayedValue(layer, P::MPT_Mu, direction));
	m_ui->lineEditW80->setValue(m.w_80);
	m_ui->lineEditWSat->setValue(m.w_sat);
	m_ui->lineEditAw->setValue(P::displayedValue(layer, P::MPT_Aw, direction));
	m_ui->pushButtonColor->setColor(m.color);

	m_ui->labelWidth->setText(tr("Layer width/height [%1]:").arg(widthUnit()));
	setFieldLimits();
	m_ui->lineEditWidth->setValue(P::displayedValue(layer, P::MPT_Width, direction));
	// a foil or membrane is given by its sd value, which fixes the width
	m_ui->lineEditWidth->setEnabled(m.sd_value == 0);
	// the sd value the calculation uses: the stored mu, not the rounded one shown
	m_ui->lineEdit_sdValue->setValue(layer.mu() * layer.width(LengthUnit::Metre));
	m_ui->labelAw->setText(tr("Water absorption coefficient [%1]:").arg(awUnit()));
}

// Requires m_layerIndex to be in range, and in project mode also a document; callers check this
// through editsProjectLayer or the refill that set the index.
const MaterialLayer& MaterialEditWidget::shownLayer() const {
	const unsigned int i = unsigned(m_layerIndex);
	if (m_constructionMode)
		return m_construction.layer(i);
	return Project::instance().document()->m_inputData.m_layers[i];
}

bool MaterialEditWidget::editsProjectLayer() const {
	const Document* doc = Project::instance().document();
	return !m_constructionMode && doc != nullptr && m_layerIndex >= 0
		&& unsigned(m_layerIndex) < doc->m_inputData.m_layers.size();
}

// Edits reported during a refill, with no layer shown, or for a project layer that no longer
// exists are dropped before the field is looked at. The sd field only displays a derived value and
// is never committed.
void MaterialEditWidget::doubleEditingFinished() {
	if (T2_RefreshGuard::active() || m_layerIndex == -1 || (!m_constructionMode && !editsProjectLayer()))
		return;
	Loom::ValidatingLineEdit* field = qobject_cast<Loom::ValidatingLineEdit*>(sender());
	if (field == nullptr || field == m_ui->lineEdit_sdValue)
		return;
	if (!field->isValid())
		return;
	if (m_constructionMode)
		editConstructionWidth();
	else
		pushParameterCommand(field);
}

// Other fields are ignored here, because in construction mode only the width is edited.
void MaterialEditWidget::editConstructionWidth() {
	if (sender() != m_ui->lineEditWidth)
		return;
	MaterialLayer& layer = m_construction.layer(unsigned(m_layerIndex));
	// The field shows the width in the settings' unit; dividing by the factor gives metres, e.g.
	// 200 with a factor of 1000 gives 0.2 m.
	const double width = m_ui->lineEditWidth->value() / T2_UndoMaterialParameters::widthUnitFactor();
	// An unchanged width returns early, so no change is reported and the table is not adjusted.
	if (width == layer.width(LengthUnit::Metre))
		return;
	layer.setWidth(width, LengthUnit::Metre);
	// The sd value follows the new width, as it does on a refill.
	m_ui->lineEdit_sdValue->setValue(layer.mu() * layer.width(LengthUnit::Metre));
	emit constructionChanged(m_construction);
	if (m_table != nullptr)
		m_table->adjustLayers();
}

QString MaterialEditWidget::parameterCommandText(int type) const {
	typedef T2_UndoMaterialParameters P;
	switch (type) {
		case P::MPT_Width:	return tr("change of the layer width in layer %L1");
		case P::MPT_Lambda:	return tr("change of the thermal conductivity in layer %L1");
		case P::MPT_Mu:		return tr("change of the vapour diffusion resistance factor in layer %L1");
		case P::MPT_W80:	return tr("change of the moisture content at 80% RH in layer %L1");
		case P::MPT_Wsat:	return tr("change of the moisture content at saturation in layer %L1");
		default:			return tr("change of the water absorption coefficient in layer %L1");
	}
}

int MaterialEditWidget::layerNumber() const {
	// layers are numbered from 1 at the inside, as the layer table and the report show them
	return m_layerIndex + 1;
}

// The command reads its new value from the field. A command that the layer refuses is deleted
// unpushed.
void MaterialEditWidget::pushParameterCommand(Loom::ValidatingLineEdit* field) {
	typedef T2_UndoMaterialParameters P;
	const P::MaterialParameterType type = parameterType(*m_ui, field);
	P* cmd = new P(field, m_table, parameterCommandText(type).arg(layerNumber()), type, unsigned(m_layerIndex));
	if (cmd->isValid()) {
		cmd->push();
		return;
	}
	delete cmd;
	// nothing may look accepted that the layer did not take
	field->setValue(P::displayedValue(shownLayer(), type, heatFlowDirection()));
}

void MaterialEditWidget::on_lineEditMaterialName_editingFinished() {
	if (T2_RefreshGuard::active() || !editsProjectLayer())
		return;
	// a refused name stays red in the field; the layer keeps its name
	if (!Material::isValidName(m_ui->lineEditMaterialName->text()))
		return;
	T2_UndoMaterialName* command = new T2_UndoMaterialName(m_ui->lineEditMaterialName, m_table,
		tr("change of the material name in layer %L1").arg(layerNumber()), unsigned(m_layerIndex));
	// the name unchanged is shown as the layer has it, without typing to take back
	if (!command->isValid())
		TextFieldLimit::setText(m_ui->lineEditMaterialName, shownLayer().material.name);
	// Pushes only a command whose name differs from the layer's; a rejected command is not pushed.
	command->pushIfValid();
}

void MaterialEditWidget::on_pushButtonColor_clicked() {
	// Colour changes apply only to project layers, and the button is disabled in construction
	// mode.
	if (!editsProjectLayer())
		return;
	const QColor color = QColorDialog::getColor(shownLayer().material.color, this, tr("Select Layer Colour"));
	// A cancelled dialog returns an invalid colour, which leaves the layer unchanged.
	if (!color.isValid())
		return;
	(new T2_UndoLayerColor(m_table, tr("change of the colour of layer %L1").arg(layerNumber()), color,
						   unsigned(m_layerIndex)))->push();
}
