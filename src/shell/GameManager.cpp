#include "shell/GameManager.h"

#include "platform/engine/Random.h"
#include "platform/services/Analytics.h"

tw::Ref<GameManager> GameManager::Instance;

void GameManager::Awake() {
    tw::KeepSingleInstance(this, Instance);
}

void GameManager::Start() {
    total_player_today = tw::Random::Range(18000, 20000);
}

void GameManager::SendEvent(const std::string& eventName) {
    tw::Analytics::Track(eventName);
}

void GameManager::SendEvent(const std::string& eventName, const std::string& eventType) {
    if (eventName == "ViewOpen" || eventName == "ButtonClicked")
        tw::Analytics::Track(eventName, {{"name", eventType}});
    else if (eventName == "LevelPlayed")
        tw::Analytics::Track(eventName, {{"LevelName", eventType}});
    else if (eventName == "MillionWon")
        tw::Analytics::Track(eventName, {{"LevelNumber", eventType}});
    else
        tw::Analytics::Track(eventName);
}

void GameManager::SendEvent(const std::string& eventName, const std::string& eventType1,
                            const std::string& eventType2, const std::string& eventType3) {
    if (eventName == "QuestionPlayed")
        tw::Analytics::Track(
            eventName,
            {{"LevelName", eventType1}, {"QuestionNumber", eventType2}, {"Price", eventType3}});
    else
        tw::Analytics::Track(eventName);
}
