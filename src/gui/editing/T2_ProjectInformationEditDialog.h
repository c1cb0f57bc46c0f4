#ifndef T2_ProjectInformationEditDialogH
#define T2_ProjectInformationEditDialogH

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class ProjectInformationEditWidget;

/*! Edits the project information of the open project; accepting makes one
	undoable change, cancelling loses the edits.
*/
class ProjectInformationEditDialog : public QDialog {
	Q_OBJECT
public:
	explicit ProjectInformationEditDialog(QWidget* parent = nullptr);

	QLabel*							label;
	ProjectInformationEditWidget*	widget;
	QDialogButtonBox*				buttonBox;

public slots:
	void acceptChanges();
	void showHelp();

protected:
	void showEvent(QShowEvent* event) override;
	void changeEvent(QEvent* event) override;

private:
	void retranslate();
};

#endif // T2_ProjectInformationEditDialogH
