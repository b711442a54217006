// The game screen's panels of the fallback end: the level won with its name, hearts, total
// score and the lifeline reward, the resume panel, and the screen fade above everything.
#include "platform/ui/Canvas.h"
#include "scenes/game/MatchLayout.h"
#include "widgets/Fader.h"

using kit::Label;
using kit::PictureOrColor;
using kit::TextButton;
using matchkit::Call;
using matchkit::Hidden;

namespace {

const tw::Color kHeartAvailable = tw::Color::Hex(0xFF4F6D);
const tw::Color kHeartReduced{0.35f, 0.40f, 0.55f, 0.6f};

void BuildHintsReward(tw::GameObject* canvas, gamemanagermain* gm) {
    tw::GameObject* card = matchkit::Dialog("HintsRewardPanel", canvas, {960, 1180});
    tw::GameObject* panel = card->parent();
    Label("Title", card, {0, 470}, {880, 110}, "LEVEL COMPLETE!", 66, matchlook::kGold)->bold =
        true;
    gm->levelNameLabel = Label("LevelName", card, {0, 345}, {880, 130}, "", 44);
    tw::GameObject* hearts = tw::ui::MakeRect("Hearts", card, {0, 210}, {600, 160});
    for (int i = 0; i < 3; ++i)
        gm->successHearts.emplace_back(PictureOrColor("Heart" + std::to_string(i), hearts,
                                                      {-190.f + 190.f * i, 0}, {150, 150},
                                                      "heart_white", kHeartAvailable));
    gm->heartAvailableColor = kHeartAvailable;
    gm->heartReducedColor = kHeartReduced;
    gm->totalScoreText = Label("Score", card, {0, 60}, {880, 90}, "Score  0", 56, matchlook::kGold);
    Label("Reward", card, {0, -70}, {880, 80}, "+1 of every lifeline", 44);
    tw::GameObject* icons = tw::ui::MakeRect("Lifelines", card, {0, -210}, {800, 150});
    const char* lifelines[] = {"lifeline_fifty_fifty", "lifeline_change", "lifeline_audience",
                               "lifeline_expert"};
    for (int i = 0; i < 4; ++i)
        PictureOrColor(lifelines[i], icons, {-285.f + 190.f * i, 0}, {140, 140}, lifelines[i],
                       tw::Color::White());
    tw::Ref<gamemanagermain> controller = gm;
    tw::Ref<tw::GameObject> self = panel;
    TextButton(
        "OkButton", card, {0, -440}, {360, 130}, "OK", "button_gold_normal",
        [controller, self] {
            if (controller)
                controller->HidePanel(self.get());
        },
        "", matchlook::kButton);
    gm->hintsRewardPanel = Hidden(card);
}

void BuildResume(tw::GameObject* canvas, gamemanagermain* gm) {
    tw::GameObject* card = matchkit::Dialog("ResumePanel", canvas, {920, 480});
    Label("Title", card, {0, 100}, {820, 140}, "The match is over", 52, matchlook::kGold)->bold =
        true;
    TextButton("ContinueButton", card, {0, -120}, {400, 130}, "CONTINUE", "button_gold_normal",
               Call(gm, &gamemanagermain::ResumePanelNoClick), "", matchlook::kButton);
    gm->resumePanel = Hidden(card);
}

}  // namespace

void BuildFallbackPanels(tw::GameObject* canvas, MatchParts& parts) {
    BuildHintsReward(canvas, parts.controller);
    BuildResume(canvas, parts.controller);
}

void BuildScreenFader(tw::GameObject* canvas, MatchParts& parts) {
    gamemanagermain* gm = parts.controller;
    tw::GameObject* overlay = tw::ui::MakeFill("Fader", canvas);
    overlay->AddComponent<tw::Image>()->color = matchlook::kNight;
    auto* group = overlay->AddComponent<tw::CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    auto* fade = overlay->AddComponent<Fader>();
    fade->fader = group;
    fade->currentCanvas.push_back(gm->modezerogameUI);
    gm->screenFader = fade;
}
