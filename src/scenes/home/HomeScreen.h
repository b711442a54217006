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
#include "scenes/home/RewardsEditorData.h"

class LevelLister;
class NewListLevels;
class AchievementManager;
class ToggleSelecter;
class SceneLoader;
class MysteryBoxManager;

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
// The profile screen with its pop-ups (purchase, flag list, cropping view); hidden.
tw::CanvasGroup* BuildProfileScreen(tw::GameObject* canvas);
// The leaderboard screen with its manager "lbm"; hidden.
tw::CanvasGroup* BuildLeaderboardScreen(tw::GameObject* canvas);
// The local ranking board on the pop-up canvas, opened by two buttons of the leaderboard
// screen, with the players the screen provides.
void BuildLocalRanking(tw::GameObject* screen, tw::GameObject* popups);
// The rank-change board over the home screen; it waits for its moment from the start.
void BuildRankChangeBoard(tw::GameObject* popups, tw::GameObject* matchMakingScreen);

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

// The no-network notice and its check on the leaderboard tab, the analytics senders of the
// tabs and the settings, and the weekly reminder; built once the rest of the screen stands.
void BuildDeviceServices(tw::GameObject* canvas, tw::GameObject* popups);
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

// The four chest slots under the level map, the chest popup, the skip dialogue and the chest
// reveal, with the mystery-box manager "mbm".
MysteryBoxManager* BuildMysteryBoxes(tw::GameObject* homePanel, tw::GameObject* popups,
                                     const RewardsEditorData& data);
// The free timed box beside the level map and the daily reward panel.
void BuildTimedRewards(tw::GameObject* homePanel, tw::GameObject* popups, MysteryBoxManager* boxes,
                       const RewardsEditorData& data);
// The lucky wheel's button beside the level map and its panel.
void BuildLuckySpin(tw::GameObject* homePanel, tw::GameObject* popups, const WheelData& data);
// The level chests' button beside the level map and their list, on the pop-up canvas.
void BuildLevelChests(tw::GameObject* homePanel, tw::GameObject* popups,
                      const std::vector<LevelChestData>& chests);
