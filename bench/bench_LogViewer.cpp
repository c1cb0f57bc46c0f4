// Opening the log viewer on log files from small to far larger than it shows:
// the time must stay flat once the file exceeds the shown part.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

#include "BenchFixtures.h"
#include "T2_Directories.h"
#include "T2_ShowLogfile.h"

namespace {

void writeLog(qint64 bytes) {
	QDir().mkpath(Directories::userDataDir());
	QFile file(Directories::globalLogFile());
	file.open(QIODevice::WriteOnly);
	const QByteArray line = "[Calculation::calculate]  Condensation plane found in layer 3, mass 0.0123 kg/m2\n";
	for (qint64 written = 0; written < bytes; written += line.size())
		file.write(line);
}

void BM_OpenLogViewer(benchmark::State& state) {
	writeLog(state.range(0) * 1024);
	for (auto _ : state) {
		ShowLogfile dialog;
		dialog.show();
		QApplication::processEvents();
	}
	state.SetLabel(std::to_string(state.range(0)) + " kB log");
}

} // namespace

BENCHMARK(BM_OpenLogViewer)->Arg(64)->Arg(1024)->Arg(8 * 1024)->Arg(64 * 1024)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
	// a home of its own: the user's real log stays untouched
	QTemporaryDir home;
	setenv("HOME", home.path().toLocal8Bit().constData(), 1);
	setenv("QT_FONT_DPI", "96", 0);
	return runWidgetBenchmarks(argc, argv);
}
