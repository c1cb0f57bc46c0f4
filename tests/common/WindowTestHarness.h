#ifndef WindowTestHarnessH
#define WindowTestHarnessH

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

class QFileDialog;
class QImage;
class QWidget;

namespace T2Test {

/*! Folder for pictures a person is meant to look at: below the build folder,
	one per test suite, created on first use.
*/
QString imageDir();

/*! Saves the image as imageDir()/name (".png" added when missing) and
	returns the path, or an empty string when it could not be written.
*/
QString saveImage(const QImage& image, const QString& name);

/*! Grabs the widget (a whole window included) after pending events and saves it. */
QString grabToPng(QWidget* widget, const QString& name);

/*! Goes to the file's folder, types its name into the dialog and accepts. */
void typeFileName(QFileDialog* dialog, const QString& fileName);

/*! True when the tests run on a real X server (the Xvfb suite), where the
	clipboard, focus and window activation behave as on a desktop.
*/
bool onXServer();

/*! Answers the modal dialogs a test provokes, in the order it expects them.

	While a script is alive it watches for modal dialogs. Each one must match
	the next expected step: a message box by exact title and text, a file
	dialog by title, any other dialog by class name. The step's answer is then
	given (a button, a file name, or a test-supplied action). A dialog that
	nobody expected is recorded and closed with Escape so the test cannot hang;
	expected steps that never came are recorded too. verify() reports each
	problem as a test failure; problems() lets a test inspect them.
	Answers are given after the watching timer returns, so a dialog the answer
	opens (an overwrite question) is seen as the next step. Keep one script
	alive at a time: each one claims every modal dialog while it lives.
*/
class DialogScript : public QObject {
	Q_OBJECT
public:
	DialogScript();
	~DialogScript() override;

	/*! A QMessageBox with exactly this title and text, answered by the button. */
	DialogScript& messageBox(const QString& title, const QString& text, QMessageBox::StandardButton answer);
	/*! Like messageBox(), but the text only has to contain the given part. */
	DialogScript& messageBoxContaining(const QString& title, const QString& textPart,
									   QMessageBox::StandardButton answer);
	/*! A QFileDialog with the title (empty: any); selects the file and accepts,
		or rejects when the file name is empty.
	*/
	DialogScript& fileDialog(const QString& title, const QString& fileName);
	/*! A modal dialog whose class (QObject::inherits) is className; the action
		must close it (accept, reject or a button click).
	*/
	DialogScript& dialog(const char* className, std::function<void(QWidget*)> action);

	/*! Waits for the expected dialogs that are still missing, at most timeoutMs. */
	bool waitUntilDone(int timeoutMs = 3000);
	/*! Number of steps answered so far. */
	int answered() const { return m_next; }
	/*! Every mismatch so far, with the steps still missing at this moment. */
	QStringList problems() const;
	/*! Adds a test failure for each problem. */
	void verify() const;

private:
	enum Kind { MessageBoxStep, FileDialogStep, DialogStep };
	struct Step {
		Kind						kind;
		QString						title;
		QString						text;
		bool						exactText;
		QMessageBox::StandardButton	button;
		QString						fileName;
		const char*					className;
		std::function<void(QWidget*)>	action;
	};

	void poll();
	void handle(QWidget* dialog);
	bool matches(const Step& step, QWidget* dialog, QString& why) const;
	void answer(const Step& step, QWidget* dialog);
	void closeUnexpected(QWidget* dialog, const QString& why);
	static QString describe(QWidget* dialog);

	std::vector<Step>	m_steps;
	std::size_t			m_next = 0;
	QStringList			m_problems;
	QList<QPointer<QWidget>>	m_handled;	///< answered, not hidden yet
	QTimer				m_timer;
};

} // namespace T2Test

#endif // WindowTestHarnessH
