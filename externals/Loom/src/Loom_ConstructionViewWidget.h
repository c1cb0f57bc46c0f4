#ifndef Loom_ConstructionViewWidgetH
#define Loom_ConstructionViewWidgetH

#include <QWidget>

#include "Loom_ConstructionLayer.h"

class QToolBar;

namespace Loom {

namespace Ui {
	class ConstructionViewWidget;
}

class ConstructionView;

/*! A construction sketch with a toolbar of layer actions. The actions become
	signals that name the selected layer; in read-only mode they stay disabled.
*/
class ConstructionViewWidget : public QWidget {
	Q_OBJECT
public:
	explicit ConstructionViewWidget(QWidget* parent = nullptr);
	~ConstructionViewWidget() override;

	/*! Shows the layers. firstLabel stands at the start of the layer list, secondLabel at its end. */
	void setData(const QVector<ConstructionLayer>& layers, bool readOnly, QString firstLabel,
				 QString secondLabel, int visibleItems, bool horizontal);
	void clear();
	void updateView();
	void setBackground(const QColor& background);
	void markLayer(int index);
	void setToolbarVisible(bool visible);
	/*! Actions and toolbar become enabled only when enable is true and the widget is not read-only. */
	void enableToolBar(bool enable);

	ConstructionView* view() const;
	QToolBar* toolBar() const { return m_toolBar; }

public slots:
	void selectLayer(int index);

signals:
	void layerSelected(int index);
	void assignMaterial(int index);
	void insertLayer(int index, bool left);
	void moveLayer(int index, bool left);
	void removelayer(int index);

private slots:
	void on_actionAssign_material_triggered();
	void on_actionInsert_layer_left_triggered();
	void on_actionInsert_layer_right_triggered();
	void on_actionRemove_layer_triggered();
	void on_actionMove_layer_left_triggered();
	void on_actionMove_layer_right_triggered();
	void onLayerSelected(int index);
	void onLayerDoubleClicked(int index);

private:
	Ui::ConstructionViewWidget*	m_ui;
	QToolBar*					m_toolBar;
	bool						m_readOnly = true;
};

} // namespace Loom

#endif // Loom_ConstructionViewWidgetH
