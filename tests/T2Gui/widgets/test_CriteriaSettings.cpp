/*
 * Tests two settings widgets. DINCriteriaSettings loads a ReportSettings with update and writes it
 * back with updateReportSettings; its field shows the Aw limit per hour^0.5 while the settings
 * hold it per second^0.5, one sixtieth of that, and each preset edition fixes the limit and locks
 * the field. DryingReserveSettings takes a value through setValue and gives it back from
 * dryingReserve divided by 1000, so 250 becomes 0.25. In both widgets loading a value emits no
 * change signal; only clicks and finished edits do.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <Loom_ValidatingLineEdit.h>

#include "T2_DINCriteriaResult.h"
#include "T2_DINCriteriaSettings.h"
#include "T2_DryingReserveSettings.h"
#include "T2_InputData.h"
#include "T2_Settings.h"

namespace {

// A failed lookup is recorded with the object name, and null is still returned.
template <typename T>
T* child(QWidget* w, const char* name) {
	T* c = w->findChild<T*>(name);
	EXPECT_NE(c, nullptr) << name;
	return c;
}

// Types a text into a field and ends the edit like a user would.
void typeInto(Loom::ValidatingLineEdit* field, const QString& text) {
	// Focus and selectAll make the typed text replace the old one, and Return ends the edit as a
	// user would.
	field->setFocus();
	field->selectAll();
	QTest::keyClicks(field, text);
	QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

TEST(DINCriteriaSettings, ShowsRecordPerHourAndWritesItBackPerSecond) {
	DINCriteriaSettings w;
	QSignalSpy changed(&w, &DINCriteriaSettings::DINCriteriaSettingsChanged);
	ReportSettings in;
	in.m_DIN4108_3_Type = ReportSettings::DIN4108_3_2014;
	// 0.2 per hour^0.5 stored in the settings' per-second unit.
	in.m_nonCapillarAw = 0.2 / 60;
	in.m_capillarActiveAw = 0.9 / 60;
	in.m_capillaryCheckOneSide = false;
	w.update(in);
	// Loading settings is not reported as a change.
	EXPECT_EQ(changed.count(), 0);

	// a preset edition shows the limit the report applies (0.5 for 2014), not the stored user value
	auto* nonCap = child<Loom::ValidatingLineEdit>(&w, "lineEditNonCapillar");
	EXPECT_EQ(nonCap->text(), "0.5");
	EXPECT_TRUE(child<QRadioButton>(&w, "radioButtonDIN4108_3_2014")->isChecked());
	EXPECT_TRUE(nonCap->isReadOnly());

	ReportSettings out;
	w.updateReportSettings(out);
	EXPECT_EQ(out.m_DIN4108_3_Type, ReportSettings::DIN4108_3_2014);
	// The preset 0.5 is written back, not the stored 0.2, while the capillary value passes through
	// unchanged.
	EXPECT_NEAR(out.m_nonCapillarAw, 0.5 / 60, 1e-15);
	EXPECT_NEAR(out.m_capillarActiveAw, 0.9 / 60, 1e-15);
	EXPECT_FALSE(out.m_capillaryCheckOneSide);
}

TEST(DINCriteriaSettings, ShownLimitIsTheOneTheReportApplies) {
	// the defaults: edition 2018 and 2024 with the stored user-defined 0.2 per hour^0.5
	const ReportSettings defaults;
	ASSERT_EQ(defaults.m_DIN4108_3_Type, ReportSettings::DIN4108_3_2018);
	struct Case { ReportSettings::DIN4108_3_Type type; const char* shown; };
	// Each edition with the value its field must show; the user-defined choice shows the stored
	// 0.2 of the defaults.
	for (const Case& c : { Case{ ReportSettings::DIN4108_3_2001, "0.2" }, Case{ ReportSettings::DIN4108_3_2014, "0.5" },
						   Case{ ReportSettings::DIN4108_3_2018, "0.1" }, Case{ ReportSettings::DIN4108_3_UserDefined, "0.2" } }) {
		SCOPED_TRACE(c.shown);
		ReportSettings in = defaults;
		in.m_DIN4108_3_Type = c.type;
		DINCriteriaSettings w;
		w.update(in);
		EXPECT_EQ(child<Loom::ValidatingLineEdit>(&w, "lineEditNonCapillar")->text(), c.shown);
		// the report checks non-capillary layers against the same value
		Settings::instance().m_reportSettings = in;
		const InputData layer = [] {
			InputData d;
			d.m_layers.emplace_back(Material(), 0.1);
			return d;
		}();
		// Pairs of values just below and just above the limits 0.1, 0.2 and 0.5.
		for (double awPerHour : { 0.09, 0.11, 0.19, 0.21, 0.49, 0.51 }) {
			InputData input = layer;
			input.m_layers[0].material.m_Aw = awPerHour / 60;
			const DINCriteriaResult criteria(input, { { 0, 0 } });
			// A layer counts as non-capillary exactly when its Aw is at most the shown limit; with
			// the 2014 edition 0.49 counts and 0.51 does not.
			EXPECT_EQ(criteria.non_capillarMaterials().size() == 1, awPerHour <= QString(c.shown).toDouble()) << awPerHour;
		}
	}
	// Restores the defaults so later tests do not inherit the last edition.
	Settings::instance().m_reportSettings = ReportSettings();
}

TEST(DINCriteriaSettings, UnknownEditionIsUserDefinedAndEditable) {
	DINCriteriaSettings w;
	ReportSettings in;
	// A value the test name calls an unknown edition; it must fall back to the user-defined
	// choice.
	in.m_DIN4108_3_Type = static_cast<ReportSettings::DIN4108_3_Type>(5);
	w.update(in);
	EXPECT_TRUE(child<QRadioButton>(&w, "radioButtonUserDefined")->isChecked());
	EXPECT_FALSE(child<Loom::ValidatingLineEdit>(&w, "lineEditNonCapillar")->isReadOnly());
	ReportSettings out;
	w.updateReportSettings(out);
	EXPECT_EQ(out.m_DIN4108_3_Type, ReportSettings::DIN4108_3_UserDefined);
}

TEST(DINCriteriaSettings, EditionButtonsShowTheirPresetLimitsPerHour) {
	// limits of the editions in kg/(m2 h^0.5)
	const struct { const char* button; ReportSettings::DIN4108_3_Type type; double limit; } cases[] = {
		{ "radioButtonDIN4108_3_2001", ReportSettings::DIN4108_3_2001, 0.2 },
		{ "radioButtonDIN4108_3_2014", ReportSettings::DIN4108_3_2014, 0.5 },
		{ "radioButtonDIN4108_3_2018", ReportSettings::DIN4108_3_2018, 0.1 },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.button);
		DINCriteriaSettings w;
		ReportSettings in;
		in.m_DIN4108_3_Type = ReportSettings::DIN4108_3_UserDefined;
		// 0.3 matches no preset, so the value written back proves the preset replaced it.
		in.m_nonCapillarAw = 0.3 / 60;
		w.update(in);
		// The spy is made after update, so only the click is counted.
		QSignalSpy changed(&w, &DINCriteriaSettings::DINCriteriaSettingsChanged);
		child<QRadioButton>(&w, c.button)->click();
		EXPECT_EQ(changed.count(), 1);
		EXPECT_TRUE(child<Loom::ValidatingLineEdit>(&w, "lineEditNonCapillar")->isReadOnly());
		ReportSettings out;
		w.updateReportSettings(out);
		EXPECT_EQ(out.m_DIN4108_3_Type, c.type);
		// Times 60 turns the stored value back into per hour^0.5.
		EXPECT_NEAR(out.m_nonCapillarAw * 60, c.limit, 1e-12);
	}
}

TEST(DINCriteriaSettings, UserDefinedLimitKeepsValueAndReportsOnlyValidEntries) {
	DINCriteriaSettings w;
	w.show();
	ReportSettings in;
	in.m_DIN4108_3_Type = ReportSettings::DIN4108_3_2018;
	in.m_nonCapillarAw = 0.1 / 60;
	w.update(in);
	QSignalSpy changed(&w, &DINCriteriaSettings::DINCriteriaSettingsChanged);
	child<QRadioButton>(&w, "radioButtonUserDefined")->click();
	EXPECT_EQ(changed.count(), 1);
	auto* field = child<Loom::ValidatingLineEdit>(&w, "lineEditNonCapillar");
	EXPECT_FALSE(field->isReadOnly());

	// 0 is excluded, as are text and negative values: no report, last accepted value kept
	for (const char* bad : { "0", "-0.2", "abc", "nan", "inf" }) {
		SCOPED_TRACE(bad);
		changed.clear();
		typeInto(field, bad);
		EXPECT_EQ(changed.count(), 0);
		EXPECT_FALSE(field->isValid());
		EXPECT_EQ(field->toolTip(), "The Aw value cannot be < 0.");
		ReportSettings out;
		w.updateReportSettings(out);
		EXPECT_NEAR(out.m_nonCapillarAw * 60, 0.1, 1e-12);
	}
	changed.clear();
	typeInto(field, "0.35");
	// At least one signal, since finishing the edit may report more than once.
	EXPECT_GE(changed.count(), 1);
	ReportSettings out;
	w.updateReportSettings(out);
	EXPECT_NEAR(out.m_nonCapillarAw, 0.35 / 60, 1e-15);
}

TEST(DINCriteriaSettings, OnlyEditionAndNonCapillarRowsShownUnitsPerHourAfterLanguageChange) {
	DINCriteriaSettings w;
	w.show();
	// These rows must stay hidden; only the edition and non-capillary rows are shown.
	for (const char* hidden : { "labelCapillarActiveCaption", "lineEditCapillarActive", "labelUnit_2",
								"labelSideCheckCaption", "widgetSideCheck" })
		EXPECT_FALSE(child<QWidget>(&w, hidden)->isVisible()) << hidden;
	QEvent languageChange(QEvent::LanguageChange);
	QCoreApplication::sendEvent(&w, &languageChange);
	// Units per hour written with superscript two and one half.
	const QString perHour = QString::fromUtf8("kg/m\u00b2h\u00bd");
	EXPECT_EQ(child<QLabel>(&w, "labelUnit")->text(), perHour);
	EXPECT_EQ(child<QLabel>(&w, "labelUnit_2")->text(), perHour);
}

TEST(DryingReserveSettings, SetValueChoosesButtonAndGivesReserveInKgPerSquareMetreYear) {
	// Values at or below zero give no reserve; 100 plus 1e-11 still selects the 100 button, while
	// 100.5 and 40 need the custom choice.
	const struct { double value; const char* button; double reserve; } cases[] = {
		{ 0, "radioButton_NoDryingReserve", 0 },
		{ -3, "radioButton_NoDryingReserve", 0 },
		{ 100, "radioButton_100DryingReserve", 0.1 },
		{ 100 + 1e-11, "radioButton_100DryingReserve", 0.1 },
		{ 250, "radioButton_250DryingReserve", 0.25 },
		{ 100.5, "radioButton_CustomDryingReserve", 0.1005 },
		{ 40, "radioButton_CustomDryingReserve", 0.04 },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.value);
		DryingReserveSettings w;
		w.show();
		QSignalSpy changed(&w, &DryingReserveSettings::dryingReserveChanged);
		w.setValue(c.value);
		EXPECT_EQ(changed.count(), 0);
		EXPECT_TRUE(child<QRadioButton>(&w, c.button)->isChecked());
		EXPECT_NEAR(w.dryingReserve(), c.reserve, 1e-12);
		auto* field = child<Loom::ValidatingLineEdit>(&w, "lineEdit_dryingReserve");
		// The field shows whenever there is a reserve, but only the custom choice lets it be
		// edited.
		EXPECT_EQ(field->isVisible(), c.reserve > 0);
		EXPECT_EQ(field->isEnabled(), QString(c.button) == "radioButton_CustomDryingReserve");
	}
}

TEST(DryingReserveSettings, ClicksAndUpdateButtonReportTheReserve) {
	DryingReserveSettings w;
	w.show();
	QSignalSpy changed(&w, &DryingReserveSettings::dryingReserveChanged);
	child<QRadioButton>(&w, "radioButton_250DryingReserve")->click();
	ASSERT_EQ(changed.count(), 1);
	EXPECT_DOUBLE_EQ(changed.takeFirst().at(0).toDouble(), 0.25);
	auto* field = child<Loom::ValidatingLineEdit>(&w, "lineEdit_dryingReserve");
	EXPECT_EQ(field->text(), "250");
	EXPECT_FALSE(field->isEnabled());

	child<QRadioButton>(&w, "radioButton_CustomDryingReserve")->click();
	// Switching to custom reports once, with the 0.25 still in the field.
	ASSERT_EQ(changed.count(), 1);
	EXPECT_DOUBLE_EQ(changed.takeFirst().at(0).toDouble(), 0.25);
	EXPECT_TRUE(field->isEnabled());

	typeInto(field, "0");
	EXPECT_FALSE(field->isValid());
	EXPECT_EQ(field->toolTip(), "The drying reserve cannot be < 0.");
	typeInto(field, "75");
	// Typing alone sends nothing; only the Update button reports the entry, 75 giving 0.075.
	EXPECT_EQ(changed.count(), 0);
	child<QPushButton>(&w, "pushButtonUpdate")->click();
	ASSERT_EQ(changed.count(), 1);
	EXPECT_DOUBLE_EQ(changed.takeFirst().at(0).toDouble(), 0.075);

	child<QRadioButton>(&w, "radioButton_NoDryingReserve")->click();
	// Choosing no reserve reports zero and hides the field.
	EXPECT_DOUBLE_EQ(changed.takeFirst().at(0).toDouble(), 0);
	EXPECT_FALSE(field->isVisible());
}

TEST(DryingReserveSettings, NoCondensationLocksToNoReserve) {
	DryingReserveSettings w;
	w.show();
	w.setValue(120);
	QSignalSpy changed(&w, &DryingReserveSettings::dryingReserveChanged);
	// Locking drops the reserve from 0.12 to zero without a signal.
	w.setNoCondensationCase(true);
	EXPECT_EQ(changed.count(), 0);
	EXPECT_DOUBLE_EQ(w.dryingReserve(), 0);
	auto* message = child<QLabel>(&w, "label_MessageNoCondensate");
	EXPECT_TRUE(message->isVisible());
	// the field row stays where it was, but nothing can be chosen
	auto* field = child<Loom::ValidatingLineEdit>(&w, "lineEdit_dryingReserve");
	EXPECT_TRUE(field->isVisible());
	EXPECT_FALSE(field->isEnabled());
	for (const char* name : { "radioButton_100DryingReserve", "radioButton_250DryingReserve",
							  "radioButton_CustomDryingReserve", "label_2", "label_3" })
		EXPECT_FALSE(child<QWidget>(&w, name)->isEnabled()) << name;

	QEvent languageChange(QEvent::LanguageChange);
	QCoreApplication::sendEvent(&w, &languageChange);
	EXPECT_EQ(message->text(), "In case of no condensation a drying reserve cannot be applied.");

	w.setNoCondensationCase(false);
	EXPECT_FALSE(message->isVisible());
	EXPECT_TRUE(child<QWidget>(&w, "radioButton_CustomDryingReserve")->isEnabled());
	// Unlocking keeps no reserve checked; the earlier 120 is not restored.
	EXPECT_TRUE(child<QRadioButton>(&w, "radioButton_NoDryingReserve")->isChecked());
	// the field is editable for the custom choice only
	EXPECT_FALSE(field->isEnabled());
}
