// The match report: each match scored from its own rounds, totals per side.
#include <gtest/gtest.h>

#include <string>

#include "game/bots/MatchReport.h"

// Each round carries its winner's side index, a length and one pair of counts per side, and
// addMatch closes the rounds added since the previous match. The 14 rounds give Player1 14 x 3 =
// 42 shots and 14 x 1 = 14 hits; its 3 + 5 round wins make 8.
TEST(MatchReport, ScoresEachMatchFromItsOwnRoundsAndTotalsTheSides) {
    MatchReport report({"Player1", "Bot"});
    const int first[] = {1, 0, 1, 1, 0, 1, 0, 1};
    const int second[] = {0, 0, 0, 0, 1, 0};
    for (int winner : first) report.addRound({winner, 10.0f, {3, 4}, {1, 2}});
    report.addMatch(1);
    for (int winner : second) report.addRound({winner, 10.0f, {3, 4}, {1, 2}});
    report.addMatch(0);

    const std::string text = report.text();
    EXPECT_NE(text.find("match 1: Bot wins 5-3"), std::string::npos) << text;
    EXPECT_NE(text.find("match 2: Player1 wins 5-1"), std::string::npos) << text;
    EXPECT_NE(text.find("Player1: 8 rounds won, 42 shots, 14 hits"), std::string::npos) << text;
    EXPECT_NE(text.find("Bot: 6 rounds won, 56 shots, 28 hits"), std::string::npos) << text;
}

TEST(MatchReport, AGivenUpMatchEndsItsRoundsWithoutAWinner) {
    MatchReport report({"Player1", "Bot"});
    // Side 0 wins once and side 1 twice, so the abandoned match reads 1-2 in side order, not
    // winner first.
    for (int winner : {0, 1, 1}) report.addRound({winner, 12.5f, {}, {}});
    report.abandonMatch(240.0f);
    for (int winner : {1, 1, 1, 1, 1}) report.addRound({winner, 12.5f, {}, {}});
    report.addMatch(1);
    const std::string text = report.text();
    // The abandoned match still uses up number 1, and its rounds must not leak into match 2's 5-0.
    EXPECT_NE(text.find("match 1: given up at 1-2, a round stalled for 240 s"), std::string::npos) << text;
    EXPECT_NE(text.find("match 2: Bot wins 5-0"), std::string::npos) << text;
    EXPECT_NE(text.find("1 matches won"), std::string::npos) << text;
}
