#ifndef T2_MaterialValueFormatterH
#define T2_MaterialValueFormatterH

#include <Loom_FormatterBase.h>

#include "T2_Material.h"

/*! Shows a material value with the precision its kind needs. */
class MaterialValueFormatter : public Loom::FormatterBase {
public:
	explicit MaterialValueFormatter(Material::MaterialParaType type) : m_type(type) {}

	QString formatted(double value) override {
		return Material::materialValueFormatter(Material::MaterialParaType(m_type), value);
	}

private:
	int	m_type;
};

#endif // T2_MaterialValueFormatterH
