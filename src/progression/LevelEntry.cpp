#include "progression/LevelEntry.h"

#include <algorithm>

#include "content/AllLists.h"
#include "match/MatchLinks.h"
#include "platform/io/PlayerPrefs.h"
#include "player/PGameManager.h"
#include "progression/NextLevel.h"
#include "shell/GameManager.h"

namespace {

const AllLists* Catalogue() {
    if (auto* obj = tw::Find("AllList"))
        return obj->GetComponent<AllLists>();
    return nullptr;
}

}  // namespace

void LevelEntry::Start() {
    // The game screen shows its tutorial while this is 0.
    if (!tw::PlayerPrefs::HasKey("IsTutorialShown"))
        tw::PlayerPrefs::SetInt("IsTutorialShown", 0);
    if (matchlinks::FirstRun()) {
        matchlinks::ClearFirstRun();
        FirstTutorialLevel();
    }
}

int LevelEntry::LevelCount() const {
    const AllLists* all = Catalogue();
    if (!all || !all->_packagesDetail)
        return 0;
    return static_cast<int>(std::count_if(all->_packagesDetail->begin(),
                                          all->_packagesDetail->end(),
                                          [](const PackagesDetail& p) { return p.isVisible; }));
}

std::string LevelEntry::LevelName(int level) const {
    if (auto name = matchlinks::LevelOptionName(1000 + level))
        return *name;
    const AllLists* all = Catalogue();
    if (!all || !all->_packagesDetail)
        return {};
    int index = 0;
    for (const PackagesDetail& p : *all->_packagesDetail) {
        if (!p.isVisible)
            continue;
        if (index++ == level)
            return p.packageName;
    }
    return {};
}

int LevelEntry::ReachedLevel() const {
    const int reached = std::max(matchlinks::OpenLevelCount(), 1) - 1;
    return std::clamp(reached, 0, std::max(LevelCount() - 1, 0));
}

void LevelEntry::FirstTutorialLevel() {
    Play(0, "Washington, D.C");
}

void LevelEntry::PlayReachedLevel() {
    const int level = ReachedLevel();
    Play(level, LevelName(level));
}

void LevelEntry::Play(int level, const std::string& name) {
    NextLevel::CurrentLevelIndex = 1000 + level;
    NextLevel::MaxLevelIndex = 1000 + LevelCount();
    NextLevel::NextLevelIndex = 0;
    NextLevel::TotalRewardCoin = 0;
    NextLevel::TotalGemReward = 0;
    if (PGameManager* play = PGameManager::Instance()) {
        play->current_level_id = 1000 + level;
        play->currentLevelNumber = level;
    }
    GameManager* manager = GameManager::Instance.get();
    if (!manager)
        return;
    manager->current_level_name = name;
    manager->nextLevel = "GamePage";
    manager->LoadNewLevel();
}
