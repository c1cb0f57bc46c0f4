#include "T2_Globals.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QUrl>

#include "T2_Constants.h"
#include "T2_ConstructionList.h"
#include "T2_Directories.h"
#include "T2_MaterialList.h"
#include "T2_Settings.h"

Globals& Globals::instance() {
	static Globals globals;
	return globals;
}

Globals::~Globals() {
	m_materialList.reset();
	m_constructionList.reset();
}

MaterialList* Globals::materialList() {
	if (!m_materialList) {
		// stored before reading, so that a request made while reading gets this object
		m_materialList.reset(new MaterialList(localeString()));
		if (!m_materialList->readAll())
			m_materialList->createExampleList();
	}
	return m_materialList.get();
}

ConstructionList* Globals::constructionList() {
	if (!m_constructionList) {
		m_constructionList.reset(new ConstructionList(localeString()));
		// the entries of a damaged file are the user's own: the example is not one of them
		if (!m_constructionList->read() && !m_constructionList->readDamaged())
			m_constructionList->createExampleList();
	}
	return m_constructionList.get();
}

QString Globals::chooseLanguage(const QString& stored, const QString& cmdLine, const QString& systemLocaleName) {
	if (!cmdLine.isEmpty())
		return cmdLine;
	if (!stored.isEmpty())
		return stored;
	return systemLocaleName.section('_', 0, 0);
}

QString Globals::localeString() {
	const Settings& settings = Settings::instance();
	m_languageID = chooseLanguage(settings.m_languageID, settings.m_cmdLineLanguageID, QLocale::system().name());
	return m_languageID;
}

QLocale Globals::interfaceLocale(const QString& languageId) {
	const QString id = languageId.toLower();
	QLocale locale(QLocale::English, QLocale::UnitedKingdom);
	if (id == "de")
		locale = QLocale(QLocale::German, QLocale::Germany);
	else if (id == "pl")
		locale = QLocale(QLocale::Polish, QLocale::Poland);
	locale.setNumberOptions(QLocale::OmitGroupSeparator);
	return locale;
}

QString Globals::helpFilePath() {
	return QString("%1/DB_help/%2_%3.pdf").arg(Directories::resourcesRootDir(), HELP_BASE, localeString());
}

void Globals::showHelpPage(HelpTopic /*topic*/) {
	const QString path = helpFilePath();
	// a file URL built from the path keeps '#', '?' and '%' in folder names intact
	if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
		return;
	// the desktop also fails when it has no program for PDF files: then the manual is there
	const QString text = QFileInfo::exists(path)
		? QCoreApplication::translate("Globals", "No program to show PDF files is installed. "
			"Install a PDF viewer, or open the manual yourself:\n%1")
		: QCoreApplication::translate("Globals", "The help file cannot be found on location:\n%1");
	QMessageBox::warning(nullptr, QCoreApplication::translate("Globals", "Help file error"),
		text.arg(QDir::toNativeSeparators(path)));
}
