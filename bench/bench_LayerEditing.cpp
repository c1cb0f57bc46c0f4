// Speed of one layer edit as the user makes it: the command runs, the
// calculation follows, the panel and the table's column widths are refreshed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableWidgetItem>

#include <Loom_ValidatingLineEdit.h>

#include <cstdlib>

#include "T2_ConstructionTableWidget.h"
#include "T2_MaterialEditWidget.h"
#include "T2_Project.h"
#include "T2_Settings.h"

namespace {

Material material(const char* name, double lambda, double mu, double w80, double wsat, double Aw) {
	return Material(name, MaterialCategory(MaterialCategory::Miscellaneous), "", "", "", "",
					500, lambda, mu, w80, wsat, Aw, 0);
}

void BM_WidthEditAndUndo(benchmark::State& state) {
	Project::instance().create();
	std::vector<MaterialLayer>& layers = Project::instance().document()->m_inputData.m_layers;
	layers = {{material("Gypsum board", 0.25, 8, 0.004, 0.4, 0.005), 0.0125}};
	for (int i = 0; i < state.range(0) - 2; ++i)
		layers.emplace_back(material("Mineral wool", 0.035, 1, 0.0005, 0.9, 0), 0.16 / double(state.range(0)));
	layers.emplace_back(material("OSB", 0.13, 200, 0.07, 0.55, 0.001), 0.015);
	ConstructionTableWidget table;
	table.resize(1000, 80);
	table.setColumnCount(int(layers.size()) + 2);
	for (int c = 0; c < table.columnCount(); ++c)
		table.setItem(0, c, new QTableWidgetItem);
	MaterialEditWidget panel;
	QObject::connect(&Project::instance(), &Project::modified, [&] {
		table.adjustLayers();
		panel.updateUi(&table, 1);
	});
	panel.updateUi(&table, 1);
	Loom::ValidatingLineEdit* width = panel.findChild<Loom::ValidatingLineEdit*>("lineEditWidth");
	QUndoStack& stack = Settings::instance().m_undoStack;
	for (auto _ : state) {
		width->setText("25");
		emit width->editingFinishedSuccessfully();
		stack.undo();
	}
	stack.clear();
}
BENCHMARK(BM_WidthEditAndUndo)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
	setenv("QT_QPA_PLATFORM", "offscreen", 0);
	QApplication app(argc, argv);
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	return 0;
}
