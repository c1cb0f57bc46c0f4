/*
 * Starts the built executable as a child process whose home and config folders lie in a temporary
 * directory, with an offscreen platform and optionally a chosen LC_ALL. The tests then check the
 * exit code, the console output and the log file the program writes under that home. run waits for
 * the process to end, which only happens for cases like --help. runUntilLogged polls the log until
 * a text appears, then kills the process, because the window would otherwise keep running.
 * m_systemLocale must be set before start to take effect.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Written as the entire content of each fake translation file; the program then reports such a
// file as loaded.
const QByteArray QM_MAGIC = QByteArray::fromHex("3CB86418CAEF9C95CD211CBF60A1BDDD");

// Runs the program in a home folder of its own.
class StartupTest : public ::testing::Test {
protected:
	QTemporaryDir m_home;
	QString m_systemLocale;	///< LC_ALL of the program, the suite's own when empty

	QString logFile() const { return m_home.path() + "/.Vexalon2/Vexalon2.log"; }

	QString readLog() const {
		QFile f(logFile());
		return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
	}

	void start(QProcess& p, const QStringList& args) {
		QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
		if (!m_systemLocale.isEmpty())
			env.insert("LC_ALL", m_systemLocale);
		env.insert("HOME", m_home.path());
		// QSettings on Unix takes its config folder from this variable, so the test can plant a
		// settings file under m_home.
		env.insert("XDG_CONFIG_HOME", m_home.path() + "/.config");
		// Lets the window start without a display.
		env.insert("QT_QPA_PLATFORM", "offscreen");
		p.setProcessEnvironment(env);
		p.start(T2_EXECUTABLE, args);
		ASSERT_TRUE(p.waitForStarted(10000));
	}

	/*! Runs to its end; returns the exit code. */
	int run(const QStringList& args, QByteArray* out = nullptr, QByteArray* err = nullptr) {
		QProcess p;
		start(p, args);
		// On timeout the test records a failure but still returns whatever exit code the process
		// has.
		EXPECT_TRUE(p.waitForFinished(30000));
		if (out)
			*out = p.readAllStandardOutput();
		if (err)
			*err = p.readAllStandardError();
		return p.exitCode();
	}

	/*! Starts the window, waits until the log holds the text, then stops it. */
	QString runUntilLogged(const QStringList& args, const QString& text) {
		QProcess p;
		start(p, args);
		QElapsedTimer timer;
		timer.start();
		// Polls every 50 ms for at most 20 s; if the text never appears, the log is returned as it
		// stands and the caller's checks fail.
		while (!readLog().contains(text) && timer.elapsed() < 20000)
			QThread::msleep(50);
		p.kill();
		p.waitForFinished(10000);
		return readLog();
	}
};

} // namespace

TEST_F(StartupTest, HelpPrintsSyntaxAndEndsWithOne) {
	QByteArray out;
	// --help makes parseCmdLine return false, and the process ends with code 1.
	EXPECT_EQ(run({"--help"}, &out), 1);
	// the console shows the bare start line, then the syntax
	EXPECT_TRUE(out.startsWith("Vexalon 2 Pro started ")) << out.toStdString();
	EXPECT_TRUE(out.endsWith("\nVexalon 2 Pro Command Line Syntax:\n\n  --help  \n  --no-splash  \n  --lang=<language ID>  \n"))
		<< out.toStdString();
	const QString log = readLog();
	// time stamp, type label, function column of 40, text
	const QRegularExpression line("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\t\\[Progress\\]\\tmain {36}\\t"
								  "Vexalon 2 Pro started \\w{3} \\w{3} +\\d+ \\d\\d:\\d\\d:\\d\\d \\d{4}\\n$");
	EXPECT_TRUE(line.match(log).hasMatch()) << log.toStdString();
}

TEST_F(StartupTest, EveryStartBeginsANewLog) {
	const QString first = runUntilLogged({"--lang=EN"}, "No Translation required for locale: en");
	EXPECT_TRUE(first.contains("Installing translator for language: EN")) << first.toStdString();
	EXPECT_TRUE(first.contains("No Translation required for locale: en"));

	EXPECT_EQ(run({"--help"}), 1);
	const QString second = readLog();
	// A single newline means the log holds only this run's start line, so each start rewrites the
	// file rather than appending to it.
	EXPECT_EQ(second.count('\n'), 1) << second.toStdString();
	EXPECT_FALSE(second.contains("Installing translator"));
}

TEST_F(StartupTest, UnwritableLogFolderIsNotedAndStartGoesOn) {
	// A file at the log folder's path stops the folder from being created; the program reports
	// this on stderr and goes on to print the syntax.
	QFile blocker(m_home.path() + "/.Vexalon2");
	ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
	blocker.close();
	QByteArray out, err;
	EXPECT_EQ(run({"--help"}, &out, &err), 1);
	EXPECT_TRUE(err.contains("Couldn't create log file directory.")) << err.toStdString();
	EXPECT_TRUE(out.contains("Vexalon 2 Pro Command Line Syntax:"));
}

TEST_F(StartupTest, TranslatorsLoadOnlyInPairs) {
	const QString root = m_home.path() + "/res";
	ASSERT_TRUE(QDir().mkpath(root + "/translations"));
	{
		// Points the program's translation lookup at root/translations.
		QSettings store(m_home.path() + "/.config/Kestrow/Vexalon 2.4 Pro.conf", QSettings::IniFormat);
		store.setValue("DatabaseRoot", root);
	}
	auto writeQm = [&](const QString& name) {
		QFile f(root + "/translations/" + name);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(QM_MAGIC);
	};
	// With only the toolkit catalogue present, the log reports it as loaded and the program's own
	// catalogue as not found.
	writeQm("qt_pl.qm");
	QString log = runUntilLogged({"--lang=pl"}, "Vexalon2_pl not found");
	EXPECT_TRUE(log.contains(root + "/translations/qt_pl loaded")) << log.toStdString();
	EXPECT_TRUE(log.contains(root + "/translations/Vexalon2_pl not found"));

	writeQm("Vexalon2_pl.qm");
	log = runUntilLogged({"--lang=pl"}, "Vexalon2_pl loaded");
	EXPECT_TRUE(log.contains(root + "/translations/Vexalon2_pl loaded")) << log.toStdString();
}

// The interface language decides the number and date format, not the system's locale.
TEST_F(StartupTest, NumberFormatFollowsTheInterfaceLanguage) {
	struct Case { const char* language; const char* system; const char* format; };
	// In every case the system locale differs from the interface language, so the expected format
	// can only come from the language.
	const Case cases[] = {{"de", "en_US.UTF-8", "de_DE"}, {"pl", "de_DE.UTF-8", "pl_PL"}, {"EN", "de_DE.UTF-8", "en_GB"}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.language);
		m_systemLocale = c.system;
		QFile::remove(logFile());	// the previous run's line is no answer
		const QString log = runUntilLogged({QString("--lang=") + c.language}, "Number and date format: ");
		EXPECT_TRUE(log.contains(QString("Number and date format: ") + c.format)) << log.toStdString();
	}
}
