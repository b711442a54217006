#include "home/MainPageManager.h"
#include "home/PlaybtnTracker.h"
#include "home/StorageNotices.h"
#include "home/ToggleSelecter.h"
#include "navigation/BackButton.h"
#include "navigation/SceneLoader.h"
#include "platform/ui/Builder.h"
#include "progression/AchievementButton.h"
#include "progression/AchievementManager.h"
#include "progression/AchievementProgressTracker.h"
#include "progression/NewListLevels.h"
#include "scenes/AdsObjects.h"
#include "scenes/LevelLoaderObject.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneList.h"
#include "scenes/home/HomeKit.h"
#include "scenes/home/HomeScreen.h"
#include "widgets/ScreenPop.h"
#include "widgets/UIScaler.h"

namespace {

void OpensOnTop(tw::Button* button, tw::GameObject* panel) {
    tw::Ref<ScreenPop> target = panel->GetComponent<ScreenPop>();
    button->onClick.Connect(button->gameObject(), [target] {
        if (target)
            homekit::OpenOnTop(target->gameObject(), target->semi_fader.get());
    });
}

}  // namespace

void BuildHomeScene() {
    const LevelEditorData levels = LoadLevelEditorData();
    const AchievementEditorData achievements = LoadAchievementEditorData();
    const OpponentEditorData opponents = LoadOpponentEditorData();
    const RewardsEditorData rewards = LoadRewardsEditorData();

    tw::GameObject* canvas = MakeCanvas("Canvas");
    canvas->tag = "MainCanvas";
    canvas->AddComponent<UIScaler>();
    auto* loader = canvas->AddComponent<SceneLoader>();
    kit::Picture("Background", canvas, {0, 0}, {0, 0}, "bg_home", tw::Color::White())
        ->gameObject()
        ->transform.Stretch();
    tw::GameObject* homeObj = tw::ui::MakeFill("HomePanel", canvas);
    auto* home = homeObj->AddComponent<tw::CanvasGroup>();
    tw::GameObject* popups = MakeCanvas("PopupCanvas", 10);

    // The achievements come first: the level map reports to them from its start.
    AchievementManager* manager = BuildAchievements(popups, canvas, achievements);
    NewListLevels* map = BuildLevelMap(homeObj, levels);
    // The level map a little smaller and higher, for the chest slots beneath it.
    homeObj->transform.localScale = {0.94f, 0.94f, 1};
    homeObj->transform.anchoredPosition.y = 55;
    MysteryBoxManager* boxes = BuildMysteryBoxes(homeObj, popups, rewards);
    BuildTimedRewards(homeObj, popups, boxes, rewards);
    BuildLuckySpin(homeObj, popups, rewards.wheel);
    BuildLevelChests(homeObj, popups, rewards.levelChests);
    TopBarParts top = BuildTopBar(canvas);
    BuildTabs(canvas, home);
    BuildHomeShortcuts(homeObj, BuildLearnScreen(canvas, popups), BuildLevelLists(canvas, popups));
    manager->achievementDescription_object->SetAsLastSibling();
    manager->gameObject()->AddComponent<StorageNotices>();

    auto* controller = tw::NewObject("ToggleSelecter")->AddComponent<ToggleSelecter>();
    SettingsParts settings = BuildSettings(popups, controller);
    DialogParts dialogs = BuildDialogs(popups);
    controller->levelUnlockConfirmation = BuildUnlockConfirmation(popups, map);
    tw::GameObject* search = BuildOpponentSearch(opponents);
    loader->opponentSearchPanel = search;
    BuildRankChangeBoard(popups, search);
    controller->opponentSearchPanel = search;

    controller->nll = map;
    controller->music_audio = tw::AudioClip::Load("music_home");
    controller->musicButton = settings.music;
    controller->audioButton = settings.sound;
    controller->languagePanel = settings.languagePanel;
    controller->languageToggleParent = settings.languageToggles;
    controller->languageFlag = settings.languageFlag;
    for (tw::Image* bar : top.levelBars)
        controller->level_images.emplace_back(bar);
    for (tw::Text* label : top.levelLabels)
        controller->level_texts.emplace_back(label);
    controller->askCountryObj = dialogs.askCountry;
    controller->userNameQuestion = BuildNamePrompt;
    controller->new_ui_spwan_parent = dialogs.namePromptParent;
    controller->coinHolder = top.coinHolder;
    controller->gemHolder = top.gemHolder;

    if (tw::GameObject* play = homeObj->FindChild("PlayButton"))
        if (auto* tracker = play->GetComponent<PlaybtnTracker>()) {
            tracker->ratePanel = BuildRatePanel;
            tracker->ratePanelParent = dialogs.ratePanelParent;
        }

    OpensOnTop(top.settingsButton, settings.settings);
    auto* opener = top.achievementsButton->gameObject()->AddComponent<AchievementButton>();
    tw::Ref<AchievementButton> openerRef = opener;
    tw::Ref<AchievementProgressTracker> trackerRef =
        manager->gameObject()->GetComponent<AchievementProgressTracker>();
    top.achievementsButton->onClick.Connect(opener->gameObject(), [openerRef, trackerRef] {
        if (openerRef)
            openerRef->OnClick();
        if (trackerRef)
            trackerRef->CheckAch();
    });

    // Back with no pop-up open asks before the game is left.
    canvas->AddComponent<BackAction>()->action =
        [leave = tw::Ref<tw::GameObject>(dialogs.leaveQuestion)] {
            if (!leave)
                return;
            leave->SetActive(true);
            leave->SetAsLastSibling();
        };
    tw::NewObject("BackButton")->AddComponent<BackButton>();

    tw::NewObject("mpm")->AddComponent<MainPageManager>();
    BuildDeviceServices(canvas, popups);
    AddHomeScreenAds(top.getCoinsButton);
    BuildLevelLoader(true);
}
