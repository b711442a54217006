// The content version check at start-up against the real server: when the cloud's document
// is fetched, stored and taken, and when the stored one stays.
#include <gtest/gtest.h>

#include "content/AllLists.h"
#include "content/JsonReader.h"
#include "content/StartupState.h"
#include "online/CloudWorld.h"
#include "platform/io/Files.h"

namespace {

// The cloud's content document: the built-in one with its settings' version set to `version`
// and the first country renamed, so that a download shows in the catalogue.
std::string CloudDocument(const std::string& version, const std::string& firstCountry) {
    std::string doc = *tw::Files::Read(tw::Paths::AssetFolder() + "/content/gameData.json");
    const std::string key = "\"version\":";
    size_t at = doc.find(key, doc.find("\"settings\""));
    size_t end = doc.find_first_of(",}", at);
    doc.replace(at, end - at, key + version);
    const std::string first = "\"name\":\"Afghanistan\"";
    for (size_t p = doc.find(first); p != std::string::npos; p = doc.find(first, p))
        doc.replace(p, first.size(), "\"name\":\"" + firstCountry + "\"");
    return doc;
}

std::string FirstCountry() {
    auto* all = tw::Find("AllList")->GetComponent<AllLists>();
    if (!all->_countryData || all->_countryData->empty())
        return "";
    return std::string((*all->_countryData)[0].name);
}

struct Case {
    const char* name;
    const char* cloudVersion;  // the JSON of the cloud's settings version
    float stored;
    bool downloads;
    float storedAfter;
};

TEST(ContentRefresh, TheCloudDocumentIsTakenOnlyWhenItsVersionDiffersAndItWorks) {
    const Case kCases[] = {
        {"different versions", "\"content/2.5\"", 1, true, 2.5f},
        {"equal versions", "\"content/2.5\"", 2.5f, false, 2.5f},
        {"more pieces after the version", "\"c/3.0/x\"", 1, true, 3.0f},
        {"a version without \"/\" reads as 0", "\"2.5\"", 1, true, 0},
    };
    for (const Case& c : kCases) {
        CloudWorld w;
        tw::CloudResponse put =
            w.cloud.AdminPut("GameData", CloudDocument(c.cloudVersion, "Cloudland"));
        ASSERT_TRUE(put.ok) << put.error;
        w.StoreProfile();
        tw::PlayerPrefs::SetInt("GameOpenCount", 3);
        tw::PlayerPrefs::SetFloat("dbVersion", c.stored);
        tw::PlayerPrefs::Save();
        ASSERT_TRUE(w.Launch()) << c.name;
        w.Settle();
        EXPECT_EQ(FirstCountry() == "Cloudland", c.downloads) << c.name;
        EXPECT_FLOAT_EQ(tw::PlayerPrefs::GetFloat("dbVersion"), c.storedAfter) << c.name;
        auto stored = tw::Files::Read(JsonReader::ContentFilePath("gameData"));
        ASSERT_TRUE(stored) << c.name;
        EXPECT_EQ(stored->find("Cloudland") != std::string::npos, c.downloads) << c.name;
    }
}

TEST(ContentRefresh, AFreshInstallationDownloadsNothingFromACloudSeededWithItsOwnContent) {
    CloudWorld w;  // seeded by the server with the game's built-in content
    ASSERT_TRUE(w.Launch());
    w.Settle();
    EXPECT_FALSE(tw::Debug::Contains("has no version number"));
    EXPECT_FLOAT_EQ(w.Client().serverDatabaseVersion, 1);
    EXPECT_FLOAT_EQ(w.Client().currentDatabaseVersion, 1);
    EXPECT_EQ(StartupState::Current().contentSource, "built-in copy");
    // The first-run set-up clears the preference store after the check: no version stands
    // for 1 at the next start.
    EXPECT_FLOAT_EQ(tw::PlayerPrefs::GetFloat("dbVersion", 1), 1);
    EXPECT_FALSE(FirstCountry().empty());
}

TEST(ContentRefresh, AFailedVersionReadOrABadDocumentKeepsTheStoredDocumentAndVersion) {
    // A stored document of an earlier download, version 2.
    auto storeEarlier = [](CloudWorld& w) {
        w.StoreProfile();
        tw::PlayerPrefs::SetInt("GameOpenCount", 3);
        tw::PlayerPrefs::SetFloat("dbVersion", 2);
        tw::PlayerPrefs::Save();
        ASSERT_TRUE(tw::Files::WriteAtomic(JsonReader::ContentFilePath("gameData"),
                                           CloudDocument("\"c/2.0\"", "Storedland")));
    };
    {
        CloudWorld w;
        storeEarlier(w);
        w.Connect("http://127.0.0.1:1");  // nothing listens there
        ASSERT_TRUE(w.Launch());
        EXPECT_TRUE(tw::Debug::Contains("Reading the content version failed"));
        EXPECT_FALSE(tw::Debug::Contains("Downloading the content"));  // none attempted
        EXPECT_EQ(FirstCountry(), "Storedland");
        EXPECT_FLOAT_EQ(tw::PlayerPrefs::GetFloat("dbVersion"), 2);
    }
    {
        // A newer version whose document does not interpret: a country list that is a number.
        CloudWorld w;
        storeEarlier(w);
        ASSERT_TRUE(
            w.cloud.AdminPut("GameData", R"({"countries":5,"settings":{"version":"c/3.0"}})").ok);
        ASSERT_TRUE(w.Launch());
        w.Settle();
        EXPECT_EQ(FirstCountry(), "Storedland");
        EXPECT_FLOAT_EQ(tw::PlayerPrefs::GetFloat("dbVersion"), 2);
        EXPECT_NE(tw::Files::Read(JsonReader::ContentFilePath("gameData"))->find("Storedland"),
                  std::string::npos);
    }
}

TEST(ContentRefresh, WithoutACloudTheStoredDocumentIsUsedAndNothingIsAsked) {
    CloudWorld w;
    w.Connect("");
    w.StoreProfile();
    tw::PlayerPrefs::SetInt("GameOpenCount", 3);
    tw::PlayerPrefs::Save();
    ASSERT_TRUE(w.Launch());
    EXPECT_FALSE(w.Client()._secondaryDatabase);
    EXPECT_FLOAT_EQ(tw::PlayerPrefs::GetFloat("dbVersion"), 1);
    EXPECT_FALSE(FirstCountry().empty());
}

TEST(ContentRefresh, StatementQuestionsAreStoredOnlyWithTheAdministratorKey) {
    const std::string statements = R"({"items":[{"question":"Q","options":["a","b","c","d"]}]})";
    for (bool withKey : {false, true}) {
        CloudWorld w;
        tw::AppSettings::Set("cloud.adminKey", withKey ? w.cloud.server().adminKey() : "");
        w.StoreProfile();
        ASSERT_TRUE(w.Launch());
        w.Settle();
        w.Client().AddNewStatementQuestions(statements);
        w.Frames(2);
        const std::string stored = w.cloud.Read("GameData/questions/statements");
        EXPECT_EQ(stored.find("\"question\":\"Q\"") != std::string::npos, withKey) << stored;
    }
}

}  // namespace
