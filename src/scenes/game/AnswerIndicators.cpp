// The lifelines' marks on the four answer options: the expert's marker (their picture, or the
// sign of an answer ruled out) and the audience's share on a pill that lights up for the
// clear favourite. The first question and the later ones use one set of options, so both sets
// the controller keeps sit on the same options, each hidden until its lifeline shows it.
#include "scenes/game/MatchLayout.h"

using kit::Label;
using kit::PictureOrColor;

namespace {

// Right of the option's text, where the result's tick or cross shows once it is answered.
constexpr tw::Vec2 kSpot{420, 4};

struct IndicatorSet {
    const char* name;
    std::vector<tw::Ref<tw::GameObject>>& experts;
    std::vector<tw::Ref<tw::GameObject>>& audience;
    std::vector<tw::Ref<tw::Image>>& backgrounds;
};

void AddIndicators(tw::GameObject* option, const IndicatorSet& set, tw::Color plain) {
    const std::string name = set.name;
    tw::GameObject* holder = tw::ui::MakeRect(name + "Expert", option, kSpot, {112, 112});
    tw::Image* marker =
        tw::ui::MakeImage("Picture", holder, {0, 0}, {100, 100}, tw::Color::White());
    marker->preserveAspect = true;
    marker->raycastTarget = false;
    PictureOrColor("Frame", holder, {0, 0}, {116, 116}, "frame_player", matchlook::kGold)
        ->raycastTarget = false;
    holder->SetActive(false);
    set.experts.push_back(marker->gameObject());

    // The card picture is white, so that the pill takes the plain or the highlight colour.
    tw::Image* pill = PictureOrColor(name + "Audience", option, kSpot, {132, 76}, "card");
    pill->color = plain;
    pill->raycastTarget = false;
    tw::Text* share =
        Label("Share", pill->gameObject(), {0, 2}, {116, 60}, "", 36, matchlook::kInk);
    share->bold = true;
    pill->gameObject()->SetActive(false);
    set.audience.push_back(share->gameObject());
    set.backgrounds.push_back(pill);
}

}  // namespace

void BuildAnswerIndicators(MatchParts& parts) {
    gamemanagermain* gm = parts.controller;
    gm->MaxChanceColor = matchlook::kGold;
    gm->NormalColor = matchlook::kText;
    const IndicatorSet sets[] = {
        {"SecondMode", gm->SecondModeExpert, gm->SecondModeAudience, gm->SecondModeAudienceBG},
        {"StatementMode", gm->StatementModeExpert, gm->StatementModeAudience,
         gm->StatementModeAudienceBG},
    };
    for (const IndicatorSet& set : sets) {
        set.experts.clear();
        set.audience.clear();
        set.backgrounds.clear();
        for (const auto& button : parts.questions->FlagButtonMode3)
            AddIndicators(button->gameObject(), set, gm->NormalColor);
    }
}
