// The profile and leaderboard screens and the tab bar of the home screen.
#include "platform/ui/Builder.h"
#include "player/CoinCanvas.h"
#include "player/ProfileManager.h"
#include "scenes/home/HomeKit.h"
#include "scenes/home/HomeScreen.h"
#include "shell/BackButton.h"
#include "shell/GameManager.h"
#include "shell/HomeLowerBarBtns.h"
#include "shell/UiGroupFader.h"

namespace {

tw::CanvasGroup* Screen(const std::string& name, tw::GameObject* canvas, const std::string& title,
                        const std::string& titleKey) {
    tw::GameObject* obj = tw::ui::MakeFill(name, canvas);
    auto* group = obj->AddComponent<tw::CanvasGroup>();
    homekit::Label("Title", obj, {0, 640}, {900, 120}, title, 72, palette::kGold, titleKey)->bold =
        true;
    obj->SetActive(false);
    return group;
}

// The player as others see them: avatar, name and flag.
tw::CanvasGroup* ProfileScreen(tw::GameObject* canvas) {
    tw::CanvasGroup* screen = Screen("ProfilePanel", canvas, "Profile", "strProfileTitle");
    tw::GameObject* s = screen->gameObject();
    tw::GameObject* card = homekit::Card("Card", s, {900, 900});
    GameManager* manager = GameManager::Instance.get();
    tw::Image* avatar = homekit::Picture("Avatar", card, {0, 200}, {320, 320}, "frame_player");
    if (manager && manager->playerProfileIcon)
        tw::ui::MakeImage("Picture", avatar->gameObject(), {0, 0}, {270, 270}, tw::Color::White(),
                          manager->playerProfileIcon);
    ProfileManager* profiles = ProfileManager::Instance();
    ProfileInfo* profile = profiles ? profiles->_ProfileInfo.get() : nullptr;
    homekit::Label("Name", card, {0, -40}, {800, 100}, profile ? profile->playerName : "", 60)
        ->bold = true;
    if (manager && manager->playerProfileFlag)
        tw::ui::MakeImage("Flag", card, {0, -170}, {180, 120}, tw::Color::White(),
                          manager->playerProfileFlag);
    homekit::Label("Matches", card, {0, -320}, {800, 70},
                   "Matches played: " + std::to_string(profile ? profile->gamePlayedCount : 0), 44,
                   homelook::kMuted);
    return screen;
}

// The player's standing: coins earned so far.
tw::CanvasGroup* LeaderboardScreen(tw::GameObject* canvas) {
    tw::CanvasGroup* screen =
        Screen("LeaderboardPanel", canvas, "Leaderboard", "strLeaderboardTitle");
    tw::GameObject* card = homekit::Card("Card", screen->gameObject(), {900, 360});
    homekit::Label("Heading", card, {0, 90}, {800, 70}, "Coins earned", 44, homelook::kMuted,
                   "strCoinsEarned");
    homekit::Picture("Coin", card, {-170, -50}, {110, 110}, "coin")->preserveAspect = true;
    tw::Text* earned =
        homekit::Label("Earned", card, {60, -50}, {340, 110}, "0", 72, palette::kGold);
    earned->bold = true;
    card->AddComponent<CoinCanvas>()->winning_text = earned;
    return screen;
}

}  // namespace

void BuildTabs(tw::GameObject* canvas, tw::CanvasGroup* homePanel) {
    tw::CanvasGroup* profile = ProfileScreen(canvas);
    tw::CanvasGroup* leaderboard = LeaderboardScreen(canvas);
    const std::vector<tw::Ref<tw::CanvasGroup>> screens = {leaderboard, homePanel, profile};

    tw::Image* barImage =
        homekit::Picture("TabBar", canvas, {0, -680}, {1080, 180}, "panel_dark", palette::kNight);
    tw::GameObject* bar = barImage->gameObject();
    auto* tabs = bar->AddComponent<HomeLowerBarBtns>();
    tw::Ref<HomeLowerBarBtns> tabsRef = tabs;

    struct Tab {
        const char* name;  // the switch's name decides the banner
        const char* icon;
        float x;
    };
    const Tab kTabs[] = {{"LeaderboardScreen", "icon_leaderboard", -340},
                         {"GoBack_Home", "icon_home", 0},
                         {"ProfileScreen", "icon_profile", 340}};
    for (size_t i = 0; i < 3; ++i) {
        tw::GameObject* tab = tw::ui::MakeRect(kTabs[i].name, bar, {kTabs[i].x, 0}, {300, 180});
        tab->AddComponent<tw::Image>()->color = tw::Color::Clear();
        tw::Image* icon = homekit::Picture("Icon", tab, {0, 0}, {170, 170}, kTabs[i].icon);
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        if (i == 2)
            tabs->profileImageBottom = icon;
        auto* fader = tab->AddComponent<UiGroupFader>();
        for (size_t j = 0; j < 3; ++j)
            (j == i ? fader->nextCanvas : fader->currentCanvas).push_back(screens[j]);
        auto* button = tab->AddComponent<tw::Button>();
        tw::Ref<UiGroupFader> faderRef = fader;
        tw::Ref<tw::GameObject> tabRef = tab;
        button->onClick.Connect(tab, [faderRef, tabsRef, tabRef] {
            if (faderRef)
                faderRef->OnLoad();
            if (tabsRef && tabRef)
                tabsRef->Selected(tabRef.get());
        });
    }
    tabs->Selected(bar->children()[1]);
    // Back on the profile or the leaderboard goes to the home tab, as its button does.
    tw::Ref<tw::Button> home = bar->children()[1]->GetComponent<tw::Button>();
    for (tw::CanvasGroup* screen : {profile, leaderboard})
        screen->gameObject()->AddComponent<BackAction>()->action = [home] {
            if (home)
                home->onClick.Invoke();
        };
}
