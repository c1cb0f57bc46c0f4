#ifndef EditingIntegrityFixtureH
#define EditingIntegrityFixtureH

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QXmlStreamWriter>

#include <Loom_ValidatingLineEdit.h>

#include "DatabaseDialogFixtures.h"
#include "MainWindowTestFixture.h"
#include "T2_ConstructionTableWidget.h"
#include "WindowTestHarness.h"

// A particle board, a vapour retarder given by sd 2 m (0.2 mm), glass wool.
inline Material particleBoard() { return windowTestMaterial("Particle board", 0.13, 50, 0.07, 0.55, 0.001); }
inline Material glassWool()		{ return windowTestMaterial("Glass wool", 0.035, 1, 0.0005, 0.9, 0); }
inline Material retarderFoil() {
	Material m = windowTestMaterial("Vapour retarder", 0.4, 10000, 0.0001, 0.001, 0);
	m.sd_value = 2;
	return m;
}

inline Material airLayerMaterial() {
	Material air = windowTestMaterial("Air layer", 0.025, 1, 0.0001, 0.001, 0);
	air.setFlags(true, false, false, false);
	return air;
}

// The roof between rafters: gypsum board 12.5 mm, air 30 mm, retarder, mineral wool 200 mm, plywood 15 mm.
inline std::vector<MaterialLayer> roofBetweenRafters() {
	return {{windowTestGypsum(), 0.0125}, {airLayerMaterial(), 0.03}, {retarderFoil(), 0.0002},
			{windowTestWool(), 0.2}, {windowTestMaterial("Plywood", 0.13, 100, 0.08, 0.5, 0.001), 0.015}};
}

// The timber-frame wall: particle board 19 mm, retarder 0.2 mm, glass wool 160 mm, particle board 19 mm.
inline std::vector<MaterialLayer> timberFrameWall() {
	return {{particleBoard(), 0.019}, {retarderFoil(), 0.0002}, {glassWool(), 0.16}, {particleBoard(), 0.019}};
}

/*! Every value of the climate and the layers that an edit can change, exactly (17 digits). */
inline QString stateSnapshot(const InputData& input, int direction) {
	QString text;
	auto add = [&text](const char* name, double v) { text += QString(" %1=%2").arg(name).arg(v, 0, 'g', 17); };
	for (const MaterialLayer& l : input.m_layers) {
		const Material& m = l.material;
		text += "\nlayer " + m.name + " " + m.color.name();
		add("width", l.m_width);
		add("lambda", m.m_lambda);
		add("mu", m.m_mu);
		add("w80", m.w_80);
		add("wsat", m.w_sat);
		add("Aw", m.m_Aw);
		add("sd", m.sd_value);
	}
	const AssessmentConditions& c = input.m_assessmentConditions;
	text += QString("\nstandard %1").arg(int(c.type()));
	add("tc", c.condensationTime(true));
	add("te", c.evaporationTime(true));
	for (const BoundaryCondition* bc : {&c.condensationInsideCond(), &c.condensationOutsideCond(),
										&c.evaporationInsideCond(), &c.evaporationOutsideCond()})
	{
		text += "\nclimate";
		add("T", bc->m_temperature);
		add("RH", bc->m_relativeHumidity);
		add("Rs", bc->m_surfaceResistance);
	}
	return text + QString("\ndirection %1\n").arg(direction);
}

/*! The project file's text of a document. */
inline QString projectText(const Document& doc) {
	QByteArray xml;
	QXmlStreamWriter writer(&xml);
	doc.writeXML(writer);
	return QString::fromUtf8(xml);
}

/*! The current document, exactly and as its project file: two equal snapshots are the same project. */
inline QString documentSnapshot() {
	const Document* doc = Project::instance().document();
	if (doc == nullptr)
		return "no project";
	return stateSnapshot(doc->m_inputData, doc->m_projectInformation.m_heatFlowDirection) + projectText(*doc);
}

/*! The main window driven as a user drives it: clicks into the layer table,
	the panel fields and the toolbar buttons.
*/
class EditingWindowTest : public MainWindowFixture {
protected:
	void SetUp() override {
		Settings::instance().m_defaultLayerWidthUnit = 1000;
		Settings::instance().m_awInSeconds = false;
		MainWindowFixture::SetUp();
		activate();
	}

	/*! A new main window, active as on a desktop, without a project. */
	void newWindow() {
		m_window.reset();
		resetProject();
		m_window.reset(new MainWindow(nullptr));
		m_window->resize(1280, 800);
		m_window->show();
		activate();
	}
	void activate() {
		QApplication::setActiveWindow(m_window.get());
		ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
	}

public:
	ConstructionTableWidget* table() const {
		return m_window->findChild<ConstructionTableWidget*>("tableWidgetConstruction");
	}
	template <typename T = Loom::ValidatingLineEdit>
	T* child(const char* name) const {
		T* c = m_window->findChild<T*>(name);
		EXPECT_NE(c, nullptr) << name;
		return c;
	}
	QUndoStack& stack() const { return Settings::instance().m_undoStack; }
	const std::vector<MaterialLayer>& layers() const { return Project::instance().document()->m_inputData.m_layers; }
	AssessmentConditions& climate() const { return Project::instance().document()->m_inputData.m_assessmentConditions; }

	/*! Clicks the middle of a column of the layer table. */
	void clickColumn(int column) {
		QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, columnCentre(column));
	}
	/*! Double-clicks a point of the layer table as the window system reports it:
		press, release, double click, release.
	*/
	void doubleClickTable(const QPoint& pos) {
		QWidget* viewport = table()->viewport();
		QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, pos);
		QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pos);
		QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
		QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pos);
	}
	/*! The middle of a column of the layer table as it is laid out now. */
	QPoint columnCentre(int column) const {
		return table()->visualRect(table()->model()->index(0, column)).center();
	}
	/*! Clicks into a field as a user does: the click gives it the focus. */
	static void clickInto(QWidget* field) {
		QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(5, field->height() / 2));
	}
	/*! Replaces the text of the focused field by typing, without ending the edit. */
	static void typeInto(QLineEdit* field, const QString& text) {
		clickInto(field);
		QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
		QTest::keyClicks(field, text);
	}
	/*! The toolbar button of an action (main or diagram toolbar). */
	QToolButton* toolButton(QAction* a) const {
		for (QToolBar* bar : m_window->findChildren<QToolBar*>()) {
			if (QToolButton* button = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
				return button;
		}
		ADD_FAILURE() << "no toolbar button for " << a->objectName().toStdString();
		return nullptr;
	}
	void clickToolButton(const char* actionName) { QTest::mouseClick(toolButton(action(actionName)), Qt::LeftButton); }
	/*! Custom conditions, chosen in the standard list of a climate column, with no undo history. */
	void chooseCustomConditions(int climateColumn) {
		clickColumn(climateColumn);
		QComboBox* standards = child<QComboBox>("comboBoxAssessmentType");
		standards->setCurrentIndex(standards->findData(int(AssessmentConditions::ST_Custom)));
		stack().clear();
	}
	/*! The Undo or Redo action of the toolbar. */
	QAction* historyAction(bool undo) const {
		for (QAction* a : m_window->findChild<QToolBar*>("toolBarMain")->actions())
			if (a->text().startsWith(undo ? "Undo" : "Redo"))
				return a;
		ADD_FAILURE() << "no undo action";
		return nullptr;
	}
	void clickUndo() { QTest::mouseClick(toolButton(historyAction(true)), Qt::LeftButton); }
	void clickRedo() { QTest::mouseClick(toolButton(historyAction(false)), Qt::LeftButton); }
};

#endif // EditingIntegrityFixtureH
