#include "player/PGameManager.h"

#include <algorithm>

#include "content/LanguageManager.h"
#include "platform/automation/Dump.h"
#include "platform/engine/Debug.h"
#include "platform/io/PlayerPrefs.h"
#include "player/PlayerStatRanges.h"
#include "player/ProfileFields.h"
#include "player/ProfileManager.h"
#include "player/ProfileState.h"
#include "player/SaveManager.h"
#include "services/GameManager.h"
#include "services/SoundManager.h"

tw::Ref<PGameManager> PGameManager::instance;

namespace {

int PlayersToday() {
    return GameManager::Instance ? GameManager::Instance->total_player_today : 0;
}

}  // namespace

PGameManager* PGameManager::Instance() {
    if (!instance)
        tw::NewObject("PGameManager")->AddComponent<PGameManager>();
    return instance.get();
}

void PGameManager::Awake() {
    if (!tw::KeepSingleInstance(this, instance))
        return;
    if (tw::GameObject* obj = tw::Find("AllList"))
        allLists = obj->GetComponent<AllLists>();
    tw::Dump::RegisterState(
        "wallet", [] { return instance ? WalletStateJson(*instance) : std::string("null"); });
}

const Settings* PGameManager::ContentSettings() const {
    AllLists* all = allLists.get();
    if (!all)
        if (tw::GameObject* obj = tw::Find("AllList"))
            all = obj->GetComponent<AllLists>();
    return all && all->_settings ? all->_settings.get() : nullptr;
}

void PGameManager::SelectEnglish() {
    if (LanguageManager::Instance)
        LanguageManager::Instance->ChangeLang(LanguageManager::kEnglish);
}

tw::Routine PGameManager::Init() {
    Check();
    co_await tw::Wait(1.0);
    if (first_load)
        LoadFirst();
    else
        LoadGame();
    if (ProfileManager* manager = ProfileManager::Instance())
        manager->ProfileLoaded();
    if (SoundManager::Instance)
        SoundManager::Instance->LoadSettings();
    co_await tw::Wait(2.0);
    current_gameOpen_count = CheckOpenCount();
}

void PGameManager::Check() {
    ProfileManager* manager = ProfileManager::Instance();
    if (!profile_info && manager)
        profile_info = manager->_ProfileInfo;
    ProfileInfo* p = profile_info.get();
    if (!p)
        return;
    if (manager && manager->_PlayerStat) {
        p->first_load = manager->_PlayerStat->first_load;
        first_load = p->first_load;
    } else {
        // The new profile could not be written and read back: it still needs its set-up.
        first_load = p->first_load;
    }
}

void PGameManager::LoadGame() {
    ProfileManager* manager = ProfileManager::Instance();
    ProfileInfo* p = profile_info.get();
    if (!manager || !manager->_PlayerStat || !p)
        return;
    const PlayerStat& r = *manager->_PlayerStat;
    RestoreFromRecord(r, *p, Restore::WithPlay);
    if (p->mysteryBoxCount >= 1)
        p->mysteryBoxList.insert(p->mysteryBoxList.end(), r.mysteryBoxDataList.begin(),
                                 r.mysteryBoxDataList.end());
    if (p->userId.empty())
        manager->NewUserId();
    // The player's own language comes back with the profile.
    if (LanguageManager::Instance)
        LanguageManager::Instance->ChangeLangOrEnglish(p->current_Language);
}

// What a first launch and a reset give alike: level 1, the starting wallet from the content
// settings, no points, today's rank, no spins, sound on.
void PGameManager::StartingPlay(ProfileInfo& p) const {
    const Settings* settings = ContentSettings();
    p.playerLevel = 1;
    p.prevLevel = 1;
    p.playerCash = settings ? settings->startCoinsAmount : 0;
    p.playerGem = settings ? settings->startGemsAmount : 0;
    p.playerXP = 0;
    p.playerRank = PlayersToday();
    p.prevRank = PlayersToday();
    p.todays_spins = 0;
    p.musicAudio = 1;
    p.gameAudio = 1;
}

void PGameManager::LoadFirst() {
    tw::PlayerPrefs::DeleteAll();
    SelectEnglish();
    ProfileInfo* p = profile_info.get();
    if (!p)
        return;
    StartingPlay(*p);
    p->prevEarned = 0;
    p->levelOptions.clear();
    p->completed_achievements.clear();
    p->first_load = false;
    SaveGame();
}

int PGameManager::CheckOpenCount() {
    int stored = tw::PlayerPrefs::GetInt("GameOpenCount");
    if (stored < 0 || stored >= kMaxProfileCount) {
        tw::Debug::LogWarning("GameOpenCount " + std::to_string(stored) +
                              " is out of range; read as 0");
        stored = 0;
    }
    const int n = tw::PlayerPrefs::HasKey("GameOpenCount") ? stored + 1 : 1;
    tw::PlayerPrefs::SetInt("GameOpenCount", n);
    tw::PlayerPrefs::Save();
    return n;
}

void PGameManager::ResetGame() {
    ProfileInfo* p = profile_info.get();
    ProfileManager* manager = ProfileManager::Instance();
    if (!p)
        return;
    tw::PlayerPrefs::DeleteAll();
    tw::PlayerPrefs::Save();
    tw::Debug::Log("RESET GAME::" + p->playerName);

    p->userId = ProfileInfo::GenerateId(5, 12);
    p->ChangeName("Player" + ProfileInfo::GenerateIdName());
    // The stored flag goes with the shown one, or it would come back at the next start.
    p->countryFlag.clear();
    p->ChangeFlag("n/a");
    const std::string avatar = ProfileManager::FirstAvatarName();
    p->ChangeProfile(avatar);
    if (manager)
        manager->currentSelected = p->selectedIconId;
    p->avatarData.clear();
    if (!avatar.empty())
        p->avatarData.push_back(avatar);

    StartingPlay(*p);
    p->earnedCoins = 0;
    p->mysteryBoxCount = 0;
    p->mysteryBoxList.clear();
    p->totalLevelsUnlocked = 1;
    p->totalLevelsUnlockedmode2 = 1;
    p->levelOptions.clear();
    p->completed_achievements.clear();

    p->heartRemainingOfLevel.fill(0);
    p->currentScoreofLevel.fill(0);
    p->heartRemainingOfLevelmode2.fill(0);
    p->currentScoreOfLevelmode2.fill(0);
    p->fiftyFiftyCount = 1;
    p->audienceVoteCount = 1;
    p->expertSuggestCount = 1;
    p->shuffleCount = 1;

    // Read back only what was written: after a failed write the file still holds the old
    // profile, which must not undo the reset in memory.
    if (SaveManager::SavePlayerStatNow(p) && manager) {
        manager->_PlayerStat = SaveManager::LoadPlayerStat();
        LoadGame();
    }
    tw::SceneManager::LoadScene("MainPage");
}

void PGameManager::SaveGame() {
    SaveManager::SavePlayerStat(profile_info.get());
}
