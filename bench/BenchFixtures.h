#ifndef BenchFixturesH
#define BenchFixturesH

// Materials, a timber-frame wall and a main function shared by the benchmark programs.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QApplication>
#include <QImage>
#include <QString>
#include <QStringList>

#include "T2_InputData.h"
#include "T2_InputLimits.h"
#include "T2_MaterialLayer.h"
#include "T2_ProjectInformation.h"
#include "T2_UserLogoSettings.h"

inline Material material(const char* name, double lambda, double mu, double w80, double wsat, double Aw) {
	return Material(name, MaterialCategory(MaterialCategory::Miscellaneous), "", "", "", "",
					500, lambda, mu, w80, wsat, Aw, 0);
}

inline Material gypsumBoard() { return material("Gypsum board", 0.25, 8, 0.004, 0.4, 0.005); }
inline Material mineralWool() { return material("Mineral wool", 0.035, 1, 0.0005, 0.9, 0); }
inline Material osbBoard() { return material("OSB", 0.13, 200, 0.07, 0.55, 0.001); }
inline Material woodFibreBoard() { return material("Wood fibre board", 0.045, 5, 0.02, 0.8, 0.003); }
inline Material vapourRetarder() { return material("PE vapour retarder", 0.4, 100000, 0.0001, 0.001, 0); }

/*! Timber-frame wall of n layers (n >= 4, with the retarder n >= 5): gypsum, optionally a
	vapour retarder, 160 mm of insulation in slices, OSB and wood fibre board. */
inline InputData timberWall(std::size_t n, bool retarder) {
	InputData in;
	in.m_layers.emplace_back(gypsumBoard(), 0.0125);
	if (retarder)
		in.m_layers.emplace_back(vapourRetarder(), 0.0002);
	const std::size_t slices = n - 3 - (retarder ? 1 : 0);
	for (std::size_t i = 0; i < slices; ++i)
		in.m_layers.emplace_back(mineralWool(), 0.16 / double(slices));
	in.m_layers.emplace_back(osbBoard(), 0.015);
	in.m_layers.emplace_back(woodFibreBoard(), 0.06);
	in.check();
	return in;
}

/*! Words of one to twelve letters as one line of exactly length characters. */
inline QString wordsLine(int length) {
	QString line;
	line.reserve(length);
	unsigned int seed = 1;
	while (line.length() < length) {
		seed = seed * 1103515245u + 12345u;
		line += QString((seed >> 16) % 12 + 1, QChar('a' + int((seed >> 8) % 26)));
		line += ' ';
	}
	line.truncate(length);
	return line;
}

/*! The project texts the report prints, each at the longest the user can type, the
	description as one line of descriptionLength characters. */
inline ProjectInformation longTexts(int descriptionLength) {
	ProjectInformation info;
	info.m_projectName = wordsLine(TextLimits::NAME);
	info.m_constructionID = wordsLine(TextLimits::NAME);
	info.m_userName = wordsLine(TextLimits::NAME);
	info.m_company = wordsLine(TextLimits::NAME);
	info.m_description = wordsLine(descriptionLength);
	info.m_disclaimerText = "<p>" + wordsLine(TextLimits::FINAL_REMARKS) + "</p>";
	return info;
}

/*! The timber-frame wall at the layer limit, every material name as long as it may be. */
inline InputData wallWithLongNames() {
	InputData in = timberWall(InputData::MAX_LAYERS, true);
	for (MaterialLayer& layer : in.m_layers)
		layer.material.name = wordsLine(TextLimits::NAME);
	return in;
}

/*! The long texts printed under a tall page header: a description of 150 lines and
	final remarks of 80 paragraphs (which 0), or every text at its field's limit (which 1). */
inline ProjectInformation tallHeaderTexts(std::int64_t which) {
	if (which == 1)
		return longTexts(TextLimits::DESCRIPTION);
	QStringList lines;
	QStringList paragraphs;
	for (int i = 0; i < 150; ++i)
		lines << wordsLine(100 + i % 7);
	for (int i = 0; i < 80; ++i)
		paragraphs << wordsLine(200 + i % 7);
	ProjectInformation info;
	info.m_projectName = "Residential building Lindenweg 4";
	info.m_description = lines.join('\n');
	info.m_disclaimerText = "<p>" + paragraphs.join("</p><p>") + "</p>";
	return info;
}

/*! The user's logo in the page header at the height: a picture of a letterhead's size written to path. */
inline UserLogoSettings headerLogo(const QString& path, int height) {
	QImage picture(1000, 2000, QImage::Format_RGB32);
	for (int y = 0; y < picture.height(); ++y)
		for (int x = 0; x < picture.width(); ++x)
			picture.setPixel(x, y, qRgb(x % 256, y % 256, 128));
	picture.save(path);
	UserLogoSettings logo;
	logo.m_position = UserLogoSettings::InPageHeader;
	logo.m_path = path;
	logo.setHeight(height);
	return logo;
}

/*! Logo heights and texts of the tall-header benchmarks: a small logo, then logos that leave the
	body of the preview's A4 page about ten lines, two, one and none. */
inline void tallHeaderArguments(benchmark::internal::Benchmark* b) {
	for (int text : {0, 1})
		for (int height : {20, 770, 860, 880, 910})
			b->Args({height, text});
}

/*! Description lengths of the long-text benchmarks: the field's limit, and a line read from a file. */
constexpr int FIELD_LIMIT_DESCRIPTION = TextLimits::DESCRIPTION;
constexpr int FILE_DESCRIPTION = 5000000;

/*! Runs the benchmarks named on the command line inside an offscreen application. */
inline int runWidgetBenchmarks(int argc, char** argv) {
	setenv("QT_QPA_PLATFORM", "offscreen", 0);
	QApplication app(argc, argv);
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}

#endif // BenchFixturesH
