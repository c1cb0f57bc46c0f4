#include "MainWindowTestFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QSvgRenderer>
#include <QTest>
#include <QUrl>

#include "T2_ConfigDialog.h"
#include "T2_Globals.h"
#include "T2_MaterialDatabaseDialog.h"
#include "PipeWatchdog.h"
#include "WindowTestHarness.h"

using T2Test::DialogScript;

namespace {

/*! Receives the URLs the program hands to the desktop. */
class UrlRecorder : public QObject {
	Q_OBJECT
public slots:
	void open(const QUrl& url) { m_urls << url; }
public:
	QList<QUrl>	m_urls;
};

/*! Answers the export dialog as a user does: picks the filter in its combo box, types the name. */
std::function<void(QWidget*)> exportAnswer(const QString& filter, const QString& fileName) {
	return [filter, fileName](QWidget* widget) {
		QFileDialog* dialog = static_cast<QFileDialog*>(widget);
		QComboBox* filters = dialog->findChild<QComboBox*>("fileTypeCombo");
		ASSERT_NE(filters, nullptr);
		const int index = filters->findText(filter);
		ASSERT_GE(index, 0);
		filters->setCurrentIndex(index);
		emit filters->activated(index);
		// the dialog relays this signal as filterSelected()
		QMetaObject::invokeMethod(filters, "activated", Q_ARG(QString, filter));
		EXPECT_EQ(dialog->windowTitle(), "Export file");
		T2Test::typeFileName(dialog, fileName);
	};
}

enum Format { SVG, PNG, JPG, PDF };

const struct ExportCase {
	Format		format;
	const char*	filter;
	const char*	extension;
} EXPORT_CASES[] = {
	{SVG, "Svg file (*.svg)", "svg"},
	{PNG, "Png file (*.png)", "png"},
	{JPG, "Jpg image (*.jpg)", "jpg"},
	{PDF, "Pdf file (*.pdf)", "pdf"},
};

/*! Whether the file holds a picture of its format that a reader accepts. */
bool readable(Format format, const QString& fileName) {
	switch (format) {
		case SVG: return QSvgRenderer(fileName).isValid();
		case PNG: return !QImage(fileName, "PNG").isNull();
		case JPG: return !QImage(fileName, "JPG").isNull();
		case PDF: {
			QFile file(fileName);
			return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-" && file.size() > 1000;
		}
	}
	return false;
}

class MainWindowExports : public MainWindowFixture {
protected:
	void SetUp() override {
		MainWindowFixture::SetUp();
		m_window->show();
		openProject();
	}
};

} // namespace


// Every format of both pictures is written under the name with the format's extension
// (a typed ".png" or a name with several dots loses only its last part) and reads back.
TEST_F(MainWindowExports, SketchAndChartExportToEveryFormat) {
	for (const char* source : {"actionExportSketch", "actionExportChart"}) {
		for (const ExportCase& c : EXPORT_CASES) {
			SCOPED_TRACE(std::string(source) + " " + c.extension);
			const QString expected = path(QString("%1.v2.%2").arg(source, c.extension));
			DialogScript script;
			script.dialog("QFileDialog", exportAnswer(c.filter, path(QString("%1.v2.png").arg(source))));
			action(source)->trigger();
			script.verify();
			EXPECT_TRUE(readable(c.format, expected));
			EXPECT_EQ(Settings::instance().m_lastExportFile.toStdString(), expected.toStdString());
			QFile::remove(expected);
		}
	}
}

// A file that cannot be written is reported with the reason and not recorded; a pipe is
// refused at once, never opened (the program would wait for a reader for good); a
// cancelled dialog writes nothing.
TEST_F(MainWindowExports, FailedOrCancelledExportKeepsTheLastExportFile) {
	Settings::instance().m_lastExportFile = "earlier.svg";
	for (const ExportCase& c : EXPORT_CASES) {
		SCOPED_TRACE(c.extension);
		// a folder of the name the export writes cannot be replaced by a file
		const QString folder = path(QString("blocked.%1").arg(c.extension));
		ASSERT_TRUE(QDir().mkpath(folder));
		const QString pipe = path(QString("pipe.%1").arg(c.extension));
		const PipeWatchdog watchdog(pipe);
		ASSERT_TRUE(watchdog.made());
		for (const QString& target : {folder, pipe}) {
			DialogScript script;
			script.dialog("QFileDialog", exportAnswer(c.filter, QFileInfo(target).path() + "/"
														+ QFileInfo(target).completeBaseName() + ".txt"))
				  .messageBox("Export failed", QString("The file '%1' could not be written.\n\n"
													   "It is a folder, a pipe or a device, not a regular file.").arg(target),
							  QMessageBox::Ok);
			action("actionExportChart")->trigger();
			script.verify();
			EXPECT_FALSE(QFileInfo(target).isFile());
			EXPECT_EQ(Settings::instance().m_lastExportFile, "earlier.svg");
		}
		EXPECT_FALSE(watchdog.fired()) << "the pipe was opened";
		QFile::remove(pipe);
	}
	DialogScript cancel;
	cancel.fileDialog("Export file", QString());
	action("actionExportSketch")->trigger();
	cancel.verify();
	EXPECT_EQ(Settings::instance().m_lastExportFile, "earlier.svg");
	EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

// The dialog's default suffix follows the filter before it runs, so its overwrite
// question covers the name that is written.
TEST_F(MainWindowExports, ExportAsksBeforeReplacingTheNamedFile) {
	const QString existing = path("chart.svg");
	{
		QFile file(existing);
		ASSERT_TRUE(file.open(QIODevice::WriteOnly));
		file.write("old");
	}
	DialogScript script;
	script.dialog("QFileDialog", exportAnswer("Svg file (*.svg)", path("chart")))
		  .messageBoxContaining("Export file", "chart.svg already exists", QMessageBox::Yes);
	action("actionExportChart")->trigger();
	script.verify();
	EXPECT_TRUE(readable(SVG, existing));
}

TEST_F(MainWindowExports, CopiesPutSvgOnTheClipboard) {
	for (const char* source : {"actionCopySketch", "actionCopyChart"}) {
		SCOPED_TRACE(source);
		QApplication::clipboard()->clear();
		action(source)->trigger();
		const QMimeData* data = QApplication::clipboard()->mimeData();
		ASSERT_NE(data, nullptr);
		const QByteArray svg = data->data("image/svg+xml");
		EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
		EXPECT_TRUE(QSvgRenderer(svg).isValid());
	}
}

// Help (both topics) and the web page go to the desktop, observed through URL handlers.
TEST_F(MainWindowFixture, HelpAndWebPageOpenThroughTheDesktop) {
	UrlRecorder recorder;
	QDesktopServices::setUrlHandler("file", &recorder, "open");
	QDesktopServices::setUrlHandler("https", &recorder, "open");
	action("actionHelp")->trigger();
	action("actionHelpHeatFlowDirections")->trigger();
	action("actionMarrowindWebpage")->trigger();
	QDesktopServices::unsetUrlHandler("file");
	QDesktopServices::unsetUrlHandler("https");
	const QUrl help = QUrl::fromLocalFile(Globals::instance().helpFilePath());
	EXPECT_EQ(recorder.m_urls, (QList<QUrl>{help, help, QUrl("https://www.kestrow.de")}));
	EXPECT_EQ(action("actionMarrowindWebpage")->text(), "Visit www.kestrow.de...");
	EXPECT_EQ(action("actionHelp")->shortcut(), QKeySequence(Qt::Key_F1));
}

// F1 where the desktop has no program for PDF files (as offscreen) says so and where the
// manual is; only a manual that is really missing is "not found".
TEST_F(MainWindowFixture, HelpWithoutPdfViewerSaysWhereTheManualIs) {
	QSettings(ORGANIZATION_NAME, PROGRAM_VERSION_NAME).setValue("DatabaseRoot", m_dir.path());
	const QString manual = Globals::instance().helpFilePath();
	ASSERT_TRUE(manual.startsWith(m_dir.path()));
	for (bool exists : {true, false}) {
		SCOPED_TRACE(exists ? "manual there" : "manual missing");
		if (exists) {
			ASSERT_TRUE(QDir().mkpath(QFileInfo(manual).path()));
			QFile file(manual);
			ASSERT_TRUE(file.open(QIODevice::WriteOnly));
			file.write("%PDF-1.4\n");
		}
		else {
			ASSERT_TRUE(QFile::remove(manual));
		}
		DialogScript script;
		script.messageBox("Help file error", exists
			? "No program to show PDF files is installed. Install a PDF viewer, or open the manual yourself:\n" + manual
			: "The help file cannot be found on location:\n" + manual, QMessageBox::Ok);
		action("actionHelp")->trigger();
		script.verify();
	}
	QSettings(ORGANIZATION_NAME, PROGRAM_VERSION_NAME).remove("DatabaseRoot");
}

// The language menu offers English always and the others only with their translation
// file; a choice is stored and asks for a restart.
TEST_F(MainWindowFixture, LanguageMenuOffersInstalledTranslations) {
	ASSERT_TRUE(QDir().mkpath(path("translations")));
	{
		QFile file(path("translations/Vexalon2_de.qm"));
		ASSERT_TRUE(file.open(QIODevice::WriteOnly));
	}
	QSettings(ORGANIZATION_NAME, PROGRAM_VERSION_NAME).setValue("DatabaseRoot", m_dir.path());
	m_window.reset(new MainWindow(nullptr));
	QSettings(ORGANIZATION_NAME, PROGRAM_VERSION_NAME).remove("DatabaseRoot");

	const QMenu* menu = m_window->findChild<QMenu*>("menuLanguage");
	ASSERT_NE(menu, nullptr);
	QStringList captions;
	for (const QAction* a : menu->actions())
		captions << a->text();
	EXPECT_EQ(captions, (QStringList{"English", "Deutsch"}));

	const QString before = Settings::instance().m_languageID;
	DialogScript script;
	script.messageBox("Language changed", "Please restart the software to activate the new language!", QMessageBox::Ok);
	menu->actions().at(1)->trigger();
	script.verify();
	EXPECT_EQ(Settings::instance().m_languageID, "de");
	Settings::instance().m_languageID = before;
}

#include "test_MainWindowExportsHelp.moc"

// The information dialogs open modally, each made for the one use.
TEST_F(MainWindowFixture, InformationDialogsOpenFromTheirActions) {
	const struct { const char* action; const char* dialog; } cases[] = {
		{"actionAbout", "AboutDialog"},
		{"actionShow_Logfile", "ShowLogfile"},
		{"actionPreferences", "ConfigDialog"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.action);
		DialogScript script;
		script.dialog(c.dialog, [](QWidget* w) { QTimer::singleShot(0, w, [w]() { static_cast<QDialog*>(w)->reject(); }); });
		action(c.action)->trigger();
		script.verify();
		EXPECT_EQ(m_window->findChild<QDialog*>(c.dialog), nullptr);
	}
}

// Debian ships no qtconfig: the entry is offered only where the tool it starts is found.
TEST_F(MainWindowFixture, QtConfigEntryShowsOnlyWithTheTool) {
	const QByteArray searchPath = qgetenv("PATH");
	QFile tool(path("qtconfig"));
	for (const bool installed : {false, true}) {
		if (installed) {
			ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
			tool.write("#!/bin/sh\n");
			tool.close();
			tool.setPermissions(tool.permissions() | QFileDevice::ExeOwner);
		}
		qputenv("PATH", m_dir.path().toLocal8Bit());
		m_window.reset(new MainWindow(nullptr));
		qputenv("PATH", searchPath);
		EXPECT_EQ(action("actionQtConfig")->isVisible(), installed);
	}
}

namespace {
QStringList g_warnings;
void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
	if (type == QtWarningMsg)
		g_warnings << text;
}
}

// Building the window and its dialogs wires every slot by its name: no "No matching signal" warning.
TEST_F(MainWindowFixture, DialogsWireTheirSlotsWithoutWarnings) {
	g_warnings.clear();
	const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
	{
		MainWindow window(nullptr);
		MaterialDatabaseDialog materials;
		ConfigDialog config;
	}
	qInstallMessageHandler(previous);
	EXPECT_TRUE(g_warnings.filter("No matching signal").isEmpty()) << g_warnings.join('\n').toStdString();
}

// Without the external tool on the search path the window says so.
TEST_F(MainWindowFixture, MissingQtConfigToolIsReported) {
	const QByteArray path = qgetenv("PATH");
	qputenv("PATH", m_dir.path().toLocal8Bit());
	DialogScript script;
	script.messageBox("Could not launch external program",
					  "Couldn't start the <b>qtconfig</b> application. Make sure it is in your application search path!",
					  QMessageBox::Ok);
	action("actionQtConfig")->trigger();
	qputenv("PATH", path);
	script.verify();
}
