/*
 * Form that shows the texts of a project information record and writes them back. The constructor
 * gives the four name fields and the description each a TextFieldLimit, so what the user types or
 * pastes stops at its limit. updateUi shows values through TextFieldLimit::setText, which lets a
 * longer text read from a file stay whole. storeData copies each field's text back into the
 * record.
 */
#include "T2_ProjectInformationEditWidget.h"
#include "ui_T2_ProjectInformationEditWidget.h"

#include <QEvent>

#include "T2_InputLimits.h"
#include "T2_ProjectInformation.h"
#include "T2_TextFieldLimit.h"

ProjectInformationEditWidget::ProjectInformationEditWidget(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::ProjectInformationEditWidget)
{
	m_ui->setupUi(this);
	// Only column 1 stretches, so it takes all the width the form gains.
	m_ui->gridLayout->setColumnStretch(1, 1);
	for (QLineEdit* field : {m_ui->lineEditProjectName, m_ui->lineEditConstructionID, m_ui->lineEditUser,
							 m_ui->lineEditCompany})
		TextFieldLimit::apply(field, TextLimits::NAME);
	TextFieldLimit::apply(m_ui->textEditDescription, TextLimits::DESCRIPTION);
}

ProjectInformationEditWidget::~ProjectInformationEditWidget() {
	delete m_ui;
}

void ProjectInformationEditWidget::updateUi(const ProjectInformation& info) {
	// Going through the limit raises the allowed length to a longer value's own length instead of
	// cutting it.
	TextFieldLimit::setText(m_ui->lineEditProjectName, info.m_projectName);
	TextFieldLimit::setText(m_ui->lineEditConstructionID, info.m_constructionID);
	TextFieldLimit::setText(m_ui->lineEditUser, info.m_userName);
	TextFieldLimit::setText(m_ui->lineEditCompany, info.m_company);
	TextFieldLimit::setText(m_ui->textEditDescription, info.m_description);
}

void ProjectInformationEditWidget::storeData(ProjectInformation& info) const {
	info.m_projectName = m_ui->lineEditProjectName->text();
	info.m_constructionID = m_ui->lineEditConstructionID->text();
	info.m_userName = m_ui->lineEditUser->text();
	info.m_company = m_ui->lineEditCompany->text();
	info.m_description = m_ui->textEditDescription->text();
}

void ProjectInformationEditWidget::changeEvent(QEvent* event) {
	QWidget::changeEvent(event);
	// The form's labels are taken from the new language.
	if (event->type() == QEvent::LanguageChange)
		m_ui->retranslateUi(this);
}
