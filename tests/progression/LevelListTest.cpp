#include <gtest/gtest.h>

#include <memory>

#include "ads/AdsController.h"
#include "content/AllLists.h"
#include "navigation/SceneLoaderBtn.h"
#include "platform/automation/Script.h"
#include "platform/services/ads/AdNetwork.h"
#include "progression/LevelButton.h"
#include "progression/LevelLister.h"
#include "scenes/HomeWorld.h"
#include "support/ScriptStep.h"

namespace {

constexpr const char* kList = "Canvas/LevelListPanel/List/Content";

LevelLister& Lister() {
    return *tw::FindObjectOfType<LevelLister>();
}

// Only the first `visible` packages of the content stay visible; before the lists are filled,
// a second after they first show.
void KeepVisible(int visible) {
    auto* all = tw::Find("AllList")->GetComponent<AllLists>();
    auto packages = std::make_shared<std::vector<PackagesDetail>>(*all->_packagesDetail);
    for (size_t i = 0; i < packages->size(); ++i)
        (*packages)[i].isVisible = static_cast<int>(i) < visible;
    all->_packagesDetail = packages;
}

// A stored record of a level of the lists.
SavingButtonDetails ListRecord(int id, bool unlocked, int lives = 0, bool brought = false) {
    SavingButtonDetails record;
    record.name = "Level " + std::to_string(id);
    record.id_no = id;
    record.left_lives = lives;
    record.max_score = 500;
    record.unlocked = unlocked;
    record.brought = brought;
    return record;
}

SavingButtonDetails* Stored(int id) {
    return PGameManager::instance->LevelOptionBtnReturn(id);
}

// Shows a mode's list as the player does and waits until its buttons are built (the first
// time, the lists are filled first).
void ShowList(HomeWorld& w, const char* tab = nullptr) {
    if (!w.Active("Canvas/LevelListPanel"))
        Tap(w, "Canvas/HomePanel/LevelsButton");
    if (tab)
        Tap(w, std::string("Canvas/LevelListPanel/") + tab);
    w.world.RunFor(2);
}

std::vector<LevelButton*> Buttons(HomeWorld& w) {
    std::vector<LevelButton*> buttons;
    for (tw::GameObject* child : w.Object(kList)->children())
        if (!child->destroyRequested())
            buttons.push_back(child->GetComponent<LevelButton>());
    return buttons;
}

LevelButton* ButtonOf(HomeWorld& w, int id) {
    for (LevelButton* b : Buttons(w))
        if (b->id_no == id)
            return b;
    return nullptr;
}

bool Open(HomeWorld& w, int id) {
    LevelButton* b = ButtonOf(w, id);
    return b && b->openPreview->activeSelf() && !b->lockedPreview->activeSelf() &&
           b->button->interactable;
}

}  // namespace

TEST(LevelLists, TenVisiblePackagesGiveTheIdsOfBothModesAndLevelNumbersOneToTen) {
    HomeWorld w;
    w.StoreProfile();
    ASSERT_TRUE(w.Launch());
    KeepVisible(10);
    struct Mode {
        const char* tab;
        int firstId;
    } const modes[] = {{"FlagTab", 1000}, {"CountryTab", 2000}};
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.tab);
        ShowList(w, m.tab);
        std::vector<int> ids, numbers, expectedIds, expectedNumbers;
        for (LevelButton* b : Buttons(w)) {
            ids.push_back(b->sceneLoader->levelID);
            numbers.push_back(b->sceneLoader->levelnumber);
        }
        for (int i = 0; i < 10; ++i) {
            expectedIds.push_back(m.firstId + i);
            expectedNumbers.push_back(i + 1);
            EXPECT_TRUE(Stored(m.firstId + i)) << "a stored record for " << m.firstId + i;
        }
        EXPECT_EQ(ids, expectedIds);
        EXPECT_EQ(numbers, expectedNumbers);
        EXPECT_TRUE(Open(w, m.firstId)) << "the first level is open";
        EXPECT_FALSE(Open(w, m.firstId + 1));
    }
    EXPECT_EQ(w.Wallet().gameMode, 2) << "the country list's mode";
    const auto saved = w.Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->levelOptions.size(), w.Profile().levelOptions.size()) << "records saved";
}

TEST(LevelLists, CompletingALevelOpensTheNextAtTheNextInstallment) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) { s.levelOptions[3] = LevelRecord(3, true, false, 2); });
    ASSERT_TRUE(w.Launch(2));
    EXPECT_FALSE(Stored(1004)->unlocked) << "the map alone opens no level for a win";
    Tap(w, "Canvas/HomePanel/LevelsButton");
    w.world.RunFor(0.9);
    EXPECT_FALSE(Stored(1004)->unlocked) << "the lists are filled a second after they show";
    w.world.RunFor(1.1);
    EXPECT_TRUE(Stored(1004)->unlocked) << "after the completed 1003";
    EXPECT_FALSE(Stored(1005)->unlocked);
    EXPECT_TRUE(Stored(1003)->unlocked) << "an open level stays open";
    EXPECT_TRUE(w.Saved()->levelOptions[4].unlocked);
    EXPECT_TRUE(Open(w, 1004));
    EXPECT_FALSE(Open(w, 1005));
    EXPECT_EQ(Lister().levelOptions[0].total_unlocked, 3) << "1000, 1003, 1004";
    // Back on the level map, the level shows as open there too.
    Tap(w, "Canvas/LevelListPanel/Back");
    EXPECT_FALSE(w.Levels().Panel(4)->lock_indicator->activeSelf());
    EXPECT_TRUE(w.Levels().Panel(5)->lock_indicator->activeSelf());
    EXPECT_EQ(w.Object("Canvas/LevelListPanel/FlagTab/Count")->GetComponent<tw::Text>()->text,
              "3 / 12");
}

TEST(LevelLists, AWatchedAdvertBuysTheLockedLevelAndRedrawsTheList) {
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched);
        HomeWorld w;
        w.StoreProfile();
        ASSERT_TRUE(w.Launch(2));
        tw::ScriptRunner script(w.world);
        tw::AdNetwork::RegisterScriptCommands();
        auto run = [&](const std::string& line) { RunStep(script, line); };
        run("ad fill 1");
        run("ad wait-loaded rewarded 10");
        ShowList(w);
        ASSERT_FALSE(Open(w, 1002));
        const LevelButton* before = ButtonOf(w, 1002);
        Tap(w, std::string(kList) + "/KID/Locked");
        w.world.RunFor(0.3);
        Tap(w, "PopupCanvas/LevelAdConfirm/Yes");
        run("ad expect rewarded");
        run(watched ? "ad finish" : "ad close");
        w.world.RunFor(2);
        EXPECT_EQ(Stored(1002)->brought, watched);
        EXPECT_EQ(Stored(1002)->unlocked, watched);
        EXPECT_EQ(w.Saved()->levelOptions[2].brought, watched) << "saved";
        EXPECT_EQ(Open(w, 1002), watched);
        EXPECT_EQ(ButtonOf(w, 1002) != before, watched) << "the list is built again";
        EXPECT_FALSE(Open(w, 1003));
        EXPECT_FALSE(AdsController::Instance->PurposePending<ad::LevelUnlockVideoAd>());
    }
}

TEST(LevelLists, OpenButtonsReportTheirLevelToTheAchievementsButTheFirstOnes) {
    HomeWorld w;
    // The achievements of the first six levels are on show while those levels are open.
    w.StoreProfile([](PlayerStat& s) {
        for (int n = 0; n < 6; ++n)
            s.levelOptions[n].unlocked = true;
        s.levelOptions.push_back(ListRecord(2000, true));
        s.levelOptions.push_back(ListRecord(2001, true, 1));  // 2002 opens after it
    });
    ASSERT_TRUE(w.Launch(2));
    auto completed = [&](const char* id) {
        const AchievementPrefab* entry = w.Achievements().FindEntry(id);
        return entry && entry->completed;
    };
    for (const char* id : {"4/1000", "2/2000", "0/2000"})
        ASSERT_FALSE(completed(id)) << id;
    ShowList(w, "FlagTab");
    // The notice of the completed achievement slides away from over the tabs.
    w.world.RunFor(5);
    ShowList(w, "CountryTab");
    EXPECT_TRUE(completed("4/1000"));
    EXPECT_TRUE(Open(w, 2002));
    EXPECT_TRUE(w.Achievements().FindEntry("2/2000"));
    EXPECT_TRUE(completed("2/2000"));
    EXPECT_FALSE(completed("0/2000")) << "2000 reports nothing";
}

TEST(LevelLists, AnOpenLevelStartsAMatchOnItsPackage) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) { s.levelOptions[3] = LevelRecord(3, true, false, 1); });
    ASSERT_TRUE(w.Launch(2));
    ShowList(w);
    Tap(w, std::string(kList) + "/KID");
    EXPECT_FALSE(w.RunUntilScene("GamePage", 3)) << "a locked level does not start";
    Tap(w, std::string(kList) + "/TEEN");
    EXPECT_EQ(w.Wallet().current_level_id, 1003);
    EXPECT_EQ(w.Wallet().currentLevelNumber, 4);
    EXPECT_EQ(NextLevel::CurrentLevelIndex, 1003);
    EXPECT_EQ(GameManager::Instance->current_level_name, "TEEN");
    EXPECT_TRUE(w.RunUntilScene("GamePage"));
}
