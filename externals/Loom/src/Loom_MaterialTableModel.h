#ifndef Loom_MaterialTableModelH
#define Loom_MaterialTableModelH

#include <QAbstractTableModel>
#include <QList>
#include <QPixmap>
#include <QSet>

#include <vector>

#include "Loom_MaterialBase.h"

namespace Loom {

/*! One row per material, one column per chosen parameter. Owns its materials.

	Roles besides display and edit: Qt::UserRole the raw value, Qt::UserRole + 1
	the material's m_index, Qt::UserRole + 2 true for a built-in material,
	Qt::UserRole + 3 the column's parameter.
*/
class MaterialTableModel : public QAbstractTableModel {
	Q_OBJECT
public:
	enum Roles {
		RawValueRole = Qt::UserRole,
		MaterialIndexRole = Qt::UserRole + 1,
		BuiltInRole = Qt::UserRole + 2,
		ParameterRole = Qt::UserRole + 3
	};

	MaterialTableModel(const QSet<MaterialBase::parameter_t>& parameters, QObject* parent);
	~MaterialTableModel() override;

	int rowCount(const QModelIndex& parent = QModelIndex()) const override;
	int columnCount(const QModelIndex& parent = QModelIndex()) const override;
	/*! The index's internal pointer is the row's material. */
	QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

	/*! Replaces all materials and takes ownership of the new ones. */
	void setMaterials(const std::vector<MaterialBase*>& materials);
	/*! The first material with that id, null when none. */
	MaterialBase* materialById(int id) const;

	/*! Height of the capability pictures; the browser uses its row height. */
	void setPixmapHeight(int height);
	void updateCapabilityPixmaps();

	/*! Parameters that show numbers and sort as numbers. */
	static bool isNumeric(MaterialBase::parameter_t parameter);
	/*! The number a numeric parameter stands for. */
	static double numericValue(const MaterialBase& material, MaterialBase::parameter_t parameter);

public slots:
	void removeMaterial(int id);
	/*! False, leaving ownership with the caller, when the id is already present. */
	bool addMaterial(Loom::MaterialBase* material);
	/*! Replaces the material with the same id; false, leaving ownership with the caller, when none has it. */
	bool changeMaterial(Loom::MaterialBase* material);

private:
	int rowOfId(int id) const;
	QString displayText(const MaterialBase& material, MaterialBase::parameter_t parameter) const;
	QVariant rawValue(const MaterialBase& material, MaterialBase::parameter_t parameter) const;

	std::vector<MaterialBase*> m_materials;
	std::vector<MaterialBase::parameter_t> m_columnParameterMapping;
	int m_pixmapHeight = 20;
	QList<QPixmap> m_capabilityPixmaps;
};

} // namespace Loom

#endif // Loom_MaterialTableModelH
