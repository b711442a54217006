/*
 * Fills a popup with one entry for each catalogue country, sorted by name, and turns a press into
 * the player's new flag. LoadFlags finds the image holder and the country list, rebuilds the
 * entries and connects their buttons; a press updates the profile, refreshes the profile screen
 * and slides the popup away. The entries are tracked in _GeneratedData, which both LoadFlags and
 * CloseSelector empty.
 */
#include "online/FlagSelectPopup.h"

#include <algorithm>
#include <cctype>

#include "online/ProfileScreen.h"
#include "player/ProfileManager.h"
#include "widgets/Popper.h"

namespace {
// The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes
// above 127 can be where char is signed.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

void FlagSelectPopup::Awake() {
    if (_FlagSelectPopup)
        _FlagSelectPopup->SetActive(false);
}

// An entry may already be gone, hence the test; clearing the list keeps a second call from
// destroying anything twice.
void FlagSelectPopup::DestroyEntries() {
    for (auto& entry : _GeneratedData)
        if (entry)
            tw::Destroy(entry->gameObject());
    _GeneratedData.clear();
}

void FlagSelectPopup::SlideDown() {
    if (_FlagSelectPopup)
        if (auto* popper = _FlagSelectPopup->GetComponent<Popper>())
            popper->SlideDown();
}

// The old entries go before the checks, so a missing list, template or container leaves the popup
// empty and not activated here.
void FlagSelectPopup::LoadFlags() {
    if (tw::GameObject* holder = tw::Find("ImageHolder"))
        _ImageHolder = holder->GetComponent<ImageHolder>();
    _ProfileManager = ProfileManager::_instance;
    if (!_list)
        if (tw::GameObject* obj = tw::Find("AllList"))
            _list = obj->GetComponent<AllLists>();
    DestroyEntries();
    if (!_list || !_list->_countryData || !_FlagSelectPrefab || !_FlagContainer)
        return;
    // Pointers are sorted instead of the records, so the shared catalogue keeps its own order.
    std::vector<const CountriesData*> countries;
    for (const CountriesData& c : *_list->_countryData)
        countries.push_back(&c);
    // Names compare byte by byte, so capitals sort before small letters; equal names keep their
    // catalogue order.
    std::stable_sort(countries.begin(), countries.end(),
                     [](const CountriesData* a, const CountriesData* b) {
                         return std::string_view(a->name) < std::string_view(b->name);
                     });
    if (_FlagSelectPopup) {
        _FlagSelectPopup->SetActive(true);
        _FlagSelectPopup->SetAsLastSibling();
    }
    for (const CountriesData* country : countries) {
        tw::GameObject* obj = tw::Instantiate(_FlagSelectPrefab, _FlagContainer.get());
        auto* entry = obj->GetComponent<FlagData>();
        if (!entry)
            continue;
        const std::string code = Lower(std::string_view(country->countryCode));
        if (entry->flag)
            entry->flag->sprite = _ImageHolder
                                      ? ImageHolder::FindByName(_ImageHolder->wordImagesList, code)
                                      : nullptr;
        if (entry->countryName)
            entry->countryName->text = std::string(std::string_view(country->name));
        auto* button = obj->GetComponent<tw::Button>();
        if (!button)
            button = obj->AddComponent<tw::Button>();
        tw::Ref<FlagSelectPopup> self = this;
        // The handler runs long after the loop, so it holds its own copy of the code rather than
        // the country pointer.
        button->onClick.Connect(obj, [self, code] {
            ProfileManager* pm = ProfileManager::Instance();
            if (ProfileInfo* profile = pm ? pm->_ProfileInfo.get() : nullptr)
                profile->ChangeFlag(code);
            if (ProfileScreen* screen = ProfileScreen::Instance.get())
                screen->UpdateUI();
            // The entries stay alive here; they are destroyed by CloseSelector or the next
            // LoadFlags.
            if (self)
                self->SlideDown();
        });
        _GeneratedData.emplace_back(entry);
    }
}

void FlagSelectPopup::CloseSelector() {
    if (scroll)
        scroll->SetNormalizedPosition({0, 0});
    SlideDown();
    DestroyEntries();
}
