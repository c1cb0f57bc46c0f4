/*
 * Tests the DialogScript harness. A script first lists, in order, the message boxes and file
 * dialogs expected and the answer to give each; then the code that opens them runs, and the script
 * answers each one as it appears, counts its answers and collects problems for every mismatch. The
 * last test checks that grabToPng writes its picture below the build folder at the widget's size.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include "WindowTestHarness.h"

using T2Test::DialogScript;

namespace {

// A small dialog whose button asks two questions in a row, as a file flow does.
class TwoQuestionDialog : public QDialog {
public:
	// A click on the button runs ask, which keeps the click inside the two modal boxes until both
	// are closed.
	TwoQuestionDialog() {
		setWindowTitle("Questions");
		QVBoxLayout* layout = new QVBoxLayout(this);
		layout->addWidget(new QLabel("Press to be asked twice"));
		m_button = new QPushButton("Ask", this);
		layout->addWidget(m_button);
		connect(m_button, &QPushButton::clicked, this, &TwoQuestionDialog::ask);
	}
	// The second box opens only after the first one returns, and each answer is kept for the test
	// to compare.
	void ask() {
		m_first = QMessageBox::question(this, "Save changes", "The project has been modified. Save it?",
										QMessageBox::Yes | QMessageBox::No);
		m_second = QMessageBox::warning(this, "Error #3: Saving failed", "Could not write the file.",
										QMessageBox::Ok | QMessageBox::Cancel);
	}
	QPushButton*				m_button;
	// NoButton until ask has run, so a test sees whether a box was answered at all.
	QMessageBox::StandardButton	m_first = QMessageBox::NoButton;
	QMessageBox::StandardButton	m_second = QMessageBox::NoButton;
};

} // namespace


TEST(WindowTestHarness, AnswersTwoMessageBoxesInOrder) {
	TwoQuestionDialog dialog;
	dialog.show();
	DialogScript script;
	// The script is filled before the click, since the click does not return until both boxes are
	// answered.
	script.messageBox("Save changes", "The project has been modified. Save it?", QMessageBox::No)
		  .messageBox("Error #3: Saving failed", "Could not write the file.", QMessageBox::Cancel);
	dialog.m_button->click();
	EXPECT_EQ(dialog.m_first, QMessageBox::No);
	EXPECT_EQ(dialog.m_second, QMessageBox::Cancel);
	EXPECT_EQ(script.answered(), 2);
	EXPECT_TRUE(script.problems().isEmpty()) << script.problems().join('\n').toStdString();
	script.verify();
}

// Each faulty script leaves a problem; the dialog never hangs on a box nobody answers.
TEST(WindowTestHarness, MismatchesAreProblems) {
	// name labels the trace, expect fills the script with one faulty plan, and problem is the text
	// that must appear among the collected problems.
	struct Case {
		const char*	name;
		std::function<void(DialogScript&)> expect;
		const char*	problem;
	};
	const Case cases[] = {
		{"missing box", [](DialogScript& s) {
			// Three boxes are scripted but the dialog only shows two, so the third never appears.
			s.messageBox("Save changes", "The project has been modified. Save it?", QMessageBox::Yes)
			 .messageBox("Error #3: Saving failed", "Could not write the file.", QMessageBox::Ok)
			 .messageBox("Error #4: File not found", "Gone.", QMessageBox::Ok);
		 }, "did not appear"},
		{"unexpected extra box", [](DialogScript& s) {
			// Only the first box is scripted, so the warning that follows is unexpected.
			s.messageBox("Save changes", "The project has been modified. Save it?", QMessageBox::Yes);
		 }, "unexpected dialog"},
		{"wrong title", [](DialogScript& s) {
			s.messageBox("Save", "The project has been modified. Save it?", QMessageBox::Yes)
			 .messageBox("Error #3: Saving failed", "Could not write the file.", QMessageBox::Ok);
		 }, "expected message box"},
		{"wrong text", [](DialogScript& s) {
			s.messageBox("Save changes", "The project has been modified.", QMessageBox::Yes)
			 .messageBox("Error #3: Saving failed", "Could not write the file.", QMessageBox::Ok);
		 }, "expected message box"},
		{"button the box lacks", [](DialogScript& s) {
			// Abort is not among the Yes and No buttons the question offers.
			s.messageBox("Save changes", "The project has been modified. Save it?", QMessageBox::Abort)
			 .messageBox("Error #3: Saving failed", "Could not write the file.", QMessageBox::Ok);
		 }, "no button"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		TwoQuestionDialog dialog;
		dialog.show();
		DialogScript script;
		c.expect(script);
		dialog.m_button->click();		// returns only when both boxes were closed
		// Called before problems() is read, so that a scripted step still pending, as in the
		// missing box case, can also be reported.
		script.waitUntilDone(200);
		const QString all = script.problems().join('\n');
		EXPECT_TRUE(all.contains(c.problem)) << all.toStdString();
	}
}

TEST(WindowTestHarness, PartialTextAndDialogSteps) {
	TwoQuestionDialog dialog;
	dialog.show();
	DialogScript script;
	// The first step matches the text only by the part "modified"; the second matches the box by
	// its class name and lets the lambda press Ok itself.
	script.messageBoxContaining("Save changes", "modified", QMessageBox::Yes)
		  .dialog("QMessageBox", [](QWidget* w) { static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click(); });
	dialog.m_button->click();
	EXPECT_EQ(dialog.m_first, QMessageBox::Yes);
	EXPECT_EQ(dialog.m_second, QMessageBox::Ok);
	script.verify();
}

TEST(WindowTestHarness, FileDialogGetsItsFileOrIsCancelled) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString file = dir.filePath("wall.t2p");
	DialogScript script;
	// The empty file name for the open dialog stands for cancelling it, so getOpenFileName returns
	// an empty string.
	script.fileDialog("Save project", file).fileDialog("Open project", QString());
	EXPECT_EQ(QFileDialog::getSaveFileName(nullptr, "Save project", dir.path(), "Projects (*.t2p)"), file);
	EXPECT_TRUE(QFileDialog::getOpenFileName(nullptr, "Open project", dir.path()).isEmpty());
	script.verify();
}

// The dialog's own overwrite question opens while the file dialog is being answered.
TEST(WindowTestHarness, AnswersAQuestionTheAnswerRaises) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString file = dir.filePath("wall.t2p");
	QFile existing(file);
	ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
	existing.close();
	DialogScript script;
	// The file already exists, so saving raises the file dialog's own overwrite question, which
	// bears the same title as the file dialog.
	script.fileDialog("Save project", file).messageBoxContaining("Save project", "already exists", QMessageBox::Yes);
	EXPECT_EQ(QFileDialog::getSaveFileName(nullptr, "Save project", dir.path(), "Projects (*.t2p)"), file);
	script.verify();
}

TEST(WindowTestHarness, GrabsWindowsIntoTheBuildFolder) {
	TwoQuestionDialog dialog;
	dialog.resize(240, 120);
	dialog.show();
	const QString file = T2Test::grabToPng(&dialog, "harness_dialog");
	ASSERT_FALSE(file.isEmpty());
	EXPECT_TRUE(file.startsWith(T2Test::imageDir()));
	// below the build folder, beside the test programs
	const QString buildDir = QFileInfo(QCoreApplication::applicationDirPath() + "/..").canonicalFilePath();
	// Both sides are canonical paths, so links or ".." parts cannot break the prefix check; the
	// trailing "/" keeps a sibling folder with a longer name from matching.
	EXPECT_TRUE(QFileInfo(file).canonicalFilePath().startsWith(buildDir + "/")) << file.toStdString();
	const QImage image(file);
	// The picture keeps the 240 by 120 set by resize.
	EXPECT_EQ(image.size(), QSize(240, 120));
	// The tests are expected not to run on an X server.
	EXPECT_FALSE(T2Test::onXServer());
}
