/*
 * Tests the climate panel's editing through fixture helpers that pick the side (showSide), the
 * period (showPeriod) and the standard (useStandard), or type and confirm a value (enter). Each
 * test then checks the widgets, the document's climate, the project's undo stack and the
 * Project::modified signal. The same line edits show the warm or cold side in the winter or summer
 * period, so a test selects side and period before it reads or types a field. Refused entries must
 * never reach the stack, and undo and redo must bring back both the document and what the panel
 * shows. The last free test checks WinterTemperatureValidator on its own, without a project.
 */
#include "ClimatePanelFixture.h"
#include "LanguageScope.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>

#include "T2_ClimateGroups.h"
#include "T2_UndoHeatFlowDirection.h"
#include "T2_WinterTemperatureValidator.h"

namespace {

// The degree sign is built from its Unicode code point, so the expected messages do not depend on
// how the source file is encoded.
const QString Degree = QString(QChar(0x00B0));

} // namespace

// Only setText is called, with no Return, so validation runs but no command is made; a valid entry
// must leave an empty tooltip. The limits are: periods above 0 and at most 365 d, temperature from
// -40 to 80 °C, humidity from 0 to 100 %, and resistance above 0 and at most 1 m²K/W. So "0" fails
// for a period and for resistance because their lower bound is exclusive, while "0" passes for
// humidity.
TEST_F(ClimatePanelTest, FieldLimitsAndMessages) {
	// Custom conditions keep every field enabled, so each one can be typed into.
	useStandard(AssessmentConditions::ST_Custom);
	showPeriod(false);	// the temperature limits apply in the evaporation period
	// the ranges the project check applies to the values of a file
	const QString periodMessage = "The condensation period must be above 0 d and at most 365 d.";
	const QString dryingMessage = "The evaporation period must be above 0 d and at most 365 d.";
	const QString temperatureMessage = "The temperature must be at least -40 " + Degree + "C and at most 80 " + Degree + "C.";
	const QString humidityMessage = "The relative humidity must be at least 0 % and at most 100 %.";
	const QString resistanceMessage = "The surface resistance must be above 0 m²K/W and at most 1 m²K/W.";
	// Huge, infinite and NaN texts get the same range message as plain out-of-range numbers, so
	// the tooltip never says which of these applied.
	const struct { const char* field; const char* text; bool valid; QString message; } cases[] = {
		{ "lineEditCondensationTime", "0", false, periodMessage },
		{ "lineEditCondensationTime", "0.1", true, "" },
		{ "lineEditCondensationTime", "365", true, "" },
		{ "lineEditCondensationTime", "365.1", false, periodMessage },
		{ "lineEditDryingTime", "1e300", false, dryingMessage },
		{ "lineEditDryingTime", "nan", false, dryingMessage },
		{ "lineEditClimateT", "-40.1", false, temperatureMessage },
		{ "lineEditClimateT", "80.1", false, temperatureMessage },
		{ "lineEditClimateT", "-40", true, "" },
		{ "lineEditClimateT", "80", true, "" },
		{ "lineEditClimateT", "1e300", false, temperatureMessage },
		{ "lineEditClimateT", "inf", false, temperatureMessage },
		{ "lineEditClimateRH", "-0.1", false, humidityMessage },
		{ "lineEditClimateRH", "100.1", false, humidityMessage },
		{ "lineEditClimateRH", "0", true, "" },
		{ "lineEditClimateRH", "100", true, "" },
		{ "lineEditClimateRT", "0", false, resistanceMessage },
		{ "lineEditClimateRT", "-0.1", false, resistanceMessage },
		{ "lineEditClimateRT", "300", false, resistanceMessage },
		{ "lineEditClimateRT", "0.001", true, "" },
		{ "lineEditClimateRT", "1", true, "" },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(std::string(c.field) + " " + c.text);
		Loom::ValidatingLineEdit* f = field(c.field);
		f->setText(c.text);
		EXPECT_EQ(f->isValid(), c.valid);
		EXPECT_EQ(f->toolTip(), c.message);
	}
}

TEST_F(ClimatePanelTest, CondensationTemperatureWarmSideNotBelowColdSide) {
	useStandard(AssessmentConditions::ST_Custom);
	// standard 2 leaves the presets: inside 20 C, outside -5 C
	// the rule in plain words, with the other side's temperature as the limit; equal is accepted
	const QString colder = "In winter the temperature on the warm side must not be below the one on the cold side, "
						   "-5 " + Degree + "C; the same temperature is accepted.";
	const QString warmer = "In winter the temperature on the cold side must not be above the one on the warm side, "
						   "20 " + Degree + "C; the same temperature is accepted.";
	const QString range = "The temperature must be at least -40 " + Degree + "C and at most 80 " + Degree + "C.";
	// The warm-side rule compares with the cold side's winter temperature (-5 °C) and the
	// cold-side rule with the warm side's (20 °C). -5 on the inside is accepted because equality
	// is allowed, while -5.1 fails. 85 fails with the range message, so the range check is
	// reported ahead of the pairing rule.
	const struct { bool inside; const char* text; bool valid; QString message; } cases[] = {
		{ true, "-5", true, "" },			// equal to the cold side
		{ true, "-5.1", false, colder },
		{ true, "80", true, "" },
		{ true, "85", false, range },		// the warm-side rule alone would take it
		{ false, "20", true, "" },
		{ false, "20.1", false, warmer },
		{ false, "-45", false, range },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(std::string(c.inside ? "inside " : "outside ") + c.text);
		// The one temperature field serves both sides, so the side is switched before every case,
		// and its validator then compares with the other side.
		showSide(c.inside);
		Loom::ValidatingLineEdit* f = field("lineEditClimateT");
		f->setText(c.text);
		EXPECT_EQ(f->isValid(), c.valid);
		// Both sides are compared as std::string so that a mismatch prints as readable text.
		EXPECT_EQ(f->toolTip().toStdString(), c.message.toStdString());
	}
}

TEST_F(ClimatePanelTest, StandardDecidesEditableFieldsAndPresetLists) {
	const QStringList customInside = climateGroups().getStrings(false, AssessmentConditions::ST_Custom);
	const struct {
		AssessmentConditions::StandardType standard;
		bool editable;
		QStringList inside;
		QStringList outside;
	} cases[] = {
		{ AssessmentConditions::ST_DIN4108_2001, false,
		  { "DIN 4108-3 2001 Indoor climate, heat flow direction downwards",
			"DIN 4108-3 2001 Indoor climate, heat flow direction horizontal and upwards" },
		  { "DIN 4108-3 2001 Outdoor, boundary to ground", "DIN 4108-3 2001 Outdoor, boundary to outside",
			"DIN 4108-3 2001 Outdoor, boundary to ventilated air space" } },
		{ AssessmentConditions::ST_DIN4108_2024, false,
		  { "DIN 4108-3_2024 Indoor climate" }, { "DIN 4108-3_2024 Outdoor climate" } },
	};
	// Each standard is checked on both sides. The side is shown before the standard is chosen, so
	// changing the standard must rebuild the preset list for the side already on screen.
	for (const auto& c : cases) {
		for (bool inside : { true, false }) {
			SCOPED_TRACE(QString("standard %1 %2").arg(c.standard).arg(inside ? "inside" : "outside").toStdString());
			showSide(inside);
			useStandard(c.standard);
			// Under a DIN standard all five value fields are disabled; only the standard's own
			// presets are offered.
			for (const char* name : { "lineEditClimateT", "lineEditClimateRH", "lineEditClimateRT",
									  "lineEditCondensationTime", "lineEditDryingTime" })
				EXPECT_EQ(field(name)->isEnabled(), c.editable) << name;
			auto* presets = child<QComboBox>("comboBoxClimatePresets");
			QStringList shown;
			for (int i = 0; i < presets->count(); ++i)
				shown << presets->itemText(i);
			EXPECT_EQ(shown, inside ? c.inside : c.outside);
			// The assessment combo box stores the standard's enum value as item data, so it is
			// read back as an int.
			EXPECT_EQ(child<QComboBox>("comboBoxAssessmentType")->currentData().toInt(), int(c.standard));
		}
	}
	// custom conditions: every field editable, all presets of the side offered
	for (bool inside : { true, false }) {
		showSide(inside);
		useStandard(AssessmentConditions::ST_Custom);
		for (const char* name : { "lineEditClimateT", "lineEditClimateRH", "lineEditClimateRT",
								  "lineEditCondensationTime", "lineEditDryingTime" })
			EXPECT_TRUE(field(name)->isEnabled()) << name;
		auto* presets = child<QComboBox>("comboBoxClimatePresets");
		// With custom conditions the list holds every preset of the side: 11 inside and 6 outside,
		// including the side's custom entry.
		EXPECT_EQ(presets->count(), inside ? 11 : 6);
		EXPECT_NE(presets->findText(inside ? "Custom climate conditions, indoor" : "Custom climate conditions, outdoor"), -1);
		// A preset of the other side must be absent, so the list is filtered by side as well as by
		// standard.
		EXPECT_EQ(presets->findText(inside ? "DIN EN ISO 6946 Outdoor climate" : "DIN 4108-3_2024 Indoor climate"), -1);
	}
	// Switching sides and standards through the fixture left no undo entry.
	EXPECT_EQ(stack().count(), 0);
}

TEST_F(ClimatePanelTest, WinterAndSummerShowTheirPeriod) {
	// default project: DIN 4108-3 2024; the evaporation climate comes from
	// 1700 Pa saturation at the plane (about 14.94 C) and 1200 Pa on both sides
	const struct { bool inside; double winterT, winterRH, summerT, summerRH, rs; const char* preset; } cases[] = {
		{ true, 20, 50, 14.94, 1200.0 / 1700 * 100, 0.25, "DIN 4108-3_2024 Indoor climate" },
		{ false, -5, 80, 14.94, 1200.0 / 1700 * 100, 0.04, "DIN 4108-3_2024 Outdoor climate" },
	};
	// Default project (DIN 4108-3 2024): in winter the inside shows 20 °C and 50 %, the outside -5
	// °C and 80 %. In summer both sides show about 14.94 °C and 1200/1700·100 ≈ 70.588 %. The
	// surface resistance is the same in both periods: 0.25 inside and 0.04 outside.
	for (const auto& c : cases) {
		SCOPED_TRACE(c.inside);
		showSide(c.inside);
		showPeriod(true);
		auto* presets = child<QComboBox>("comboBoxClimatePresets");
		EXPECT_DOUBLE_EQ(number(field("lineEditClimateT")->text()), c.winterT);
		EXPECT_DOUBLE_EQ(number(field("lineEditClimateRH")->text()), c.winterRH);
		EXPECT_DOUBLE_EQ(number(field("lineEditClimateRT")->text()), c.rs);
		// Presets can be chosen only in winter; in summer the preset box is disabled.
		EXPECT_TRUE(presets->isEnabled());
		EXPECT_EQ(presets->currentText(), c.preset);

		showPeriod(false);
		// The tolerances allow for the rounding of the shown text; the humidity, for example, is
		// displayed as 70.5882.
		EXPECT_NEAR(number(field("lineEditClimateT")->text()), c.summerT, 0.01);
		EXPECT_NEAR(number(field("lineEditClimateRH")->text()), c.summerRH, 1e-4);
		EXPECT_DOUBLE_EQ(number(field("lineEditClimateRT")->text()), c.rs);
		EXPECT_FALSE(presets->isEnabled());
		showPeriod(true);
	}
	// Only switching what is shown, so nothing reached the stack.
	EXPECT_EQ(stack().count(), 0);
}

// Values of no preset are custom conditions in every language, wherever the custom entry sorts
// among the preset names (in Polish after the DIN presets); showing them pushes no command.
TEST_F(ClimatePanelTest, ValuesMatchingNoPresetShowTheCustomEntryInEveryLanguage) {
	// Each case sets one value that matches no preset, then expects the side's custom entry,
	// translated, to be the current text.
	struct Case { bool inside; ValueType value; double v; const char* custom; };
	const Case cases[] = {
		{true, VT_RelativeHumidity, 66, "Custom climate conditions, indoor"},
		{true, VT_Temperature, 21.5, "Custom climate conditions, indoor"},
		{false, VT_Temperature, -7, "Custom climate conditions, outdoor"},
	};
	// The LanguageScope holds the language for this loop pass only, so the preset names and the
	// custom entry are looked up in that language.
	for (const char* language : {"en", "de", "pl"}) {
		LanguageScope scope(language);
		for (const Case& c : cases) {
			SCOPED_TRACE(std::string(language) + " " + c.custom);
			// A new project for each case keeps values from the previous case out. The single
			// brick layer gives the document input data before the climate is changed directly.
			Project::instance().create();
			document()->m_inputData.m_layers = {MaterialLayer(Material("Brick", MaterialCategory(MaterialCategory::BuildingBrick),
				"", "", "", "", 1800, 0.8, 10, 0.01, 0.3, 0.1, 17), 0.24)};
			climate().setType(AssessmentConditions::ST_Custom);
			climate().setSingleValue(c.value, PT_Condensation, c.inside, c.v);
			// The climate is changed behind the panel, then the data is marked modified. The panel
			// must pick the change up when the side is shown again below.
			Project::instance().setModified(Project::MT_Data);
			// the list is built anew for the side, in the language
			showSide(!c.inside);
			showSide(c.inside);
			// The expected text is translated in the "QObject" context, the same as the entry, so
			// the check works in every language.
			EXPECT_EQ(child<QComboBox>("comboBoxClimatePresets")->currentText(),
					  QCoreApplication::translate("QObject", c.custom));
			EXPECT_EQ(stack().count(), 0);
		}
	}
}

// Each change of standard in the combo box is one undo command. Undoing or redoing it must also
// restore which fields are enabled, the period lengths shown and the preset shown.
TEST_F(ClimatePanelTest, StandardChoiceIsOneCommandWhoseRunsUpdateThePanel) {
	auto* standards = child<QComboBox>("comboBoxAssessmentType");
	// Selecting the standard the project already has pushes nothing.
	standards->setCurrentIndex(standards->findData(int(AssessmentConditions::ST_DIN4108_2024)));
	EXPECT_EQ(stack().count(), 0);	// the standard the project has

	standards->setCurrentIndex(standards->findData(int(AssessmentConditions::ST_DIN4108_2001)));
	ASSERT_EQ(stack().count(), 1);
	EXPECT_EQ(stack().undoText(), "change of the assessment type");
	EXPECT_EQ(climate().type(), AssessmentConditions::ST_DIN4108_2001);
	// DIN 4108-3 2001: 60 days at -10 C / 80 %, 90 days drying
	EXPECT_DOUBLE_EQ(climate().condensationTime(true), 60);
	// Switching to DIN 4108-3 2001 sets a condensation period of 60 days, and the field shows it
	// at once.
	EXPECT_DOUBLE_EQ(number(field("lineEditCondensationTime")->text()), 60);

	standards->setCurrentIndex(standards->findData(int(AssessmentConditions::ST_Custom)));
	ASSERT_EQ(stack().count(), 2);
	EXPECT_TRUE(field("lineEditCondensationTime")->isEnabled());
	EXPECT_TRUE(field("lineEditClimateT")->isEnabled());

	stack().undo();
	EXPECT_EQ(climate().type(), AssessmentConditions::ST_DIN4108_2001);
	// Undo moves the combo box back as well as the document, and disables the fields again.
	EXPECT_EQ(standards->currentData().toInt(), int(AssessmentConditions::ST_DIN4108_2001));
	EXPECT_FALSE(field("lineEditCondensationTime")->isEnabled());
	EXPECT_FALSE(field("lineEditClimateT")->isEnabled());
	stack().undo();
	EXPECT_EQ(climate().type(), AssessmentConditions::ST_DIN4108_2024);
	// The second undo reaches the project's starting state: a 90-day condensation period and the
	// 2024 indoor preset.
	EXPECT_DOUBLE_EQ(number(field("lineEditCondensationTime")->text()), 90);
	EXPECT_EQ(child<QComboBox>("comboBoxClimatePresets")->currentText(), "DIN 4108-3_2024 Indoor climate");
	stack().redo();
	stack().redo();
	EXPECT_EQ(climate().type(), AssessmentConditions::ST_Custom);
	EXPECT_TRUE(field("lineEditCondensationTime")->isEnabled());
	// Redo runs the existing commands again and adds none.
	EXPECT_EQ(stack().count(), 2);

	// from custom conditions to a standard and back by undo: editable again
	standards->setCurrentIndex(standards->findData(int(AssessmentConditions::ST_DIN4108_2024)));
	ASSERT_EQ(stack().count(), 3);
	EXPECT_FALSE(field("lineEditDryingTime")->isEnabled());
	// Undoing a change from custom to a standard must enable the value fields again.
	stack().undo();
	EXPECT_EQ(standards->currentData().toInt(), int(AssessmentConditions::ST_Custom));
	EXPECT_TRUE(field("lineEditDryingTime")->isEnabled());
	EXPECT_TRUE(field("lineEditClimateRH")->isEnabled());
	EXPECT_EQ(stack().count(), 3);
}

TEST_F(ClimatePanelTest, ValueCommandsWriteTheirPeriodAndUndoRestoresFieldAndDocument) {
	// custom values that no standard has, so that the standard stays custom
	climate().setSingleValue(VT_Temperature, PT_Condensation, true, 19);
	// Custom conditions keep all fields editable, so every case below can be typed.
	useStandard(AssessmentConditions::ST_Custom);
	using CondGetter = const BoundaryCondition& (AssessmentConditions::*)() const;
	// Each case names the field and side/period to show, plus the getter and the data member where
	// the typed value must end up, and the expected undo text.
	const struct {
		bool inside; bool condensation; const char* field; const char* typed;
		CondGetter condition; double BoundaryCondition::* member; const char* text;
	} cases[] = {
		{ true, true, "lineEditClimateT", "21", &AssessmentConditions::condensationInsideCond,
		  &BoundaryCondition::m_temperature, "change of the winter temperature on the warm side" },
		{ true, true, "lineEditClimateRH", "55", &AssessmentConditions::condensationInsideCond,
		  &BoundaryCondition::m_relativeHumidity, "change of the winter relative humidity on the warm side" },
		{ false, false, "lineEditClimateT", "10", &AssessmentConditions::evaporationOutsideCond,
		  &BoundaryCondition::m_temperature, "change of the summer temperature on the cold side" },
		{ false, false, "lineEditClimateRH", "75", &AssessmentConditions::evaporationOutsideCond,
		  &BoundaryCondition::m_relativeHumidity, "change of the summer relative humidity on the cold side" },
		// shown in the evaporation period, but the resistance of the condensation period is the one used
		{ true, false, "lineEditClimateRT", "0.2", &AssessmentConditions::condensationInsideCond,
		  &BoundaryCondition::m_surfaceResistance, "change of the surface resistance on the warm side" },
		{ false, true, "lineEditClimateRT", "0.08", &AssessmentConditions::condensationOutsideCond,
		  &BoundaryCondition::m_surfaceResistance, "change of the surface resistance on the cold side" },
	};
	// The stack is cleared at the start of each case, so the expected count is always 1.
	for (const auto& c : cases) {
		SCOPED_TRACE(std::string(c.field) + " " + c.typed);
		stack().clear();
		showSide(c.inside);
		showPeriod(c.condensation);
		Loom::ValidatingLineEdit* f = field(c.field);
		// Reads the stored value through the getter pointer and then the data member pointer, for
		// example condensationInsideCond().m_temperature.
		const double before = (climate().*c.condition)().*c.member;
		const QString shownBefore = f->text();
		const AssessmentConditions untouched = climate();
		QSignalSpy modified(&Project::instance(), &Project::modified);
		// A neutral column is selected first. The edit must move the table to column 0 for the
		// warm side or to column 3 for the cold side.
		table.setCurrentCell(0, 1);

		enter(f, c.typed);
		ASSERT_EQ(stack().count(), 1);
		EXPECT_EQ(stack().undoText(), c.text);
		EXPECT_DOUBLE_EQ((climate().*c.condition)().*c.member, number(c.typed));
		EXPECT_EQ(table.currentColumn(), c.inside ? 0 : 3);
		// One edit emits exactly one modified signal, of type MT_Data.
		ASSERT_EQ(modified.count(), 1);
		EXPECT_EQ(modified.at(0).at(0).toInt(), int(Project::MT_Data));

		// the same value again is refused
		enter(f, c.typed);
		EXPECT_EQ(stack().count(), 1);

		showPeriod(!c.condensation);	// the run shows the period of the edit again
		stack().undo();
		// After undo the field shows its old text again, and the radio buttons are back on the
		// period the edit was made in.
		EXPECT_EQ(f->text(), shownBefore);
		EXPECT_EQ(child<QRadioButton>("radioButtonWinter")->isChecked(), c.condensation);
		EXPECT_DOUBLE_EQ((climate().*c.condition)().*c.member, before);
		// isEqual against the full copy shows that the undo touched nothing else in the climate.
		EXPECT_TRUE(climate().isEqual(untouched));
		stack().redo();
		EXPECT_DOUBLE_EQ(number(f->text()), number(c.typed));
		EXPECT_EQ(stack().count(), 1);
		// the panel refreshed from the document shows the same
		showSide(c.inside);
		EXPECT_DOUBLE_EQ(number(f->text()), number(c.typed));
		// Undo leaves the original values in place for the next case.
		stack().undo();
	}
}

// Every refused text must leave the field invalid with a message, push no command and emit no
// modified signal. Refused texts include NaN, infinities, an overflowing exponent, non-numbers,
// out-of-range numbers and exclusive bounds such as resistance "0" or drying "0".
TEST_F(ClimatePanelTest, RefusedClimateEntriesNeverReachACommand) {
	useStandard(AssessmentConditions::ST_Custom);
	const AssessmentConditions before = climate();
	const struct { bool inside; bool condensation; const char* field; const char* text; } cases[] = {
		{ true, true, "lineEditClimateT", "nan" },
		{ true, true, "lineEditClimateT", "inf" },
		{ true, true, "lineEditClimateT", "1e400" },
		{ true, true, "lineEditClimateT", "85" },
		{ false, true, "lineEditClimateT", "-60" },
		{ true, false, "lineEditClimateT", "-inf" },
		{ true, false, "lineEditClimateT", "80.5" },
		{ true, true, "lineEditClimateRH", "nan" },
		{ true, true, "lineEditClimateRH", "inf" },
		{ false, false, "lineEditClimateRH", "100.5" },
		{ true, true, "lineEditClimateRH", "-3" },
		{ true, true, "lineEditClimateRT", "nan" },
		{ false, true, "lineEditClimateRT", "inf" },
		{ true, true, "lineEditClimateRT", "0" },
		{ true, true, "lineEditClimateRT", "abc" },
		{ true, true, "lineEditCondensationTime", "nan" },
		{ true, true, "lineEditCondensationTime", "366" },
		{ true, true, "lineEditDryingTime", "inf" },
		{ true, true, "lineEditDryingTime", "0" },
	};
	// One spy covers the whole loop, so the final count of 0 covers every case.
	QSignalSpy modified(&Project::instance(), &Project::modified);
	for (const auto& c : cases) {
		SCOPED_TRACE(std::string(c.field) + " " + c.text);
		showSide(c.inside);
		showPeriod(c.condensation);
		Loom::ValidatingLineEdit* f = field(c.field);
		enter(f, c.text);
		EXPECT_EQ(stack().count(), 0);
		EXPECT_FALSE(f->isValid());
		EXPECT_FALSE(f->toolTip().isEmpty());
	}
	EXPECT_EQ(modified.count(), 0);
	EXPECT_TRUE(climate().isEqual(before));
	// The condensation period keeps the project's 90 days, although "nan" and "366" were typed
	// into it.
	EXPECT_DOUBLE_EQ(climate().condensationTime(true), 90);
}

// A preset on one side writes its temperature, humidity and resistance as one command, and leaves
// the other side alone. Undo brings back values that match no preset.
TEST_F(ClimatePanelTest, PresetOnOneSideKeepsTheOtherSideAndUndoRestoresValuesWithoutPreset) {
	useStandard(AssessmentConditions::ST_Custom);
	// values that match no preset on both sides
	climate().setSingleValue(VT_Temperature, PT_Condensation, true, 22);
	climate().setSingleValue(VT_RelativeHumidity, PT_Condensation, true, 60);
	climate().setSingleValue(VT_Temperature, PT_Condensation, false, -7);
	climate().setSingleValue(VT_RelativeHumidity, PT_Condensation, false, 85);
	const AssessmentConditions before = climate();
	showSide(false);
	auto* presets = child<QComboBox>("comboBoxClimatePresets");
	QSignalSpy modified(&Project::instance(), &Project::modified);

	// On the cold side, the 2001 ventilated-air-space preset writes -10 °C, 80 % and 0.08 m²K/W.
	// The warm side's 22 °C and 60 % must stay.
	presets->setCurrentIndex(presets->findText("DIN 4108-3 2001 Outdoor, boundary to ventilated air space"));
	ASSERT_EQ(stack().count(), 1);
	EXPECT_EQ(stack().undoText(), "change of the climate preset on the cold side");
	EXPECT_EQ(modified.count(), 1);
	// DIN 4108-3 2001, ventilated air space: -10 C, 80 %, 0.08 m2K/W
	EXPECT_DOUBLE_EQ(climate().condensationOutsideCond().m_temperature, -10);
	EXPECT_DOUBLE_EQ(climate().condensationOutsideCond().m_relativeHumidity, 80);
	EXPECT_DOUBLE_EQ(climate().condensationOutsideCond().m_surfaceResistance, 0.08);
	EXPECT_DOUBLE_EQ(climate().condensationInsideCond().m_temperature, 22);
	EXPECT_DOUBLE_EQ(climate().condensationInsideCond().m_relativeHumidity, 60);
	EXPECT_DOUBLE_EQ(number(field("lineEditClimateT")->text()), -10);
	// A cold-side edit moves the table to column 3, the same as a typed value.
	EXPECT_EQ(table.currentColumn(), 3);

	stack().undo();
	EXPECT_TRUE(climate().isEqual(before));
	EXPECT_DOUBLE_EQ(climate().condensationOutsideCond().m_temperature, -7);
	EXPECT_DOUBLE_EQ(number(field("lineEditClimateT")->text()), -7);
	// After undo no preset matches, so the combo box returns to its first entry instead of the
	// undone preset.
	EXPECT_EQ(presets->currentIndex(), 0);
	EXPECT_EQ(stack().count(), 1);
	stack().redo();
	EXPECT_DOUBLE_EQ(number(field("lineEditClimateT")->text()), -10);
	EXPECT_EQ(presets->currentText(), "DIN 4108-3 2001 Outdoor, boundary to ventilated air space");
	EXPECT_EQ(presets->toolTip(), presets->currentText());	// names too long for the box
	EXPECT_EQ(stack().count(), 1);

	// the indoor custom entry, of the same type as custom values, changes the inside only
	showSide(true);
	// The cupboard preset sets the inside surface resistance to 1.0, the upper limit of the
	// resistance field.
	presets->setCurrentIndex(presets->findText("DIN 4108-8 Indoor climate, in built in cupboards, mould protection"));
	ASSERT_EQ(stack().count(), 2);
	EXPECT_DOUBLE_EQ(climate().condensationInsideCond().m_surfaceResistance, 1.0);
	// The indoor custom entry writes its own values, 20 °C, 50 % and 0.125 m²K/W, on the inside
	// only. The outside keeps 0.08 from the preset, and the standard stays custom.
	presets->setCurrentIndex(presets->findText("Custom climate conditions, indoor"));
	ASSERT_EQ(stack().count(), 3);
	EXPECT_DOUBLE_EQ(climate().condensationInsideCond().m_temperature, 20);
	EXPECT_DOUBLE_EQ(climate().condensationInsideCond().m_relativeHumidity, 50);
	EXPECT_DOUBLE_EQ(climate().condensationInsideCond().m_surfaceResistance, 0.125);
	EXPECT_DOUBLE_EQ(climate().condensationOutsideCond().m_surfaceResistance, 0.08);
	EXPECT_EQ(climate().type(), AssessmentConditions::ST_Custom);
}

// The preset the side has already changes nothing and leaves no undo entry.
TEST_F(ClimatePanelTest, PresetTheSideAlreadyHasChangesNothing) {
	// The default project shows the 2024 indoor preset on the warm side.
	auto* presets = child<QComboBox>("comboBoxClimatePresets");
	ASSERT_EQ(presets->currentText(), "DIN 4108-3_2024 Indoor climate");
	const AssessmentConditions before = climate();
	QSignalSpy modified(&Project::instance(), &Project::modified);
	ClimateEditWidget* widget = panel.widgetClimate;
	// Setting a combo box to its current index emits no currentIndexChanged, so the slot is called
	// directly to simulate picking the same entry again.
	widget->comboBoxClimatePresetsCurrentIndexChanged(presets->currentIndex());
	EXPECT_EQ(stack().count(), 0);
	EXPECT_EQ(modified.count(), 0);
	EXPECT_TRUE(climate().isEqual(before));
}

// A period-length command changes only the length. The custom temperatures of 22 and -7 must
// survive the edit, its undo and the next edit.
TEST_F(ClimatePanelTest, PeriodLengthKeepsTheCustomClimate) {
	useStandard(AssessmentConditions::ST_Custom);
	climate().setSingleValue(VT_Temperature, PT_Condensation, true, 22);
	climate().setSingleValue(VT_Temperature, PT_Condensation, false, -7);
	showSide(true);
	enter(field("lineEditCondensationTime"), "100");
	ASSERT_EQ(stack().count(), 1);
	EXPECT_EQ(stack().undoText(), "change of the condensation period");
	EXPECT_DOUBLE_EQ(climate().condensationTime(true), 100);
	EXPECT_DOUBLE_EQ(climate().condensationInsideCond().m_temperature, 22);
	EXPECT_DOUBLE_EQ(climate().condensationOutsideCond().m_temperature, -7);
	enter(field("lineEditDryingTime"), "45");
	ASSERT_EQ(stack().count(), 2);
	EXPECT_EQ(stack().undoText(), "change of the evaporation period");
	EXPECT_DOUBLE_EQ(climate().evaporationTime(true), 45);
	EXPECT_DOUBLE_EQ(climate().condensationTime(true), 100);

	stack().undo();
	stack().undo();
	// Two undos restore both lengths to 90 days, and the fields show them.
	EXPECT_DOUBLE_EQ(climate().condensationTime(true), 90);
	EXPECT_DOUBLE_EQ(climate().evaporationTime(true), 90);
	EXPECT_DOUBLE_EQ(number(field("lineEditCondensationTime")->text()), 90);
	EXPECT_DOUBLE_EQ(number(field("lineEditDryingTime")->text()), 90);
	EXPECT_DOUBLE_EQ(climate().condensationInsideCond().m_temperature, 22);
	EXPECT_EQ(stack().count(), 2);

	// the length shown, confirmed, changes nothing; any other length typed is applied, however close
	QSignalSpy modified(&Project::instance(), &Project::modified);
	// After the undos the stack index is 0 with two redo entries left. Confirming the shown 90
	// pushes nothing, so the index stays 0.
	enter(field("lineEditDryingTime"), "90");
	EXPECT_EQ(modified.count(), 0);
	EXPECT_EQ(stack().index(), 0);
	// A length differing by only 0.00005 is applied: the check is exact equality, with no
	// tolerance. Pushing at index 0 drops the two redo entries, which leaves a count of 1.
	enter(field("lineEditCondensationTime"), "90.00005");
	EXPECT_EQ(modified.count(), 1);
	EXPECT_EQ(stack().count(), 1);
	// Exact equality is checked on purpose, to prove that the typed digits are stored without
	// rounding.
	EXPECT_EQ(climate().condensationTime(true), 90.00005);
	EXPECT_EQ(field("lineEditCondensationTime")->text(), "90.00005");
	stack().undo();
	EXPECT_EQ(climate().condensationTime(true), 90);
}

// The parts a project file left out are set by the user's entries, also of the value they
// show (kept as stored); undo leaves them out again, with no verdict.
TEST_F(ClimatePanelTest, PartsTheFileLeftOutAreSetByAnEntryAndUndoLeavesThemOut) {
	// All parts are marked missing, as when a file has no climate and no periods. Marking the data
	// modified then gives RC_InvalidInput.
	useStandard(AssessmentConditions::ST_Custom);
	climate().setSingleValue(VT_Temperature, PT_Condensation, true, 22);
	climate().setMissingParts(AssessmentConditions::P_All);		// as a file without climate and periods
	const auto resultCode = [] { return document()->m_calculation.m_results.m_resultCode; };
	Project::instance().setModified(Project::MT_Data);
	ASSERT_EQ(resultCode(), Results::RC_InvalidInput);
	const double outside = climate().condensationOutsideCond().m_temperature;

	// Return reaches the field that has the focus, as on a desktop
	QApplication::setActiveWindow(&panel);
	ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
	showSide(false);
	// On the cold side, Return confirms the shown temperature unchanged. It still pushes a
	// command, clears only the outside part and keeps the stored temperature exactly.
	field("lineEditClimateT")->setFocus();
	QTest::keyClick(field("lineEditClimateT"), Qt::Key_Return);		// the value shown, confirmed
	ASSERT_EQ(stack().count(), 1);
	EXPECT_EQ(climate().missingParts(), AssessmentConditions::P_Inside | AssessmentConditions::P_Periods);
	EXPECT_EQ(climate().condensationOutsideCond().m_temperature, outside);
	showSide(true);
	enter(field("lineEditClimateT"), "21");
	// "90" equals the shown length, yet it pushes a command because the periods were missing. The
	// earlier test shows that a shown length is otherwise refused.
	enter(field("lineEditCondensationTime"), "90");
	ASSERT_EQ(stack().count(), 3);
	EXPECT_EQ(climate().missingParts(), 0);
	EXPECT_NE(resultCode(), Results::RC_InvalidInput);

	// Expected missing parts after each undo, in reverse order of the three edits: the periods,
	// then the inside, then the outside come back.
	const int missing[] = {AssessmentConditions::P_Periods, AssessmentConditions::P_Inside | AssessmentConditions::P_Periods,
						   AssessmentConditions::P_All};
	for (int parts : missing) {
		stack().undo();
		EXPECT_EQ(climate().missingParts(), parts);
		EXPECT_EQ(resultCode(), Results::RC_InvalidInput);
	}
	// The outside temperature never changed through the confirm, the undos or the redos.
	EXPECT_EQ(climate().condensationOutsideCond().m_temperature, outside);
	for (int i = 0; i < 3; ++i)
		stack().redo();
	EXPECT_EQ(climate().missingParts(), 0);
	EXPECT_NE(resultCode(), Results::RC_InvalidInput);
}

// A condensation period of 400 days is beyond the field's 365-day limit. Changing the drying
// period must neither clamp nor rewrite it.
TEST_F(ClimatePanelTest, LengthOutsideTheFieldLimitsIsKeptWhenTheOtherLengthChanges) {
	useStandard(AssessmentConditions::ST_Custom);
	climate().setCondensationTime(400);		// from a file: refused by the field and the project check
	showSide(true);
	// The field shows the stored 400 as invalid instead of correcting it.
	EXPECT_FALSE(field("lineEditCondensationTime")->isValid());
	enter(field("lineEditDryingTime"), "60");
	ASSERT_EQ(stack().count(), 1);
	EXPECT_DOUBLE_EQ(climate().evaporationTime(true), 60);
	EXPECT_DOUBLE_EQ(climate().condensationTime(true), 400);
}

TEST_F(ClimatePanelTest, HeatFlowDirectionCommandChecksTheActionOfTheDirection) {
	// Three checkable actions in a parentless group carry the directions 0, 1 and 2 as data. This
	// mirrors the document's heat flow direction of 2.
	QActionGroup group(nullptr);
	QAction* actions[3];
	for (int direction = 0; direction < 3; ++direction) {
		actions[direction] = group.addAction(QString::number(direction));
		actions[direction]->setCheckable(true);
		actions[direction]->setData(direction);
	}
	// Counts QActionGroup::triggered, which Qt emits only when an action is triggered. setChecked
	// does not emit it, so the command must check actions without triggering them.
	int triggered = 0;
	QObject::connect(&group, &QActionGroup::triggered, [&triggered]() { ++triggered; });
	actions[2]->setChecked(true);
	ASSERT_EQ(document()->m_projectInformation.m_heatFlowDirection, 2);
	QSignalSpy modified(&Project::instance(), &Project::modified);

	// the action already on: a command whose runs change nothing
	(new T2_UndoHeatFlowDirection(&group, "Undo change of heat flow direction."))->push();
	EXPECT_EQ(modified.count(), 0);

	// Checking action 0 first gives the second command a new direction to write: 0.
	actions[0]->setChecked(true);
	(new T2_UndoHeatFlowDirection(&group, "Undo change of heat flow direction."))->push();
	EXPECT_EQ(document()->m_projectInformation.m_heatFlowDirection, 0);
	ASSERT_EQ(modified.count(), 1);
	EXPECT_EQ(modified.at(0).at(0).toInt(), int(Project::MT_Data));
	EXPECT_EQ(stack().count(), 2);

	stack().undo();
	EXPECT_EQ(document()->m_projectInformation.m_heatFlowDirection, 2);
	// Undo restores the document's direction and checks the matching action in the group.
	EXPECT_TRUE(actions[2]->isChecked());
	stack().redo();
	EXPECT_TRUE(actions[0]->isChecked());
	EXPECT_EQ(stack().count(), 2);
	EXPECT_EQ(triggered, 0);

	// actionById finds an action by its data value and returns nullptr for an id no action has.
	EXPECT_EQ(T2_UndoHeatFlowDirection::actionById(group.actions(), 1), actions[1]);
	EXPECT_EQ(T2_UndoHeatFlowDirection::actionById(group.actions(), 7), nullptr);
}

// For humidity and resistance, a refused value keeps the focus in the field when Tab tries to
// leave. No command is pushed.
TEST_F(ClimatePanelTest, RefusedHumidityTakesTheFocusBack) {
	useStandard(AssessmentConditions::ST_Custom);
	// Focus and key events need an active window, so the panel is activated and waited for.
	QApplication::setActiveWindow(&panel);
	ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
	for (const char* name : { "lineEditClimateRH", "lineEditClimateRT" }) {
		SCOPED_TRACE(name);
		Loom::ValidatingLineEdit* f = field(name);
		f->setFocus();
		// The existing text is selected, so the typed "-1" replaces it.
		f->selectAll();
		QTest::keyClicks(f, "-1");
		// leaving the field ends the edit
		QTest::keyClick(f, Qt::Key_Tab);
		EXPECT_TRUE(f->hasFocus());
		EXPECT_EQ(stack().count(), 0);
		f->setText("50");	// leave it valid for the next field
	}
}

// With no project, the validator has no input data and falls back to the partner field's text.
// Without a partner, or with a partner that does not parse, it refuses with "Cannot retrieve input
// data.".
TEST(WinterTemperatureValidator, WithoutInputDataComparesWithThePartnerField) {
	Loom::ValidatingLineEdit inside;
	Loom::ValidatingLineEdit outside;
	// The partner gets its own -40 to 80 °C limits, so "85" in it is refused later.
	outside.setup(-40, 80, "limits", false, false);
	Project::instance().destroy();
	WinterTemperatureValidator noPartner(true, nullptr);
	EXPECT_FALSE(noPartner.isValid(20));
	EXPECT_EQ(noPartner.toolTip(), "Cannot retrieve input data.");

	inside.setValidator(new WinterTemperatureValidator(true, &outside));
	outside.setText("abc");
	inside.setText("20");
	EXPECT_FALSE(inside.isValid());		// nothing valid to compare with
	EXPECT_EQ(inside.toolTip(), "Cannot retrieve input data.");

	// The warm side must not be below the cold side: 5 against 5 passes, 4.9 against 5 fails. 85
	// fails against -10 because it is out of range.
	const struct { const char* inside; const char* outside; bool valid; } cases[] = {
		{ "20", "-10", true }, { "5", "5", true }, { "4.9", "5", false }, { "85", "-10", false },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(std::string(c.inside) + " / " + c.outside);
		outside.setText(c.outside);
		inside.setText(c.inside);
		EXPECT_EQ(inside.isValid(), c.valid);
	}
	// the warm-side validator re-colours its partner without signals
	inside.setValidator(new WinterTemperatureValidator(true, &outside));
	outside.setText("85");
	EXPECT_FALSE(outside.toolTip().isEmpty());
	outside.blockSignals(true);
	// QLineEdit::setText is not virtual, so the call through the base reference skips any setText
	// of the derived field. With signals blocked, the field's validity state keeps the old "85"
	// verdict.
	QLineEdit& plain = outside;
	plain.setText("0");		// changed behind the field's back: colouring stale
	outside.blockSignals(false);
	// Validating the warm side also revalidates its partner and clears the stale tooltip. No
	// signal from the partner is involved.
	inside.setText("20");
	EXPECT_TRUE(outside.toolTip().isEmpty());
}

// 1200 Pa of 1700 Pa is 70.588235… %, shown as "70.5882". Confirming the unchanged text must not
// replace the stored value with the rounded one.
TEST_F(ClimatePanelTest, LeavingARoundedValueUnchangedKeepsTheStoredValue) {
	useStandard(AssessmentConditions::ST_Custom);
	// 1200 Pa of 1700 Pa: 70.588235... %, shown with six digits
	const double humidity = climate().evaporationInsideCond().m_relativeHumidity;
	ASSERT_NEAR(humidity, 1200.0 / 1700 * 100, 1e-9);
	showPeriod(false);
	Loom::ValidatingLineEdit* f = field("lineEditClimateRH");
	EXPECT_EQ(f->text(), "70.5882");
	QTest::keyClick(f, Qt::Key_Return);
	// No command and full precision kept: the check compares with the shown text, not with the
	// parsed number.
	EXPECT_EQ(stack().count(), 0);
	EXPECT_DOUBLE_EQ(climate().evaporationInsideCond().m_relativeHumidity, humidity);
}

TEST_F(ClimatePanelTest, WarmSideCheckFollowsANewProject) {
	// The warm side is shown before the new project exists, so its validator starts bound to the
	// old project.
	showSide(true);
	Project::instance().create();
	climate().setType(AssessmentConditions::ST_Custom);
	climate().setSingleValue(VT_Temperature, PT_Condensation, false, 15);
	// Showing the side again after create makes the validator compare with the new project's cold
	// side at 15 °C. So 14 fails and 16 passes.
	showSide(true);
	Loom::ValidatingLineEdit* f = field("lineEditClimateT");
	f->setText("14");		// colder than the new project's cold side
	EXPECT_FALSE(f->isValid());
	f->setText("16");
	EXPECT_TRUE(f->isValid());
}

// With no layers and a three-column table, a cold-side edit selects column 2, the last one,
// instead of column 3 as with layers.
TEST_F(ClimatePanelTest, OutsideEditWithoutLayersSelectsTheLastOfThreeColumns) {
	document()->m_inputData.m_layers.clear();
	table.setColumnCount(3);
	useStandard(AssessmentConditions::ST_Custom);
	showSide(false);
	table.setCurrentCell(0, 0);
	enter(field("lineEditClimateRH"), "85");
	ASSERT_EQ(stack().count(), 1);
	EXPECT_EQ(table.currentColumn(), 2);
}
