// The home screen and the screens it opens, in French and in Arabic, opened by taps: no English
// word is left among their visible labels, no Latin word at all in Arabic but the player's own
// name, and in Arabic their rows read from the right. With $TARNWICK_SCREENSHOT_DIR set, a
// picture of each screen in each language is written there.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/LanguageManager.h"
#include "content/SupportedLanguages.h"
#include "match/MatchAutomation.h"
#include "platform/automation/Script.h"
#include "platform/json/Fields.h"
#include "platform/services/ads/AdNetwork.h"
#include "render/Screenshot.h"
#include "rewards/RewardsWorld.h"
#include "support/ScriptStep.h"

namespace {

// The runs of three or more Latin letters in `text`, in lower case.
std::set<std::string> Words(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        if (word.size() >= 3)
            words.insert(word);
        word.clear();
    }
    return words;
}

// Every word of a language's interface texts and place names.
std::set<std::string> LanguageWords(const SupportedLanguages& language) {
    std::set<std::string> words;
    auto add = [&words](const std::string& text) { words.merge(Words(text)); };
    if (!language.data.empty())
        std::apply(
            [&](const auto&... field) {
                (add(std::string(language.data.front().*(field.member))), ...);
            },
            tw::json::FieldsOf<LanguageDatas>());
    for (const PlaceName& place : language.places) {
        add(std::string(place.name));
        add(std::string(place.text));
    }
    return words;
}

const SupportedLanguages& Language(const std::string& code) {
    for (const SupportedLanguages& language :
         *LanguageManager::Instance->allLists->_supportedLanguages)
        if (language.name == code)
            return language;
    throw std::runtime_error("no language " + code);
}

// The words the English texts have and the chosen language's texts do not.
std::set<std::string> EnglishOnly(const std::string& code) {
    std::set<std::string> english = LanguageWords(Language(LanguageManager::kEnglish));
    for (const std::string& word : LanguageWords(Language(code)))
        english.erase(word);
    return english;
}

void VisibleLabels(tw::GameObject* obj, const std::string& path,
                   std::vector<std::pair<std::string, std::string>>& out) {
    if (!obj->activeInHierarchy())
        return;
    if (auto* label = obj->GetComponent<tw::Text>(); label && !label->text.empty())
        out.emplace_back(path, label->text);
    for (tw::GameObject* child : obj->children())
        VisibleLabels(child, path + "/" + child->name, out);
}

struct Screen {
    const char* name;
    std::function<void(RewardsWorld&)> open;  // from the home screen, by taps
    const char* root;                         // the labels under it are read
    const char* row;       // a row laid out from the left in a left-to-right language
    const char* leftmost;  // its part on the reading side
    // Before the launch, with the language to be chosen: a day gone by since the daily reward,
    // say, in a profile that has the language already.
    std::function<void(RewardsWorld&, const std::string&)> before = {};
    const char* names = nullptr;  // a part whose labels show players' names, not texts
};

void Picture(const std::string& name) {
    const char* dir = std::getenv("TARNWICK_SCREENSHOT_DIR");
    if (!dir)
        return;
    std::string error;
    const std::string path = (std::filesystem::path(dir) / (name + ".png")).string();
    EXPECT_TRUE(tw::render::SaveScreenshot(path, 1080, 1920, &error)) << error;
}

void TapAndWait(RewardsWorld& w, const std::string& path) {
    Tap(w, path);
    w.world.RunFor(1.5);
}

// Taps the chest reveal on, card by card, until its summary shows.
void RevealToSummary(RewardsWorld& w) {
    TapAndWait(w, "Canvas/HomePanel/ChestSlots/Slot1");
    for (int i = 0; i < 40 && !w.Active("PopupCanvas/RewardView/Summary"); ++i) {
        if (w.Active("PopupCanvas/RewardView"))
            Tap(w, "PopupCanvas/RewardView");
        w.world.RunFor(0.5);
    }
    ASSERT_TRUE(w.Active("PopupCanvas/RewardView/Summary"));
    w.world.RunFor(2);
}

// A match of one right answer and one wrong, taken past the panels of its end to the notice of
// the player level it reached.
void MatchToLevelUp(RewardsWorld& w) {
    for (const char* key : {"IsTutorialShown", "IsTutorialShown1", "IsTutorialShown2"})
        tw::PlayerPrefs::SetInt(key, 1);
    RegisterMatchAutomation();
    tw::AdNetwork::RegisterScriptCommands();
    tw::ScriptRunner script(w.world);
    auto run = [&](const std::string& line) { RunStep(script, line); };
    TapAndWait(w, "Canvas/HomePanel/PlayButton");
    ASSERT_TRUE(w.RunUntilScene("GamePage"));
    run("answer right 30");
    run("wait-active Canvas/LadderPanel/ContinuePanel 20");
    run("tap Canvas/LadderPanel/ContinuePanel");
    run("answer wrong 30");
    const char* const kNo[] = {
        "Canvas/TryAgainPanel/Card/NoThanksButton", "Canvas/RematchPanel/Card/NoButton",
        "Canvas/HighScorePanel/Card/CloseButton", "Canvas/LuckyWheelPanel/Card/NoButton",
        "Canvas/RatingPanel/Card/LaterButton"};
    const char* kNotice = "Canvas/PlayerLevel/Notification";
    for (int panels = 0; panels < 10 && !w.Active(kNotice); ++panels) {
        w.world.RunUntil(
            [&] {
                return w.Active(kNotice) || tw::AdNetwork::Showing().has_value() ||
                       std::any_of(std::begin(kNo), std::end(kNo),
                                   [&](const char* no) { return w.Active(no); });
            },
            30);
        if (tw::AdNetwork::Showing())
            run("ad close");
        for (const char* no : kNo)
            if (w.Active(no))
                run(std::string("tap ") + no);
        w.world.RunFor(0.5);
    }
    ASSERT_TRUE(w.Active(kNotice));
}

const Screen kScreens[] = {
    {"home", [](RewardsWorld&) {}, "Canvas", nullptr, nullptr},
    {"challenges", [](RewardsWorld& w) { TapAndWait(w, "Canvas/TopBar/AchievementsButton"); },
     "PopupCanvas/AchievementsWindow", nullptr, nullptr},
    {"chest popup", [](RewardsWorld& w) { TapAndWait(w, "Canvas/HomePanel/ChestSlots/Slot0"); },
     "PopupCanvas/ChestPopup", nullptr, nullptr},
    {"level chests", [](RewardsWorld& w) { TapAndWait(w, "Canvas/HomePanel/LevelChestsButton"); },
     "PopupCanvas/LevelChests", nullptr, nullptr},
    {"profile", [](RewardsWorld& w) { TapAndWait(w, "Canvas/TabBar/ProfileScreen"); },
     "Canvas/ProfilePanel", nullptr, nullptr},
    {"leaderboard", [](RewardsWorld& w) { TapAndWait(w, "Canvas/TabBar/LeaderboardScreen"); },
     "Canvas/LeaderboardPanel", nullptr, nullptr},
    {"local ranking",
     [](RewardsWorld& w) {
         TapAndWait(w, "Canvas/TabBar/LeaderboardScreen");
         TapAndWait(w, "Canvas/LeaderboardPanel/Single");
     },
     "PopupCanvas/LocalRanking",
     "PopupCanvas/LocalRanking/Card/Ranking",
     "Rank",
     {},
     "/Name"},
    {"settings", [](RewardsWorld& w) { TapAndWait(w, "Canvas/TopBar/SettingsButton"); },
     "PopupCanvas/Settings", nullptr, nullptr},
    {"learn", [](RewardsWorld& w) { TapAndWait(w, "Canvas/HomePanel/LearnButton"); },
     "Canvas/LearnPanel", nullptr, nullptr},
    {"learn packs",
     [](RewardsWorld& w) {
         TapAndWait(w, "Canvas/HomePanel/LearnButton");
         TapAndWait(w, "Canvas/LearnPanel/PackButton");
     },
     "PopupCanvas/LearnPacks", nullptr, nullptr},
    {"level list", [](RewardsWorld& w) { TapAndWait(w, "Canvas/HomePanel/LevelsButton"); },
     "Canvas/LevelListPanel", nullptr, nullptr},
    {"level by advert",
     [](RewardsWorld& w) {
         TapAndWait(w, "Canvas/HomePanel/LevelsButton");
         TapAndWait(w, "Canvas/LevelListPanel/List/Content/KID/Locked");
     },
     "PopupCanvas/LevelAdConfirm", nullptr, nullptr},
    {"level by gems",
     [](RewardsWorld& w) {
         w.Select(5);
         TapAndWait(w, "Canvas/HomePanel/UnlockButton");
     },
     "PopupCanvas/UnlockConfirm", nullptr, nullptr},
    {"lucky wheel", [](RewardsWorld& w) { TapAndWait(w, "Canvas/HomePanel/LuckySpinButton"); },
     "PopupCanvas/LuckySpinPanel", nullptr, nullptr},
    {"lucky wheel prize",
     [](RewardsWorld& w) {
         TapAndWait(w, "Canvas/HomePanel/LuckySpinButton");
         Tap(w, "PopupCanvas/LuckySpinPanel/Controls/SpinButton");
         ASSERT_TRUE(w.world.RunUntil(
             [&] { return w.Active("PopupCanvas/LuckySpinPanel/PrizePanel"); }, 30));
         w.world.RunFor(0.5);
     },
     "PopupCanvas/LuckySpinPanel", nullptr, nullptr},
    {"daily reward", [](RewardsWorld&) {}, "PopupCanvas/DailyReward", nullptr, nullptr,
     [](RewardsWorld& w, const std::string& code) {
         w.clock->Set(Local(10, 0, 0, 3));
         w.StoreBoxes({}, [&](PlayerStat& s) { s.current_Language = code; });
     }},
    {"opponent search",
     [](RewardsWorld& w) { TapAndWait(w, "Canvas/HomePanel/PlayButton"); },
     "SearchCanvas/OpponentSearch",
     nullptr,
     nullptr,
     {},
     "/Name"},
    {"chest reveal",
     [](RewardsWorld& w) {
         TapAndWait(w, "Canvas/HomePanel/ChestSlots/Slot1");
         Tap(w, "PopupCanvas/RewardView");
         w.world.RunFor(1.5);
     },
     "PopupCanvas/RewardView", nullptr, nullptr},
    {"chest summary", RevealToSummary, "PopupCanvas/RewardView", nullptr, nullptr},
    {"level up", MatchToLevelUp, "Canvas/PlayerLevel", nullptr, nullptr,
     [](RewardsWorld& w, const std::string&) {
         w.StoreBoxes({}, [](PlayerStat& s) {
             s.playerLevel = s.prevLevel = 1;
             s.playerXP = 12;  // one point short of level 2
         });
     }},
};

// Arabic shows no Latin word but those the player wrote.
std::string LatinIn(const std::string& text, const std::set<std::string>& allowed) {
    std::string left;
    for (const std::string& word : Words(text))
        if (!allowed.count(word))
            left += " " + word;
    return left;
}

TEST(ScreenWords, EveryScreenSpeaksTheChosenLanguageAndArabicRowsReadFromTheRight) {
    for (const char* code : {"fr-FR", "ar-SA"}) {
        for (const Screen& screen : kScreens) {
            SCOPED_TRACE(std::string(code) + ", " + screen.name);
            RewardsWorld w;
            // A locked box, and one that finished unlocking while the game was closed.
            w.StoreBoxes({StoredBox(0), StoredBox(1, Local(5))},
                         [](PlayerStat& s) { s.playerGem = 40; });
            if (screen.before)
                screen.before(w, code);
            ASSERT_TRUE(w.Launch());
            if (GameManager::Instance->currentLanguage != code)
                ChooseLanguage(w, code);
            screen.open(w);
            Picture(std::string(code) + "-" + screen.name);
            std::set<std::string> english = EnglishOnly(code);
            const std::set<std::string> own = Words(w.Profile().playerName);
            for (const std::string& word : own)
                english.erase(word);
            std::vector<std::pair<std::string, std::string>> labels;
            tw::GameObject* root = w.Object(screen.root);
            ASSERT_TRUE(root);
            VisibleLabels(root, screen.root, labels);
            EXPECT_FALSE(labels.empty());
            for (const auto& [path, text] : labels) {
                if (screen.names && path.find(screen.names) != std::string::npos)
                    continue;
                std::string left;
                for (const std::string& word : Words(text))
                    if (english.count(word))
                        left += " " + word;
                EXPECT_EQ(left, "") << path << ": \"" << text << "\"";
                if (std::string(code) == "ar-SA") {
                    EXPECT_EQ(LatinIn(text, own), "") << path << ": \"" << text << "\"";
                }
            }
            if (!screen.row)
                continue;
            tw::GameObject* row = w.Object(screen.row);
            ASSERT_TRUE(row && row->FindChild(screen.leftmost));
            const float x = row->FindChild(screen.leftmost)->transform.anchoredPosition.x;
            if (std::string(code) == "ar-SA")
                EXPECT_GT(x, 0) << screen.row;
            else
                EXPECT_LT(x, 0) << screen.row;
        }
    }
}

}  // namespace
