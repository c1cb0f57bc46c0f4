#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>

#include "CalculationFixtures.h"
#include "PdfTools.h"
#include "ManualExample.h"
#include "T2_MinimumHeatResistance.h"
#include "T2_Calculation.h"
#include "T2_CondensateAssessment.h"
#include "T2_DINCriteriaResult.h"
#include "T2_Globals.h"
#include "T2_InputData.h"
#include "T2_MaterialList.h"
#include "T2_Settings.h"
#include "TranslationCatalogue.h"

namespace {

const char* const LANGUAGES[] = {"en", "de", "pl"};

// Keeps the stored interface language of the settings singleton.
struct LanguageSetting {
	QString saved = Settings::instance().m_languageID;
	~LanguageSetting() { Settings::instance().m_languageID = saved; }
};

QString helpSource(const QString& language) {
	QFile file(QStringLiteral(T2_SOURCE_DIR "/resources/help/Vexalon2_Documentation_%1.html").arg(language));
	EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
	return QString::fromUtf8(file.readAll());
}

// Every capture of the pattern's first group, in document order.
QStringList captures(const QString& text, const QString& pattern) {
	QStringList found;
	QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
	while (it.hasNext())
		found << it.next().captured(1);
	return found;
}

Results calculated(const InputData& input) {
	Calculation calculation;
	calculation.calculate(input, HeatFlowHorizontal);
	return calculation.m_results;
}

// Texts as gtest prints them in a failure.
std::string str(const QString& text) { return text.toStdString(); }
std::string str(const QStringList& texts) { return texts.join(", ").toStdString(); }

struct Figure {
	double value;
	int decimals;
};

// Mass per area, sum of rho d, kg/m2.
double massPerArea(const InputData& input) {
	double mass = 0;
	for (const MaterialLayer& layer : input.m_layers)
		mass += layer.material.rho * layer.m_width;
	return mass;
}

// The flat roof of DIN 4108-3 with the summer of a roof in the sun: 2000 Pa saturation in the
// whole construction (17.5 C) and 1200 Pa vapour pressure (60 %) on both sides.
InputData roofInTheSun() {
	InputData roof = workedExampleFlatRoof();
	for (const bool inside : {true, false}) {
		roof.m_assessmentConditions.setSingleValue(VT_Temperature, PT_Evaporation, inside, 17.5);
		roof.m_assessmentConditions.setSingleValue(VT_RelativeHumidity, PT_Evaporation, inside, 60);
	}
	roof.check();
	return roof;
}

// The wall without vapour retarder: its wood-based layers, from 0 (no solid timber in it).
const std::size_t OSB = 2, FIBRE = 3;

// The wall with its climate switched to the 2001 preset.
InputData under2001(InputData wall) {
	wall.m_assessmentConditions.setType(AssessmentConditions::ST_DIN4108_2001);
	wall.check();
	return wall;
}

// The wall with vapour retarder as custom conditions with a humid winter inside, as the manual shows
// a drying reserve without condensate: the Glaser plane falls on the inner face of the OSB board.
InputData humidWinter(InputData wall) {
	wall.m_assessmentConditions.setSingleValue(VT_RelativeHumidity, PT_Condensation, true, 80);
	wall.check();
	return wall;
}

// The wall without vapour retarder with 10 mm of the built-in lime plaster outside, of the given mu.
const unsigned int LIME_PLASTER_ID = 101;
InputData rendered(const MaterialList& materials, InputData wall, double mu) {
	wall.m_layers.emplace_back(*materials.getFromId(LIME_PLASTER_ID), 0.01);
	wall.m_layers.back().material.setMu(mu);
	wall.check();
	return wall;
}

// The wall by the rule of DIN 4108-3 for a mu given as a range: the lower value for each layer on
// the warm side of its one Glaser plane; the cold side keeps the database's value.
InputData lowerMuOnTheWarmSide(InputData wall) {
	const std::vector<Results::Zone> planes = calculated(wall).m_glaserZones;
	if (planes.size() != 1 || planes.front().first != planes.front().second) {
		ADD_FAILURE() << "the rule is applied to a wall with one Glaser plane";
		return wall;
	}
	for (std::size_t i = 0; i < planes.front().first; ++i)
		wall.m_layers[i].material.setMu(wall.m_layers[i].material.mu_min);
	wall.check();
	return wall;
}

// sd of the layers from first to last (exclusive), m.
double sd(const InputData& input, std::size_t first, std::size_t last) {
	double sum = 0;
	for (std::size_t i = first; i < last; ++i)
		sum += input.m_layers[i].mu() * input.m_layers[i].m_width;
	return sum;
}

// The vapour permeability of air in the Glaser method of DIN 4108-3 of 2001, 1/(1.5e6) kg/(m h Pa),
// and today's, kg/(m s Pa).
const double DELTA0_2001 = 1 / 1.5e6 / 3600, DELTA0 = 2e-10;

// The program's check of each wood-based layer against its own limit, by layer, on the figures of
// the extended model or of the Glaser method.
std::map<std::size_t, CondensateAssessment::WoodCheck> woodBasedChecks(const InputData& input,
																	   const CondensateAssessment& figures) {
	const DINCriteriaResult criteria(input, figures.m_zones);
	EXPECT_TRUE(figures.woodChecks(input, criteria, false).empty()) << "no solid timber in the wall";
	std::map<std::size_t, CondensateAssessment::WoodCheck> checks;
	for (const CondensateAssessment::WoodCheck& check : figures.woodChecks(input, criteria, true))
		checks.emplace(check.layer, check);
	return checks;
}

// The results panel's word for a verdict, in the language.
QString verdictWord(const QString& language, bool fulfilled) {
	const QString source = fulfilled ? "fulfilled" : "not fulfilled";
	if (language == "en")
		return source;
	for (const CatalogueEntry& e : readCatalogue(catalogueFile(language)))
		if (e.context == "T2_ResultsWidget" && e.source == source)
			return e.translation;
	ADD_FAILURE() << "no translation of " << str(source);
	return QString();
}

// Text as the reader sees it: tags dropped, entities resolved, blanks as one.
QString plainText(const QString& html) {
	return QTextDocumentFragment::fromHtml(html).toPlainText().replace(QChar(0xa0), ' ').simplified();
}

// A text as the manual quotes it and the interface shows it: without the accelerator of a menu
// and the colon after a label; quotation marks within a quotation are the outer ones.
QString comparable(QString text) {
	text.remove(QRegularExpression("&(?=[^&\\s])"));
	text.replace(QChar(0x201A), QChar(0x201E)).replace(QChar(0x2018), QChar(0x201C));	// German
	text.replace(QChar(0x00AB), QChar(0x201E)).replace(QChar(0x00BB), QChar(0x201D));	// Polish
	if (text.endsWith(':'))
		text.chop(1);
	return text.trimmed();
}

// A program text as a pattern: a figure or a name may stand for each placeholder.
QRegularExpression textPattern(const QString& text) {
	QString pattern = QRegularExpression::escape(text);
	pattern.replace(QRegularExpression("\\\\%L?\\d"), "(.+)");
	return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

// Every text of the interface in the language, whole and by sentences: the sources for English.
std::vector<QRegularExpression> programTexts(const QString& language) {
	const bool english = language == "en";
	std::vector<QRegularExpression> texts;
	for (const CatalogueEntry& e : readCatalogue(catalogueFile(english ? "de" : language))) {
		if (e.type == "obsolete" || e.type == "vanished")
			continue;
		const QString text = comparable(plainText(english ? e.source : e.translation));
		texts.push_back(textPattern(text));
		for (const QString& sentence : text.split(QRegularExpression("(?<=[.!?:])\\s+")))
			texts.push_back(textPattern(sentence));
	}
	return texts;
}

} // namespace

// The file Help opens exists for every interface language, is an A4 document in
// that language and carries its screenshots.
TEST(HelpDocuments, HelpOpensAnA4ManualWithPicturesInEveryLanguage) {
	T2_SKIP_WITHOUT_PDF_TOOLS("pdfinfo", "pdftotext", "pdfimages");
	const struct {
		const char* language;
		const char* phrases[3];
	} cases[] = {
		{"en", {"condensation plane", "water vapour diffusion resistance factor", "drying reserve"}},
		{"de", {"Tauwasserebene", "Wasserdampf-Diffusionswiderstandszahl", "Trocknungsreserve nach DIN 68800-2"}},
		{"pl", {"płaszczyzna kondensacji", "współczynnik oporu dyfuzyjnego", "rezerwa wysychania według DIN 68800-2"}},
	};
	LanguageSetting scope;
	ASSERT_TRUE(Settings::instance().m_cmdLineLanguageID.isEmpty());
	for (const auto& c : cases) {
		SCOPED_TRACE(c.language);
		Settings::instance().m_languageID = c.language;
		const QString pdf = Globals::instance().helpFilePath();
		ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();

		const QString info = T2Test::pdfToolOutput("pdfinfo", {}, pdf);
		EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842"))) << info.toStdString();
		const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
		EXPECT_GE(pages, 15);

		// ligatures such as "ff" spelt out, line breaks as blanks
		const QString text = T2Test::pdfText(pdf).simplified();
		for (const char* phrase : c.phrases)
			EXPECT_TRUE(text.contains(QString::fromUtf8(phrase), Qt::CaseInsensitive)) << phrase;

		// every chapter heading of the source is printed
		const QString html = helpSource(c.language);
		for (const QString& heading : captures(html, "<h2 id=\"[^\"]+\"[^>]*>([^<]+)</h2>"))
			EXPECT_TRUE(text.contains(heading.simplified())) << qPrintable(heading);

		const QStringList images = T2Test::pdfToolOutput("pdfimages", {"-list"}, pdf).split('\n', Qt::SkipEmptyParts);
		const int pictures = captures(html, "<img src=\"([^\"]+)\"").size();
		EXPECT_GE(images.size() - 2, pictures) << "header lines and one line per picture";
		// The window text is 12 px high (9 pt at 96 dpi); at 123 pixels per inch or less it
		// prints at 7 pt or more.
		for (const QString& line : images.mid(2)) {
			const QStringList columns = line.simplified().split(' ');
			ASSERT_GE(columns.size(), 14) << qPrintable(line);
			EXPECT_LE(columns[12].toInt(), 123) << "picture too small on paper: " << qPrintable(line);
		}
	}
}

// The three manuals have the same chapters in the same order and the same pictures, each in
// the language of its document and present beside the source.
TEST(HelpDocuments, EveryLanguageHasEveryChapterAndPicture) {
	const QStringList chapters = {"window", "methods", "entering", "climate", "example", "diagrams", "results",
		"criteria", "databases", "report", "exports", "messages", "preferences"};
	QStringList englishPictures;
	for (const char* language : LANGUAGES) {
		SCOPED_TRACE(language);
		const QString html = helpSource(language);
		EXPECT_EQ(str(captures(html, "<h2 id=\"([^\"]+)\"")), str(chapters));

		const QStringList pictures = captures(html, "<img src=\"([^\"]+)\"");
		QStringList neutral;
		for (const QString& picture : pictures) {
			EXPECT_TRUE(picture.endsWith(QString("_%1.png").arg(language))) << qPrintable(picture);
			const QString file = QStringLiteral(T2_SOURCE_DIR "/resources/help/") + picture;
			EXPECT_FALSE(QImage(file).isNull()) << "missing or unreadable: " << qPrintable(picture);
			neutral << QString(picture).remove(QString("_%1.png").arg(language));
		}
		if (englishPictures.isEmpty())
			englishPictures = neutral;
		EXPECT_EQ(str(neutral), str(englishPictures));
		EXPECT_GE(neutral.size(), 10);
	}
}

// Every figure the worked example and the note on slices quote is what the program computes for
// that wall, written as the program writes it in the document's language; the materials carry the
// names of the built-in database in that language.
TEST(HelpDocuments, WorkedExampleQuotesTheProgramsFigures) {
	for (const char* language : LANGUAGES) {
		SCOPED_TRACE(language);
		MaterialList materials(language);
		ASSERT_TRUE(materials.read(ManualExample::builtinDatabase()));
		const InputData withRetarder = ManualExample::wall(materials, true);
		const InputData without = ManualExample::wall(materials, false);
		const Results a = calculated(withRetarder);
		const Results b = calculated(without);
		ASSERT_EQ(a.m_resultCode, Results::RC_NoCondensate);
		ASSERT_EQ(b.m_resultCode, Results::RC_OneCondensationZone);
		ASSERT_EQ(b.m_condensationZones.size(), 1u);

		const double day = 24 * 3600;
		const MaterialLayer& retarder = withRetarder.m_layers[1];
		const MaterialLayer& osb = without.m_layers[OSB];
		ASSERT_EQ(CondensateAssessment::verdictFor(b).m_basis, CondensateAssessment::ExtendedModel);
		const auto model = woodBasedChecks(without, CondensateAssessment::verdictFor(b));
		const auto glaser = woodBasedChecks(without, CondensateAssessment::glaser(b));
		ASSERT_EQ(model.size(), 2u);
		ASSERT_EQ(model.count(OSB) + model.count(FIBRE), 2u);
		// the one Glaser plane lies between the mineral wool and the OSB board: no plane borders the fibre board
		ASSERT_EQ(glaser.size(), 1u);
		ASSERT_EQ(glaser.count(OSB), 1u);
		const Results roof = calculated(roofInTheSun());
		const Results roofPreset = calculated(workedExampleFlatRoof());
		const Results b2001 = calculated(under2001(without));
		const Results reserve = calculated(humidWinter(withRetarder));
		ASSERT_EQ(reserve.m_glaserZones, std::vector<Results::Zone>({{3, 3}})) << "one plane, at the inner face of the OSB board";
		const Results render = calculated(rendered(materials, without, 5));
		const Results openRender = calculated(rendered(materials, without, 4));
		// the extended model's zone gains the render; the Glaser figure stays
		EXPECT_NE(render.m_condensationZones, openRender.m_condensationZones);
		EXPECT_NEAR(render.m_glaserCondensateMass, openRender.m_glaserCondensateMass, 0.005);
		// the lower mu of its range on the warm side of the plane changes the plasterboard alone: the
		// mineral wool has one value; the plane stays, the wall keeps its verdict
		const InputData lowerMu = lowerMuOnTheWarmSide(without);
		const Results lower = calculated(lowerMu);
		ASSERT_EQ(lower.m_glaserZones, b.m_glaserZones);
		for (std::size_t i = 1; i < lowerMu.m_layers.size(); ++i)
			EXPECT_EQ(lowerMu.m_layers[i].mu(), without.m_layers[i].mu()) << "layer " << i;
		EXPECT_FALSE(CondensateAssessment::verdictFor(lower).fulfilsDIN4108_3(lowerMu));
		const auto lowerModel = woodBasedChecks(lowerMu, CondensateAssessment::verdictFor(lower));
		ASSERT_EQ(lowerModel.count(FIBRE), 1u);
		// the note on slices: the Glaser method finds condensate inside the insulation in ten slices, where
		// the extended model cannot hold it, and none in the insulation as one layer
		const Results oneLayer = calculated(ManualExample::renderedWall(materials, 1));
		const Results tenSlices = calculated(ManualExample::renderedWall(materials, 10));
		ASSERT_EQ(oneLayer.m_glaserResultCode, Results::RC_NoCondensate);
		ASSERT_EQ(tenSlices.m_glaserZones.size(), 1u);
		EXPECT_GT(tenSlices.m_glaserZones.front().first, ManualExample::INSULATION);
		EXPECT_LT(tenSlices.m_glaserZones.front().second, ManualExample::INSULATION + 10);
		EXPECT_EQ(tenSlices.m_resultCode, Results::RC_AlgorithmFailure) << "the extended model has no solution";
		EXPECT_EQ(CondensateAssessment::verdictFor(tenSlices).m_basis, CondensateAssessment::GlaserMethod);
		const std::map<QString, bool> verdicts = {
			{"exB-verdict-osb", model.at(OSB).met()},
			{"exB-verdict-fibre", model.at(FIBRE).met()},
			{"exB-glaser-verdict-osb", glaser.at(OSB).met()},
			{"exB-lower-verdict-fibre", lowerModel.at(FIBRE).met()},
		};
		// the documents quote a zone over one layer
		EXPECT_EQ(b.m_condensationZones.front().second, b.m_condensationZones.front().first + 2);
		std::map<QString, Figure> figures = {
			{"exA-thickness", {a.m_thickness, 3}},
			{"exA-R", {a.m_layerResistanceDry, 3}},
			{"exA-U", {a.getUValue(), 3}},
			{"exA-sd-retarder", {retarder.mu() * retarder.m_width, 1}},
			{"exA-width-retarder", {retarder.m_width * 1000, 1}},
			{"exB-sd-osb", {osb.mu() * osb.m_width, 2}},
			// the layer between the zone's first and last plane
			{"exB-zone", {double(b.m_condensationZones.front().first + 2), 0}},
			{"exB-Mc", {b.m_condensateMass, 3}},
			{"exB-tev", {b.m_dryingTime / day, 2}},
			{"exB-glaser-Mc", {b.m_glaserCondensateMass, 3}},
			{"exB-glaser-Mev", {b.m_glaserEvaporableMass, 3}},
			{"exB-glaser-tev", {b.m_glaserDryingTime / day, 2}},
			{"exB-rho-osb", {osb.material.rho, 0}},
			// each wood-based layer by its own limit, as the program judges it: on the extended model
			// with the layer's own condensate, by the Glaser method with its bordering planes
			{"exB-limit-osb", {model.at(OSB).limit, 2}},
			{"exB-limit-fibre", {model.at(FIBRE).limit, 2}},
			{"exB-Mc-osb", {model.at(OSB).mass, 3}},
			{"exB-Mc-fibre", {model.at(FIBRE).mass, 3}},
			{"exB-glaser-Mc-osb", {glaser.at(OSB).mass, 3}},
			// DIN 4108-2: below 100 kg/m2 a construction is light and needs R >= 1.75 m2K/W
			{"exA-mass", {massPerArea(withRetarder), 0}},
			{"exA-Rmin", {MinimumHeatResistance::value(MinimumHeatResistance::DIN4108_2_2013,
													   MinimumHeatResistance::CK_LightConstruction), 2}},
			{"exC-glaser-Mc", {roof.m_glaserCondensateMass, 3}},
			{"exC-glaser-Mev", {roof.m_glaserEvaporableMass, 3}},
			{"exC-glaser-Mev-preset", {roofPreset.m_glaserEvaporableMass, 3}},
			{"exB-aw-fibre", {without.m_layers[FIBRE].material.m_Aw * 60, 1}},
			// what the program assumes: the 2001 preset, the drying reserve, an abrupt change
			{"exD-U-2001", {b2001.m_uValueMoist, 3}},
			{"exD-U-iso", {b2001.getUValue(), 3}},
			{"exD-glaser-Mc-2001", {b2001.m_glaserCondensateMass, 3}},
			{"exD-glaser-Mc-2001-constant", {b2001.m_glaserCondensateMass * DELTA0_2001 / DELTA0, 3}},
			{"exD-reserve-Mev", {reserve.m_glaserEvaporableMass, 3}},
			{"exD-reserve", {reserve.m_glaserEvaporableMass, 3}},
			{"exD-sd-inside", {sd(withRetarder, 0, 3), 3}},
			{"exD-sd-outside", {sd(withRetarder, 3, 5), 2}},
			{"exD-render-Mc", {render.m_condensateMass, 2}},
			{"exD-render-Mc-open", {openRender.m_condensateMass, 2}},
			{"exD-render-glaser-Mc", {render.m_glaserCondensateMass, 2}},
			{"exD-render-glaser-Mc-open", {openRender.m_glaserCondensateMass, 2}},
			// the plasterboard with the lower and the upper mu of its range, the database holding the upper
			{"exB-mu-plasterboard", {without.m_layers[0].mu(), 0}},
			{"exB-mu-min-plasterboard", {lowerMu.m_layers[0].mu(), 0}},
			{"exB-lower-Mc", {lower.m_condensateMass, 3}},
			{"exB-lower-tev", {lower.m_dryingTime / day, 2}},
			{"exB-lower-glaser-Mc", {lower.m_glaserCondensateMass, 3}},
			{"exB-lower-glaser-tev", {lower.m_glaserDryingTime / day, 2}},
			// the wood fibre board's own check with the lower mu, its limit as the check rounds it
			{"exB-lower-Mc-fibre", {lowerModel.at(FIBRE).mass, 3}},
			{"exB-lower-limit-fibre", {lowerModel.at(FIBRE).limit, 3}},
			{"sl-glaser-Mc", {oneLayer.m_glaserCondensateMass, 3}},
			{"sl-glaser-Mc-sliced", {tenSlices.m_glaserCondensateMass, 3}},
		};
		const QString html = helpSource(language);
		const QLocale locale(language);
		QStringList quoted;
		QRegularExpressionMatchIterator it = QRegularExpression("<span id=\"((?:ex[A-D]|sl)-[^\"]+)\">([^<]*)</span>").globalMatch(html);
		while (it.hasNext()) {
			const QRegularExpressionMatch m = it.next();
			const QString id = m.captured(1);
			quoted << id;
			ASSERT_EQ(figures.count(id), 1u) << "a figure no test recomputes: " << qPrintable(id);
			const Figure& f = figures[id];
			EXPECT_EQ(str(m.captured(2)), str(locale.toString(f.value, 'f', f.decimals))) << qPrintable(id);
		}
		for (const auto& figure : figures)
			EXPECT_TRUE(quoted.contains(figure.first)) << "not quoted: " << qPrintable(figure.first);

		// the per-layer verdicts the manual states are the program's, in the results panel's words
		QStringList stated;
		it = QRegularExpression("<span class=\"verdict\" id=\"(ex[A-D]-[^\"]+)\">([^<]*)</span>").globalMatch(html);
		while (it.hasNext()) {
			const QRegularExpressionMatch m = it.next();
			const QString id = m.captured(1);
			stated << id;
			ASSERT_EQ(verdicts.count(id), 1u) << "a verdict no test judges: " << qPrintable(id);
			EXPECT_EQ(str(m.captured(2)), str(verdictWord(language, verdicts.at(id)))) << qPrintable(id);
		}
		for (const auto& verdict : verdicts)
			EXPECT_TRUE(stated.contains(verdict.first)) << "not stated: " << qPrintable(verdict.first);

		std::vector<MaterialLayer> named = withRetarder.m_layers;
		named.push_back(rendered(materials, without, 5).m_layers.back());
		for (const MaterialLayer& layer : ManualExample::renderedWall(materials, 1).m_layers)
			named.push_back(layer);
		for (const MaterialLayer& layer : named) {
			const QString name = layer.material.name.toHtmlEscaped();
			EXPECT_TRUE(html.contains(QString("<span class=\"material\">%1</span>").arg(name))) << qPrintable(name);
		}
	}
}

// The worked example by hand, so that the quoted figures are not only the program's word:
// DIN 4108-3 (2014 and later) with delta0 = 2e-10 kg/(m s Pa), Rsi 0.25, Rse 0.04 m2K/W, 90 days
// per period; one condensation plane between the mineral wool and the OSB board.
TEST(HelpDocuments, WorkedExampleAgreesWithAHandCalculation) {
	MaterialList materials("en");
	ASSERT_TRUE(materials.read(ManualExample::builtinDatabase()));
	const InputData without = ManualExample::wall(materials, false);
	const Results b = calculated(without);
	const Results a = calculated(ManualExample::wall(materials, true));

	// d / lambda: plasterboard 0.21, retarder 0.22 (0.4 mm), wool 0.035, OSB 0.13, wood fibre 0.040
	const double retarderWidth = 2.0 / 5000;
	const double R = 0.0125 / 0.21 + retarderWidth / 0.22 + 0.16 / 0.035 + 0.015 / 0.13 + 0.06 / 0.040;
	EXPECT_NEAR(a.m_thickness, 0.0125 + retarderWidth + 0.16 + 0.015 + 0.06, 1e-9);
	EXPECT_NEAR(a.m_layerResistanceDry, R, 1e-9);
	EXPECT_NEAR(a.getUValue(), 1 / (0.13 + R + 0.04), 1e-9);

	// temperature of the plane and the saturation pressures (DIN 4108-3)
	const double total = 0.25 + 0.0125 / 0.21 + 0.16 / 0.035 + 0.015 / 0.13 + 0.06 / 0.040 + 0.04;
	const double theta = 20 - 25 * (0.25 + 0.0125 / 0.21 + 0.16 / 0.035) / total;
	auto psat = [](double t) {
		return t >= 0 ? 610.5 * std::exp(17.269 * t / (237.3 + t)) : 610.5 * std::exp(21.875 * t / (265.5 + t));
	};
	const double pi = 0.5 * psat(20), pe = 0.8 * psat(-5), pc = psat(theta);
	const double sdIn = 10 * 0.0125 + 1 * 0.16, sdOut = 50 * 0.015 + 5 * 0.06;
	const double delta0 = 2e-10, period = 90 * 24 * 3600.0;
	const double Mc = delta0 * ((pi - pc) / sdIn - (pc - pe) / sdOut) * period;
	const double Mev = delta0 * (1700 - 1200) * (1 / sdIn + 1 / sdOut) * period;
	EXPECT_NEAR(b.m_glaserCondensateMass, Mc, 1e-3 * Mc);
	EXPECT_NEAR(b.m_glaserEvaporableMass, Mev, 1e-3 * Mev);
	EXPECT_NEAR(b.m_glaserDryingTime / 86400, 90 * Mc / Mev, 1e-3 * 90 * Mc / Mev);
	// the plasterboard with the lower mu of its range, 4, as DIN 4108-3 asks on the warm side of the
	// plane: sd 0.05 + 0.16 m inside, the same temperatures
	const Results lower = calculated(lowerMuOnTheWarmSide(without));
	const double sdInLower = 4 * 0.0125 + 1 * 0.16;
	const double McLower = delta0 * ((pi - pc) / sdInLower - (pc - pe) / sdOut) * period;
	const double MevLower = delta0 * (1700 - 1200) * (1 / sdInLower + 1 / sdOut) * period;
	EXPECT_NEAR(lower.m_glaserCondensateMass, McLower, 1e-3 * McLower);
	EXPECT_NEAR(lower.m_glaserDryingTime / 86400, 90 * McLower / MevLower, 1e-3 * 90 * McLower / MevLower);

	// DIN 4108-3: a wood-based layer may take 3 % of its own mass per area, rho d 3 %: the OSB board
	// 650 kg/m3 x 0.015 m x 0.03 = 0.2925, the wood fibre board 160 kg/m3 x 0.06 m x 0.03 = 0.288 kg/m2
	ASSERT_TRUE(without.m_layers[OSB].material.isWoodBased());
	ASSERT_TRUE(without.m_layers[FIBRE].material.isWoodBased());
	EXPECT_EQ(without.m_layers[OSB].material.rho, 650);
	EXPECT_EQ(without.m_layers[FIBRE].material.rho, 160);
	const auto model = woodBasedChecks(without, CondensateAssessment::verdictFor(b));
	const auto glaser = woodBasedChecks(without, CondensateAssessment::glaser(b));
	ASSERT_EQ(model.size(), 2u);
	ASSERT_EQ(glaser.size(), 1u);
	EXPECT_NEAR(model.at(OSB).limit, 0.2925, 1e-12);
	EXPECT_NEAR(model.at(FIBRE).limit, 0.288, 1e-12);
	EXPECT_NEAR(glaser.at(OSB).limit, 0.2925, 1e-12);
	// extended model: each board its own condensate, which with the wool's adds up to the zone's
	EXPECT_EQ(model.at(OSB).mass, b.m_condensateMasses[OSB]);
	EXPECT_EQ(model.at(FIBRE).mass, b.m_condensateMasses[FIBRE]);
	EXPECT_NEAR(b.m_condensateMasses[1] + b.m_condensateMasses[OSB] + b.m_condensateMasses[FIBRE], b.m_condensateMass, 1e-9);
	EXPECT_GT(b.m_condensateMasses[OSB], 0.2925) << "OSB board: not fulfilled";
	EXPECT_LT(b.m_condensateMasses[FIBRE], 0.288) << "wood fibre board: fulfilled";
	EXPECT_FALSE(model.at(OSB).met());
	EXPECT_TRUE(model.at(FIBRE).met());
	// with the plasterboard's lower mu the wood fibre board keeps its limit and takes more than it
	const auto lowerModel = woodBasedChecks(lowerMuOnTheWarmSide(without), CondensateAssessment::verdictFor(lower));
	EXPECT_NEAR(lowerModel.at(FIBRE).limit, 0.288, 1e-12);
	EXPECT_EQ(lowerModel.at(FIBRE).mass, lower.m_condensateMasses[FIBRE]);
	EXPECT_FALSE(lowerModel.at(FIBRE).met());
	// Glaser method: all of its one plane, between the mineral wool and the OSB board, counts for the board
	EXPECT_NEAR(glaser.at(OSB).mass, Mc, 1e-3 * Mc);
	EXPECT_FALSE(glaser.at(OSB).met());

	// the 2001 preset: Rsi 0.13, outside -10 C, 60 days, with today's delta0; the 2001 constant
	// 1/(1.5e6) kg/(m h Pa) gives 7.4 % less
	const double total2001 = 0.13 + 0.0125 / 0.21 + 0.16 / 0.035 + 0.015 / 0.13 + 0.06 / 0.040 + 0.04;
	const double plane2001 = psat(20 - 30 * (0.13 + 0.0125 / 0.21 + 0.16 / 0.035) / total2001);
	const double flow2001 = (0.5 * psat(20) - plane2001) / sdIn - (plane2001 - 0.8 * psat(-10)) / sdOut;
	const Results b2001 = calculated(under2001(without));
	EXPECT_NEAR(b2001.m_glaserCondensateMass, delta0 * flow2001 * 60 * DAY, 1e-3 * Mc);
	EXPECT_NEAR(b2001.m_glaserCondensateMass * DELTA0_2001 / DELTA0, DELTA0_2001 * flow2001 * 60 * DAY, 1e-3 * Mc);
	EXPECT_NEAR(DELTA0_2001 / DELTA0, 0.926, 5e-4);
	// with the lower mu of the plasterboard's range more vapour reaches the plane: the 2001 figures rise
	const double flow2001Lower = (0.5 * psat(20) - plane2001) / sdInLower - (plane2001 - 0.8 * psat(-10)) / sdOut;
	EXPECT_GT(flow2001Lower, flow2001);
	EXPECT_NEAR(calculated(under2001(lowerMuOnTheWarmSide(without))).m_glaserCondensateMass,
				delta0 * flow2001Lower * 60 * DAY, 1e-3 * Mc);
	EXPECT_GT(b2001.m_uValueMoist, b2001.getUValue()) << "wet layers and Rsi 0.13: above the U-value to ISO 6946";

	// the drying reserve of the wall with its retarder: a plane at the inner face of the OSB board,
	// sd 0.125 + 2 + 0.16 m inside, 0.75 + 0.3 m outside, 1700 Pa against 1200 Pa for 90 days
	const double reserve = delta0 * (1700 - 1200) * (1 / 2.285 + 1 / 1.05) * period;
	EXPECT_NEAR(reserve, 1.0809, 1e-4);
	EXPECT_NEAR(calculated(humidWinter(ManualExample::wall(materials, true))).m_glaserEvaporableMass, reserve, 1e-3 * reserve);
}

// The wall of the manual's note on slices by hand: the Glaser method of DIN 4108-3 (2014 and later:
// 20 C / 50 % inside, -5 C / 80 % outside, Rsi 0.25, Rse 0.04 m2K/W, 90 days, delta0 2e-10) takes the
// saturation pressure at each interface; its vapour pressure is the taut string from the inside to the
// outside below those points over the sd values, their lower convex hull, and the condensate is the flow
// into the first contact less the flow out of the last. The string from 1168.5 Pa at 0 m to 320.9 Pa at
// 13.55 m runs at 1009.0 and 383.5 Pa at the faces of the EPS (2.55 and 12.55 m, 7.71 and -4.76 C), below
// their 1051.5 and 409.3 Pa: as one layer, no contact. In ten slices it would run at 758.8 Pa at 6.55 m,
// above the 742.6 Pa of 2.72 C there: the faces of the fifth slice (742.6 Pa at 6.55 m, 679.2 Pa at
// 7.55 m) become its contacts, and (1168.5 - 742.6) / 6.55 - (679.2 - 320.9) / 6 = 5.30 Pa/m gives
// 2e-10 * 5.30 * 90 d = 0.0082 kg/m2.
TEST(HelpDocuments, SlicedInsulationAgreesWithAHandCalculation) {
	MaterialList materials("en");
	ASSERT_TRUE(materials.read(ManualExample::builtinDatabase()));
	// width, lambda, mu: gypsum plaster, aerated concrete blocks 350, EPS 040, synthetic resin render
	struct Layer { double d, lambda, mu; };
	const Layer layers[] = {{0.015, 0.51, 10}, {0.24, 0.11, 10}, {0.1, 0.040, 100}, {0.005, 0.70, 200}};
	const InputData database = ManualExample::renderedWall(materials, 1);
	ASSERT_EQ(database.m_layers.size(), std::size(layers));
	for (std::size_t i = 0; i < std::size(layers); ++i) {
		EXPECT_EQ(database.m_layers[i].m_width, layers[i].d) << i;
		EXPECT_EQ(database.m_layers[i].material.lambda(layers[i].d, HeatFlowHorizontal), layers[i].lambda) << i;
		EXPECT_EQ(database.m_layers[i].mu(), layers[i].mu) << i;
	}
	const double Rsi = 0.25, Rse = 0.04, delta0 = 2e-10, period = 90 * DAY;
	const double pi = 0.5 * magnus(20), pe = 0.8 * magnus(-5);
	for (const int slices : {1, 10}) {
		SCOPED_TRACE(slices);
		// each interface at its sd position with its saturation pressure; the surfaces take the sides' vapour pressure
		std::vector<Layer> sliced;
		for (std::size_t i = 0; i < std::size(layers); ++i)
			for (int k = 0, n = i == ManualExample::INSULATION ? slices : 1; k < n; ++k)
				sliced.push_back({layers[i].d / n, layers[i].lambda, layers[i].mu});
		double total = Rsi + Rse;
		for (const Layer& l : sliced)
			total += l.d / l.lambda;
		std::vector<std::pair<double, double>> points = {{0, pi}};
		double R = Rsi, sd = 0;
		for (std::size_t j = 0; j + 1 < sliced.size(); ++j) {
			R += sliced[j].d / sliced[j].lambda;
			sd += sliced[j].d * sliced[j].mu;
			points.push_back({sd, magnus(20 - 25 * R / total)});
		}
		sd += sliced.back().d * sliced.back().mu;
		points.push_back({sd, pe});
		// the lower convex hull, by index of the interface
		std::vector<std::size_t> hull;
		for (std::size_t j = 0; j < points.size(); ++j) {
			auto turnsDown = [&](std::size_t a, std::size_t b) {
				const double cross = (points[b].first - points[a].first) * (points[j].second - points[a].second)
									 - (points[b].second - points[a].second) * (points[j].first - points[a].first);
				return cross <= 0;
			};
			while (hull.size() >= 2 && turnsDown(hull[hull.size() - 2], hull.back()))
				hull.pop_back();
			hull.push_back(j);
		}
		const std::vector<std::size_t> contacts(hull.begin() + 1, hull.end() - 1);
		double Mc = 0;
		if (!contacts.empty()) {
			const auto& first = points[contacts.front()];
			const auto& last = points[contacts.back()];
			Mc = delta0 * period * ((pi - first.second) / first.first - (last.second - pe) / (sd - last.first));
		}

		const Results r = calculated(ManualExample::renderedWall(materials, slices));
		if (slices == 1) {
			EXPECT_TRUE(contacts.empty());
			EXPECT_EQ(r.m_glaserResultCode, Results::RC_NoCondensate);
			EXPECT_EQ(r.m_glaserCondensateMass, 0);
			continue;
		}
		// the two faces of the fifth slice
		EXPECT_EQ(contacts, std::vector<std::size_t>({6, 7}));
		EXPECT_EQ(r.m_glaserZones, std::vector<Results::Zone>({{6, 7}}));
		EXPECT_NEAR(Mc, 0.0082, 5e-5);
		EXPECT_NEAR(r.m_glaserCondensateMass, Mc, 1e-3 * Mc);
	}
}

// The built-in database holds the upper value of each mu given as a range, as the manual says: the
// value for layers on the cold side of a condensation plane; the warm side takes the lower one.
TEST(HelpDocuments, BuiltinDatabaseHoldsTheUpperMuOfEachRange) {
	MaterialList materials("en");
	ASSERT_TRUE(materials.read(ManualExample::builtinDatabase()));
	ASSERT_GT(materials.databaseMaterialCount(), 0);
	int ranges = 0;
	for (int i = 0; i < materials.databaseMaterialCount(); ++i) {
		const Material& m = *materials.get(unsigned(i));
		SCOPED_TRACE(str(m.name));
		EXPECT_EQ(m.mu(0), m.mu_max);
		EXPECT_LE(m.mu_min, m.mu_max);
		ranges += m.mu_min < m.mu_max;
	}
	EXPECT_GE(ranges, 10) << "most materials of DIN 4108-4 have a range";
}

// The roof of the manual's chapter on the program's assumptions, by hand: DIN 4108-3's flat roof
// with 2000 Pa in summer lets 0.036 kg/m2 evaporate, more than the 0.032 kg/m2 of winter
// condensate (fulfilled); the preset's 1700 Pa would let only 0.022 kg/m2 evaporate.
TEST(HelpDocuments, RoofInTheSunAgreesWithAHandCalculation) {
	// one plane at the membrane: sd 12.6 + 20 + 4.2 m inside, 600 m outside
	const double sdIn = 70 * 0.18 + 5000 * 0.004 + 30 * 0.14, sdOut = 400000 * 0.0015;
	const double total = 0.25 + 0.18 / 2.3 + 0.004 / 0.17 + 0.14 / 0.040 + 0.0015 / 0.17 + 0.04;
	const double theta = 20 - 25 * (total - 0.0015 / 0.17 - 0.04) / total;
	const double delta0 = 2e-10, period = 90 * DAY;
	const double Mc = delta0 * ((0.5 * magnus(20) - magnus(theta)) / sdIn - (magnus(theta) - 0.8 * magnus(-5)) / sdOut) * period;
	auto evaporable = [&](double plane, double sides) { return delta0 * (plane - sides) * (1 / sdIn + 1 / sdOut) * period; };

	const Results sun = calculated(roofInTheSun());
	const Results preset = calculated(workedExampleFlatRoof());
	EXPECT_NEAR(Mc, 0.0317, 1e-4);
	EXPECT_NEAR(sun.m_glaserCondensateMass, Mc, 1e-3 * Mc);
	EXPECT_NEAR(sun.m_glaserEvaporableMass, evaporable(magnus(17.5), 0.6 * magnus(17.5)), 1e-3 * 0.036);
	EXPECT_NEAR(sun.m_glaserEvaporableMass, 0.036, 5e-4);
	EXPECT_GT(sun.m_glaserEvaporableMass, sun.m_glaserCondensateMass);
	EXPECT_NEAR(preset.m_glaserEvaporableMass, evaporable(1700, 1200), 1e-3 * 0.022);
	EXPECT_LT(preset.m_glaserEvaporableMass, preset.m_glaserCondensateMass);
}

// Every message the manual quotes (marked <i class="msg">) is the program's own text in the
// manual's language, word for word, where a figure or a name stands for a placeholder; so is every
// menu item, label and report name it names (class "ui", a menu path as "File – Save project"
// with class "menu"), each step of a path a text of the program. The manual names no result codes.
TEST(HelpDocuments, QuotedMessagesAreTheProgramsTexts) {
	for (const char* language : LANGUAGES) {
		SCOPED_TRACE(language);
		const std::vector<QRegularExpression> texts = programTexts(language);
		auto isProgramText = [&texts](const QString& text) {
			return std::any_of(texts.begin(), texts.end(), [&](const QRegularExpression& re) { return re.match(text).hasMatch(); });
		};
		const QString html = helpSource(language);
		std::map<QString, int> quoted;
		QRegularExpressionMatchIterator it = QRegularExpression("(?s)<(i|b) class=\"(msg|ui|menu)\">(.*?)</\\1>").globalMatch(html);
		while (it.hasNext()) {
			const QRegularExpressionMatch m = it.next();
			const QString kind = m.captured(2);
			++quoted[kind];
			const QString text = comparable(plainText(m.captured(3)));
			const QStringList steps = kind == "msg" ? QStringList(text) : text.split(QString::fromUtf8(" \u2013 "));
			for (const QString& step : steps)
				EXPECT_TRUE(isProgramText(comparable(step))) << "not a text of the program (" << str(kind) << "): " << str(step);
		}
		EXPECT_GE(quoted["msg"], 10);
		EXPECT_GE(quoted["ui"], 30);
		EXPECT_GE(quoted["menu"], 10);
		const QRegularExpressionMatch code = QRegularExpression("\\b(codes?|kody?) \\d", QRegularExpression::CaseInsensitiveOption).match(plainText(html));
		EXPECT_FALSE(code.hasMatch()) << str(code.captured());
	}
}

// No page stands nearly empty: every page without a picture holds at least a few lines of text
// (a heading alone at a page's foot, or a chapter's last lines on a page of their own, are not).
TEST(HelpDocuments, NoPageWithoutAPictureHoldsOnlyAFewLines) {
	T2_SKIP_WITHOUT_PDF_TOOLS("pdftotext", "pdfimages");
	const int fewLines = 8;
	LanguageSetting scope;
	for (const char* language : LANGUAGES) {
		SCOPED_TRACE(language);
		Settings::instance().m_languageID = language;
		const QString pdf = Globals::instance().helpFilePath();
		QSet<int> pagesWithPictures;
		for (const QString& line : T2Test::pdfToolOutput("pdfimages", {"-list"}, pdf).split('\n', Qt::SkipEmptyParts).mid(2))
			pagesWithPictures << line.simplified().section(' ', 0, 0).toInt();
		const QStringList pages = T2Test::pdfText(pdf, {"-layout"}).split('\f');
		ASSERT_GE(pages.size(), 15);
		for (int page = 1; page < pages.size(); ++page) {
			if (pagesWithPictures.contains(page))
				continue;
			// the page number is a line of its own
			const int lines = pages[page - 1].split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("\\S")).size() - 1;
			EXPECT_GE(lines, fewLines) << "page " << page << ":\n" << str(pages[page - 1]);
		}
	}
}

// No paragraph, list item or table cell is split so that a single line of it stands alone at
// the foot of a page or at the head of the next.
TEST(HelpDocuments, NoParagraphLeavesALoneLineAcrossAPageBreak) {
	T2_SKIP_WITHOUT_PDF_TOOLS("pdftotext");
	// ligatures spelt out, blanks as one
	auto normalized = [](const QString& text) {
		return text.normalized(QString::NormalizationForm_KC).replace(QChar(0xa0), ' ').simplified();
	};
	LanguageSetting scope;
	for (const char* language : LANGUAGES) {
		SCOPED_TRACE(language);
		// the text of every block, a list item without the list nested in it
		QStringList blocks;
		const QString html = helpSource(language);
		QRegularExpressionMatchIterator it = QRegularExpression("(?s)<(p|li|td)\\b[^>]*>(.*?)</\\1>")
												 .globalMatch(html.mid(html.indexOf("<body>")));
		while (it.hasNext()) {
			const QString inner = it.next().captured(2).remove(QRegularExpression("(?s)<(ul|ol)>.*"));
			blocks << normalized(plainText(inner));
		}
		Settings::instance().m_languageID = language;
		std::vector<QStringList> pages;
		for (const QString& page : T2Test::pdfText(Globals::instance().helpFilePath()).split('\f')) {
			QStringList lines;
			for (const QString& line : page.split('\n'))
				if (!normalized(line).isEmpty() && !QRegularExpression("^\\d+$").match(normalized(line)).hasMatch())
					lines << normalized(line);
			pages.push_back(lines);
		}
		ASSERT_GE(pages.size(), 15u);
		for (std::size_t page = 0; page + 1 < pages.size(); ++page) {
			const QStringList& foot = pages[page];
			const QStringList& head = pages[page + 1];
			if (foot.isEmpty() || head.isEmpty())
				continue;
			for (const QString& block : blocks) {
				if (!block.contains(foot.back()) || !block.contains(head.front()))
					continue;
				int before = 0, after = 0;
				while (before < foot.size() && block.contains(foot[foot.size() - 1 - before]))
					++before;
				while (after < head.size() && block.contains(head[after]))
					++after;
				EXPECT_TRUE(before > 1 && after > 1) << "pages " << page + 1 << " and " << page + 2 << ": " << before
													  << " + " << after << " lines of \"" << str(block.left(80)) << "\"";
				break;
			}
		}
	}
}

// A unit (kg/m², W/(m²K)), a fraction or a path is printed on one line: no line ends in a slash, as
// a slash of the manual always has text right after it.
TEST(HelpDocuments, NoUnitIsBrokenAfterItsSlash) {
	T2_SKIP_WITHOUT_PDF_TOOLS("pdftotext");
	LanguageSetting scope;
	for (const char* language : LANGUAGES) {
		SCOPED_TRACE(language);
		Settings::instance().m_languageID = language;
		const QStringList lines = T2Test::pdfText(Globals::instance().helpFilePath()).split('\n');
		ASSERT_GE(lines.size(), 500);
		QStringList broken;
		for (int i = 0; i + 1 < lines.size(); ++i) {
			if (lines[i].trimmed().endsWith('/'))
				broken << lines[i].trimmed().right(30) + " | " + lines[i + 1].left(10);
		}
		EXPECT_TRUE(broken.isEmpty()) << broken.size() << " broken:\n" << str(broken.join('\n'));
	}
}

// The contents of each built manual give every chapter the page its heading is printed on: the
// page listed after the chapter's title on the first page, the heading looked for on the pages
// after the contents, chapter after chapter.
TEST(HelpDocuments, ContentsGiveThePageOfEveryChapter) {
	T2_SKIP_WITHOUT_PDF_TOOLS("pdftotext");
	auto unbroken = [](QString text) { return text.remove(QRegularExpression("\\s+")); };
	LanguageSetting scope;
	for (const char* language : LANGUAGES) {
		SCOPED_TRACE(language);
		Settings::instance().m_languageID = language;
		const QString pdf = Globals::instance().helpFilePath();
		ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
		QStringList headings;
		for (const QString& heading : captures(helpSource(language), "<h2[^>]*>([^<]+)</h2>"))
			headings << heading.simplified();
		ASSERT_FALSE(headings.isEmpty());
		// ligatures spelt out; -layout keeps a row of the contents on one line
		const QStringList pages = T2Test::pdfText(pdf, {"-layout"}).split('\f');
		ASSERT_GE(pages.size(), 2);

		// a row of the contents: a chapter's title, then its page
		std::map<QString, int> listed;
		const QStringList firstPage = pages[0].split('\n');
		int contentsEnd = 0;
		for (int line = 0; line < firstPage.size(); ++line) {
			const QString text = firstPage[line].simplified();
			for (const QString& heading : headings) {
				bool number = false;
				const int page = text.mid(heading.size()).toInt(&number);
				if (text.startsWith(heading + ' ') && number) {
					listed[heading] = page;
					contentsEnd = line + 1;
				}
			}
		}
		ASSERT_EQ(listed.size(), std::size_t(headings.size())) << "contents:\n" << str(pages[0]);

		// a heading may wrap: its words are looked for without the blanks between them
		QStringList printed;
		for (const QString& page : pages)
			printed << unbroken(page);
		printed[0] = unbroken(firstPage.mid(contentsEnd).join(' '));
		int page = 0, from = 0;
		for (const QString& heading : headings) {
			const QString words = unbroken(heading);
			for (; page < printed.size(); ++page, from = 0) {
				const int at = printed[page].indexOf(words, from);
				if (at >= 0) {
					from = at + words.size();
					break;
				}
			}
			ASSERT_LT(page, printed.size()) << "not printed after the contents: " << str(heading);
			EXPECT_EQ(listed[heading], page + 1) << str(heading);
		}
	}
}
