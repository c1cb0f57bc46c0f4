#include "T2_ProjectInformationEditWidget.h"
#include "ui_T2_ProjectInformationEditWidget.h"

#include <QEvent>

#include "T2_ProjectInformation.h"

ProjectInformationEditWidget::ProjectInformationEditWidget(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::ProjectInformationEditWidget)
{
	m_ui->setupUi(this);
	m_ui->gridLayout->setColumnStretch(1, 1);
}

ProjectInformationEditWidget::~ProjectInformationEditWidget() {
	delete m_ui;
}

void ProjectInformationEditWidget::updateUi(const ProjectInformation& info) {
	m_ui->lineEditProjectName->setText(info.m_projectName);
	m_ui->lineEditConstructionID->setText(info.m_constructionID);
	m_ui->lineEditUser->setText(info.m_userName);
	m_ui->lineEditCompany->setText(info.m_company);
	m_ui->textEditDescription->setPlainText(info.m_description);
}

void ProjectInformationEditWidget::storeData(ProjectInformation& info) const {
	info.m_projectName = m_ui->lineEditProjectName->text();
	info.m_constructionID = m_ui->lineEditConstructionID->text();
	info.m_userName = m_ui->lineEditUser->text();
	info.m_company = m_ui->lineEditCompany->text();
	info.m_description = m_ui->textEditDescription->toPlainText();
}

void ProjectInformationEditWidget::changeEvent(QEvent* event) {
	QWidget::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		m_ui->retranslateUi(this);
}
