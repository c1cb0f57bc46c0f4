#include "EditingIntegrityFixture.h"

#include <QMessageBox>

#include <Loom_Style.h>

#include "WindowTestHarness.h"

// A custom-conditions flat roof whose project file leaves out its outside climate or its
// period lengths: the values shown there are defaults nobody chose, and there is no verdict
// until the user sets them. Only a value the user typed, or confirmed with Return, sets such
// a part, and the step the opening message names does so whatever a field holds. Moving the
// focus through an untouched field makes no entry, nor do Undo and Redo pressed there: they
// act on the history as it stands.

namespace {

const char* const NoExterior = "B2_no_exterior.t2p";
const char* const NoOptions = "B2_no_options.t2p";
const int ColdColumn = 5;		// four layers
const double Lambda = 2.1;		// of layer 1 in the files

class ClimatePartsLeftOut : public EditingWindowTest {
protected:
	/*! Opens a copy of the fixture through the window; the opening message names what the file left out. */
	void openFixture(const char* name) {
		const QString file = path(name);
		QFile::remove(file);
		ASSERT_TRUE(QFile::copy(QString(T2_SOURCE_DIR "/tests/T2Gui/data/climate-parts-left-out/") + name, file));
		T2Test::DialogScript script;
		script.messageBoxContaining("Values outside the limits", "The project file has no ", QMessageBox::Ok);
		m_window->loadProject(file);
		script.verify();
		activate();
		ASSERT_NE(climate().missingParts(), 0);
		ASSERT_EQ(stack().count(), 0);
	}
	/*! The part the fixture left out. */
	static int leftOut(const char* file) {
		return QString(file) == NoExterior ? AssessmentConditions::P_Outside : AssessmentConditions::P_Periods;
	}
	static bool verdictGiven() {
		return Project::instance().document()->m_calculation.m_results.m_resultCode != Results::RC_InvalidInput;
	}
	static bool isRed(const QLineEdit* field) {
		return field->styleSheet().contains(Loom::Style::ErrorEditFieldBackground);
	}
	double lambda() const { return layers()[0].material.m_lambda; }
	/*! The entries of the history, oldest first. */
	std::vector<std::string> entries() const {
		std::vector<std::string> texts;
		for (int i = 0; i < stack().count(); ++i)
			texts.push_back(stack().text(i).toStdString());
		return texts;
	}
	/*! λ 0.5 typed for layer 1 and confirmed: the one entry of the history. */
	void enterLambda() {
		clickColumn(1);
		Loom::ValidatingLineEdit* field = child("lineEditLambda");
		typeInto(field, "0.5");
		QTest::keyClick(field, Qt::Key_Return);
		ASSERT_EQ(lambda(), 0.5);
		ASSERT_EQ(stack().count(), 1);
	}
	/*! The state of the part and the history: still left out, no verdict, the λ entry alone. */
	void expectUntouched(const char* file, int index) {
		EXPECT_EQ(climate().missingParts() & leftOut(file), leftOut(file)) << "the part was set";
		EXPECT_FALSE(verdictGiven());
		EXPECT_EQ(entries(), std::vector<std::string>{"change of the thermal conductivity in layer 1"});
		EXPECT_EQ(stack().index(), index);
		EXPECT_EQ(lambda(), index == 1 ? 0.5 : Lambda);
	}
};

/*! An untouched field of a part left out, and the column that shows it. */
struct LeftOutField { const char* file; int column; const char* field; };
const LeftOutField LeftOutFields[] = {
	{NoExterior, ColdColumn, "lineEditClimateT"},
	{NoExterior, ColdColumn, "lineEditClimateRH"},
	{NoExterior, ColdColumn, "lineEditClimateRT"},
	{NoOptions, 0, "lineEditCondensationTime"},
	{NoOptions, ColdColumn, "lineEditDryingTime"},
};

} // namespace


// λ confirmed, then a click into an untouched field of the part left out, then Undo:
// λ is taken back. With λ undone, Redo from that field brings it back, whether the
// keys, the toolbar buttons or the Edit menu's entries are used.
TEST_F(ClimatePartsLeftOut, UndoAndRedoFromAnUntouchedFieldActOnTheHistoryAsItStands) {
	enum How { Keys, Buttons, Menu };
	for (const LeftOutField& f : LeftOutFields) {
		for (How how : {Keys, Buttons, Menu}) {
			SCOPED_TRACE(testing::Message() << f.file << ", " << f.field << ", " << (how == Keys ? "keys" : how == Buttons ? "buttons" : "menu"));
			newWindow();
			openFixture(f.file);
			enterLambda();
			clickColumn(f.column);
			QLineEdit* field = child<QLineEdit>(f.field);
			const QString shown = field->text();
			const auto history = [&](bool undo) {
				clickInto(field);
				ASSERT_TRUE(field->hasFocus());
				if (how == Keys)
					QTest::keyClick(field, Qt::Key_Z, undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
				else if (how == Buttons)
					undo ? clickUndo() : clickRedo();
				else
					child<QAction>(undo ? "actionUndo" : "actionRedo")->trigger();
			};

			history(true);
			expectUntouched(f.file, 0);
			EXPECT_EQ(field->text().toStdString(), shown.toStdString());
			history(false);
			expectUntouched(f.file, 1);
			EXPECT_EQ(field->text().toStdString(), shown.toStdString());
		}
	}
}

// Clicks and Tabs through the untouched fields of the part left out, and a click on
// the table, set nothing: no entry, no verdict on defaults nobody chose.
TEST_F(ClimatePartsLeftOut, LeavingAnUntouchedFieldSetsNothing) {
	for (const char* file : {NoExterior, NoOptions}) {
		SCOPED_TRACE(file);
		newWindow();
		openFixture(file);
		enterLambda();
		for (const LeftOutField& f : LeftOutFields) {
			if (QString(f.file) != file)
				continue;
			SCOPED_TRACE(f.field);
			clickColumn(f.column);
			QLineEdit* field = child<QLineEdit>(f.field);
			clickInto(field);
			QTest::keyClick(field, Qt::Key_Tab);
			expectUntouched(file, 1);
			clickInto(field);
			QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
			expectUntouched(file, 1);
			clickInto(field);
			clickColumn(1);
			expectUntouched(file, 1);
		}
	}
}

// A refused entry in a field of the side left out keeps its text, its red and the focus
// when the user moves on: the untouched field the focus passes through makes no entry,
// and the history, with λ undone, keeps its Redo.
TEST_F(ClimatePartsLeftOut, MovingTheFocusKeepsARefusedEntry) {
	struct Case { const char* field; const char* refused; const char* next; bool backtab; };
	const Case cases[] = {
		{"lineEditClimateRH", "1e300", "lineEditClimateT", true},
		{"lineEditClimateRT", "inf", "lineEditClimateRH", false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.field);
		newWindow();
		openFixture(NoExterior);
		enterLambda();
		clickUndo();
		clickColumn(ColdColumn);
		Loom::ValidatingLineEdit* field = child(c.field);
		typeInto(field, c.refused);
		QTest::keyClick(field, Qt::Key_Return);
		ASSERT_TRUE(isRed(field));
		ASSERT_TRUE(field->hasFocus());

		if (c.backtab)
			QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
		else
			clickInto(child(c.next));
		EXPECT_EQ(field->text().toStdString(), c.refused);
		EXPECT_TRUE(isRed(field));
		EXPECT_TRUE(field->hasFocus());
		expectUntouched(NoExterior, 0);
		EXPECT_TRUE(stack().canRedo());
		EXPECT_FALSE(T2Test::grabToPng(m_window.get(), QString("left_out_side_refused_%1").arg(c.field)).isEmpty());
	}
}

// The step the opening message names, choosing the outside preset already shown, sets
// the outside climate as shown whatever its fields hold: a refused entry there is dropped,
// and the focus stays on the list. Undo brings the side back unset.
TEST_F(ClimatePartsLeftOut, ChoosingThePresetShownSetsTheSideWhateverAFieldHolds) {
	struct Case { const char* field; const char* refused; bool confirmed; };
	const Case cases[] = {
		{"lineEditClimateT", "nan", false},
		{"lineEditClimateRH", "1e300", true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.field);
		newWindow();
		openFixture(NoExterior);
		clickColumn(ColdColumn);
		const BoundaryCondition shown = climate().condensationOutsideCond();
		Loom::ValidatingLineEdit* field = child(c.field);
		const QString documentText = field->text();
		typeInto(field, c.refused);
		if (c.confirmed)
			QTest::keyClick(field, Qt::Key_Return);
		ASSERT_TRUE(isRed(field));

		QComboBox* presets = child<QComboBox>("comboBoxClimatePresets");
		const QString preset = presets->currentText();
		chooseShownEntry(presets);
		EXPECT_EQ(climate().missingParts() & AssessmentConditions::P_Outside, 0) << "the side was not set";
		EXPECT_TRUE(verdictGiven());
		EXPECT_EQ(entries(), std::vector<std::string>{"change of the climate preset on the cold side"});
		const BoundaryCondition& set = climate().condensationOutsideCond();
		EXPECT_EQ(set.m_temperature, shown.m_temperature);
		EXPECT_EQ(set.m_relativeHumidity, shown.m_relativeHumidity);
		EXPECT_EQ(set.m_surfaceResistance, shown.m_surfaceResistance);
		EXPECT_EQ(presets->currentText(), preset);
		EXPECT_EQ(field->text().toStdString(), documentText.toStdString());
		EXPECT_FALSE(isRed(field));
		EXPECT_TRUE(presets->hasFocus());
		EXPECT_FALSE(T2Test::grabToPng(m_window.get(), QString("left_out_side_set_%1").arg(c.field)).isEmpty());

		clickUndo();
		EXPECT_EQ(climate().missingParts() & AssessmentConditions::P_Outside, int(AssessmentConditions::P_Outside));
		EXPECT_FALSE(verdictGiven());
	}
}
