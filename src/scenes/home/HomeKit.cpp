#include "scenes/home/HomeKit.h"

#include "content/RightToLeftMirror.h"
#include "navigation/BackButton.h"
#include "platform/ui/Builder.h"
#include "widgets/ScreenPop.h"

namespace homekit {

tw::Button* IconButton(const std::string& name, tw::GameObject* parent, tw::Vec2 pos, tw::Vec2 size,
                       const std::string& icon, const std::string& picture,
                       std::function<void()> onClick) {
    tw::Image* face = kit::Picture(name, parent, pos, size, picture);
    auto* button = face->gameObject()->AddComponent<tw::Button>();
    button->targetGraphic = face;
    tw::Image* symbol =
        kit::Picture("Icon", face->gameObject(), {0, 4}, {size.x * 0.6f, size.y * 0.6f}, icon);
    symbol->raycastTarget = false;
    symbol->preserveAspect = true;
    // A back arrow points the way a right-to-left reader goes back.
    if (icon == "icon_back")
        symbol->gameObject()->AddComponent<RightToLeftMirror>()->turnItself = true;
    if (onClick)
        button->onClick.Connect(face->gameObject(), std::move(onClick));
    return button;
}

tw::Toggle* Switch(const std::string& name, tw::GameObject* parent, tw::Vec2 pos) {
    tw::Image* track = kit::Picture(name, parent, pos, {180, 84}, "bar_track", palette::kNight);
    auto* toggle = track->gameObject()->AddComponent<tw::Toggle>();
    toggle->targetGraphic = track;
    tw::Image* on = kit::Picture("On", track->gameObject(), {0, 0}, {180, 84}, "bar_fill_green");
    on->raycastTarget = false;
    tw::Image* knob =
        tw::ui::MakeImage("Knob", on->gameObject(), {48, 0}, {64, 64}, tw::Color::White());
    knob->raycastTarget = false;
    tw::Image* rest =
        tw::ui::MakeImage("Rest", track->gameObject(), {-48, 0}, {64, 64}, homelook::kMuted);
    rest->raycastTarget = false;
    on->gameObject()->SetAsLastSibling();
    toggle->graphic = on->gameObject();
    return toggle;
}

void BackButton(tw::GameObject* screen) {
    tw::Ref<tw::GameObject> screenRef = screen;
    auto close = [screenRef] {
        if (screenRef)
            screenRef->SetActive(false);
    };
    IconButton("Back", screen, {-430, 820}, {130, 130}, "icon_back", "button_blue_normal", close);
    screen->AddComponent<BackAction>()->action = close;
}

tw::Button* CloseButton(tw::GameObject* parent, tw::GameObject* popup, tw::Vec2 pos, float size) {
    tw::Ref<tw::GameObject> popupRef = popup;
    tw::Button* button = IconButton("Close", parent, pos, {size, size}, "icon_close",
                                    "button_red_normal", [popupRef] {
                                        if (popupRef)
                                            popupRef->SetActive(false);
                                    });
    BackDismisses(popup, parent);
    return button;
}

tw::Button* CancelButton(tw::GameObject* card, ScreenPop* pop, tw::Vec2 pos) {
    tw::Ref<ScreenPop> popRef = pop;
    return kit::TextButton(
        "No", card, pos, {320, 140}, "Cancel", "button_blue_normal",
        [popRef] {
            if (popRef)
                popRef->Close();
        },
        "strCancelButton");
}

tw::ScrollRect* ScrollView(const std::string& name, tw::GameObject* parent, tw::Vec2 pos,
                           tw::Vec2 size) {
    tw::GameObject* view =
        kit::Picture(name, parent, pos, size, "", tw::Color::Clear())->gameObject();
    view->AddComponent<tw::RectMask>();
    auto* scroll = view->AddComponent<tw::ScrollRect>();
    tw::GameObject* content = tw::NewObject("Content", view);
    content->transform.anchorMin = {0, 1};
    content->transform.anchorMax = {1, 1};
    content->transform.pivot = {0.5f, 1};
    content->transform.sizeDelta = {0, 0};
    scroll->content = content;
    return scroll;
}

tw::CanvasGroup* Dimming(const std::string& name, tw::GameObject* parent) {
    tw::GameObject* obj = tw::ui::MakeFill(name, parent);
    obj->AddComponent<tw::Image>()->color = homelook::kDim;
    auto* group = obj->AddComponent<tw::CanvasGroup>();
    group->alpha = 0;
    obj->SetActive(false);
    return group;
}

void OpenOnTop(tw::GameObject* popup, tw::CanvasGroup* dimming) {
    if (!popup)
        return;
    if (dimming)
        dimming->gameObject()->SetAsLastSibling();
    popup->SetAsLastSibling();
    popup->SetActive(true);
}

tw::GameObject* Card(const std::string& name, tw::GameObject* parent, tw::Vec2 size) {
    tw::Image* card = kit::Picture(name, parent, {0, 0}, size, "panel", homelook::kCard);
    card->gameObject()->AddComponent<tw::CanvasGroup>();
    return card->gameObject();
}

ScreenPop* PopupCard(const std::string& name, tw::GameObject* parent, tw::Vec2 size) {
    tw::CanvasGroup* dim = Dimming(name + "Dim", parent);
    tw::GameObject* card = Card(name, parent, size);
    auto* pop = card->AddComponent<ScreenPop>();
    pop->semi_fader = dim;
    pop->this_obj = card->GetComponent<tw::CanvasGroup>();
    return pop;
}

}  // namespace homekit
