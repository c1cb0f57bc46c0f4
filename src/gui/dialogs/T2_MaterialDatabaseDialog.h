#ifndef T2_MaterialDatabaseDialogH
#define T2_MaterialDatabaseDialogH

#include <QDialog>

namespace Ui {
	class MaterialDatabaseDialog;
}

class Construction;
class Material;
class QShortcut;

/*! Browses the material and the construction database, either to pick one
	material or construction for the current construction or to maintain the
	databases. Made once and kept; each run keeps tab, selection and geometry.
*/
class MaterialDatabaseDialog : public QDialog {
	Q_OBJECT
public:
	explicit MaterialDatabaseDialog(QWidget* parent = nullptr);
	~MaterialDatabaseDialog() override;

	/*! Runs the selection mode: 0 a material was chosen (m_selectedMaterial), 1 a
		construction (m_selectedConstruction), 2 nothing usable (both null). */
	int selectedMaterialOrConstruction();
	/*! Runs the edit mode, with the single button Close. */
	void editDatabase();

	/*! Place and size of the dialog when it opens on a screen of the given size. */
	static QRect openingGeometry(const QSize& screen);
	/*! Warns of each database file found damaged or unreadable since the last call,
		whatever read it, one message box each. */
	static void showDatabaseNotices(QWidget* parent);

	/*! Chosen in the last selection run; both point into the databases. */
	Construction*	m_selectedConstruction = nullptr;
	Material*		m_selectedMaterial = nullptr;

public slots:
	void on_buttonBox_accepted();
	void on_buttonBox_rejected();
	void doubleClick();
	void on_pushButtonInformation_clicked();
	void showHelp();

protected:
	void changeEvent(QEvent* event) override;

private:
	/*! The material or construction chosen on the current tab; 0, 1 or 2 as above. */
	int takeSelection();

	Ui::MaterialDatabaseDialog*	m_ui;
	QShortcut*					m_helpShortcut;
};

#endif // T2_MaterialDatabaseDialogH
