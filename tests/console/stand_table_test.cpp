#include "stand_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console_fixture.h"

namespace talvek_console {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// The class rows of a table: the lines between its two rules.
std::vector<std::string> class_rows(const std::string& text) {
    const auto lines = lines_of(text);
    std::vector<std::string> rows;
    int rules = 0;
    for (const auto& line : lines) {
        if (line.rfind(" ---", 0) == 0) {
            ++rules;
            continue;
        }
        if (rules == 1) rows.push_back(line);
    }
    return rows;
}

std::string totals_line(const std::string& text) { return lines_of(text).back(); }

TEST(StandTable, PrintsAgeAndSiteClassAsIntegersAddingAHalf) {
    StringConsole c;
    STABLE(c.console, 24.5f, 12, 1000, 29.3067f, 2.96298f, 16.3034f, 1.8176f, 1);
    EXPECT_EQ(lines_of(c.screen.str())[0], "IDADE DO POVOAMENTO =  25");
    EXPECT_EQ(lines_of(c.file.str())[0].substr(0, 11), "IDADE =  25");
}

TEST(StandTable, NamesTheVolumesInTheFileOnly) {
    StringConsole with_bark, without_bark;
    STABLE(with_bark.console, 20, 12, 1000, 29.3067f, 2.96298f, 16.3034f, 1.8176f, 1);
    STABLE(without_bark.console, 20, 12, 1000, 29.3067f, 2.96298f, 16.3034f, 1.8176f, 0);
    EXPECT_EQ(lines_of(with_bark.file.str())[3], "     (Volumes com casca, corte a 0.15m)");
    EXPECT_EQ(lines_of(without_bark.file.str())[3], "");
    EXPECT_EQ(lines_of(without_bark.file.str())[4], "     (Volumes sem casca, corte a 0.15m)");
    EXPECT_EQ(with_bark.screen.str().find("Volumes"), std::string::npos);
}

TEST(StandTable, WithTheLocationAt145OrMoreHoldsOnlyTheFirstClass) {
    StringConsole c;
    STABLE(c.console, 60, 25, 1000, 40, 146, 10, 2, 1);
    const auto rows = class_rows(c.file.str());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].substr(0, 4), " 150");
}

TEST(StandTable, WithoutPrintedTreesShowsNoMeanHeight) {
    // 0.34 trees in the only class: nothing is printed, and the mean height of
    // no trees fills its field with asterisks.
    StringConsole c;
    STABLE(c.console, 60, 25, 1, 40, 146, 10, 2, 1);
    EXPECT_TRUE(class_rows(c.file.str()).empty());
    EXPECT_EQ(totals_line(c.file.str()), "            0.0         0.0  **********        0.00        0.00        0.00");
}

TEST(StandTable, WithAShapeBelow1ShowsNoBasalAreaForTheFirstClass) {
    // The basal-area density is infinite at the location: the first class's
    // basal area and the total fill with asterisks, everything else is shown.
    StringConsole c;
    STABLE(c.console, 20, 12, 1000, 25, 3, 12, 0.9f, 1);
    const auto rows = class_rows(c.file.str());
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].substr(17, 10), "**********");
    EXPECT_EQ(rows[1].find('*'), std::string::npos);
    const std::string totals = totals_line(c.file.str());
    EXPECT_EQ(totals.substr(17, 10), "**********");
    EXPECT_EQ(totals.find('*', 28), std::string::npos);
    EXPECT_EQ(c.screen.str().find("nan"), std::string::npos);
    EXPECT_EQ(c.screen.str().find("inf"), std::string::npos);
}

TEST(StandTable, EndsAtTheFirstFallingClassBelowHalfATree) {
    StringConsole c;
    STABLE(c.console, 20, 12, 1000, 29.3067f, 2.96298f, 16.3034f, 1.8176f, 1);
    const auto rows = class_rows(c.file.str());
    // 50 cm holds 1.5 trees, 55 cm less than half a tree: the table ends at 50.
    EXPECT_EQ(rows.back().substr(0, 4), "  50");
    EXPECT_EQ(class_rows(c.screen.str()), rows);
}

}  // namespace
}  // namespace talvek_console
