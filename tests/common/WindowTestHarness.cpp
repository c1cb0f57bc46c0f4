/*
 * Supports GUI tests with screenshots saved per suite, typing a file name into Qt's own file
 * dialog, a platform check, and DialogScript, which answers modal dialogs in a scripted order. The
 * builder methods only append steps. A 10 ms timer started in the constructor calls poll(), which
 * passes the active modal widget, if not yet handled, to handle(). handle() compares it with the
 * next step, advances the step index and queues the answer, or records the mismatch and closes the
 * dialog. m_handled, shared by poll() and handle(), keeps a still-visible dialog from being
 * handled twice.
 */
#include "WindowTestHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace T2Test {

QString imageDir() {
	// One folder per test program, named after the application; mkpath does nothing when the
	// folder already exists.
	const QString dir = QStringLiteral(T2_TEST_IMAGE_DIR "/") + QCoreApplication::applicationName();
	QDir().mkpath(dir);
	return dir;
}

QString saveImage(const QImage& image, const QString& name) {
	QString file = imageDir() + "/" + name;
	// The suffix test ignores case: "shot" becomes "shot.png", "Shot.PNG" stays as it is.
	if (!file.endsWith(".png", Qt::CaseInsensitive))
		file += ".png";
	return image.save(file, "PNG") ? file : QString();
}

QString grabToPng(QWidget* widget, const QString& name) {
	// Pending events run first so that queued layout and paint work shows in the grab.
	QApplication::processEvents();
	return saveImage(widget->grab().toImage(), name);
}

void typeFileName(QFileDialog* dialog, const QString& fileName) {
	// typed as a user would: the folder first, then the bare name into the
	// name field (selectFile() leaves it empty while it has the focus, and a
	// path typed there may only change the folder); a path into a folder that
	// does not exist is typed whole, so the program sees it as given
	const QFileInfo info(fileName);
	// An existing folder is opened and only the bare name typed; otherwise the whole path goes
	// into the name field.
	const bool folderExists = info.absoluteDir().exists();
	if (folderExists)
		dialog->setDirectory(info.absolutePath());
	if (QLineEdit* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
		name->setText(folderExists ? info.fileName() : fileName);
	else
		dialog->selectFile(fileName);
	static_cast<QDialog*>(dialog)->accept();	// public in the base class
}

bool onXServer() {
	return QGuiApplication::platformName() == QLatin1String("xcb");
}


DialogScript::DialogScript() {
	connect(&m_timer, &QTimer::timeout, this, &DialogScript::poll);
	// The timer fires only while an event loop runs, such as a modal dialog's exec() or
	// waitUntilDone().
	m_timer.start(10);
}

DialogScript::~DialogScript() = default;

DialogScript& DialogScript::messageBox(const QString& title, const QString& text,
									   QMessageBox::StandardButton answer) {
	// exactText true selects equality in matches(); file name, class name and action stay empty
	// for this kind.
	m_steps.push_back({MessageBoxStep, title, text, true, answer, QString(), nullptr, nullptr});
	return *this;
}

DialogScript& DialogScript::messageBoxContaining(const QString& title, const QString& textPart,
												 QMessageBox::StandardButton answer) {
	m_steps.push_back({MessageBoxStep, title, textPart, false, answer, QString(), nullptr, nullptr});
	return *this;
}

DialogScript& DialogScript::fileDialog(const QString& title, const QString& fileName) {
	m_steps.push_back({FileDialogStep, title, QString(), false, QMessageBox::NoButton, fileName, nullptr, nullptr});
	return *this;
}

DialogScript& DialogScript::dialog(const char* className, std::function<void(QWidget*)> action) {
	m_steps.push_back({DialogStep, QString(), QString(), false, QMessageBox::NoButton, QString(), className,
					   std::move(action)});
	return *this;
}

bool DialogScript::waitUntilDone(int timeoutMs) {
	QElapsedTimer clock;
	clock.start();
	// Events run in slices of at most 10 ms so the poll timer and queued answers get their turn;
	// true once every step has matched, even if the last answer is still queued.
	while (m_next < m_steps.size() && clock.elapsed() < timeoutMs)
		QApplication::processEvents(QEventLoop::AllEvents, 10);
	return m_next == m_steps.size();
}

QStringList DialogScript::problems() const {
	QStringList all = m_problems;
	// Steps from m_next on never matched. Example: three steps with one matched yields lines for
	// steps 2 and 3.
	for (std::size_t i = m_next; i < m_steps.size(); ++i) {
		const Step& s = m_steps[i];
		all << QString("expected dialog did not appear: step %1, %2 \"%3\"")
			   .arg(i + 1).arg(s.className ? s.className : s.kind == FileDialogStep ? "QFileDialog" : "QMessageBox",
							   s.title);
	}
	return all;
}

void DialogScript::verify() const {
	// ADD_FAILURE is non-fatal, so every problem is listed and the test goes on.
	for (const QString& p : problems())
		ADD_FAILURE() << p.toStdString();
}

void DialogScript::poll() {
	QWidget* modal = QApplication::activeModalWidget();
	// a dialog stays answered until it hides: the file dialog whose overwrite
	// question was just answered is active again until its accept() returns
	m_handled.erase(std::remove_if(m_handled.begin(), m_handled.end(),
								   [](const QPointer<QWidget>& w) { return !w || !w->isVisible(); }),
					m_handled.end());
	// Nothing modal, an already handled dialog, or one not shown yet is left alone.
	if (modal == nullptr || m_handled.contains(modal) || !modal->isVisible())
		return;
	handle(modal);
}

void DialogScript::handle(QWidget* dialog) {
	// Recorded before matching, so a dialog being closed as unexpected is not handled again while
	// it still shows.
	m_handled.append(dialog);
	if (m_next >= m_steps.size()) {
		closeUnexpected(dialog, "unexpected dialog: " + describe(dialog));
		return;
	}
	QString why;
	const Step& step = m_steps[m_next];
	if (!matches(step, dialog, why)) {
		closeUnexpected(dialog, QString("step %1: %2").arg(m_next + 1).arg(why));
		return;
	}
	// Advanced before the answer, so a dialog opened by that answer is compared with the following
	// step.
	++m_next;
	// Answered after this timer call returns: an answer may open a nested
	// dialog (an overwrite question), which this timer must be free to see.
	QPointer<QWidget> target(dialog);
	// A copy, because the lambda runs later and a reference into m_steps would not survive the
	// vector growing.
	const Step copy = step;
	QTimer::singleShot(0, this, [this, target, copy]() {
		// The QPointer is null if the dialog was deleted before the queued call; then no answer is
		// given.
		if (target)
			answer(copy, target);
	});
}

bool DialogScript::matches(const Step& step, QWidget* dialog, QString& why) const {
	switch (step.kind) {
	case MessageBoxStep: {
		const QMessageBox* box = qobject_cast<QMessageBox*>(dialog);
		// A widget that is not a QMessageBox leaves box null and textOk false.
		const bool textOk = box && (step.exactText ? box->text() == step.text : box->text().contains(step.text));
		if (box && box->windowTitle() == step.title && textOk)
			return true;
		why = QString("expected message box \"%1\" / \"%2\", got %3").arg(step.title, step.text, describe(dialog));
		return false;
	}
	case FileDialogStep:
		if (qobject_cast<QFileDialog*>(dialog) && (step.title.isEmpty() || dialog->windowTitle() == step.title))
			return true;
		why = QString("expected file dialog \"%1\", got %2").arg(step.title, describe(dialog));
		return false;
	case DialogStep:
		// QObject::inherits compares class names through the meta-object, base classes included.
		if (dialog->inherits(step.className))
			return true;
		why = QString("expected dialog of class %1, got %2").arg(step.className, describe(dialog));
		return false;
	}
	return false;
}

void DialogScript::answer(const Step& step, QWidget* dialog) {
	switch (step.kind) {
	case MessageBoxStep: {
		QMessageBox* box = static_cast<QMessageBox*>(dialog);
		// button() yields null when the box lacks that standard button.
		if (QAbstractButton* button = box->button(step.button))
			button->click();
		else
			closeUnexpected(dialog, "message box has no button for the scripted answer: " + describe(dialog));
		break;
	}
	case FileDialogStep: {
		QFileDialog* files = static_cast<QFileDialog*>(dialog);
		// An empty file name scripts a cancel.
		if (step.fileName.isEmpty()) {
			files->reject();
			break;
		}
		typeFileName(files, step.fileName);
		break;
	}
	case DialogStep:
		step.action(dialog);
		break;
	}
}

void DialogScript::closeUnexpected(QWidget* dialog, const QString& why) {
	m_problems << why;
	// Escape is sent directly, not queued; a dialog still visible afterwards is closed outright.
	QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
	QApplication::sendEvent(dialog, &escape);
	if (dialog->isVisible())
		dialog->close();
}

QString DialogScript::describe(QWidget* dialog) {
	const QMessageBox* box = qobject_cast<QMessageBox*>(dialog);
	// Example: a message box gives QMessageBox "Title" / "Text"; other classes show class name and
	// title only.
	return QString("%1 \"%2\"%3").arg(dialog->metaObject()->className(), dialog->windowTitle(),
									  box ? " / \"" + box->text() + "\"" : QString());
}

} // namespace T2Test
