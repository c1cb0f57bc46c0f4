#ifndef T2_MaterialEditWidgetH
#define T2_MaterialEditWidgetH

#include <QWidget>

#include "T2_Construction.h"

namespace Ui {
	class MaterialEditWidget;
}

class ConstructionTableWidget;

namespace Loom {
	class ValidatingLineEdit;
}

/*! The layer property panel: width, colour, name and material values of one
	layer. Every edit of a project layer becomes an undo command; the panel
	never writes the document itself. In construction mode it edits only the
	layer widths of a private copy of a construction.
*/
class MaterialEditWidget : public QWidget {
	Q_OBJECT
public:
	explicit MaterialEditWidget(QWidget* parent = nullptr);
	~MaterialEditWidget() override;

	/*! Project mode: shows layer layerIndex of the current document. */
	void updateUi(ConstructionTableWidget* table, unsigned int layerIndex);
	/*! Construction mode: shows layer layerIndex of a copy of the construction. */
	void updateUi(ConstructionTableWidget* table, const Construction& construction, unsigned int layerIndex);
	/*! The state without a layer. */
	void clear();

	/*! The index of the layer shown, -1 for none. */
	int layerIndex() const { return m_layerIndex; }

signals:
	void constructionChanged(const Construction& construction);

private slots:
	void on_pushButtonColor_clicked();
	void on_lineEditMaterialName_editingFinished();
	void doubleEditingFinished();
	/*! Colours the name field red while it holds a name that would be refused. */
	void markRefusedName(const QString& name);

private:
	void updateUi(const MaterialLayer& layer);
	/*! The direction of the current project, horizontal without one. */
	HeatFlowDirection heatFlowDirection() const;
	/*! The layer shown (of the copy or of the document); requires a layer index. */
	const MaterialLayer& shownLayer() const;
	/*! True when the shown layer is a project layer that commands may change. */
	bool editsProjectLayer() const;
	void editConstructionWidth();
	/*! Pushes the edit of a value field; a refused value gives way to the layer's. */
	void pushParameterCommand(Loom::ValidatingLineEdit* field);
	/*! The ranges of the value fields, in the units of the settings. */
	void setFieldLimits();
	QString widthUnit() const;
	/*! The unit of Aw as the settings show it. */
	QString awUnit() const;
	/*! The command text of a value field's edit, with %L1 for the layer number. */
	QString parameterCommandText(int type) const;
	/*! The shown layer's number as the user sees it, counted from 1. */
	int layerNumber() const;

	Ui::MaterialEditWidget*		m_ui;
	int							m_layerIndex = -1;
	ConstructionTableWidget*	m_table = nullptr;
	Construction				m_construction;
	/*! The material shown, against which the moisture contents are checked. */
	Material					m_shownMaterial;
	bool						m_constructionMode = false;
};

#endif // T2_MaterialEditWidgetH
