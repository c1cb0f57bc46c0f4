#include <gtest/gtest.h>

#include <Loom_ValidatingLineEdit.h>

#include "T2_Material.h"
#include "T2_MoistStorageValidator.h"

namespace {

// A pair of moisture fields wired to each other as the layer panel does.
struct MoistFieldPair {
	MoistFieldPair() {
		w80.setValidator(w80Validator = new MoistStorageValidator(nullptr, true, &wsat));
		wsat.setValidator(wsatValidator = new MoistStorageValidator(nullptr, false, &w80));
	}
	Loom::ValidatingLineEdit w80;
	Loom::ValidatingLineEdit wsat;
	MoistStorageValidator* w80Validator;
	MoistStorageValidator* wsatValidator;
};

} // namespace

TEST(MoistStorageValidatorTest, PairCodesInTestOrder) {
	struct Case { double w80, wsat; int code; };
	const Case cases[] = {
		{0.0, 0.5, 1}, {-0.1, -0.2, 1},		// w80 <= 0 wins over everything
		{0.1, 0.0, 2}, {0.1, -1.0, 2},
		{0.3, 0.3, 3}, {0.4, 0.3, 3},
		// 0.1 * 0.95 / 0.8 = 0.11875
		{0.1, 0.11, 4}, {0.1, 0.11875, 4},
		{0.1, 0.119, 0}, {0.1, 0.2, 0},
	};
	MoistStorageValidator v(nullptr, true, nullptr);
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.w80 << " / " << c.wsat);
		EXPECT_EQ(v.checkMoistStorage(c.w80, c.wsat), c.code);
	}
}

// The field refuses exactly the pairs the material check (and so the calculation) refuses, also
// at w95 = wsat computed the ways the program once used.
TEST(MoistStorageValidatorTest, SameW95AsTheMaterialCheck) {
	MoistStorageValidator v(nullptr, true, nullptr);
	for (int i = 1; i <= 4000; ++i) {
		const double w80 = 0.0002 * i;
		for (double wsat : {w80 * 95.0 / 80.0, w80 * 0.95 / 0.8, 1.1875 * w80, Material::w95(w80)}) {
			Material m;
			m.w_80 = w80;
			m.w_sat = wsat;
			ASSERT_EQ(v.checkMoistStorage(w80, wsat), m.checkMoistStorage()) << w80 << " / " << wsat;
		}
	}
}

TEST(MoistStorageValidatorTest, AloneChecksRangeWithCodesAndToolTips) {
	struct Case { bool isW80; double value; int code; const char* toolTip; };
	const Case cases[] = {
		{true, 0.0, 1, "Moisture content at 80%RH less or equal 0"},
		{true, 1.0, 5, "Moisture content at 80%RH greater or equal to 1.0"},
		{true, 0.999, 0, ""},
		{false, -0.5, 2, "Saturation moisture content less or equal 0"},
		{false, 1.0, 0, ""},		// saturation at most 1, as the project check takes it
		{false, 1.001, 6, "Moisture content at saturation greater than 1.0"},
		{false, 0.5, 0, ""},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.isW80 << " " << c.value);
		MoistStorageValidator v(nullptr, c.isW80, nullptr);
		EXPECT_EQ(v.result(), 7);
		EXPECT_TRUE(v.toolTip().isEmpty());
		EXPECT_EQ(v.isValid(c.value), c.code == 0);
		EXPECT_EQ(v.result(), c.code);
		EXPECT_EQ(v.toolTip(), QString(c.toolTip));
	}
}

TEST(MoistStorageValidatorTest, MaterialGivesTheOtherQuantity) {
	Material m;
	m.w_80 = 0.1;
	m.w_sat = 0.2;
	MoistStorageValidator w80(&m, true, nullptr);
	MoistStorageValidator wsat(&m, false, nullptr);
	EXPECT_TRUE(w80.isValid(0.15));		// 0.15 * 0.95 / 0.8 = 0.178 < 0.2
	EXPECT_FALSE(w80.isValid(0.17));	// 0.2019 >= 0.2
	EXPECT_EQ(w80.result(), 4);
	EXPECT_EQ(w80.toolTip(), QString("Moisture content at 80%RH leads to a moisture content at 95%RH "
									 "greater or equal saturation moisture content"));
	EXPECT_FALSE(wsat.isValid(0.1));
	EXPECT_EQ(wsat.result(), 3);
	EXPECT_EQ(wsat.toolTip(), QString("Moisture content at 80%RH greater or equal saturation moisture content"));
	EXPECT_TRUE(wsat.isValid(0.5));
}

TEST(MoistStorageValidatorTest, PartnerValueDecidesAndPartnerIsRevalidated) {
	MoistFieldPair p;
	p.wsat.setText("0.2");
	p.w80.setText("0.1");
	EXPECT_TRUE(p.w80.isValid());
	EXPECT_TRUE(p.wsat.isValid());

	// lowering w_sat below what w_80 needs: the partner w_80 is re-validated
	// against the new w_sat and turns red, so w_sat itself is judged alone
	p.wsat.setText("0.11");
	EXPECT_EQ(p.w80Validator->result(), 4);
	EXPECT_FALSE(p.w80.toolTip().isEmpty());
	EXPECT_EQ(p.wsatValidator->result(), 0);

	// mending w_80 makes both valid again: the partner is re-validated
	p.w80.setText("0.05");
	EXPECT_EQ(p.w80Validator->result(), 0);
	EXPECT_EQ(p.wsatValidator->result(), 0);
	EXPECT_TRUE(p.wsat.toolTip().isEmpty());
	EXPECT_TRUE(p.w80.toolTip().isEmpty());
}

TEST(MoistStorageValidatorTest, InvalidPartnerFallsBackToRangeCheck) {
	MoistFieldPair p;
	p.wsat.setText("abc");
	p.w80.setText("1.0");
	EXPECT_FALSE(p.w80.isValid());
	EXPECT_EQ(p.w80Validator->result(), 5);
	p.w80.setText("0.3");
	EXPECT_TRUE(p.w80.isValid());
	EXPECT_EQ(p.w80.value(), 0.3);
}
