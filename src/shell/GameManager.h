// The persistent game-wide manager: one instance for the whole run, the analytics sender, and
// (as later screens need them) the ad facade, display copies of the players and the next scene.
#pragma once

#include <string>

#include "platform/engine/World.h"
#include "platform/ui/Sprite.h"

class GameManager : public tw::Component {
public:
    static tw::Ref<GameManager> Instance;

    // The scene the level loader opens next ("GamePage" or "MainPage").
    std::string nextLevel = "GamePage";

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
