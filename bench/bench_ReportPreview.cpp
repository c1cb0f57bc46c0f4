// Rendering the report preview again: the main window asks for it after every edit
// while the preview is open, so this is what an edit costs with the preview shown.

#include <QTemporaryDir>

#include "BenchFixtures.h"
#include "T2_Project.h"
#include "T2_ReportPreview.h"
#include "T2_Settings.h"

namespace {

/*! A four-layer wall. */
void setBrickWall(Document& document) {
	document.m_inputData.m_layers = {
		{material("Lime plaster", 0.7, 10, 0.01, 0.3, 0.02), 0.01},
		{material("Calcium silicate", 0.06, 6, 0.005, 0.9, 0.008), 0.06},
		{material("Brick", 0.6, 10, 0.01, 0.3, 0.05), 0.24},
		{material("Render", 0.87, 15, 0.02, 0.25, 0.003), 0.02}};
	document.m_projectInformation.m_projectName = "Refurbishment Hafenstrasse 12";
}

/*! A shown preview of the project that set makes, with every section switched on. */
class PreviewFixture {
public:
	explicit PreviewFixture(void (*set)(Document&) = setBrickWall) {
		Project& project = Project::instance();
		project.create();
		set(*project.document());
		ReportSettings& settings = Settings::instance().m_reportSettings;
		settings.m_printRemarkProjectInformation = true;
		for (int f = 0; f < NUM_REPORT_FRAMES; ++f)
			settings.m_activatedFrames.insert(ReportFrame(f));
		project.setModified(Project::MT_Data);
		m_preview.resize(1400, 900);
		m_preview.show();
		QApplication::processEvents();
	}

	/*! One edit as the main window handles it: the project changes, the preview is asked to follow. */
	void edit() {
		Project::instance().setModified(Project::MT_Data);
		m_preview.updatePreview();
	}

	ReportPreview	m_preview{nullptr};
};

// What the edit itself costs before control returns to the event loop.
void BM_EditReturns(benchmark::State& state) {
	PreviewFixture fixture;
	for (auto _ : state)
		fixture.edit();
	QApplication::processEvents();
}
BENCHMARK(BM_EditReturns)->Unit(benchmark::kMillisecond);

// One edit until the preview shows it.
void BM_PreviewAfterEdit(benchmark::State& state) {
	PreviewFixture fixture;
	for (auto _ : state) {
		fixture.edit();
		QApplication::processEvents();
	}
}
BENCHMARK(BM_PreviewAfterEdit)->Unit(benchmark::kMillisecond);

// A burst of edits in one event-loop turn (an undone macro, fast typing) until the preview shows them.
void BM_PreviewAfterBurstOfEdits(benchmark::State& state) {
	PreviewFixture fixture;
	for (auto _ : state) {
		for (int i = 0; i < state.range(0); ++i)
			fixture.edit();
		QApplication::processEvents();
	}
}
BENCHMARK(BM_PreviewAfterBurstOfEdits)->Arg(10)->Unit(benchmark::kMillisecond);

// The preview of a project whose texts are as long as the fields take, the description
// one line of the argument's length (5 million: read from a file): from the request
// until the pages are shown.
void BM_PreviewOfLongTexts(benchmark::State& state) {
	static int descriptionLength;
	descriptionLength = int(state.range(0));
	PreviewFixture fixture([](Document& document) {
		document.m_inputData = wallWithLongNames();
		document.m_projectInformation = longTexts(descriptionLength);
	});
	for (auto _ : state) {
		fixture.edit();
		QApplication::processEvents();
	}
}
BENCHMARK(BM_PreviewOfLongTexts)->Arg(FIELD_LIMIT_DESCRIPTION)->Arg(FILE_DESCRIPTION)->Unit(benchmark::kMillisecond);

// A keystroke in the logo's height field: the preview of long texts under a header logo of the
// first argument's height, the second argument choosing the texts (tallHeaderTexts), from the
// request until the pages are shown.
void BM_PreviewUnderTallHeader(benchmark::State& state) {
	static std::int64_t texts;
	texts = state.range(1);
	QTemporaryDir dir;
	Settings::instance().m_reportSettings.m_userLogoSettings = headerLogo(dir.filePath("logo.png"), int(state.range(0)));
	PreviewFixture fixture([](Document& document) {
		setBrickWall(document);
		document.m_projectInformation = tallHeaderTexts(texts);
	});
	for (auto _ : state) {
		fixture.edit();
		QApplication::processEvents();
	}
	Settings::instance().m_reportSettings.m_userLogoSettings = UserLogoSettings();
}
BENCHMARK(BM_PreviewUnderTallHeader)->Apply(tallHeaderArguments)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
	return runWidgetBenchmarks(argc, argv);
}
