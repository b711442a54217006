// The builders of the home screen "MainPage", one per part of the screen, called in this
// order by the scene builder. Each returns what the screen's controller is handed.
#pragma once

#include <vector>

#include "platform/engine/World.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "scenes/home/HomeEditorData.h"
#include "scenes/home/OpponentSearchView.h"
#include "scenes/home/RewardsEditorData.h"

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
