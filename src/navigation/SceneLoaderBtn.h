// A level button's way into a match: it hands its level id and number to the play state and
// has the scene loader of the main canvas fade to the scene it names.
#pragma once

#include "platform/engine/World.h"

class SceneLoader;

class SceneLoaderBtn : public tw::Component {
public:
    int levelnumber = 0;
    int levelID = 0;
    int level_to_load = 1;

    void LoadLevel();
    void ChangeLevelNumber(int levelnum) { levelnumber = levelnum; }

protected:
    void Start() override;

private:
    tw::Ref<SceneLoader> loader_;
};
