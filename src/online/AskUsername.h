// The name prompt: takes a player name that passes the name rules, or says why not.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Controls.h"

class AskUsername : public tw::Component {
public:
    tw::Ref<tw::Button> submit_button;
    tw::Ref<tw::InputField> input_Field;

    // A valid name becomes the player's name and is saved; the prompt then closes.
    void OnSubmit();

protected:
    void Start() override;
};
