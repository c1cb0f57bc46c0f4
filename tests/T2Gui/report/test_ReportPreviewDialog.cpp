#include "ReportPreviewFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBox>
#include <QToolButton>
#include <QXmlStreamWriter>

#include <Loom_TextParts.h>

#include "T2_ConfigDialog.h"
#include "T2_Constants.h"
#include "T2_DryingReserveSettings.h"
#include "T2_HTMLTextFormatWidget.h"
#include "T2_MinimumHeatResistance.h"
#include "T2_TextEditWidget.h"
#include "T2_UserLogoSettingsWidget.h"

namespace {

// The wrap modes with which a document's layout laid out its paragraphs longer than a part, one
// for each layout it reports (a layout replaces the lines of the one before).
class LongParagraphLayouts : public QObject {
public:
	explicit LongParagraphLayouts(QTextDocument* document) :
		m_document(document)
	{
		QAbstractTextDocumentLayout* layout = document->documentLayout();
		connect(layout, &QAbstractTextDocumentLayout::update, this, &LongParagraphLayouts::look);
		connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, &LongParagraphLayouts::look);
	}
	int count() const { return int(m_modes.size()); }
	int brokenOtherwise() const {
		return int(std::count_if(m_modes.begin(), m_modes.end(),
								 [](QTextOption::WrapMode mode) { return mode != QTextOption::WrapAnywhere; }));
	}

private:
	void look() {
		for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next())
			if (block.length() - 1 > Loom::TextParts::PART && block.layout()->lineCount() > 0)
				m_modes.push_back(block.layout()->textOption().wrapMode());
	}

	QTextDocument*						m_document;
	std::vector<QTextOption::WrapMode>	m_modes;
};

// Opens, with a click on its caption, the page of the nearest tool box that holds widget.
void openPageOf(QWidget* widget) {
	QWidget* box = widget->parentWidget();
	while (box != nullptr && qobject_cast<QToolBox*>(box) == nullptr)
		box = box->parentWidget();
	ASSERT_NE(box, nullptr);
	const QToolBox* pages = static_cast<QToolBox*>(box);
	for (int i = 0; i < pages->count(); ++i) {
		if (!pages->widget(i)->isAncestorOf(widget))
			continue;
		for (QAbstractButton* caption : box->findChildren<QAbstractButton*>())
			if (caption->parentWidget() == box && caption->text() == pages->itemText(i))
				QTest::mouseClick(caption, Qt::LeftButton);
	}
	ASSERT_TRUE(widget->isVisible());
}

} // namespace

TEST_F(ReportPreviewTest, ShowsTheRenderedFirstPageBesideTheSettings) {
	preview().resize(1400, 900);	// a planner's screen, not the small offscreen one
	ReportPreview& dialog = shown();
	EXPECT_EQ(dialog.windowTitle(), "Report Preview Dialog");
	EXPECT_GE(pageView()->pageCount(), 3);
	EXPECT_EQ(child<QComboBox>("comboBoxZoomOptions")->currentText(), "Fit to Page Width");
	EXPECT_EQ(child<QToolBox>("toolBox")->currentIndex(), 0);
	EXPECT_FALSE(child<QCheckBox>("checkBoxFooter")->isEnabled());
	T2Test::grabToPng(&dialog, "report_preview_general");
	QToolBox* pages = child<QToolBox>("toolBox");
	const char* const names[] = {"general", "input", "diagrams", "results", "remarks"};
	for (int i = 1; i < pages->count(); ++i) {
		pages->setCurrentIndex(i);
		T2Test::grabToPng(&dialog, QString("report_preview_%1").arg(names[i]));
	}
}

// Opening the dialog writes no option, and every control starts from the stored one;
// options changed elsewhere while the dialog was hidden show when it is shown again.
TEST_F(ReportPreviewTest, ControlsStartFromTheStoredSettingsWithoutChangingThem) {
	struct Case {
		const char*	name;
		std::function<void(ReportSettings&)>	store;
		int			shownVersion;
		int			shownKind;
	};
	const Case cases[] = {
		{"2004 table, kind 5, options off", [](ReportSettings& s) {
			s.m_minimumHeatResVersion = 0; s.m_minimumHeatResConstruction = 5;
		}, 0, 5},
		{"2013 table, kind 16, options on", [](ReportSettings& s) {
			s.m_minimumHeatResVersion = 1; s.m_minimumHeatResConstruction = 16;
			s.m_frsiCheck = true; s.m_printRemarkProjectInformation = true; s.m_projectInfoTextFormat = FT_Heading3;
			s.m_pageNumbersVisible = true; s.m_dryingReserve = 0.25;
			s.m_DIN4108_3_Type = ReportSettings::DIN4108_3_2001;
			s.m_activatedFrames.remove(FrameSketch);
		}, 1, 16},
		{"unknown version and kind", [](ReportSettings& s) {
			s.m_minimumHeatResVersion = 7; s.m_minimumHeatResConstruction = 99;
		}, 0, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		m_preview.reset();
		reportSettings() = m_scope.saved;
		reportSettings().m_activatedFrames = allFrames();
		c.store(reportSettings());
		const ReportSettings stored = reportSettings();
		shown();

		const ReportSettings& now = reportSettings();
		EXPECT_EQ(now.m_minimumHeatResVersion, stored.m_minimumHeatResVersion);
		EXPECT_EQ(now.m_minimumHeatResConstruction, stored.m_minimumHeatResConstruction);
		EXPECT_EQ(now.m_frsiCheck, stored.m_frsiCheck);
		EXPECT_EQ(now.m_printRemarkProjectInformation, stored.m_printRemarkProjectInformation);
		EXPECT_EQ(now.m_projectInfoTextFormat, stored.m_projectInfoTextFormat);
		EXPECT_EQ(now.m_pageNumbersVisible, stored.m_pageNumbersVisible);
		EXPECT_EQ(now.m_dryingReserve, stored.m_dryingReserve);
		EXPECT_EQ(now.m_DIN4108_3_Type, stored.m_DIN4108_3_Type);
		EXPECT_EQ(now.m_activatedFrames, stored.m_activatedFrames);

		EXPECT_EQ(child<QComboBox>("comboBoxMinHeatResVersion")->currentData().toInt(), c.shownVersion);
		EXPECT_EQ(child<QComboBox>("comboBoxMinHeatRes")->currentData().toInt(),
				  c.shownKind ? c.shownKind
							  : int(MinimumHeatResistance::possibleConstructions(
									MinimumHeatResistance::StandardVersion(c.shownVersion)).front()));
		EXPECT_EQ(child<QCheckBox>("checkBoxFrsi")->isChecked(), stored.m_frsiCheck);
		EXPECT_EQ(child<QCheckBox>("checkBoxProjectDescription")->isChecked(), stored.m_printRemarkProjectInformation);
		EXPECT_EQ(child<HTMLTextFormatWidget>("widgetProjectinfoTextFormat")->formatTag(),
				  stored.m_projectInfoTextFormat);
		EXPECT_EQ(child<QCheckBox>("checkBoxPageNumbers")->isChecked(), stored.m_pageNumbersVisible);
		EXPECT_EQ(child<QCheckBox>("checkBoxSketch")->isChecked(), stored.m_activatedFrames.contains(FrameSketch));
		EXPECT_EQ(child<QRadioButton>("radioButton_250DryingReserve")->isChecked(), stored.m_dryingReserve == 0.25);
		EXPECT_EQ(child<QRadioButton>("radioButtonDIN4108_3_2001")->isChecked(),
				  stored.m_DIN4108_3_Type == ReportSettings::DIN4108_3_2001);
	}

	// the print-defaults page may change the options while the dialog is hidden
	preview().hide();
	reportSettings().m_frsiCheck = true;
	reportSettings().m_minimumHeatResVersion = 0;
	reportSettings().m_minimumHeatResConstruction = 3;
	shown();
	EXPECT_TRUE(child<QCheckBox>("checkBoxFrsi")->isChecked());
	EXPECT_EQ(child<QComboBox>("comboBoxMinHeatRes")->currentData().toInt(), 3);
	EXPECT_EQ(reportSettings().m_minimumHeatResConstruction, 3);
}

// Each control writes its option and renders the report again.
TEST_F(ReportPreviewTest, EachControlWritesItsSettingAndRendersAgain) {
	shown();
	QFont otherFamily = Settings::instance().m_reportFont;
	for (const QString& family : QFontDatabase().families()) {
		if (family != otherFamily.family() && !QFontDatabase().pointSizes(family).isEmpty()) {
			otherFamily.setFamily(family);
			break;
		}
	}
	const int fontSize = Settings::instance().m_reportFont.pointSize();
	struct Case {
		const char*				control;
		std::function<void()>	act;
		std::function<bool()>	written;
	};
	const ReportSettings& s = reportSettings();
	const Case cases[] = {
		{"checkBoxSketch", [&] { child<QCheckBox>("checkBoxSketch")->click(); },
			[&] { return !s.m_activatedFrames.contains(FrameSketch); }},
		{"checkBoxEnableDisclaimer", [&] { child<QCheckBox>("checkBoxEnableDisclaimer")->click(); },
			[&] { return !s.m_activatedFrames.contains(FrameDisclaimer); }},
		{"checkBoxHeader", [&] { child<QCheckBox>("checkBoxHeader")->click(); },
			[&] { return !s.m_activatedFrames.contains(FrameHeader); }},
		{"checkBoxPageNumbers", [&] { child<QCheckBox>("checkBoxPageNumbers")->click(); },
			[&] { return s.m_pageNumbersVisible; }},
		{"checkBoxProjectDescription", [&] { child<QCheckBox>("checkBoxProjectDescription")->click(); },
			[&] { return s.m_printRemarkProjectInformation; }},
		{"checkBoxFrsi", [&] { child<QCheckBox>("checkBoxFrsi")->click(); }, [&] { return s.m_frsiCheck; }},
		{"widgetProjectinfoTextFormat", [&] { child<QToolButton>("toolButtonH3")->click(); },
			[&] { return s.m_projectInfoTextFormat == FT_Heading3; }},
		{"comboBoxMinHeatRes", [&] { child<QComboBox>("comboBoxMinHeatRes")->setCurrentIndex(3); },
			// 2013 table in display order 12, 13, 14, 8, ...
			[&] { return s.m_minimumHeatResVersion == 1 && s.m_minimumHeatResConstruction == 8; }},
		{"comboBoxMinHeatResVersion", [&] { child<QComboBox>("comboBoxMinHeatResVersion")->setCurrentIndex(0); },
			// the 2004 table starts with kind 0, outer wall
			[&] { return s.m_minimumHeatResVersion == 0 && s.m_minimumHeatResConstruction == 0; }},
		{"widget_dryingReserveSettings", [&] { child<QRadioButton>("radioButton_250DryingReserve")->click(); },
			[&] { return s.m_dryingReserve == 0.25; }},
		{"widgetDIN4108Settings", [&] { child<QRadioButton>("radioButtonDIN4108_3_2001")->click(); },
			[&] { return s.m_DIN4108_3_Type == ReportSettings::DIN4108_3_2001
						 && std::fabs(s.m_nonCapillarAw * 60 - 0.2) < 1e-12; }},
		{"widgetUserLogo", [&] { child<QComboBox>("comboBoxPosition")->setCurrentIndex(1); },
			[&] { return s.m_userLogoSettings.m_position == UserLogoSettings::InPageHeader; }},
		{"comboBoxFontSize", [&] {
			QComboBox* sizes = child<QComboBox>("comboBoxFontSize");
			sizes->setCurrentIndex(sizes->findData(12));
		}, [&] { return Settings::instance().m_reportFont.pointSize() == 12; }},
		{"fontComboBoxDefault", [&] { child<QFontComboBox>("fontComboBoxDefault")->setCurrentFont(otherFamily); },
			// the family changes, the chosen size stays
			[&] { return Settings::instance().m_reportFont.family() == otherFamily.family()
						 && Settings::instance().m_reportFont.pointSize() == 12; }},
	};
	ASSERT_NE(fontSize, 12);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.control);
		QSignalSpy rendered(&preview(), &ReportPreview::progress);
		c.act();
		EXPECT_TRUE(c.written());
		EXPECT_TRUE(waitForRendering(rendered, 2000));
	}
}

TEST_F(ReportPreviewTest, OnlyAFullyCheckedSectionBoxSwitchesItsSectionOn) {
	shown();
	QCheckBox* sketch = child<QCheckBox>("checkBoxSketch");
	sketch->setTristate(true);
	sketch->setCheckState(Qt::PartiallyChecked);
	EXPECT_FALSE(reportSettings().m_activatedFrames.contains(FrameSketch));
	sketch->setCheckState(Qt::Checked);
	EXPECT_TRUE(reportSettings().m_activatedFrames.contains(FrameSketch));
}

// A family change keeps the point size, or takes the next larger size the family offers.
TEST_F(ReportPreviewTest, FontFamilyChangeKeepsTheSizeOrTakesTheNextLargerOne) {
	shown();
	QFontComboBox* families = child<QFontComboBox>("fontComboBoxDefault");
	QString other;
	for (const QString& family : QFontDatabase().families()) {
		const QList<int> sizes = QFontDatabase().pointSizes(family);
		if (family != Settings::instance().m_reportFont.family() && sizes.contains(12) && sizes.contains(14)
			&& !sizes.contains(13)) {
			other = family;
			break;
		}
	}
	if (other.isEmpty())
		GTEST_SKIP() << "no second font family with the standard sizes";
	Settings::instance().m_reportFont.setPointSize(13);
	families->setCurrentFont(QFont(other));
	EXPECT_EQ(Settings::instance().m_reportFont.family(), other);
	EXPECT_EQ(Settings::instance().m_reportFont.pointSize(), 14);
	EXPECT_EQ(child<QComboBox>("comboBoxFontSize")->currentData().toInt(), 14);
}

TEST_F(ReportPreviewTest, ZoomingSwitchesToCustomZoom) {
	shown();
	const qreal before = pageView()->zoomFactor();
	child<QToolButton>("toolButtonZoomIn")->click();
	EXPECT_EQ(child<QComboBox>("comboBoxZoomOptions")->currentText(), "Custom Zoom");
	EXPECT_EQ(pageView()->zoomMode(), QPrintPreviewWidget::CustomZoom);
	EXPECT_NEAR(pageView()->zoomFactor(), before * 1.1, 1e-9);
	child<QComboBox>("comboBoxZoomOptions")->setCurrentIndex(0);
	EXPECT_EQ(pageView()->zoomMode(), QPrintPreviewWidget::FitInView);
}

// Showing the dialog is no edit; each edit of the remarks is one undo step that marks the
// project modified, and undo and redo show in the editor without new steps.
TEST_F(ReportPreviewTest, FinalRemarksEditorFollowsTheUndoStack) {
	const QString original = document().m_projectInformation.m_disclaimerText;
	shown();
	EXPECT_EQ(undoStack().count(), 0);
	EXPECT_EQ(document().m_projectInformation.m_disclaimerText, original);
	EXPECT_FALSE(Project::instance().isModified());

	QTextEdit* editor = child<QTextEdit>("textEdit");
	const QString shownText = editor->toPlainText();
	EXPECT_EQ(shownText, "The assessment holds for the climate and materials stated above.");
	QTest::keyClick(editor, Qt::Key_X);
	QTest::keyClick(editor, Qt::Key_Y);
	EXPECT_EQ(undoStack().count(), 2);
	EXPECT_TRUE(Project::instance().isModified());
	EXPECT_EQ(document().m_projectInformation.m_disclaimerText, editor->toHtml());

	undoStack().undo();
	EXPECT_EQ(editor->toPlainText().toStdString(), (shownText + "x").toStdString());
	undoStack().undo();
	EXPECT_EQ(editor->toPlainText().toStdString(), shownText.toStdString());
	EXPECT_EQ(document().m_projectInformation.m_disclaimerText, original);
	undoStack().redo();
	EXPECT_EQ(editor->toPlainText().toStdString(), (shownText + "x").toStdString());
	EXPECT_EQ(undoStack().count(), 2);

	// a new showing keeps the stack as it is
	preview().hide();
	shown();
	EXPECT_EQ(undoStack().count(), 2);
	EXPECT_EQ(undoStack().index(), 1);
}

// Without a project the dialog draws and writes nothing and takes no remarks.
TEST_F(ReportPreviewTest, WithoutProjectNothingIsDrawnOrPushed) {
	shown();
	Project::instance().destroy();
	QSignalSpy rendered(&preview(), &ReportPreview::progress);
	preview().hide();
	preview().show();
	QApplication::processEvents();
	EXPECT_FALSE(rendered.contains(QVariantList{0}));
	QTest::keyClick(child<QTextEdit>("textEdit"), Qt::Key_Z);
	EXPECT_EQ(undoStack().count(), 0);
}

// The remarks editor has a font size box of the same name as the report's: it formats the
// remarks only and leaves the report font alone.
TEST_F(ReportPreviewTest, RemarksEditorFontSizeIsNotTheReportFontSize) {
	shown();
	const int reportSize = Settings::instance().m_reportFont.pointSize();
	TextEditWidget* editor = child<TextEditWidget>("widgetTextEdit");
	QComboBox* editorSizes = editor->findChild<QComboBox*>("comboBoxFontSize");
	ASSERT_NE(editorSizes, child<QComboBox>("comboBoxFontSize"));
	editorSizes->setCurrentIndex(editorSizes->findData(24));
	EXPECT_EQ(Settings::instance().m_reportFont.pointSize(), reportSize);
}

// Without condensate no drying reserve applies: the choice is locked to none while the
// stored reserve stays; with condensate again the stored reserve shows and can be chosen.
TEST_F(ReportPreviewTest, DryingReserveIsLockedWhileNothingCondenses) {
	reportSettings().m_dryingReserve = 0.1;
	shown();
	QRadioButton* reserve100 = child<QRadioButton>("radioButton_100DryingReserve");
	EXPECT_TRUE(reserve100->isChecked());
	EXPECT_TRUE(reserve100->isEnabled());

	document().m_inputData = timberFrameWall(true);	// PE foil: no condensate
	Project::instance().setModified(Project::MT_Data);
	QSignalSpy dry(&preview(), &ReportPreview::progress);
	preview().updatePreview();
	ASSERT_TRUE(waitForRendering(dry));
	EXPECT_FALSE(reserve100->isEnabled());
	EXPECT_TRUE(child<QRadioButton>("radioButton_NoDryingReserve")->isChecked());
	EXPECT_EQ(reportSettings().m_dryingReserve, 0.1);

	document().m_inputData = brickWallInteriorInsulation();
	Project::instance().setModified(Project::MT_Data);
	QSignalSpy wet(&preview(), &ReportPreview::progress);
	preview().updatePreview();
	ASSERT_TRUE(waitForRendering(wet));
	EXPECT_TRUE(reserve100->isEnabled());
	EXPECT_TRUE(reserve100->isChecked());
}

// The page view shows what the controls chose: without the sketch the first page differs.
TEST_F(ReportPreviewTest, PageViewFollowsTheControls) {
	preview().resize(1200, 800);
	shown();
	const QImage before = pageView()->grab().toImage();
	QSignalSpy rendered(&preview(), &ReportPreview::progress);
	child<QCheckBox>("checkBoxSketch")->click();
	ASSERT_TRUE(waitForRendering(rendered));
	QApplication::processEvents();
	const QImage after = pageView()->grab().toImage();
	EXPECT_NE(before, after);
	T2Test::saveImage(after, "report_preview_without_sketch");
}

// A description of several pages runs over pages in the preview at full size, as printed.
TEST_F(ReportPreviewTest, LongDescriptionRunsOverPages) {
	reportSettings().m_printRemarkProjectInformation = false;
	document().m_projectInformation.m_description = wordsLines(250, 100).join('\n');
	shown();
	const int without = pageView()->pageCount();
	QSignalSpy rendered(&preview(), &ReportPreview::progress);
	child<QCheckBox>("checkBoxProjectDescription")->click();
	ASSERT_TRUE(waitForRendering(rendered));
	EXPECT_GE(pageView()->pageCount(), without + 3);
}

// After a language change the texts set in code still carry their numbers and names.
TEST_F(ReportPreviewTest, LanguageChangeKeepsTheTextsSetInCode) {
	shown();
	QEvent change(QEvent::LanguageChange);
	QApplication::sendEvent(&preview(), &change);
	EXPECT_EQ(child<QCheckBox>("checkBoxTAVO")->text(), QString("%1 Results - Summary").arg(PROGRAM_NAME));
	EXPECT_EQ(child<QCheckBox>("checkBoxTPWTable")->text(), QString("%1 Results - Detailed Table").arg(PROGRAM_NAME));
	EXPECT_EQ(child<QCheckBox>("checkBoxFrsi")->text(),
			  QString::fromUtf8("Frsi check with inner surface resistance of %1 m\u00b2K/W").arg(QLocale().toString(0.25)));
	EXPECT_EQ(child<QComboBox>("comboBoxZoomOptions")->itemText(2), "Custom Zoom");
}

// Remarks read from a file may hold a paragraph longer than a part, which Qt takes seconds to lay
// out broken at word boundaries when it is one word. Every layout of it in an editor of final
// remarks breaks it anywhere, also those while the text is set where the editor is open: the
// preview shows the remarks of every project opened, open or closed. The preferences set theirs
// before the user opens their page.
TEST_F(ReportPreviewTest, FinalRemarksOfAParagraphLongerThanAPartAreOnlyLaidOutBrokenAnywhere) {
	const QString longRemarks = "<p>" + QString(Loom::TextParts::PART + 1, 'w') + "</p>";
	const QString file = outputDir("long_remarks") + "/remarks.t2p";
	{
		Document other = document();
		other.m_projectInformation.m_disclaimerText = longRemarks;
		QFile out(file);
		ASSERT_TRUE(out.open(QIODevice::WriteOnly));
		QXmlStreamWriter writer(&out);
		other.writeXML(writer);
	}
	// as the main window opens a project
	const auto openProject = [&file] {
		QString error;
		ASSERT_TRUE(Project::instance().read(file, error)) << error.toStdString();
		Project::instance().setModified(Project::MT_Data);
		Project::instance().clearModified();
	};
	// the preview open on its remarks, of ordinary paragraphs
	const QString ordinaryRemarks = document().m_projectInformation.m_disclaimerText;
	const auto previewRemarks = [&] {
		preview().hide();
		document().m_projectInformation.m_disclaimerText = ordinaryRemarks;
		shown();
		QTextEdit* field = child<QTextEdit>("textEdit");
		openPageOf(field);
		return field;
	};
	std::unique_ptr<ConfigDialog> preferences;
	struct Way {
		const char*						what;
		std::function<QTextEdit*()>		before;
		std::function<void()>			show;
	};
	const Way ways[] = {
		{"a project opened while the preview shows the remarks", previewRemarks, openProject},
		{"a project opened while the preview is closed, then the preview", previewRemarks, [&] {
			preview().hide();
			openProject();
			shown();
		}},
		{"the remarks page of the preferences", [&] {
			reportSettings().m_disclaimerText = longRemarks;
			preferences.reset(new ConfigDialog(nullptr));
			return preferences->findChild<QTextEdit*>("textEditMainText");
		}, [&] {
			preferences->show();
			QListWidget* pages = preferences->findChild<QListWidget*>();
			const QRect page = pages->visualItemRect(pages->findItems("Default Print Config", Qt::MatchExactly).value(0));
			QTest::mouseClick(pages->viewport(), Qt::LeftButton, Qt::NoModifier, page.center());
			openPageOf(preferences->findChild<QTextEdit*>("textEditMainText"));
		}},
	};
	for (const Way& way : ways) {
		SCOPED_TRACE(way.what);
		QTextEdit* field = way.before();
		ASSERT_NE(field, nullptr);
		const LongParagraphLayouts layouts(field->document());
		way.show();
		QApplication::processEvents();
		EXPECT_EQ(field->toPlainText().length(), Loom::TextParts::PART + 1);
		EXPECT_GT(layouts.count(), 0) << "the paragraph was never laid out";
		EXPECT_EQ(layouts.brokenOtherwise(), 0) << "layouts broken at word boundaries, of " << layouts.count();
	}
}
