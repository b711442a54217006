// The designer's values of the home screen: the level map (assets/editor/levels.json: gem
// prices, prizes, prize displays, names, landmarks, colours and particle types per level), the
// achievements of every level (assets/editor/achievements.json) and the opponent search
// (assets/editor/opponents.json).
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/json/Fields.h"

struct PrizeTemplateData {
    int type = 0;  // 0 coins, 1 gems
    std::string currency_string = "$";
    std::string icon;  // picture name
};
TW_JSON_FIELDS(PrizeTemplateData, type, currency_string, icon)

struct RewardPairData {
    int x = 0;  // prize template
    int y = 0;  // amount
};
TW_JSON_FIELDS(RewardPairData, x, y)

struct LevelRewardsData {
    std::string level_name;
    std::vector<RewardPairData> rewardList;
};
TW_JSON_FIELDS(LevelRewardsData, level_name, rewardList)

struct LevelImageData {
    std::string name;
    std::string land_mark;  // picture name
    std::string bg_color;   // "#RRGGBB"
    int particleType = 0;
};
TW_JSON_FIELDS(LevelImageData, name, land_mark, bg_color, particleType)

struct LevelEditorData {
    int level_cost = 400;
    std::vector<int> MANUAL_LVL_COST_GEMS;
    std::vector<LevelRewardsData> MANUAL_REWARD_LIST;
    std::vector<PrizeTemplateData> prize_items;
    std::vector<LevelImageData> level_images;
    std::vector<std::string> colors;  // carousel dots: others, selected
    std::string lockedLevelClip;
};
TW_JSON_FIELDS(LevelEditorData, level_cost, MANUAL_LVL_COST_GEMS, MANUAL_REWARD_LIST, prize_items,
               level_images, colors, lockedLevelClip)

struct AchievementData {
    std::string id;
    std::string icon;  // picture name
    std::string title;
    std::string description;
    int power = 0;
    int reward = 0;
    std::string titleKey;    // the interface text of the title in other languages
    std::string titleValue;  // what fills its "{0}": a level's city or a number
};
TW_JSON_FIELDS(AchievementData, id, icon, title, description, power, reward, titleKey, titleValue)

struct AchievementSetData {
    std::vector<AchievementData> achievementDetail;
};
TW_JSON_FIELDS(AchievementSetData, achievementDetail)

struct AchievementEditorData {
    std::vector<AchievementSetData> all_achievements_flag;
};
TW_JSON_FIELDS(AchievementEditorData, all_achievements_flag)

struct CountryFlagData {
    std::string name;  // as the opponent name lists write it
    std::string code;  // the flag picture's name
};
TW_JSON_FIELDS(CountryFlagData, name, code)

// The opponent search (assets/editor/opponents.json): the countries of the name lists with
// their flags, the two lists among the built-in resources, the picture of the unknown opponent.
struct OpponentEditorData {
    std::vector<CountryFlagData> countryImages;
    std::string maleNames, femaleNames;
    std::string questionMark;
};
TW_JSON_FIELDS(OpponentEditorData, countryImages, maleNames, femaleNames, questionMark)

struct LevelOptionData {
    std::string name;
    int gameMode = 0;  // 0 "Flag", 1 "Country"
    std::string key;   // the interface text of its tab
};
TW_JSON_FIELDS(LevelOptionData, name, gameMode, key)

// The per-mode level lists (assets/editor/levellists.json): the modes in order, the levels that
// start open and the pace at which a list's buttons appear.
struct LevelListEditorData {
    std::vector<LevelOptionData> levelOptions;
    std::vector<int> first_levels_id;
    float instantiate_delay = 0.05f;
};
TW_JSON_FIELDS(LevelListEditorData, levelOptions, first_levels_id, instantiate_delay)

// The values in the asset folder: empty lists (and a debug line) when a file is missing, and
// what could be read (and a debug line) when a value has the wrong type.
LevelEditorData LoadLevelEditorData();
AchievementEditorData LoadAchievementEditorData();
OpponentEditorData LoadOpponentEditorData();
LevelListEditorData LoadLevelListEditorData();

// "#RRGGBB" as a colour; the fallback for any other text.
tw::Color ParseColor(const std::string& hex, tw::Color fallback);
