#include "EditingIntegrityFixture.h"

#include <Loom_Style.h>

#include <cmath>
#include <random>

#include "DatabaseDialogFixtures.h"
#include "T2_ClimateGroups.h"
#include "T2_UndoMaterialParameters.h"

// Random walks over the whole editing surface, driven through the real widgets
// of the main window, checked after every step against an oracle that knows
// only what the user's actions mean.

namespace {

enum StepKind {
	SK_SelectColumn, SK_Edit, SK_Remove, SK_MoveLeft, SK_MoveRight, SK_AddLeft, SK_AddRight, SK_ChangeMaterial,
	SK_Standard, SK_Preset, SK_Period, SK_HeatFlow, SK_Undo, SK_Redo, SK_SaveReopen
};

// How a typed field edit ends: Return, Tab, a click on a column of the layer
// table, or not at all (the next step finds the typed text in the field).
enum Finish { F_Return, F_Tab, F_ClickColumn, F_None };
// What is typed: one of the field's valid numbers, a refused text, or nothing.
enum Typing { T_Valid, T_Refused, T_Nothing };

/*! One user action; its numbers are read against the window as it is when the step runs. */
struct Step {
	StepKind	kind;
	int			a;		// column, field, standard, preset entry, period, direction or material
	int			typing;
	int			value;
	int			finish;
	int			column;	// the column a finishing click goes to
};

QString describe(const Step& s) {
	static const char* const kinds[] = {"select column", "edit", "remove", "move left", "move right", "add left",
		"add right", "change material", "standard", "preset", "period", "heat flow", "undo", "redo", "save and reopen"};
	static const char* const typings[] = {"valid", "refused", "nothing"};
	static const char* const finishes[] = {"Return", "Tab", "click column", "no end"};
	QString text = QString("%1 %2").arg(kinds[s.kind]).arg(s.a);
	if (s.kind == SK_Edit)
		text += QString(" %1 #%2, %3 %4").arg(typings[s.typing]).arg(s.value).arg(finishes[s.finish]).arg(s.column);
	return text;
}

std::vector<Step> randomSteps(unsigned int seed, int count) {
	std::mt19937 random(seed);
	// weights of the kinds, in StepKind order
	std::discrete_distribution<int> kind({14, 40, 4, 4, 4, 1, 1, 1, 4, 5, 4, 3, 8, 5, 1});
	std::uniform_int_distribution<int> any(0, 1000);
	std::vector<Step> steps;
	for (int i = 0; i < count; ++i)
		steps.push_back({StepKind(kind(random)), any(random), any(random) % 3, any(random), any(random) % 4, any(random)});
	return steps;
}

// The fields of the two panels, with the numbers a user may type and texts that are refused.
struct FieldSpec {
	const char*					name;
	std::vector<const char*>	valid;
	std::vector<const char*>	refused;
};
const FieldSpec LAYER_FIELDS[] = {
	{"lineEditWidth", {"10", "19", "50", "120", "160", "200", "10000"}, {"0", "-5", "abc", "10001", "1e300"}},
	{"lineEditLambda", {"0.035", "0.04", "0.13", "0.5", "500"}, {"0", "abc", "501", "1e300"}},
	{"lineEditMu", {"0.1", "1", "5", "50", "200", "227.8", "10000000"}, {"0.05", "-1", "x", "1e300"}},
	{"lineEditW80", {"0.0002", "0.01", "0.02", "0.07"}, {"0", "1.5", "abc"}},
	{"lineEditWSat", {"0.3", "0.5", "0.55", "0.9", "1"}, {"0", "1.5", "abc"}},
	{"lineEditAw", {"0", "0.6", "1.2", "3", "600"}, {"-1", "abc", "601"}},
	{"lineEditMaterialName", {"Board A", "Board B"}, {"", "   "}},
};
const FieldSpec CLIMATE_FIELDS[] = {
	{"lineEditClimateT", {"-10", "-5", "0", "12", "18", "20", "22"}, {"abc", "-50", "90", "1e300"}},
	{"lineEditClimateRH", {"40", "50", "60", "80", "100"}, {"-1", "150", "abc"}},
	{"lineEditClimateRT", {"0.04", "0.13", "0.25", "1"}, {"-1", "0", "300", "abc"}},
	{"lineEditCondensationTime", {"60", "80", "90", "120", "365"}, {"0", "366", "abc", "1e300"}},
	{"lineEditDryingTime", {"0.1", "60", "80", "90", "120"}, {"0", "400", "abc"}},
};

// The walk's construction: the timber-frame wall with an air layer behind the board.
std::vector<MaterialLayer> walkWall() {
	std::vector<MaterialLayer> wall = timberFrameWall();
	wall.insert(wall.begin() + 3, MaterialLayer(airLayerMaterial(), 0.04));
	return wall;
}

/*! What the document should be: the project and its undo history, as the user's actions mean them. */
struct Oracle {
	std::vector<Document>	states;
	std::size_t				index = 0;

	Document& current() { return states[index]; }
	void reset(const Document& doc) { states = {doc}; index = 0; }
	/*! A new state, unless it is the current one: an edit that changes nothing
		leaves no entry, except a change of the layer sequence or a material
		choice, which is one entry always (moving one of two equal layers).
	*/
	void edit(const Document& doc, bool always = false) {
		if (!always && stateSnapshot(doc.m_inputData, doc.m_projectInformation.m_heatFlowDirection)
			== stateSnapshot(current().m_inputData, current().m_projectInformation.m_heatFlowDirection))
			return;
		states.resize(index + 1);
		states.push_back(doc);
		++index;
	}
	void undo() { if (index > 0) --index; }
	void redo() { if (index + 1 < states.size()) ++index; }
};

/*! A typed value whose edit has not ended yet, with what it means. */
struct Pending {
	QLineEdit*	field = nullptr;
	Document	result;		// the document once the edit lands
};

class EditingRandomWalk : public EditingWindowTest {
protected:
	void SetUp() override {
		EditingWindowTest::SetUp();
		m_sandbox.reset(new DatabaseSandbox);
		DatabaseSandbox::materials().add(sampleUserMaterial("Clay board"));		// sd 0.16 m: a fixed width
		DatabaseSandbox::materials().add(windowTestMaterial("Wood fibre board", 0.045, 5, 0.02, 0.6, 0.003));
		m_materialIds = DatabaseSandbox::userIds();
	}
	void TearDown() override {
		EditingWindowTest::TearDown();
		m_sandbox.reset();
	}

	/*! Runs the steps on a freshly opened project; empty when every check held, else what failed. */
	QString walk(const std::vector<Step>& steps) {
		newWindow();
		openProject(walkWall());
		Project::instance().clearModified();
		m_oracle.reset(*Project::instance().document());
		m_opened = documentSnapshot();
		m_pending = Pending();
		for (std::size_t i = 0; i < steps.size(); ++i) {
			const QString problem = run(steps[i]);
			if (!problem.isEmpty())
				return QString("step %1 (%2): %3").arg(i).arg(describe(steps[i]), problem);
		}
		return undoAll();
	}

	/*! Undoes everything through the Undo button: every state comes back on
		the way, and at the end the opened project exactly.
	*/
	QString undoAll() {
		if (stack().canUndo())
			commitPending();	// the first click ends a typed edit
		while (stack().canUndo()) {
			clickUndo();
			m_oracle.undo();
			const QString problem = compare();
			if (!problem.isEmpty())
				return "undoing everything: " + problem;
		}
		const QString now = documentSnapshot();
		if (now != m_opened)
			return "after undoing everything:\n" + now + "\nopened:\n" + m_opened;
		return QString();
	}

	/*! Clicks an action's toolbar button as the user does (a disabled one does
		nothing); the oracle's change is made once a typed edit has landed. The
		change returns true when the action makes an entry even without a change.
	*/
	void clickAction(QAction* a, const std::function<bool(Document&)>& change) {
		QToolButton* button = toolButton(a);
		if (!a->isEnabled() || button == nullptr || !button->isVisible())
			return;
		commitPending();
		Document result = m_oracle.current();
		const bool alwaysAnEntry = change(result);
		QTest::mouseClick(button, Qt::LeftButton);
		m_oracle.edit(result, alwaysAnEntry);
	}

	/*! The oracle's view of a typed edit that ends now. */
	void commitPending() {
		if (m_pending.field != nullptr)
			m_oracle.edit(m_pending.result);
		m_pending = Pending();
	}

	int layerCount() const { return int(layers().size()); }
	int currentLayer() const {
		const int c = table()->currentColumn();
		return c >= 1 && c <= layerCount() ? c - 1 : -1;
	}
	bool condensationShown() const { return child<QRadioButton>("radioButtonWinter")->isChecked(); }

	/*! Runs one step and checks the document; empty when it equals the oracle's. */
	QString run(const Step& s) {
		switch (s.kind) {
			case SK_SelectColumn:
				commitPending();
				clickColumn(s.a % (layerCount() + 2));
				break;
			case SK_Edit:
				editField(s);
				break;
			case SK_Remove:
			case SK_MoveLeft:
			case SK_MoveRight:
				structural(s.kind);
				break;
			case SK_AddLeft:
			case SK_AddRight:
			case SK_ChangeMaterial:
				fromDatabase(s);
				break;
			case SK_Standard:
				chooseStandard(s.a % 3);
				break;
			case SK_Preset:
				choosePreset(s.a);
				break;
			case SK_Period: {
				QRadioButton* button = child<QRadioButton>(s.a % 2 ? "radioButtonWinter" : "radioButtonSummer");
				if (button->isVisible()) {
					commitPending();
					QTest::mouseClick(button, Qt::LeftButton);
				}
				break;
			}
			case SK_HeatFlow:
				heatFlow(s.a % 3);
				break;
			case SK_Undo:
			case SK_Redo: {
				const bool undo = s.kind == SK_Undo;
				QAction* a = historyAction(undo);
				if (a->isEnabled()) {
					commitPending();
					QTest::mouseClick(toolButton(a), Qt::LeftButton);
					if (undo)
						m_oracle.undo();
					else
						m_oracle.redo();
				}
				break;
			}
			case SK_SaveReopen:
				return saveAndReopen();
		}
		return compare();
	}

	QString compare() {
		// a typed edit that has not ended yet has not changed the document
		const Document* doc = Project::instance().document();
		const QString actual = stateSnapshot(doc->m_inputData, doc->m_projectInformation.m_heatFlowDirection);
		const Document& e = m_oracle.current();
		const QString expected = stateSnapshot(e.m_inputData, e.m_projectInformation.m_heatFlowDirection);
		if (actual != expected)
			return "document:" + actual + "expected:" + expected;
		// one undo entry for each edit that changed something
		if (stack().index() != int(m_oracle.index))
			return QString("%1 undo entries, expected %2").arg(stack().index()).arg(m_oracle.index);
		return compareFields(*doc);
	}

	static bool isRed(const QLineEdit* field) {
		return field->styleSheet().contains(Loom::Style::ErrorEditFieldBackground);
	}

	/*! What a shown field holds against the document: it shows the document's
		value, unless it holds a typed edit not yet ended or a refused (red) entry.
	*/
	QString compareField(const char* name, double expected) const {
		QLineEdit* f = child<QLineEdit>(name);
		if (f == m_pending.field || !f->isVisible() || isRed(f))
			return QString();
		bool ok = false;
		const double shown = QLocale().toDouble(f->text(), &ok);
		// the fields round to their display precision
		if (!ok || std::abs(shown - expected) > 5e-3 * std::abs(expected) + 1e-12)
			return QString("%1 shows '%2', the document holds %3\n").arg(name, f->text()).arg(expected, 0, 'g', 17);
		return QString();
	}

	/*! Every field against the document after a step. */
	QString compareFields(const Document& doc) const {
		QString problems;
		const int layer = currentLayer();
		if (layer >= 0) {
			typedef T2_UndoMaterialParameters P;
			const MaterialLayer& l = doc.m_inputData.m_layers[std::size_t(layer)];
			const HeatFlowDirection direction = HeatFlowDirection(doc.m_projectInformation.m_heatFlowDirection);
			const std::pair<const char*, P::MaterialParameterType> fields[] = {
				{"lineEditWidth", P::MPT_Width}, {"lineEditLambda", P::MPT_Lambda}, {"lineEditMu", P::MPT_Mu},
				{"lineEditW80", P::MPT_W80}, {"lineEditWSat", P::MPT_Wsat}, {"lineEditAw", P::MPT_Aw}};
			for (const auto& f : fields)
				problems += compareField(f.first, P::displayedValue(l, f.second, direction));
			// the sd value as the calculation uses it
			problems += compareField("lineEdit_sdValue", l.mu() * l.width(LengthUnit::Metre));
			QLineEdit* name = child<QLineEdit>("lineEditMaterialName");
			if (name != m_pending.field && !isRed(name) && name->text() != l.material.name)
				problems += QString("the name shows '%1', the layer is '%2'\n").arg(name->text(), l.material.name);
		}
		else if (table()->currentColumn() >= 0) {
			const AssessmentConditions& c = doc.m_inputData.m_assessmentConditions;
			const bool inside = table()->currentColumn() == 0;
			const BoundaryCondition& condensation = inside ? c.condensationInsideCond() : c.condensationOutsideCond();
			const BoundaryCondition& shown = condensationShown() ? condensation
								: (inside ? c.evaporationInsideCond() : c.evaporationOutsideCond());
			problems += compareField("lineEditClimateT", shown.m_temperature);
			problems += compareField("lineEditClimateRH", shown.m_relativeHumidity);
			problems += compareField("lineEditClimateRT", condensation.m_surfaceResistance);
			problems += compareField("lineEditCondensationTime", c.condensationTime(true));
			problems += compareField("lineEditDryingTime", c.evaporationTime(true));
		}
		return problems;
	}

	// *** field edits ***

	void editField(const Step& s) {
		const bool layerShown = currentLayer() >= 0;
		const FieldSpec& spec = layerShown ? LAYER_FIELDS[s.a % 7] : CLIMATE_FIELDS[s.a % 5];
		QLineEdit* field = child<QLineEdit>(spec.name);
		// a disabled field takes no click; a click into another field ends the edit of the focused one
		if (!field->isEnabled())
			return;
		if (m_pending.field != field)
			commitPending();
		clickInto(field);
		// a field holding a refused entry keeps the focus: the keys would go there, the user retries
		if (!field->hasFocus())
			return;
		QString typed;
		double v = 0;
		if (s.typing == T_Valid || (s.typing == T_Refused && spec.refused.empty()))
			typed = spec.valid[std::size_t(s.value) % spec.valid.size()];
		else if (s.typing == T_Refused) {
			typed = spec.refused[std::size_t(s.value) % spec.refused.size()];
		}
		if (s.typing != T_Nothing) {
			m_pending = Pending();
			QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
			if (typed.isEmpty())
				QTest::keyClick(field, Qt::Key_Delete);
			QTest::keyClicks(field, typed);
			bool number = false;
			v = QLocale::c().toDouble(typed, &number);
			Document result = *Project::instance().document();
			if (layerShown ? applyLayerValue(result, currentLayer(), spec.name, typed, v)
						   : number && applyClimateValue(result, spec.name, v))
				m_pending.result = result;
			else
				m_pending.result = m_oracle.current();
			m_pending.field = field;
		}
		switch (s.finish) {
			case F_Return:
				QTest::keyClick(field, Qt::Key_Return);
				commitPending();
				break;
			case F_Tab:
				// the edit ends where the focus leaves the field
				QTest::keyClick(field, Qt::Key_Tab);
				if (!field->hasFocus())
					commitPending();
				break;
			case F_ClickColumn:
				commitPending();
				clickColumn(s.column % (layerCount() + 2));
				break;
			default:
				break;
		}
	}

	/*! What a typed layer value means; false when the program refuses it. */
	static bool applyLayerValue(Document& doc, int index, const QString& name, const QString& typed, double v) {
		MaterialLayer& l = doc.m_inputData.m_layers[std::size_t(index)];
		Material& m = l.material;
		if (name == "lineEditMaterialName") {
			if (typed.trimmed().isEmpty() || typed == m.name)
				return false;
			m.name = typed;
			return true;
		}
		bool ok = false;
		QLocale::c().toDouble(typed, &ok);
		if (!ok)
			return false;
		auto same = [v](double shown) { return std::abs(shown - v) <= 1e-9 * std::abs(v); };
		if (name == "lineEditWidth") {
			if (v <= 0 || v > 10000 || same(l.m_width * 1000))
				return false;
			l.setWidth(v / 1000, LengthUnit::Metre);
		}
		else if (name == "lineEditLambda") {
			if (v <= 0 || v > 500 || same(m.m_lambda))
				return false;
			m.setLambda(v);
		}
		else if (name == "lineEditMu") {
			if (v < 0.1 || v > 1e7 || same(m.m_mu))
				return false;
			m.setMu(v);
		}
		else if (name == "lineEditW80") {
			// the pair check: 95 % RH must stay below saturation
			if (v <= 0 || v * 0.95 / 0.8 >= m.w_sat || same(m.w_80))
				return false;
			m.w_80 = v;
		}
		else if (name == "lineEditWSat") {
			if (v <= 0 || v > 1 || m.w_80 * 0.95 / 0.8 >= v || same(m.w_sat))
				return false;
			m.w_sat = v;
		}
		else {
			// Aw 0: no capillary uptake (foils, mineral wool, EPS)
			if (v < 0 || v > 600 || same(m.m_Aw * 60))
				return false;
			m.setAw(v, false);
		}
		return true;
	}

	/*! What a typed climate value means for the side and period shown; false when refused. */
	bool applyClimateValue(Document& doc, const QString& name, double v) const {
		AssessmentConditions& c = doc.m_inputData.m_assessmentConditions;
		const bool inside = table()->currentColumn() == 0;
		const bool winter = condensationShown();
		if (name == "lineEditCondensationTime" || name == "lineEditDryingTime") {
			if (v <= 0 || v > 365)
				return false;
			const bool condensation = name == "lineEditCondensationTime";
			if (std::abs((condensation ? c.condensationTime(true) : c.evaporationTime(true)) - v) <= 1e-4)
				return false;
			if (condensation)
				c.setCondensationTime(v);
			else
				c.setEvaporationTime(v);
			c.setStoredType(AssessmentConditions::ST_Custom);
			return true;
		}
		ValueType quantity = VT_SurfaceResistance;
		PeriodType period = PT_Condensation;
		double shown = 0;
		const BoundaryCondition& condition = winter ? (inside ? c.condensationInsideCond() : c.condensationOutsideCond())
												   : (inside ? c.evaporationInsideCond() : c.evaporationOutsideCond());
		if (name == "lineEditClimateT") {
			quantity = VT_Temperature;
			period = winter ? PT_Condensation : PT_Evaporation;
			shown = condition.m_temperature;
			// in winter the warm side may not be colder than the cold side
			const double insideT = c.condensationInsideCond().m_temperature;
			const double outsideT = c.condensationOutsideCond().m_temperature;
			if (v < -40 || v > 80 || (winter && (inside ? v < outsideT : v > insideT)))
				return false;
		}
		else if (name == "lineEditClimateRH") {
			quantity = VT_RelativeHumidity;
			period = winter ? PT_Condensation : PT_Evaporation;
			shown = condition.m_relativeHumidity;
			if (v < 0 || v > 100)
				return false;
		}
		else {
			shown = (inside ? c.condensationInsideCond() : c.condensationOutsideCond()).m_surfaceResistance;
			if (v <= 0 || v > 1)
				return false;
		}
		if (std::abs(shown - v) <= 1e-4)
			return false;
		c.setSingleValue(quantity, period, inside, v);
		c.setStoredType(AssessmentConditions::ST_Custom);
		return true;
	}

	// *** layer structure ***

	void structural(StepKind kind) {
		const char* name = kind == SK_Remove ? "actionRemoveLayer" : kind == SK_MoveLeft ? "actionMoveLeft" : "actionMoveRight";
		clickAction(action(name), [this, kind](Document& result) {
			const std::size_t i = std::size_t(currentLayer());
			std::vector<MaterialLayer>& l = result.m_inputData.m_layers;
			if (kind == SK_Remove)
				l.erase(l.begin() + long(i));
			else if (kind == SK_MoveLeft)
				std::swap(l[i - 1], l[i]);
			else
				std::swap(l[i], l[i + 1]);
			return true;
		});
	}

	void fromDatabase(const Step& s) {
		const unsigned int id = m_materialIds[std::size_t(s.a) % m_materialIds.size()];
		const Material material = *DatabaseSandbox::materials().getFromId(id);
		const char* actionName = s.kind == SK_ChangeMaterial ? "actionSelectMaterial"
														   : s.kind == SK_AddLeft ? "actionAddLeft" : "actionAddRight";
		if (!action(actionName)->isEnabled())
			return;
		T2Test::DialogScript script;
		chooseMaterialInDialog(script, id);
		clickAction(action(actionName), [this, &s, &material](Document& result) {
			const std::size_t i = std::size_t(currentLayer());
			std::vector<MaterialLayer>& l = result.m_inputData.m_layers;
			if (s.kind == SK_ChangeMaterial) {
				// the material the layer has already is no change
				if (l[i].material == material && l[i].material.sd_value == material.sd_value)
					return false;
				l[i].material = material;
				l[i].checkWidth();
			}
			else {
				l.insert(l.begin() + long(i) + (s.kind == SK_AddLeft ? 0 : 1), MaterialLayer(material, 0.1));
			}
			return true;
		});
		script.verify();
		// the window manager makes the window active again once the dialog is gone
		activate();
	}

	// *** climate ***

	/*! Gives a combo box the focus as a click does (a typed edit lands), then
		picks the entry that index chooses among the entries shown then.
	*/
	void choose(QComboBox* box, int index, const std::function<void(Document&, int)>& change) {
		if (!box->isVisible() || !box->isEnabled() || box->count() == 0)
			return;
		commitPending();
		box->setFocus(Qt::MouseFocusReason);
		index %= box->count();
		Document result = m_oracle.current();
		if (index != box->currentIndex())
			change(result, index);
		box->setCurrentIndex(index);
		m_oracle.edit(result);
	}

	void chooseStandard(int entry) {
		QComboBox* box = child<QComboBox>("comboBoxAssessmentType");
		choose(box, entry, [box](Document& result, int index) {
			result.m_inputData.m_assessmentConditions.setType(
				AssessmentConditions::StandardType(box->itemData(index).toInt()));
		});
	}

	void choosePreset(int entry) {
		QComboBox* box = child<QComboBox>("comboBoxClimatePresets");
		const bool inside = table()->currentColumn() == 0;
		choose(box, entry, [box, inside](Document& result, int index) {
			AssessmentConditions& c = result.m_inputData.m_assessmentConditions;
			const BoundaryClimateType preset = climateGroups().type(box->itemText(index));
			BoundaryCondition condition;
			if (preset == BCT_None)
				return;
			if (c.type() != AssessmentConditions::ST_Custom) {
				c.setType(c.type(), preset);
			}
			else if (climateGroups().get(preset, !inside, condition)) {
				// custom conditions change only this side and stay custom
				if (inside)
					c.setCondensationInsideCond(condition);
				else
					c.setCondensationOutsideCond(condition);
				c.setStoredType(AssessmentConditions::ST_Custom);
			}
		});
	}

	void heatFlow(int choice) {
		const char* names[] = {"actionHeatFlowUp", "actionHorizontalHeatFlow", "actionHeatFlowDown"};
		// the button already checked is clicked too: it leaves no entry
		QAction* a = action(names[choice]);
		clickAction(a, [a](Document& result) {
			result.m_projectInformation.m_heatFlowDirection = a->data().toInt();
			return false;
		});
	}

	// *** files ***

	/*! Saves through the Save action and opens the file again: the same project, with a new history. */
	QString saveAndReopen() {
		commitPending();
		const QString file = path("walk.t2p");
		Project::instance().m_projectFile = file;
		action("actionSave")->trigger();
		// the file keeps six significant digits and detects the standard from the values
		Document written = m_oracle.current();
		const QString expected = projectText(written);
		m_window->closeProject();
		m_window->createNewProject();
		m_window->loadProject(file);
		if (Project::instance().document() == nullptr)
			return "the saved project could not be opened";
		const QString reopened = projectText(*Project::instance().document());
		if (reopened != expected)
			return "reopened:\n" + reopened + "\nexpected:\n" + expected;
		if (stack().canUndo())
			return "the reopened project has an undo history";
		m_oracle.reset(*Project::instance().document());
		m_opened = documentSnapshot();
		return QString();
	}

	/*! The shortest step list found that still fails: chunks, then single steps left out. */
	std::vector<Step> shrink(std::vector<Step> steps) {
		for (std::size_t chunk = steps.size() / 2; chunk >= 1; chunk /= 2) {
			for (std::size_t start = 0; start + chunk <= steps.size();) {
				std::vector<Step> shorter = steps;
				shorter.erase(shorter.begin() + long(start), shorter.begin() + long(start + chunk));
				if (!walk(shorter).isEmpty())
					steps = shorter;
				else
					start += chunk;
			}
		}
		return steps;
	}

	std::unique_ptr<DatabaseSandbox>	m_sandbox;
	std::vector<unsigned int>			m_materialIds;
	Oracle								m_oracle;
	Pending								m_pending;
	QString								m_opened;
};

} // namespace


TEST_F(EditingRandomWalk, EveryStepLandsWhereTheUserSeesItAndUndoRestoresTheOpenedProject) {
	const unsigned int seeds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
	const int stepsPerSeed = 400;
	for (unsigned int seed : seeds) {
		SCOPED_TRACE(testing::Message() << "seed " << seed);
		const std::vector<Step> steps = randomSteps(seed, stepsPerSeed);
		const QString problem = walk(steps);
		if (problem.isEmpty())
			continue;
		const std::vector<Step> shortest = shrink(steps);
		QStringList list;
		for (const Step& s : shortest)
			list << describe(s);
		ADD_FAILURE() << "seed " << seed << " fails: " << problem.toStdString() << "\nshortest steps ("
					  << shortest.size() << "):\n  " << list.join("\n  ").toStdString() << "\nwhich fail with: "
					  << walk(shortest).toStdString();
		return;
	}
}
