/*
 * Shows the material and construction databases in tabs and reduces the current selection to one
 * code: 0 for a usable material, 1 for a construction with layers, 2 for nothing usable.
 * isComplete and storeDocument both compute that code afresh, so the wizard's Finish state and
 * what gets stored always agree. A change of selection or of tab re-emits completeChanged, so
 * QWizard asks again.
 */
#include "T2_NewProjectWizardMaterialPage.h"
#include "ui_T2_NewProjectWizardMaterialPage.h"

#include "T2_Construction.h"
#include "T2_ConstructionDatabaseWidget.h"
#include "T2_Document.h"
#include "T2_MaterialConstructionTabWidget.h"
#include "T2_MaterialDatabaseWidget.h"

NewProjectWizardMaterialPage::NewProjectWizardMaterialPage(QWidget* parent) :
	QWizardPage(parent),
	m_ui(new Ui_NewProjectWizardMaterialPage)
{
	m_ui->setupUi(this);
	MaterialConstructionTabWidget* tabs = m_ui->widgetMaterialConstructionTab;
	tabs->init();
	setTitle(tr("Select material for first layer"));

	// templates are prepared but not offered yet
	m_ui->comboBoxTemplate->setVisible(false);
	m_ui->label->setVisible(false);
	m_ui->label_2->setVisible(false);
	m_ui->comboBoxTemplate->addItem(tr("New Project"));

	connect(tabs, &MaterialConstructionTabWidget::selectionChanged, this, &QWizardPage::completeChanged);
	connect(tabs, &MaterialConstructionTabWidget::tabChanged, this, &QWizardPage::completeChanged);
	connect(tabs, &MaterialConstructionTabWidget::doubleClicked, this, &NewProjectWizardMaterialPage::doubleClicked);

	// The databases are only browsed here, so their edit buttons are hidden.
	tabs->widgetMaterials()->setEditButtonsVisible(false);
	tabs->widgetConstructions()->setEditButtonsVisible(false);
}


NewProjectWizardMaterialPage::~NewProjectWizardMaterialPage() {
	delete m_ui;
}


int NewProjectWizardMaterialPage::selectedMaterialOrConstruction() const {
	const MaterialConstructionTabWidget* tabs = m_ui->widgetMaterialConstructionTab;
	switch (tabs->selectedTab()) {
		case 0: {
			const Material* material = tabs->widgetMaterials()->selectedMaterial();
			// lambda(0, HeatFlowHorizontal) and mu(0) must both be positive; a material that fails
			// either check yields 2, just like no selection.
			if (material != nullptr && material->lambda(0, HeatFlowHorizontal) > 0 && material->mu(0) > 0)
				return 0;
			return 2;
		}
		case 1: {
			const Construction* construction = tabs->widgetConstructions()->m_selectedConstruction;
			// A construction without layers counts as no selection.
			return construction != nullptr && !construction->layers.empty() ? 1 : 2;
		}
		default:
			return 2;
	}
}


bool NewProjectWizardMaterialPage::isComplete() const {
	return selectedMaterialOrConstruction() != 2;
}


void NewProjectWizardMaterialPage::storeDocument(Document& document) const {
	const MaterialConstructionTabWidget* tabs = m_ui->widgetMaterialConstructionTab;
	switch (selectedMaterialOrConstruction()) {
		case 0:
			// A chosen material becomes the only layer, with the width 0.1; any layers the
			// document had are replaced.
			document.m_inputData.m_layers = {MaterialLayer(*tabs->widgetMaterials()->selectedMaterial(), 0.1)};
			break;
		case 1:
			document.m_inputData.m_layers = tabs->widgetConstructions()->m_selectedConstruction->layers;
			break;
		default:
			break;
	}
}


void NewProjectWizardMaterialPage::changeEvent(QEvent* event) {
	QWizardPage::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		m_ui->retranslateUi(this);
}


void NewProjectWizardMaterialPage::on_comboBoxTemplate_currentIndexChanged(int index) {
	// Only index 0, the single item the constructor adds, enables the database lists and their
	// info label; any other index disables them.
	const bool enabled = index == 0;
	m_ui->widgetMaterialConstructionTab->widgetMaterials()->setEnabled(enabled);
	m_ui->widgetMaterialConstructionTab->widgetConstructions()->setEnabled(enabled);
	m_ui->labelMaterialSelectInfo->setEnabled(enabled);
}
