// The match's side of the lifelines: the four buttons with their stocks kept in the profile,
// the audience and expert panels with their indicators, the ad for one more use, the paid
// hints.
#include "ads/AdsController.h"
#include "match/AudienceShares.h"
#include "match/MatchLinks.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "platform/engine/Random.h"
#include "platform/ui/OptionalRefs.h"
#include "services/AnalyticsEvents.h"

namespace {

using tw::ui::SetText;
using tw::ui::Show;

constexpr int kSolveCost = 100;
constexpr int kRemoveOneCost = 40;
constexpr int kHintsPerQuestion = 3;
// A limit on question changes in one match that holds however many shuffles are in stock.
constexpr int kChangesPerMatch = 3;
constexpr const char* kLetters[] = {"A", "B", "C", "D"};

// The marker's parent is what gets hidden, matching the indicator methods, which switch that same
// parent on. Missing markers and markers without a parent are skipped.
void HideParents(const std::vector<tw::Ref<tw::GameObject>>& markers) {
    for (auto& ref : markers)
        if (tw::GameObject* marker = ref.get())
            if (tw::GameObject* parent = marker->parent())
                parent->SetActive(false);
}

// A lifeline that cannot be used now is greyed out, so that it looks used up.
void ShowUsable(const tw::Ref<tw::Button>& button) {
    if (tw::Button* b = button.get())
        if (tw::Graphic* face = b->targetGraphic.get())
            face->color = b->interactable ? b->normalColor : b->disabledColor;
}

void Enable(const tw::Ref<tw::Button>& button, bool enabled) {
    // Set before ShowUsable, which picks the colour from interactable; in the other order the
    // button would show its previous state.
    if (tw::Button* b = button.get())
        b->interactable = enabled;
    ShowUsable(button);
}

// The count label and its badge (the label's parent), shown only for a count other than 0.
void ShowCount(const tw::Ref<tw::Text>& label, int count) {
    tw::Text* t = label.get();
    if (!t)
        return;
    t->text = std::to_string(count);
    if (tw::GameObject* badge = t->gameObject()->parent())
        badge->SetActive(count != 0);
}

AdsController* Ads() {
    return AdsController::Instance.get();
}

}  // namespace

// Clears the lists of both layouts without looking at gamemode, so marks from an earlier lifeline
// do not stay beside those of the next one.
void gamemanagermain::HideAllIndicator() {
    HideParents(SecondModeExpert);
    HideParents(SecondModeAudience);
    HideParents(StatementModeExpert);
    HideParents(StatementModeAudience);
}

// Sets which buttons can be pressed, from the stocks alone. The count labels and the saved stocks
// belong to UpdateLifeLineButtons.
void gamemanagermain::InitializeLifelineButtons() {
    Enable(fiftyFiftyBtn, state_.stocks.fiftyFiftyCount > 0);
    Enable(shuffleBtn, state_.stocks.shuffleCount > 0);
    Enable(audienceVoteBtn, state_.stocks.audienceVoteCount > 0);
    Enable(expertBtn, state_.stocks.expertSuggestCount > 0);
}

// More than a redraw: it also writes state_.stocks to the profile and saves it. Change the stocks
// before calling it, or the old counts are what gets shown and stored. It recolours the buttons
// but does not change whether they can be pressed, so callers use Enable for that.
void gamemanagermain::UpdateLifeLineButtons() {
    ShowCount(fiftyAvailText, state_.stocks.fiftyFiftyCount);
    ShowCount(shuffleAvailtext, state_.stocks.shuffleCount);
    ShowCount(AudienceAvailText, state_.stocks.audienceVoteCount);
    ShowCount(expertAvailText, state_.stocks.expertSuggestCount);
    for (const auto* button : {&fiftyFiftyBtn, &shuffleBtn, &audienceVoteBtn, &expertBtn})
        ShowUsable(*button);
    matchlinks::StoreLifelines(state_.stocks);
    matchlinks::SaveProfile();
}

void gamemanagermain::FiftyFifty() {
    analytics::Send("ButtonClicked", "FiftyFifty");
    gameplay* questions = gameplay_.get();
    if (state_.stocks.fiftyFiftyCount <= 0 || !questions)
        return;
    HideAllIndicator();
    // A use is taken only when the question view reports that the lifeline was applied. With a
    // stock of 1, success leaves 0, the badge disappears and the button is disabled; a refusal
    // leaves the stock at 1.
    if (questions->FiftyFifty())
        state_.stocks.fiftyFiftyCount -= 1;
    UpdateLifeLineButtons();
    if (state_.stocks.fiftyFiftyCount <= 0)
        Enable(fiftyFiftyBtn, false);
}

void gamemanagermain::ShuffleQuestion() {
    analytics::Send("ButtonClicked", "ShuffleQuestion");
    gameplay* questions = gameplay_.get();
    // Both limits must allow the change: with three changes used, a stock of 5 does not help.
    if (state_.changesUsed >= kChangesPerMatch || state_.stocks.shuffleCount <= 0 || !questions)
        return;
    HideAllIndicator();
    // A change that finds nothing left to deal uses up none of the match's three.
    if (!questions->NewShuffle())
        return;
    ++state_.changesUsed;
    UpdateLifeLineButtons();
    if (state_.stocks.shuffleCount <= 0)
        Enable(shuffleBtn, false);
}

// Pauses the match before the vote is shown, and VoteConfirmClicked lifts the pause together with
// the panel and dimming. Any new way of closing the panel must also clear state_.paused.
void gamemanagermain::AudienceVote() {
    analytics::Send("ButtonClicked", "AudienceVote");
    gameplay* questions = gameplay_.get();
    if (state_.stocks.audienceVoteCount <= 0 || !questions)
        return;
    HideAllIndicator();
    state_.paused = true;
    Show(audienceVotePanel, true);
    Show(dimmingBackground, true);
    questions->AudienceVote();
    state_.stocks.audienceVoteCount -= 1;
    if (state_.stocks.audienceVoteCount <= 0)
        Enable(audienceVoteBtn, false);
}

void gamemanagermain::VoteConfirmClicked() {
    analytics::Send("ButtonClicked", "Audience Vote Ok Clicked");
    state_.paused = false;
    Show(audienceVotePanel, false);
    Show(dimmingBackground, false);
}

// gamemode 1 uses one set of labels and backgrounds, other modes the second. OptionList holds one
// share per answer in button order, so a share of 60 in entry 1 is written as 60% on the second
// label.
void gamemanagermain::AudienceVoteIndicator(const std::array<int, 4>& OptionList) {
    const bool first = gamemode == 1;
    const auto& labels = first ? SecondModeAudience : StatementModeAudience;
    const auto& backgrounds = first ? SecondModeAudienceBG : StatementModeAudienceBG;
    const int favourite = audience::Highlighted(OptionList);
    // Bounded by the list's size as well as by 4, so a scene with fewer labels is not read past
    // its end. The backgrounds below are bounded in the same way.
    for (size_t i = 0; i < 4 && i < labels.size(); ++i) {
        tw::GameObject* label = labels[i].get();
        if (!label)
            continue;
        if (tw::GameObject* parent = label->parent())
            parent->SetActive(true);
        if (auto* text = label->GetComponent<tw::Text>())
            text->text = std::to_string(OptionList[i]) + "%";
    }
    for (size_t i = 0; i < 4 && i < backgrounds.size(); ++i)
        if (tw::Image* bg = backgrounds[i].get())
            bg->color = static_cast<int>(i) == favourite ? MaxChanceColor : NormalColor;
}

void gamemanagermain::ShowExperts() {
    analytics::Send("ButtonClicked", "ShowExperts");
    gameplay* questions = gameplay_.get();
    if (state_.stocks.expertSuggestCount <= 0 || !questions)
        return;
    HideAllIndicator();
    ExpertChoosed(0);
    // The stock is tested again because ExpertChoosed takes the use: a stock of 1 passes the check
    // above and is 0 here, so the button is switched off.
    if (state_.stocks.expertSuggestCount <= 0)
        Enable(expertBtn, false);
}

// The argument is ignored and the expert is drawn at random. Name and picture are looked up
// separately, so an expert missing from either list still gives an answer, with the old name left
// in place or an empty picture.
void gamemanagermain::ExpertChoosed(int) {
    gameplay* questions = gameplay_.get();
    if (!questions)
        return;
    state_.paused = true;
    Show(expertAnswerPanel, true);
    Show(chooseExpertPanel, false);
    UpdateLifeLineButtons();

    const int expert = tw::Random::Range(0, 4);
    if (static_cast<size_t>(expert) < ExpertName.size())
        SetText(expertNameText, ExpertName[expert]);
    tw::SpritePtr picture =
        static_cast<size_t>(expert) < ExpertImages.size() ? ExpertImages[expert] : nullptr;
    if (tw::Image* image = expertImage.get())
        image->sprite = picture;

    const int right = questions->rightanswerbutton;
    // The code takes Range's upper bound as excluded, so the draws are 0 to 3. Three of the four
    // lead to the right answer; 0 leads to ruling out a wrong one.
    if (tw::Random::Range(0, 4) != 0) {
        SetText(expertSentenceText, "I'm absolutely confident that the answer is:");
        SetText(expertAnswerText, kLetters[right]);
        ExpertVoteIndicator(kLetters[right], true, picture);
    } else {
        int wrong = tw::Random::Range(0, 3);
        // Three draws are spread over the three wrong answers by stepping over the right one. With
        // right at 1, draws 0, 1 and 2 become 0, 2 and 3, so the expert never rules out the
        // correct answer.
        if (wrong >= right)
            ++wrong;
        SetText(expertSentenceText, "I am not sure, but for sure it's not ");
        SetText(expertAnswerText, kLetters[wrong]);
        ExpertVoteIndicator(kLetters[wrong], false, picture);
    }
    state_.stocks.expertSuggestCount -= 1;
    // Called again after the use is taken, since the call near the top displayed and saved the
    // count from before it.
    UpdateLifeLineButtons();
}

// Turns the letter back into a button index. A letter outside A to D leaves -1, and that or a list
// too short for the index shows no marker.
void gamemanagermain::ExpertVoteIndicator(const std::string& Option, bool Sure,
                                          const tw::SpritePtr& ExpertIcon) {
    int index = -1;
    for (int i = 0; i < 4; ++i)
        if (Option == kLetters[i])
            index = i;
    const auto& markers = gamemode == 1 ? SecondModeExpert : StatementModeExpert;
    if (index < 0 || static_cast<size_t>(index) >= markers.size())
        return;
    tw::GameObject* marker = markers[index].get();
    if (!marker)
        return;
    if (tw::GameObject* parent = marker->parent())
        parent->SetActive(true);
    // A sure expert's picture marks the suggested answer; otherwise the answer is marked with
    // NotThisImage, as one to avoid.
    if (auto* image = marker->GetComponent<tw::Image>())
        image->sprite = Sure ? ExpertIcon : NotThisImage;
}

// Ends the pause begun in ExpertChoosed. The dimming is left alone because ExpertChoosed does not
// turn it on.
void gamemanagermain::ExpertNoConfirmClicked(tw::GameObject* panelToDisable) {
    analytics::Send("ButtonClicked", "ExpertPanelOK");
    state_.paused = false;
    if (panelToDisable)
        panelToDisable->SetActive(false);
}

// Makes no offer unless a rewarded ad is loaded, so the match is not held up for an ad that cannot
// play. rewardedAdId carries the choice over to ShowAdsForLifeline.
void gamemanagermain::ShowDialogBoxForLifelineIncreaseAds(int adsId) {
    AdsController* ads = Ads();
    if (!ads || !ads->IsRewardedAdLoaded())
        return;
    PauseGameManually();
    rewardedAdId = adsId;
    Show(lifelineAdsPanel, true);
}

// Ids 5 to 8 each stand for one lifeline. The button is enabled along with the added use because
// spending the last one had disabled it: a stock of 0 becomes 1 and can be pressed again. Other
// ids return before anything is changed or saved.
void gamemanagermain::AddLifelineUse(int adsId) {
    switch (adsId) {
        case 5:
            ++state_.stocks.fiftyFiftyCount;
            Enable(fiftyFiftyBtn, true);
            break;
        case 6:
            ++state_.stocks.shuffleCount;
            Enable(shuffleBtn, true);
            break;
        case 7:
            ++state_.stocks.audienceVoteCount;
            Enable(audienceVoteBtn, true);
            break;
        case 8:
            ++state_.stocks.expertSuggestCount;
            Enable(expertBtn, true);
            break;
        default:
            return;
    }
    UpdateLifeLineButtons();
}

// Hides the dialog but keeps the dimming, so the question stays covered; refusing the ad clears
// both.
void gamemanagermain::ShowAdsForLifeline() {
    Show(lifelineAdsPanel, false);
    if (AdsController* ads = Ads())
        ads->ShowRewardedAd(ad::InMatchReward{rewardedAdId});
}

void gamemanagermain::LifeLineShowAdsNoClicked() {
    Show(lifelineAdsPanel, false);
    Show(dimmingBackground, false);
}

void gamemanagermain::PauseGameManually() {
    // The dimming covers the question, so its clock and bar hold.
    Show(dimmingBackground, true);
}

void gamemanagermain::ResumeGameAfterPause() {
    Show(dimmingBackground, false);
}

void gamemanagermain::OpenHintsPanel() {
    AudiosForButtons(2);
    Show(hintsPanel, true);
    Show(dimmingBackground, true);
}

void gamemanagermain::HintsOptions(int hintid) {
    if (hintid != 0 && hintid != 1)
        return;
    gameplay* questions = gameplay_.get();
    // TakeCoins comes last in the condition, so a hint refused by the limit per question costs
    // nothing. With 50 coins, option 1 takes 40 and leaves 10, while option 0 needs 100 and does
    // nothing.
    if (questions && hintid == 1 && questions->hintsPerQuestionUsed < kHintsPerQuestion &&
        matchlinks::TakeCoins(kRemoveOneCost)) {
        coinsAvailable = matchlinks::WalletCoins();
        questions->SolveWithHints(1);
    } else if (questions && hintid == 0 && matchlinks::TakeCoins(kSolveCost)) {
        coinsAvailable = matchlinks::WalletCoins();
        questions->SolveWithHints(0);
    }
    // Closes for both options, whether or not the hint was bought. An unknown hintid returned
    // earlier and leaves the panel open.
    Show(hintsPanel, false);
    Show(dimmingBackground, false);
}

// The fives replace the player's real stocks and are saved to the profile, so they outlast the
// match.
void gamemanagermain::Test() {
    state_.stocks.fiftyFiftyCount = state_.stocks.shuffleCount = state_.stocks.audienceVoteCount =
        state_.stocks.expertSuggestCount = 5;
    UpdateLifeLineButtons();
}
