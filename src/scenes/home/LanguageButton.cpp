#include "scenes/home/LanguageButton.h"

#include "content/ChangeLanguage.h"
#include "scenes/home/HomeKit.h"

tw::GameObject* BuildLanguageButton(tw::GameObject* parent) {
    tw::Image* face =
        kit::Picture("LanguageButton", parent, {0, 0}, {680, 120}, "panel_dark", palette::kNight);
    tw::GameObject* obj = face->gameObject();
    auto* toggle = obj->AddComponent<tw::Toggle>();
    toggle->targetGraphic = face;
    tw::Image* mark = kit::Picture("Chosen", obj, {0, 0}, {680, 120}, "option_selected");
    mark->raycastTarget = false;
    toggle->graphic = mark->gameObject();
    auto* choice = obj->AddComponent<ChangeLanguage>();
    choice->button_Toggle = toggle;
    tw::Image* icon = kit::Picture("Icon", obj, {-260, 0}, {96, 96}, "");
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    choice->icon_image = icon;
    tw::Text* label = kit::Label("Name", obj, {60, 0}, {500, 90}, "", 48);
    label->alignment = tw::TextAnchor::MiddleLeft;
    choice->display_text = label;
    return obj;
}
