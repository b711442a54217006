// Fills the per-mode level lists from the content packages a second after their screen first
// shows, has their stored records written and the list asked for meanwhile shown.
#pragma once

#include <cstdint>

#include "platform/engine/World.h"

class AllLists;
class ImageHolder;
class LevelLister;

class LevelListerAssistant : public tw::Component {
public:
    tw::Ref<AllLists> allLists;
    tw::Ref<ImageHolder> imageHolder;
    tw::Ref<LevelLister> levelLister;
    int32_t total_gameModes = 0;
    int32_t total_levelOptions = 0;
    int32_t actual_totalLevels = 0;

    // The entries of every mode, from the visible packages in content order.
    void Fill();
    // An entry's best score: hearts and, per question of the package's tiles, base and time
    // points.
    static int32_t MaxScore(const AllLists& all, size_t position, int packageId);

protected:
    void OnEnable() override;

private:
    tw::Routine FillLater();
    bool filled_ = false;
};
