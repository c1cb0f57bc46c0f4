#ifndef TranslationCatalogueH
#define TranslationCatalogueH

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

// The entries of a translation catalogue of the project as the tests read them.
struct CatalogueEntry {
	QString context;
	QString source;
	QString translation;	// the plural forms one a line
	QStringList forms;		// the plural forms of a text with a count (%n), else empty
	QString type; // "unfinished", "obsolete", "vanished" or empty when finished
};

inline QString catalogueFile(const QString& language) {
	return QString(T2_SOURCE_DIR) + "/resources/translations/Vexalon2_" + language + ".ts";
}

inline std::vector<CatalogueEntry> readCatalogue(const QString& path) {
	std::vector<CatalogueEntry> entries;
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly))
		return entries;
	QXmlStreamReader xml(&file);
	QString context;
	while (!xml.atEnd()) {
		xml.readNext();
		if (!xml.isStartElement())
			continue;
		if (xml.name() == QLatin1String("name"))
			context = xml.readElementText();
		else if (xml.name() == QLatin1String("message"))
			entries.push_back({context, QString(), QString(), QStringList(), QString()});
		else if (xml.name() == QLatin1String("source") && !entries.empty())
			entries.back().source = xml.readElementText();
		else if (xml.name() == QLatin1String("translation") && !entries.empty()) {
			entries.back().type = xml.attributes().value("type").toString();
			QString text;
			while (!xml.atEnd() && !(xml.isEndElement() && xml.name() == QLatin1String("translation"))) {
				xml.readNext();
				if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
					entries.back().forms << xml.readElementText();
				else if (xml.isCharacters())
					text += xml.text();
			}
			entries.back().translation = entries.back().forms.isEmpty() ? text : entries.back().forms.join('\n');
		}
	}
	EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
	return entries;
}

#endif // TranslationCatalogueH
