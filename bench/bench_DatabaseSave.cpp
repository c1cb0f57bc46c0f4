// Saving and first reading the user databases: 200 constructions and 500 user materials,
// with notes of a typical length and with every note full (the largest files: 31 MB of
// constructions, 10 MB of materials), and a first read of 10,000 user materials.
// A save follows one changed entry, as when the user edited the list; the unchanged save is
// the one at exit after a session that only used the databases. The Save rows time later
// saves, each after a save in the same process. The FirstSave rows time the first changed
// save of a freshly read list, the one a user meets when quitting: each round runs this
// program anew as
//   bench_DatabaseSave --first-save constructions|materials FOLDER
// which reads the database in FOLDER, changes one entry, saves, and prints the wall and
// processor nanoseconds of the save and the size of the file. A user's database was saved by many earlier runs of
// the program: --make KIND NOTES RUNS FOLDER writes one so. The instructions of that first
// save, as a fresh process spends them:
//   bench_DatabaseSave --make constructions 10000 0 FOLDER
//   valgrind --tool=callgrind --toggle-collect='*timedSave*' bench_DatabaseSave --first-save constructions FOLDER
// (timedSave() holds that save alone: the list's destructor saves again, unchanged). The
// databases are made below TMPDIR: a folder on the disk of a user's home, not a tmpfs, on
// which a sync would cost nothing.
// A first read in a fresh process, as at the program's start, is measured by running one row
// once, e.g. under valgrind --tool=callgrind --toggle-collect='MaterialList::readUserMaterials()'
// (or 'ConstructionList::read()') with --benchmark_filter=FirstRead/10000/200
// --benchmark_min_time=0.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <cstring>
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

/*! Writes the construction file of CONSTRUCTIONS constructions into the user folder. */
void makeConstructions(int notesLength) {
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
}

/*! Writes the user material file of count materials into the user folder. */
void makeMaterials(int notesLength, int count = USER_MATERIALS) {
	MaterialList list("en");
	for (int i = 0; i < count; ++i)
		list.add(material(i, notesLength));
	list.save();
}

/*! A fresh user folder holding the construction file. */
std::unique_ptr<QTemporaryDir> constructionFolder(int notesLength) {
	auto folder = std::make_unique<QTemporaryDir>();
	Settings::instance().setUserMaterialsDir(folder->path());
	makeConstructions(notesLength);
	return folder;
}

/*! A fresh user folder holding the user material file of count materials. */
std::unique_ptr<QTemporaryDir> materialFolder(int notesLength, int count = USER_MATERIALS) {
	auto folder = std::make_unique<QTemporaryDir>();
	Settings::instance().setUserMaterialsDir(folder->path());
	makeMaterials(notesLength, count);
	return folder;
}

/*! Notes as long as notes, of another letter: the file keeps its size however many saves change it. */
QString otherNotes(const QString& notes) {
	return QString(notes.size(), notes.startsWith('x') ? QChar('y') : QChar('x'));
}

void changeConstruction(ConstructionList& list, int round) {
	Construction& changed = list.construction(static_cast<unsigned int>(round % CONSTRUCTIONS));
	changed.setNotes(otherNotes(changed.notes()));
}

void changeMaterial(MaterialList& list, int round) {
	const unsigned int first = static_cast<unsigned int>(list.databaseMaterialCount());
	Material changed = *list.get(first + static_cast<unsigned int>(round % USER_MATERIALS));
	changed.notes = otherNotes(changed.notes);
	list.changeUserMaterial(changed);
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
	// untimed: the FirstSave rows time the first save of a list read
	changeConstruction(list, 0);
	list.save();
	int round = 1;
	for (auto _ : state) {
		changeConstruction(list, round++);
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
	changeMaterial(list, 0);
	list.save();
	int round = 1;
	for (auto _ : state) {
		changeMaterial(list, round++);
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

/*! What a save took: wall and processor time (user and system) in nanoseconds; -1 when it failed.
	The processor time leaves out the waits for the disk, which on a shared machine vary most. */
struct SaveTime {
	qint64 wall = -1;
	qint64 cpu = -1;
};

/*! The first changed save timed alone: a function of its own, which callgrind can name. */
template <class List>
__attribute__((noinline)) SaveTime timedSave(List& list) {
	const auto start = std::chrono::steady_clock::now();
	const std::clock_t cpuStart = std::clock();
	const bool saved = list.save();
	const std::clock_t cpuEnd = std::clock();
	const auto took = std::chrono::steady_clock::now() - start;
	if (!saved)
		return SaveTime();
	return { static_cast<qint64>(std::chrono::duration_cast<std::chrono::nanoseconds>(took).count()),
			 static_cast<qint64>(double(cpuEnd - cpuStart) * 1e9 / CLOCKS_PER_SEC) };
}

/*! Changes one entry of list, read whole or not, and saves it. */
template <class List>
SaveTime changedSave(List& list, bool whole, void (*change)(List&, int)) {
	if (!whole)
		return SaveTime();
	change(list, 0);
	return timedSave(list);
}

/*! One run of the program that edits the database of kind in the user folder: reads it, changes
	one entry and saves; file receives the path of the database. */
SaveTime session(const QString& kind, QString& file) {
	if (kind == "constructions") {
		ConstructionList list("en");
		list.read();
		file = list.filePath();
		return changedSave(list, list.count() == CONSTRUCTIONS, changeConstruction);
	}
	MaterialList list("en");
	list.readUserMaterials();
	file = list.userDataFile();
	return changedSave(list, list.userMaterialCount() == USER_MATERIALS, changeMaterial);
}

/*! The first changed save of session(); prints its wall and processor nanoseconds and the size of
	the file. False when a step failed. */
bool firstSave(const QString& kind) {
	QString file;
	const SaveTime took = session(kind, file);
	std::printf("%lld %lld %lld\n", static_cast<long long>(took.wall), static_cast<long long>(took.cpu),
				static_cast<long long>(QFileInfo(file).size()));
	return took.wall >= 0;
}

/*! Writes the database of kind into the user folder and has it saved by sessions earlier runs, each
	with a list of its own, as a user's database is. False when a step failed. */
bool makeDatabase(const QString& kind, int notesLength, int sessions) {
	if (kind == "constructions")
		makeConstructions(notesLength);
	else
		makeMaterials(notesLength);
	QString file;
	for (int i = 0; i < sessions; ++i)
		if (session(kind, file).wall < 0)
			return false;
	return true;
}

/*! The modes of one process: --make KIND NOTES SESSIONS FOLDER (makeDatabase()) of kind constructions
	or materials, and --first-save KIND FOLDER (firstSave()). False for other arguments or when a step
	failed. */
bool runMode(const QStringList& args) {
	const bool make = args.size() == 6 && args[1] == "--make";
	const bool first = args.size() == 4 && args[1] == "--first-save";
	const QString kind = args.value(2);
	if ((!make && !first) || (kind != "constructions" && kind != "materials"))
		return false;
	Settings::instance().setUserMaterialsDir(args.back());
	return first ? firstSave(kind) : makeDatabase(kind, args[3].toInt(), args[4].toInt());
}

/*! Runs this program with args, a fresh process; false when it failed. */
bool runSelf(const QStringList& args, QByteArray* output = nullptr) {
	QProcess process;
	process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
	process.start(QCoreApplication::applicationFilePath(), args);
	const bool ok = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
		&& process.exitCode() == 0;
	if (output != nullptr)
		*output = process.readAllStandardOutput();
	return ok;
}

/*! Each round, the first changed save of a freshly read list of kind in a fresh process: the
	round's time is that of the save alone; its processor time is a counter. */
void firstSaveInFreshProcess(benchmark::State& state, const QString& kind) {
	QTemporaryDir folder;
	if (!runSelf({ "--make", kind, QString::number(state.range(0)), QString::number(state.range(1)), folder.path() })) {
		state.SkipWithError("the database was not made");
		return;
	}
	double cpuMs = 0;
	for (auto _ : state) {
		QByteArray output;
		const QList<QByteArray> numbers = runSelf({ "--first-save", kind, folder.path() }, &output)
			? output.trimmed().split(' ') : QList<QByteArray>();
		if (numbers.size() != 3) {
			state.SkipWithError("the first save failed");
			break;
		}
		state.SetIterationTime(numbers[0].toDouble() / 1e9);
		cpuMs += numbers[1].toDouble() / 1e6;
		state.counters["MB"] = numbers[2].toDouble() / (1024 * 1024);
	}
	state.counters["CPU_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

void BM_ConstructionsFirstSave(benchmark::State& state) {
	firstSaveInFreshProcess(state, "constructions");
}

void BM_UserMaterialsFirstSave(benchmark::State& state) {
	firstSaveInFreshProcess(state, "materials");
}

} // namespace

// a fixed number of rounds for the unchanged saves: the setup of each round, a first read,
// takes far longer than the save it measures
// the argument: the length of each material's notes (10,000 is the most that can be typed)
BENCHMARK(BM_ConstructionsFirstRead)->Arg(200)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConstructionsSave)->Arg(200)->Arg(10000)->Unit(benchmark::kMillisecond);
// the first save runs in a fresh process each round, timed by that process; the arguments: the length
// of the notes and the earlier runs that saved the database, more than its lineage names. What that
// history costs does not grow with the file, and 300 runs at full notes would take minutes to make.
BENCHMARK(BM_ConstructionsFirstSave)->Args({ 200, 0 })->Args({ 200, 300 })->Args({ 10000, 0 })->UseManualTime()
	->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConstructionsSaveUnchanged)->Arg(200)->Arg(10000)->Iterations(50)->Unit(benchmark::kMillisecond);
// the arguments of a first read of materials: the length of the notes and the number of materials
BENCHMARK(BM_UserMaterialsFirstRead)->Args({ 200, USER_MATERIALS })->Args({ 10000, USER_MATERIALS })
	->Args({ 200, 10000 })->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserMaterialsSave)->Arg(200)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserMaterialsFirstSave)->Args({ 200, 0 })->Args({ 200, 300 })->Args({ 10000, 0 })->UseManualTime()
	->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserMaterialsSaveUnchanged)->Arg(200)->Arg(10000)->Iterations(50)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
	// a home of its own: the user's real settings and databases stay untouched
	QTemporaryDir home;
	setenv("HOME", home.path().toLocal8Bit().constData(), 1);
	setenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit().constData(), 1);
	QCoreApplication app(argc, argv);
	QuietHandler quiet;
	ZEB::MessageHandlerRegistry::instance().setMessageHandler(&quiet);
	if (argc > 1 && (std::strcmp(argv[1], "--make") == 0 || std::strcmp(argv[1], "--first-save") == 0)) {
		const bool ok = runMode(QCoreApplication::arguments());
		ZEB::MessageHandlerRegistry::instance().setDefaultMsgHandler();
		return ok ? 0 : 2;
	}
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	ZEB::MessageHandlerRegistry::instance().setDefaultMsgHandler();
	return 0;
}
