#ifndef T2_NewProjectWizardMaterialPageH
#define T2_NewProjectWizardMaterialPageH

#include <QWizardPage>

class Document;
class Ui_NewProjectWizardMaterialPage;

/*! The wizard's second page: the material of the first layer or a whole
	construction, chosen from the databases.
*/
class NewProjectWizardMaterialPage : public QWizardPage {
	Q_OBJECT
public:
	explicit NewProjectWizardMaterialPage(QWidget* parent);
	~NewProjectWizardMaterialPage() override;

	/*! 0 a usable material is chosen, 1 a construction with layers, 2 nothing usable. */
	int selectedMaterialOrConstruction() const;
	bool isComplete() const override;
	/*! Replaces the document's layers by the choice; leaves it alone without one. */
	void storeDocument(Document& document) const;

signals:
	void doubleClicked();

protected:
	void changeEvent(QEvent* event) override;

private slots:
	void on_comboBoxTemplate_currentIndexChanged(int index);

private:
	Ui_NewProjectWizardMaterialPage*	m_ui;
};

#endif // T2_NewProjectWizardMaterialPageH
