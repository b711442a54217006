#include <gtest/gtest.h>

#include "content/ArabicFormatter.h"
#include "content/ChangeLanguage.h"
#include "content/RectTrAlignToText.h"
#include "content/RightToLeftMirror.h"
#include "content/TextVerifer.h"
#include "platform/engine/Debug.h"
#include "platform/text/RightToLeft.h"
#include "platform/text/Utf8.h"
#include "platform/ui/EventSystem.h"
#include "player/ProfileWorld.h"
#include "player/SaveManager.h"

namespace {

// A started profile with keyed labels on screen.
struct LanguageWorld : ProfileWorld {
    LanguageWorld() { Launch(); }
    tw::Text* Label(const std::string& key, bool rich, const std::string& text = "") {
        tw::GameObject* obj = tw::NewObject("Label " + key);
        auto* label = obj->AddComponent<tw::Text>();
        label->text = text;
        if (rich)
            obj->AddComponent<ArabicFormatter>();
        auto* keyed = obj->AddComponent<TextVerifer>();
        keyed->key_code = key;
        keyed->is_meshPro = rich;
        return label;
    }
};

bool HasPresentationForms(const std::string& text) {
    for (char32_t c : tw::DecodeUtf8(text))
        if (c >= 0xFB50 && c <= 0xFEFC)
            return true;
    return false;
}

}  // namespace

TEST(Language, KeyedLabelsFollowTheSelectionAndRightToLeftOnesAreTurned) {
    LanguageWorld w;
    tw::Text* rich = w.Label("strNextButton", true);
    tw::Text* plain = w.Label("strNextButton", false);
    tw::Text* missing = w.Label("Start", true, "Go");
    tw::Text* unknown = w.Label("noSuchKey", false, "kept");
    w.world.Tick();
    EXPECT_EQ(rich->text, "Next");
    EXPECT_EQ(missing->text, "Start");

    w.language->ChangeLang("he-IL");
    EXPECT_TRUE(w.game->isRtl);
    EXPECT_EQ(rich->text, "אבה") << "Hebrew letters put in visual order";
    EXPECT_EQ(plain->text, "הבא") << "plain labels are not turned";
    EXPECT_EQ(missing->text, "Start") << "no text for the key: English is left as written";
    EXPECT_EQ(unknown->text, "kept");

    w.language->ChangeLang("ar-SA");
    EXPECT_EQ(rich->text, tw::ToVisualOrder("التالي"));
    EXPECT_TRUE(HasPresentationForms(rich->text)) << "Arabic is shaped";
    EXPECT_EQ(plain->text, "التالي");

    w.language->ChangeLang("fr-FR");
    EXPECT_FALSE(w.game->isRtl);
    EXPECT_EQ(rich->text, "Suivant");
    tw::Destroy(rich->gameObject());
    w.world.Tick();
    w.language->ChangeLang("en-US");  // a destroyed label is no longer told
    EXPECT_EQ(plain->text, "Next");
}

TEST(Language, ListenersReadTheNewLanguageBeforeTheGameManagerHasIt) {
    LanguageWorld w;
    std::string selected, copied;
    tw::GameObject* owner = tw::NewObject("Listener");
    LanguageManager::ChangeLanguage.Connect(owner, [&] {
        selected = w.language->selected_Language->name;
        copied = w.game->currentLanguage;
    });
    w.language->ChangeLang("fr-FR");
    EXPECT_EQ(selected, "fr-FR");
    EXPECT_EQ(copied, "en-US");
    EXPECT_EQ(w.game->currentLanguage, "fr-FR");
}

TEST(Language, OnlyTextWithRightToLeftLettersIsTurned) {
    struct Case {
        const char* text;
        std::string shown;
    };
    const std::string arabic = "مرحبا بالعالم";
    const std::string prepared = tw::ToVisualOrder(arabic);
    for (const Case& c : {
             Case{"Côte d'Ivoire", "Côte d'Ivoire"}, Case{"+225", "+225"}, Case{"a😀b", "a😀b"},
             Case{"", ""}, Case{"שלום", "םולש"}, Case{arabic.c_str(), prepared},
             Case{prepared.c_str(), prepared},  // already prepared: not turned back
         }) {
        EXPECT_EQ(ArabicFormatter::ReverseString(c.text), c.shown) << c.text;
    }
    EXPECT_TRUE(HasPresentationForms(prepared));
}

TEST(Language, AnEnglishNameInsideArabicReadsLeftToRight) {
    const std::string shown = ArabicFormatter::ReverseString("ما عاصمة Côte d'Ivoire؟");
    // Drawn from the left: the question mark, the name as written, then the Arabic words.
    EXPECT_EQ(shown.rfind("؟Côte d'Ivoire ", 0), 0u) << shown;
    EXPECT_TRUE(HasPresentationForms(shown));
}

TEST(Language, TheCountryColumnIsTheLanguagesPlaceInTheFirstCountry) {
    LanguageWorld w;
    struct Case {
        const char* code;
        int index;
    };
    for (const Case& c : {Case{"ar-SA", 2}, Case{"fr-FR", 1}, Case{"en-US", 0}}) {
        w.language->ChangeLang(c.code);
        EXPECT_EQ(w.game->countriesLangIndex, c.index) << c.code;
    }
    w.language->ChangeLang("ar-SA");
    w.language->ChangeLang("he-IL");
    EXPECT_EQ(w.game->countriesLangIndex, 2) << "a language no country lists keeps the column";

    auto countries = std::make_shared<std::vector<CountriesData>>(*w.catalogue->_countryData);
    countries->front().language.push_back({"fr-FR", "France", "Paris"});
    w.catalogue->_countryData = countries;
    w.language->ChangeLang("fr-FR");
    EXPECT_EQ(w.game->countriesLangIndex, 3) << "the last of several";
}

TEST(Language, ASelectionIsStoredWithTheProfileAndComesBackAtTheNextStart) {
    Installation run;
    {
        LanguageWorld w;
        w.language->ChangeLang("ar-SA");
        EXPECT_TRUE(w.language->isLanguageSet);
        EXPECT_EQ(w.profile().current_Language, "ar-SA");
        EXPECT_EQ(w.Stored()->current_Language, "ar-SA");
        run = w.Leave();
    }
    {
        ProfileWorld w(run);
        w.Launch();
        EXPECT_EQ(w.language->selected_Language->name, "ar-SA");
        EXPECT_EQ(w.profile().current_Language, "ar-SA");
        EXPECT_EQ(w.Stored()->current_Language, "ar-SA");
        EXPECT_TRUE(w.game->isRtl);
        EXPECT_EQ(w.game->countriesLangIndex, 2);
        // A code the content no longer carries starts in English.
        w.profile().current_Language = "xx-XX";
        ASSERT_TRUE(SaveManager::SavePlayerStat(&w.profile()));
        run = w.Leave();
    }
    ProfileWorld w(run);
    w.Launch();
    EXPECT_EQ(w.language->selected_Language->name, "en-US");
    EXPECT_FALSE(w.game->isRtl);
    EXPECT_EQ(w.game->countriesLangIndex, 0);
}

TEST(Language, AnUnknownCodeChangesNothing) {
    LanguageWorld w;
    w.language->ChangeLang("fr-FR");
    w.language->Init();
    w.language->ChangeLang("xx-XX");
    EXPECT_FALSE(w.language->isLanguageSet);
    EXPECT_EQ(w.language->selected_Language->name, "fr-FR");
    EXPECT_TRUE(tw::Debug::Contains("No supported language has the code \"xx-XX\""));
}

TEST(Language, TheChooserHasOneButtonPerLanguage) {
    LanguageWorld w;
    tw::GameObject* panel = tw::NewObject("LanguagePanel");
    tw::GameObject* parent = tw::NewObject("Buttons", panel);
    auto* group = parent->AddComponent<tw::ToggleGroup>();
    w.language->LanguagePannel = panel;
    w.language->languageButton_Parent = parent;
    w.language->language_button = tw::NewObject("Flag")->AddComponent<tw::Image>();
    w.language->languageButton_Prefab = [](tw::GameObject* under) {
        tw::GameObject* button = tw::NewObject("Button", under);
        button->transform.localScale = {0.5f, 0.5f, 1};
        auto* choice = button->AddComponent<ChangeLanguage>();
        choice->icon_image = tw::NewObject("Icon", button)->AddComponent<tw::Image>();
        choice->display_text = tw::NewObject("Text", button)->AddComponent<tw::Text>();
        choice->button_Toggle = button->AddComponent<tw::Toggle>();
        return button;
    };
    w.language->ListLanguages();
    w.world.RunFor(0.4);
    EXPECT_TRUE(parent->children().empty()) << "half a second first";
    w.world.RunFor(0.2);
    ASSERT_EQ(parent->children().size(), 4u);
    std::vector<std::string> names, labels;
    for (tw::GameObject* button : parent->children()) {
        names.push_back(button->name);
        labels.push_back(button->FindChild("Text")->GetComponent<tw::Text>()->text);
        EXPECT_EQ(button->transform.localScale, (tw::Vec3{1, 1, 1}));
        EXPECT_EQ(button->GetComponent<ChangeLanguage>()->popper.get(), panel);
        EXPECT_EQ(button->GetComponent<tw::Toggle>()->group.get(), group);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"en-US", "fr-FR", "ar-SA", "he-IL"}));
    EXPECT_EQ(labels[1], "Français");
    EXPECT_EQ(labels[2], tw::ToVisualOrder("العربية"));
    EXPECT_EQ(labels[3], tw::ToVisualOrder("עברית"));
    EXPECT_EQ(parent->children()[2]->FindChild("Icon")->GetComponent<tw::Image>()->sprite,
              w.pictures->languageIconsLists[1]);

    w.world.Tick();
    parent->children()[2]->GetComponent<tw::Toggle>()->SetIsOn(true);
    EXPECT_EQ(w.language->selected_Language->name, "ar-SA");
    EXPECT_EQ(w.language->language_button->sprite, w.pictures->languageIconsLists[1]);
    EXPECT_FALSE(panel->activeSelf()) << "the chooser closes";
}

TEST(Language, AnObjectGoesToTheNarrowerLabel) {
    struct Case {
        float width1, width2;
        const char* parent;
    };
    for (const Case& c :
         {Case{300, 300, "Second"}, Case{300, 400, "First"}, Case{400, 300, "Second"}}) {
        TestWorld t;
        auto* first = tw::NewObject("First")->AddComponent<tw::Text>();
        auto* second = tw::NewObject("Second")->AddComponent<tw::Text>();
        first->gameObject()->transform.sizeDelta = {c.width1, 50};
        second->gameObject()->transform.sizeDelta = {c.width2, 50};
        tw::GameObject* badge = tw::NewObject("Badge");
        badge->transform.anchoredPosition = {12, 3, 0};
        auto* align = tw::NewObject("Align")->AddComponent<RectTrAlignToText>();
        align->text1 = first;
        align->text2 = second;
        align->toUpdate = badge;
        t.world.Tick();
        EXPECT_EQ(badge->parent(), nullptr) << "a frame later";
        t.world.Tick();
        ASSERT_NE(badge->parent(), nullptr);
        EXPECT_EQ(badge->parent()->name, c.parent);
        EXPECT_EQ(badge->transform.anchoredPosition, (tw::Vec3{12, 3, 0}));
    }
}

TEST(Language, RowsTakeTheirMirrorPlacesWhileARightToLeftLanguageIsChosen) {
    LanguageWorld w;
    tw::GameObject* row = tw::NewObject("Row");
    tw::GameObject* label = tw::NewObject("Label");
    label->SetParent(row);
    label->transform.anchoredPosition = {-120, 5, 0};
    auto* text = label->AddComponent<tw::Text>();
    text->alignment = tw::TextAnchor::MiddleLeft;
    tw::GameObject* corner = tw::NewObject("Corner");
    corner->SetParent(row);
    corner->transform.anchorMin = corner->transform.anchorMax = {0, 1};
    corner->transform.pivot = {0, 1};
    corner->transform.anchoredPosition = {20, -20, 0};
    tw::GameObject* arrow = tw::NewObject("Arrow");
    row->AddComponent<RightToLeftMirror>();
    arrow->AddComponent<RightToLeftMirror>()->turnItself = true;
    w.world.Tick();
    EXPECT_EQ(label->transform.anchoredPosition.x, -120) << "English reads from the left";

    w.language->ChangeLang("ar-SA");
    EXPECT_EQ(label->transform.anchoredPosition, (tw::Vec3{120, 5, 0}));
    EXPECT_EQ(text->alignment, tw::TextAnchor::MiddleRight);
    EXPECT_EQ(corner->transform.anchorMin.x, 1);
    EXPECT_EQ(corner->transform.pivot.x, 1);
    EXPECT_EQ(corner->transform.anchoredPosition.x, -20)
        << "the top left corner becomes the top right";
    EXPECT_EQ(arrow->transform.rotation, 180);
    w.language->ChangeLang("ar-SA");  // chosen again: nothing turns back
    EXPECT_EQ(label->transform.anchoredPosition.x, 120);

    w.language->ChangeLang("fr-FR");
    EXPECT_EQ(label->transform.anchoredPosition.x, -120);
    EXPECT_EQ(text->alignment, tw::TextAnchor::MiddleLeft);
    EXPECT_EQ(corner->transform.anchorMin.x, 0);
    EXPECT_EQ(arrow->transform.rotation, 0);
}

TEST(Language, TextsSetByTheGameComeFromTheChosenLanguageReadyForDisplay) {
    LanguageWorld w;
    EXPECT_EQ(LanguageManager::DisplayText("strNextButton", "Next!"), "Next");
    EXPECT_EQ(LanguageManager::DisplayText("noSuchKey", "Reward: {0} coins", {"300"}),
              "Reward: 300 coins");
    w.language->ChangeLang("ar-SA");
    EXPECT_EQ(LanguageManager::DisplayText("strNextButton", "Next!"), tw::ToVisualOrder("التالي"));
    EXPECT_EQ(LanguageManager::DisplayText("noSuchKey", "{0} left", {"3"}), "3 left")
        << "an English fallback reads as written";
}

// A text's numbered places take the values in the order the game gives them, wherever and as
// often as the translation puts them; anything else in braces stays as written.
TEST(Language, NumberedPlacesTakeTheirValuesInTheTranslationsOrder) {
    struct Case {
        const char* text;
        std::vector<std::string> values;
        const char* filled;
    };
    for (const Case& c : {
             Case{"Open {0} for {1} gems?", {"Paris", "15"}, "Open Paris for 15 gems?"},
             Case{"{0} für {1} Edelsteine öffnen?",
                  {"Paris", "15"},
                  "Paris für 15 Edelsteine öffnen?"},
             Case{"{1} gems open {0}", {"Paris", "15"}, "15 gems open Paris"},
             Case{"{0}, {0}!", {"Paris"}, "Paris, Paris!"},
             Case{"{0} and {1}", {"Paris"}, "Paris and {1}"},
             Case{"{} {x} {12345} {", {"Paris"}, "{} {x} {12345} {"},
             Case{"{10}", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}, "k"},
         })
        EXPECT_EQ(LanguageManager::FillPlaces(c.text, c.values), c.filled) << c.text;
}
