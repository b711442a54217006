// Small steps on scene references that may be empty (a part the scene left out).
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"

namespace tw::ui {

inline void Show(const tw::Ref<tw::GameObject>& obj, bool active) {
    if (tw::GameObject* o = obj.get())
        o->SetActive(active);
}

inline void SetText(const tw::Ref<tw::Text>& label, const std::string& text) {
    if (tw::Text* t = label.get())
        t->text = text;
}

}  // namespace tw::ui
