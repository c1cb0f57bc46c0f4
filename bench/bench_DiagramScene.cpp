// Speed of the redraw that follows every edit: the diagram scene rebuilt for new
// results, and the results summary painted.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "T2_Calculation.h"
#include "T2_DiagramScene.h"
#include "T2_InputData.h"
#include "T2_MaterialLayer.h"
#include "T2_ResultsWidget.h"

namespace {

Material material(const char* name, double lambda, double mu, double w80, double wsat, double Aw) {
	return Material(name, MaterialCategory(MaterialCategory::Miscellaneous), "", "", "", "",
					500, lambda, mu, w80, wsat, Aw, 0);
}

/*! Timber wall of n layers (n >= 4) with condensation: gypsum, insulation in slices, OSB, wood fibre. */
InputData wall(size_t n) {
	InputData in;
	in.m_layers.emplace_back(material("Gypsum board", 0.25, 8, 0.004, 0.4, 0.005), 0.0125);
	for (size_t i = 0; i + 3 < n; ++i)
		in.m_layers.emplace_back(material("Mineral wool", 0.035, 1, 0.0005, 0.9, 0), 0.16 / double(n - 3));
	in.m_layers.emplace_back(material("OSB", 0.13, 200, 0.07, 0.55, 0.001), 0.015);
	in.m_layers.emplace_back(material("Wood fibre board", 0.045, 5, 0.02, 0.8, 0.003), 0.06);
	in.check();
	return in;
}

// A rebuild at screen size; the width alternates so that every call draws anew.
void rebuild(benchmark::State& state, Settings::DiagramType type) {
	const InputData input = wall(size_t(state.range(0)));
	Calculation calc;
	calc.calculate(input, HeatFlowHorizontal);
	QImage image(900, 600, QImage::Format_ARGB32);
	DiagramScene scene("SansSerif", true, &image, nullptr);
	int i = 0;
	for (auto _ : state) {
		scene.setup(QRect(0, 0, 800 + (++i % 2), 500), &image, 1.0, calc.m_results, input, type);
		QPainter painter(&image);
		scene.render(&painter);
	}
}

void BM_VapourPressureDiagram(benchmark::State& state) { rebuild(state, Settings::DT_VapourPressure); }
void BM_WaterContentDiagram(benchmark::State& state) { rebuild(state, Settings::DT_WaterContent); }
void BM_Sketch(benchmark::State& state) { rebuild(state, Settings::DT_ConstructionSketch); }

void BM_ResultsSummary(benchmark::State& state) {
	const InputData input = wall(6);
	Calculation calc;
	calc.calculate(input, HeatFlowHorizontal);
	T2_ResultsWidget widget;
	widget.resize(420, 300);
	widget.setData(input, calc.m_results);
	QImage image(420, 300, QImage::Format_ARGB32);
	for (auto _ : state)
		widget.render(&image);
}

} // namespace

BENCHMARK(BM_VapourPressureDiagram)->Arg(4)->Arg(12)->Arg(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaterContentDiagram)->Arg(4)->Arg(12)->Arg(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sketch)->Arg(4)->Arg(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultsSummary)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
	setenv("QT_QPA_PLATFORM", "offscreen", 0);
	QApplication app(argc, argv);
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
