// A level button that starts its level through the scene loader of the main canvas.
#pragma once

#include "platform/engine/World.h"
#include "shell/SceneLoader.h"

class SceneLoaderBtn : public tw::Component {
public:
    int levelnumber = 0;
    int levelID = 1000;
    int level_to_load = 1;

    void LoadLevel();
    void ChangeLevelNumber(int levelnum) { levelnumber = levelnum; }

protected:
    void Start() override;

private:
    tw::Ref<SceneLoader> loader_;
};
