/*
 * Checks how the material property panel turns typed field text into undoable layer edits, and how
 * it refills itself from the document. The fixture builds a three-layer wall and shows the panel
 * on layer index 1. Like the main window, it connects Project::modified so that every change
 * refills the panel for the layer it shows. Tests type into fields found by object name, then
 * compare the layers, the undo stack, the kinds the fixture records and the text shown. The
 * undo/redo cases also check the fields again afterwards. The layers and table columns must exist
 * before the panel is built, and the connection must be dropped before the panel goes.
 */
#include "LayerEditingFixtures.h"

#include <QLabel>
#include <QTest>

#include <Loom_ValidatingLineEdit.h>

#include "T2_ColorButton.h"
#include "T2_MaterialEditWidget.h"
#include "T2_MoistStorageValidator.h"
#include "T2_UndoLayerColor.h"
#include "WindowTestHarness.h"

namespace {

// The property panel showing layer 1 (0.24 m brick: lambda 0.6, mu 10, w80
// 0.01, wsat 0.3, Aw 0.05 kg/(m2 s^0.5) = 3 kg/(m2 h^0.5)) of a three-layer wall.
class LayerValueEditingTest : public LayerEditingTest {
protected:
	// Layers are set and the columns rebuilt before the panel exists, so its first updateUi finds
	// the layer columns it refers to.
	void SetUp() override {
		LayerEditingTest::SetUp();
		setLayers({{plaster(), 0.015}, {masonry(), 0.24}, {insulation(), 0.05}});
		rebuildColumns();
		panel.reset(new MaterialEditWidget);
		panel->show();
		panel->activateWindow();
		// Making the panel the active window lets setFocus take effect, which the typing helper
		// and the focus assertions rely on.
		QApplication::setActiveWindow(panel.get());
		// the main window fills the panel again after every change
		m_refill = QObject::connect(&Project::instance(), &Project::modified,
									[this] { panel->updateUi(table.get(), unsigned(panel->layerIndex())); });
		panel->updateUi(table.get(), 1);
	}
	// Disconnecting first keeps a modified signal raised during the base teardown from calling
	// updateUi on the panel that reset() has destroyed.
	void TearDown() override {
		QObject::disconnect(m_refill);
		panel.reset();
		LayerEditingTest::TearDown();
	}
	Loom::ValidatingLineEdit* field(const char* name) {
		return panel->findChild<Loom::ValidatingLineEdit*>(name);
	}
	QLineEdit* nameField() { return panel->findChild<QLineEdit*>("lineEditMaterialName"); }
	QString label(const char* name) { return panel->findChild<QLabel*>(name)->text(); }
	// Types the text into the field as a user does and presses Return.
	void type(QLineEdit* f, const QString& text) {
		f->setFocus();
		f->selectAll();
		QTest::keyClicks(f, text);
		QTest::keyClick(f, Qt::Key_Return);
	}
	// A reference into the current layer vector, so call it again after each edit rather than
	// holding it across one.
	const Material& brick() { return layers()[1].material; }

	std::unique_ptr<MaterialEditWidget> panel;
	QMetaObject::Connection m_refill;
};

} // namespace

// Refused means the field itself rejects the text and nothing is emitted. Unchanged means the
// converted value equals the stored one. Accepted means one command is pushed. Width is typed in
// mm and Aw per hour^0.5: "240" is 0.24 m and "3" / 60 is 0.05, both equal to the stored values,
// while "0.6" / 60 gives 0.01.
TEST_F(LayerValueEditingTest, TypedValuesAreRefusedKeptOrAcceptedWithUnitConversion) {
	enum Outcome { RefusedByField, Unchanged, Accepted };
	struct Case {
		const char* field;
		const char* text;
		Outcome outcome;
		// Reads the checked value from either the material or the layer width, so one table covers
		// all six fields.
		std::function<double(const Material&, double width)> stored;	// the value in the document
		double expected;
		const char* shown;		// the field's text after the run
	};
	auto width = [](const Material&, double w) { return w; };
	auto lambda = [](const Material& m, double) { return m.m_lambda; };
	auto mu = [](const Material& m, double) { return m.m_mu; };
	auto w80 = [](const Material& m, double) { return m.w_80; };
	auto wsat = [](const Material& m, double) { return m.w_sat; };
	auto aw = [](const Material& m, double) { return m.m_Aw; };
	const Case cases[] = {
		{"lineEditWidth", "0", RefusedByField, width, 0.24, nullptr},
		{"lineEditWidth", "-20", RefusedByField, width, 0.24, nullptr},
		{"lineEditWidth", "nan", RefusedByField, width, 0.24, nullptr},
		{"lineEditWidth", "inf", RefusedByField, width, 0.24, nullptr},
		{"lineEditWidth", "240", Unchanged, width, 0.24, nullptr},
		{"lineEditWidth", "200", Accepted, width, 0.2, "200"},				// mm to m
		{"lineEditWidth", "1e303", RefusedByField, width, 0.24, nullptr},	// 1e300 m
		{"lineEditWidth", "10001", RefusedByField, width, 0.24, nullptr},	// over 10 m
		{"lineEditWidth", "10000", Accepted, width, 10.0, "10000"},
		{"lineEditLambda", "0", RefusedByField, lambda, 0.6, nullptr},
		{"lineEditLambda", "0.600", Unchanged, lambda, 0.6, nullptr},
		{"lineEditLambda", "0.5", Accepted, lambda, 0.5, "0.500"},
		{"lineEditMu", "0.05", RefusedByField, mu, 10, nullptr},
		{"lineEditMu", "10", Unchanged, mu, 10, nullptr},
		{"lineEditMu", "0.1", Accepted, mu, 0.1, "0.1"},
		{"lineEditW80", "0", RefusedByField, w80, 0.01, nullptr},
		// not below the layer's w_sat: the field refuses what the command would
		{"lineEditW80", "0.3", RefusedByField, w80, 0.01, nullptr},
		{"lineEditW80", "0.0100", Unchanged, w80, 0.01, nullptr},
		{"lineEditW80", "0.2", Accepted, w80, 0.2, "0.2000"},
		{"lineEditWSat", "1.5", RefusedByField, wsat, 0.3, nullptr},
		{"lineEditWSat", "0.3", Unchanged, wsat, 0.3, nullptr},
		{"lineEditWSat", "1", Accepted, wsat, 1.0, "1.0000"},
		{"lineEditAw", "0", Accepted, aw, 0, "0.0000"},					// no capillary uptake
		{"lineEditAw", "-1", RefusedByField, aw, 0.05, nullptr},
		{"lineEditAw", "3", Unchanged, aw, 0.05, nullptr},					// 0.05 * 60
		{"lineEditAw", "0.6", Accepted, aw, 0.01, "0.6000"},				// per hour^0.5 / 60
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.field << " '" << c.text << "'");
		const std::vector<MaterialLayer> before = layers();
		Loom::ValidatingLineEdit* f = field(c.field);
		const QString shownBefore = f->text();
		// Focus is moved away and asserted gone, so the only end of the edit is the explicit emit
		// below and no focus change finishes it a second time.
		nameField()->setFocus();
		ASSERT_FALSE(f->hasFocus());
		f->setText(c.text);
		// Cleared per case so each case sees only the reports its own edit caused.
		kinds.clear();
		// what the field emits when the user presses Return
		if (f->isValid())
			emit f->editingFinishedSuccessfully();
		// Checked for every outcome: for refused and unchanged cases the expected value is the
		// original one.
		EXPECT_DOUBLE_EQ(c.stored(brick(), layers()[1].m_width), c.expected);
		if (c.outcome != Accepted) {
			EXPECT_TRUE(layers() == before);
			EXPECT_EQ(stack().count(), 0);
			EXPECT_TRUE(kinds.empty());
			EXPECT_FALSE(f->hasFocus());
			// A refused or unchanged text raises no modified signal and would stay in the field,
			// so the panel is refilled before the next case.
			panel->updateUi(table.get(), 1);
			continue;
		}
		ASSERT_EQ(stack().count(), 1);
		EXPECT_EQ(kinds, std::vector<int>{0});
		EXPECT_EQ(f->text(), QString(c.shown));
		// Layer index 1 sits in column 2, as column 0 of the table is the inside climate; an
		// accepted edit makes that column current.
		EXPECT_EQ(table->currentColumn(), 2);
		stack().undo();
		EXPECT_TRUE(layers() == before);
		// Undo raises modified, and the refill connection restores the text shown before the edit.
		EXPECT_EQ(f->text(), shownBefore);
		// Emptied so the next case can expect a count of 0 or 1.
		stack().clear();
	}
}

// A width unit of 100 shows centimetres, so 0.24 m reads "24" and a typed "20" stores 0.2 m. With
// m_awInSeconds set, Aw is shown and typed per second without the factor 60, so "0.02" is stored
// as is.
TEST_F(LayerValueEditingTest, WidthUnitAndAwUnitOfTheSettingsApply) {
	Settings::instance().m_defaultLayerWidthUnit = 100;
	Settings::instance().m_awInSeconds = true;
	panel->updateUi(table.get(), 1);
	EXPECT_EQ(label("labelWidth"), QString("Layer width/height [cm]:"));
	EXPECT_EQ(field("lineEditWidth")->text(), QString("24"));
	EXPECT_EQ(label("labelAw"), QString::fromUtf8("Water absorption coefficient [kg/m²s½]:"));
	EXPECT_EQ(field("lineEditAw")->text(), QString("0.0500"));
	type(field("lineEditWidth"), "20");
	type(field("lineEditAw"), "0.02");
	EXPECT_EQ(layers()[1].m_width, 0.2);
	EXPECT_EQ(brick().m_Aw, 0.02);
	EXPECT_EQ(stack().count(), 2);

	Settings::instance().m_defaultLayerWidthUnit = 1;
	panel->updateUi(table.get(), 1);
	EXPECT_EQ(label("labelWidth"), QString("Layer width/height [m]:"));
	EXPECT_EQ(field("lineEditWidth")->text(), QString("0.2"));
	// the limit of 10 m in the unit shown
	type(field("lineEditWidth"), "10.5");
	EXPECT_EQ(layers()[1].m_width, 0.2);
	EXPECT_EQ(field("lineEditWidth")->toolTip(), QString("The layer width must be above 0 m and at most 10 m."));
}

// A value typed in the interface's own number format is stored as typed:
// "0.040" in English is 0.04, never 40.
TEST_F(LayerValueEditingTest, NumbersAreReadInTheInterfaceLocale) {
	// The default locale is saved so it can be restored for later tests once the loop has switched
	// it.
	const QLocale previous;
	for (const auto& c : {std::make_pair(QLocale::English, "0.040"), std::make_pair(QLocale::German, "0,040")}) {
		QLocale::setDefault(QLocale(c.first));
		type(field("lineEditLambda"), c.second);
		EXPECT_DOUBLE_EQ(brick().m_lambda, 0.04) << c.second;
		// Undo and clear return lambda to 0.6 with an empty stack before the next locale is tried.
		stack().undo();
		stack().clear();
	}
	QLocale::setDefault(previous);
}

TEST_F(LayerValueEditingTest, ReturnPushesExactlyOneCommandAndRetypingPushesNone) {
	Loom::ValidatingLineEdit* width = field("lineEditWidth");
	type(width, "200");
	EXPECT_EQ(stack().count(), 1);
	// leaving the field ends the edit a second time
	nameField()->setFocus();
	width->clearFocus();
	type(width, "200");
	EXPECT_EQ(stack().count(), 1);
	EXPECT_EQ(layers()[1].m_width, 0.2);
	stack().undo();
	EXPECT_EQ(width->text(), QString("240"));
	EXPECT_EQ(layers()[1].m_width, 0.24);
}

// Confirming a rounded display must not round the stored value.
TEST_F(LayerValueEditingTest, ConfirmingTheShownRoundedValuePushesNothing) {
	layers()[1].material.m_lambda = 0.03456;
	layers()[1].material.m_Aw = 0.0123456;
	panel->updateUi(table.get(), 1);
	for (const char* name : {"lineEditLambda", "lineEditAw"}) {
		Loom::ValidatingLineEdit* f = field(name);
		type(f, f->text());
	}
	EXPECT_EQ(stack().count(), 0);
	EXPECT_EQ(brick().m_lambda, 0.03456);
	EXPECT_EQ(brick().m_Aw, 0.0123456);
}

TEST_F(LayerValueEditingTest, MuEditShowsSdAsMuTimesWidth) {
	setLayers({{masonry(), 0.05}});
	rebuildColumns();
	panel->updateUi(table.get(), 0);
	// The sd field is refilled through the modified connection after the mu edit, not by the field
	// itself.
	EXPECT_EQ(field("lineEdit_sdValue")->text(), QString("0.5"));	// 10 x 0.05 m
	type(field("lineEditMu"), "20");
	EXPECT_EQ(field("lineEdit_sdValue")->text(), QString("1"));		// 20 x 0.05 m
	EXPECT_EQ(layers()[0].material.m_mu, 20);
}

TEST_F(LayerValueEditingTest, AirAndFoilLayersShowWhatCanBeEdited) {
	Material air = insulation();
	air.name = "Air layer";
	// Only the first flag is set here, which makes the panel disable every material value and the
	// sd field while keeping width and name editable.
	air.setFlags(true, false, false, false);
	setLayers({{air, 0.04}, {retarder(), 0}});
	rebuildColumns();
	panel->updateUi(table.get(), 0);
	for (const char* name : {"lineEditLambda", "lineEditMu", "lineEditW80", "lineEditWSat", "lineEditAw",
							 "lineEdit_sdValue"})
		EXPECT_FALSE(field(name)->isEnabled()) << name;
	EXPECT_TRUE(field("lineEditWidth")->isEnabled());
	EXPECT_EQ(nameField()->text(), QString("Air layer"));
	EXPECT_TRUE(nameField()->isEnabled());
	EXPECT_EQ(field("lineEditWidth")->text(), QString("40"));

	// For the zero-width layer the roles swap: the width is disabled while mu stays editable.
	panel->updateUi(table.get(), 1);
	EXPECT_FALSE(field("lineEditWidth")->isEnabled());
	EXPECT_EQ(field("lineEditWidth")->text(), QString("0.1"));				// 2 m / 20000 in mm
	EXPECT_EQ(field("lineEdit_sdValue")->text(), QString("2"));
	EXPECT_TRUE(field("lineEditMu")->isEnabled());
}

TEST_F(LayerValueEditingTest, MoistureFieldsCheckEachOther) {
	Loom::ValidatingLineEdit* w80 = field("lineEditW80");
	Loom::ValidatingLineEdit* wsat = field("lineEditWSat");
	// Both validators are used as MoistStorageValidator, whose result codes and tooltip the
	// assertions read.
	auto* v80 = static_cast<MoistStorageValidator*>(w80->validator());
	auto* vsat = static_cast<MoistStorageValidator*>(wsat->validator());
	// each is checked against the layer's other value, as the command checks it
	wsat->setText("0.011");		// the brick's w80 0.01 gives 0.01 * 0.95 / 0.8 = 0.011875 >= 0.011
	EXPECT_EQ(vsat->result(), 4);
	EXPECT_FALSE(wsat->isValid());
	// An invalid field shows its validator's message as its own tooltip.
	EXPECT_EQ(wsat->toolTip(), vsat->toolTip());
	w80->setText("0.3");		// not below the brick's w_sat 0.3
	EXPECT_EQ(v80->result(), 3);
	EXPECT_FALSE(w80->isValid());
	w80->setText("0.1");
	EXPECT_TRUE(w80->isValid());
	// A valid value clears the tooltip again.
	EXPECT_TRUE(w80->toolTip().isEmpty());
}

TEST_F(LayerValueEditingTest, NameEditIsOneDisplayCommand) {
	// A name edit is reported with kind 1, where the value edits above report kind 0. The command
	// text counts layers from 1, so index 1 is "layer 2".
	type(nameField(), "Old brick");
	EXPECT_EQ(brick().name, QString("Old brick"));
	EXPECT_EQ(stack().count(), 1);
	EXPECT_EQ(stack().text(0), QString("change of the material name in layer 2"));
	EXPECT_EQ(kinds, std::vector<int>{1});
	type(nameField(), "Old brick");
	EXPECT_EQ(stack().count(), 1);
	stack().undo();
	EXPECT_EQ(brick().name, QString("Brick"));
	EXPECT_EQ(nameField()->text(), QString("Brick"));
	EXPECT_EQ(kinds, (std::vector<int>{1, 1}));
}

TEST_F(LayerValueEditingTest, ColourCommandExchangesAndReportsDisplayOnly) {
	// Column 0 is made current first so the jump to column 2 caused by the command can be seen.
	table->setCurrentCell(0, 0);
	(new T2_UndoLayerColor(table.get(), "c", Qt::cyan, 1))->push();
	EXPECT_EQ(brick().color, QColor(Qt::cyan));
	EXPECT_EQ(table->currentColumn(), 2);
	EXPECT_EQ(panel->findChild<ColorButton*>("pushButtonColor")->color(), QColor(Qt::cyan));
	stack().undo();
	EXPECT_EQ(brick().color, QColor(170, 60, 40));
	// the same colour still reports a display change
	(new T2_UndoLayerColor(table.get(), "c", QColor(170, 60, 40), 1))->push();
	EXPECT_EQ(kinds, (std::vector<int>{1, 1, 1}));
}

TEST_F(LayerValueEditingTest, ColumnsWithoutLayerLeaveThePanelClearAndInert) {
	// Index 3 is one past the three layers. The panel then shows no layer: index -1, the default
	// width text, an empty lambda, and typed values push nothing.
	panel->updateUi(table.get(), 3);
	EXPECT_EQ(panel->layerIndex(), -1);
	EXPECT_EQ(field("lineEditWidth")->text(), QString("10"));
	EXPECT_TRUE(field("lineEditLambda")->text().isEmpty());
	EXPECT_EQ(label("labelWidth"), QString("Layer width/height [mm]:"));
	type(field("lineEditWidth"), "50");
	type(nameField(), "Something");
	EXPECT_EQ(stack().count(), 0);
}

// In construction mode only the copy's widths change; name and colour of the
// project's layer with the same index are never touched.
TEST_F(LayerValueEditingTest, ConstructionModeEditsOnlyTheCopy) {
	// In construction mode, edits go to the copy passed to updateUi and reach the caller only
	// through constructionChanged.
	Construction c("Wall", {{facing(), 0.01}, {insulation(), 0.1}});
	std::vector<Construction> changed;
	QObject::connect(panel.get(), &MaterialEditWidget::constructionChanged,
					 [&changed](const Construction& copy) { changed.push_back(copy); });
	panel->updateUi(table.get(), c, 0);
	EXPECT_EQ(nameField()->text(), QString("Render"));
	type(nameField(), "Renamed");
	EXPECT_FALSE(panel->findChild<ColorButton*>("pushButtonColor")->isEnabled());
	type(field("lineEditWidth"), "30");
	EXPECT_EQ(stack().count(), 0);
	EXPECT_EQ(layers()[0].material.name, QString("Lime plaster"));
	// Exactly one emission: the name edit emits nothing and pushes nothing, and only the width
	// edit reaches the copy. 30 mm becomes 0.03 m there.
	ASSERT_EQ(changed.size(), 1u);
	EXPECT_EQ(changed[0].layer(0).m_width, 0.03);
	EXPECT_EQ(changed[0].layer(0).material.name, QString("Render"));
	EXPECT_EQ(field("lineEdit_sdValue")->text(), QString("0.45"));	// 0.03 m x 15
}

// 0.07413303881579625 x 60 / 60 is not the same double: undo must give back
// the stored per-second value itself, not one converted there and back.
TEST_F(LayerValueEditingTest, UndoOfAwRestoresTheStoredValueExactly) {
	const double stored = 0.07413303881579625;
	layers()[1].material.m_Aw = stored;
	// Guards the premise: if the round trip returned the same double, the exact comparison after
	// undo would prove nothing.
	ASSERT_NE(stored * 60 / 60, stored);
	panel->updateUi(table.get(), 1);
	// 1.5 per hour^0.5 divided by 60 gives 0.025 per second.
	type(field("lineEditAw"), "1.5");
	EXPECT_DOUBLE_EQ(brick().m_Aw, 0.025);
	stack().undo();
	EXPECT_EQ(brick().m_Aw, stored);
	stack().redo();
	EXPECT_DOUBLE_EQ(brick().m_Aw, 0.025);
}

TEST_F(LayerValueEditingTest, PanelPicture) {
	panel->resize(380, 330);
	// Pending layout and paint events are processed so the grab shows the resized panel.
	QApplication::processEvents();
	EXPECT_FALSE(T2Test::grabToPng(panel.get(), "MaterialEditWidget_Brick").isEmpty());
	setLayers({{retarder(), 0}});
	rebuildColumns();
	panel->updateUi(table.get(), 0);
	T2Test::grabToPng(panel.get(), "MaterialEditWidget_Foil");
}

// Closing the window while a value is typed but not confirmed: the field loses
// its focus as the panel goes, which must neither touch the gone form nor edit.
TEST_F(LayerValueEditingTest, DestroyingThePanelDuringAnEditMakesNoCommand) {
	// Focus plus unconfirmed text: destroying the panel takes the focus away, and that must leave
	// both the stack count and the width as they were.
	Loom::ValidatingLineEdit* width = field("lineEditWidth");
	width->setFocus();
	width->setText("99");
	const int commands = Settings::instance().m_undoStack.count();
	const double before = layers()[1].m_width;
	panel.reset();
	EXPECT_EQ(Settings::instance().m_undoStack.count(), commands);
	EXPECT_EQ(layers()[1].m_width, before);
}
