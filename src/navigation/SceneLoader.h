// The way from the home screen into a match (and back): the screen fades out, the next scene
// is noted in the game manager, and the opponent search takes over, which finds an opponent
// and opens that scene (without an opponent search, the level loader opens it at once).
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"

class SceneLoader : public tw::Component {
public:
    tw::Ref<tw::CanvasGroup> fadeGroup;  // the scene object "Fader"'s when none is set
    float fadeTime = 0.5f;
    int level_to_load = 0;
    tw::Ref<tw::GameObject> opponentSearchPanel;  // may be missing

    // 1: the game screen, 0: the home screen (other values keep the game manager's choice).
    void OnLoad(int levelnoselected);
    // The home screen is on its way out (fading, then the opponent search).
    bool Leaving() const { return leaving_; }

private:
    void HandOver();

    bool leaving_ = false;
};
