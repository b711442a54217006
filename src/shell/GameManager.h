// The persistent game-wide manager: one instance for the whole run, the analytics sender, and
// (as later screens need them) the ad facade, display copies of the players and the next scene.
#pragma once

#include <string>

#include "platform/engine/World.h"
#include "platform/ui/Sprite.h"

class AdsController;
class AllLists;

class GameManager : public tw::Component {
public:
    static tw::Ref<GameManager> Instance;

    // The scene the level loader opens next ("GamePage" or "MainPage").
    std::string nextLevel = "GamePage";
    // Display copies for the game screen: the level being played and the opponent.
    std::string current_level_name;
    std::string opponentName;
    tw::SpritePtr opponentIcon;
    bool isGameSearching = false;  // the opponent search is spinning

    // The ads controller (set in the scene) and what the next ad is for.
    tw::Ref<AdsController> gac;
    tw::Ref<AllLists> al;
    bool adsWhilePlaying = false;        // the next full-screen ad is an in-match ad
    bool adsShownAfterGameOver = false;  // the next full-screen ad is the end-of-match ad
    bool isTryAgainReward = false;       // the rewarded ad buys a second chance
    bool isLuckyWheelAd = false;         // the rewarded ad multiplies the match's coins
    bool isGameOverAd = false;

    // Banner: requested anew (once the controller is known, retried every second until then),
    // hidden or destroyed.
    void ShowBanner();
    void HideBannerAd();
    void DestroyBanner();
    // The full-screen ad that fits the purpose flags and the content's settings.
    void ShowInterstitial();
    void ShowRewarded();
    // Opens the scene named in nextLevel through the level loader.
    void LoadNewLevel();

    // Display copies of the player: name, flag and avatar as the screens show them.
    std::string playerName;
    tw::SpritePtr playerProfileFlag;
    tw::SpritePtr playerProfileIcon;
    tw::SpritePtr defaultProfileIcon;  // the avatar of a player who has chosen none

    // The selected interface language: written right to left, its code, and its column in
    // every country's list of names.
    bool isRtl = false;
    std::string currentLanguage;
    int countriesLangIndex = 0;

    // The simulated number of players today, drawn once when the manager starts.
    int total_player_today = 0;

    // Sends to the event-tracking service; which properties go with which event name is
    // fixed by the three forms below.
    void SendEvent(const std::string& eventName);
    void SendEvent(const std::string& eventName, const std::string& eventType);
    void SendEvent(const std::string& eventName, const std::string& eventType1,
                   const std::string& eventType2, const std::string& eventType3);

protected:
    void Awake() override;
    void Start() override;
};
