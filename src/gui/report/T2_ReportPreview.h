#ifndef T2_ReportPreviewH
#define T2_ReportPreviewH

#include <QDialog>

class QLabel;

/*! Stand-in for the report preview dialog until the report can be shown:
	it has the dialog's interface and says that the preview is not available.
*/
class ReportPreview : public QDialog {
	Q_OBJECT
public:
	explicit ReportPreview(QWidget* parent);

	/*! Renders the preview again. */
	void updatePreview();

public slots:
	/*! Prints the report. */
	void on_pushButtonPrint_clicked();

signals:
	void progress(int percent);

private:
	QLabel*	m_label;
};

#endif // T2_ReportPreviewH
