#include "ReportPreviewFixture.h"
#include "PipeWatchdog.h"
#include "TimeLimit.h"

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolBox>
#include <QToolButton>

#include "T2_UserLogoSettingsWidget.h"

namespace {

// "Pages:" and "Page size:" of pdfinfo.
struct PdfInfo {
	int		pages = 0;
	QString	pageSize;
};

PdfInfo pdfInfo(const QString& pdf) {
	PdfInfo info;
	for (const QString& line : T2Test::pdfToolOutput("pdfinfo", {}, pdf).split('\n')) {
		if (line.startsWith("Pages:"))
			info.pages = line.mid(6).trimmed().toInt();
		else if (line.startsWith("Page size:"))
			info.pageSize = line.mid(10).trimmed();
	}
	return info;
}

// Text of one page of a PDF.
QString pdfPageText(const QString& pdf, int page) {
	return pdfText(pdf, {"-f", QString::number(page), "-l", QString::number(page)}).trimmed();
}

// Why the written PDFs are not read; empty when pdfinfo and pdftotext are installed.
QString missingPopplerTools() {
	return T2Test::missingPdfTools({"pdfinfo", "pdftotext"});
}

QByteArray fileContent(const QString& file) {
	QFile f(file);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& file, const QByteArray& content) {
	QFile f(file);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write(content);
}

// Printable width of A4 at 96 dpi with the printer's default margins of 10 pt.
const double A4_PRINTABLE_WIDTH_96DPI = (210 / 25.4 - 2 * 10 / 72.0) * 96;
// Proportion of the preview's page body: A4 less 20 mm on each side.
const double PREVIEW_BODY_RATIO = (297.0 - 40) / (210.0 - 40);

// Bounding box of the clearly red pixels of an image (the test logo).
QRect redArea(const QImage& image) {
	QRect box;
	for (int y = 0; y < image.height(); ++y) {
		for (int x = 0; x < image.width(); ++x) {
			const QColor c = image.pixelColor(x, y);
			if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
				box |= QRect(x, y, 1, 1);
		}
	}
	return box;
}

// The answer of a user to the print dialog: the PDF printer (the test machine has no other),
// the file and the pages from to.
std::function<void(QWidget*)> printDialogAnswer(const QString& file, int from, int to) {
	return [file, from, to](QWidget* w) {
		QComboBox* printers = w->findChild<QComboBox*>("printers");
		printers->setCurrentIndex(printers->count() - 1);
		w->findChild<QLineEdit*>("filename")->setText(file);
		w->findChild<QRadioButton*>("printRange")->click();
		w->findChild<QSpinBox*>("to")->setValue(to);
		w->findChild<QSpinBox*>("from")->setValue(from);
		static_cast<QDialog*>(w)->accept();
	};
}

} // namespace

class ReportPreviewOutputTest : public ReportPreviewTest {
protected:
	void clickWritePdf() { child<QPushButton>("pushButtonWritePdf")->click(); }
	void clickExport() { child<QToolButton>("toolButtonExportPage")->click(); }

	// A file dialog answered with a file name (none: cancelled) and, when given, a filter.
	// QFileDialog::selectFile() leaves a focused name field alone, so the focus goes first.
	static std::function<void(QWidget*)> fileAnswer(const QString& fileName, const QString& filter = QString()) {
		return [filter, fileName](QWidget* w) {
			QFileDialog* files = static_cast<QFileDialog*>(w);
			if (fileName.isEmpty()) {
				files->reject();
				return;
			}
			if (!filter.isEmpty())
				files->selectNameFilter(filter);
			T2Test::typeFileName(files, fileName);
		};
	}
	static std::function<void(QWidget*)> exportAnswer(const QString& filter, const QString& fileName) {
		return fileAnswer(fileName, filter);
	}
	// Exports the page shown with the filter under the name typed.
	void exportPage(const QString& filter, const QString& typed) {
		T2Test::DialogScript script;
		script.dialog("QFileDialog", exportAnswer(filter, typed));
		clickExport();
		script.verify();
	}
	// The whole report as PDF through "Write pdf".
	QString writePdf(const QString& dir) {
		const QString file = dir + "/whole.pdf";
		T2Test::DialogScript script;
		script.dialog("QFileDialog", fileAnswer(file));
		clickWritePdf();
		script.verify();
		return file;
	}
};

TEST_F(ReportPreviewOutputTest, WritePdfAddsTheSuffixOnlyToANameWithout) {
	const QString dir = outputDir("write_pdf");
	const QString missing = missingPopplerTools();
	shown();
	const struct { const char* typed; const char* written; } cases[] = {
		{"report", "report.pdf"},
		{"report.txt", "report.txt"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.typed);
		T2Test::DialogScript script;
		script.dialog("QFileDialog", fileAnswer(dir + "/" + c.typed));
		clickWritePdf();
		script.verify();
		const QString file = dir + "/" + c.written;
		EXPECT_TRUE(fileContent(file).startsWith("%PDF"));
		if (!missing.isEmpty())
			continue;
		const PdfInfo info = pdfInfo(file);
		EXPECT_EQ(info.pages, pageView()->pageCount());
		EXPECT_TRUE(info.pageSize.contains("(A4)")) << info.pageSize.toStdString();
		EXPECT_TRUE(pdfPageText(file, 1).contains("Refurbishment Hafenstrasse 12"));
	}
	EXPECT_FALSE(QFileInfo::exists(dir + "/report.txt.pdf"));
	pdfToPng(dir + "/report.pdf", dir + "/report");
	// a cancelled dialog writes nothing and asks nothing more
	T2Test::DialogScript script;
	script.dialog("QFileDialog", fileAnswer(QString()));
	clickWritePdf();
	script.verify();
	EXPECT_EQ(QDir(dir).entryList(QDir::Files).filter(".pdf").size(), 1);
	if (!missing.isEmpty())
		GTEST_SKIP() << missing.toStdString();
}

// An existing file is replaced only after the user agreed, for the whole report and for a page.
TEST_F(ReportPreviewOutputTest, ExportsAskBeforeReplacingAFile) {
	const QString dir = outputDir("replace");
	const QString pdf = dir + "/report.pdf";
	const QString png = dir + "/page.png";
	writeFile(pdf, "old report");
	writeFile(png, "old page");
	shown();
	const QString question = "already exists.\nDo you want to replace it?";
	for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
		SCOPED_TRACE(answer == QMessageBox::Yes ? "yes" : "no");
		T2Test::DialogScript script;
		script.dialog("QFileDialog", fileAnswer(dir + "/report"))
			.messageBoxContaining("Replace file", question, answer)
			.dialog("QFileDialog", exportAnswer("Png file (*.png)", dir + "/page.jpg"))
			.messageBoxContaining("Replace file", question, answer);
		clickWritePdf();
		clickExport();
		script.verify();
		const bool replaced = answer == QMessageBox::Yes;
		EXPECT_EQ(fileContent(pdf).startsWith("%PDF"), replaced);
		EXPECT_EQ(fileContent(pdf) == "old report", !replaced);
		EXPECT_EQ(!QImage(png).isNull(), replaced);
		EXPECT_EQ(Settings::instance().m_lastExportFile == png, replaced);
	}
}

// A file that cannot be written is reported, and no export is recorded for it.
TEST_F(ReportPreviewOutputTest, AFileThatCannotBeWrittenIsReported) {
	const QString dir = outputDir("unwritable") + "/missing-folder";
	Settings::instance().m_lastExportFile = "earlier.png";
	shown();
	T2Test::DialogScript script;
	script.dialog("QFileDialog", fileAnswer(dir + "/report.pdf"))
		.messageBox("Export failed", QString("The file '%1' cannot be written.").arg(dir + "/report.pdf"),
					QMessageBox::Ok)
		.dialog("QFileDialog", exportAnswer("Png file (*.png)", dir + "/page.png"))
		.messageBox("Export failed", QString("The file '%1' cannot be written.").arg(dir + "/page.png"),
					QMessageBox::Ok);
	clickWritePdf();
	clickExport();
	script.verify();
	EXPECT_FALSE(QFileInfo::exists(dir));
	EXPECT_EQ(Settings::instance().m_lastExportFile, "earlier.png");
}

// A pipe in place of the file is refused at once, with the reason: opened for writing, it
// would wait for a reader for good.
TEST_F(ReportPreviewOutputTest, APipeIsRefusedAtOnce) {
	const QString dir = outputDir("pipes");
	const PipeWatchdog pdf(dir + "/report.pdf");
	const PipeWatchdog png(dir + "/page.png");
	ASSERT_TRUE(pdf.made() && png.made());
	shown();
	const QString refused = "The file '%1' cannot be written.\n\nIt is a folder, a pipe or a device, not a regular file.";
	T2Test::DialogScript script;
	script.dialog("QFileDialog", fileAnswer(dir + "/report.pdf"))
		.messageBox("Export failed", refused.arg(dir + "/report.pdf"), QMessageBox::Ok)
		.dialog("QFileDialog", exportAnswer("Png file (*.png)", dir + "/page.png"))
		.messageBox("Export failed", refused.arg(dir + "/page.png"), QMessageBox::Ok);
	clickWritePdf();
	clickExport();
	script.verify();
	EXPECT_FALSE(pdf.fired() || png.fired()) << "a pipe was opened";
	QFile::remove(dir + "/report.pdf");
	QFile::remove(dir + "/page.png");
}

// Each format gets its extension in place of the typed one; pictures have the printable
// width of A4 at screen resolution and the proportions of the preview's page.
TEST_F(ReportPreviewOutputTest, PageExportWritesEachFormatUnderItsExtension) {
	const QString dir = outputDir("page_export");
	const QString missing = missingPopplerTools();
	Settings::instance().m_lastProjectFile = "/projects/hafenstrasse.t2p";
	shown();
	const struct { const char* filter; const char* typed; const char* written; } cases[] = {
		{"Png file (*.png)", "a.b.c", "a.b.png"},
		{"Jpg image (*.jpg)", "page.png", "page.jpg"},
		{"Svg file (*.svg)", "page", "page.svg"},
		{"Pdf file (*.pdf)", "page", "page.pdf"},
	};
	const int w = qRound(A4_PRINTABLE_WIDTH_96DPI);
	for (const auto& c : cases) {
		SCOPED_TRACE(c.filter);
		const QString file = dir + "/" + c.written;
		exportPage(c.filter, dir + "/" + c.typed);
		ASSERT_TRUE(QFileInfo::exists(file));
		EXPECT_EQ(Settings::instance().m_lastExportFile, file);
		const QString suffix = QFileInfo(file).suffix();
		if (suffix == "png" || suffix == "jpg") {
			const QImage image(file);
			EXPECT_NEAR(image.width(), A4_PRINTABLE_WIDTH_96DPI, 1);
			EXPECT_NEAR(image.height(), image.width() * PREVIEW_BODY_RATIO, 1);
		}
		else if (suffix == "svg") {
			const QString svg = QString::fromUtf8(fileContent(file));
			EXPECT_TRUE(svg.contains("<title>Report</title>"));
			EXPECT_TRUE(svg.contains("<desc>/projects/hafenstrasse.t2p</desc>"));
			EXPECT_TRUE(svg.contains(QString("viewBox=\"0 0 %1 ").arg(w))) << svg.left(600).toStdString();
			EXPECT_TRUE(svg.contains("Refurbishment Hafenstrasse 12"));
		}
		else if (missing.isEmpty()) {
			const PdfInfo info = pdfInfo(file);
			EXPECT_EQ(info.pages, 1);
			EXPECT_TRUE(info.pageSize.contains("(A4)")) << info.pageSize.toStdString();
		}
	}
	EXPECT_FALSE(QFileInfo::exists(dir + "/a.b.c"));
	if (!missing.isEmpty())
		GTEST_SKIP() << missing.toStdString();
}

// The exported page is the one shown: its text is that page of the whole report.
TEST_F(ReportPreviewOutputTest, PageExportTakesThePageShown) {
	T2_SKIP_WITHOUT_PDF_TOOLS("pdfinfo", "pdftotext");
	const QString dir = outputDir("current_page");
	shown();
	const QString whole = writePdf(dir);
	ASSERT_GE(pdfInfo(whole).pages, 3);
	pageView()->setCurrentPage(2);
	exportPage("Pdf file (*.pdf)", dir + "/second.pdf");
	const QString second = pdfPageText(dir + "/second.pdf", 1);
	EXPECT_FALSE(second.isEmpty());
	EXPECT_EQ(second.toStdString(), pdfPageText(whole, 2).toStdString());
}

// The font chosen in the preview stays in force after a page export.
TEST_F(ReportPreviewOutputTest, PageExportKeepsTheChosenReportFont) {
	const QString dir = outputDir("font");
	shown();
	QComboBox* sizes = child<QComboBox>("comboBoxFontSize");
	sizes->setCurrentIndex(sizes->findData(12));
	ASSERT_EQ(Settings::instance().m_reportFont.pointSize(), 12);
	exportPage("Png file (*.png)", dir + "/page.png");
	EXPECT_EQ(Settings::instance().m_reportFont.pointSize(), 12);
	EXPECT_EQ(sizes->currentData().toInt(), 12);
	// drawn in 12 pt, the report needs more pages than in 8 pt
	const QString big = writePdf(dir);
	T2_SKIP_WITHOUT_PDF_TOOLS("pdfinfo");
	sizes->setCurrentIndex(sizes->findData(8));
	T2Test::DialogScript script;
	script.dialog("QFileDialog", fileAnswer(dir + "/small.pdf"));
	clickWritePdf();
	script.verify();
	EXPECT_GT(pdfInfo(big).pages, pdfInfo(dir + "/small.pdf").pages);
}

// Printing runs the print dialog; the page range chosen there is printed alone.
TEST_F(ReportPreviewOutputTest, PrintingHonoursThePageRangeOfThePrintDialog) {
	T2_SKIP_WITHOUT_PDF_TOOLS("pdfinfo", "pdftotext");
	const QString dir = outputDir("print");
	shown();
	const QString whole = writePdf(dir);
	const QString printed = dir + "/printed.pdf";
	{
		T2Test::DialogScript script;
		script.dialog("QPrintDialog", printDialogAnswer(printed, 2, 3));
		child<QPushButton>("pushButtonPrint")->click();
		script.verify();
	}
	ASSERT_EQ(pdfInfo(printed).pages, 2);
	EXPECT_EQ(pdfPageText(printed, 1).toStdString(), pdfPageText(whole, 2).toStdString());
	EXPECT_EQ(pdfPageText(printed, 2).toStdString(), pdfPageText(whole, 3).toStdString());

	// a cancelled print dialog prints nothing
	QFile::remove(printed);
	T2Test::DialogScript cancel;
	cancel.dialog("QPrintDialog", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
	QMetaObject::invokeMethod(&preview(), "on_pushButtonPrint_clicked");
	cancel.verify();
	EXPECT_FALSE(QFileInfo::exists(printed));
}

// A page range wholly beyond the report's end prints nothing, not a blank page, and says so;
// the preview goes on showing the whole report without a word.
TEST_F(ReportPreviewOutputTest, APageRangeBeyondTheEndPrintsNothingAndSaysSo) {
	const QString dir = outputDir("print_beyond_the_end");
	shown();
	const int pages = pageView()->pageCount();
	ASSERT_LT(pages, 12);
	const QString printed = dir + "/printed.pdf";
	{
		T2Test::DialogScript script;
		script.dialog("QPrintDialog", printDialogAnswer(printed, 12, 40));
		script.messageBox("Cannot print report.",
						  QString("The report has no page from 12 to 40: it ends on page %1.").arg(pages),
						  QMessageBox::Ok);
		child<QPushButton>("pushButtonPrint")->click();
		script.verify();
	}
	EXPECT_FALSE(QFileInfo::exists(printed));
	T2Test::DialogScript none;
	QSignalSpy rendered(&preview(), &ReportPreview::progress);
	child<QCheckBox>("checkBoxPageNumbers")->click();
	ASSERT_TRUE(waitForRendering(rendered));
	none.verify();
	EXPECT_EQ(pageView()->pageCount(), pages);
}

// A landscape page set-up changes the preview's pages and the exported page's proportions,
// but the written PDF stays A4 portrait.
TEST_F(ReportPreviewOutputTest, PageSetupAppliesToThePreviewButNotToWritePdf) {
	const QString dir = outputDir("page_setup");
	shown();
	{
		T2Test::DialogScript script;
		script.dialog("QPageSetupDialog", [](QWidget* w) {
			w->findChild<QRadioButton*>("landscape")->click();
			static_cast<QDialog*>(w)->accept();
		});
		child<QPushButton>("pushButtonPageSetup")->click();
		script.verify();
	}
	exportPage("Png file (*.png)", dir + "/landscape.png");
	const QImage image(dir + "/landscape.png");
	EXPECT_NEAR(image.width(), A4_PRINTABLE_WIDTH_96DPI, 1);
	// the page set-up dialog rounds the margins it shows a little
	EXPECT_NEAR(image.height(), image.width() / PREVIEW_BODY_RATIO, 3);
	const QString whole = writePdf(dir);
	T2_SKIP_WITHOUT_PDF_TOOLS("pdfinfo");
	const QString size = pdfInfo(whole).pageSize;
	EXPECT_TRUE(size.startsWith("595") && size.endsWith("(A4)")) << size.toStdString();
}

// The logo chosen in the dialog is printed where its position says; a missing picture
// prints no logo, a huge one is printed at the chosen width.
TEST_F(ReportPreviewOutputTest, UserLogoChosenInTheDialogIsPrintedAtItsPosition) {
	const QString dir = outputDir("logo");
	QImage logo(400, 100, QImage::Format_RGB32);
	logo.fill(Qt::red);
	ASSERT_TRUE(logo.save(dir + "/logo.png"));
	QImage huge(8000, 2000, QImage::Format_RGB32);
	huge.fill(Qt::red);
	ASSERT_TRUE(huge.save(dir + "/huge.png"));
	ASSERT_TRUE(logo.save(dir + "/removed.png"));
	shown();
	QComboBox* position = child<QComboBox>("comboBoxPosition");

	struct Case {
		const char*	name;
		int			position;
		QString		picture;
		std::function<void(const QRect& red, const QSize& page)>	check;
	};
	const Case cases[] = {
		{"no logo", 0, dir + "/logo.png", [](const QRect& red, const QSize&) { EXPECT_TRUE(red.isNull()); }},
		{"in the page header", 1, dir + "/logo.png", [](const QRect& red, const QSize& page) {
			ASSERT_FALSE(red.isNull());
			EXPECT_LT(red.bottom(), page.height() / 8);
			EXPECT_GT(red.left(), page.width() / 2);
		}},
		{"right of the project information", 2, dir + "/logo.png", [](const QRect& red, const QSize& page) {
			ASSERT_FALSE(red.isNull());
			EXPECT_GT(red.left(), page.width() / 2);
			EXPECT_LT(red.top(), page.height() / 3);
		}},
		{"picture removed since", 1, dir + "/removed.png", [](const QRect& red, const QSize&) {
			EXPECT_TRUE(red.isNull());
		}},
		{"huge picture", 1, dir + "/huge.png", [](const QRect& red, const QSize& page) {
			ASSERT_FALSE(red.isNull());
			EXPECT_LT(red.width(), page.width() / 2);
			EXPECT_NEAR(double(red.width()) / red.height(), 4.0, 0.3);
		}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		position->setCurrentIndex(0);
		{
			T2Test::DialogScript script;
			script.dialog("QFileDialog", fileAnswer(c.picture));
			position->setCurrentIndex(c.position == 0 ? 1 : c.position);
			child<QToolButton>("toolButtonLogoPath")->click();
			script.verify();
		}
		position->setCurrentIndex(c.position);
		EXPECT_EQ(reportSettings().m_userLogoSettings.m_position, c.position);
		EXPECT_EQ(reportSettings().m_userLogoSettings.m_path, c.picture);
		if (c.picture.endsWith("removed.png")) {
			// the stored logo's file is gone when the dialog is shown next
			ASSERT_TRUE(QFile::remove(c.picture));
			preview().hide();
			shown();
		}
		const QString file = dir + "/" + QString(c.name).replace(' ', '_') + ".png";
		exportPage("Png file (*.png)", file);
		const QImage page(file);
		ASSERT_FALSE(page.isNull());
		c.check(redArea(page), page.size());
	}
}

// The logo's height typed into the preview digit by digit, up to 1200 pixels, makes the header
// taller than the page while the description and the final remarks are printed. Each digit lays
// the report out again, and each layout ends: the page shown is the logo down to the footer.
TEST_F(ReportPreviewOutputTest, HeaderLogoTallerThanThePageStillShowsThePages) {
	const TimeLimit limit(60, "the preview's layout did not end");
	const QString dir = outputDir("tall_header_logo");
	QImage logo(40, 20, QImage::Format_RGB32);
	logo.fill(Qt::red);
	ASSERT_TRUE(logo.save(dir + "/logo.png"));
	reportSettings().m_printRemarkProjectInformation = true;
	document().m_projectInformation.m_description = wordsLines(20, 60).join('\n');
	shown();
	QToolBox* toolBox = child<QToolBox>("toolBox");
	UserLogoSettingsWidget* logoWidget = child<UserLogoSettingsWidget>("widgetUserLogo");
	for (int i = 0; i < toolBox->count(); ++i)
		if (toolBox->widget(i)->isAncestorOf(logoWidget))
			toolBox->setCurrentIndex(i);
	child<QComboBox>("comboBoxPosition")->setCurrentIndex(UserLogoSettings::InPageHeader);
	{
		T2Test::DialogScript script;
		script.dialog("QFileDialog", fileAnswer(dir + "/logo.png"));
		child<QToolButton>("toolButtonLogoPath")->click();
		script.verify();
	}
	child<QRadioButton>("radioButtonHeight")->click();
	QSpinBox* height = child<QSpinBox>("spinBoxHeight");
	height->setFocus();
	height->selectAll();
	for (QChar digit : QString("1200")) {
		QSignalSpy rendered(&preview(), &ReportPreview::progress);
		QTest::keyClicks(height, digit);
		ASSERT_TRUE(waitForRendering(rendered)) << height->text().toStdString();
	}
	EXPECT_EQ(reportSettings().m_userLogoSettings.m_size, 1200);
	EXPECT_FALSE(reportSettings().m_userLogoSettings.m_scaleToWidth);
	EXPECT_GE(pageView()->pageCount(), 1);
	T2Test::grabToPng(&preview(), "report_preview_header_taller_than_the_page");
	exportPage("Png file (*.png)", dir + "/page.png");
	const QImage page(dir + "/page.png");
	ASSERT_FALSE(page.isNull());
	EXPECT_GT(redArea(page).height(), page.height() * 9 / 10);
}

// A printer that cannot be painted on is reported to the user; the preview keeps working.
TEST_F(ReportPreviewOutputTest, APrinterThatCannotBeWrittenIsReported) {
	shown();
	QPrinter printer(QPrinter::HighResolution);
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setOutputFileName(outputDir("bad_printer") + "/missing-folder/report.pdf");
	QSignalSpy progress(&preview(), &ReportPreview::progress);
	{
		T2Test::DialogScript script;
		script.messageBox("Cannot print report.", "Creating paint device failed.", QMessageBox::Ok);
		preview().printReport(&printer);
		script.verify();
	}
	EXPECT_TRUE(progress.contains(QVariantList{0}));
	QSignalSpy rendered(&preview(), &ReportPreview::progress);
	preview().updatePreview();
	EXPECT_TRUE(waitForRendering(rendered, 2000));
}
