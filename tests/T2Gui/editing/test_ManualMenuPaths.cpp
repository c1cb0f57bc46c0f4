// The manual leads the reader through the menus: every menu path it names is one of the main
// window's, in the manual's language.

#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include "LanguageScope.h"
#include "MainWindowTestFixture.h"

namespace {

QString withoutAccelerator(QString text) {
	return text.remove(QRegularExpression("&(?=[^&\\s])"));
}

// Every item of the menus as "Menu – Submenu – Item", as the manual writes it.
void collectPaths(const QList<QAction*>& actions, const QString& prefix, QStringList& paths) {
	for (QAction* action : actions) {
		if (action->isSeparator())
			continue;
		const QString path = prefix + withoutAccelerator(action->text());
		if (action->menu() != nullptr)
			collectPaths(action->menu()->actions(), path + QString::fromUtf8(" \u2013 "), paths);
		else
			paths << path;
	}
}

// The menu paths a manual names, marked <i class="menu">, as the reader sees them.
QStringList quotedMenuPaths(const QString& language) {
	QFile file(QStringLiteral(T2_SOURCE_DIR "/resources/help/Vexalon2_Documentation_%1.html").arg(language));
	EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
	const QString html = QString::fromUtf8(file.readAll());
	QStringList quoted;
	QRegularExpressionMatchIterator it = QRegularExpression("(?s)<i class=\"menu\">(.*?)</i>").globalMatch(html);
	while (it.hasNext()) {
		QString text = QTextDocumentFragment::fromHtml(it.next().captured(1)).toPlainText();
		quoted << text.replace(QChar(0xa0), ' ').simplified();
	}
	return quoted;
}

} // namespace

TEST_F(MainWindowFixture, EveryMenuPathTheManualNamesExists) {
	for (const char* language : {"en", "de", "pl"}) {
		SCOPED_TRACE(language);
		const LanguageScope scope(language);
		MainWindow window(nullptr);
		QStringList paths;
		collectPaths(window.menuBar()->actions(), QString(), paths);
		const QStringList quoted = quotedMenuPaths(language);
		EXPECT_GE(quoted.size(), 10);
		for (const QString& path : quoted)
			EXPECT_TRUE(paths.contains(path)) << "no such menu item: " << qPrintable(path) << "\nmenus: "
											  << qPrintable(paths.join(" | "));
	}
}
