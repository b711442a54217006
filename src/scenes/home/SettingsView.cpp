// The settings pop-up, the reset confirmation and the language chooser.
#include "content/RightToLeftMirror.h"
#include "home/MainButtons.h"
#include "home/ToggleSelecter.h"
#include "platform/ui/Builder.h"
#include "platform/ui/LayoutGroup.h"
#include "progression/AchievementCompletionButton.h"
#include "scenes/home/HomeKit.h"
#include "scenes/home/HomeScreen.h"
#include "widgets/Popper.h"
#include "widgets/ScreenPop.h"

namespace {

// A pop-up that grows in over a dimming of its own, hidden until opened.
ScreenPop* Popup(const std::string& name, tw::GameObject* parent, tw::Vec2 size) {
    ScreenPop* pop = homekit::PopupCard(name, parent, size);
    // Popup hides the whole card object, so callers can go on adding children to it while nothing
    // shows. The pop-up appears only once something opens it, as the Reset button does through
    // OpenOnTop.
    pop->gameObject()->SetActive(false);
    return pop;
}

// The close action is taken by value and moved into the button, which keeps it after this call
// returns. Callers therefore pass lambdas that hold a Ref, not a raw pointer or a reference to a
// local.
void CloseButton(tw::GameObject* card, tw::Vec2 pos, std::function<void()> close) {
    homekit::IconButton("Close", card, pos, {110, 110}, "icon_close", "button_red_normal",
                        std::move(close));
}

// Builds one labelled switch and returns only its Toggle; the caller connects onValueChanged. In
// the 760 wide row the label spans -370 to 130, which leaves the right end free for the switch
// centred at 270.
tw::Toggle* SwitchRow(const std::string& name, tw::GameObject* card, float y,
                      const std::string& text, const std::string& key) {
    tw::GameObject* row = tw::ui::MakeRect(name, card, {0, y}, {760, 110});
    row->AddComponent<RightToLeftMirror>();
    kit::Label("Label", row, {-120, 0}, {500, 90}, text, 48, palette::kText, key)->alignment =
        tw::TextAnchor::MiddleLeft;
    return homekit::Switch("Switch", row, {270, 0});
}

// Builds the hidden confirmation that stands between the settings' Reset button and the reset
// itself. Yes calls the controller's ResetGame, while No only closes the pop-up and leaves the
// progress alone.
ScreenPop* ResetConfirmation(tw::GameObject* popups, ToggleSelecter* controller) {
    ScreenPop* pop = Popup("ResetConfirm", popups, {860, 720});
    tw::GameObject* card = pop->gameObject();
    kit::Label("Header", card, {0, 250}, {740, 100}, "Reset game", 60, palette::kGold,
               "strResetGamePopupHeader")
        ->bold = true;
    // The warning's three lines: what is lost, what that is, and that it is for good.
    kit::Label("Text", card, {0, 130}, {760, 60}, "All your progress will be lost:", 40,
               palette::kText, "strResetGamePopupDesc1");
    kit::Label("Text2", card, {0, 65}, {760, 60}, "levels, coins, gems and rewards.", 40,
               palette::kText, "strResetGamePopupDesc2");
    kit::Label("Text3", card, {0, -5}, {760, 60}, "This cannot be undone.", 40, palette::kGold,
               "strResetGamePopupDesc3");
    // Both lambdas run long after this function has returned, so they hold Refs and test them at
    // the moment of the click instead of trusting a plain pointer.
    tw::Ref<ScreenPop> popRef = pop;
    tw::Ref<ToggleSelecter> target = controller;
    kit::TextButton(
        "Yes", card, {-190, -220}, {320, 140}, "Yes", "button_red_normal",
        [target] {
            if (target)
                target->ResetGame();
        },
        "strResetPopupYes");
    kit::TextButton(
        "No", card, {190, -220}, {320, 140}, "No", "button_blue_normal",
        [popRef] {
            if (popRef)
                popRef->Close();
        },
        "strResetPopupNo");
    return pop;
}

// The chooser: one toggle per language, filled by the language manager.
Popper* LanguageChooser(tw::GameObject* popups, SettingsParts& parts) {
    // The dimming is a sibling of the card, not its child, so hiding the card does not cover it.
    // The link between the two is semi_fader, which the Language button later reads to open both
    // together.
    tw::CanvasGroup* dim = homekit::Dimming("LanguageDim", popups);
    // As wide as the settings and taller: the settings behind it stay out of sight.
    tw::GameObject* card = homekit::Card("LanguagePanel", popups, {900, 1280});
    // Starts the card seven world units to the left; kWorldUnit turns them into layout units, so
    // the offset follows if that scale changes.
    card->transform.anchoredPosition = {-7 * Popper::kWorldUnit, 0, 0};
    auto* slide = card->AddComponent<Popper>();
    slide->semi_fader = dim;
    // Shifted left of centre to clear the close button: the header spans -350 to 270, and the 110
    // wide button at 380 begins at 325.
    kit::Label("Header", card, {-40, 550}, {620, 110}, "Language", 60, palette::kGold,
               "strChangeLanguagePopupHeader")
        ->bold = true;
    tw::Ref<Popper> slideRef = slide;
    CloseButton(card, {380, 560}, [slideRef] {
        if (slideRef)
            slideRef->Close();
    });
    // Made empty here and handed out through parts.languageToggles. It reaches from 440 down to
    // -560, below the header's lower edge at 495 and inside the card, whose half height is 640.
    tw::GameObject* list = tw::ui::MakeRect("LanguageToggles", card, {0, -60}, {700, 1000});
    list->AddComponent<tw::ToggleGroup>();
    auto* layout = list->AddComponent<tw::LayoutGroup>();
    layout->align = tw::LayoutGroup::Align::Start;
    layout->spacing = 16;
    card->SetActive(false);
    parts.languagePanel = card;
    parts.languageToggles = list;
    return slide;
}

}  // namespace

// Builds the settings card together with the two pop-ups it opens, all under the same popups
// parent and all hidden. Taps on the switches go to the controller, and the returned parts give
// the caller the objects it has to fill or update later: the two switches, the flag, the language
// panel and its list.
SettingsParts BuildSettings(tw::GameObject* popups, ToggleSelecter* controller) {
    SettingsParts parts;
    ScreenPop* pop = Popup("Settings", popups, {900, 1200});
    tw::GameObject* card = pop->gameObject();
    parts.settings = card;
    tw::Ref<ScreenPop> popRef = pop;
    tw::Ref<ToggleSelecter> target = controller;

    kit::Label("Title", card, {0, 500}, {640, 110}, "Settings", 64, palette::kGold,
               "strSettingsPopupTitle")
        ->bold = true;
    CloseButton(card, {380, 510}, [popRef] {
        if (popRef)
            popRef->Close();
    });
    parts.music = SwitchRow("Music", card, 340, "Music", "strSettingsMusicLabel");
    // Only a change of the switch reaches the controller. No starting position is set here, so
    // whoever sets it through parts.music should remember that this handler is already connected.
    parts.music->onValueChanged.Connect(card, [target](bool on) {
        if (target)
            target->MusicVol(on);
    });
    parts.sound = SwitchRow("Sounds", card, 200, "Sounds", "strSettingsSoundsLabel");
    parts.sound->onValueChanged.Connect(card, [target](bool on) {
        if (target)
            target->GameVol(on);
    });

    // The chooser has to exist before the Language button, whose lambda captures a Ref to it. The
    // call also fills languagePanel and languageToggles in parts.
    Popper* chooser = LanguageChooser(popups, parts);
    tw::Ref<Popper> chooserRef = chooser;
    tw::Button* language = kit::TextButton(
        "Language", card, {0, 50}, {760, 130}, "Change language", "button_blue_normal",
        [chooserRef] {
            // Opens the chooser's card along with its own dimming. The settings card is not
            // closed, so it is still there when the chooser goes away.
            if (chooserRef)
                homekit::OpenOnTop(chooserRef->gameObject(), chooserRef->semi_fader.get());
        },
        "strSettingsChangeLanguage");
    tw::Image* flag = kit::Picture("Flag", language->gameObject(), {-300, 4}, {90, 90}, "");
    flag->preserveAspect = true;
    // The flag lies on top of the button, so it must not take the taps meant for the button.
    flag->raycastTarget = false;
    parts.languageFlag = flag;

    // No click handler is passed; the button gets a MainButtons component on its own object
    // instead, as Share and Rate Us do below.
    kit::TextButton("Privacy", card, {0, -100}, {760, 130}, "Privacy policy", "button_blue_normal",
                    nullptr, "strSettingsPrivacyPolicy")
        ->gameObject()
        ->AddComponent<MainButtons>();
    // Built before the Reset button so that its lambda can hold a Ref to it. A tap on Reset only
    // opens this pop-up; nothing is lost until Yes is pressed there.
    ScreenPop* reset = ResetConfirmation(popups, controller);
    tw::Ref<ScreenPop> resetRef = reset;
    kit::TextButton(
        "Reset", card, {0, -250}, {760, 130}, "Reset game", "button_red_normal",
        [resetRef] {
            if (resetRef)
                homekit::OpenOnTop(resetRef->gameObject(), resetRef->semi_fader.get());
        },
        "strSettingsResetGame");
    // Share and Rate Us split one row: 370 wide at -195 and 195, they cover -380 to -10 and 10 to
    // 380, in line with the 760 wide buttons above.
    tw::Button* share = kit::TextButton("Share", card, {-195, -430}, {370, 140}, "Share",
                                        "button_gold_normal", nullptr, "strShareButtonText");
    share->gameObject()->AddComponent<MainButtons>();
    auto* counts = share->gameObject()->AddComponent<AchievementCompletionButton>();
    counts->id = "0/3";
    tw::Ref<AchievementCompletionButton> countsRef = counts;
    // A tap on Share also calls Progress, through a handler of its own beside the MainButtons
    // component. Rate Us has no such counter.
    share->onClick.Connect(share->gameObject(), [countsRef] {
        if (countsRef)
            countsRef->Progress();
    });
    kit::TextButton("Rate Us", card, {195, -430}, {370, 140}, "Rate us", "button_gold_normal",
                    nullptr, "strRateUsButtonText")
        ->gameObject()
        ->AddComponent<MainButtons>();
    return parts;
}
