#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include "T2_ClimateGroups.h"
#include "T2_DatabaseFile.h"
#include "TranslationCatalogue.h"

namespace {

const char* const LANGUAGES[] = {"de", "pl"};

/*! The sorted matches of the pattern: placeholders, tags or accelerators must survive translation. */
QStringList sortedMatches(const QString& text, const QRegularExpression& re) {
	QStringList found;
	auto it = re.globalMatch(text);
	while (it.hasNext())
		found << it.next().captured(1);
	found.sort();
	return found;
}

std::string describe(const CatalogueEntry& e) {
	return (e.context + " | " + e.source + " -> " + e.translation).toStdString();
}

} // namespace

TEST(Translations, EveryEntryIsFinishedAndKeepsPlaceholdersTagsAndAccelerators) {
	const QRegularExpression placeholder("(%L?\\d+|%L?n)");
	const QRegularExpression tag("<(/?[A-Za-z][A-Za-z0-9]*)");
	// '&' before a character that does not begin an entity such as &lt; or &#176;
	const QRegularExpression accelerator("&(?!&|#?\\w+;)(\\S)");
	for (const char* language : LANGUAGES) {
		SCOPED_TRACE(language);
		const std::vector<CatalogueEntry> entries = readCatalogue(catalogueFile(language));
		ASSERT_GT(entries.size(), 100u);
		for (const CatalogueEntry& e : entries) {
			EXPECT_TRUE(e.type.isEmpty()) << e.type.toStdString() << ": " << describe(e);
			// each plural form by itself
			for (const QString& translation : e.forms.isEmpty() ? QStringList{e.translation} : e.forms) {
				EXPECT_FALSE(translation.isEmpty()) << describe(e);
				EXPECT_EQ(sortedMatches(e.source, placeholder), sortedMatches(translation, placeholder)) << describe(e);
				EXPECT_EQ(sortedMatches(e.source, tag), sortedMatches(translation, tag)) << describe(e);
				EXPECT_EQ(sortedMatches(e.source, accelerator).size(), sortedMatches(translation, accelerator).size())
					<< describe(e);
			}
		}
	}
}

// A translatable text added to the sources without a translation shows in English.
TEST(Translations, LupdateFindsNoUnfinishedText) {
	for (const char* language : LANGUAGES) {
		SCOPED_TRACE(language);
		QTemporaryDir dir;
		const QString copy = dir.filePath(QString("Vexalon2_%1.ts").arg(language));
		ASSERT_TRUE(QFile::copy(catalogueFile(language), copy));
		QProcess lupdate;
		lupdate.setWorkingDirectory(T2_SOURCE_DIR);
		lupdate.start(T2_LUPDATE, {"-no-obsolete", "-silent", "src", "externals/Loom/src", "-ts", copy});
		ASSERT_TRUE(lupdate.waitForFinished(120000));
		ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
		const std::vector<CatalogueEntry> before = readCatalogue(catalogueFile(language));
		const std::vector<CatalogueEntry> after = readCatalogue(copy);
		for (const CatalogueEntry& e : after)
			EXPECT_TRUE(e.type.isEmpty()) << "run the target update_translations and translate: " << describe(e);
		EXPECT_EQ(before.size(), after.size()) << "the catalogue holds texts the sources no longer have";
	}
}

// The compiled catalogues of the build, as the program loads them at start-up.
TEST(Translations, CompiledCataloguesTranslateKeyTexts) {
	struct Case {
		const char* language;
		const char* context;
		const char* source;
		const char* expected;
	};
	const Case cases[] = {
		{"de", "Globals", "Help file error", "Fehler bei der Hilfedatei"},
		{"de", "ClimateFrame", "Duration of Condensation Period (winter)", "Dauer der Tauperiode (Winter)"},
		{"de", "ConstructionLayerFrame", "&mu; - vapour diffusion resistance factor, ",
			"&mu; – Wasserdampf-Diffusionswiderstandszahl, "},
		{"de", "MaterialEditWidget", "Thermal conductivity [W/mK]:", "Wärmeleitfähigkeit [W/mK]:"},
		{"de", "QGraphicsScene", "Sat. vapour pressure", "Sättigungsdampfdruck"},
		{"de", "DisclaimerFrame", "Temperature and Vapour Pressure Profile", "Temperatur- und Dampfdruckverlauf"},
		{"pl", "Globals", "Help file error", "Błąd pliku pomocy"},
		{"pl", "ClimateFrame", "Duration of Condensation Period (winter)", "Czas trwania okresu kondensacji (zima)"},
		{"pl", "MaterialEditWidget", "Thermal conductivity [W/mK]:", "Współczynnik przewodzenia ciepła [W/mK]:"},
		{"pl", "QGraphicsScene", "Sat. vapour pressure", "Ciśnienie pary nasyconej"},
		{"pl", "ReportFrameConclusions", "Drying time", "Czas wysychania"},
		// "Gewählte Konstruktion: Keine", "Gewähltes Material: Keines"
		{"de", "ConstructionDatabaseWidget", "None", "Keine"},
		{"de", "Loom::MaterialDatabaseSelectionWidget", "None", "Keines"},
		{"de", "AssessmentTypeWidget", "Evaporation period in d", "Verdunstungsperiode in d"},
		{"pl", "AssessmentTypeWidget", "The evaporation period must be %1.", "Okres odparowania musi wynosić %1."},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::string(c.language) + " " + c.source);
		QTranslator translator;
		ASSERT_TRUE(translator.load(QString("Vexalon2_%1").arg(c.language), T2_TRANSLATIONS_DIR));
		EXPECT_EQ(translator.translate(c.context, c.source).toStdString(), c.expected);
	}
}

// The preset names follow the translator installed at the moment, also after a switch
// of language within one process; each name still finds its preset.
TEST(Translations, ClimatePresetNamesFollowTheInstalledLanguage) {
	const char* const source = "DIN 4108-3 2001 Outdoor, boundary to outside";
	for (const char* language : {"de", "pl", "en"}) {
		SCOPED_TRACE(language);
		QTranslator translator;
		if (QString(language) != "en") {
			ASSERT_TRUE(translator.load(QString("Vexalon2_%1").arg(language), T2_TRANSLATIONS_DIR));
			QCoreApplication::installTranslator(&translator);
		}
		const QString expected = QCoreApplication::translate("QObject", source);
		EXPECT_EQ(QString(language) == "en", expected == source);
		const QStringList names = climateGroups().getStrings(true, AssessmentConditions::ST_DIN4108_2001);
		EXPECT_TRUE(names.contains(expected)) << qPrintable(names.join(" | "));
		EXPECT_EQ(climateGroups().type(expected), BCT_DIN4108_2001_Outdoor);
		EXPECT_EQ(climateGroups().getString(-10, 80, 0.04), expected);
		QCoreApplication::removeTranslator(&translator);
	}
}

// The program installs its translations only when the toolkit's own load too.
TEST(Translations, ToolkitCataloguesLoadBesideTheProgramsOwn) {
	const std::pair<const char*, const char*> cancel[] = {{"de", "Abbrechen"}, {"pl", "Anuluj"}};
	for (const auto& [language, expected] : cancel) {
		SCOPED_TRACE(language);
		QTranslator translator;
		ASSERT_TRUE(translator.load(QString("qt_%1").arg(language), T2_TRANSLATIONS_DIR));
		EXPECT_EQ(translator.translate("QPlatformTheme", "Cancel").toStdString(), expected);
	}
}

// The terms of the building-physics review (DIN 4108-2/-3, DIN 68800-2, PN-EN ISO 13788), each
// used one way through the whole catalogue: the reviewed entries carry the term, and no
// translation keeps a term it replaced.
TEST(Translations, ReviewedTermsAreUsedThroughEachCatalogue) {
	struct Term { const char* language; const char* source; const char* translation; };
	const Term terms[] = {
		{"de", "Partition wall", "Wohnungstrennwand"},
		{"de", "Partition walls between heated rooms", "Wohnungs- und Gebäudetrennwände zwischen beheizten Räumen"},
		{"de", "Aw value for non capillar material", "kapillar nicht wasseraufnahmefähige"},
		{"de", "Aw value for capillar active material", "kapillar wasseraufnahmefähige"},
		{"de", "Drying potential according to DIN 68800-2", "Trocknungsreserve nach DIN 68800-2"},
		{"de", "Air (warm side)", "Luft (warme Seite)"},
		{"de", "Air (cold side)", "Luft (kalte Seite)"},
		{"de", "p - vapour pressure, ", "p – Dampfdruck, "},
		{"de", "%1 Results - Summary", "Ergebnisse %1 – Zusammenfassung"},
		{"pl", "Partition wall", "Ściana międzymieszkaniowa"},
		{"pl", "Aw value for non capillar material", "kapilarnie nieaktywnych"},
		{"pl", "Aw value for capillar active material", "kapilarnie aktywnych"},
		{"pl", "Drying potential according to DIN 68800-2", "Rezerwa wysychania według DIN 68800-2"},
		{"pl", "Air (warm side)", "Powietrze (strona ciepła)"},
		{"pl", "p - vapour pressure, ", "p – ciśnienie pary wodnej, "},
		{"pl", "Moisture content w in [%1]", "Zawartość wilgoci w, [%1]"},
		{"pl", "The moisture content at 80 % RH gives a moisture content at 95 % RH above the one at saturation.",
			"przy 95%\u00a0wilgotności względnej, wyższej niż"},
		{"pl", "DIN 4108-3 2001 Outdoor, boundary to ground", "na zewnątrz, granica z"},
		{"pl", "DIN 4108-2 2013 clause 5.1.2.2", "pkt 5.1.2.2"},
		{"pl", "%1 Results - Summary", "Wyniki %1 – podsumowanie"},
		{"pl", "U-value (ISO 6946)", "PN-EN ISO 6946"},
	};
	for (const Term& t : terms) {
		SCOPED_TRACE(std::string(t.language) + ": " + t.source);
		int found = 0;
		for (const CatalogueEntry& e : readCatalogue(catalogueFile(t.language))) {
			if (e.source != QString::fromUtf8(t.source))
				continue;
			++found;
			EXPECT_TRUE(e.translation.contains(QString::fromUtf8(t.translation))) << describe(e);
		}
		EXPECT_GT(found, 0) << "the catalogue no longer holds the text";
	}

	struct Retired { const char* language; const char* pattern; };
	const Retired retired[] = {
		{"de", "Innenwand"}, {"de", "^Trennwände"}, {"de", "kapillaraktiv|saugfähig"},
		{"de", "Austrocknungspotenzial"}, {"de", "Luftschicht \\((warme|kalte) Seite"},
		{"de", "Wasserdampfteildruck"}, {"de", "^%1 Ergebnisse"}, {"de", "Austrocknungszeit"},
		{"pl", "Ściana wewnętrzna"}, {"pl", "niekapilarn|podciągani"}, {"pl", "Potencjał wysychania"},
		{"pl", "Warstwa powietrza \\(strona"}, {"pl", "ciśnienie cząstkowe|Ciśnienie pary \\("},
		{"pl", "wilgoci w w \\["}, {"pl", "przy 95%(?!\u00a0wilgotności)"}, {"pl", "(?<!na )zewnątrz, granica"},
		{"pl", "Rozdz\\."}, {"pl", "^%1 Wyniki"}, {"pl", "DIN EN ISO|(?<!EN )ISO \\d"},
	};
	for (const Retired& r : retired) {
		const QRegularExpression pattern(QString::fromUtf8(r.pattern));
		for (const CatalogueEntry& e : readCatalogue(catalogueFile(r.language)))
			EXPECT_FALSE(e.translation.contains(pattern)) << r.pattern << " in " << describe(e);
	}

	// one Polish verdict word in the window and in the report: "spełnione", never "spełniona"
	int verdicts = 0;
	for (const CatalogueEntry& e : readCatalogue(catalogueFile("pl"))) {
		if (!e.source.contains("fulfilled", Qt::CaseInsensitive) || e.type == "obsolete" || e.type == "vanished")
			continue;
		++verdicts;
		EXPECT_TRUE(e.translation.contains(QString::fromUtf8("spełnione"), Qt::CaseInsensitive)) << describe(e);
	}
	EXPECT_GE(verdicts, 6);
}

// One term for one thing, in the interface and in the manual of the same language; English
// spelt as the field writes it (British), no calques, one product name, the program's own words.
// A wording is retired from the catalogue and the manual of its language, or from the manual
// alone where the interface keeps the word in another sense.
TEST(Translations, InterfaceAndManualUseOneTermEach) {
	enum Scope { Both, ManualOnly };
	struct Retired { const char* language; Scope scope; const char* pattern; };
	const Retired retired[] = {
		{"en", Both, "Periode|dependend|Vapoure|minmal|cannot by|a advanced|don't use|Languange|according (DIN|german)"},
		{"en", Both, "Print Summary|Thermal transfer resistance|Thermal transmission|\\b[Vv]apor\\b|4108-3 2018 und|writebale|There exist"},
		{"en", Both, "\\bTAVO|\\bTavo\\b|test construction|Vexalon 1\\b|Vexalon 2\\.\\d|appendix D"},
		// the evaporation period is a period, not the computed drying time; clauses are not table rows
		{"en", Both, "Drying (time in d|Period)|drying time must|change of the drying time|\\bCap \\d"},
		{"en", Both, "^Nothing$|Air layer \\((warm|cold) side|emerges|RH\\. resp|ProductName|DataSource|\\bcolor\\b(?!:)|This filed"},
		{"en", Both, "thickness of condensation layer"},
		{"en", ManualOnly, "after ISO 6946|dimension chain|tightest layer|\\bweighs\\b|(its|real)\\s+widths?\\b|layer\\s+widths?\\b(?!/height)|value or width"},
		{"de", Both, "Eigene Randbedingungen|Breite der feuchten Zone|Mauerwerk, Beton|Die Ergebnisse lesen"},
		{"de", Both, "Jede Grenze\\s+einmal|gewählt\\s+<i>Schicht|\\bTAVO|Anhang D"},
		{"de", Both, "\\burteil|(?<!diffusions)dichteste|Luftspalte|Dicke des Tauwasserbereichs|fiele\\s+zu\\s+Unrecht|klappt"},
		{"de", Both, "Putze und Putze"},
		// a list of missing values may name several; a running copy is no "instance" to a planner
		{"de", Both, "es fehlt: %1|\\bInstanz"},
		{"pl", Both, "\\binstancj"},
		{"pl", Both, "czas wypełnienia|[Ff]olie i izolacje przeciwwodne|Każda granica\\s+jeden raz"},
		{"pl", Both, "uzgodniona metoda|kondensacja wewnątrz przegrody|[Śś]ciany działowe|\\bTAVO|załącznik"},
		{"pl", Both, "które nie są jasne|najszczelniejsz|magazyn|blokow|nie\\s+spełniłby|grubość strefy kondensacji"},
	};
	for (const Retired& r : retired) {
		SCOPED_TRACE(r.language);
		const QRegularExpression pattern(QString::fromUtf8(r.pattern), QRegularExpression::CaseInsensitiveOption);
		const bool english = QLatin1String(r.language) == QLatin1String("en");
		for (const CatalogueEntry& e : readCatalogue(catalogueFile(english ? "de" : r.language))) {
			if (r.scope == Both && e.type != "obsolete" && e.type != "vanished") {
				EXPECT_FALSE((english ? e.source : e.translation).contains(pattern)) << r.pattern << " in " << describe(e);
			}
		}
		QFile manual(QStringLiteral(T2_SOURCE_DIR "/resources/help/Vexalon2_Documentation_%1.html").arg(r.language));
		ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
		const QRegularExpressionMatch m = pattern.match(QString::fromUtf8(manual.readAll()));
		EXPECT_FALSE(m.hasMatch()) << "manual: " << m.captured().toStdString();
	}
}

// The calculation's messages speak of layers, planes and pressures, never of the program's own
// names ("m_results.sk_Tavo[%1]", "pv_e", "k-planes").
TEST(Translations, CalculationMessagesNameNoProgramVariables) {
	const QRegularExpression internal("\\b[a-z]+_[A-Za-z]+\\b|\\[%\\d\\]|==|k-planes|[Aa]lgorithm error");
	int messages = 0;
	for (const CatalogueEntry& e : readCatalogue(catalogueFile("de"))) {
		if (e.context != "Calculation" || e.type == "obsolete" || e.type == "vanished")
			continue;
		++messages;
		EXPECT_FALSE(e.source.contains(internal)) << describe(e);
	}
	EXPECT_GT(messages, 10);
}

// Units and symbols written one way: W/(m²K), "≤" and "≥" instead of "<=" and ">=", numbers
// never broken from "% r. F." at a line end.
TEST(Translations, UnitsAndSymbolsAreWrittenOneWay) {
	const QRegularExpression wrong("W/m2K|W/m<sup>2</sup>K(?!/)|[<>]=|&[lg]t;=|\\d(kg|g/|d\\b)|\\d % r\\. F\\.");
	for (const char* language : LANGUAGES) {
		for (const CatalogueEntry& e : readCatalogue(catalogueFile(language))) {
			EXPECT_FALSE(e.translation.contains(wrong)) << language << ": " << describe(e);
			EXPECT_FALSE(e.source.contains(wrong)) << describe(e);
		}
	}
}

// The count of entries read from a damaged database takes the plural form of each language
// (Polish has three); English has a catalogue for these forms only.
TEST(Translations, DamagedDatabaseNoticeCountsInEachLanguagesPluralForm) {
	const struct { const char* language; int count; const char* phrase; } cases[] = {
		{"en", 0, "; 0 entries could be read."}, {"en", 1, "; 1 entry could be read."},
		{"en", 2, "; 2 entries could be read."}, {"en", 21, "; 21 entries could be read."},
		{"de", 0, "; 0 Einträge konnten gelesen werden."}, {"de", 1, "; 1 Eintrag konnte gelesen werden."},
		{"de", 3, "; 3 Einträge konnten gelesen werden."},
		{"pl", 1, "; wczytano 1 wpis."}, {"pl", 2, "; wczytano 2 wpisy."}, {"pl", 4, "; wczytano 4 wpisy."},
		{"pl", 5, "; wczytano 5 wpisów."}, {"pl", 12, "; wczytano 12 wpisów."}, {"pl", 22, "; wczytano 22 wpisy."},
		{"pl", 25, "; wczytano 25 wpisów."}, {"pl", 0, "; wczytano 0 wpisów."},
	};
	QTemporaryDir dir;
	const QString path = dir.filePath("UserData.vmat");
	QFile file(path);
	ASSERT_TRUE(file.open(QIODevice::WriteOnly));
	file.write("damaged");
	file.close();
	DatabaseFile::takeNotices();
	for (const auto& c : cases) {
		SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
		QTranslator translator;
		ASSERT_TRUE(translator.load(QString("Vexalon2_%1").arg(c.language), T2_TRANSLATIONS_DIR));
		QCoreApplication::installTranslator(&translator);
		DatabaseFile::setAsideDamaged(path, QString(), "test", "user material file", std::size_t(c.count), "materials",
									  DatabaseFile::FoundWhenRead);
		QCoreApplication::removeTranslator(&translator);
		const QStringList notices = DatabaseFile::takeNotices();
		ASSERT_EQ(notices.size(), 1);
		EXPECT_TRUE(notices[0].contains(QString::fromUtf8(c.phrase))) << notices[0].toStdString();
	}
}
