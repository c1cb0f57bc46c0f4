#ifndef LanguageScopeH
#define LanguageScopeH

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "T2_Globals.h"

// The toolkit's and the program's translations installed for the scope, with the language's
// number format, as start-up does. A marker translator given in their place stands for them.
class LanguageScope {
public:
	explicit LanguageScope(const QString& language, QTranslator* marker = nullptr) {
		QLocale::setDefault(Globals::interfaceLocale(language));
		if (marker != nullptr) {
			QCoreApplication::installTranslator(marker);
			return;
		}
		// English has the program's catalogue of plural forms only
		EXPECT_TRUE(m_app.load("Vexalon2_" + language, T2_TRANSLATIONS_DIR)) << qPrintable(language);
		if (language != "en") {
			EXPECT_TRUE(m_qt.load("qt_" + language, T2_TRANSLATIONS_DIR)) << qPrintable(language);
		}
		QCoreApplication::installTranslator(&m_qt);
		QCoreApplication::installTranslator(&m_app);
	}
	~LanguageScope() {
		QCoreApplication::removeTranslator(&m_app);
		QCoreApplication::removeTranslator(&m_qt);
		QLocale::setDefault(m_savedLocale);
	}
private:
	QLocale m_savedLocale;
	QTranslator m_qt;
	QTranslator m_app;
};

// Answers every text asked for translation with the source between a prefix and a suffix: marks
// showing which texts passed tr(), or a long word standing for a language with wider captions.
class AffixTranslator : public QTranslator {
public:
	AffixTranslator(const QString& prefix, const QString& suffix) : m_prefix(prefix), m_suffix(suffix) {}
	bool isEmpty() const override { return false; }
	QString translate(const char* /*context*/, const char* source, const char* /*disambiguation*/,
					  int /*n*/) const override {
		if (source == nullptr || *source == 0)
			return QString();
		return m_prefix + QString::fromUtf8(source) + m_suffix;
	}
private:
	QString m_prefix;
	QString m_suffix;
};

#endif // LanguageScopeH
