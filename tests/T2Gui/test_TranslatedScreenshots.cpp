// The windows in English, German and Polish: longer words must not be cut off.
// The pictures land in <test images>/languages/<language> for people to look at.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBox>

#include <cmath>
#include <QTranslator>

#include "ClimatePanelFixture.h"
#include "DiagramTestFixtures.h"
#include "LanguageScope.h"
#include "ReadableWidgets.h"
#include "ReportPreviewFixture.h"
#include "T2_AboutDialog.h"
#include "T2_ConfigDialog.h"
#include "T2_DiagramView.h"
#include "T2_MainWindow.h"
#include "T2_ProjectInformationEditDialog.h"
#include "T2_CondensateAssessment.h"
#include "T2_ResultsWidget.h"

namespace {

const char* const LANGUAGES[] = {"en", "de", "pl"};

QString languageImageDir(const QString& language) {
	const QString dir = T2Test::imageDir() + "/languages/" + language;
	QDir().mkpath(dir);
	return dir;
}

void saveGrab(QWidget& w, const QString& language, const QString& name) {
	EXPECT_TRUE(w.grab().save(languageImageDir(language) + "/" + name + ".png")) << qPrintable(name);
}

// Texts that do not wrap get at least the width they need; group box titles fit their box;
// no contents need a horizontal scroll bar (unless the window has one in every language).
void expectNoTextCutOff(const QWidget& w, bool horizontalScrollBars = false) {
	for (const QLabel* label : w.findChildren<QLabel*>()) {
		if (label->isVisible() && !label->wordWrap() && label->pixmap(Qt::ReturnByValue).isNull()) {
			EXPECT_GE(label->width(), label->minimumSizeHint().width()) << qPrintable(label->text());
		}
	}
	for (const QAbstractButton* button : w.findChildren<QAbstractButton*>()) {
		if (button->isVisible() && !button->text().isEmpty()) {
			EXPECT_GE(button->width(), button->minimumSizeHint().width()) << qPrintable(button->text());
		}
	}
	for (const QScrollBar* bar : w.findChildren<QScrollBar*>()) {
		if (bar->isVisible() && !horizontalScrollBars) {
			EXPECT_EQ(bar->orientation(), Qt::Vertical) << "contents wider than their place";
		}
	}
	for (const QGroupBox* box : w.findChildren<QGroupBox*>()) {
		if (box->isVisible()) {
			EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->title()) + 10) << qPrintable(box->title());
		}
	}
}

// Shows the dialog at the size its layout asks for, as exec() would.
void showAsDialog(QWidget& w) {
	w.show();
	QApplication::processEvents();
}

} // namespace

TEST(TranslatedScreenshots, DialogsShowEveryTextInFull) {
	for (const char* language : LANGUAGES) {
		SCOPED_TRACE(language);
		LanguageScope scope(language);
		{
			ConfigDialog dialog;
			showAsDialog(dialog);
			QListWidget* pages = dialog.findChild<QListWidget*>();
			ASSERT_NE(pages, nullptr);
			for (int row = 0; row < pages->count(); ++row) {
				SCOPED_TRACE(row);
				pages->setCurrentRow(row);
				QApplication::processEvents();
				saveGrab(dialog, language, QString("preferences_%1").arg(row));
				expectNoTextCutOff(dialog);
				// the page captions wrap between words: every word fits the cell, every line its height
				const QString caption = pages->item(row)->text();
				const QRect cell = pages->visualItemRect(pages->item(row));
				for (const QString& word : caption.split(' ')) {
					EXPECT_LE(pages->fontMetrics().horizontalAdvance(word), cell.width()) << qPrintable(word);
				}
				const QRect wrapped = pages->fontMetrics().boundingRect(QRect(0, 0, cell.width(), 1000),
																		Qt::TextWordWrap, caption);
				EXPECT_LE(pages->iconSize().height() + wrapped.height(), cell.height()) << qPrintable(caption);
			}
			// every page of the print defaults fits the dialog in every language
			QToolBox* printPages = dialog.findChild<QToolBox*>("toolBox");
			for (int page = 0; page < printPages->count(); ++page) {
				SCOPED_TRACE(printPages->itemText(page).toStdString());
				printPages->setCurrentIndex(page);
				QApplication::processEvents();
				expectNothingCut(&dialog);
				expectNoScrollBars(printPages);
			}
		}
		{
			Project::instance().create();
			ProjectInformationEditDialog dialog;
			showAsDialog(dialog);
			saveGrab(dialog, language, "project_information");
			expectNoTextCutOff(dialog);
			dialog.close();
			Project::instance().destroy();
		}
		{
			AboutDialog dialog;
			showAsDialog(dialog);
			saveGrab(dialog, language, "about");
			expectNoTextCutOff(dialog);
		}
	}
}

TEST_F(ClimatePanelTest, TranslatedPanelShowsEveryTextInFull) {
	for (const char* language : LANGUAGES) {
		SCOPED_TRACE(language);
		LanguageScope scope(language);
		AssessmentClimateWidget translated;
		translated.resize(375, translated.sizeHint().height());
		translated.show();
		translated.updateUi(&table, true);
		QApplication::processEvents();
		saveGrab(translated, language, "climate_panel");
		expectNoTextCutOff(translated);
	}
}

TEST(TranslatedScreenshots, DiagramsResultsAndReportPage) {
	// timber-frame wall whose condensation zone lies in the OSB and wood-fibre board
	const ReportProject project = reportProject("timber_wall", timberWallZone(),
		projectInformation("Residential building Lindenweg 4", "AW-04 timber-frame wall"));
	const InputData& input = project.input;
	const Results& results = project.results;
	const QString missing = T2Test::missingPdfTools({"pdftotext"});
	for (const char* language : LANGUAGES) {
		SCOPED_TRACE(language);
		LanguageScope scope(language);
		for (const auto& [type, name] : {std::make_pair(Settings::DT_VapourPressure, "diagram_vapour_pressure"),
										 std::make_pair(Settings::DT_WaterContent, "diagram_moisture_content")}) {
			DiagramView view;
			showDiagram(view, QSize(760, 480), type, input, results);
			saveGrab(view, language, name);
		}

		T2_ResultsWidget summary;
		summary.resize(760, 230);
		summary.setData(input, results);
		summary.show();
		QApplication::processEvents();
		saveGrab(summary, language, "results");

		ReportSettingsScope settings;
		settings.settings().m_activatedFrames = allFrames();
		Report report(Settings::instance().m_fontFamily);
		report.set(input, results, project.info, settings.settings());
		report.setShowPageNumbers(true);
		const QString pdf = freshPdfPath(QString("report_%1").arg(language));
		report.print(pdfPrinter(pdf, 300).get());
		pdfToPng(pdf, languageImageDir(language) + "/report");
		EXPECT_GE(report.m_pageCount, 2);
		if (QString(language) == "de" && missing.isEmpty()) {
			EXPECT_TRUE(pdfText(pdf).contains("Tauperiode")) << "the report is printed in German";
		}
	}
	if (!missing.isEmpty())
		GTEST_SKIP() << "the German report's language was not read: " << missing.toStdString();
}

namespace {

// The whole results summary can be read: no caption word broken inside, never narrower than
// its columns need, and either the summary fits its place or a scroll bar reaches the rest.
void expectSummaryReadable(const MainWindow& window) {
	const QScrollArea* area = window.findChild<QScrollArea*>("scrollAreaResults");
	T2_ResultsWidget* summary = window.findChild<T2_ResultsWidget*>("widgetResults");
	ASSERT_NE(area, nullptr);
	ASSERT_NE(summary, nullptr);
	ASSERT_TRUE(area->isVisible());
	const Loom::Table& table = summary->summaryTable();
	ASSERT_GT(table.rowCount(), 0u);
	EXPECT_EQ(brokenCaptionWords(*summary), QStringList());
	const int needed = int(std::ceil(table.tableSize().height()));
	EXPECT_GE(summary->height(), needed) << "the summary is cut off";
	const bool fits = area->viewport()->height() >= needed;
	EXPECT_EQ(area->verticalScrollBar()->isVisible(), !fits);
	if (!fits) {
		EXPECT_EQ(area->verticalScrollBar()->maximum(), summary->height() - area->viewport()->height());
	}
	// sideways only in a window too narrow for the columns
	EXPECT_GE(summary->width(), summary->minimumSizeHint().width());
	EXPECT_EQ(area->horizontalScrollBar()->isVisible(), area->viewport()->width() < summary->minimumSizeHint().width());
}

// The window at the size with a new project holding the construction, calculated.
void showConstruction(MainWindow& window, const QSize& size, const InputData& input) {
	window.resize(size);
	window.createNewProject();
	Document document;
	document.m_inputData = input;
	Project::instance().setDocument(document);
	Project::instance().setModified(Project::MT_Data);
	window.show();
	QApplication::processEvents();
}

} // namespace

TEST(TranslatedScreenshots, MainWindowWithATimberFrameWall) {
	// the size the window opens with on a 1280 x 800 screen, that screen filled, and the
	// smallest window, where the summary has to scroll
	const std::pair<QSize, const char*> sizes[] = {{MainWindow::defaultSize(QSize(1280, 800)), "mainwindow"},
		{QSize(1280, 800), "mainwindow_1280x800"}, {QSize(800, 600), "mainwindow_smallest"}};
	for (const char* language : LANGUAGES) {
		SCOPED_TRACE(language);
		LanguageScope scope(language);
		Project::instance().destroy();
		for (const auto& [size, picture] : sizes) {
			SCOPED_TRACE(picture);
			MainWindow window(nullptr);
			showConstruction(window, size, timberWallZone());
			saveGrab(window, language, picture);
			expectSummaryReadable(window);
			if (size.width() == 800)
				continue;
			expectNoTextCutOff(window);
			// the diagram gets the room: nearly half the width (the panel beside it needs
			// the other half in Polish), more than half the height
			const DiagramView* diagram = window.findChild<DiagramView*>();
			ASSERT_NE(diagram, nullptr);
			EXPECT_GE(diagram->width(), window.width() * 45 / 100);
			EXPECT_GE(diagram->height(), window.height() / 2);
		}
		Project::instance().destroy();
		Project::instance().m_projectFile.clear();
		Project::instance().clearModified();
	}
}

TEST_F(ReportPreviewTest, TranslatedPreviewShowsEveryTextInFull) {
	for (const char* language : LANGUAGES) {
		SCOPED_TRACE(language);
		LanguageScope scope(language);
		m_preview.reset();
		ReportPreview& dialog = shown();
		saveGrab(dialog, language, "report_preview");
		// the options beside the page view need a horizontal scroll bar at this size in English too
		expectNoTextCutOff(dialog, true);
		m_preview.reset();
	}
}

namespace {

// Text of a PDF or a panel without any white space (line breaks fall in other places on a page),
// in the compatibility form the PDF's text is read in.
QString unbroken(const QString& text) {
	// the invisible word joiner that keeps a unit whole is not in the PDF's text
	return text.normalized(QString::NormalizationForm_KC).remove(QRegularExpression("\\s+")).remove(QChar(0x2060));
}

} // namespace

// The constructions whose verdicts rest on different methods, in the main window and in the
// report, in every language: each line explaining the verdict reads the same in both, as the
// results panel paints it and as the printed report reads.
TEST(TranslatedScreenshots, VerdictsReadTheSameInThePanelAndTheReport) {
	const QString missing = T2Test::missingPdfTools({"pdftotext"});
	const std::pair<const char*, InputData> constructions[] = {
		{"timber_frame_wall_12_layers", timberFrameWallTwelveLayers()},
		{"masonry_interior_insulation", brickWallInteriorInsulation()},
		{"flat_roof", workedExampleFlatRoof()},
		{"concrete_interior_insulation_w80_0.045", concreteInteriorInsulation(0.045)},
	};
	for (const char* language : LANGUAGES) {
		SCOPED_TRACE(language);
		LanguageScope scope(language);
		for (const auto& [name, input] : constructions) {
			SCOPED_TRACE(name);
			Project::instance().destroy();
			MainWindow window(nullptr);
			showConstruction(window, MainWindow::defaultSize(QSize(1280, 800)), input);
			saveGrab(window, language, QString("verdict_%1").arg(name));
			// the project beside its pictures, to open in the program
			EXPECT_TRUE(Project::instance().write(languageImageDir(language) + "/verdict_" + name + ".t2p"));
			T2_ResultsWidget* summary = window.findChild<T2_ResultsWidget*>("widgetResults");
			ASSERT_NE(summary, nullptr);
			const Results& results = Project::instance().document()->m_calculation.m_results;
			const QString panel = unbroken(paintedTexts(*summary).join(QString()));

			ReportSettingsScope settings;
			settings.settings().m_activatedFrames = allFrames();
			Report report(Settings::instance().m_fontFamily);
			const ProjectInformation info = projectInformation("Verdicts", name);	// the report keeps a pointer
			report.set(input, results, info, settings.settings());
			const QString file = freshPdfPath(QString("verdict_%1_%2").arg(language, name));
			report.print(pdfPrinter(file, 300).get());
			pdfToPng(file, languageImageDir(language) + "/verdict_" + name);
			const QString pdf = missing.isEmpty() ? unbroken(pdfText(file)) : QString();
			for (const QString& line : CondensateAssessment::explanation(input, results)) {
				EXPECT_TRUE(panel.contains(unbroken(line))) << "not in the panel: " << qPrintable(line);
				EXPECT_TRUE(!missing.isEmpty() || pdf.contains(unbroken(line))) << "not in the report: " << qPrintable(line);
			}
		}
		Project::instance().destroy();
		Project::instance().m_projectFile.clear();
		Project::instance().clearModified();
	}
	if (!missing.isEmpty())
		GTEST_SKIP() << "the panel was read, the report's lines were not compared: " << missing.toStdString();
}
