/*
 * Tests ConfigDialog by finding its child widgets by object name and comparing them with the
 * shared settings() object from PreferencesTest. The fixture points the user materials folder at a
 * temporary directory before it builds the dialog, so the dialog starts from that path. It
 * destroys the dialog before the base teardown runs. Edits on the general and project pages are
 * expected to reach settings only on OK. Print-page widgets write at once, and any way of
 * rejecting the dialog must restore the earlier values. Further tests cover the text-format
 * buttons, the logo, F1 opening a PDF through a caught file URL, and grabbed screenshots.
 */
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBox>
#include <QToolButton>

#include "PreferencesFixtures.h"
#include "ReadableWidgets.h"
#include "T2_DINCriteriaSettings.h"
#include "UserLogoFixtures.h"
#include "T2_ConfigDialog.h"
#include "T2_ConfigPrintDefaults.h"
#include "T2_MinimumHeatResistance.h"
#include "T2_PlainTextField.h"
#include "WindowTestHarness.h"

namespace {

// Receives the URLs the desktop would open.
class UrlCatcher : public QObject {
	Q_OBJECT
public:
	// Registering for the file scheme makes QDesktopServices::openUrl call open() instead of
	// launching a viewer. The destructor unregisters the handler so later tests open files
	// normally.
	UrlCatcher() { QDesktopServices::setUrlHandler("file", this, "open"); }
	~UrlCatcher() override { QDesktopServices::unsetUrlHandler("file"); }
	QList<QUrl> urls;
public slots:
	void open(const QUrl& url) { urls << url; }
};

class Preferences : public PreferencesTest {
protected:
	void SetUp() override {
		PreferencesTest::SetUp();
		ASSERT_TRUE(tmp.isValid());
		// Set before the dialog is built so the dialog reads the temporary path; the
		// rejected-folder test expects this value to survive.
		settings().setUserMaterialsDir(tmp.path());
		dialog.reset(new ConfigDialog);
	}
	void TearDown() override {
		// The dialog is destroyed before the base fixture tears down the settings it works on.
		dialog.reset();
		PreferencesTest::TearDown();
	}
	// EXPECT_NE only reports a missing widget, so the caller still gets null and goes on. A null
	// name matches the first child of type T.
	template <typename T> T* find(const char* name) {
		T* w = dialog->findChild<T*>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	void press(QDialogButtonBox::StandardButton button) {
		// A null name picks the dialog's button box without relying on its object name.
		find<QDialogButtonBox>(nullptr)->button(button)->click();
	}
	QTemporaryDir tmp;
	std::unique_ptr<ConfigDialog> dialog;
};

TEST_F(Preferences, StartsOnTheGeneralPageAndTitlesEachPage) {
	QListWidget* list = find<QListWidget>(nullptr);
	QStackedWidget* stack = find<QStackedWidget>(nullptr);
	EXPECT_EQ(dialog->windowTitle(), "General Settings");
	EXPECT_EQ(list->currentRow(), 0);
	EXPECT_EQ(dialog->minimumSize(), QSize(750, 670));
	EXPECT_EQ(list->width(), 120);
	// Rows are visited from 2 downwards. The dialog opens on row 0, and setting the row it already
	// shows would not change the page, so each step is a real page switch.
	const struct { int row; const char* title; const char* page; } cases[] = {
		{ 2, "Default Print Config", "ConfigPrintDefaults" },
		{ 1, "Default Project Info", "ConfigPageProjectInformation" },
		{ 0, "General Settings", "ConfigPageGeneral" },
	};
	for (const auto& c : cases) {
		list->setCurrentRow(c.row);
		EXPECT_EQ(list->item(c.row)->text(), c.title);
		EXPECT_FALSE(list->item(c.row)->icon().isNull()) << c.title;
		EXPECT_EQ(dialog->windowTitle(), c.title);
		// The page is identified by the class name in its meta-object.
		EXPECT_STREQ(stack->currentWidget()->metaObject()->className(), c.page);
	}
}

TEST_F(Preferences, OkStoresEveryPageAndCancelNothing) {
	settings().m_defaultProjectInformation.m_company = "Old company";
	settings().m_defaultProjectInformation.m_disclaimerText = "<p>remarks</p>";
	settings().m_defaultProjectInformation.m_heatFlowDirection = 0;
	settings().m_defaultLayerWidthUnit = 1000;
	settings().m_pageNumbersVisible = false;
	// This dialog is replaced inside the loop; what matters is the stored values it is compared
	// against.
	dialog->updateUi();

	// Cancel runs first so that it meets the old values; running OK first would store the new
	// values and make the Cancel expectations fail.
	for (const bool ok : { false, true }) {
		dialog.reset(new ConfigDialog);
		// Index 1 is expected to store 100, replacing the 1000 set above.
		find<QComboBox>("comboBoxLayerWidthUnit")->setCurrentIndex(1);
		find<QLineEdit>("lineEditCompany")->setText("Bauphysik GmbH");
		find<PlainTextField>("textEditDescription")->setText("first line\nsecond line");
		find<QCheckBox>("checkBoxPageNumbers")->setChecked(true);
		press(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
		EXPECT_EQ(dialog->result(), ok ? QDialog::Accepted : QDialog::Rejected);
		const ProjectInformation& info = settings().m_defaultProjectInformation;
		EXPECT_EQ(settings().m_defaultLayerWidthUnit, ok ? 100 : 1000) << ok;
		EXPECT_EQ(info.m_company, ok ? "Bauphysik GmbH" : "Old company") << ok;
		EXPECT_EQ(info.m_description, ok ? "first line\nsecond line" : "") << ok;
		EXPECT_EQ(settings().m_pageNumbersVisible, ok) << ok;
		// the page edits the five texts only
		EXPECT_EQ(info.m_disclaimerText, "<p>remarks</p>");
		EXPECT_EQ(info.m_heatFlowDirection, 0);
	}
}

TEST_F(Preferences, RejectedFolderStillClosesWithTheOtherPreferencesStored) {
	QFile file(tmp.filePath("file"));
	ASSERT_TRUE(file.open(QIODevice::WriteOnly));
	file.close();
	T2Test::DialogScript script;
	// The message box is modal, so the script with its expected title, text and answer must exist
	// before OK is pressed.
	script.messageBox("Directory not valid.", "A file with this name exists.", QMessageBox::Ok);
	// The path names an existing regular file, not a folder.
	find<QLineEdit>("lineEditUserMaterialDir")->setText(file.fileName());
	find<QComboBox>("comboBoxAwUnit")->setCurrentIndex(0);
	press(QDialogButtonBox::Ok);
	EXPECT_TRUE(script.waitUntilDone());
	script.verify();
	// The invalid folder is rejected, yet the dialog still accepts. The old folder stays, and
	// index 0 of the unit box is stored as seconds.
	EXPECT_EQ(dialog->result(), QDialog::Accepted);
	EXPECT_EQ(settings().m_userMaterialsDir, tmp.path());
	EXPECT_TRUE(settings().m_awInSeconds);
}

TEST_F(Preferences, SectionBoxesWriteTheDefaultSetAtOnce) {
	const struct { const char* box; ReportFrame frame; } cases[] = {
		{ "checkBoxHeader", FrameHeader }, { "checkBoxFooter", FrameFooter },
		{ "checkBoxProjectInfo", FrameProjectInfo }, { "checkBoxSketch", FrameSketch },
		{ "checkBoxMaterialData", FrameMaterialTable }, { "checkBoxClimateData", FrameClimate },
		{ "checkBoxSurfaceResistance", FrameSurfaceResistance },
		{ "checkBoxTemperatureMoisture", FrameWaterContentDiagram },
		{ "checkBoxVaporPressure", FrameVapourPressureDiagram },
		{ "checkBoxGlaserSummary", FrameGlaser }, { "checkBoxResultsSummary", FrameConclusions },
		{ "checkBoxResultsTable", FrameResultsTable }, { "checkBoxResistances", FrameResistance },
		{ "checkBoxEnableDisclaimer", FrameDisclaimer },
	};
	// Only these two frames start set, so each box's first state can be checked against
	// membership.
	settings().m_projectDefaultFrames = { FrameHeader, FrameGlaser };
	dialog->updateUi();
	for (const auto& c : cases) {
		QCheckBox* box = find<QCheckBox>(c.box);
		const bool was = settings().m_projectDefaultFrames.contains(c.frame);
		EXPECT_EQ(box->isChecked(), was) << c.box;
		// The first click must toggle the frame in settings at once, without OK. The second click
		// restores it, so the set ends as it began.
		box->click();
		EXPECT_EQ(settings().m_projectDefaultFrames.contains(c.frame), !was) << c.box;
		box->click();
		EXPECT_EQ(settings().m_projectDefaultFrames.contains(c.frame), was) << c.box;
	}
	EXPECT_EQ(settings().m_projectDefaultFrames, ReportFrameSet({ FrameHeader, FrameGlaser }));
	EXPECT_EQ(find<QCheckBox>("checkBoxResultsSummary")->text(), "Vexalon 2 Pro Results - Summary");
	// "Print Final Remarks" also sets the report's own flag
	find<QCheckBox>("checkBoxEnableDisclaimer")->click();
	EXPECT_TRUE(settings().m_reportSettings.m_printDisclaimer);
	EXPECT_TRUE(settings().m_projectDefaultFrames.contains(FrameDisclaimer));
}

TEST_F(Preferences, MinimumResistanceChoiceIsShownAndStoredOnlyWhenChosen) {
	using MHR = MinimumHeatResistance;
	// Version 7 is unknown and falls back to the first entry. Kind 0 is not in the 2013 table, so
	// the first construction of that table is shown.
	const struct { int version; int kind; int shownVersion; int shownKind; } cases[] = {
		{ 0, 5, 0, 5 },
		{ 1, 12, 1, 12 },
		{ 7, 5, 0, 5 },		// unknown version: the first entry
		{ 1, 0, 1, MHR::possibleConstructions(MHR::DIN4108_2_2013).front() },	// kind not in that table
	};
	QComboBox* version = find<QComboBox>("comboBoxMinHeatResVersion");
	QComboBox* kind = find<QComboBox>("comboBoxMinHeatRes");
	for (const auto& c : cases) {
		settings().m_reportSettings.m_minimumHeatResVersion = c.version;
		settings().m_reportSettings.m_minimumHeatResConstruction = c.kind;
		dialog->updateUi();
		EXPECT_EQ(version->currentData().toInt(), c.shownVersion) << c.version << "/" << c.kind;
		EXPECT_EQ(kind->currentData().toInt(), c.shownKind) << c.version << "/" << c.kind;
		EXPECT_EQ(kind->currentText(), MHR::description(MHR::StandardVersion(c.shownVersion),
														MHR::ConstructionKind(c.shownKind)));
		// showing stores nothing
		EXPECT_EQ(settings().m_reportSettings.m_minimumHeatResVersion, c.version);
		EXPECT_EQ(settings().m_reportSettings.m_minimumHeatResConstruction, c.kind);
	}
	EXPECT_EQ(version->itemText(0), "DIN 4108-2 2004 Tab. 3");
	settings().m_reportSettings.m_minimumHeatResVersion = 0;
	settings().m_reportSettings.m_minimumHeatResConstruction = 5;
	dialog->updateUi();
	// Changing the version writes at once and replaces the stored kind too. Starting from 0/5,
	// index 1 gives version 1 and kind 12.
	version->setCurrentIndex(1);
	EXPECT_EQ(settings().m_reportSettings.m_minimumHeatResVersion, 1);
	EXPECT_EQ(settings().m_reportSettings.m_minimumHeatResConstruction, 12);
	// findData locates the item by its enum value rather than by its position.
	kind->setCurrentIndex(kind->findData(MHR::CK_FlatRoof));
	EXPECT_EQ(settings().m_reportSettings.m_minimumHeatResConstruction, int(MHR::CK_FlatRoof));
}

TEST_F(Preferences, DryingReserveIsShownInGramsAndStoredInKilograms) {
	// The stored value is in kilograms and the radio buttons are named in grams: 0.1 maps to 100
	// and 0.25 to 250. 0.3 has no preset, so the custom button is chosen.
	const struct { double stored; const char* shown; } cases[] = {
		{ 0.0, "radioButton_NoDryingReserve" },
		{ 0.1, "radioButton_100DryingReserve" },
		{ 0.25, "radioButton_250DryingReserve" },
		{ 0.3, "radioButton_CustomDryingReserve" },
	};
	for (const auto& c : cases) {
		settings().m_reportSettings.m_dryingReserve = c.stored;
		dialog->updateUi();
		EXPECT_TRUE(find<QRadioButton>(c.shown)->isChecked()) << c.stored;
		EXPECT_EQ(settings().m_reportSettings.m_dryingReserve, c.stored);
	}
	// The last case, 0.3, leaves the custom field showing 0.3 × 1000 = 300.
	EXPECT_EQ(find<QLineEdit>("lineEdit_dryingReserve")->text().toDouble(), 300.0);
	find<QRadioButton>("radioButton_250DryingReserve")->click();
	EXPECT_DOUBLE_EQ(settings().m_reportSettings.m_dryingReserve, 0.25);
	// the criteria widget writes its edition
	find<QRadioButton>("radioButtonDIN4108_3_2001")->click();
	EXPECT_EQ(settings().m_reportSettings.m_DIN4108_3_Type, ReportSettings::DIN4108_3_2001);
}

TEST_F(Preferences, CancelTakesBackWhatThePrintPageWroteAtOnce) {
	settings().m_projectDefaultFrames = { FrameHeader, FrameFooter };
	settings().m_reportSettings.m_minimumHeatResVersion = 0;
	settings().m_reportSettings.m_minimumHeatResConstruction = 5;
	const ReportSettings before = settings().m_reportSettings;
	// Three ways to reject the dialog, each expected to undo the immediate writes.
	const struct { const char* name; std::function<void(ConfigDialog&)> leave; } ways[] = {
		{ "Cancel", [this](ConfigDialog&) { press(QDialogButtonBox::Cancel); } },
		{ "Escape", [](ConfigDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); } },
		{ "close button", [](ConfigDialog& d) { d.close(); } },
	};
	for (const auto& way : ways) {
		// Reset on each pass, because opening the dialog rewrites the text as HTML and rejecting
		// must restore exactly these plain words.
		settings().m_reportSettings.m_disclaimerText = "plain words";
		dialog.reset(new ConfigDialog);
		dialog->show();
		// opening rewrites the text as the editor's HTML
		EXPECT_TRUE(settings().m_reportSettings.m_disclaimerText.contains("<html>"));

		find<QCheckBox>("checkBoxHeader")->click();
		find<QCheckBox>("checkBoxEnableDisclaimer")->click();
		find<QComboBox>("comboBoxMinHeatResVersion")->setCurrentIndex(1);
		find<QRadioButton>("radioButton_100DryingReserve")->click();
		find<QRadioButton>("radioButtonDIN4108_3_2014")->click();
		find<QTextEdit>("textEditMainText")->setPlainText("changed");
		// Guards that the clicks really changed settings; otherwise the restore checks would prove
		// nothing.
		ASSERT_NE(settings().m_projectDefaultFrames, ReportFrameSet({ FrameHeader, FrameFooter }));
		way.leave(*dialog);
		EXPECT_EQ(dialog->result(), QDialog::Rejected) << way.name;

		const ReportSettings& after = settings().m_reportSettings;
		EXPECT_EQ(settings().m_projectDefaultFrames, ReportFrameSet({ FrameHeader, FrameFooter })) << way.name;
		EXPECT_EQ(after.m_printDisclaimer, before.m_printDisclaimer) << way.name;
		EXPECT_EQ(after.m_minimumHeatResVersion, 0) << way.name;
		EXPECT_EQ(after.m_minimumHeatResConstruction, 5) << way.name;
		EXPECT_EQ(after.m_dryingReserve, before.m_dryingReserve) << way.name;
		EXPECT_EQ(after.m_DIN4108_3_Type, before.m_DIN4108_3_Type) << way.name;
		EXPECT_EQ(after.m_disclaimerText, "plain words") << way.name;
	}
}

TEST_F(Preferences, FormatButtonsWorkOnTheSelection) {
	QTextEdit* edit = find<QTextEdit>("textEditMainText");
	// The anchor is placed at from and the cursor at from + length, so the range is selected.
	const auto selectWord = [edit](int from, int length) {
		QTextCursor cursor = edit->textCursor();
		cursor.setPosition(from);
		cursor.setPosition(from + length, QTextCursor::KeepAnchor);
		edit->setTextCursor(cursor);
	};
	// a heading keeps the selected characters, markup-like ones included, in heading type
	const struct { const char* button; int sizeAdjustment; } headings[] = {
		{ "toolButtonH1", 3 }, { "toolButtonH2", 2 }, { "toolButtonH3", 1 },
	};
	for (const auto& h : headings) {
		// Clears the format left by the previous heading so that it does not carry into the new
		// text.
		edit->setCurrentCharFormat(QTextCharFormat());
		edit->setPlainText("one a<b & two");
		// In the 13-character text, positions 4 to 13 cover "a<b & two". A cursor at 6 reads the
		// format of character 5, "<", inside the selection. A cursor at 2 reads "n", outside it.
		selectWord(4, 9);
		find<QToolButton>(h.button)->click();
		// The plain text is unchanged, so "<" and "&" were kept as characters and not taken as
		// markup.
		EXPECT_EQ(edit->toPlainText(), "one a<b & two") << h.button;
		QTextCursor at(edit->document());
		at.setPosition(6);
		EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold) << h.button;
		// H1 to H3 are expected to raise the size adjustment by 3, 2 and 1.
		EXPECT_EQ(at.charFormat().property(QTextFormat::FontSizeAdjustment).toInt(), h.sizeAdjustment) << h.button;
		at.setPosition(2);
		EXPECT_EQ(at.charFormat().fontWeight(), QFont::Normal) << h.button;
	}

	edit->setCurrentCharFormat(QTextCharFormat());
	edit->setPlainText("plain word");
	// Selects "word". A probe at 8 reads "o" inside the selection; a probe at 3 reads "n" outside
	// it.
	selectWord(6, 4);
	find<QToolButton>("toolButtonIt")->click();
	find<QToolButton>("toolButtonUnderline")->click();
	find<QToolButton>("toolButtonBold")->click();
	QTextCursor probe(edit->document());
	probe.setPosition(8);
	EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
	// Normal clears the bold weight only; italic and underline must remain.
	find<QToolButton>("toolButtonNormal")->click();
	probe.setPosition(8);
	EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Normal);
	EXPECT_TRUE(probe.charFormat().fontItalic());
	EXPECT_EQ(probe.charFormat().underlineStyle(), QTextCharFormat::SingleUnderline);
	probe.setPosition(3);
	EXPECT_FALSE(probe.charFormat().fontItalic());	// outside the selection
	// every edit reaches the report settings at once
	EXPECT_EQ(settings().m_reportSettings.m_disclaimerText, edit->document()->toHtml());
}

TEST_F(Preferences, OkStoresTheDefaultLogoAndCancelKeepsTheOldOne) {
	const QString picture = writeLogoPicture(tmp, "logo.png", 400, 100);
	ASSERT_FALSE(picture.isEmpty());
	// Starts from position index 1 and width 200. After OK the test expects the chosen position
	// index 2 and the typed width 120 in the same argument places.
	const UserLogoSettings before = logoSettings(1, picture, true, 200);
	for (const bool ok : { false, true }) {
		settings().setUserLogoSettings(before);
		dialog.reset(new ConfigDialog);
		dialog->show();
		find<QListWidget>(nullptr)->setCurrentRow(2);
		find<QToolBox>("toolBox")->setCurrentIndex(0);
		LogoControls logo(*find<UserLogoSettingsWidget>("userLogoSettingsWidget"));
		logo.position->setCurrentIndex(2);
		logo.widthSpin->setFocus();
		logo.widthSpin->selectAll();
		// The width is typed and the field left with Tab, so the spin box commits the value when
		// it loses focus.
		QTest::keyClicks(logo.widthSpin, "120");
		QTest::keyClick(logo.widthSpin, Qt::Key_Tab);
		press(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
		EXPECT_EQ(settings().userLogoSettings(), ok ? logoSettings(2, picture, true, 120) : before) << ok;
	}
}

TEST_F(Preferences, F1OpensTheHelpDocument) {
	UrlCatcher catcher;
	dialog->show();
	dialog->activateWindow();
	ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
	// F1 is sent to a child widget, so the key must reach the dialog's help handling from inside a
	// page.
	QTest::keyClick(find<QComboBox>("comboBoxAwUnit"), Qt::Key_F1);
	ASSERT_EQ(catcher.urls.size(), 1);
	EXPECT_TRUE(catcher.urls[0].toLocalFile().endsWith(".pdf")) << catcher.urls[0].toString().toStdString();
}

TEST_F(Preferences, PagesGrabbedForLooking) {
	// the program's own font
	const QFont appFont = QApplication::font();
	QFont font = appFont;
	font.setPointSize(9);
	QApplication::setFont(font);
	// Rebuilt so the dialog is created with the 9-point font.
	dialog.reset(new ConfigDialog);
	QImage picture(400, 100, QImage::Format_RGB32);
	picture.fill(Qt::darkBlue);
	ASSERT_TRUE(picture.save(tmp.filePath("company-logo.png")));
	UserLogoSettings logo;
	logo.m_position = UserLogoSettings::InPageHeader;
	logo.m_path = tmp.filePath("company-logo.png");
	logo.setWidth(200);
	settings().setUserLogoSettings(logo);
	dialog->updateUi();
	// at the size it opens with, which a 1280 x 800 screen holds
	dialog->show();
	QApplication::processEvents();
	// The opened size must fit within the 740 × 1200 bounds.
	EXPECT_LE(dialog->height(), 740);
	EXPECT_LE(dialog->width(), 1200);
	QListWidget* list = find<QListWidget>(nullptr);
	QToolBox* toolBox = find<QToolBox>("toolBox");
	const struct { int row; int toolBoxPage; const char* name; const char* title; } pages[] = {
		{ 0, -1, "ConfigGeneral", "General Settings" },
		{ 1, -1, "ConfigProjectInformation", "Default Project Info" },
		{ 2, 3, "ConfigPrintDefaultsResults", "Default Print Config" },
		{ 2, 0, "ConfigPrintDefaultsGeneral", "Default Print Config" },
		{ 2, 1, "ConfigPrintDefaultsInputData", "Default Print Config" },
		{ 2, 2, "ConfigPrintDefaultsDiagrams", "Default Print Config" },
		{ 2, 4, "ConfigPrintDefaultsDryingReserve", "Default Print Config" },
		{ 2, 5, "ConfigPrintDefaultsCriteria", "Default Print Config" },
		{ 2, 6, "ConfigPrintDefaultsRemarks", "Default Print Config" },
	};
	for (const auto& page : pages) {
		SCOPED_TRACE(page.name);
		list->setCurrentRow(page.row);
		// A negative page means the list row has no tool box to switch.
		if (page.toolBoxPage >= 0)
			toolBox->setCurrentIndex(page.toolBoxPage);
		// Lets layout and painting settle before geometry is checked and the page is grabbed.
		QApplication::processEvents();
		EXPECT_EQ(dialog->windowTitle(), page.title);
		expectNothingCut(dialog.get());
		if (page.row == 2)
			expectNoScrollBars(find<ConfigPrintDefaults>(nullptr));
		EXPECT_FALSE(T2Test::grabToPng(dialog.get(), page.name).isEmpty());
	}
	// what the print page must show in words: the logo file and the unit of the criteria
	EXPECT_EQ(find<QLabel>("labelLogoPath")->text(), "company-logo.png");
	toolBox->setCurrentIndex(5);
	QApplication::processEvents();
	bool unitShown = false;
	for (const QLabel* label : find<DINCriteriaSettings>(nullptr)->findChildren<QLabel*>())
		unitShown = unitShown || (label->isVisible() && label->text().contains(QString::fromUtf8("kg/m\u00b2")));
	EXPECT_TRUE(unitShown);
	QApplication::setFont(appFont);
}

} // namespace

#include "test_ConfigDialog.moc"
