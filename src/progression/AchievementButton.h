// The home screen's achievements button: opens the achievements window on its "new" tab.
#pragma once

#include "platform/engine/World.h"

class AchievementButton : public tw::Component {
public:
    void OnClick();
};
