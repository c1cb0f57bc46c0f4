// Speed of the redraw that follows every edit: the diagram scene rebuilt for new
// results, and the results summary painted.

#include <vector>

#include <QImage>
#include <QPainter>

#include "BenchFixtures.h"
#include "T2_Calculation.h"
#include "T2_DiagramScene.h"
#include "T2_ResultsWidget.h"

namespace {

// A rebuild at screen size; the width alternates so that every call draws anew.
void rebuild(benchmark::State& state, Settings::DiagramType type) {
	const InputData input = timberWall(size_t(state.range(0)), false);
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
	const InputData input = timberWall(6, false);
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
	return runWidgetBenchmarks(argc, argv);
}
