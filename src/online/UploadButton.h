// The button that starts the upload of a picture as the player's avatar.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Controls.h"

class UploadButton : public tw::Component {
public:
    tw::Ref<tw::Button> button;

    void UploadImage();

protected:
    void Start() override;
};
