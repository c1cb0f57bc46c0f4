#ifndef T2_MaterialValueFormatterH
#define T2_MaterialValueFormatterH

#include <Loom_FormatterBase.h>

#include "T2_Material.h"

/*! Shows a material value with the precision its kind needs; a small value the fixed text
	gives back exactly (zero) in the field's fixed format. */
class MaterialValueFormatter : public Loom::FormatterBase {
public:
	explicit MaterialValueFormatter(Material::MaterialParaType type) : m_type(type) {}

	QString formatted(double value) override {
		return Material::materialValueFormatter(Material::MaterialParaType(m_type), value, Material::SV_FixedWhereExact);
	}

private:
	int	m_type;
};

#endif // T2_MaterialValueFormatterH
