// One button of the language chooser: switched on, it selects its language and slides the
// chooser down.
#pragma once

#include <string>

#include "platform/engine/World.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

class ChangeLanguage : public tw::Component {
public:
    tw::Ref<tw::Image> icon_image;
    tw::Ref<tw::Text> display_text;
    tw::Ref<tw::Toggle> button_Toggle;
    std::string language_code;       // a supported language's code
    tw::Ref<tw::GameObject> popper;  // the chooser to close after a choice; may be missing

    // Selects language_code, then slides the chooser down when it is on screen.
    void ChangeLang();

protected:
    void Start() override;
};
