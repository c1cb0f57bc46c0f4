#ifndef TranslationCatalogueH
#define TranslationCatalogueH

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <vector>

// The entries of a translation catalogue of the project as the tests read them.
struct CatalogueEntry {
	QString context;
	QString source;
	QString translation;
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
			entries.push_back({context, QString(), QString(), QString()});
		else if (xml.name() == QLatin1String("source") && !entries.empty())
			entries.back().source = xml.readElementText();
		else if (xml.name() == QLatin1String("translation") && !entries.empty()) {
			entries.back().type = xml.attributes().value("type").toString();
			entries.back().translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
		}
	}
	EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
	return entries;
}

#endif // TranslationCatalogueH
