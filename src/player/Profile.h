// The profile screen's elements as a scene hands them over: the name field and the flag and
// avatar images.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

class Profile : public tw::Component {
public:
    tw::Ref<tw::InputField> nameField;
    tw::Ref<tw::Image> flagImage;
    tw::Ref<tw::Image> avatarImage;
};
