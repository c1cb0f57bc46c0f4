#ifndef PdfToolsH
#define PdfToolsH

#include <QString>
#include <QStringList>

namespace T2Test {

/*! Path of a poppler tool (pdftotext, pdfinfo, pdfimages, pdftoppm) in PATH, empty
	when it is not installed.
*/
QString pdfTool(const QString& name);

/*! Why a test that needs the tools cannot read its PDFs: the first one missing,
	named; empty when all are installed.
*/
QString missingPdfTools(const QStringList& tools);

/*! What the poppler tool prints, run with the options on the PDF and then the
	output argument when one is given ("-" for standard output, a file prefix).
	The test fails when the PDF was not written, the tool is missing or ends with
	an error, so an absent result never passes.
*/
QString pdfToolOutput(const QString& tool, const QStringList& options, const QString& pdf,
					  const QString& output = QString());

/*! Text of the PDF (pages separated by form feeds), ligatures spelt out; pdftotext
	gets the options before the file. The test fails when no text comes out.
*/
QString pdfText(const QString& pdf, const QStringList& options = {});

/*! Path for a PDF the test writes and reads back, in a folder that is new for
	each run of the test program and holds no file of that name: a file an
	earlier run or test left behind is never read.
*/
QString freshPdfPath(const QString& name);

} // namespace T2Test

/*! Skips the test, naming the tool, when one of the poppler tools is not installed. */
#define T2_SKIP_WITHOUT_PDF_TOOLS(...) \
	do { \
		const QString pdfToolsMissing = T2Test::missingPdfTools({__VA_ARGS__}); \
		if (!pdfToolsMissing.isEmpty()) \
			GTEST_SKIP() << pdfToolsMissing.toStdString(); \
	} while (false)

#endif // PdfToolsH
