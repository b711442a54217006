// Every analytics event a match reaches, checked against the table of events and their
// properties: over one scripted first match (the tutorial, the lifelines, the forgiven
// mistake, the climb to the top, the results and the way home), and over the other ways a
// match goes (second chances, the rematch, the wheel, the rating, playing again, leaving).
#include "match/MatchWorld.h"
#include "platform/services/Analytics.h"
#include "platform/services/ads/AdNetwork.h"

namespace {

using Props = std::vector<std::pair<std::string, std::string>>;

// One event as sent: its service, name, text properties and integer parameters.
struct Seen {
    std::string service, name;
    Props props;
    std::vector<std::pair<std::string, long long>> numbers;
};

// Copies the log, so the counts made later are not changed by events sent or a reset made after
// this call.
std::vector<Seen> SentSoFar() {
    std::vector<Seen> out;
    for (const auto& e : tw::Analytics::Sent())
        out.push_back({e.service, e.name, e.properties, e.numbers});
    return out;
}

// Properties are compared as a whole list, order included: an event with one property more, one
// fewer or the same ones in another order is not counted. Events of other services are skipped
// even under the same name.
int Count(const std::vector<Seen>& sent, const std::string& name, const Props& props) {
    int n = 0;
    for (const Seen& e : sent)
        n += e.service == "events" && e.name == name && e.props == props;
    return n;
}

// Plays one match from the tutorial to the home screen through taps, then compares the whole log
// with a table of expected counts. The steps follow the order in which the screens open, as each
// tap needs its panel to be showing.
TEST(AnalyticsTable, AFirstMatchSendsEveryEventOnItsPathWithItsProperties) {
    MatchWorld w;
    // One of each lifeline lets the three taps further down take effect.
    w.profile->fiftyFiftyCount = 1;
    w.profile->audienceVoteCount = 1;
    w.profile->expertSuggestCount = 1;
    w.OpenMatch(2);
    // Read while the match screen exists; the expected LevelName and LevelNumber values in the
    // table are built from it after the scene has gone.
    const std::string level = w.questions().levelnametoptext->text;
    ASSERT_FALSE(level.empty());
    w.Run("tap Canvas/TutorialPanel/Card/OkButton");
    w.UntilAnswerable();
    w.world.RunFor(2);  // the lifeline badges are refreshed 1.5 s after the start

    const std::string strip = "tap Canvas/MatchScreen/LifelinePanel/";
    w.Run(strip + "FiftyFifty");
    w.Run(strip + "AudienceVote");
    w.Run("tap Canvas/AudienceVotePanel/Card/OkButton");
    w.Run(strip + "Expert");
    w.Run("tap Canvas/ExpertPanel/Card/OkButton");
    w.AnswerWrong();
    w.Run("tap Canvas/FirstMistakePanel/Card/OkButton");

    // A level-up notice holds taps while it shows; the tutorial's texts wait for their OK.
    auto settle = [&] {
        // Half a second gives a notice time to appear. The level-up is dealt with before the
        // tutorial, because its animation would swallow the tap on the tutorial's OK button.
        w.world.RunFor(0.5);
        auto* levels = tw::FindObjectOfType<PlayerLevelManager>();
        if (levels && levels->IsAnimationPlaying)
            w.AfterLevelUp();
        if (w.Active("Canvas/TutorialPanel"))
            w.Run("tap Canvas/TutorialPanel/Card/OkButton");
    };
    // Steps 0 to 13 give 14 right answers. The last one ends the climb, so the loop leaves before
    // Continue, which would have no next question to go to. Settling happens on both sides of
    // Continue, since a notice or a tutorial text can come up after the answer as well as with the
    // new question.
    for (int step = 0; step < 14; ++step) {
        SCOPED_TRACE(step);
        w.AnswerRight();
        if (step == 13)
            break;
        settle();
        w.Continue();
        settle();
    }
    // Taken before the way home replaces the scene that holds the questions.
    const auto dollars = w.questions().dollarPoints;
    ASSERT_TRUE(w.world.RunUntil([&] { return w.Active("Canvas/HighScorePanel"); }, 15));
    w.Run("tap Canvas/HighScorePanel/Card/CloseButton");
    w.ResultsThenHome();
    ASSERT_TRUE(w.world.RunUntil([&] { return w.world.ActiveScene().name == "MainPage"; }, 10));

    const std::vector<Seen> sent = SentSoFar();
    // A row with times 0 states that the event must be absent, so the same comparison covers what
    // was sent and what was not.
    struct Row {
        std::string name;
        Props props;
        int times;
    };
    std::vector<Row> table = {
        {"Tutorial End", {}, 1},
        {"ViewOpen", {{"name", "Gamepage"}}, 1},
        {"LevelPlayed", {{"LevelName", level}}, 1},
        {"ButtonClicked", {{"name", "FiftyFifty"}}, 1},
        {"ButtonClicked", {{"name", "AudienceVote"}}, 1},
        {"ButtonClicked", {{"name", "Audience Vote Ok Clicked"}}, 1},
        {"ButtonClicked", {{"name", "ShowExperts"}}, 1},
        {"ButtonClicked", {{"name", "ExpertPanelOK"}}, 1},
        {"Another chance on first match", {}, 1},
        {"ButtonClicked", {{"name", "ChancePanelOKClicked"}}, 1},
        {"Tutorial Start", {}, 1},
        {"MillionWon", {{"LevelNumber", level}}, 1},
        {"ViewOpen", {{"name", "Gameover"}}, 1},
        {"ButtonClicked", {{"name", "GameoverReturnHome"}}, 1},
        {"ViewOpen, HomePage", {}, 1},
        // Not on this path.
        {"Another chance", {}, 0},
        {"ButtonClicked", {{"name", "TryAgainWatchVideo"}}, 0},
        {"ButtonClicked", {{"name", "ReturnMenuBackBtn"}}, 0},
    };
    // Every question dealt, the first one included, with its rung's number and dollar value.
    for (int rung = 0; rung < 14; ++rung)
        table.push_back({"QuestionPlayed",
                         {{"LevelName", level},
                          {"QuestionNumber", std::to_string(rung + 1)},
                          {"Price", std::to_string(dollars[rung])}},
                         1});
    // The label names the failing row in full, for example "QuestionPlayed LevelName=...
    // QuestionNumber=3 Price=...", because many rows share an event name.
    for (const Row& row : table) {
        std::string what = row.name;
        for (const auto& [k, v] : row.props)
            what += " " + k + "=" + v;
        EXPECT_EQ(Count(sent, row.name, row.props), row.times) << what;
    }
    // Index 13 is the fourteenth and top rung, the one behind the MillionWon row.
    EXPECT_EQ(dollars[13], 1000000);
    // The rows above each ask for one event per rung. A total of 14 also rules out a question
    // event whose properties fit no row, such as a fifteenth deal or a wrong price.
    int questionEvents = 0;
    for (const Seen& e : sent)
        questionEvents += e.name == "QuestionPlayed";
    EXPECT_EQ(questionEvents, 14);

    // The cloud platform's level start of the way home through the level loader, with the
    // level being played; the match's prize is paid at once, without the counted arrival
    // whose end logs earned coins.
    std::vector<Seen> cloud;
    // The count helper looks at the "events" service alone, so the cloud events are picked out
    // here and checked by their integer parameters.
    for (const Seen& e : sent)
        if (e.service == "cloud")
            cloud.push_back(e);
    ASSERT_EQ(cloud.size(), 1u);
    EXPECT_EQ(cloud[0].name, "level_start");
    EXPECT_EQ(cloud[0].numbers,
              (std::vector<std::pair<std::string, long long>>{{"level_number", 2}}));
}

// A match on level 1 against an opponent who answers `opponent` questions right; adverts
// fill, the tutorial is behind the player.
struct Played {
    MatchWorld w;
    // The profile, the adverts and the level cost are set before the match opens, as it starts
    // from them. A playedBefore above 0 stands for a player who has finished matches already.
    explicit Played(int opponent, int playedBefore = 0) {
        w.TutorialDone();
        w.FillAds();
        w.profile->gamePlayedCount = playedBefore;
        w.profile->playerCash = 5000;
        w.profile->shuffleCount = 1;
        NextLevel::CurrentLevelCoinCost = 100;
        w.OpenMatch(1);
        w.UntilAnswerable();
        // Written into the running match, so the case and not chance decides whether the player's
        // score wins or loses.
        w.state().opponent = opponent;
        // Comes last, so events sent while the match was opening do not count towards a case.
        tw::Analytics::Reset();
    }
    // Right answers, closing the in-match adverts that follow every third one.
    void Climb(int right) { w.ClimbClosingAds(right); }
    // Runs until `panel` shows, closing the high-score notice and adverts on the way.
    void Until(const std::string& panel) {
        // The condition does work as well as testing: while the world runs, it closes whatever
        // covers the awaited panel, for up to 30 seconds. A failed ASSERT returns from this helper
        // alone, so the calling case still carries on with its next step.
        ASSERT_TRUE(w.world.RunUntil(
            [&] {
                if (tw::AdNetwork::Showing() == tw::AdFormat::Interstitial)
                    tw::AdNetwork::CloseShowing();
                if (w.Active("Canvas/HighScorePanel"))
                    w.Run("tap Canvas/HighScorePanel/Card/CloseButton");
                return w.Active(panel);
            },
            30))
            << panel;
    }
};

// Each case is a script played in a world of its own, followed by a check that the listed events
// were sent exactly once. Other events may occur in the log without failing the case.
TEST(AnalyticsTable, TheOtherWaysOfAMatchSendTheirEvents) {
    using Row = std::pair<std::string, Props>;
    auto clicked = [](const std::string& name) { return Row{"ButtonClicked", {{"name", name}}}; };
    struct Case {
        const char* what;
        std::function<void(Played&)> play;
        int opponent;
        int playedBefore;
        std::vector<Row> once;  // each sent exactly once
    };
    // The two numbers after each script are the opponent's right answers and the matches played
    // before. Together with the length of the climb they choose which panels follow.
    const Case cases[] = {
        {"a second chance watched, then one declined",
         [](Played& m) {
             // Two mistakes are needed: the first is forgiven for an advert watched to its end,
             // the second is declined. "Another chance" is therefore expected once, not twice.
             m.w.AnswerWrong();
             m.w.Run("tap Canvas/TryAgainPanel/Card/WatchButton");
             m.w.Run("ad finish");
             m.w.world.RunFor(1.5);
             m.w.AnswerWrong();
             m.w.Run("tap Canvas/TryAgainPanel/Card/NoThanksButton");
         },
         6,
         0,
         {clicked("TryAgainWatchVideo"),
          {"Another chance", {}},
          clicked("TryAgainWatchVideoNoThanks")}},
        {"the question changed, then the match left by its back arrow",
         [](Played& m) {
             // The lifeline badges are refreshed 1.5 s after the start, so the tap waits until
             // that is over.
             m.w.world.RunFor(2);
             m.w.Run("tap Canvas/MatchScreen/LifelinePanel/ChangeQuestion");
             m.w.Run("tap Canvas/TopBar/BackButton");
             m.w.Run("tap Canvas/PausePanel/Card/LeaveButton");
         },
         6,
         0,
         {clicked("ShuffleQuestion"), clicked("ReturnMenuBackBtn")}},
        {"a rematch declined",
         [](Played& m) {
             // Two right answers against the opponent's six lose the match, which leads to the
             // rematch offer.
             m.Climb(2);
             m.w.AnswerWrong();
             m.w.Run("tap Canvas/TryAgainPanel/Card/NoThanksButton");
             m.Until("Canvas/RematchPanel");
             m.w.Run("tap Canvas/RematchPanel/Card/NoButton");
         },
         6,
         0,
         {clicked("TryAgainWatchVideoNoThanks"), clicked("RematchNoButton")}},
        {"a win with the wheel's advert watched",
         [](Played& m) {
             // Eight right answers against two win the match, and the wheel is offered instead of
             // a rematch.
             m.Climb(8);
             m.w.AnswerWrong();
             m.w.Run("tap Canvas/TryAgainPanel/Card/NoThanksButton");
             m.Until("Canvas/LuckyWheelPanel");
             m.w.Run("tap Canvas/LuckyWheelPanel/Card/WatchButton");
         },
         2,
         0,
         {clicked("DoubleCoinButton")}},
        {"the top of the ladder, and too few gems for the locked next level",
         [](Played& m) {
             // Fourteen right answers end the match at the top, so no mistake or declined second
             // chance is needed to get to the wheel.
             m.Climb(14);
             m.Until("Canvas/LuckyWheelPanel");
             m.w.Run("tap Canvas/LuckyWheelPanel/Card/NoButton");
             m.Until("Canvas/ResultsPanel");
             m.w.AfterLevelUp();
             // Set when the results are already showing, right before the tap, so the button meets
             // a locked level that costs 50 gems and a player who has none.
             NextLevel::IsNextLevelUnlocked = false;
             NextLevel::NextLevelGemValue = 50;
             m.w.profile->playerGem = 0;
             m.w.Run("wait-active Canvas/ResultsPanel/Card/NextLevelButton 10");
             m.w.Run("tap Canvas/ResultsPanel/Card/NextLevelButton");
             m.w.Run("wait-active Canvas/InsufficientGemPanel 2");
             m.w.Run("tap Canvas/InsufficientGemPanel/Card/OkButton");
         },
         2,
         0,
         {clicked("InSufficient Gem Ok Clicked")}},
        {"the rating given, then the same level again",
         [](Played& m) {
             // One right answer against one is a draw, and this is the one case with an earlier
             // match played; the rating panel is expected on this path.
             m.Climb(1);
             m.w.AnswerWrong();
             m.w.Run("tap Canvas/TryAgainPanel/Card/NoThanksButton");
             m.Until("Canvas/RatingPanel");
             m.w.Run("tap Canvas/RatingPanel/Card/RateButton");
             m.Until("Canvas/ResultsPanel");
             m.w.AfterLevelUp();
             m.w.Run("wait-active Canvas/ResultsPanel/Card/PlayAgainButton 10");
             m.w.Run("tap Canvas/ResultsPanel/Card/PlayAgainButton");
         },
         1,
         1,
         {clicked("RateUsClicked"), {"ViewOpen", {{"name", "Gameover"}}}, clicked("PlayAgain")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew on each pass, so the profile, the match and the event log start fresh and a
        // count of 1 cannot include an earlier case.
        Played m(c.opponent, c.playedBefore);
        c.play(m);
        // One more second lets events that follow the last tap reach the log before it is copied.
        m.w.world.RunFor(1);
        const std::vector<Seen> sent = SentSoFar();
        for (const auto& [name, props] : c.once) {
            std::string what = name + (props.empty() ? "" : " " + props[0].second);
            EXPECT_EQ(Count(sent, name, props), 1) << what;
        }
    }
}

// The opponent's reply is left open, so the test asks for one reply of either kind: accepted 1 and
// rejected 0, or the reverse. Both sent, or neither, fails.
TEST(AnalyticsTable, ARematchAskedForIsAcceptedOrRejectedOnce) {
    Played m(6);
    m.Climb(2);
    m.w.AnswerWrong();
    m.w.Run("tap Canvas/TryAgainPanel/Card/NoThanksButton");
    m.Until("Canvas/RematchPanel");
    m.w.Run("tap Canvas/RematchPanel/Card/YesButton");
    // The reply does not come with the tap; 16 seconds leave time for it to arrive.
    m.w.world.RunFor(16);
    const std::vector<Seen> sent = SentSoFar();
    EXPECT_EQ(Count(sent, "ButtonClicked", {{"name", "RematchOK"}}), 1);
    EXPECT_EQ(Count(sent, "Rematch Accepted", {}) + Count(sent, "Rematch Rejected", {}), 1);
}

}  // namespace
