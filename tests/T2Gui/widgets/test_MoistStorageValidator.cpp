#include <gtest/gtest.h>

#include <Loom_ValidatingLineEdit.h>

#include <cmath>
#include <limits>
#include <random>

#include "T2_InputLimits.h"
#include "T2_Material.h"
#include "T2_MoistStorageValidator.h"

// The moisture fields' rule written out here, apart from the program: each
// content lies within its own range (the range table: w80 above 0 and below 1,
// w_sat above 0 and at most 1 m³/m³). Against a partner that lies within its
// own range, w80 must be below w_sat, and w80 extrapolated linearly to 95 % RH,
// w80 · 95/80 = w80 · 19/16, must stay below w_sat. A partner outside its own
// range (or no number at all) is wrong itself: the value is judged alone, so
// that either value of a wrong pair can be corrected first.

namespace {

const double NO_PARTNER = std::numeric_limits<double>::quiet_NaN();

bool inOwnRange(bool isW80, double v) {
	const ValueRange& r = inputRange(isW80 ? IQ_W80 : IQ_Wsat);
	return v > r.min && (isW80 ? v < r.max : v <= r.max);
}

/*! The expected result code of a value against its partner. */
int expectedCode(bool isW80, double value, double partner) {
	if (!inOwnRange(isW80, value)) {
		if (value <= inputRange(isW80 ? IQ_W80 : IQ_Wsat).min)
			return isW80 ? 1 : 2;
		return isW80 ? 5 : 6;
	}
	if (std::isnan(partner) || !inOwnRange(!isW80, partner))
		return 0;
	const double w80 = isW80 ? value : partner;
	const double wsat = isW80 ? partner : value;
	if (w80 >= wsat)
		return 3;
	if (w80 * 1.1875 >= wsat)
		return 4;
	return 0;
}

// A pair of moisture fields wired to each other as the database dialog does,
// or a field checked against the layer's material as the layer panel does.
struct MoistFields {
	MoistFields() {
		w80.setValidator(w80Validator = new MoistStorageValidator(nullptr, true, &wsat));
		wsat.setValidator(wsatValidator = new MoistStorageValidator(nullptr, false, &w80));
	}
	Loom::ValidatingLineEdit w80;
	Loom::ValidatingLineEdit wsat;
	MoistStorageValidator* w80Validator;
	MoistStorageValidator* wsatValidator;
};

QString number(double v) { return QString::number(v, 'g', 17); }

struct Case {
	bool		isW80;
	double		value;
	double		partner;	// NO_PARTNER: the partner field holds no number
	int			code;		// worked out by hand
	double		limit;		// a figure the refusal names; 0: none checked
};

// 0.0625 = 1/16 and its w95 0.07421875 = 19/256 are exact in binary: the pair rule's boundary itself.
const double W95_EXACT = 0.07421875;

const Case CASES[] = {
	// the reported pair: w80 0.07 gives w95 0.083125
	{false, 0.08313, 0.07, 0, 0},
	{false, 0.083125, 0.07, 4, 0.083125},
	{false, 0.0831, 0.07, 4, 0.083125},
	{true, 0.07, 0.0831, 4, 0.0699789},		// 0.0831 · 80/95
	// 0.1 gives w95 0.11875
	{true, 0.1, 0.11, 4, 0.0926316},		// 0.11 · 80/95
	{true, 0.1, 0.2, 0, 0},
	{true, 0.3, 0.3, 3, 0.252632},			// w80 = w_sat
	{true, 0.4, 0.3, 3, 0.252632},
	{false, 0.3, 0.3, 3, 0.35625},
	// at, just above and just below the boundary w95 = w_sat
	{false, W95_EXACT, 0.0625, 4, W95_EXACT},
	{false, std::nextafter(W95_EXACT, 1.0), 0.0625, 0, 0},
	{false, std::nextafter(W95_EXACT, 0.0), 0.0625, 4, W95_EXACT},
	{true, 0.0625, W95_EXACT, 4, 0.0625},
	{true, std::nextafter(0.0625, 0.0), W95_EXACT, 0, 0},
	// each value's own range, whatever the partner
	{true, 0, 0.5, 1, 0},
	{true, -0.1, 0.5, 1, 0},
	{true, 1, 0.5, 5, 1},
	{true, std::nextafter(1.0, 0.0), NO_PARTNER, 0, 0},
	{false, 0, 0.01, 2, 0},
	{false, 1, 0.01, 0, 0},				// saturation at most 1
	{false, std::nextafter(1.0, 2.0), 0.01, 6, 1},
	{false, 1.5, 0.01, 6, 1},
	// a wrong partner is corrected on its own: the dead ends w80 0 / w_sat 1.5 and 0 / 0
	{false, 0.9, 0, 0, 0},
	{true, 0.01, 1.5, 0, 0},
	{true, 0.01, 0, 0, 0},
	{false, 0.9, -1, 0, 0},
	{true, 0.9, 1.5, 0, 0},				// w95 1.07 would be above any valid w_sat
	{false, 0.005, NO_PARTNER, 0, 0},
	// one ulp inside its range, the partner is a partner again
	{true, 0.9, 1, 4, 0.842105},			// 1 · 80/95
};

} // namespace

// The layer panel checks a value against the layer's material, the database
// dialog against the partner field: both give the code worked out by hand,
// and the refusal names the limit.
TEST(MoistStorageValidatorTest, BoundaryAndHandCasesInBothWiringsNameTheLimit) {
	for (const Case& c : CASES) {
		SCOPED_TRACE(testing::Message() << (c.isW80 ? "w80 " : "w_sat ") << number(c.value).toStdString()
										<< " against " << number(c.partner).toStdString());
		ASSERT_EQ(expectedCode(c.isW80, c.value, c.partner), c.code) << "the rule written out disagrees with the hand";

		Material m;
		(c.isW80 ? m.w_sat : m.w_80) = c.partner;
		MoistStorageValidator withMaterial(&m, c.isW80, nullptr);
		if (!std::isnan(c.partner)) {
			EXPECT_EQ(withMaterial.isValid(c.value), c.code == 0);
			EXPECT_EQ(withMaterial.result(), c.code);
		}

		MoistFields f;
		Loom::ValidatingLineEdit& own = c.isW80 ? f.w80 : f.wsat;
		Loom::ValidatingLineEdit& partner = c.isW80 ? f.wsat : f.w80;
		MoistStorageValidator* v = c.isW80 ? f.w80Validator : f.wsatValidator;
		partner.setText(std::isnan(c.partner) ? QString("abc") : number(c.partner));
		own.setText(number(c.value));
		EXPECT_EQ(v->result(), c.code);
		EXPECT_EQ(own.isValid(), c.code == 0);
		EXPECT_EQ(own.toolTip().isEmpty(), c.code == 0) << own.toolTip().toStdString();
		if (c.limit != 0) {
			EXPECT_TRUE(own.toolTip().contains(inputNumber(c.limit))) << own.toolTip().toStdString();
		}
	}
}

// Random pairs, many of them near the boundaries, against the rule written out.
TEST(MoistStorageValidatorTest, RandomPairsFollowTheRuleWrittenOut) {
	std::mt19937 random(46);
	std::uniform_real_distribution<double> anywhere(-0.2, 1.3);
	std::uniform_real_distribution<double> plausible(0.0001, 0.6);
	std::uniform_int_distribution<int> ulps(-3, 3);
	std::uniform_int_distribution<int> kind(0, 3);
	int refusedByPair = 0;
	int judgedAlone = 0;
	for (int i = 0; i < 16000; ++i) {
		const double w80 = kind(random) == 0 ? anywhere(random) : plausible(random);
		double wsat = anywhere(random);
		switch (kind(random)) {
			case 0:		// a few ulps around the boundary w95 = w_sat
				wsat = w80 * 1.1875;
				for (int n = ulps(random); n != 0; n += n > 0 ? -1 : 1)
					wsat = std::nextafter(wsat, n > 0 ? 2.0 : -2.0);
				break;
			case 1:		// around w80 = w_sat
				wsat = std::nextafter(w80, ulps(random) > 0 ? 2.0 : -2.0);
				break;
			default:
				break;
		}
		for (bool isW80 : {true, false}) {
			const double value = isW80 ? w80 : wsat;
			const double partner = isW80 ? wsat : w80;
			const int expected = expectedCode(isW80, value, partner);
			Material m;
			(isW80 ? m.w_sat : m.w_80) = partner;
			MoistStorageValidator v(&m, isW80, nullptr);
			v.isValid(value);
			ASSERT_EQ(v.result(), expected) << (isW80 ? "w80 " : "w_sat ") << number(value).toStdString()
											<< " against " << number(partner).toStdString();
			refusedByPair += expected == 3 || expected == 4;
			judgedAlone += expected == 0 && !inOwnRange(!isW80, partner);
		}
	}
	// the draw reached every part of the rule
	EXPECT_GT(refusedByPair, 1000);
	EXPECT_GT(judgedAlone, 1000);
}

TEST(MoistStorageValidatorTest, APartnerFieldIsColouredAgainWhenTheValueChanges) {
	MoistFields p;
	p.wsat.setText("0.2");
	p.w80.setText("0.1");
	EXPECT_TRUE(p.w80.isValid());
	EXPECT_TRUE(p.wsat.isValid());

	// lowering w_sat below what w_80 needs: w_80 is judged against the new
	// w_sat and turns red, with the limit in its tool tip; w_sat itself is judged against w_80
	p.wsat.setText("0.11");
	EXPECT_EQ(p.w80Validator->result(), 4);
	EXPECT_TRUE(p.w80.toolTip().contains(inputNumber(0.11 * 80 / 95))) << p.w80.toolTip().toStdString();
	EXPECT_EQ(p.wsatValidator->result(), 4);

	// mending w_80 makes both valid again
	p.w80.setText("0.05");
	EXPECT_EQ(p.w80Validator->result(), 0);
	EXPECT_EQ(p.wsatValidator->result(), 0);
	EXPECT_TRUE(p.wsat.toolTip().isEmpty());
	EXPECT_TRUE(p.w80.toolTip().isEmpty());
}
