/*
 * Tests the material table model and its filter and sort proxy directly, without any widget, using
 * hand-built materials. The model tests check that columns follow parameter order whatever set is
 * passed, and what each of the sixteen columns returns for every role. They also cover the value
 * formatter, the capability picture's bars, and ownership of materials, counted through deletions
 * and row signals. The proxy tests check each filter on six fixture materials, the wildcard search
 * behind the text filters, numeric and text sorting with gases kept apart, and mapping a material
 * id to its row in the view. Each proxy test case that sets a filter uses a proxy of its own.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <set>

#include "Loom_MaterialTableModel.h"
#include "Loom_MaterialTableProxyModel.h"
#include "Loom_Style.h"
#include "LoomTestHelpers.h"

using Loom::MaterialBase;
using P = Loom::MaterialBase::parameter_t;
using Loom::MaterialTableModel;
using LoomTest::Material;

namespace {

// With every parameter shown, a parameter's value is its column.
int col(P parameter) {
	// Only valid when every parameter is shown, because columns follow parameter order.
	return static_cast<int>(parameter);
}

QSet<MaterialBase::parameter_t> allParameters() {
	QSet<MaterialBase::parameter_t> all;
	for (int p = 0; p < static_cast<int>(P::NUM_PARAMETERS); ++p)
		all.insert(static_cast<MaterialBase::parameter_t>(p));
	return all;
}

Material* brick() {
	// Every field gets a distinct value so each column's output can be checked. m_user makes
	// BuiltInRole false, and m_index 42 comes back through MaterialIndexRole on every column.
	Material* m = new Material(17, "Solid brick", 1800);
	m->m_category = Loom::MaterialCategory::BuildingBrick;
	m->m_productName = "Klinker 2000";
	m->m_producer = "Tonwerk";
	m->m_source = "Lab A";
	m->m_notes = "fired clay";
	m->m_cp = 850;
	m->m_lambda = 0.81;
	m->m_mu = 9.5;
	m->m_w80 = 9.0;
	m->m_wsat = 370;
	m->m_aw = 0.05;
	m->m_sd = 1.25;
	m->m_kair = 3;
	m->m_capabilities = 5;   // heat and water
	m->m_user = true;
	m->m_index = 42;
	return m;
}

// Counts the model's reset, insert, remove and change signals, and keeps the index range of the
// last dataChanged.
struct Signals {
	int resets = 0, inserts = 0, removes = 0, changes = 0;
	QModelIndex changedFrom, changedTo;
	explicit Signals(MaterialTableModel& model) {
		QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { ++resets; });
		QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this] { ++inserts; });
		QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this] { ++removes; });
		QObject::connect(&model, &QAbstractItemModel::dataChanged, [this](const QModelIndex& a, const QModelIndex& b) {
			++changes; changedFrom = a; changedTo = b;
		});
	}
};

} // namespace

TEST(MaterialTableModel, ColumnsInParameterOrder) {
	// The set is given as Rho, Name, ID, yet the columns come out as ID, Name, Rho.
	MaterialTableModel model({ P::Rho, P::Name, P::ID }, nullptr);
	ASSERT_EQ(model.columnCount(), 3);
	EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "ID");
	EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Name");
	EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QString::fromUtf8("ρ [kg/m³]"));
	EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
	EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

TEST(MaterialTableModel, EveryColumnEveryRole) {
	// The English locale fixes the decimal point in the expected display texts.
	LoomTest::LocaleScope scope(QLocale::English);
	MaterialTableModel model(allParameters(), nullptr);
	model.setMaterials({ brick() });
	ASSERT_EQ(model.columnCount(), 16);
	ASSERT_EQ(model.rowCount(), 1);

	const int left = Qt::AlignLeft | Qt::AlignVCenter;
	const int right = Qt::AlignRight | Qt::AlignVCenter;
	struct Case { const char* header; QVariant display; QVariant raw; int alignment; };
	// Display texts use fixed decimals: one for density, cp, mu and the moisture values, and three
	// for lambda, Aw, sd and Kair. Sd and Kair have no raw value. Column 1 has neither header nor
	// text: its raw value is the capabilities and its decoration is the picture.
	const Case cases[] = {
		{ "ID", "17", 17, left },
		{ "", QVariant(), 5, left },
		{ "Name", "Solid brick", "Solid brick", left },
		{ "Category", "Building brick", 2, left },
		{ "Product name", "Klinker 2000", "Klinker 2000", left },
		{ "Producer", "Tonwerk", "Tonwerk", left },
		{ "Data source", "Lab A", "Lab A", left },
		{ "ρ [kg/m³]", "1800.0", 1800.0, right },
		{ "cp [J/kgK]", "850.0", 850.0, right },
		{ "λ [W/mK]", "0.810", 0.81, right },
		{ "μ [-]", "9.5", 9.5, right },
		{ "W80 [kg/m³]", "9.0", 9.0, right },
		{ "WSat [kg/m³]", "370.0", 370.0, right },
		{ "Aw\n[kg/m²s½]", "0.050", 0.05, right },
		{ "sd [m]", "1.250", QVariant(), right },
		{ "Kair [s/m]", "3.000", QVariant(), right },
	};
	for (int col = 0; col < 16; ++col) {   // column 1 shows the capability picture
		const Case& c = cases[col];
		const QModelIndex index = model.index(0, col);
		const QVariant header = model.headerData(col, Qt::Horizontal);
		EXPECT_EQ(header.toString(), QString::fromUtf8(c.header)) << col;
		EXPECT_EQ(header.isValid(), col != 1) << col;
		EXPECT_EQ(index.data(Qt::DisplayRole), c.display) << col;
		EXPECT_EQ(index.data(Qt::EditRole), c.display) << col;
		EXPECT_EQ(index.data(MaterialTableModel::RawValueRole), c.raw) << col;
		EXPECT_EQ(index.data(Qt::TextAlignmentRole).toInt(), c.alignment) << col;
		EXPECT_EQ(index.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black)) << col;
		EXPECT_EQ(index.data(MaterialTableModel::MaterialIndexRole).toInt(), 42) << col;
		EXPECT_EQ(index.data(MaterialTableModel::BuiltInRole).toBool(), false) << col;
		EXPECT_EQ(index.data(MaterialTableModel::ParameterRole).toInt(), col) << col;
		EXPECT_EQ(index.data(Qt::DecorationRole).isValid(), col == 1) << col;
		EXPECT_FALSE(index.data(Qt::ToolTipRole).isValid()) << col;
		EXPECT_FALSE(index.data(Qt::BackgroundRole).isValid()) << col;
		// The internal pointer of every cell is the material object itself.
		EXPECT_EQ(index.internalPointer(), model.materialById(17)) << col;
		EXPECT_TRUE(model.flags(index).testFlag(Qt::ItemIsSelectable)) << col;
		EXPECT_TRUE(model.flags(index).testFlag(Qt::ItemIsEnabled)) << col;
		EXPECT_FALSE(model.flags(index).testFlag(Qt::ItemIsEditable)) << col;
	}
	// Indexes past the last row or column are invalid, and no cell has children, so the table
	// stays flat.
	EXPECT_FALSE(model.index(1, 0).isValid());
	EXPECT_FALSE(model.index(0, 16).isValid());
	EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
	EXPECT_EQ(model.columnCount(model.index(0, 0)), 0);
}

TEST(MaterialTableModel, ValueFormatterReplacesDefaultForNumericColumns) {
	MaterialTableModel model({ P::ID, P::Name, P::Lambda, P::Aw }, nullptr);
	Material* m = brick();
	// The formatter gets the parameter's value as an int and the number. It replaces the default
	// text only in numeric columns: ID and Name are unaffected, while Lambda (9) and Aw (13) show
	// "p9=0.81" and "p13=0.05".
	m->m_valueFormatter = [](int parameter, double value) { return QString("p%1=%2").arg(parameter).arg(value); };
	model.setMaterials({ m });
	EXPECT_EQ(model.index(0, 0).data().toString(), "17");
	EXPECT_EQ(model.index(0, 1).data().toString(), "Solid brick");
	EXPECT_EQ(model.index(0, 2).data().toString(), "p9=0.81");
	EXPECT_EQ(model.index(0, 3).data().toString(), "p13=0.05");
}

// The cases show fixed 6-pixel slots in the order heat, water, vapour, air in a 36 × 12 pixmap. A
// missing capability leaves its slot transparent, as do the pixels after the last slot.
TEST(MaterialTableModel, CapabilityPictureBars) {
	MaterialTableModel model({ P::ParaView }, nullptr);
	model.setPixmapHeight(12);
	Material* heatWater = brick();                    // bits 1 and 4
	Material* all = new Material(2, "all");
	all->m_capabilities = 15;
	model.setMaterials({ heatWater, all });
	const QColor clear(255, 255, 255, 0);
	struct Case { int row; int x; QColor colour; };
	const Case cases[] = {
		{ 0, 0, Loom::ColorHeat }, { 0, 5, Loom::ColorHeat },
		{ 0, 6, Loom::ColorWater }, { 0, 11, Loom::ColorWater },
		{ 0, 12, clear }, { 0, 18, clear }, { 0, 30, clear },
		{ 1, 14, Loom::ColorVapor }, { 1, 23, Loom::ColorAir }, { 1, 24, clear }, { 1, 35, clear },
	};
	for (const Case& c : cases) {
		const QPixmap pixmap = model.index(c.row, 0).data(Qt::DecorationRole).value<QPixmap>();
		ASSERT_EQ(pixmap.size(), QSize(36, 12));
		const QImage image = pixmap.toImage();
		// The top and bottom rows are both checked so each bar has to fill the full height.
		for (int y : { 0, 11 }) {
			const QColor pixel = image.pixelColor(c.x, y);
			EXPECT_EQ(pixel.alpha(), c.colour.alpha()) << c.row << " x " << c.x;
			// Transparent pixels are compared only on alpha, since their colour channels carry no
			// meaning.
			if (c.colour.alpha() != 0) {
				EXPECT_EQ(pixel.rgb(), c.colour.rgb()) << c.row << " x " << c.x;
			}
		}
	}
}

// The deletion counter traces ownership. Replacing the list deletes a and b (2); a refused
// duplicate is deleted by the test (3); removing id 3 deletes it (4); a refused unknown is deleted
// by the test (5); changing id 4 deletes the old d (6). Destroying the model deletes d2 (7).
TEST(MaterialTableModel, OwnsAndReplacesMaterials) {
	int deletions = 0;
	auto counted = [&deletions](int id, const char* name) {
		Material* m = new Material(id, name);
		m->m_deletions = &deletions;
		return m;
	};
	{
		MaterialTableModel model({ P::ID, P::Name, P::ParaView }, nullptr);
		Signals sig(model);
		model.setMaterials({ counted(1, "a"), counted(2, "b") });
		EXPECT_EQ(sig.resets, 1);
		model.setMaterials({ counted(3, "c") });
		EXPECT_EQ(deletions, 2);
		EXPECT_EQ(model.materialById(1), nullptr);

		// a duplicate id is refused and stays the caller's
		Material* duplicate = counted(3, "again");
		EXPECT_FALSE(model.addMaterial(duplicate));
		EXPECT_EQ(model.rowCount(), 1);
		EXPECT_EQ(sig.inserts, 0);
		delete duplicate;
		EXPECT_EQ(deletions, 3);

		EXPECT_TRUE(model.addMaterial(counted(4, "d")));
		EXPECT_EQ(sig.inserts, 1);
		ASSERT_EQ(model.rowCount(), 2);
		EXPECT_EQ(model.index(1, 2).data().toString(), "d");
		EXPECT_TRUE(model.index(1, 1).data(Qt::DecorationRole).isValid());

		// Removing an id that is not in the table changes nothing and sends no signal.
		model.removeMaterial(99);
		EXPECT_EQ(sig.removes, 0);
		model.removeMaterial(3);
		EXPECT_EQ(sig.removes, 1);
		EXPECT_EQ(deletions, 4);
		ASSERT_EQ(model.rowCount(), 1);
		EXPECT_EQ(model.index(0, 0).data().toString(), "4");
		// After a row is removed, the remaining row still has its capability picture.
		EXPECT_TRUE(model.index(0, 1).data(Qt::DecorationRole).isValid());

		Material* unknown = counted(7, "x");
		EXPECT_FALSE(model.changeMaterial(unknown));
		EXPECT_EQ(sig.changes, 0);
		delete unknown;
		EXPECT_EQ(deletions, 5);

		EXPECT_TRUE(model.changeMaterial(counted(4, "d2")));
		EXPECT_EQ(deletions, 6);
		EXPECT_EQ(sig.changes, 1);
		// dataChanged covers the whole changed row, from column 0 to the last of the three
		// columns.
		EXPECT_EQ(sig.changedFrom, model.index(0, 0));
		EXPECT_EQ(sig.changedTo, model.index(0, 2));
		EXPECT_EQ(model.index(0, 2).data().toString(), "d2");
	}
	EXPECT_EQ(deletions, 7);
}

// --- filter and sort model -------------------------------------------------

namespace {

class ProxyFixture : public ::testing::Test {
protected:
	// Six materials with varied names, products, producers, sources, notes, categories and
	// capability bits. Ids 5 and 6 are the only ones with the air bit 8, and only ids 1, 3 and 5
	// have both bits 2 and 4. The model takes the list before the proxy is attached.
	ProxyFixture() : model(allParameters(), nullptr), proxy(nullptr) {
		auto add = [this](int id, const char* name, const char* product, const char* producer, int category, int capabilities) {
			Material* m = new Material(id, name);
			m->m_productName = product;
			m->m_producer = producer;
			m->m_category = static_cast<Loom::MaterialCategory::category_t>(category);
			m->m_capabilities = capabilities;
			materials.push_back(m);
			return m;
		};
		add(1, "Softwood", "", "ABC Ltd", 7, 7)->m_source = "Handbook 2009";
		add(2, "Mineral wool", "Insul 035", "xabcx", 5, 3)->m_notes = "line one\nfire class A1";
		add(3, "Gypsum board", "", "Board & Co", 6, 7);
		add(4, "Particleboard", "P5", "", 6, 1)->m_source = "own measurement";
		add(5, "Concrete", "WOOD-free mix", "a-c", 4, 15);
		add(6, "Air layer 20 mm", "", "", 12, 8);
		model.setMaterials(materials);
		proxy.setSourceModel(&model);
	}

	std::set<int> visibleIds() const {
		std::set<int> ids;
		for (int row = 0; row < proxy.rowCount(); ++row)
			ids.insert(proxy.index(row, col(P::ID)).data(MaterialTableModel::RawValueRole).toInt());
		return ids;
	}

	std::vector<MaterialBase*> materials;
	MaterialTableModel model;
	Loom::MaterialTableProxyModel proxy;
};

} // namespace

TEST_F(ProxyFixture, EachFilter) {
	using Proxy = Loom::MaterialTableProxyModel;
	struct Case { const char* what; std::function<void(Proxy&)> set; std::set<int> ids; };
	// The name filter searches the name and the product name: "wood ins" finds Softwood, "Insul
	// 035" and "WOOD-free mix". A capability filter keeps only materials that have every bit asked
	// for: 6 drops id 2, whose value 3 lacks bit 4. A category past the last one filters nothing.
	const std::vector<Case> cases = {
		{ "no filter", [](Proxy&) {}, { 1, 2, 3, 4, 5, 6 } },
		{ "name parts, any case, also product name", [](Proxy& p) { p.setNameFilter("wood ins"); }, { 1, 2, 5 } },
		{ "pattern searched, not matched", [](Proxy& p) { p.setNameFilter("*board"); }, { 3, 4 } },
		{ "single character wildcard", [](Proxy& p) { p.setNameFilter("c?ncr"); }, { 5 } },
		{ "character set", [](Proxy& p) { p.setNameFilter("[gp]"); }, { 3, 4 } },
		{ "blank-only name filter", [](Proxy& p) { p.setNameFilter(" "); }, {} },
		{ "empty name filter", [](Proxy& p) { p.setNameFilter(""); }, { 1, 2, 3, 4, 5, 6 } },
		{ "producer wildcard", [](Proxy& p) { p.setProducerFilter("a?c"); }, { 1, 2, 5 } },
		{ "producer two parts", [](Proxy& p) { p.setProducerFilter("board a-c"); }, { 3, 5 } },
		{ "source", [](Proxy& p) { p.setSourceFilter("HANDBOOK"); }, { 1 } },
		{ "comment across lines", [](Proxy& p) { p.setCommentFilter("a1"); }, { 2 } },
		{ "category", [](Proxy& p) { p.setCategoryFilter(6); }, { 3, 4 } },
		{ "category all", [](Proxy& p) { p.setCategoryFilter(-1); }, { 1, 2, 3, 4, 5, 6 } },
		{ "category above the table", [](Proxy& p) { p.setCategoryFilter(13); }, { 1, 2, 3, 4, 5, 6 } },
		{ "category and name together", [](Proxy& p) { p.setCategoryFilter(5); p.setNameFilter("brick"); }, {} },
		{ "capabilities vapour and water", [](Proxy& p) { p.setCapabilityFilter(6); }, { 1, 3, 5 } },
		{ "capability air", [](Proxy& p) { p.setCapabilityFilter(8); }, { 5, 6 } },
		{ "deprecated flag hides nothing", [](Proxy& p) { p.setShowDeprecatedFilter(false); }, { 1, 2, 3, 4, 5, 6 } },
	};
	for (const Case& c : cases) {
		// A fresh proxy for each case keeps filters from one case out of the next.
		Proxy fresh(nullptr);
		fresh.setSourceModel(&model);
		c.set(fresh);
		std::set<int> ids;
		for (int row = 0; row < fresh.rowCount(); ++row)
			ids.insert(fresh.index(row, col(P::ID)).data(MaterialTableModel::RawValueRole).toInt());
		EXPECT_EQ(ids, c.ids) << c.what;
	}
}

TEST_F(ProxyFixture, FilterChangeReappliesToView) {
	int layouts = 0;
	QObject::connect(&proxy, &QAbstractItemModel::layoutChanged, [&] { ++layouts; });
	proxy.setNameFilter("board");
	EXPECT_EQ(visibleIds(), (std::set<int>{ 3, 4 }));
	proxy.setNameFilter("");
	EXPECT_EQ(visibleIds().size(), 6u);
	// Each filter change must re-lay out the proxy at least once, so the view redraws.
	EXPECT_GE(layouts, 2);
}

TEST(MaterialTableProxyModel, SearchForString) {
	struct Case { QString text; QString pattern; bool found; };
	// An empty pattern matches anything, even empty text, while a pattern of blanks only matches
	// nothing. Blank-separated parts match when any one is found, and ?, * and [] act as
	// wildcards. "a?c" needs exactly one character between a and c, so "ac" fails.
	const Case cases[] = {
		{ "anything", "", true },
		{ "", "", true },
		{ "anything", " ", false },
		{ "anything", "   ", false },
		{ "ABC Ltd", "a?c", true },
		{ "xabcx", "a?c", true },
		{ "ac", "a?c", false },
		{ "Mineral wool", "glass wool", true },
		{ "Mineral wool", "glass stone", false },
		{ "Mineral wool", "MIN*WO", true },
		{ "Mineral wool", "[xyz]", false },
		{ "", "a", false },
	};
	for (const Case& c : cases)
		EXPECT_EQ(Loom::searchForString(c.text, c.pattern), c.found) << c.text.toStdString() << " / " << c.pattern.toStdString();
}

namespace {

std::vector<QString> sortedColumn(Loom::MaterialTableProxyModel& proxy, P column, Qt::SortOrder order, P shownColumn) {
	// Sorts by one column and reads the display texts of another, so the resulting row order can
	// be checked by id.
	proxy.sort(col(column), order);
	std::vector<QString> texts;
	for (int row = 0; row < proxy.rowCount(); ++row)
		texts.push_back(proxy.index(row, col(shownColumn)).data().toString());
	return texts;
}

} // namespace

TEST(MaterialTableProxyModel, SortsNumbersGasesAndTexts) {
	LoomTest::LocaleScope scope(QLocale::English);
	MaterialTableModel model(allParameters(), nullptr);
	std::vector<MaterialBase*> materials;
	// Ascending by density gives 1.2, 35, 2400, 5000 and then the 0.05 and 0.1 materials, both
	// shown as "0.1". Descending reverses the whole order, so those two come first.
	const double densities[] = { 2400, 0.1, 35, 5000, 0.05, 1.2 };
	const char* names[] = { "Ziegel", "air b", "beton", "Beton", "air a", "asphalt" };
	const int ids[] = { 100, 2, 10, 1, 20, 3 };
	for (int i = 0; i < 6; ++i)
		materials.push_back(new Material(ids[i], names[i], densities[i]));
	model.setMaterials(materials);
	Loom::MaterialTableProxyModel proxy(nullptr);
	proxy.setSourceModel(&model);

	using V = std::vector<QString>;
	EXPECT_EQ(sortedColumn(proxy, P::Rho, Qt::AscendingOrder, P::Rho),
			  (V{ "1.2", "35.0", "2400.0", "5000.0", "0.1", "0.1" }));
	EXPECT_EQ(sortedColumn(proxy, P::Rho, Qt::AscendingOrder, P::ID),
			  (V{ "3", "10", "100", "1", "20", "2" }));
	EXPECT_EQ(sortedColumn(proxy, P::Rho, Qt::DescendingOrder, P::ID),
			  (V{ "2", "20", "1", "100", "10", "3" }));
	// numeric ids, not text order; the gases still last
	EXPECT_EQ(sortedColumn(proxy, P::ID, Qt::AscendingOrder, P::ID),
			  (V{ "1", "3", "10", "100", "2", "20" }));
	// "beton" and "Beton" differ only in case, so either may come first. The two air entries still
	// sort last, by name among themselves.
	const V byName = sortedColumn(proxy, P::Name, Qt::AscendingOrder, P::Name);
	EXPECT_EQ(byName[0], "asphalt");
	EXPECT_EQ(byName[1].toLower(), "beton");
	EXPECT_EQ(byName[2].toLower(), "beton");
	EXPECT_EQ(byName[3], "Ziegel");
	EXPECT_EQ(byName[4], "air a");
	EXPECT_EQ(byName[5], "air b");
	// the vertical header counts the view's rows
	EXPECT_EQ(proxy.headerData(0, Qt::Vertical).toString(), "1");
	EXPECT_EQ(proxy.headerData(5, Qt::Vertical).toString(), "6");
	EXPECT_EQ(proxy.headerData(2, Qt::Horizontal).toString(), "Name");
}

TEST(MaterialTableProxyModel, CaseOnlyDifferencesAreEqual) {
	// lessThan is protected, so a subclass makes it callable.
	struct Exposed : Loom::MaterialTableProxyModel {
		Exposed() : Loom::MaterialTableProxyModel(nullptr) {}
		using Loom::MaterialTableProxyModel::lessThan;
	};
	// In parameter order the columns are Name (0), Source (1) and Sd (2). lessThan is given source
	// model indexes.
	MaterialTableModel model({ P::Name, P::Sd, P::Source }, nullptr);
	Material* lower = new Material(1, "beton");
	Material* upper = new Material(2, "Beton");
	lower->m_sd = 2;
	upper->m_sd = 10;
	lower->m_source = "b";
	upper->m_source = "A";
	model.setMaterials({ lower, upper });
	Exposed proxy;
	proxy.setSourceModel(&model);
	const QModelIndex a = model.index(0, 0), b = model.index(1, 0);
	EXPECT_FALSE(proxy.lessThan(a, b));
	EXPECT_FALSE(proxy.lessThan(b, a));
	// sd values sort as numbers, sources as texts without case
	EXPECT_TRUE(proxy.lessThan(model.index(0, 2), model.index(1, 2)));
	EXPECT_FALSE(proxy.lessThan(model.index(1, 2), model.index(0, 2)));
	EXPECT_TRUE(proxy.lessThan(model.index(1, 1), model.index(0, 1)));
}

TEST_F(ProxyFixture, RowOfMaterialInView) {
	proxy.sort(col(P::ID), Qt::DescendingOrder);
	// With ids descending, 6 is in row 0 and 5 in row 1. Negative and unknown ids, materials the
	// filter hides, and an empty model all give -1.
	EXPECT_EQ(proxy.getRow(6), 0);
	EXPECT_EQ(proxy.getRow(5), 1);
	EXPECT_EQ(proxy.getRow(-1), -1);
	EXPECT_EQ(proxy.getRow(99), -1);
	proxy.setNameFilter("board");
	EXPECT_EQ(proxy.getRow(5), -1);
	EXPECT_EQ(proxy.getRow(3), 1);

	MaterialTableModel empty({ P::ID }, nullptr);
	Loom::MaterialTableProxyModel emptyProxy(nullptr);
	emptyProxy.setSourceModel(&empty);
	EXPECT_EQ(emptyProxy.getRow(1), -1);
}
