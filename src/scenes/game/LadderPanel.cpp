// The prize ladder between questions: the players with their result badges, 14 rungs under
// the top prize, the two markers, the result ribbons, the tap-to-continue panel and the
// opening countdown.
#include "match/LadderValues.h"
#include "match/LineUpActivator.h"
#include "match/TipsManager.h"
#include "scenes/Art.h"
#include "scenes/game/MatchLayout.h"

using kit::Label;
using kit::PictureOrColor;

namespace {

constexpr float kRungBottom = -536;
constexpr float kRungStep = 72;
// Below the lowest rung and clear of the banner advert at the bottom of the screen.
constexpr float kUnderRungsY = -690;
const tw::Vec2 kRungSize{760, 64};

void BuildRungs(tw::GameObject* panel, MatchParts& parts) {
    MillionThemeHandler* ladder = parts.ladder;
    tw::GameObject* rungs = tw::ui::MakeFill("Rungs", panel);
    const auto dollars = ladder::DollarPoints();
    for (int k = 0; k < ladder::kRungs; ++k) {
        // The background is the rung's rim: white, lit or dimmed around a dark plate.
        tw::Image* rim = PictureOrColor("Rung" + std::to_string(k), rungs,
                                        {0, kRungBottom + kRungStep * k}, kRungSize, "card");
        tw::GameObject* obj = rim->gameObject();
        PictureOrColor("Plate", obj, {0, 1}, {kRungSize.x - 12, kRungSize.y - 12}, "rung",
                       matchlook::kPanelDark);
        auto* rung = obj->AddComponent<QuestionButton>();
        rung->ParentImage = rim;
        Label("Step", obj, {-330, 0}, {70, 56}, std::to_string(k + 1), 32, matchlook::kGold);
        tw::Text* value = Label("DollarAmount", obj, {-150, 0}, {300, 56},
                                ladder::DollarText(dollars[k]), 40, tw::Color::White());
        value->alignment = tw::TextAnchor::MiddleLeft;
        rung->DollarAmount = value;
        rung->CoinImage =
            PictureOrColor("CoinImage", obj, {190, 0}, {48, 48}, "coin", matchlook::kGold);
        tw::Text* coins = Label("CoinAmount", obj, {290, 0}, {140, 56}, "", 40, tw::Color::White());
        coins->alignment = tw::TextAnchor::MiddleLeft;
        rung->CoinAmount = coins;
        ladder->currentLevelButtons[k] = rung;
    }
    tw::Image* top =
        PictureOrColor("FinalPrize", panel, {0, kRungBottom + kRungStep * ladder::kRungs + 20},
                       {420, 96}, "rung_top", matchlook::kPanelDark);
    PictureOrColor("Crown", top->gameObject(), {-150, 4}, {80, 80}, "crown", matchlook::kGold);
    tw::Text* label = Label("Label", top->gameObject(), {40, 0}, {300, 70}, "TOP PRIZE", 40,
                            matchlook::kGold, "strTopPrize");
    label->bold = true;
    ladder->finalLevelBtn = top->gameObject();
}

tw::GameObject* Marker(const std::string& name, tw::GameObject* panel, const std::string& art,
                       tw::Color color, const std::string& letter) {
    tw::Image* marker = PictureOrColor(name, panel, {0, -639}, {96, 96}, art, color);
    marker->raycastTarget = false;
    if (!marker->sprite)
        Label("Text", marker->gameObject(), {0, 0}, {90, 60}, letter, 32, matchlook::kInk);
    return marker->gameObject();
}

tw::GameObject* Badge(const std::string& name, tw::GameObject* parent, tw::Vec2 pos) {
    tw::Image* badge = PictureOrColor(name, parent, pos, {100, 100}, "", tw::Color::White());
    badge->raycastTarget = false;
    Label("Mark", badge->gameObject(), {0, 0}, {90, 90}, "", 64, matchlook::kText);
    matchkit::PopOnStart(badge->gameObject());
    badge->gameObject()->SetActive(false);
    return badge->gameObject();
}

void BuildHeader(tw::GameObject* panel, MatchParts& parts) {
    MillionThemeHandler* ladder = parts.ladder;
    tw::GameObject* header = tw::ui::MakeRect("Header", panel, {0, 640}, {1080, 200});
    tw::Image* you = PictureOrColor("PlayerIcon", header, {-400, 0}, {130, 130}, "m1");
    PictureOrColor("Frame", you->gameObject(), {0, 0}, {150, 150}, "frame_player",
                   matchlook::kGold);
    parts.controller->ladderPlayerIcon = you;
    parts.controller->playerNameTexts.emplace_back(
        Label("PlayerName", header, {-400, -95}, {260, 44}, "You", 32));
    tw::Image* them = PictureOrColor("OpponentIcon", header, {400, 0}, {130, 130}, "f7");
    PictureOrColor("Frame", them->gameObject(), {0, 0}, {150, 150}, "frame_opponent",
                   matchlook::kRose);
    parts.controller->ladderOpponentIcon = them;
    parts.controller->opponentNameTexts.emplace_back(
        Label("OpponentName", header, {400, -95}, {260, 44}, "Opponent", 32));
    ladder->PlayerCorMisObj = Badge("PlayerBadge", header, {-260, 20});
    ladder->OpponentCorMisObj = Badge("OpponentBadge", header, {260, 20});
    ladder->Correct = art::Picture("badge_tick");
    ladder->Mistake = art::Picture("badge_cross");

    gameplay* q = parts.questions;
    auto ribbon = [&](const char* name, const char* text, const char* key, const char* picture,
                      tw::Color color) {
        tw::Image* r = PictureOrColor(name, header, {0, 10}, {360, 110}, picture, color);
        tw::Text* label =
            Label("Text", r->gameObject(), {0, 8}, {320, 70}, text, 48, matchlook::kText, key);
        label->bold = true;
        matchkit::PopOnStart(r->gameObject());
        r->gameObject()->SetActive(false);
        return r->gameObject();
    };
    q->winRibbon =
        ribbon("WinRibbon", "WIN", "strWinRibbon", "button_green_normal", tw::Color::Hex(0x2FCB62));
    q->tieRibbon =
        ribbon("TieRibbon", "TIE", "strTieRibbon", "button_blue_normal", matchlook::kPanel);
    q->lostRibbon =
        ribbon("LostRibbon", "LOSE", "strLoseRibbon", "button_red_normal", matchlook::kWrong);
}

void BuildCountdown(tw::GameObject* panel, MatchParts& parts) {
    gamemanagermain* gm = parts.controller;
    tw::Image* box = PictureOrColor("CountdownPanel", panel, {0, kUnderRungsY}, {940, 200},
                                    "panel_dark", matchlook::kPanelDark);
    tw::Text* count = Label("CountdownText", box->gameObject(), {0, 36}, {880, 80},
                            "Game Starting in 3", 54, matchlook::kGold);
    count->bold = true;
    gm->countdownText = count;
    tw::Text* tip = Label("Tip", box->gameObject(), {0, -46}, {880, 90}, "", 32);
    auto* tips = tip->gameObject()->AddComponent<TipsManager>();
    tips->Tips = parts.data.tips;
    tips->TipsUI = tip;
    gm->countdownPanel = box->gameObject();
}

void BuildContinuePanel(tw::GameObject* panel, MatchParts& parts) {
    MillionThemeHandler* ladder = parts.ladder;
    tw::GameObject* cont = tw::ui::MakeFill("ContinuePanel", panel);
    tw::Image* catcher = cont->AddComponent<tw::Image>();
    catcher->color = tw::Color::Clear();
    auto* button = cont->AddComponent<tw::Button>();
    button->targetGraphic = catcher;
    tw::Ref<MillionThemeHandler> target = ladder;
    button->onClick.Connect(cont, [target] {
        if (target)
            target->OnScreenClicked();
    });
    tw::Text* tap = Label("TapToContinue", cont, {0, kUnderRungsY}, {800, 80}, "Tap to continue",
                          48, matchlook::kGold);
    tap->bold = true;
    parts.controller->tapToContinue = tap->gameObject();
    ladder->continuePanel = cont;
    cont->SetActive(false);
}

}  // namespace

void BuildLadderPanel(tw::GameObject* canvas, MatchParts& parts) {
    MillionThemeHandler* ladder = parts.ladder;
    tw::GameObject* panel = tw::ui::MakeFill("LadderPanel", canvas);
    tw::Image* backdrop = panel->AddComponent<tw::Image>();
    backdrop->color = matchlook::kNight;
    ladder->millionThemePanel = panel;
    ladder->colorBeforeGame = matchlook::kGold;
    ladder->CorMis_DelayTime = parts.data.correctMistakeSeconds;

    BuildHeader(panel, parts);
    BuildRungs(panel, parts);
    ladder->currentPosImg = Marker("PlayerMarker", panel, "marker_player", matchlook::kGold, "YOU");
    ladder->currentOpponentPosImg =
        Marker("OpponentMarker", panel, "marker_opponent", matchlook::kRose, "OPP");
    BuildCountdown(panel, parts);
    BuildContinuePanel(panel, parts);
}
