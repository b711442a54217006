// The pieces the game screen's match is built from, shared by its builders: the colours and the
// buttons' look, the match's three components and the designer's values, and a few control
// short-hands (the pictures, labels and buttons come from the screens' kit).
#pragma once

#include <functional>
#include <string>

#include "match/MillionThemeHandler.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "platform/ui/Builder.h"
#include "scenes/game/MatchEditorData.h"
#include "scenes/kit/Widgets.h"

namespace matchlook {
inline const tw::Color kNight = tw::Color::Hex(0x0A1846);
inline const tw::Color kPanel = tw::Color::Hex(0x2F63CF);
inline const tw::Color kPanelDark = tw::Color::Hex(0x1B3A8A);
inline const tw::Color kGold = tw::Color::Hex(0xFFC531);
inline const tw::Color kRose = tw::Color::Hex(0xFF4F8B);
inline const tw::Color kInk = tw::Color::Hex(0x0B1538);
inline const tw::Color kText = tw::Color::Hex(0xF2F5FF);
inline const tw::Color kRightText = tw::Color::Hex(0x93F2B0);
inline const tw::Color kWrong = tw::Color::Hex(0xF2455B);
// The right answer's face: white text on it has a contrast above 5:1.
inline const tw::Color kRight = tw::Color::Hex(0x1B7F3B);
// The rim of a rung the player has won.
inline const tw::Color kWonRim = tw::Color::Hex(0x2FCB62);
inline const tw::Color kDisabled = tw::Color::Hex(0x27335A);
inline const tw::Color kDim{0.02f, 0.04f, 0.14f, 0.78f};
// A button: its picture in its own colours (the panel colour where it is missing), the label
// light on every picture.
inline const kit::ButtonLook kButton{kPanel, true, {40, 30}, kText, kText};
}  // namespace matchlook

struct MatchParts {
    gameplay* questions = nullptr;
    gamemanagermain* controller = nullptr;
    MillionThemeHandler* ladder = nullptr;
    MatchEditorData data;
};

void BuildQuestionScreen(tw::GameObject* canvas, MatchParts& parts);
// The expert's and the audience's marks on the question screen's options, both sets hidden.
void BuildAnswerIndicators(MatchParts& parts);
// Over the ladder too, so that its back button and counters stay in reach between questions.
void BuildTopBar(tw::GameObject* canvas, MatchParts& parts);
void BuildLadderPanel(tw::GameObject* canvas, MatchParts& parts);
void BuildCelebration(tw::GameObject* canvas, MatchParts& parts);
void BuildMatchPanels(tw::GameObject* canvas, MatchParts& parts);
// The lifeline buttons and their panels.
void BuildLifelinePanels(tw::GameObject* canvas, MatchParts& parts);
// The end of the match: rematch, high score, lucky wheel, rating, results, shortages.
void BuildResultPanels(tw::GameObject* canvas, MatchParts& parts);
// The fallback end's level-won and resume panels, under the end-of-match panels.
void BuildFallbackPanels(tw::GameObject* canvas, MatchParts& parts);
// The screen fade, above everything else.
void BuildScreenFader(tw::GameObject* canvas, MatchParts& parts);
// The player's level, which right answers raise.
void BuildPlayerLevelBar(tw::GameObject* canvas);

namespace matchkit {

// Hides the panel a dialog's card sits on, which the back button then dismisses; returns the
// panel.
tw::GameObject* Hidden(tw::GameObject* card);
// A press handler that runs `op` on the controller while it lives.
std::function<void()> Call(gamemanagermain* gm, void (gamemanagermain::*op)());
std::function<void()> Call(gamemanagermain* gm, void (gamemanagermain::*op)(int), int argument);
// A full-screen panel: a dimmed backdrop that catches every press, and a card in the middle.
// Returns the card; the panel is the card's parent.
tw::GameObject* Dialog(const std::string& name, tw::GameObject* parent, tw::Vec2 cardSize);
// A pop on entering the animator state "Start" (fired by the trigger "Start").
tw::Animator* PopOnStart(tw::GameObject* obj);

}  // namespace matchkit
