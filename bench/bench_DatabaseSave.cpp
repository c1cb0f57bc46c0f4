// Saving and first reading the user databases: 200 constructions and 500 user materials,
// with notes of a typical length and with every note full (the largest files: 31 MB of
// constructions, 10 MB of materials), and a first read of 10,000 user materials.
// A save follows one changed entry, as when the user edited the list; the unchanged save is
// the one at exit after a session that only used the databases.
// A first read in a fresh process, as at the program's start, is measured by running one row
// once, e.g. under valgrind --tool=callgrind --toggle-collect='MaterialList::readUserMaterials()'
// (or 'ConstructionList::read()') with --benchmark_filter=FirstRead/10000/200
// --benchmark_min_time=0.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <ZEB_MessageHandler.h>

#include "T2_ConstructionList.h"
#include "T2_MaterialList.h"
#include "T2_Settings.h"

namespace {

/*! Keeps the progress lines of every read and write off the benchmark's table. */
class QuietHandler : public ZEB::MessageHandler {
public:
	void msg(const std::string&, ZEB::msg_type_t, const char*, int) override {}
};

const int CONSTRUCTIONS = 200;
const int LAYERS = 7;
const int USER_MATERIALS = 500;

Material material(int i, int notesLength) {
	Material m(QString("Material %1").arg(i), MaterialCategory(MaterialCategory::Insulation),
			   QString(notesLength, QChar('a' + i % 26)), "Product", "Producer", "Source",
			   50 + i, 0.035, 1.0 + i % 7, 0.001, 0.9, 0.002, 0);
	return m;
}

/*! A fresh user folder holding the construction file of CONSTRUCTIONS constructions. */
std::unique_ptr<QTemporaryDir> constructionFolder(int notesLength) {
	auto folder = std::make_unique<QTemporaryDir>();
	Settings::instance().setUserMaterialsDir(folder->path());
	ConstructionList list("en");
	for (int c = 0; c < CONSTRUCTIONS; ++c) {
		std::vector<MaterialLayer> layers;
		for (int l = 0; l < LAYERS; ++l)
			layers.emplace_back(material(c * LAYERS + l, notesLength), 0.01 * (l + 1));
		Construction construction(QString("Construction %1").arg(c), layers);
		construction.setNotes(QString(notesLength, QChar('n')));
		list.add(construction);
	}
	// saved as the program saves, with whatever it keeps beside the file
	list.save();
	return folder;
}

/*! A fresh user folder holding the user material file of count materials. */
std::unique_ptr<QTemporaryDir> materialFolder(int notesLength, int count = USER_MATERIALS) {
	auto folder = std::make_unique<QTemporaryDir>();
	Settings::instance().setUserMaterialsDir(folder->path());
	MaterialList list("en");
	for (int i = 0; i < count; ++i)
		list.add(material(i, notesLength));
	list.save();
	return folder;
}

/*! Names the size of the file read, and fails when not all of its entries were read. */
void check(benchmark::State& state, const QString& file, int read, int expected) {
	state.counters["MB"] = static_cast<double>(QFileInfo(file).size()) / (1024 * 1024);
	if (read != expected)
		state.SkipWithError("not every entry was read");
}

void BM_ConstructionsFirstRead(benchmark::State& state) {
	const auto folder = constructionFolder(static_cast<int>(state.range(0)));
	for (auto _ : state) {
		auto list = std::make_unique<ConstructionList>("en");
		list->read();
		state.PauseTiming();
		check(state, list->filePath(), list->count(), CONSTRUCTIONS);
		list.reset();	// the save at its end is measured on its own
		state.ResumeTiming();
	}
}

void BM_ConstructionsSave(benchmark::State& state) {
	const auto folder = constructionFolder(static_cast<int>(state.range(0)));
	ConstructionList list("en");
	list.read();
	int round = 0;
	for (auto _ : state) {
		list.construction(static_cast<unsigned int>(round % CONSTRUCTIONS)).setNotes(QString::number(round));
		++round;
		list.save();
	}
}

void BM_ConstructionsSaveUnchanged(benchmark::State& state) {
	const auto folder = constructionFolder(static_cast<int>(state.range(0)));
	for (auto _ : state) {
		state.PauseTiming();
		auto list = std::make_unique<ConstructionList>("en");
		list->read();
		state.ResumeTiming();
		list->save();
		state.PauseTiming();
		list.reset();	// the list's destructor is no part of the save
		state.ResumeTiming();
	}
}

void BM_UserMaterialsFirstRead(benchmark::State& state) {
	const int count = static_cast<int>(state.range(1));
	const auto folder = materialFolder(static_cast<int>(state.range(0)), count);
	for (auto _ : state) {
		auto list = std::make_unique<MaterialList>("en");
		list->readUserMaterials();
		state.PauseTiming();
		check(state, list->userDataFile(), list->userMaterialCount(), count);
		list.reset();
		state.ResumeTiming();
	}
}

void BM_UserMaterialsSave(benchmark::State& state) {
	const auto folder = materialFolder(static_cast<int>(state.range(0)));
	MaterialList list("en");
	list.readUserMaterials();
	const unsigned int first = static_cast<unsigned int>(list.databaseMaterialCount());
	int round = 0;
	for (auto _ : state) {
		Material changed = *list.get(first + static_cast<unsigned int>(round % USER_MATERIALS));
		changed.notes = QString::number(round);
		list.changeUserMaterial(changed);
		++round;
		list.save();
	}
}

void BM_UserMaterialsSaveUnchanged(benchmark::State& state) {
	const auto folder = materialFolder(static_cast<int>(state.range(0)));
	for (auto _ : state) {
		state.PauseTiming();
		auto list = std::make_unique<MaterialList>("en");
		list->readUserMaterials();
		state.ResumeTiming();
		list->save();
		state.PauseTiming();
		list.reset();	// the list's destructor is no part of the save
		state.ResumeTiming();
	}
}

} // namespace

// a fixed number of rounds for the unchanged saves: the setup of each round, a first read,
// takes far longer than the save it measures
// the argument: the length of each material's notes (10,000 is the most that can be typed)
BENCHMARK(BM_ConstructionsFirstRead)->Arg(200)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConstructionsSave)->Arg(200)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConstructionsSaveUnchanged)->Arg(200)->Arg(10000)->Iterations(50)->Unit(benchmark::kMillisecond);
// the arguments of a first read of materials: the length of the notes and the number of materials
BENCHMARK(BM_UserMaterialsFirstRead)->Args({ 200, USER_MATERIALS })->Args({ 10000, USER_MATERIALS })
	->Args({ 200, 10000 })->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserMaterialsSave)->Arg(200)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserMaterialsSaveUnchanged)->Arg(200)->Arg(10000)->Iterations(50)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
	// a home of its own: the user's real settings and databases stay untouched
	QTemporaryDir home;
	setenv("HOME", home.path().toLocal8Bit().constData(), 1);
	setenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit().constData(), 1);
	QCoreApplication app(argc, argv);
	QuietHandler quiet;
	ZEB::MessageHandlerRegistry::instance().setMessageHandler(&quiet);
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	ZEB::MessageHandlerRegistry::instance().setDefaultMsgHandler();
	return 0;
}
