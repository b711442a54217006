// A selectable interface language and its texts: 88 labels, each bound to a text by its
// field name (tw::json::FieldByName finds a field by that name).
#pragma once

#include <string>
#include <vector>

#include "platform/json/Fields.h"

struct LanguageDatas {
    std::string strAllLevelsButton;
    std::string strChangeLanguageHintArrow;
    std::string strChangeLanguagePopupHeader;
    std::string strCloseButton;
    std::string strCoinsMainMenu;
    std::string strCompleted;
    std::string strDailyGiftPopupDesc;
    std::string strDailyGiftPopupHeader;
    std::string strDataPrivacyButton;
    std::string strDataPrivacyDesc1;
    std::string strDataPrivacyDesc2;
    std::string strDataPrivacyDesc3;
    std::string strDataPrivacyNoButton;
    std::string strDataPrivacyYesButton;
    std::string strEndLevelPopupWinText;
    std::string strExtraLivePopupButton;
    std::string strExtraLivePopupDesc;
    std::string strExtraLivePopupHeader;
    std::string strExtraLivePopupNoButton;
    std::string strFlagsLevelsButton;
    std::string strGetCoinsHintArrow;
    std::string strHintsPopupHeader;
    std::string strHintsPopupShow1EmojiButton;
    std::string strHintsPopupShowWordButton;
    std::string strHintsPopupShuffleButton;
    std::string strLevelNotSolved;
    std::string strLevelSolved;
    std::string strLevelsCompleted;
    std::string strMyProfileButton;
    std::string strNextButton;
    std::string strNotEnoughCoinsPopupDesc;
    std::string strNotEnoughCoinsPopupDesc1;
    std::string strOffersButton;
    std::string strPickYourFlagHeader;
    std::string strProfileItemFree;
    std::string strProfileItemPurchased;
    std::string strRateUsButtonText;
    std::string strRateUsDesc;
    std::string strRateUsHeader;
    std::string strRateUsLaterButton;
    std::string strRateUsRateButton;
    std::string strRatingAllText;
    std::string strRatingDayText;
    std::string strRatingHourText;
    std::string strResetGamePopupDesc1;
    std::string strResetGamePopupDesc2;
    std::string strResetGamePopupDesc3;
    std::string strResetGamePopupHeader;
    std::string strResetPopupNo;
    std::string strResetPopupYes;
    std::string strRetryPopupLoseText;
    std::string strRewardAdGrantedButton;
    std::string strRewardAdGrantedHeader;
    std::string strRewardAdHintPopupButton;
    std::string strRewardAdHintPopupDesc;
    std::string strRewardAdHintPopupHeader;
    std::string strRouletteButton;
    std::string strRouletteSpinButton;
    std::string strScoreText;
    std::string strSettingsChangeLanguage;
    std::string strSettingsDataPrivacy;
    std::string strSettingsMusicLabel;
    std::string strSettingsPopupTitle;
    std::string strSettingsPrivacyPolicy;
    std::string strSettingsResetGame;
    std::string strSettingsSoundsLabel;
    std::string strShareButtonText;
    std::string strShareTitle;
    std::string strThankYouPopupDesc;
    std::string strThankYouPopupHeader;
    std::string strTop100Button;
    std::string strVideoButton;
    std::string strWatchAdsButton;
    std::string strWelcomeGiftButton;
    std::string strWelcomeGiftDesc1;
    std::string strWelcomeGiftDesc2;
    std::string strWelcomeGiftDesc3;
    std::string ChangeLanguage;
    std::string Start;
    std::string Music;
    std::string Sound;
    std::string PrivacyPolicy;
    std::string ResetGame;
    std::string Flags;
    std::string Multiplayer;
    std::string Countries;
    std::string Learn;
    std::string TouchAndLearn;
};
TW_JSON_FIELDS(
    LanguageDatas, strAllLevelsButton, strChangeLanguageHintArrow, strChangeLanguagePopupHeader,
    strCloseButton, strCoinsMainMenu, strCompleted, strDailyGiftPopupDesc, strDailyGiftPopupHeader,
    strDataPrivacyButton, strDataPrivacyDesc1, strDataPrivacyDesc2, strDataPrivacyDesc3,
    strDataPrivacyNoButton, strDataPrivacyYesButton, strEndLevelPopupWinText,
    strExtraLivePopupButton, strExtraLivePopupDesc, strExtraLivePopupHeader,
    strExtraLivePopupNoButton, strFlagsLevelsButton, strGetCoinsHintArrow, strHintsPopupHeader,
    strHintsPopupShow1EmojiButton, strHintsPopupShowWordButton, strHintsPopupShuffleButton,
    strLevelNotSolved, strLevelSolved, strLevelsCompleted, strMyProfileButton, strNextButton,
    strNotEnoughCoinsPopupDesc, strNotEnoughCoinsPopupDesc1, strOffersButton, strPickYourFlagHeader,
    strProfileItemFree, strProfileItemPurchased, strRateUsButtonText, strRateUsDesc,
    strRateUsHeader, strRateUsLaterButton, strRateUsRateButton, strRatingAllText, strRatingDayText,
    strRatingHourText, strResetGamePopupDesc1, strResetGamePopupDesc2, strResetGamePopupDesc3,
    strResetGamePopupHeader, strResetPopupNo, strResetPopupYes, strRetryPopupLoseText,
    strRewardAdGrantedButton, strRewardAdGrantedHeader, strRewardAdHintPopupButton,
    strRewardAdHintPopupDesc, strRewardAdHintPopupHeader, strRouletteButton, strRouletteSpinButton,
    strScoreText, strSettingsChangeLanguage, strSettingsDataPrivacy, strSettingsMusicLabel,
    strSettingsPopupTitle, strSettingsPrivacyPolicy, strSettingsResetGame, strSettingsSoundsLabel,
    strShareButtonText, strShareTitle, strThankYouPopupDesc, strThankYouPopupHeader,
    strTop100Button, strVideoButton, strWatchAdsButton, strWelcomeGiftButton, strWelcomeGiftDesc1,
    strWelcomeGiftDesc2, strWelcomeGiftDesc3, ChangeLanguage, Start, Music, Sound, PrivacyPolicy,
    ResetGame, Flags, Multiplayer, Countries, Learn, TouchAndLearn)

struct SupportedLanguages {
    std::vector<LanguageDatas> data;  // only element 0 is used
    std::string displayName;
    std::string icon;
    std::string name;  // the language code ("en-US")
    bool isRtl = false;
};
TW_JSON_FIELDS(SupportedLanguages, data, displayName, icon, name, isRtl)
