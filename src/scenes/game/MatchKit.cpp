#include "content/TextVerifer.h"
#include "navigation/BackButton.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Tween.h"
#include "scenes/Art.h"
#include "scenes/game/MatchLayout.h"

namespace matchkit {

tw::Image* Picture(const std::string& name, tw::GameObject* parent, tw::Vec2 pos, tw::Vec2 size,
                   const std::string& picture, tw::Color color) {
    tw::Image* image = tw::ui::MakeImage(name, parent, pos, size, color);
    art::Apply(image, picture);
    if (image->sprite)
        image->color = tw::Color::White();
    return image;
}

tw::Text* Label(const std::string& name, tw::GameObject* parent, tw::Vec2 pos, tw::Vec2 size,
                const std::string& text, int fontSize, tw::Color color, const std::string& key) {
    tw::Text* label = tw::ui::MakeText(name, parent, pos, size, text, fontSize, color);
    label->bestFit = true;
    label->minFontSize = 32;
    if (!key.empty())
        label->gameObject()->AddComponent<TextVerifer>()->key_code = key;
    return label;
}

tw::Button* TextButton(const std::string& name, tw::GameObject* parent, tw::Vec2 pos, tw::Vec2 size,
                       const std::string& text, const std::string& picture,
                       std::function<void()> onClick, const std::string& key) {
    tw::Image* face = Picture(name, parent, pos, size, picture, matchlook::kPanel);
    auto* button = face->gameObject()->AddComponent<tw::Button>();
    button->targetGraphic = face;
    tw::Text* label = Label("Text", face->gameObject(), {0, 6}, {size.x - 40, size.y - 30}, text,
                            44, matchlook::kText, key);
    label->bold = true;
    button->onClick.Connect(face->gameObject(), std::move(onClick));
    return button;
}

tw::GameObject* Hidden(tw::GameObject* card) {
    tw::GameObject* panel = card->parent();
    BackDismisses(card->parent(), card);
    panel->SetActive(false);
    return panel;
}

std::function<void()> Call(gamemanagermain* gm, void (gamemanagermain::*op)()) {
    tw::Ref<gamemanagermain> target = gm;
    return [target, op] {
        if (target)
            (target.get()->*op)();
    };
}

std::function<void()> Call(gamemanagermain* gm, void (gamemanagermain::*op)(int), int argument) {
    tw::Ref<gamemanagermain> target = gm;
    return [target, op, argument] {
        if (target)
            (target.get()->*op)(argument);
    };
}

tw::GameObject* Dialog(const std::string& name, tw::GameObject* parent, tw::Vec2 cardSize) {
    tw::GameObject* panel = tw::ui::MakeFill(name, parent);
    panel->AddComponent<tw::Image>()->color = matchlook::kDim;
    tw::Image* card = Picture("Card", panel, {0, 0}, cardSize, "panel", matchlook::kPanel);
    return card->gameObject();
}

tw::Animator* PopOnStart(tw::GameObject* obj) {
    auto* animator = obj->AddComponent<tw::Animator>();
    tw::Ref<tw::GameObject> target = obj;
    animator->DefineState("Start").onEnter = [target] {
        if (!target)
            return;
        target->transform.localScale = {0.6f, 0.6f, 1};
        tw::Tweens::Scale(target.get(), {1, 1, 1}, 0.25f).setEase(tw::Ease::OutBack);
    };
    animator->OnTrigger("Start", "Start");
    return animator;
}

}  // namespace matchkit
