#include <gtest/gtest.h>

#include <map>
#include <set>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

// The window code is layered by folder: the main window and panels (editing) on
// top, then the report and the dialogs side by side, the undo commands, the
// diagrams, and the widgets they share at the bottom. A folder includes only from
// itself and the folders below it, so a change to a panel never reaches the
// report or a dialog.
namespace {

const QString GUI_DIR = QStringLiteral(T2_SOURCE_DIR "/src/gui");

// The folders each folder may include from besides itself; "*" is any.
const std::map<QString, std::set<QString>> ALLOWED = {
	{"editing", {"*"}},
	{"report", {"commands", "diagrams", "widgets"}},
	{"dialogs", {"commands", "diagrams", "widgets"}},
	{"commands", {}},
	{"diagrams", {"widgets"}},
	{"widgets", {}},
};

// The commands write back into the panels and the table they were made by.
const std::set<QString> COMMAND_CALLBACKS = {
	"T2_AssessmentTypeWidget.h",
	"T2_ClimateEditWidget.h",
	"T2_ConstructionTableWidget.h",
	"T2_ProjectInformationEditWidget.h",
};

QStringList sourceFiles(const QString& folder) {
	return QDir(GUI_DIR + "/" + folder).entryList({"*.h", "*.cpp", "*.ui"}, QDir::Files);
}

// Header file name -> the folder that holds it; the header generated from a
// form belongs to the form's folder.
std::map<QString, QString> headerFolders() {
	std::map<QString, QString> owners;
	for (const auto& [folder, allowed] : ALLOWED) {
		const QDir dir(GUI_DIR + "/" + folder);
		for (const QString& file : dir.entryList({"*.h"}, QDir::Files))
			owners[file] = folder;
		for (const QString& form : dir.entryList({"*.ui"}, QDir::Files))
			owners["ui_" + QFileInfo(form).completeBaseName() + ".h"] = folder;
	}
	return owners;
}

// The file names of the headers a text includes, in quotes or angle brackets
// and by any path, and the custom-widget headers of a form.
QStringList includedHeaders(const QString& text) {
	static const QRegularExpression include(
		R"re(^[ \t]*#[ \t]*include[ \t]*["<]([^">]+)[">]|<header>([^<]+)</header>)re",
		QRegularExpression::MultilineOption);
	QStringList headers;
	auto it = include.globalMatch(text);
	while (it.hasNext()) {
		const QRegularExpressionMatch m = it.next();
		headers << QFileInfo(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).fileName();
	}
	return headers;
}

QString fileText(const QString& path) {
	QFile file(path);
	EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
	return QString::fromUtf8(file.readAll());
}

bool mayInclude(const QString& folder, const QString& owner, const QString& header) {
	const std::set<QString>& allowed = ALLOWED.at(folder);
	return owner == folder || allowed.count("*") || allowed.count(owner)
		|| (folder == "commands" && COMMAND_CALLBACKS.count(header));
}

} // namespace

TEST(GuiLayout, EveryFolderHasARule) {
	for (const QString& folder : QDir(GUI_DIR).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
		EXPECT_TRUE(ALLOWED.count(folder)) << "no layering rule for src/gui/" << qPrintable(folder);
}

// Every form of include that compiles is seen, each with the folder of its header.
TEST(GuiLayout, SeesEveryFormOfInclude) {
	const std::map<QString, QString> owners = headerFolders();
	const char* const lines[] = {
		"#include \"T2_MainWindow.h\"",
		"#include <T2_MainWindow.h>",
		"# include \"T2_MainWindow.h\"",
		"  #  include\t<T2_MainWindow.h>",
		"#include \"../editing/T2_MainWindow.h\"",
		"#include \"ui_T2_MainWindow.h\"",
		"<header>T2_MainWindow.h</header>",
	};
	for (const char* line : lines) {
		const QStringList headers = includedHeaders(QString("#include <QWidget>\n") + line + "\n");
		ASSERT_EQ(headers.size(), 2) << line;
		const auto owner = owners.find(headers[1]);
		ASSERT_NE(owner, owners.end()) << line;
		EXPECT_EQ(owner->second, "editing") << line;
		EXPECT_FALSE(mayInclude("dialogs", owner->second, headers[1])) << line;
	}
}

TEST(GuiLayout, FoldersIncludeOnlyFromBelow) {
	const std::map<QString, QString> owners = headerFolders();
	for (const auto& [folder, allowed] : ALLOWED) {
		ASSERT_FALSE(sourceFiles(folder).isEmpty()) << qPrintable(folder);
		for (const QString& file : sourceFiles(folder))
			for (const QString& header : includedHeaders(fileText(GUI_DIR + "/" + folder + "/" + file))) {
				const auto owner = owners.find(header);
				if (owner != owners.end()) {
					EXPECT_TRUE(mayInclude(folder, owner->second, header))
						<< qPrintable(folder + "/" + file) << " includes " << qPrintable(owner->second + "/" + header);
				}
			}
	}
}
