#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QSplashScreen>
#include <QTranslator>

#include <iostream>

#include <ZEB_MessageHandler.h>
#include <ZEB_Path.h>

#include "T2_Constants.h"
#include "T2_Directories.h"
#include "T2_Globals.h"
#include "T2_MainWindow.h"
#include "T2_MessageStream.h"
#include "T2_Settings.h"

namespace {

/*! Starts a new log file for this run in the user's data folder. */
void openLogFile() {
	ZEB::MessageHandler* handler = ZEB::MessageHandlerRegistry::instance().messageHandler();
	if (handler == nullptr)
		return;
	const ZEB::Path logFile(Directories::globalLogFile().toStdString());
	if (!ZEB::Path::makePath(logFile.parentPath())) {
		qDebug() << "Couldn't create log file directory.";
		return;
	}
	std::string errorText;
	if (!handler->openLogFile(logFile.absolutePath().str(), false, errorText))
		qDebug() << "Can't open logfile...";
}

/*! Loads one translation file and logs whether it was found. */
bool loadTranslation(QTranslator& translator, const QString& file, MessageStream& log) {
	const bool loaded = translator.load(file);
	log << file << (loaded ? " loaded" : " not found") << MessageStream::end;
	return loaded;
}

/*! Installs the toolkit's and the application's translations, only when both load.
	Returns the language the interface shows: "en" when none was installed. */
QString installTranslators(QApplication& app, QTranslator& qtTranslator, QTranslator& appTranslator, MessageStream& log) {
	const QString id = Globals::instance().localeString();
	log << "Installing translator for language: " << id << MessageStream::end;
	const QString lowerId = id.toLower();
	const QString dir = Directories::translationsDir();
	if (lowerId == "en") {
		log << "No Translation required for locale: en" << MessageStream::end;
		// the English catalogue holds only the plural forms ("1 entry"); without it the source texts show
		if (loadTranslation(appTranslator, dir + "/" + QString("%1_%2").arg(FILENAME_BASE, lowerId), log))
			app.installTranslator(&appTranslator);
		return lowerId;
	}
	log << "Translation required for locale: " << lowerId << MessageStream::end;
	const bool qtLoaded = loadTranslation(qtTranslator, dir + "/" + QString("%1_%2").arg("qt", lowerId), log);
	const bool appLoaded = loadTranslation(appTranslator, dir + "/" + QString("%1_%2").arg(FILENAME_BASE, lowerId), log);
	if (!qtLoaded || !appLoaded)
		return "en";
	app.installTranslator(&qtTranslator);
	app.installTranslator(&appTranslator);
	Settings::instance().m_languageID = lowerId;
	return lowerId;
}

} // namespace

int main(int argc, char* argv[]) {
	// before the application object, which needs a display
	QStringList arguments;
	for (int i = 0; i < argc; ++i)
		arguments << QString::fromLocal8Bit(argv[i]);
	if (Settings::helpRequested(arguments)) {
		std::cout << Settings::helpText(QFileInfo(arguments.value(0)).fileName()).toStdString();
		return 0;
	}
	QApplication app(argc, argv);

	// singletons are created in this order and destroyed in reverse, so the
	// databases held by Globals save themselves while the log still works
	ZEB::MessageHandlerRegistry::instance();
	Settings& settings = Settings::instance();
	Globals::instance();

	openLogFile();
	MessageStream log("main", ZEB::MSG_PROGRESS, ZEB::VL_ALWAYS);
	log << PROGRAM_NAME << " started " << QDateTime::currentDateTime().toString(Qt::TextDate) << MessageStream::end;

	settings.read();
	settings.parseCmdLine();

	QTranslator qtTranslator;
	QTranslator appTranslator;
	// numbers and dates follow the interface language, whatever the system's locale
	QLocale::setDefault(Globals::interfaceLocale(installTranslators(app, qtTranslator, appTranslator, log)));
	log << "Number and date format: " << QLocale().name() << MessageStream::end;

	const QPixmap splashImage(":/KESTROW_Vexalon_2_Startbild-1_400x250.png");
	const QIcon icon(":/Kestrow_Vexalon_Icon_64x64.ico");
	QSplashScreen* splash = settings.m_noSplash ? nullptr : new QSplashScreen(splashImage);
	if (splash != nullptr)
		splash->show();

	QFont font = QApplication::font();
	font.setPointSize(9);
	QApplication::setFont(font);
	QApplication::setDesktopSettingsAware(false);

	MainWindow window(splash);
	window.setWindowIcon(icon);
	window.setStyleSheet(APPLICATION_STYLE_SHEET);
	window.show();
	if (splash != nullptr)
		splash->raise();
	return app.exec();
}
