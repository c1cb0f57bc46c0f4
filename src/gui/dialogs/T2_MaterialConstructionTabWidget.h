#ifndef T2_MaterialConstructionTabWidgetH
#define T2_MaterialConstructionTabWidgetH

#include <QWidget>

namespace Ui {
	class MaterialConstructionTabWidget;
}

class ConstructionDatabaseWidget;
class MaterialDatabaseWidget;

/*! Two tabs, one with the material database, one with the construction database. */
class MaterialConstructionTabWidget : public QWidget {
	Q_OBJECT
public:
	explicit MaterialConstructionTabWidget(QWidget* parent = nullptr);
	~MaterialConstructionTabWidget() override;

	/*! Fills both lists; the owner calls it once after construction. */
	void init();
	MaterialDatabaseWidget* widgetMaterials() const;
	ConstructionDatabaseWidget* widgetConstructions() const;
	/*! 0 materials tab current, 1 constructions tab current, 2 otherwise. */
	int selectedTab() const;

signals:
	void tabChanged(int index);
	void selectionChanged();
	void doubleClicked();

protected:
	void changeEvent(QEvent* event) override;

private:
	Ui::MaterialConstructionTabWidget*	m_ui;
};

#endif // T2_MaterialConstructionTabWidgetH
