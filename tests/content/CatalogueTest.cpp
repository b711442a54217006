#include <gtest/gtest.h>

#include <filesystem>

#include "content/ContentDocument.h"
#include "content/ContentWorld.h"
#include "platform/engine/Debug.h"
#include "platform/json/Record.h"
#include "services/GameManager.h"

namespace {

// A catalogue on a scene object of a fresh headless world.
struct CatalogueWorld : TestWorld {
    AllLists* all = tw::NewObject("AllList")->AddComponent<AllLists>();
};

}  // namespace

TEST(Catalogue, InterpretsEverySectionInDocumentOrder) {
    CatalogueWorld w;
    auto status = InterpretContentDocument(FixtureDocument(), *w.all);
    ASSERT_TRUE(status.ok()) << status.message();
    AllLists& a = *w.all;
    ASSERT_TRUE(a._countryData && a._supportedLanguages && a._packagesDetail && a._levelsDetail &&
                a._points && a._profileIcons && a._tilesMode && a._statementsMode &&
                a._wordBlocksMode && a._roulette && a._settings && a._urls);
    const CountriesData& japan = (*a._countryData)[2];
    EXPECT_EQ(japan.name, "Japan");
    EXPECT_EQ(japan.currrencySymbol, "¥");
    EXPECT_EQ(japan.language[1].langId, "fr-FR");
    EXPECT_EQ(japan.language[1].name, "Japon");
    EXPECT_EQ((*a._tilesMode)[1].data.size(), 2u);
    EXPECT_EQ((*a._tilesMode)[0].data[0].countries.size(), 4u);
    EXPECT_EQ((*a._statementsMode)[0].difficulty, -1);
    EXPECT_EQ((*a._statementsMode)[3].D, "9");
    EXPECT_FALSE((*a._packagesDetail)[2].isVisible);
    EXPECT_EQ(a._points->basePoints, "100");
    EXPECT_EQ(a._roulette->sectorBalance[1].rewardIconName, "gem");
    EXPECT_EQ(a._settings->PlayStoreVersion, 1.0f);
    EXPECT_EQ(a._settings->version, 7.0f);
    EXPECT_TRUE(a._settings->showRewardedInterstitial);
    EXPECT_EQ(a._urls->privacyPolicyUrl, "https://example.invalid/privacy");
    EXPECT_EQ((*a._supportedLanguages)[1].displayName, "Français");
    EXPECT_EQ(a.defaultLanguage, "en-US");
    EXPECT_TRUE(a._users1.empty());
}

TEST(Catalogue, ADocumentWithOnlySettingsLeavesEveryOtherSectionNull) {
    TestWorld w;
    auto* readerObj = tw::NewObject("JsonReader");
    tw::NewObject("AllList")->AddComponent<AllLists>();
    auto* reader = readerObj->AddComponent<JsonReader>();
    reader->Init();
    reader->gameDataJson = R"({"settings":{"coinsPerWord":3}})";
    ASSERT_TRUE(reader->JsonInterpreter().ok());
    AllLists& a = *reader->al;
    EXPECT_TRUE(a.isFirstLoaded);
    ASSERT_TRUE(a._settings);
    EXPECT_EQ(a._settings->coinsPerWord, 3);
    EXPECT_FALSE(a._countryData || a._supportedLanguages || a._packagesDetail || a._levelsDetail ||
                 a._points || a._profileIcons || a._tilesMode || a._statementsMode ||
                 a._wordBlocksMode || a._roulette || a._urls);
}

TEST(Catalogue, UnknownKeysAnywhereChangeNothing) {
    CatalogueWorld plain, extra;
    ASSERT_TRUE(InterpretContentDocument(FixtureDocument(), *plain.all).ok());
    std::string text = FixtureDocument();
    text.insert(1, R"("achievements":[1,{"x":[]}],"Settings":{"coinsPerWord":1},)");
    text.insert(text.find("\"basePoints\""), R"("bonusPoints":"7",)");
    text.insert(text.find("\"difficulty\""), R"("hint":{"deep":[[]]},)");
    ASSERT_TRUE(InterpretContentDocument(text, *extra.all).ok());
    EXPECT_EQ(tw::json::Write(*extra.all->_settings), tw::json::Write(*plain.all->_settings));
    EXPECT_EQ(tw::json::Write(*extra.all->_points), tw::json::Write(*plain.all->_points));
    EXPECT_EQ(tw::json::Write(*extra.all->_statementsMode),
              tw::json::Write(*plain.all->_statementsMode));
}

// A holder of a section keeps its records and their texts readable after the catalogue is
// refilled from another document (the address sanitizer reports any read of freed text).
TEST(Catalogue, HeldSectionsKeepTheirTextsWhenTheCatalogueIsRefilled) {
    CatalogueWorld w;
    ASSERT_TRUE(InterpretContentDocument(FixtureDocument(), *w.all).ok());
    ContentList<CountriesData> held = w.all->_countryData;
    CountriesData copied = (*held)[2];
    ASSERT_TRUE(InterpretContentDocument(R"({"settings":{}})", *w.all).ok());
    ASSERT_EQ(w.all->_countryData, nullptr);
    EXPECT_EQ((*held)[2].language[1].name, "Japon");
    held.reset();
    EXPECT_EQ(copied.name, "Japan");
    EXPECT_EQ(copied.language[1].name, "Japon");
}

TEST(Catalogue, AFailingDocumentLeavesTheCatalogueAsItWas) {
    CatalogueWorld w;
    ASSERT_TRUE(InterpretContentDocument(FixtureDocument(), *w.all).ok());
    auto settings = w.all->_settings;
    for (const char* text : {R"({"settings":{"coinsPerWord":"many"}})", R"({"countries":{}})",
                             R"({"questions":{"tilesMode":[{"data":[{"countries":[1]}]}]}})",
                             "{\"settings\":", "null"}) {
        auto status = InterpretContentDocument(text, *w.all);
        EXPECT_FALSE(status.ok()) << text;
        EXPECT_EQ(w.all->_settings, settings) << text;
        EXPECT_EQ(w.all->_countryData->size(), 3u) << text;
    }
}

TEST(Catalogue, LanguagesWithoutTheirListAndQuestionsWithoutTheirArraysGiveNull) {
    CatalogueWorld w;
    ASSERT_TRUE(
        InterpretContentDocument(R"({"languages":{},"questions":{"statements":[]}})", *w.all).ok());
    EXPECT_FALSE(w.all->_supportedLanguages);
    EXPECT_FALSE(w.all->_tilesMode);
    ASSERT_TRUE(w.all->_statementsMode);
    EXPECT_TRUE(w.all->_statementsMode->empty());
}

TEST(Catalogue, LanguageKeysAreTheFirstTextsOfTheMatchingLanguage) {
    CatalogueWorld w;
    EXPECT_EQ(w.all->GetLanguageKeys("en-US"), nullptr) << "no languages yet";
    ASSERT_TRUE(InterpretContentDocument(R"({"languages":{"supportedLanguages":[
        {"name":"en-US","data":[{"Start":"Start"},{"Start":"unused"}]},
        {"name":"fr-FR","data":[{"Start":"Jouer"}]},
        {"name":"fr-FR","data":[{"Start":"second"}]},
        {"name":"xx-XX","data":[]}]}})",
                                         *w.all)
                    .ok());
    ASSERT_TRUE(w.all->GetLanguageKeys("en-US"));
    EXPECT_EQ(w.all->GetLanguageKeys("en-US")->Start, "Start");
    EXPECT_EQ(w.all->GetLanguageKeys("fr-FR")->Start, "Jouer");
    EXPECT_EQ(w.all->GetLanguageKeys("de-DE"), nullptr);
    EXPECT_EQ(w.all->GetLanguageKeys("EN-US"), nullptr);
    EXPECT_EQ(w.all->GetLanguageKeys("xx-XX"), nullptr) << "a language with no texts";
}

TEST(Catalogue, InterfaceTextsAreFoundByFieldName) {
    LanguageDatas texts;
    texts.strNextButton = "Next";
    texts.TouchAndLearn = "Touch";
    EXPECT_EQ(*tw::json::FieldByName<tw::json::Text>(texts, "strNextButton"), "Next");
    EXPECT_EQ(*tw::json::FieldByName<tw::json::Text>(texts, "TouchAndLearn"), "Touch");
    EXPECT_EQ(tw::json::FieldByName<tw::json::Text>(texts, "strnextbutton"), nullptr);
    // The 88 texts of the first screens, 55 added for the screens that had none, 72 for the
    // pop-ups, notices and rows that were still English, and 23 for the learn, level-list,
    // wheel, daily reward, chest reveal, level-up and opponent search screens.
    EXPECT_EQ(std::tuple_size_v<decltype(tw::json::FieldsOf<LanguageDatas>())>, 238u);
}

TEST(Catalogue, OneCatalogueAndOnePictureHolderLiveForTheRun) {
    ContentWorld w;
    ASSERT_TRUE(w.Launch());
    AllLists* first = &w.Catalogue();
    auto* second = tw::NewObject("AllList")->AddComponent<AllLists>();
    auto* pictures = tw::NewObject("ImageHolder")->AddComponent<ImageHolder>();
    auto* reader = tw::NewObject("JsonReader")->AddComponent<JsonReader>();
    tw::Ref<AllLists> secondRef = second;
    tw::Ref<ImageHolder> picturesRef = pictures;
    tw::Ref<JsonReader> readerRef = reader;
    w.world.Tick();
    EXPECT_FALSE(secondRef);
    EXPECT_FALSE(picturesRef);
    EXPECT_FALSE(readerRef);
    EXPECT_EQ(&w.Catalogue(), first);
    w.world.LoadScene("GamePage");
    w.world.Tick();
    EXPECT_EQ(&w.Catalogue(), first);
    int managers = 0;
    for (auto& obj : tw::World::Current().AllObjects())
        if (!obj->destroyRequested() && obj->GetComponent<GameManager>())
            ++managers;
    EXPECT_EQ(managers, 1);
}

TEST(Pictures, FlagsByCodeAndTheArtOfTheManifestInItsOrder) {
    TestWorld w;
    auto* holder = tw::NewObject("ImageHolder")->AddComponent<ImageHolder>();
    holder->LoadPictures(FixtureAssets());
    ASSERT_EQ(holder->wordImagesList.size(), 2u) << "only PNG files";
    EXPECT_EQ(holder->wordImagesList[0]->name, "de");
    EXPECT_EQ(holder->wordImagesList[1]->name, "fr");
    EXPECT_EQ(holder->wordImagesList[1]->width, 3);
    EXPECT_EQ(ImageHolder::FindByName(holder->wordImagesList, "fr"), holder->wordImagesList[1]);
    EXPECT_EQ(ImageHolder::FindByName(holder->wordImagesList, "jp"), nullptr);

    auto names = [](const std::vector<tw::SpritePtr>& list) {
        std::vector<std::string> out;
        for (auto& p : list)
            out.push_back(p->name);
        return out;
    };
    EXPECT_EQ(names(holder->languageIconsLists), (std::vector<std::string>{"en-US", "fr-FR"}));
    EXPECT_EQ(names(holder->profileIconsList), (std::vector<std::string>{"m2", "m10"}));
    EXPECT_EQ(holder->profileIconsList[0]->width, 5);
    EXPECT_EQ(names(holder->learnPackIconsList), std::vector<std::string>{"middle east"});
}

TEST(Pictures, WithoutAManifestTheArtFoldersAreReadAndMissingOnesLeaveListsEmpty) {
    TestWorld w;
    namespace fs = std::filesystem;
    fs::path assets = w.Path("assets");
    fs::create_directories(assets / "art" / "profileIcons");
    fs::copy(FixtureAssets() + "/flags", assets / "flags");
    fs::copy_file(FixtureAssets() + "/flags/de.png", assets / "art/profileIcons/m2.png");
    fs::copy_file(FixtureAssets() + "/flags/fr.png", assets / "art/profileIcons/m10.png");
    auto* holder = tw::NewObject("ImageHolder")->AddComponent<ImageHolder>();
    holder->LoadPictures(assets.string());
    EXPECT_EQ(holder->wordImagesList.size(), 2u);
    ASSERT_EQ(holder->profileIconsList.size(), 2u);
    EXPECT_EQ(holder->profileIconsList[0]->name, "m10") << "file-name order";
    EXPECT_TRUE(holder->languageIconsLists.empty());
    EXPECT_TRUE(holder->learnPackIconsList.empty());

    ASSERT_TRUE(tw::Files::MakeDirectories((assets / "art").string()));
    ASSERT_TRUE(
        tw::Files::WriteAtomic((assets / "art/manifest.json").string(), "{\"pictures\": 3}"));
    holder->LoadPictures(assets.string());
    EXPECT_EQ(holder->profileIconsList.size(), 2u) << "an unreadable manifest is passed over";
    EXPECT_TRUE(tw::Debug::Contains("The art manifest"));

    holder->LoadPictures(w.Path("no-assets"));
    EXPECT_TRUE(holder->wordImagesList.empty());
    EXPECT_TRUE(holder->profileIconsList.empty());
}
