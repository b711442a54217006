// The question screen of a match (the two players, the timer with its 20 segments, the time
// bar, the prize of the step, the statement and the four options) and the top bar above it.
#include <cmath>

#include "content/RightToLeftMirror.h"
#include "match/LadderValues.h"
#include "platform/engine/ParticleSystem.h"
#include "player/CoinCanvas.h"
#include "scenes/game/MatchLayout.h"

using kit::Label;
using kit::PictureOrColor;

namespace {

constexpr float kTimerRadius = 96;
constexpr float kOptionStep = 150;
// The question box, the options and the lifeline strip stay clear of the banner advert at
// the bottom (a sixth of the width high).
constexpr float kQuestionY = 215;
constexpr float kLifelinesY = -680;
const char* const kLetters[] = {"A", "B", "C", "D"};

}  // namespace

// The back button, the level's name, the coin counter and the progress bar.
void BuildTopBar(tw::GameObject* canvas, MatchParts& parts) {
    gamemanagermain* gm = parts.controller;
    gameplay* questions = parts.questions;
    tw::GameObject* bar = tw::ui::MakeRect("TopBar", canvas, {0, 860}, {1080, 200});
    bar->AddComponent<RightToLeftMirror>();

    tw::Ref<gamemanagermain> controller = gm;
    tw::Button* back = kit::TextButton(
        "BackButton", bar, {-450, 10}, {130, 120}, "", "button_blue_normal",
        [controller] {
            if (controller)
                controller->PauseMatch();
        },
        "", matchlook::kButton);
    PictureOrColor("Icon", back->gameObject(), {0, 8}, {72, 72}, "icon_back", tw::Color::White())
        ->gameObject()
        ->AddComponent<RightToLeftMirror>()
        ->turnItself = true;
    gm->backbtn = back->gameObject();

    tw::Text* name = Label("LevelName", bar, {0, 20}, {600, 80}, "", 44, matchlook::kGold);
    name->bold = true;
    questions->levelnametoptext = name;

    tw::Image* coins = PictureOrColor("CoinPanel", bar, {385, 10}, {270, 100}, "panel_dark",
                                      matchlook::kPanelDark);
    PictureOrColor("Coin", coins->gameObject(), {-85, 0}, {64, 64}, "coin", matchlook::kGold);
    gm->coinText = Label("CoinText", coins->gameObject(), {35, 0}, {160, 70}, "0", 40);
    coins->gameObject()->AddComponent<CoinCanvas>()->coin_text = gm->coinText;
    gm->coinPanel = coins->gameObject();

    PictureOrColor("ProgressTrack", bar, {0, -55}, {600, 24}, "bar_track", matchlook::kInk);
    tw::Image* progress =
        PictureOrColor("Progress", bar, {0, -55}, {600, 24}, "bar_fill_gold", matchlook::kGold);
    progress->type = tw::Image::Type::Filled;
    progress->fillAmount = 0;
    gm->progressBar = progress;
}

namespace {

void BuildPlayers(tw::GameObject* panel, MatchParts& parts) {
    tw::GameObject* row = tw::ui::MakeRect("Players", panel, {0, 640}, {1080, 240});
    tw::Image* you = PictureOrColor("PlayerAvatar", row, {-390, 10}, {150, 150}, "m1");
    PictureOrColor("Frame", you->gameObject(), {0, 0}, {170, 170}, "frame_player",
                   matchlook::kGold);
    parts.controller->playerNameTexts.emplace_back(
        Label("Name", you->gameObject(), {0, -110}, {300, 50}, "You", 36));
    parts.controller->playerImage = you;
    tw::Image* them = PictureOrColor("OpponentAvatar", row, {390, 10}, {150, 150}, "f7");
    PictureOrColor("Frame", them->gameObject(), {0, 0}, {170, 170}, "frame_opponent",
                   matchlook::kRose);
    parts.controller->opponentNameTexts.emplace_back(
        Label("Name", them->gameObject(), {0, -110}, {300, 50}, "Opponent", 36));
    parts.controller->opponentImage = them;
}

void BuildTimer(tw::GameObject* panel, MatchParts& parts) {
    gamemanagermain* gm = parts.controller;
    tw::GameObject* timer = tw::ui::MakeRect("Timer", panel, {0, 650}, {240, 240});
    PictureOrColor("Dial", timer, {0, 0}, {170, 170}, "disc")->color = matchlook::kPanelDark;
    gm->timerObjects.clear();
    for (int i = 0; i < gamemanagermain::kTimerSegments; ++i) {
        // Clockwise from the top; the last segment goes first.
        const float degrees = 90.f - 360.f / gamemanagermain::kTimerSegments * (i + 0.5f);
        const float radians = degrees * 3.14159265f / 180.f;
        tw::Image* segment =
            PictureOrColor("Segment" + std::to_string(i), timer,
                           {kTimerRadius * std::cos(radians), kTimerRadius * std::sin(radians)},
                           {14, 34}, "", matchlook::kGold);
        segment->gameObject()->transform.rotation = degrees - 90.f;
        gm->timerObjects.push_back(segment->gameObject());
    }
    tw::Text* seconds = Label("Seconds", timer, {0, 0}, {150, 100}, "20", 64);
    seconds->bold = true;
    gm->timerText = seconds;
}

void BuildTimeBar(tw::GameObject* panel, MatchParts& parts) {
    tw::GameObject* bar = tw::ui::MakeRect("TimeBar", panel, {0, 490}, {900, 30});
    PictureOrColor("Track", bar, {0, 0}, {900, 30}, "bar_track", matchlook::kInk);
    tw::GameObject* mask = tw::ui::MakeRect("Mask", bar, {0, 0}, {892, 22});
    mask->AddComponent<tw::RectMask>();
    mask->AddComponent<RightToLeftMirror>();
    tw::Image* marker =
        PictureOrColor("Marker", mask, {0, 0}, {892, 22}, "bar_fill_gold", matchlook::kGold);
    parts.questions->millionaireLineSlider = marker->gameObject();
    parts.questions->LineSliderEndpoint = tw::ui::MakeRect("End", mask, {-892, 0}, {4, 4});
}

void BuildPrize(tw::GameObject* panel, MatchParts& parts) {
    tw::GameObject* prize = tw::ui::MakeRect("Prize", panel, {0, 420}, {900, 80});
    tw::Text* dollars = Label("Dollars", prize, {-190, 0}, {420, 70}, "", 44, matchlook::kGold);
    dollars->bold = true;
    parts.questions->DollarText3 = dollars;
    PictureOrColor("Coin", prize, {120, 0}, {56, 56}, "coin", matchlook::kGold);
    parts.questions->CoinText3 =
        Label("Coins", prize, {270, 0}, {240, 70}, "", 44, matchlook::kGold);
}

void BuildOptions(tw::GameObject* panel, MatchParts& parts) {
    gameplay* q = parts.questions;
    tw::GameObject* options = tw::ui::MakeRect("Options", panel, {0, -265}, {1000, 600});
    q->flagbutton.clear();
    for (int i = 0; i < 4; ++i) {
        tw::Image* face =
            PictureOrColor(std::string("Option") + kLetters[i], options, {0, 225 - kOptionStep * i},
                           {980, 136}, "card", q->normalbuttoncolormode2);
        tw::GameObject* obj = face->gameObject();
        auto* button = obj->AddComponent<tw::Button>();
        button->targetGraphic = face;
        auto* group = obj->AddComponent<tw::CanvasGroup>();
        obj->AddComponent<RightToLeftMirror>();

        tw::Image* letter =
            PictureOrColor("Letter", obj, {-420, 4}, {96, 96}, "option_letter", matchlook::kGold);
        tw::Text* letterText =
            Label("Text", letter->gameObject(), {0, 0}, {80, 80}, kLetters[i], 44, matchlook::kInk);
        letterText->bold = true;
        // Clear of the letter on the left and of the marks on the right.
        tw::Text* text = Label("Text", obj, {0, 4}, {700, 120}, "", 44);
        text->bold = true;
        tw::Image* tick =
            PictureOrColor("Tick", obj, {425, 4}, {88, 88}, "badge_tick", tw::Color{});
        tw::Image* cross =
            PictureOrColor("Cross", obj, {425, 4}, {88, 88}, "badge_cross", tw::Color{});
        tick->raycastTarget = cross->raycastTarget = false;
        tick->gameObject()->SetActive(false);
        cross->gameObject()->SetActive(false);

        q->FlagButtonMode3[i] = button;
        q->ButtonImageMode3[i] = face;
        q->FlagAnswerTextMode3[i] = text;
        q->buttoncanvasGroupMode3[i] = group;
        q->answerTick[i] = tick->gameObject();
        q->answerCross[i] = cross->gameObject();
        q->flagbutton.push_back(obj);

        tw::Ref<gameplay> target = q;
        button->onClick.Connect(obj, [target, i] {
            if (!target)
                return;
            target->AnswerClickedFirst(i);
            target->AnswerClicked(i);
        });
    }
}

}  // namespace

void BuildQuestionScreen(tw::GameObject* canvas, MatchParts& parts) {
    gameplay* q = parts.questions;
    gamemanagermain* gm = parts.controller;
    tw::GameObject* screen = tw::ui::MakeFill("MatchScreen", canvas);
    gm->modezerogameUI = screen;

    tw::GameObject* panel = tw::ui::MakeFill("QuestionPanel", screen);
    gm->modeZeroMainPanel = panel;
    q->GameMode3UI = panel;
    BuildPlayers(panel, parts);
    BuildTimer(panel, parts);
    BuildTimeBar(panel, parts);
    BuildPrize(panel, parts);

    tw::Image* box = PictureOrColor("QuestionBox", panel, {0, kQuestionY}, {1000, 290},
                                    "panel_dark", matchlook::kPanelDark);
    tw::Text* question = Label("Question", box->gameObject(), {0, 0}, {920, 250}, "", 54);
    question->bold = true;
    q->QuestionMode3 = question;
    BuildOptions(panel, parts);

    for (auto [name, x, target] : {std::tuple{"ParticleA", -320.f, &q->particlea},
                                   std::tuple{"ParticleB", 320.f, &q->particleb}}) {
        auto* burst = tw::ui::MakeRect(name, panel, {x, kQuestionY}, {200, 200})
                          ->AddComponent<tw::ParticleSystem>();
        burst->duration = parts.data.particleSeconds;
        burst->color = matchlook::kGold;
        *target = burst;
    }

    gm->lifelinePanel = tw::ui::MakeRect("LifelinePanel", screen, {0, kLifelinesY}, {1000, 160});
}
