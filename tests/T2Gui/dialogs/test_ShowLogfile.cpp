#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <iostream>
#include <set>
#include <vector>
#include <QPushButton>
#include <QTest>

#include "T2_ShowLogfile.h"
#include "ReadableWidgets.h"
#include "WindowTestHarness.h"

namespace {

// The log file is looked for in the test's own HOME.
class LogViewer : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(QDir().mkpath(folder));
	}
	void TearDown() override {
		QFile::remove(logFile);
	}
	void writeLog(const QByteArray& content) {
		QFile file(logFile);
		ASSERT_TRUE(file.open(QIODevice::WriteOnly));
		ASSERT_EQ(file.write(content), content.size());
	}
	static QString shownText(ShowLogfile& dialog) {
		return dialog.findChild<QPlainTextEdit*>("plainTextEdit")->toPlainText();
	}
	const QString folder = QDir::homePath() + "/.Vexalon2";
	const QString logFile = folder + "/Vexalon2.log";
};

TEST_F(LogViewer, ShowsEachLineOfTheLogAsWritten) {
	const struct { const char* name; QByteArray content; QString shown; int paragraphs; } cases[] = {
		{ "empty", "", "", 1 },
		{ "three lines", "first\nsecond\nthird\n", "first\nsecond\nthird", 3 },
		{ "no final break", "first\nsecond", "first\nsecond", 2 },
		{ "empty line kept", "a\n\nb\n", "a\n\nb", 3 },
		{ "windows breaks", "a\r\nb\r\n", "a\nb", 2 },
		{ "utf-8", "W\xc3\xa4rme \xc2\xb5\n", QString::fromUtf8("W\xc3\xa4rme \xc2\xb5"), 1 },
	};
	for (const auto& c : cases) {
		writeLog(c.content);
		ShowLogfile dialog;
		EXPECT_EQ(shownText(dialog), c.shown) << c.name;
		EXPECT_EQ(dialog.findChild<QPlainTextEdit*>("plainTextEdit")->blockCount(), c.paragraphs) << c.name;
	}
}

TEST_F(LogViewer, MissingLogSaysWhereItWasLookedFor) {
	ShowLogfile dialog;
	EXPECT_EQ(shownText(dialog), "No logfile found at position\n " + logFile);
}

TEST_F(LogViewer, CopyPutsTheWholeTextOnTheClipboard) {
	writeLog("started\nwarning: x\nended\n");
	ShowLogfile dialog;
	QGuiApplication::clipboard()->clear();
	QTest::mouseClick(dialog.findChild<QPushButton*>("pushButtonCopyToClipboard"), Qt::LeftButton);
	EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), "started\nwarning: x\nended");
	// the message of a missing log is copied just the same
	QFile::remove(logFile);
	ShowLogfile noLog;
	QTest::mouseClick(noLog.findChild<QPushButton*>("pushButtonCopyToClipboard"), Qt::LeftButton);
	EXPECT_EQ(QGuiApplication::clipboard()->text(), "No logfile found at position\n " + logFile);
}

TEST_F(LogViewer, OversizedLogIsShownFromItsEndInWholeLines) {
	// numbered lines of a fixed length, twice the shown size; with 32 bytes
	// the cut falls exactly on a line start, with 40 bytes inside a line
	for (const int length : { 40, 32 }) {
		const int lineCount = int(2 * ShowLogfile::MAX_SHOWN_BYTES / length);
		const auto line = [length](int i) {
			return QString("line %1 ").arg(i, 7, 10, QChar('0')).leftJustified(length - 1, '.');
		};
		QByteArray content;
		content.reserve(lineCount * length);
		for (int i = 0; i < lineCount; ++i)
			content += line(i).toLatin1() + '\n';
		ASSERT_EQ(content.size(), lineCount * length);
		writeLog(content);

		ShowLogfile dialog;
		const QStringList shown = shownText(dialog).split('\n');
		ASSERT_GE(shown.size(), 3);
		EXPECT_TRUE(shown[0].startsWith("[The log file is too large to be shown in full.")) << length;
		EXPECT_EQ(shown.last(), line(lineCount - 1)) << length;
		// the first line starting at or after the cut comes next, then all lines to the end
		const qint64 cut = qint64(lineCount) * length - ShowLogfile::MAX_SHOWN_BYTES;
		const int first = int((cut + length - 1) / length);
		EXPECT_EQ(shown[1], line(first)) << length;
		EXPECT_EQ(shown.size() - 1, lineCount - first) << length;
	}
}

// The width test the viewer picks its font by: fixed-pitch fonts pass whether or not the system
// reports them so, proportional ones fail. The fonts the build installs (fonts-dejavu-core) give
// at least one case of each kind; others are judged where they are installed.
TEST_F(LogViewer, FixedFontsAreToldByTheirGlyphs) {
	struct Case { const char* family; bool fixedPitch; };
	const Case cases[] = {
		{"DejaVu Sans Mono", true},
		{"Noto Sans Mono", true},	// reported as not fixed-pitch
		{"Liberation Mono", true},
		{"DejaVu Sans", false},
		{"DejaVu Serif", false},
		{"Noto Sans", false},
		{"Liberation Sans", false},
	};
	const QStringList installed = QFontDatabase().families();
	std::set<bool> judged;
	QStringList missing;
	for (const Case& c : cases) {
		if (!installed.contains(c.family)) {
			missing << c.family;
			continue;
		}
		QFont font(c.family);
		font.setPointSize(10);
		EXPECT_EQ(ShowLogfile::hasEqualAdvances(font), c.fixedPitch) << c.family;
		judged.insert(c.fixedPitch);
	}
	EXPECT_EQ(judged.size(), 2u) << "no fixed-pitch or no proportional font of the cases is installed "
									"(Debian: fonts-dejavu-core); missing: " << missing.join(", ").toStdString();
	if (!missing.isEmpty())
		std::cout << "[   NOTE   ] not installed, not judged: " << missing.join(", ").toStdString() << std::endl;
}

TEST_F(LogViewer, GrabbedForLooking) {
	// the log's own layout: time, kind and a context padded to 40 characters, then the text
	const QByteArray lines[] = {
		"14.12.2026 20:00:00\t[Progress]\t[MainWindow::MainWindow]                 \tVexalon 2 Pro started",
		"14.12.2026 20:00:01\t[Warning ]\t[MaterialList::readUserMaterials]        \tCannot open user material file.",
		"14.12.2026 20:00:01\t[Error   ]\t[Settings::userMaterialsDir]             \tCannot create user material "
		"directory '/home/planner/Documents/Vexalon/a folder with a rather long name/materials'",
	};
	QByteArray content;
	for (const QByteArray& line : lines)
		content += line + "\n";
	writeLog(content);
	ShowLogfile dialog;
	dialog.show();
	QApplication::processEvents();
	EXPECT_EQ(dialog.windowTitle(), "Log File");
	expectNothingCut(&dialog);
	// one screen line per log line
	QPlainTextEdit* view = dialog.findChild<QPlainTextEdit*>("plainTextEdit");
	ASSERT_EQ(view->blockCount(), 3);
	for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
		EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
	// in a font whose blanks line the columns up: the contexts, padded with blanks to one length,
	// end in one column as laid out on screen; the messages start in sight, in one column
	std::vector<qreal> paddedEnd, messageX;
	for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
		const QTextLine line = block.layout()->lineAt(0);
		const int lastTab = block.text().lastIndexOf('\t');
		paddedEnd.push_back(line.cursorToX(lastTab));
		messageX.push_back(line.cursorToX(lastTab + 1));
		EXPECT_LT(messageX.back() + 100, view->viewport()->width()) << block.text().toStdString();
	}
	for (const std::vector<qreal>* column : {&paddedEnd, &messageX}) {
		const auto [left, right] = std::minmax_element(column->begin(), column->end());
		EXPECT_LT(*right - *left, 0.5) << view->font().family().toStdString() << ": from " << *left << " to " << *right;
	}
	EXPECT_FALSE(T2Test::grabToPng(&dialog, "ShowLogfile").isEmpty());
}

} // namespace
