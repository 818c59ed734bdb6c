// The record table's rows and its limit of 34.
#include "results/record_table.h"

#include "shell/message_box_double.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace talvek {
namespace {

using testing::RecordingMessageBoxes;
using testing::ShownBox;

// The cursor stays on the row that appendRow adds, so the texts land in the last row, which is the
// one the record is taken from. "Total" itself is not recorded: texts 1 to 7 of this row become
// columns 3 to 9 of the record.
Grid tableWithTotal() {
    Grid g;
    g.setCols(8);
    g.appendRow();  // a class row, not read
    g.appendRow();
    const QStringList total{"Total", "725", "29.8", "12.6", "80.49", "65.71", "10.05", "4.74"};
    for (int c = 0; c < 8; ++c) {
        g.setCol(c);
        g.setText(total[c]);
    }
    return g;
}

TEST(RecordTable, ARowHoldsYearAgeCodeAndTheTotalTexts) {
    SharedState s;
    // gNTotais is the index of the last record, not a count, so -1 means none and two records
    // leave it at 1.
    s.gNTotais = -1;
    s.gAno = "2001";
    s.gSa = 15.0;
    RecordingMessageBoxes boxes;
    recordState(s, boxes, tableWithTotal(), RecordCode::StandTable);
    recordState(s, boxes, tableWithTotal(), RecordCode::AfterThinning);
    EXPECT_EQ(s.gNTotais, 1);
    const std::vector<std::string> first{"2001", "15", "AD", "725", "29.8", "12.6", "80.49", "65.71", "10.05", "4.74"};
    for (int c = 0; c < 10; ++c) EXPECT_EQ(s.gTotais[0][c].toText(), first[c]) << c;
    EXPECT_EQ(s.gTotais[1][2].toText(), "D");
    EXPECT_TRUE(s.gTotais[0][10].isEmpty());
    EXPECT_TRUE(boxes.shown.empty());
}

struct LimitCase {
    RecordCode code;
    const char* text;
};

void PrintTo(const LimitCase& k, std::ostream* os) { *os << (k.code == RecordCode::StandTable ? "AD" : "D"); }

class RecordLimit : public ::testing::TestWithParam<LimitCase> {};

// The 34 accepted records fill rows 0 to 33, and each carries its own index as age, so an
// overwritten or shifted row shows up.
TEST_P(RecordLimit, The35thAttemptWarnsOnceAndStoresNothing) {
    SharedState s;
    s.gNTotais = -1;
    RecordingMessageBoxes boxes;
    for (int i = 0; i < 34; ++i) {
        s.gSa = double(i);
        recordState(s, boxes, tableWithTotal(), RecordCode::StandTable);
    }
    EXPECT_EQ(s.gNTotais, 33);
    EXPECT_EQ(s.gTotais[33][1].toNumber(), 33);
    EXPECT_TRUE(boxes.shown.empty());

    // Age 99 occurs in no stored row; if the refused record replaced the last one, row 33 would no
    // longer read 33.
    s.gSa = 99.0;
    recordState(s, boxes, tableWithTotal(), GetParam().code);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, ShownBox::Information);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Limite máximo de simulações atingido"));
    EXPECT_EQ(boxes.shown[0].text, QString::fromUtf8(GetParam().text));

    recordState(s, boxes, tableWithTotal(), RecordCode::StandTable);
    recordState(s, boxes, tableWithTotal(), RecordCode::AfterThinning);
    EXPECT_EQ(boxes.shown.size(), 1u);  // silent after the limit
    // The index keeps rising on refused attempts: 33 plus three gives 36. It is therefore no row
    // number once it passes 33.
    EXPECT_EQ(s.gNTotais, 36);
    EXPECT_EQ(s.gTotais[33][1].toNumber(), 33);
    EXPECT_TRUE(s.gTotais[34][0].isEmpty());
    EXPECT_TRUE(s.gTotais[35][0].isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    BothTexts, RecordLimit,
    ::testing::Values(
        LimitCase{RecordCode::StandTable,
                  "Esta será a última simulação registada, pois foi atingido o limite de simulações registáveis..."},
        LimitCase{RecordCode::AfterThinning,
                  "Esta será a última simulação permitida, pois foi atingido o limite de simulações..."}));

}  // namespace
}  // namespace talvek
