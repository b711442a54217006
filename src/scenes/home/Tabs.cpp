// The profile and leaderboard screens and the tab bar of the home screen.
#include "home/HomeLowerBarBtns.h"
#include "home/UiGroupFader.h"
#include "navigation/BackButton.h"
#include "online/LeaderBoardManager.h"
#include "platform/ui/Builder.h"
#include "scenes/home/HomeKit.h"
#include "scenes/home/HomeScreen.h"
#include "services/GameManager.h"

// Builds the profile and leaderboard screens, then a bar of three tabs that switches between them
// and the caller's home panel. Each tab carries a fader that knows which screen comes in and which
// two go out; a tap runs the fader and then marks the tab on the bar.
void BuildTabs(tw::GameObject* canvas, tw::CanvasGroup* homePanel) {
    tw::CanvasGroup* profile = BuildProfileScreen(canvas);
    tw::CanvasGroup* leaderboard = BuildLeaderboardScreen(canvas);
    // In the same order as kTabs below, because the loop uses one index for both. Moving an entry
    // means moving it in both lists and checking the fixed indexes 0, 1 and 2 further down.
    const std::vector<tw::Ref<tw::CanvasGroup>> screens = {leaderboard, homePanel, profile};

    tw::Image* barImage =
        kit::Picture("TabBar", canvas, {0, -680}, {1080, 180}, "panel_dark", palette::kNight);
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
        // The see-through image gives the tab a tap area of the full 300 by 180, since the icon on
        // it takes no taps.
        tab->AddComponent<tw::Image>()->color = tw::Color::Clear();
        tw::Image* icon = kit::Picture("Icon", tab, {0, 0}, {170, 170}, kTabs[i].icon);
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        if (i == 2)
            tabs->profileImageBottom = icon;
        auto* fader = tab->AddComponent<UiGroupFader>();
        // Sorts the screens for this tab. For i = 0 the leaderboard goes into nextCanvas, and the
        // home panel and the profile go into currentCanvas.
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
        if (i == 0) {
            tw::Ref<LeaderBoardManager> board =
                leaderboard->gameObject()->GetComponentInChildren<LeaderBoardManager>(true);
            // A second handler, for the leaderboard tab alone, connected after the one that
            // switches screens. If no manager was found, it does nothing.
            button->onClick.Connect(tab, [board] {
                if (board)
                    board->OnLeaderBoardClicked();
            });
        }
    }
    // Marks the home tab at the start without a click, so no fader runs. Index 1 is the home tab
    // only while the tabs are the bar's first children, in kTabs order.
    tabs->Selected(bar->children()[1]);
    // Back on the profile or the leaderboard goes to the home tab, as its button does.
    tw::Ref<tw::Button> home = bar->children()[1]->GetComponent<tw::Button>();
    for (tw::CanvasGroup* screen : {profile, leaderboard})
        screen->gameObject()->AddComponent<BackAction>()->action = [home] {
            // Invoking the click event runs the fader and the bar's Selected together, so the
            // shown screen and the marked tab stay in step.
            if (home)
                home->onClick.Invoke();
        };
}
