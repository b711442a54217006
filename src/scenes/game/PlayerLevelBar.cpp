// The player-level notification of the game screen: the panel that shows a level gained,
// with its level number and filling bar, over a backdrop that holds taps while it shows.
#include "content/RightToLeftMirror.h"
#include "platform/engine/Tween.h"
#include "player/PlayerLevelManager.h"
#include "rewards/LevelUpAnimationAudioManager.h"
#include "scenes/Art.h"
#include "scenes/game/MatchLayout.h"

using kit::Label;
using kit::PictureOrColor;

void BuildPlayerLevelBar(tw::GameObject* canvas) {
    tw::GameObject* root = tw::ui::MakeFill("PlayerLevel", canvas);
    auto* manager = root->AddComponent<PlayerLevelManager>();
    // The manager shows the backdrop by tinting it white: its picture is the veil that dims.
    tw::Image* backdrop = root->AddComponent<tw::Image>();
    art::Apply(backdrop, "veil");
    backdrop->color = tw::Color::Clear();
    backdrop->raycastTarget = false;
    manager->backGround = backdrop;

    tw::Image* panel =
        PictureOrColor("Notification", root, {0, 200}, {820, 420}, "panel", matchlook::kPanel);
    tw::GameObject* obj = panel->gameObject();
    Label("Title", obj, {0, 120}, {700, 90}, "LEVEL UP!", 64, matchlook::kGold, "strLevelUp")
        ->bold = true;
    tw::Text* level = Label("Level", obj, {0, 10}, {300, 110}, "", 72);
    level->bold = true;
    manager->level_txt = level;
    PictureOrColor("Track", obj, {0, -120}, {640, 40}, "bar_track", matchlook::kInk);
    tw::Image* fill =
        PictureOrColor("Fill", obj, {0, -120}, {640, 40}, "bar_fill_gold", matchlook::kGold);
    fill->type = tw::Image::Type::Filled;
    fill->fillAmount = 0;
    fill->gameObject()->AddComponent<RightToLeftMirror>();
    manager->filler = fill;

    auto* animator = obj->AddComponent<tw::Animator>();
    tw::Ref<tw::GameObject> target = obj;
    animator->DefineState("DrawIn").onEnter = [target] {
        if (!target)
            return;
        target->transform.localScale = {0.2f, 0.2f, 1};
        tw::Tweens::Scale(target.get(), {1, 1, 1}, 0.4f).setEase(tw::Ease::OutBack);
    };
    animator->DefineState("DrawOut").onEnter = [target] {
        if (target)
            tw::Tweens::Scale(target.get(), {0, 0, 1}, 0.4f).setEase(tw::Ease::InBack);
    };
    // The wings flap as the panel comes in and a chime rings as it settles.
    auto* sounds = obj->AddComponent<LevelUpAnimationAudioManager>();
    for (auto [source, clip] :
         {std::pair{&sounds->wingsFlapping, "bigSlide_in"}, std::pair{&sounds->chime, "success"}}) {
        auto* audio = obj->AddComponent<tw::AudioSource>();
        audio->SetClip(tw::AudioClip::Load(clip));
        *source = audio;
    }
    tw::Ref<LevelUpAnimationAudioManager> soundsRef = sounds;
    auto& drawIn = animator->DefineState("DrawIn");
    drawIn.events.emplace_back(0.01f, [soundsRef] {
        if (soundsRef)
            soundsRef->PlayWingsFlapping();
    });
    drawIn.events.emplace_back(0.4f, [soundsRef] {
        if (soundsRef)
            soundsRef->PlayChine();
    });
    animator->OnTrigger("DrawIn", "DrawIn");
    animator->OnTrigger("DrawOut", "DrawOut");
    manager->notification = animator;
    obj->SetActive(false);
}
