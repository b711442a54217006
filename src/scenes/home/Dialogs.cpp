// The home screen's questions and overlays: the country question, the name prompt, the
// ask-to-rate panel, the question before the game is left and the screen fade "Fader".
#include "home/MainPageManager.h"
#include "navigation/BackButton.h"
#include "online/AskUsername.h"
#include "platform/ui/Builder.h"
#include "player/NameRules.h"
#include "scenes/home/HomeKit.h"
#include "scenes/home/HomeScreen.h"
#include "widgets/FaderStart.h"
#include "widgets/Popper.h"
#include "widgets/ScreenPop.h"

namespace {

// A question card over a dimming, both stretched over the parent, that closes itself.
tw::GameObject* Question(const std::string& name, tw::GameObject* parent, tw::Vec2 size,
                         const std::string& header, const std::string& text) {
    // The outer object is the dimming and the card is its first child. The builders below fetch
    // the card with children().front(), so nothing may be added to the outer object before it.
    tw::GameObject* obj = tw::ui::MakeFill(name, parent);
    obj->AddComponent<tw::Image>()->color = homelook::kDim;
    tw::GameObject* card = homekit::Card("Card", obj, size);
    // Header and text are placed from the top edge: for a height of 640 the header is centred at
    // 320 - 90 = 230 and the text at 320 - 230 = 90. A taller card gains its room at the bottom,
    // where the answers go.
    kit::Label("Header", card, {0, size.y / 2 - 90}, {size.x - 120, 100}, header, 56,
               palette::kGold)
        ->bold = true;
    kit::Label("Text", card, {0, size.y / 2 - 230}, {size.x - 120, 150}, text, 42);
    // Back puts the question off, as its dismissing answer does.
    tw::Ref<tw::GameObject> self = obj;
    obj->AddComponent<BackAction>()->action = [self] {
        if (self)
            tw::Destroy(self.get());
    };
    return obj;
}

// Asked when the back button is pressed on the home screen with no pop-up open.
tw::GameObject* LeaveQuestion(tw::GameObject* popups) {
    // Built once and kept inactive, unlike the cards made by Question, which are destroyed when
    // answered.
    ScreenPop* pop = homekit::PopupCard("LeaveGame", popups, {860, 560});
    tw::GameObject* card = pop->gameObject();
    kit::Label("Header", card, {0, 180}, {740, 100}, "Leave the game?", 56, palette::kGold,
               "strLeaveGameHeader")
        ->bold = true;
    kit::Label("Text", card, {0, 50}, {740, 120}, "Your progress is saved.", 42, palette::kText,
               "strProgressSaved");
    // Only raises a flag on the world; the click itself finishes normally.
    kit::TextButton(
        "Leave", card, {-180, -170}, {320, 130}, "Leave", "button_red_normal",
        [] { tw::World::Current().quitRequested = true; }, "strLeaveGameButton");
    tw::Ref<ScreenPop> popRef = pop;
    kit::TextButton(
        "Stay", card, {180, -170}, {320, 130}, "Stay", "button_blue_normal",
        [popRef] {
            if (popRef)
                popRef->Close();
        },
        "strStayButton");
    card->SetActive(false);
    return card;
}

// The button sits on the card but destroys target, which is the outer object. Destroying the card
// alone would leave the dimming spread over the screen.
void Dismiss(tw::GameObject* card, const std::string& name, tw::Vec2 pos, const std::string& text,
             tw::GameObject* target) {
    tw::Ref<tw::GameObject> ref = target;
    kit::TextButton(name, card, pos, {320, 130}, text, "button_blue_normal", [ref] {
        if (ref)
            tw::Destroy(ref.get());
    });
}

}  // namespace

// Each call builds a new prompt that is visible at once, and its answers destroy it or leave it to
// AskUsername.
tw::GameObject* BuildNamePrompt(tw::GameObject* parent) {
    tw::GameObject* prompt = Question("AskUsername", parent, {860, 640}, "Your name",
                                      "Choose the name other players will see.");
    tw::GameObject* card = prompt->children().front();
    tw::Image* box =
        kit::Picture("NameField", card, {0, -40}, {700, 110}, "panel_dark", palette::kNight);
    auto* field = box->gameObject()->AddComponent<tw::InputField>();
    field->characterLimit = kNameFieldCharacters;
    // The typed text and the placeholder have the same place and size, so the hint stands exactly
    // where the name will appear.
    tw::Text* typed = kit::Label("Text", box->gameObject(), {0, 0}, {660, 90}, "", 46);
    field->textComponent = typed;
    field->placeholder = kit::Label("Placeholder", box->gameObject(), {0, 0}, {660, 90},
                                    "Player name", 46, homelook::kMuted)
                             ->gameObject();
    // The submit button is made without a handler and reaches AskUsername through submit_button,
    // together with the field it has to read.
    auto* ask = prompt->AddComponent<AskUsername>();
    ask->input_Field = field;
    ask->submit_button = kit::TextButton("Submit", card, {-180, -220}, {320, 130}, "OK",
                                         "button_gold_normal", nullptr);
    Dismiss(card, "Later", {180, -220}, "Later", prompt);
    return prompt;
}

// Like the name prompt, a fresh panel for each call; both of its answers destroy it.
tw::GameObject* BuildRatePanel(tw::GameObject* parent) {
    tw::GameObject* panel = Question("AskToRate", parent, {860, 620}, "Enjoying Tarnwick?",
                                     "Tell us what you think with a rating in the store.");
    tw::GameObject* card = panel->children().front();
    tw::Ref<tw::GameObject> ref = panel;
    kit::TextButton(
        "Rate", card, {-180, -200}, {320, 130}, "Rate", "button_gold_normal",
        [ref] {
            // The page is looked up by name at the click, not while building, so the panel does
            // not depend on it having been created first. If it is not found the rating step is
            // left out, but the panel still closes.
            if (tw::GameObject* holder = tw::Find("mpm"))
                if (auto* page = holder->GetComponent<MainPageManager>())
                    page->OnRateUsClicked();
            if (ref)
                tw::Destroy(ref.get());
        },
        "strRateUsRateButton");
    Dismiss(card, "Later", {180, -200}, "Later", panel);
    return panel;
}

// Returns two kinds of parts: the country and leave questions are complete and inactive, while the
// name prompt and the rate panel get only an empty parent to be built into later.
DialogParts BuildDialogs(tw::GameObject* popups) {
    DialogParts parts;

    tw::CanvasGroup* dim = homekit::Dimming("AskCountryDim", popups);
    tw::GameObject* country = homekit::Card("AskCountry", popups, {860, 620});
    // Starts seven world units to the left, as the achievements window does, and is moved by its
    // Popper.
    country->transform.anchoredPosition = {-7 * Popper::kWorldUnit, 0, 0};
    auto* slide = country->AddComponent<Popper>();
    slide->semi_fader = dim;
    kit::Label("Header", country, {0, 220}, {740, 100}, "Where are you from?", 56, palette::kGold,
               "strPickYourFlagHeader")
        ->bold = true;
    kit::Label("Text", country, {0, 60}, {740, 150}, "Pick your country's flag on your profile.",
               42, palette::kText, "strPickFlagOnProfile");
    tw::Ref<Popper> slideRef = slide;
    kit::TextButton(
        "Ok", country, {0, -200}, {320, 130}, "OK", "button_gold_normal",
        [slideRef] {
            if (slideRef)
                slideRef->Close();
        },
        "strOkButton");
    country->SetActive(false);
    parts.askCountry = country;

    parts.leaveQuestion = LeaveQuestion(popups);
    parts.namePromptParent = tw::ui::MakeFill("NamePrompt", popups);
    parts.ratePanelParent = tw::ui::MakeFill("RatePanel", popups);

    // The screen fade, above every pop-up: clear when the screen opens, dark before it changes.
    tw::GameObject* fadeCanvas = MakeCanvas("FaderCanvas", 50);
    // The fade has a canvas of its own, so it covers the pop-ups whatever order they are built in.
    tw::GameObject* fader = tw::ui::MakeFill("Fader", fadeCanvas);
    fader->AddComponent<tw::Image>()->color = palette::kNight;
    // FaderStart is given the group and not the image, so the fade acts on the whole object and
    // the image keeps its colour.
    auto* group = fader->AddComponent<tw::CanvasGroup>();
    auto* start = fader->AddComponent<FaderStart>();
    start->fader = group;
    start->fadeTime = 0.4f;

    return parts;
}
