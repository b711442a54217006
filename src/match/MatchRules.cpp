/*
 * Works out match decisions from the arguments alone, storing nothing, so calls may come in any
 * order. A forgiven wrong answer leaves JudgeAnswer as Right; only `right` and `chance` tell it
 * from a true one.
 */
#include "match/MatchRules.h"

namespace matchrules {

Judgement JudgeAnswer(const MatchState& state, int pressed, int rightOption, bool tutorialPending,
                      bool advertReady) {
    Judgement j;
    j.right = pressed == rightOption;
    if (j.right) {
        j.result = AnswerResult::Right;
        return j;
    }
    if (tutorialPending && state.step <= state.opponent)
        j.chance = SecondChance::Free;
    else if (advertReady)
        j.chance = SecondChance::ForAdvert;
    j.result = j.chance == SecondChance::None ? AnswerResult::Wrong : AnswerResult::Right;
    return j;
}

VersusResult Versus(int reached, int opponent) {
    if (reached > opponent)
        return VersusResult::Win;
    if (reached == opponent)
        return VersusResult::Tie;
    return VersusResult::Loss;
}

MatchOutcome Outcome(int reached, int opponent, bool lastLevel) {
    // On the last level a full ladder wins even against an equal or higher count, so this test
    // comes before the tie.
    if ((reached == ladder::kRungs && lastLevel) || reached > opponent)
        return MatchOutcome::Win;
    if (reached == opponent)
        return MatchOutcome::Tie;
    return MatchOutcome::Loss;
}

std::optional<int> LadderPrize(int reached, VersusResult versus,
                               const std::array<int, ladder::kRungs>& coinPoints) {
    if (reached < 2 || reached > ladder::kRungs || versus == VersusResult::Loss)
        return std::nullopt;
    return coinPoints[reached - 1];
}

int LevelScore(const ScoreInputs& in) {
    const float score =
        (in.timePoints * 0.5f + static_cast<float>(in.level) * in.timePointsIncrementer) *
            in.questionsShown +
        static_cast<float>(in.heartPoints) * (in.lives + 1);
    // The cast drops the fraction: 3 time points, level 2, increment 1, 5 questions, 10 heart
    // points and 1 life give 37.5, so 37.
    return static_cast<int>(score);
}

}  // namespace matchrules
