// The level map of the home screen: one panel per visible content package in a carousel; it
// decides which levels are open, what a match on the selected level costs at the chosen stake
// and what it pays, buys locked levels with gems, and hands the chosen level to the game
// screen (also the level the player went on to from the end of a match).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"
#include "player/SavingButtonDetails.h"
#include "progression/LevelImages.h"
#include "progression/LevelPannelPrefab.h"
#include "progression/ManualLevelCreation.h"
#include "progression/PrizeItem.h"
#include "progression/Swipe.h"

class SceneLoader;

class NewListLevels : public tw::Component {
public:
    static constexpr int kMaxScore = 500;
    static constexpr int kMinStake = 1, kMaxStake = 4;

    // --- editor content ---------------------------------------------------------------------
    std::vector<int32_t> MANUAL_LVL_COST_GEMS;            // gem price of level n
    std::vector<ManualLevelCreation> MANUAL_REWARD_LIST;  // prizes of level n
    std::vector<tw::ObjectTemplate> prize_items;          // prize displays, each builds a PrizeItem
    std::vector<LevelParticle> levelParticles;            // one effect per particle type
    LevelImages lvl_img;
    int32_t level_cost = 400;  // coin fee factor

    // --- state ----------------------------------------------------------------------------------
    int32_t add_bet = 1;  // stake multiplier, 1 to 4
    int32_t total_levels = 0;
    int32_t total_unlocked_levels = 0;
    int32_t max_level_reached = 0;
    int32_t current_level = 0;  // selected in the carousel
    int32_t pl = 0;             // selected in the previous frame
    int32_t current_level_cost = 0;
    std::vector<tw::Ref<PrizeItem>> instantiated_prizes;
    tw::Ref<Swipe> swipe;

    // --- interface (set in the scene) -------------------------------------------------------
    tw::ObjectTemplate panelTemplate;  // builds a LevelPannelPrefab
    tw::ObjectTemplate dotTemplate;    // one carousel dot
    tw::Ref<tw::GameObject> panelParent, dotParent;
    tw::Ref<tw::Text> lockedPriceText;  // "x" and the gem price of a locked level
    tw::Ref<tw::Text> priceText;        // the coin fee, "FREE" for none
    tw::Ref<tw::GameObject> priceCoinIcon;
    tw::Ref<tw::GameObject> lockedPlayButton;  // the buy button that replaces play
    // The question asked before gems are spent on a level, and its text.
    tw::Ref<tw::GameObject> unlockConfirmation;
    tw::Ref<tw::Text> unlockConfirmationText;
    std::vector<tw::Ref<tw::GameObject>> adders_subs;  // the stake buttons
    tw::Ref<tw::GameObject> prizeParent;
    tw::AudioClipPtr lockedLevelClip;
    tw::Ref<SceneLoader> sceneLoader;

    // Start-up, also run again by the profile reset (which reopens the screen).
    void Initialize();
    // After a match whose end screen went on to the next level: that level starts at once.
    void CheckExScene();
    void CheckTutorial();
    void DisableAllParticles();

    // Play: takes the selected level's fee and goes to the game screen.
    void LoadLevel();
    // Buys the selected locked level with gems.
    void BuyLevel();
    // The buy button: asks before the gems go (with too few gems, says so at once).
    void AskToBuyLevel();
    // What the lock of level n says: its gem price, and that gems open it even when the
    // level before it has been won.
    std::string LockReason(int level) const;
    // The stake plus i, kept within 1 to 4.
    void BetModifier(int i);
    // The first run: level 0 at once, free.
    void FirstTutorialLevel();
    // Open or bought levels among the first total_levels records (1 with no records); sets
    // max_level_reached and reports it to the achievements.
    int CheckTotalUnlocked();
    // The selected level changed: stake 1, its particle effect and its prize displays.
    void LevelChanged();
    // The level of NextLevel.CurrentLevelIndex, chosen on the end screen, whose fee the match
    // already took.
    void PlayNextLevel(const SavingButtonDetails& record);

    // The stored record of level n; none when there is none.
    SavingButtonDetails* Record(int level) const;
    // The selected level's record.
    SavingButtonDetails* current_sbd() const { return Record(current_level); }
    LevelPannelPrefab* Panel(int level) const;
    // Level n's gem price and prize amounts; 0 where the editor content has none.
    int GemPrice(int level) const;
    int RewardAmount(int level, size_t pair) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void BuildPanel(int level);
    void ShowPanel(LevelPannelPrefab& panel, int level, bool locked);
    void PrizeTracker();
    void CheckStoredLevels();
    void ShowSelection();
    void GoToGameScreen();
    const LvlImg* Image(int level) const;

    std::vector<tw::Ref<LevelPannelPrefab>> panels_;
    int shownGemPrice_ = -1, shownFee_ = -1;
};
