/*
 * Sorts and filters the rows of a material table for a view. Each source index carries its
 * material as the internal pointer, so sorting and filtering read the material itself, and only
 * the final comparison in lessThan uses displayed text. Every filter setter stores its value and
 * calls invalidate, which makes Qt run filterAcceptsRow and lessThan again over all rows. A row is
 * shown only when it passes the category, name, producer, source, comment and capability tests
 * together.
 */
#include "Loom_MaterialTableProxyModel.h"

#include <QRegExp>

#include "Loom_MaterialBase.h"
#include "Loom_MaterialTableModel.h"

namespace Loom {

namespace {


const double GAS_DENSITY_LIMIT = 0.1;

// Gas-like means rho() at or below GAS_DENSITY_LIMIT; lessThan places such materials after all
// others.
bool isGasLike(const MaterialBase* material) {
	return material->rho() <= GAS_DENSITY_LIMIT;
}

const MaterialBase* materialOf(const QModelIndex& index) {
	return static_cast<const MaterialBase*>(index.internalPointer());
}

// A blank-only pattern has no parts and so finds nothing.
bool anyPartFound(const QStringList& texts, const QString& pattern) {
	const QStringList parts = pattern.split(' ', Qt::SkipEmptyParts);
	for (const QString& part : parts) {
		// Wildcard mode allows * and ? inside a part, and indexIn matches anywhere in the text, so
		// "wool" finds "Mineral wool" without surrounding stars.
		const QRegExp rx(part, Qt::CaseInsensitive, QRegExp::Wildcard);
		for (const QString& text : texts) {
			if (rx.indexIn(text) != -1)
				return true;
		}
	}
	return false;
}

} // namespace

bool searchForString(const QString& text, const QString& pattern) {
	// An empty pattern accepts every text, so an unset filter hides nothing.
	return pattern.isEmpty() || anyPartFound({ text }, pattern);
}

MaterialTableProxyModel::MaterialTableProxyModel(QObject* parent) :
	QSortFilterProxyModel(parent)
{
}

QVariant MaterialTableProxyModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (orientation == Qt::Vertical && role == Qt::DisplayRole)
		return QString("%1").arg(section + 1);
	return QSortFilterProxyModel::headerData(section, orientation, role);
}

int MaterialTableProxyModel::getRow(int id) const {
	if (id == -1 || sourceModel() == nullptr || sourceModel()->rowCount() == 0)
		return -1;
	for (int row = 0; row < sourceModel()->rowCount(); ++row) {
		const QModelIndex sourceIndex = sourceModel()->index(row, 0);
		const MaterialBase* material = materialOf(sourceIndex);
		if (material != nullptr && material->materialId() == id) {
			// A material hidden by the filters maps to an invalid index and gives -1.
			const QModelIndex viewIndex = mapFromSource(sourceIndex);
			return viewIndex.isValid() ? viewIndex.row() : -1;
		}
	}
	return -1;
}

template <typename T>
void MaterialTableProxyModel::setFilter(T& field, const T& value) {
	field = value;
	invalidate();
}

void MaterialTableProxyModel::setCategoryFilter(int category) {
	setFilter(m_categoryFilter, category);
}

void MaterialTableProxyModel::setNameFilter(const QString& filter) {
	setFilter(m_nameFilter, filter);
}

void MaterialTableProxyModel::setProducerFilter(const QString& filter) {
	setFilter(m_producerFilter, filter);
}

void MaterialTableProxyModel::setSourceFilter(const QString& filter) {
	setFilter(m_sourceFilter, filter);
}

void MaterialTableProxyModel::setCommentFilter(const QString& filter) {
	setFilter(m_commentFilter, filter);
}

void MaterialTableProxyModel::setShowDeprecatedFilter(bool showDeprecated) {
	setFilter(m_showDeprecated, showDeprecated);
}

void MaterialTableProxyModel::setCapabilityFilter(int capabilities) {
	setFilter(m_capabilityFilter, capabilities);
}

bool MaterialTableProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
	const MaterialBase* leftMaterial = materialOf(left);
	const MaterialBase* rightMaterial = materialOf(right);
	Q_ASSERT(leftMaterial != nullptr);
	Q_ASSERT(rightMaterial != nullptr);
	// air layers and other gases always end up after the solid materials
	const bool leftGas = isGasLike(leftMaterial);
	const bool rightGas = isGasLike(rightMaterial);
	// Exactly one of the two is gas-like: left sorts first only when right is the gas, so a brick
	// comes before an air layer.
	if (leftGas != rightGas)
		return rightGas;

	if (left.column() == right.column()) {
		// Numbers compare as numbers only within one column, so 10 sorts after 9 instead of before
		// it as text would.
		const auto parameter = static_cast<MaterialBase::parameter_t>(left.data(MaterialTableModel::ParameterRole).toInt());
		if (MaterialTableModel::isNumeric(parameter)) {
			return MaterialTableModel::numericValue(*leftMaterial, parameter)
					< MaterialTableModel::numericValue(*rightMaterial, parameter);
		}
	}
	return QString::compare(left.data().toString(), right.data().toString(), Qt::CaseInsensitive) < 0;
}

bool MaterialTableProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
	const MaterialBase* material = materialOf(sourceModel()->index(sourceRow, 0, sourceParent));
	// Rows without a material are never hidden.
	if (material == nullptr)
		return true;
	// A category outside 0..NUM_CATEGORIES-1, such as -1, turns this test off.
	if (m_categoryFilter >= 0 && m_categoryFilter < MaterialCategory::NUM_CATEGORIES
			&& static_cast<int>(material->category()) != m_categoryFilter)
		return false;
	// A name pattern matches when any of its parts is found in either the name or the product
	// name.
	if (!m_nameFilter.isEmpty() && !anyPartFound({ material->name(), material->productName() }, m_nameFilter))
		return false;
	if (!searchForString(material->producer(), m_producerFilter)
			|| !searchForString(material->dataSource(), m_sourceFilter)
			|| !searchForString(material->notes(), m_commentFilter))
		return false;
	// Every requested bit must be set: filter 0b0101 rejects a material that has only 0b0100.
	return m_capabilityFilter <= 0 || (material->capabilities() & m_capabilityFilter) == m_capabilityFilter;
}

} // namespace Loom
