/*
 * Tests the material browser widget against eight fixed sample materials, with the widget's table
 * view, proxy model and filter fields reached by their object names. Each test builds its browsers
 * through makeBrowser under a QSettings organisation named after the test, cleared before and
 * after, so stored column widths never carry between tests. The tests cover several areas: the
 * width layout on first show and its round trip through the settings written on hide; the filter
 * fields and category box driving the proxy; selection reported through materialSelected, the
 * label and the notes box; the add, change and remove slots; and the delegate's row colours, read
 * back from grabbed viewport pixels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QStyle>

#include <map>

#include "Loom_MaterialDatabaseSelectionWidget.h"
#include "Loom_MaterialTableModel.h"
#include "Loom_MaterialTableProxyModel.h"
#include "Loom_Style.h"
#include "Loom_TextParts.h"
#include "LongTextFixtures.h"
#include "LoomTestHelpers.h"
#include "TableReadability.h"
#include "WindowTestHarness.h"

using Loom::MaterialDatabaseSelectionWidget;
using LoomTest::Material;
using P = Loom::MaterialBase::parameter_t;

namespace {

// The columns the application's material database shows.
const QSet<P> APPLICATION_COLUMNS = { P::ID, P::Name, P::Category, P::ProductID, P::Producer,
									  P::Rho, P::Lambda, P::Mew, P::W80, P::WSat, P::Aw };

// Builds one test material from the given values and derives the moisture fields from them, so
// every numeric column gets a value. The pointer is returned raw; these tests hand it straight to
// setMaterials or addMaterial and never delete it themselves.
Material* material(int id, const char* name, int category, double rho, double lambda, double mu,
				   int capabilities, const char* producer = "", const char* product = "") {
	Material* m = new Material(id, name, rho);
	m->m_category = static_cast<Loom::MaterialCategory::category_t>(category);
	m->m_lambda = lambda;
	m->m_mu = mu;
	m->m_capabilities = capabilities;
	m->m_producer = producer;
	m->m_productName = product;
	// Only densities above 1 get moisture values: rho 1600 gives w80 = 0.01 * 1600 / 10 = 1.6 and
	// wsat = 0.15 * 1600 = 240, while the 0.05 air layer gets 0 for both. Capabilities 7 give aw =
	// 0.07.
	m->m_w80 = rho > 1 ? 0.01 * rho / 10 : 0;
	m->m_wsat = rho > 1 ? 0.15 * rho : 0;
	m->m_aw = 0.01 * capabilities;
	return m;
}

// Each call allocates a fresh set of eight materials, so every setMaterials call gets new objects.
// The plaster is the only entry with notes; its notes have three lines with italic markup, which
// the selection tests check. The clay board, id 1001, is the only entry flagged as user data. The
// air layer has density 0.05 and sorts after the others when the table is sorted by id.
std::vector<Loom::MaterialBase*> sampleMaterials() {
	Material* plaster = material(1, "Lime plaster", 1, 1600, 0.7, 10, 7, "Kalkwerk Nord", "KP 16");
	plaster->m_notes = "Interior plaster\nApplied in two coats\nDensity measured <i>in situ</i>";
	// The clay board's category 6 is shared only with the OSB board, which is why the category
	// filter for building boards leaves two rows.
	Material* clay = material(1001, "My clay board", 6, 800, 0.25, 8, 3, "", "self-made");
	clay->m_user = true;
	return {
		plaster,
		material(2, "Solid brick", 2, 1800, 0.81, 9.5, 7, "Tonwerk"),
		material(3, "Mineral wool 035", 5, 35, 0.035, 1, 3, "Insul AG", "MW 035"),
		material(4, "OSB board", 6, 650, 0.13, 200, 3, "Holzwerk", "OSB/3"),
		material(5, "Spruce timber", 7, 450, 0.13, 40, 7),
		material(6, "Vapour barrier PE", 11, 950, 0.4, 100000, 2, "Folia"),
		clay,
		material(7, "Still air layer 40 mm", 12, 0.05, 0.235, 1, 9),
	};
}

// Settings of a browser under an organisation of its own, removed afterwards.
class BrowserTest : public ::testing::Test {
protected:
	BrowserTest() {
		// The organisation name comes from the test's name, so each test reads and writes its own
		// settings. Clearing them first keeps widths left over from an earlier run from changing
		// the layout under test.
		m_organization = QString("LoomTest_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
		settings().clear();
	}
	~BrowserTest() override { settings().clear(); }

	// Returns a new QSettings object on each call for the same organisation and application pair
	// that makeBrowser hands the widget. This lets a test preset or inspect the widths the widget
	// stores.
	QSettings settings() const { return QSettings(m_organization, "Browser"); }

	// The widget has no parent; m_widgets owns it, so it is deleted when the fixture ends.
	// "MaterialDatabase" is the settings group the widths are stored in, and the tests below open
	// that group.
	MaterialDatabaseSelectionWidget* makeBrowser(const QSet<P>& parameters = APPLICATION_COLUMNS) {
		auto* w = new MaterialDatabaseSelectionWidget(parameters, m_organization, "Browser", "MaterialDatabase", nullptr);
		w->setMaterials(sampleMaterials());
		m_widgets.emplace_back(w);
		return w;
	}

	static QTableView* view(QWidget* w) { return w->findChild<QTableView*>("tableView"); }
	static Loom::MaterialTableProxyModel* proxy(QWidget* w) {
		// qobject_cast yields null if the view's model is anything other than the material proxy.
		return qobject_cast<Loom::MaterialTableProxyModel*>(view(w)->model());
	}
	template <typename T>
	static T* child(QWidget* w, const char* name) { return w->findChild<T*>(name); }

	// Column widths by parameter, read through the header's parameter role.
	static std::map<P, int> columnWidths(QWidget* w) {
		// Keyed by parameter rather than by column, so two browsers compare equal whatever their
		// column order. The parameter is read from row 0, so the table must hold at least one row.
		std::map<P, int> widths;
		QTableView* v = view(w);
		for (int col = 0; col < v->model()->columnCount(); ++col) {
			const auto p = static_cast<P>(v->model()->index(0, col).data(Loom::MaterialTableModel::ParameterRole).toInt());
			widths[p] = v->columnWidth(col);
		}
		return widths;
	}

	static void expectNothingCut(QWidget* w) { expectTableReadable(view(w)); }

	static int idOfRow(QWidget* w, int row) {
		// Column 0 holds the ID in every browser these tests build, because columns follow
		// parameter order and ID comes first.
		return view(w)->model()->index(row, 0).data(Loom::MaterialTableModel::RawValueRole).toInt();
	}

	// A click on the name of the material with the id, as a user picks it.
	static void clickMaterial(QWidget* w, int id) {
		QTableView* v = view(w);
		for (int row = 0; row < v->model()->rowCount(); ++row) {
			if (idOfRow(w, row) == id) {
				// Clicks column 1, which is the name column in the default column set. The row is
				// scrolled into view first so its visualRect lies inside the viewport, and a real
				// mouse click makes the selection go through the view the way a user's does.
				const QModelIndex name = v->model()->index(row, 1);
				v->scrollTo(name);
				QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(name).center());
				return;
			}
		}
		// ADD_FAILURE marks the test failed but lets it continue.
		ADD_FAILURE() << "no row of material " << id;
	}

	QString m_organization;
	std::vector<std::unique_ptr<MaterialDatabaseSelectionWidget>> m_widgets;
};

} // namespace

// A first show without stored widths must fit every column into the viewport's width minus a
// vertical scroll bar, give the short producer column no more than it needs, and give the spare
// room to the name.
TEST_F(BrowserTest, FirstShowFitsEveryColumnAndGivesTheRestToTheName) {
	MaterialDatabaseSelectionWidget* w = makeBrowser();
	w->resize(1800, 600);
	w->show();
	QApplication::processEvents();
	QTableView* v = view(w);
	// The width a vertical scroll bar would take is reserved, so the sum of the columns is
	// compared with the viewport width minus this hint.
	const int hint = v->verticalScrollBar()->sizeHint().width();
	// make the viewport exactly 1700 + hint pixels wide
	w->resize(w->width() + 1700 + hint - v->viewport()->width(), 600);
	QApplication::processEvents();
	ASSERT_EQ(v->viewport()->width() - hint, 1700);
	w->hide();
	// Hiding writes the current widths, so they are cleared again. The next show then lays out the
	// columns as a first show.
	settings().clear();
	w->show();

	// the short producers and product names take no more than they need
	expectNothingCut(w);
	const std::map<P, int> widths = columnWidths(w);
	int total = 0;
	for (const auto& column : widths)
		total += column.second;
	EXPECT_EQ(total, 1700);
	// Section 4 is the producer column in the default order: ID, Name, Category, ProductID,
	// Producer.
	EXPECT_LT(widths.at(P::Producer), v->horizontalHeader()->sectionSizeHint(4) + 40);
	EXPECT_GT(widths.at(P::Name), QFontMetrics(v->font()).horizontalAdvance("Vapour barrier PE") + 40);
}

// A name longer than the table's spare room is shown in full; the table scrolls sideways.
TEST_F(BrowserTest, LongNamesAreShownInFull) {
	MaterialDatabaseSelectionWidget* w = makeBrowser();
	std::vector<Loom::MaterialBase*> materials = sampleMaterials();
	// This name is wider than the whole 900 px window, so it can be shown in full only when the
	// table scrolls sideways.
	materials.push_back(new Material(9, "Wood fibre insulation board with a long product designation 160, "
									 "tongue and groove, for roofs and walls"));
	w->setMaterials(materials);
	w->resize(900, 600);
	w->show();
	QApplication::processEvents();
	expectNothingCut(w);
}

// Materials added while the browser is shown widen the columns they no longer fit.
TEST_F(BrowserTest, NewMaterialsWidenTheirColumns) {
	MaterialDatabaseSelectionWidget* w = makeBrowser();
	w->resize(1200, 600);
	w->show();
	QApplication::processEvents();
	std::vector<Loom::MaterialBase*> materials = sampleMaterials();
	// Every value here is wider than in the sample data: a five-digit id, a long producer, a large
	// density and a small lambda. Each column holding one of them has to widen while the browser
	// is shown.
	materials.push_back(material(32769, "Test hemp lime", 8, 12345.5, 0.00049, 50000, 7,
								 "Hanf- und Kalkwerk Oberschwaben GmbH & Co. KG"));
	w->setMaterials(materials);
	expectNothingCut(w);
	// Returns true because the id is new; its seven digits are wider again than anything in the ID
	// column.
	EXPECT_TRUE(w->addMaterial(material(4294967, "Added", 9, 1, 1, 1, 3)));
	expectNothingCut(w);
}

// Stored keys are named after the parameter with "Column" appended. A shown column without a key
// falls back to its default, and a stored width too narrow for the content is widened.
TEST_F(BrowserTest, StoredWidthsWithMissingKeysFallBackToDefaults) {
	{
		QSettings s = settings();
		s.beginGroup("MaterialDatabase");
		s.setValue("MaterialIDColumn", 61);
		s.setValue("MaterialNameColumn", 250);
		s.setValue("MaterialRhoColumn", 77);
		s.setValue("MaterialLambdaColumn", 12);		// too narrow for any number
		s.setValue("MaterialSourceColumn", 99);		// not shown: ignored
	}
	// No resize here, so the layout runs at the widget's default size with only ParaView and
	// Category lacking stored widths.
	MaterialDatabaseSelectionWidget* w = makeBrowser({ P::ID, P::ParaView, P::Name, P::Category, P::Rho, P::Lambda });
	w->show();
	const std::map<P, int> widths = columnWidths(w);
	EXPECT_EQ(widths.at(P::ID), 61);
	EXPECT_EQ(widths.at(P::ParaView), 36);
	EXPECT_EQ(widths.at(P::Name), 250);
	EXPECT_GE(widths.at(P::Category), 130);	// its default, or the room the longest category needs
	EXPECT_GE(widths.at(P::Rho), 77);
	EXPECT_GT(widths.at(P::Lambda), 12);
	expectNothingCut(w);
}

TEST_F(BrowserTest, HidingWritesOneKeyPerVisibleColumnAndShowingRestoresThem) {
	MaterialDatabaseSelectionWidget* w = makeBrowser();
	w->resize(1800, 600);
	w->show();
	// Column 1 is the name in the default column set, so 321 has to come back under the
	// MaterialNameColumn key.
	view(w)->setColumnWidth(1, 321);   // the name column
	w->hide();

	QSettings s = settings();
	s.beginGroup("MaterialDatabase");
	const QStringList expectedKeys = { "MaterialAwColumn", "MaterialCategoryColumn", "MaterialIDColumn",
									   "MaterialLambdaColumn", "MaterialMewColumn", "MaterialNameColumn",
									   "MaterialProducerColumn", "MaterialProductIDColumn", "MaterialRhoColumn",
									   "MaterialW80Column", "MaterialWSatColumn" };
	// childKeys lists only the keys of the open group; sorting makes the comparison independent of
	// the order QSettings returns.
	QStringList keys = s.childKeys();
	keys.sort();
	EXPECT_EQ(keys, expectedKeys);
	EXPECT_EQ(s.value("MaterialNameColumn").toInt(), 321);
	EXPECT_EQ(s.value("MaterialIDColumn").toInt(), view(w)->columnWidth(0));

	// A second browser of the same size reads the widths the first one just wrote, so every column
	// must come back as it was.
	MaterialDatabaseSelectionWidget* again = makeBrowser();
	again->resize(w->size());
	again->show();
	EXPECT_EQ(columnWidths(again), columnWidths(w));
	EXPECT_EQ(columnWidths(again)[P::Name], 321);

	// in a narrower table the name gives up its spare room first, never its content
	MaterialDatabaseSelectionWidget* narrow = makeBrowser();
	narrow->resize(700, 400);
	narrow->show();
	EXPECT_LT(columnWidths(narrow)[P::Name], 321);
	EXPECT_EQ(columnWidths(narrow)[P::Rho], columnWidths(w)[P::Rho]);
	expectNothingCut(narrow);
}

// The expected array is indexed by the parameter's value, so its order must follow parameter_t.
// These descriptions plus "Column" are the settings keys checked above.
TEST_F(BrowserTest, ParameterDescriptionsAreTheSettingsKeys) {
	const char* expected[] = { "MaterialID", "MaterialParaView", "MaterialName", "MaterialCategory",
							   "MaterialProductID", "MaterialProducer", "MaterialSource", "MaterialRho",
							   "MaterialCet", "MaterialLambda", "MaterialMew", "MaterialW80", "MaterialWSat",
							   "MaterialAw", "MaterialSd", "MaterialKair" };
	for (int p = 0; p < static_cast<int>(P::NUM_PARAMETERS); ++p)
		EXPECT_EQ(MaterialDatabaseSelectionWidget::parameterDescription(static_cast<P>(p)), expected[p]);
	// NUM_PARAMETERS is past the last parameter and maps to an empty description.
	EXPECT_EQ(MaterialDatabaseSelectionWidget::parameterDescription(P::NUM_PARAMETERS), "");
}

TEST_F(BrowserTest, ProducerFilterOnlyWithProducerColumn) {
	MaterialDatabaseSelectionWidget* without = makeBrowser({ P::ID, P::Name });
	MaterialDatabaseSelectionWidget* with = makeBrowser({ P::ID, P::Name, P::Producer });
	// isHidden is used because the browsers are never shown, so isVisible would be false for both.
	EXPECT_TRUE(child<QLineEdit>(without, "lineEditProducerFilter")->isHidden());
	EXPECT_TRUE(child<QLabel>(without, "labelProducerFilterCaption")->isHidden());
	EXPECT_FALSE(child<QLineEdit>(with, "lineEditProducerFilter")->isHidden());
	EXPECT_FALSE(child<QLabel>(with, "labelProducerFilterCaption")->isHidden());
}

TEST_F(BrowserTest, FilterFieldsDriveTheProxy) {
	MaterialDatabaseSelectionWidget* w = makeBrowser();
	QComboBox* combo = child<QComboBox>(w, "comboBoxCategories");
	// The combo box holds "All" followed by the categories, so box index = category + 1; for
	// example, index 7 selects category 6.
	ASSERT_EQ(combo->count(), 14);
	EXPECT_EQ(combo->itemText(0), "All");
	EXPECT_EQ(combo->itemText(1), "Coating");
	EXPECT_EQ(combo->itemText(13), "Miscellaneous");
	EXPECT_EQ(proxy(w)->rowCount(), 8);

	struct Case { const char* field; QString text; int rows; };
	// Traced through the samples: "board WOOL" matches the OSB board, mineral wool and clay board
	// because any part matches, in any case. "werk" matches three producers, and only the
	// plaster's notes mention coats. No sample has a source, so "handbook" matches nothing.
	const Case cases[] = {
		{ "lineEditMaterialNameFilter", "board WOOL", 3 },
		{ "lineEditProducerFilter", "werk", 3 },
		{ "lineEditSourceFilter", "handbook", 0 },
		{ "lineEditCommentFilter", "coats", 1 },
	};
	for (const Case& c : cases) {
		QLineEdit* edit = child<QLineEdit>(w, c.field);
		edit->setText(c.text);
		EXPECT_EQ(proxy(w)->rowCount(), c.rows) << c.field;
		// Clearing each field restores all eight rows before the next case, so the cases do not
		// combine.
		edit->clear();
		EXPECT_EQ(proxy(w)->rowCount(), 8) << c.field;
	}

	// Both setters write into the line edits, so the filters combine: only the OSB board, id 4, is
	// a board made by a producer containing "holz".
	w->setMaterialNameFilter("board");
	w->setProducerFilter("holz");
	EXPECT_EQ(child<QLineEdit>(w, "lineEditMaterialNameFilter")->text(), "board");
	ASSERT_EQ(proxy(w)->rowCount(), 1);
	EXPECT_EQ(idOfRow(w, 0), 4);
	w->setMaterialNameFilter("");
	w->setProducerFilter("");

	// Index 7 is category 6, which only the OSB board and the clay board carry.
	combo->setCurrentIndex(7);   // building boards
	EXPECT_EQ(proxy(w)->categoryFilter(), 6);
	EXPECT_EQ(proxy(w)->rowCount(), 2);
	combo->setCurrentIndex(0);
	EXPECT_EQ(proxy(w)->categoryFilter(), -1);
	EXPECT_EQ(proxy(w)->rowCount(), 8);
}

TEST_F(BrowserTest, SelectionReportsTheMaterial) {
	MaterialDatabaseSelectionWidget* w = makeBrowser();
	QSignalSpy selected(w, &MaterialDatabaseSelectionWidget::materialSelected);
	QLabel* label = child<QLabel>(w, "labelSelectedMaterial");
	QTextEdit* remarks = child<QTextEdit>(w, "textEditAdditional");
	EXPECT_EQ(label->text(), "None");

	w->selectMaterial(1);
	ASSERT_EQ(selected.count(), 1);
	EXPECT_EQ(selected.last().at(0).toInt(), 1);
	// The label shows "id - name" for the selection and "None" without one.
	EXPECT_EQ(label->text(), "1 - Lime plaster");
	// one paragraph per line, and the markup of a line shows as formatting
	EXPECT_EQ(remarks->document()->blockCount(), 3);
	EXPECT_EQ(remarks->toPlainText(), "Interior plaster\nApplied in two coats\nDensity measured in situ");
	QTextBlock::iterator fragment = remarks->document()->lastBlock().begin();
	EXPECT_FALSE(fragment.fragment().charFormat().fontItalic());
	++fragment;
	EXPECT_EQ(fragment.fragment().text(), "in situ");
	EXPECT_TRUE(fragment.fragment().charFormat().fontItalic());
	// After a material is picked, the notes box is expected to open at its start, with the cursor
	// at 0 and no scrolling.
	EXPECT_EQ(remarks->textCursor().position(), 0);
	EXPECT_EQ(remarks->verticalScrollBar()->value(), 0);

	w->selectMaterial(2);
	EXPECT_EQ(selected.last().at(0).toInt(), 2);
	EXPECT_TRUE(remarks->toPlainText().isEmpty());

	view(w)->clearSelection();
	// Clearing the view's selection is reported as id -1.
	EXPECT_EQ(selected.last().at(0).toInt(), -1);
	EXPECT_EQ(label->text(), "None");

	// a filter that hides the selected material: nothing is selected any more
	w->selectMaterial(1);
	w->setMaterialNameFilter("board");
	EXPECT_EQ(selected.last().at(0).toInt(), -1);
	EXPECT_EQ(label->text(), "None");
	EXPECT_FALSE(view(w)->selectionModel()->hasSelection());

	// selecting a material the filter hides clears the filter; never another material
	w->selectMaterial(1);
	EXPECT_EQ(selected.last().at(0).toInt(), 1);
	EXPECT_EQ(label->text(), "1 - Lime plaster");
	EXPECT_TRUE(child<QLineEdit>(w, "lineEditMaterialNameFilter")->text().isEmpty());
	EXPECT_EQ(proxy(w)->rowCount(), 8);
	w->selectMaterial(4711);
	EXPECT_EQ(selected.last().at(0).toInt(), -1);
	EXPECT_FALSE(view(w)->selectionModel()->hasSelection());

	// new materials: the selected one stays selected, under its new name
	w->selectMaterial(2);
	std::vector<Loom::MaterialBase*> renamed = sampleMaterials();
	// renamed[1] is the solid brick, id 2; the cast holds because sampleMaterials only creates
	// Material objects.
	static_cast<Material*>(renamed[1])->m_name = "Solid clay brick";
	w->setMaterials(renamed);
	EXPECT_EQ(selected.last().at(0).toInt(), 2);
	EXPECT_EQ(label->text(), "2 - Solid clay brick");
	// without it, nothing is selected and that is reported
	std::vector<Loom::MaterialBase*> without = sampleMaterials();
	// The brick is deleted here because it is never handed to the browser; the other seven are.
	delete without[1];
	without.erase(without.begin() + 1);
	w->setMaterials(without);
	EXPECT_EQ(selected.last().at(0).toInt(), -1);
	EXPECT_EQ(label->text(), "None");
	EXPECT_FALSE(view(w)->selectionModel()->hasSelection());
	// with nothing selected a new list reports nothing
	const int before = selected.count();
	w->setMaterials(sampleMaterials());
	// No signal is expected when nothing was selected before the list changed and nothing is
	// selected after it.
	EXPECT_EQ(selected.count(), before);
}

// A line of notes longer than a part (typing stops at 10,000 characters, a user database file
// may hold millions) is shown in parts of at most PART characters: laid out whole it froze the
// window for minutes once the material was picked. The lines around it stay paragraphs of their
// own, a line keeps its formatting, and the box opens at its start.
TEST_F(BrowserTest, ALongLineOfNotesIsShownInParts) {
	const int PART = Loom::TextParts::PART;
	struct Case {
		const char*	what;
		QString		line;
		QString		shown;	// the line's text, without markup
		int			parts;
	};
	// "Dampfbremse " is 12 characters, so repeating it 3 * PART / 12 times gives about three
	// parts' worth of words.
	const QString words = QString("Dampfbremse ").repeated(3 * PART / 12);
	const Case cases[] = {
		{"digits", digits(3 * PART + 5), digits(3 * PART + 5), 4},
		{"words", words, words, 4},
		{"formatted", "<b>Fire class</b> " + digits(2 * PART), "Fire class " + digits(2 * PART), 3},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		MaterialDatabaseSelectionWidget* w = makeBrowser();
		std::vector<Loom::MaterialBase*> materials = sampleMaterials();
		// materials[1] is the brick, id 2; the long line sits between two short lines so the test
		// can check that those stay paragraphs of their own.
		static_cast<Material*>(materials[1])->m_notes = "Fired clay\n" + c.line + "\nFrost resistant";
		w->setMaterials(materials);
		w->resize(1000, 600);
		w->show();
		clickMaterial(w, 2);

		QTextEdit* remarks = child<QTextEdit>(w, "textEditAdditional");
		const QTextDocument* document = remarks->document();
		// longestParagraph comes from the long-text fixtures; the bound is the part size itself.
		EXPECT_LE(longestParagraph(document), PART);
		// Expected block count = 2 + parts. The digits line, 3 * PART + 5 characters, needs 4
		// parts; "Fire class " plus 2 * PART digits needs 3.
		EXPECT_EQ(document->blockCount(), 2 + c.parts);
		EXPECT_EQ(document->firstBlock().text(), "Fired clay");
		EXPECT_EQ(document->lastBlock().text(), "Frost resistant");
		QString line;
		// The parts lie between the first and last blocks; joined together they must give back the
		// line's text without its markup.
		for (QTextBlock part = document->firstBlock().next(); part != document->lastBlock(); part = part.next())
			line += part.text();
		EXPECT_EQ(line, c.shown);
		// The first fragment of the long line is bold exactly when the line began with <b>, so the
		// formatting is kept across the split.
		EXPECT_EQ(document->firstBlock().next().begin().fragment().charFormat().fontWeight() == QFont::Bold,
				  c.line.startsWith("<b>"));
		EXPECT_EQ(remarks->textCursor().position(), 0);
		EXPECT_EQ(remarks->verticalScrollBar()->value(), 0);
	}
}

// The formatting of a material's notes stays with them: notes that began in bold made the notes
// of every material picked afterwards bold.
TEST_F(BrowserTest, FormattingStaysWithItsNotes) {
	MaterialDatabaseSelectionWidget* w = makeBrowser();
	std::vector<Loom::MaterialBase*> materials = sampleMaterials();
	static_cast<Material*>(materials[1])->m_notes = "<b>Fire class A1</b>\nFrost resistant";
	w->setMaterials(materials);
	w->resize(1000, 600);
	w->show();
	clickMaterial(w, 2);
	QTextEdit* remarks = child<QTextEdit>(w, "textEditAdditional");
	// This must pass first; otherwise the later check for no bold text would pass without proving
	// anything.
	ASSERT_EQ(remarks->document()->firstBlock().begin().fragment().charFormat().fontWeight(), QFont::Bold);
	clickMaterial(w, 1);
	for (QTextBlock block = remarks->document()->begin(); block.isValid(); block = block.next()) {
		for (QTextBlock::iterator fragment = block.begin(); !fragment.atEnd(); ++fragment)
			EXPECT_NE(fragment.fragment().charFormat().fontWeight(), QFont::Bold) << fragment.fragment().text().toStdString();
	}
	EXPECT_EQ(remarks->toPlainText(), "Interior plaster\nApplied in two coats\nDensity measured in situ");
}

TEST_F(BrowserTest, CategoryChangeClearsRemarksWithoutSelection) {
	MaterialDatabaseSelectionWidget* w = makeBrowser();
	w->selectMaterial(1);
	QComboBox* combo = child<QComboBox>(w, "comboBoxCategories");
	// Index 2 is category 1, the plaster's own, so the plaster stays selected and its notes stay
	// shown. Index 3 is category 2, bricks only.
	combo->setCurrentIndex(2);   // plaster stays visible and selected
	EXPECT_FALSE(child<QTextEdit>(w, "textEditAdditional")->toPlainText().isEmpty());
	combo->setCurrentIndex(3);   // bricks only: the selection goes
	EXPECT_TRUE(child<QTextEdit>(w, "textEditAdditional")->toPlainText().isEmpty());
}

TEST_F(BrowserTest, DoubleClickReportsTheMaterial) {
	MaterialDatabaseSelectionWidget* w = makeBrowser();
	w->resize(1000, 500);
	w->show();
	QSignalSpy doubleClicked(w, &MaterialDatabaseSelectionWidget::doubleClickMaterials);
	QTableView* v = view(w);
	const QRect cell = v->visualRect(v->model()->index(2, 1));
	// A single click comes first, as a user's double click follows one. The signal must still fire
	// exactly once, with the id of row 2 read from the model rather than assumed.
	QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
	QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
	ASSERT_EQ(doubleClicked.count(), 1);
	EXPECT_EQ(doubleClicked.first().at(0).toInt(), idOfRow(w, 2));
}

TEST_F(BrowserTest, SlotsChangeTheTable) {
	MaterialDatabaseSelectionWidget* w = makeBrowser();
	// Expected count after the slots = 8 samples + cork − brick = 8 rows.
	EXPECT_TRUE(w->addMaterial(new Material(50, "Cork")));
	Material* duplicate = new Material(50, "Cork again");
	// A refused material stays the caller's, so the test deletes it.
	EXPECT_FALSE(w->addMaterial(duplicate));
	delete duplicate;
	// changeMaterial finds the row by id 50 and replaces the cork's name.
	EXPECT_TRUE(w->changeMaterial(new Material(50, "Cork board")));
	w->removeMaterial(2);
	EXPECT_EQ(proxy(w)->rowCount(), 8);
	w->setMaterialNameFilter("cork");
	ASSERT_EQ(proxy(w)->rowCount(), 1);
	EXPECT_EQ(proxy(w)->index(0, 1).data().toString(), "Cork board");
}

namespace {

// Background colour of a table cell, away from its text and grid lines.
QColor cellBackground(QTableView* v, const QImage& image, int row, int column) {
	const QRect cell = v->visualRect(v->model()->index(row, column));
	// Samples a pixel 3 px left of the cell's right edge and 2 px below its top, away from
	// left-aligned text and from the grid lines.
	return image.pixelColor(cell.right() - 3, cell.top() + 2);
}

} // namespace

TEST_F(BrowserTest, DelegateColoursBuiltInAndUserRows) {
	MaterialDatabaseSelectionWidget* w = makeBrowser({ P::ID, P::ParaView, P::Name });
	w->resize(600, 800);
	w->show();
	QTableView* v = view(w);
	// Sorting by id fixes the row order, so rows 0 and 1 are built-in rows and row 6 is the user's
	// clay board.
	v->sortByColumn(0, Qt::AscendingOrder);   // ids 1..6, then 1001, the gas last
	ASSERT_EQ(idOfRow(w, 6), 1001);
	v->clearSelection();
	// Both the selection and the current index are cleared so no highlight covers the sampled
	// cells.
	v->setCurrentIndex(QModelIndex());

	QImage image = v->viewport()->grab().toImage();
	EXPECT_EQ(cellBackground(v, image, 0, 0), QColor(Loom::Style::AlternativeBackgroundBright));
	EXPECT_EQ(cellBackground(v, image, 1, 0), QColor(Loom::Style::AlternativeBackgroundDark));
	EXPECT_EQ(cellBackground(v, image, 6, 2), QColor(Qt::white));
	// the capability picture: heat and vapour and water for the plaster
	const QRect picture = v->visualRect(v->model()->index(0, 1));
	// The capability picture has one 6-pixel bar per capability; x offsets 2, 8 and 14 fall inside
	// the first, second and third bars.
	EXPECT_EQ(image.pixelColor(picture.left() + 2, picture.center().y()), Loom::ColorHeat);
	EXPECT_EQ(image.pixelColor(picture.left() + 8, picture.center().y()), Loom::ColorWater);
	EXPECT_EQ(image.pixelColor(picture.left() + 14, picture.center().y()), Loom::ColorVapor);

	// setUserDefinedColors takes the bright and the dark alternating colour; setUserColor sets the
	// background of user rows.
	w->setUserDefinedColors(Qt::white, QColor(225, 224, 223));
	w->setUserColor(QColor("palegreen"));
	image = v->viewport()->grab().toImage();
	EXPECT_EQ(cellBackground(v, image, 0, 2), QColor(Qt::white));
	EXPECT_EQ(cellBackground(v, image, 1, 2), QColor(225, 224, 223));
	EXPECT_EQ(cellBackground(v, image, 6, 0), QColor("palegreen"));

	// setDefaultColors brings back the style's alternating colours set at the start.
	w->setDefaultColors();
	image = v->viewport()->grab().toImage();
	EXPECT_EQ(cellBackground(v, image, 1, 2), QColor(Loom::Style::AlternativeBackgroundDark));

	// without alternating colours the view's own row colours show
	w->setAlternatingColors(false);
	image = v->viewport()->grab().toImage();
	EXPECT_EQ(cellBackground(v, image, 0, 2), v->palette().color(QPalette::Base));
	EXPECT_EQ(cellBackground(v, image, 6, 2), v->palette().color(QPalette::Base));
}

// Takes a picture of a browser with every application column plus the capability picture and saves
// it as a PNG. It also checks from the pixels what that picture must show.
TEST_F(BrowserTest, GrabBrowserToPng) {
	QSet<P> columns = APPLICATION_COLUMNS;
	columns.insert(P::ParaView);
	MaterialDatabaseSelectionWidget* w = makeBrowser(columns);
	w->setUserDefinedColors(Qt::white, QColor(225, 224, 223));
	w->setUserColor(QColor("palegreen"));
	w->resize(1100, 520);
	w->show();
	w->selectMaterial(2);
	QApplication::processEvents();
	const QImage image = w->grab().toImage();
	EXPECT_EQ(image.size(), QSize(1100, 520));
	EXPECT_FALSE(T2Test::saveImage(image, "Loom_MaterialBrowser").isEmpty());

	// what a person must see: the picked row highlighted, the user's row in its
	// colour, every material listed, and the table filling the widget's width
	QTableView* v = view(w);
	const QImage table = v->viewport()->grab().toImage();
	int selectedRow = -1, userRow = -1;
	for (int row = 0; row < v->model()->rowCount(); ++row) {
		if (idOfRow(w, row) == 2)
			selectedRow = row;
		if (idOfRow(w, row) == 1001)
			userRow = row;
	}
	ASSERT_GE(selectedRow, 0);
	ASSERT_GE(userRow, 0);
	// The name is column 2 here because the capability picture takes column 1.
	const int nameColumn = 2;
	EXPECT_EQ(cellBackground(v, table, selectedRow, nameColumn), v->palette().color(QPalette::Highlight));
	EXPECT_EQ(cellBackground(v, table, userRow, nameColumn), QColor("palegreen"));
	EXPECT_EQ(v->model()->rowCount(), 8);	// every sample material
	// The table is required to fill most of the 1100 px widget.
	EXPECT_GT(v->width(), 1000);
}
