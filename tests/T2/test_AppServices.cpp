/*
 * Tests the message stream, the resource directory rules, the language choice and the opening of
 * help pages, each against captured messages or recorded URLs. The MessageStream tests create a
 * CapturingHandler first, so every message sent while it lives is collected as a CapturedMessage
 * of text, type, function name and level. The directory and help tests write the DatabaseRoot key
 * into the program's QSettings store and remove it again, because resourcesRootDir follows that
 * key as soon as it is written and synced. The help test sends file URLs to a local recorder
 * object instead of the system.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include "CapturingHandler.h"
#include "T2_Constants.h"
#include "T2_Directories.h"
#include "T2_Globals.h"
#include "T2_MessageStream.h"
#include "T2_Settings.h"

// Each MessageStream::end closes one message and appends a line end. Text, numbers and characters
// streamed before it are joined with no separator added.
TEST(MessageStream, EachEndIsOneMessage) {
	CapturingHandler capture;
	{
		MessageStream s("f", ZEB::MSG_WARNING, ZEB::VL_ALWAYS);
		s << "a " << 1 << MessageStream::end;
		s << QString("Gr\u00fc\u00dfe") << ' ' << 2.5 << MessageStream::end;
	}
	ASSERT_EQ(capture.messages.size(), 2u);
	EXPECT_EQ(capture.messages[0], (CapturedMessage{"a 1\n", ZEB::MSG_WARNING, "f", -1}));
	// The QString with non-ASCII letters arrives as its UTF-8 bytes, and 2.5 is written as "2.5".
	EXPECT_EQ(capture.messages[1].text, "Gr\xc3\xbc\xc3\x9f" "e 2.5\n");
}

TEST(MessageStream, DestructionSendsTheRest) {
	CapturingHandler capture;
	{ MessageStream s("f", ZEB::MSG_PROGRESS, ZEB::VL_ALWAYS); }
	EXPECT_TRUE(capture.messages.empty());
	{
		// Text written without end is sent as one message when the stream is destroyed, with no
		// line end added. Before that, string() shows the pending text.
		MessageStream s("g", ZEB::MSG_ERROR, ZEB::VL_ALWAYS);
		s << "unfinished";
		EXPECT_EQ(s.string(), "unfinished");
	}
	ASSERT_EQ(capture.messages.size(), 1u);
	EXPECT_EQ(capture.messages[0], (CapturedMessage{"unfinished", ZEB::MSG_ERROR, "g", -1}));
}

TEST(MessageStream, PushAndPopState) {
	CapturingHandler capture;
	MessageStream s("f", ZEB::MSG_PROGRESS, ZEB::VL_ALWAYS);
	// pushState saves the message type and verbose level so that popState can restore them. The
	// second message is back at progress with VL_ALWAYS, which the capture records as level -1.
	s.pushState();
	s.setMessageType(ZEB::MSG_ERROR);
	s.setVerboseLevel(ZEB::VL_DEBUG);
	s << "x" << MessageStream::end;
	s.popState();
	s << "y" << MessageStream::end;
	ASSERT_EQ(capture.messages.size(), 2u);
	EXPECT_EQ(capture.messages[0].type, ZEB::MSG_ERROR);
	EXPECT_EQ(capture.messages[0].level, ZEB::VL_DEBUG);
	EXPECT_EQ(capture.messages[1].type, ZEB::MSG_PROGRESS);
	EXPECT_EQ(capture.messages[1].level, -1);
}

TEST(Directories, ResourcesRootRules) {
	// A bin folder under /usr or /usr/local maps to the share folder of that prefix, and
	// "/usr/bin2" maps like "/usr/bin". Any other folder gets a resources folder beside it.
	const std::pair<QString, QString> cases[] = {
		{"/usr/bin", "/usr/share/ZEB/Tavo2"},
		{"/usr/bin2", "/usr/share/ZEB/Tavo2"},
		{"/usr/local/bin", "/usr/local/share/ZEB/Tavo2"},
		{"/opt/x/bin", "/opt/x/bin/../resources"},
	};
	for (const auto& c : cases)
		EXPECT_EQ(Directories::defaultResourcesRootDir(c.first), c.second) << c.first.toStdString();

	QSettings store(ORGANIZATION_NAME, PROGRAM_VERSION_NAME);
	// Removing the key first lets the default apply, whatever an earlier test left in the store.
	store.remove("DatabaseRoot");
	EXPECT_EQ(Directories::resourcesRootDir(), Directories::defaultResourcesRootDir(QCoreApplication::applicationDirPath()));
	store.setValue("DatabaseRoot", "/nowhere/at/all");
	store.sync();
	EXPECT_EQ(Directories::resourcesRootDir(), "/nowhere/at/all") << "the setting wins, even for a missing folder";
	EXPECT_EQ(Directories::translationsDir(), "/nowhere/at/all/translations");
	store.remove("DatabaseRoot");

	EXPECT_EQ(Directories::globalLogFile(), QDir::homePath() + "/.Vexalon2/Vexalon2.log");
}

TEST(Globals, LanguageChoiceOrder) {
	struct Case { QString stored, cmdLine, system, expected; };
	// A command-line choice beats the stored one, and the stored one beats the system locale. A
	// system locale such as de_DE is cut to its language, and "C" passes through unchanged.
	const Case cases[] = {
		{"de", "", "en_US", "de"},
		{"de", "PL", "en_US", "PL"},
		{"", "", "de_DE", "de"},
		{"", "", "C", "C"},
	};
	for (const Case& c : cases)
		EXPECT_EQ(Globals::chooseLanguage(c.stored, c.cmdLine, c.system), c.expected);

	Settings& s = Settings::instance();
	// The singleton's fields are written directly, and localeString follows them on the next call.
	s.m_languageID = "de";
	s.m_cmdLineLanguageID = "PL";
	EXPECT_EQ(Globals::instance().localeString(), "PL") << "returned as given, not lowered";
	s.m_cmdLineLanguageID.clear();
	EXPECT_EQ(Globals::instance().localeString(), "de");
}

namespace {

// Records each URL that QDesktopServices hands to it. Q_OBJECT here needs the moc include at the
// end of the file. setUrlHandler looks the slot up by the name open, so renaming the slot breaks
// the test.
class UrlRecorder : public QObject {
	Q_OBJECT
public:
	QList<QUrl> urls;
public slots:
	void open(const QUrl& url) { urls.append(url); }
};

} // namespace

TEST(Globals, HelpOpensLocalFileForEveryTopic) {
	QTemporaryDir dir;
	// The '#', '?' and "%20" in the folder name check that the help URL is built from a local
	// path, so none of them is read as a fragment, a query or an escape.
	const QString root = dir.filePath("res #1?%20");
	ASSERT_TRUE(QDir().mkpath(root + "/DB_help"));
	QSettings store(ORGANIZATION_NAME, PROGRAM_VERSION_NAME);
	store.setValue("DatabaseRoot", root);
	store.sync();
	Settings::instance().m_languageID = "de";
	Settings::instance().m_cmdLineLanguageID.clear();

	UrlRecorder recorder;
	QDesktopServices::setUrlHandler("file", &recorder, "open");
	Globals::instance().showHelpPage(Globals::HT_MainWindow);
	Globals::instance().showHelpPage(Globals::HT_HeatFlowDirection);
	QDesktopServices::unsetUrlHandler("file");
	// The handler is unset and the key removed before the assertions, so a failing assertion
	// cannot leave either set for later tests.
	store.remove("DatabaseRoot");

	ASSERT_EQ(recorder.urls.size(), 2);
	EXPECT_EQ(recorder.urls[0], recorder.urls[1]) << "every topic opens the same document";
	EXPECT_TRUE(recorder.urls[0].isLocalFile());
	EXPECT_EQ(recorder.urls[0].toLocalFile(), root + "/DB_help/Vexalon2_Documentation_de.pdf");
}

#include "test_AppServices.moc"
