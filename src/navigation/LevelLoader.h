// The screen transition into the game screen and back, on the object "levelLoader"; on the
// home screen it also asks for an app update when the app is older than the content wants.
#pragma once

#include "content/AllLists.h"
#include "platform/engine/Animator.h"

class LevelLoader : public tw::Component {
public:
    tw::Ref<AllLists> all;
    tw::Ref<tw::Animator> transitions;
    tw::Ref<tw::GameObject> iosUpdatePanel;

    // Reports the level start, then plays the transition and opens GameManager's next scene.
    void LoadNextLevel();
    // Bound to the update panel's button: opens the app's store page.
    void OnUpdateClicked();

protected:
    void Start() override;

private:
    tw::Routine LoadLevel();
};
