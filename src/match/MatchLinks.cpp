#include "match/MatchLinks.h"

#include "platform/text/RightToLeft.h"
#include "player/PGameManager.h"
#include "player/PlayerStat.h"

namespace matchlinks {
namespace {

// Until the profile manager is part of the build, the values the match reads from and writes
// to the profile are kept here for the run.
PlayerStat& Profile() {
    static PlayerStat profile;
    return profile;
}

bool HasArabic(const std::string& text) {
    return tw::ShapeArabic(text) != text;
}

}  // namespace

int CurrentLevelNumber() {
    PGameManager* play = PGameManager::instance.get();
    return play ? play->currentLevelNumber : 0;
}

void SetGameMode(int mode) {
    if (PGameManager* play = PGameManager::instance.get())
        play->gameMode = mode;
}

void UpdateXp(int points) {
    Profile().playerXP += points;
}

std::optional<std::string> LevelOptionName(int id) {
    for (const SavingButtonDetails& level : Profile().levelOptions)
        if (level.id_no == id)
            return level.name;
    return std::nullopt;
}

int OpenLevelCount() {
    int open = 0;
    for (const SavingButtonDetails& level : Profile().levelOptions)
        if (level.unlocked || level.brought)
            ++open;
    return open;
}

bool FirstRun() {
    PGameManager* play = PGameManager::instance.get();
    return play && play->first_load;
}

void ClearFirstRun() {
    if (PGameManager* play = PGameManager::instance.get())
        play->first_load = false;
}

void AddCoins(int value, const std::string&) {
    if (value > 0)
        Profile().earnedCoins += value;
    Profile().playerCash += value;
}

int CorrectQuestions() {
    return Profile().correctQuestions;
}

void StoreCorrectQuestions(int count) {
    Profile().correctQuestions = count;
}

int LevelsUnlocked() {
    return std::max(Profile().totalLevelsUnlocked, Profile().totalLevelsUnlockedmode2);
}

int GamePlayedCount() {
    return Profile().gamePLayedCount;
}

void StoreGamePlayedCount(int count) {
    Profile().gamePLayedCount = count;
}

int WalletCoins() {
    return Profile().playerCash;
}

std::string CounterText(int amount) {
    return std::to_string(amount);
}

LifelineStocks Lifelines() {
    const PlayerStat& p = Profile();
    return {p.fiftyFiftyCount, p.shuffleCount, p.audienceVoteCount, p.expertSuggestCount};
}

void StoreLifelines(const LifelineStocks& stocks) {
    PlayerStat& p = Profile();
    p.fiftyFiftyCount = stocks.fiftyFiftyCount;
    p.shuffleCount = stocks.shuffleCount;
    p.audienceVoteCount = stocks.audienceVoteCount;
    p.expertSuggestCount = stocks.expertSuggestCount;
}

int ExpertsUnlocked() {
    return Profile().expertUnlocked;
}

void ClearGameplayRated() {
    Profile().gameplayRated = false;
}

void SaveProfile() {}

void PlayOtherSound(const tw::AudioClipPtr&) {}

void PlayClickSound() {}

void SmoothMusicPlay(const tw::AudioClipPtr&, float) {}

void PlayGamePlayMusic() {}

void PlayMenuMusic() {}

std::string RightToLeft(const std::string& text) {
    return HasArabic(text) ? tw::ToVisualOrder(text) : tw::ReverseCharacters(text);
}

}  // namespace matchlinks
