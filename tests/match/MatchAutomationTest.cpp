// The match in the automation script and in the state dump.
#include "match/MatchWorld.h"
#include "platform/automation/Dump.h"
#include "platform/json/Value.h"

namespace {

TEST(MatchAutomation, AnswerPressesTheKindOfOptionAskedForThroughTheEventSystem) {
    MatchWorld w;
    w.TutorialDone();
    std::vector<bool> answers;
    gameplay::OnAnswerClicked.Connect(w.all, [&](bool right) { answers.push_back(right); });
    w.OpenMatch();
    // During the countdown the ladder covers the options: the command waits for them.
    EXPECT_FALSE(OptionsTakeTaps(w.questions()));
    w.AnswerWrong();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_GE(w.world.time(), 3.0);
    // No option takes taps until the next match: the command says so when it gives up.
    tw::ScriptResult r = w.runner.Execute("answer right 1");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "no right option took taps within 1 s");
    EXPECT_FALSE(w.runner.Execute("answer maybe").ok);
}

TEST(MatchAutomation, AnswerRightClimbsAndTheDumpShowsTheMatch) {
    MatchWorld w;
    w.TutorialDone();
    w.OpenMatch(2);
    auto state = [&] {
        auto dump = tw::json::Value::Parse(tw::Dump::ToJson(w.world));
        EXPECT_TRUE(dump.has_value());
        return dump ? (*dump)["state"]["match"] : tw::json::Value();
    };
    tw::json::Value before = state();
    EXPECT_FALSE(before["answerable"].asBool());
    EXPECT_EQ(before["statements"].size(), 14u);
    EXPECT_EQ(before["coinPoints"].at(13).asInt(), 1000);
    EXPECT_EQ(before["dollarPoints"].at(0).asInt(), 500);
    w.UntilAnswerable();
    tw::json::Value open = state();
    EXPECT_TRUE(open["answerable"].asBool());
    EXPECT_EQ(open["rightanswerbutton"].asInt(), w.questions().rightanswerbutton);
    EXPECT_EQ(open["enemyrightquestions"].asInt(), w.questions().enemyrightquestions());
    EXPECT_EQ(open["totaltimeavailable"].asInt(), 20);
    EXPECT_FALSE(open["Pause"].asBool());
    w.AnswerRight();
    w.Continue();
    tw::json::Value after = state();
    EXPECT_EQ(after["currentPos"].asInt(), 1);
    EXPECT_EQ(after["statements"].at(1)["statement"].asString(),
              w.questions().StatementOnScreen()->statement);
}

}  // namespace
