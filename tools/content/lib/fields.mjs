// The interface text keys of one language, in the order the content document lists them.
export const LANGUAGE_TEXT_KEYS = [
  'strAllLevelsButton', 'strChangeLanguageHintArrow', 'strChangeLanguagePopupHeader', 'strCloseButton',
  'strCoinsMainMenu', 'strCompleted', 'strDailyGiftPopupDesc', 'strDailyGiftPopupHeader',
  'strDataPrivacyButton', 'strDataPrivacyDesc1', 'strDataPrivacyDesc2', 'strDataPrivacyDesc3',
  'strDataPrivacyNoButton', 'strDataPrivacyYesButton', 'strEndLevelPopupWinText', 'strExtraLivePopupButton',
  'strExtraLivePopupDesc', 'strExtraLivePopupHeader', 'strExtraLivePopupNoButton', 'strFlagsLevelsButton',
  'strGetCoinsHintArrow', 'strHintsPopupHeader', 'strHintsPopupShow1EmojiButton', 'strHintsPopupShowWordButton',
  'strHintsPopupShuffleButton', 'strLevelNotSolved', 'strLevelSolved', 'strLevelsCompleted',
  'strMyProfileButton', 'strNextButton', 'strNotEnoughCoinsPopupDesc', 'strNotEnoughCoinsPopupDesc1',
  'strOffersButton', 'strPickYourFlagHeader', 'strProfileItemFree', 'strProfileItemPurchased',
  'strRateUsButtonText', 'strRateUsDesc', 'strRateUsHeader', 'strRateUsLaterButton',
  'strRateUsRateButton', 'strRatingAllText', 'strRatingDayText', 'strRatingHourText',
  'strResetGamePopupDesc1', 'strResetGamePopupDesc2', 'strResetGamePopupDesc3', 'strResetGamePopupHeader',
  'strResetPopupNo', 'strResetPopupYes', 'strRetryPopupLoseText', 'strRewardAdGrantedButton',
  'strRewardAdGrantedHeader', 'strRewardAdHintPopupButton', 'strRewardAdHintPopupDesc', 'strRewardAdHintPopupHeader',
  'strRouletteButton', 'strRouletteSpinButton', 'strScoreText', 'strSettingsChangeLanguage',
  'strSettingsDataPrivacy', 'strSettingsMusicLabel', 'strSettingsPopupTitle', 'strSettingsPrivacyPolicy',
  'strSettingsResetGame', 'strSettingsSoundsLabel', 'strShareButtonText', 'strShareTitle',
  'strThankYouPopupDesc', 'strThankYouPopupHeader', 'strTop100Button', 'strVideoButton',
  'strWatchAdsButton', 'strWelcomeGiftButton', 'strWelcomeGiftDesc1', 'strWelcomeGiftDesc2',
  'strWelcomeGiftDesc3', 'ChangeLanguage', 'Start', 'Music',
  'Sound', 'PrivacyPolicy', 'ResetGame', 'Flags',
  'Multiplayer', 'Countries', 'Learn', 'TouchAndLearn',
];

// The global switches in the order of the settings record.
export const SETTINGS_KEYS = [
  'coinsPerWord', 'interstitialInterval', 'loadGameOnFirstLoad', 'showPlaneFrequency', 'showPlane',
  'rateUsLevel', 'startCoinsAmount', 'startGemsAmount', 'tileLevelLives', 'tileLevelsTime',
  'QuestionsPerAd', 'showBonusPanel', 'version', 'zeroLevelQuestion', 'ReplaceInterstitialWithRewarded',
  'ForceShowAd', 'CrateOpenTime', 'PlayStoreVersion', 'minQuestionToFail', 'maxQuestionToFail',
  'showRewardedInterstitial',
];

// The settings that are floating-point numbers; written with a decimal point even when whole.
export const SETTINGS_FLOAT_KEYS = ['version', 'PlayStoreVersion'];

// The scoring constants, each a decimal integer written as a string.
export const POINTS_KEYS = [
  'basePoints', 'heartPoints', 'timePointsIncrementer', 'wordsBasePoints', 'wordsPointsIncrementer',
];
