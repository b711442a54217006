// Invariants of the built-in content document that the asset step generates.
#include <gtest/gtest.h>
#include <simdjson.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;

const fs::path kAssets = TARNWICK_ASSET_DIR;

// The interface text fields of a language, looked up by name at run time.
const char* const kTextKeys[] = {
    "strAllLevelsButton",
    "strChangeLanguageHintArrow",
    "strChangeLanguagePopupHeader",
    "strCloseButton",
    "strCoinsMainMenu",
    "strCompleted",
    "strDailyGiftPopupDesc",
    "strDailyGiftPopupHeader",
    "strDataPrivacyButton",
    "strDataPrivacyDesc1",
    "strDataPrivacyDesc2",
    "strDataPrivacyDesc3",
    "strDataPrivacyNoButton",
    "strDataPrivacyYesButton",
    "strEndLevelPopupWinText",
    "strExtraLivePopupButton",
    "strExtraLivePopupDesc",
    "strExtraLivePopupHeader",
    "strExtraLivePopupNoButton",
    "strFlagsLevelsButton",
    "strGetCoinsHintArrow",
    "strHintsPopupHeader",
    "strHintsPopupShow1EmojiButton",
    "strHintsPopupShowWordButton",
    "strHintsPopupShuffleButton",
    "strLevelNotSolved",
    "strLevelSolved",
    "strLevelsCompleted",
    "strMyProfileButton",
    "strNextButton",
    "strNotEnoughCoinsPopupDesc",
    "strNotEnoughCoinsPopupDesc1",
    "strOffersButton",
    "strPickYourFlagHeader",
    "strProfileItemFree",
    "strProfileItemPurchased",
    "strRateUsButtonText",
    "strRateUsDesc",
    "strRateUsHeader",
    "strRateUsLaterButton",
    "strRateUsRateButton",
    "strRatingAllText",
    "strRatingDayText",
    "strRatingHourText",
    "strResetGamePopupDesc1",
    "strResetGamePopupDesc2",
    "strResetGamePopupDesc3",
    "strResetGamePopupHeader",
    "strResetPopupNo",
    "strResetPopupYes",
    "strRetryPopupLoseText",
    "strRewardAdGrantedButton",
    "strRewardAdGrantedHeader",
    "strRewardAdHintPopupButton",
    "strRewardAdHintPopupDesc",
    "strRewardAdHintPopupHeader",
    "strRouletteButton",
    "strRouletteSpinButton",
    "strScoreText",
    "strSettingsChangeLanguage",
    "strSettingsDataPrivacy",
    "strSettingsMusicLabel",
    "strSettingsPopupTitle",
    "strSettingsPrivacyPolicy",
    "strSettingsResetGame",
    "strSettingsSoundsLabel",
    "strShareButtonText",
    "strShareTitle",
    "strThankYouPopupDesc",
    "strThankYouPopupHeader",
    "strTop100Button",
    "strVideoButton",
    "strWatchAdsButton",
    "strWelcomeGiftButton",
    "strWelcomeGiftDesc1",
    "strWelcomeGiftDesc2",
    "strWelcomeGiftDesc3",
    "ChangeLanguage",
    "Start",
    "Music",
    "Sound",
    "PrivacyPolicy",
    "ResetGame",
    "Flags",
    "Multiplayer",
    "Countries",
    "Learn",
    "TouchAndLearn",
    "strPlayersOnline",
    "strEntryFee",
    "strPlayButton",
    "strProfileTitle",
    "strLeaderboardTitle",
    "strCoinsEarned",
    "strChallengesTitle",
    "strChallengesNewTab",
    "strNoNewChallenges",
    "strNothingCompleted",
    "strRematchQuestion",
    "strRematchButton",
    "strNoButton",
    "strRematchWaiting",
    "strRematchDenied",
    "strChallengeAccepted",
    "strRematchReady",
    "strNewHighScore",
    "strOkButton",
    "strTripleCoins",
    "strWatchButton",
    "strRateUsPrompt",
    "strRateButton",
    "strLaterButton",
    "strNoThanksButton",
    "strVersus",
    "strBetterLuck",
    "strYourReward",
    "strSkipButton",
    "strHomeButton",
    "strPlayAgainButton",
    "strNextLevelButton",
    "strYouWin",
    "strTieGame",
    "strYouLose",
    "strFirstMistakeHeader",
    "strFirstMistakeDesc",
    "strTryAgainButton",
    "strWrongAnswerHeader",
    "strSecondChanceDesc",
    "strSecondChanceWatch",
    "strSecondChanceNo",
    "strTopPrize",
    "strWinRibbon",
    "strTieRibbon",
    "strLoseRibbon",
    "strAchievementReward",
    "strSearching",
    "strAchievementFirstSteps",
    "strAchievementSpread",
    "strAchievementCritic",
    "strAchievementExplorer",
    "strAchievementShortcut",
    "strAchievementConquered",
    "strAchievementOpenLevels",
    "strPausedTitle",
    "strResumeButton",
    "strLeaveButton",
    "strNoInternet",
    "strNotEnoughCoins",
    "strNotEnoughGems",
    "strNewLevelUnlocked",
    "strNoAds",
    "strSkipChestQuestion",
    "strChestSlotEmpty",
    "strChestsLabel",
    "strChestPending",
    "strUnlockButton",
    "strOpenButton",
    "strFinishNowButton",
    "strSkip30Button",
    "strChestWatchButton",
    "strCardsLeft",
    "strLevelChestsTitle",
    "strLevelChestsDesc",
    "strLevelChestRequirement",
    "strBuyAvatarHeader",
    "strCancelButton",
    "strBuying",
    "strAvatarCost",
    "strYourCountry",
    "strCropTitle",
    "strCropHint",
    "strChoosePicture",
    "strDropPicture",
    "strNoPictures",
    "strUploadPhoto",
    "strYourName",
    "strYourFlag",
    "strAvatarsTitle",
    "strAvatarUnlocked",
    "strAvatarSelected",
    "strLoadingLeaderboard",
    "strYourRank",
    "strLeaveMatchQuestion",
    "strMatchWaits",
    "strLeaveGameHeader",
    "strProgressSaved",
    "strLeaveGameButton",
    "strStayButton",
    "strUsePicture",
    "strSoloButton",
    "strDuelButton",
    "strSinglePlayerTitle",
    "strMultiPlayerTitle",
    "strLevelCrate",
    "strFinishNowGems",
    "strOpenNowGems",
    "strAchievementFirstStepsDesc",
    "strAchievementSpreadDesc",
    "strAchievementCriticDesc",
    "strAchievementExplorerDesc",
    "strAchievementShortcutDesc",
    "strAchievementConqueredDesc",
    "strAchievementOpenLevelsDesc",
    "strSaveUnreadable",
    "strCannotSave",
    "strSavedAgain",
    "strNoImageFound",
    "strNameSpecialCharacters",
    "strNameTooShort",
    "strTimerReady",
    "strFreeFee",
    "strOpenForOneGem",
    "strOpenForGems",
    "strLevelWonGemsOpenNext",
    "strGemsOpenLaterLevels",
    "strLevelUp",
    "strOpenLevelQuestion",
    "strOpenPlaceForGems",
    "strOpenPlaceForOneGem",
    "strOpenLevelByVideo",
    "strUnlockLevelButton",
    "strLearnPacksTitle",
    "strYouWonTitle",
    "strDailyGiftWelcome",
    "strPrizeCoin",
    "strPrizeGem",
    "strPrizeFiftyFifty",
    "strPrizeChangeQuestion",
    "strPrizeAudience",
    "strPrizeExpertHelp",
    "strPrizeCoinDesc",
    "strPrizeGemDesc",
    "strPrizeFiftyFiftyDesc",
    "strPrizeChangeQuestionDesc",
    "strPrizeAudienceDesc",
    "strPrizeExpertHelpDesc",
    "strFindingOpponent",
    "strPickFlagOnProfile",
};

std::string Text(element e) {
    return std::string(std::string_view(e));
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// True when the UTF-8 text has a letter of any script (anything but ASCII digits, signs and
// spaces counts): texts without letters may read the same in every language.
bool HasLetter(const std::string& s) {
    return std::any_of(s.begin(), s.end(),
                       [](unsigned char c) { return c >= 0x80 || std::isalpha(c); });
}

bool HasArabic(const std::string& s) {
    // U+0600 to U+06FF are encoded as 0xD8 to 0xDB followed by a continuation byte.
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return c >= 0xD8 && c <= 0xDB; });
}

class BuiltInContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        parser_ = new simdjson::dom::parser();
        const fs::path file = kAssets / "content" / "gameData.json";
        ASSERT_TRUE(fs::exists(file)) << file;
        document_ = parser_->load(file.string());
    }
    static void TearDownTestSuite() {
        delete parser_;
        parser_ = nullptr;
    }

    static inline simdjson::dom::parser* parser_ = nullptr;
    static inline element document_;
};

TEST_F(BuiltInContent, CarriesEverySection) {
    object root = document_;
    for (const char* key : {"countries", "languages", "packages", "levels", "points",
                            "profileIcons", "questions", "roulette", "settings", "urls"}) {
        EXPECT_FALSE(root[key].error()) << key;
    }
    for (const char* key : {"tilesMode", "statements", "wordBlocksMode"}) {
        EXPECT_TRUE(document_["questions"][key].is_array()) << key;
    }
    EXPECT_TRUE(document_["languages"]["supportedLanguages"].is_array());
    EXPECT_FALSE(Text(document_["urls"]["privacyPolicyUrl"]).empty());
}

TEST_F(BuiltInContent, StatementsFillEveryClassWithOneRightOption) {
    std::map<int64_t, int> perClass;
    for (element s : array(document_["questions"]["statements"])) {
        const int64_t difficulty = s["difficulty"];
        ASSERT_GE(difficulty, -1);
        ASSERT_LE(difficulty, 4);
        ++perClass[difficulty];
        const std::string question = Text(s["statement"]);
        EXPECT_FALSE(question.empty());
        const std::vector<std::string> options = {Text(s["A"]), Text(s["B"]), Text(s["C"]),
                                                  Text(s["D"])};
        EXPECT_EQ(std::set<std::string>(options.begin(), options.end()).size(), 4u) << question;
        EXPECT_EQ(std::count(options.begin(), options.end(), Text(s["correctAnswer"])), 1)
            << question;
    }
    for (int cls = -1; cls <= 4; ++cls)
        EXPECT_GE(perClass[cls], 40) << "class " << cls;
}

TEST_F(BuiltInContent, LanguagesAreCompleteAndTranslated) {
    array languages = document_["languages"]["supportedLanguages"];
    std::map<std::string, object> texts;
    std::vector<std::string> order;
    bool rightToLeft = false;
    for (element l : languages) {
        const std::string name = Text(l["name"]);
        order.push_back(name);
        EXPECT_FALSE(Text(l["displayName"]).empty()) << name;
        object data = array(l["data"]).at(0);
        EXPECT_EQ(data.size(), std::size(kTextKeys)) << name;
        for (const char* key : kTextKeys) {
            ASSERT_FALSE(data[key].error()) << name << " lacks " << key;
            EXPECT_FALSE(Text(data[key]).empty()) << name << " " << key;
        }
        if (bool(l["isRtl"])) {
            rightToLeft = true;
            EXPECT_TRUE(HasArabic(Text(data["Start"]))) << name;
        }
        texts[name] = data;
    }
    EXPECT_GE(order.size(), 6u);
    EXPECT_TRUE(rightToLeft);
    ASSERT_TRUE(texts.count("en-US"));
    for (const auto& [name, data] : texts) {
        if (name == "en-US")
            continue;
        for (const char* key : kTextKeys) {
            const std::string english = Text(texts["en-US"][key]);
            if (HasLetter(english)) {
                EXPECT_NE(Text(data[key]), english) << name << " " << key;
            }
        }
    }
}

TEST_F(BuiltInContent, CountriesShareTheLanguageColumnsAndHaveFlags) {
    std::vector<std::string> languages;
    for (element l : array(document_["languages"]["supportedLanguages"])) {
        languages.push_back(Text(l["name"]));
    }
    std::set<std::string> packs;
    for (element p : array(document_["packages"]))
        packs.insert(Upper(Text(p["packageName"])));

    std::set<std::string> names;
    size_t count = 0;
    for (element c : array(document_["countries"])) {
        ++count;
        const std::string code = Text(c["countryCode"]);
        const std::string name = Text(c["name"]);
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_TRUE(std::none_of(code.begin(), code.end(), [](unsigned char ch) {
            return std::isupper(ch);
        })) << code;
        EXPECT_FALSE(c["currrencySymbol"].error()) << name;
        EXPECT_TRUE(packs.count(Upper(Text(c["learnPackName"])))) << name;

        std::vector<std::string> columns;
        for (element entry : array(c["language"])) {
            columns.push_back(Text(entry["langId"]));
            EXPECT_FALSE(Text(entry["name"]).empty()) << name;
            EXPECT_FALSE(Text(entry["capital"]).empty()) << name;
        }
        EXPECT_EQ(columns, languages) << name;

        std::ifstream flag(kAssets / "flags" / (code + ".png"), std::ios::binary);
        char signature[8] = {};
        flag.read(signature, sizeof signature);
        EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << code;
    }
    EXPECT_GE(count, 190u);
}

TEST_F(BuiltInContent, PackagesServeAsLevelsAndLearnPacks) {
    array packages = document_["packages"];
    ASSERT_GE(packages.size(), 12u);
    bool baby = false;
    bool hiddenSeen = false;
    size_t visible = 0;
    int64_t expectedId = 0;
    for (element p : packages) {
        EXPECT_EQ(int64_t(p["id"]), expectedId++);
        baby = baby || Upper(Text(p["packageName"])) == "BABY";
        if (bool(p["isVisible"])) {
            EXPECT_FALSE(hiddenSeen) << "visible packages come first on the map";
            ++visible;
        } else {
            hiddenSeen = true;
        }
    }
    EXPECT_TRUE(baby);
    // The profile keeps a best score for twelve levels of the map.
    EXPECT_LE(visible, 12u);
    EXPECT_EQ(array(document_["questions"]["tilesMode"]).size(), packages.size());

    std::set<std::string> countries;
    for (element c : array(document_["countries"]))
        countries.insert(Text(c["name"]));
    for (element level : array(document_["questions"]["tilesMode"])) {
        for (element q : array(level["data"])) {
            std::vector<std::string> options;
            for (element o : array(q["countries"]))
                options.push_back(Text(o));
            ASSERT_GE(options.size(), 4u);
            options.resize(4);
            EXPECT_EQ(std::count(options.begin(), options.end(), Text(q["correctAnswer"])), 1);
            for (const auto& o : options)
                EXPECT_TRUE(countries.count(o)) << o;
        }
    }
}

TEST_F(BuiltInContent, TuningValuesAreUsable) {
    element settings = document_["settings"];
    EXPECT_GT(int64_t(settings["startCoinsAmount"]), 0);
    EXPECT_GT(int64_t(settings["coinsPerWord"]), 0);
    EXPECT_LE(int64_t(settings["minQuestionToFail"]), int64_t(settings["maxQuestionToFail"]));
    EXPECT_LE(int64_t(settings["maxQuestionToFail"]), 14);
    EXPECT_TRUE(settings["showRewardedInterstitial"].is_bool());
    EXPECT_TRUE(settings["PlayStoreVersion"].is_double());
    for (const char* key : {"basePoints", "heartPoints", "timePointsIncrementer", "wordsBasePoints",
                            "wordsPointsIncrementer"}) {
        const std::string value = Text(document_["points"][key]);
        EXPECT_FALSE(value.empty()) << key;
        EXPECT_TRUE(std::all_of(value.begin(), value.end(),
                                [](unsigned char c) { return std::isdigit(c); }))
            << key << " = " << value;
    }
}

}  // namespace
