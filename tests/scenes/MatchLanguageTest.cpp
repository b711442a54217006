// A match in each interface language, chosen the way a player does it: from the settings
// panel's language chooser, then a level started from the home screen.
#include "content/AllLists.h"
#include "match/MatchAutomation.h"
#include "match/gameplay.h"
#include "platform/automation/Dump.h"
#include "platform/automation/Script.h"
#include "platform/json/Value.h"
#include "platform/text/RightToLeft.h"
#include "platform/text/Utf8.h"
#include "progression/AchievementPrefab.h"
#include "scenes/HomeWorld.h"

namespace {

// Unicode keeps the joined shapes of Arabic letters in this range, apart from the plain letters.
// Plain beh, U+0628, gives false, while its word-initial shape, U+FE91, gives true. One such
// character anywhere in the text is enough.
bool HasPresentationForms(const std::string& text) {
    for (char32_t c : tw::DecodeUtf8(text))
        if (c >= 0xFB50 && c <= 0xFEFC)
            return true;
    return false;
}

// Each language gets a fresh world and goes from the settings to a running match. The question is
// taken from the state dump as it was written, looked up in that language's catalogue, then
// compared with the label on screen.
TEST(MatchLanguage, EachLanguagesMatchAsksItsOwnStatements) {
    RegisterMatchAutomation();
    for (const char* code : {"fr-FR", "es-ES", "de-DE", "pt-PT", "it-IT", "ar-SA", "en-US"}) {
        SCOPED_TRACE(code);
        HomeWorld w;
        w.StoreProfile([](PlayerStat& stat) { stat.playerCash = 100000; });
        ASSERT_TRUE(w.Launch());
        // Set before Play is pressed, so the flags are already in the store when the match scene
        // loads.
        for (const char* key : {"IsTutorialShown", "IsTutorialShown1", "IsTutorialShown2"})
            tw::PlayerPrefs::SetInt(key, 1);
        // Taken on the home screen but used again once GamePage has loaded, so this object has to
        // outlive the change of scene.
        const AllLists& catalogue = *tw::FindObjectOfType<AllLists>();
        ASSERT_TRUE(catalogue._statementsMode);
        // The stored profile already has en-US, so that case needs no taps in the chooser.
        if (std::string(code) != "en-US")  // the language of every start
            ChooseLanguage(w, code);
        EXPECT_EQ(GameManager::Instance->currentLanguage, code);
        Tap(w, "Canvas/HomePanel/PlayButton");
        ASSERT_TRUE(w.RunUntilScene("GamePage"));
        w.world.RunFor(4);  // the countdown

        auto dump = tw::json::Value::Parse(tw::Dump::ToJson(w.world));
        ASSERT_TRUE(dump);
        const tw::json::Value match = (*dump)["state"]["match"];
        const std::string question = match["statements"].at(0)["statement"].asString();
        std::vector<std::string> options;
        for (size_t i = 0; i < 4; ++i)
            options.push_back(match["options"].at(i).asString());
        std::cout << code << ": " << question << " | " << options[0] << " / " << options[1] << " / "
                  << options[2] << " / " << options[3] << "\n";

        // The question is one of the language's own, with the options it was written with.
        ContentList<Statements> own = catalogue.StatementsIn(code);
        ASSERT_TRUE(own);
        // The match may show the options in another order than they were written, so both sides
        // are sorted before comparing. Written as Rome, Paris, Cairo, Tokyo and shown as Paris,
        // Tokyo, Rome, Cairo, both become Cairo, Paris, Rome, Tokyo.
        std::vector<std::string> shown = options;
        std::sort(shown.begin(), shown.end());
        auto found = std::find_if(own->begin(), own->end(), [&](const Statements& s) {
            std::vector<std::string> written = {std::string(s.A), std::string(s.B),
                                                std::string(s.C), std::string(s.D)};
            std::sort(written.begin(), written.end());
            // The text and the options must belong to the same entry; a question paired with
            // another entry's options is not found.
            return s.statement == question && written == shown;
        });
        EXPECT_NE(found, own->end()) << question;
        if (std::string(code) != "en-US") {
            const auto& english = *catalogue._statementsMode;
            // The lookup above would also succeed if the language's own list held English text, so
            // the question must be absent from the English list too.
            EXPECT_TRUE(std::none_of(english.begin(), english.end(),
                                     [&](const Statements& s) { return s.statement == question; }))
                << "not an English question: " << question;
        }

        // On screen, Arabic is shaped and in visual order; other languages read as written.
        const gameplay& questions = *tw::FindObjectOfType<gameplay>();
        const std::string label = questions.QuestionMode3->text;
        // Only the sign of x is checked, that is, the side of the anchor on which the element
        // sits. Arabic mirrors the layout and turns it positive.
        const float letterX = w.Object("Canvas/MatchScreen/QuestionPanel/Options/OptionA/Letter")
                                  ->transform.anchoredPosition.x;
        const float backX = w.Object("Canvas/TopBar/BackButton")->transform.anchoredPosition.x;
        const std::string place =
            w.Object("Canvas/TopBar/LevelName")->GetComponent<tw::Text>()->text;
        if (std::string(code) == "ar-SA") {
            EXPECT_TRUE(HasPresentationForms(label)) << label;
            // Shaped letters alone are not enough: the label must equal the dumped question after
            // the full conversion to visual order.
            EXPECT_EQ(label, tw::ToVisualOrder(question));
            EXPECT_GT(letterX, 0) << "the option letters on the right";
            EXPECT_GT(backX, 0) << "the back arrow on the right";
            EXPECT_TRUE(HasPresentationForms(place)) << "the level's city in Arabic: " << place;
        } else {
            EXPECT_EQ(label, question);
            EXPECT_LT(letterX, 0);
            EXPECT_LT(backX, 0);
            EXPECT_FALSE(HasPresentationForms(place));
        }
    }
}

}  // namespace

namespace {

// French is compared word for word. Arabic has null expected texts, which sends it to the other
// branch, where shaped letters and a mirrored icon are checked instead.
TEST(ScreenLanguage, TheHomeScreenAndItsChallengesSpeakTheChosenLanguage) {
    struct Case {
        const char* code;
        const char* play;
        const char* reward;  // the first challenge's reward line
    };
    // The space before the French colon is a no-break space, U+00A0; an ordinary space would not
    // compare equal.
    for (const Case& c : {Case{"fr-FR", "JOUER", "Récompense\u00a0: 300 pièces"},
                          Case{"ar-SA", nullptr, nullptr}}) {
        SCOPED_TRACE(c.code);
        HomeWorld w;
        w.StoreProfile();
        ASSERT_TRUE(w.Launch());
        ChooseLanguage(w, c.code);
        const std::string play =
            w.Object("Canvas/HomePanel/PlayButton/Text")->GetComponent<tw::Text>()->text;
        Tap(w, "Canvas/TopBar/AchievementsButton");
        w.world.RunFor(1);
        tw::GameObject* entry = nullptr;  // "Spread the word"
        // The entry is found by its id because its title changes with the language. Passing true
        // includes inactive objects in the search, so a hidden entry is found as well.
        for (tw::GameObject* e : w.Achievements().newParent->children())
            if (auto* prefab = e->GetComponentInChildren<AchievementPrefab>(true);
                prefab && prefab->id == "0/3")
                entry = prefab->gameObject();
        ASSERT_TRUE(entry);
        const std::string title = entry->FindChild("Title")->GetComponent<tw::Text>()->text;
        const std::string reward = entry->FindChild("Reward")->GetComponent<tw::Text>()->text;
        // As in the match, the sign of x tells the side: negative for French, positive for the
        // mirrored Arabic entry.
        const float iconX = entry->FindChild("Icon")->transform.anchoredPosition.x;
        if (c.play) {
            EXPECT_EQ(play, c.play);
            EXPECT_EQ(reward, c.reward);
            EXPECT_EQ(title, "Fais passer le mot");
            EXPECT_LT(iconX, 0);
        } else {
            EXPECT_TRUE(HasPresentationForms(play)) << play;
            EXPECT_TRUE(HasPresentationForms(title)) << title;
            EXPECT_TRUE(HasPresentationForms(reward)) << reward;
            EXPECT_GT(iconX, 0) << "the icon on the right";
        }
    }
}

}  // namespace
