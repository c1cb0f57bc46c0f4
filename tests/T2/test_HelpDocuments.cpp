#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "T2_Globals.h"
#include "T2_Settings.h"

namespace {

QString runTool(const QString& tool, const QStringList& args) {
	QProcess p;
	p.start(tool, args);
	p.waitForFinished(60000);
	return QString::fromUtf8(p.readAllStandardOutput());
}

// Keeps the stored interface language of the settings singleton.
struct LanguageSetting {
	QString saved = Settings::instance().m_languageID;
	~LanguageSetting() { Settings::instance().m_languageID = saved; }
};

} // namespace

// The file Help opens exists for every interface language, is an A4 document in
// that language and carries its screenshots.
TEST(HelpDocuments, HelpOpensAnA4ManualWithPicturesInEveryLanguage) {
	if (QStandardPaths::findExecutable("pdfinfo").isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty())
		GTEST_SKIP() << "poppler-utils missing";
	const struct {
		const char* language;
		const char* phrases[3];
	} cases[] = {
		{"en", {"condensation plane", "water vapour diffusion resistance factor", "drying reserve"}},
		{"de", {"Tauwasserebene", "Wasserdampf-Diffusionswiderstandszahl", "Trocknungsreserve"}},
		{"pl", {"płaszczyzna kondensacji", "współczynnik oporu dyfuzyjnego", "rezerwa wysychania"}},
	};
	LanguageSetting scope;
	ASSERT_TRUE(Settings::instance().m_cmdLineLanguageID.isEmpty());
	for (const auto& c : cases) {
		SCOPED_TRACE(c.language);
		Settings::instance().m_languageID = c.language;
		const QString pdf = Globals::instance().helpFilePath();
		ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();

		const QString info = runTool("pdfinfo", {pdf});
		EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842"))) << info.toStdString();
		const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
		EXPECT_GE(pages, 5);

		// ligatures such as "ff" spelt out, line breaks as blanks
		const QString text = runTool("pdftotext", {pdf, "-"}).normalized(QString::NormalizationForm_KC).simplified();
		for (const char* phrase : c.phrases)
			EXPECT_TRUE(text.contains(QString::fromUtf8(phrase), Qt::CaseInsensitive)) << phrase;

		if (!QStandardPaths::findExecutable("pdfimages").isEmpty()) {
			const QStringList images = runTool("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
			EXPECT_GE(images.size() - 2, 6) << "header lines and one line per picture";
		}
	}
}
