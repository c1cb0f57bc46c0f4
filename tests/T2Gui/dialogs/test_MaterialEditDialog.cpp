#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <Loom_Style.h>
#include <Loom_ValidatingLineEdit.h>

#include "DatabaseDialogFixtures.h"
#include "MaterialValueCases.h"
#include "ReadableWidgets.h"
#include "T2_InputLimits.h"
#include "T2_ColorButton.h"
#include "T2_MaterialEditDialog.h"
#include "WindowTestHarness.h"

namespace {

// The dialog's controls, found by object name as a user finds them by caption.
struct EditDialog {
	explicit EditDialog(const Material& m) : dialog(m) { dialog.show(); }

	Loom::ValidatingLineEdit* field(const char* name) { return dialog.findChild<Loom::ValidatingLineEdit*>(name); }
	QLineEdit* text(const char* name) { return dialog.findChild<QLineEdit*>(name); }
	QComboBox* combo(const char* name) { return dialog.findChild<QComboBox*>(name); }
	bool okEnabled() {
		return dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->isEnabled();
	}
	// Replaces the field's text by typing, as a user does.
	void type(QLineEdit* edit, const QString& keys) {
		edit->setFocus();
		edit->selectAll();
		QTest::keyClick(edit, Qt::Key_Backspace);
		QTest::keyClicks(edit, keys);
	}
	void chooseType(int item) {
		QComboBox* types = combo("comboBoxType");
		types->setFocus();
		QTest::keyClick(types, Qt::Key_Home);
		for (int i = 0; i < item; ++i)
			QTest::keyClick(types, Qt::Key_Down);
	}

	MaterialEditDialog dialog;
};

struct OkCase {
	const char*	what;
	const char*	field;		// object name; null for none
	const char*	keys;
	int			typeItem;	// -1 keeps the type
	const char*	sdKeys;		// typed into the sd field after the type, null for none
	bool		ok;
};

} // namespace

// Starting from a valid material, each case types one entry (w_sat of the
// material is 0.4) and expects OK's state.
TEST(MaterialEditDialog, OkFollowsTheEntriesAsTheyAreTyped) {
	const OkCase cases[] = {
		{ "unchanged", nullptr, "", -1, nullptr, true },
		{ "empty name", "lineEdit_name", "", -1, nullptr, false },
		{ "other name", "lineEdit_name", "Loam board", -1, nullptr, true },
		{ "density 0", "lineEdit_rho", "0", -1, nullptr, false },
		{ "negative density", "lineEdit_rho", "-5", -1, nullptr, false },
		{ "density not a number", "lineEdit_rho", "8o0", -1, nullptr, false },
		{ "density 650", "lineEdit_rho", "650", -1, nullptr, true },
		{ "conductivity 0", "lineEdit_lambda", "0", -1, nullptr, false },
		{ "resistance factor 0", "lineEdit_mew", "0", -1, nullptr, false },
		{ "resistance factor empty", "lineEdit_mew", "", -1, nullptr, false },
		{ "w80 equal to wsat", "lineEdit_w80", "0.4", -1, nullptr, false },
		{ "w80 extrapolated to 95 % above wsat", "lineEdit_w80", "0.34", -1, nullptr, false },	// 0.34*0.95/0.8 = 0.404
		{ "w80 just fitting", "lineEdit_w80", "0.33", -1, nullptr, true },					// 0.392 < 0.4
		{ "w80 0", "lineEdit_w80", "0", -1, nullptr, false },
		{ "wsat above 1", "lineEdit_wsat", "1.2", -1, nullptr, false },
		{ "wsat 1", "lineEdit_wsat", "1", -1, nullptr, true },
		{ "water uptake 0, as for foils", "lineEdit_aw", "0", -1, nullptr, true },
		{ "negative water uptake", "lineEdit_aw", "-0.01", -1, nullptr, false },
		{ "water uptake 0.5", "lineEdit_aw", "0.5", -1, nullptr, true },
		{ "foil without sd value", nullptr, "", 3, nullptr, false },
		{ "foil with sd 0", nullptr, "", 3, "0", false },
		{ "foil with sd 2", nullptr, "", 3, "2", true },
		// a layer of the foil is sd / µ wide, at most 10 m
		{ "foil 15 m wide", "lineEdit_mew", "100", 3, "1500", false },
		{ "foil 10 m wide", "lineEdit_mew", "150", 3, "1500", true },
		{ "foil 1.5 m wide", "lineEdit_mew", "1000", 3, "1500", true },
		{ "wood", nullptr, "", 1, nullptr, true },
	};
	for (const OkCase& c : cases) {
		Material m = sampleUserMaterial();
		m.sd_value = 0;		// a foil then starts without sd value
		EditDialog d(m);
		if (c.field != nullptr)
			d.type(d.text(c.field), c.keys);
		if (c.typeItem >= 0)
			d.chooseType(c.typeItem);
		if (c.sdKeys != nullptr)
			d.type(d.field("lineEdit_sd"), c.sdKeys);
		EXPECT_EQ(d.okEnabled(), c.ok) << c.what;
	}
}

TEST(MaterialEditDialog, NewMaterialNeedsNameCategoryAndValues) {
	EditDialog d{Material()};
	EXPECT_EQ(d.combo("comboBox_category")->currentIndex(), -1);
	EXPECT_EQ(d.combo("comboBox_category")->count(), 13);
	EXPECT_FALSE(d.okEnabled());

	d.type(d.text("lineEdit_name"), "Loam plaster");
	const std::pair<const char*, const char*> values[] = {
		{ "lineEdit_rho", "1700" }, { "lineEdit_lambda", "0.91" }, { "lineEdit_mew", "11" },
		{ "lineEdit_w80", "0.03" }, { "lineEdit_wsat", "0.3" }, { "lineEdit_aw", "0.1" }
	};
	for (const auto& v : values)
		d.type(d.field(v.first), v.second);
	EXPECT_FALSE(d.okEnabled()) << "no category yet";

	QComboBox* category = d.combo("comboBox_category");
	category->setFocus();
	QTest::keyClick(category, Qt::Key_Down);
	QTest::keyClick(category, Qt::Key_Down);
	EXPECT_EQ(category->currentText(), "Plaster and mortar");
	EXPECT_TRUE(d.okEnabled());

	const Material result = d.dialog.material();
	EXPECT_EQ(result.name, "Loam plaster");
	EXPECT_EQ(result.cat.category, MaterialCategory::PlasterAndMortar);
	EXPECT_EQ(result.rho, 1700);
	EXPECT_EQ(result.m_lambda, 0.91);
	EXPECT_EQ(result.m_mu, 11);
	EXPECT_EQ(result.w_80, 0.03);
	EXPECT_EQ(result.w_sat, 0.3);
	EXPECT_EQ(result.m_Aw, 0.1);
	EXPECT_TRUE(result.flags.empty());
	// without a colour of its own a new material is drawn in a visible grey, not black
	EXPECT_EQ(result.color, MaterialEditDialog::DEFAULT_COLOR);
	EXPECT_EQ(d.dialog.findChild<ColorButton*>("pushButtonColor")->color(), MaterialEditDialog::DEFAULT_COLOR);
}

// A built-in foil takes up no water: its copy is accepted as it is.
TEST(MaterialEditDialog, FoilWithoutWaterUptakeIsAcceptedUnchanged) {
	Material foil("PE foil 0.2 mm", MaterialCategory(MaterialCategory::FoilsAndWaterproofing), "", "", "", "DIN 4108-4",
				  950, 0.4, 100000, 0.0001, 0.001, 0, 0);
	foil.setFlags(false, false, false, true);
	foil.sd_value = 20;
	EditDialog d(foil);
	EXPECT_TRUE(d.field("lineEdit_aw")->isValid());
	ASSERT_TRUE(d.okEnabled());
	QTest::mouseClick(d.dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
	EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
	const Material copy = d.dialog.material();
	EXPECT_EQ(copy.m_Aw, 0);
	EXPECT_TRUE(copy.isFoil());
	EXPECT_EQ(copy.sd_value, 20);
	EXPECT_EQ(copy.color, foil.color);
}

TEST(MaterialEditDialog, AirLayerIsNotEditable) {
	Material air = sampleUserMaterial("Air");
	air.setFlags(true, false, false, false);
	EditDialog d(air);
	EXPECT_FALSE(d.field("lineEdit_lambda")->isEnabled());
	EXPECT_FALSE(d.field("lineEdit_mew")->isEnabled());
	EXPECT_TRUE(d.dialog.findChild<QPlainTextEdit*>("plainTextEdit_notes")->toPlainText().endsWith("Air layer is not editable!"));
	EXPECT_FALSE(d.okEnabled());
	d.type(d.text("lineEdit_name"), "Still air");
	d.type(d.field("lineEdit_rho"), "1.2");
	EXPECT_FALSE(d.okEnabled());
}

// The texts stop at their limits as they are typed; longer texts read from a database are
// shown and returned whole, and only shortened by the user.
TEST(MaterialEditDialog, TextsStopAtTheirLimitsButLongerTextsReadStayWhole) {
	Material m = sampleUserMaterial();
	m.producer = QString(TextLimits::NAME + 10, 'p');
	m.notes = QString(TextLimits::NOTES + 10, 'n');
	EditDialog d(m);
	d.type(d.text("lineEdit_name"), QString(TextLimits::NAME + 1, 'a'));
	QPlainTextEdit* notes = d.dialog.findChild<QPlainTextEdit*>("plainTextEdit_notes");
	notes->setFocus();
	notes->moveCursor(QTextCursor::End);
	QTest::keyClicks(notes, "x");
	ASSERT_TRUE(d.okEnabled());
	const Material edited = d.dialog.material();
	EXPECT_EQ(edited.name, QString(TextLimits::NAME, 'a'));
	EXPECT_EQ(edited.producer, m.producer);
	EXPECT_EQ(edited.notes, m.notes);
}

TEST(MaterialEditDialog, OpensWithTheTypeOfTheLastFlag) {
	struct Case {
		bool	air, wood, woodBased, foil;
		int		item;
	};
	const Case cases[] = {
		{ false, false, false, false, 0 },
		{ false, true, false, false, 1 },
		{ false, false, true, false, 2 },
		{ false, false, false, true, 3 },
		{ false, true, true, false, 2 },
		{ false, true, false, true, 3 },
		{ true, false, false, false, 0 },
	};
	for (const Case& c : cases) {
		Material m = sampleUserMaterial();
		m.setFlags(c.air, c.wood, c.woodBased, c.foil);
		EditDialog d(m);
		EXPECT_EQ(d.combo("comboBoxType")->currentIndex(), c.item);
		EXPECT_EQ(d.field("lineEdit_sd")->isVisible(), c.item == 3);
		EXPECT_EQ(d.dialog.findChild<QLabel*>("label_sd")->isVisible(), c.item == 3);
		if (c.item == 3) {
			EXPECT_EQ(d.field("lineEdit_sd")->text(), "0.16");
		}
	}
}

// The dialog shows no dates, no published range of the resistance factor and,
// except for foils, no sd value: an edit must keep them.
TEST(MaterialEditDialog, EditingKeepsWhatTheFormDoesNotShow) {
	Material m = sampleUserMaterial();
	m.materialId = 32790;
	m.setFlags(false, true, false, false);
	EditDialog d(m);
	d.type(d.text("lineEdit_name"), "Clay board, dense");
	d.type(d.field("lineEdit_rho"), "950");
	ASSERT_TRUE(d.okEnabled());
	const Material edited = d.dialog.material();
	EXPECT_EQ(edited.name, "Clay board, dense");
	EXPECT_EQ(edited.rho, 950);
	EXPECT_EQ(edited.materialId, 32790u);
	EXPECT_EQ(edited.measuringDate, QDate(2019, 3, 15));
	EXPECT_EQ(edited.samplingDate, QDate(2018, 11, 2));
	EXPECT_EQ(edited.productionDate, QDate(2018, 6, 30));
	EXPECT_EQ(edited.sd_value, 0.16);
	EXPECT_EQ(edited.mu_min, 6);
	EXPECT_EQ(edited.mu_max, 8);
	EXPECT_EQ(edited.color, QColor(120, 80, 40));
	EXPECT_TRUE(edited.isWood());
	// the unchanged values come back exactly
	EXPECT_EQ(edited.m_lambda, 0.25);
	EXPECT_EQ(edited.w_80, 0.02);
	EXPECT_EQ(edited.m_Aw, 0.05);

	// a new resistance factor is its own range
	d.type(d.field("lineEdit_mew"), "12");
	EXPECT_EQ(d.dialog.material().mu_min, 12);
	EXPECT_EQ(d.dialog.material().mu_max, 12);

	// the empty type drops the flags; a foil takes the typed sd value
	d.chooseType(0);
	EXPECT_TRUE(d.dialog.material().flags.empty());
	d.chooseType(3);
	d.type(d.field("lineEdit_sd"), "2.5");
	EXPECT_TRUE(d.dialog.material().isFoil());
	EXPECT_EQ(d.dialog.material().sd_value, 2.5);
}

TEST(MaterialEditDialog, InvalidEntryReturnsTheMaterialUnchanged) {
	Material m = sampleUserMaterial();
	EditDialog d(m);
	d.type(d.text("lineEdit_name"), "Renamed");
	d.type(d.field("lineEdit_wsat"), "0.01");	// below w80
	EXPECT_EQ(d.dialog.material().name, "Clay board");
	EXPECT_EQ(d.dialog.material().w_sat, 0.4);
}

TEST(MaterialEditDialog, GrabFoilAtItsOpeningSize) {
	Material foil = sampleUserMaterial("Vapour retarder PA");
	foil.setFlags(false, false, false, true);
	EditDialog d(foil);
	QApplication::processEvents();
	// every row fits: the notes keep some lines, the sd row is there
	EXPECT_GE(d.dialog.findChild<QPlainTextEdit*>("plainTextEdit_notes")->height(), 40);
	EXPECT_TRUE(d.field("lineEdit_sd")->isVisible());
	EXPECT_EQ(d.dialog.windowTitle(), "Edit Material");
	expectNothingCut(&d.dialog);
	EXPECT_FALSE(T2Test::grabToPng(&d.dialog, "material_edit_dialog_foil").isEmpty());
}

// The dialog takes exactly the values of the layer panel (the shared cases): a refused
// value leaves its field red with the reason and OK off; a value taken keeps OK on, and
// the material it gives is one a layer takes.
TEST(MaterialEditDialog, TakesTheMaterialValuesTheLayerPanelTakes) {
	const char* const fields[] = {"lineEdit_lambda", "lineEdit_mew", "lineEdit_w80", "lineEdit_wsat", "lineEdit_aw",
								  "lineEdit_rho"};
	Material board("Particle board", MaterialCategory(MaterialCategory::BuildingBoards), "", "", "", "",
				   500, 0.13, 50, 0.07, 0.55, 0.001, 0);
	for (const MaterialValueCase& c : MATERIAL_VALUE_CASES) {
		const char* name = fields[c.value];
		SCOPED_TRACE(testing::Message() << name << " '" << c.text << "'");
		EditDialog d(board);
		ASSERT_TRUE(d.okEnabled());
		Loom::ValidatingLineEdit* field = d.field(name);
		d.type(field, c.text);
		EXPECT_EQ(d.okEnabled(), c.accepted);
		EXPECT_EQ(field->styleSheet().contains(Loom::Style::ErrorEditFieldBackground), !c.accepted);
		if (c.accepted) {
			EXPECT_TRUE(d.dialog.material().isValid());
			continue;
		}
		EXPECT_FALSE(field->toolTip().isEmpty());
		if (c.limit != nullptr) {
			EXPECT_TRUE(field->toolTip().contains(c.limit)) << field->toolTip().toStdString();
		}
	}
}

// A refusal names the range in the dialog's units: the resistance factor's floor is 0.1.
TEST(MaterialEditDialog, ARefusedValueSaysWhy) {
	EditDialog d(sampleUserMaterial());
	d.type(d.field("lineEdit_mew"), "0.05");
	EXPECT_EQ(d.field("lineEdit_mew")->toolTip(),
			  "The vapour diffusion resistance factor must be at least 0.1 and at most 1e+10.");
	d.type(d.field("lineEdit_aw"), "12");
	EXPECT_EQ(d.field("lineEdit_aw")->toolTip(),
			  QString::fromUtf8("The water uptake coefficient must be at least 0 kg/m²s½ and at most 10 kg/m²s½."));
	d.type(d.field("lineEdit_rho"), "0");
	EXPECT_EQ(d.field("lineEdit_rho")->toolTip(), QString::fromUtf8("The density must be above 0 kg/m³."));
	EXPECT_FALSE(T2Test::grabToPng(&d.dialog, "material_edit_dialog_refused_density").isEmpty());
}
