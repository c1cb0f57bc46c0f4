#include "T2_MaterialEditWidget.h"
#include "ui_T2_MaterialEditWidget.h"

#include <QColorDialog>

#include <limits>

#include <Loom_Style.h>

#include "T2_ConstructionTableWidget.h"
#include "T2_MaterialValueFormatter.h"
#include "T2_MoistStorageValidator.h"
#include "T2_Project.h"
#include "T2_Settings.h"
#include "T2_UndoLayerColor.h"
#include "T2_UndoMaterialName.h"
#include "T2_UndoMaterialParameters.h"

namespace {
	const QString SUPERSCRIPT_TWO = QString(QChar(0x00B2));
	const QString SUPERSCRIPT_THREE = QString(QChar(0x00B3));
	const QString ONE_HALF = QString(QChar(0x00BD));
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

	m_ui->labelW80->setText(tr("Moisture content at 80% RH [m%1/m%1]:").arg(SUPERSCRIPT_THREE));
	m_ui->labelWsat->setText(tr("Moisture content at saturation [m%1/m%1]:").arg(SUPERSCRIPT_THREE));

	// A width or material value must be a finite number above 0: the field
	// refuses anything else, so no command is ever made from it. Only Aw may
	// be shown as 0 (materials without capillary uptake); the command refuses
	// a typed 0.
	m_ui->lineEditWidth->setup(0, NO_MAXIMUM, tr("The layer width must be > 0."), false, false);
	m_ui->lineEditLambda->setup(0, NO_MAXIMUM, tr("The thermal conductivity must be > 0."), false, false);
	m_ui->lineEditMu->setup(0, NO_MAXIMUM, tr("The vapour resistance factor must be > 0."), false, false);
	m_ui->lineEditW80->setup(0, 1.0, tr("The moisture content at 80% humidity must be > 0 and lower than the "
										"saturation moisture content."), false, true);
	m_ui->lineEditWSat->setup(0, 1.0, tr("The moisture content at saturation must be larger than the moisture "
										 "content at 80% humidity and lower equal than 1.0."), false, false);
	m_ui->lineEditAw->setup(0, NO_MAXIMUM, tr("The water uptake coefficient must be > 0."), true, false);
	m_ui->lineEdit_sdValue->setup(0, NO_MAXIMUM, tr("The sd-value must be > 0."), true, false);
	m_ui->lineEditLambda->setFormatter(new MaterialValueFormatter(Material::MPT_Lambda));
	m_ui->lineEditMu->setFormatter(new MaterialValueFormatter(Material::MPT_Mu));
	m_ui->lineEditW80->setFormatter(new MaterialValueFormatter(Material::MPT_W80));
	m_ui->lineEditWSat->setFormatter(new MaterialValueFormatter(Material::MPT_Wsat));
	m_ui->lineEditAw->setFormatter(new MaterialValueFormatter(Material::MPT_Aw));
	m_ui->lineEdit_sdValue->setFormatter(new MaterialValueFormatter(Material::MPT_SdValue));
	m_ui->lineEdit_sdValue->setReadOnly(true);

	for (Loom::ValidatingLineEdit* field : {m_ui->lineEditWidth, m_ui->lineEditLambda, m_ui->lineEditMu,
											m_ui->lineEditW80, m_ui->lineEditWSat, m_ui->lineEditAw,
											m_ui->lineEdit_sdValue})
	{
		connect(field, &Loom::ValidatingLineEdit::editingFinishedSuccessfully,
				this, &MaterialEditWidget::doubleEditingFinished);
	}
}

MaterialEditWidget::~MaterialEditWidget() {
	Loom::disconnectLineEdits(this, this);
	delete m_ui;
}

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

HeatFlowDirection MaterialEditWidget::heatFlowDirection() const {
	const Document* doc = Project::instance().document();
	return doc != nullptr ? HeatFlowDirection(doc->m_projectInformation.m_heatFlowDirection) : HeatFlowHorizontal;
}

void MaterialEditWidget::updateUi(const MaterialLayer& layer) {
	m_ui->lineEditW80->setValidator(new MoistStorageValidator(nullptr, true, m_ui->lineEditWSat));
	m_ui->lineEditWSat->setValidator(new MoistStorageValidator(nullptr, false, m_ui->lineEditW80));
	const Material& m = layer.material;
	m_ui->lineEditMaterialName->setText(m.name);
	const bool editable = !m.isAir();
	for (Loom::ValidatingLineEdit* field : {m_ui->lineEditLambda, m_ui->lineEditW80, m_ui->lineEditWSat,
											m_ui->lineEditAw, m_ui->lineEditMu, m_ui->lineEdit_sdValue})
	{
		field->setEnabled(editable);
	}
	const HeatFlowDirection direction = heatFlowDirection();
	typedef T2_UndoMaterialParameters P;
	m_ui->lineEditLambda->setValue(P::displayedValue(layer, P::MPT_Lambda, direction));
	m_ui->lineEditMu->setValue(P::displayedValue(layer, P::MPT_Mu, direction));
	m_ui->lineEditW80->setValue(m.w_80);
	m_ui->lineEditWSat->setValue(m.w_sat);
	m_ui->lineEditAw->setValue(P::displayedValue(layer, P::MPT_Aw, direction));
	m_ui->pushButtonColor->setColor(m.color);

	QString unit;
	switch (Settings::instance().m_defaultLayerWidthUnit) {
		case LengthUnit::Centimetre:	unit = tr("cm"); break;
		case LengthUnit::Metre:			unit = tr("m"); break;
		case LengthUnit::Decimetre:		unit = tr("dm"); break;
		default:						unit = tr("mm");
	}
	m_ui->labelWidth->setText(tr("Layer width/height [%1]:").arg(unit));
	// the limit of the project files, in the unit shown
	const double maxWidth = MaterialLayer::MAX_WIDTH * P::widthUnitFactor();
	m_ui->lineEditWidth->setup(0, maxWidth, tr("The layer width must be > 0 and at most %L1 %2.").arg(maxWidth).arg(unit),
							   false, true);
	m_ui->lineEditWidth->setValue(P::displayedValue(layer, P::MPT_Width, direction));
	if (m.sd_value == 0) {
		m_ui->lineEditWidth->setEnabled(true);
		m_ui->lineEdit_sdValue->setValue(layer.mu() * layer.width(LengthUnit::Metre));
	}
	else {
		// a foil or membrane is given by its sd value, which fixes the width
		m_ui->lineEditWidth->setEnabled(false);
		m_ui->lineEdit_sdValue->setValue(m.sd_value);
	}
	const QString awUnit = Settings::instance().m_awInSeconds ? tr("Water absorption coefficient [kg/m%1s%2]:")
															  : tr("Water absorption coefficient [kg/m%1h%2]:");
	m_ui->labelAw->setText(awUnit.arg(SUPERSCRIPT_TWO, ONE_HALF));
}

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

void MaterialEditWidget::updateSdFromFields() {
	const double width = m_ui->lineEditWidth->value() / T2_UndoMaterialParameters::widthUnitFactor();
	m_ui->lineEdit_sdValue->setValue(m_ui->lineEditMu->value() * width);
}

void MaterialEditWidget::doubleEditingFinished() {
	if (T2_RefreshGuard::active() || m_layerIndex == -1 || (!m_constructionMode && !editsProjectLayer()))
		return;
	Loom::ValidatingLineEdit* field = qobject_cast<Loom::ValidatingLineEdit*>(sender());
	if (field == nullptr || field == m_ui->lineEdit_sdValue)
		return;
	if (!field->isValid()) {
		// changed in between to something unacceptable: show the layer's value again
		field->setValue(T2_UndoMaterialParameters::displayedValue(shownLayer(), parameterType(*m_ui, field),
																  heatFlowDirection()));
		return;
	}
	if (m_constructionMode)
		editConstructionWidth();
	else
		pushParameterCommand(field);
}

void MaterialEditWidget::editConstructionWidth() {
	if (sender() == m_ui->lineEditWidth) {
		MaterialLayer& layer = m_construction.layer(unsigned(m_layerIndex));
		const double width = m_ui->lineEditWidth->value() / T2_UndoMaterialParameters::widthUnitFactor();
		if (width != layer.width(LengthUnit::Metre)) {
			layer.setWidth(width, LengthUnit::Metre);
			emit constructionChanged(m_construction);
			if (m_table != nullptr)
				m_table->adjustLayers();
		}
		m_ui->lineEdit_sdValue->setValue(width * m_ui->lineEditMu->value());
	}
	else if (sender() == m_ui->lineEditMu) {
		updateSdFromFields();
	}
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

void MaterialEditWidget::pushParameterCommand(QObject* field) {
	typedef T2_UndoMaterialParameters P;
	const P::MaterialParameterType type = parameterType(*m_ui, field);
	P* cmd = new P(static_cast<Loom::ValidatingLineEdit*>(field), m_table,
				   parameterCommandText(type).arg(layerNumber()), type, unsigned(m_layerIndex));
	if (type == P::MPT_Mu)
		updateSdFromFields();
	cmd->pushIfValid();
}

void MaterialEditWidget::on_lineEditMaterialName_editingFinished() {
	if (T2_RefreshGuard::active() || !editsProjectLayer())
		return;
	(new T2_UndoMaterialName(m_ui->lineEditMaterialName, m_table,
		tr("change of the material name in layer %L1").arg(layerNumber()), unsigned(m_layerIndex)))->pushIfValid();
}

void MaterialEditWidget::on_pushButtonColor_clicked() {
	if (!editsProjectLayer())
		return;
	const QColor color = QColorDialog::getColor(shownLayer().material.color, this, tr("Select Layer Color"));
	if (!color.isValid())
		return;
	(new T2_UndoLayerColor(m_table, tr("change of the color of layer %L1").arg(layerNumber()), color,
						   unsigned(m_layerIndex)))->push();
}
