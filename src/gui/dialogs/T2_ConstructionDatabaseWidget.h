#ifndef T2_ConstructionDatabaseWidgetH
#define T2_ConstructionDatabaseWidgetH

#include <QItemSelection>
#include <QWidget>

namespace Ui {
	class ConstructionDatabaseWidget;
}

class Construction;
class ConstructionDatabaseTableModel;

/*! The constructions tab: the construction database as a table with a
	preview (name, sketch, notes) of the selected construction, and buttons
	to edit name and notes, remove and import constructions.
*/
class ConstructionDatabaseWidget : public QWidget {
	Q_OBJECT
public:
	/*! The owner calls init() before use. */
	explicit ConstructionDatabaseWidget(QWidget* parent = nullptr);
	~ConstructionDatabaseWidget() override;

	/*! Creates the model over the construction database. */
	void init();
	/*! Shows or hides the edit and remove buttons. */
	void setEditButtonsVisible(bool visible);
	void enableEditButtons(bool enabled);

	/*! The selected construction of the database, null when none. Refreshed whenever the
		database changes, so it never outlives the element it points to. */
	Construction*	m_selectedConstruction = nullptr;

signals:
	void doubleClicked();
	void selectionChanged();

public slots:
	void selectConstruction(const Construction* c);
	void updateSelection(const QItemSelection& selected, const QItemSelection& deselected);
	void doubleClick(Construction* c, int layer);

protected:
	void changeEvent(QEvent* event) override;

private slots:
	void on_actionAddConstruction_triggered();
	void on_actionDeleteConstruction_triggered();
	void on_actionEditConstruction_triggered();
	void on_actionCopyConstruction_triggered();
	void on_toolButtonImport_clicked();
	/*! A reset drops the view's selection silently: forget the selected construction. */
	void onModelReset();

private:
	/*! Shows name, sketch and notes of the selected construction, or "None". */
	void updatePreview();

	Ui::ConstructionDatabaseWidget*		m_ui;
	ConstructionDatabaseTableModel*		m_model = nullptr;
	int									m_selectedRow = -1;
};

#endif // T2_ConstructionDatabaseWidgetH
