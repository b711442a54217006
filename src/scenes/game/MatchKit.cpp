#include "navigation/BackButton.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Tween.h"
#include "scenes/game/MatchLayout.h"

namespace matchkit {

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
    tw::Image* card =
        kit::PictureOrColor("Card", panel, {0, 0}, cardSize, "panel", matchlook::kPanel);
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
