#include "player/ProfileInfo.h"

#include <algorithm>
#include <string_view>

#include "content/ImageHolder.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "player/NameRules.h"
#include "player/PGameManager.h"
#include "player/SaveManager.h"
#include "services/GameManager.h"

std::string ProfileInfo::id;

namespace {

constexpr std::string_view kIdAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The entry of a per-level array, or nothing (and a log line) for a level off the ladder.
int32_t* LevelEntry(std::array<int32_t, 12>& entries, int levelno, const char* what) {
    if (levelno < 0 || levelno >= static_cast<int>(entries.size())) {
        tw::Debug::LogWarning(std::string(what) + ": no level " + std::to_string(levelno));
        return nullptr;
    }
    return &entries[static_cast<size_t>(levelno)];
}

void KeepLarger(std::array<int32_t, 12>& entries, int levelno, int value, const char* what) {
    if (int32_t* entry = LevelEntry(entries, levelno, what))
        *entry = std::max(*entry, value);
}

void GrowByOne(int32_t& reached, int currentLevel) {
    if (reached < currentLevel && reached <= 9)
        ++reached;
}

}  // namespace

void ProfileInfo::ChangeName(const std::string& name) {
    // A longer name would leave the player without a cloud record: the server refuses it.
    playerName = FitPlayerName(name);
    if (GameManager* gm = GameManager::Instance.get())
        gm->playerName = playerName;
}

void ProfileInfo::ChangeFlag(const std::string& flag) {
    GameManager* gm = GameManager::Instance.get();
    if (flag.empty() || flag == "n/a") {
        if (gm)
            gm->playerProfileFlag =
                PGameManager::instance ? PGameManager::instance->def_flag : nullptr;
        return;
    }
    countryFlag = flag;
    if (!gm)
        return;
    gm->playerProfileFlag = nullptr;
    if (tw::GameObject* holder = tw::Find("ImageHolder"))
        if (auto* pictures = holder->GetComponent<ImageHolder>())
            gm->playerProfileFlag = ImageHolder::FindByName(pictures->wordImagesList, flag);
}

void ProfileInfo::ChangeProfile(const std::string&) {
    if (!picture_uploaded.empty()) {
        CheckUploaded();
        return;
    }
    GameManager* gm = GameManager::Instance.get();
    if (!gm)
        return;
    gm->playerProfileIcon = gm->defaultProfileIcon;
    // An avatar the player chose shows instead of the default one.
    if (!selectedIconId.empty())
        if (tw::GameObject* holder = tw::Find("ImageHolder"))
            if (auto* pictures = holder->GetComponent<ImageHolder>())
                if (auto chosen =
                        ImageHolder::FindByName(pictures->profileIconsList, selectedIconId))
                    gm->playerProfileIcon = chosen;
}

void ProfileInfo::CheckUploaded() {
    if (picture_uploaded.empty())
        return;
    if (GameManager* gm = GameManager::Instance.get())
        gm->playerProfileIcon = PGameManager::ByteToImage(prevProfile);
}

void ProfileInfo::SelectIconId(const std::string& iconId) {
    selectedIconId = iconId;
}

void ProfileInfo::SetAvatar(const std::string& name) {
    selectedIconId = name;
    SaveManager::SavePlayerStat(this);
}

void ProfileInfo::UpdateAvatarData(const std::vector<std::string>& data) {
    avatarData = data;
    SaveManager::SavePlayerStat(this);
}

void ProfileInfo::ChangeHeartOfLevel(int levelno, int heartremainingoflevel) {
    KeepLarger(heartRemainingOfLevel, levelno, heartremainingoflevel, "ChangeHeartOfLevel");
}

void ProfileInfo::ChangeScoreOfPlayer(int levelno, int score) {
    KeepLarger(currentScoreofLevel, levelno, score, "ChangeScoreOfPlayer");
}

void ProfileInfo::ChangeHeartOfLevelMode2(int levelno, int heartremainingoflevel) {
    KeepLarger(heartRemainingOfLevelmode2, levelno, heartremainingoflevel,
               "ChangeHeartOfLevelMode2");
}

void ProfileInfo::ChangeScoreOfPlayerMode2(int levelno, int score) {
    KeepLarger(currentScoreOfLevelmode2, levelno, score, "ChangeScoreOfPlayerMode2");
}

void ProfileInfo::ChangeProfileIcon(int currentprofileiconno) {
    currentprofileicon = currentprofileiconno;
}

void ProfileInfo::ChangeMultiplayerScore(int score) {
    multiplayerscore = std::max(multiplayerscore, score);
}

void ProfileInfo::ChangeTotalLevelsUnlocked(int currentLevel) {
    GrowByOne(totalLevelsUnlocked, currentLevel);
}

void ProfileInfo::ChangeTotalLevelsUnlockedMode2(int currentLevel) {
    GrowByOne(totalLevelsUnlockedmode2, currentLevel);
}

void ProfileInfo::ChangeTest(int testval) {
    test = testval;
}

void ProfileInfo::ChangeGamePLayRated() {
    gameplayRated = true;
}

std::string ProfileInfo::GenerateId(int min, int length) {
    const int last = static_cast<int>(kIdAlphabet.size());
    min = std::clamp(min, 0, last - 1);
    std::string out;
    for (int i = 0; i < length; ++i)
        out += kIdAlphabet[static_cast<size_t>(tw::Random::Range(min, last))];
    return out;
}

std::string ProfileInfo::GenerateIdName() {
    std::string out;
    for (int i = 0; i < 5; ++i)
        out += static_cast<char>('0' + tw::Random::Range(0, 10));
    return out;
}
