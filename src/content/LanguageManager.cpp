#include "content/LanguageManager.h"

#include <cctype>

#include "content/ArabicFormatter.h"
#include "content/ChangeLanguage.h"
#include "home/ToggleSelecter.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Controls.h"
#include "player/ProfileManager.h"
#include "player/SaveManager.h"
#include "services/GameManager.h"

tw::Ref<LanguageManager> LanguageManager::Instance;
tw::Signal<> LanguageManager::ChangeLanguage;

void LanguageManager::Awake() {
    tw::KeepSingleInstance(this, Instance);
}

void LanguageManager::Init() {
    if (auto* obj = tw::Find("AllList"))
        allLists = obj->GetComponent<AllLists>();
    if (auto* obj = tw::Find("ImageHolder"))
        ih = obj->GetComponent<ImageHolder>();
    isLanguageSet = false;
}

tw::SpritePtr LanguageManager::LanguageIcon(const SupportedLanguages& language) const {
    return ih ? ImageHolder::FindByName(ih->languageIconsLists, language.name) : nullptr;
}

std::shared_ptr<const SupportedLanguages> LanguageManager::Find(const std::string& code) const {
    ContentList<SupportedLanguages> languages = allLists ? allLists->_supportedLanguages : nullptr;
    if (languages)
        for (const SupportedLanguages& language : *languages)
            if (language.name == code)
                return std::shared_ptr<const SupportedLanguages>(languages, &language);
    return nullptr;
}

bool LanguageManager::Supports(const std::string& code) const {
    return Find(code) != nullptr;
}

void LanguageManager::ChangeLangOrEnglish(const std::string& code) {
    ChangeLang(Supports(code) ? code : kEnglish);
}

void LanguageManager::ChangeLang(const std::string& code) {
    std::shared_ptr<const SupportedLanguages> found = Find(code);
    if (!found) {
        tw::Debug::LogError("No supported language has the code \"" + code + "\"");
        return;
    }
    selected_Language = found;
    ChangeLanguage.Invoke();

    tw::SpritePtr icon = LanguageIcon(*found);
    for (tw::Image* image : {language_button.get(), language_button2.get()})
        if (image)
            image->sprite = icon;
    SetGameManagerData();

    ProfileManager* manager = ProfileManager::Instance();
    ProfileInfo* profile = manager ? manager->_ProfileInfo.get() : nullptr;
    if (profile)
        profile->current_Language = code;
    isLanguageSet = true;
    SaveManager::SavePlayerStat(profile);
}

void LanguageManager::SetGameManagerData() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm || !selected_Language)
        return;
    gm->isRtl = selected_Language->isRtl;
    gm->currentLanguage = selected_Language->name;
    if (!allLists || !allLists->_countryData || allLists->_countryData->empty())
        return;
    const std::vector<LanguagePack>& columns = allLists->_countryData->front().language;
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].langId == selected_Language->name)
            gm->countriesLangIndex = static_cast<int>(i);
}

void LanguageManager::ListLanguages() {
    StartCoroutine(FillChooser());
}

tw::Routine LanguageManager::FillChooser() {
    co_await tw::Wait(0.5);
    co_await tw::Until([this] {
        return allLists && allLists->_supportedLanguages && !allLists->_supportedLanguages->empty();
    });
    tw::GameObject* parent = languageButton_Parent.get();
    if (!LanguagePannel || !parent || !languageButton_Prefab)
        co_return;
    ContentList<SupportedLanguages> languages = allLists->_supportedLanguages;
    auto* group = parent->GetComponent<tw::ToggleGroup>();
    for (const SupportedLanguages& language : *languages) {
        tw::GameObject* button = tw::Instantiate(languageButton_Prefab, parent);
        if (!button)
            continue;
        button->name = language.name;
        button->transform.localScale = {1, 1, 1};
        auto* choice = button->GetComponentInChildren<::ChangeLanguage>(true);
        if (!choice)
            continue;
        if (tw::Toggle* toggle = choice->button_Toggle.get())
            toggle->group = group;
        if (tw::Image* icon = choice->icon_image.get())
            icon->sprite = LanguageIcon(language);
        if (tw::Text* label = choice->display_text.get()) {
            label->text = language.displayName;
            if (language.isRtl)
                label->text = ArabicFormatter::ReverseString(label->text);
        }
        choice->language_code = language.name;
        choice->popper = LanguagePannel;
    }
    // The home screen switches on the button of the language in use.
    if (ToggleSelecter* home = tw::FindObjectOfType<ToggleSelecter>())
        home->Loaded();
}

std::string LanguageManager::FillPlaces(std::string text, const std::vector<std::string>& values) {
    std::string filled;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '{') {
            size_t end = i + 1, index = 0;
            while (end < text.size() && end - i <= 2 &&
                   std::isdigit(static_cast<unsigned char>(text[end])))
                index = index * 10 + static_cast<size_t>(text[end++] - '0');
            if (end > i + 1 && end < text.size() && text[end] == '}' && index < values.size()) {
                filled += values[index];
                i = end + 1;
                continue;
            }
        }
        filled += text[i++];
    }
    return filled;
}

std::string LanguageManager::DisplayText(const std::string& key, const std::string& fallback,
                                         const std::vector<std::string>& values) {
    const LanguageManager* manager = Instance.get();
    const SupportedLanguages* language = manager ? manager->selected_Language.get() : nullptr;
    const tw::json::Text* text =
        language && !language->data.empty()
            ? tw::json::FieldByName<tw::json::Text>(language->data.front(), key)
            : nullptr;
    const std::string shown =
        FillPlaces(text && !text->empty() ? std::string(*text) : fallback, values);
    return language && language->isRtl ? ArabicFormatter::ReverseString(shown) : shown;
}

std::string LanguageManager::DisplayText(const std::string& key, const std::string& fallback) {
    return DisplayText(key, fallback, std::vector<std::string>{});
}

std::string LanguageManager::PlaceText(const std::string& name) {
    const LanguageManager* manager = Instance.get();
    const SupportedLanguages* language = manager ? manager->selected_Language.get() : nullptr;
    if (language)
        for (const ::PlaceName& place : language->places)
            if (place.name == name && !place.text.empty())
                return std::string(place.text);
    return name;
}

std::string LanguageManager::PlaceName(const std::string& name) {
    const LanguageManager* manager = Instance.get();
    const SupportedLanguages* language = manager ? manager->selected_Language.get() : nullptr;
    const std::string text = PlaceText(name);
    return language && language->isRtl ? ArabicFormatter::ReverseString(text) : text;
}
