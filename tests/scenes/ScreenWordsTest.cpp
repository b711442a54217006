// The home screen and the screens it opens, in French and in Arabic, opened by taps: no English
// word is left among their visible labels, and in Arabic their rows read from the right. With
// $TARNWICK_SCREENSHOT_DIR set, a picture of each screen in each language is written there.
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
#include "platform/json/Fields.h"
#include "render/Screenshot.h"
#include "rewards/RewardsWorld.h"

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
    std::function<void(RewardsWorld&)> open;
    const char* root;      // the labels under it are read
    const char* row;       // a row laid out from the left in a left-to-right language
    const char* leftmost;  // its part on the reading side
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
     "PopupCanvas/LocalRanking", "PopupCanvas/LocalRanking/Card/Ranking", "Rank"},
    {"settings", [](RewardsWorld& w) { TapAndWait(w, "Canvas/TopBar/SettingsButton"); },
     "PopupCanvas/Settings", nullptr, nullptr},
};

TEST(ScreenWords, EveryScreenSpeaksTheChosenLanguageAndArabicRowsReadFromTheRight) {
    for (const char* code : {"fr-FR", "ar-SA"}) {
        for (const Screen& screen : kScreens) {
            SCOPED_TRACE(std::string(code) + ", " + screen.name);
            RewardsWorld w;
            w.StoreBoxes({StoredBox(0)});
            ASSERT_TRUE(w.Launch());
            ChooseLanguage(w, code);
            screen.open(w);
            Picture(std::string(code) + "-" + screen.name);
            std::set<std::string> english = EnglishOnly(code);
            for (const std::string& word : Words(w.Profile().playerName))  // the player's own
                english.erase(word);
            std::vector<std::pair<std::string, std::string>> labels;
            tw::GameObject* root = w.Object(screen.root);
            ASSERT_TRUE(root);
            VisibleLabels(root, screen.root, labels);
            EXPECT_FALSE(labels.empty());
            for (const auto& [path, text] : labels) {
                std::string left;
                for (const std::string& word : Words(text))
                    if (english.count(word))
                        left += " " + word;
                EXPECT_EQ(left, "") << path << ": \"" << text << "\"";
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
