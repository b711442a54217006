// The deck on the game screen: the level's class, the change-question replacement and its
// pool, and a catalogue that cannot fill a deck.
#include <set>

#include "match/MatchWorld.h"

namespace {

TEST(MatchDeck, TheMatchDealsTheClassOfItsLevel) {
    const std::pair<int, int> cases[] = {{0, -1}, {7, 2}, {12, 4}};
    for (auto [level, difficulty] : cases) {
        SCOPED_TRACE(level);
        MatchWorld w;
        w.TutorialDone();
        w.OpenMatch(level);
        const gameplay& q = w.questions();
        ASSERT_EQ(q.StatementQuestionList.size(), 14u);
        for (const Statements* s : q.StatementQuestionList)
            EXPECT_EQ(s->difficulty, difficulty);
        EXPECT_EQ(q.StatementAllResidueQuestion->size(), 6u);
        EXPECT_EQ(q.StatementTempAllResidueQuestion, q.StatementAllResidueQuestion);
        EXPECT_EQ(q.countrynameholder[q.rightanswerbutton], q.StatementOnScreen()->correctAnswer);
    }
}

TEST(MatchDeck, AChangedQuestionComesFromThePoolAndTheNextStepKeepsItsEntry) {
    std::vector<Statements> catalogue = StatementsOfClass(-1, 15);
    auto easier = StatementsOfClass(0, 3);
    catalogue.insert(catalogue.end(), easier.begin(), easier.end());
    MatchWorld w(catalogue);
    w.TutorialDone();
    w.OpenMatch(0);
    w.UntilAnswerable();
    gameplay& q = w.questions();
    w.state().stocks.shuffleCount = 3;
    ASSERT_EQ(q.StatementAllResidueQuestion->size(), 1u);
    const Statements* pooled = q.StatementAllResidueQuestion->front();

    q.NewShuffle();
    EXPECT_EQ(q.StatementOnScreen(), pooled);
    EXPECT_EQ(q.QuestionMode3->text, pooled->statement);
    EXPECT_EQ(q.countrynameholder[q.rightanswerbutton], pooled->correctAnswer);
    EXPECT_TRUE(q.StatementAllResidueQuestion->empty());
    EXPECT_EQ(w.state().stocks.shuffleCount, 2);

    // The class is used up: the next change comes from the nearest class.
    q.NewShuffle();
    ASSERT_NE(q.StatementOnScreen(), nullptr);
    EXPECT_EQ(q.StatementOnScreen()->difficulty, 0);
    EXPECT_EQ(q.StatementAllResidueQuestion->size(), 2u);
    EXPECT_EQ(w.state().stocks.shuffleCount, 1);
    EXPECT_TRUE(OptionsTakeTaps(q));

    w.AnswerRight();
    w.Continue();
    EXPECT_EQ(q.StatementOnScreen(), q.StatementQuestionList[1]);
}

TEST(MatchDeck, WithEveryStatementInUseAChangeLeavesTheQuestionAndUsesNothingUp) {
    MatchWorld w(StatementsOfClass(-1, 14));
    w.TutorialDone();
    w.profile->shuffleCount = 1;
    w.OpenMatch(0);
    w.UntilAnswerable();
    gameplay& q = w.questions();
    const Statements* shown = q.StatementOnScreen();
    const std::string text = q.QuestionMode3->text;
    for (int press = 0; press < 4; ++press)
        w.Run("tap Canvas/MatchScreen/LifelinePanel/ChangeQuestion");
    EXPECT_EQ(q.StatementOnScreen(), shown);
    EXPECT_EQ(q.QuestionMode3->text, text);
    EXPECT_EQ(w.state().stocks.shuffleCount, 1);
    EXPECT_EQ(w.controller().shuffleCounter(), 0) << "none of the match's three changes is gone";
    EXPECT_TRUE(w.controller().shuffleBtn->interactable);
}

TEST(MatchDeck, AClassShortOfFourteenPlaysAWholeLadder) {
    std::vector<Statements> catalogue = StatementsOfClass(2, 9);
    auto neighbours = StatementsOfClass(1, 10);
    catalogue.insert(catalogue.end(), neighbours.begin(), neighbours.end());
    MatchWorld w(catalogue);
    w.TutorialDone();
    w.OpenMatch(6);
    w.UntilAnswerable();
    for (int step = 0; step < 14; ++step) {
        ASSERT_NE(w.questions().StatementOnScreen(), nullptr);
        EXPECT_FALSE(w.questions().QuestionMode3->text.empty());
        w.AnswerRight();
        if (step < 13)
            w.Continue();
    }
    ASSERT_TRUE(w.world.RunUntil([&] { return w.ladder().currentPos() == 14; }, 3));
}

TEST(MatchDeck, AMatchWithoutStatementsNeverShowsAQuestionAndGoesHome) {
    MatchWorld w(std::vector<Statements>{});
    w.TutorialDone();
    // Already rated: the fallback end goes on to its advert, and with none ready, home.
    w.profile->gameplayRated = true;
    w.OpenMatch(3);
    EXPECT_FALSE(w.questions().HasDeck());
    EXPECT_FALSE(w.Active("Canvas/LadderPanel/CountdownPanel"));
    bool answerable = false;
    const bool home = w.world.RunUntil(
        [&] {
            if (w.world.ActiveScene().name == "GamePage")
                answerable = answerable || OptionsTakeTaps(w.questions());
            return w.world.ActiveScene().name == "MainPage";
        },
        15);
    EXPECT_TRUE(home);
    EXPECT_FALSE(answerable);
}

// The same catalogue with every text marked as written in `code`.
std::vector<Statements> Translated(std::vector<Statements> statements, const std::string& code) {
    for (Statements& s : statements) {
        for (tw::json::Text* text : {&s.statement, &s.A, &s.B, &s.C, &s.D, &s.correctAnswer})
            *text = std::string(*text) + " (" + code + ")";
    }
    return statements;
}

TEST(MatchDeck, TheDeckIsInTheInterfaceLanguageWhenItHoldsTheClassElseInEnglish) {
    struct Case {
        std::string language;
        int level;
        std::string askedIn;  // "" for the English statements
    };
    for (const Case& c : {Case{"fr-FR", 3, "fr-FR"}, Case{"fr-FR", 12, ""}, Case{"de-DE", 3, ""},
                          Case{"en-US", 3, ""}}) {
        SCOPED_TRACE(c.language + " level " + std::to_string(c.level));
        MatchWorld w;
        // French holds every class but 4; German none.
        auto french = FullCatalogue();
        french.erase(std::remove_if(french.begin(), french.end(),
                                    [](const Statements& s) { return s.difficulty == 4; }),
                     french.end());
        LanguageStatements fr;
        fr.langId = "fr-FR";
        fr.statements = Translated(french, "fr-FR");
        LanguageStatements de;
        de.langId = "de-DE";
        w.all->_languageStatements = std::make_shared<const std::vector<LanguageStatements>>(
            std::vector<LanguageStatements>{fr, de});
        w.manager->currentLanguage = c.language;
        w.TutorialDone();
        w.OpenMatch(c.level);
        w.UntilAnswerable();
        const gameplay& q = w.questions();
        ASSERT_EQ(q.StatementQuestionList.size(), 14u);
        const std::string suffix = c.askedIn.empty() ? "" : " (" + c.askedIn + ")";
        for (const Statements* s : q.StatementQuestionList) {
            const std::string text(s->statement);
            EXPECT_EQ(text.find(" ("),
                      c.askedIn.empty() ? std::string::npos : text.size() - suffix.size())
                << text;
        }
        EXPECT_EQ(q.QuestionMode3->text, std::string(q.StatementQuestionList[0]->statement));
        for (const std::string& option : q.countrynameholder)
            EXPECT_EQ(option.find(suffix), c.askedIn.empty() ? 0u : option.size() - suffix.size());
    }
}

TEST(MatchDeck, FiveMatchesInARowNeverAskAQuestionTwice) {
    MatchWorld w(StatementsOfClass(-1, 84));
    w.TutorialDone();
    std::set<std::string> asked;
    for (int match = 0; match < 5; ++match) {
        w.OpenMatch(0);
        for (const Statements* s : w.questions().StatementQuestionList)
            EXPECT_TRUE(asked.insert(std::string(s->statement)).second)
                << s->statement.view() << " again in match " << match;
    }
    EXPECT_EQ(asked.size(), 70u);
    // The sixth match may ask those of the first again: only 14 are left otherwise.
    w.OpenMatch(0);
    EXPECT_EQ(w.questions().StatementQuestionList.size(), 14u);
}

}  // namespace
