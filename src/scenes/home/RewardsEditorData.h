// The designer's values of the home screen's rewards (assets/editor/rewards.json): the level
// pictures of the chest slots, the reveal's prize table, the timed box, the daily reward and
// the lucky wheel's segments.
#pragma once

#include <string>
#include <vector>

#include "platform/json/Fields.h"

struct BoxImageData {
    std::string name;     // level name
    std::string picture;  // picture name
};
TW_JSON_FIELDS(BoxImageData, name, picture)

struct RewardVariableData {
    int type = 0;  // a PrizeType
    std::string description;
    std::string sprite, secoandarySprite;  // picture names
};
TW_JSON_FIELDS(RewardVariableData, type, description, sprite, secoandarySprite)

struct RangeData {
    int x = 0, y = 0;  // from x to y - 1
};
TW_JSON_FIELDS(RangeData, x, y)

struct TimedBoxData {
    std::string unique_name;
    int Days = 0, Hours = 0, Minutes = 0, Seconds = 0;
    std::vector<RangeData> amounts;  // coins, gems, lifelines
};
TW_JSON_FIELDS(TimedBoxData, unique_name, Days, Hours, Minutes, Seconds, amounts)

struct DailyRewardData {
    std::string unique_name;
    int Days = 0, Hours = 0, Minutes = 0, Seconds = 0;
    int coins = 500, gems = 0;          // the hidden timer's own amounts
    int claimCoins = 0, claimGems = 0;  // what the panel's claim button pays
    std::string entranceClip;
};
TW_JSON_FIELDS(DailyRewardData, unique_name, Days, Hours, Minutes, Seconds, coins, gems, claimCoins,
               claimGems, entranceClip)

struct WheelSegmentData {
    int itemTypes = 0;  // an ItemTypes value
    int value = 0;
    std::string sprite;
};
TW_JSON_FIELDS(WheelSegmentData, itemTypes, value, sprite)

struct WheelData {
    int coin_required = 100;
    float ray_length = 2;
    std::vector<WheelSegmentData> segments;  // from the top, clockwise
};
TW_JSON_FIELDS(WheelData, coin_required, ray_length, segments)

struct RewardsEditorData {
    std::vector<BoxImageData> boxImages;
    std::string rewardEntranceClip;
    std::vector<RewardVariableData> rewardVariables;
    TimedBoxData timedBox;
    DailyRewardData daily;
    WheelData wheel;
};
TW_JSON_FIELDS(RewardsEditorData, boxImages, rewardEntranceClip, rewardVariables, timedBox, daily,
               wheel)

// The values in the asset folder: empty (and a debug line) when the file is missing.
RewardsEditorData LoadRewardsEditorData();
