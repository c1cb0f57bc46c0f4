#include "EditingIntegrityFixture.h"

#include <Loom_Style.h>

#include <QRegularExpression>

#include <cmath>
#include <random>

#include "DatabaseDialogFixtures.h"
#include "T2_ClimateGroups.h"
#include "T2_InputLimits.h"
#include "T2_UndoMaterialParameters.h"

// Random walks over the whole editing surface, driven through the real widgets
// of the main window, checked after every step against an oracle that knows
// only what the user's actions mean and the range table: the document, the
// undo history, the column a click chose, where the keys go, and every field's
// text, colour and tool tip.

namespace {

enum StepKind {
	SK_SelectColumn, SK_DoubleClickColumn, SK_Edit, SK_Remove, SK_MoveLeft, SK_MoveRight, SK_AddLeft, SK_AddRight,
	SK_ChangeMaterial, SK_Standard, SK_Preset, SK_Period, SK_HeatFlow, SK_Undo, SK_Redo, SK_SaveReopen
};

// How a typed field edit ends: Return, Tab, a click or a double click on a
// column of the layer table, or not at all (the next step finds the typed text
// in the field).
enum Finish { F_Return, F_Tab, F_ClickColumn, F_DoubleClickColumn, F_None };
// What is typed: one of the field's usual numbers, a refused text, nothing, or
// a number at, just inside or just outside a limit of the range table or of a pair rule.
enum Typing { T_Valid, T_Refused, T_Nothing, T_Limit };

/*! One user action; its numbers are read against the window as it is when the step runs. */
struct Step {
	StepKind	kind;
	int			a;		// column, field, standard, preset entry, period, direction or material
	int			typing;	// for Undo and Redo: keys typed afterwards when T_Valid
	int			value;
	int			finish;
	int			column;	// the column a finishing click goes to
};

QString describe(const Step& s) {
	static const char* const kinds[] = {"select column", "double-click column", "edit", "remove", "move left",
		"move right", "add left", "add right", "change material", "standard", "preset", "period", "heat flow", "undo",
		"redo", "save and reopen"};
	static const char* const typings[] = {"valid", "refused", "nothing", "limit"};
	static const char* const finishes[] = {"Return", "Tab", "click column", "double-click column", "no end"};
	QString text = QString("%1 %2").arg(kinds[s.kind]).arg(s.a);
	if (s.kind == SK_Edit)
		text += QString(" %1 #%2, %3 %4").arg(typings[s.typing]).arg(s.value).arg(finishes[s.finish]).arg(s.column);
	if ((s.kind == SK_Undo || s.kind == SK_Redo) && s.typing == T_Valid)
		text += ", then 9 and Return";
	return text;
}

std::vector<Step> randomSteps(unsigned int seed, int count) {
	std::mt19937 random(seed);
	// weights of the kinds, in StepKind order
	std::discrete_distribution<int> kind({12, 2, 40, 4, 4, 4, 1, 1, 1, 4, 5, 4, 3, 8, 5, 1});
	// weights of the finishes, in Finish order
	std::discrete_distribution<int> finish({2, 1, 2, 1, 1});
	std::uniform_int_distribution<int> any(0, 1000);
	std::vector<Step> steps;
	for (int i = 0; i < count; ++i)
		steps.push_back({StepKind(kind(random)), any(random), any(random) % 4, any(random), finish(random), any(random)});
	return steps;
}

// The fields of the two panels: the quantity whose range judges them, the
// factor of the display unit (width in mm, Aw per hour^0.5), numbers a user
// types and texts that are never numbers of the field's range.
struct FieldSpec {
	const char*					name;
	InputQuantity				quantity;
	double						factor;
	std::vector<const char*>	usual;
	std::vector<const char*>	refused;
};
const char* const NAME_FIELD = "lineEditMaterialName";
const FieldSpec LAYER_FIELDS[] = {
	{"lineEditWidth", IQ_Width, 1000, {"10", "19", "50", "120", "160", "200", "10000"}, {"0", "-5", "abc", "10001", "1e300"}},
	{"lineEditLambda", IQ_Lambda, 1, {"0.035", "0.04", "0.13", "0.5", "500", "1000", "100000"},
	 {"0", "abc", "-0.1", "100001", "1e300"}},
	{"lineEditMu", IQ_Mu, 1, {"0.1", "1", "5", "50", "200", "227.8", "10000000", "30000000", "1e10"},
	 {"0.05", "-1", "x", "2e10", "1e300"}},
	{"lineEditW80", IQ_W80, 1, {"0.0002", "0.01", "0.02", "0.07"}, {"0", "1.5", "abc", "--1", ""}},
	{"lineEditWSat", IQ_Wsat, 1, {"0.3", "0.5", "0.55", "0.9", "1"}, {"0", "1.5", "abc", "1,5", "nan"}},
	{"lineEditAw", IQ_Aw, 60, {"0", "0.6", "1.2", "3", "600"}, {"-1", "abc", "601"}},
	{NAME_FIELD, IQ_Width, 1, {"Board A", "Board B"}, {"", "   "}},
};
const FieldSpec CLIMATE_FIELDS[] = {
	{"lineEditClimateT", IQ_Temperature, 1, {"-10", "-5", "0", "12", "18", "20", "22"}, {"abc", "-50", "90", "1e300"}},
	{"lineEditClimateRH", IQ_RelativeHumidity, 1, {"40", "50", "60", "80", "100"}, {"-1", "150", "abc"}},
	{"lineEditClimateRT", IQ_SurfaceResistance, 1, {"0.04", "0.13", "0.25", "1"}, {"-1", "0", "300", "abc"}},
	{"lineEditCondensationTime", IQ_PeriodLength, 1, {"60", "80", "90", "120", "365"}, {"0", "366", "abc", "1e300"}},
	{"lineEditDryingTime", IQ_PeriodLength, 1, {"0.1", "60", "80", "90", "120"}, {"0", "400", "abc"}},
};

/*! A judgement of a number by the range table and the pair rules, with the figures a refusal names. */
struct Verdict {
	bool		accepted;
	QStringList	limits;
};

/*! The range of the table, written out: each limit included or not as the table states. */
Verdict rangeVerdict(InputQuantity quantity, double factor, double shown) {
	const ValueRange& r = inputRange(quantity);
	const double v = shown / factor;
	const bool accepted = std::isfinite(v) && (r.minAccepted ? v >= r.min : v > r.min)
						  && (r.maxAccepted ? v <= r.max : v < r.max);
	return {accepted, {inputNumber(r.min * factor), inputNumber(r.max * factor)}};
}

/*! A moisture content against the other one of the layer: the pair rule holds
	only against a partner within its own range; w80 extrapolated to 95 % RH
	(× 95/80 = 1.1875, exact in binary) stays below w_sat.
*/
Verdict moistureVerdict(bool isW80, double value, double partner) {
	Verdict own = rangeVerdict(isW80 ? IQ_W80 : IQ_Wsat, 1, value);
	if (!own.accepted || !rangeVerdict(isW80 ? IQ_Wsat : IQ_W80, 1, partner).accepted)
		return own;
	const double w80 = isW80 ? value : partner;
	const double wsat = isW80 ? partner : value;
	if (w80 < wsat && w80 * 1.1875 < wsat)
		return {true, {}};
	if (isW80)
		return {false, {inputNumber(wsat * 80 / 95), inputNumber(wsat)}};
	return {false, {inputNumber(w80 * 95 / 80), inputNumber(w80)}};
}

/*! The command's kind of value of a layer field's quantity. */
T2_UndoMaterialParameters::MaterialParameterType parameterType(InputQuantity quantity) {
	typedef T2_UndoMaterialParameters P;
	switch (quantity) {
		case IQ_Lambda:	return P::MPT_Lambda;
		case IQ_Mu:		return P::MPT_Mu;
		case IQ_W80:	return P::MPT_W80;
		case IQ_Wsat:	return P::MPT_Wsat;
		case IQ_Aw:		return P::MPT_Aw;
		default:		return P::MPT_Width;
	}
}

/*! True when the text holds the number as a number of its own: "1" is not named by "0.463158". */
bool namesNumber(const QString& text, const QString& number) {
	const QRegularExpression whole("(?<![0-9.,-])(?<![0-9][.,])" + QRegularExpression::escape(number) + "(?![0-9]|[.,][0-9])");
	return text.contains(whole);
}

/*! Half a unit of the last digit a text shows ("0.130": 0.0005; "1.0e+07": 5e5). */
double halfLastDigit(const QString& text) {
	const QStringList parts = text.toLower().split('e');
	const int point = parts[0].indexOf('.');
	const int decimals = point < 0 ? 0 : parts[0].length() - point - 1;
	const int exponent = parts.size() > 1 ? parts[1].toInt() : 0;
	return 0.5 * std::pow(10.0, exponent - decimals);
}

// Realistic constructions, inside first.
std::vector<MaterialLayer> timberFrameWallWithAirLayer() {
	std::vector<MaterialLayer> wall = timberFrameWall();
	wall.insert(wall.begin() + 3, MaterialLayer(airLayerMaterial(), 0.04));
	return wall;
}
// Lime plaster 15 mm, brick 240 mm, EPS 120 mm, render 10 mm.
std::vector<MaterialLayer> masonryWallWithEtics() {
	return {{windowTestMaterial("Lime plaster", 0.7, 10, 0.01, 0.3, 0.02), 0.015},
			{windowTestMaterial("Brick", 0.6, 10, 0.01, 0.3, 0.05), 0.24},
			{windowTestMaterial("EPS", 0.035, 60, 0.001, 0.9, 0), 0.12},
			{windowTestMaterial("Render", 0.87, 15, 0.02, 0.25, 0.003), 0.01}};
}
// An old wall insulated inside, from a first-edition file: clay plaster 20 mm read
// from a block without its moisture lines (w80 0, w_sat 0), wood fibre board 60 mm
// with w_sat 1.5 (w80 0), both refused by the fields; brick 365 mm, lime render 20 mm.
std::vector<MaterialLayer> insideInsulationFromAFirstEditionFile() {
	return {{windowTestMaterial("Clay plaster", 0.8, 8, 0, 0, 0.1), 0.02},
			{windowTestMaterial("Wood fibre insulation", 0.045, 5, 0, 1.5, 0.003), 0.06},
			{windowTestMaterial("Brick", 0.6, 10, 0.01, 0.3, 0.05), 0.365},
			{windowTestMaterial("Lime render", 0.87, 15, 0.02, 0.25, 0.003), 0.02}};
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
	QString walk(const std::vector<MaterialLayer>& project, const std::vector<Step>& steps) {
		newWindow();
		openProject(project);
		Project::instance().clearModified();
		m_oracle.reset(*Project::instance().document());
		m_opened = documentSnapshot();
		m_pending = Pending();
		m_userField = nullptr;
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
			m_userField = nullptr;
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
		m_userField = nullptr;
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
	bool insideShown() const { return table()->currentColumn() == 0; }

	/*! Runs one step and checks the window; empty when it agrees with the oracle. */
	QString run(const Step& s) {
		m_problem.clear();
		switch (s.kind) {
			case SK_SelectColumn:
				clickColumnAsSeen(s.a % (layerCount() + 2), false, s);
				break;
			case SK_DoubleClickColumn:
				clickColumnAsSeen(s.a % (layerCount() + 2), true, s);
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
					m_userField = nullptr;
					QTest::mouseClick(button, Qt::LeftButton);
				}
				break;
			}
			case SK_HeatFlow:
				heatFlow(s.a % 3);
				break;
			case SK_Undo:
			case SK_Redo:
				history(s);
				break;
			case SK_SaveReopen:
				return saveAndReopen();
		}
		if (!m_problem.isEmpty())
			return m_problem;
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
		return compareFocus() + compareFields(*doc);
	}

	static bool isRed(const QLineEdit* field) {
		return field->styleSheet().contains(Loom::Style::ErrorEditFieldBackground);
	}

	/*! The keys go where the user put them: a field has the focus only when the
		user clicked it (or tabbed into it), or while it shows a refusal in red.
	*/
	QString compareFocus() const {
		QLineEdit* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
		if (field == nullptr || field == m_userField || (field->isVisible() && isRed(field)))
			return QString();
		return QString("the focus sits in %1, which the user did not click\n").arg(field->objectName());
	}

	/*! A shown field against the document and the range table. It shows the
		document's value, rounded to its last digit, red exactly when the table
		refuses that value; or it still shows a typed entry, which must be red
		and refused. A red field's tool tip names the limits of the refusal, any
		other field has none.
	*/
	QString compareField(const char* name, double documentValue, const std::function<Verdict(double)>& judge) const {
		Loom::ValidatingLineEdit* f = child(name);
		if (f == m_pending.field || !f->isVisible() || !f->isEnabled() || f->isReadOnly())
			return QString();
		const QString text = f->text();
		bool number = false;
		const double shown = QLocale().toDouble(text, &number);
		Verdict expected{false, {}};
		if (text == f->shownText(documentValue)) {
			if (!number || std::abs(shown - documentValue) > halfLastDigit(text) * (1 + 1e-9) + 1e-300)
				return QString("%1 shows '%2', the document holds %3\n").arg(name, text).arg(documentValue, 0, 'g', 17);
			expected = judge(documentValue);
		}
		else {
			expected = number ? judge(shown) : judge(std::numeric_limits<double>::quiet_NaN());
			if (expected.accepted)
				return QString("%1 shows '%2', the document holds %3\n").arg(name, text).arg(documentValue, 0, 'g', 17);
		}
		if (isRed(f) == expected.accepted)
			return QString("%1 shows '%2' %3, the document holds %4\n").arg(name, text, isRed(f) ? "red" : "not red")
				.arg(documentValue, 0, 'g', 17);
		if (!isRed(f))
			return f->toolTip().isEmpty() ? QString() : QString("%1 has the tool tip '%2'\n").arg(name, f->toolTip());
		for (const QString& limit : expected.limits) {
			if (!namesNumber(f->toolTip(), limit))
				return QString("%1 '%2': the tool tip '%3' does not name %4\n").arg(name, text, f->toolTip(), limit);
		}
		return QString();
	}

	/*! The document's value of a layer field, in its display unit. */
	static double layerValue(const FieldSpec& spec, const Document& doc, int layer) {
		return T2_UndoMaterialParameters::displayedValue(doc.m_inputData.m_layers[std::size_t(layer)],
			parameterType(spec.quantity), HeatFlowDirection(doc.m_projectInformation.m_heatFlowDirection));
	}

	/*! The judgement of a layer field's number, in its display unit. */
	static Verdict layerVerdict(const FieldSpec& spec, const Material& m, double v) {
		if (spec.quantity == IQ_W80 || spec.quantity == IQ_Wsat)
			return moistureVerdict(spec.quantity == IQ_W80, v, spec.quantity == IQ_W80 ? m.w_sat : m.w_80);
		return rangeVerdict(spec.quantity, spec.factor, v);
	}

	/*! The judgement of a climate field's number for the side and period shown. */
	Verdict climateVerdict(const FieldSpec& spec, const AssessmentConditions& c, double v) const {
		Verdict range = rangeVerdict(spec.quantity, 1, v);
		if (!range.accepted || spec.quantity != IQ_Temperature || !condensationShown())
			return range;
		// in winter the warm side is not colder than the cold side; the same temperature is accepted
		const double insideT = c.condensationInsideCond().m_temperature;
		const double outsideT = c.condensationOutsideCond().m_temperature;
		if (insideShown() ? v >= outsideT : v <= insideT)
			return range;
		return {false, {inputNumber(insideShown() ? outsideT : insideT)}};
	}

	/*! The document's value of a climate field for the side and period shown. */
	double climateValue(const FieldSpec& spec, const AssessmentConditions& c) const {
		const bool inside = insideShown();
		const BoundaryCondition& condensation = inside ? c.condensationInsideCond() : c.condensationOutsideCond();
		const BoundaryCondition& shown = condensationShown() ? condensation
							: (inside ? c.evaporationInsideCond() : c.evaporationOutsideCond());
		switch (spec.quantity) {
			case IQ_Temperature:		return shown.m_temperature;
			case IQ_RelativeHumidity:	return shown.m_relativeHumidity;
			case IQ_SurfaceResistance:	return condensation.m_surfaceResistance;
			default:					break;
		}
		return QString(spec.name) == "lineEditCondensationTime" ? c.condensationTime(true) : c.evaporationTime(true);
	}

	/*! Every field against the document after a step. */
	QString compareFields(const Document& doc) const {
		QString problems;
		const int layer = currentLayer();
		if (layer >= 0) {
			const MaterialLayer& l = doc.m_inputData.m_layers[std::size_t(layer)];
			for (const FieldSpec& spec : LAYER_FIELDS) {
				if (spec.name == QString(NAME_FIELD))
					continue;
				problems += compareField(spec.name, layerValue(spec, doc, layer),
										 [&spec, &l](double v) { return layerVerdict(spec, l.material, v); });
			}
			QLineEdit* name = child<QLineEdit>(NAME_FIELD);
			if (name != m_pending.field && !isRed(name) && name->text() != l.material.name)
				problems += QString("the name shows '%1', the layer is '%2'\n").arg(name->text(), l.material.name);
			// the sd value as the calculation uses it, read-only
			QLineEdit* sd = child<QLineEdit>("lineEdit_sdValue");
			const double sdValue = l.mu() * l.width(LengthUnit::Metre);
			if (sd->isVisible() && std::abs(QLocale().toDouble(sd->text()) - sdValue) > halfLastDigit(sd->text()) * (1 + 1e-9))
				problems += QString("the sd value shows '%1', the layer has %2\n").arg(sd->text()).arg(sdValue);
		}
		else if (table()->currentColumn() >= 0) {
			const AssessmentConditions& c = doc.m_inputData.m_assessmentConditions;
			for (const FieldSpec& spec : CLIMATE_FIELDS) {
				problems += compareField(spec.name, climateValue(spec, c),
										 [this, &spec, &c](double v) { return climateVerdict(spec, c, v); });
			}
		}
		return problems;
	}

	// *** columns ***

	/*! Clicks or double-clicks the column where the user sees it. The click
		lands a typed value first, which may move the columns: the click still
		acts on the column that was under the pointer, and a double click on a
		layer chooses its material.
	*/
	void clickColumnAsSeen(int column, bool doubleClick, const Step& s) {
		const QPoint pointer = columnCentre(column);
		commitPending();
		m_userField = nullptr;
		const bool layer = column >= 1 && column <= layerCount();
		if (!doubleClick) {
			QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, pointer);
		}
		else if (!layer) {
			doubleClickTable(pointer);
		}
		else {
			const Material material = databaseMaterial(s.value);
			T2Test::DialogScript script;
			chooseMaterialInDialog(script, material.materialId);
			Document result = m_oracle.current();
			const bool alwaysAnEntry = chooseMaterial(result, column - 1, material);
			doubleClickTable(pointer);
			m_oracle.edit(result, alwaysAnEntry);
			script.verify();
			activate();
		}
		if (table()->currentColumn() != column)
			m_problem += QString("the click on column %1 chose column %2\n").arg(column).arg(table()->currentColumn());
	}

	// *** field edits ***

	/*! A number at (0), just inside (1) or just outside (2) a limit of the field:
		its range's minimum, its maximum, or the pair rule against the layer's
		other moisture content or the winter rule against the other side.
	*/
	QString limitText(const FieldSpec& spec, int choice) const {
		const ValueRange& r = inputRange(spec.quantity);
		const int offset = choice % 3;
		int which = (choice / 3) % 3;
		double limit = 0;
		double inward = 1;		// the direction into the accepted numbers
		const Document& doc = *Project::instance().document();
		const bool moisture = spec.quantity == IQ_W80 || spec.quantity == IQ_Wsat;
		const bool winterT = spec.quantity == IQ_Temperature && condensationShown();
		if (which == 2 && !moisture && !winterT)
			which = offset % 2;
		if (which == 0) {
			limit = r.min * spec.factor;
		}
		else if (which == 1) {
			limit = r.max * spec.factor;
			inward = -1;
		}
		else if (moisture) {
			const Material& m = doc.m_inputData.m_layers[std::size_t(currentLayer())].material;
			const bool isW80 = spec.quantity == IQ_W80;
			limit = isW80 ? m.w_sat / 1.1875 : m.w_80 * 1.1875;
			inward = isW80 ? -1 : 1;
		}
		else {
			const AssessmentConditions& c = doc.m_inputData.m_assessmentConditions;
			limit = insideShown() ? c.condensationOutsideCond().m_temperature : c.condensationInsideCond().m_temperature;
			inward = insideShown() ? 1 : -1;
		}
		const double step = limit == 0 ? 1e-9 : std::abs(limit) * 1e-9;
		const double v = offset == 0 ? limit : offset == 1 ? limit + inward * step : limit - inward * step;
		return QString::number(v, 'g', 17);
	}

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
		m_userField = field;
		// the text the field shows for the document's value: confirming it unchanged is no edit
		const Document& doc = *Project::instance().document();
		Loom::ValidatingLineEdit* numberField = qobject_cast<Loom::ValidatingLineEdit*>(field);
		const QString seen = numberField == nullptr ? QString()
			: numberField->shownText(layerShown ? layerValue(spec, doc, currentLayer())
												: climateValue(spec, doc.m_inputData.m_assessmentConditions));
		QString typed;
		if (s.typing == T_Valid || (s.typing == T_Limit && spec.name == QString(NAME_FIELD)))
			typed = spec.usual[std::size_t(s.value) % spec.usual.size()];
		else if (s.typing == T_Refused)
			typed = spec.refused[std::size_t(s.value) % spec.refused.size()];
		else if (s.typing == T_Limit)
			typed = limitText(spec, s.value);
		if (s.typing != T_Nothing) {
			m_pending = Pending();
			QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
			if (typed.isEmpty())
				QTest::keyClick(field, Qt::Key_Delete);
			QTest::keyClicks(field, typed);
			Document result = *Project::instance().document();
			const bool lands = layerShown ? applyLayerValue(result, currentLayer(), spec, typed, seen)
										  : applyClimateValue(result, spec, typed, seen);
			m_pending.result = lands ? result : m_oracle.current();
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
				m_userField = qobject_cast<QLineEdit*>(QApplication::focusWidget());
				break;
			case F_ClickColumn:
			case F_DoubleClickColumn:
				clickColumnAsSeen(s.column % (layerCount() + 2), s.finish == F_DoubleClickColumn, s);
				break;
			default:
				break;
		}
	}

	/*! True when the typed number is the one shown or stored: no edit. */
	static bool unchanged(double v, double stored, const QString& seen) {
		bool ok = false;
		const double shown = QLocale().toDouble(seen, &ok);
		return v == stored || (ok && v == shown);
	}

	/*! What a typed layer value means; false when the program refuses it or nothing changes. */
	static bool applyLayerValue(Document& doc, int index, const FieldSpec& spec, const QString& typed, const QString& seen) {
		MaterialLayer& l = doc.m_inputData.m_layers[std::size_t(index)];
		Material& m = l.material;
		if (spec.name == QString(NAME_FIELD)) {
			if (typed.trimmed().isEmpty() || typed == m.name)
				return false;
			m.name = typed;
			return true;
		}
		bool ok = false;
		const double v = QLocale().toDouble(typed, &ok);
		if (!ok || !layerVerdict(spec, m, v).accepted)
			return false;
		const double model = v / spec.factor;
		switch (spec.quantity) {
			case IQ_Width:
				if (unchanged(v, layerValue(spec, doc, index), seen) || model == l.m_width)
					return false;
				l.setWidth(model, LengthUnit::Metre);
				break;
			case IQ_Lambda:
				if (unchanged(v, layerValue(spec, doc, index), seen) || model == m.m_lambda)
					return false;
				m.setLambda(model);
				break;
			case IQ_Mu:
				if (unchanged(v, layerValue(spec, doc, index), seen) || model == m.m_mu)
					return false;
				m.setMu(model);
				break;
			case IQ_W80:
				if (unchanged(v, m.w_80, seen))
					return false;
				m.w_80 = model;
				break;
			case IQ_Wsat:
				if (unchanged(v, m.w_sat, seen))
					return false;
				m.w_sat = model;
				break;
			default:
				// Aw 0: no capillary uptake (foils, mineral wool, EPS)
				if (unchanged(v, layerValue(spec, doc, index), seen) || model == m.m_Aw)
					return false;
				m.setAw(model, true);
				break;
		}
		return true;
	}

	/*! What a typed climate value means for the side and period shown; false when refused or unchanged. */
	bool applyClimateValue(Document& doc, const FieldSpec& spec, const QString& typed, const QString& seen) const {
		AssessmentConditions& c = doc.m_inputData.m_assessmentConditions;
		bool ok = false;
		const double v = QLocale().toDouble(typed, &ok);
		if (!ok || !climateVerdict(spec, c, v).accepted || unchanged(v, climateValue(spec, c), seen))
			return false;
		if (spec.quantity == IQ_PeriodLength) {
			if (QString(spec.name) == "lineEditCondensationTime")
				c.setCondensationTime(v);
			else
				c.setEvaporationTime(v);
		}
		else {
			const ValueType quantity = spec.quantity == IQ_Temperature ? VT_Temperature
									 : spec.quantity == IQ_RelativeHumidity ? VT_RelativeHumidity : VT_SurfaceResistance;
			const PeriodType period = condensationShown() || spec.quantity == IQ_SurfaceResistance ? PT_Condensation
																								  : PT_Evaporation;
			c.setSingleValue(quantity, period, insideShown(), v);
		}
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

	Material databaseMaterial(int choice) const {
		return *DatabaseSandbox::materials().getFromId(m_materialIds[std::size_t(choice) % m_materialIds.size()]);
	}

	/*! A material chosen for a layer; false when the layer has it already (no entry). */
	static bool chooseMaterial(Document& result, int index, const Material& material) {
		MaterialLayer& l = result.m_inputData.m_layers[std::size_t(index)];
		if (l.material == material && l.material.sd_value == material.sd_value && l.material.flags == material.flags)
			return false;
		l.material = material;
		l.checkWidth();
		return true;
	}

	void fromDatabase(const Step& s) {
		const Material material = databaseMaterial(s.a);
		const char* actionName = s.kind == SK_ChangeMaterial ? "actionSelectMaterial"
														   : s.kind == SK_AddLeft ? "actionAddLeft" : "actionAddRight";
		if (!action(actionName)->isEnabled())
			return;
		T2Test::DialogScript script;
		chooseMaterialInDialog(script, material.materialId);
		clickAction(action(actionName), [this, &s, &material](Document& result) {
			const int i = currentLayer();
			if (s.kind == SK_ChangeMaterial)
				return chooseMaterial(result, i, material);
			std::vector<MaterialLayer>& l = result.m_inputData.m_layers;
			l.insert(l.begin() + long(i) + (s.kind == SK_AddLeft ? 0 : 1), MaterialLayer(material, 0.1));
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
		m_userField = nullptr;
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
		const bool inside = insideShown();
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

	/*! Undo or Redo from the toolbar; then, at times, the user goes on typing:
		the keys go where the focus was left, never into a field, and change nothing.
	*/
	void history(const Step& s) {
		const bool undo = s.kind == SK_Undo;
		QAction* a = historyAction(undo);
		if (!a->isEnabled())
			return;
		commitPending();
		m_userField = nullptr;
		QTest::mouseClick(toolButton(a), Qt::LeftButton);
		if (undo)
			m_oracle.undo();
		else
			m_oracle.redo();
		QWidget* focused = QApplication::focusWidget();
		if (s.typing != T_Valid || focused == nullptr)
			return;
		m_problem += compareFocus();
		QTest::keyClicks(focused, "9");
		QTest::keyClick(focused, Qt::Key_Return);
	}

	// *** files ***

	/*! Saves through the Save action and opens the file again: the same project, with a new history. */
	QString saveAndReopen() {
		// a project the check refuses is reported at opening: that message is the opening tests' business
		if (!Project::instance().document()->m_inputData.faults().isEmpty())
			return compare();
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
	std::vector<Step> shrink(const std::vector<MaterialLayer>& project, std::vector<Step> steps) {
		for (std::size_t chunk = steps.size() / 2; chunk >= 1; chunk /= 2) {
			for (std::size_t start = 0; start + chunk <= steps.size();) {
				std::vector<Step> shorter = steps;
				shorter.erase(shorter.begin() + long(start), shorter.begin() + long(start + chunk));
				if (!walk(project, shorter).isEmpty())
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
	/*! The field the user clicked or tabbed into last; the keys may go there. */
	QLineEdit*							m_userField = nullptr;
	/*! What a step found wrong besides the document. */
	QString								m_problem;
};

} // namespace


TEST_F(EditingRandomWalk, EveryStepLandsWhereTheUserSeesItAndUndoRestoresTheOpenedProject) {
	const std::vector<std::vector<MaterialLayer>> projects = {timberFrameWallWithAirLayer(), roofBetweenRafters(),
															  masonryWallWithEtics(), insideInsulationFromAFirstEditionFile()};
	const int stepsPerSeed = 400;
	for (unsigned int seed = 1; seed <= 12; ++seed) {
		const std::vector<MaterialLayer>& project = projects[(seed - 1) % projects.size()];
		SCOPED_TRACE(testing::Message() << "seed " << seed);
		const std::vector<Step> steps = randomSteps(seed, stepsPerSeed);
		const QString problem = walk(project, steps);
		if (problem.isEmpty())
			continue;
		const std::vector<Step> shortest = shrink(project, steps);
		QStringList list;
		for (const Step& s : shortest)
			list << describe(s);
		ADD_FAILURE() << "seed " << seed << " fails: " << problem.toStdString() << "\nshortest steps ("
					  << shortest.size() << "):\n  " << list.join("\n  ").toStdString() << "\nwhich fail with: "
					  << walk(project, shortest).toStdString();
		return;
	}
}
