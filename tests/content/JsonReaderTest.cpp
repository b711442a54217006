#include <gtest/gtest.h>

#include "content/ContentWorld.h"
#include "platform/engine/Debug.h"

namespace {

// A reader with its catalogues and the fixture as built-in copy, outside any scene.
struct ReaderWorld : TestWorld {
    ReaderWorld() {
        tw::NewObject("AllList")->AddComponent<AllLists>();
        tw::NewObject("ImageHolder")->AddComponent<ImageHolder>();
        reader = tw::NewObject("JsonReader")->AddComponent<JsonReader>();
        reader->gameDataJsonTA = tw::TextAsset::FromText(FixtureDocument());
        reader->Init();
    }
    JsonReader* reader;
};

}  // namespace

TEST(JsonReader, WithTheFilePresentAndTextInMemoryLoadInternalJsonChangesNothing) {
    ReaderWorld w;
    ASSERT_TRUE(tw::Files::WriteAtomic(w.Path("gameData.data"), R"({"settings":{}})"));
    w.reader->gameDataJson = R"({"urls":{}})";
    w.reader->LoadInternalJson();
    EXPECT_EQ(w.reader->gameDataJson, R"({"urls":{}})");
    EXPECT_FALSE(w.reader->al->isFirstLoaded);
    EXPECT_FALSE(w.reader->al->_settings);
    EXPECT_EQ(tw::Files::Read(w.Path("gameData.data")), R"({"settings":{}})");
}

TEST(JsonReader, InterpretsOncePerInit) {
    ReaderWorld w;
    w.reader->gameDataJson = R"({"settings":{"coinsPerWord":1}})";
    ASSERT_TRUE(w.reader->JsonInterpreter().ok());
    w.reader->gameDataJson = R"({"settings":{"coinsPerWord":2}})";
    w.reader->al->isFirstLoaded = false;
    ASSERT_TRUE(w.reader->JsonInterpreter().ok());
    EXPECT_EQ(w.reader->al->_settings->coinsPerWord, 1) << "not interpreted again";
    EXPECT_TRUE(w.reader->al->isFirstLoaded);
    w.reader->Init();
    ASSERT_TRUE(w.reader->JsonInterpreter().ok());
    EXPECT_EQ(w.reader->al->_settings->coinsPerWord, 2);
}

TEST(JsonReader, AFailedInterpretationCanBeFollowedByAGoodOne) {
    ReaderWorld w;
    w.reader->gameDataJson = "{";
    EXPECT_FALSE(w.reader->JsonInterpreter().ok());
    EXPECT_FALSE(w.reader->isReadJsonCalled);
    EXPECT_FALSE(w.reader->al->isFirstLoaded);
    w.reader->gameDataJson = R"({"urls":{}})";
    EXPECT_TRUE(w.reader->JsonInterpreter().ok());
    EXPECT_TRUE(w.reader->al->_urls);
}

// A playable document: the fixture with other coins per word.
std::string FixtureWithCoinsPerWord(int coins) {
    std::string text = FixtureDocument();
    text.replace(text.find("\"coinsPerWord\": 10"), 18,
                 "\"coinsPerWord\": " + std::to_string(coins));
    return text;
}

TEST(JsonReader, WriteJsonStoresTheTextAndInterpretsIt) {
    ReaderWorld w;
    w.reader->gameDataJson = FixtureWithCoinsPerWord(4);
    EXPECT_TRUE(w.reader->WriteJson("gameData").ok());
    EXPECT_EQ(tw::Files::Read(w.Path("gameData.data")), FixtureWithCoinsPerWord(4));
    EXPECT_EQ(w.reader->al->_settings->coinsPerWord, 4);
}

TEST(JsonReader, ABadDownloadedDocumentIsReportedAndTheBuiltInCopyTakesItsPlace) {
    ReaderWorld w;
    w.reader->gameDataJson = R"({"settings":{"coinsPerWord":true}})";
    auto status = w.reader->WriteJson("gameData");
    EXPECT_FALSE(status.ok()) << "the caller learns of the failure";
    EXPECT_EQ(status.message(), "/settings/coinsPerWord: expected an integer, found a boolean");
    EXPECT_EQ(w.reader->al->_settings->coinsPerWord, 10);
    EXPECT_EQ(tw::Files::Read(w.Path("gameData.data")), FixtureDocument());
}

TEST(JsonReader, ReadJsonReadsTheStoredFileOnlyWhenNothingIsInMemory) {
    ReaderWorld w;
    EXPECT_FALSE(w.reader->ReadJson("gameData").ok()) << "no file: nothing happens";
    EXPECT_FALSE(w.reader->al->isFirstLoaded);
    ASSERT_TRUE(tw::Files::WriteAtomic(w.Path("gameData.data"), FixtureWithCoinsPerWord(6)));
    EXPECT_TRUE(w.reader->ReadJson("gameData").ok());
    EXPECT_TRUE(tw::Debug::Contains("All data read"));
    EXPECT_EQ(w.reader->al->_settings->coinsPerWord, 6);
}

TEST(JsonReader, WithoutABuiltInCopyNothingIsStored) {
    ReaderWorld w;
    w.reader->gameDataJsonTA = tw::TextAsset::FromFile(w.Path("missing.json"));
    w.reader->LoadInternalJson();
    EXPECT_FALSE(tw::Files::Exists(w.Path("gameData.data")));
    EXPECT_FALSE(w.reader->al->isFirstLoaded);
    EXPECT_TRUE(tw::Debug::Contains("No content document to store"));
}
