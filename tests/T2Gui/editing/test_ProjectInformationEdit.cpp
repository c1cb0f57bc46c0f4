/*
 * Tests project-information editing: the edit widget's round trip of five texts, and the dialog
 * that turns an accepted edit into one undo command. They also cover the description's length
 * limit through save and reopen, the final-remarks command and F1 help. The command tests share a
 * fixture that creates the Project singleton with sample data and starts each test unmodified; the
 * undo stack lives in Settings. Modal dialogs are driven by zero-delay timers queued before
 * exec(), which fire inside the dialog's loop in the order they were queued.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTemporaryDir>
#include <QToolTip>

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>

#include "T2_InputLimits.h"
#include "T2_PlainTextField.h"
#include "T2_Project.h"
#include "T2_ProjectInformation.h"
#include "T2_ProjectInformationEditDialog.h"
#include "T2_ProjectInformationEditWidget.h"
#include "T2_Settings.h"
#include "T2_UndoChangeDisclaimer.h"
#include "WindowTestHarness.h"

namespace {

// The description has leading, trailing and inner runs of spaces and an empty line, so a round
// trip that trimmed or collapsed whitespace would fail.
ProjectInformation sampleInformation() {
	ProjectInformation info;
	info.m_projectName = "Roof renovation";
	info.m_constructionID = "R-12";
	info.m_userName = "A. Planner";
	info.m_company = "Bau & Co";
	info.m_description = "  first line\n\n   indented third line  ";
	info.m_disclaimerText = "<p>remarks</p>";
	info.m_heatFlowDirection = 0;
	return info;
}

} // namespace

TEST(ProjectInformationEditWidget, FiveTextsRoundTripOthersUntouched) {
	ProjectInformationEditWidget w;
	const ProjectInformation info = sampleInformation();
	w.updateUi(info);
	// The target's remarks and heat-flow direction differ from the source's, so storeData touching
	// anything beyond the five texts would show.
	ProjectInformation out;
	out.m_disclaimerText = "kept remarks";
	out.m_heatFlowDirection = 1;
	w.storeData(out);
	EXPECT_EQ(out.m_projectName, info.m_projectName);
	EXPECT_EQ(out.m_constructionID, info.m_constructionID);
	EXPECT_EQ(out.m_userName, info.m_userName);
	EXPECT_EQ(out.m_company, info.m_company);
	EXPECT_EQ(out.m_description, info.m_description);
	EXPECT_EQ(out.m_disclaimerText, "kept remarks");
	EXPECT_EQ(out.m_heatFlowDirection, 1);
}

TEST(ProjectInformationEditWidget, DescriptionIsPlainTextAndEditColumnStretches) {
	ProjectInformationEditWidget w;
	w.resize(600, 300);
	w.show();
	auto* description = w.findChild<PlainTextField*>("textEditDescription");
	ASSERT_NE(description, nullptr);
	// markup typed or pasted is kept as the characters it is made of
	QMimeData* mime = new QMimeData;
	// The clipboard holds both HTML and plain text; the field must take the plain text, so the
	// stored description is "bold text" without markup.
	mime->setHtml("<b>bold</b> text");
	mime->setText("bold text");
	// The clipboard takes ownership of the QMimeData, which is why it is never deleted here.
	QApplication::clipboard()->setMimeData(mime);
	description->setFocus();
	description->paste();
	ProjectInformation out;
	w.storeData(out);
	EXPECT_EQ(out.m_description, "bold text");
	w.updateUi(sampleInformation());
	EXPECT_EQ(description->text(), sampleInformation().m_description);

	auto* name = w.findChild<QLineEdit*>("lineEditProjectName");
	// At 600 pixels of widget width, a name field wider than 400 shows that the edit column takes
	// the stretch.
	EXPECT_GT(name->width(), 400);
}

namespace {

class ProjectInformationCommandTest : public ::testing::Test {
protected:
	void SetUp() override {
		Project::instance().create();
		ProjectInformation& info = document()->m_projectInformation;
		info = sampleInformation();
		info.m_heatFlowDirection = 1;
		// Marking and clearing the modified flag leaves each test with an unmodified project that
		// holds the sample information with heat-flow direction 1.
		Project::instance().setModified(Project::MT_Data);
		Project::instance().clearModified();
	}
	void TearDown() override { Project::instance().destroy(); }
	static Document* document() { return Project::instance().document(); }
	static QUndoStack& stack() { return Settings::instance().m_undoStack; }
};

// Answers the dialog once it is shown: edits the project name, then presses the button.
void editAndPress(ProjectInformationEditDialog& dialog, const QString& name, QDialogButtonBox::StandardButton button) {
	// The name and button are captured by value so they outlive this function; the timer fires
	// only once the caller's exec() runs the dialog's loop.
	QTimer::singleShot(0, [&dialog, name, button]() {
		dialog.findChild<QLineEdit*>("lineEditProjectName")->setText(name);
		dialog.findChild<QDialogButtonBox*>("buttonBox")->button(button)->click();
	});
}

} // namespace

TEST_F(ProjectInformationCommandTest, DialogOkPushesOneCommandCancelLosesEdits) {
	ProjectInformationEditDialog dialog;
	EXPECT_EQ(dialog.windowTitle(), "Edit Project Information");
	QSignalSpy modified(&Project::instance(), &Project::modified);
	// Copied to prove afterwards that a project-information change starts no recalculation.
	const Results results = document()->m_calculation.m_results;

	editAndPress(dialog, "Cancelled name", QDialogButtonBox::Cancel);
	EXPECT_EQ(dialog.exec(), int(QDialog::Rejected));
	EXPECT_EQ(stack().count(), 0);
	EXPECT_EQ(document()->m_projectInformation.m_projectName, "Roof renovation");

	// the next opening shows the document again
	QTimer::singleShot(0, [&dialog]() {
		EXPECT_EQ(dialog.findChild<QLineEdit*>("lineEditProjectName")->text(), "Roof renovation");
		dialog.findChild<PlainTextField*>("textEditDescription")->setText("new description");
	});
	// Queued after the check above, so it fires second: the reopened dialog is checked and given a
	// new description before the name is set and OK pressed.
	editAndPress(dialog, "Accepted name", QDialogButtonBox::Ok);
	EXPECT_EQ(dialog.exec(), int(QDialog::Accepted));
	ASSERT_EQ(stack().count(), 1);
	EXPECT_EQ(stack().undoText(), "change of the project information");
	const ProjectInformation& info = document()->m_projectInformation;
	EXPECT_EQ(info.m_projectName, "Accepted name");
	EXPECT_EQ(info.m_description, "new description");
	EXPECT_EQ(info.m_constructionID, "R-12");
	EXPECT_EQ(info.m_disclaimerText, "<p>remarks</p>");
	EXPECT_EQ(info.m_heatFlowDirection, 1);
	// One accepted edit sends exactly one modified signal, and its kind is project information
	// rather than data.
	ASSERT_EQ(modified.count(), 1);
	EXPECT_EQ(modified.at(0).at(0).toInt(), int(Project::MT_ProjectInformation));
	EXPECT_TRUE(document()->m_calculation.m_results.isEqual(results));

	// Undo restores the name and description together, as one command.
	stack().undo();
	EXPECT_EQ(info.m_projectName, "Roof renovation");
	EXPECT_EQ(info.m_description, sampleInformation().m_description);
	EXPECT_EQ(info.m_heatFlowDirection, 1);
	// accepting without a change still adds one entry
	QTimer::singleShot(0, [&dialog]() {
		EXPECT_EQ(dialog.findChild<QLineEdit*>("lineEditProjectName")->text(), "Roof renovation");
		dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
	});
	// After the undo the stack holds 1 entry at index 0; pushing the new command drops that undone
	// entry and adds one, so the count stays 1 and the index becomes 1.
	dialog.exec();
	EXPECT_EQ(stack().count(), 1);
	EXPECT_EQ(stack().index(), 1);
	EXPECT_EQ(info.m_projectName, "Roof renovation");
}

// The description takes what a project file can hold: a paste beyond the limit is cut there,
// the limit is said at the field, and the project is saved and reopened with all of it.
TEST_F(ProjectInformationCommandTest, DescriptionPastedBeyondItsLimitIsSavedAndReopened) {
	ProjectInformationEditDialog dialog;
	// The clipboard holds 1000 characters more than the limit, and the field must keep exactly the
	// limit.
	QApplication::clipboard()->setText(QString(TextLimits::DESCRIPTION + 1000, '&'));
	const QString limited(TextLimits::DESCRIPTION, '&');
	QTimer::singleShot(0, [&dialog, &limited]() {
		PlainTextField* description = dialog.findChild<PlainTextField*>("textEditDescription");
		description->setFocus();
		// Ctrl+A before Ctrl+V makes the paste replace the whole description.
		QTest::keyClick(description, Qt::Key_A, Qt::ControlModifier);
		QTest::keyClick(description, Qt::Key_V, Qt::ControlModifier);
		EXPECT_EQ(description->text(), limited);
		EXPECT_TRUE(QToolTip::isVisible());
		EXPECT_EQ(QToolTip::text(), "At most 100,000 characters.");
		// grabbed at once: the events a grab waits for would hide the tip
		for (QWidget* top : QApplication::topLevelWidgets())
			if (top->inherits("QTipLabel") && top->isVisible())
				T2Test::saveImage(top->grab().toImage(), "description_limit_reached");
		// At the limit, one more typed character is refused.
		QTest::keyClicks(description, "x");
		EXPECT_EQ(description->text(), limited);
		dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
	});
	ASSERT_EQ(dialog.exec(), int(QDialog::Accepted));
	EXPECT_EQ(document()->m_projectInformation.m_description, limited);

	// a project without layers is not read
	document()->m_inputData.m_layers = {MaterialLayer(Material("Brick", MaterialCategory(MaterialCategory::BuildingBrick), "",
		"", "", "", 1800, 0.8, 10, 0.01, 0.25, 0.1, 1), 0.2)};
	// The temporary directory and the file written into it are removed when the test ends.
	QTemporaryDir dir;
	const QString file = dir.filePath("described.t2p");
	QString reason;
	ASSERT_TRUE(Project::instance().write(file, &reason)) << reason.toStdString();
	// The project is created again before reading, so the description checked afterwards comes
	// from the file.
	Project::instance().create();
	ASSERT_TRUE(Project::instance().read(file, reason)) << reason.toStdString();
	EXPECT_EQ(document()->m_projectInformation.m_description, limited);
}

TEST_F(ProjectInformationCommandTest, FinalRemarksChangeMarksTheProjectModifiedWithoutRecalculation) {
	QSignalSpy modified(&Project::instance(), &Project::modified);
	(new UndoChangeDisclaimer("<p>new remarks</p>", "change of the final remarks"))->push();
	EXPECT_EQ(document()->m_projectInformation.m_disclaimerText, "<p>new remarks</p>");
	EXPECT_EQ(stack().undoText(), "change of the final remarks");
	// The remarks change marks the project modified but sends project information as its kind, not
	// data.
	EXPECT_TRUE(Project::instance().isModified());
	ASSERT_EQ(modified.count(), 1);
	EXPECT_EQ(modified.at(0).at(0).toInt(), int(Project::MT_ProjectInformation));

	Project::instance().clearModified();
	// Undo sets the modified flag again after it was cleared, and changes the remarks alone.
	stack().undo();
	EXPECT_EQ(document()->m_projectInformation.m_disclaimerText, "<p>remarks</p>");
	EXPECT_TRUE(Project::instance().isModified());
	EXPECT_EQ(document()->m_projectInformation.m_projectName, "Roof renovation");
	// The undone command stays on the stack for redo, so the count is still 1.
	EXPECT_EQ(stack().count(), 1);
}

namespace {

// Records the URLs the program hands to the desktop.
class UrlRecorder : public QObject {
	Q_OBJECT
public slots:
	void openUrl(const QUrl& url) { urls << url; }
public:
	QList<QUrl> urls;
};

} // namespace

TEST_F(ProjectInformationCommandTest, F1OpensTheHelpDocument) {
	UrlRecorder recorder;
	// File URLs now go to the recorder's slot instead of the desktop; this needs Q_OBJECT, hence
	// the moc include at the end.
	QDesktopServices::setUrlHandler("file", &recorder, "openUrl");
	ProjectInformationEditDialog dialog;
	dialog.show();
	// The F1 key reaches the dialog only once it is the active window.
	QApplication::setActiveWindow(&dialog);
	ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
	QTest::keyClick(&dialog, Qt::Key_F1);
	// The handler is unregistered before any ASSERT can end the test, so later tests do not keep
	// routing file URLs to a recorder that no longer exists.
	QDesktopServices::unsetUrlHandler("file");
	ASSERT_EQ(recorder.urls.size(), 1);
	EXPECT_TRUE(recorder.urls.first().isLocalFile());
	// Opening help pushes no undo command.
	EXPECT_EQ(stack().count(), 0);
}

#include "test_ProjectInformationEdit.moc"
