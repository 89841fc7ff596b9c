/*
 * Checks the reference tables against their own formulas and fixed values. The tooth-factor rows
 * must print the Kz and K′z formulas at the table's precision, and the chain size rows must hold
 * known pitches and cells. The rated-power curves must pass near chart check points and peak where
 * PeakSpeed says. The lubrication boundaries and region labels must fall in order, and the picture
 * places and list entries have fixed values. Each test calls free functions only and shares no
 * state with the others.
 */
#include "corvane/reference_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace corvane::tables {
namespace {

// The printed factors are the formulas' values rounded as the table prints
// them: three decimals below 19, two above.
TEST(ToothFactors, PrintedValuesAreTheRoundedFormulas) {
  ASSERT_EQ(ToothFactors().size(), 14u);
  for (const ToothFactor& f : ToothFactors()) {
    // The z1 = 19 row prints both factors as a bare "1" rather than "1.000", so the
    // formatted-formula comparison is skipped for it.
    if (f.z1 == 19) {
      EXPECT_EQ(f.kz, "1");
      EXPECT_EQ(f.kzPrime, "1");
      continue;
    }
    // The precision follows z1. The first row prints to three decimals, as in its "0.446", while
    // z1 = 21 prints to two, so its Kz reads "1.11".
    const int decimals = f.z1 < 19 ? 3 : 2;
    char kz[16];
    char kzPrime[16];
    // "%.*f" takes the decimal count from the int argument, so snprintf rounds the double the same
    // way printf would.
    std::snprintf(kz, sizeof kz, "%.*f", decimals, ToothFactorKz(f.z1));
    std::snprintf(kzPrime, sizeof kzPrime, "%.*f", decimals, ToothFactorKzPrime(f.z1));
    EXPECT_EQ(f.kz, kz) << "z1 = " << f.z1;
    EXPECT_EQ(f.kzPrime, kzPrime) << "z1 = " << f.z1;
  }
  EXPECT_EQ(ToothFactors().front().kz, "0.446");
  EXPECT_EQ(ToothFactors()[6].kz, "1.11");  // z1 = 21, the worked example's Kz
  EXPECT_EQ(ToothFactors().back().kzPrime, "2.50");
}

TEST(ChainSizes, TellingRowsAndPitches) {
  ASSERT_EQ(ChainSizes().size(), 10u);
  const double pitches[] = {12.70, 15.875, 19.05, 25.40, 31.75, 38.10, 44.45, 50.80, 63.50, 76.20};
  // EXPECT_DOUBLE_EQ allows only a few units in the last place, so each pitch must equal its
  // literal as a double, not merely be near it.
  for (std::size_t r = 0; r < 10; ++r) EXPECT_DOUBLE_EQ(ChainSizes()[r].pitchMm, pitches[r]);
  EXPECT_EQ(ChainSizes()[0].number, "08A");
  EXPECT_EQ(ChainSizes()[0].cells[7], "13800");
  EXPECT_EQ(ChainSizes()[0].cells[8], "0.60");
  EXPECT_EQ(ChainSizes()[1].cells[0], "15.875");  // 10A: the worked example's pitch
  EXPECT_EQ(ChainSizes()[1].cells[7], "21800");
  EXPECT_EQ(ChainSizes()[3].cells[7], "55600");
  EXPECT_EQ(ChainSizes()[3].cells[8], "2.60");
  EXPECT_EQ(ChainSizes()[9].number, "48A");
  EXPECT_EQ(ChainSizes()[9].cells[7], "500400");
  EXPECT_EQ(ChainSizes()[9].cells[8], "22.60");
  EXPECT_EQ(ChainSizeColumns().size(), 10u);
}

// Check points of the rating chart (kW), each to the two or three digits given.
TEST(RatedPower, CurvesPassThroughTheirCheckPoints) {
  struct Point {
    double pitch;
    double n1;
    double kw;
    double tolerance;
  };
  // The tolerance is absolute and in kW, so it widens with the value, from 0.01 at 0.58 kW up to
  // 0.5 at 97 kW.
  const Point points[] = {
      {12.70, 100, 0.58, 0.01},  {12.70, 1000, 4.6, 0.05},  {15.875, 100, 1.13, 0.01},
      {15.875, 1000, 8.96, 0.01}, {25.40, 100, 4.53, 0.01},  {25.40, 1000, 33.2, 0.05},
      {50.80, 100, 32.9, 0.05},  {50.80, 1000, 57.8, 0.05}, {76.20, 100, 97, 0.5},
      {76.20, 1000, 80, 0.5},
  };
  for (const Point& p : points) {
    EXPECT_NEAR(RatedPowerKw(p.pitch, p.n1), p.kw, p.tolerance) << p.pitch << " mm at " << p.n1;
  }
}

TEST(RatedPower, PeaksWhereBothLimitsMeet) {
  struct Peak {
    double pitch;
    double n1;
    double kw;
  };
  const Peak peaks[] = {{12.70, 1790, 7.8}, {15.875, 1470, 12.7}, {25.40, 970, 34.8},
                        {76.20, 390, 328}};
  for (const Peak& p : peaks) {
    // The tolerance is one percent of the expected value. For 15.875 mm, PeakSpeed must lie within
    // 14.7 of 1470 r/min.
    EXPECT_NEAR(PeakSpeed(p.pitch), p.n1, p.n1 * 0.01) << p.pitch;
    EXPECT_NEAR(RatedPowerKw(p.pitch, PeakSpeed(p.pitch)), p.kw, p.kw * 0.01) << p.pitch;
  }
  // The worked example, 6.76 kW at 970 r/min, lies between 08A and 10A.
  EXPECT_LT(RatedPowerKw(12.70, 970), 6.76);
  // The worked example's 6.76 kW at 970 r/min falls between the two ratings, so 12.70 mm is too
  // small and 15.875 mm suffices.
  EXPECT_GT(RatedPowerKw(15.875, 970), 6.76);
}

TEST(Lubrication, BoundariesAtTwoPitches) {
  // Boundaries 0 to 2 separate the four regions. At 12.7 mm they match to 1e-12, while at 50.8 mm
  // they match only to a chart-reading tolerance.
  EXPECT_NEAR(LubricationBoundary(0, 12.7), 0.50, 1e-12);
  EXPECT_NEAR(LubricationBoundary(1, 12.7), 1.52, 1e-12);
  EXPECT_NEAR(LubricationBoundary(2, 12.7), 11.7, 1e-12);
  EXPECT_NEAR(LubricationBoundary(0, 50.8), 0.17, 0.005);
  EXPECT_NEAR(LubricationBoundary(1, 50.8), 0.51, 0.005);
  EXPECT_NEAR(LubricationBoundary(2, 50.8), 5.1, 0.05);
  // Each region's numeral lies between its two boundaries.
  for (int region = 0; region < 4; ++region) {
    // For region r the label speed must exceed boundary r−1 and stay below boundary r. Region 0
    // has no lower check and region 3 no upper one.
    const ChartPoint at = LubricationRegionLabel(region);
    if (region > 0) {
      EXPECT_GT(at.speed, LubricationBoundary(region - 1, at.pitch)) << region;
    }
    if (region < 3) {
      EXPECT_LT(at.speed, LubricationBoundary(region, at.pitch)) << region;
    }
  }
}

TEST(Places, ShownAndRestingBoxes) {
  EXPECT_EQ(ShownPlace(2).top, 1320);
  EXPECT_EQ(ShownPlace(2).width, 5895);
  EXPECT_EQ(ShownPlace(3).left, 0);
  EXPECT_EQ(RestPlace(3).top, 300);
  EXPECT_EQ(RestPlace(3).left, 180);
  for (int t = 0; t < kTableCount; ++t) {
    EXPECT_EQ(RestPlace(t).width, 15);
    EXPECT_EQ(RestPlace(t).height, 15);
  }
  // ListEntry counts from 0, so entry 0 names table one and entry 4 names table five.
  EXPECT_EQ(ListEntry(0), "显示表一");
  EXPECT_EQ(ListEntry(4), "显示表五");
}

}  // namespace
}  // namespace corvane::tables
