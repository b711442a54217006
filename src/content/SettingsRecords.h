// The content document's global switches, scoring constants and addresses.
#pragma once

#include "platform/json/Fields.h"
#include "platform/json/LooseNumber.h"
#include "platform/json/Text.h"

struct Settings {
    int coinsPerWord = 0;
    int interstitialInterval = 0;
    int loadGameOnFirstLoad = 0;
    int showPlaneFrequency = 0;
    int showPlane = 0;
    int rateUsLevel = 0;
    int startCoinsAmount = 0;
    int startGemsAmount = 0;
    int tileLevelLives = 0;
    int tileLevelsTime = 0;
    int QuestionsPerAd = 0;
    int showBonusPanel = 0;
    // The cloud's copy holds the content version as a text here (read by the cloud client):
    // only a number is taken.
    tw::json::LooseNumber<float> version = 0;
    bool zeroLevelQuestion = false;
    bool ReplaceInterstitialWithRewarded = false;
    bool ForceShowAd = false;
    int CrateOpenTime = 0;
    float PlayStoreVersion = 0;  // the lowest app version that needs no update prompt
    int minQuestionToFail = 0;
    int maxQuestionToFail = 0;
    bool showRewardedInterstitial = false;
};
TW_JSON_FIELDS(Settings, coinsPerWord, interstitialInterval, loadGameOnFirstLoad,
               showPlaneFrequency, showPlane, rateUsLevel, startCoinsAmount, startGemsAmount,
               tileLevelLives, tileLevelsTime, QuestionsPerAd, showBonusPanel, version,
               zeroLevelQuestion, ReplaceInterstitialWithRewarded, ForceShowAd, CrateOpenTime,
               PlayStoreVersion, minQuestionToFail, maxQuestionToFail, showRewardedInterstitial)

// Scoring constants, each a decimal integer written as a JSON string.
struct Points {
    tw::json::Text basePoints;
    tw::json::Text heartPoints;
    tw::json::Text timePointsIncrementer;
    tw::json::Text wordsBasePoints;
    tw::json::Text wordsPointsIncrementer;
};
TW_JSON_FIELDS(Points, basePoints, heartPoints, timePointsIncrementer, wordsBasePoints,
               wordsPointsIncrementer)

struct Urls {
    tw::json::Text privacyPolicyUrl;
};
TW_JSON_FIELDS(Urls, privacyPolicyUrl)
