/*
 * Checks Construction::equal, copying and clear. Each equality case starts from the same two-layer
 * wall, applies one change and compares in both directions, so equal must be symmetric. Layer
 * widths, the material id and the wood flag are ignored; notes, the name with its case, material
 * values, the air flag, and the order and number of layers are compared.
 */
#include <gtest/gtest.h>

#include <functional>

#include "T2_Construction.h"
#include "T2MaterialFixtures.h"

namespace {

// A sample layer and an air layer, so the air flag case has a flag to unset on layer 1.
Construction wall()
{
    Construction c("Wall", {MaterialLayer(sampleMaterial(), 0.1), MaterialLayer(airMaterial(), 0.02)});
    c.setNotes("outer wall");
    return c;
}

} // namespace

TEST(Construction, Equality)
{
    const struct { const char* what; std::function<void(Construction&)> change; bool equal; } cases[] = {
        {"unchanged", [](Construction&) {}, true},
        {"layer widths", [](Construction& c) { c.layer(0).m_width = 0.3; c.layer(1).m_width = 0.05; }, true},
        {"material id", [](Construction& c) { c.layer(0).material.setID(4711); }, true},
        {"wood flag", [](Construction& c) { c.layer(0).material.setFlags(false, true, false, false); }, true},
        {"notes", [](Construction& c) { c.setNotes("inner wall"); }, false},
        {"name case", [](Construction& c) { c.setName("wall"); }, false},
        {"material value", [](Construction& c) { c.layer(1).material.rho = 1.2; }, false},
        {"air flag", [](Construction& c) { c.layer(1).material.setFlags(false, false, false, false); }, false},
        {"layer order", [](Construction& c) { std::swap(c.layers[0], c.layers[1]); }, false},
        {"extra layer", [](Construction& c) { c.layers.push_back(c.layer(0)); }, false},
        {"no layers", [](Construction& c) { c.layers.clear(); }, false},
    };
    const Construction ref = wall();
    for (const auto& c : cases) {
        Construction other = ref;
        c.change(other);
        EXPECT_EQ(other.equal(ref), c.equal) << c.what;
        EXPECT_EQ(ref.equal(other), c.equal) << c.what;
    }

    // Two constructions without layers are equal when their names and notes match.
    Construction a("x"), b("x");
    a.setNotes("n");
    b.setNotes("n");
    EXPECT_TRUE(a.equal(b));
}

TEST(Construction, ConstructionAndClear)
{
    const Construction named("Roof");
    EXPECT_EQ(named.name(), "Roof");
    EXPECT_TRUE(named.notes().isEmpty());
    EXPECT_TRUE(named.layers.empty());

    Construction c = wall();
    const Construction copy = c;
    c.layer(0).material.name = "changed";   // copies own their layers
    EXPECT_EQ(copy.layer(0).material.name, "Mineral wool");

    c.clear();
    EXPECT_TRUE(c.name().isEmpty());
    EXPECT_TRUE(c.notes().isEmpty());
    EXPECT_TRUE(c.layers.empty());
    // A cleared construction equals one named with an empty string and holding no layers.
    EXPECT_TRUE(c.equal(Construction("")));
}
