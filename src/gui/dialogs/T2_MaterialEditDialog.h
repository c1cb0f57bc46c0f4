#ifndef T2_MaterialEditDialogH
#define T2_MaterialEditDialogH

#include <QColor>
#include <QDialog>

#include "T2_Material.h"

namespace Ui {
	class MaterialEditDialog;
}

/*! Creates or changes one user material. Checks every entry while it is
	typed and enables OK only for a complete and valid material; writes to
	no database itself.
*/
class MaterialEditDialog : public QDialog {
	Q_OBJECT
public:
	MaterialEditDialog(Material material, QWidget* parent = nullptr);
	~MaterialEditDialog() override;

	/*! The material composed from the controls; the edited material unchanged while
		an entry is invalid. Starts from the edited material, so whatever the form does
		not show (dates, the sd value of a material that is no foil) is kept. */
	Material& material();

	/*! The colour of a material that has none of its own. */
	static const QColor DEFAULT_COLOR;

public slots:
	/*! Loads the edited material into the controls. */
	void init();
	void on_pushButtonColor_clicked();
	void on_pushButton_InfoMatProps_clicked();
	/*! Enables OK exactly for a valid material; the argument is ignored. */
	void checkMaterial(const QString& = QString());
	void onActionHelp_triggered();
	void doubleEditingFinished();
	void setSdVisible(bool visible);
	void on_comboBoxType_currentIndexChanged(int index);

protected:
	void changeEvent(QEvent* event) override;

private:
	/*! Positions of the type combo's items. */
	enum TypeItem {
		TI_None,
		TI_Wood,
		TI_WoodBased,
		TI_Foil
	};

	/*! A material with the form's texts and values; invalid numbers become -1. */
	Material composedMaterial() const;

	Ui::MaterialEditDialog*	m_ui;
	QColor					m_color;
	Material				m_material;
};

#endif // T2_MaterialEditDialogH
