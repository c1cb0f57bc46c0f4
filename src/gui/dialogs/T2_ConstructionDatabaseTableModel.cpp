/*
 * Presents the construction list held by Globals as a flat table model. Every query reads the list
 * anew, so the model keeps no rows of its own. The list's add and remove signals reset the whole
 * model and then emit selectConstruction, so a view can select the added construction or the first
 * remaining one. Rows match list positions, so a row number from the view can be passed straight
 * back to removeConstruction.
 */
#include "T2_ConstructionDatabaseTableModel.h"

#include <QLocale>

#include "T2_ConstructionList.h"
#include "T2_Globals.h"

ConstructionDatabaseTableModel::ConstructionDatabaseTableModel(QObject* parent) :
	QAbstractTableModel(parent)
{
	connect(list(), &ConstructionList::constructionAdded, this, &ConstructionDatabaseTableModel::constructionAdded);
	connect(list(), &ConstructionList::constructionRemoved, this, &ConstructionDatabaseTableModel::constructionRemoved);
}

ConstructionList* ConstructionDatabaseTableModel::list() const {
	return Globals::instance().constructionList();
}

QModelIndex ConstructionDatabaseTableModel::index(int row, int column, const QModelIndex& parent) const {
	// Only the row is bounded here; cells past a construction's last layer are still valid
	// indexes, and their data() is empty.
	if (parent.isValid() || row < 0 || row >= list()->count())
		return QModelIndex();
	return createIndex(row, column);
}

QModelIndex ConstructionDatabaseTableModel::parent(const QModelIndex& /*index*/) const {
	return QModelIndex();
}

int ConstructionDatabaseTableModel::rowCount(const QModelIndex& parent) const {
	return parent.isValid() ? 0 : list()->count();
}

int ConstructionDatabaseTableModel::columnCount(const QModelIndex& parent) const {
	// One name column plus one column per layer of the longest construction, so a longest
	// construction of 5 layers gives 6 columns.
	return parent.isValid() ? 0 : static_cast<int>(list()->maxConstructionSize()) + 1;
}

QVariant ConstructionDatabaseTableModel::data(const QModelIndex& index, int role) const {
	const Construction* c = construction(index);
	if (c == nullptr)
		return QVariant();
	switch (role) {
		case Qt::DisplayRole:
		case Qt::EditRole: {
			if (index.column() == 0)
				return c->name();
			// Column k shows layer k-1: with 3 layers and 6 columns, columns 1 to 3 show layers
			// and columns 4 and 5 stay empty.
			const size_t layer = static_cast<size_t>(index.column() - 1);
			if (index.column() < 1 || layer >= c->layers.size())
				return QVariant();
			return layerText(c->layers[layer]);
		}
		case Qt::TextAlignmentRole:
			return int(Qt::AlignLeft | Qt::AlignVCenter);
		default:
			return QVariant();
	}
}

QVariant ConstructionDatabaseTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
		return QVariant();
	if (section == 0)
		return tr("Name");
	if (section == 1)
		return tr("Warm side\nLayer 1");
	// With 5 layer columns, section 5 is the cold side; the leading newline gives the plain layer
	// headers the same two lines.
	if (section == static_cast<int>(list()->maxConstructionSize()))
		return tr("Cold side\nLayer %1").arg(section);
	return tr("\nLayer %1").arg(section);
}

Qt::ItemFlags ConstructionDatabaseTableModel::flags(const QModelIndex& index) const {
	return QAbstractTableModel::flags(index);
}

int ConstructionDatabaseTableModel::getRow(const Construction* c) const {
	if (c == nullptr)
		return -1;
	const ConstructionList* constructions = list();
	for (int row = 0; row < constructions->count(); ++row) {
		// A linear search by equal(), so among equal constructions the first row wins.
		if (constructions->construction(static_cast<unsigned int>(row)).equal(*c))
			return row;
	}
	return -1;
}

QString ConstructionDatabaseTableModel::layerText(const MaterialLayer& layer) {
	return QString("%1 mm %2").arg(QLocale().toString(layer.width(LengthUnit::Millimetre)), layer.material.name);
}

Construction* ConstructionDatabaseTableModel::construction(const QModelIndex& index) const {
	if (!index.isValid() || index.model() != this || index.row() >= list()->count())
		return nullptr;
	// The construction is looked up from the row alone on each call.
	return &list()->construction(static_cast<unsigned int>(index.row()));
}

void ConstructionDatabaseTableModel::addConstructions(const std::vector<Construction>& constructions) {
	// every construction the database takes resets this model through constructionAdded
	ConstructionList* database = list();
	for (const Construction& c : constructions)
		database->add(c);
}

void ConstructionDatabaseTableModel::constructionAdded(Construction* c) {
	// A full reset rather than a row insertion, because an added construction can also add
	// columns.
	beginResetModel();
	endResetModel();
	// Emitted after the reset, so a listener that clears its selection on modelReset selects the
	// new construction afterwards.
	emit selectConstruction(c);
}

void ConstructionDatabaseTableModel::removeConstruction(int row) {
	// Negative rows, such as -1 for no selection, are ignored.
	if (row >= 0)
		list()->remove(static_cast<unsigned int>(row));
}

void ConstructionDatabaseTableModel::constructionRemoved() {
	beginResetModel();
	endResetModel();
	const ConstructionList* database = list();
	// After a removal the first construction is selected, or nothing when the list is empty.
	emit selectConstruction(database->count() > 0 ? &database->construction(0) : nullptr);
}

void ConstructionDatabaseTableModel::doubleClick(const QModelIndex& index) {
	// The name column maps to layer -1 and column 2 maps to layer 1.
	emit doubleClick(construction(index), index.column() - 1);
}
