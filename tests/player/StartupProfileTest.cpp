#include <gtest/gtest.h>

#include "content/ContentWorld.h"
#include "content/LanguageManager.h"
#include "player/PGameManager.h"
#include "player/ProfileManager.h"

namespace {

ProfileInfo& LiveProfile() {
    return *ProfileManager::Instance()->_ProfileInfo;
}

}  // namespace

TEST(StartupProfile, TheHomeScreenOpensWithTheProfileLoaded) {
    std::string saveFile, prefs, id;
    {
        ContentWorld first;
        ASSERT_TRUE(first.Launch());
        EXPECT_EQ(LiveProfile().playerCash, 500) << "the fixture's starting coins";
        EXPECT_EQ(LiveProfile().playerGem, 5);
        EXPECT_EQ(LiveProfile().current_Language, "en-US");
        // The home screen has used the first run to open the tutorial match.
        EXPECT_FALSE(PGameManager::instance->first_load);
        id = ProfileInfo::id;
        LiveProfile().playerCash = 777;
        PGameManager::instance->SaveGame();
        first.world.RunFor(2.5);
        ASSERT_TRUE(tw::PlayerPrefs::Save());
        saveFile = *tw::Files::Read(PlayerStatFilePath());
        prefs = *tw::Files::Read(tw::PlayerPrefs::FilePath());
    }
    ContentWorld w;
    ASSERT_TRUE(tw::Files::WriteAtomic(PlayerStatFilePath(), saveFile));
    ASSERT_TRUE(tw::Files::WriteAtomic(tw::PlayerPrefs::FilePath(), prefs));
    tw::PlayerPrefs::Load();
    ASSERT_TRUE(w.Launch());
    EXPECT_EQ(ProfileInfo::id, id);
    EXPECT_EQ(LiveProfile().playerCash, 777);
    EXPECT_FALSE(PGameManager::instance->first_load);
    EXPECT_EQ(LanguageManager::Instance->selected_Language->name, "en-US");
    w.world.RunFor(2.5);
    EXPECT_EQ(tw::PlayerPrefs::GetInt("GameOpenCount"), 2);
}
