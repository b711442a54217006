// One level's panel in the level carousel: its background, landmark, title, lock and
// completion marks.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class LevelPannelPrefab : public tw::Component {
public:
    int32_t id = 0;  // 1000 plus the level number
    tw::Ref<tw::Image> background_image;
    tw::Ref<tw::Image> landmark_image;
    tw::Ref<tw::Text> title_text;
    tw::Ref<tw::GameObject> lock_indicator;
    tw::Ref<tw::Text> lock_text;  // on the lock: what opening the level costs, and how
    tw::Ref<tw::GameObject> completion_indicator;
    tw::Ref<tw::Text> score_text;
    std::vector<tw::Ref<tw::GameObject>> stars;

    int LevelNumber() const { return id - 1000; }
    // Hides the lock when `unlocked`; reports the level number with "/1000" in any case.
    void Initialize(bool unlocked);
    // Shows the completion mark when `completed`; reports the level number with "/2000" in
    // any case.
    void CompletedCheck(bool completed);
};
