// A keyed label: shows the selected language's text whose field name is key_code, again on
// every language change; rich labels of a right-to-left language are turned for display.
#pragma once

#include <string>

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class TextVerifer : public tw::Component {
public:
    std::string key_code;    // the name of a LanguageDatas field
    bool is_meshPro = true;  // a rich label (right-to-left treatment) or a plain one

    // Takes the selected language's text for key_code; a key whose field holds no text keeps
    // the label's text.
    void Refresh();

protected:
    // Listens to language changes for as long as the label exists.
    void Start() override;

private:
    tw::Ref<tw::Text> label_;
};
