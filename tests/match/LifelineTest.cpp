// The lifelines on the question on screen: the audience's shares and highlight, fifty-fifty,
// the expert, the paid hints and their stocks, the marks on the options and the vote bars.
#include <algorithm>
#include <array>

#include "match/AudienceShares.h"
#include "match/MatchWorld.h"
#include "platform/engine/Random.h"
#include "platform/ui/Graphic.h"

namespace {

int EnabledWrong(gameplay& q) {
    int n = 0;
    for (int i = 0; i < 4; ++i)
        n += i != q.rightanswerbutton && q.FlagButtonMode3[i]->interactable;
    return n;
}

struct LifelineMatch {
    MatchWorld w;
    LifelineMatch() {
        w.TutorialDone();
        w.profile->playerCash = 1000;
        w.OpenMatch(1);
        w.UntilAnswerable();
    }
};

// The lifeline strip of the match screen.
const std::string kStrip = "Canvas/MatchScreen/LifelinePanel/";

// Opens a match with these stocks of the two lifelines and lets the strip's badges show them
// (they are refreshed 1.5 s after the start).
void OpenWithStocks(MatchWorld& w, int audienceVotes, int expertSuggestions) {
    w.TutorialDone();
    w.profile->audienceVoteCount = audienceVotes;
    w.profile->expertSuggestCount = expertSuggestions;
    w.OpenMatch(1);
    w.UntilAnswerable();
    w.world.RunFor(2);
}

// The option button an indicator sits on: the marker's or label's parent's parent.
tw::GameObject* OptionOf(const tw::Ref<tw::GameObject>& indicator) {
    return indicator->parent()->parent();
}

}  // namespace

TEST(AudienceShares, TheWorkedExamplesAndTheirHighlight) {
    EXPECT_EQ(audience::ClearVote(80, 5, 6), (audience::Shares{80, 10, 6, 4}));
    EXPECT_EQ(audience::SplitVote(40, 1, 9), (audience::Shares{40, 2, 40, 18}));
    EXPECT_EQ(audience::InButtonOrder({80, 10, 6, 4}, 2), (std::array<int, 4>{10, 6, 80, 4}));
    EXPECT_EQ(audience::Highlighted({10, 6, 80, 4}), 2);
    EXPECT_EQ(audience::Highlighted({40, 2, 40, 18}), -1);
}

TEST(AudienceShares, AClearVoteAlwaysHighlightsTheRightAnswerASplitOneNever) {
    tw::Random::InitState(7);
    int clear = 0, split = 0;
    for (int i = 0; i < 2000; ++i) {
        const audience::Shares s = audience::Draw();
        EXPECT_EQ(s[0] + s[1] + s[2] + s[3], 100);
        for (int v : s)
            EXPECT_GE(v, 0);
        const int right = i % 4;
        const int lit = audience::Highlighted(audience::InButtonOrder(s, right));
        if (s[0] >= 70) {
            ++clear;
            EXPECT_EQ(lit, right);
        } else {
            ++split;
            EXPECT_EQ(lit, -1);
        }
    }
    EXPECT_GT(clear, split * 2);
    EXPECT_GT(split, 0);
}

TEST(Lifelines, FiftyFiftyTwiceLeavesOnlyTheRightAnswerAndCostsTwo) {
    LifelineMatch m;
    gamemanagermain& gm = m.w.controller();
    gm.state().stocks.fiftyFiftyCount = 3;
    gm.FiftyFifty();
    EXPECT_EQ(EnabledWrong(m.w.questions()), 1);
    gm.FiftyFifty();
    EXPECT_EQ(EnabledWrong(m.w.questions()), 0);
    EXPECT_TRUE(m.w.questions().FlagButtonMode3[m.w.questions().rightanswerbutton]->interactable);
    EXPECT_EQ(gm.state().stocks.fiftyFiftyCount, 1);
    gm.FiftyFifty();  // nothing left to remove: free
    EXPECT_EQ(gm.state().stocks.fiftyFiftyCount, 1);
    EXPECT_EQ(matchlinks::Lifelines().fiftyFiftyCount, 1);
}

TEST(Lifelines, FiftyFiftyAfterTwoHintsRemovesTheLastWrongAnswer) {
    LifelineMatch m;
    gamemanagermain& gm = m.w.controller();
    gm.HintsOptions(1);
    gm.HintsOptions(1);
    EXPECT_EQ(EnabledWrong(m.w.questions()), 1);
    gm.state().stocks.fiftyFiftyCount = 1;
    gm.FiftyFifty();
    EXPECT_EQ(EnabledWrong(m.w.questions()), 0);
    EXPECT_EQ(gm.state().stocks.fiftyFiftyCount, 0);
}

TEST(Lifelines, TheFourthRemoveOneHintIsRefusedWithoutTakingCoins) {
    LifelineMatch m;
    gamemanagermain& gm = m.w.controller();
    for (int i = 0; i < 4; ++i)
        gm.HintsOptions(1);
    EXPECT_EQ(m.w.questions().hintsPerQuestionUsed, 3);
    EXPECT_EQ(m.w.profile->playerCash, 1000 - 3 * 40);
    EXPECT_EQ(EnabledWrong(m.w.questions()), 0);
}

TEST(Lifelines, HintsNeedTheirCoins) {
    LifelineMatch m;
    gamemanagermain& gm = m.w.controller();
    m.w.profile->playerCash = 99;
    gm.HintsOptions(0);
    EXPECT_EQ(m.w.profile->playerCash, 99);
    EXPECT_FALSE(m.w.questions().playerAnswered);
    m.w.profile->playerCash = 39;
    gm.HintsOptions(1);
    EXPECT_EQ(m.w.profile->playerCash, 39);
    EXPECT_EQ(m.w.questions().hintsPerQuestionUsed, 0);
    m.w.profile->playerCash = 100;
    gm.HintsOptions(0);
    EXPECT_EQ(m.w.profile->playerCash, 0);
    ASSERT_TRUE(m.w.world.RunUntil([&] { return m.w.questions().correctQuestions == 1; }, 5));
}

TEST(Lifelines, TheUnsureExpertNeverNamesTheRightAnswer) {
    LifelineMatch m;
    gamemanagermain& gm = m.w.controller();
    tw::Text* answer = tw::NewObject("Answer")->AddComponent<tw::Text>();
    tw::Text* sentence = tw::NewObject("Sentence")->AddComponent<tw::Text>();
    gm.expertAnswerText = answer;
    gm.expertSentenceText = sentence;
    const char* letters[] = {"A", "B", "C", "D"};
    for (int right = 0; right < 4; ++right)
        for (int wrong = 0; wrong < 3; ++wrong) {
            SCOPED_TRACE(std::to_string(right) + " " + std::to_string(wrong));
            m.w.questions().rightanswerbutton = right;
            gm.state().stocks.expertSuggestCount = 1;
            tw::Random::Feed({1, 0, static_cast<double>(wrong)});  // expert, unsure, letter
            gm.ShowExperts();
            EXPECT_EQ(sentence->text, "I am not sure, but for sure it's not ");
            EXPECT_NE(answer->text, letters[right]);
            EXPECT_EQ(gm.state().stocks.expertSuggestCount, 0);
        }
    tw::Random::Feed({2, 3});  // sure
    m.w.questions().rightanswerbutton = 1;
    gm.state().stocks.expertSuggestCount = 1;
    gm.ShowExperts();
    EXPECT_EQ(answer->text, "B");
    EXPECT_TRUE(gm.Pause());
    gm.ExpertNoConfirmClicked(nullptr);
    EXPECT_FALSE(gm.Pause());
}

TEST(Lifelines, ChangeQuestionAtMostThreeTimesAMatch) {
    LifelineMatch m;
    gamemanagermain& gm = m.w.controller();
    gm.state().stocks.shuffleCount = 5;
    for (int i = 0; i < 4; ++i)
        gm.ShuffleQuestion();
    EXPECT_EQ(gm.shuffleCounter(), 3);
    EXPECT_EQ(gm.state().stocks.shuffleCount, 2);
}

TEST(Lifelines, TheAudienceVoteHoldsTheTimerUntilOk) {
    LifelineMatch m;
    gamemanagermain& gm = m.w.controller();
    gm.state().stocks.audienceVoteCount = 1;
    gm.AudienceVote();
    EXPECT_TRUE(gm.Pause());
    EXPECT_EQ(gm.state().stocks.audienceVoteCount, 0);
    gm.AudienceVote();  // an empty stock does nothing more
    EXPECT_EQ(gm.state().stocks.audienceVoteCount, 0);
    gm.VoteConfirmClicked();
    EXPECT_FALSE(gm.Pause());
    gm.Test();
    EXPECT_EQ(matchlinks::Lifelines().expertSuggestCount, 5);
}

TEST(Lifelines, TheScreensButtonsShowTheStocksAndOpenTheirPanels) {
    MatchWorld w;
    OpenWithStocks(w, 2, 0);
    EXPECT_TRUE(w.Active(kStrip + "AudienceVote/Badge"));
    EXPECT_FALSE(w.Active(kStrip + "Expert/Badge"));
    EXPECT_FALSE(w.controller().expertBtn->interactable);
    w.Run("tap " + kStrip + "AudienceVote");
    EXPECT_TRUE(w.Active("Canvas/AudienceVotePanel"));
    int total = 0;
    for (auto& label : w.questions().voteText)
        total += std::stoi(label->text);
    EXPECT_EQ(total, 100);
    w.Run("tap Canvas/AudienceVotePanel/Card/OkButton");
    EXPECT_FALSE(w.Active("Canvas/AudienceVotePanel"));
    w.world.RunFor(3);  // the stock is stored when the bars have filled
    EXPECT_EQ(w.profile->audienceVoteCount, 1);
}

TEST(Lifelines, AUsedLifelineLooksUsedAndItsPanelLeavesTheQuestionInSight) {
    MatchWorld w;
    OpenWithStocks(w, 1, 1);
    auto face = [&](const std::string& name) {
        return w.Object(kStrip + name)->GetComponent<tw::Image>()->color;
    };
    EXPECT_EQ(face("AudienceVote"), tw::Color::White()) << "in stock";
    EXPECT_LT(face("FiftyFifty").a, 1) << "none in stock: greyed";
    const tw::Rect question =
        tw::Layout::WorldRect(w.Object("Canvas/MatchScreen/QuestionPanel/QuestionBox"));
    auto clearOfQuestion = [&](const char* card) {
        const tw::Rect r = tw::Layout::WorldRect(w.Object(card));
        return r.y >= question.y + question.h || r.y + r.h <= question.y;
    };

    w.Run("tap " + kStrip + "AudienceVote");
    ASSERT_TRUE(w.Active("Canvas/AudienceVotePanel"));
    EXPECT_TRUE(clearOfQuestion("Canvas/AudienceVotePanel/Card"));
    w.Run("tap Canvas/AudienceVotePanel/Card/OkButton");
    EXPECT_LT(face("AudienceVote").a, 1) << "used up: greyed like the others without stock";
    EXPECT_FALSE(w.controller().audienceVoteBtn->interactable);

    w.Run("tap " + kStrip + "Expert");
    ASSERT_TRUE(w.Active("Canvas/ExpertPanel"));
    EXPECT_TRUE(clearOfQuestion("Canvas/ExpertPanel/Card"));
    w.Run("tap Canvas/ExpertPanel/Card/OkButton");
    EXPECT_LT(face("Expert").a, 1);

    // The hints panel keeps all its buttons on its card.
    const tw::Rect hints = tw::Layout::WorldRect(w.Object("Canvas/HintsPanel/Card"));
    for (const char* button : {"SolveButton", "RemoveOneButton", "CloseButton"}) {
        const tw::Rect b =
            tw::Layout::WorldRect(w.Object(std::string("Canvas/HintsPanel/Card/") + button));
        EXPECT_GE(b.y, hints.y + 20) << button;
        EXPECT_LE(b.y + b.h, hints.y + hints.h - 20) << button;
    }
}

TEST(Lifelines, TheIndicatorsMarkTheOptionsInTheSetOfTheGameMode) {
    LifelineMatch m;
    gamemanagermain& gm = m.w.controller();
    gameplay& q = m.w.questions();
    q.rightanswerbutton = 2;
    struct Case {
        int gamemode;
        const std::vector<tw::Ref<tw::GameObject>>& experts;
        const std::vector<tw::Ref<tw::GameObject>>& audience;
        const std::vector<tw::Ref<tw::Image>>& backgrounds;
        const std::vector<tw::Ref<tw::GameObject>>& otherAudience;
    };
    const Case cases[] = {
        {1, gm.SecondModeExpert, gm.SecondModeAudience, gm.SecondModeAudienceBG,
         gm.StatementModeAudience},
        {2, gm.StatementModeExpert, gm.StatementModeAudience, gm.StatementModeAudienceBG,
         gm.SecondModeAudience},
    };
    ASSERT_NE(gm.NotThisImage, nullptr);
    ASSERT_NE(gm.MaxChanceColor, gm.NormalColor);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gamemode);
        ASSERT_EQ(c.experts.size(), 4u);
        ASSERT_EQ(c.audience.size(), 4u);
        ASSERT_EQ(c.backgrounds.size(), 4u);
        gm.gamemode = c.gamemode;
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(c.experts[i]->parent()->activeSelf()) << "hidden at start " << i;
            EXPECT_FALSE(c.audience[i]->parent()->activeSelf()) << "hidden at start " << i;
            EXPECT_EQ(OptionOf(c.experts[i]), q.FlagButtonMode3[i]->gameObject());
            EXPECT_EQ(OptionOf(c.audience[i]), q.FlagButtonMode3[i]->gameObject());
        }

        // A clear vote for the right answer (80, 10, 6, 4) lights its pill alone.
        gm.state().stocks.audienceVoteCount = 1;
        tw::Random::Feed({1, 80, 5, 6});
        gm.AudienceVote();
        const char* shares[] = {"10%", "6%", "80%", "4%"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(c.audience[i]->activeInHierarchy()) << i;
            EXPECT_FALSE(c.otherAudience[i]->parent()->activeSelf()) << i;
            EXPECT_EQ(c.audience[i]->GetComponent<tw::Text>()->text, shares[i]);
            EXPECT_EQ(c.backgrounds[i]->color, i == 2 ? gm.MaxChanceColor : gm.NormalColor) << i;
        }
        gm.VoteConfirmClicked();
        // A split vote (40, 2, 40, 18) lights none.
        gm.AudienceVoteIndicator({40, 2, 40, 18});
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.backgrounds[i]->color, gm.NormalColor) << i;

        // The sure expert puts their picture on the right answer; the vote's pills go.
        gm.state().stocks.expertSuggestCount = 2;
        tw::Random::Feed({3, 1});
        gm.ShowExperts();
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(c.audience[i]->activeInHierarchy()) << i;
            EXPECT_EQ(c.experts[i]->activeInHierarchy(), i == 2) << i;
        }
        EXPECT_EQ(c.experts[2]->GetComponent<tw::Image>()->sprite, gm.ExpertImages[3]);
        gm.ExpertNoConfirmClicked(gm.expertAnswerPanel.get());
        // The unsure one rules out a wrong answer (the second of A, B, D) with its own mark.
        tw::Random::Feed({0, 0, 1});
        gm.ShowExperts();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.experts[i]->activeInHierarchy(), i == 1) << i;
        EXPECT_EQ(c.experts[1]->GetComponent<tw::Image>()->sprite, gm.NotThisImage);
        gm.ExpertNoConfirmClicked(gm.expertAnswerPanel.get());

        gm.AudienceVoteIndicator({10, 6, 80, 4});
        gm.HideAllIndicator();
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(c.experts[i]->activeInHierarchy()) << i;
            EXPECT_FALSE(c.audience[i]->activeInHierarchy()) << i;
        }
    }
}

TEST(Lifelines, TheVoteBarsRiseFromEmptyToTheSharesThenTheStockIsStored) {
    LifelineMatch m;
    gamemanagermain& gm = m.w.controller();
    gameplay& q = m.w.questions();
    gm.state().stocks.audienceVoteCount = 2;
    tw::Random::Feed({1, 80, 5, 6});
    gm.AudienceVote();
    std::array<float, 4> share{}, highest{};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(q.voteBars[i].get(), nullptr);
        EXPECT_EQ(q.voteBars[i]->direction, tw::Slider::Direction::BottomToTop);
        EXPECT_EQ(q.voteBars[i]->value(), 0);
        share[i] = std::stoi(q.voteText[i]->text) * 0.01f;
    }
    const int right = q.rightanswerbutton;
    bool risingSeen = false;
    m.w.world.RunUntil(
        [&] {
            for (int i = 0; i < 4; ++i)
                highest[i] = std::max(highest[i], q.voteBars[i]->value());
            const float v = q.voteBars[right]->value();
            risingSeen |= v > 0.1f && v < share[right] - 0.1f;
            return false;
        },
        3);
    EXPECT_TRUE(risingSeen) << "the favourite's bar passes through the values below its share";
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(q.voteBars[i]->value(), share[i]) << i;
        EXPECT_LE(highest[i], share[i] + 1e-6f) << "never above the share " << i;
    }
    EXPECT_EQ(matchlinks::Lifelines().audienceVoteCount, 1);
}

TEST(Lifelines, EachAdvertButtonOffersOneMoreUseOfItsOwnLifeline) {
    MatchWorld w;
    w.TutorialDone();
    w.FillAds();
    w.OpenMatch(1);
    w.UntilAnswerable();
    ASSERT_TRUE(w.world.RunUntil([&] { return w.ads->IsRewardedAdLoaded(); }, 10));
    const std::pair<const char*, int> buttons[] = {
        {"FiftyFifty", 5}, {"ChangeQuestion", 6}, {"AudienceVote", 7}, {"Expert", 8}};
    for (const auto& [name, adsId] : buttons) {
        SCOPED_TRACE(name);
        w.Run("tap " + kStrip + name + "/MoreForAd");
        EXPECT_TRUE(w.Active("Canvas/LifelineAdsPanel"));
        EXPECT_EQ(w.controller().rewardedAdId, adsId);
        w.Run("tap Canvas/LifelineAdsPanel/Card/NoButton");
        EXPECT_FALSE(w.Active("Canvas/LifelineAdsPanel"));
    }
}

TEST(Lifelines, ALifelineBoughtWithAnAdvertWorksOnTheQuestionItWasBoughtFor) {
    MatchWorld w;
    w.TutorialDone();
    w.FillAds();
    w.profile->fiftyFiftyCount = 0;
    w.OpenMatch(1);
    w.UntilAnswerable();
    ASSERT_TRUE(w.world.RunUntil([&] { return w.ads->IsRewardedAdLoaded(); }, 10));
    gamemanagermain& gm = w.controller();
    gameplay& q = w.questions();
    EXPECT_FALSE(gm.fiftyFiftyBtn->interactable);
    const int seconds = gm.totaltimeavailable();
    const Statements* question = q.StatementOnScreen();
    w.Run("tap " + kStrip + "FiftyFifty/MoreForAd");
    w.Run("tap Canvas/LifelineAdsPanel/Card/YesButton");
    w.Run("ad finish");
    w.world.RunFor(1.5);
    EXPECT_FALSE(w.Active("Canvas/Dimming"));
    EXPECT_EQ(gm.totaltimeavailable(), seconds) << "the advert held the clock";
    EXPECT_EQ(q.StatementOnScreen(), question);
    EXPECT_TRUE(w.Active(kStrip + "FiftyFifty/Badge"));
    EXPECT_EQ(gm.fiftyAvailText->text, "1");
    w.Run("tap " + kStrip + "FiftyFifty");
    EXPECT_EQ(EnabledWrong(q), 1) << "two wrong answers gone on the same question";
    EXPECT_EQ(gm.state().stocks.fiftyFiftyCount, 0);
    EXPECT_FALSE(gm.fiftyFiftyBtn->interactable);
}
