// Every analytics event a match reaches, checked against the table of events and their
// properties over one scripted first match: the tutorial, the lifelines, the forgiven
// mistake, the climb to the top, the results and the way home.
#include "match/MatchWorld.h"
#include "platform/services/Analytics.h"

namespace {

using Props = std::vector<std::pair<std::string, std::string>>;

// One event as sent: its service, name, text properties and integer parameters.
struct Seen {
    std::string service, name;
    Props props;
    std::vector<std::pair<std::string, long long>> numbers;
};

std::vector<Seen> SentSoFar() {
    std::vector<Seen> out;
    for (const auto& e : tw::Analytics::Sent())
        out.push_back({e.service, e.name, e.properties, e.numbers});
    return out;
}

int Count(const std::vector<Seen>& sent, const std::string& name, const Props& props) {
    int n = 0;
    for (const Seen& e : sent)
        n += e.service == "events" && e.name == name && e.props == props;
    return n;
}

TEST(AnalyticsTable, AFirstMatchSendsEveryEventOnItsPathWithItsProperties) {
    MatchWorld w;
    w.profile->fiftyFiftyCount = 1;
    w.profile->audienceVoteCount = 1;
    w.profile->expertSuggestCount = 1;
    w.OpenMatch(2);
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
        w.world.RunFor(0.5);
        auto* levels = tw::FindObjectOfType<PlayerLevelManager>();
        if (levels && levels->IsAnimationPlaying)
            w.AfterLevelUp();
        if (w.Active("Canvas/TutorialPanel"))
            w.Run("tap Canvas/TutorialPanel/Card/OkButton");
    };
    for (int step = 0; step < 14; ++step) {
        SCOPED_TRACE(step);
        w.AnswerRight();
        if (step == 13)
            break;
        settle();
        w.Continue();
        settle();
    }
    const auto dollars = w.questions().dollarPoints;
    ASSERT_TRUE(w.world.RunUntil([&] { return w.Active("Canvas/HighScorePanel"); }, 15));
    w.Run("tap Canvas/HighScorePanel/Card/CloseButton");
    w.ResultsThenHome();
    ASSERT_TRUE(w.world.RunUntil([&] { return w.world.ActiveScene().name == "MainPage"; }, 10));

    const std::vector<Seen> sent = SentSoFar();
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
    for (const Row& row : table) {
        std::string what = row.name;
        for (const auto& [k, v] : row.props)
            what += " " + k + "=" + v;
        EXPECT_EQ(Count(sent, row.name, row.props), row.times) << what;
    }
    EXPECT_EQ(dollars[13], 1000000);
    int questionEvents = 0;
    for (const Seen& e : sent)
        questionEvents += e.name == "QuestionPlayed";
    EXPECT_EQ(questionEvents, 14);

    // The cloud platform's level start of the way home through the level loader, with the
    // level being played; the match's prize is paid at once, without the counted arrival
    // whose end logs earned coins.
    std::vector<Seen> cloud;
    for (const Seen& e : sent)
        if (e.service == "cloud")
            cloud.push_back(e);
    ASSERT_EQ(cloud.size(), 1u);
    EXPECT_EQ(cloud[0].name, "level_start");
    EXPECT_EQ(cloud[0].numbers,
              (std::vector<std::pair<std::string, long long>>{{"level_number", 2}}));
}

}  // namespace
