/*
 * Wraps the project information widget in a dialog with a label and OK/Cancel buttons, all built
 * in code. Each time the dialog is shown, it reloads the widget from the open project's document.
 * OK turns the widget's contents into one undo command. Cancel only rejects, and the next show
 * overwrites whatever was typed.
 */
#include "T2_ProjectInformationEditDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QShortcut>

#include "T2_Globals.h"
#include "T2_Project.h"
#include "T2_ProjectInformationEditWidget.h"
#include "T2_UndoChangeProjectInfo.h"

ProjectInformationEditDialog::ProjectInformationEditDialog(QWidget* parent) :
	QDialog(parent)
{
	if (objectName().isEmpty())
		setObjectName("ProjectInformationEditDialog");
	resize(556, 420);
	QGridLayout* layout = new QGridLayout(this);
	label = new QLabel(this);
	label->setObjectName("label");
	label->setWordWrap(true);
	widget = new ProjectInformationEditWidget(this);
	widget->setObjectName("widget");
	buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	buttonBox->setObjectName("buttonBox");
	layout->addWidget(label, 0, 0, 1, 2);
	layout->addWidget(widget, 1, 0, 1, 2);
	// The buttons take only column 1, so they sit under the right part of the label and widget,
	// which span both columns.
	layout->addWidget(buttonBox, 2, 1);
	retranslate();

	connect(buttonBox, &QDialogButtonBox::accepted, this, &ProjectInformationEditDialog::acceptChanges);
	connect(buttonBox, &QDialogButtonBox::rejected, this, &ProjectInformationEditDialog::reject);
	QShortcut* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
	connect(help, &QShortcut::activated, this, &ProjectInformationEditDialog::showHelp);
}

void ProjectInformationEditDialog::acceptChanges() {
	// always one entry, also when nothing was changed
	T2_UndoChangeProjectInfo* command = new T2_UndoChangeProjectInfo(widget, tr("change of the project information"));
	// push hands the command to the undo stack, which runs its redo once before accept closes the
	// dialog.
	command->push();
	accept();
}

void ProjectInformationEditDialog::showHelp() {
	Globals::instance().showHelpPage(Globals::HT_MainWindow);
}

void ProjectInformationEditDialog::showEvent(QShowEvent* event) {
	// Without an open project, the widget keeps whatever it showed last.
	if (Project::instance().isValid())
		widget->updateUi(Project::instance().document()->m_projectInformation);
	QDialog::showEvent(event);
}

void ProjectInformationEditDialog::changeEvent(QEvent* event) {
	QDialog::changeEvent(event);
	// retranslate sets the title and label text again, because they are set in code and not by a
	// form.
	if (event->type() == QEvent::LanguageChange)
		retranslate();
}

void ProjectInformationEditDialog::retranslate() {
	setWindowTitle(tr("Edit Project Information"));
	label->setText(tr("Here you can edit the project information for the currently loaded project. "
					  "The information entered here appear on the printing calculation report.\n\n"
					  "New projects will initially get default project information, that can be edited "
					  "in the preferences dialog."));
}
