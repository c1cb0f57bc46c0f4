// One edit as the user makes it: a layer width changed through its command, up to
// the repainted layer table, diagram and results summary of a 1280 x 800 main window.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <vector>

#include <Loom_ValidatingLineEdit.h>

#include "T2_ConstructionTableWidget.h"
#include "T2_MainWindow.h"
#include "T2_Project.h"
#include "T2_Settings.h"
#include "T2_UndoMaterialParameters.h"

namespace {

Material material(const char* name, double lambda, double mu, double w80, double wsat, double Aw) {
	return Material(name, MaterialCategory(MaterialCategory::Miscellaneous), "", "", "", "",
					500, lambda, mu, w80, wsat, Aw, 0);
}

/*! A timber-frame wall of n layers: gypsum board, insulation slices, OSB. */
std::vector<MaterialLayer> wall(int n) {
	std::vector<MaterialLayer> layers = {{material("Gypsum board", 0.25, 8, 0.004, 0.4, 0.005), 0.0125}};
	for (int i = 0; i < n - 2; ++i)
		layers.emplace_back(material("Mineral wool", 0.035, 1, 0.0005, 0.9, 0), 0.16 / (n - 2));
	layers.emplace_back(material("OSB", 0.13, 200, 0.07, 0.55, 0.001), 0.015);
	return layers;
}

void BM_EditLayerWidth(benchmark::State& state) {
	MainWindow window(nullptr);
	window.resize(1280, 800);
	window.show();
	window.createNewProject();
	Document document;
	document.m_inputData.m_layers = wall(static_cast<int>(state.range(0)));
	Project::instance().setDocument(document);
	Project::instance().setModified(Project::MT_Data);
	QApplication::processEvents();

	ConstructionTableWidget* table = window.findChild<ConstructionTableWidget*>("tableWidgetConstruction");
	Loom::ValidatingLineEdit* width = window.findChild<Loom::ValidatingLineEdit*>("lineEditWidth");
	if (table == nullptr || width == nullptr) {
		state.SkipWithError("main window parts not found");
		return;
	}
	table->setCurrentCell(0, 1);	// the first layer, shown in millimetres
	bool wide = false;
	for (auto _ : state) {
		wide = !wide;
		width->setValue(wide ? 15.0 : 12.5);
		T2_UndoMaterialParameters* command = new T2_UndoMaterialParameters(width, table, "width",
			T2_UndoMaterialParameters::MPT_Width, 0);
		if (!command->isValid()) {
			delete command;
			state.SkipWithError("width command refused");
			return;
		}
		// the push recalculates and refreshes the window, which repaints the table at
		// once; the diagram and the results are painted with the pending updates
		command->push();
		QApplication::processEvents();
	}
	Settings::instance().m_undoStack.clear();
	Project::instance().clearModified();
}
BENCHMARK(BM_EditLayerWidth)->Arg(3)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
	setenv("QT_QPA_PLATFORM", "offscreen", 0);
	setenv("QT_FONT_DPI", "96", 0);
	QApplication app(argc, argv);
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	return 0;
}
