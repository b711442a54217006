// The wallet manager and play state: every coin, gem and lifeline change with its counted
// arrival, sound, counter pulse and analytics; the counters' number format; the level and
// mode of the coming match; and the profile's second loading phase, first-run set-up and
// reset. One instance for the whole run.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/AllLists.h"
#include "platform/engine/World.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Sprite.h"
#include "player/MysteryBox.h"
#include "player/PrizeType.h"
#include "player/ProfileInfo.h"
#include "player/SavingButtonDetails.h"

class PlayerLevelManager;

class PGameManager : public tw::Component {
public:
    static tw::Ref<PGameManager> instance;
    // The one wallet manager; created on a new object when there is none yet.
    static PGameManager* Instance();

    tw::SpritePtr def_flag;  // the flag shown while the player has chosen none
    tw::Ref<AllLists> allLists;
    tw::Ref<ProfileInfo> profile_info;
    int current_level_id = 0;  // 1000 plus the level number
    int gameMode = 0;
    int currentLevelNumber = 0;  // from 0
    tw::Ref<tw::GameObject> levelUnlock_Conformer;
    tw::Ref<tw::GameObject> lvl_btn_toUnlock;
    bool first_load = false;  // running copy of the profile's first-run flag
    tw::Ref<tw::GameObject> coin_holder;
    tw::Ref<tw::GameObject> gem_holder;
    // The home screen controller's redraw of its level bars (playerXP, playerLevel), handed
    // over by that controller; it does nothing once the home screen has gone.
    std::function<void(int, int)> homeLevelBars;
    int current_gameOpen_count = 0;
    int registered_gameOpen_count = 0;
    int total_top_player = 0;
    tw::Ref<PlayerLevelManager> playerLevelManager;

    // --- the profile's life cycle --------------------------------------------------------
    // Phase 2 of loading, a routine: Check(), 1 s, LoadFirst() or LoadGame(), 2 s, then the
    // open count. Saves asked for before the profile is filled are written once it is.
    tw::Routine Init();
    void Check();
    void LoadGame();
    // The first-run set-up: no preferences, "en-US", a starting wallet, level 1, sound on.
    void LoadFirst();
    // Counts this opening of the app under "GameOpenCount" and returns the count.
    int CheckOpenCount();
    // The player's reset: new identity and starting wallet, levels and bests cleared, one of
    // each lifeline; identity, matches played, experts, rating and picture kept.
    void ResetGame();
    void SaveGame();

    // --- wallet ------------------------------------------------------------------------------
    // earnedCoins grows at once (for a positive value); the coins arrive in six steps after
    // a second, with sound and counter pulse when `playsound`, and are saved at the end.
    void AddCoinCaller(int value, const std::string& place, bool playsound, bool playAnim);
    // Adding: the gems arrive like coins (sound and pulse with `playAnim`) and are saved.
    // Removing: at once, never below 0, no sound and no save.
    void AddRemoveGems(int value, bool isAdd, bool playAnim);
    // Takes coins, never below 0, with sound; no save.
    void DeductCoins(int value);
    void CoinAddNoAnim(int amt);
    // Takes coins at once with no floor: the caller checks the balance first.
    void CoinDecreaseNoAnim(int amt);
    // Coins or gems added to a profile's balance at once (a negative amount takes), stopping at
    // the ends of its range; no earned total, sound, counter or save (the caller saves).
    static void AddToCash(ProfileInfo& profile, int64_t amount);
    static void AddToGems(ProfileInfo& profile, int64_t amount);
    // The content's starting coin amount, counted in with sound.
    void ReceiveReward();
    // Raises one lifeline stock (0 audience, 1 expert, 2 fifty-fifty, 3 change question, any
    // other audience), saves and returns its prize kind.
    PrizeType AddHintRewards(int index, int amt);
    // Keeps the box when fewer than four are held (saved at once) and tells the mystery-box
    // manager; a fifth box is dropped.
    void UpdateMysteryBox(const MysteryBox& mb);
    // Takes the box in slot `index` out of the held ones (the caller saves); nothing when there
    // is no such box.
    void RemoveMysteryBox(size_t index);
    // Hands experience points to the player-level bar of the scene; without one they are lost.
    void UpdateXp(int playerXP);
    // The coin fly-out toward the coin counter alone, for coins paid some other way.
    void CoinFlyOut();

    // --- level-button state ------------------------------------------------------------------
    SavingButtonDetails* LevelOptionBtnReturn(int id_no);
    // Every record of the level: lives capped at 3 and score at the record's maximum; saves.
    void SaveGameDetails(int id_no, int left_lives, int current_score);

    // --- play and settings --------------------------------------------------------------------
    // Each toggle on exactly when the profile has that sound switched on.
    void LoadAudioData(tw::Toggle* musicToggle, tw::Toggle* soundToggle);
    // Turns on the language button named with the profile's language, or the first.
    void LoadLanguageData(const std::vector<tw::Toggle*>& languageToggles);
    // Scales the object to 1.05 over 0.2 s and back once.
    void PlayScaleAnim(tw::GameObject* obj);

    // --- conversions ---------------------------------------------------------------------------
    // A counter's text: 999, 1.50K, 2.00M, 1.00B, with the device culture's decimal separator.
    static std::string ReturnConvertedAmount(int amt);
    // The first three "/"-separated integers of `i`; false (and all 0) when it has no three.
    static bool GetIds(const std::string& i, int& I, int& II, int& III);
    // Bytes as upper-case hexadecimal pairs joined by "-", and back (none when malformed).
    static std::string ByteToString(const std::vector<uint8_t>& byteArray);
    static std::optional<std::vector<uint8_t>> StringToByte(const std::string& byteString);
    // The picture encoded in `imgData`; the default avatar when it holds none.
    static tw::SpritePtr ByteToImage(const std::vector<uint8_t>& imgData);
    // `neededNum` distinct integers from minNum to maxNum - 1 (at most as many as there are).
    static std::vector<int> GetUniqueNumbers(int neededNum, int minNum, int maxNum);

    // Coins and gems started by the wallet routines that have not arrived yet.
    int PendingCoins() const { return pendingCoins_; }
    int PendingGems() const { return pendingGems_; }

protected:
    void Awake() override;

private:
    void StartingPlay(ProfileInfo& p) const;
    enum class Currency { Coins, Gems };
    tw::Routine CountIn(Currency currency, int value, std::string place, bool feedback);
    void RefreshCounters();
    void Pulse(tw::GameObject* holder);
    void FlyOut(Currency currency, int displayAmount);
    const Settings* ContentSettings() const;
    void SelectEnglish();

    int pendingCoins_ = 0;
    int pendingGems_ = 0;
};
