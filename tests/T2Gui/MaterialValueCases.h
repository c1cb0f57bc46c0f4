#ifndef MaterialValueCasesH
#define MaterialValueCasesH

// Values a planner types into one value of the particle board (λ 0.13 W/mK, µ 50,
// w80 0.07, w_sat 0.55, Aw 0.001 kg/m²s½, density 500 kg/m³), and whether they are
// taken: the layer panel and the material database dialog answer alike, so that a
// material saved in the database is never refused in a layer. Aw in kg/m²s½.
enum MaterialValue { MV_Lambda, MV_Mu, MV_W80, MV_Wsat, MV_Aw, MV_Density };

struct MaterialValueCase {
	MaterialValue	value;
	const char*		text;
	bool			accepted;
	const char*		limit;		// named in the tool tip of a refusal; null: a pair rule, worded elsewhere
};

const MaterialValueCase MATERIAL_VALUE_CASES[] = {
	{MV_Lambda, "0", false, "0"},
	{MV_Lambda, "1000", true, nullptr},			// a foil "without thermal resistance"
	{MV_Lambda, "100000", true, nullptr},
	{MV_Lambda, "100001", false, "100000"},
	{MV_Lambda, "1e300", false, "100000"},
	{MV_Mu, "0.05", false, "0.1"},
	{MV_Mu, "0.1", true, nullptr},
	{MV_Mu, "3e7", true, nullptr},				// aluminium foil of 0.05 mm at sd 1500 m
	{MV_Mu, "1e10", true, nullptr},
	{MV_Mu, "2e10", false, "1e+10"},
	{MV_Aw, "0", true, nullptr},				// foils, mineral wool
	{MV_Aw, "-0.1", false, "0"},
	{MV_Aw, "10", true, nullptr},
	{MV_Aw, "10.5", false, "10"},
	{MV_Aw, "1e300", false, "10"},
	{MV_Wsat, "1", true, nullptr},
	{MV_Wsat, "1.5", false, nullptr},
	{MV_Wsat, "0.08", false, nullptr},			// w80 0.07 gives w95 0.083
	{MV_W80, "0.1", true, nullptr},
	{MV_W80, "0", false, nullptr},
	{MV_W80, "0.6", false, nullptr},			// above w_sat
	{MV_Density, "0", false, "0"},
	{MV_Density, "11340", true, nullptr},		// lead
	{MV_Density, "-5", false, "0"},
};

#endif // MaterialValueCasesH
