// A headless world that runs the game's own scenes with the built assets (content, art,
// editor data): a launch goes through start-up into the home screen. Helpers store a profile
// of an earlier run and reach the home screen's parts.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <tuple>

#include "navigation/LevelLoader.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "player/PGameManager.h"
#include "player/SaveFile.h"
#include "player/SaveManager.h"
#include "progression/AchievementManager.h"
#include "progression/NewListLevels.h"
#include "progression/NextLevel.h"
#include "scenes/SceneList.h"
#include "services/GameManager.h"
#include "support/TestWorld.h"

inline SavingButtonDetails LevelRecord(int level, bool unlocked, bool brought = false,
                                       int lives = 0) {
    static const char* kNames[] = {"Washington, D.C", "Paris", "London", "New York",
                                   "Cairo",           "Agra",  "Rome",   "Pisa",
                                   "Sydney",          "Tokyo", "Moscow", "Beijing"};
    SavingButtonDetails record;
    record.name = level < 12 ? kNames[level] : "Level";
    record.id_no = 1000 + level;
    record.left_lives = lives;
    record.current_score = lives > 0 ? 500 : 0;
    record.max_score = 500;
    record.unlocked = unlocked;
    record.brought = brought;
    return record;
}

class HomeWorld : public TestWorld {
public:
    static constexpr int kLevels = 12;  // visible packages of the built-in content

    HomeWorld() : audio(std::make_shared<tw::HeadlessAudio>()) {
        previousAudio_ = tw::AudioBackend::Set(audio);
        NextLevel::NextLevelIndex = 0;
        RegisterScenes(world);
    }
    ~HomeWorld() { tw::AudioBackend::Set(previousAudio_); }

    // How often a clip of this name was started.
    int Played(const std::string& clip) const {
        int n = 0;
        for (const auto& voice : audio->Played())
            n += voice.clip == clip;
        return n;
    }

    // A player of an earlier run: 1000 coins, 10 gems, level 0 open, and whatever `edit`
    // changes.
    void StoreProfile(const std::function<void(PlayerStat&)>& edit = {}) const {
        PlayerStat stat;
        stat.first_load = false;
        stat.playerName = stat.genName = "Player12345";
        stat.userId = "XYZxyz123456";
        stat.playerCash = 1000;
        stat.playerGem = 10;
        stat.playerLevel = 1;
        stat.musicAudio = stat.gameAudio = 1;
        stat.current_Language = "en-US";
        for (int n = 0; n < kLevels; ++n)
            stat.levelOptions.push_back(LevelRecord(n, n == 0));
        if (edit)
            edit(stat);
        EXPECT_TRUE(WritePlayerStatFile(PlayerStatFilePath(), stat));
    }

    // Start-up until the home screen shows, then `settle` seconds more.
    bool Launch(double settle = 0.5) {
        world.LoadScene("Loader");
        if (!world.RunUntil([&] { return world.ActiveScene().name == "MainPage"; }, 30))
            return false;
        world.RunFor(settle);
        return true;
    }
    bool RunUntilScene(const std::string& scene, double seconds = 30) {
        return world.RunUntil([&] { return world.ActiveScene().name == scene; }, seconds);
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            world.Tick();
    }

    ProfileInfo& Profile() const { return *PGameManager::instance->profile_info; }
    PGameManager& Wallet() const { return *PGameManager::instance; }
    NewListLevels& Levels() const { return *tw::FindObjectOfType<NewListLevels>(); }
    AchievementManager& Achievements() const { return *AchievementManager::Instance(); }
    // An object by its path from a scene root, active or not.
    tw::GameObject* Object(const std::string& path) const {
        const size_t slash = path.find('/');
        for (tw::GameObject* root : tw::World::Current().RootObjects()) {
            if (root->destroyRequested() || root->name != path.substr(0, slash))
                continue;
            if (slash == std::string::npos)
                return root;
            if (tw::GameObject* found = root->FindChild(path.substr(slash + 1)))
                return found;
        }
        return nullptr;
    }
    bool Active(const std::string& path) const {
        tw::GameObject* o = Object(path);
        return o && o->activeInHierarchy();
    }
    // The message line's text once it has been typed out.
    std::string Message() {
        Frames(40);
        tw::Text* label = Achievements().descriptionText.get();
        return label && Achievements().achievementDescription_object->activeSelf() ? label->text
                                                                                   : "";
    }
    // Selects a level in the carousel (as a finished drag would) and lets a frame pass.
    void Select(int level) {
        Levels().swipe->JumpTo(level);
        Frames(1);
    }
    std::optional<PlayerStat> Saved() const { return SaveManager::LoadPlayerStat(); }
    // The save file's identity: every save replaces the file by a new one, written later.
    static std::tuple<ino_t, time_t, long> SaveFileIdentity() {
        struct stat s {};
        if (::stat(PlayerStatFilePath().c_str(), &s) != 0)
            return {};
        return {s.st_ino, s.st_mtim.tv_sec, s.st_mtim.tv_nsec};
    }

    std::shared_ptr<tw::HeadlessAudio> audio;

private:
    std::shared_ptr<tw::AudioBackend> previousAudio_;
};

// A press on the control at `path`, which must be on screen, and two frames for its effects.
inline void Tap(HomeWorld& w, const std::string& path) {
    tw::GameObject* obj = w.Object(path);
    ASSERT_TRUE(obj && obj->activeInHierarchy()) << path;
    tw::EventSystem::Tap(obj);
    w.Frames(2);
}

// Settings, the language chooser, a language, and the settings closed again, all by taps.
inline void ChooseLanguage(HomeWorld& w, const std::string& code) {
    Tap(w, "Canvas/TopBar/SettingsButton");
    w.world.RunFor(0.5);
    Tap(w, "PopupCanvas/Settings/Language");
    w.world.RunFor(0.5);
    Tap(w, "PopupCanvas/LanguagePanel/LanguageToggles/" + code);
    w.world.RunFor(1);
    EXPECT_FALSE(w.Active("PopupCanvas/LanguageDim")) << "the chooser takes its dimming along";
    Tap(w, "PopupCanvas/Settings/Close");
    w.world.RunFor(0.5);
}

// The player's reset of the game through the settings panel and its confirmation.
inline void ResetThroughSettings(HomeWorld& w) {
    Tap(w, "Canvas/TopBar/SettingsButton");
    w.world.RunFor(0.3);
    Tap(w, "PopupCanvas/Settings/Reset");
    w.world.RunFor(0.3);
    Tap(w, "PopupCanvas/ResetConfirm/Yes");
    w.world.RunFor(1);
}
