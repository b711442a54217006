#include "scenes/game/MatchScreen.h"

#include "navigation/BackButton.h"
#include "platform/audio/AudioSource.h"
#include "scenes/game/MatchLayout.h"

namespace {

void LoadClips(gamemanagermain* gm, const MatchClipNames& names) {
    auto load = [](const std::string& name) {
        return name.empty() ? nullptr : tw::AudioClip::Load(name);
    };
    gm->clips = {nullptr, load(names.button), load(names.hints), load(names.rematchDeclined),
                 load(names.rematchAccepted)};
    gm->musicClip = load(names.music);
    gm->coinClip = load(names.coin);
    gm->winClip = load(names.win);
    gm->loseClip = load(names.lose);
    gm->ladderCompleteClip = load(names.ladderComplete);
}

void BuildPlane(tw::GameObject* screen, MatchParts& parts) {
    gamemanagermain* gm = parts.controller;
    tw::GameObject* parent = tw::ui::MakeRect("PlaneParent", screen, {-700, 560}, {10, 10});
    gm->planeStartPoint = tw::ui::MakeRect("PlaneStart", screen, {-700, 560}, {10, 10});
    gm->planeCoins = parts.data.planeCoins;
    tw::Ref<gamemanagermain> controller = gm;
    const int coins = parts.data.planeCoins;
    tw::Button* plane = kit::TextButton(
        "Plane", parent, {0, 0}, {220, 140}, "", "plane",
        [controller, coins] {
            if (controller)
                controller->CollectPlaneCoins(coins);
        },
        "", matchlook::kButton);
    gm->planeParent = parent;
    gm->planeButton = plane->gameObject();
    plane->gameObject()->SetActive(false);
}

}  // namespace

void BuildMatch(tw::GameObject* canvas, tw::GameObject* opponentSearch) {
    // One object carries the match; the question engine comes first, so that its deck is
    // dealt when the controller checks for it.
    tw::GameObject* match = tw::NewObject("gamemanager");
    match->tag = "GameManager";
    MatchParts parts;
    parts.questions = match->AddComponent<gameplay>();
    parts.controller = match->AddComponent<gamemanagermain>();
    parts.ladder = match->AddComponent<MillionThemeHandler>();
    parts.controller->audioSource = match->AddComponent<tw::AudioSource>();
    parts.controller->opponentSearchPanel = opponentSearch;
    parts.data = LoadMatchEditorData();

    gameplay* q = parts.questions;
    q->rightanswercolor = matchlook::kRightText;
    q->normaltextcolor = matchlook::kText;
    q->normalbuttoncolormode2 = matchlook::kPanel;
    q->disabledcolor = matchlook::kDisabled;
    q->WrongColor = matchlook::kWrong;
    q->rightbuttoncolor = matchlook::kRight;
    parts.ladder->gameplayObj = q;
    parts.ladder->gameManagerObj = parts.controller;
    parts.ladder->wonColor = matchlook::kWonRim;
    LoadClips(parts.controller, parts.data.clips);

    BuildQuestionScreen(canvas, parts);
    BuildAnswerIndicators(parts);
    BuildPlane(parts.controller->modezerogameUI.get(), parts);
    BuildLadderPanel(canvas, parts);
    BuildTopBar(canvas, parts);
    BuildCelebration(canvas, parts);
    BuildMatchPanels(canvas, parts);
    BuildLifelinePanels(canvas, parts);
    BuildFallbackPanels(canvas, parts);
    BuildResultPanels(canvas, parts);
    BuildPlayerLevelBar(canvas);
    BuildScreenFader(canvas, parts);
    // Back with no panel over the match pauses it.
    canvas->AddComponent<BackAction>()->action =
        matchkit::Call(parts.controller, &gamemanagermain::PauseMatch);
    tw::NewObject("BackButton")->AddComponent<BackButton>();
}
