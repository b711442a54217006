// Shows the player's chosen built-in avatar in an image, a moment after it is enabled.
#pragma once

#include "content/ImageHolder.h"
#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class ProfileImageSetter : public tw::Component {
public:
    tw::Ref<tw::Image> profileImage;
    tw::Ref<ImageHolder> imageHolder;

protected:
    void Start() override;
    void OnEnable() override;

private:
    tw::Routine ShowSoon();
};
