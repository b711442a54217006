// The home screen's contacts with the device: the no-network notice that the leaderboard tab
// checks through, the analytics of the tabs and the settings opening, and the weekly reward
// reminder.
#include "platform/ui/Builder.h"
#include "scenes/home/HomeKit.h"
#include "scenes/home/HomeScreen.h"
#include "services/AnalyticsEventSender.h"
#include "services/InternetHandler.h"
#include "services/NotificationManager.h"

namespace {

// The card's button closes it through the handler and not directly, so the handler has to exist
// before the card is built. The card starts inactive.
tw::GameObject* NoInternetNotice(tw::GameObject* popups, InternetHandler* handler) {
    tw::GameObject* card = homekit::Card("NoInternetPanel", popups, {820, 300});
    card->transform.anchoredPosition = {0, 420, 0};
    kit::Label("Text", card, {0, 40}, {740, 110}, "No Internet Connection!", 52, palette::kGold,
               "strNoInternet")
        ->bold = true;
    tw::Ref<InternetHandler> ref = handler;
    kit::TextButton("Close", card, {0, -80}, {280, 110}, "OK", "button_blue_normal", [ref] {
        if (ref)
            ref->ClosePopUp();
    });
    card->SetActive(false);
    return card;
}

// A null screen is skipped, so a lookup that finds nothing costs only that screen's event.
void SendsOnOpening(tw::GameObject* screen, const std::string& eventType) {
    if (screen)
        screen->AddComponent<AnalyticsEventSender>()->eventType = eventType;
}

}  // namespace

// Call this after the tab bar, the panels and the settings pop-up have been built. They are looked
// up by name, and one that is not there yet is passed over without any message.
void BuildDeviceServices(tw::GameObject* canvas, tw::GameObject* popups) {
    auto* handler = tw::NewObject("InternetHandler")->AddComponent<InternetHandler>();
    handler->_NoInternetPanel = NoInternetNotice(popups, handler);
    if (tw::GameObject* tab = canvas->FindChild("TabBar/LeaderboardScreen"))
        if (auto* button = tab->GetComponent<tw::Button>()) {
            tw::Ref<InternetHandler> ref = handler;
            // Connected in addition to whatever the tab's click already does; it does not replace
            // it.
            button->onClick.Connect(tab, [ref] {
                if (ref)
                    ref->ShowLeaderBoard(false);
            });
        }

    SendsOnOpening(canvas->FindChild("LeaderboardPanel"), "ViewOpen,LeaderboardScreen");
    SendsOnOpening(canvas->FindChild("ProfilePanel"), "ViewOpen,ProfileScreen");
    SendsOnOpening(popups->FindChild("Settings"), "ViewOpen,Settings");

    tw::NewObject("NotificationManager")->AddComponent<NotificationManager>();
}
