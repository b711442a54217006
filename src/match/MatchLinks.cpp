#include "match/MatchLinks.h"

#include <algorithm>

#include "content/ArabicFormatter.h"
#include "player/PGameManager.h"
#include "player/ProfileManager.h"
#include "player/SaveManager.h"
#include "progression/AchievementManager.h"
#include "services/SoundManager.h"

namespace matchlinks {
namespace {

PGameManager* Play() {
    return PGameManager::instance.get();
}

ProfileInfo* Profile() {
    ProfileManager* manager = ProfileManager::Instance();
    return manager ? manager->_ProfileInfo.get() : nullptr;
}

SoundManager* Sound() {
    return SoundManager::Instance.get();
}

}  // namespace

int CurrentLevelNumber() {
    PGameManager* play = Play();
    return play ? play->currentLevelNumber : 0;
}

void SetGameMode(int mode) {
    if (PGameManager* play = Play())
        play->gameMode = mode;
}

void UpdateXp(int points) {
    if (PGameManager* play = Play())
        play->UpdateXp(points);
}

std::optional<std::string> LevelOptionName(int id) {
    PGameManager* play = Play();
    if (SavingButtonDetails* level = play ? play->LevelOptionBtnReturn(id) : nullptr)
        return level->name;
    return std::nullopt;
}

void AddCoins(int value, const std::string& place) {
    if (PGameManager* play = Play())
        play->AddCoinCaller(value, place, true, true);
}

int CorrectQuestions() {
    ProfileInfo* p = Profile();
    return p ? p->correctQuestions : 0;
}

void StoreCorrectQuestions(int count) {
    if (ProfileInfo* p = Profile())
        p->correctQuestions = count;
}

int LevelsUnlocked() {
    ProfileInfo* p = Profile();
    return p ? std::max(p->totalLevelsUnlocked, p->totalLevelsUnlockedmode2) : 0;
}

int GamePlayedCount() {
    ProfileInfo* p = Profile();
    return p ? p->gamePlayedCount : 0;
}

void StoreGamePlayedCount(int count) {
    if (ProfileInfo* p = Profile())
        p->gamePlayedCount = count;
}

int WalletCoins() {
    ProfileInfo* p = Profile();
    return p ? p->playerCash : 0;
}

int WalletGems() {
    ProfileInfo* p = Profile();
    return p ? p->playerGem : 0;
}

bool TakeCoins(int amount) {
    PGameManager* play = Play();
    if (!play || WalletCoins() < amount)
        return false;
    play->DeductCoins(amount);
    play->SaveGame();
    return true;
}

void TakeGems(int amount) {
    if (PGameManager* play = Play())
        play->AddRemoveGems(amount, false, false);
}

void AddCoinsNoAnim(int amount) {
    if (PGameManager* play = Play())
        play->CoinAddNoAnim(amount);
}

void AddGems(int amount) {
    ProfileInfo* p = Profile();
    if (p && amount > 0)
        PGameManager::AddToGems(*p, amount);
}

void AddCash(int amount) {
    if (ProfileInfo* p = Profile())
        PGameManager::AddToCash(*p, amount);
    SaveProfile();
}

bool GameplayRated() {
    ProfileInfo* p = Profile();
    return p && p->gameplayRated;
}

void SetGameplayRated() {
    if (ProfileInfo* p = Profile())
        p->gameplayRated = true;
}

std::string CounterText(int amount) {
    return PGameManager::ReturnConvertedAmount(amount);
}

LifelineStocks Lifelines() {
    ProfileInfo* p = Profile();
    if (!p)
        return {};
    return {p->fiftyFiftyCount, p->shuffleCount, p->audienceVoteCount, p->expertSuggestCount};
}

void StoreLifelines(const LifelineStocks& stocks) {
    ProfileInfo* p = Profile();
    if (!p)
        return;
    p->fiftyFiftyCount = stocks.fiftyFiftyCount;
    p->shuffleCount = stocks.shuffleCount;
    p->audienceVoteCount = stocks.audienceVoteCount;
    p->expertSuggestCount = stocks.expertSuggestCount;
}

int ExpertsUnlocked() {
    ProfileInfo* p = Profile();
    return p ? p->expertsUnlocked : 0;
}

void ClearGameplayRated() {
    if (ProfileInfo* p = Profile())
        p->gameplayRated = false;
}

void SaveProfile() {
    if (ProfileManager* manager = ProfileManager::Instance())
        manager->SaveGamePlay();
}

int CurrentLevelId() {
    PGameManager* play = Play();
    return play ? play->current_level_id : 0;
}

void SetCurrentLevelNumber(int level) {
    if (PGameManager* play = Play())
        play->currentLevelNumber = level;
}

void SaveGameDetails(int id, int lives, int score) {
    if (PGameManager* play = Play())
        play->SaveGameDetails(id, lives, score);
}

void RecordLevelBests(int level, int score, int hearts) {
    ProfileInfo* p = Profile();
    if (!p)
        return;
    p->ChangeTotalLevelsUnlocked(level + 1);
    p->ChangeScoreOfPlayer(level, score);
    p->ChangeHeartOfLevel(level, hearts);
}

int TotalLevelsUnlocked() {
    ProfileInfo* p = Profile();
    return p ? p->totalLevelsUnlocked : 0;
}

int TotalLevelScore() {
    ProfileInfo* p = Profile();
    if (!p)
        return 0;
    int total = 0;
    const int last = std::min<int>(p->totalLevelsUnlocked, p->currentScoreofLevel.size() - 1);
    for (int level = 0; level <= last; ++level)
        total += p->currentScoreofLevel[level];
    return total;
}

int MultiplayerScore() {
    ProfileInfo* p = Profile();
    return p ? p->multiplayerscore : 0;
}

void StoreExpertsUnlocked(int count) {
    if (ProfileInfo* p = Profile())
        p->expertsUnlocked = count;
}

void SaveAndReadBackProfile() {
    ProfileManager* manager = ProfileManager::Instance();
    if (manager && SaveManager::SavePlayerStatNow(manager->_ProfileInfo.get()))
        manager->SetUpProfile();
}

void CoinFlyOut() {
    if (PGameManager* play = Play())
        play->CoinFlyOut();
}

void PlayOtherSound(const tw::AudioClipPtr& clip) {
    if (SoundManager* sound = Sound())
        sound->PlayOtherSound(clip);
}

void PlayClickSound() {
    if (SoundManager* sound = Sound())
        sound->PlaySound(SoundEffects::click_audio);
}

void SmoothMusicPlay(const tw::AudioClipPtr& clip, float smoothing) {
    if (SoundManager* sound = Sound())
        sound->SmoothMusicPlay(clip, smoothing);
}

void PlayGamePlayMusic() {
    if (SoundManager* sound = Sound())
        sound->PlayGamePlayMusic();
}

void PlayMenuMusic() {
    if (SoundManager* sound = Sound())
        sound->PlayMenuMusic();
}

std::string RightToLeft(const std::string& text) {
    return ArabicFormatter::ReverseString(text);
}

void ReportAchievement(const std::string& id) {
    AchievementManager::Report(id);
}

}  // namespace matchlinks
