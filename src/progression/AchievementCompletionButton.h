// A control that counts towards an achievement each time it is pressed (the id is set in the
// scene).
#pragma once

#include <string>

#include "platform/engine/World.h"

class AchievementCompletionButton : public tw::Component {
public:
    std::string id;

    void Progress();
};
