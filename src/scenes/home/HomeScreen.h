// The builders of the home screen "MainPage", one per part of the screen, called in this
// order by the scene builder. Each returns what the screen's controller is handed.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/World.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "scenes/home/HomeEditorData.h"
#include "scenes/home/OpponentSearchView.h"

class LevelLister;
class NewListLevels;
class AchievementManager;
class ToggleSelecter;
class SceneLoader;

// The level map on the home panel: carousel, dots, particles, prizes, fee, stakes, play and
// unlock buttons.
NewListLevels* BuildLevelMap(tw::GameObject* homePanel, const LevelEditorData& data);
// The question asked before gems open a level, on the pop-up canvas; hidden until asked.
tw::GameObject* BuildUnlockConfirmation(tw::GameObject* popups, NewListLevels* map);

struct TopBarParts {
    tw::GameObject* coinHolder = nullptr;
    tw::GameObject* gemHolder = nullptr;
    tw::GameObject* getCoinsButton = nullptr;
    std::vector<tw::Image*> levelBars;
    std::vector<tw::Text*> levelLabels;
    tw::Button* settingsButton = nullptr;
    tw::Button* achievementsButton = nullptr;
};
// The wallet counters, the player level and the settings and achievements buttons.
TopBarParts BuildTopBar(tw::GameObject* canvas);

// The profile and leaderboard screens beside the home panel, and the tab bar between them.
void BuildTabs(tw::GameObject* canvas, tw::CanvasGroup* homePanel);

struct SettingsParts {
    tw::GameObject* settings = nullptr;
    tw::Toggle* music = nullptr;
    tw::Toggle* sound = nullptr;
    tw::GameObject* languagePanel = nullptr;
    tw::GameObject* languageToggles = nullptr;
    tw::Image* languageFlag = nullptr;
};
// The settings pop-up (music, sounds, language, privacy, reset, share, rate) and the language
// chooser, on the pop-up canvas.
SettingsParts BuildSettings(tw::GameObject* popups, ToggleSelecter* controller);

// The achievements window, its notifier and the message line.
AchievementManager* BuildAchievements(tw::GameObject* popups, tw::GameObject* canvas,
                                      const AchievementEditorData& data);

struct DialogParts {
    tw::GameObject* askCountry = nullptr;
    tw::GameObject* namePromptParent = nullptr;
    tw::GameObject* ratePanelParent = nullptr;
    tw::GameObject* leaveQuestion = nullptr;
};
// The country question, the places of the name prompt and of the ask-to-rate panel, the
// question before the game is left, and the screen's fade overlay "Fader".
DialogParts BuildDialogs(tw::GameObject* popups);

// The learn screen "LearnPanel" over the home screen, hidden until opened, with its pack list on
// the pop-up canvas.
tw::GameObject* BuildLearnScreen(tw::GameObject* canvas, tw::GameObject* popups);
// The per-mode level lists: the screen "LevelListPanel" (hidden until opened), the lists'
// object "LevelLister" and its filler, and the question before an advert opens a level.
struct LevelListParts {
    tw::GameObject* screen = nullptr;
    LevelLister* lister = nullptr;
    std::function<void()> show;  // shows the list last shown ("Flag" at first), its tab lit
};
LevelListParts BuildLevelLists(tw::GameObject* canvas, tw::GameObject* popups);
// The buttons of the home panel that open the learn screen and the level lists.
void BuildHomeShortcuts(tw::GameObject* homePanel, tw::GameObject* learn,
                        const LevelListParts& lists);

// The name prompt and the ask-to-rate panel, made when they are asked for.
tw::GameObject* BuildNamePrompt(tw::GameObject* parent);
tw::GameObject* BuildRatePanel(tw::GameObject* parent);
