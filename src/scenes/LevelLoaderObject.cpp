#include "scenes/LevelLoaderObject.h"

#include "platform/engine/Tween.h"
#include "platform/ui/Builder.h"
#include "scenes/Palette.h"

namespace {

constexpr float kFadeTime = 0.5f;

tw::GameObject* BuildUpdatePanel(tw::GameObject* canvas, LevelLoader* loader) {
    tw::GameObject* panel =
        tw::ui::MakeImage("UpdatePanel", canvas, {0, 0}, {900, 560}, palette::kPanel)->gameObject();
    tw::ui::MakeText("Message", panel, {0, 100}, {780, 240},
                     "A new version of Tarnwick is available.", 48, palette::kText);
    auto* button = tw::ui::MakeButton("UpdateButton", panel, {0, -140}, {420, 130}, "Update",
                                      palette::kGold, 48);
    button->gameObject()->FindChild("Text")->GetComponent<tw::Text>()->color = palette::kNight;
    tw::Ref<LevelLoader> target = loader;
    button->onClick.Connect(panel, [target] {
        if (target)
            target->OnUpdateClicked();
    });
    panel->SetActive(false);
    return panel;
}

}  // namespace

LevelLoader* BuildLevelLoader(bool withUpdatePanel) {
    // Above every other canvas of the screen.
    tw::GameObject* canvas = tw::ui::MakeCanvas("TransitionCanvas", 100);
    tw::GameObject* obj = tw::ui::MakeFill("levelLoader", canvas);
    auto* loader = obj->AddComponent<LevelLoader>();

    // The transition: a curtain that lifts when the screen opens and falls before it changes.
    tw::GameObject* curtain = tw::ui::MakeFill("Transition", obj);
    auto* shade = curtain->AddComponent<tw::Image>();
    shade->color = tw::Color::Black();
    shade->raycastTarget = false;
    auto* transitions = obj->AddComponent<tw::Animator>();
    transitions->DefineState("End").onEnter = [curtain] {
        tw::Tweens::Alpha(curtain, 0, kFadeTime);
    };
    transitions->DefineState("Start").onEnter = [curtain] {
        tw::Tweens::Alpha(curtain, 1, kFadeTime);
    };
    transitions->OnTrigger("Start", "Start");
    transitions->Play("End");
    loader->transitions = transitions;

    if (withUpdatePanel) {
        loader->iosUpdatePanel = BuildUpdatePanel(canvas, loader);
        loader->iosUpdatePanel->SetAsFirstSibling();
    }
    return loader;
}
