#ifndef BenchFixturesH
#define BenchFixturesH

// Materials, a timber-frame wall and a main function shared by the benchmark programs.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>

#include <QApplication>
#include <QString>

#include "T2_InputData.h"
#include "T2_InputLimits.h"
#include "T2_MaterialLayer.h"
#include "T2_ProjectInformation.h"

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
