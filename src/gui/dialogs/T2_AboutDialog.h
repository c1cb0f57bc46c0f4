#ifndef T2_AboutDialogH
#define T2_AboutDialogH

#include <QDialog>

namespace Ui {
	class AboutDialog;
}

/*! The About box: the program's picture with its subtitle. The version,
	maker and link rows are filled but kept hidden. F1 asks the parent
	window for help.
*/
class AboutDialog : public QDialog {
	Q_OBJECT
public:
	explicit AboutDialog(QWidget* parent = nullptr);
	~AboutDialog() override;

public slots:
	/*! Opens the link in the desktop's mail program or web browser. */
	void label_linkActivated(QString link);

private:
	Ui::AboutDialog*	m_ui;
};

#endif // T2_AboutDialogH
