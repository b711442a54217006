/*
 * Checks how a match gets its fourteen questions, how the options of a question are placed on the
 * buttons, and how questions from recent matches are kept out. The tests call the deck functions
 * directly on catalogues made in memory, without opening a game screen. A deal holds pointers into
 * the catalogue it was dealt from, so each catalogue has to outlive its deal, and many checks
 * compare addresses rather than texts. Where an exact result is expected, the random draws are fed
 * in before the call that uses them. Remembered matches hold question ids instead of pointers,
 * which lets them apply to a copy of the catalogue too.
 */
#include <gtest/gtest.h>

#include <set>

#include "match/MatchWorld.h"
#include "match/QuestionDeck.h"
#include "platform/engine/Random.h"

namespace {

TEST(QuestionDeck, LevelsMapToTheirDifficultyClasses) {
    // Level 0 has class -1 to itself, and class 2 spans three levels, 5 to 7. Level 10 and
    // everything tested above it gives 4, and so does the negative level.
    const std::pair<int, int> cases[] = {{0, -1}, {1, 0},  {2, 0},  {3, 1}, {4, 1},
                                         {5, 2},  {6, 2},  {7, 2},  {8, 3}, {9, 3},
                                         {10, 4}, {12, 4}, {40, 4}, {-1, 4}};
    for (auto [level, difficulty] : cases)
        EXPECT_EQ(deck::DifficultyClassOf(level), difficulty) << "level " << level;
}

TEST(QuestionDeck, ADeckHoldsFourteenDifferentStatementsOfTheLevelsClass) {
    TestWorld t;
    const auto catalogue = FullCatalogue();
    for (int level : {0, 7, 12}) {
        SCOPED_TRACE(level);
        deck::Deal deal = deck::DealDeck(catalogue, level);
        ASSERT_EQ(deal.deck.size(), 14u);
        // The set compares addresses, so a statement dealt twice would leave fewer than 14
        // entries.
        std::set<const Statements*> distinct(deal.deck.begin(), deal.deck.end());
        EXPECT_EQ(distinct.size(), 14u);
        for (const Statements* s : deal.deck)
            EXPECT_EQ(s->difficulty, deck::DifficultyClassOf(level));
        // The catalogue has 20 statements per class, and 14 of them go into the deck. The other 6
        // stay behind as the residue.
        EXPECT_EQ(deal.residue.size(), 6u);
        for (const Statements* s : deal.residue) {
            EXPECT_EQ(s->difficulty, deck::DifficultyClassOf(level));
            EXPECT_FALSE(distinct.count(s));
        }
    }
}

TEST(QuestionDeck, TheDealDrawsOneByOneFromWhatIsLeft) {
    TestWorld t;
    const auto catalogue = StatementsOfClass(-1, 15);
    // Each draw is an index into the candidates still left.
    tw::Random::Feed({14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Index 14 takes the last of the fifteen statements. Each 0 then takes the front of what is
    // left, so statements 0 to 12 follow in order and 13 is the one that remains. This holds only
    // if removing a candidate keeps the order of the others.
    deck::Deal deal = deck::DealDeck(catalogue, 0);
    EXPECT_EQ(deal.deck[0], &catalogue[14]);
    EXPECT_EQ(deal.deck[1], &catalogue[0]);
    EXPECT_EQ(deal.deck[13], &catalogue[12]);
    ASSERT_EQ(deal.residue.size(), 1u);
    EXPECT_EQ(deal.residue[0], &catalogue[13]);
}

TEST(QuestionDeck, AShortClassIsToppedUpFromTheNearestClasses) {
    TestWorld t;
    std::vector<Statements> catalogue = StatementsOfClass(2, 5);
    for (int difficulty : {0, 1, 3, 4}) {
        auto more = StatementsOfClass(difficulty, 4);
        catalogue.insert(catalogue.end(), more.begin(), more.end());
    }
    // Level 7 belongs to class 2, which has just 5 statements here, so 9 more must come from other
    // classes.
    deck::Deal deal = deck::DealDeck(catalogue, 7);
    ASSERT_EQ(deal.deck.size(), 14u);
    std::multiset<int> classes;
    for (const Statements* s : deal.deck)
        classes.insert(s->difficulty);
    // Class 2 whole, then its neighbours 1 and 3 (the easier first), then one of class 0.
    EXPECT_EQ(classes.count(2), 5u);
    EXPECT_EQ(classes.count(1), 4u);
    EXPECT_EQ(classes.count(3), 4u);
    EXPECT_EQ(classes.count(0), 1u);
    EXPECT_EQ(classes.count(4), 0u);
    // Seven statements were not dealt, three of class 0 and four of class 4, yet the residue is
    // empty: leftovers of the classes used for topping up do not go into it.
    EXPECT_TRUE(deal.residue.empty());
    std::set<const Statements*> distinct(deal.deck.begin(), deal.deck.end());
    EXPECT_EQ(distinct.size(), 14u);
}

TEST(QuestionDeck, ATinyCatalogueStillFillsTheDeckAndAnEmptyOneDealsNothing) {
    TestWorld t;
    const auto tiny = StatementsOfClass(-1, 3);
    deck::Deal deal = deck::DealDeck(tiny, 0);
    // Three statements cannot fill 14 places without repeats, so a full deck matters more than
    // distinct questions. Code that uses a deck must not assume its entries differ.
    ASSERT_EQ(deal.deck.size(), 14u);
    for (const Statements* s : deal.deck)
        EXPECT_TRUE(s >= &tiny.front() && s <= &tiny.back());
    // With nothing to repeat, the deck is empty rather than 14 null pointers, so callers have to
    // check its size before taking a question.
    EXPECT_TRUE(deck::DealDeck({}, 0).deck.empty());
}

TEST(QuestionDeck, TheRightOptionTradesPlacesWithTheDrawnButton) {
    TestWorld t;
    Statements s;
    s.A = "Paris";
    s.B = "Rome";
    s.C = "Madrid";
    s.D = "Lisbon";
    struct Case {
        std::string correct;
        int drawn;
        std::array<std::string, 4> slots;
    };
    // In the first case Madrid stands in slot 2 and button 0 is drawn, so Madrid and Paris trade
    // places and the other two stay put. In the second the drawn button is already Madrid's, and
    // nothing moves.
    const Case cases[] = {
        {"Madrid", 0, {"Madrid", "Rome", "Paris", "Lisbon"}},
        {"Madrid", 2, {"Paris", "Rome", "Madrid", "Lisbon"}},
        {"Lisbon", 1, {"Paris", "Lisbon", "Madrid", "Rome"}},
        // No option matches: A counts as the right one.
        {"Berlin", 3, {"Lisbon", "Rome", "Madrid", "Paris"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.correct + " drawn " + std::to_string(c.drawn));
        s.correctAnswer = c.correct;
        tw::Random::Feed({static_cast<double>(c.drawn)});
        deck::Arrangement a = deck::ArrangeOptions(s);
        EXPECT_EQ(a.slots, c.slots);
        // The index refers to the slots after the swap, so it equals the drawn button even when no
        // option matched.
        EXPECT_EQ(a.right, c.drawn);
    }
}

TEST(QuestionDeck, EqualOptionTextsTakeTheLastMatchAsTheRightOne) {
    TestWorld t;
    Statements s;
    s.A = s.C = "Twice";
    s.B = "Once";
    s.D = "Never";
    s.correctAnswer = "Twice";
    tw::Random::Feed({1});
    deck::Arrangement a = deck::ArrangeOptions(s);
    // The last match is C, which trades with B in the drawn slot 1. Had A been taken instead, the
    // slots would read Once, Twice, Twice, Never.
    EXPECT_EQ(a.slots, (std::array<std::string, 4>{"Twice", "Twice", "Once", "Never"}));
    EXPECT_EQ(a.right, 1);
}

TEST(QuestionDeck, TheNearestUnusedClassRefillsAnEmptyPool) {
    const auto catalogue = FullCatalogue();
    deck::StatementList used;
    for (const Statements& s : catalogue)
        if (s.difficulty == 4)
            used.push_back(&s);
    // Level 12 belongs to class 4, whose statements are all used, so the whole of class 3 comes
    // back as the refill.
    deck::StatementList refill = deck::NearestUnused(catalogue, 12, used);
    ASSERT_EQ(refill.size(), 20u);
    EXPECT_EQ(refill.front()->difficulty, 3);
    // Class 4 now stands in the used list twice, and the repeats must not matter.
    for (const Statements& s : catalogue)
        used.push_back(&s);
    EXPECT_TRUE(deck::NearestUnused(catalogue, 12, used).empty());
}

}  // namespace

namespace {

// The range from `from` to `from + count` must lie inside the catalogue, as nothing checks it
// here.
std::vector<uint32_t> Ids(const std::vector<Statements>& catalogue, size_t from, size_t count) {
    std::vector<uint32_t> ids;
    for (size_t i = from; i < from + count; ++i)
        ids.push_back(deck::QuestionId(catalogue[i]));
    return ids;
}

// Counts by question id and not by address, since the history knows only ids.
size_t DealtFrom(const deck::Deal& deal, const std::vector<uint32_t>& ids) {
    return std::count_if(deal.deck.begin(), deal.deck.end(), [&](const Statements* s) {
        return std::find(ids.begin(), ids.end(), deck::QuestionId(*s)) != ids.end();
    });
}

}  // namespace

TEST(QuestionDeck, TheLastMatchesAreLeftOutWhileTheClassHoldsADeckWithoutThem) {
    TestWorld t;
    // Five remembered matches of 14 questions, the newest (statements 0 to 13) last.
    const auto all = StatementsOfClass(-1, 100);
    deck::MatchHistory recent;
    // Match m starts at statement (4 - m) * 14: the oldest covers 56 to 69 and the newest 0 to 13,
    // 70 different statements in all.
    for (size_t m = 0; m < 5; ++m)
        recent.push_back(Ids(all, (4 - m) * 14, 14));
    struct Case {
        int classSize;
        size_t newestLeftOut;  // how many of the newest matches the deck avoids
    };
    // A match is avoided only while at least 14 statements remain. Of 84, leaving out all 70
    // remembered ones leaves exactly 14. Of 40, leaving out one match leaves 26 but two would
    // leave 12, so just the newest is avoided. Of 27, even one would leave 13, so none is.
    for (const Case& c : {Case{84, 5}, Case{100, 5}, Case{40, 1}, Case{27, 0}}) {
        SCOPED_TRACE(c.classSize);
        const std::vector<Statements> catalogue(all.begin(), all.begin() + c.classSize);
        // A single deal could miss the remembered questions by luck, so each size is dealt twenty
        // times.
        for (int round = 0; round < 20; ++round) {
            deck::Deal deal = deck::DealDeck(catalogue, 0, recent);
            ASSERT_EQ(deal.deck.size(), 14u);
            // Only the newest matches are checked: with one left out, m is 4 alone, and with none
            // the loop does not run.
            for (size_t m = 5 - c.newestLeftOut; m < 5; ++m)
                EXPECT_EQ(DealtFrom(deal, recent[m]), 0u) << "match " << m;
            for (const Statements* s : deal.residue)
                EXPECT_TRUE(std::find(deal.deck.begin(), deal.deck.end(), s) == deal.deck.end());
        }
    }
}

TEST(QuestionDeck, QuestionsAreKnownByTextAndAnswer) {
    auto catalogue = StatementsOfClass(0, 2);
    Statements sameText = catalogue[0];
    sameText.correctAnswer = sameText.B;
    EXPECT_NE(deck::QuestionId(catalogue[0]), deck::QuestionId(catalogue[1]));
    EXPECT_NE(deck::QuestionId(catalogue[0]), deck::QuestionId(sameText));
    // A copy at another address has the same id, so ids stay valid when the catalogue is loaded
    // again.
    EXPECT_EQ(deck::QuestionId(catalogue[0]), deck::QuestionId(Statements(catalogue[0])));
}
