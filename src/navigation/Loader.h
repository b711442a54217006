// The start-up screen: prepares the catalogues, the content document and the language while
// a progress bar with a percentage label fills, then opens the home screen.
#pragma once

#include <functional>

#include "platform/engine/World.h"
#include "platform/ui/Controls.h"

class Loader : public tw::Component {
public:
    tw::Ref<tw::Slider> loading_slider;
    tw::Ref<tw::Text> loaded_text;
    float smoother = 0.6f;  // how far the bar moves per second
    bool isLoadAssetBundleScene = false;
    // Obtains the content document: the cloud client's start, which ends in the content
    // reader's LoadInternalJson() or WriteJson("gameData"). Without one the stored or
    // built-in document is used.
    std::function<void()> contentSource;

    // Moves the bar towards `value` by smoother x frame time each frame, updating the label.
    tw::Routine LoadingEffect(float value);

protected:
    void Start() override;

private:
    tw::Routine StartUp();
    void ShowProgress(float value);
};
