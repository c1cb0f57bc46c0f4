#ifndef T2_MaterialDatabaseWidgetH
#define T2_MaterialDatabaseWidgetH

#include <QSet>
#include <QWidget>

#include <Loom_MaterialBase.h>

namespace Ui {
	class MaterialDatabaseWidget;
}

namespace Loom {
	class MaterialDatabaseSelectionWidget;
}

class Material;

/*! The materials tab of the database dialog and of the new-project wizard:
	the material browser over the whole material database, with buttons to
	add, edit, copy, remove and import user materials.
*/
class MaterialDatabaseWidget : public QWidget {
	Q_OBJECT
public:
	explicit MaterialDatabaseWidget(QWidget* parent = nullptr);
	~MaterialDatabaseWidget() override;

	/*! Fills the browser anew from the material database. */
	void init();
	void setEditButtonsVisible(bool visible);
	/*! Enables the edit and remove buttons. */
	void enableEditButtons(bool enable);
	/*! Points into the database; valid until the database changes. Null when nothing is selected. */
	Material* selectedMaterial() const;

	/*! The browser columns shown. */
	static const QSet<Loom::MaterialBase::parameter_t> VisibleParameters;

signals:
	void materialSelected(int id);
	void doubleClicked();
	void selectionChanged();

public slots:
	void onMaterialSelected(int id);
	void doubleClicked(int id);

protected:
	void changeEvent(QEvent* event) override;

private slots:
	void on_actionAddMaterial_triggered();
	void on_actionEditMaterial_triggered();
	void on_actionRemoveMaterial_triggered();
	void on_buttonCopy_clicked();
	void on_toolButtonImport_clicked();

private:
	/*! Runs the edit dialog on material; true and the result in material when accepted. */
	bool editMaterial(Material& material);
	/*! Stores material as new user material, refills the list and selects it. */
	void addAndSelect(const Material& material);

	Ui::MaterialDatabaseWidget*				m_ui;
	Loom::MaterialDatabaseSelectionWidget*	m_selectionWidget;
	int										m_selectedMaterialId = -1;
};

#endif // T2_MaterialDatabaseWidgetH
