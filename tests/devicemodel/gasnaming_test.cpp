#include "devicemodel/gasnaming.h"

#include <gtest/gtest.h>

TEST(GasNaming, ShortNames) {
    struct Case {
        int o2, he;
        const char* name;
    };
    const Case cases[] = {
        {21, 0, "Air"},     {21, 35, "TX21/35"}, {18, 45, "TX18/45"},
        {100, 0, "Oxygen"}, {50, 0, "EAN50"},    {32, 0, "EAN32"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GasName(c.o2, c.he), QLatin1String(c.name));
}

TEST(GasNaming, MaximumOperatingDepthIsCutToWholeMetres) {
    struct Case {
        double ppO2;
        int o2;
        int mod;
    };
    const Case cases[] = {
        {1.3, 32, 30}, // 30.6
        {1.6, 100, 6}, {1.4, 21, 56},
        {1.2, 100, 2}, // exactly 2, which plain binary arithmetic gives as 1.99999...
        {0.7, 50, 4},  {0.2, 25, -2}, // hypoxic at the surface: cut towards zero
        {1.4, 0, 0},                  // no oxygen: no finite depth
    };
    for (const Case& c : cases)
        EXPECT_EQ(GasMOD(c.ppO2, c.o2), c.mod) << c.ppO2 << " bar, " << c.o2 << " %";
}

TEST(GasNaming, EquivalentDepthsUseChangeDepthOrMOD) {
    // Trimix 21/35 at 1.4 bar without a change depth: D is the MOD.
    const int mod = GasMOD(1.4, 21);
    const int depth = GasReferenceDepth(0, mod);
    EXPECT_EQ(depth, 56);
    EXPECT_EQ(GasEND(depth, 21, 35), 32); // 56 - 0.35 * 66 = 32.9
    EXPECT_EQ(GasEAD(depth, 21, 35), 19); // 56 - 0.56 * 66 = 19.04

    EXPECT_EQ(GasReferenceDepth(40, mod), 40);
    EXPECT_EQ(GasEND(40, 21, 35), 22); // 40 - 17.5 = 22.5
    EXPECT_EQ(GasEND(30, 32, 0), 30);
}
