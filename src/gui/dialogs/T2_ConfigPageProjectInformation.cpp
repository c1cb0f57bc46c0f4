/*
 * Edits the default project information in the Settings singleton through one embedded edit
 * widget, which reads that object in updateUi and writes into it in storeConfig.
 */
#include "T2_ConfigPageProjectInformation.h"
#include "ui_T2_ConfigPageProjectInformation.h"

#include "T2_Settings.h"

ConfigPageProjectInformation::ConfigPageProjectInformation(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::ConfigPageProjectInformation)
{
	m_ui->setupUi(this);
}

ConfigPageProjectInformation::~ConfigPageProjectInformation() {
	delete m_ui;
}

void ConfigPageProjectInformation::updateUi() {
	m_ui->projectInformationEditWidget->updateUi(Settings::instance().m_defaultProjectInformation);
}

bool ConfigPageProjectInformation::storeConfig() {
	m_ui->projectInformationEditWidget->storeData(Settings::instance().m_defaultProjectInformation);
	// Nothing on this page can refuse, so a dialog storing its pages in order always gets past
	// this one.
	return true;
}

void ConfigPageProjectInformation::changeEvent(QEvent* event) {
	QWidget::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		m_ui->retranslateUi(this);
}
