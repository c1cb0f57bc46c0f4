/*
 * Material browser: a table of materials, sorted and filtered through a proxy, with the selected
 * material's name and notes below it. setup() builds the source model from the chosen parameters;
 * setMaterials, addMaterial, changeMaterial and removeMaterial then edit that model, and the
 * filter fields feed the proxy through their auto-connected slots. The selection is tracked by
 * material id in m_selectedId, and showSelected is the one place that updates the label and notes
 * and emits materialSelected. Column widths come from the settings store or from the content when
 * the browser is shown, are rebalanced after content changes, and are written back when it is
 * hidden.
 */
#include "Loom_MaterialDatabaseSelectionWidget.h"
#include "ui_Loom_MaterialDatabaseSelectionWidget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

#include "Loom_MaterialDBItemDelegate.h"
#include "Loom_MaterialTableModel.h"
#include "Loom_MaterialTableProxyModel.h"
#include "Loom_TextParts.h"

namespace Loom {

namespace {

using P = MaterialBase::parameter_t;

// Column widths before the browser is first laid out. Source has none.
const std::pair<P, int> COLUMN_DEFAULTS[] = {
	{ P::ID,        50 },
	{ P::ParaView,  36 },
	{ P::Name,      230 },
	{ P::Category,  130 },
	{ P::ProductID, 200 },
	{ P::Producer,  200 },
	{ P::Rho,       30 },
	{ P::Cet,       30 },
	{ P::Lambda,    30 },
	{ P::Mew,       30 },
	{ P::W80,       30 },
	{ P::WSat,      30 },
	{ P::Aw,        30 },
	{ P::Sd,        30 },
	{ P::Kair,      30 },
};

// Width of the capability column; it matches the model's 36 px capability picture.
const int CAPABILITY_COLUMN_WIDTH = 36;
// Floor for every header section, set as the header's minimum in setup.
const int MINIMUM_COLUMN_WIDTH = 30;

// Key of a column width in the settings group, e.g. MaterialIDColumn for the ID column;
// parameterDescription's cases therefore decide every stored key.
QString settingsKey(P parameter) {
	return MaterialDatabaseSelectionWidget::parameterDescription(parameter) + "Column";
}

} // namespace

// Delegates to the one-argument constructor for the ui, proxy and delegate, then runs setup.
MaterialDatabaseSelectionWidget::MaterialDatabaseSelectionWidget(const QSet<MaterialBase::parameter_t>& parameters,
																 const QString& organization, const QString& application,
																 const QString& group, QWidget* parent) :
	MaterialDatabaseSelectionWidget(parent)
{
	setup(parameters, organization, application, group);
}

// The proxy and delegate are children of this widget; the model exists only once setup() has run.
MaterialDatabaseSelectionWidget::MaterialDatabaseSelectionWidget(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::MaterialDatabaseSelectionWidget),
	m_proxyModel(new MaterialTableProxyModel(this)),
	m_delegate(new MaterialDBItemDelegate(this))
{
	m_ui->setupUi(this);
}

MaterialDatabaseSelectionWidget::~MaterialDatabaseSelectionWidget() {
	// Only the ui holder is deleted here; the model, proxy and delegate are QObject children and
	// go with the widget.
	delete m_ui;
}

void MaterialDatabaseSelectionWidget::setup(const QSet<MaterialBase::parameter_t>& parameters,
											const QString& organization, const QString& application,
											const QString& group)
{
	// The model builds its columns from the same set in the same ascending parameter order as
	// m_columnParameters below, so view column i shows m_columnParameters[i]; hideEvent and the
	// width code rely on this.
	m_model = new MaterialTableModel(parameters, this);
	m_columnParameters.clear();
	for (int p = 0; p < static_cast<int>(P::NUM_PARAMETERS); ++p) {
		if (parameters.contains(static_cast<P>(p)))
			m_columnParameters.push_back(static_cast<P>(p));
	}
	m_organization = organization;
	m_application = application;
	m_group = group;

	// Starts from the fixed table; showEvent replaces these with stored widths, or shareTableWidth
	// with measured ones.
	m_defaultColumnWidths.clear();
	for (const auto& column : COLUMN_DEFAULTS)
		m_defaultColumnWidths[column.first] = column.second;

	QTableView* view = m_ui->tableView;
	view->verticalHeader()->setVisible(false);
	view->horizontalHeader()->setVisible(true);
	const int lineSpacing = QFontMetrics(QApplication::font()).lineSpacing();
	// Row height is the line spacing plus a fifth of it, at least 3 px: a spacing of 16 gives 16 +
	// 3 = 19, one of 20 gives 20 + 4 = 24.
	const int rowHeight = lineSpacing + std::max(3, static_cast<int>(lineSpacing * 0.2));
	view->verticalHeader()->setDefaultSectionSize(rowHeight);
	view->setItemDelegate(m_delegate);
	m_proxyModel->setSourceModel(m_model);
	view->setModel(m_proxyModel);
	view->setSortingEnabled(true);
	// The sortIndicatorChanged connection is made only further down, so this first sort does not
	// trigger a width pass.
	view->sortByColumn(1, Qt::AscendingOrder);
	// every column, the name column too, keeps the width the user gives it
	view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
	view->horizontalHeader()->setHighlightSections(false);
	view->horizontalHeader()->setMinimumSectionSize(MINIMUM_COLUMN_WIDTH);
	// Capability pictures are drawn as tall as a row, so the delegate's stretch to the cell height
	// keeps them unscaled vertically.
	m_model->setPixmapHeight(rowHeight);

	// item i stands for category i - 1, item 0 for all categories
	m_ui->comboBoxCategories->blockSignals(true);
	// Signals stay blocked while the list is rebuilt, so clearing it and adding the first item do
	// not reach the category slot during setup.
	m_ui->comboBoxCategories->clear();
	m_ui->comboBoxCategories->addItem(tr("All"));
	for (int i = 0; i < MaterialCategory::NUM_CATEGORIES; ++i)
		m_ui->comboBoxCategories->addItem(MaterialCategory::name(static_cast<MaterialCategory::category_t>(i)));
	m_ui->comboBoxCategories->blockSignals(false);

	const bool showProducer = parameters.contains(P::Producer);
	m_ui->lineEditProducerFilter->setVisible(showProducer);
	m_ui->labelProducerFilterCaption->setVisible(showProducer);

	// selectionModel() exists only after setModel above, so this connect has to come after it.
	connect(view->selectionModel(), &QItemSelectionModel::selectionChanged,
			this, &MaterialDatabaseSelectionWidget::onMaterialSelectionChanged);
	connect(view, &QTableView::doubleClicked, this, &MaterialDatabaseSelectionWidget::onMaterialDoubleClicked);
	// The newly sorted column gets the arrow, which headerWidth counts only for that column, so
	// widths are checked again.
	connect(view->horizontalHeader(), &QHeaderView::sortIndicatorChanged,
			this, &MaterialDatabaseSelectionWidget::widenColumnsToContent);
	// a filter or a removal may take the selected row away without a selection signal
	connect(m_proxyModel, &QAbstractItemModel::layoutChanged, this, &MaterialDatabaseSelectionWidget::followSelection);
	connect(m_proxyModel, &QAbstractItemModel::rowsRemoved, this, &MaterialDatabaseSelectionWidget::followSelection);
}

void MaterialDatabaseSelectionWidget::setMaterials(const std::vector<MaterialBase*>& materials) {
	// The id survives the reset, although the model deletes the material object it came from.
	const int selectedId = m_selectedId;
	m_model->setMaterials(materials);
	widenColumnsToContent();
	// the reset drops the selection silently: keep the material when it is still there
	const int row = m_proxyModel->getRow(selectedId);
	// selectRow raises selectionChanged and so reaches showSelected; otherwise followSelection
	// reports -1 if a material had been reported.
	if (row >= 0)
		m_ui->tableView->selectRow(row);
	else
		followSelection();
}

void MaterialDatabaseSelectionWidget::selectMaterial(int id) {
	int row = m_proxyModel->getRow(id);
	// A -1 from the proxy while the model holds the material means the filters hide it.
	if (row == -1 && m_model->materialById(id) != nullptr) {
		clearFilters();		// the material is there but hidden: show it rather than another one
		row = m_proxyModel->getRow(id);
	}
	// No material has this id: the selection is cleared, and followSelection reports -1 if a
	// material was reported before.
	if (row == -1) {
		m_ui->tableView->clearSelection();
		followSelection();
		return;
	}
	m_ui->tableView->selectRow(row);
	m_ui->tableView->scrollTo(m_proxyModel->index(row, 0), QAbstractItemView::EnsureVisible);
}

// Each reset reaches the proxy through the auto-connected slots, item 0 meaning all categories;
// setCurrentIndex emits only when the index actually changes.
void MaterialDatabaseSelectionWidget::clearFilters() {
	m_ui->comboBoxCategories->setCurrentIndex(0);
	m_ui->lineEditMaterialNameFilter->clear();
	m_ui->lineEditProducerFilter->clear();
	m_ui->lineEditSourceFilter->clear();
	m_ui->lineEditCommentFilter->clear();
}

void MaterialDatabaseSelectionWidget::setDefaultColors() {
	m_delegate->setDefaultColors();
}

void MaterialDatabaseSelectionWidget::setUserDefinedColors(const QColor& first, const QColor& second) {
	m_delegate->setUserDefinedColors(first, second);
}

void MaterialDatabaseSelectionWidget::setUserColor(const QColor& color) {
	m_delegate->setUserColor(color);
}

void MaterialDatabaseSelectionWidget::setAlternatingColors(bool alternating) {
	m_delegate->setAlternatingColors(alternating);
}

void MaterialDatabaseSelectionWidget::setMaterialNameFilter(const QString& filter) {
	m_ui->lineEditMaterialNameFilter->setText(filter);
}

void MaterialDatabaseSelectionWidget::setProducerFilter(const QString& filter) {
	m_ui->lineEditProducerFilter->setText(filter);
}

// NUM_PARAMETERS gives an empty string. These strings are settings-key prefixes, so renaming one
// leaves the width stored under the old key unread.
QString MaterialDatabaseSelectionWidget::parameterDescription(MaterialBase::parameter_t parameter) {
	switch (parameter) {
		case P::ID:        return "MaterialID";
		case P::ParaView:  return "MaterialParaView";
		case P::Name:      return "MaterialName";
		case P::Category:  return "MaterialCategory";
		case P::ProductID: return "MaterialProductID";
		case P::Producer:  return "MaterialProducer";
		case P::Source:    return "MaterialSource";
		case P::Rho:       return "MaterialRho";
		case P::Cet:       return "MaterialCet";
		case P::Lambda:    return "MaterialLambda";
		case P::Mew:       return "MaterialMew";
		case P::W80:       return "MaterialW80";
		case P::WSat:      return "MaterialWSat";
		case P::Aw:        return "MaterialAw";
		case P::Sd:        return "MaterialSd";
		case P::Kair:      return "MaterialKair";
		case P::NUM_PARAMETERS: break;
	}
	return QString();
}

void MaterialDatabaseSelectionWidget::removeMaterial(int id) {
	m_model->removeMaterial(id);
}

// Returns false and changes nothing when the model already holds the id; otherwise the new row may
// need wider columns.
bool MaterialDatabaseSelectionWidget::addMaterial(MaterialBase* material) {
	if (!m_model->addMaterial(material))
		return false;
	widenColumnsToContent();
	return true;
}

// False when no material has the id. A change keeps the selection, so the label is refreshed here,
// which also emits materialSelected again.
bool MaterialDatabaseSelectionWidget::changeMaterial(MaterialBase* material) {
	const int id = material->materialId();
	if (!m_model->changeMaterial(material))
		return false;
	widenColumnsToContent();
	if (id == m_selectedId)
		showSelected(selectedMaterial());	// the label names the changed material
	return true;
}

// Stored widths are read only when the ID column's key exists. hideEvent writes keys just for
// shown columns, so without an ID column the widths are always measured anew.
void MaterialDatabaseSelectionWidget::showEvent(QShowEvent* event) {
	QWidget::showEvent(event);
	QSettings settings(m_organization, m_application);
	settings.beginGroup(m_group);
	const bool hasSettings = settings.contains(settingsKey(P::ID));
	if (hasSettings) {
		// Only parameters already in the map are read; a missing key keeps the entry's current
		// width.
		for (auto& entry : m_defaultColumnWidths)
			entry.second = settings.value(settingsKey(entry.first), entry.second).toInt();
	}
	settings.endGroup();
	updateColumnSizes(hasSettings);
}

// Writes each view column's width by position, relying on column i showing m_columnParameters[i].
void MaterialDatabaseSelectionWidget::hideEvent(QHideEvent* event) {
	QWidget::hideEvent(event);
	QSettings settings(m_organization, m_application);
	settings.beginGroup(m_group);
	for (size_t col = 0; col < m_columnParameters.size(); ++col)
		settings.setValue(settingsKey(m_columnParameters[col]), m_ui->tableView->columnWidth(static_cast<int>(col)));
	settings.endGroup();
}

int MaterialDatabaseSelectionWidget::neededWidth(int column) const {
	const QTableView* view = m_ui->tableView;
	const int header = headerWidth(column);
	// The capability column holds a picture, so its width is fixed and only a wider header can
	// enlarge it.
	if (m_columnParameters[static_cast<size_t>(column)] == P::ParaView)
		return std::max(header, CAPABILITY_COLUMN_WIDTH);
	// every row, not only those in sight: the item painter's text margins and the grid line
	const QFontMetricsF metrics(view->font());
	// Two focus-frame margins plus one pixel each, plus one for the grid line: a 2 px frame margin
	// gives 2 * 3 + 1 = 7.
	const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 1;
	qreal entries = 0;
	// Reads the source model, so rows hidden by the filters count too and the need does not change
	// as filters change.
	for (int row = 0; row < m_model->rowCount(); ++row)
		entries = std::max(entries, metrics.horizontalAdvance(m_model->index(row, column).data().toString()));
	return std::max(header, static_cast<int>(std::ceil(entries)) + margins);
}

int MaterialDatabaseSelectionWidget::headerWidth(int column) const {
	// the header's own size hint keeps room for the sort arrow in every column;
	// only the sorted column shows it
	const QHeaderView* header = m_ui->tableView->horizontalHeader();
	const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
	const QFontMetricsF metrics(header->font());
	qreal text = 0;
	// Multi-line headers, such as the one for Aw, are measured by their longest line.
	for (const QString& line : m_model->headerData(column, Qt::Horizontal).toString().split('\n'))
		text = std::max(text, metrics.horizontalAdvance(line));
	int width = static_cast<int>(std::ceil(text)) + 2 * margin;
	// The sorted column adds half the header height plus two margins for the arrow. Text of 40.3
	// px with a 4 px margin gives 41 + 8 = 49; sorted, with a 24 px header, it gives 49 + 12 + 8 =
	// 69.
	if (header->isSortIndicatorShown() && header->sortIndicatorSection() == column)
		width += header->sizeHint().height() / 2 + 2 * margin;
	return width;
}

int MaterialDatabaseSelectionWidget::tableRoom() const {
	// room for the scroll bar that a long list will show
	const QScrollBar* bar = m_ui->tableView->verticalScrollBar();
	// A visible bar already narrows the viewport; a hidden bar's width is subtracted in advance.
	// An 800 px viewport with a hidden 16 px bar gives 784.
	return m_ui->tableView->viewport()->width() - (bar->isVisible() ? 0 : bar->sizeHint().width());
}

void MaterialDatabaseSelectionWidget::widenColumnsToContent() {
	QTableView* view = m_ui->tableView;
	const int columns = static_cast<int>(m_columnParameters.size());
	std::vector<int> needed(m_columnParameters.size());
	int total = 0;
	// Columns only grow in this loop; a column the user made wider than its content keeps that
	// width until the excess pass below.
	for (int col = 0; col < columns; ++col) {
		needed[static_cast<size_t>(col)] = neededWidth(col);
		if (view->columnWidth(col) < needed[static_cast<size_t>(col)])
			view->setColumnWidth(col, needed[static_cast<size_t>(col)]);
		total += view->columnWidth(col);
	}
	// the room a column took comes out of the spare room of the others, the name's
	// first, so that the values stay in sight
	std::vector<int> donors;
	// Donors run from the last column to the first, and stable_partition then moves the name
	// column to the front while keeping the others in that order.
	for (int col = columns - 1; col >= 0; --col)
		donors.push_back(col);
	std::stable_partition(donors.begin(), donors.end(),
						  [this](int col) { return m_columnParameters[static_cast<size_t>(col)] == P::Name; });
	// Excess is how far the columns overrun tableRoom, and each donor gives at most its width
	// above its need. With room 350 and ID 60 (needs 50), Name 300 (needs 100), Rho 40: total 400,
	// excess 50, Name gives 50 and the loop stops. When every column is already at its need, the
	// overrun stays and the table scrolls sideways.
	int excess = total - tableRoom();
	for (int col : donors) {
		if (excess <= 0)
			break;
		const int taken = std::min(excess, view->columnWidth(col) - needed[static_cast<size_t>(col)]);
		if (taken > 0) {
			view->setColumnWidth(col, view->columnWidth(col) - taken);
			excess -= taken;
		}
	}
}

// The first selected index stands for its row; null when nothing is selected.
const MaterialBase* MaterialDatabaseSelectionWidget::selectedMaterial() const {
	const QModelIndexList selected = m_ui->tableView->selectionModel()->selectedIndexes();
	return selected.isEmpty() ? nullptr : materialAt(selected.first());
}

// Called where the selection may change without a selectionChanged signal; comparing ids keeps an
// already reported material from being reported twice.
void MaterialDatabaseSelectionWidget::followSelection() {
	const MaterialBase* material = selectedMaterial();
	if ((material == nullptr ? -1 : material->materialId()) != m_selectedId)
		showSelected(material);
}

const MaterialBase* MaterialDatabaseSelectionWidget::materialAt(const QModelIndex& viewIndex) const {
	// The model stores each material's pointer in its indexes; an invalid view index maps to an
	// invalid one whose pointer is null.
	return static_cast<const MaterialBase*>(m_proxyModel->mapToSource(viewIndex).internalPointer());
}

void MaterialDatabaseSelectionWidget::onMaterialSelectionChanged(QItemSelection selected, QItemSelection) {
	// Only the newly selected part is looked at, so a change that only deselects reports null.
	showSelected(selected.isEmpty() ? nullptr : materialAt(selected.indexes().first()));
}

void MaterialDatabaseSelectionWidget::showSelected(const MaterialBase* material) {
	// m_selectedId is set first, so followSelection and setMaterials compare against this material
	// from here on.
	m_selectedId = material == nullptr ? -1 : material->materialId();
	if (material == nullptr) {
		m_ui->textEditAdditional->clear();
		m_ui->labelSelectedMaterial->setText(tr("None"));
		emit materialSelected(-1);
		return;
	}
	showNotes(material->notes());
	// showNotes left the cursor at the start, so this scrolls the box to its top.
	m_ui->textEditAdditional->ensureCursorVisible();
	m_ui->labelSelectedMaterial->setText(QString("%1 - %2").arg(material->materialId()).arg(material->name()));
	emit materialSelected(material->materialId());
}

void MaterialDatabaseSelectionWidget::showNotes(const QString& notes) {
	QTextEdit* box = m_ui->textEditAdditional;
	QTextDocument* document = box->document();
	// One edit that fills the box from empty: Qt lays such a document out in steps while the
	// window answers, each paragraph whole, so a long line goes in parts. The cursor goes to
	// the start before the edit ends: at the end it would ask for the whole layout at once.
	QTextCursor edit(document);
	edit.beginEditBlock();
	box->clear();
	// a clear keeps the format at the cursor, which the notes shown last set
	box->setCurrentCharFormat(QTextCharFormat());
	// line by line, so that each line keeps its breaks and any formatting it carries
	for (const QString& line : notes.split('\n'))
		box->append(line);
	// Counting down keeps the numbers of the paragraphs still to visit unchanged when a split adds
	// blocks behind the one just handled.
	for (int number = document->blockCount() - 1; number >= 0; --number) {
		const QTextBlock paragraph = document->findBlockByNumber(number);
		TextParts::split(paragraph, paragraph.blockFormat());
	}
	box->moveCursor(QTextCursor::Start);
	edit.endEditBlock();
}

void MaterialDatabaseSelectionWidget::onMaterialDoubleClicked(QModelIndex index) {
	const MaterialBase* material = materialAt(index);
	// A null material is reported as -1.
	emit doubleClickMaterials(material == nullptr ? -1 : material->materialId());
}

void MaterialDatabaseSelectionWidget::on_comboBoxCategories_currentIndexChanged(int index) {
	// Item i filters for category i - 1: item 3 gives 2 (BuildingBrick), and item 0 gives -1.
	m_proxyModel->setCategoryFilter(index - 1);
	// When the filter left nothing selected, the notes box is emptied.
	if (!m_ui->tableView->selectionModel()->hasSelection())
		m_ui->textEditAdditional->clear();
}

void MaterialDatabaseSelectionWidget::on_lineEditMaterialNameFilter_textChanged(const QString& arg1) {
	m_proxyModel->setNameFilter(arg1);
}

void MaterialDatabaseSelectionWidget::on_lineEditProducerFilter_textChanged(const QString& arg1) {
	m_proxyModel->setProducerFilter(arg1);
}

void MaterialDatabaseSelectionWidget::updateColumnSizes(bool hasSettings) {
	// Without stored widths, the defaults are first replaced by measured ones.
	if (!hasSettings)
		shareTableWidth();
	for (int col = 0; col < static_cast<int>(m_columnParameters.size()); ++col)
		m_ui->tableView->setColumnWidth(col, m_defaultColumnWidths[m_columnParameters[static_cast<size_t>(col)]]);
	// a stored width may be narrower than a name or a number added since
	widenColumnsToContent();
}

void MaterialDatabaseSelectionWidget::shareTableWidth() {
	// every column as wide as its content; the name takes the room left
	int available = tableRoom();
	int nameColumn = -1;
	for (int col = 0; col < static_cast<int>(m_columnParameters.size()); ++col) {
		const P parameter = m_columnParameters[static_cast<size_t>(col)];
		m_defaultColumnWidths[parameter] = neededWidth(col);
		available -= m_defaultColumnWidths[parameter];
		if (parameter == P::Name)
			nameColumn = col;
	}
	if (nameColumn >= 0 && available > 0)
		m_defaultColumnWidths[P::Name] += available;
}

// Like the other filter slots, reached through the ui's name-based auto-connection.
void MaterialDatabaseSelectionWidget::on_lineEditSourceFilter_textChanged(const QString& arg1) {
	m_proxyModel->setSourceFilter(arg1);
}

void MaterialDatabaseSelectionWidget::on_lineEditCommentFilter_textChanged(const QString& arg1) {
	m_proxyModel->setCommentFilter(arg1);
}

} // namespace Loom
