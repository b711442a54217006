// Restarts inside the game screen: the rematch that runs the screen's start-up again, also
// after a climb that reached the top.
#include "match/MatchWorld.h"

namespace {

// What an accepted rematch does: both components start again on the same screen.
void Restart(MatchWorld& w) {
    w.ladder().StopAllCoroutines();
    w.controller().StopAllCoroutines();
    w.questions().StartUp();
    w.controller().StartUp();
}

TEST(MatchRestart, TheFirstQuestionAfterARematchIsTheNewDecksEntryAtTheOldStep) {
    MatchWorld w;
    w.TutorialDone();
    w.OpenMatch(5);
    w.UntilAnswerable();
    w.state().opponent = 9;
    w.Climb(3);
    w.AnswerWrong();
    ASSERT_TRUE(w.world.RunUntil([&] { return w.Active("Canvas/LadderPanel"); }, 3));
    ASSERT_EQ(w.ladder().currentPos(), 3);
    const deck::StatementList before = w.questions().StatementQuestionList;

    Restart(w);
    gameplay& q = w.questions();
    EXPECT_NE(q.StatementQuestionList, before);
    EXPECT_EQ(q.StatementOnScreen(), q.StatementQuestionList[3]);
    EXPECT_EQ(w.ladder().currentPos(), 0);
    w.UntilAnswerable();
    w.AnswerRight();
    w.Continue();
    // Entry 0 is never asked; entry 1 follows.
    EXPECT_EQ(q.StatementOnScreen(), q.StatementQuestionList[1]);
}

TEST(MatchRestart, ARestartAfterTheTopStepAsksTheFirstEntry) {
    MatchWorld w;
    w.TutorialDone();
    w.OpenMatch(9);
    w.UntilAnswerable();
    for (int step = 0; step < 14; ++step) {
        w.AnswerRight();
        if (step < 13)
            w.Continue();
    }
    ASSERT_TRUE(w.world.RunUntil([&] { return w.ladder().currentPos() == 14; }, 3));
    Restart(w);
    gameplay& q = w.questions();
    ASSERT_EQ(q.StatementQuestionList.size(), 14u);
    EXPECT_EQ(q.StatementOnScreen(), q.StatementQuestionList[0]);
    EXPECT_EQ(w.questions().QuestionMode3->text, q.StatementQuestionList[0]->statement);
    w.UntilAnswerable();
    w.AnswerRight();
    w.Continue();
    EXPECT_EQ(w.ladder().currentPos(), 1);
}

}  // namespace
