// The rules that decide a match, case by case: an answer judged with its second chance, the
// versus result, the results panel's outcome, the ladder's prize and a won level's score.
#include <gtest/gtest.h>

#include "match/MatchRules.h"

namespace {

// Sets just the step and the opponent and leaves the rest of MatchState at its defaults, so the
// table rows below differ in nothing else.
MatchState At(int step, int opponent) {
    MatchState s;
    s.step = step;
    s.opponent = opponent;
    return s;
}

// JudgeAnswer gives three linked values: whether the pressed option was right, which second chance
// it brings, and the result the match goes on with. A mistake that brings a chance keeps right
// false but has the result Right, so the two must not be read as the same thing. Wrong comes out
// only when no chance is left.
TEST(MatchRules, AnAnswerIsJudgedWithTheSecondChanceItBrings) {
    struct Case {
        const char* name;
        int pressed, step, opponent;
        bool tutorialPending, advertReady;
        bool right;
        SecondChance chance;
        AnswerResult result;
    };
    // During the tutorial a mistake is free while the step is not past the opponent: 3 against 5
    // and 5 against 5 are free, and the free chance goes before a ready advert. At 6 against 5 the
    // advert is needed again.
    const Case cases[] = {
        {"right", 2, 3, 5, false, true, true, SecondChance::None, AnswerResult::Right},
        {"right in the tutorial", 2, 0, 5, true, false, true, SecondChance::None,
         AnswerResult::Right},
        {"wrong, nothing to save it", 1, 3, 5, false, false, false, SecondChance::None,
         AnswerResult::Wrong},
        {"wrong with an advert", 1, 3, 5, false, true, false, SecondChance::ForAdvert,
         AnswerResult::Right},
        {"wrong in the tutorial, behind", 1, 3, 5, true, false, false, SecondChance::Free,
         AnswerResult::Right},
        {"wrong in the tutorial, level", 1, 5, 5, true, true, false, SecondChance::Free,
         AnswerResult::Right},
        {"wrong in the tutorial, ahead, advert", 1, 6, 5, true, true, false,
         SecondChance::ForAdvert, AnswerResult::Right},
        {"wrong in the tutorial, ahead", 1, 6, 5, true, false, false, SecondChance::None,
         AnswerResult::Wrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The literal 2 is the right option, so a row that presses 2 is right and one that presses
        // 1 is wrong.
        const matchrules::Judgement j = matchrules::JudgeAnswer(
            At(c.step, c.opponent), c.pressed, 2, c.tutorialPending, c.advertReady);
        EXPECT_EQ(j.right, c.right);
        EXPECT_EQ(j.chance, c.chance);
        EXPECT_EQ(j.result, c.result);
    }
}

// Outcome follows Versus except for a tie on the last level: 14 against 14 stays a Tie for Versus
// but becomes a Win for Outcome. The last level does not rescue a loss, as 13 against 14 shows.
TEST(MatchRules, TheClimbAgainstTheOpponentWinsTiesOrLoses) {
    struct Case {
        int reached, opponent;
        bool lastLevel;
        VersusResult versus;
        MatchOutcome outcome;
    };
    const Case cases[] = {
        {0, 0, false, VersusResult::Tie, MatchOutcome::Tie},
        {4, 5, false, VersusResult::Loss, MatchOutcome::Loss},
        {5, 5, false, VersusResult::Tie, MatchOutcome::Tie},
        {6, 5, false, VersusResult::Win, MatchOutcome::Win},
        {14, 14, false, VersusResult::Tie, MatchOutcome::Tie},
        {14, 14, true, VersusResult::Tie, MatchOutcome::Win},
        {13, 14, true, VersusResult::Loss, MatchOutcome::Loss},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reached << " against " << c.opponent);
        EXPECT_EQ(matchrules::Versus(c.reached, c.opponent), c.versus);
        EXPECT_EQ(matchrules::Outcome(c.reached, c.opponent, c.lastLevel), c.outcome);
    }
    // The numbers the ladder and the dump keep.
    EXPECT_EQ(static_cast<int>(VersusResult::Win), 1);
    EXPECT_EQ(static_cast<int>(VersusResult::Loss), 2);
    EXPECT_EQ(static_cast<int>(VersusResult::Tie), 3);
    EXPECT_EQ(static_cast<int>(MatchOutcome::Win), 0);
    EXPECT_EQ(static_cast<int>(MatchOutcome::Tie), 1);
    EXPECT_EQ(static_cast<int>(MatchOutcome::Loss), 2);
}

// Rungs count from 1 and the array from 0, so reaching 2 pays coins[1], which is 20, and reaching
// 14 pays coins[13], which is 140. A tie pays like a win. Step 1, a loss and a step of 15 give
// nullopt, not a prize of zero.
TEST(MatchRules, TheLadderPaysTheReachedRungOfAMatchNotLostFromTheSecondStepOn) {
    std::array<int, ladder::kRungs> coins{};
    for (int i = 0; i < ladder::kRungs; ++i)
        coins[i] = (i + 1) * 10;
    struct Case {
        int reached;
        VersusResult versus;
        std::optional<int> prize;
    };
    const Case cases[] = {
        {0, VersusResult::Tie, std::nullopt},
        {1, VersusResult::Win, std::nullopt},
        {2, VersusResult::Win, 20},
        {2, VersusResult::Tie, 20},
        {7, VersusResult::Loss, std::nullopt},
        {14, VersusResult::Win, 140},
        {15, VersusResult::Win, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reached);
        EXPECT_EQ(matchrules::LadderPrize(c.reached, c.versus, coins), c.prize);
    }
}

TEST(MatchRules, AWonLevelScoresTimeAndLevelPerQuestionAndItsHearts) {
    struct Case {
        matchrules::ScoreInputs in;
        int score;
    };
    // The second row works out as (1.65 + 10) * 14 + 50 = 213.1, cut to 213. In the third the time
    // part is 0.5 * 4 = 2, and the remaining 150 is the 50 once plus once more for each of the two
    // hearts.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, 0},
        {{3.3f, 2, 5, 14, 50, 0}, static_cast<int>((3.3f * 0.5f + 10) * 14 + 50)},
        {{1, 0, 5, 4, 50, 2}, 152},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchrules::LevelScore(c.in), c.score);
}

}  // namespace
