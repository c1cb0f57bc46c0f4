#ifndef T2_ShowLogfileH
#define T2_ShowLogfileH

#include <QDialog>

namespace Ui {
	class ShowLogfile;
}

/*! Shows the program's log file as read-only text and copies it to the
	clipboard. The file is read once, when the dialog is built.
*/
class ShowLogfile : public QDialog {
	Q_OBJECT
public:
	/*! Files larger than this are shown from their end only. */
	static const qint64 MAX_SHOWN_BYTES = 2 * 1024 * 1024;

	explicit ShowLogfile(QWidget* parent = nullptr);
	~ShowLogfile() override;

	/*! True when narrow and wide letters, digits, points and blanks all take the
		same width, so that blanks line columns up. Asked of the glyphs, because
		fonts such as Noto Sans Mono are not reported as fixed-pitch. */
	static bool hasEqualAdvances(const QFont& font);

protected:
	void changeEvent(QEvent* event) override;

private slots:
	void on_pushButtonCopyToClipboard_clicked();

private:
	/*! Reads the log file into the view, or says where it was looked for. */
	void fillView();

	Ui::ShowLogfile*	m_ui;
};

#endif // T2_ShowLogfileH
