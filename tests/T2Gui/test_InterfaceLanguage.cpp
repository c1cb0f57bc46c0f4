// The interface language decides how numbers and dates look, whatever the system's locale,
// and no text reaches the screen without passing the translation.
//
// The suite runs under the locale "C" (test_main); CTest runs the locale tests a second time
// under a German system locale, so every language meets a system with another decimal separator.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTranslator>

#include "DiagramTestFixtures.h"
#include "LanguageScope.h"
#include "ReportTestFixtures.h"
#include "T2_AboutDialog.h"
#include "T2_ConfigDialog.h"
#include "T2_Constants.h"
#include "T2_DiagramView.h"
#include "T2_Globals.h"
#include "T2_MainWindow.h"
#include "T2_Project.h"
#include "T2_ProjectInformationEditDialog.h"
#include "T2_MaterialDatabaseDialog.h"
#include "T2_MaterialEditDialog.h"
#include "T2_NewProjectWizard.h"
#include "T2_ShowLogfile.h"
#include "T2_ReportPreview.h"
#include "WindowTestHarness.h"

namespace {

struct Language {
	const char*	id;
	QChar		decimal;
	QChar		foreignDecimal;
	const char*	dateFormat;
};

const Language LANGUAGES[] = {
	{"en", '.', ',', "dd/MM/yyyy"},
	{"de", ',', '.', "dd.MM.yyyy"},
	{"pl", ',', '.', "dd.MM.yyyy"},
};

// Every number written with exactly one separator between digits is a decimal number; dates,
// section numbers and versions have more than one. Answers the separators found.
QString decimalSeparators(const QString& text) {
	static const QRegularExpression number("\\d+(?:[.,]\\d+)*");
	QString separators;
	auto it = number.globalMatch(text);
	while (it.hasNext()) {
		const QString token = it.next().captured();
		const int points = token.count('.');
		const int commas = token.count(',');
		if (points + commas == 1)
			separators += points == 1 ? '.' : ',';
	}
	return separators;
}

// The texts hold at least `minimum` decimal numbers, all with the language's separator.
void expectDecimalSeparator(const QStringList& texts, const Language& language, int minimum) {
	int found = 0;
	for (const QString& text : texts) {
		const QString separators = decimalSeparators(text);
		found += separators.size();
		EXPECT_FALSE(separators.contains(language.foreignDecimal)) << qPrintable(text);
	}
	EXPECT_GE(found, minimum) << "too few numbers read: " << qPrintable(texts.join(" | "));
}

// The painted texts of the widget and of the diagrams in it (a diagram view paints a cached
// picture of its scene: its texts come from its SVG export).
QStringList shownTexts(QWidget& widget) {
	QStringList texts = paintedTexts(widget);
	QList<DiagramView*> views = widget.findChildren<DiagramView*>();
	if (auto* view = qobject_cast<DiagramView*>(&widget))
		views << view;
	for (DiagramView* view : views) {
		QBuffer buffer;
		buffer.open(QIODevice::WriteOnly);
		EXPECT_TRUE(view->createSvg(&buffer));
		texts << readSvg(buffer.data()).texts;
	}
	return texts;
}

void openTimberWall(MainWindow& window) {
	window.createNewProject();
	Document document;
	document.m_inputData = timberWallZone();
	document.m_projectInformation = projectInformation("Lindenweg 4", "AW-04");
	Project::instance().setDocument(document);
	Project::instance().setModified(Project::MT_Data);
}

void closeProject() {
	Project::instance().destroy();
	Project::instance().m_projectFile.clear();
	Project::instance().clearModified();
}

const QChar OPEN_MARK(0x27E6);
const QChar CLOSE_MARK(0x27E7);

// Shown, or on a page of a stacked widget or a tool box that the user reaches by choosing it.
bool reachesScreen(const QWidget* widget, const QWidget* top) {
	for (const QWidget* w = widget; w != nullptr && w != top; w = w->parentWidget()) {
		const QWidget* parent = w->parentWidget();
		const bool page = qobject_cast<const QStackedWidget*>(parent) != nullptr
			|| qobject_cast<const QToolBox*>(parent) != nullptr;
		if (w->isHidden() && !page)
			return false;
	}
	return true;
}

// The texts of a window a user can read: titles, captions, items, tool tips, actions.
QStringList readableTexts(QWidget* top) {
	QStringList texts{top->windowTitle()};
	for (QWidget* w : top->findChildren<QWidget*>()) {
		if (!reachesScreen(w, top))
			continue;
		texts << w->toolTip() << w->windowTitle();
		if (auto* label = qobject_cast<QLabel*>(w))
			texts << label->text();
		if (auto* button = qobject_cast<QAbstractButton*>(w))
			texts << button->text();
		if (auto* box = qobject_cast<QGroupBox*>(w))
			texts << box->title();
		if (auto* edit = qobject_cast<QLineEdit*>(w))
			texts << edit->placeholderText();
		if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
			for (int i = 0; i < tabs->count(); ++i)
				texts << tabs->tabText(i) << tabs->tabToolTip(i);
		}
		if (auto* combo = qobject_cast<QComboBox*>(w); combo != nullptr && !combo->inherits("QFontComboBox")) {
			for (int i = 0; i < combo->count(); ++i)
				texts << combo->itemText(i);
		}
		if (auto* list = qobject_cast<QListWidget*>(w)) {
			for (int i = 0; i < list->count(); ++i)
				texts << list->item(i)->text();
		}
	}
	for (const QAction* action : top->findChildren<QAction*>()) {
		if (!action->isSeparator())
			texts << action->text() << action->toolTip() << action->statusTip();
	}
	return texts;
}

// The words of the text outside every marked part: names, units and symbols are no words
// to translate; the program's and the standards' names stay as they are.
QStringList unmarkedWords(QString text, const QStringList& names) {
	static const QRegularExpression marked(QString("%1[^%1%2]*%2").arg(OPEN_MARK, CLOSE_MARK));
	static const QRegularExpression word("[A-Za-z]{3,}");
	static const QStringList kept = {"Vexalon", "Pro", "Kestrow", "DIN", "ISO", "English", "Deutsch", "Polski",
		"Rsi", "Rse", "fRsi", "psat", "wsat", "tev"};	// symbols of building physics
	while (text.contains(marked))
		text.replace(marked, " ");
	if (Qt::mightBeRichText(text))
		text = QTextDocumentFragment::fromHtml(text).toPlainText();
	for (const QString& name : names)
		text.remove(name);
	static const QRegularExpression pathOrUnit("\\S*/\\S*");	// a folder shown, "kg/m3"
	text.remove(pathOrUnit);
	QStringList words;
	auto it = word.globalMatch(text);
	while (it.hasNext()) {
		const QString w = it.next().captured();
		if (!kept.contains(w))
			words << w;
	}
	return words;
}

void expectEveryTextTranslatable(const QString& window, const QStringList& texts, const QStringList& names = {}) {
	for (const QString& text : texts) {
		const QStringList words = unmarkedWords(text, names);
		EXPECT_TRUE(words.isEmpty()) << qPrintable(window) << ": \"" << qPrintable(text) << "\" shows \""
									 << qPrintable(words.join(' ')) << "\" untranslated";
	}
}

} // namespace

TEST(InterfaceLanguage, LocaleFollowsTheLanguageNotTheSystem) {
	struct Case { const char* id; QLocale::Language language; };
	const Case cases[] = {{"de", QLocale::German}, {"DE", QLocale::German}, {"pl", QLocale::Polish},
						  {"en", QLocale::English}, {"fr", QLocale::English}, {"", QLocale::English}};
	for (const Case& c : cases) {
		const QLocale locale = Globals::interfaceLocale(c.id);
		EXPECT_EQ(locale.language(), c.language) << c.id;
		EXPECT_EQ(locale.toString(1234.5, 'f', 1), c.language == QLocale::English ? "1234.5" : "1234,5") << c.id;
	}
}

// The main window, both diagrams and the report, read back as painted, in each language.
TEST(InterfaceLanguage, WindowDiagramsAndReportWriteNumbersAndDatesInTheLanguage) {
	const InputData input = timberWallZone();
	const Results results = calculated(input);
	ASSERT_EQ(results.m_resultCode, Results::RC_OneCondensationZone);
	for (const Language& language : LANGUAGES) {
		SCOPED_TRACE(std::string(language.id) + " on a system in " + QLocale::system().name().toStdString());
		LanguageScope scope(language.id);
		const QString uValue = QLocale().toString(results.getUValue(), 'f', 3);
		EXPECT_TRUE(uValue.contains(language.decimal));
		{
			closeProject();
			MainWindow window(nullptr);
			window.resize(1280, 800);
			openTimberWall(window);
			window.show();
			QApplication::processEvents();
			T2Test::grabToPng(&window, QString("interface_language_main_window_%1").arg(language.id));
			const QStringList texts = shownTexts(window);
			expectDecimalSeparator(texts, language, 6);
			// the first layer of 12.5 mm in the sketch's dimension chain, the U-value in the summary
			EXPECT_TRUE(texts.contains(language.decimal == ',' ? "12,5" : "12.5")) << qPrintable(texts.join(" | "));
			EXPECT_TRUE(texts.join(' ').contains(uValue)) << qPrintable(uValue);
		}
		closeProject();

		for (const Settings::DiagramType type : {Settings::DT_VapourPressure, Settings::DT_WaterContent}) {
			DiagramView view;
			showDiagram(view, QSize(760, 480), type, input, results);
			expectDecimalSeparator(shownTexts(view), language, 5);
		}

		ReportSettingsScope settings;
		settings.settings().m_activatedFrames = allFrames();
		settings.settings().m_frsiCheck = true;
		Report report(Settings::instance().m_fontFamily);
		const ProjectInformation info = projectInformation("Lindenweg 4", "AW-04");
		report.set(input, results, info, settings.settings());
		const QString pdf = freshPdfPath(QString("interface_language_%1").arg(language.id));
		report.print(pdfPrinter(pdf, 150).get());
		T2_SKIP_WITHOUT_PDF_TOOLS("pdftotext");
		QString text = pdfText(pdf);
		text.remove(PROGRAM_VERSION_NAME);	// a version, not a decimal number
		expectDecimalSeparator(text.split('\n'), language, 40);
		EXPECT_TRUE(text.contains(QDate::currentDate().toString(language.dateFormat))) << qPrintable(text.left(300));
		EXPECT_TRUE(text.contains(uValue));
		EXPECT_FALSE(text.contains("e+")) << "a number in exponent form";
	}
}

// Every text of the windows a user reads passes tr(): what a translator cannot reach stays English
// in German and Polish.
TEST(InterfaceLanguage, EveryTextOnTheWindowsPassesTheTranslation) {
	// text that reaches the screen without the marks never passed tr()
	AffixTranslator marker(OPEN_MARK, CLOSE_MARK);
	LanguageScope scope("en", &marker);
	QStringList materials;
	for (const MaterialLayer& layer : timberWallZone().m_layers)
		materials << layer.material.name;
	closeProject();
	{
		MainWindow window(nullptr);
		window.resize(1280, 800);
		openTimberWall(window);
		window.show();
		QApplication::processEvents();
		const QStringList data = materials + QStringList{"Lindenweg", "AW-04"};
		expectEveryTextTranslatable("main window", readableTexts(&window), data);
		expectEveryTextTranslatable("main window, painted", {shownTexts(window).join(' ')}, data);

		ReportPreview preview(&window);
		preview.show();
		QApplication::processEvents();
		expectEveryTextTranslatable("report preview", readableTexts(&preview), materials);
		// the file dialogs' titles and filters
		QStringList dialogTexts;
		auto read = [&dialogTexts](QWidget* dialog) {
			auto* files = qobject_cast<QFileDialog*>(dialog);
			ASSERT_NE(files, nullptr);
			dialogTexts << files->windowTitle() << files->nameFilters();
			files->reject();
		};
		{
			T2Test::DialogScript script;
			script.dialog("QFileDialog", read).dialog("QFileDialog", read);
			preview.findChild<QAbstractButton*>("pushButtonWritePdf")->click();
			preview.findChild<QAbstractButton*>("toolButtonExportPage")->click();
			script.waitUntilDone();
			script.verify();
		}
		EXPECT_GE(dialogTexts.size(), 4);
		expectEveryTextTranslatable("report export dialogs", dialogTexts);
	}
	closeProject();

	// the report, read back from its PDF line by line
	const InputData input = timberWallZone();
	const Results results = calculated(input);	// the report keeps references
	ReportSettingsScope settings;
	settings.settings().m_activatedFrames = allFrames();
	settings.settings().m_frsiCheck = true;
	Report report(Settings::instance().m_fontFamily);
	const ProjectInformation info = projectInformation("Lindenweg 4", "AW-04");
	report.set(input, results, info, settings.settings());
	const QString pdf = freshPdfPath("interface_language_marked");
	report.print(pdfPrinter(pdf, 150).get());
	const QStringList data = materials + QStringList{"Lindenweg", "AW-04", info.m_userName, info.m_company,
		QTextDocumentFragment::fromHtml(info.m_disclaimerText).toPlainText()};
	const QString missing = T2Test::missingPdfTools({"pdftotext"});
	if (missing.isEmpty())
		expectEveryTextTranslatable("report", {pdfText(pdf)}, data);

	ConfigDialog preferences;
	preferences.show();
	QApplication::processEvents();
	expectEveryTextTranslatable("preferences", readableTexts(&preferences));
	MaterialDatabaseDialog database(nullptr);
	database.show();
	QApplication::processEvents();
	expectEveryTextTranslatable("material database", readableTexts(&database));
	MaterialEditDialog edit(timberWallZone().m_layers.front().material);
	edit.show();
	QApplication::processEvents();
	expectEveryTextTranslatable("material edit", readableTexts(&edit), materials);
	{
		Document document;
		NewProjectWizard wizard(nullptr, document);
		wizard.show();
		QApplication::processEvents();
		for (int page : wizard.pageIds()) {
			SCOPED_TRACE(page);
			expectEveryTextTranslatable("new project wizard", readableTexts(wizard.page(page)));
		}
		expectEveryTextTranslatable("new project wizard", readableTexts(&wizard));
	}
	ShowLogfile log;
	log.show();
	QApplication::processEvents();
	expectEveryTextTranslatable("log file", {log.windowTitle()});
	AboutDialog about;
	about.show();
	QApplication::processEvents();
	expectEveryTextTranslatable("about box", readableTexts(&about));
	Project::instance().create();
	{
		ProjectInformationEditDialog information;
		information.show();
		QApplication::processEvents();
		expectEveryTextTranslatable("project information", readableTexts(&information));
	}
	closeProject();
	if (!missing.isEmpty())
		GTEST_SKIP() << "the windows were read, the printed report was not: " << missing.toStdString();
}
