#include "Loom_MaterialDatabaseSelectionWidget.h"
#include "ui_Loom_MaterialDatabaseSelectionWidget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QSettings>

#include <algorithm>

#include "Loom_MaterialDBItemDelegate.h"
#include "Loom_MaterialTableModel.h"
#include "Loom_MaterialTableProxyModel.h"

namespace Loom {

namespace {

using P = MaterialBase::parameter_t;

// Column widths of a browser without stored widths: a fixed width or a
// share of the table width. Source has neither.
struct ColumnDefault {
	P		parameter;
	int		width;
	double	share;
};

// Width the view wants for the entries of a column (public in the base class).
int entriesWidth(const QTableView* view, int column) {
	return static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column);
}

const ColumnDefault COLUMN_DEFAULTS[] = {
	{ P::ID,        50,  0.0448 },
	{ P::ParaView,  36,  0 },
	{ P::Name,      230, 0.206 },
	{ P::Category,  130, 0.1165 },
	{ P::ProductID, 200, 0.151 },
	{ P::Producer,  200, 0.1792 },
	{ P::Rho,       30,  0.03 },
	{ P::Cet,       30,  0.03 },
	{ P::Lambda,    30,  0.03 },
	{ P::Mew,       30,  0.03 },
	{ P::W80,       30,  0.03 },
	{ P::WSat,      30,  0.03 },
	{ P::Aw,        30,  0.03 },
	{ P::Sd,        30,  0.03 },
	{ P::Kair,      30,  0.03 },
};

const int CAPABILITY_COLUMN_WIDTH = 36;
const int MINIMUM_COLUMN_WIDTH = 30;

QString settingsKey(P parameter) {
	return MaterialDatabaseSelectionWidget::parameterDescription(parameter) + "Column";
}

} // namespace

MaterialDatabaseSelectionWidget::MaterialDatabaseSelectionWidget(const QSet<MaterialBase::parameter_t>& parameters,
																 const QString& organization, const QString& application,
																 const QString& group, QWidget* parent) :
	MaterialDatabaseSelectionWidget(parent)
{
	setup(parameters, organization, application, group);
}

MaterialDatabaseSelectionWidget::MaterialDatabaseSelectionWidget(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::MaterialDatabaseSelectionWidget),
	m_proxyModel(new MaterialTableProxyModel(this)),
	m_delegate(new MaterialDBItemDelegate(this))
{
	m_ui->setupUi(this);
}

MaterialDatabaseSelectionWidget::~MaterialDatabaseSelectionWidget() {
	delete m_ui;
}

void MaterialDatabaseSelectionWidget::setup(const QSet<MaterialBase::parameter_t>& parameters,
											const QString& organization, const QString& application,
											const QString& group)
{
	m_model = new MaterialTableModel(parameters, this);
	m_columnParameters.resize(static_cast<size_t>(m_model->columnCount()));
	m_visibleParameters = parameters;
	m_organization = organization;
	m_application = application;
	m_group = group;

	m_defaultColumnWidths.clear();
	for (const ColumnDefault& column : COLUMN_DEFAULTS)
		m_defaultColumnWidths[column.parameter] = column.width;

	QTableView* view = m_ui->tableView;
	view->verticalHeader()->setVisible(false);
	view->horizontalHeader()->setVisible(true);
	const int lineSpacing = QFontMetrics(QApplication::font()).lineSpacing();
	const int rowHeight = lineSpacing + std::max(3, static_cast<int>(lineSpacing * 0.2));
	view->verticalHeader()->setDefaultSectionSize(rowHeight);
	view->setItemDelegate(m_delegate);
	m_proxyModel->setSourceModel(m_model);
	view->setModel(m_proxyModel);
	view->setSortingEnabled(true);
	view->sortByColumn(1, Qt::AscendingOrder);
	// every column, the name column too, keeps the width the user gives it
	view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
	view->horizontalHeader()->setHighlightSections(false);
	view->horizontalHeader()->setMinimumSectionSize(MINIMUM_COLUMN_WIDTH);
	m_model->setPixmapHeight(rowHeight);

	// item i stands for category i - 1, item 0 for all categories
	m_ui->comboBoxCategories->blockSignals(true);
	m_ui->comboBoxCategories->clear();
	m_ui->comboBoxCategories->addItem(tr("All"));
	for (int i = 0; i < MaterialCategory::NUM_CATEGORIES; ++i)
		m_ui->comboBoxCategories->addItem(MaterialCategory::name(static_cast<MaterialCategory::category_t>(i)));
	m_ui->comboBoxCategories->blockSignals(false);

	const bool showProducer = parameters.contains(P::Producer);
	m_ui->lineEditProducerFilter->setVisible(showProducer);
	m_ui->labelProducerFilterCaption->setVisible(showProducer);

	connect(view->selectionModel(), &QItemSelectionModel::selectionChanged,
			this, &MaterialDatabaseSelectionWidget::onMaterialSelectionChanged);
	connect(view, &QTableView::doubleClicked, this, &MaterialDatabaseSelectionWidget::onMaterialDoubleClicked);
}

void MaterialDatabaseSelectionWidget::setMaterials(const std::vector<MaterialBase*>& materials) {
	m_model->setMaterials(materials);
}

void MaterialDatabaseSelectionWidget::selectMaterial(int id) {
	int row = m_proxyModel->getRow(id);
	if (row == -1)
		row = 0;
	m_ui->tableView->selectRow(row);
	m_ui->tableView->scrollTo(m_proxyModel->index(row, 0), QAbstractItemView::EnsureVisible);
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

bool MaterialDatabaseSelectionWidget::addMaterial(MaterialBase* material) {
	return m_model->addMaterial(material);
}

bool MaterialDatabaseSelectionWidget::changeMaterial(MaterialBase* material) {
	return m_model->changeMaterial(material);
}

void MaterialDatabaseSelectionWidget::showEvent(QShowEvent* event) {
	QWidget::showEvent(event);
	QSettings settings(m_organization, m_application);
	settings.beginGroup(m_group);
	const bool hasSettings = settings.contains(settingsKey(P::ID));
	if (hasSettings) {
		for (auto& entry : m_defaultColumnWidths)
			entry.second = settings.value(settingsKey(entry.first), entry.second).toInt();
	}
	settings.endGroup();
	updateColumnSizes(hasSettings);
}

void MaterialDatabaseSelectionWidget::hideEvent(QHideEvent* event) {
	QWidget::hideEvent(event);
	QSettings settings(m_organization, m_application);
	settings.beginGroup(m_group);
	for (size_t col = 0; col < m_columnParameters.size(); ++col)
		settings.setValue(settingsKey(m_columnParameters[col]), m_ui->tableView->columnWidth(static_cast<int>(col)));
	settings.endGroup();
}

int MaterialDatabaseSelectionWidget::contentWidth(int column, MaterialBase::parameter_t parameter) const {
	const QTableView* view = m_ui->tableView;
	const int header = view->horizontalHeader()->sectionSizeHint(column);
	// names and texts may be long: they take the width they are given, numbers never
	if (!MaterialTableModel::isNumeric(parameter))
		return header;
	return std::max(header, entriesWidth(view, column));
}

const MaterialBase* MaterialDatabaseSelectionWidget::materialAt(const QModelIndex& viewIndex) const {
	return static_cast<const MaterialBase*>(m_proxyModel->mapToSource(viewIndex).internalPointer());
}

void MaterialDatabaseSelectionWidget::onMaterialSelectionChanged(QItemSelection selected, QItemSelection) {
	m_ui->textEditAdditional->clear();
	const MaterialBase* material = selected.isEmpty() ? nullptr : materialAt(selected.indexes().first());
	if (material == nullptr) {
		emit materialSelected(-1);
		m_ui->labelSelectedMaterial->setText(tr("Nothing"));
		return;
	}
	// line by line, so that each line keeps its breaks and any formatting it carries
	for (const QString& line : material->notes().split('\n'))
		m_ui->textEditAdditional->append(line);
	m_ui->textEditAdditional->moveCursor(QTextCursor::Start);
	m_ui->textEditAdditional->ensureCursorVisible();
	emit materialSelected(material->materialId());
	m_ui->labelSelectedMaterial->setText(QString("%1 - %2").arg(material->materialId()).arg(material->name()));
}

void MaterialDatabaseSelectionWidget::onMaterialDoubleClicked(QModelIndex index) {
	const MaterialBase* material = materialAt(index);
	emit doubleClickMaterials(material == nullptr ? -1 : material->materialId());
}

void MaterialDatabaseSelectionWidget::on_comboBoxCategories_currentIndexChanged(int index) {
	m_proxyModel->setCategoryFilter(index - 1);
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
	int col = 0;
	for (int p = 0; p < static_cast<int>(P::NUM_PARAMETERS); ++p) {
		const P parameter = static_cast<P>(p);
		if (m_visibleParameters.contains(parameter))
			m_columnParameters[static_cast<size_t>(col++)] = parameter;
	}
	if (!hasSettings)
		shareTableWidth();
	for (col = 0; col < static_cast<int>(m_columnParameters.size()); ++col) {
		const P parameter = m_columnParameters[static_cast<size_t>(col)];
		if (!m_visibleParameters.contains(parameter))
			continue;
		// a visible Source column has no default width; no width may cut off a number or a header
		m_ui->tableView->setColumnWidth(col, std::max(m_defaultColumnWidths[parameter], contentWidth(col, parameter)));
	}
}

void MaterialDatabaseSelectionWidget::shareTableWidth() {
	const int available = m_ui->tableView->viewport()->width()
			- m_ui->tableView->verticalScrollBar()->sizeHint().width();
	for (const ColumnDefault& column : COLUMN_DEFAULTS)
		m_defaultColumnWidths[column.parameter] = static_cast<int>(available * column.share);
	m_defaultColumnWidths[P::ParaView] = CAPABILITY_COLUMN_WIDTH;
	// a text column wider than its longest entry (an empty producer column)
	// gives the rest to the name, so the values stay in sight
	int nameColumn = -1;
	int freed = 0;
	for (int col = 0; col < static_cast<int>(m_columnParameters.size()); ++col) {
		const P parameter = m_columnParameters[static_cast<size_t>(col)];
		if (!m_visibleParameters.contains(parameter) || MaterialTableModel::isNumeric(parameter)
				|| parameter == P::ParaView)
			continue;
		if (parameter == P::Name) {
			nameColumn = col;
			continue;
		}
		const int needed = std::max(contentWidth(col, parameter), entriesWidth(m_ui->tableView, col));
		if (m_defaultColumnWidths[parameter] > needed) {
			freed += m_defaultColumnWidths[parameter] - needed;
			m_defaultColumnWidths[parameter] = needed;
		}
	}
	if (nameColumn >= 0) {
		const int needed = entriesWidth(m_ui->tableView, nameColumn);
		m_defaultColumnWidths[P::Name] = std::max(m_defaultColumnWidths[P::Name],
												  std::min(m_defaultColumnWidths[P::Name] + freed, needed));
	}
}

void MaterialDatabaseSelectionWidget::on_lineEditSourceFilter_textChanged(const QString& arg1) {
	m_proxyModel->setSourceFilter(arg1);
}

void MaterialDatabaseSelectionWidget::on_lineEditCommentFilter_textChanged(const QString& arg1) {
	m_proxyModel->setCommentFilter(arg1);
}

} // namespace Loom
