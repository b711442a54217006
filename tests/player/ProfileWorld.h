// A headless world holding the objects that live for the whole run, with a small catalogue
// made in memory (four languages, two of them right to left; two countries; two avatars;
// two flags), a sound manager whose table has every identifier, a recording audio backend
// and empty scenes of the build list. Launch() runs the two loading phases as start-up does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/AllLists.h"
#include "content/ImageHolder.h"
#include "content/LanguageManager.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/io/Files.h"
#include "player/PGameManager.h"
#include "player/ProfileManager.h"
#include "player/ProfileSoundSwitches.h"
#include "player/SaveFile.h"
#include "services/GameManager.h"
#include "services/SoundManager.h"
#include "support/TestWorld.h"

// What a run leaves behind for the next one: the save file and the preference store.
struct Installation {
    std::optional<std::string> saveFile;
    std::optional<std::string> prefs;
};

inline LanguageDatas Texts(const std::string& next, const std::string& start) {
    LanguageDatas texts;
    texts.strNextButton = next;
    texts.Start = start;
    return texts;
}

inline SupportedLanguages Language(const std::string& code, const std::string& display, bool rtl,
                                   LanguageDatas texts) {
    SupportedLanguages language;
    language.name = code;
    language.displayName = display;
    language.isRtl = rtl;
    language.data = {std::move(texts)};
    return language;
}

inline tw::SpritePtr Picture(const std::string& name) {
    auto picture = std::make_shared<tw::Sprite>();
    picture->name = name;
    return picture;
}

inline tw::AudioClipPtr Clip(const std::string& name, float length = 0.5f) {
    return std::make_shared<tw::AudioClip>(tw::AudioClip{name, "", length});
}

class ProfileWorld : public TestWorld {
public:
    explicit ProfileWorld(const Installation& earlier = {}) {
        if (earlier.saveFile) {
            EXPECT_TRUE(tw::Files::WriteAtomic(PlayerStatFilePath(), *earlier.saveFile));
        }
        if (earlier.prefs) {
            EXPECT_TRUE(tw::Files::WriteAtomic(tw::PlayerPrefs::FilePath(), *earlier.prefs));
            tw::PlayerPrefs::Load();
        }
        for (const char* scene : {"Loader", "MainPage", "GamePage"})
            world.RegisterScene(scene, [] {});
        audio = std::make_shared<tw::HeadlessAudio>();
        previousAudio_ = tw::AudioBackend::Set(audio);

        catalogue = tw::NewObject("AllList")->AddComponent<AllLists>();
        Settings settings;
        settings.startCoinsAmount = 1000;
        settings.startGemsAmount = 10;
        catalogue->_settings = std::make_shared<const Settings>(settings);
        catalogue->_supportedLanguages =
            std::make_shared<const std::vector<SupportedLanguages>>(std::vector<SupportedLanguages>{
                Language("en-US", "English", false, Texts("Next", "Start")),
                Language("fr-FR", "Français", false, Texts("Suivant", "")),
                Language("ar-SA", "العربية", true, Texts("التالي", "ابدأ")),
                Language("he-IL", "עברית", true, Texts("הבא", "")),
            });
        CountriesData first, second;
        first.name = "France";
        first.language = {{"en-US", "France", "Paris"},
                          {"fr-FR", "France", "Paris"},
                          {"ar-SA", "فرنسا", "باريس"}};
        second.name = "Japan";
        second.language = first.language;
        catalogue->_countryData =
            std::make_shared<const std::vector<CountriesData>>(std::vector{first, second});
        catalogue->isFirstLoaded = true;

        pictures = tw::NewObject("ImageHolder")->AddComponent<ImageHolder>();
        pictures->profileIconsList = {Picture("avatar_01"), Picture("avatar_02")};
        pictures->wordImagesList = {Picture("fr"), Picture("de")};
        pictures->languageIconsLists = {Picture("en-US"), Picture("ar-SA")};

        tw::GameObject* manager = tw::NewObject("GameManager");
        manager->tag = "GameManager";
        game = manager->AddComponent<GameManager>();
        game->defaultProfileIcon = Picture("default_avatar");
        language = tw::NewObject("LanguageManager")->AddComponent<LanguageManager>();
        tw::GameObject* profileObj = tw::NewObject("ProfileManager");
        profileObj->AddComponent<ProfileInfo>();
        profiles = profileObj->AddComponent<ProfileManager>();
        wallet = tw::NewObject("PGameManager")->AddComponent<PGameManager>();
        wallet->def_flag = Picture("default_flag");

        tw::GameObject* soundObj = tw::NewObject("SoundManager");
        sounds = soundObj->AddComponent<SoundManager>();
        sounds->switches = std::make_shared<ProfileSoundSwitches>();
        sounds->audioSource = tw::NewObject("Sounds", soundObj)->AddComponent<tw::AudioSource>();
        sounds->musicSource = tw::NewObject("Music", soundObj)->AddComponent<tw::AudioSource>();
        sounds->GamePlayMusic =
            tw::NewObject("GamePlayMusic", soundObj)->AddComponent<tw::AudioSource>();
        for (size_t i = 0; i < kSoundEffectNames.size(); ++i)
            sounds->audioClips.push_back({std::string(kSoundEffectNames[i]) + " entry",
                                          static_cast<SoundEffects>(i),
                                          Clip(std::string(kSoundEffectNames[i]))});
        world.Tick();
    }
    ~ProfileWorld() { tw::AudioBackend::Set(previousAudio_); }

    // Phase 1 at once, then phase 2 (as start-up starts it) until the opening is counted.
    void Launch() {
        LoadPhaseOne();
        world.RunFor(3.1);
    }
    void LoadPhaseOne() {
        language->Init();
        profiles->Init();
        wallet->StartCoroutine(wallet->Init());
    }

    // The save file and the preference store as this run leaves them.
    Installation Leave() const {
        tw::PlayerPrefs::Save();
        return {tw::Files::Read(PlayerStatFilePath()),
                tw::Files::Read(tw::PlayerPrefs::FilePath())};
    }

    ProfileInfo& profile() const { return *profiles->_ProfileInfo; }
    std::optional<PlayerStat> Stored() const { return ReadPlayerStatFile(PlayerStatFilePath()); }
    int Played(const std::string& clip) const {
        int n = 0;
        for (const auto& voice : audio->Played())
            n += voice.clip == clip;
        return n;
    }

    std::shared_ptr<tw::HeadlessAudio> audio;
    AllLists* catalogue = nullptr;
    ImageHolder* pictures = nullptr;
    GameManager* game = nullptr;
    LanguageManager* language = nullptr;
    ProfileManager* profiles = nullptr;
    PGameManager* wallet = nullptr;
    SoundManager* sounds = nullptr;

private:
    std::shared_ptr<tw::AudioBackend> previousAudio_;
};
