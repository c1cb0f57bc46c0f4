#include <gtest/gtest.h>

#include <map>
#include <set>

#include <QDir>
#include <QFile>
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

// Header file name -> the folder that holds it.
std::map<QString, QString> headerFolders() {
	std::map<QString, QString> owners;
	for (const auto& [folder, allowed] : ALLOWED)
		for (const QString& file : QDir(GUI_DIR + "/" + folder).entryList({"*.h"}, QDir::Files))
			owners[file] = folder;
	return owners;
}

// The quoted includes of a source file and the custom-widget headers of a form.
QStringList includedHeaders(const QString& path) {
	QFile file(path);
	EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
	static const QRegularExpression include(R"re(#include\s+"([^"]+)"|<header>([^<]+)</header>)re");
	QStringList headers;
	auto it = include.globalMatch(QString::fromUtf8(file.readAll()));
	while (it.hasNext()) {
		const QRegularExpressionMatch m = it.next();
		headers << (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
	}
	return headers;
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

TEST(GuiLayout, FoldersIncludeOnlyFromBelow) {
	const std::map<QString, QString> owners = headerFolders();
	for (const auto& [folder, allowed] : ALLOWED) {
		ASSERT_FALSE(sourceFiles(folder).isEmpty()) << qPrintable(folder);
		for (const QString& file : sourceFiles(folder))
			for (const QString& header : includedHeaders(GUI_DIR + "/" + folder + "/" + file)) {
				const auto owner = owners.find(header);
				if (owner != owners.end()) {
					EXPECT_TRUE(mayInclude(folder, owner->second, header))
						<< qPrintable(folder + "/" + file) << " includes " << qPrintable(owner->second + "/" + header);
				}
			}
	}
}
