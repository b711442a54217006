// The persistent game-wide manager: one instance for the whole run, the analytics sender, the
// ad facade that screens call with what the ad they show is for, and (as later screens need
// them) display copies of the players and the next scene.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/ui/Sprite.h"
#include "services/AdPurpose.h"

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
    // The home screen's count of players online: drawn when it first shows, kept for the run.
    int playersOnline = 0;
    // The leaderboards' avatar pool: 15 avatar codes drawn once when the manager starts from
    // the two opponent lists (a header line, then one record a line, the fifth field a
    // picture file name). Entry i is the picture of the row at list position i.
    std::string maleList, femaleList;  // set in the scene
    std::vector<std::string> randProfiles_topPlayers;
    void GenerateRandomImages();

    // Sends to the event-tracking service (see analytics::Send, which game code calls).
    void SendEvent(const std::string& eventName);
    void SendEvent(const std::string& eventName, const std::string& eventType);
    void SendEvent(const std::string& eventName, const std::string& eventType1,
                   const std::string& eventType2, const std::string& eventType3);

    // --- ads ----------------------------------------------------------------------------
    tw::Ref<AdsController> gac;  // set in the scene
    tw::Ref<AllLists> al;        // for settings.showRewardedInterstitial; set in the scene

    // What the next full-screen ad is: an in-match ad, or the end-of-match ad.
    bool adsWhilePlaying = false;
    bool adsShownAfterGameOver = false;
    bool isBoxReward = false;   // a chest's reward view is on the home screen
    bool isGameOverAd = false;  // set by the end of the match with its end-of-match ad

    // Shows the banner; retried every second while the controller is not known yet.
    void ShowBanner();
    void HideBannerAd();
    void DestroyBanner();
    void LoadInterStitialAd();
    // Chooses and shows the full-screen ad for adsWhilePlaying / adsShownAfterGameOver.
    void ShowInterstitial();
    void ShowInterstitialAdIfLoaded();
    // Shows a rewarded ad for `purpose` (see AdsController::ShowRewardedAd); without one, the
    // match's own ad.
    void ShowRewarded(AdPurpose purpose);
    void ShowRewarded();
    void ShowRewardedInsteadOfInterstitial();
    // The level loader's LoadNextLevel.
    void LoadNewLevel();
    void ReturnMenu(bool showAds);

protected:
    void Awake() override;
    void Start() override;

private:
    tw::Routine ShowBannerOnceKnown();
};
