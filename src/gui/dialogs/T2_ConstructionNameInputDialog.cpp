#include "T2_ConstructionNameInputDialog.h"
#include "ui_T2_ConstructionNameInputDialog.h"

#include "T2_Construction.h"

ConstructionNameInputDialog::ConstructionNameInputDialog(QWidget* parent) :
	QDialog(parent),
	m_ui(new Ui::ConstructionNameInputDialog)
{
	m_ui->setupUi(this);
}

ConstructionNameInputDialog::~ConstructionNameInputDialog() {
	delete m_ui;
}

int ConstructionNameInputDialog::show(const Construction& construction) {
	m_ui->lineEditName->setText(construction.name());
	m_ui->plainTextEditNotes->setPlainText(construction.notes());
	return exec();
}

QString ConstructionNameInputDialog::name() const {
	return m_ui->lineEditName->text();
}

QString ConstructionNameInputDialog::notes() const {
	return m_ui->plainTextEditNotes->toPlainText();
}
