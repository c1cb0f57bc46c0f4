#include "EditingIntegrityFixture.h"

#include <QMenu>
#include <QMessageBox>
#include <QXmlStreamReader>
#include <QTranslator>

#include <Loom_ValidatorBase.h>

#include "T2_DiagramView.h"
#include "WindowTestHarness.h"

namespace {

class EditingIntegrity : public EditingWindowTest {};

// The layer widths in mm.
std::string widths() {
	QStringList w;
	for (const MaterialLayer& l : Project::instance().document()->m_inputData.m_layers)
		w << QString::number(l.m_width * 1000, 'g', 10);
	return w.join(' ').toStdString();
}

std::string snapshot() { return documentSnapshot().toStdString(); }

} // namespace


// Glass wool chosen, the width field clicked (nothing typed), "Remove layer"
// clicked: the panel shows the retarder then, which disables the focused field.
// Only the glass wool goes, and one undo gives back the wall exactly.
TEST_F(EditingIntegrity, RemovingALayerWhileAPanelFieldHasTheFocusChangesNoOtherLayer) {
	openProject(timberFrameWall());
	const std::string opened = snapshot();
	clickColumn(3);
	ASSERT_EQ(table()->currentColumn(), 3);
	Loom::ValidatingLineEdit* width = child("lineEditWidth");
	clickInto(width);
	ASSERT_TRUE(width->hasFocus());

	clickToolButton("actionRemoveLayer");
	EXPECT_EQ(widths(), "19 0.2 19");
	EXPECT_EQ(stack().count(), 1);

	clickUndo();
	EXPECT_EQ(snapshot(), opened);
	EXPECT_FALSE(stack().canUndo());
}

// A refresh while a field of the layer panel has the focus (another layer
// shown after a command, undo, redo) never becomes a command, whichever field it is.
TEST_F(EditingIntegrity, NoRefreshOfTheLayerPanelEdits) {
	for (const char* name : {"lineEditWidth", "lineEditLambda", "lineEditMu", "lineEditW80", "lineEditWSat",
							 "lineEditAw", "lineEditMaterialName"}) {
		SCOPED_TRACE(name);
		openProject(timberFrameWall());
		const std::string opened = snapshot();
		clickColumn(3);
		clickInto(child<QLineEdit>(name));
		clickToolButton("actionRemoveLayer");	// the panel shows the retarder now
		clickUndo();							// and the glass wool again
		EXPECT_EQ(snapshot(), opened);
		EXPECT_FALSE(stack().canUndo());
		clickRedo();
		EXPECT_EQ(stack().count(), 1);
		EXPECT_EQ(widths(), "19 0.2 19");
	}
}

// The same for the climate panel: undo and redo of a standard change, which
// disable and enable its fields, create no command.
TEST_F(EditingIntegrity, NoRefreshOfTheClimatePanelEdits) {
	for (const char* name : {"lineEditClimateT", "lineEditClimateRH", "lineEditClimateRT", "lineEditCondensationTime",
							 "lineEditDryingTime"}) {
		SCOPED_TRACE(name);
		openProject(timberFrameWall());
		const std::string opened = snapshot();
		clickColumn(5);
		QComboBox* standards = child<QComboBox>("comboBoxAssessmentType");
		standards->setCurrentIndex(standards->findData(int(AssessmentConditions::ST_Custom)));
		const std::string custom = snapshot();
		clickInto(child(name));
		clickUndo();
		EXPECT_EQ(snapshot(), opened);
		EXPECT_FALSE(stack().canUndo());
		clickRedo();
		EXPECT_EQ(snapshot(), custom);
		EXPECT_EQ(stack().count(), 1);
	}
}

// A typed value not yet confirmed belongs to the layer it was typed for: a
// toolbar command applies it there first; Undo takes it back first.
TEST_F(EditingIntegrity, ATypedValueLandsOnTheLayerItWasTypedFor) {
	openProject(timberFrameWall());
	const std::string opened = snapshot();
	clickColumn(3);
	typeInto(child("lineEditWidth"), "200");
	clickToolButton("actionMoveRight");
	EXPECT_EQ(widths(), "19 0.2 19 200");
	EXPECT_EQ(layers()[3].material.name, "Glass wool");
	EXPECT_EQ(stack().count(), 2);

	// the glass wool is still shown: a new value, then Undo
	typeInto(child("lineEditWidth"), "120");
	clickUndo();
	EXPECT_EQ(widths(), "19 0.2 19 200");
	EXPECT_EQ(child("lineEditWidth")->text().toStdString(), "200");
	EXPECT_TRUE(stack().canRedo());
	clickUndo();
	clickUndo();
	EXPECT_EQ(snapshot(), opened);
}

// A typed temperature is applied to the period it was typed for when the
// user switches the period, and to the side it was typed for when the user
// chooses a layer.
TEST_F(EditingIntegrity, ATypedClimateValueLandsOnItsPeriodAndSide) {
	openProject(timberFrameWall());
	QComboBox* standards = child<QComboBox>("comboBoxAssessmentType");
	clickColumn(0);
	standards->setCurrentIndex(standards->findData(int(AssessmentConditions::ST_Custom)));
	const double summerInside = climate().evaporationInsideCond().m_temperature;

	typeInto(child("lineEditClimateT"), "21");
	QTest::mouseClick(child<QRadioButton>("radioButtonSummer"), Qt::LeftButton);
	EXPECT_DOUBLE_EQ(climate().condensationInsideCond().m_temperature, 21);
	EXPECT_DOUBLE_EQ(climate().evaporationInsideCond().m_temperature, summerInside);
	EXPECT_EQ(child("lineEditClimateT")->text(), QLocale().toString(summerInside, 'g', 6)) << "the summer value shown";

	const double summerOutside = climate().evaporationOutsideCond().m_temperature;
	typeInto(child("lineEditClimateT"), "14");
	clickColumn(2);
	EXPECT_DOUBLE_EQ(climate().evaporationInsideCond().m_temperature, 14);
	EXPECT_DOUBLE_EQ(climate().evaporationOutsideCond().m_temperature, summerOutside);
	EXPECT_EQ(stack().count(), 3);
}

// A climate temperature typed and left in its field belongs to the project it was
// typed in: New from the toolbar and Open with Ctrl+O apply it there first, so that
// the save question comes for a project opened unchanged; what the answer keeps is
// in the file. No check of the field may read the project that went.
TEST_F(EditingIntegrity, ATypedClimateValueLandsInItsProjectBeforeNewOrOpen) {
	const QString file = path("custom.t2p");
	struct Case { const char* how; QMessageBox::StandardButton answer; double inFile; };
	const Case cases[] = {
		{"New", QMessageBox::Save, 22}, {"New", QMessageBox::Discard, 21},
		{"Open", QMessageBox::Save, 22}, {"Open", QMessageBox::Discard, 21},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.how << ", answered " << c.answer);
		openProject(timberFrameWall());
		climate().setSingleValue(VT_Temperature, PT_Condensation, true, 21);	// custom conditions
		ASSERT_TRUE(Project::instance().write(file));
		m_window->loadProject(file);
		ASSERT_FALSE(Project::instance().isModified());
		activate();
		clickColumn(0);
		Loom::ValidatingLineEdit* temperature = child("lineEditClimateT");
		typeInto(temperature, "22");
		ASSERT_TRUE(temperature->hasFocus());

		double asked = 0;
		const auto question = [&](QWidget* dialog) {
			QMessageBox* box = static_cast<QMessageBox*>(dialog);
			EXPECT_EQ(box->windowTitle(), "Save project before closing");
			asked = climate().condensationInsideCond().m_temperature;
			box->button(c.answer)->click();
		};
		T2Test::DialogScript script;
		if (QString(c.how) == "New") {
			script.dialog("QMessageBox", question)
				  .dialog("NewProjectWizard", [](QWidget* wizard) { static_cast<QDialog*>(wizard)->reject(); });
			clickToolButton("actionNew");
		}
		else {
			script.fileDialog("Select Vexalon 2 Pro project file", file).dialog("QMessageBox", question);
			QTest::keyClick(temperature, Qt::Key_O, Qt::ControlModifier);
		}
		EXPECT_TRUE(script.waitUntilDone());
		script.verify();
		EXPECT_EQ(asked, 22) << "the typed value was applied before the question";

		Document read;
		QFile saved(file);
		ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
		QXmlStreamReader reader(&saved);
		ASSERT_TRUE(read.readXML(reader));
		EXPECT_EQ(read.m_inputData.m_assessmentConditions.condensationInsideCond().m_temperature, c.inFile);
		if (QString(c.how) == "Open") {
			ASSERT_TRUE(Project::instance().isValid());
			EXPECT_EQ(climate().condensationInsideCond().m_temperature, c.inFile);
			EXPECT_FALSE(Project::instance().isModified());
		}
		else {
			ASSERT_FALSE(Project::instance().isValid());
			// the warm-side check of the field has nothing to compare with now, not the
			// cold side of the project that went
			temperature->setText("25");
			EXPECT_FALSE(temperature->isValid());
			EXPECT_EQ(temperature->validator()->toolTip(), "Cannot retrieve input data.");
		}
	}
}

// Under custom conditions whose values equal a DIN standard's, confirming an
// unchanged period, typing the 60 days of the 2001 standard or choosing a DIN
// preset keeps the conditions custom.
TEST_F(EditingIntegrity, CustomConditionsStayCustom) {
	struct Case {
		const char*	what;
		std::function<void(EditingIntegrity&)> edit;
		int			commands;
	};
	const Case cases[] = {
		{"unchanged period confirmed", [](EditingIntegrity& t) {
			t.clickInto(t.child("lineEditCondensationTime"));
			QTest::keyClick(t.child("lineEditCondensationTime"), Qt::Key_Return);
		}, 1},
		{"60 days typed", [](EditingIntegrity& t) {
			t.typeInto(t.child("lineEditCondensationTime"), "60");
			QTest::keyClick(t.child("lineEditCondensationTime"), Qt::Key_Return);
		}, 2},
		{"DIN preset on the cold side", [](EditingIntegrity& t) {
			t.clickColumn(5);
			QComboBox* presets = t.child<QComboBox>("comboBoxClimatePresets");
			presets->setCurrentIndex(presets->findText("DIN EN ISO 6946 Outdoor climate"));
			presets->setCurrentIndex(presets->findText("DIN 4108-3_2024 Outdoor climate"));
		}, 3},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		openProject(timberFrameWall());
		ASSERT_EQ(climate().type(), AssessmentConditions::ST_DIN4108_2024);
		clickColumn(0);
		QComboBox* standards = child<QComboBox>("comboBoxAssessmentType");
		standards->setCurrentIndex(standards->findData(int(AssessmentConditions::ST_Custom)));
		ASSERT_EQ(climate().type(), AssessmentConditions::ST_Custom);
		const std::string custom = snapshot();

		c.edit(*this);
		EXPECT_EQ(stack().count(), c.commands);
		EXPECT_EQ(climate().type(), AssessmentConditions::ST_Custom);
		EXPECT_EQ(standards->currentData().toInt(), int(AssessmentConditions::ST_Custom));
		EXPECT_TRUE(child("lineEditCondensationTime")->isEnabled());
		EXPECT_TRUE(child("lineEditClimateT")->isEnabled());
		for (int i = 1; i < c.commands; ++i)
			clickUndo();
		EXPECT_EQ(snapshot(), custom);
	}
}

// View > "Show moisture content" and its toolbar button redraw the diagram at
// once, without waiting for a resize.
TEST_F(EditingIntegrity, TheDiagramFollowsTheViewSwitchAtOnce) {
	openProject(timberFrameWall());
	DiagramView* view = child<DiagramView>("diagramView");
	QApplication::processEvents();
	QAction* toggle = action("actionToggleGlaser");
	for (bool byButton : {true, false}) {
		SCOPED_TRACE(byButton ? "toolbar button" : "menu action");
		const Settings::DiagramType before = view->m_diagramType;
		const int rendered = view->renderCount();
		if (byButton)
			QTest::mouseClick(toolButton(toggle), Qt::LeftButton);
		else
			toggle->trigger();
		QApplication::processEvents();
		EXPECT_NE(view->m_diagramType, before);
		EXPECT_EQ(view->renderCount(), rendered + 1);
		const bool moisture = view->m_diagramType == Settings::DT_WaterContent;
		EXPECT_FALSE(T2Test::saveImage(m_window->grab().toImage(), moisture ? "view_switch_moisture" : "view_switch_pressure")
						 .isEmpty());
	}
}

// The Undo entry reads as one sentence in each language and numbers the
// layers from 1, as the layer table does, for value and structure edits alike.
TEST_F(EditingIntegrity, UndoTextsReadNaturallyAndCountLayersFromOne) {
	struct Case {
		const char*	language;
		const char*	widthText;
		const char*	removeText;
	};
	const Case cases[] = {
		{"en", "Undo change of the layer width in layer 3", "Undo removal of layer 3"},
		{"de", "Rückgängig: Änderung der Schichtdicke in Schicht 3", "Rückgängig: Entfernen der Schicht 3"},
		{"pl", "Cofnij zmianę grubości warstwy 3", "Cofnij usunięcie warstwy 3"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.language);
		QTranslator translator;
		if (QString(c.language) != "en") {
			ASSERT_TRUE(translator.load(QString("%1/Vexalon2_%2.qm").arg(T2_TRANSLATIONS_DIR, c.language)));
			QCoreApplication::installTranslator(&translator);
		}
		newWindow();
		openProject(timberFrameWall());
		QAction* undo = child<QAction>("actionUndo");
		ASSERT_NE(undo, nullptr);

		clickColumn(3);
		typeInto(child("lineEditWidth"), "150");
		QTest::keyClick(child("lineEditWidth"), Qt::Key_Return);
		EXPECT_EQ(undo->text().toStdString(), c.widthText);
		clickToolButton("actionRemoveLayer");
		EXPECT_EQ(undo->text().toStdString(), c.removeText);
		QMenu* edit = m_window->findChild<QMenu*>("menu_Edit");
		edit->popup(m_window->mapToGlobal(QPoint(40, 40)));
		EXPECT_FALSE(T2Test::grabToPng(edit, QString("undo_entry_%1").arg(c.language)).isEmpty());
		edit->hide();
		m_window.reset();
		QCoreApplication::removeTranslator(&translator);
	}
}
