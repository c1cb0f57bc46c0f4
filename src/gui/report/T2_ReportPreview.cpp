#include "T2_ReportPreview.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

ReportPreview::ReportPreview(QWidget* parent) :
	QDialog(parent),
	m_label(new QLabel(this))
{
	setWindowTitle(tr("Report setup / Print preview"));
	QVBoxLayout* layout = new QVBoxLayout(this);
	m_label->setText(tr("The report preview is not available in this version."));
	layout->addWidget(m_label);
	QDialogButtonBox* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
	layout->addWidget(buttons);
}


void ReportPreview::updatePreview() {
	emit progress(100);
}


void ReportPreview::on_pushButtonPrint_clicked() {
	QMessageBox::information(this, tr("Print"), tr("Printing the report is not available in this version."));
}
