#ifndef Loom_MaterialDatabaseSelectionWidgetH
#define Loom_MaterialDatabaseSelectionWidgetH

#include <QItemSelection>
#include <QSet>
#include <QWidget>

#include <map>
#include <vector>

#include "Loom_MaterialBase.h"

namespace Loom {

namespace Ui {
	class MaterialDatabaseSelectionWidget;
}

class MaterialTableModel;
class MaterialTableProxyModel;
class MaterialDBItemDelegate;

/*! The material browser: filter fields, a sortable table with one column per
	chosen parameter, the selected material's name and remarks.
	The column widths are read from the settings store when the browser is
	shown and written when it is hidden.
*/
class MaterialDatabaseSelectionWidget : public QWidget {
	Q_OBJECT
public:
	MaterialDatabaseSelectionWidget(const QSet<MaterialBase::parameter_t>& parameters,
									const QString& organization, const QString& application,
									const QString& group, QWidget* parent);
	/*! The browser is usable after setup(). */
	explicit MaterialDatabaseSelectionWidget(QWidget* parent);
	~MaterialDatabaseSelectionWidget() override;

	/*! Chooses the visible parameters and where the column widths are kept. */
	void setup(const QSet<MaterialBase::parameter_t>& parameters, const QString& organization,
			   const QString& application, const QString& group);

	/*! Replaces the materials; the browser takes ownership. The selected
		material stays selected when it is among the new ones. */
	void setMaterials(const std::vector<MaterialBase*>& materials);
	/*! Selects the material's row; the filters are cleared when they hide it.
		Nothing is selected when no material has the id. */
	void selectMaterial(int id);

	void setDefaultColors();
	void setUserDefinedColors(const QColor& first, const QColor& second);
	void setUserColor(const QColor& color);
	void setAlternatingColors(bool alternating);

	void setMaterialNameFilter(const QString& filter);
	void setProducerFilter(const QString& filter);

	/*! Prefix of the settings key of a parameter's column width. */
	static QString parameterDescription(MaterialBase::parameter_t parameter);

public slots:
	void removeMaterial(int id);
	bool addMaterial(Loom::MaterialBase* material);
	bool changeMaterial(Loom::MaterialBase* material);

signals:
	/*! The selected material's id, -1 when the selection became empty. */
	void materialSelected(int id);
	/*! A row was double-clicked; its material's id or -1. */
	void doubleClickMaterials(int id);

protected:
	void showEvent(QShowEvent* event) override;
	void hideEvent(QHideEvent* event) override;

private slots:
	void onMaterialSelectionChanged(QItemSelection selected, QItemSelection);
	void onMaterialDoubleClicked(QModelIndex index);
	void on_comboBoxCategories_currentIndexChanged(int index);
	void on_lineEditMaterialNameFilter_textChanged(const QString& arg1);
	void on_lineEditProducerFilter_textChanged(const QString& arg1);
	void updateColumnSizes(bool hasSettings);
	void on_lineEditSourceFilter_textChanged(const QString& arg1);
	void on_lineEditCommentFilter_textChanged(const QString& arg1);

private:
	/*! Default widths without stored ones: every column its content, the name column the rest of the table width. */
	void shareTableWidth();
	/*! Width the column needs to show its header and every entry in full. */
	int neededWidth(int column) const;
	/*! Width the header needs for its text, and the sort arrow in the sorted column. */
	int headerWidth(int column) const;
	/*! Width the columns may take without a horizontal scroll bar. */
	int tableRoom() const;
	void widenColumnsToContent();
	void clearFilters();
	const MaterialBase* materialAt(const QModelIndex& viewIndex) const;
	const MaterialBase* selectedMaterial() const;
	/*! Shows and reports the material as selected (null: nothing). */
	void showSelected(const MaterialBase* material);
	/*! Shows notes in the remarks box, each line a paragraph and a long one in parts. */
	void showNotes(const QString& notes);
	/*! Reports the selection when it is no longer the material reported last. */
	void followSelection();

	Ui::MaterialDatabaseSelectionWidget*					m_ui;
	MaterialTableModel*										m_model = nullptr;
	MaterialTableProxyModel*								m_proxyModel;
	MaterialDBItemDelegate*									m_delegate;
	std::map<MaterialBase::parameter_t, int>				m_defaultColumnWidths;
	std::vector<MaterialBase::parameter_t>					m_columnParameters;
	QString													m_organization;
	QString													m_application;
	QString													m_group;
	int														m_selectedId = -1;
};

} // namespace Loom

#endif // Loom_MaterialDatabaseSelectionWidgetH
