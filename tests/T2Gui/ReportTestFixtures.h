#ifndef ReportTestFixturesH
#define ReportTestFixturesH

#include <memory>
#include <ostream>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QString>
#include <QTextDocumentFragment>

#include "PdfTools.h"
#include "WindowTestHarness.h"
#include "../T2/ReportFrameHelpers.h"
#include "DiagramTestFixtures.h"
#include "T2_ProjectInformation.h"
#include "T2_Report.h"
#include "T2_ReportSettings.h"
#include "T2_Settings.h"

// Readable QString values in failure messages of the tests that include this.
inline void PrintTo(const QString& text, std::ostream* os) {
	*os << '"' << text.toStdString() << '"';
}

// One project as the report gets it from the current document.
struct ReportProject {
	QString				name;		// also the base name of its files
	InputData			input;
	Results				results;
	ProjectInformation	info;
};

inline ProjectInformation projectInformation(const QString& name, const QString& id) {
	ProjectInformation info;
	info.m_projectName = name;
	info.m_constructionID = id;
	info.m_userName = "J. Planner";
	info.m_company = "Planungsbuero Nord";
	info.m_disclaimerText = "<p>The assessment holds for the climate and materials stated above.</p>";
	return info;
}

inline ReportProject reportProject(const QString& name, const InputData& input, const ProjectInformation& info) {
	return {name, input, calculated(input), info};
}

// Timber-frame wall without vapour retarder: the OSB sheathing (wood-based) collects
// more than 1 kg/m2 of condensate, which dries out in summer.
inline InputData timberWallWithoutRetarder() {
	InputData input = timberFrameWall(false);
	input.m_layers[2].material.setFlags(false, false, true, false);
	return input;
}

// Brick wall insulated from the inside with 60 mm of capillary-active calcium silicate:
// under 1 kg/m2 of condensate, dried out in about 44 days.
inline InputData brickWallInteriorInsulation() {
	return makeInput({{limePlaster(), 0.01}, {calcMaterial("Calcium silicate", 0.06, 6, 0.005, 0.9, 0.008), 0.06},
					  {brick(), 0.24}, {render(), 0.02}});
}

// No condensation; condensation that dries out; condensation that fails a criterion.
inline std::vector<ReportProject> realisticReportProjects() {
	return {
		reportProject("no_condensation", timberFrameWall(true),
					  projectInformation("Residential building Lindenweg 4", "AW-01 timber-frame wall with PE foil")),
		reportProject("dries_out", brickWallInteriorInsulation(),
					  projectInformation("Refurbishment Hafenstrasse 12", "AW-02 brick wall, calcium silicate inside")),
		reportProject("fails_criterion", timberWallWithoutRetarder(),
					  projectInformation("Extension Am Markt 3", "AW-03 timber-frame wall without vapour retarder")),
	};
}

// Every section switched on.
inline ReportFrameSet allFrames() {
	ReportFrameSet set;
	for (int i = 0; i < NUM_REPORT_FRAMES; ++i)
		set.insert(static_cast<ReportFrame>(i));
	return set;
}

// Keeps the report settings of the singleton as they were before the test.
struct ReportSettingsScope {
	ReportSettings saved = Settings::instance().m_reportSettings;
	~ReportSettingsScope() { Settings::instance().m_reportSettings = saved; }
	ReportSettings& settings() { return Settings::instance().m_reportSettings; }
};

using T2Test::freshPdfPath;
using T2Test::pdfText;

// Folder for the pictures of report pages a person looks at.
inline QString reportOutputDir() {
	const QString dir = T2Test::imageDir() + "/report";
	QDir().mkpath(dir);
	return dir;
}

// A PDF printer on A4 with 20 mm margins at the resolution.
inline std::unique_ptr<QPrinter> pdfPrinter(const QString& fileName, int dpi) {
	std::unique_ptr<QPrinter> printer(new QPrinter(QPrinter::HighResolution));
	printer->setOutputFormat(QPrinter::PdfFormat);
	printer->setResolution(dpi);
	printer->setPageSize(QPageSize(QPageSize::A4));
	printer->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
	printer->setOutputFileName(fileName);
	return printer;
}

// Plain text of an HTML cell or frame text, without the word joiners that keep a unit on one line.
inline QString plain(const QString& html) {
	return QTextDocumentFragment::fromHtml(html).toPlainText().remove(QChar(0x2060));
}

// Pages of a PDF as PNG files (prefix-N.png) at 60 dpi, for people to look at; none without pdftoppm.
inline void pdfToPng(const QString& pdf, const QString& prefix) {
	if (!T2Test::pdfTool("pdftoppm").isEmpty())
		T2Test::pdfToolOutput("pdftoppm", {"-png", "-r", "60"}, pdf, prefix);
}

// Words of one to twelve letters, some beyond ASCII, as one line of exactly length characters.
inline QString wordsLine(int length, unsigned int seed) {
	static const QString letters = QString::fromUtf8("abcdefghijklmnopqrstuvwxyzäöüßłęż");
	QString line;
	line.reserve(length);
	while (line.length() < length) {
		seed = seed * 1103515245u + 12345u;
		const int word = 1 + int((seed >> 16) % 12);
		for (int i = 0; i < word; ++i) {
			seed = seed * 1103515245u + 12345u;
			line += letters.at(int((seed >> 16) % unsigned(letters.length())));
		}
		line += ' ';
	}
	line.truncate(length);
	return line;
}

// count such lines of the length, each different.
inline QStringList wordsLines(int count, int length) {
	QStringList lines;
	for (int i = 0; i < count; ++i)
		lines << wordsLine(length, unsigned(i + 1));
	return lines;
}

#endif // ReportTestFixturesH
