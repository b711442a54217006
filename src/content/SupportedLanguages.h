// A selectable interface language and its texts: one a label, each bound to a text by its
// field name (tw::json::FieldByName finds a field by that name).
#pragma once

#include <vector>

#include "platform/json/Fields.h"
#include "platform/json/Text.h"

struct LanguageDatas {
    tw::json::Text strAllLevelsButton;
    tw::json::Text strChangeLanguageHintArrow;
    tw::json::Text strChangeLanguagePopupHeader;
    tw::json::Text strCloseButton;
    tw::json::Text strCoinsMainMenu;
    tw::json::Text strCompleted;
    tw::json::Text strDailyGiftPopupDesc;
    tw::json::Text strDailyGiftPopupHeader;
    tw::json::Text strDataPrivacyButton;
    tw::json::Text strDataPrivacyDesc1;
    tw::json::Text strDataPrivacyDesc2;
    tw::json::Text strDataPrivacyDesc3;
    tw::json::Text strDataPrivacyNoButton;
    tw::json::Text strDataPrivacyYesButton;
    tw::json::Text strEndLevelPopupWinText;
    tw::json::Text strExtraLivePopupButton;
    tw::json::Text strExtraLivePopupDesc;
    tw::json::Text strExtraLivePopupHeader;
    tw::json::Text strExtraLivePopupNoButton;
    tw::json::Text strFlagsLevelsButton;
    tw::json::Text strGetCoinsHintArrow;
    tw::json::Text strHintsPopupHeader;
    tw::json::Text strHintsPopupShow1EmojiButton;
    tw::json::Text strHintsPopupShowWordButton;
    tw::json::Text strHintsPopupShuffleButton;
    tw::json::Text strLevelNotSolved;
    tw::json::Text strLevelSolved;
    tw::json::Text strLevelsCompleted;
    tw::json::Text strMyProfileButton;
    tw::json::Text strNextButton;
    tw::json::Text strNotEnoughCoinsPopupDesc;
    tw::json::Text strNotEnoughCoinsPopupDesc1;
    tw::json::Text strOffersButton;
    tw::json::Text strPickYourFlagHeader;
    tw::json::Text strProfileItemFree;
    tw::json::Text strProfileItemPurchased;
    tw::json::Text strRateUsButtonText;
    tw::json::Text strRateUsDesc;
    tw::json::Text strRateUsHeader;
    tw::json::Text strRateUsLaterButton;
    tw::json::Text strRateUsRateButton;
    tw::json::Text strRatingAllText;
    tw::json::Text strRatingDayText;
    tw::json::Text strRatingHourText;
    tw::json::Text strResetGamePopupDesc1;
    tw::json::Text strResetGamePopupDesc2;
    tw::json::Text strResetGamePopupDesc3;
    tw::json::Text strResetGamePopupHeader;
    tw::json::Text strResetPopupNo;
    tw::json::Text strResetPopupYes;
    tw::json::Text strRetryPopupLoseText;
    tw::json::Text strRewardAdGrantedButton;
    tw::json::Text strRewardAdGrantedHeader;
    tw::json::Text strRewardAdHintPopupButton;
    tw::json::Text strRewardAdHintPopupDesc;
    tw::json::Text strRewardAdHintPopupHeader;
    tw::json::Text strRouletteButton;
    tw::json::Text strRouletteSpinButton;
    tw::json::Text strScoreText;
    tw::json::Text strSettingsChangeLanguage;
    tw::json::Text strSettingsDataPrivacy;
    tw::json::Text strSettingsMusicLabel;
    tw::json::Text strSettingsPopupTitle;
    tw::json::Text strSettingsPrivacyPolicy;
    tw::json::Text strSettingsResetGame;
    tw::json::Text strSettingsSoundsLabel;
    tw::json::Text strShareButtonText;
    tw::json::Text strShareTitle;
    tw::json::Text strThankYouPopupDesc;
    tw::json::Text strThankYouPopupHeader;
    tw::json::Text strTop100Button;
    tw::json::Text strVideoButton;
    tw::json::Text strWatchAdsButton;
    tw::json::Text strWelcomeGiftButton;
    tw::json::Text strWelcomeGiftDesc1;
    tw::json::Text strWelcomeGiftDesc2;
    tw::json::Text strWelcomeGiftDesc3;
    tw::json::Text ChangeLanguage;
    tw::json::Text Start;
    tw::json::Text Music;
    tw::json::Text Sound;
    tw::json::Text PrivacyPolicy;
    tw::json::Text ResetGame;
    tw::json::Text Flags;
    tw::json::Text Multiplayer;
    tw::json::Text Countries;
    tw::json::Text Learn;
    tw::json::Text TouchAndLearn;
    // The texts of the screens that had none at first.
    tw::json::Text strPlayersOnline;
    tw::json::Text strEntryFee;
    tw::json::Text strPlayButton;
    tw::json::Text strProfileTitle;
    tw::json::Text strLeaderboardTitle;
    tw::json::Text strCoinsEarned;
    tw::json::Text strChallengesTitle;
    tw::json::Text strChallengesNewTab;
    tw::json::Text strNoNewChallenges;
    tw::json::Text strNothingCompleted;
    tw::json::Text strRematchQuestion;
    tw::json::Text strRematchButton;
    tw::json::Text strNoButton;
    tw::json::Text strRematchWaiting;
    tw::json::Text strRematchDenied;
    tw::json::Text strChallengeAccepted;
    tw::json::Text strRematchReady;
    tw::json::Text strNewHighScore;
    tw::json::Text strOkButton;
    tw::json::Text strTripleCoins;
    tw::json::Text strWatchButton;
    tw::json::Text strRateUsPrompt;
    tw::json::Text strRateButton;
    tw::json::Text strLaterButton;
    tw::json::Text strNoThanksButton;
    tw::json::Text strVersus;
    tw::json::Text strBetterLuck;
    tw::json::Text strYourReward;
    tw::json::Text strSkipButton;
    tw::json::Text strHomeButton;
    tw::json::Text strPlayAgainButton;
    tw::json::Text strNextLevelButton;
    tw::json::Text strYouWin;
    tw::json::Text strTieGame;
    tw::json::Text strYouLose;
    tw::json::Text strFirstMistakeHeader;
    tw::json::Text strFirstMistakeDesc;
    tw::json::Text strTryAgainButton;
    tw::json::Text strWrongAnswerHeader;
    tw::json::Text strSecondChanceDesc;
    tw::json::Text strSecondChanceWatch;
    tw::json::Text strSecondChanceNo;
    tw::json::Text strTopPrize;
    tw::json::Text strWinRibbon;
    tw::json::Text strTieRibbon;
    tw::json::Text strLoseRibbon;
    tw::json::Text strAchievementReward;
    tw::json::Text strSearching;
    tw::json::Text strAchievementFirstSteps;
    tw::json::Text strAchievementSpread;
    tw::json::Text strAchievementCritic;
    tw::json::Text strAchievementExplorer;
    tw::json::Text strAchievementShortcut;
    tw::json::Text strAchievementConquered;
    tw::json::Text strAchievementOpenLevels;
    tw::json::Text strPausedTitle;
    tw::json::Text strResumeButton;
    tw::json::Text strLeaveButton;
    tw::json::Text strNoInternet;
    tw::json::Text strNotEnoughCoins;
    tw::json::Text strNotEnoughGems;
    tw::json::Text strNewLevelUnlocked;
    tw::json::Text strNoAds;
    tw::json::Text strSkipChestQuestion;
    tw::json::Text strChestSlotEmpty;
    tw::json::Text strChestsLabel;
    tw::json::Text strChestPending;
    tw::json::Text strUnlockButton;
    tw::json::Text strOpenButton;
    tw::json::Text strFinishNowButton;
    tw::json::Text strSkip30Button;
    tw::json::Text strChestWatchButton;
    tw::json::Text strCardsLeft;
    tw::json::Text strLevelChestsTitle;
    tw::json::Text strLevelChestsDesc;
    tw::json::Text strLevelChestRequirement;
    tw::json::Text strBuyAvatarHeader;
    tw::json::Text strCancelButton;
    tw::json::Text strBuying;
    tw::json::Text strAvatarCost;
    tw::json::Text strYourCountry;
    tw::json::Text strCropTitle;
    tw::json::Text strCropHint;
    tw::json::Text strChoosePicture;
    tw::json::Text strDropPicture;
    tw::json::Text strNoPictures;
    tw::json::Text strUploadPhoto;
    tw::json::Text strYourName;
    tw::json::Text strYourFlag;
    tw::json::Text strAvatarsTitle;
    tw::json::Text strAvatarUnlocked;
    tw::json::Text strAvatarSelected;
    tw::json::Text strLoadingLeaderboard;
    tw::json::Text strYourRank;
    tw::json::Text strLeaveMatchQuestion;
    tw::json::Text strMatchWaits;
    tw::json::Text strLeaveGameHeader;
    tw::json::Text strProgressSaved;
    tw::json::Text strLeaveGameButton;
    tw::json::Text strStayButton;
    tw::json::Text strUsePicture;
    tw::json::Text strSoloButton;
    tw::json::Text strDuelButton;
    tw::json::Text strSinglePlayerTitle;
    tw::json::Text strMultiPlayerTitle;
    tw::json::Text strLevelCrate;
    tw::json::Text strFinishNowGems;
    tw::json::Text strOpenNowGems;
    tw::json::Text strAchievementFirstStepsDesc;
    tw::json::Text strAchievementSpreadDesc;
    tw::json::Text strAchievementCriticDesc;
    tw::json::Text strAchievementExplorerDesc;
    tw::json::Text strAchievementShortcutDesc;
    tw::json::Text strAchievementConqueredDesc;
    tw::json::Text strAchievementOpenLevelsDesc;
    tw::json::Text strSaveUnreadable;
    tw::json::Text strCannotSave;
    tw::json::Text strSavedAgain;
    tw::json::Text strNoImageFound;
    tw::json::Text strNameSpecialCharacters;
    tw::json::Text strNameTooShort;
    tw::json::Text strTimerReady;
    tw::json::Text strFreeFee;
    tw::json::Text strOpenForOneGem;
    tw::json::Text strOpenForGems;
    tw::json::Text strLevelWonGemsOpenNext;
    tw::json::Text strGemsOpenLaterLevels;
    tw::json::Text strLevelUp;
    tw::json::Text strOpenLevelQuestion;
    tw::json::Text strOpenPlaceForGems;
    tw::json::Text strOpenPlaceForOneGem;
    tw::json::Text strOpenLevelByVideo;
    tw::json::Text strUnlockLevelButton;
    tw::json::Text strLearnPacksTitle;
    tw::json::Text strYouWonTitle;
    tw::json::Text strDailyGiftWelcome;
    tw::json::Text strPrizeCoin;
    tw::json::Text strPrizeGem;
    tw::json::Text strPrizeFiftyFifty;
    tw::json::Text strPrizeChangeQuestion;
    tw::json::Text strPrizeAudience;
    tw::json::Text strPrizeExpertHelp;
    tw::json::Text strPrizeCoinDesc;
    tw::json::Text strPrizeGemDesc;
    tw::json::Text strPrizeFiftyFiftyDesc;
    tw::json::Text strPrizeChangeQuestionDesc;
    tw::json::Text strPrizeAudienceDesc;
    tw::json::Text strPrizeExpertHelpDesc;
    tw::json::Text strFindingOpponent;
    tw::json::Text strPickFlagOnProfile;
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
    ResetGame, Flags, Multiplayer, Countries, Learn, TouchAndLearn, strPlayersOnline, strEntryFee,
    strPlayButton, strProfileTitle, strLeaderboardTitle, strCoinsEarned, strChallengesTitle,
    strChallengesNewTab, strNoNewChallenges, strNothingCompleted, strRematchQuestion,
    strRematchButton, strNoButton, strRematchWaiting, strRematchDenied, strChallengeAccepted,
    strRematchReady, strNewHighScore, strOkButton, strTripleCoins, strWatchButton, strRateUsPrompt,
    strRateButton, strLaterButton, strNoThanksButton, strVersus, strBetterLuck, strYourReward,
    strSkipButton, strHomeButton, strPlayAgainButton, strNextLevelButton, strYouWin, strTieGame,
    strYouLose, strFirstMistakeHeader, strFirstMistakeDesc, strTryAgainButton, strWrongAnswerHeader,
    strSecondChanceDesc, strSecondChanceWatch, strSecondChanceNo, strTopPrize, strWinRibbon,
    strTieRibbon, strLoseRibbon, strAchievementReward, strSearching, strAchievementFirstSteps,
    strAchievementSpread, strAchievementCritic, strAchievementExplorer, strAchievementShortcut,
    strAchievementConquered, strAchievementOpenLevels, strPausedTitle, strResumeButton,
    strLeaveButton, strNoInternet, strNotEnoughCoins, strNotEnoughGems, strNewLevelUnlocked,
    strNoAds, strSkipChestQuestion, strChestSlotEmpty, strChestsLabel, strChestPending,
    strUnlockButton, strOpenButton, strFinishNowButton, strSkip30Button, strChestWatchButton,
    strCardsLeft, strLevelChestsTitle, strLevelChestsDesc, strLevelChestRequirement,
    strBuyAvatarHeader, strCancelButton, strBuying, strAvatarCost, strYourCountry, strCropTitle,
    strCropHint, strChoosePicture, strDropPicture, strNoPictures, strUploadPhoto, strYourName,
    strYourFlag, strAvatarsTitle, strAvatarUnlocked, strAvatarSelected, strLoadingLeaderboard,
    strYourRank, strLeaveMatchQuestion, strMatchWaits, strLeaveGameHeader, strProgressSaved,
    strLeaveGameButton, strStayButton, strUsePicture, strSoloButton, strDuelButton,
    strSinglePlayerTitle, strMultiPlayerTitle, strLevelCrate, strFinishNowGems, strOpenNowGems,
    strAchievementFirstStepsDesc, strAchievementSpreadDesc, strAchievementCriticDesc,
    strAchievementExplorerDesc, strAchievementShortcutDesc, strAchievementConqueredDesc,
    strAchievementOpenLevelsDesc, strSaveUnreadable, strCannotSave, strSavedAgain, strNoImageFound,
    strNameSpecialCharacters, strNameTooShort, strTimerReady, strFreeFee, strOpenForOneGem,
    strOpenForGems, strLevelWonGemsOpenNext, strGemsOpenLaterLevels, strLevelUp,
    strOpenLevelQuestion, strOpenPlaceForGems, strOpenPlaceForOneGem, strOpenLevelByVideo,
    strUnlockLevelButton, strLearnPacksTitle, strYouWonTitle, strDailyGiftWelcome, strPrizeCoin,
    strPrizeGem, strPrizeFiftyFifty, strPrizeChangeQuestion, strPrizeAudience, strPrizeExpertHelp,
    strPrizeCoinDesc, strPrizeGemDesc, strPrizeFiftyFiftyDesc, strPrizeChangeQuestionDesc,
    strPrizeAudienceDesc, strPrizeExpertHelpDesc, strFindingOpponent, strPickFlagOnProfile)

// A name the level data writes in English (a level map city, a package of the level lists and
// learn packs) as the language writes it.
struct PlaceName {
    tw::json::Text name;  // as the level data writes it (English)
    tw::json::Text text;
};
TW_JSON_FIELDS(PlaceName, name, text)

struct SupportedLanguages {
    std::vector<LanguageDatas> data;  // only element 0 is used
    tw::json::Text displayName;
    tw::json::Text icon;
    tw::json::Text name;  // the language code ("en-US")
    bool isRtl = false;
    std::vector<PlaceName> places;  // added later; older documents lack it
};
TW_JSON_FIELDS(SupportedLanguages, data, displayName, icon, name, isRtl, places)
