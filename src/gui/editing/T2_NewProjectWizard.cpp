/*
 * Builds a two-page wizard: the first page edits the project information, prefilled from the
 * document, and the second picks a material or a construction. Accepting writes both choices back
 * into that same document. The material page decides whether the choice is complete. Its double
 * click, and F1 for help, reach this class through slots.
 */
#include "T2_NewProjectWizard.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWizardPage>

#include "T2_Document.h"
#include "T2_Globals.h"
#include "T2_NewProjectWizardMaterialPage.h"
#include "T2_ProjectInformationEditWidget.h"

NewProjectWizard::NewProjectWizard(QWidget* parent, Document& document) :
	QWizard(parent),
	m_document(&document),
	m_projectInfoPage(new QWizardPage(this)),
	m_projectInfoWidget(nullptr),
	m_materialPage(nullptr)
{
	setWindowTitle(tr("New Project Wizard"));

	m_projectInfoPage->setTitle(tr("Project Information"));
	m_projectInfoPage->resize(600, 400);
	QVBoxLayout* layout = new QVBoxLayout(m_projectInfoPage);
	QLabel* label = new QLabel(tr("Please enter the information for this new project. You can change the default "
								  "project information in the preferences dialog."), m_projectInfoPage);
	label->setWordWrap(true);
	layout->addWidget(label);
	m_projectInfoWidget = new ProjectInformationEditWidget(m_projectInfoPage);
	// The widget starts from the document's current information, so the wizard shows whatever
	// values the document already holds.
	m_projectInfoWidget->updateUi(m_document->m_projectInformation);
	layout->addWidget(m_projectInfoWidget);
	addPage(m_projectInfoPage);

	m_materialPage = new NewProjectWizardMaterialPage(this);
	addPage(m_materialPage);

	QShortcut* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
	connect(help, &QShortcut::activated, this, &NewProjectWizard::showHelp);
	connect(m_materialPage, &NewProjectWizardMaterialPage::doubleClicked, this, &NewProjectWizard::materialDoubleClicked);

	const QSize screen = QGuiApplication::primaryScreen()->size();
	// The window sits 50 pixels from the primary screen's top left and is 150 pixels smaller in
	// each direction; a 1920×1080 screen gives 1770×930.
	setGeometry(50, 50, screen.width() - 150, screen.height() - 150);
}


void NewProjectWizard::accept() {
	m_materialPage->storeDocument(*m_document);
	m_projectInfoWidget->storeData(m_document->m_projectInformation);
	QWizard::accept();
}


void NewProjectWizard::showHelp() {
	Globals::instance().showHelpPage(Globals::HT_NewProjectWizard);
}


void NewProjectWizard::materialDoubleClicked() {
	// A double click calls accept directly, so it never passes the Finish button, which QWizard
	// enables only for a complete page; this check stands in for that.
	if (m_materialPage->isComplete())
		accept();
}
