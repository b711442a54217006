#include "match/MatchLinks.h"

#include <algorithm>

#include "content/ArabicFormatter.h"
#include "player/PGameManager.h"
#include "player/ProfileManager.h"
#include "shell/SoundManager.h"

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
        p->playerGem += amount;
}

void AddCash(int amount) {
    if (ProfileInfo* p = Profile())
        p->playerCash += amount;
    SaveProfile();
}

void SetCash(int amount) {
    if (ProfileInfo* p = Profile())
        p->playerCash = amount;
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

}  // namespace matchlinks
