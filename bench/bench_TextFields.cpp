// Speed of a long text in a multi-line field, as a user meets it: a paste of ten times
// what the field takes, and Edit > Edit project information on a project whose
// description is one line of five million characters. Each must answer within a second.

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QKeyEvent>

#include <functional>
#include <memory>

#include "BenchFixtures.h"
#include "T2_InputLimits.h"
#include "T2_MaterialEditDialog.h"
#include "T2_Project.h"
#include "T2_ProjectInformationEditDialog.h"
#include "T2_ProjectInformationEditWidget.h"
#include "T2_TextEditWidget.h"

namespace {

/*! One line of length characters: digits without a blank (arg 0), the worst case for
	wrapping, or words of nine letters (arg 1). */
QString oneLine(int length, bool words) {
	return QString(words ? "Wandaufbau " : "0123456789").repeated(length / 10 + 1).left(length);
}

void pressKey(QWidget* field, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
	QKeyEvent press(QEvent::KeyPress, key, modifiers);
	QApplication::sendEvent(field, &press);
}

struct PasteCase {
	std::function<QWidget*()>	make;
	const char*					field;
	int							limit;
};

const PasteCase pasteCases[] = {
	{[] { return new ProjectInformationEditWidget; }, "textEditDescription", TextLimits::DESCRIPTION},
	{[] { return new MaterialEditDialog(Material()); }, "plainTextEdit_notes", TextLimits::NOTES},
	{[] { return new TextEditWidget; }, "textEdit", TextLimits::FINAL_REMARKS},
};

// Ctrl+V of ten times the field's limit into the empty field until the field is painted:
// arg 0 the project description, 1 the material notes, 2 the final remarks.
void BM_PasteTenTimesTheLimit(benchmark::State& state) {
	const PasteCase& c = pasteCases[state.range(0)];
	const std::unique_ptr<QWidget> window(c.make());
	window->resize(700, 500);
	window->show();
	QAbstractScrollArea* field = window->findChild<QAbstractScrollArea*>(c.field);
	field->setFocus();
	QApplication::clipboard()->setText(oneLine(10 * c.limit, state.range(1)));
	QApplication::processEvents();
	for (auto _ : state) {
		pressKey(field, Qt::Key_V, Qt::ControlModifier);
		QApplication::processEvents();
		state.PauseTiming();
		pressKey(field, Qt::Key_A, Qt::ControlModifier);
		pressKey(field, Qt::Key_Delete);
		QApplication::processEvents();
		state.ResumeTiming();
	}
}
BENCHMARK(BM_PasteTenTimesTheLimit)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

// Edit > Edit project information until the dialog is painted, for a description of one
// line of five million characters.
void BM_OpenProjectInformation(benchmark::State& state) {
	Project& project = Project::instance();
	project.create();
	project.document()->m_projectInformation.m_description = oneLine(5000000, state.range(0));
	ProjectInformationEditDialog dialog;
	for (auto _ : state) {
		dialog.show();
		QApplication::processEvents();
		state.PauseTiming();
		dialog.hide();
		QApplication::processEvents();
		state.ResumeTiming();
	}
}
BENCHMARK(BM_OpenProjectInformation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
	return runWidgetBenchmarks(argc, argv);
}
