#include "home/RandomCountAssigner.h"

#include <string>

#include "platform/engine/Random.h"
#include "services/GameManager.h"

void RandomCountAssigner::Start() {
    tw::Text* text = label ? label.get() : GetComponent<tw::Text>();
    if (!text)
        return;
    GameManager* manager = keepForRun ? GameManager::Instance.get() : nullptr;
    if (manager && manager->playersOnline > 0) {
        text->text = std::to_string(manager->playersOnline);
        return;
    }
    const int count = tw::Random::Range(1000, 2000);
    if (manager)
        manager->playersOnline = count;
    text->text = std::to_string(count);
}
