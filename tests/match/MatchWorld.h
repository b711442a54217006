// A headless world for match tests: the build's scenes, the objects that live for the whole
// run (with a catalogue of statements the test chooses), and short-hands that play the game
// screen through the automation script as a finger would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "content/AllLists.h"
#include "content/ImageHolder.h"
#include "match/MatchAutomation.h"
#include "match/MatchLinks.h"
#include "match/MillionThemeHandler.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "platform/automation/Script.h"
#include "platform/io/AppSettings.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/Vibration.h"
#include "platform/services/ads/AdNetwork.h"
#include "player/PGameManager.h"
#include "player/PlayerLevelManager.h"
#include "player/ProfileManager.h"
#include "progression/NextLevel.h"
#include "scenes/SceneList.h"
#include "services/GameManager.h"
#include "services/InAppReviewManager.h"
#include "support/ScriptStep.h"
#include "support/TestWorld.h"

// `count` statements of one class; statement i has its right option in slot i % 4.
inline std::vector<Statements> StatementsOfClass(int difficulty, int count) {
    std::vector<Statements> out;
    for (int i = 0; i < count; ++i) {
        Statements s;
        s.difficulty = difficulty;
        std::string tag = std::to_string(difficulty) + "." + std::to_string(i);
        s.statement = "Question " + tag;
        s.A = "A " + tag;
        s.B = "B " + tag;
        s.C = "C " + tag;
        s.D = "D " + tag;
        const tw::json::Text* options[] = {&s.A, &s.B, &s.C, &s.D};
        s.correctAnswer = *options[i % 4];
        out.push_back(s);
    }
    return out;
}

// 20 statements of every class from -1 to 4.
inline std::vector<Statements> FullCatalogue() {
    std::vector<Statements> all;
    for (int difficulty = -1; difficulty <= 4; ++difficulty) {
        auto some = StatementsOfClass(difficulty, 20);
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

class MatchWorld : public TestWorld {
public:
    explicit MatchWorld(std::vector<Statements> statements = FullCatalogue(), uint64_t seed = 1)
        : TestWorld(seed), runner(world) {
        RegisterScenes(world);
        RegisterMatchAutomation();
        tw::AdNetwork::RegisterScriptCommands();
        NextLevel::NextLevelIndex = 0;
        NextLevel::CurrentLevelIndex = 1000;
        NextLevel::MaxLevelIndex = 1014;
        NextLevel::TotalRewardCoin = 0;
        tw::Vibration::Reset();

        all = tw::NewObject("AllList")->AddComponent<AllLists>();
        all->_statementsMode =
            std::make_shared<const std::vector<Statements>>(std::move(statements));
        Settings settings;
        settings.coinsPerWord = 10;
        settings.minQuestionToFail = 3;
        settings.maxQuestionToFail = 9;
        all->_settings = std::make_shared<const Settings>(settings);
        Points points;
        points.basePoints = "100";
        points.heartPoints = "50";
        points.timePointsIncrementer = "5";
        all->_points = std::make_shared<const Points>(points);
        tw::NewObject("ImageHolder")->AddComponent<ImageHolder>();
        // Ads answer at once but none fills unless a test asks for them (FillAds).
        tw::AppSettings::Set("ads.initLatency", "0");
        tw::AppSettings::Set("ads.loadLatency", "0");
        tw::AppSettings::Set("ads.fillRate", "0");
        manager = tw::NewObject("GameManager")->AddComponent<GameManager>();
        ads = tw::NewObject("AdsController")->AddComponent<AdsController>();
        manager->gac = ads;
        manager->al = all;
        manager->current_level_name = "Test Level";
        tw::GameObject* profileObject = tw::NewObject("ProfileManager");
        profile = profileObject->AddComponent<ProfileInfo>();
        profiles = profileObject->AddComponent<ProfileManager>();
        profiles->ProfileLoaded();
        play = tw::NewObject("PGameManager")->AddComponent<PGameManager>();
        play->profile_info = profile;
        tw::NewObject("inAppAndroid")->AddComponent<InAppReviewManager>();
    }

    // Every ad asked for from now on loads at once.
    void FillAds() { tw::AppSettings::Set("ads.fillRate", "1"); }

    // The tutorial texts of the first match are behind the player.
    void TutorialDone() {
        for (const char* key : {"IsTutorialShown", "IsTutorialShown1", "IsTutorialShown2"})
            tw::PlayerPrefs::SetInt(key, 1);
    }

    // Opens the game screen on a level and runs its first frame.
    void OpenMatch(int level = 0) {
        NextLevel::CurrentLevelIndex = 1000 + level;
        play->currentLevelNumber = level;
        play->current_level_id = 1000 + level;
        world.LoadScene("GamePage");
        world.Tick();
    }

    gameplay& questions() const { return *tw::FindObjectOfType<gameplay>(); }
    gamemanagermain& controller() const { return *tw::FindObjectOfType<gamemanagermain>(); }
    MillionThemeHandler& ladder() const { return *tw::FindObjectOfType<MillionThemeHandler>(); }
    MatchState& state() const { return controller().state(); }
    tw::GameObject* Object(const std::string& path) const { return runner.Resolve(path); }
    bool Active(const std::string& path) const {
        tw::GameObject* obj = Object(path);
        return obj && obj->activeInHierarchy();
    }

    // Runs one script line and expects it to succeed.
    void Run(const std::string& line) { RunStep(runner, line); }
    void AnswerRight() { Run("answer right 30"); }
    void AnswerWrong() { Run("answer wrong 30"); }
    // After a right answer: waits for the ladder's continue panel and taps it.
    void Continue() {
        Run("wait-active Canvas/LadderPanel/ContinuePanel 10");
        Run("tap Canvas/LadderPanel/ContinuePanel");
    }
    // Climbs `steps` steps of the ladder: each a right answer and the continue tap after it.
    void Climb(int steps) {
        for (int step = 0; step < steps; ++step) {
            AnswerRight();
            Continue();
        }
    }
    // Climbs `right` steps with right answers, closing at once the in-match adverts that come
    // a second after every third result, and tapping the continue panel below the top rung.
    void ClimbClosingAds(int right) {
        for (int step = 0; step < right; ++step) {
            AnswerRight();
            world.RunUntil(
                [&] {
                    if (tw::AdNetwork::Showing() == tw::AdFormat::Interstitial)
                        tw::AdNetwork::CloseShowing();
                    return false;
                },
                3.3);
            if (step < 13)
                Run("tap Canvas/LadderPanel/ContinuePanel");
        }
    }
    // Lets a level-up notice, which holds taps while it shows, go by.
    void AfterLevelUp() {
        ASSERT_TRUE(world.RunUntil(
            [&] {
                auto* level = tw::FindObjectOfType<PlayerLevelManager>();
                return !level || !level->IsAnimationPlaying;
            },
            10));
        world.RunFor(1);
    }
    // After the climb: declines a rematch when one is offered, closes the high-score notice,
    // waits for the results panel and taps its home button.
    void ResultsThenHome() {
        for (int step = 0; step < 3 && !Active("Canvas/ResultsPanel"); ++step) {
            ASSERT_TRUE(world.RunUntil(
                [&] {
                    return Active("Canvas/RematchPanel") || Active("Canvas/HighScorePanel") ||
                           Active("Canvas/ResultsPanel");
                },
                20));
            if (Active("Canvas/RematchPanel"))
                Run("tap Canvas/RematchPanel/Card/NoButton");
            else if (Active("Canvas/HighScorePanel"))
                Run("tap Canvas/HighScorePanel/Card/CloseButton");
        }
        Run("wait-active Canvas/ResultsPanel 10");
        AfterLevelUp();
        Run("tap Canvas/ResultsPanel/Card/HomeButton");
    }
    // Runs until the first question takes taps (the opening countdown is 3 s).
    void UntilAnswerable() {
        ASSERT_TRUE(world.RunUntil([&] { return OptionsTakeTaps(questions()); }, 10));
    }

    std::shared_ptr<const std::vector<Statements>> Catalogue() const {
        return all->_statementsMode;
    }

    AllLists* all = nullptr;
    GameManager* manager = nullptr;
    AdsController* ads = nullptr;
    PGameManager* play = nullptr;
    ProfileInfo* profile = nullptr;
    ProfileManager* profiles = nullptr;
    tw::ScriptRunner runner;
};
