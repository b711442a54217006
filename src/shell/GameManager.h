// The persistent game-wide manager: one instance for the whole run, the analytics sender, and
// (as later screens need them) the ad facade, display copies of the players and the next scene.
#pragma once

#include <string>

#include "platform/engine/World.h"

class GameManager : public tw::Component {
public:
    static tw::Ref<GameManager> Instance;

    // The scene the level loader opens next ("GamePage" or "MainPage").
    std::string nextLevel = "GamePage";

    // Sends to the event-tracking service; which properties go with which event name is
    // fixed by the three forms below.
    void SendEvent(const std::string& eventName);
    void SendEvent(const std::string& eventName, const std::string& eventType);
    void SendEvent(const std::string& eventName, const std::string& eventType1,
                   const std::string& eventType2, const std::string& eventType3);

protected:
    void Awake() override;
};
