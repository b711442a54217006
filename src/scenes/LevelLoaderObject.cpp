#include "scenes/LevelLoaderObject.h"

#include "platform/engine/Tween.h"
#include "platform/ui/Controls.h"
#include "scenes/SceneKit.h"

namespace {

constexpr float kFadeTime = 0.5f;

tw::GameObject* BuildUpdatePanel(tw::GameObject* canvas, LevelLoader* loader) {
    tw::Image* panel = MakeImage("UpdatePanel", canvas, palette::kPanel, {900, 560});
    tw::GameObject* obj = panel->gameObject();
    MakeLabel("Message", obj, "A new version of Tarnwick is available.", 48, palette::kText,
              {780, 240}, {0, 100, 0});
    tw::Image* face = MakeImage("UpdateButton", obj, palette::kGold, {420, 130}, {0, -140, 0});
    MakeLabel("Label", face->gameObject(), "Update", 48, palette::kNight, {400, 120});
    auto* button = face->gameObject()->AddComponent<tw::Button>();
    button->targetGraphic = face;
    tw::Ref<LevelLoader> target = loader;
    button->onClick.Connect(obj, [target] {
        if (target)
            target->OnUpdateClicked();
    });
    obj->SetActive(false);
    return obj;
}

}  // namespace

LevelLoader* BuildLevelLoader(bool withUpdatePanel) {
    // Above every other canvas of the screen.
    tw::GameObject* canvas = MakeCanvas("TransitionCanvas", 100);
    tw::GameObject* obj = tw::NewObject("levelLoader", canvas);
    obj->transform.Stretch();
    auto* loader = obj->AddComponent<LevelLoader>();

    // The transition: a curtain that lifts when the screen opens and falls before it changes.
    tw::Image* curtain = MakeImage("Transition", obj, tw::Color::Black());
    curtain->raycastTarget = false;
    tw::GameObject* curtainObj = curtain->gameObject();
    auto* transitions = obj->AddComponent<tw::Animator>();
    transitions->DefineState("End").onEnter = [curtainObj] {
        tw::Tweens::Alpha(curtainObj, 0, kFadeTime);
    };
    transitions->DefineState("Start").onEnter = [curtainObj] {
        tw::Tweens::Alpha(curtainObj, 1, kFadeTime);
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
