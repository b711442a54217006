/*
 * Uses the home screen as a player does, by taps, the back key and repeated visits, and checks
 * what it shows, saves and hands to the device services. A test stores a profile before it
 * launches, since start-up reads it, then taps objects by their scene path and lets simulated time
 * run until fades and delayed steps are over. What happened is then read from the scene's objects,
 * the live profile, the saved file or a service's log.
 */
#include <gtest/gtest.h>

#include "ads/AdsController.h"
#include "home/MainPageManager.h"
#include "home/ToggleSelecter.h"
#include "home/UiGroupFader.h"
#include "platform/automation/Script.h"
#include "platform/io/Files.h"
#include "platform/services/Analytics.h"
#include "platform/services/Browser.h"
#include "platform/services/Share.h"
#include "platform/services/StoreReview.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/ui/EventSystem.h"
#include "scenes/HomeWorld.h"
#include "support/ScriptStep.h"

namespace {

ToggleSelecter& Controller() {
    // Looked up on each call, so a test gets the controller of the scene now loaded. The result is
    // dereferenced, so the home screen has to be open.
    return *tw::FindObjectOfType<ToggleSelecter>();
}

// Opens the home screen again in the same run (back from a match), and waits past the
// controller's second step.
bool Reopen(HomeWorld& w) {
    tw::SceneManager::LoadScene("MainPage");
    w.Frames(2);
    // Failure is handed back as a result because gtest's ASSERT macros work only in functions that
    // return void; callers wrap the call in ASSERT_TRUE.
    if (w.world.ActiveScene().name != "MainPage")
        return false;
    w.world.RunFor(1.5);
    return true;
}

int NamePrompts(HomeWorld& w) {
    // A missing holder gives -1, so a wrong path cannot pass for a screen without prompts.
    tw::GameObject* parent = w.Object("PopupCanvas/NamePrompt");
    return parent ? static_cast<int>(parent->children().size()) : -1;
}

TEST(HomeScreen, TheNameQuestionComesOncePerOpeningOfTheAppAndOnlyAfterAFinishedMatch) {
    // The generated name gives 0, 1, 0: at the first visit the opening count is unknown, the
    // second visit asks and marks the opening as handled, and the third finds it handled. Without
    // a finished match the opening is marked without a question; with the player's own name it
    // stays unmarked.
    struct Case {
        const char* what;
        int played;
        bool ownName;
        // At the first visit of the run (the opening count is not known yet), then at two
        // more visits of the same run.
        std::vector<int> promptsAtEachVisit;
        bool recorded;  // the opening counts as handled
    } const cases[] = {
        {"no match finished yet", 0, false, {0, 0, 0}, true},
        {"a generated name after a match", 1, false, {0, 1, 0}, true},
        {"a name of the player's own", 3, true, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        HomeWorld w;
        w.StoreProfile([&](PlayerStat& s) {
            s.gamePLayedCount = c.played;
            if (c.ownName)
                s.playerName = "Ada";
        });
        ASSERT_TRUE(w.Launch(1.5));
        std::vector<int> seen{NamePrompts(w)};
        // The opening count is known from the start-up's third second on.
        w.world.RunFor(2);
        // Starts at 1 because the launch itself was visit 0 and has been counted above.
        for (size_t i = 1; i < c.promptsAtEachVisit.size(); ++i) {
            ASSERT_TRUE(Reopen(w));
            seen.push_back(NamePrompts(w));
        }
        EXPECT_EQ(seen, c.promptsAtEachVisit) << c.what;
        // An opening is handled once the registered count has caught up with the current one.
        EXPECT_EQ(w.Wallet().registered_gameOpen_count == w.Wallet().current_gameOpen_count,
                  c.recorded)
            << c.what;
    }
}

TEST(HomeScreen, AnOpenSearchOrCountryQuestionPutsTheNameQuestionOff) {
    for (const char* open : {"search", "country"}) {
        HomeWorld w;
        // One finished match and a generated name make the question due, so only the open panel
        // can hold it back.
        w.StoreProfile([](PlayerStat& s) { s.gamePLayedCount = 1; });
        ASSERT_TRUE(w.Launch());
        // Takes the run past the point where the opening count becomes known. Before that the
        // question would not come in any case, and the test would prove nothing.
        w.world.RunFor(3);
        // Reopen is not used here, because it waits past the controller's second step and the
        // panel has to be open before that step.
        tw::SceneManager::LoadScene("MainPage");
        w.Frames(2);
        ToggleSelecter& home = Controller();
        // A bare object in the controller's field is enough to count as a running search; no real
        // search is started.
        if (std::string(open) == "search")
            home.opponentSearchPanel = tw::NewObject("OpponentSearch");
        else
            home.AskForFlag();
        w.world.RunFor(1.5);
        EXPECT_EQ(NamePrompts(w), 0) << open;
        // The counts still differ, so the question is only put off and the next visit can ask it.
        EXPECT_NE(w.Wallet().registered_gameOpen_count, w.Wallet().current_gameOpen_count)
            << open << ": not counted as asked";
        ASSERT_TRUE(Reopen(w));
        EXPECT_EQ(NamePrompts(w), 1) << open;
    }
}

TEST(HomeScreen, APlayerWithoutAFlagIsAskedForTheCountryAfterTwoMatches) {
    // Both "n/a" and an empty text count as no flag. Two finished matches are the threshold: "n/a"
    // is asked at 2 but not at 1, and "fr" is not asked at 2.
    struct {
        const char* flag;
        int played;
        bool asked;
    } const cases[] = {{"n/a", 2, true}, {"", 5, true}, {"fr", 2, false}, {"n/a", 1, false}};
    for (const auto& c : cases) {
        HomeWorld w;
        w.StoreProfile([&](PlayerStat& s) {
            s.countryFlag = c.flag;
            s.gamePLayedCount = c.played;
        });
        ASSERT_TRUE(w.Launch());
        EXPECT_EQ(w.Active("PopupCanvas/AskCountry"), c.asked) << c.flag << ", " << c.played;
    }
}

TEST(HomeScreen, OpeningShowsThePlayerLevelTheSwitchesAndTheLanguageAndPlaysTheMusic) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) {
        s.playerLevel = 3;
        s.playerXP = 4;
        s.musicAudio = 0;
    });
    ASSERT_TRUE(w.Launch(1));
    ToggleSelecter& home = Controller();
    // At level 3 the bar is filled by the points over 16, so 4 points fill a quarter of it.
    EXPECT_FLOAT_EQ(home.level_images[0]->fillAmount, 4.f / 16.f);
    EXPECT_EQ(home.level_texts[0]->text, "3");
    // Only the music was switched off in the stored profile, so the sound switch must still be on;
    // the two are independent.
    EXPECT_FALSE(home.musicButton->isOn());
    EXPECT_TRUE(home.audioButton->isOn());
    ASSERT_EQ(home.languageButtons.size(), 7u);
    // The result is used directly as an index into languageButtons. The last of the seven buttons
    // has index 6, and the unknown code xx-XX falls back to 0, which is still a valid index.
    EXPECT_EQ(home.LangBtnReturn("ar-SA"), 6);
    EXPECT_EQ(home.LangBtnReturn("xx-XX"), 0);
    EXPECT_TRUE(home.languageButtons[home.LangBtnReturn("en-US")].button->isOn());
    EXPECT_TRUE(home.languageFlag->sprite) << "the flag of the language in use";
    // Other events may come before or after this one, so the whole log is searched for an entry
    // that has both the name and no properties.
    bool viewOpen = false;
    for (const tw::AnalyticsEvent& e : tw::Analytics::Sent())
        viewOpen = viewOpen || (e.name == "ViewOpen, HomePage" && e.properties.empty());
    EXPECT_TRUE(viewOpen);
    EXPECT_EQ(w.Played("music_home"), 0) << "music is switched off";
    // Turning the switch has to write through to the profile, where 1 stands for on.
    home.musicButton->SetIsOn(true);
    EXPECT_EQ(w.Profile().musicAudio, 1);
}

TEST(HomeScreen, TheProfileLeaderboardAndHomeTabsRemoveTheBannerAndOtherSwitchesAskForIt) {
    HomeWorld w;
    w.StoreProfile();
    ASSERT_TRUE(w.Launch(3));
    AdsController& ads = *AdsController::Instance;
    ASSERT_TRUE(ads.bannerView) << "the home screen asks for the banner";
    for (const char* tab : {"ProfileScreen", "LeaderboardScreen", "GoBack_Home"}) {
        // The tab before has removed the banner, so it is asked for again in each round; otherwise
        // the later tabs would pass with nothing to remove.
        ads.ShowBannerAd();
        Tap(w, std::string("Canvas/TabBar/") + tab);
        w.world.RunFor(0.5);
        EXPECT_FALSE(ads.bannerView) << tab;
    }
    EXPECT_TRUE(w.Active("Canvas/HomePanel"));
    EXPECT_FALSE(w.Active("Canvas/ProfilePanel"));
    // At this point the last tab has left no banner. A bare object with a fader, under a name
    // other than the three above, shows the other branch: opening it brings the banner back.
    tw::GameObject* other = tw::NewObject("LearnScreen", w.Object("Canvas"));
    other->AddComponent<UiGroupFader>()->OnLoad();
    w.world.RunFor(0.5);
    EXPECT_TRUE(ads.bannerView);
}

TEST(HomeScreen, TabsGrowTheSelectedPicture) {
    HomeWorld w;
    w.StoreProfile();
    ASSERT_TRUE(w.Launch());
    Tap(w, "Canvas/TabBar/ProfileScreen");
    tw::GameObject* bar = w.Object("Canvas/TabBar");
    // Measures the first child of the tab, its picture, because the picture is what grows.
    const auto size = [&](int tab) {
        return bar->children()[tab]->children().front()->transform.sizeDelta;
    };
    // Index 2 is the tapped tab: its picture becomes 250 wide and moves up by 40, while the other
    // two stay at 170. This is checked before the wait below, so the sizes do not depend on the
    // panel's fade.
    EXPECT_EQ(size(2), (tw::Vec2{250, 250}));
    EXPECT_EQ(bar->children()[2]->children().front()->transform.anchoredPosition,
              (tw::Vec3{0, 40, 0}));
    EXPECT_EQ(size(1), (tw::Vec2{170, 170}));
    EXPECT_EQ(size(0), (tw::Vec2{170, 170}));
    w.world.RunFor(0.5);
    EXPECT_TRUE(w.Active("Canvas/ProfilePanel"));
}

TEST(HomeScreen, ShareRateAndPrivacyReachTheDeviceServices) {
    HomeWorld w;
    w.StoreProfile();
    // The three services keep their logs behind static calls. They are cleared before the launch
    // so that the exact sizes and lists below hold this test's calls only.
    tw::Share::Reset();
    tw::Browser::Reset();
    tw::StoreReview::Reset();
    ASSERT_TRUE(w.Launch());
    Tap(w, "Canvas/TopBar/SettingsButton");
    w.world.RunFor(0.3);
    Tap(w, "PopupCanvas/Settings/Share");
    ASSERT_EQ(tw::Share::Shared().size(), 1u);
    EXPECT_EQ(tw::Share::Shared()[0],
              "I'm playing this amazing and addictive Tarnwick game. \n"
              "https://store.example.invalid/apps/tarnwick");
    EXPECT_EQ(w.Achievements().FindEntry("0/3")->progress, 1) << "sharing counts";
    Tap(w, "PopupCanvas/Settings/Privacy");
    EXPECT_EQ(tw::Browser::Opened(), std::vector<std::string>{"https://tarnwick.example/privacy"});
    Tap(w, "PopupCanvas/Settings/Rate Us");
    // A review takes two steps, the request and then the launch, and a few frames have to pass
    // before both are in the log.
    w.Frames(3);
    EXPECT_EQ(tw::StoreReview::Log(), (std::vector<std::string>{"request", "launch"}));

    // The forced error stops the review at its request, so the failure is the last entry and no
    // launch follows it. The reason must reach the debug log as well.
    tw::StoreReview::ForceRequestError("ReviewUnavailable");
    Tap(w, "PopupCanvas/Settings/Rate Us");
    w.Frames(3);
    EXPECT_EQ(tw::StoreReview::Log().back(), "request failed: ReviewUnavailable");
    EXPECT_TRUE(tw::Debug::Contains("ReviewUnavailable"));
    tw::StoreReview::Reset();
}

TEST(HomeScreen, TheResetStartsTheLevelMapAgainOnAFreshProfile) {
    HomeWorld w;
    // Levels, lives and achievements are all moved away from their fresh values, so anything the
    // reset forgets shows up below.
    w.StoreProfile([](PlayerStat& s) {
        for (auto& r : s.levelOptions)
            r.unlocked = true;
        s.levelOptions[4].left_lives = 3;
        s.completed_achievements = {"4/2000/1"};
        s.playerCash = 99999;
    });
    ASSERT_TRUE(w.Launch());
    // Shows that the stored map was in use before the reset; otherwise the 1 expected later might
    // simply be the starting value.
    EXPECT_EQ(w.Levels().total_unlocked_levels, 12);
    ResetThroughSettings(w);
    ASSERT_EQ(w.world.ActiveScene().name, "MainPage");
    EXPECT_EQ(w.Levels().total_unlocked_levels, 1);
    EXPECT_EQ(w.Levels().current_level, 0);
    // Read back from disk, because a reset held only in memory would be undone by the next start.
    const auto saved = w.Saved();
    ASSERT_EQ(saved->levelOptions.size(), 12u);
    EXPECT_TRUE(saved->levelOptions[0].unlocked);
    EXPECT_FALSE(saved->levelOptions[4].unlocked);
    EXPECT_EQ(saved->levelOptions[4].left_lives, 0);
    EXPECT_TRUE(saved->completed_achievements.empty());
    EXPECT_EQ(w.Achievements().lvl_unlocked, 1);
    // The default of -1 makes a missing key fail: the reset has to leave a written 0.
    EXPECT_EQ(tw::PlayerPrefs::GetInt("IsTutorialShown", -1), 0);
}

}  // namespace

TEST(HomeScreen, AChosenLanguageClosesItsChooserAndTheHomeScreenStillPlays) {
    HomeWorld w;
    w.StoreProfile();
    ASSERT_TRUE(w.Launch(1));
    ChooseLanguage(w, "fr-FR");
    EXPECT_FALSE(w.Active("PopupCanvas/LanguagePanel"));
    // A dimming layer left active could lie over the home screen and take its taps, which is why
    // the test goes on to press the play button.
    EXPECT_FALSE(w.Active("PopupCanvas/LanguageDim")) << "the chooser's dimming goes with it";
    EXPECT_FALSE(w.Active("PopupCanvas/Settings"));
    // The panel is closed at this point, so the new language has to reach the texts of inactive
    // objects too.
    EXPECT_EQ(w.Object("PopupCanvas/Settings/Title")->GetComponent<tw::Text>()->text, "Paramètres");
    Tap(w, "Canvas/HomePanel/PlayButton");
    EXPECT_TRUE(w.RunUntilScene("GamePage", 15)) << "the play button takes the tap";
}

TEST(HomeScreen, TheChosenLanguageIsTheLanguageOfTheNextStart) {
    std::string saved;
    {
        // This world ends with the inner scope, so the language can reach the second run only
        // through the text of the profile file.
        HomeWorld w;
        w.StoreProfile();
        ASSERT_TRUE(w.Launch(1));
        ChooseLanguage(w, "fr-FR");
        saved = tw::Files::Read(PlayerStatFilePath()).value_or("");
    }
    HomeWorld w;
    // The bytes the game saved are written back directly; StoreProfile would put a profile built
    // by the test in their place.
    ASSERT_TRUE(tw::Files::WriteAtomic(PlayerStatFilePath(), saved));
    ASSERT_TRUE(w.Launch(1));
    // The language is held by the live profile, its saved file and GameManager, and all three have
    // to agree after the start.
    EXPECT_EQ(w.Profile().current_Language, "fr-FR");
    EXPECT_EQ(w.Saved()->current_Language, "fr-FR");
    EXPECT_EQ(GameManager::Instance->currentLanguage, "fr-FR");
    Tap(w, "Canvas/TopBar/SettingsButton");
    EXPECT_EQ(w.Object("PopupCanvas/Settings/Title")->GetComponent<tw::Text>()->text, "Paramètres");
    ToggleSelecter& home = Controller();
    EXPECT_TRUE(home.languageButtons[home.LangBtnReturn("fr-FR")].button->isOn());
}

TEST(HomeScreen, BackClosesTheTopPopUpAndAsksBeforeTheGameIsLeft) {
    HomeWorld w;
    w.StoreProfile();
    ASSERT_TRUE(w.Launch(1));
    tw::ScriptRunner script(w.world);
    // Presses the back key and waits for the closing animation. The ASSERT leaves only the lambda
    // when it fails, so the test itself goes on.
    auto back = [&] {
        ASSERT_TRUE(script.Execute("key escape").ok);
        w.world.RunFor(0.6);
    };
    Tap(w, "Canvas/TopBar/SettingsButton");
    w.world.RunFor(0.3);
    Tap(w, "PopupCanvas/Settings/Language");
    w.world.RunFor(0.5);
    // The language chooser lies over the settings, so one press has to close the chooser with its
    // dimming and leave the settings open.
    back();
    EXPECT_FALSE(w.Active("PopupCanvas/LanguagePanel")) << "the top pop-up first";
    EXPECT_FALSE(w.Active("PopupCanvas/LanguageDim"));
    EXPECT_TRUE(w.Active("PopupCanvas/Settings"));
    Tap(w, "PopupCanvas/Settings/Reset");
    w.world.RunFor(0.3);
    back();
    EXPECT_FALSE(w.Active("PopupCanvas/ResetConfirm"));
    EXPECT_EQ(w.Profile().playerCash, 1000) << "back is not yes";
    back();
    EXPECT_FALSE(w.Active("PopupCanvas/Settings"));
    EXPECT_FALSE(w.world.quitRequested);

    Tap(w, "Canvas/TabBar/ProfileScreen");
    w.world.RunFor(0.6);
    ASSERT_TRUE(w.Active("Canvas/ProfilePanel"));
    // No pop-up is open now, but another tab is; this press is used up by the return to the home
    // tab and must not bring the leave question yet.
    back();
    EXPECT_FALSE(w.Active("Canvas/ProfilePanel")) << "back to the home tab first";
    EXPECT_TRUE(w.Active("Canvas/HomePanel"));
    EXPECT_FALSE(w.Active("PopupCanvas/LeaveGame"));

    back();
    EXPECT_TRUE(w.Active("PopupCanvas/LeaveGame")) << "no pop-up left: back asks";
    EXPECT_FALSE(w.world.quitRequested);
    // Back on the leave question closes it and the next press opens it again. Leaving the game
    // takes a tap on the Leave button.
    back();
    EXPECT_FALSE(w.Active("PopupCanvas/LeaveGame"));
    back();
    Tap(w, "PopupCanvas/LeaveGame/Leave");
    EXPECT_TRUE(w.world.quitRequested);
}

TEST(HomeScreen, TheGetCoinsButtonPaysItsCoinsForAWatchedAdvertOnly) {
    HomeWorld w;
    w.StoreProfile();
    ASSERT_TRUE(w.Launch(1));
    tw::ScriptRunner script(w.world);
    // The ad commands have to be registered before the first line that uses them is run.
    tw::AdNetwork::RegisterScriptCommands();
    auto run = [&](const std::string& line) { RunStep(script, line); };
    run("ad fill 1");
    // The advert closed early comes first: it must pay nothing, and the same button must then
    // still work and pay 100 in the same run.
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched);
        // Taken anew in each round, so the check is on the difference and not on a starting
        // balance.
        const int before = w.Profile().playerCash;
        // The button needs a loaded advert to show, so each round waits for one before the tap.
        run("ad wait-loaded rewarded 10");
        run("tap Canvas/TopBar/CoinHolder/GetCoins");
        run("ad expect rewarded");
        run(watched ? "ad finish" : "ad close");
        w.world.RunFor(4);
        EXPECT_EQ(w.Profile().playerCash, before + (watched ? 100 : 0));
        EXPECT_EQ(w.Saved()->playerCash, w.Profile().playerCash);
        // Neither ending may leave the purpose pending, or a later advert could be taken for this
        // one.
        EXPECT_FALSE(AdsController::Instance->PurposePending<ad::GetCoinsByWatchingAds>());
    }
}
