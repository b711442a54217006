// The interface language: selects a supported language, tells every keyed label to refetch
// its text, keeps the language values other screens read in the game manager, and fills the
// language chooser with one button per language.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AllLists.h"
#include "content/ImageHolder.h"
#include "platform/engine/Signal.h"
#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class LanguageManager : public tw::Component {
public:
    static constexpr const char* kEnglish = "en-US";

    static tw::Ref<LanguageManager> Instance;
    // Raised on every language selection, before the game manager's copies change.
    static tw::Signal<> ChangeLanguage;

    tw::Ref<AllLists> allLists;
    tw::Ref<ImageHolder> ih;
    // Handed over by the home screen; any of them may be missing.
    tw::Ref<tw::GameObject> LanguagePannel;
    tw::Ref<tw::GameObject> languageButton_Parent;
    tw::ObjectTemplate languageButton_Prefab;  // carries a ChangeLanguage
    tw::Ref<tw::Image> language_button, language_button2;
    // The language in use (it keeps its catalogue list alive); none before the first choice.
    std::shared_ptr<const SupportedLanguages> selected_Language;
    bool isLanguageSet = false;  // a language was selected since the last Init

    // Finds the catalogues and clears isLanguageSet.
    void Init();
    // Selects the first supported language with this code: labels refetch their texts, the
    // icons show it, the game manager takes its values, and the profile keeps it (saved). A
    // code no language has is logged and changes nothing.
    void ChangeLang(const std::string& code);
    // The saved language of a player, or English when no supported language has its code
    // (none chosen yet, or a language the content no longer carries).
    void ChangeLangOrEnglish(const std::string& code);
    bool Supports(const std::string& code) const;
    // Fills the language chooser, half a second from now and once the catalogue has languages,
    // and then tells the home screen's controller (ToggleSelecter::Loaded).
    void ListLanguages();
    void SetGameManagerData();

    // The interface text of `key` in the selected language, ready for display (turned when
    // the language is written right to left); `fallback` when it has no such text.
    static std::string DisplayText(const std::string& key, const std::string& fallback);
    // The same for a text with places for values, numbered in the order the values come:
    // "{0}" takes the first, "{1}" the second, wherever the language puts them (and as often).
    static std::string DisplayText(const std::string& key, const std::string& fallback,
                                   const std::vector<std::string>& values);
    // `text` with each "{i}" replaced by values[i]; a place with no value stays as written.
    static std::string FillPlaces(std::string text, const std::vector<std::string>& values);

    // A level map city or a package (as the level data names it) in the selected language, ready
    // for display; the name as it is when the language has no name of its own for it.
    static std::string PlaceName(const std::string& name);
    // The same as written, for a text to be placed in another (not yet turned).
    static std::string PlaceText(const std::string& name);

    // The icon picture named with the language's code; none when there is no such picture.
    tw::SpritePtr LanguageIcon(const SupportedLanguages& language) const;

protected:
    void Awake() override;

private:
    std::shared_ptr<const SupportedLanguages> Find(const std::string& code) const;
    tw::Routine FillChooser();
};
