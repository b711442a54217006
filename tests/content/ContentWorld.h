// A headless world for start-up tests: the build's scenes, and an asset folder holding a small
// content document, two flags, app settings and a scene bundle (tests/content/fixtures).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/JsonReader.h"
#include "platform/io/Files.h"
#include "platform/ui/Graphic.h"
#include "player/SaveFile.h"
#include "scenes/SceneList.h"
#include "support/TestWorld.h"

inline std::string FixtureAssets() {
    return TARNWICK_SOURCE_DIR "/tests/content/fixtures/assets";
}

inline std::string FixtureDocument() {
    return *tw::Files::Read(FixtureAssets() + "/content/gameData.json");
}

class ContentWorld : public TestWorld {
public:
    ContentWorld() : previousAssets_(tw::Paths::AssetFolder()) {
        tw::Paths::SetAssetFolder(FixtureAssets());
        tw::AppSettings::Reload();
        RegisterScenes(world);
    }
    ~ContentWorld() {
        tw::Paths::SetAssetFolder(previousAssets_);
        tw::AppSettings::Reload();
    }

    std::string ContentFile() const { return Path("gameData.data"); }

    // A saved profile past its first run, so that a launch keeps the preferences.
    void StoreProfileOfAnEarlierRun() const {
        PlayerStat stat;
        stat.first_load = false;
        EXPECT_TRUE(WritePlayerStatFile(PlayerStatFilePath(), stat));
    }

    // Opens the start-up scene and runs until the home screen is active (at most 30 s of game
    // time), recording each new text of the percentage label.
    bool Launch() {
        world.LoadScene("Loader");
        return world.RunUntil(
            [&] {
                if (auto* obj = tw::Find("LoadingText"))
                    if (auto* label = obj->GetComponent<tw::Text>();
                        labels.empty() || labels.back() != label->text)
                        labels.push_back(label->text);
                return world.ActiveScene().name == "MainPage";
            },
            30);
    }

    AllLists& Catalogue() const { return *tw::Find("AllList")->GetComponent<AllLists>(); }

    std::vector<std::string> labels;

private:
    std::string previousAssets_;
};
