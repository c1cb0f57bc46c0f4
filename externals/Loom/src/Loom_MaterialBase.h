#ifndef Loom_MaterialBaseH
#define Loom_MaterialBaseH

#include <QColor>
#include <QDate>
#include <QHash>
#include <QString>

#include <functional>

#include "Loom_MaterialCategory.h"
#include "Loom_RectHatchingFunctions.h"

namespace Loom {

/*! The material as the toolkit's material browser sees it. The application
	implements it with an adapter around its own material record. */
class MaterialBase {
public:
	/*! The material values a browser column can show. Scoped, since some
		enumerators share their names with the getters. */
	enum class parameter_t {
		ID,
		ParaView,
		Name,
		Category,
		ProductID,
		Producer,
		Source,
		Rho,
		Cet,
		Lambda,
		Mew,
		W80,
		WSat,
		Aw,
		Sd,
		Kair,
		NUM_PARAMETERS
	};

	/*! Bits of capabilities(): the transport processes the material data cover. */
	enum capability_t {
		HeatCapability = 1,
		VaporCapability = 2,
		WaterCapability = 4,
		AirCapability = 8
	};

	virtual ~MaterialBase() = default;

	virtual QString name() const = 0;
	virtual MaterialCategory category() const = 0;
	virtual QColor color() const { return Qt::green; }
	virtual QString notes() const { return QString(); }
	virtual QString productName() const { return QString(); }
	virtual QString producer() const { return QString(); }
	virtual QString dataSource() const { return QString(); }
	virtual QString investigator() const { return QString(); }
	virtual QString sampleID() const { return QString(); }
	virtual QString samplingMethod() const { return QString(); }
	virtual QString country() const { return QString(); }
	virtual QString copyright() const { return QString(); }
	virtual QString uDirectionDescription() const { return QString(); }
	virtual QString vDirectionDescription() const { return QString(); }
	virtual QString wDirectionDescription() const { return QString(); }
	virtual QString signatureSource() const { return QString(); }
	virtual QString dataSheetSource() const { return QString(); }
	/*! Density in kg/m3. */
	virtual double rho() const = 0;
	/*! Specific heat capacity in J/kgK. */
	virtual double cp() const = 0;
	/*! Vapour diffusion resistance factor. */
	virtual double mu() const = 0;
	/*! Thermal conductivity in W/mK. */
	virtual double lambda() const = 0;
	/*! Moisture content at 80 % relative humidity. */
	virtual double w_80() const = 0;
	/*! Moisture content at saturation. */
	virtual double w_sat() const = 0;
	/*! sd value in m. */
	virtual double sdValue() const { return 0.0; }
	/*! Air permeance in s/m. */
	virtual double Kair() const { return 0.0; }
	virtual HatchingType hatchingType() const = 0;
	virtual QDate measuringDate() const { return QDate(); }
	virtual QDate samplingDate() const { return QDate(); }
	virtual QDate productionDate() const { return QDate(); }
	/*! Water absorption coefficient. */
	virtual double Aw() const = 0;
	virtual bool isWood() const { return false; }
	virtual bool isWoodBased() const { return false; }
	virtual bool isAir() const { return false; }
	virtual bool isFoil() const { return false; }
	/*! Unique within one browser. */
	virtual int materialId() const = 0;
	virtual bool isUserMaterial() const = 0;
	/*! Bit set of capability_t. */
	virtual int capabilities() const = 0;

	/*! The value in fixed notation with the parameter's precision, in the
		default locale; empty for the non-numeric parameters. */
	QString defaultMaterialValueFormatter(parameter_t parameter, double value) const;

	/*! Set by the implementing class; the toolkit only hands it out. */
	int m_index = -1;
	/*! When set, replaces defaultMaterialValueFormatter for the numeric columns. */
	std::function<QString(int, double)> m_valueFormatter;
};

inline uint qHash(MaterialBase::parameter_t parameter, uint seed = 0) {
	return ::qHash(static_cast<int>(parameter), seed);
}

} // namespace Loom

#endif // Loom_MaterialBaseH
