// Speed of a long text in a multi-line field, as a user meets it: a paste of ten times
// what the field takes, Edit > Edit project information on a project whose description
// is one line of five million characters, and a click on a material whose notes are such
// a line in the material database. Each must answer within a second.

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>

#include <functional>
#include <memory>

#include <Loom_MaterialDatabaseSelectionWidget.h>

#include "BenchFixtures.h"
#include "T2_Constants.h"
#include "T2_InputLimits.h"
#include "T2_MaterialDatabaseWidget.h"
#include "T2_MaterialEditDialog.h"
#include "T2_MaterialTransfer.h"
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

void clickRow(QTableView* view, int row) {
	const QPoint at = view->visualRect(view->model()->index(row, 1)).center();
	QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
	QApplication::sendEvent(view->viewport(), &press);
	QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
	QApplication::sendEvent(view->viewport(), &release);
}

// A click on a user material whose notes are one line of five million characters, as a
// user database file may hold them, in the material browser of the material database,
// until its remarks are painted.
void BM_SelectMaterialWithLongNotes(benchmark::State& state) {
	// the browser keeps its column widths in the settings: not in the user's
	const QTemporaryDir settings;
	QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
	Material brick("Brick", MaterialCategory(MaterialCategory::BuildingBrick), "Fired clay", "", "", "",
				   1800, 0.8, 10, 0.01, 0.25, 0.1, 1);
	Material board = brick;
	board.name = "Clay board";
	board.notes = oneLine(5000000, state.range(0));
	Loom::MaterialDatabaseSelectionWidget browser(MaterialDatabaseWidget::VisibleParameters, ORGANIZATION_NAME,
												  PROGRAM_VERSION_NAME, "MaterialDatabase", nullptr);
	browser.setMaterials({new MaterialTransfer(brick, 0, false), new MaterialTransfer(board, 1, true)});
	browser.resize(1000, 600);
	browser.show();
	QApplication::processEvents();
	QTableView* view = browser.findChild<QTableView*>("tableView");
	const QTextDocument* remarks = browser.findChild<QTextEdit*>("textEditAdditional")->document();
	clickRow(view, 1);	// sorted by name: the board
	if (remarks->characterCount() < 5000000)
		state.SkipWithError("the click did not show the board's notes");
	clickRow(view, 0);
	for (auto _ : state) {
		clickRow(view, 1);
		QApplication::processEvents();
		state.PauseTiming();
		clickRow(view, 0);
		QApplication::processEvents();
		state.ResumeTiming();
	}
}
BENCHMARK(BM_SelectMaterialWithLongNotes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
	return runWidgetBenchmarks(argc, argv);
}
