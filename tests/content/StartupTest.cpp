/*
 * Runs the game's start-up in a simulated world and checks which content document it ends up with:
 * the one stored in the data folder or the built-in copy. A test puts files and preferences in
 * place first, then launches, and then compares the catalogue, the log, the preferences and the
 * file on disk. That order matters, because start-up reads the stored state while it runs. Two
 * tests load the Loader scene themselves instead of calling Launch, since they look at a start-up
 * that has not finished or cannot finish.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "content/ContentWorld.h"
#include "content/LanguageManager.h"
#include "platform/automation/Dump.h"
#include "platform/engine/Debug.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/json/Value.h"
#include "platform/services/Analytics.h"

namespace {

bool Logged(const std::string& fragment) {
    return tw::Debug::Contains(fragment);
}

}  // namespace

TEST(Startup, FirstLaunchClearsPreferencesStoresTheBuiltInCopyAndOpensTheHomeScreen) {
    ContentWorld w;
    // A leftover preference serves as the probe: with no profile stored, the run counts as a first
    // launch and has to wipe it.
    tw::PlayerPrefs::SetInt("RateUs", 1);
    ASSERT_TRUE(w.Launch());
    // The first-run set-up of the profile clears the store once more; the opening is then
    // counted.
    w.world.RunFor(2.5);

    EXPECT_FALSE(tw::PlayerPrefs::HasKey("RateUs"));
    ASSERT_TRUE(tw::PlayerPrefs::HasKey("GameOpenCount"));
    EXPECT_EQ(tw::PlayerPrefs::GetInt("GameOpenCount", -1), 1);
    // The comparison is with the exact text, so a document that was parsed and written out again
    // with other spacing would fail.
    EXPECT_EQ(tw::Files::Read(w.ContentFile()), FixtureDocument());

    AllLists& all = w.Catalogue();
    EXPECT_TRUE(all.isFirstLoaded);
    ASSERT_TRUE(all._countryData);
    EXPECT_EQ(all._countryData->size(), 3u);
    EXPECT_EQ(tw::World::Current().targetFrameRate, 60);
    EXPECT_EQ(tw::Analytics::Sent().front().name, "app_open");

    ASSERT_FALSE(w.labels.empty());
    EXPECT_EQ(w.labels.back(), "100%");
    // Starting at -1 lets the first label be 0%. Equal neighbours pass, so a repeated percentage
    // is allowed and only a step back fails.
    int last = -1;
    for (const std::string& label : w.labels) {
        // The pattern is checked before std::stoi, which would accept trailing text and throws
        // when the label does not begin with a number.
        ASSERT_TRUE(std::regex_match(label, std::regex("[0-9]+%"))) << label;
        int value = std::stoi(label);
        EXPECT_GE(value, last) << "the bar only moves forward";
        last = value;
    }
}

TEST(Startup, SurvivingObjectsAreKeptIntoTheHomeScreen) {
    ContentWorld w;
    ASSERT_TRUE(w.Launch());
    for (const char* name :
         {"AllList", "ImageHolder", "JsonReader", "GameManager", "LanguageManager",
          "ProfileManager", "PGameManager", "SoundManager", "levelLoader"})
        EXPECT_NE(tw::Find(name), nullptr) << name;
    EXPECT_EQ(tw::Find("Loader"), nullptr);
    EXPECT_EQ(LanguageManager::Instance->selected_Language->name, "en-US");
}

TEST(Startup, AFreshInstallationDeletesAnOldContentFile) {
    ContentWorld w;
    // The value 99 against the fixture's 10 tells the two sources apart. The document is valid
    // JSON, so it has to go because the installation is new, not because it cannot be parsed.
    ASSERT_TRUE(tw::Files::WriteAtomic(w.ContentFile(), R"({"settings":{"coinsPerWord":99}})"));
    ASSERT_TRUE(w.Launch());
    EXPECT_TRUE(Logged("Old file found"));
    EXPECT_EQ(tw::Files::Read(w.ContentFile()), FixtureDocument());
    EXPECT_EQ(w.Catalogue()._settings->coinsPerWord, 10);
}

TEST(Startup, ASecondLaunchReadsTheStoredDocumentAndNeverTheBuiltInCopy) {
    std::string prefs;
    {
        // The inner scope ends the first world before the second is made; only the text of the
        // preferences is carried over.
        ContentWorld first;
        ASSERT_TRUE(first.Launch());
        // Runs past the moment when the opening is counted, so that the saved preferences describe
        // a completed first run.
        first.world.RunFor(2.5);
        ASSERT_TRUE(tw::PlayerPrefs::Save());
        prefs = *tw::Files::Read(tw::PlayerPrefs::FilePath());
    }
    ContentWorld w;
    // The file has to be written before Load reads it, and both have to come before Launch, which
    // otherwise would see a fresh installation.
    ASSERT_TRUE(tw::Files::WriteAtomic(tw::PlayerPrefs::FilePath(), prefs));
    tw::PlayerPrefs::Load();
    std::string stored = FixtureDocument();
    // 18 is the length of the text searched for: 14 characters for the quoted key, 2 for the colon
    // and space, 2 for the digits. If the fixture's spacing changed, find would return npos and
    // replace would throw.
    stored.replace(stored.find("\"coinsPerWord\": 10"), 18, "\"coinsPerWord\": 25");
    ASSERT_TRUE(tw::Files::WriteAtomic(w.ContentFile(), stored));

    ASSERT_TRUE(w.Launch());
    EXPECT_EQ(w.Catalogue()._settings->coinsPerWord, 25);
    // The value 25 shows which document won; this shows that the built-in asset was not even
    // loaded along the way.
    EXPECT_FALSE(JsonReader::Instance->gameDataJsonTA->loaded());
    EXPECT_FALSE(Logged("Old file found"));
    EXPECT_EQ(tw::Files::Read(w.ContentFile()), stored);
}

// Removes the first value of `key` (and the comma before it) from a document's text; for the
// cases below the value is an array or object.
std::string Without(std::string text, const std::string& key) {
    // Both the key and a comma before it must be present. For example, removing "a" from
    // {"x":1,"a":[2,[3]],"b":4} takes the depth through 1, 2, 1, 0 and leaves {"x":1,"b":4}.
    // Brackets inside strings are counted too, so they have to balance.
    size_t at = text.find("\"" + key + "\"");
    size_t open = text.find_first_of("[{", at);
    int depth = 0;
    size_t end = open;
    do {
        // A comparison adds 0 or 1, so other characters leave the depth alone. The loop tests at
        // its end because the depth is still zero before the opening bracket is counted.
        depth += text[end] == '[' || text[end] == '{';
        depth -= text[end] == ']' || text[end] == '}';
        ++end;
    } while (depth > 0);
    // Taking the comma before the key, not the one after the value, leaves valid JSON even when
    // the value was the last member.
    size_t comma = text.rfind(',', at);
    return text.erase(comma, end - comma);
}

// A stored document that cannot be used: start-up still reaches the home screen, on the
// built-in copy, which replaces the bad file; the bad file is kept beside it and the reason
// is logged.
TEST(Startup, AnUnusableStoredDocumentIsReplacedByTheBuiltInCopy) {
    // The reason is a fragment that must turn up both in the log and in the dump's contentProblem.
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    std::string fixture = FixtureDocument();
    // The cases go from text that does not parse, through values of the wrong type, to well-formed
    // documents without the needed content. The binary case passes a length because its zero bytes
    // would end a C string; 12 takes in the literal's closing zero. The "no en-US" case swaps 7
    // characters, the code with its quotes, for 7 others.
    const Case cases[] = {
        {"truncated", fixture.substr(0, fixture.size() / 2), "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"not JSON", "gameData v2\nthis is not json", "not valid JSON"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 12), "not valid JSON"},
        {"root not an object", "[1,2,3]", "expected an object, found an array"},
        {"section of the wrong type", R"({"settings":[1,2],"urls":{}})",
         "/settings: expected an object, found an array"},
        {"languages not an object", R"({"languages":[]})", "/languages: expected an object"},
        {"field of the wrong type", R"({"questions":{"statements":[{"difficulty":"hard"}]}})",
         "/questions/statements/0/difficulty: expected an integer, found a string"},
        {"deeply nested", R"({"urls":)" + std::string(5000, '[') + std::string(5000, ']') + "}",
         "nesting deeper than 1024"},
        {"an empty object", "{}", "it lacks the default language en-US"},
        {"no languages", Without(fixture, "languages"), "it lacks the default language en-US"},
        {"no en-US",
         std::string(fixture).replace(fixture.find("\"en-US\", \"isRtl\""), 7, "\"xx-XX\""),
         "it lacks the default language en-US"},
        {"no countries", "{" + fixture.substr(fixture.find("\"languages\"")),
         "it holds no countries"},
        {"no statements", Without(fixture, "statements"), "it holds no statements"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentWorld w;
        // With a profile from an earlier run the stored file is read and judged; without one it
        // would be deleted as a leftover and the case would prove nothing.
        w.StoreProfileOfAnEarlierRun();
        // The two keys tell a selective reset from a full one: dbVersion must go with the rejected
        // document, while the opening count must stay 3.
        tw::PlayerPrefs::SetInt("GameOpenCount", 3);
        tw::PlayerPrefs::SetInt("dbVersion", 7);
        ASSERT_TRUE(tw::Files::WriteAtomic(w.ContentFile(), c.text));
        ASSERT_TRUE(w.Launch());
        AllLists& all = w.Catalogue();
        ASSERT_TRUE(all._settings);
        EXPECT_EQ(all._settings->coinsPerWord, 10);
        EXPECT_EQ(all._countryData->size(), 3u);
        EXPECT_EQ(tw::Files::Read(w.ContentFile()), fixture);
        std::vector<std::string> kept;
        for (auto& entry : std::filesystem::directory_iterator(w.dataDir))
            if (entry.path().filename().string().starts_with("gameData.data.unusable-"))
                kept.push_back(entry.path().string());
        ASSERT_EQ(kept.size(), 1u);
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole text, which may be
        // binary or thousands of characters long.
        EXPECT_TRUE(tw::Files::Read(kept[0]) == c.text) << "the bad file is kept byte for byte";
        EXPECT_TRUE(Logged("is unusable (")) << "the fallback is logged";
        EXPECT_TRUE(Logged(c.reason)) << "the reason is logged";
        EXPECT_FALSE(tw::PlayerPrefs::HasKey("dbVersion"));
        EXPECT_EQ(tw::PlayerPrefs::GetInt("GameOpenCount"), 3);
        auto dump = tw::json::Value::Parse(tw::Dump::ToJson(w.world));
        EXPECT_NE((*dump)["state"]["startup"]["contentProblem"].asString().find(c.reason),
                  std::string::npos);
    }
}

TEST(Startup, AnUnreadableStoredDocumentFallsBackEvenWhenItCannotBeReplaced) {
    ContentWorld w;
    tw::PlayerPrefs::SetInt("GameOpenCount", 1);
    // A folder under the file's name makes the path exist, yet it can neither be read as a
    // document nor be overwritten by a plain file.
    std::filesystem::create_directories(w.ContentFile());
    ASSERT_TRUE(w.Launch());
    EXPECT_EQ(w.Catalogue()._countryData->size(), 3u);
    EXPECT_TRUE(Logged("is unusable ("));
}

TEST(Startup, AnUnusableBuiltInCopyIsReportedAndLeavesTheCatalogueEmpty) {
    ContentWorld w;
    // The broken document goes into a copy, so the shared fixture stays intact. The asset folder
    // has to be switched before the Loader scene starts to read from it.
    std::string assets = w.Path("assets");
    std::filesystem::copy(FixtureAssets(), assets, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(tw::Files::WriteAtomic(assets + "/content/gameData.json", R"({"settings": 5})"));
    tw::Paths::SetAssetFolder(assets);
    w.world.LoadScene("Loader");
    w.world.RunFor(5);
    EXPECT_EQ(w.world.ActiveScene().name, "Loader") << "start-up waits for content";
    EXPECT_TRUE(Logged("The built-in content document is unusable: /settings"));
    EXPECT_FALSE(w.Catalogue().isFirstLoaded);
}

TEST(Startup, TheDumpShowsTheCatalogueCountsAndTheStartUpProgress) {
    ContentWorld w;
    w.world.LoadScene("Loader");
    // After one tick the catalogue is loaded but the profile is not, which is the halfway state
    // the next checks need.
    w.world.Tick();
    auto midway = tw::json::Value::Parse(tw::Dump::ToJson(w.world));
    ASSERT_TRUE(midway);
    EXPECT_EQ((*midway)["state"]["startup"]["step"].asString(), "language")
        << "the profile is still being read";
    EXPECT_LT((*midway)["state"]["startup"]["progress"].asDouble(), 1.0);
    EXPECT_TRUE((*midway)["state"]["content"]["loaded"].asBool());

    ASSERT_TRUE(w.world.RunUntil([&] { return w.world.ActiveScene().name == "MainPage"; }, 5));
    auto dump = tw::json::Value::Parse(tw::Dump::ToJson(w.world));
    ASSERT_TRUE(dump);
    const tw::json::Value& content = (*dump)["state"]["content"];
    // Serialised text is compared, so the order of the members counts as well as their values.
    EXPECT_EQ(content.Dump(),
              R"({"loaded":true,"countries":3,"languages":2,"packages":3,"levels":2,)"
              R"("statementsPerClass":{"-1":1,"0":1,"2":1,"4":1},)"
              R"("pictures":{"flags":2,"languageIcons":2,"avatars":2,"learnPackIcons":1}})");
    const tw::json::Value& startup = (*dump)["state"]["startup"];
    EXPECT_EQ(startup["step"].asString(), "done");
    EXPECT_EQ(startup["progress"].asDouble(), 1.0);
    EXPECT_EQ(startup["contentSource"].asString(), "built-in copy");
    EXPECT_EQ(startup["contentProblem"].asString(), "");
}
