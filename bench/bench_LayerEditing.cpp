// Speed of one layer edit as the user makes it: the command runs, the
// calculation follows, the panel and the table's column widths are refreshed.

#include <QTableWidgetItem>

#include <Loom_ValidatingLineEdit.h>

#include "BenchFixtures.h"
#include "T2_ConstructionTableWidget.h"
#include "T2_MaterialEditWidget.h"
#include "T2_Project.h"
#include "T2_Settings.h"

namespace {

void BM_WidthEditAndUndo(benchmark::State& state) {
	Project::instance().create();
	std::vector<MaterialLayer>& layers = Project::instance().document()->m_inputData.m_layers;
	layers = {{gypsumBoard(), 0.0125}};
	for (int i = 0; i < state.range(0) - 2; ++i)
		layers.emplace_back(mineralWool(), 0.16 / double(state.range(0)));
	layers.emplace_back(osbBoard(), 0.015);
	ConstructionTableWidget table;
	table.resize(1000, 80);
	table.setColumnCount(int(layers.size()) + 2);
	for (int c = 0; c < table.columnCount(); ++c)
		table.setItem(0, c, new QTableWidgetItem);
	MaterialEditWidget panel;
	// the panel as context: the refresh ends with this repetition's widgets
	QObject::connect(&Project::instance(), &Project::modified, &panel, [&] {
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
	return runWidgetBenchmarks(argc, argv);
}
