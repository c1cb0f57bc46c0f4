// The pictures of the manual: the worked example of a timber-frame wall, entered from the
// built-in material database, in English, German and Polish. They land in
// <test images>/manual as <name>_<language>.png; the README says how they reach the manual.

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include "../T2/ManualExample.h"
#include "DiagramTestFixtures.h"
#include "LanguageScope.h"
#include "ReportTestFixtures.h"
#include "T2_ConstructionTableWidget.h"
#include "T2_DiagramView.h"
#include "T2_MainWindow.h"
#include "T2_MinimumHeatResistance.h"
#include "T2_Project.h"
#include "T2_ResultsWidget.h"

namespace {

// A language installed for the scope, and where its pictures for the manual go.
class ManualLanguage {
public:
	explicit ManualLanguage(const QString& language) : m_language(language), m_scope(language) {}
	QString file(const QString& name) const {
		const QString dir = T2Test::imageDir() + "/manual";
		QDir().mkpath(dir);
		return QString("%1/%2_%3.png").arg(dir, name, m_language);
	}
	void save(QWidget& w, const QString& name) const {
		QApplication::processEvents();
		EXPECT_TRUE(w.grab().save(file(name))) << qPrintable(name);
	}
private:
	QString			m_language;
	LanguageScope	m_scope;
};

// A window that starts empty, whatever project an earlier test left to be reopened at start-up.
struct NoProjectAtStartUp {
	QString saved = Settings::instance().m_initialProjectFile;
	NoProjectAtStartUp() { Settings::instance().m_initialProjectFile.clear(); }
	~NoProjectAtStartUp() { Settings::instance().m_initialProjectFile = saved; }
};

// The manual's wall with its names in the language.
InputData exampleWall(const QString& language, bool withRetarder) {
	MaterialList materials(language);
	EXPECT_TRUE(materials.read(ManualExample::builtinDatabase()));
	return ManualExample::wall(materials, withRetarder);
}

// The project of the example as a planner of that language fills it in.
ProjectInformation exampleProject(const QString& language) {
	const struct { const char* language; const char* texts[5]; } projects[] = {
		{"en", {"Residential building Lindenweg 4", "AW-03 timber-frame wall without vapour retarder", "J. Planner",
				"Planning office North", "The assessment holds for the climate and materials stated above."}},
		{"de", {"Wohnhaus Lindenweg 4", "AW-03 Holzrahmenbauwand ohne Dampfbremse", "J. Planer", "Planungsbüro Nord",
				"Die Beurteilung gilt für das oben angegebene Klima und die angegebenen Baustoffe."}},
		{"pl", {"Budynek mieszkalny, ul. Lipowa 4", "SZ-03 ściana szkieletowa bez opóźniacza pary", "J. Projektant",
				"Biuro Projektowe Północ", "Ocena dotyczy podanego powyżej klimatu i materiałów."}},
	};
	ProjectInformation info;
	for (const auto& p : projects) {
		if (language != p.language)
			continue;
		info.m_projectName = QString::fromUtf8(p.texts[0]);
		info.m_constructionID = QString::fromUtf8(p.texts[1]);
		info.m_userName = QString::fromUtf8(p.texts[2]);
		info.m_company = QString::fromUtf8(p.texts[3]);
		info.m_disclaimerText = QString("<p>%1</p>").arg(QString::fromUtf8(p.texts[4]));
	}
	return info;
}

// The part of a page the manual shows, down to the given share of the page: without its white
// margins, and without what follows a wide white gap (the footer below a page that is not full),
// in a frame.
bool inkRow(const QImage& page, int y) {
	const QRgb* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
	return std::any_of(line, line + page.width(), [](QRgb pixel) { return qGray(pixel) < 250; });
}

QImage printedPart(const QImage& page, double share) {
	const int gap = page.height() / 8;
	// the cut falls into white space between two blocks, never between two lines of text
	const int space = page.height() / 90;
	int end = int(share * page.height());
	for (int white = 0; end > 0 && white < space; --end)
		white = inkRow(page, end - 1) ? 0 : white + 1;
	QRect ink;
	int lastInkRow = -1;
	for (int y = 0; y < std::min(end + space, page.height()); ++y) {
		if (!inkRow(page, y))
			continue;
		const QRgb* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
		for (int x = 0; x < page.width(); ++x) {
			if (qGray(line[x]) < 250)
				ink |= QRect(x, y, 1, 1);
		}
		if (lastInkRow >= 0 && y - lastInkRow > gap)
			break;
		lastInkRow = y;
	}
	ink.setBottom(lastInkRow);
	// a thin frame sets the page off from the text of the manual
	QImage part = page.copy(ink.adjusted(-4, -4, 4, 4));
	QPainter painter(&part);
	painter.setPen(QColor("#9aa7b5"));
	painter.drawRect(part.rect().adjusted(0, 0, -1, -1));
	return part;
}

QString pdfPageText(const QString& pdf, int page) {
	return pdfText(pdf, {"-f", QString::number(page), "-l", QString::number(page)});
}

// Report pages as the planner prints them, for the manual to show at their printed size: the
// first page down to its material table (with its chapter heading it fits one page), the page
// of the summary with the criteria and the page of the detailed table.
void saveReportPages(const QString& lang, const ManualLanguage& language, const InputData& input) {
	ReportSettingsScope settings;
	settings.settings().m_activatedFrames = allFrames();
	settings.settings().m_dryingReserve = 0.1;		// walls, DIN 68800-2
	// the light wall's DIN 4108-2 row, as the manual chooses it
	settings.settings().m_minimumHeatResVersion = MinimumHeatResistance::DIN4108_2_2013;
	settings.settings().m_minimumHeatResConstruction = MinimumHeatResistance::CK_LightConstruction;
	// the report keeps references to what it is given
	const Results results = calculated(input);
	const ProjectInformation info = exampleProject(lang);
	Report report(Settings::instance().m_fontFamily);
	report.set(input, results, info, settings.settings());
	report.setShowPageNumbers(true);
	const QString pdf = freshPdfPath("manual_report_" + lang);
	report.print(pdfPrinter(pdf, 300).get());
	ASSERT_GE(report.m_pageCount, 2);
	T2_SKIP_WITHOUT_PDF_TOOLS("pdftoppm", "pdftotext");
	const struct { const char* name; QString caption; double share; } wanted[] = {
		{"report_first", QString(), 0.6},
		// without the footer: with it the page would not fit on a page of the manual
		{"report_summary", QCoreApplication::translate("ReportFrameConclusions", "Summary of Results"), 0.85},
		{"report_tables", QCoreApplication::translate("ResultsTableFrame", "Temperatures, Vapour Pressures and Moisture Contents"), 1},
	};
	QTemporaryDir pages;
	for (const auto& [name, caption, share] : wanted) {
		int page = 1;
		while (!caption.isEmpty() && page <= report.m_pageCount && !pdfPageText(pdf, page).contains(caption))
			++page;
		ASSERT_LE(page, report.m_pageCount) << qPrintable(caption);
		T2Test::pdfToolOutput("pdftoppm", {"-png", "-r", "110", "-singlefile", "-f", QString::number(page), "-l",
			QString::number(page)}, pdf, pages.filePath(name));
		const QImage image = QImage(pages.filePath(name) + ".png").convertToFormat(QImage::Format_RGB32);
		EXPECT_TRUE(printedPart(image, share).save(language.file(name))) << name;
	}
}

} // namespace

TEST(ManualScreenshots, WorkedExampleInEveryLanguage) {
	for (const char* lang : {"en", "de", "pl"}) {
		SCOPED_TRACE(lang);
		const ManualLanguage language(lang);
		const InputData withRetarder = exampleWall(lang, true);
		const InputData without = exampleWall(lang, false);
		Project::instance().destroy();
		{
			const NoProjectAtStartUp startUp;
			MainWindow window(nullptr);
			window.resize(1024, 700);
			window.createNewProject();
			Document document;
			document.m_inputData = withRetarder;
			Project::instance().setDocument(document);
			Project::instance().setModified(Project::MT_Data);
			window.show();
			ConstructionTableWidget* table = window.findChild<ConstructionTableWidget*>();
			QWidget* sidePanel = window.findChild<QStackedWidget*>("stackedWidgetClimateMaterial");
			table->setCurrentCell(0, 0);		// the inside air: its climate
			language.save(*sidePanel, "climate_panel");
			table->setCurrentCell(0, 2);		// the vapour retarder
			language.save(*sidePanel, "side_panel");
			// the whole window is printed turned on a page of its own: upright its text would be too small
			QApplication::processEvents();
			EXPECT_TRUE(window.grab().toImage().transformed(QTransform().rotate(-90)).save(language.file("mainwindow")));
			// the sketch at the width of a larger screen, where the thin layers carry their names too,
			// and tall enough for the longest name to stand whole
			window.resize(1280, 800);
			table->setFixedHeight(380);
			language.save(*table, "layer_table");
		}
		Project::instance().destroy();
		Project::instance().m_projectFile.clear();
		Project::instance().clearModified();

		const Results results = calculated(without);
		for (const auto& [type, name] : {std::make_pair(Settings::DT_VapourPressure, "diagram_vapour_pressure"),
										 std::make_pair(Settings::DT_WaterContent, "diagram_moisture_content")}) {
			DiagramView view;
			showDiagram(view, QSize(540, 360), type, without, results);
			language.save(view, name);
		}
		for (const auto& [wall, name] : {std::make_pair(&withRetarder, "results_with_retarder"),
										 std::make_pair(&without, "results")}) {
			T2_ResultsWidget summary;
			summary.setData(*wall, calculated(*wall));
			// every row, the Glaser figures included
			summary.resize(640, summary.heightForWidth(640));
			summary.show();
			QApplication::processEvents();
			EXPECT_TRUE(summary.grab().save(language.file(name))) << name;
		}

		saveReportPages(lang, language, without);
	}
}
