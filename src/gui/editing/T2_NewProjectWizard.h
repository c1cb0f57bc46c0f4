#ifndef T2_NewProjectWizardH
#define T2_NewProjectWizardH

#include <QWizard>

class Document;
class NewProjectWizardMaterialPage;
class ProjectInformationEditWidget;
class QWizardPage;

/*! Two pages for a new project: its information, then the first material or a
	whole construction from the databases. Accepting fills the given document.
*/
class NewProjectWizard : public QWizard {
	Q_OBJECT
public:
	NewProjectWizard(QWidget* parent, Document& document);

	/*! Stores the choices into the document, then closes as accepted. */
	void accept() override;

private slots:
	void showHelp();
	/*! A double click in a list finishes only a complete choice. */
	void materialDoubleClicked();

private:
	Document*						m_document;
	QWizardPage*					m_projectInfoPage;
	ProjectInformationEditWidget*	m_projectInfoWidget;
	NewProjectWizardMaterialPage*	m_materialPage;
};

#endif // T2_NewProjectWizardH
