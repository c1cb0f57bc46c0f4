/*
 * Checks how a MaterialLayer handles its width and its values. The tests cover converting the
 * width into length units and when setWidth may change the width. They check how a positive
 * sd_value fixes the width through the material's mu, how lambda and mu of an air layer depend on
 * the width, and that equality and order come from the material and the width.
 */
#include <gtest/gtest.h>

#include "T2_MaterialLayer.h"
#include "T2MaterialFixtures.h"

TEST(MaterialLayer, WidthInEveryUnit)
{
    const MaterialLayer l(sampleMaterial(), 0.24);
    // Units other than the four named ones (7, 0, -1000) give the width in metres.
    const struct { int unit; double value; } cases[] = {
        {LengthUnit::Millimetre, 240}, {LengthUnit::Centimetre, 24}, {LengthUnit::Decimetre, 2.4},
        {LengthUnit::Metre, 0.24}, {7, 0.24}, {0, 0.24}, {-1000, 0.24},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(l.width(LengthUnit::Unit(c.unit)), c.value) << c.unit;
}

TEST(MaterialLayer, SetWidthOnlyWithoutSdValue)
{
    // The width changes only when sd_value is 0; a positive or a negative sd_value (2, -1) leaves
    // the layer at 0.3 m.
    const struct { double sd; double value; int unit; double expected; } cases[] = {
        {0, 175, LengthUnit::Millimetre, 0.175},
        {0, 17.5, LengthUnit::Centimetre, 0.175},
        {0, 1.75, LengthUnit::Decimetre, 0.175},
        {0, 0.175, LengthUnit::Metre, 0.175},
        {0, 0.175, 3, 0.175},
        {2, 175, LengthUnit::Millimetre, 0.3},
        {-1, 175, LengthUnit::Millimetre, 0.3},
    };
    for (const auto& c : cases) {
        MaterialLayer l(sampleMaterial(), 0.3);
        l.material.sd_value = c.sd;
        l.setWidth(c.value, LengthUnit::Unit(c.unit));
        EXPECT_DOUBLE_EQ(l.m_width, c.expected) << c.sd << " " << c.value << " " << c.unit;
    }
}

TEST(MaterialLayer, WidthFollowsSdValue)
{
    Material foil = sampleMaterial();
    foil.setMu(100000);
    foil.sd_value = 100;
    // The width is sd_value / mu = 100 / 100000 = 0.001 m, whatever width the layer was built
    // with.
    for (double w : {0.0, 0.0002, 0.5})
        EXPECT_DOUBLE_EQ(MaterialLayer(foil, w).m_width, 0.001) << w;

    // air: mu(0.05) = 0.2, so sd 0.02 gives 0.1 m
    Material air = airMaterial();
    air.sd_value = 0.02;
    EXPECT_DOUBLE_EQ(MaterialLayer(air, 0.05).m_width, 0.1);

    // A negative sd_value does not derive a width, so the 0.05 m given is kept.
    Material negative = sampleMaterial();
    negative.sd_value = -1;
    EXPECT_EQ(MaterialLayer(negative, 0.05).m_width, 0.05);

    MaterialLayer l(sampleMaterial(), 0.2);
    // checkWidth changes nothing while sd_value is 0.
    l.checkWidth();
    EXPECT_EQ(l.m_width, 0.2);
    l.material.sd_value = 0.5;      // mu = 1
    // checkWidth derives the width again from the new sd_value: 0.5 / 1 = 0.5 m.
    l.checkWidth();
    EXPECT_DOUBLE_EQ(l.m_width, 0.5);
}

TEST(MaterialLayer, ValuesUseTheLayerWidth)
{
    const MaterialLayer air(airMaterial(), 0.02);
    // For air the conductivity follows from the width: 0.02 / 0.125 = 0.16 upwards, and the
    // divisor is 0.18 downwards.
    EXPECT_NEAR(air.lambda(HeatFlowUpwards), 0.125, 1e-12);
    EXPECT_NEAR(air.lambda(HeatFlowDownwards), 0.02 / 0.18, 1e-12);
    // Air's mu also depends on the width; at 0.02 m it is 0.5.
    EXPECT_DOUBLE_EQ(air.mu(), 0.5);

    const MaterialLayer wool(sampleMaterial(), 0.02);
    // A non-air material reports its own lambda and mu, unaffected by the width.
    EXPECT_EQ(wool.lambda(HeatFlowUpwards), 0.035);
    EXPECT_EQ(wool.mu(), 1.0);

    const MaterialLayer empty;
    EXPECT_EQ(empty.m_width, 0);
    EXPECT_EQ(empty.material, Material());
}

TEST(MaterialLayer, EqualityAndOrder)
{
    const MaterialLayer a(sampleMaterial(), 0.1);
    MaterialLayer b = a;
    EXPECT_TRUE(a == b);
    b.m_width = 0.1000001;
    EXPECT_FALSE(a == b);
    b = a;
    // The material id takes no part in equality, but a change of rho does.
    b.material.setID(12345);
    EXPECT_TRUE(a == b);
    b.material.rho = 51;
    EXPECT_TRUE(a != b);

    // Order follows the material name and is case sensitive.
    MaterialLayer c = a;
    c.material.name = "Brick";
    EXPECT_TRUE(c < a);     // "B" < "M"
    EXPECT_FALSE(a < c);
    c.material.name = "mineral";
    EXPECT_TRUE(a < c);     // upper case sorts before lower case
}
