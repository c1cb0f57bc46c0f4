/*
 * Edits the name and notes of a construction in a modal dialog. show() copies both texts from the
 * construction into length-limited fields and runs the dialog. The caller reads name() and notes()
 * afterwards, whatever exec() returned. The dialog never writes into the construction, which it
 * only receives as const.
 */
#include "T2_ConstructionNameInputDialog.h"
#include "ui_T2_ConstructionNameInputDialog.h"

#include "T2_Construction.h"
#include "T2_InputLimits.h"
#include "T2_TextFieldLimit.h"

ConstructionNameInputDialog::ConstructionNameInputDialog(QWidget* parent) :
	QDialog(parent),
	m_ui(new Ui::ConstructionNameInputDialog)
{
	m_ui->setupUi(this);
	TextFieldLimit::apply(m_ui->lineEditName, TextLimits::NAME);
	TextFieldLimit::apply(m_ui->plainTextEditNotes, TextLimits::NOTES);
}

ConstructionNameInputDialog::~ConstructionNameInputDialog() {
	delete m_ui;
}

int ConstructionNameInputDialog::show(const Construction& construction) {
	TextFieldLimit::setText(m_ui->lineEditName, construction.name());
	TextFieldLimit::setText(m_ui->plainTextEditNotes, construction.notes());
	return exec();
}

QString ConstructionNameInputDialog::name() const {
	return m_ui->lineEditName->text();
}

QString ConstructionNameInputDialog::notes() const {
	return m_ui->plainTextEditNotes->text();
}
