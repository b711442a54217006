// What ad closes and rewards reach in the other subsystems: the match controller and the
// question engine behind it, the mystery boxes, a level button and the level loader. The ads
// controller decides which object an ad leads to (the match
// controller it registered, the object named "gamemanager" or tagged "GameManager", "mbm",
// "levelLoader") and calls it only through this interface, so the components are connected
// in one place. A call on an object that does not carry the component does nothing. The ads
// know none of those components: the build list installs the game's targets, and until then
// (or after Install(nullptr)) no route reaches anything.
#pragma once

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Signal.h"

class AdRouteTargets {
public:
    virtual ~AdRouteTargets() = default;

    // --- the match controller `gamemanagermain` on `match` -------------------------------
    virtual bool HasMatchController(tw::GameObject* match) = 0;
    virtual int RewardedAdId(tw::GameObject* match) = 0;
    virtual void ClearAdWatching(tw::GameObject* match) = 0;       // adwatching = false
    virtual void IncreasePlayerHealth(tw::GameObject* match) = 0;  // the match resumes
    virtual void RewardedLuckyWheel(tw::GameObject* match) = 0;
    virtual void LuckyWheelNoClick(tw::GameObject* match) = 0;
    virtual void TryAgainRewardEarned(tw::GameObject* match) = 0;
    virtual void OnTryAgainNoThanks(tw::GameObject* match) = 0;
    virtual void GameOverPanelV1(tw::GameObject* match) = 0;
    // One more use of the lifeline an advert with reward id 5 to 8 was for (fifty-fifty,
    // change question, audience vote, expert), its button usable at once, the buttons
    // refreshed.
    virtual void AddLifelineUse(tw::GameObject* match, int rewardedAdId) = 0;
    virtual void ResumeGameAfterPause(tw::GameObject* match) = 0;
    // The question engine's Add100Coin, reached through the controller's `gameplayobject`.
    virtual void Add100Coin(tw::GameObject* match) = 0;

    // The question engine's class-wide answer event (true for a right answer), if any.
    virtual tw::Signal<bool>* AnswerClicked() = 0;

    // --- `MysteryBoxManager` on "mbm" ----------------------------------------------------
    virtual void AfterAds(tw::GameObject* mbm) = 0;
    virtual void GiveSkipReward(tw::GameObject* mbm) = 0;

    // --- `LuckySpin` on "LuckySpin" ------------------------------------------------------
    virtual void DoubleClaim(tw::GameObject* wheel) = 0;

    // --- the `LevelButton` registered for a level-unlock ad ----------------------------------
    virtual void Buy(tw::Component* levelButton) = 0;

    // --- `LevelLoader` on "levelLoader" --------------------------------------------------
    virtual void LoadNextLevel(tw::GameObject* levelLoader) = 0;

    static AdRouteTargets& Current();
    // Installs the targets (nothing: none that reach anything); returns the ones replaced.
    static std::unique_ptr<AdRouteTargets> Install(std::unique_ptr<AdRouteTargets> targets);
};

// The level loader's LoadNextLevel on the object "levelLoader" (the next scene), or nothing
// when there is no such object.
void LoadNextLevelOnLevelLoader();
