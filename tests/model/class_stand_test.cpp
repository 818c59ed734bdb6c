/*
 * Checks how tree counts per 5 cm diameter class become stand totals. Cases fill a sparse count
 * table through a helper, run classStand on it and compare the results with hand-worked values.
 */
#include <gtest/gtest.h>

#include "model/class_stand.h"

namespace talvek {
namespace {

// Class k spans 2.5 + 5k to 7.5 + 5k cm, so its centre is 5(k + 1); classes not listed keep 0
// trees.
ClassCounts counts(std::initializer_list<std::pair<int, int>> classes) {
    ClassCounts n{};
    for (const auto& [k, trees] : classes) n[k] = static_cast<std::int16_t>(trees);
    return n;
}

TEST(ClassStand, TreesBasalAreaMinimumAndPercentileOfTheCounts) {
    const ClassStand s = classStand(counts({{1, 100}, {3, 100}}));
    EXPECT_EQ(s.trees, 200);
    // Every tree at its class centre, summed class by class in this order.
    EXPECT_EQ(s.basalArea, 0.78539 / 10000 * 100 * 10.0 * 10.0 + 0.78539 / 10000 * 100 * 20.0 * 20.0);
    EXPECT_EQ(s.dmin, 7.5);
    // The class starts at 5 * 3.5 = 17.5 cm. Of 0.9 * 200 = 180 trees, 100 stand in the lower
    // class, so the result is 17.5 + 4 = 21.5 cm.
    EXPECT_EQ(s.percentile, 5 * 3.5 + 5.0 * 80 / 100);  // 0.9 N falls 80 trees into the class of 20 cm
}

TEST(ClassStand, OneClassHoldsThePercentileInsideIt) {
    const ClassStand s = classStand(counts({{0, 10}}));
    EXPECT_EQ(s.trees, 10);
    EXPECT_EQ(s.dmin, 2.5);
    EXPECT_EQ(s.percentile, 2.5 + 5.0 * 9 / 10);
}

TEST(ClassStand, TheLastClassOnlyIsCentredOn65) {
    const ClassStand s = classStand(counts({{12, 1}}));
    EXPECT_EQ(s.dmin, 62.5);
    EXPECT_EQ(s.basalArea, 0.78539 / 10000 * 1 * 65.0 * 65.0);
}

TEST(ClassStand, NoTreesGivesZeroes) {
    const ClassStand s = classStand(ClassCounts{});
    EXPECT_EQ(s.trees, 0);
    EXPECT_EQ(s.basalArea, 0);
    EXPECT_EQ(s.dmin, 0);
    EXPECT_EQ(s.percentile, 0);
}

}  // namespace
}  // namespace talvek
