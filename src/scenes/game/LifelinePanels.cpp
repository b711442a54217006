// The lifelines on the game screen: the four lifeline buttons with their count badges and the
// hints button in the lifeline strip, the audience vote panel, the expert panel, the offer of
// one more use for an advert and the paid hints panel.
#include "scenes/Art.h"
#include "scenes/game/MatchLayout.h"

using kit::Label;
using kit::PictureOrColor;
using kit::TextButton;
using matchkit::Call;
using matchkit::Hidden;

namespace {

// Where the audience and expert panels stand: over the players and the timer, clear of the
// question box and the options below it.
constexpr float kOverPlayersY = 665;

// A lifeline button with its count badge and, given `onMore`, a small video button that
// offers one more use for a rewarded advert; returns the badge's label.
tw::Text* LifelineButton(tw::GameObject* strip, const std::string& name, float x,
                         const std::string& icon, std::function<void()> onClick,
                         tw::Ref<tw::Button>& button, std::function<void()> onMore = {}) {
    tw::Image* face = PictureOrColor(name, strip, {x, 0}, {150, 150}, icon, tw::Color::White());
    auto* b = face->gameObject()->AddComponent<tw::Button>();
    b->targetGraphic = face;
    b->onClick.Connect(face->gameObject(), std::move(onClick));
    button = b;
    if (onMore) {
        tw::Image* more = PictureOrColor("MoreForAd", face->gameObject(), {-52, -52}, {72, 72},
                                         "icon_video", matchlook::kGold);
        auto* offer = more->gameObject()->AddComponent<tw::Button>();
        offer->targetGraphic = more;
        offer->onClick.Connect(more->gameObject(), std::move(onMore));
    }
    tw::Image* badge =
        PictureOrColor("Badge", face->gameObject(), {55, 55}, {60, 60}, "", matchlook::kGold);
    return Label("Count", badge->gameObject(), {0, 0}, {60, 60}, "0", 34, matchlook::kInk);
}

// The offer of one more use of a lifeline for an advert (5 to 8, as the ads controller reads
// them).
std::function<void()> MoreForAd(gamemanagermain* gm, int adsId) {
    return Call(gm, &gamemanagermain::ShowDialogBoxForLifelineIncreaseAds, adsId);
}

// One bar of the audience vote: a track with a gold fill that rises from the bottom.
tw::Slider* VoteBar(const std::string& name, tw::GameObject* card, tw::Vec2 pos) {
    constexpr tw::Vec2 kSize{110, 240};
    constexpr float kInset = 8;
    tw::Image* track = PictureOrColor(name, card, pos, kSize, "bar_track", matchlook::kInk);
    tw::GameObject* area = tw::ui::MakeFill("FillArea", track->gameObject());
    area->transform.sizeDelta = {-2 * kInset, -2 * kInset};
    tw::Image* fill =
        PictureOrColor("Fill", area, {0, 0}, kSize, "bar_fill_gold", matchlook::kGold);
    auto* bar = track->gameObject()->AddComponent<tw::Slider>();
    bar->interactable = false;
    bar->direction = tw::Slider::Direction::BottomToTop;
    bar->fillRect = fill->gameObject();
    bar->SetValueWithoutNotify(0);
    return bar;
}

}  // namespace

void BuildLifelinePanels(tw::GameObject* canvas, MatchParts& parts) {
    gamemanagermain* gm = parts.controller;
    gameplay* q = parts.questions;
    tw::GameObject* strip = gm->lifelinePanel.get();
    if (strip) {
        gm->fiftyAvailText = LifelineButton(strip, "FiftyFifty", -400, "lifeline_fifty_fifty",
                                            Call(gm, &gamemanagermain::FiftyFifty),
                                            gm->fiftyFiftyBtn, MoreForAd(gm, 5));
        gm->shuffleAvailtext = LifelineButton(strip, "ChangeQuestion", -200, "lifeline_change",
                                              Call(gm, &gamemanagermain::ShuffleQuestion),
                                              gm->shuffleBtn, MoreForAd(gm, 6));
        gm->AudienceAvailText = LifelineButton(strip, "AudienceVote", 0, "lifeline_audience",
                                               Call(gm, &gamemanagermain::AudienceVote),
                                               gm->audienceVoteBtn, MoreForAd(gm, 7));
        gm->expertAvailText = LifelineButton(strip, "Expert", 200, "lifeline_expert",
                                             Call(gm, &gamemanagermain::ShowExperts), gm->expertBtn,
                                             MoreForAd(gm, 8));
        tw::Ref<tw::Button> hints;
        LifelineButton(strip, "Hints", 400, "lifeline_hint",
                       Call(gm, &gamemanagermain::OpenHintsPanel), hints)
            ->gameObject()
            ->parent()
            ->SetActive(false);
    }

    tw::GameObject* dim = tw::ui::MakeFill("Dimming", canvas);
    // Light enough that the question under the lifelines' panels still reads.
    dim->AddComponent<tw::Image>()->color = {matchlook::kDim.r, matchlook::kDim.g,
                                             matchlook::kDim.b, 0.5f};
    dim->SetActive(false);
    gm->dimmingBackground = dim;

    // Over the players and the timer, so that the question and the shares on the options stay
    // in sight. The dimming background shows with this panel; its own backdrop only holds the
    // presses.
    tw::GameObject* card = matchkit::Dialog("AudienceVotePanel", canvas, {920, 570});
    card->transform.anchoredPosition.y = kOverPlayersY;
    card->parent()->GetComponent<tw::Image>()->color.a = 0;
    Label("Title", card, {0, 235}, {820, 70}, "The audience votes", 46, matchlook::kGold);
    const char* letters[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        const float x = -300.f + 200.f * i;
        q->voteBars[i] = VoteBar(std::string("Bar") + letters[i], card, {x, 15});
        Label(std::string("Letter") + letters[i], card, {x, -135}, {120, 50}, letters[i], 40);
        q->voteText[i] =
            Label(std::string("Share") + letters[i], card, {x, 170}, {170, 56}, "", 40);
    }
    TextButton("OkButton", card, {0, -222}, {300, 96}, "OK", "button_gold_normal",
               Call(gm, &gamemanagermain::VoteConfirmClicked), "", matchlook::kButton);
    gm->audienceVotePanel = Hidden(card);

    // Over the players and the timer and over a lighter backdrop, so that the question and
    // the expert's marker on an answer show while the expert speaks.
    card = matchkit::Dialog("ExpertPanel", canvas, {920, 570});
    card->transform.anchoredPosition.y = kOverPlayersY;
    card->parent()->GetComponent<tw::Image>()->color.a = 0.45f;
    gm->expertImage = PictureOrColor("Picture", card, {0, 170}, {150, 150}, "", tw::Color::White());
    gm->expertNameText = Label("Name", card, {0, 65}, {820, 60}, "", 42, matchlook::kGold);
    // One line, the font shrinking to fit when the sentence is long.
    gm->expertSentenceText = Label("Sentence", card, {0, -10}, {860, 60}, "", 38);
    gm->expertAnswerText = Label("Answer", card, {0, -95}, {200, 80}, "", 60, matchlook::kGold);
    tw::GameObject* expertPanel = Hidden(card);
    tw::Ref<gamemanagermain> target = gm;
    tw::Ref<tw::GameObject> self = expertPanel;
    TextButton(
        "OkButton", card, {0, -208}, {300, 96}, "OK", "button_gold_normal",
        [target, self] {
            if (target)
                target->ExpertNoConfirmClicked(self.get());
        },
        "", matchlook::kButton);
    gm->expertAnswerPanel = expertPanel;
    gm->ExpertName = {"Professor Atlas", "Captain Meridian", "Doctor Compass", "Madame Globe"};
    // Avatars apart from the players' own defaults.
    for (const char* avatar : {"m40", "f30", "m23", "f12"})
        gm->ExpertImages.push_back(art::Picture(avatar));
    gm->NotThisImage = art::Picture("badge_not_this");

    card = matchkit::Dialog("LifelineAdsPanel", canvas, {920, 480});
    Label("Title", card, {0, 100}, {820, 140}, "Watch an advert for one more use?", 46);
    TextButton("YesButton", card, {-200, -120}, {340, 120}, "WATCH", "button_gold_normal",
               Call(gm, &gamemanagermain::ShowAdsForLifeline), "", matchlook::kButton);
    TextButton("NoButton", card, {200, -120}, {340, 120}, "NO", "button_gold_normal",
               Call(gm, &gamemanagermain::LifeLineShowAdsNoClicked), "", matchlook::kButton);
    gm->lifelineAdsPanel = Hidden(card);

    // Three buttons under the title, the last one well inside the card's edge.
    card = matchkit::Dialog("HintsPanel", canvas, {920, 660});
    Label("Title", card, {0, 240}, {820, 90}, "Hints", 54, matchlook::kGold);
    TextButton("SolveButton", card, {0, 95}, {640, 120}, "Solve: 100 coins", "button_gold_normal",
               Call(gm, &gamemanagermain::HintsOptions, 0), "", matchlook::kButton);
    TextButton("RemoveOneButton", card, {0, -45}, {640, 120}, "Remove one: 40 coins",
               "button_gold_normal", Call(gm, &gamemanagermain::HintsOptions, 1), "",
               matchlook::kButton);
    gm->hintsPanel = Hidden(card);
    tw::Ref<tw::GameObject> hintsPanel = gm->hintsPanel, dimming = dim;
    TextButton(
        "CloseButton", card, {0, -200}, {300, 100}, "CLOSE", "button_gold_normal",
        [hintsPanel, dimming] {
            for (const auto& obj : {hintsPanel, dimming})
                if (obj)
                    obj->SetActive(false);
        },
        "", matchlook::kButton);
}
