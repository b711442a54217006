// What the match asks of the player's profile, the wallet and play state, the sound player
// and the language, in one place.
#pragma once

#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"

namespace matchlinks {

// --- play state ----------------------------------------------------------------------------
int CurrentLevelNumber();
void SetGameMode(int mode);
// One experience point per right answer, through the wallet manager.
void UpdateXp(int points);
// The display name of the stored level record with this id; none when there is no record.
std::optional<std::string> LevelOptionName(int id);
// The bonus plane's coins, counted into the wallet.
void AddCoins(int value, const std::string& place);

// --- the profile ---------------------------------------------------------------------------
int CorrectQuestions();
void StoreCorrectQuestions(int count);
// The larger of the two ladders' reach.
int LevelsUnlocked();
int GamePlayedCount();
void StoreGamePlayedCount(int count);
int WalletCoins();
int WalletGems();
// Takes coins from the wallet and saves, when it holds at least that many; false otherwise,
// with nothing taken.
bool TakeCoins(int amount);
// Takes gems without saving; the caller saves.
void TakeGems(int amount);
// Coins paid straight into the wallet and the earned total, saved.
void AddCoinsNoAnim(int amount);
void AddGems(int amount);
// Coins added straight to the profile's cash through the wallet (stopping at the ends of its
// range), saved.
void AddCash(int amount);
bool GameplayRated();
void SetGameplayRated();
// A coin or gem counter's text ("250", "1.50K").
std::string CounterText(int amount);

struct LifelineStocks {
    int fiftyFiftyCount = 0;
    int shuffleCount = 0;
    int audienceVoteCount = 0;
    int expertSuggestCount = 0;
};
LifelineStocks Lifelines();
void StoreLifelines(const LifelineStocks& stocks);
int ExpertsUnlocked();
// Clears the profile's rating flag.
void ClearGameplayRated();
void SaveProfile();
// One step of an achievement's progress, received on the home screen.
void ReportAchievement(const std::string& id);

// --- a won level and the fallback end -------------------------------------------------------
// The id (1000 plus the level) and number of the level being played.
int CurrentLevelId();
void SetCurrentLevelNumber(int level);
// The stored record of the level: lives and score, capped; saved.
void SaveGameDetails(int id, int lives, int score);
// The main ladder's reach grown past `level`, and the level's best score and hearts; not saved.
void RecordLevelBests(int level, int score, int hearts);
// The main ladder's reach.
int TotalLevelsUnlocked();
// The best scores of the levels reached on the main ladder, added up.
int TotalLevelScore();
int MultiplayerScore();
void StoreExpertsUnlocked(int count);
// Saves, and when the record was written reads it back into the profile (the first loading
// phase), so the profile is what the save file holds. A save that was held or failed leaves
// the live profile as it is.
void SaveAndReadBackProfile();
// The coin fly-out toward the coin counter, when the screen has one.
void CoinFlyOut();

// --- sound ---------------------------------------------------------------------------------
void PlayOtherSound(const tw::AudioClipPtr& clip);
void PlayClickSound();
void SmoothMusicPlay(const tw::AudioClipPtr& clip, float smoothing);
void PlayGamePlayMusic();
void PlayMenuMusic();

// --- language ------------------------------------------------------------------------------
// A label's text prepared for a right-to-left language.
std::string RightToLeft(const std::string& text);

}  // namespace matchlinks
