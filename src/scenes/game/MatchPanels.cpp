// The game screen's panels over the match: the celebration of a completed ladder, the
// tutorial text, the forgiven first mistake, the second-chance offer, the pause and the way
// home.
#include "match/LineUpActivator.h"
#include "match/TipsManager.h"
#include "navigation/BackButton.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Tween.h"
#include "scenes/game/MatchLayout.h"

using kit::Label;
using kit::PictureOrColor;

void BuildCelebration(tw::GameObject* canvas, MatchParts& parts) {
    MillionThemeHandler* ladder = parts.ladder;
    tw::GameObject* panel = tw::ui::MakeFill("Celebration", canvas);
    panel->AddComponent<tw::Image>()->color = matchlook::kDim;
    tw::GameObject* content = tw::ui::MakeRect("Content", panel, {0, 120}, {1000, 800});
    PictureOrColor("Crown", content, {0, 250}, {260, 260}, "crown", matchlook::kGold);
    tw::Text* title =
        Label("Title", content, {0, 40}, {960, 120}, "TOP OF THE LADDER!", 72, matchlook::kGold);
    title->bold = true;
    Label("Prize", content, {0, -90}, {960, 100}, "$ 1,000,000", 64, tw::Color::White())->bold =
        true;
    for (auto [name, x] : {std::pair{"BurstLeft", -300.f}, std::pair{"BurstRight", 300.f}}) {
        auto* burst = tw::ui::MakeRect(name, content, {x, 200}, {300, 300})
                          ->AddComponent<tw::ParticleSystem>();
        burst->duration = 11;
        burst->color = matchlook::kGold;
    }
    auto* animator = panel->AddComponent<tw::Animator>();
    tw::Ref<tw::GameObject> target = content;
    animator->DefineState("Start").onEnter = [target] {
        if (!target)
            return;
        target->transform.localScale = {0.3f, 0.3f, 1};
        tw::Tweens::Scale(target.get(), {1, 1, 1}, 0.5f).setEase(tw::Ease::OutBack);
        for (auto* child : target->children())
            if (auto* burst = child->GetComponent<tw::ParticleSystem>())
                burst->Play();
    };
    animator->OnTrigger("Start", "Start");
    ladder->FMAnimationPanel = panel;
    ladder->AnimationPanel = animator;
    panel->SetActive(false);
}

namespace {

void BuildTutorialPanel(tw::GameObject* canvas, MatchParts& parts) {
    gamemanagermain* gm = parts.controller;
    tw::GameObject* card = matchkit::Dialog("TutorialPanel", canvas, {920, 560});
    tw::GameObject* panel = card->parent();
    tw::Text* text = Label("Text", card, {0, 80}, {820, 300}, "", 44);
    gm->tutorialText = text;
    tw::Ref<gamemanagermain> controller = gm;
    tw::Ref<tw::GameObject> self = panel;
    kit::TextButton(
        "OkButton", card, {0, -180}, {360, 130}, "OK", "button_gold_normal",
        [controller, self] {
            if (controller)
                controller->CloseTutorialPanel(self.get());
        },
        "", matchlook::kButton);
    gm->tutorialPanel = panel;
    BackDismisses(card->parent(), card);
    panel->SetActive(false);
}

void BuildFirstMistakePanel(tw::GameObject* canvas, MatchParts& parts) {
    gamemanagermain* gm = parts.controller;
    tw::GameObject* card = matchkit::Dialog("FirstMistakePanel", canvas, {920, 600});
    Label("Title", card, {0, 190}, {820, 90}, "Not quite!", 54, matchlook::kGold,
          "strFirstMistakeHeader")
        ->bold = true;
    Label("Text", card, {0, 40}, {820, 200},
          "Your first match forgives a mistake. Pick another answer.", 44, matchlook::kText,
          "strFirstMistakeDesc");
    tw::Ref<gamemanagermain> controller = gm;
    kit::TextButton(
        "OkButton", card, {0, -190}, {400, 130}, "Try again", "button_green_normal",
        [controller] {
            if (controller)
                controller->secondChance().OnTryAgainButtonClicked();
        },
        "strTryAgainButton", matchlook::kButton);
    gm->FirstMistake = matchkit::Hidden(card);
}

void BuildTryAgainPanel(tw::GameObject* canvas, MatchParts& parts) {
    gamemanagermain* gm = parts.controller;
    tw::GameObject* card = matchkit::Dialog("TryAgainPanel", canvas, {920, 620});
    Label("Title", card, {0, 200}, {820, 90}, "Wrong answer", 54, matchlook::kGold,
          "strWrongAnswerHeader")
        ->bold = true;
    Label("Text", card, {0, 60}, {820, 180}, "Watch a short video for a second chance?", 44,
          matchlook::kText, "strSecondChanceDesc");
    tw::Ref<gamemanagermain> controller = gm;
    kit::TextButton(
        "WatchButton", card, {-200, -180}, {360, 130}, "Watch", "button_green_normal",
        [controller] {
            if (controller)
                controller->secondChance().TryAgainWatch();
        },
        "strSecondChanceWatch", matchlook::kButton);
    kit::TextButton(
        "NoThanksButton", card, {200, -180}, {360, 130}, "No thanks", "button_grey_normal",
        [controller] {
            if (controller)
                controller->secondChance().OnTryAgainNoThanks();
        },
        "strSecondChanceNo", matchlook::kButton);
    gm->tryAgainPanel = matchkit::Hidden(card);
}

// The pause of a match, which the back button and the back arrow open: it holds the question's
// time and asks before the match is left.
void BuildPausePanel(tw::GameObject* canvas, MatchParts& parts) {
    gamemanagermain* gm = parts.controller;
    tw::GameObject* card = matchkit::Dialog("PausePanel", canvas, {920, 620});
    Label("Title", card, {0, 200}, {820, 100}, "Paused", 60, matchlook::kGold, "strPausedTitle")
        ->bold = true;
    // The controller words the question when it pauses.
    Label("Text", card, {0, 50}, {820, 160}, "", 42);
    kit::TextButton("ResumeButton", card, {-200, -180}, {360, 130}, "RESUME", "button_green_normal",
                    matchkit::Call(gm, &gamemanagermain::ResumeMatch), "strResumeButton",
                    matchlook::kButton);
    kit::TextButton("LeaveButton", card, {200, -180}, {360, 130}, "LEAVE", "button_red_normal",
                    matchkit::Call(gm, &gamemanagermain::ReturnMenuBackBtn), "strLeaveButton",
                    matchlook::kButton);
    gm->pausePanel = matchkit::Hidden(card);
}

void BuildReturnPanel(tw::GameObject* canvas, MatchParts& parts) {
    tw::GameObject* panel = tw::ui::MakeFill("ReturnPanel", canvas);
    panel->AddComponent<tw::Image>()->color = {0.02f, 0.04f, 0.14f, 0.94f};
    Label("Text", panel, {0, 120}, {900, 100}, "Returning home", 54, matchlook::kGold)->bold = true;
    tw::GameObject* dots = tw::ui::MakeRect("Dots", panel, {0, 0}, {300, 60});
    auto* lineUp = dots->AddComponent<LineUpActivator>();
    lineUp->delay_time = parts.data.lineUpDelay;
    for (int i = 0; i < 3; ++i)
        lineUp->childObjects.push_back(PictureOrColor("Dot" + std::to_string(i), dots,
                                                      {-80.f + 80.f * i, 0}, {40, 40}, "",
                                                      matchlook::kGold)
                                           ->gameObject());
    tw::Text* tip = Label("Tip", panel, {0, -160}, {900, 140}, "", 36);
    auto* tips = tip->gameObject()->AddComponent<TipsManager>();
    tips->Tips = parts.data.tips;
    tips->TipsUI = tip;
    parts.questions->ReturnPanel = panel;
    panel->SetActive(false);
}

}  // namespace

void BuildMatchPanels(tw::GameObject* canvas, MatchParts& parts) {
    BuildTutorialPanel(canvas, parts);
    BuildFirstMistakePanel(canvas, parts);
    BuildTryAgainPanel(canvas, parts);
    BuildPausePanel(canvas, parts);
    BuildReturnPanel(canvas, parts);
}
