/*
 * Opens the learn screen from the home screen and checks the flag cards it builds for the chosen
 * pack: which countries get one, in which order, what they say and how they turn. OpenLearn stores
 * a profile, launches and taps the way in; the tests then compare the manager's lists with the
 * objects in the scene. A card's object carries its country's catalogue name, so cards are found
 * by path. The turning tests rest on simulated time: a turn takes 0.4 seconds, and the card goes
 * back 3 seconds after that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "content/AllLists.h"
#include "content/ArabicFormatter.h"
#include "home/LearnScreenManager.h"
#include "platform/text/Utf8.h"
#include "scenes/HomeWorld.h"
#include "widgets/EarthRotation.h"

namespace {

// Both paths end in a slash, so the name of a card or pack can be appended directly.
constexpr const char* kCards = "Canvas/LearnPanel/Cards/Content/";
constexpr const char* kPacks = "PopupCanvas/LearnPacks/List/Content/";
// The scene's turn and the time a turned card shows its back.
constexpr double kTurn = 0.4, kShown = 3.0;

// The learn screen's manager, open or not.
LearnScreenManager& Learn() {
    // Goes through all objects, so the manager is found while its panel is closed too. Objects
    // about to be destroyed are passed over, since they may belong to a scene that is being left.
    // The function returns a reference, so finding nothing has to throw.
    for (const auto& obj : tw::World::Current().AllObjects())
        if (auto* learn = obj->GetComponent<LearnScreenManager>();
            learn && !obj->destroyRequested())
            return *learn;
    throw std::logic_error("no learn screen");
}

const AllLists& Catalogue() {
    return *tw::Find("AllList")->GetComponent<AllLists>();
}

// The home screen of a player of `language`, with the learn screen open.
void OpenLearn(HomeWorld& w, const std::string& language = "en-US") {
    // The language has to be in the profile before the launch, because the cards are picked and
    // written by the language that start-up sets.
    w.StoreProfile([&](PlayerStat& s) { s.current_Language = language; });
    ASSERT_TRUE(w.Launch(1.5));
    // No wait is needed after this tap; the cards of the first pack are already there when it
    // returns.
    Tap(w, "Canvas/HomePanel/LearnButton");
}

void ChoosePack(HomeWorld& w, const std::string& label) {
    // The label is the entry's number and name, as in "(2) TODDLER", and also its object name. The
    // waits let the list slide in before the entry is tapped and out again afterwards.
    Tap(w, "Canvas/LearnPanel/PackButton");
    w.world.RunFor(0.5);
    Tap(w, kPacks + label);
    w.world.RunFor(0.5);
}

std::vector<std::string> CardNames() {
    std::vector<std::string> names;
    // The names come in the order in which the cards were built, so a comparison with the
    // catalogue checks the order too.
    for (const auto& card : Learn()._GeneratedFlag)
        names.push_back(card->gameObject()->name);
    return names;
}

LearnFlagData& Card(HomeWorld& w, const std::string& name) {
    // Looked up on each call, because leaving the screen removes the cards and a kept reference
    // would dangle.
    return *w.Object(kCards + name)->GetComponent<LearnFlagData>();
}

bool ShowsBack(HomeWorld& w, const std::string& name) {
    LearnFlagData& card = Card(w, name);
    // isFrontFacing changes at the tap but the faces only half way through the turn, so both are
    // checked. During the first half of a turn to the back, neither this nor ShowsFront is true.
    return !card.isFrontFacing && card._CardBack->activeSelf() && !card._CardFront->activeSelf();
}

bool ShowsFront(HomeWorld& w, const std::string& name) {
    LearnFlagData& card = Card(w, name);
    return card.isFrontFacing && card._CardFront->activeSelf() && !card._CardBack->activeSelf();
}

}  // namespace

TEST(LearnScreen, EveryCountryOfTheLanguageGetsACardInCatalogueOrderUnderAlien) {
    HomeWorld w;
    OpenLearn(w);
    EXPECT_EQ(Learn()._SelectedPack, "BABY") << "the first pack";
    EXPECT_EQ(w.Object("Canvas/LearnPanel/PackButton/Text")->GetComponent<tw::Text>()->text,
              "(1) BABY");
    ChoosePack(w, "(12) ALIEN");
    EXPECT_FALSE(w.Active("PopupCanvas/LearnPacks")) << "the list slides away";
    EXPECT_EQ(w.Object("Canvas/LearnPanel/PackButton/Text")->GetComponent<tw::Text>()->text,
              "(12) ALIEN");

    // The expected list takes the whole catalogue without looking at learnPackName, because this
    // pack holds the countries of all the others.
    std::vector<std::string> expected;
    for (const CountriesData& c : *Catalogue()._countryData)
        expected.push_back(c.name.str());
    EXPECT_EQ(CardNames(), expected);

    const CountriesData& france =
        *std::find_if(Catalogue()._countryData->begin(), Catalogue()._countryData->end(),
                      [](const CountriesData& c) { return c.countryCode == "fr"; });
    LearnFlagData& card = Card(w, france.name.str());
    EXPECT_EQ(card.countryName->text, "France");
    EXPECT_EQ(card.capital->text, "Paris");
    EXPECT_EQ(card.currency->text, france.currrencySymbol.str());
    ASSERT_TRUE(card.frontflag->sprite);
    EXPECT_EQ(card.frontflag->sprite->name, "fr");
    EXPECT_EQ(card.backFlag->sprite, card.frontflag->sprite);
    EXPECT_TRUE(ShowsFront(w, france.name.str()));
}

TEST(LearnScreen, APackShowsItsOwnCountriesAndOnlyThoseOfTheProfilesLanguage) {
    HomeWorld w;
    w.StoreProfile();
    ASSERT_TRUE(w.Launch(1.5));
    // One country of the first pack whose language column does not hold the profile's code.
    auto countries = std::make_shared<std::vector<CountriesData>>(*Catalogue()._countryData);
    // The change is made on a copy, which then replaces the catalogue's list. That has to happen
    // before the learn screen is opened, since opening it builds the cards.
    auto baby = std::find_if(countries->begin(), countries->end(),
                             [](const CountriesData& c) { return c.learnPackName == "BABY"; });
    ASSERT_NE(baby, countries->end());
    const std::string missing = baby->name.str();
    // Only the language code changes and the texts stay, so the country can be left out for its
    // code alone and not for a missing name.
    baby->language[0].langId = "xx-XX";
    tw::Find("AllList")->GetComponent<AllLists>()->_countryData = countries;

    Tap(w, "Canvas/HomePanel/LearnButton");
    std::vector<std::string> expected;
    for (const CountriesData& c : *countries)
        if (c.learnPackName == "BABY" && c.name != missing)
            expected.push_back(c.name.str());
    // Two empty lists would compare equal, so this makes sure that the pack still has other
    // countries to show.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(CardNames(), expected);
}

TEST(LearnScreen, ReopeningThePackListMarksTheSelectedPack) {
    HomeWorld w;
    OpenLearn(w);
    ChoosePack(w, "(2) TODDLER");
    EXPECT_EQ(Learn()._SelectedPack, "TODDLER");
    EXPECT_EQ(Learn()._PackId, 2);
    Tap(w, "Canvas/LearnPanel/PackButton");
    // Collects the name of each entry that is on, so two marked entries fail just as none would.
    std::vector<std::string> on;
    for (const auto& pack : Learn()._AllPacks)
        if (pack->GetComponent<tw::Toggle>()->isOn())
            on.push_back(pack->gameObject()->name);
    EXPECT_EQ(on, std::vector<std::string>{"(2) TODDLER"});
    EXPECT_EQ(Learn()._AllPacks.size(), 12u) << "the visible packages";
    EXPECT_EQ(Learn()._SelectedPack, "TODDLER") << "marking it selects nothing";
    // Choosing a pack slides the list away, so a list that is still open shows that setting the
    // mark was not taken for a tap.
    EXPECT_TRUE(w.Active("PopupCanvas/LearnPacks"));
}

TEST(LearnScreen, ATurnedCardTurnsBackByItselfUnlessAnotherTapComesFirst) {
    HomeWorld w;
    OpenLearn(w);
    const std::vector<std::string> names = CardNames();
    ASSERT_GE(names.size(), 2u);
    const std::string a = names[0], b = names[1];

    Tap(w, kCards + a);
    EXPECT_FALSE(Card(w, a).isFrontFacing);
    EXPECT_TRUE(Card(w, a)._CardFront->activeSelf()) << "the faces switch half way";
    w.world.RunFor(kTurn / 2);
    EXPECT_TRUE(ShowsBack(w, a));
    const float half = Card(w, a)._Card->transform.rotationX;
    // Half way the angle should be near -90. The bounds lie 45 degrees to either side, which
    // leaves room for frame steps but rules out 0 and -180, the values of a card that jumps.
    EXPECT_LT(half, -45) << "the card turns, it is not cut";
    EXPECT_GT(half, -135);
    w.world.RunFor(kTurn / 2 + 0.05);
    EXPECT_FLOAT_EQ(Card(w, a)._Card->transform.rotationX, -180);

    // B before A turns back: A faces front at once and stays so; B turns back on time.
    const double bTapped = w.world.time();
    Tap(w, kCards + b);
    EXPECT_TRUE(ShowsFront(w, a));
    EXPECT_FALSE(Card(w, b).isFrontFacing);
    // Only B is left in the list: the tap on B took A out, so A's own turn back can no longer run.
    EXPECT_EQ(Learn()._FlippedFlag.size(), 1u);
    // B is due back 0.4 + 3.0 = 3.4 seconds after its tap. Looking at 3.3 and again 0.2 later, at
    // 3.5, fixes that moment to within a tenth of a second.
    w.world.RunUntil([&] { return w.world.time() >= bTapped + kTurn + kShown - 0.1; }, 10);
    EXPECT_TRUE(ShowsBack(w, b));
    EXPECT_TRUE(ShowsFront(w, a));
    w.world.RunFor(0.2);
    EXPECT_TRUE(ShowsFront(w, b)) << "turned back by itself";
    EXPECT_TRUE(Learn()._FlippedFlag.empty());
    // On the way back the front is shown at once while the rotation still needs a full turn, so
    // the angle is checked only after that time.
    w.world.RunFor(kTurn + 0.1);
    EXPECT_FLOAT_EQ(Card(w, b)._Card->transform.rotationX, 0);
    EXPECT_FLOAT_EQ(Card(w, a)._Card->transform.rotationX, 0);

    // B tapped before A's faces switched: A's switch never comes.
    Tap(w, kCards + a);
    Tap(w, kCards + b);
    // A whole turn is well past A's half-way point, so a face switch still pending for A would
    // have shown its back by now.
    w.world.RunFor(kTurn);
    EXPECT_TRUE(ShowsFront(w, a));
    EXPECT_TRUE(ShowsBack(w, b));
}

TEST(LearnScreen, TappingACardThatShowsItsBackTurnsItAndDropsItsTurnBack) {
    HomeWorld w;
    OpenLearn(w);
    const std::string a = CardNames().front();
    Tap(w, kCards + a);
    w.world.RunFor(1);
    Tap(w, kCards + a);
    EXPECT_TRUE(ShowsFront(w, a));
    EXPECT_TRUE(Learn()._FlippedFlag.empty());
    w.world.RunFor(1);
    // Turned again: only this turn's own time brings it back, not the first one's.
    Tap(w, kCards + a);
    // With the first tap at 0, the card was tapped back at 1 and turned again at 2. This wait ends
    // near 4.4, after the first turn's time of 3.4 but before the new one's of 5.4; the next wait
    // ends near 5.6.
    w.world.RunFor(kTurn + kShown - 1);
    EXPECT_TRUE(ShowsBack(w, a));
    w.world.RunFor(1.2);
    EXPECT_TRUE(ShowsFront(w, a));
}

TEST(LearnScreen, ArabicCardsCarryTheShapedRightToLeftNames) {
    HomeWorld w;
    OpenLearn(w, "ar-SA");
    ASSERT_TRUE(GameManager::Instance->isRtl);
    // The index picks the current language's entry in each country's language list; the loop
    // confirms that it really is the ar-SA one.
    const size_t column = static_cast<size_t>(GameManager::Instance->countriesLangIndex);
    std::vector<const CountriesData*> baby;
    for (const CountriesData& c : *Catalogue()._countryData)
        if (c.learnPackName == "BABY")
            baby.push_back(&c);
    // Has to hold before the loop, which uses one index for both lists.
    ASSERT_EQ(Learn()._GeneratedFlag.size(), baby.size());
    for (size_t i = 0; i < baby.size(); ++i) {
        const LanguagePack& names = baby[i]->language[column];
        ASSERT_EQ(names.langId, "ar-SA");
        const LearnFlagData& card = *Learn()._GeneratedFlag[i];
        // The expected text comes from the formatter itself, so this checks that the cards use it,
        // not how it shapes letters. The last check of the loop rules out a formatter that hands
        // its input back unchanged.
        EXPECT_EQ(card.countryName->text, ArabicFormatter::ReverseString(names.name));
        EXPECT_EQ(card.capital->text, ArabicFormatter::ReverseString(names.capital));
        EXPECT_NE(card.countryName->text, names.name.str()) << "not the stored order";
    }
}

TEST(LearnScreen, LeavingTheScreenRemovesItsCardsAndPacks) {
    HomeWorld w;
    OpenLearn(w);
    // The list is opened once so that there are pack entries to remove; without them the check for
    // an empty list would mean nothing.
    Tap(w, "Canvas/LearnPanel/PackButton");
    ASSERT_FALSE(Learn()._AllPacks.empty());
    w.world.RunFor(0.5);
    Tap(w, "PopupCanvas/LearnPacks/Close");
    w.world.RunFor(0.5);
    ASSERT_FALSE(Learn()._GeneratedFlag.empty());
    Tap(w, "Canvas/LearnPanel/Back");
    EXPECT_TRUE(Learn()._GeneratedFlag.empty());
    EXPECT_TRUE(Learn()._AllPacks.empty());
    // The manager's list and the scene are checked separately, because an emptied list could still
    // leave card objects under the content holder.
    EXPECT_EQ(w.Object("Canvas/LearnPanel/Cards/Content")->children().size(), 0u);
    Tap(w, "Canvas/HomePanel/LearnButton");
    EXPECT_FALSE(Learn()._GeneratedFlag.empty()) << "built again on opening";
}

TEST(LearnScreen, TheGlobeTurnsOneStepEveryFrameWhileItSpins) {
    HomeWorld w;
    OpenLearn(w);
    tw::GameObject* globe = w.Object("Canvas/LearnPanel/Globe");
    auto* spin = globe->GetComponent<EarthRotation>();
    const float step = spin->rotate_Dir.z;
    // A step of zero would let the check below pass on a globe that does not move.
    ASSERT_NE(step, 0);
    const float before = globe->transform.rotation;
    w.Frames(10);
    // The globe moves by a fixed step per frame and not per second, so ten frames give ten steps
    // whatever time they take. The tolerance covers float rounding.
    EXPECT_NEAR(globe->transform.rotation, before + 10 * step, 1e-3);
    spin->self_rotate = false;
    // One frame passes before the resting angle is read, so a last step at the moment of switching
    // off would not count as movement.
    w.Frames(1);
    const float stopped = globe->transform.rotation;
    w.Frames(10);
    EXPECT_FLOAT_EQ(globe->transform.rotation, stopped);
}
