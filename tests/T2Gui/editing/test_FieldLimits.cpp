#include "EditingIntegrityFixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QToolTip>

#include <Loom_Style.h>

#include "DatabaseDialogFixtures.h"
#include "LanguageScope.h"
#include "T2_MaterialEditDialog.h"
#include "T2_InputLimits.h"
#include "T2_UndoChangeMaterial.h"
#include "WindowTestHarness.h"

namespace {

/*! Every field of the main window accepts exactly what the project accepts;
	a refused entry is red, and the next key goes where the user sees it.
*/
class FieldLimits : public EditingWindowTest {
protected:
	static bool isRed(const QLineEdit* field) {
		return field->styleSheet().contains(Loom::Style::ErrorEditFieldBackground);
	}
	/*! Types the text into the field of the given layer column and presses Return. */
	void confirm(int column, const char* fieldName, const QString& text) {
		clickColumn(column);
		Loom::ValidatingLineEdit* field = child(fieldName);
		typeInto(field, text);
		QTest::keyClick(field, Qt::Key_Return);
	}
	const MaterialLayer& glassWoolLayer() const { return layers()[2]; }
};

} // namespace


// A refused value never lands in the field clicked next: µ 0.05 or w_sat 1.5
// confirmed, then 150 typed into the width, gives the glass wool 150 mm and
// leaves µ and w_sat as they were.
TEST_F(FieldLimits, ARefusedValueNeverLandsInAnotherField) {
	struct Case { const char* field; const char* text; };
	for (const Case& c : {Case{"lineEditMu", "0.05"}, Case{"lineEditWSat", "1.5"}}) {
		SCOPED_TRACE(c.field);
		openProject(timberFrameWall());
		confirm(3, c.field, c.text);
		Loom::ValidatingLineEdit* refused = child(c.field);
		EXPECT_TRUE(isRed(refused)) << "the refusal shows";
		EXPECT_FALSE(refused->toolTip().isEmpty());
		EXPECT_FALSE(T2Test::grabToPng(m_window.get(), QString("refused_%1").arg(c.field)).isEmpty());

		Loom::ValidatingLineEdit* width = child("lineEditWidth");
		typeInto(width, "150");
		EXPECT_TRUE(width->hasFocus()) << "the click moved the focus";
		QTest::keyClick(width, Qt::Key_Return);
		EXPECT_DOUBLE_EQ(glassWoolLayer().m_width, 0.15);
		EXPECT_DOUBLE_EQ(glassWoolLayer().material.m_mu, 1);
		EXPECT_DOUBLE_EQ(glassWoolLayer().material.w_sat, 0.9);
		EXPECT_EQ(stack().count(), 1);
	}
}

// The refusal reads in the window's language: red in every language, the reason in its words.
TEST_F(FieldLimits, ARefusalSpeaksTheWindowsLanguage) {
	QString english;
	for (const char* language : {"en", "de", "pl"}) {
		SCOPED_TRACE(language);
		LanguageScope scope(language);
		newWindow();
		openProject(timberFrameWall());
		confirm(3, "lineEditMu", "0.05");
		Loom::ValidatingLineEdit* refused = child("lineEditMu");
		EXPECT_TRUE(isRed(refused));
		const QString reason = refused->toolTip();
		EXPECT_FALSE(reason.isEmpty());
		if (english.isEmpty())
			english = reason;
		else
			EXPECT_NE(reason, english) << qPrintable(reason);
		EXPECT_FALSE(T2Test::grabToPng(m_window.get(), QString("refused_mu_%1").arg(language)).isEmpty());
	}
}

// Clicking through a field whose value stays as shown (Aw 0 of glass wool)
// neither refuses nor keeps the focus: λ typed next lands in λ.
TEST_F(FieldLimits, LeavingAnUnchangedFieldNeverHoldsTheFocus) {
	for (const char* passed : {"lineEditAw", "lineEditMu", "lineEditW80", "lineEditWSat", "lineEditWidth"}) {
		SCOPED_TRACE(passed);
		openProject(timberFrameWall());
		clickColumn(3);
		clickInto(child(passed));
		Loom::ValidatingLineEdit* lambda = child("lineEditLambda");
		typeInto(lambda, "0.05");
		EXPECT_TRUE(lambda->hasFocus());
		QTest::keyClick(lambda, Qt::Key_Return);
		EXPECT_DOUBLE_EQ(glassWoolLayer().material.m_lambda, 0.05);
		EXPECT_DOUBLE_EQ(glassWoolLayer().material.m_Aw, 0);
		EXPECT_EQ(stack().count(), 1);
	}
}

// Every layer field takes exactly what its command and the project check take:
// a value either reaches the document, or the field is red with a tool tip
// naming the limit and the document keeps its value.
TEST_F(FieldLimits, EachLayerFieldAcceptsExactlyWhatTheProjectAccepts) {
	struct Case {
		const char*	field;
		const char*	text;
		bool		accepted;
		const char*	limit;		// in the tool tip of a refusal
	};
	// the particle board (layer 1): λ 0.13, µ 50, w80 0.07, w_sat 0.55, Aw 0.001 kg/(m²s½) = 0.06 per h½
	const Case cases[] = {
		{"lineEditAw", "0", true, nullptr},			// foils, mineral wool, EPS
		{"lineEditAw", "-0.1", false, "0"},
		{"lineEditAw", "600", true, nullptr},		// 10 kg/(m²s½)
		{"lineEditAw", "601", false, "600"},
		{"lineEditMu", "0.05", false, "0.1"},
		{"lineEditMu", "0.1", true, nullptr},
		{"lineEditMu", "1e300", false, "1e+10"},
		{"lineEditLambda", "0", false, "0"},
		{"lineEditLambda", "1e300", false, "100000"},
		{"lineEditWSat", "1.5", false, "1"},
		{"lineEditWSat", "1", true, nullptr},
		{"lineEditWSat", "0.08", false, "95"},		// w80 0.07 gives w95 0.083
		{"lineEditW80", "0.5", false, "95"},
		{"lineEditW80", "0.1", true, nullptr},
		{"lineEditWidth", "10001", false, "10000"},
		{"lineEditWidth", "0", false, "0"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.field << " '" << c.text << "'");
		openProject(timberFrameWall());
		const std::string before = documentSnapshot().toStdString();
		confirm(1, c.field, c.text);
		Loom::ValidatingLineEdit* field = child(c.field);
		EXPECT_EQ(documentSnapshot().toStdString() == before, !c.accepted);
		EXPECT_EQ(stack().count(), c.accepted ? 1 : 0);
		EXPECT_EQ(isRed(field), !c.accepted);
		if (!c.accepted) {
			EXPECT_TRUE(field->toolTip().contains(c.limit)) << field->toolTip().toStdString();
		}
	}
}

// The climate fields under custom conditions take what the project check takes.
TEST_F(FieldLimits, EachClimateFieldAcceptsExactlyWhatTheProjectAccepts) {
	struct Case { const char* field; const char* text; bool accepted; };
	const Case cases[] = {
		{"lineEditClimateRT", "0", false},
		{"lineEditClimateRT", "300", false},
		{"lineEditClimateRT", "1", true},
		{"lineEditClimateRH", "-1", false},
		{"lineEditClimateRH", "100", true},
		{"lineEditClimateT", "1e300", false},
		{"lineEditCondensationTime", "366", false},
		{"lineEditCondensationTime", "365", true},
		{"lineEditDryingTime", "1e300", false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.field << " '" << c.text << "'");
		openProject(timberFrameWall());
		chooseCustomConditions(5);
		const std::string before = documentSnapshot().toStdString();
		Loom::ValidatingLineEdit* field = child(c.field);
		typeInto(field, c.text);
		QTest::keyClick(field, Qt::Key_Return);
		EXPECT_EQ(documentSnapshot().toStdString() == before, !c.accepted);
		EXPECT_EQ(isRed(field), !c.accepted);
		Project::instance().document()->m_inputData.check();
		EXPECT_EQ(Project::instance().document()->m_inputData.m_status, int(InputData::S_Valid));
	}
}

// The partner check of the moisture fields leaves text, cursor and the field's
// own undo alone: "15" typed after "0." of "0.0700" gives "0.150700".
TEST_F(FieldLimits, MoistureFieldsEditLikeAnyField) {
	openProject(timberFrameWall());
	clickColumn(1);
	for (const char* name : {"lineEditW80", "lineEditWSat"}) {
		SCOPED_TRACE(name);
		Loom::ValidatingLineEdit* field = child(name);
		const QString shown = field->text();
		clickInto(field);
		QTest::keyClick(field, Qt::Key_Home);
		QTest::keyClick(field, Qt::Key_Right);
		QTest::keyClick(field, Qt::Key_Right);
		QTest::keyClicks(field, "15");
		EXPECT_EQ(field->text(), "0.15" + shown.mid(2));
		EXPECT_EQ(field->cursorPosition(), 4);
		QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
		if (field->text() != shown)
			QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
		EXPECT_EQ(field->text(), shown);
		QTest::keyClick(field, Qt::Key_Return);
		EXPECT_EQ(stack().count(), 0);
	}
}

// The sd field shows µ × d as the calculation uses it: the stored µ, not the
// rounded one shown, and for a foil the edited µ, not its material's sd.
TEST_F(FieldLimits, TheSdFieldShowsTheCalculatedValue) {
	struct Case { int column; const char* mu; double sd; };
	const Case cases[] = {
		{2, "5000", 5000 * 0.0002},		// the retarder: 1 m, not its 2 m
		{3, "227.8", 227.8 * 0.16},		// glass wool 160 mm: 36.448 m, not 228 x 0.16
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.mu);
		openProject(timberFrameWall());
		confirm(c.column, "lineEditMu", c.mu);
		EXPECT_EQ(child("lineEdit_sdValue")->text(), Material::materialValueFormatter(Material::MPT_SdValue, c.sd));
	}
	EXPECT_NE(Material::materialValueFormatter(Material::MPT_SdValue, 227.8 * 0.16),
			  Material::materialValueFormatter(Material::MPT_SdValue, 228 * 0.16)) << "the case tells the two apart";
}

// An empty name is refused in the field: red, the layer keeps its name, no command.
TEST_F(FieldLimits, AnEmptyMaterialNameIsRefused) {
	for (const char* name : {"", "   "}) {
		SCOPED_TRACE(testing::Message() << "'" << name << "'");
		openProject(timberFrameWall());
		clickColumn(3);
		QLineEdit* field = child<QLineEdit>("lineEditMaterialName");
		clickInto(field);
		QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
		QTest::keyClick(field, Qt::Key_Delete);
		QTest::keyClicks(field, name);
		QTest::keyClick(field, Qt::Key_Return);
		EXPECT_EQ(glassWoolLayer().material.name, "Glass wool");
		EXPECT_EQ(stack().count(), 0);
		EXPECT_TRUE(isRed(field));
		EXPECT_FALSE(field->toolTip().isEmpty());
		if (QString(name).isEmpty()) {
			EXPECT_FALSE(T2Test::grabToPng(m_window.get(), "material_name_refused").isEmpty());
		}
		typeInto(field, "Rock wool");
		EXPECT_FALSE(isRed(field));
	}
}

// The layer panel's name stops at its limit and says so; a longer name read from a file is shown
// whole, also when an undo brings it back, and passing through the field never cuts it.
TEST_F(FieldLimits, MaterialNameStopsAtItsLimitButALongerNameReadStaysWhole) {
	const QString longName(TextLimits::NAME + 45, 'L');
	std::vector<MaterialLayer> wall = timberFrameWall();
	wall[0].material.name = longName;
	openProject(wall);
	clickColumn(2);
	QLineEdit* field = child<QLineEdit>("lineEditMaterialName");
	typeInto(field, QString(TextLimits::NAME + 1, 'S'));
	EXPECT_EQ(QToolTip::text(), "At most 255 characters.");
	QTest::keyClick(field, Qt::Key_Return);
	EXPECT_EQ(layers()[1].material.name, QString(TextLimits::NAME, 'S'));

	clickColumn(1);
	EXPECT_EQ(field->text(), longName);
	clickInto(field);
	QTest::keyClick(field, Qt::Key_End);
	QTest::keyClicks(field, "x");
	EXPECT_EQ(field->text(), longName);
	QTest::keyClick(field, Qt::Key_Return);
	EXPECT_EQ(stack().count(), 1);

	typeInto(field, "Brick");
	QTest::keyClick(field, Qt::Key_Return);
	EXPECT_EQ(layers()[0].material.name, "Brick");
	clickColumn(2);
	clickUndo();
	EXPECT_EQ(layers()[0].material.name, longName);
	EXPECT_EQ(field->text(), longName);
	clickInto(field);
	QTest::keyClick(field, Qt::Key_Return);
	EXPECT_EQ(layers()[0].material.name, longName);
	EXPECT_EQ(stack().index(), 1);
}

// No undo entry that changes nothing: the heat-flow button already checked,
// the material the layer has already.
TEST_F(FieldLimits, NoUndoEntryThatChangesNothing) {
	openProject(timberFrameWall());
	clickColumn(3);
	const std::string opened = documentSnapshot().toStdString();
	clickToolButton("actionHorizontalHeatFlow");
	EXPECT_EQ(stack().count(), 0);
	clickToolButton("actionHeatFlowDown");
	EXPECT_EQ(stack().count(), 1);
	clickToolButton("actionHeatFlowDown");
	EXPECT_EQ(stack().count(), 1);
	clickUndo();
	EXPECT_EQ(documentSnapshot().toStdString(), opened);

	// the material dialog hands its choice to this command
	const Material current = glassWoolLayer().material;
	T2_UndoChangeMaterial same(table(), "same", current, 2);
	EXPECT_FALSE(same.isValid());
	T2_UndoChangeMaterial other(table(), "other", particleBoard(), 2);
	EXPECT_TRUE(other.isValid());
}

// The heat-flow direction decides the inside surface resistance of the
// U-value for every construction, with or without an air layer.
TEST_F(FieldLimits, HeatFlowButtonsShowForEveryConstruction) {
	// a cellar floor: concrete 200 mm, EPS 60 mm, screed 50 mm; no air layer
	const std::vector<MaterialLayer> floor = {{windowTestMaterial("Screed", 1.4, 50, 0.03, 0.2, 0.01), 0.05},
											  {windowTestMaterial("EPS", 0.035, 60, 0.001, 0.9, 0), 0.06},
											  {windowTestMaterial("Concrete", 2.3, 100, 0.03, 0.15, 0.02), 0.2}};
	openProject(floor);
	QToolBar* bar = m_window->findChild<QToolBar*>("toolBarHeatFlowDirection");
	ASSERT_NE(bar, nullptr);
	EXPECT_TRUE(bar->isVisible());
	clickToolButton("actionHeatFlowDown");
	EXPECT_EQ(Project::instance().document()->m_projectInformation.m_heatFlowDirection, int(HeatFlowDownwards));
	// ISO 6946: Rsi 0.17 downwards, Rse 0.04
	const double layerResistance = 0.05 / 1.4 + 0.06 / 0.035 + 0.2 / 2.3;
	EXPECT_NEAR(Project::instance().document()->m_calculation.m_results.getUValue(),
				1 / (0.17 + layerResistance + 0.04), 1e-9);
	EXPECT_FALSE(T2Test::grabToPng(m_window.get(), "heat_flow_buttons_without_air_layer").isEmpty());
}

// Closing the window while a typed name is not confirmed neither crashes nor
// renames the layer: the window is half gone when the field loses its focus.
TEST_F(FieldLimits, DestroyingTheWindowDuringANameEditMakesNoEdit) {
	openProject(timberFrameWall());
	clickColumn(3);
	typeInto(child<QLineEdit>("lineEditMaterialName"), "Rock wool");
	m_window.reset();
	EXPECT_EQ(glassWoolLayer().material.name, "Glass wool");
	EXPECT_EQ(stack().count(), 0);
}

// A value that landed is shown as the document holds it and judged by what the
// document holds: where the field's rounding would carry it across a limit, the
// field shows every digit. λ 0.000001 is no "0.00000" refused as 0; w_sat
// 0.08313 just above the w95 0.083125 of w80 0.07 is no refused "0.0831".
TEST_F(FieldLimits, AValueThatLandedIsNeverShownRefused) {
	struct Case { const char* field; const char* text; double stored; };
	const Case cases[] = {
		{"lineEditLambda", "0.000001", 1e-6},
		{"lineEditWSat", "0.08313", 0.08313},
		{"lineEditW80", "0.4631", 0.4631},		// just below the 0.55 · 80/95 = 0.463158 of w_sat 0.55
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.field << " '" << c.text << "'");
		openProject(timberFrameWall());
		confirm(1, c.field, c.text);
		ASSERT_EQ(stack().count(), 1) << "the value landed";
		const Material& board = layers()[0].material;
		EXPECT_EQ(QString(c.field) == "lineEditLambda" ? board.m_lambda
				  : QString(c.field) == "lineEditWSat" ? board.w_sat : board.w_80, c.stored);
		for (const char* name : {"lineEditLambda", "lineEditW80", "lineEditWSat"}) {
			SCOPED_TRACE(name);
			Loom::ValidatingLineEdit* field = child(name);
			EXPECT_FALSE(isRed(field)) << field->text().toStdString() << ": " << field->toolTip().toStdString();
			EXPECT_TRUE(field->toolTip().isEmpty());
		}
		EXPECT_EQ(QLocale().toDouble(child(c.field)->text()), c.stored) << child(c.field)->text().toStdString();
	}
}

// The other way round: a value the range refuses (from a file) is shown red
// even where the rounding of the field would make it look acceptable, with
// digits enough to read back as what the document holds.
TEST_F(FieldLimits, AValueOutsideItsRangeIsShownRedWithItsOwnDigits) {
	struct Case { const char* field; InputQuantity quantity; double value; };
	// λ shows no decimals from 10 W/(mK) on, µ a single decimal of its mantissa from 10000 on
	const Case cases[] = {
		{"lineEditLambda", IQ_Lambda, inputRange(IQ_Lambda).max + 0.4},
		{"lineEditLambda", IQ_Lambda, inputRange(IQ_Lambda).max},
		{"lineEditMu", IQ_Mu, inputRange(IQ_Mu).max * (1 + 4e-7)},
		{"lineEditMu", IQ_Mu, inputRange(IQ_Mu).max},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.field << " " << c.value);
		std::vector<MaterialLayer> wall = timberFrameWall();
		if (c.quantity == IQ_Lambda)
			wall[0].material.setLambda(c.value);
		else
			wall[0].material.setMu(c.value);
		openProject(wall);
		clickColumn(1);
		Loom::ValidatingLineEdit* field = child(c.field);
		const bool refused = !inputRange(c.quantity).contains(c.value);
		EXPECT_EQ(isRed(field), refused) << field->text().toStdString();
		EXPECT_EQ(field->toolTip().isEmpty(), !refused);
		if (refused) {
			EXPECT_EQ(QLocale().toDouble(field->text()), c.value) << field->text().toStdString();
		}
	}
}

// Every red field says why for what it holds now, naming its limits: a text
// that is no number in the moisture fields too, and after a refused number.
TEST_F(FieldLimits, EveryRedFieldSaysWhyForWhatItHoldsNow) {
	const char* const garbage[] = {"", "   ", "abc", "--1", "1,5", "nan", "inf"};
	struct Field { const char* name; int column; InputQuantity quantity; };
	const Field fields[] = {
		{"lineEditWidth", 1, IQ_Width}, {"lineEditLambda", 1, IQ_Lambda}, {"lineEditMu", 1, IQ_Mu},
		{"lineEditW80", 1, IQ_W80}, {"lineEditWSat", 1, IQ_Wsat}, {"lineEditAw", 1, IQ_Aw},
		{"lineEditClimateRH", 5, IQ_RelativeHumidity}, {"lineEditClimateRT", 5, IQ_SurfaceResistance},
		{"lineEditClimateT", 0, IQ_Temperature}, {"lineEditCondensationTime", 0, IQ_PeriodLength},
	};
	openProject(timberFrameWall());
	chooseCustomConditions(0);
	for (const Field& f : fields) {
		clickColumn(f.column);
		Loom::ValidatingLineEdit* field = child(f.name);
		const ValueRange& range = inputRange(f.quantity);
		const double factor = f.quantity == IQ_Width ? 1000 : f.quantity == IQ_Aw ? 60 : 1;
		for (const char* text : garbage) {
			SCOPED_TRACE(testing::Message() << f.name << " '" << text << "'");
			typeInto(field, text);
			if (QString(text).isEmpty())
				QTest::keyClick(field, Qt::Key_Delete);
			EXPECT_TRUE(isRed(field));
			EXPECT_TRUE(field->toolTip().contains(inputNumber(range.min * factor))) << field->toolTip().toStdString();
			EXPECT_TRUE(field->toolTip().contains(inputNumber(range.max * factor))) << field->toolTip().toStdString();
		}
		clickColumn(f.column == 1 ? 0 : 1);		// the panel shows the document's values again
	}

	// the tip of a refused number gives way to the one of the text that follows
	clickColumn(1);
	Loom::ValidatingLineEdit* w80 = child("lineEditW80");
	typeInto(w80, "0.5");		// w95 0.59375 of the board's w_sat 0.55: refused by the pair rule
	const QString pairTip = w80->toolTip();
	EXPECT_TRUE(pairTip.contains(inputNumber(0.55 * 80 / 95))) << pairTip.toStdString();
	typeInto(w80, "abc");
	EXPECT_NE(w80->toolTip(), pairTip);
	EXPECT_TRUE(w80->toolTip().contains(inputNumber(inputRange(IQ_W80).max))) << w80->toolTip().toStdString();
}

// A typed value is applied, or it stays in the field red with the reason:
// values closer than 1e-4 to the stored one are edits like any other, and a
// width too small to be a width in metres is refused where it was typed.
TEST_F(FieldLimits, ATypedValueIsAppliedOrVisiblyRefused) {
	struct Case { int column; const char* field; const char* text; double stored; };
	const Case cases[] = {
		{5, "lineEditClimateRT", "0.04004", 0.04004},
		{5, "lineEditClimateRH", "80.00005", 80.00005},
		{5, "lineEditClimateT", "-4.99995", -4.99995},
		{0, "lineEditCondensationTime", "90.00005", 90.00005},
		{1, "lineEditWidth", "5e-324", 0},		// 0 m: refused
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.field << " '" << c.text << "'");
		openProject(timberFrameWall());
		chooseCustomConditions(0);
		const std::string before = documentSnapshot().toStdString();
		confirm(c.column, c.field, c.text);
		Loom::ValidatingLineEdit* field = child(c.field);
		const bool applied = stack().count() == 1;
		EXPECT_EQ(applied, !(QString(c.field) == "lineEditWidth"));
		if (applied) {
			EXPECT_FALSE(isRed(field));
			EXPECT_EQ(QLocale().toDouble(field->text()), c.stored) << field->text().toStdString();
			EXPECT_NE(documentSnapshot().toStdString(), before);
		}
		else {
			EXPECT_TRUE(isRed(field));
			EXPECT_EQ(field->text(), c.text);
			EXPECT_TRUE(field->toolTip().contains(inputNumber(inputRange(IQ_Width).min))) << field->toolTip().toStdString();
			EXPECT_EQ(documentSnapshot().toStdString(), before);
		}
	}
}

// A material read with both moisture contents wrong (w80 0 / w_sat 1.5, or the
// 0 / 0 of a first-edition block without its moisture lines) is corrected in
// the panel in either order: each field refuses only for its own range, and
// for the pair rule only against a partner value that is valid itself.
TEST_F(FieldLimits, BothWrongMoistureContentsAreCorrectedInEitherOrder) {
	struct Case { double w80; double wsat; bool w80First; };
	const Case cases[] = {{0, 1.5, true}, {0, 1.5, false}, {0, 0, true}, {0, 0, false}};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "w80 " << c.w80 << " / w_sat " << c.wsat << ", "
										<< (c.w80First ? "w80" : "w_sat") << " first");
		std::vector<MaterialLayer> wall = timberFrameWall();
		wall[0].material.w_80 = c.w80;
		wall[0].material.w_sat = c.wsat;
		openProject(wall);
		clickColumn(1);
		Loom::ValidatingLineEdit* w80 = child("lineEditW80");
		Loom::ValidatingLineEdit* wsat = child("lineEditWSat");
		EXPECT_TRUE(isRed(w80));
		EXPECT_TRUE(isRed(wsat));
		EXPECT_FALSE(layers()[0].material.isValid());

		const char* first = c.w80First ? "lineEditW80" : "lineEditWSat";
		confirm(1, first, c.w80First ? "0.01" : "0.9");
		ASSERT_EQ(stack().count(), 1) << "the first correction landed";
		EXPECT_FALSE(isRed(child(first)));
		Loom::ValidatingLineEdit* other = c.w80First ? wsat : w80;
		EXPECT_TRUE(isRed(other)) << "the other value is still wrong";
		EXPECT_TRUE(other->toolTip().contains(inputNumber(inputRange(c.w80First ? IQ_Wsat : IQ_W80).max)))
			<< other->toolTip().toStdString();

		confirm(1, c.w80First ? "lineEditWSat" : "lineEditW80", c.w80First ? "0.9" : "0.01");
		ASSERT_EQ(stack().count(), 2) << "the second correction landed";
		EXPECT_EQ(layers()[0].material.w_80, 0.01);
		EXPECT_EQ(layers()[0].material.w_sat, 0.9);
		EXPECT_FALSE(isRed(w80));
		EXPECT_FALSE(isRed(wsat));
		EXPECT_TRUE(layers()[0].material.isValid());
		EXPECT_TRUE(Project::instance().document()->m_inputData.faults().isEmpty());
	}
}

// A value without digits to lose shows in the field's fixed format, not as a power of
// ten: the glass wool's Aw 0 reads "0.0000" (not "0.00e+00") in every language.
TEST_F(FieldLimits, ZeroShowsInTheFieldsFixedFormat) {
	const std::pair<const char*, const char*> cases[] = {{"en", "0.0000"}, {"de", "0,0000"}, {"pl", "0,0000"}};
	for (const auto& [language, shown] : cases) {
		SCOPED_TRACE(language);
		LanguageScope scope(language);
		newWindow();
		openProject(timberFrameWall());
		clickColumn(3);
		Loom::ValidatingLineEdit* aw = child("lineEditAw");
		EXPECT_EQ(aw->text(), shown);
		EXPECT_FALSE(isRed(aw));
		// confirming the value as shown changes nothing
		clickInto(aw);
		QTest::keyClick(aw, Qt::Key_Return);
		EXPECT_EQ(stack().count(), 0);
	}
}

// A foil given by its sd value gets the width sd / µ in a layer: the database dialog
// refuses sd 1500 m with µ 100 (15 m) red with the reason, takes it with µ 1000, and the
// layer the material is then chosen for is 1.5 m wide and calculated.
TEST_F(FieldLimits, AFoilSavedInTheDatabaseDialogIsTakenInALayer) {
	DatabaseSandbox sandbox;
	Material start = windowTestMaterial("Alu foil", 160, 50, 0.0001, 0.001, 0);
	start.cat = MaterialCategory(MaterialCategory::FoilsAndWaterproofing);
	MaterialEditDialog dialog(start);
	dialog.show();
	QComboBox* type = dialog.findChild<QComboBox*>("comboBoxType");
	type->setFocus();
	QTest::keyClick(type, Qt::Key_End);
	ASSERT_EQ(type->currentText(), "Foil");
	Loom::ValidatingLineEdit* sd = dialog.findChild<Loom::ValidatingLineEdit*>("lineEdit_sd");
	Loom::ValidatingLineEdit* mu = dialog.findChild<Loom::ValidatingLineEdit*>("lineEdit_mew");
	QPushButton* ok = dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
	struct Step { const char* mu; bool taken; };
	for (const Step& step : {Step{"100", false}, Step{"1000", true}}) {
		SCOPED_TRACE(step.mu);
		typeInto(sd, "1500");
		typeInto(mu, step.mu);
		EXPECT_EQ(ok->isEnabled(), step.taken);
		EXPECT_EQ(isRed(sd), !step.taken);
		EXPECT_EQ(sd->toolTip(), step.taken ? QString()
						: QString::fromUtf8("A layer of this foil is sd/µ = 15 m wide; the width must be above 0 m and at most 10 m."));
		T2Test::grabToPng(&dialog, QString("foil_sd_1500_mu_%1").arg(step.mu));
	}
	const unsigned int id = DatabaseSandbox::materials().add(dialog.material());
	dialog.close();

	openProject(timberFrameWall());
	clickColumn(2);
	chooseMaterialForCurrentLayer(m_window.get(), id);
	EXPECT_EQ(layers()[1].material.name, "Alu foil");
	EXPECT_DOUBLE_EQ(layers()[1].m_width, 1500.0 / 1000);
	Loom::ValidatingLineEdit* width = child("lineEditWidth");
	EXPECT_FALSE(width->isEnabled());
	EXPECT_EQ(width->text(), "1500");
	EXPECT_TRUE(Project::instance().document()->m_inputData.faults().isEmpty());
	EXPECT_NE(Project::instance().document()->m_calculation.m_results.m_resultCode, int(Results::RC_InvalidInput));
	T2Test::grabToPng(m_window.get(), "foil_from_the_database_dialog");
}
