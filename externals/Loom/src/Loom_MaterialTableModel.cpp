/*
 * Table model of the material browser: one row per material and one column per chosen parameter,
 * in ascending parameter order. It owns the material objects and deletes them on destruction, on
 * setMaterials, on removeMaterial, and on changeMaterial when a different object replaces one.
 * Each index carries its material's pointer, and data() answers display text, raw values and the
 * custom roles the delegate and browser read. A capability picture per material is kept in
 * m_capabilityPixmaps, parallel to m_materials and rebuilt after every change and on
 * setPixmapHeight.
 */
#include "Loom_MaterialTableModel.h"

#include <QPainter>

#include "Loom_Style.h"

namespace Loom {

namespace {

using P = MaterialBase::parameter_t;

const int CAPABILITY_PIXMAP_WIDTH = 36;
// Four 6 px bars take the first 24 px of the 36 px picture; the last 12 px stay transparent.
const int CAPABILITY_BAR_WIDTH = 6;

} // namespace

MaterialTableModel::MaterialTableModel(const QSet<MaterialBase::parameter_t>& parameters, QObject* parent) :
	QAbstractTableModel(parent)
{
	// Same iteration as the browser's setup, so column i here is the browser's column i.
	for (int p = 0; p < static_cast<int>(P::NUM_PARAMETERS); ++p) {
		if (parameters.contains(static_cast<MaterialBase::parameter_t>(p)))
			m_columnParameterMapping.push_back(static_cast<MaterialBase::parameter_t>(p));
	}
}

MaterialTableModel::~MaterialTableModel() {
	qDeleteAll(m_materials);
}

int MaterialTableModel::rowCount(const QModelIndex& parent) const {
	// Flat table: only the invisible root has rows and columns.
	return parent.isValid() ? 0 : static_cast<int>(m_materials.size());
}

int MaterialTableModel::columnCount(const QModelIndex& parent) const {
	return parent.isValid() ? 0 : static_cast<int>(m_columnParameterMapping.size());
}

QModelIndex MaterialTableModel::index(int row, int column, const QModelIndex& parent) const {
	if (!hasIndex(row, column, parent))
		return QModelIndex();
	// The index holds the material's pointer, which the browser's materialAt reads back.
	return createIndex(row, column, m_materials[static_cast<size_t>(row)]);
}

QVariant MaterialTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
		return QVariant();
	Q_ASSERT(section < (int)m_columnParameterMapping.size());
	switch (m_columnParameterMapping[static_cast<size_t>(section)]) {
		case P::ID:        return tr("ID");
		// No header text, so the browser's headerWidth counts only margins for this column.
		case P::ParaView:  return QVariant();
		case P::Name:      return tr("Name");
		case P::Category:  return tr("Category");
		case P::ProductID: return tr("Product name");
		case P::Producer:  return tr("Producer");
		case P::Source:    return tr("Data source");
		case P::Rho:       return tr("%1 [kg/m%2]").arg(QChar(0x03C1)).arg(QChar(0x00B3));
		case P::Cet:       return tr("cp [J/kgK]");
		case P::Lambda:    return tr("%1 [W/mK]").arg(QChar(0x03BB));
		case P::Mew:       return tr("%1 [-]").arg(QChar(0x03BC));
		case P::W80:       return tr("W80 [kg/m%1]").arg(QChar(0x00B3));
		case P::WSat:      return tr("WSat [kg/m%1]").arg(QChar(0x00B3));
		// This header has two lines, and the browser measures each one.
		case P::Aw:        return tr("Aw\n[kg/m%1s%2]").arg(QChar(0x00B2)).arg(QChar(0x00BD));
		case P::Sd:        return tr("sd [m]");
		case P::Kair:      return tr("Kair [s/m]");
		case P::NUM_PARAMETERS: break;
	}
	return QVariant();
}

bool MaterialTableModel::isNumeric(MaterialBase::parameter_t parameter) {
	// Relies on every parameter from Rho on in the enum being a number.
	return parameter == P::ID || parameter >= P::Rho;
}

double MaterialTableModel::numericValue(const MaterialBase& material, MaterialBase::parameter_t parameter) {
	switch (parameter) {
		case P::ID:     return material.materialId();
		case P::Rho:    return material.rho();
		case P::Cet:    return material.cp();
		case P::Lambda: return material.lambda();
		case P::Mew:    return material.mu();
		case P::W80:    return material.w_80();
		case P::WSat:   return material.w_sat();
		case P::Aw:     return material.Aw();
		case P::Sd:     return material.sdValue();
		case P::Kair:   return material.Kair();
		// Text parameters give 0.
		default:                   return 0;
	}
}

QString MaterialTableModel::displayText(const MaterialBase& material, MaterialBase::parameter_t parameter) const {
	switch (parameter) {
		case P::ID:        return QString("%1").arg(material.materialId());
		case P::ParaView:  return QString();
		case P::Name:      return material.name();
		case P::Category:  return MaterialCategory::name(material.category());
		case P::ProductID: return material.productName();
		case P::Producer:  return material.producer();
		case P::Source:    return material.dataSource();
		default: break;
	}
	const double value = numericValue(material, parameter);
	// A material's own formatter, when set, takes precedence over the default one and receives the
	// parameter as an int.
	if (material.m_valueFormatter)
		return material.m_valueFormatter(static_cast<int>(parameter), value);
	return material.defaultMaterialValueFormatter(parameter, value);
}

QVariant MaterialTableModel::rawValue(const MaterialBase& material, MaterialBase::parameter_t parameter) const {
	switch (parameter) {
		case P::ID:        return material.materialId();
		case P::ParaView:  return material.capabilities();
		case P::Name:      return material.name();
		case P::Category:  return static_cast<int>(material.category());
		case P::ProductID: return material.productName();
		case P::Producer:  return material.producer();
		case P::Source:    return material.dataSource();
		case P::Sd:
		case P::Kair:      return QVariant();
		default:                      return numericValue(material, parameter);
	}
}

QVariant MaterialTableModel::data(const QModelIndex& index, int role) const {
	if (!index.isValid())
		return QVariant();
	const int row = index.row();
	const int col = index.column();
	Q_ASSERT((size_t)col < m_columnParameterMapping.size());
	const MaterialBase& material = *m_materials[static_cast<size_t>(row)];
	const MaterialBase::parameter_t parameter = m_columnParameterMapping[static_cast<size_t>(col)];
	switch (role) {
		case Qt::DisplayRole:
		case Qt::EditRole:
			// The capability column has no text; its picture comes through DecorationRole.
			if (parameter == P::ParaView)
				return QVariant();
			return displayText(material, parameter);
		case Qt::DecorationRole:
			if (parameter != P::ParaView)
				return QVariant();
			// Holds because every change rebuilds the pictures before it is announced.
			Q_ASSERT(row < m_capabilityPixmaps.count());
			return m_capabilityPixmaps[row];
		case Qt::TextAlignmentRole:
			// Alignment keys on the same Rho boundary as isNumeric, so the ID column, though
			// numeric, stays left-aligned.
			return static_cast<int>((parameter >= P::Rho ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
		case Qt::ForegroundRole:
			return QColor(Qt::black);
		case RawValueRole:
			return rawValue(material, parameter);
		case MaterialIndexRole:
			return material.m_index;
		case BuiltInRole:
			// The delegate chooses the row colours from this role.
			return !material.isUserMaterial();
		case ParameterRole:
			// Lets the delegate find the capability column without knowing its position.
			return static_cast<int>(parameter);
		default:
			return QVariant();
	}
}

void MaterialTableModel::setMaterials(const std::vector<MaterialBase*>& materials) {
	beginResetModel();
	// The old materials are deleted inside the reset brackets, before views see the new rows.
	qDeleteAll(m_materials);
	m_materials = materials;
	updateCapabilityPixmaps();
	endResetModel();
}

// Linear search. addMaterial refuses an id already present but setMaterials does not check, and
// with duplicates the first row wins.
int MaterialTableModel::rowOfId(int id) const {
	for (size_t i = 0; i < m_materials.size(); ++i) {
		if (m_materials[i]->materialId() == id)
			return static_cast<int>(i);
	}
	return -1;
}

MaterialBase* MaterialTableModel::materialById(int id) const {
	const int row = rowOfId(id);
	return row < 0 ? nullptr : m_materials[static_cast<size_t>(row)];
}

void MaterialTableModel::removeMaterial(int id) {
	const int row = rowOfId(id);
	if (row < 0)
		return;
	// Pictures are rebuilt before endRemoveRows, so data() has one for every row by the time views
	// react.
	beginRemoveRows(QModelIndex(), row, row);
	delete m_materials[static_cast<size_t>(row)];
	m_materials.erase(m_materials.begin() + row);
	updateCapabilityPixmaps();
	endRemoveRows();
}

bool MaterialTableModel::addMaterial(MaterialBase* material) {
	// A duplicate id leaves the model unchanged, and the caller keeps ownership of the material.
	if (rowOfId(material->materialId()) >= 0)
		return false;
	const int row = rowCount();
	beginInsertRows(QModelIndex(), row, row);
	m_materials.push_back(material);
	updateCapabilityPixmaps();
	endInsertRows();
	return true;
}

bool MaterialTableModel::changeMaterial(MaterialBase* material) {
	const int row = rowOfId(material->materialId());
	if (row < 0)
		return false;
	MaterialBase*& held = m_materials[static_cast<size_t>(row)];
	// The same pointer means the object was edited in place and is kept; otherwise the old object
	// is deleted.
	if (held != material) {
		delete held;
		held = material;
	}
	updateCapabilityPixmaps();
	// The whole row is reported changed; the row count stays the same.
	emit dataChanged(index(row, 0), index(row, columnCount() - 1));
	return true;
}

void MaterialTableModel::setPixmapHeight(int height) {
	m_pixmapHeight = height;
	// Every picture depends on the height, so all of them are redrawn.
	updateCapabilityPixmaps();
}

void MaterialTableModel::updateCapabilityPixmaps() {
	// bars keep their places, so a gap shows a missing capability
	const std::pair<int, QColor> bars[] = {
		{ MaterialBase::HeatCapability, ColorHeat },
		{ MaterialBase::WaterCapability, ColorWater },
		{ MaterialBase::VaporCapability, ColorVapor },
		{ MaterialBase::AirCapability, ColorAir }
	};
	m_capabilityPixmaps.clear();
	for (const MaterialBase* material : m_materials) {
		QPixmap pixmap(CAPABILITY_PIXMAP_WIDTH, m_pixmapHeight);
		// Transparent, so the row background shows through gaps: a material with heat and vapour
		// only gets bars at x 0 and 12, leaving 6 to 12 empty.
		pixmap.fill(QColor(255, 255, 255, 0));
		QPainter painter(&pixmap);
		painter.setPen(Qt::NoPen);
		const int capabilities = material->capabilities();
		for (size_t i = 0; i < 4; ++i) {
			if (capabilities & bars[i].first)
				painter.fillRect(static_cast<int>(i) * CAPABILITY_BAR_WIDTH, 0, CAPABILITY_BAR_WIDTH, m_pixmapHeight, bars[i].second);
		}
		painter.end();
		m_capabilityPixmaps.append(pixmap);
	}
}

} // namespace Loom
