#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include "PdfTools.h"

namespace {

// A one-page PDF holding the text, or nothing when the text is empty.
void writePdf(const QString& file, const QString& text) {
	QPdfWriter writer(file);
	QPainter painter(&writer);
	if (!text.isEmpty())
		painter.drawText(QPointF(500, 500), text);
}

} // namespace

// The PDF tests read what was written: text from a fresh PDF, and a failure where the PDF
// is missing, holds no text or cannot be read, never an empty text that passes.
TEST(PdfTools, ReadsTheTextOrFails) {
	T2_SKIP_WITHOUT_PDF_TOOLS("pdftotext");
	const QString pdf = T2Test::freshPdfPath("pdf_tools_text");
	writePdf(pdf, "Tauwasser 0.032 kg/m2");
	EXPECT_TRUE(T2Test::pdfText(pdf).contains("Tauwasser 0.032 kg/m2"));

	const QString empty = T2Test::freshPdfPath("pdf_tools_empty");
	writePdf(empty, QString());
	EXPECT_NONFATAL_FAILURE(T2Test::pdfText(empty), "no text in");

	const QString broken = T2Test::freshPdfPath("pdf_tools_broken");
	QFile file(broken);
	ASSERT_TRUE(file.open(QIODevice::WriteOnly));
	file.write("not a PDF");
	file.close();
	EXPECT_NONFATAL_FAILURE(T2Test::pdfText(broken), "pdftotext failed");

	EXPECT_NONFATAL_FAILURE(T2Test::pdfText(T2Test::freshPdfPath("pdf_tools_never_written")), "no PDF was written");
}

// A file an earlier test left under the name is gone when the name is asked for again.
TEST(PdfTools, AFreshPathHoldsNoEarlierFile) {
	const QString pdf = T2Test::freshPdfPath("pdf_tools_stale");
	writePdf(pdf, "earlier");
	ASSERT_TRUE(QFile::exists(pdf));
	EXPECT_EQ(T2Test::freshPdfPath("pdf_tools_stale"), pdf);
	EXPECT_FALSE(QFile::exists(pdf));
}

// Where pdftotext cannot be found a test that reads PDFs is skipped and says why; run once
// more, this program with a search path that holds no tool.
TEST(PdfTools, WithoutPdftotextATestIsSkippedNamingIt) {
	const QTemporaryDir noTools;
	QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
	env.insert("PATH", noTools.path());
	QProcess p;
	p.setProcessEnvironment(env);
	p.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=PdfTools.ReadsTheTextOrFails"});
	ASSERT_TRUE(p.waitForFinished(60000));
	const QString out = QString::fromUtf8(p.readAllStandardOutput());
	EXPECT_EQ(p.exitCode(), 0) << out.toStdString();
	EXPECT_TRUE(out.contains("pdftotext (poppler-utils) is not installed")) << out.toStdString();
	EXPECT_TRUE(out.contains("[  SKIPPED ] PdfTools.ReadsTheTextOrFails")) << out.toStdString();
}
