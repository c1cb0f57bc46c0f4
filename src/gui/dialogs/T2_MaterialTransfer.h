#ifndef T2_MaterialTransferH
#define T2_MaterialTransferH

#include <QCoreApplication>

#include <Loom_MaterialBase.h>

#include "T2_Material.h"

/*! Shows one material of the material database to the toolkit's material
	browser. Holds its own copy, so a browser row never points into the
	database.
*/
class MaterialTransfer : public Loom::MaterialBase {
	Q_DECLARE_TR_FUNCTIONS(MaterialTransfer)
public:
	/*! index is the material's position in the combined database list. */
	MaterialTransfer(const Material& material, int index, bool isUserMaterial);

	/*! Display text of a numeric browser column (a Loom::MaterialBase::parameter_t value). */
	static QString materialValueFormatter(int parameter, double value);

	QString name() const override { return m_material.name; }
	Loom::MaterialCategory category() const override;
	QColor color() const override { return m_material.color; }
	QString notes() const override;
	QString productName() const override { return m_material.productName; }
	QString producer() const override { return m_material.producer; }
	QString dataSource() const override { return m_material.dataSource; }
	double rho() const override { return m_material.rho; }
	double cp() const override { return 0.0; }
	double mu() const override { return m_material.mu(0.0); }
	double lambda() const override { return m_material.lambda(0.0, HeatFlowHorizontal); }
	double w_80() const override { return m_material.w_80; }
	double w_sat() const override { return m_material.w_sat; }
	double sdValue() const override { return m_material.sd_value; }
	Loom::HatchingType hatchingType() const override { return Loom::HT_NoHatch; }
	QDate measuringDate() const override { return m_material.measuringDate; }
	QDate samplingDate() const override { return m_material.samplingDate; }
	QDate productionDate() const override { return m_material.productionDate; }
	double Aw() const override { return m_material.m_Aw; }
	bool isWood() const override { return m_material.isWood(); }
	bool isWoodBased() const override { return m_material.isWoodBased(); }
	bool isAir() const override { return m_material.isAir(); }
	bool isFoil() const override { return m_material.isFoil(); }
	int materialId() const override { return static_cast<int>(m_material.materialId); }
	bool isUserMaterial() const override { return m_isUserMaterial; }
	int capabilities() const override;

private:
	Material	m_material;
	bool		m_isUserMaterial;
};

#endif // T2_MaterialTransferH
